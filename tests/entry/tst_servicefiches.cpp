/*
 * Downloads film sheets and the title list from a local HTTP server and checks the requests sent,
 * the files left behind, the messages and the status texts. Most tests build an archive in the
 * work folder, hand it to m_serveur under an exact request path, call the service and then compare
 * folder listings. The server, the folders and the status log are new for each test, so counts
 * start from zero. The refusal tests share one pattern: an archive big enough to pass the size
 * check, then proof that nothing was installed. The others cover settings, the proxy, time limits,
 * cancelling and the conversion of a sheet into a film.
 */
#include "DossierProgramme.h"
#include "Libelles.h"
#include "ListeTitres.h"
#include "OutilsFiches.h"
#include "OutilsTest.h"
#include "Partage.h"
#include "Reglages.h"
#include "ServeurHttpTest.h"
#include "ServiceFiches.h"
#include "ServiceFichesEssai.h"
#include "Telechargement.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <memory>

// Lets a whole list of archive entries be one cell of a QTest data table, as
// archivesHorsLimites_data needs.
Q_DECLARE_METATYPE(QList<EntreeFabriquee>)

// The service's requests, downloads and archives, against a server of the test.
class TestServiceFiches : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void adresse_data();
    void adresse();
    void demandes_data();
    void demandes();
    void tailles_data();
    void tailles();
    void delai();
    void archivesRefusees_data();
    void archivesRefusees();
    void sansRequete();
    void proxy_data();
    void proxy();
    void listeEchouee_data();
    void listeEchouee();
    void listeInstallee_data();
    void listeInstallee();
    void archiveChargee_data();
    void archiveChargee();
    void filmDeFiche();
    void verifierTitre_data();
    void verifierTitre();
    void archivesHorsLimites_data();
    void archivesHorsLimites();
    void dureeDepassee();
    void annulation();
    void imagesDeLArchive();
    void dureesReglees_data();
    void dureesReglees();
    void serviceDEssai();

private:
    // Without a name this is the program folder with a slash at its end, a form that Contenu
    // accepts as well.
    QString programme(const QString &nom = {}) const { return m_env->dossierProgramme() + QLatin1Char('/') + nom; }
    // Lies beside the program folder, not in it, so that the archives and sources built here do
    // not show up in the listings of that folder.
    QString travail() const { return m_env->racine() + QStringLiteral("/travail"); }
    DossierProgramme dossier() const { return DossierProgramme(m_env->dossierProgramme()); }
    ParametresService service() const;
    ResultatFiche telecharger(const QString &texte);
    // Files and folders of a folder, sorted.
    static QStringList Contenu(const QString &dossier);
    static QString Texte(int libelle) { return DeclarationLibelles::Libelles()[libelle]; }

    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<ServeurHttpTest> m_serveur;
    // The status texts in the order they came, from telecharger and from the list updates that
    // pass their own callback. It stays empty for calls made without one.
    QStringList m_etats;
};

// The downloads follow the proxy variables of the environment, as the proxy test relies on. Values
// from the developer's own machine would send the requests somewhere other than the test server.
void TestServiceFiches::initTestCase()
{
    for (const char *nom : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"})
        qunsetenv(nom);
}

void TestServiceFiches::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    QVERIFY(QDir().mkpath(programme()));
    QVERIFY(QDir().mkpath(travail()));
    DeclarationLibelles::ChargerLibelles(dossier()); // the built-in texts
    Partage::Reinitialiser();
    m_serveur = std::make_unique<ServeurHttpTest>();
    QVERIFY(m_serveur->demarrer());
    m_etats.clear();
}

void TestServiceFiches::cleanup()
{
    // Set by the proxy test. QTest runs cleanup after a failed test too, so the variable cannot
    // leak into the next one, whose requests would go to a server that is gone.
    qunsetenv("http_proxy");
    m_serveur.reset();
    m_env.reset();
}

// Points the service at this test's server with a silence limit of ten seconds. The limits on the
// whole duration keep their defaults; tests of time limits change the copy they get.
ParametresService TestServiceFiches::service() const
{
    ParametresService s;
    s.base = QString::fromLatin1(m_serveur->adresse());
    s.delaiMs = 10000;
    return s;
}

// The usual way to ask for a sheet here: the local service, with each status text kept in m_etats.
// Tests that need other parameters call TelechargerFiche themselves.
ResultatFiche TestServiceFiches::telecharger(const QString &texte)
{
    return TelechargerFiche(dossier(), texte, service(), {}, [this](const QString &etat) { m_etats << etat; });
}

