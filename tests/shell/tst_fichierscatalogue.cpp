#include "Base.h"
#include "CataloguesAbimes.h"
#include "DossierProgramme.h"
#include "FichiersCatalogue.h"
#include "General.h"
#include "GenerateurCatalogue.h"
#include "OutilsTest.h"
#include "ReconstructionCatalogue.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <memory>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString titres(const QString &chemin)
{
    Base base = Base::ouvrir(chemin);
    return base.valeur(QStringLiteral("SELECT group_concat(TFilm) FROM (SELECT TFilm FROM LFilms ORDER BY NFilm)"))
        .toString();
}

bool integre(const QString &chemin)
{
    Base base = Base::ouvrir(chemin);
    return base.valeur(QStringLiteral("PRAGMA integrity_check")).toString() == QLatin1String("ok");
}

// The schema of a file, as SQLite keeps it: every table, index, trigger and view with its text.
QString schema(const QString &chemin)
{
    Base base = Base::ouvrir(chemin, ModeOuverture::LectureSeule);
    return base
        .valeur(QStringLiteral("SELECT group_concat(type || ' ' || name || ' ' || ifnull(sql, ''), char(10)) FROM "
                               "(SELECT * FROM sqlite_schema ORDER BY name)"))
        .toString();
}

bool ajouterFilm(const QString &chemin, const QString &titre)
{
    return Base::ouvrir(chemin).executer(QStringLiteral("INSERT INTO LFilms (NFilm, TFilm) VALUES (1, ?)"), {titre});
}

} // namespace

class TestFichiersCatalogue : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void restauration();
    void restaurationRefusee_data();
    void restaurationRefusee();
    void restaurationArretee();
    void reconstructionDUnCatalogueEndommage();
    void reconstructionImpossible();
    void recuperationDUnePageEndommagee();
    void recuperationImpossible_data();
    void recuperationImpossible();
    void recuperationSansRienExecuter_data();
    void recuperationSansRienExecuter();
    void recuperationDesCasFabriques_data();
    void recuperationDesCasFabriques();
    void pertesDites_data();
    void pertesDites();
    void remplacementRefuseQuandLeCatalogueEstOuvert();

private:
    QString catalogue() const { return m_dossier->fichier(QStringLiteral("Video.ctg")); }
    // The names of the program folder (the hidden ones too), sorted.
    QStringList contenuDossier() const
    {
        QStringList noms = QDir(m_dossier->chemin()).entryList(QDir::Files | QDir::Hidden);
        noms.sort();
        return noms;
    }
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<DossierProgramme> m_dossier;
};

void TestFichiersCatalogue::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    m_dossier = std::make_unique<DossierProgramme>(m_env->dossierProgramme());
    QVERIFY(!CopierCatalogueVide(catalogue()).isEmpty());
    QVERIFY(ajouterFilm(catalogue(), QStringLiteral("ALIEN")));
}

void TestFichiersCatalogue::cleanup()
{
    m_dossier.reset();
    m_env.reset();
}

// A copy from an older version takes the live catalogue's place in the current format; the
// catalogue it replaced is kept once.
void TestFichiersCatalogue::restauration()
{
    const QString ancien = CopierCatalogueVide(m_env->racine() + QStringLiteral("/ancien.Ctg"));
    {
        Base base = Base::ouvrir(ancien);
        QVERIFY(base.executer(QStringLiteral("ALTER TABLE LFilms DROP COLUMN Commentaire")));
        QVERIFY(base.executer(QStringLiteral("ALTER TABLE LFilms DROP COLUMN Histoire")));
        QVERIFY(base.executer(QStringLiteral("DROP TABLE Galerie")));
    }
    QVERIFY(ajouterFilm(ancien, QStringLiteral("BRAZIL")));
    const QByteArray copieAvant = EmpreinteFichier(ancien);

    QString erreur;
    QVERIFY2(General::RestaurerCatalogue(*m_dossier, ancien, &erreur), qPrintable(erreur));
    QCOMPARE(titres(catalogue()), QStringLiteral("BRAZIL"));
    Base base = Base::ouvrir(catalogue());
    QVERIFY(base.colonneExiste(QStringLiteral("LFilms"), QStringLiteral("Histoire")));
    QVERIFY(base.tableExiste(QStringLiteral("Galerie")));
    base.fermer();
    QCOMPARE(EmpreinteFichier(ancien), copieAvant);
    const QString avant = m_dossier->fichier(QLatin1String(General::kNomAvantRestauration));
    QCOMPARE(titres(avant), QStringLiteral("ALIEN"));

    // A second restore keeps the catalogue it replaces in place of the first one.
    QVERIFY(General::RestaurerCatalogue(*m_dossier, ancien, &erreur));
    QCOMPARE(titres(avant), QStringLiteral("BRAZIL"));
    QCOMPARE(contenuDossier(), (QStringList{"Video.ctg", QLatin1String(General::kNomAvantRestauration)}));
}

