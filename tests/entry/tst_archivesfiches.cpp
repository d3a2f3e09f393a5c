/*
 * Follows an archive from an HTTP server to the program folder. The main test builds a zip, has a
 * local server deliver it, fetches it with Telecharger, writes the bytes under "ZIP" and lets
 * DezipperArchive put the wanted entries at their destinations. The others check the error code
 * that Partage holds after an extraction, and the question put to the user before a file is
 * replaced. The folders and Partage outlive a single test, so init() resets them before each run
 * and cleanup() removes the answering function.
 */
#include "DezipperArchive.h"
#include "DossierProgramme.h"
#include "Libelles.h"
#include "OutilsArchives.h"
#include "OutilsTest.h"
#include "Partage.h"
#include "Questions.h"
#include "ServeurHttpTest.h"
#include "ServiceFiches.h"
#include "Telechargement.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The two pieces together, as the sheet pages use them: an archive fetched from the
// service, kept in "ZIP", then unpacked into the program folder's folders.
class TestArchivesFiches : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void telechargeeEtDepaquetee_data();
    void telechargeeEtDepaquetee();
    void codeErreurDezip_data();
    void codeErreurDezip();
    void questionEcrasement();

private:
    QString programme(const QString &nom = {}) const { return m_env.dossierProgramme() + QLatin1Char('/') + nom; }
    QString source(const QString &nom = {}) const { return m_env.racine() + QStringLiteral("/source/") + nom; }

    EnvironnementTest m_env;
};

void TestArchivesFiches::initTestCase()
{
    // A proxy named in the environment could catch the requests meant for the local server, so
    // these variables are cleared for the whole process.
    for (const char *nom : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(nom);
    // questionEcrasement() compares the question word for word, so the labels have to be loaded
    // before the first test.
    DeclarationLibelles::ChargerLibelles(DossierProgramme(m_env.dossierProgramme())); // the built-in texts
}

void TestArchivesFiches::init()
{
    Partage::Reinitialiser();
    // This also runs before each data row. Without it, the movies/X.film unpacked by the "sound"
    // row would still be there when the failing rows check that no such file exists.
    QDir(m_env.dossierProgramme()).removeRecursively();
    QDir(source()).removeRecursively();
    QVERIFY(QDir().mkpath(m_env.dossierProgramme()));
    QVERIFY(QDir().mkpath(source()));
}

// The answering function of questionEcrasement() captures local variables by reference. Dropping
// it here, even after a failed check, keeps a later call from reaching variables that are gone.
void TestArchivesFiches::cleanup() { mMain::DefinirRepondeur({}); }

void TestArchivesFiches::telechargeeEtDepaquetee_data()
{
    QTest::addColumn<QByteArray>("chemin");
    QTest::addColumn<QStringList>("contenu");  // files of the archive
    QTest::addColumn<QStringList>("attendus"); // name in the archive, then destination
    QTest::newRow("sheet archive") << QByteArray("/getzip.html/BRAZIL.zip")
                                   << QStringList{"BRAZIL.film", "BRAZIL.JPG", "(c).txt"}
                                   << QStringList{"BRAZIL.film", "movies/BRAZIL.film", "BRAZIL.JPG",
                                                  "covers/BRAZIL.JPG"};
    QTest::newRow("title list archive") << QByteArray("/DATA/movies.zip") << QStringList{"movies.txt"}
                                        << QStringList{"movies.txt", "movies/movies.txt"};
}

void TestArchivesFiches::telechargeeEtDepaquetee()
{
    QFETCH(QByteArray, chemin);
    QFETCH(QStringList, contenu);
    QFETCH(QStringList, attendus);
    // Each file holds its own name followed by 400 dots, so the expected content can be rebuilt
    // later from the entry name alone.
    for (const QString &nom : contenu)
        QVERIFY(EcrireFichierTest(source(nom), nom.toUtf8() + QByteArray(400, '.')));
    const QByteArray archive = FaireZip(m_env.racine() + QStringLiteral("/fait.zip"), source(), contenu);
    QVERIFY(!archive.isEmpty());
    ServeurHttpTest serveur;
    QVERIFY(serveur.demarrer());
    serveur.servir(chemin, archive);

    DemandeTelechargement demande;
    // mid(1) drops the leading slash before the path is appended to the server's address:
    // "/DATA/movies.zip" becomes "DATA/movies.zip".
    demande.adresse = QUrl(QString::fromLatin1(serveur.adresse() + chemin.mid(1)));
    const ResultatTelechargement reponse = Telecharger(demande);
    QVERIFY2(reponse.reussi(), qPrintable(reponse.description));
    const QString garde = programme(QStringLiteral("ZIP/archive.zip"));
    QVERIFY(EcrireFichierTest(garde, reponse.octets));

    QList<FichierAttendu> voulus;
    // The flat list is read in pairs, so four strings give two FichierAttendu. The test on i + 1
    // keeps an odd last string from being read as half a pair.
    for (int i = 0; i + 1 < attendus.size(); i += 2)
        voulus << FichierAttendu{attendus[i], programme(attendus[i + 1])};
    Partage::DefinirCodeErreurDezip(0);
    const ResultatExtraction resultat = DezipperArchive(garde, voulus, kLimitesArchiveFiche, DemanderEcrasement);
    QCOMPARE(Partage::CodeErreurDezip(), 0);
    QCOMPARE(resultat.extraits.size(), voulus.size());
    for (const FichierAttendu &voulu : voulus)
        QCOMPARE(LireFichierTest(voulu.destination), voulu.nom.toUtf8() + QByteArray(400, '.'));
    // The archive stays in "ZIP"; what was not wanted ("(c).txt") went nowhere.
    QCOMPARE(LireFichierTest(garde), archive);
    QVERIFY(!QFile::exists(programme(QStringLiteral("(c).txt"))));
    QVERIFY(!QFile::exists(programme(QStringLiteral("movies/(c).txt"))));
}

void TestArchivesFiches::codeErreurDezip_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<int>("code");
    QTest::newRow("sound") << QStringLiteral("sain") << 0;
    QTest::newRow("not an archive") << QStringLiteral("corrompu") << 9;
    QTest::newRow("leaves its folder") << QStringLiteral("sortie") << kDezipEntreeRefusee;
}