// Hidden entries are included so that a forgotten scratch file shows up. The order by name puts
// capitals before small letters, hence "ZIP" ahead of "covers". A folder that does not exist gives
// an empty list too.
QStringList TestServiceFiches::Contenu(const QString &dossier)
{
    return QDir(dossier).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

void TestServiceFiches::adresse_data()
{
    QTest::addColumn<QString>("reglee");
    QTest::addColumn<QString>("base");
    QTest::newRow("not set") << QString() << QString();
    // Blanks alone count as no address, and blanks around an address are dropped. A real address
    // ends in exactly one slash, whether it was set with none, one or two.
    QTest::newRow("blanks") << QStringLiteral("   ") << QString();
    QTest::newRow("with its slash") << QStringLiteral("http://fiches.exemple/mc/")
                                    << QStringLiteral("http://fiches.exemple/mc/");
    QTest::newRow("without a slash") << QStringLiteral(" http://fiches.exemple/mc ")
                                     << QStringLiteral("http://fiches.exemple/mc/");
    QTest::newRow("two slashes") << QStringLiteral("http://fiches.exemple//")
                                 << QStringLiteral("http://fiches.exemple/");
}

void TestServiceFiches::adresse()
{
    QFETCH(QString, reglee);
    QFETCH(QString, base);
    Reglages reglages(Reglages::fichierDe(QStringLiteral("Adresse")));
    // A null string leaves the key out of the file, whereas the row of blanks is written. The
    // section and key are spelled in another case than in the proxy test, and both spellings are
    // found.
    if (!reglee.isNull())
        reglages.ecrire(QStringLiteral("moviecovers"), QStringLiteral("ADRESSE"), reglee);
    const ParametresService s = LireParametresService(reglages);
    QCOMPARE(s.base, base);
    if (!base.isEmpty()) {
        // Requests never carry "//" after the host.
        QCOMPARE(AdresseFiche(s.base, QStringLiteral("X")).path(),
                 QUrl(base).path() + QStringLiteral("getzip.html/X.zip"));
        QCOMPARE(AdresseListe(s.base).path(), QUrl(base).path() + QStringLiteral("DATA/movies.zip"));
    }
}

void TestServiceFiches::demandes_data()
{
    QTest::addColumn<QString>("texte");    // the list's text
    QTest::addColumn<QByteArray>("cible"); // the request's path as sent
    QTest::addColumn<QString>("local");    // the name of the title's files
    QTest::newRow("two words") << QStringLiteral("STAR WARS") << QByteArray("/getzip.html/STAR%20WARS.zip")
                               << QStringLiteral("STAR WARS");
    // The "%" is followed by a blank and not by two hexadecimal digits, so it is a plain character
    // and is sent as %25.
    QTest::newRow("percent and blank") << QStringLiteral("100% PUR") << QByteArray("/getzip.html/100%25%20PUR.zip")
                                       << QStringLiteral("100% PUR");
    // A "%" that starts no escape would make the address unreadable.
    QTest::newRow("percent at the end") << QStringLiteral("SOLDES A 50%")
                                        << QByteArray("/getzip.html/SOLDES%20A%2050%25.zip")
                                        << QStringLiteral("SOLDES A 50%");
    // "%E9" already is an escape and passes unchanged, since encoding its "%" again would ask for
    // another title. The blank after it is still encoded, and the local name keeps the text as it
    // stands.
    QTest::newRow("an escape the list carries")
        << QStringLiteral("CAF%E9 NOIR") << QByteArray("/getzip.html/CAF%E9%20NOIR.zip")
        << QStringLiteral("CAF%E9 NOIR");
    // The colon goes out as it is, but the local files get a dash in its place.
    QTest::newRow("colon") << QStringLiteral("ALIEN : LE RETOUR")
                           << QByteArray("/getzip.html/ALIEN%20:%20LE%20RETOUR.zip")
                           << QStringLiteral("ALIEN - LE RETOUR");
    // Left as they are, "?" would start a query and "#" a fragment, and the server would see a
    // shortened path. The local name keeps both.
    QTest::newRow("hash and question mark")
        << QStringLiteral("QUI ? #2") << QByteArray("/getzip.html/QUI%20%3F%20%232.zip") << QStringLiteral("QUI ? #2");
    // In the request the slash becomes %2F so that it does not split the path. In the file name it
    // becomes a dash, as it would otherwise name a folder.
    QTest::newRow("slash") << QStringLiteral("AC/DC") << QByteArray("/getzip.html/AC%2FDC.zip")
                           << QStringLiteral("AC-DC");
    // Accents are sent as the escapes of their UTF-8 bytes, two for this letter.
    QTest::newRow("accents") << QStringLiteral("AMÉLIE") << QByteArray("/getzip.html/AM%C3%89LIE.zip")
                             << QStringLiteral("AMÉLIE");
    QTest::newRow("ampersand and plus") << QStringLiteral("ROCK & ROLL+")
                                        << QByteArray("/getzip.html/ROCK%20&%20ROLL+.zip")
                                        << QStringLiteral("ROCK & ROLL+");
    // An article in brackets at the end moves to the front, in the request and in the local name
    // alike.
    QTest::newRow("article left in the text")
        << QStringLiteral("MISERABLES (LES)") << QByteArray("/getzip.html/LES%20MISERABLES.zip")
        << QStringLiteral("LES MISERABLES");
}

void TestServiceFiches::demandes()
{
    QFETCH(QString, texte);
    QFETCH(QByteArray, cible);
    QFETCH(QString, local);
    const QByteArray archive = ArchiveFicheTest(travail(), local, LignesFicheTest(local));
    // Guards the test itself: an archive below the minimum would be refused for its size before
    // the name was put to use.
    QVERIFY(archive.size() >= kTailleMinArchive);
    m_serveur->servir(cible, archive);

    const ResultatFiche r = telecharger(texte);
    QCOMPARE(r.message, QString());
    QCOMPARE(int(r.issue), int(IssueFiche::Telechargee));
    QCOMPARE(r.titre, local);
    // One request per sheet, with no second try under another spelling. The next check compares
    // the path in its encoded form, so a different way of escaping fails as well.
    QCOMPARE(m_serveur->requetes().size(), 1);
    QCOMPARE(m_serveur->requetes().first().chemin, cible);
    // The archive stays in "ZIP"; the sheet and the cover are in their folders, nothing else.
    QCOMPARE(LireFichierTest(programme(QStringLiteral("ZIP/") + local + QStringLiteral(".zip"))), archive);
    QCOMPARE(Contenu(programme(QStringLiteral("movies"))), QStringList{local + QStringLiteral(".film")});
    QCOMPARE(Contenu(programme(QStringLiteral("covers"))), QStringList{local + QStringLiteral(".JPG")});
    QCOMPARE(Contenu(programme()), (QStringList{"ZIP", "covers", "movies"}));
    // The sheet is installed byte for byte, with no change of encoding or line ends on the way.
    QCOMPARE(LireFichierTest(programme(QStringLiteral("movies/") + local + QStringLiteral(".film"))),
             LireFichierTest(travail() + QStringLiteral("/fiche/") + local + QStringLiteral(".film")));
    QCOMPARE(m_etats.last(), Texte(kLibDecompressionReussie));
    // The text shown while loading has a blank in front and carries the local name, not the text
    // of the list.
    QVERIFY(m_etats.contains(QLatin1Char(' ') + DeclarationLibelles::RemplacerValeur(Texte(kLibChargementDe), local)));
}

void TestServiceFiches::tailles_data()
{
    QTest::addColumn<int>("statut");
    QTest::addColumn<int>("taille");
    QTest::addColumn<bool>("extraite"); // handed to the extraction
    // 299 and 300 bytes lie on either side of the minimum size: the first ends as a failed
    // download, the second goes on to the extraction.
    QTest::newRow("299 bytes") << 200 << 299 << false;
    QTest::newRow("300 bytes") << 200 << 300 << true;
    // Large enough to pass for an archive, so it has to be the status code that stops it.
    QTest::newRow("an error page of 2000 bytes") << 404 << 2000 << false;
    QTest::newRow("no answer") << 200 << 0 << false;
}

void TestServiceFiches::tailles()
{
    QFETCH(int, statut);
    QFETCH(int, taille);
    QFETCH(bool, extraite);
    // A run of one letter is no archive whatever its length, so each row fails. The rows differ in
    // the step that fails.
    m_serveur->servir("/getzip.html/BRAZIL.zip", QByteArray(taille, 'z'), statut);
    QVERIFY(EcrireFichierTest(programme(QStringLiteral("ZIP/BRAZIL.zip")), "an older archive"));
    // A mark the extraction would overwrite. If it is still there at the end, the extraction was
    // not started.
    Partage::DefinirCodeErreurDezip(-7);

    const ResultatFiche r = telecharger(QStringLiteral("BRAZIL"));
    QCOMPARE(int(r.issue), int(IssueFiche::Echec));
    // The step that failed: the download, or the extraction of what was downloaded.
    const QString echec = DeclarationLibelles::RemplacerValeur(
        Texte(extraite ? kLibDecompressionEchouee : kLibTelechargementEchoue), QStringLiteral("BRAZIL"));
    QVERIFY2(r.message.startsWith(echec), qPrintable(r.message));
    // The server's code is added after the failure text. For the answers that are merely too
    // short, the failure text is the whole message.
    if (statut == 404)
        QVERIFY(r.message.contains(QLatin1String("404")));
    else if (!extraite)
        QCOMPARE(r.message, echec);
    // A short or refused answer leaves no archive, nor does one that is no archive.
    QVERIFY(!QFile::exists(programme(QStringLiteral("ZIP/BRAZIL.zip"))));
    QCOMPARE(Partage::CodeErreurDezip() != -7, extraite);
    QVERIFY(Contenu(programme(QStringLiteral("movies"))).isEmpty());
    // The status line's last step is the one that failed.
    QCOMPARE(m_etats.last(),
             DeclarationLibelles::RemplacerValeur(Texte(extraite ? kLibDecompressionEchouee : kLibTelechargementEchoue),
                                                  QStringLiteral("BRAZIL")));
}

void TestServiceFiches::delai()
{
    ReponseHttpTest lente;
    lente.corps = ArchiveFicheTest(travail(), QStringLiteral("BRAZIL"), LignesFicheTest(QStringLiteral("BRAZIL")));
    // The answer waits 3 seconds against a limit of 200 ms. The body is a complete archive, so the
    // wait is the one reason left for the failure.
    lente.attenteMs = 3000;
    m_serveur->servir("/getzip.html/BRAZIL.zip", lente);
    ParametresService s = service();
    s.delaiMs = 200;
    const ResultatFiche r = TelechargerFiche(dossier(), QStringLiteral("BRAZIL"), s, {});
    QCOMPARE(int(r.issue), int(IssueFiche::Echec));
    // The transfer's own description, a line feed, then the request to try later.
    const QStringList lignes = r.message.split(QLatin1Char('\n'));
    QCOMPARE(lignes.size(), 2);
    QVERIFY2(lignes[0].contains(QLatin1String("seconde")), qPrintable(lignes[0]));
    QCOMPARE(lignes[1], Texte(kLibRecommencer));
    QVERIFY(!QFile::exists(programme(QStringLiteral("ZIP/BRAZIL.zip"))));
}

void TestServiceFiches::archivesRefusees_data()
{
    QTest::addColumn<QString>("cas");
    QTest::newRow("corrupt") << QStringLiteral("corrompue");
    QTest::newRow("an HTML page") << QStringLiteral("html");
    QTest::newRow("leaves its folder") << QStringLiteral("sortie");
    QTest::newRow("a link") << QStringLiteral("lien");
    QTest::newRow("without the sheet") << QStringLiteral("sansFiche");
    // unzip would make an empty sheet of it, read as a film without anything.
    QTest::newRow("its sheet a named pipe") << QStringLiteral("tube");
}

// Builds one archive per case, each at least as large as the minimum, so that the download
// succeeds and the extraction has to refuse it. Afterwards nothing may exist outside the program
// folder, and neither the sheet nor the archive inside it.
void TestServiceFiches::archivesRefusees()
{
    QFETCH(QString, cas);
    // Where the link points. It stays empty throughout, which shows that nothing was written by
    // way of the link.
    const QString dehors = m_env->racine() + QStringLiteral("/dehors");
    QVERIFY(QDir().mkpath(dehors));
    const QString source = travail() + QStringLiteral("/source");
    // Creates the subfolder from which the "sortie" archive is made, so that its entries carry
    // names starting with "../".
    QVERIFY(EcrireFichierTest(source + QStringLiteral("/sous/rien"), ""));
    QVERIFY(EcrireFichierTest(source + QStringLiteral("/BRAZIL.film"), "BRAZIL\r\n"));
    QVERIFY(EcrireFichierTest(source + QStringLiteral("/BRAZIL.JPG"), CouvertureTest()));
    const QString zip = travail() + QStringLiteral("/refusee.zip");
    QByteArray archive;
    if (cas == QLatin1String("corrompue")) {
        archive = QByteArray(900, 'z');
    } else if (cas == QLatin1String("html")) {
        archive = "<!DOCTYPE html><html><head><title>Fiche introuvable</title></head><body>" + QByteArray(600, ' ') +
                  "</body></html>";
    } else if (cas == QLatin1String("sortie")) {
        archive = FaireZip(zip, source + QStringLiteral("/sous"), {"../BRAZIL.film", "../BRAZIL.JPG"});
    } else if (cas == QLatin1String("lien")) {
        // The link is made under a spare name and then takes the sheet's place, the real sheet
        // having been moved aside. Its target does not exist, so a write through it would create a
        // file in the outside folder.
        QVERIFY(QFile::link(dehors + QStringLiteral("/BRAZIL.film"), source + QStringLiteral("/lien.film")));
        QVERIFY(QFile::rename(source + QStringLiteral("/BRAZIL.film"), source + QStringLiteral("/vrai.film")));
        QVERIFY(QFile::rename(source + QStringLiteral("/lien.film"), source + QStringLiteral("/BRAZIL.film")));
        // With -y, zip stores the link itself; without it, zip would follow the link and try to
        // pack its target.
        archive = FaireZip(zip, source, {"BRAZIL.film", "BRAZIL.JPG"}, {QStringLiteral("-y")});
    } else if (cas == QLatin1String("tube")) {
        EntreeFabriquee tube{"BRAZIL.film", {}};
        // The upper 16 bits of a zip entry's external attributes hold the Unix mode: here the type
        // of a named pipe with permissions 0644.
        tube.attributs = (0010000u | 0644u) << 16;
        archive = ArchiveFabriquee({tube, {"BRAZIL.JPG", CouvertureTest()}});
    } else {
        archive = ArchiveFicheTest(travail(), QStringLiteral("BRAZIL"), {}, {"BRAZIL.JPG", "(c).txt"});
    }
    QVERIFY(archive.size() >= kTailleMinArchive);
    m_serveur->servir("/getzip.html/BRAZIL.zip", archive);

    const ResultatFiche r = telecharger(QStringLiteral("BRAZIL"));
    QCOMPARE(int(r.issue), int(IssueFiche::Echec));
    const QString nom = QStringLiteral("BRAZIL");
    // The download worked: the message tells the extraction failed, and why.
    QVERIFY2(r.message.startsWith(DeclarationLibelles::RemplacerValeur(Texte(kLibDecompressionEchouee), nom) +
                                  QLatin1Char('\n')),
             qPrintable(r.message));
    QCOMPARE(m_etats.last(), DeclarationLibelles::RemplacerValeur(Texte(kLibDecompressionEchouee), nom));
    // Nothing outside, no sheet, and the refused archive gone from "ZIP".
    QCOMPARE(Contenu(dehors), QStringList());
    QVERIFY(!QFile::exists(m_env->racine() + QStringLiteral("/BRAZIL.film")));
    QVERIFY(Contenu(programme(QStringLiteral("movies"))).isEmpty());
    QCOMPARE(Contenu(programme(QStringLiteral("ZIP"))), QStringList());
    // The search for a sheet must also come back empty, or the title would count as already
    // present on the next request.
    QVERIFY(CheminFiche(dossier(), nom).isEmpty());
}

void TestServiceFiches::sansRequete()
{
    // A sheet already here, whatever its case: no request, no message.
    QVERIFY(EcrireFichierTest(programme(QStringLiteral("movies/alien - le retour.FILM")), "x\r\n"));
    // The colon becomes a dash before the search and case is ignored, so the file with small
    // letters is found for this title.
    ResultatFiche r = telecharger(QStringLiteral("ALIEN : LE RETOUR"));
    QCOMPARE(int(r.issue), int(IssueFiche::DejaLa));
    QVERIFY(r.message.isEmpty());
    // No address: the user is told, nothing is asked of anyone.
    ParametresService sansAdresse = service();
    sansAdresse.base.clear();
    r = TelechargerFiche(dossier(), QStringLiteral("BRAZIL"), sansAdresse, {});
    QCOMPARE(int(r.issue), int(IssueFiche::Echec));
    QCOMPARE(r.message, MessageAdresseAbsente());
    QVERIFY(r.message.contains(QLatin1String("Moviecovers")) && r.message.contains(QLatin1String("Adresse")));
    // The list update refuses a missing address in the same way, before it contacts any server.
    QVERIFY(!MettreAJourListeTitres(dossier(), sansAdresse).reussi);
    QVERIFY(m_serveur->requetes().isEmpty());
    // Of these calls, only the first passed a callback, and a sheet already present gives no
    // status text.
    QVERIFY(m_etats.isEmpty());
}

void TestServiceFiches::proxy_data()
{
    QTest::addColumn<QString>("util");
    QTest::addColumn<bool>("reussi");
    QTest::newRow("credentials not used") << QStringLiteral("0") << false;
    // "-1" switches the credentials on and "0" leaves them off.
    QTest::newRow("credentials used") << QStringLiteral("-1") << true;
}

void TestServiceFiches::proxy()
{
    QFETCH(QString, util);
    QFETCH(bool, reussi);
    Reglages reglages(Reglages::fichierDe(QStringLiteral("Proxy") + util));
    // The host is a made-up one that the test does not run, so an archive can arrive only by way
    // of the proxy.
    reglages.ecrire(QStringLiteral("Moviecovers"), QStringLiteral("Adresse"),
                    QStringLiteral("http://fiches.exemple/mc"));
    reglages.ecrire(QStringLiteral("Proxy"), QStringLiteral("Util"), util);
    // Key holds the user name and user the password, as the header expected at the end confirms.
    // The blanks around the password are removed before use.
    reglages.ecrire(QStringLiteral("Proxy"), QStringLiteral("Key"), QStringLiteral("jean"));
    reglages.ecrire(QStringLiteral("Proxy"), QStringLiteral("user"), QStringLiteral(" s3cret "));
    m_serveur->exigerProxy("jean", "s3cret");
    // The server plays the proxy here. It is given the path with the "/mc" folder, which it meets
    // as part of a whole address.
    m_serveur->servir("/mc/getzip.html/BRAZIL.zip",
                      ArchiveFicheTest(travail(), QStringLiteral("BRAZIL"), LignesFicheTest(QStringLiteral("BRAZIL"))));
    qputenv("http_proxy", m_serveur->adresse());

    const ResultatFiche r = TelechargerFiche(dossier(), QStringLiteral("BRAZIL"), LireParametresService(reglages), {});
    QCOMPARE(r.issue == IssueFiche::Telechargee, reussi);
    // With credentials on or off, the message for the user must not show the password.
    QVERIFY(!r.message.contains(QLatin1String("s3cret")));
    const QList<RequeteHttpTest> &requetes = m_serveur->requetes();
    QVERIFY(!requetes.isEmpty());
    for (const RequeteHttpTest &requete : requetes) {
        // The whole address to the proxy, without a user part; nothing for the server.
        QCOMPARE(requete.cible, QByteArray("http://fiches.exemple/mc/getzip.html/BRAZIL.zip"));
        QVERIFY(!requete.aEntete("Authorization"));
        if (!reussi)
            QVERIFY(!requete.aEntete("Proxy-Authorization"));
    }
    // Just the last request is checked for the credentials, which leaves room for a first one sent
    // without them and turned down by the proxy.
    if (reussi)
        QCOMPARE(requetes.last().entete("Proxy-Authorization"), "Basic " + QByteArray("jean:s3cret").toBase64());
}

// An empty list means that the case name chooses the archive in the test; otherwise the bytes
// become its "movies.txt". An empty reason is contained in any message, so those rows check the
// general failure text alone.
void TestServiceFiches::listeEchouee_data()
{
    QTest::addColumn<QString>("cas");
    // A list archive that holds a "movies.txt" of these bytes, and what the message says of it.
    QTest::addColumn<QByteArray>("liste");
    QTest::addColumn<QString>("raison");
    const QByteArray aucune;
    const QString rien;
    QTest::newRow("299 bytes") << QStringLiteral("299") << aucune << rien;
    QTest::newRow("not found") << QStringLiteral("404") << aucune << rien;
    QTest::newRow("corrupt") << QStringLiteral("corrompue") << aucune << rien;
    QTest::newRow("without movies.txt") << QStringLiteral("sansListe") << aucune << rien;
    QTest::newRow("leaves its folder") << QStringLiteral("sortie") << aucune << rien;
    QTest::newRow("a list of 300 MB") << QStringLiteral("bombe") << aucune << rien;
    QTest::newRow("a list of 17 MB") << QStringLiteral("17 Mo") << aucune
                                     << QStringLiteral("ferait 17 Mo une fois décompressé, au plus 16 Mo sont admis");
    // Lists the archive's bounds let through, which the page would refuse or read as nothing.
    QTest::newRow("1,000,001 short lines")
        << QString() << QByteArray("TITRE\r\n").repeated(kLignesMaxListeTitres + 1)
        << QStringLiteral("elle a plus de %1 lignes").arg(QLocale().toString(kLignesMaxListeTitres));
    // 10 MB stays below the 16 MB allowed for the unpacked list, so it is the limit on the length
    // of a line that has to catch it.
    QTest::newRow("one line of 10 MB without its end")
        << QString() << QByteArray(10 * kMo, 'A')
        << QStringLiteral("une de ses lignes dépasse %1 caractères").arg(QLocale().toString(kLongueurMaxLigneTitres));
    QByteArray hasard(kMo, '\0');
    // A fixed seed gives the same bytes at each run, so a failure can be repeated.
    QRandomGenerator graine(20240611);
    graine.fillRange(reinterpret_cast<quint32 *>(hasard.data()), hasard.size() / 4);
    QTest::newRow("1 MB of random bytes") << QString() << hasard << QStringLiteral("données binaires");
    QByteArray utf16;
    // Writes each character as its low byte and then its high byte. Without the two-byte mark in
    // front, the zero high bytes make the list look like binary data.
    for (const QChar c : QStringLiteral("Liste\r\nAMÉLIE\r\nBRAZIL\r\n"))
        utf16 += char(c.unicode() & 0xFF) + QByteArray(1, char(c.unicode() >> 8));
    QTest::newRow("UTF-16 without its mark") << QString() << utf16 << QStringLiteral("données binaires");
    QTest::newRow("control characters") << QString() << QByteArray("Liste\r\nTITRE\x1B[2J\r\n")
                                        << QStringLiteral("ce n'est pas un texte en Windows-1252");
    // The first line is a heading and the empty one after it is no title, so nothing is left to
    // list.
    QTest::newRow("its heading alone") << QString() << QByteArray("Liste du jour\r\n\r\n")
                                       << QStringLiteral("elle ne contient aucun titre");
}

void TestServiceFiches::listeEchouee()
{
    QFETCH(QString, cas);
    QFETCH(QByteArray, liste);
    QFETCH(QString, raison);
    // Two titles under a heading, one of them with Windows-1252 accents, so that a rewrite in
    // another encoding would change the bytes.
    const QByteArray ancienne = "Liste\r\nANCIEN TITRE\r\n\xC9T\xC9\r\n";
    QVERIFY(EcrireFichierTest(programme(QStringLiteral("movies.txt")), ancienne));
    QStringList titres{QStringLiteral("Liste")};
    for (int i = 0; i < 40; ++i)
        titres << QStringLiteral("TITRE %1").arg(i);
    if (!liste.isEmpty()) {
        // Beside it, a text the service may add, enough for the archive to be one (300 bytes).
        QByteArray mentions(600, '\0');
        // Random bytes hardly compress, so these 600 keep the archive above the minimum even when
        // the list beside them is a few bytes long.
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(mentions.data()), mentions.size() / 4);
        m_serveur->servir("/DATA/movies.zip", ArchiveFabriquee({{"movies.txt", liste}, {"(c).txt", mentions}}));
    } else if (cas == QLatin1String("299")) {
        m_serveur->servir("/DATA/movies.zip", QByteArray(299, 'z'));
    } else if (cas == QLatin1String("404")) {
        m_serveur->servir("/DATA/movies.zip", QByteArray(1000, 'z'), 404);
    } else if (cas == QLatin1String("corrompue")) {
        m_serveur->servir("/DATA/movies.zip", QByteArray(1000, 'z'));
    } else if (cas == QLatin1String("bombe")) {
        // The third value is a repeat count: the seven bytes of the line, 300 MB / 7 times, pack
        // into a small archive that unpacks to about 300 MB.
        m_serveur->servir("/DATA/movies.zip", ArchiveFabriquee({{"movies.txt", "TITRE\r\n", 300 * kMo / 7}}));
    } else if (cas == QLatin1String("17 Mo")) {
        m_serveur->servir("/DATA/movies.zip", ArchiveFabriquee({{"movies.txt", "TITRE\r\n", 17 * kMo / 7}}));
    } else if (cas == QLatin1String("sansListe")) {
        // A film's archive: well formed and large enough, but without "movies.txt" in it.
        m_serveur->servir("/DATA/movies.zip", ArchiveFicheTest(travail(), QStringLiteral("X"), titres));
    } else {
        const QString source = travail() + QStringLiteral("/source");
        QVERIFY(EcrireFichierTest(source + QStringLiteral("/sous/rien"), ""));
        QVERIFY(EcrireLignes8Bits(source + QStringLiteral("/movies.txt"), titres));
        // Packed from the subfolder, so the entry is stored as "../movies.txt" and would land
        // outside the folder it is unpacked in.
        m_serveur->servir("/DATA/movies.zip", FaireZip(travail() + QStringLiteral("/l.zip"),
                                                       source + QStringLiteral("/sous"), {"../movies.txt"}));
    }

    const ResultatListe r = MettreAJourListeTitres(dossier(), service(), [this](const QString &e) { m_etats << e; });
    QVERIFY(!r.reussi);
    QVERIFY2(r.message.startsWith(Texte(kLibMiseAJourEchouee)), qPrintable(r.message));
    QVERIFY2(r.message.contains(raison), qPrintable(r.message));
    if (!liste.isEmpty())
        QVERIFY2(r.message.contains(QStringLiteral("La liste des titres movies.txt reçue du site a été refusée, "
                                                   "l'ancienne est gardée : ")),
                 qPrintable(r.message));
    // The old list byte for byte, and read as it was; no scratch file left.
    QCOMPARE(LireFichierTest(programme(QStringLiteral("movies.txt"))), ancienne);
    // Two, not three: the heading is not counted as a title.
    QCOMPARE(LireListeTitres(dossier()).titres.size(), 2);
    QStringList restants = Contenu(programme());
    // The "movies" folder may have been created on the way or not; both are accepted as long as it
    // is empty, which is checked below.
    restants.removeOne(QStringLiteral("movies"));
    QCOMPARE(restants, QStringList{"movies.txt"});
    QCOMPARE(Contenu(programme(QStringLiteral("movies"))), QStringList());
    QCOMPARE(m_etats.first(), Texte(kLibDebutChargement));
}