// A restore stopped as a kill stops it leaves its copy under the copies' hidden name, which the
// next start removes, with the fixed-name copy an earlier version left; the catalogue is as it was.
void TestFichiersCatalogue::restaurationArretee()
{
    const QString ancien = CopierCatalogueVide(m_env->racine() + QStringLiteral("/ancien.Ctg"));
    QVERIFY(ajouterFilm(ancien, QStringLiteral("BRAZIL")));
    const QByteArray avant = EmpreinteFichier(catalogue());
    // Another program holds the chosen file: the restore waits there, its copy begun.
    const QString sqlite3 = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (sqlite3.isEmpty())
        QSKIP("the sqlite3 program holds the file");
    QProcess autre;
    autre.start(sqlite3, {QStringLiteral("-batch"), ancien});
    QVERIFY(autre.waitForStarted());
    autre.write("BEGIN EXCLUSIVE;\nSELECT 'tenu';\n");
    while (!autre.readAllStandardOutput().contains("tenu"))
        QVERIFY(autre.waitForReadyRead(20000));
    const pid_t restauration = ::fork();
    if (restauration == 0) {
        General::RestaurerCatalogue(*m_dossier, ancien);
        ::_exit(0);
    }
    QVERIFY(restauration > 0);
    const QString prefixe = QStringLiteral(".Video.ctg.cinelarix-copie-%1-").arg(restauration);
    QElapsedTimer attente;
    attente.start();
    while (!contenuDossier().join(QLatin1Char('|')).contains(prefixe) && attente.elapsed() < 20000)
        QThread::msleep(1);
    ::kill(restauration, SIGKILL);
    ::waitpid(restauration, nullptr, 0);
    autre.write("ROLLBACK;\n.quit\n");
    autre.closeWriteChannel();
    QVERIFY(autre.waitForFinished(20000));
    QVERIFY2(contenuDossier().join(QLatin1Char('|')).contains(prefixe), qPrintable(contenuDossier().join(' ')));

    for (const char *reste : {".Video.ctg.restauration", ".Video.ctg.restauration-journal"}) {
        QFile f(m_dossier->fichier(QLatin1String(reste)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    General::NettoyerProvisoires(*m_dossier);
    QCOMPARE(contenuDossier(), QStringList{QStringLiteral("Video.ctg")});
    QCOMPARE(EmpreinteFichier(catalogue()), avant);
}

// Nothing is replaced, the user is told why, and nothing is left behind.
void TestFichiersCatalogue::restaurationRefusee_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QString>("raison");
    QTest::newRow("cut short") << "tronque"
                               << "";
    QTest::newRow("not a database") << "texte"
                                    << "ce n'est pas une base de données";
    QTest::newRow("another program's database") << "etrangere"
                                                << "la table Film manque";
    QTest::newRow("damaged") << "endommagee"
                             << "la source est endommagée (l'espace libre du fichier est mal compté)";
    QTest::newRow("the live catalogue") << "catalogue"
                                        << "catalogue en service";
    QTest::newRow("the live catalogue in capitals") << "majuscules"
                                                    << "catalogue en service";
    QTest::newRow("missing") << "absente"
                             << "introuvable";
}

void TestFichiersCatalogue::restaurationRefusee()
{
    QFETCH(QString, genre);
    QFETCH(QString, raison);
    QString choisi = m_env->racine() + QStringLiteral("/choisi.Ctg");
    if (genre == QLatin1String("tronque")) {
        const QString entier = CopierCatalogueVide(m_env->racine() + QStringLiteral("/entier.Ctg"));
        QFile f(entier);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QFile g(choisi);
        QVERIFY(g.open(QIODevice::WriteOnly));
        g.write(f.read(f.size() / 2));
    } else if (genre == QLatin1String("texte")) {
        QFile g(choisi);
        QVERIFY(g.open(QIODevice::WriteOnly));
        g.write("Ceci n'est pas un catalogue.\n");
    } else if (genre == QLatin1String("etrangere")) {
        Base::ouvrir(CopierCatalogueVide(choisi)).executer(QStringLiteral("DROP TABLE Film"));
    } else if (genre == QLatin1String("endommagee")) {
        QVERIFY(PerdrePagesLibres(CopierCatalogueVide(choisi)));
    } else if (genre == QLatin1String("catalogue")) {
        choisi = catalogue();
    } else if (genre == QLatin1String("majuscules")) {
        choisi = m_dossier->chemin() + QStringLiteral("/VIDEO.CTG");
    } else {
        choisi = m_env->racine() + QStringLiteral("/absente.Ctg");
    }
    const QByteArray avant = EmpreinteFichier(catalogue());
    const QStringList dossierAvant = contenuDossier();

    QString erreur;
    QVERIFY(!General::RestaurerCatalogue(*m_dossier, choisi, &erreur));
    QVERIFY2(erreur.contains(raison), qPrintable(erreur));
    QCOMPARE(EmpreinteFichier(catalogue()), avant);
    QCOMPARE(contenuDossier(), dossierAvant);
}

// A file whose check fails but whose rows all read is written anew; the damaged file stays
// under the name given, byte for byte.
void TestFichiersCatalogue::reconstructionDUnCatalogueEndommage()
{
    QVERIFY(PerdrePagesLibres(catalogue()));
    QVERIFY(!integre(catalogue()));
    const QByteArray endommage = EmpreinteFichier(catalogue());
    const QString garde = General::NomCatalogueEndommage(*m_dossier);
    QVERIFY(garde.contains(QLatin1String("Video.ctg.endommage-")));

    QString erreur;
    QVERIFY2(General::ReconstruireCatalogue(*m_dossier, garde, &erreur), qPrintable(erreur));
    QVERIFY(integre(catalogue()));
    QCOMPARE(titres(catalogue()), QStringLiteral("ALIEN"));
    QCOMPARE(EmpreinteFichier(garde), endommage);
    // A second name the same second does not replace the first one.
    QVERIFY(General::NomCatalogueEndommage(*m_dossier) != garde);
}

// A table that cannot be read stops the rebuild: the live file is left as it is.
void TestFichiersCatalogue::reconstructionImpossible()
{
    QVERIFY(EcraserTable(catalogue(), QStringLiteral("Genre")));
    const QByteArray avant = EmpreinteFichier(catalogue());
    const QStringList dossierAvant = contenuDossier();
    QString erreur;
    QVERIFY(!General::ReconstruireCatalogue(*m_dossier, General::NomCatalogueEndommage(*m_dossier), &erreur));
    QVERIFY2(erreur.contains(QStringLiteral("ne peut pas être reconstruit")), qPrintable(erreur));
    QCOMPARE(EmpreinteFichier(catalogue()), avant);
    QCOMPARE(contenuDossier(), dossierAvant);
}

// One page of the films' titles lost among 10,000 films: the rebuild gives back every other
// film in a new checked file, tells the titles lost, and settles the films left without one;
// the live file is only read until the user's answer puts the new one in place, the damaged
// one kept aside byte for byte.
void TestFichiersCatalogue::recuperationDUnePageEndommagee()
{
    QVERIFY(QFile::remove(catalogue()));
    QVERIFY(GenererCatalogue(catalogue(), 10000));
    const int perdus = EcraserPageDeTable(catalogue(), QStringLiteral("LFilms"));
    QVERIFY(perdus > 0 && perdus < 200);
    const QByteArray endommage = EmpreinteFichier(catalogue());
    const QStringList dossierAvant = contenuDossier();
    QString erreur;
    // The rebuild of a sound file cannot read it.
    QVERIFY(!General::ReconstruireCatalogue(*m_dossier, QString(), &erreur));

    const General::CatalogueRecupere recupere = General::RecupererCatalogue(*m_dossier, nullptr, &erreur);
    QVERIFY2(!recupere.chemin.isEmpty(), qPrintable(erreur));
    QCOMPARE(recupere.films, qint64(10000 - perdus));
    QCOMPARE(recupere.filmsSansTitre, qint64(perdus));
    QCOMPARE(General::PertesReconstruction(recupere), QStringLiteral("%1 titres de films").arg(perdus));
    QCOMPARE(QFileInfo(recupere.chemin).absolutePath(), m_dossier->chemin());
    QCOMPARE(EmpreinteFichier(catalogue()), endommage);
    QVERIFY(integre(recupere.chemin));
    QCOMPARE(schema(recupere.chemin), schema(CopierCatalogueVide(m_env->racine() + QStringLiteral("/vide.ctg"))));
    {
        Base base = Base::ouvrir(recupere.chemin);
        // Their film cards went with their titles, as the repair's film step removes them.
        QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM Film")).toInt(), 10000 - perdus);
        QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM ActeurFilms WHERE NFilm NOT IN (SELECT NFilm "
                                            "FROM LFilms)"))
                     .toInt(),
                 0);
    }

    const QString garde = General::NomCatalogueEndommage(*m_dossier);
    QVERIFY2(General::RemplacerCatalogue(*m_dossier, recupere.chemin, garde, &erreur), qPrintable(erreur));
    QCOMPARE(EmpreinteFichier(garde), endommage);
    QVERIFY(integre(catalogue()));
    QCOMPARE(Base::ouvrir(catalogue()).valeur(QStringLiteral("SELECT count(*) FROM LFilms")).toInt(), 10000 - perdus);
    QStringList attendu = dossierAvant;
    attendu << QFileInfo(garde).fileName();
    attendu.sort();
    QCOMPARE(contenuDossier(), attendu);

    // Declined: the rebuilt file goes, nothing else changes.
    QVERIFY(EcraserPageDeTable(catalogue(), QStringLiteral("LFilms"), 0.2) > 0);
    const QStringList avantAbandon = contenuDossier();
    const General::CatalogueRecupere refuse = General::RecupererCatalogue(*m_dossier, nullptr, &erreur);
    QVERIFY2(!refuse.chemin.isEmpty(), qPrintable(erreur));
    General::AbandonnerCatalogueRecupere(refuse);
    QCOMPARE(contenuDossier(), avantAbandon);
}

