/*
 * Checks how a film's path is split into volume and remainder, and how that remainder is moved
 * onto another root. One table drives both functions with the same fixed list of roots, so its
 * results do not depend on the machine. The last test queries the real system and can therefore
 * check only general rules.
 */
#include "Volumes.h"

#include <QTest>

class TestVolumes : public QObject {
    Q_OBJECT
private slots:
    void substitution_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("racine");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("attendu");
        const QString cle = QStringLiteral("/media/cle");
        QTest::newRow("drive letter, backslashes")
            << QStringLiteral("d:\\Films\\La mer.avi") << cle << QStringLiteral("d:")
            << QStringLiteral("/media/cle/Films/La mer.avi");
        QTest::newRow("capital drive letter, slashes")
            << QStringLiteral("E:/a.avi") << cle << QStringLiteral("E:") << QStringLiteral("/media/cle/a.avi");
        // Nothing follows the drive, so the root comes back without a slash added.
        QTest::newRow("drive alone") << QStringLiteral("c:") << cle << QStringLiteral("c:") << cle;
        QTest::newRow("on a mounted volume")
            << QStringLiteral("/media/dvd/Films/a.avi") << cle << QStringLiteral("/media/dvd")
            << QStringLiteral("/media/cle/Films/a.avi");
        QTest::newRow("the longest root wins")
            << QStringLiteral("/media/dvd/sous/a.avi") << cle << QStringLiteral("/media/dvd/sous")
            << QStringLiteral("/media/cle/a.avi");
        // "/media/dvdrw" begins with the letters of "/media/dvd" but is not inside it, so the
        // match falls back to "/" and the whole path is kept under the new root.
        QTest::newRow("a root is a whole folder name")
            << QStringLiteral("/media/dvdrw/a.avi") << cle << QStringLiteral("/")
            << QStringLiteral("/media/cle/media/dvdrw/a.avi");
        QTest::newRow("on the system volume") << QStringLiteral("/home/léa/a b.mkv") << cle << QStringLiteral("/")
                                              << QStringLiteral("/media/cle/home/léa/a b.mkv");
        // Joining to "/" must not double the slash.
        QTest::newRow("onto the system volume") << QStringLiteral("/media/dvd/a.avi") << QStringLiteral("/")
                                                << QStringLiteral("/media/dvd") << QStringLiteral("/a.avi");
        QTest::newRow("chosen root with a final slash") << QStringLiteral("d:\\a.avi") << QStringLiteral("/media/cle/")
                                                        << QStringLiteral("d:") << QStringLiteral("/media/cle/a.avi");
        // Backslashes are still turned into slashes, but no root is put in front.
        QTest::newRow("relative path: no volume")
            << QStringLiteral("Films\\a.avi") << cle << QString() << QStringLiteral("Films/a.avi");
        QTest::newRow("a link is no path") << QStringLiteral("http://example.org/a.avi") << cle << QString()
                                           << QStringLiteral("http://example.org/a.avi");
        QTest::newRow("empty") << QString() << cle << QString() << QString();
    }

    void substitution()
    {
        QFETCH(QString, chemin);
        QFETCH(QString, racine);
        QFETCH(QString, volume);
        QFETCH(QString, attendu);
        // "/media/dvd/" ends with a slash while the table expects "/media/dvd", so the answer
        // comes back without it.
        const QStringList racines = {QStringLiteral("/"), QStringLiteral("/media/dvd/"),
                                     QStringLiteral("/media/dvd/sous"), QStringLiteral("/media/cle")};
        QCOMPARE(VolumeDuChemin(chemin, racines), volume);
        QCOMPARE(CheminSurVolume(chemin, racine, racines), attendu);
    }

    void volumesMontes()
    {
        const QList<Volume> volumes = VolumesMontes();
        QStringList racines;
        for (const Volume &v : volumes)
            racines << v.racine;
        QVERIFY2(racines.contains(QStringLiteral("/")), qPrintable(racines.join(QLatin1Char(' '))));
        QStringList triees = racines;
        triees.sort();
        QCOMPARE(racines, triees);
        // removeDuplicates returns how many entries it removed and alters the list, so it comes
        // after the other checks.
        QCOMPARE(racines.removeDuplicates(), 0);
    }
};

QTEST_GUILESS_MAIN(TestVolumes)
#include "tst_volumes.moc"