void TestServiceFiches::listeInstallee_data()
{
    QTest::addColumn<bool>("utf16");
    QTest::newRow("Windows-1252") << false;
    QTest::newRow("UTF-16 with its mark") << true;
}

void TestServiceFiches::listeInstallee()
{
    QFETCH(bool, utf16);
    // The old list has its name in capitals. The new one must take its place under that name,
    // since a second "movies.txt" beside it would leave two lists on a file system that tells case
    // apart.
    QVERIFY(EcrireFichierTest(programme(QStringLiteral("MOVIES.TXT")), "Liste\r\nANCIEN\r\n"));
    QVERIFY(EcrireFichierTest(programme(QStringLiteral("movies/BRAZIL.film")), "BRAZIL\r\n"));
    QStringList titres{QStringLiteral("Liste du jour")};
    for (int i = 0; i < 40; ++i)
        titres << QStringLiteral("TITRE %1 (LE)").arg(i);
    // Also leaves the packed text in the work folder as "liste/movies.txt", which the UTF-16 case
    // overwrites and the test later compares with the installed list.
    QByteArray archive = ArchiveListeTest(travail(), titres);
    if (utf16) {
        QString texte = titres.join(QStringLiteral("\r\n"));
        // The two bytes mark little-endian UTF-16. utf16() gives the units in the machine's own
        // order, so the mark fits on a little-endian machine; the length is counted in bytes, two
        // per unit.
        QByteArray octets("\xFF\xFE");
        octets.append(reinterpret_cast<const char *>(texte.utf16()), texte.size() * 2);
        QVERIFY(EcrireFichierTest(travail() + QStringLiteral("/liste/movies.txt"), octets));
        archive = FaireZip(travail() + QStringLiteral("/liste.zip"), travail() + QStringLiteral("/liste"),
                           {QStringLiteral("movies.txt")});
    }
    QVERIFY(archive.size() >= kTailleMinArchive);
    m_serveur->servir("/DATA/movies.zip", archive);

    const ResultatListe r = MettreAJourListeTitres(dossier(), service(), [this](const QString &e) { m_etats << e; });
    QVERIFY2(r.reussi, qPrintable(r.message));
    QCOMPARE(m_serveur->requetes().first().chemin, QByteArray("/DATA/movies.zip"));
    // The list is replaced under its own name; the scratch files are gone, the sheets stay.
    QCOMPARE(LireFichierTest(programme(QStringLiteral("MOVIES.TXT"))),
             LireFichierTest(travail() + QStringLiteral("/liste/movies.txt")));
    QCOMPARE(Contenu(programme()), (QStringList{"MOVIES.TXT", "movies"}));
    QCOMPARE(Contenu(programme(QStringLiteral("movies"))), QStringList{"BRAZIL.film"});
    // The whole sequence is compared, so a text that is missing, added or out of order fails. The
    // starting text is expected twice, before and after the connection.
    QCOMPARE(m_etats, (QStringList{Texte(kLibDebutChargement), Texte(kLibConnexion), Texte(kLibDebutChargement),
                                   Texte(kLibDebutDecompression)}));
    // Forty titles: the heading is left out in both encodings.
    QCOMPARE(LireListeTitres(dossier()).titres.size(), 40);
}