// A file that gives no catalogue back is refused with the reason; nothing is left behind.
void TestFichiersCatalogue::recuperationImpossible_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QString>("raison");
    QTest::newRow("not a database") << "dechets"
                                    << "ce n'est pas une base de données";
    QTest::newRow("the films' table lost") << "sans films"
                                           << "LFilms";
}

void TestFichiersCatalogue::recuperationImpossible()
{
    QFETCH(QString, genre);
    QFETCH(QString, raison);
    if (genre == QLatin1String("dechets")) {
        QFile f(catalogue());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(8192, 'x'));
    } else {
        QVERIFY(Base::ouvrir(catalogue()).executer(QStringLiteral("DROP TABLE LFilms")));
    }
    const QByteArray avant = EmpreinteFichier(catalogue());
    const QStringList dossierAvant = contenuDossier();
    QString erreur;
    const General::CatalogueRecupere recupere = General::RecupererCatalogue(*m_dossier, nullptr, &erreur);
    QVERIFY(recupere.chemin.isEmpty());
    QVERIFY2(erreur.startsWith(QStringLiteral("Le catalogue ne peut pas être reconstruit")), qPrintable(erreur));
    QVERIFY2(erreur.contains(raison), qPrintable(erreur));
    QCOMPARE(EmpreinteFichier(catalogue()), avant);
    QCOMPARE(contenuDossier(), dossierAvant);
}