void TestArchivesFiches::codeErreurDezip()
{
    QFETCH(QString, cas);
    QFETCH(int, code);
    const QString archive = programme(QStringLiteral("ZIP/X.zip"));
    // Writing sous/rien creates the folder "sous", from which "../X.film" leads back to the X.film
    // written next to it.
    QVERIFY(EcrireFichierTest(source(QStringLiteral("sous/rien")), ""));
    QVERIFY(EcrireFichierTest(source(QStringLiteral("X.film")), "X"));
    if (cas == QLatin1String("corrompu"))
        QVERIFY(EcrireFichierTest(archive, QByteArray(400, 'z')));
    else if (cas == QLatin1String("sortie"))
        QVERIFY(!FaireZip(archive, source(QStringLiteral("sous")), {QStringLiteral("../X.film")}).isEmpty());
    else
        QVERIFY(!FaireZip(archive, source(), {QStringLiteral("X.film")}).isEmpty());

    // Starting from 0 means that a non-zero code read below was set by this extraction.
    Partage::DefinirCodeErreurDezip(0);
    DezipperArchive(archive, {{QStringLiteral("X.film"), programme(QStringLiteral("movies/X.film"))}},
                    kLimitesArchiveFiche, {});
    QCOMPARE(Partage::CodeErreurDezip(), code);
    // The wanted file must exist exactly when the code is 0; with code 9, both sides are false.
    QCOMPARE(QFile::exists(programme(QStringLiteral("movies/X.film"))), code == 0);
}

void TestArchivesFiches::questionEcrasement()
{
    QStringList messages, modes;
    bool oui = false;
    // Records what would be shown to the user and answers with the current value of oui: false
    // must give Garder, true Remplacer.
    mMain::DefinirRepondeur([&](const QString &message, const QString &mode) {
        messages << message;
        modes << mode;
        return oui;
    });
    QCOMPARE(DemanderEcrasement(programme(QStringLiteral("movies/BRAZIL.film"))), ReponseEcrasement::Garder);
    oui = true;
    QCOMPARE(DemanderEcrasement(programme(QStringLiteral("movies/BRAZIL.film"))), ReponseEcrasement::Remplacer);
    // The message carries the file name without its folder, and the blank before the line break is
    // part of the expected text.
    const QString attendu = QStringLiteral("Le fichier BRAZIL.film existe déjà \nVoulez vous le remplacer ?");
    QCOMPARE(messages, (QStringList{attendu, attendu}));
    QCOMPARE(modes, (QStringList{QStringLiteral("R"), QStringLiteral("R")}));
}

QTEST_GUILESS_MAIN(TestArchivesFiches)
#include "tst_archivesfiches.moc"