void TestServiceFiches::archiveChargee_data()
{
    QTest::addColumn<QStringList>("noms"); // files of the archive "TITANIC.zip"
    QTest::addColumn<bool>("reussi");
    QTest::newRow("sheet, cover and (c).txt") << QStringList{"TITANIC.film", "TITANIC.JPG", "(c).txt"} << true;
    // Entries are matched without regard to case and installed as "TITANIC.film" and
    // "TITANIC.JPG", the spelling of the archive's name.
    QTest::newRow("names in another case") << QStringList{"titanic.FILM", "Titanic.jpg"} << true;
    QTest::newRow("without the sheet") << QStringList{"TITANIC.JPG", "(c).txt"} << false;
}

// Loads an archive that is already on disk, without the server. The title comes from the archive's
// file name, and no "ZIP" folder appears because nothing was downloaded.
void TestServiceFiches::archiveChargee()
{
    QFETCH(QStringList, noms);
    QFETCH(bool, reussi);
    const QByteArray octets =
        ArchiveFicheTest(travail(), QStringLiteral("TITANIC"), LignesFicheTest(QStringLiteral("TITANIC")), noms);
    const QString archive = travail() + QStringLiteral("/Archives/TITANIC.zip");
    QVERIFY(EcrireFichierTest(archive, octets));

    const ResultatArchive r = ChargerArchiveFiche(dossier(), archive, {});
    QCOMPARE(r.reussi, reussi);
    QCOMPARE(r.titre, QStringLiteral("TITANIC"));
    // Only the sheet and the cover, each in its folder: never in the program folder itself;
    // an archive without its sheet gives nothing at all.
    QCOMPARE(Contenu(programme()), (QStringList{"covers", "movies"}));
    // The cover was in the failing archive too, so an empty folder here shows that nothing is
    // installed before the sheet has been found.
    QCOMPARE(Contenu(programme(QStringLiteral("covers"))), reussi ? QStringList{"TITANIC.JPG"} : QStringList());
    QCOMPARE(Contenu(programme(QStringLiteral("movies"))), reussi ? QStringList{"TITANIC.film"} : QStringList());
    if (!reussi)
        QVERIFY(r.message.contains(QLatin1String("TITANIC.film")));
    // The user's own archive is only read; unlike a refused download, it is not deleted.
    QCOMPARE(LireFichierTest(archive), octets);
}