// A damaged catalogue made to run something when it is rebuilt, as a hostile file put in a
// program folder would be, with what SQLite itself runs (a long text made at each use): a schema line that ends with a
// statement of its own, a trigger, a view and a virtual table in a table's place, a column computed at each read. The
// rebuild runs none of it and carries none of it: the new file's schema is the empty catalogue's, and it holds the
// catalogue's rows only, no bigger than the damaged file.
void TestFichiersCatalogue::recuperationSansRienExecuter_data()
{
    QTest::addColumn<QString>("piege"); // the SQL that sets it, the schema writable
    // A long text for a story, one that a name's column takes for a name.
    const QString texte = QStringLiteral("printf('%.*c', 100000, 'x')");
    const QString nom = QStringLiteral("printf('%.*c', 200, 'x')");
    QTest::newRow("schema line") << QStringLiteral("UPDATE sqlite_schema SET sql = sql || '; CREATE TABLE piege AS "
                                                   "SELECT %1 AS x' WHERE name = 'LFilms'")
                                        .arg(QString(texte).replace(QLatin1Char('\''), QStringLiteral("''")));
    QTest::newRow("trigger") << QStringLiteral("CREATE TRIGGER piege AFTER INSERT ON LFilms BEGIN DELETE FROM Film; "
                                               "INSERT INTO Genre VALUES (9999, %1); END")
                                    .arg(nom);
    QTest::newRow("view in a table's place")
        << QStringLiteral("DROP TABLE Genre; CREATE VIEW Genre AS SELECT 1 AS rowid, 1 AS _rowid_, 1 AS oid, 9999 AS "
                          "NGenre, %1 AS Nom")
               .arg(nom);
    QTest::newRow("virtual table in a table's place")
        << QStringLiteral("DROP TABLE Pays; CREATE VIRTUAL TABLE Pays USING fts4(NPays, Nom); "
                          "INSERT INTO Pays VALUES (9999, %1)")
               .arg(nom);
    QTest::newRow("computed column")
        << QStringLiteral("UPDATE sqlite_schema SET sql = replace(sql, '\"Histoire\" TEXT', '\"Histoire\" TEXT "
                          "GENERATED ALWAYS AS (%1) VIRTUAL') WHERE name = 'LFilms'")
               .arg(QString(texte).replace(QLatin1Char('\''), QStringLiteral("''")));
}

