#include "BureauFactice.h"
#include "OutilsTest.h"
#include "Ouverture.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QUrl>

class TestOuverture : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QFile f(m_env.racine() + QStringLiteral("/bande annonce #1.avi"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(QDir().mkpath(m_env.racine() + QStringLiteral("/films")));
    }

    // "%R" stands for the test's folder. An empty expectation means refused.
    void ouverture_data()
    {
        QTest::addColumn<QString>("demande");
        QTest::addColumn<QString>("attendu");
        const QString fichier = QStringLiteral("%R/bande annonce #1.avi");
        const QString urlFichier = QStringLiteral("file://%R/bande%20annonce%20%231.avi");
        QTest::newRow("regular file") << fichier << urlFichier;
        QTest::newRow("regular file, blanks around")
            << QStringLiteral("  ") + fichier + QStringLiteral(" ") << urlFichier;
        QTest::newRow("file link") << QStringLiteral("file://%R/bande%20annonce%20%231.avi") << urlFichier;
        QTest::newRow("missing file") << QStringLiteral("%R/absent.avi") << QString();
        QTest::newRow("folder") << QStringLiteral("%R/films") << QString();
        QTest::newRow("file link to a folder") << QStringLiteral("file://%R/films") << QString();
        QTest::newRow("device") << QStringLiteral("/dev/null") << QString();
        QTest::newRow("file link to a device") << QStringLiteral("file:///dev/null") << QString();
        QTest::newRow("file link of another host")
            << QStringLiteral("file://serveur%R/bande%20annonce%20%231.avi") << QString();
        QTest::newRow("http") << QStringLiteral("http://example.org/a?b=c&d=%C3%A9#e")
                              << QStringLiteral("http://example.org/a?b=c&d=%C3%A9#e");
        QTest::newRow("https, capitals") << QStringLiteral("HTTPS://Example.org/Page")
                                         << QStringLiteral("https://example.org/Page");
        QTest::newRow("mailto") << QStringLiteral("mailto:ami@example.org?subject=Pr%C3%AAt")
                                << QStringLiteral("mailto:ami@example.org?subject=Pr%C3%AAt");
        QTest::newRow("bare address") << QStringLiteral("www.example.org") << QStringLiteral("http://www.example.org");
        QTest::newRow("bare address, path and port") << QStringLiteral("www.example.org:8080/film?id=3")
                                                     << QStringLiteral("http://www.example.org:8080/film?id=3");
        QTest::newRow("http without host") << QStringLiteral("http:///chemin") << QString();
        QTest::newRow("ftp") << QStringLiteral("ftp://example.org/film.avi") << QString();
        QTest::newRow("smb") << QStringLiteral("smb://serveur/partage/film.avi") << QString();
        QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << QString();
        QTest::newRow("drive letter") << QStringLiteral("C:\\Films\\film.avi") << QString();
        QTest::newRow("relative path") << QStringLiteral("films/film.avi") << QString();
        QTest::newRow("option-like") << QStringLiteral("--help") << QString();
        QTest::newRow("empty") << QStringLiteral("   ") << QString();
    }
    void ouverture()
    {
        QFETCH(QString, demande);
        QFETCH(QString, attendu);
        demande.replace(QLatin1String("%R"), m_env.racine());
        attendu.replace(QLatin1String("%R"), m_env.racine());
        m_bureau.ouverts.clear();
        QString raison;
        const bool ouvert = OuvrirAvecProgrammeAssocie(demande, &raison);
        QCOMPARE(ouvert, !attendu.isEmpty());
        if (ouvert) {
            QCOMPARE(m_bureau.ouverts.size(), 1);
            QCOMPARE(QString::fromLatin1(m_bureau.ouverts.first().toEncoded()), attendu);
        } else {
            QVERIFY(m_bureau.ouverts.isEmpty());
            QVERIFY(!raison.isEmpty());
        }
    }

private:
    EnvironnementTest m_env;
    // Every scheme a row may reach lands here, so no real program is ever started.
    BureauFactice m_bureau{{"file", "http", "https", "mailto", "ftp", "smb", "javascript", "c"}};
};

QTEST_MAIN(TestOuverture)
#include "tst_ouverture.moc"