void TestServiceFiches::filmDeFiche()
{
    ContenuFiche fiche;
    fiche.titre = QStringLiteral("BRAZIL");
    fiche.realisateurs = QStringLiteral("A / B");
    fiche.acteurs = QStringLiteral("Jonathan Pryce");
    fiche.duree = QStringLiteral("2h22");
    FilmTrouve film = FilmDeFiche(fiche, QStringLiteral("/p/covers/BRAZIL.JPG"));
    QCOMPARE(film.saisie[kChampTitre], QStringLiteral("BRAZIL"));
    // The second director shows no leading blank.
    QCOMPARE(film.liste[kListeRealisateurs], (QStringList{"A", "B"}));
    QCOMPARE(film.liste[kListeActeurs], QStringList{"Jonathan Pryce"});
    QCOMPARE(film.saisie[kChampDuree], QStringLiteral("2h22"));
    // The sheet gives no support, zone or standard, so these are the defaults.
    QCOMPARE(film.saisie[kChampTypeSupport], QStringLiteral("DVD"));
    QCOMPARE(film.saisie[kChampZone], QStringLiteral("2"));
    QCOMPARE(film.saisie[kChampStandard], QStringLiteral("PAL"));
    QCOMPARE(film.photo1, QStringLiteral("/p/covers/BRAZIL.JPG"));

    fiche.realisateurs.clear();
    // Two separators in a row keep an empty actor between them, so the positions of the others do
    // not move. An empty field, by contrast, gives an empty list and not a list with one empty
    // name.
    fiche.acteurs = QStringLiteral("X;;Y");
    fiche.standard = QStringLiteral("SECAM");
    film = FilmDeFiche(fiche, QString());
    QCOMPARE(film.liste[kListeRealisateurs], QStringList());
    QCOMPARE(film.liste[kListeActeurs], (QStringList{"X", "", "Y"}));
    // A standard given by the sheet wins over the default PAL.
    QCOMPARE(film.saisie[kChampStandard], QStringLiteral("SECAM"));
    QVERIFY(film.photo1.isEmpty());
}

