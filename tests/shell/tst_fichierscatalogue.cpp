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
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

namespace {

QByteArray empreinte(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : "absent";
}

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
    void reconstructionDUnCatalogueEndommage();
    void reconstructionImpossible();
    void recuperationDUnePageEndommagee();
    void recuperationImpossible_data();
    void recuperationImpossible();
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
    const QByteArray copieAvant = empreinte(ancien);

    QString erreur;
    QVERIFY2(General::RestaurerCatalogue(*m_dossier, ancien, &erreur), qPrintable(erreur));
    QCOMPARE(titres(catalogue()), QStringLiteral("BRAZIL"));
    Base base = Base::ouvrir(catalogue());
    QVERIFY(base.colonneExiste(QStringLiteral("LFilms"), QStringLiteral("Histoire")));
    QVERIFY(base.tableExiste(QStringLiteral("Galerie")));
    base.fermer();
    QCOMPARE(empreinte(ancien), copieAvant);
    const QString avant = m_dossier->fichier(QLatin1String(General::kNomAvantRestauration));
    QCOMPARE(titres(avant), QStringLiteral("ALIEN"));

    // A second restore keeps the catalogue it replaces in place of the first one.
    QVERIFY(General::RestaurerCatalogue(*m_dossier, ancien, &erreur));
    QCOMPARE(titres(avant), QStringLiteral("BRAZIL"));
    QCOMPARE(contenuDossier(), (QStringList{"Video.ctg", QLatin1String(General::kNomAvantRestauration)}));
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
    const QByteArray avant = empreinte(catalogue());
    const QStringList dossierAvant = contenuDossier();

    QString erreur;
    QVERIFY(!General::RestaurerCatalogue(*m_dossier, choisi, &erreur));
    QVERIFY2(erreur.contains(raison), qPrintable(erreur));
    QCOMPARE(empreinte(catalogue()), avant);
    QCOMPARE(contenuDossier(), dossierAvant);
}

// A file whose check fails but whose rows all read is written anew; the damaged file stays
// under the name given, byte for byte.
void TestFichiersCatalogue::reconstructionDUnCatalogueEndommage()
{
    QVERIFY(PerdrePagesLibres(catalogue()));
    QVERIFY(!integre(catalogue()));
    const QByteArray endommage = empreinte(catalogue());
    const QString garde = General::NomCatalogueEndommage(*m_dossier);
    QVERIFY(garde.contains(QLatin1String("Video.ctg.endommage-")));

    QString erreur;
    QVERIFY2(General::ReconstruireCatalogue(*m_dossier, garde, &erreur), qPrintable(erreur));
    QVERIFY(integre(catalogue()));
    QCOMPARE(titres(catalogue()), QStringLiteral("ALIEN"));
    QCOMPARE(empreinte(garde), endommage);
    // A second name the same second does not replace the first one.
    QVERIFY(General::NomCatalogueEndommage(*m_dossier) != garde);
}

// A table that cannot be read stops the rebuild: the live file is left as it is.
void TestFichiersCatalogue::reconstructionImpossible()
{
    QVERIFY(EcraserTable(catalogue(), QStringLiteral("Genre")));
    const QByteArray avant = empreinte(catalogue());
    const QStringList dossierAvant = contenuDossier();
    QString erreur;
    QVERIFY(!General::ReconstruireCatalogue(*m_dossier, General::NomCatalogueEndommage(*m_dossier), &erreur));
    QVERIFY2(erreur.contains(QStringLiteral("ne peut pas être reconstruit")), qPrintable(erreur));
    QCOMPARE(empreinte(catalogue()), avant);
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
    const QByteArray endommage = empreinte(catalogue());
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
    QCOMPARE(empreinte(catalogue()), endommage);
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
    QCOMPARE(empreinte(garde), endommage);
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
    const QByteArray avant = empreinte(catalogue());
    const QStringList dossierAvant = contenuDossier();
    QString erreur;
    const General::CatalogueRecupere recupere = General::RecupererCatalogue(*m_dossier, nullptr, &erreur);
    QVERIFY(recupere.chemin.isEmpty());
    QVERIFY2(erreur.startsWith(QStringLiteral("Le catalogue ne peut pas être reconstruit")), qPrintable(erreur));
    QVERIFY2(erreur.contains(raison), qPrintable(erreur));
    QCOMPARE(empreinte(catalogue()), avant);
    QCOMPARE(contenuDossier(), dossierAvant);
}

// While this program holds the catalogue open, it is never renamed away under the handle.
void TestFichiersCatalogue::remplacementRefuseQuandLeCatalogueEstOuvert()
{
    const QString ancien = CopierCatalogueVide(m_env->racine() + QStringLiteral("/ancien.Ctg"));
    const QByteArray avant = empreinte(catalogue());
    Base tenue = Base::ouvrir(catalogue());
    QString erreur;
    QVERIFY(!General::RestaurerCatalogue(*m_dossier, ancien, &erreur));
    QVERIFY2(erreur.contains(QStringLiteral("en cours d'utilisation")), qPrintable(erreur));
    QVERIFY(!General::ReconstruireCatalogue(*m_dossier, QString(), &erreur));
    tenue.fermer();
    QCOMPARE(empreinte(catalogue()), avant);
    QCOMPARE(contenuDossier(), QStringList{"Video.ctg"});
}

QTEST_GUILESS_MAIN(TestFichiersCatalogue)
#include "tst_fichierscatalogue.moc"