void TestFichiersCatalogue::recuperationSansRienExecuter()
{
    QFETCH(QString, piege);
    QVERIFY(QFile::remove(catalogue()));
    QVERIFY(GenererCatalogue(catalogue(), 600));
    QVERIFY(ReecrireSchema(catalogue(), piege));
    const int perdues = EcraserPageDeTable(catalogue(), QStringLiteral("TSonoreFilms"));
    QVERIFY(perdues > 0);
    const qint64 taille = QFileInfo(catalogue()).size();

    QString erreur;
    const General::CatalogueRecupere recupere = General::RecupererCatalogue(*m_dossier, nullptr, &erreur);
    QVERIFY2(!recupere.chemin.isEmpty(), qPrintable(erreur));
    QCOMPARE(recupere.films, qint64(600));
    QCOMPARE(schema(recupere.chemin), schema(CopierCatalogueVide(m_env->racine() + QStringLiteral("/vide.ctg"))));
    QVERIFY(General::PertesReconstruction(recupere).contains(QStringLiteral("%1 pistes audio").arg(perdues)));
    QVERIFY(QFileInfo(recupere.chemin).size() <= taille);
    {
        Base base = Base::ouvrir(recupere.chemin);
        QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM Film")).toInt(), 600);
        QCOMPARE(base.valeur(QStringLiteral("SELECT (SELECT count(*) FROM LFilms WHERE length(Histoire) >= 100000) + "
                                            "(SELECT count(*) FROM Genre WHERE NGenre = 9999 OR length(Nom) >= 200) + "
                                            "(SELECT count(*) FROM Pays WHERE NPays = 9999 OR length(Nom) >= 200)"))
                     .toInt(),
                 0);
    }
    QVERIFY(General::RemplacerCatalogue(*m_dossier, recupere.chemin, QString(), &erreur));
    QVERIFY(Base::ouvrir(catalogue()).executer(QStringLiteral("INSERT INTO LFilms (NFilm, TFilm) VALUES (601, 'Z')")));
    QCOMPARE(Base::ouvrir(catalogue()).valeur(QStringLiteral("SELECT count(*) FROM Film")).toInt(), 600);
}