void TestServiceFiches::verifierTitre_data()
{
    QTest::addColumn<QString>("titre");
    QTest::addColumn<bool>("ok");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blanks only") << QStringLiteral("    ") << false;
    QTest::newRow("a title") << QStringLiteral(" BRAZIL ") << true;
}

void TestServiceFiches::verifierTitre()
{
    QFETCH(QString, titre);
    QFETCH(bool, ok);
    // A mark to show that a valid title leaves the caller's message alone; it is replaced only on
    // refusal.
    QString message = QStringLiteral("avant");
    QCOMPARE(VerifierTitre(titre, message), ok);
    QCOMPARE(message, ok ? QStringLiteral("avant") : QStringLiteral("Veuillez d'abord saisir un titre de film"));
}

// An entry is a name, its bytes, an optional repeat count and an optional declared size. Repeated
// content packs tightly, which keeps the archives small while what they unpack to goes past the
// limits.
void TestServiceFiches::archivesHorsLimites_data()
{
    QTest::addColumn<QList<EntreeFabriquee>>("entrees");
    const QByteArray fiche = VersWindows1252(LignesFicheTest(QStringLiteral("TITANIC")).join(QStringLiteral("\r\n")));
    const QByteArray jpg = CouvertureTest();
    const qint64 cent = 100 * kMo;
    // The nine bytes of the title line, 100 MB / 9 times.
    QTest::newRow("a sheet of 100 MB") << QList<EntreeFabriquee>{{"TITANIC.film", "TITANIC\r\n", cent / 9}};
    // 100 MB of data declared as 20000 bytes, so a check of the declared size alone would let it
    // through.
    QTest::newRow("a cover that lies about its size")
        << QList<EntreeFabriquee>{{"TITANIC.film", fiche}, {"TITANIC.JPG", "\xff", cent, 20000}};
    // Three pictures of 30 MB each, 90 MB together, beside a valid sheet.
    QTest::newRow("a gigabyte in all") << QList<EntreeFabriquee>{
        {"TITANIC.film", fiche}, {"a.jpg", "\xff", 30 * kMo}, {"b.jpg", "\xff", 30 * kMo}, {"c.jpg", "\xff", 30 * kMo}};
    QList<EntreeFabriquee> milliers{{"TITANIC.film", fiche}, {"TITANIC.JPG", jpg}};
    // With the sheet and the cover this makes 3002 entries. The added ones are empty, so it is
    // their number that counts here and not their size.
    for (int i = 0; i < 3000; ++i)
        milliers.append({"vide" + QByteArray::number(i), QByteArray()});
    QTest::newRow("thousands of entries") << milliers;
    // The length of 11 is given because the text contains zero bytes, at which a plain string
    // would end. Repeated 100 times, the sheet has 1100 bytes.
    QTest::newRow("a sheet that is no text")
        << QList<EntreeFabriquee>{{"TITANIC.film", QByteArray("TITANIC\0\0\x01\x02", 11), 100}, {"TITANIC.JPG", jpg}};
}

