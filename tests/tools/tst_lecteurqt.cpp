/*
 * Checks how the player turns a path into a local address and how it reports what it cannot play.
 * A path that is not a regular file is refused within Charger, and its signal follows from the
 * event loop. A regular file without video content fails later, so that test waits for the signal.
 * In both cases the error text must name the file without giving its folder.
 */
#include "LecteurQt.h"
#include "OutilsTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

// What the real player is never given: anything but a regular file, and no link.
class TestLecteurQt : public QObject {
    Q_OBJECT
private slots:
    void adresse_data();
    void adresse();
    void refuse_data();
    void refuse();
    void pasUneVideo();
};

void TestLecteurQt::adresse_data()
{
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QString>("attendue");
    // A # would start a fragment if the path were parsed as an address; here it has to stay part
    // of the file name.
    QTest::newRow("path") << QStringLiteral("/films/La mer #1.avi") << QStringLiteral("file:///films/La mer #1.avi");
    // Text that looks like a link is taken as a relative path: it lands under the current folder,
    // and its double slash becomes a single one.
    QTest::newRow("a link stays a file name") << QStringLiteral("http://example.org/a.avi")
                                              << QDir::currentPath() + QStringLiteral("/http:/example.org/a.avi");
    QTest::newRow("nothing") << QString() << QString();
}

void TestLecteurQt::adresse()
{
    QFETCH(QString, chemin);
    QFETCH(QString, attendue);
    const QUrl url = UrlDeFichier(chemin);
    QCOMPARE(url.isEmpty(), chemin.isEmpty());
    if (!url.isEmpty()) {
        QVERIFY(url.isLocalFile());
        QCOMPARE(url.toLocalFile(), attendue.startsWith(QLatin1String("file://")) ? attendue.mid(7) : attendue);
    }
}

void TestLecteurQt::refuse_data()
{
    QTest::addColumn<QString>("chemin");
    // %R stands for the test folder, which exists only once refuse() has created its environment.
    QTest::newRow("missing") << QStringLiteral("%R/absent.avi");
    QTest::newRow("folder") << QStringLiteral("%R");
    QTest::newRow("device") << QStringLiteral("/dev/null");
    QTest::newRow("link") << QStringLiteral("http://127.0.0.1:9/a.avi");
}

void TestLecteurQt::refuse()
{
    QFETCH(QString, chemin);
    EnvironnementTest env;
    chemin.replace(QStringLiteral("%R"), env.racine());
    LecteurQt lecteur;
    // The spy is set up before Charger so that a signal sent during the call would be counted, and
    // the check for 0 below would fail.
    QSignalSpy erreur(&lecteur, &LecteurMedia::erreurLecture);
    lecteur.Charger(chemin);
    // The error state and its text are ready as soon as Charger returns, before the signal.
    QCOMPARE(lecteur.statut(), LecteurMedia::Statut::Erreur);
    QCOMPARE(lecteur.Fichier(), chemin);
    // The file by its name, never its whole path.
    QVERIFY2(lecteur.TexteErreur().contains(QFileInfo(chemin).fileName()), qPrintable(lecteur.TexteErreur()));
    QVERIFY2(!lecteur.TexteErreur().contains(env.racine()), qPrintable(lecteur.TexteErreur()));
    // Reported once, from the event loop.
    QCOMPARE(erreur.count(), 0);
    QTRY_COMPARE(erreur.count(), 1);
    // One more pass of the event loop gives a second report the chance to show itself.
    QCoreApplication::processEvents();
    QCOMPARE(erreur.count(), 1);
    lecteur.Vider();
    QCOMPARE(lecteur.statut(), LecteurMedia::Statut::Vide);
}

void TestLecteurQt::pasUneVideo()
{
    // The player's own words ("Could not determine type of stream") are for the log: the
    // user reads one French sentence naming the file.
    EnvironnementTest env;
    const QString chemin = env.racine() + QStringLiteral("/pas une vidéo.avi");
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Plain text in a regular file gets past the check on the kind of file, so the failure has to
    // come from reading its content.
    f.write(QByteArray("ceci n'est pas une vidéo\n").repeated(200));
    f.close();
    LecteurQt lecteur;
    QSignalSpy erreur(&lecteur, &LecteurMedia::erreurLecture);
    lecteur.Charger(chemin);
    // Loading goes on after Charger returns, hence the wait of up to 30 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(erreur.count(), 1, 30000);
    const QString texte = lecteur.TexteErreur();
    QVERIFY2(texte.contains(QStringLiteral("pas une vidéo.avi")), qPrintable(texte));
    QVERIFY2(texte.contains(QStringLiteral("ne peut pas être lu")) || texte.contains(QStringLiteral("format")),
             qPrintable(texte));
    QVERIFY2(!texte.contains(env.racine()) && !texte.contains(QLatin1String("stream")), qPrintable(texte));
}

QTEST_MAIN(TestLecteurQt)
#include "tst_lecteurqt.moc"