// Crafted and damaged catalogues of one shape: each gives back every row of the pages it
// still has, names every table it could not read with the reason, and takes the shipped
// values of the empty catalogue for a table of them it lost whole.
void TestFichiersCatalogue::recuperationDesCasFabriques_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<int>("films");       // -1: as many as the pages kept hold
    QTest::addColumn<QString>("nonLues"); // the sentences on the tables not read, joined by "|"
    QTest::newRow("a story over a megabyte") << "histoire" << 300 << "";
    QTest::newRow("cut to half") << "moitie" << -1 << "";
    QTest::newRow("cut to 37 pages")
        << "37 pages" << -1
        << "les titres de films n'ont pas pu être lus : la page qui mène à leurs lignes est "
           "abîmée ; un outil spécialisé de récupération pourrait encore en retrouver dans "
           "le catalogue endommagé, qui est gardé";
    QTest::newRow("the genres as a view")
        << "vue" << 300
        << "les genres n'ont pas pu être lus (leur table a été remplacée par autre chose qu'une table) ; les "
           "valeurs livrées avec Cinelarix ont été remises à leur place";
    QTest::newRow("the genres missing") << "sans genres" << 300
                                        << "les genres n'ont pas pu être lus (leur table manque dans le catalogue) ; "
                                           "les valeurs livrées avec Cinelarix ont été remises à leur place";
    QTest::newRow("the genres' first page damaged")
        << "tete genres" << 300
        << "les genres n'ont pas pu être lus : la page qui mène à leurs 30 lignes est abîmée ; un outil spécialisé "
           "de récupération pourrait encore en retrouver dans le catalogue endommagé, qui est gardé ; les valeurs "
           "livrées avec Cinelarix ont été remises à leur place";
    QTest::newRow("the titles' first page damaged")
        << "tete titres" << 0
        << "les titres de films n'ont pas pu être lus : la page qui mène à leurs 300 lignes est abîmée ; un outil "
           "spécialisé de récupération pourrait encore en retrouver dans le catalogue endommagé, qui est gardé";
}

void TestFichiersCatalogue::recuperationDesCasFabriques()
{
    QFETCH(QString, genre);
    QFETCH(int, films);
    QFETCH(QString, nonLues);
    QVERIFY(QFile::remove(catalogue()));
    const int nombre = genre.startsWith(QLatin1String("moitie")) || genre == QLatin1String("37 pages") ? 3000 : 300;
    QVERIFY(GenererCatalogue(catalogue(), nombre));
    QVERIFY(QFile::copy(DossierLivreTest() + QStringLiteral("/NEW.Z"), m_dossier->fichier(QStringLiteral("NEW.Z"))));
    const QString histoire(1'200'000, QLatin1Char('h'));
    if (genre == QLatin1String("histoire")) {
        QVERIFY(Base::ouvrir(catalogue())
                    .executer(QStringLiteral("UPDATE LFilms SET Histoire = ? WHERE NFilm = 7"), {histoire}));
    } else if (genre == QLatin1String("moitie") || genre == QLatin1String("37 pages")) {
        const qint64 pages = genre == QLatin1String("moitie") ? PagesDuFichier(catalogue()) / 2 : 37;
        films = int(LignesAvantPage(catalogue(), QStringLiteral("LFilms"), pages));
        QVERIFY(films >= 0);
        QVERIFY(TronquerFichier(catalogue(), pages));
    } else if (genre == QLatin1String("vue")) {
        QVERIFY(ReecrireSchema(catalogue(), QStringLiteral("DROP TABLE Genre; CREATE VIEW Genre AS SELECT 1 AS "
                                                           "NGenre, 'Drame' AS Nom")));
    } else if (genre == QLatin1String("sans genres")) {
        QVERIFY(Base::ouvrir(catalogue()).executer(QStringLiteral("DROP TABLE Genre")));
    } else if (genre == QLatin1String("tete genres")) {
        QVERIFY(EcraserTable(catalogue(), QStringLiteral("Genre")));
    } else {
        QVERIFY(EcraserTable(catalogue(), QStringLiteral("LFilms")));
    }
    const QByteArray avant = EmpreinteFichier(catalogue());

    QString erreur;
    const General::CatalogueRecupere recupere = General::RecupererCatalogue(*m_dossier, nullptr, &erreur);
    QVERIFY2(!recupere.chemin.isEmpty(), qPrintable(erreur));
    QCOMPARE(EmpreinteFichier(catalogue()), avant);
    QVERIFY(integre(recupere.chemin));
    QCOMPARE(recupere.films, qint64(films));
    // Cut short, every table wholly past the cut is named, the titles' among them.
    if (genre == QLatin1String("37 pages"))
        QVERIFY(General::TablesNonLues(recupere).contains(nonLues));
    else
        QCOMPARE(General::TablesNonLues(recupere).join(QLatin1Char('|')), nonLues);
    Base base = Base::ouvrir(recupere.chemin);
    if (genre == QLatin1String("histoire")) {
        QCOMPARE(General::PertesReconstruction(recupere), QString());
        QCOMPARE(base.valeur(QStringLiteral("SELECT Histoire FROM LFilms WHERE NFilm = 7")).toString(), histoire);
    }
    if (nonLues.startsWith(QLatin1String("les genres")))
        QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM Genre")).toInt(),
                 Base::ouvrir(m_dossier->fichier(QStringLiteral("NEW.Z")), ModeOuverture::LectureSeule)
                     .valeur(QStringLiteral("SELECT count(*) FROM Genre"))
                     .toInt());
}