// An archive beyond what a sheet archive holds, from the service or from the disk: refused
// whole, a French sentence that names it, nothing written, the download gone from "ZIP".
void TestServiceFiches::archivesHorsLimites()
{
    QFETCH(QList<EntreeFabriquee>, entrees);
    const QByteArray archive = ArchiveFabriquee(entrees);
    QVERIFY(archive.size() >= kTailleMinArchive);
    // The archive itself is small, so the refusal has to come from what it would unpack to and not
    // from the size of the download.
    QVERIFY(archive.size() < 4 * kMo);
    m_serveur->servir("/getzip.html/TITANIC.zip", archive);

    const ResultatFiche r = telecharger(QStringLiteral("TITANIC"));
    QCOMPARE(int(r.issue), int(IssueFiche::Echec));
    QVERIFY2(r.message.startsWith(
                 DeclarationLibelles::RemplacerValeur(Texte(kLibDecompressionEchouee), QStringLiteral("TITANIC"))),
             qPrintable(r.message));
    QVERIFY2(r.message.contains(QLatin1String("TITANIC.zip")), qPrintable(r.message));
    // The message names the archive by its file name, without the path of the program folder.
    QVERIFY2(!r.message.contains(programme()), qPrintable(r.message));
    QVERIFY(Partage::CodeErreurDezip() != 0);
    QCOMPARE(Contenu(programme()), (QStringList{"ZIP", "covers", "movies"}));
    QCOMPARE(Contenu(programme(QStringLiteral("ZIP"))), QStringList());
    QCOMPARE(Contenu(programme(QStringLiteral("movies"))), QStringList());
    QCOMPARE(Contenu(programme(QStringLiteral("covers"))), QStringList());

    // The same archive once more, now loaded from disk, so that both ways in are shown to apply
    // the limits.
    const QString surDisque = travail() + QStringLiteral("/TITANIC.zip");
    QVERIFY(EcrireFichierTest(surDisque, archive));
    const ResultatArchive chargee = ChargerArchiveFiche(dossier(), surDisque, {});
    QVERIFY(!chargee.reussi);
    QVERIFY2(chargee.message.contains(QLatin1String("TITANIC.zip")), qPrintable(chargee.message));
    QCOMPARE(Contenu(programme(QStringLiteral("movies"))), QStringList());
    QCOMPARE(Contenu(programme(QStringLiteral("covers"))), QStringList());
}

void TestServiceFiches::dureeDepassee()
{
    // A server that sends a little now and then: never silent long enough for the silence
    // to end the transfer, which the whole duration then ends.
    ReponseHttpTest goutte;
    goutte.corps = ArchiveFicheTest(travail(), QStringLiteral("BRAZIL"), LignesFicheTest(QStringLiteral("BRAZIL")));
    // 40 pieces at 200 ms take about 8 seconds. Each pause is well under the 2000 ms of silence
    // allowed, so the 1500 ms for the whole transfer run out first.
    goutte.morceaux = 40;
    goutte.intervalleMs = 200;
    m_serveur->servir("/getzip.html/BRAZIL.zip", goutte);
    ParametresService s = service();
    s.delaiMs = 2000;
    s.dureeFicheMs = 1500;
    const ResultatFiche r = TelechargerFiche(dossier(), QStringLiteral("BRAZIL"), s, {});
    QCOMPARE(int(r.issue), int(IssueFiche::Echec));
    const QStringList lignes = r.message.split(QLatin1Char('\n'));
    // The same two-line form as in delai: what ended the transfer, then the request to try again.
    QCOMPARE(lignes.size(), 2);
    QVERIFY2(lignes[0].contains(QLatin1String("secondes")), qPrintable(lignes[0]));
    QCOMPARE(lignes[1], Texte(kLibRecommencer));
    QVERIFY(!QFile::exists(programme(QStringLiteral("ZIP/BRAZIL.zip"))));
    QVERIFY(Contenu(programme(QStringLiteral("movies"))).isEmpty());
}

