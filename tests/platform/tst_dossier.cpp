/*
 * Checks DossierProgramme against real files: finding a name whatever its case, seeding a program
 * folder from a delivered one, listing files by extension, and choosing the folder from the
 * command line or the environment. One EnvironnementTest serves the whole class, so the tests that
 * write files each use a subfolder of its root. choixDuDossier comes last in the slot order and
 * leaves CINELARIX_DOSSIER unset for the process, so a test added after it would run without that
 * variable.
 */
#include "DossierProgramme.h"
#include "OutilsTest.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
QByteArray lire(const QString &chemin)
{
    // A file that cannot be opened reads like an empty one, so callers compare with content that
    // is not empty.
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestDossier : public QObject {
    Q_OBJECT
private slots:
    void nomsSansCasse_data();
    void nomsSansCasse();
    void amorcage();
    void listeTriee();
    void choixDuDossier();

private:
    EnvironnementTest m_env;
};

void TestDossier::nomsSansCasse_data()
{
    QTest::addColumn<QString>("demande");
    QTest::addColumn<QString>("trouve");
    QTest::newRow("same case") << QStringLiteral("movies/Alien.FILM") << QStringLiteral("movies/Alien.FILM");
    QTest::newRow("extension case") << QStringLiteral("movies/alien.film") << QStringLiteral("movies/Alien.FILM");
    QTest::newRow("folder case") << QStringLiteral("MOVIES/Alien.film") << QStringLiteral("movies/Alien.FILM");
    // Two things must be undone here: the backslash becomes a slash, and both parts of the name
    // take their case from the disk.
    QTest::newRow("backslash") << QStringLiteral("Covers\\alien.jpg") << QStringLiteral("covers/ALIEN.JPG");
    QTest::newRow("missing kept as written")
        << QStringLiteral("movies/Absent.FILM") << QStringLiteral("movies/Absent.FILM");
    // With no folder to match, the asked path still comes back under the root instead of an empty
    // string.
    QTest::newRow("missing folder") << QStringLiteral("Nouveau/Un.txt") << QStringLiteral("Nouveau/Un.txt");
}

void TestDossier::nomsSansCasse()
{
    QFETCH(QString, demande);
    QFETCH(QString, trouve);
    const QString racine = m_env.racine() + QStringLiteral("/casse");
    EcrireFichier(racine + QStringLiteral("/movies/Alien.FILM"), "x");
    EcrireFichier(racine + QStringLiteral("/covers/ALIEN.JPG"), "x");
    const DossierProgramme dossier(racine);
    QCOMPARE(dossier.fichier(demande), racine + QLatin1Char('/') + trouve);
}

void TestDossier::amorcage()
{
    const QString livre = m_env.racine() + QStringLiteral("/livre");
    EcrireFichier(livre + QStringLiteral("/NEW.Z"), "vide");
    EcrireFichier(livre + QStringLiteral("/langues/Français.lng"), "fr");
    EcrireFichier(livre + QStringLiteral("/aide/index.htm"), "aide");
    const QString racine = m_env.racine() + QStringLiteral("/amorce");
    // Folder and file name both differ in case from the delivered langues/Français.lng.
    EcrireFichier(racine + QStringLiteral("/LANGUES/français.LNG"), "modifié par l'utilisateur");
    const DossierProgramme dossier(racine);
    QString erreur;
    QVERIFY2(dossier.amorcer(livre, &erreur), qPrintable(erreur));
    QCOMPARE(lire(racine + QStringLiteral("/NEW.Z")), QByteArray("vide"));
    QCOMPARE(lire(racine + QStringLiteral("/aide/index.htm")), QByteArray("aide"));
    // A file already there, whatever its case, is kept.
    QCOMPARE(lire(racine + QStringLiteral("/LANGUES/français.LNG")), QByteArray("modifié par l'utilisateur"));
    // A search by exact name would have made a second folder beside LANGUES. The check needs a
    // case-sensitive file system, since elsewhere both spellings name one file.
    QVERIFY(!QFile::exists(racine + QStringLiteral("/langues/Français.lng")));
    QVERIFY(!dossier.amorcer(m_env.racine() + QStringLiteral("/absent"), &erreur));
    QVERIFY(!erreur.isEmpty());
}

void TestDossier::listeTriee()
{
    const QString racine = m_env.racine() + QStringLiteral("/liste");
    for (const QString &n :
         {QStringLiteral("b.lng"), QStringLiteral("A.LNG"), QStringLiteral("c.txt"), QStringLiteral("Deutsch.Lng")})
        EcrireFichier(racine + QStringLiteral("/langues/") + n, "x");
    const DossierProgramme dossier(racine);
    // Sorting by character code would put Deutsch.Lng before b.lng, as capitals come first there.
    QCOMPARE(dossier.lister(QStringLiteral("Langues"), QStringLiteral("lng")),
             (QStringList{QStringLiteral("A.LNG"), QStringLiteral("b.lng"), QStringLiteral("Deutsch.Lng")}));
}

void TestDossier::choixDuDossier()
{
    QCOMPARE(DossierProgramme::choisir({"cinelarix", "--dossier", "/tmp/x"}), QStringLiteral("/tmp/x"));
    QCOMPARE(DossierProgramme::choisir({"cinelarix", "--dossier=/tmp/caf\xC3\xA9"}), QStringLiteral("/tmp/café"));
    // Relies on the environment as m_env set it up, so it must stay ahead of the qputenv and
    // qunsetenv below.
    QCOMPARE(DossierProgramme::choisir({"cinelarix"}), m_env.dossierProgramme());

    // A name that is not UTF-8 is refused with the reason, never read as another folder.
    QString erreur;
    // In UTF-8 the byte E9 opens a three-byte sequence, and here the string ends right after it.
    QVERIFY(DossierProgramme::choisir({"cinelarix", "--dossier", "/tmp/caf\xE9"}, &erreur).isEmpty());
    QVERIFY(erreur.contains(QLatin1String("--dossier")));
    QVERIFY(erreur.contains(QLatin1String("UTF-8")));
    qputenv("CINELARIX_DOSSIER", "/tmp/caf\xE9");
    // Cleared so that the next check cannot pass on the message of the previous call.
    erreur.clear();
    QVERIFY(DossierProgramme::choisir({"cinelarix"}, &erreur).isEmpty());
    QVERIFY(erreur.contains(QLatin1String("CINELARIX_DOSSIER")));

    qunsetenv("CINELARIX_DOSSIER");
    QVERIFY(DossierProgramme::choisir({"cinelarix"}).endsWith(QLatin1String("/cinelarix")));
}

QTEST_GUILESS_MAIN(TestDossier)
#include "tst_dossier.moc"