// What each damaged table lost is told in words a user reads; the other tables lose nothing.
void TestFichiersCatalogue::pertesDites_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("mots");
    QTest::newRow("audio tracks") << "TSonoreFilms"
                                  << "pistes audio";
    QTest::newRow("actors of the films") << "ActeurFilms"
                                         << "acteurs des films";
    QTest::newRow("film cards") << "Film"
                                << "fiches de films";
}

void TestFichiersCatalogue::pertesDites()
{
    QFETCH(QString, table);
    QFETCH(QString, mots);
    QVERIFY(QFile::remove(catalogue()));
    QVERIFY(GenererCatalogue(catalogue(), 3000));
    const int perdues = EcraserPageDeTable(catalogue(), table);
    QVERIFY(perdues > 1);
    QString erreur;
    const General::CatalogueRecupere recupere = General::RecupererCatalogue(*m_dossier, nullptr, &erreur);
    QVERIFY2(!recupere.chemin.isEmpty(), qPrintable(erreur));
    QCOMPARE(General::PertesReconstruction(recupere), QStringLiteral("%1 %2").arg(perdues).arg(mots));
    // A film that keeps its title is still listed, whatever else it lost.
    QCOMPARE(recupere.films, qint64(3000));
    QCOMPARE(recupere.filmsSansTitre, qint64(0));
    General::AbandonnerCatalogueRecupere(recupere);
}

// While this program holds the catalogue open, it is never renamed away under the handle.
void TestFichiersCatalogue::remplacementRefuseQuandLeCatalogueEstOuvert()
{
    const QString ancien = CopierCatalogueVide(m_env->racine() + QStringLiteral("/ancien.Ctg"));
    const QByteArray avant = EmpreinteFichier(catalogue());
    Base tenue = Base::ouvrir(catalogue());
    QString erreur;
    QVERIFY(!General::RestaurerCatalogue(*m_dossier, ancien, &erreur));
    QVERIFY2(erreur.contains(QStringLiteral("en cours d'utilisation")), qPrintable(erreur));
    QVERIFY(!General::ReconstruireCatalogue(*m_dossier, QString(), &erreur));
    tenue.fermer();
    QCOMPARE(EmpreinteFichier(catalogue()), avant);
    QCOMPARE(contenuDossier(), QStringList{"Video.ctg"});
}

QTEST_GUILESS_MAIN(TestFichiersCatalogue)
#include "tst_fichierscatalogue.moc"