void TestServiceFiches::annulation()
{
    ReponseHttpTest goutte;
    goutte.corps = ArchiveFicheTest(travail(), QStringLiteral("BRAZIL"), LignesFicheTest(QStringLiteral("BRAZIL")));
    goutte.morceaux = 50;
    goutte.intervalleMs = 200;
    m_serveur->servir("/getzip.html/BRAZIL.zip", goutte);
    bool annule = false;
    // Fires while TelechargerFiche is still waiting, which works because the download keeps the
    // event loop running. The answer needs about 10 seconds, so after 300 ms there is still a
    // transfer to cancel.
    QTimer::singleShot(300, this, [&annule] { annule = AnnulerTelechargement(); });
    const ResultatFiche r = telecharger(QStringLiteral("BRAZIL"));
    QVERIFY(annule);
    QCOMPARE(int(r.issue), int(IssueFiche::Echec));
    QVERIFY2(r.message.contains(QStringLiteral("annulé")), qPrintable(r.message));
    QVERIFY(!QFile::exists(programme(QStringLiteral("ZIP/BRAZIL.zip"))));
    // With no transfer left, cancelling reports that there was nothing to stop.
    QVERIFY(!AnnulerTelechargement());
}

void TestServiceFiches::imagesDeLArchive()
{
    // The sheet names its pictures by paths of another computer; the archive brings one of
    // them, the other is a private picture of this one.
    const QString prive = travail() + QStringLiteral("/prive.jpg");
    QVERIFY(EcrireFichierTest(prive, CouvertureTest(0xFF0000)));
    QStringList lignes = LignesFicheTest(QStringLiteral("TITANIC"));
    // Adds two picture paths to the sheet, one in Windows form and one to a file that really
    // exists on this machine, followed by three more values of the sheet.
    lignes << QStringLiteral("C:\\Cinelarix\\covers\\TITANIC_0.JPG") << prive << QStringLiteral("PAL")
           << QStringLiteral("Anglais") << QStringLiteral("2.35");
    const QByteArray fiche = VersWindows1252(lignes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    // One named picture lies in a subfolder, the other entry has the private picture's name but is
    // no image, and "autre.jpg" is not named by the sheet and must be left out.
    const QByteArray archive = ArchiveFabriquee({{"TITANIC.film", fiche},
                                                 {"TITANIC.JPG", CouvertureTest()},
                                                 {"images/TITANIC_0.JPG", CouvertureTest(0x00FF00)},
                                                 {"prive.jpg", "pas une image"},
                                                 {"autre.jpg", CouvertureTest()}});
    const QString surDisque = travail() + QStringLiteral("/TITANIC.zip");
    QVERIFY(EcrireFichierTest(surDisque, archive));
    const ResultatArchive r = ChargerArchiveFiche(dossier(), surDisque, {});
    QVERIFY2(r.reussi, qPrintable(r.message));
    // The pictures the sheet names come from its archive; nothing else of it.
    QCOMPARE(Contenu(programme(QStringLiteral("covers"))), (QStringList{"TITANIC.JPG", "TITANIC_0.JPG", "prive.jpg"}));
    // Reads the installed sheet back to see which pictures its paths now lead to.
    const std::optional<ContenuFiche> lue = LireFicheFilm(dossier(), programme(QStringLiteral("movies/TITANIC.film")));
    QVERIFY(lue);
    // The first frame's picture is the archive's; the private picture is never taken.
    QCOMPARE(lue->couvertures, QStringList{programme(QStringLiteral("covers/TITANIC_0.JPG"))});
}

void TestServiceFiches::dureesReglees_data()
{
    QTest::addColumn<QString>("fiche");
    QTest::addColumn<QString>("liste");
    QTest::addColumn<int>("dureeFiche");
    QTest::addColumn<int>("dureeListe");
    QTest::newRow("not set") << QString() << QString() << kDureeFicheMs << kDureeListeMs;
    // The settings are in seconds and the parameters in milliseconds: 300 becomes 300000.
    QTest::newRow("raised") << QStringLiteral("300") << QStringLiteral("1200") << 300000 << 1200000;
    // A value below the default is ignored, zero included, so a setting can lengthen the limit but
    // not shorten it.
    QTest::newRow("lowered: kept") << QStringLiteral("5") << QStringLiteral("0") << kDureeFicheMs << kDureeListeMs;
    // A value beyond the upper bound and a text that is no number both fall back to the default.
    QTest::newRow("beyond an hour") << QStringLiteral("999999") << QStringLiteral("abc") << kDureeFicheMs
                                    << kDureeListeMs;
}

void TestServiceFiches::dureesReglees()
{
    QFETCH(QString, fiche);
    QFETCH(QString, liste);
    QFETCH(int, dureeFiche);
    QFETCH(int, dureeListe);
    Reglages reglages(Reglages::fichierDe(QStringLiteral("Durees")));
    // For the row without values the keys are not written at all, which tests a settings file that
    // lacks them.
    if (!fiche.isEmpty())
        reglages.ecrire(QLatin1String(kSectionService), QLatin1String(kCleDureeFiche), fiche);
    if (!liste.isEmpty())
        reglages.ecrire(QLatin1String(kSectionService), QLatin1String(kCleDureeListe), liste);
    const ParametresService s = LireParametresService(reglages);
    QCOMPARE(s.dureeFicheMs, dureeFiche);
    QCOMPARE(s.dureeListeMs, dureeListe);
}

// The stand-in service the README offers to try the page: every title the program asks for,
// whatever it holds ("%", "#", "?", "&", accents, blanks), reaches its archive.
void TestServiceFiches::serviceDEssai()
{
    QString erreur;
    QVERIFY2(PreparerServiceFiches(*m_serveur, travail() + QStringLiteral("/service"), &erreur), qPrintable(erreur));
    // The list is installed first, so that the titles can be read back from disk in the form in
    // which the program offers them.
    const ResultatListe liste = MettreAJourListeTitres(dossier(), service());
    QVERIFY2(liste.reussi, qPrintable(liste.message));
    QStringList listes;
    for (const TitreService &t : LireListeTitres(dossier()).titres)
        listes << t.titre;
    // The list holds the titles that have an archive and then one that has none, in that order.
    QCOMPARE(listes, TitresServiceFiches() << TitreSansFicheServiceFiches());
    for (const QString &titre : TitresServiceFiches()) {
        const ResultatFiche r = telecharger(titre);
        QVERIFY2(r.issue == IssueFiche::Telechargee, qPrintable(titre + QLatin1Char('\n') + r.message));
        // The sheet must be found again under the title as listed, although its file name may
        // differ from it.
        QVERIFY2(!CheminFiche(dossier(), titre).isEmpty(), qPrintable(titre));
    }
    const ResultatFiche sansFiche = telecharger(TitreSansFicheServiceFiches());
    QCOMPARE(int(sansFiche.issue), int(IssueFiche::Echec));
    // The listed title without an archive shows that a refusal by the server reaches the user with
    // its code.
    QVERIFY2(sansFiche.message.contains(QStringLiteral("erreur 404")), qPrintable(sansFiche.message));
}

// Provides the application object and its event loop, on which the timer in annulation depends.
// The moc output is included below because the class with Q_OBJECT is declared in a .cpp.
QTEST_MAIN(TestServiceFiches)
#include "tst_servicefiches.moc"
