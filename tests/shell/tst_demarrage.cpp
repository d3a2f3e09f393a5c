/*
 * Tests the program's start: the check of the catalogue, the questions and repairs that follow,
 * the seal that tells whether a checked file has changed, the first start, the locks, an early
 * quit, SIGTERM and the web sandbox variable. init builds a new folder for each row, and
 * preparerCatalogue puts Video.ctg in the state the row names. repondre answers questions from a
 * list and notes them, so no dialog waits for a user. Fingerprints taken before and after show
 * whether a file was touched.
 */
#include "Base.h"
#include "CatalogueAuDemarrage.h"
#include "CataloguesAbimes.h"
#include "Demarrage.h"
#include "DossierProgramme.h"
#include "FenetreEssai.h"
#include "FormatCatalogue.h"
#include "FrmReconstruction.h"
#include "General.h"
#include "GenerateurCatalogue.h"
#include "Libelles.h"
#include "OutilsAccessibilite.h"
#include "OutilsTest.h"
#include "Partage.h"
#include "Questions.h"
#include "Reglages.h"
#include "SignalArret.h"
#include "VerificationCatalogue.h"
#include "VerrouExterne.h"
#include "Verrous.h"
#include "VueWeb.h"

#include <QAccessible>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QMessageBox>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <csignal>

namespace {

// A catalogue written by another tool: the format's columns in their order, with no declared
// types, and the title table from before the upgrade.
void catalogueEtranger(const QString &chemin, const QString &lignes)
{
    // SQLite takes a file of zero bytes as an empty database, so the tables can be created in it.
    EcrireFichier(chemin, {});
    Base base = Base::ouvrir(chemin);
    QString script;
    for (const char *table : {"Film", "LFilms", "Genre"}) {
        const TableFormat *format = TableDuFormat(QLatin1String(table));
        QVERIFY(format);
        // The first livrees columns are taken and later ones left out. Without a declared type,
        // SQLite keeps each value as it is written: 'abc' stays text and 2.5 a decimal, even in a
        // column meant for whole numbers.
        script += QStringLiteral("CREATE TABLE %1 (%2);")
                      .arg(QLatin1String(table), format->colonnes.mid(0, format->livrees).join(QStringLiteral(", ")));
    }
    QVERIFY(base.executerScript(script + lignes));
}

// Puts the catalogue file in the state a row names; a locked one stays held by tenue, another
// program.
void preparerCatalogue(const QString &genre, const QString &chemin, std::unique_ptr<VerrouExterne> &tenue)
{
    if (genre == QLatin1String("lien")) {
        QVERIFY(QFile::link(QStringLiteral("/media/absent/Video.ctg"), chemin));
    } else if (genre == QLatin1String("boucle")) {
        // A relative target is resolved from the link's own folder, so this link points to itself;
        // the one above points to a path that need not exist.
        QVERIFY(QFile::link(QStringLiteral("Video.ctg"), chemin));
    } else if (genre == QLatin1String("vide")) {
        EcrireFichier(chemin, {});
    } else if (genre.startsWith(QLatin1String("dechets"))) {
        // These bytes lack the header of an SQLite file. Their count, 4096, is looked for again on
        // the file set aside by catalogueAuDemarrage.
        EcrireFichier(chemin, QByteArray(4096, 'x'));
        // Emptying NEW.Z beside the catalogue takes away the model from which an empty catalogue
        // would be made.
        if (genre == QLatin1String("dechets sans NEW.Z"))
            EcrireFichier(QFileInfo(chemin).absolutePath() + QStringLiteral("/NEW.Z"), {});
    } else if (genre == QLatin1String("etranger")) {
        EcrireFichier(chemin, {});
        // A valid database, but with none of the format's tables, so opening it succeeds and only
        // the look at its tables can refuse it.
        QVERIFY(Base::ouvrir(chemin).executer(QStringLiteral("CREATE TABLE moz_places (id INTEGER, url TEXT)")));
    } else if (genre == QLatin1String("texte")) {
        catalogueEtranger(chemin, QStringLiteral("INSERT INTO Film (NFilm, TOriginal) VALUES (1, 'A'), ('abc', 'B');"));
    } else if (genre == QLatin1String("decimal")) {
        catalogueEtranger(chemin, QStringLiteral("INSERT INTO Genre VALUES (2.5, 'Drame');"));
    } else if (genre.startsWith(QLatin1String("colonnes"))) {
        // The empty catalogue, its title table made again by another tool.
        const QMap<QString, QString> tables{
            {QStringLiteral("colonnes manquantes"), QStringLiteral("NFilm INTEGER")},
            {QStringLiteral("colonnes deplacees"),
             QStringLiteral("NFilm, Photo1, TFilm, Photo2, BA1, BA2, Site1, Site2, Son1, Son2")},
            {QStringLiteral("colonnes anciennes"),
             QStringLiteral("NFilm, TFilm, Photo1, Photo2, BA1, BA2, Site1, Site2, Son1, Son2")},
            {QStringLiteral("colonnes en plus"),
             QStringLiteral("NFilm, TFilm, Photo1, Photo2, BA1, BA2, Site1, Site2, Son1, Son2, Histoire, "
                            "Commentaire, Note")},
        };
        QVERIFY(!CopierCatalogueVide(chemin).isEmpty());
        QVERIFY(Base::ouvrir(chemin).executerScript(
            QStringLiteral("DROP TABLE LFilms; CREATE TABLE LFilms (%1);").arg(tables.value(genre))));
    } else if (genre != QLatin1String("absent")) {
        // Any name not handled above gets a sound catalogue with one film, ALIEN, which the
        // branches below may then spoil; "sain" needs nothing more. "absent" skips this too, so no
        // file is made.
        QVERIFY(!CopierCatalogueVide(chemin).isEmpty());
        QVERIFY(Base::ouvrir(chemin).executer(QStringLiteral("INSERT INTO LFilms (NFilm, TFilm) VALUES (1, 'ALIEN')")));
        // The permission to write is taken away after the film is inserted, since the insertion
        // needs it.
        if (genre == QLatin1String("lecture seule"))
            QVERIFY(QFile::setPermissions(chemin, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        // Genre alone is damaged, so a rebuild can still find ALIEN in LFilms.
        if (genre == QLatin1String("page"))
            QVERIFY(EcraserTable(chemin, QStringLiteral("Genre")));
        // Another tool's schema: the title's column named by what SQLite lacks.
        const QMap<QString, QString> inconnus{
            {QStringLiteral("contrainte inconnue"), QStringLiteral("TEXT CHECK(cinelarix_inconnue(\"TFilm\"))")},
            {QStringLiteral("defaut inconnu"), QStringLiteral("TEXT DEFAULT (cinelarix_inconnue(1))")},
            {QStringLiteral("calcul inconnu"),
             QStringLiteral("TEXT GENERATED ALWAYS AS (cinelarix_inconnue(\"NFilm\")) VIRTUAL")},
        };
        // The declaration of Photo2 is swapped inside the stored text of the LFilms schema,
        // without touching the rows. Single quotes are doubled because the new text lands in an
        // SQL string literal, though the three present texts contain none.
        if (inconnus.contains(genre))
            QVERIFY(ReecrireSchema(
                chemin, QStringLiteral("UPDATE sqlite_schema SET sql = replace(sql, '\"Photo2\" "
                                       "TEXT CHECK(length(\"Photo2\") <= 255)', '\"Photo2\" %1') "
                                       "WHERE name = 'LFilms'")
                            .arg(QString(inconnus.value(genre)).replace(QLatin1Char('\''), QStringLiteral("''")))));
        if (genre == QLatin1String("verrouille") || genre == QLatin1String("libere")) {
            // Taken last, once the writes above are done. The lock belongs to the caller's
            // pointer, so it outlives this function and holds until the caller frees it or its
            // test ends.
            tenue = std::make_unique<VerrouExterne>(chemin);
            QVERIFY(tenue->tenu());
        }
    }
}

// Closes the plain message boxes of start-up and keeps their texts.
class FermeurDeBoites : public QObject {
public:
    FermeurDeBoites()
    {
        // A modal box runs its own event loop, in which this timer still fires. A box opened
        // inside mMain::Main is thus closed although Main has not returned; modal windows of other
        // kinds are left alone.
        connect(&m_minuterie, &QTimer::timeout, this, [this] {
            if (auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                textes << boite->text();
                boite->close();
            }
        });
        m_minuterie.start(10);
    }
    QStringList textes;

private:
    QTimer m_minuterie;
};

// A page whose texts are loaded by start-up asks to quit, as a replayed EXIT answered yes did.
class PageQuiQuitte : public PageEssai {
public:
    using PageEssai::PageEssai;
    void ChargerLib() override { mMain::DemanderQuitter(); }
};

Page *fabriqueQuiQuitte(int n, Programme &programme, QWidget *parent)
{
    // Page 2 alone asks to quit; the other numbers give the usual test pages, so the rest of the
    // window loads as it does elsewhere.
    if (n == 2)
        return new PageQuiQuitte(programme, parent);
    return FabriquePagesEssai(n, programme, parent);
}

} // namespace

class TestDemarrage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void verification_data();
    void verification();
    void catalogueAuDemarrage_data();
    void catalogueAuDemarrage();
    void attenteDeLaReconstruction();
    void sceau_data();
    void sceau();
    void premierDemarrage();
    void verrous();
    void secondeCopieNEcritRien();
    void arretAvantLaBoucle();
    void signalDeFin();
    void bacASableWeb_data();
    void bacASableWeb();

private:
    // Answers the questions in turn (no when the list runs out) and keeps messages and modes.
    void repondre(QList<bool> reponses, std::function<void()> avantOui = {});
    // Needs m_dossier, so it can be called between init and cleanup only.
    QString catalogue() const { return m_dossier->fichier(QStringLiteral("Video.ctg")); }
    // Declared in the order they are built, each on the one before: the folder lies in the
    // environment and the Programme uses the folder. cleanup destroys them in the reverse order.
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<DossierProgramme> m_dossier;
    std::unique_ptr<Programme> m_programme;
    // One entry per call of the responder, at the same index in both lists, so m_messages[0] and
    // m_modes[0] belong to the first question.
    QStringList m_messages, m_modes;
};

void TestDemarrage::initTestCase() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

void TestDemarrage::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    Partage::Reinitialiser();
    m_dossier = std::make_unique<DossierProgramme>(m_env->dossierProgramme());
    m_programme = std::make_unique<Programme>(
        *m_dossier, std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
    // Of the shipped files, only the empty catalogue matters here.
    QVERIFY(QFile::copy(DossierLivreTest() + QStringLiteral("/NEW.Z"), m_dossier->fichier(QStringLiteral("NEW.Z"))));
    DeclarationLibelles::ChargerLibelles(*m_dossier);
    // init runs again for each data row, so the notes of the previous row must not be counted in
    // the next.
    m_messages.clear();
    m_modes.clear();
}

void TestDemarrage::cleanup()
{
    // The handlers go first, since they may capture locals of a test that has already returned.
    // The locks are freed while their folders still exist, then the objects are destroyed.
    mMain::DefinirRepondeur({});
    FrmReconstruction::DefinirObservateur({});
    mMain::LibererVerrous();
    m_programme.reset();
    m_dossier.reset();
    m_env.reset();
}

void TestDemarrage::repondre(QList<bool> reponses, std::function<void()> avantOui)
{
    // The lambda is mutable and owns its copy of the list, which shrinks from call to call. With
    // {true, false}, the first question gets yes, the second no, and a third no as well. avantOui
    // runs before the yes is returned, so its effect is in place when the caller goes on.
    mMain::DefinirRepondeur([this, reponses, avantOui](const QString &message, const QString &mode) mutable {
        m_messages << message;
        m_modes << mode;
        const bool oui = !reponses.isEmpty() && reponses.takeFirst();
        if (oui && avantOui)
            avantOui();
        return oui;
    });
}

void TestDemarrage::verification_data()
{
    QTest::addColumn<QString>("genre");
    // States travel as int, a type that QTest stores and prints without registration.
    QTest::addColumn<int>("etat");
    // A fragment to look for in the reason. An empty fragment is found in any text, so the sound
    // rows leave the reason unchecked.
    QTest::addColumn<QString>("motif");
    using E = VerificationCatalogue::Etat;
    QTest::newRow("sound") << "sain" << int(E::Sain) << "";
    QTest::newRow("missing") << "absent" << int(E::Absent) << "introuvable";
    // A broken link has its own state, apart from Absent, and the reason gives the target it leads
    // to.
    QTest::newRow("link to a missing drive") << "lien" << int(E::LienCasse) << "/media/absent/Video.ctg";
    QTest::newRow("link that leads back to itself") << "boucle" << int(E::LienCasse) << "ne mène nulle part";
    QTest::newRow("a CHECK naming a function SQLite lacks")
        << "contrainte inconnue" << int(E::Inutilisable) << "« cinelarix_inconnue », que Cinelarix ne connaît pas";
    QTest::newRow("a DEFAULT naming a function SQLite lacks")
        << "defaut inconnu" << int(E::Inutilisable) << "« cinelarix_inconnue », que Cinelarix ne connaît pas";
    QTest::newRow("a computed column naming a function SQLite lacks")
        << "calcul inconnu" << int(E::Inutilisable) << "« cinelarix_inconnue », que Cinelarix ne connaît pas";
    QTest::newRow("zero bytes") << "vide" << int(E::Inutilisable) << "vide";
    QTest::newRow("locked by another program")
        << "verrouille" << int(E::Verrouille) << "verrouillé par un autre programme (sqlite3)";
    QTest::newRow("another program's database") << "etranger" << int(E::Inutilisable) << "table Film manque";
    QTest::newRow("film number held as text") << "texte" << int(E::Inutilisable) << "Film.NFilm";
    QTest::newRow("name number held as a decimal") << "decimal" << int(E::Inutilisable) << "NGenre";
    // Columns are read by position: a table of the format holds its columns in their order.
    QTest::newRow("titles without their columns")
        << "colonnes manquantes" << int(E::Inutilisable) << "la table LFilms n'a pas la colonne TFilm";
    QTest::newRow("a column out of its place")
        << "colonnes deplacees" << int(E::Inutilisable) << "la colonne TFilm n'est pas à sa place";
    // Columns missing at the end, or added after it, do not shift the others, so reading by
    // position still works and both tables are Sain.
    QTest::newRow("before the upgrade's columns") << "colonnes anciennes" << int(E::Sain) << "";
    QTest::newRow("a column after the format's") << "colonnes en plus" << int(E::Sain) << "";
}

void TestDemarrage::verification()
{
    QFETCH(QString, genre);
    QFETCH(int, etat);
    QFETCH(QString, motif);
    const QString chemin = catalogue();
    // Lives until the end of the test, so that the other program still holds its lock while the
    // catalogue is checked.
    std::unique_ptr<VerrouExterne> tenue;
    preparerCatalogue(genre, chemin, tenue);
    const QByteArray avant = EmpreinteFichier(chemin);
    const VerificationCatalogue v = VerifierCatalogue(chemin);
    QCOMPARE(int(v.etat), etat);
    QVERIFY2(v.raison.contains(motif), qPrintable(v.raison));
    // Checking must not alter the file, whatever state it is in.
    QCOMPARE(EmpreinteFichier(chemin), avant);
}

void TestDemarrage::catalogueAuDemarrage_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QList<bool>>("reponses");
    // Passed to PreparerCatalogue as it stands: the test does not change the permissions of the
    // folder.
    QTest::addColumn<bool>("inscriptible");
    QTest::addColumn<int>("issue");
    // The mode letters of all questions and messages, joined in order: "RR" means that the
    // responder was called twice, both times with R.
    QTest::addColumn<QString>("modes");
    QTest::addColumn<QString>("motif");
    using I = mMain::IssueCatalogue;
    const QList<bool> non{false}, oui{true};
    // Empty modes mean that the responder was not called at all, so the answer given here stays
    // unused.
    QTest::newRow("sound") << "sain" << non << true << int(I::Continuer) << ""
                           << "";
    QTest::newRow("missing, quit") << "absent" << non << true << int(I::Quitter) << "R"
                                   << "introuvable";
    QTest::newRow("missing, empty one") << "absent" << oui << true << int(I::Continuer) << "R"
                                        << "introuvable";
    QTest::newRow("missing, folder read-only") << "absent" << oui << false << int(I::Quitter) << "I"
                                               << "aucune écriture";
    QTest::newRow("zero bytes, quit") << "vide" << non << true << int(I::Quitter) << "R"
                                      << "vide (0 octet)";
    QTest::newRow("garbage, set aside") << "dechets" << oui << true << int(I::Continuer) << "R"
                                        << "pas une base de données";
    QTest::newRow("garbage, no usable empty catalogue") << "dechets sans NEW.Z" << oui << true << int(I::Quitter) << "I"
                                                        << "NEW.Z";
    // The question comes first, with the reason in French; the count and the losses after.
    QTest::newRow("damaged page, rebuilt") << "page" << QList<bool>{true, true} << true << int(I::Continuer) << "RR"
                                           << "endommagé (la page";
    QTest::newRow("damaged page, rebuild declined, quit")
        << "page" << QList<bool>{false, false} << true << int(I::Quitter) << "RR"
        << "endommagé";
    // Yes to the rebuild, no to putting its result in place, then no to the question that follows,
    // which ends in Quitter.
    QTest::newRow("damaged page, rebuilt but not put in place, quit")
        << "page" << QList<bool>{true, false, false} << true << int(I::Quitter) << "RRR"
        << "endommagé";
    // preparerCatalogue does not know this name: the test turns it into "page" and cancels the
    // rebuild through the observer. The first yes starts the rebuild, and the no answers the
    // question asked after the cancel.
    QTest::newRow("damaged page, rebuild cancelled, quit")
        << "page annulee" << QList<bool>{true, false} << true << int(I::Quitter) << "RR"
        << "endommagé";
    QTest::newRow("number as text, quit") << "texte" << non << true << int(I::Quitter) << "R"
                                          << "abc";
    // Nothing writes into a title table without its columns (the upgrade would add an index).
    QTest::newRow("titles without their columns, quit")
        << "colonnes manquantes" << non << true << int(I::Quitter) << "R"
        << "TFilm";
    QTest::newRow("locked, quit") << "verrouille" << non << true << int(I::Quitter) << "R"
                                  << "verrouillé";
    // Locked in the same way as "verrouille", but here the yes runs avantOui, which frees the lock
    // before PreparerCatalogue tries again.
    QTest::newRow("locked, tried again once free") << "libere" << oui << true << int(I::Continuer) << "R"
                                                   << "verrouillé";
    QTest::newRow("link to a missing drive") << "lien" << oui << true << int(I::Quitter) << "I"
                                             << "débranché";
    QTest::newRow("link that leads back to itself") << "boucle" << oui << true << int(I::Quitter) << "I"
                                                    << "Video.ctg n'est pas accessible : c'est un lien qui ne mène "
                                                       "nulle part.\n";
    // Only the schema's text is foreign: the rows are offered back through a rebuild.
    QTest::newRow("a computed column naming a function SQLite lacks, rebuilt")
        << "calcul inconnu" << QList<bool>{true, true} << true << int(I::Continuer) << "RR"
        << "que Cinelarix ne connaît pas";
    QTest::newRow("read-only") << "lecture seule" << non << true << int(I::ContinuerSansEcrire) << "I"
                               << "lecture seule";
    // PreparerCatalogue calls no responder here; the loss of writing shows in its return value
    // alone.
    QTest::newRow("sound, folder read-only") << "sain" << non << false << int(I::ContinuerSansEcrire) << ""
                                             << "";
}

void TestDemarrage::catalogueAuDemarrage()
{
    QFETCH(QString, genre);
    // Noted before genre is rewritten, because the checks made below for "page" must cover the
    // cancelled row too.
    const bool annuler = genre == QLatin1String("page annulee");
    if (annuler)
        genre = QStringLiteral("page");
    QFETCH(QList<bool>, reponses);
    QFETCH(bool, inscriptible);
    QFETCH(int, issue);
    QFETCH(QString, modes);
    QFETCH(QString, motif);
    const QString chemin = catalogue();
    std::unique_ptr<VerrouExterne> tenue;
    preparerCatalogue(genre, chemin, tenue);
    // Taken once the file is in its final bad state and before any answer, so later comparisons
    // show what PreparerCatalogue did.
    const QByteArray avant = EmpreinteFichier(chemin);
    // The other program lets go of the catalogue when the user answers yes.
    repondre(reponses, [&tenue] {
        if (tenue)
            tenue->liberer();
    });
    // Rejecting the window from the observer plays a user who cancels. cleanup removes the
    // observer, so the rebuild of another row runs to its end.
    if (genre == QLatin1String("page") && annuler)
        FrmReconstruction::DefinirObservateur([](FrmReconstruction &attente) { attente.reject(); });
    QCOMPARE(int(mMain::PreparerCatalogue(*m_programme, inscriptible)), issue);
    QCOMPARE(m_modes.join(QString()), modes);
    // The reason must come in the first message. value(0) yields an empty text when there is none,
    // so the test fails on the comparison and not on an index out of range.
    if (!motif.isEmpty())
        QVERIFY2(m_messages.value(0).contains(motif), qPrintable(m_messages.value(0)));

    const QString deCote = m_dossier->fichier(QStringLiteral("Video-inutilisable.ctg"));
    if (issue == int(mMain::IssueCatalogue::Quitter)) {
        // Quitting leaves everything as it was: nothing written, made or renamed.
        QCOMPARE(EmpreinteFichier(chemin), avant);
        // The link must still be a link: a file put in its place would have repaired the catalogue
        // without asking.
        QCOMPARE(QFileInfo(chemin).isSymLink(), genre == QLatin1String("lien") || genre == QLatin1String("boucle"));
        QVERIFY(!QFile::exists(deCote));
    } else {
        // Holds for both ways of going on, with or without writing, whether the file was repaired,
        // replaced or left alone.
        QVERIFY(VerifierCatalogue(chemin).sain());
    }
    // The size is that of the garbage written by preparerCatalogue, which shows that the file was
    // set aside and not deleted. "dechets sans NEW.Z" ends in Quitter and is covered above.
    if (genre == QLatin1String("dechets"))
        QCOMPARE(QFileInfo(deCote).size(), 4096);
    if (genre == QLatin1String("page")) {
        // Rebuilt, the damaged file is kept as it was; declined, nothing is left of the rebuild.
        const QStringList gardes =
            QDir(m_dossier->chemin()).entryList({QStringLiteral("Video.ctg.*")}, QDir::Files | QDir::Hidden);
        // Working files of the rebuild begin with a dot, so Hidden is needed to see them.
        const QStringList provisoires =
            QDir(m_dossier->chemin()).entryList({QStringLiteral(".Video.ctg.*")}, QDir::Files | QDir::Hidden);
        // The seal's name fits the same pattern, so it is the one file allowed to remain.
        QVERIFY2(provisoires.isEmpty() || provisoires == QStringList{QStringLiteral(".Video.ctg.verifie")},
                 qPrintable(provisoires.join(QLatin1Char(' '))));
        if (issue == int(mMain::IssueCatalogue::Continuer)) {
            // What the rebuild kept and what it lost, before the user lets it take the place.
            QVERIFY2(m_messages.value(1).contains(QStringLiteral("retrouve 1 film(s)")) &&
                         m_messages.value(1).contains(QStringLiteral("Les genres n'ont pas pu être lus : la page qui "
                                                                     "mène à leurs 30 lignes est abîmée")),
                     qPrintable(m_messages.value(1)));
            // A single file is kept under a new name, and its fingerprint equals the one taken
            // before the rebuild, so the user still has the damaged catalogue byte for byte.
            QCOMPARE(gardes.size(), 1);
            QVERIFY(gardes.first().startsWith(QStringLiteral("Video.ctg.endommage-")));
            QCOMPARE(EmpreinteFichier(m_dossier->fichier(gardes.first())), avant);
            // The film comes through because the damage was confined to Genre.
            QCOMPARE(Base::ouvrir(chemin).valeur(QStringLiteral("SELECT TFilm FROM LFilms")).toString(),
                     QStringLiteral("ALIEN"));
        } else {
            QVERIFY(gardes.isEmpty());
        }
    }
    if (genre == QLatin1String("calcul inconnu") && issue == int(mMain::IssueCatalogue::Continuer)) {
        QVERIFY2(m_messages.value(1).contains(QStringLiteral("retrouve 1 film(s)")), qPrintable(m_messages.value(1)));
        QCOMPARE(Base::ouvrir(chemin).valeur(QStringLiteral("SELECT TFilm FROM LFilms")).toString(),
                 QStringLiteral("ALIEN"));
    }
    // The new catalogue holds no title, unlike those of preparerCatalogue, which hold ALIEN.
    if (genre == QLatin1String("absent") && issue == int(mMain::IssueCatalogue::Continuer))
        QCOMPARE(Base::ouvrir(chemin).valeur(QStringLiteral("SELECT count(*) FROM LFilms")).toInt(), 0);
    // Once the lock is gone, the second try finds a sound file and must leave it as it was.
    if (genre == QLatin1String("libere"))
        QCOMPARE(EmpreinteFichier(chemin), avant);
}

// The rebuild's window: its progress and its button have names a screen reader reads, Escape
// cancels it while it runs, and the cancel leaves the damaged catalogue and its folder as
// they were.
void TestDemarrage::attenteDeLaReconstruction()
{
    QVERIFY(GenererCatalogue(catalogue(), 3000));
    QVERIFY(EcraserPageDeTable(catalogue(), QStringLiteral("LFilms")) > 0);
    const QByteArray avant = EmpreinteFichier(catalogue());
    // Listed after the damage is done and before the window exists, hidden names included, so that
    // the comparison at the end sees a forgotten working file.
    const QStringList dossierAvant = QDir(m_dossier->chemin()).entryList(QDir::Files | QDir::Hidden);
    // Starts with one entry, so that the test fails if the observer never runs; an empty list
    // would pass for a window whose buttons all have names.
    QStringList sansNom{QStringLiteral("pas vu")};
    QString progression;
    // exec() below blocks until the window closes, so everything that needs it open happens here,
    // and Escape comes last. The captured locals outlive the call because exec() returns before
    // the test does.
    FrmReconstruction::DefinirObservateur([&](FrmReconstruction &attente) {
        QVERIFY(attente.isVisible());
        sansNom = BoutonsSansNom(attente);
        progression = QAccessible::queryAccessibleInterface(attente.progression())->text(QAccessible::Name);
        QTest::keyClick(&attente, Qt::Key_Escape);
    });
    FrmReconstruction attente(*m_dossier, m_programme->reglages());
    QCOMPARE(attente.exec(), int(QDialog::Rejected));
    QVERIFY(attente.annulee());
    // An empty path tells the caller that there is no rebuilt file to put in place.
    QVERIFY(attente.resultat().chemin.isEmpty());
    QVERIFY(sansNom.isEmpty());
    QCOMPARE(progression, QStringLiteral("Progression de la reconstruction"));
    QCOMPARE(EmpreinteFichier(catalogue()), avant);
    QCOMPARE(QDir(m_dossier->chemin()).entryList(QDir::Files | QDir::Hidden), dossierAvant);
}

void TestDemarrage::sceau_data()
{
    // What happens to the catalogue once sealed; the second column says whether the seal must
    // still hold afterwards.
    QTest::addColumn<QString>("apres");
    QTest::addColumn<bool>("scelle");
    QTest::newRow("opened and read only") << "lu" << true;
    QTest::newRow("a number written as text by another program") << "texte" << false;
    QTest::newRow("written, its times put back") << "dates remises" << false;
    // The bytes are the same, yet the seal must fall: it vouches for one file on the disk and not
    // for its content alone.
    QTest::newRow("replaced by a copy of itself") << "copie" << false;
    QTest::newRow("an interrupted write's journal beside it") << "journal" << false;
    QTest::newRow("seal removed") << "sans sceau" << false;
}

void TestDemarrage::sceau()
{
    QFETCH(QString, apres);
    QFETCH(bool, scelle);
    const QString chemin = catalogue();
    // Another tool's catalogue: its number columns take text too.
    catalogueEtranger(chemin, QStringLiteral("INSERT INTO LFilms (NFilm, TFilm) VALUES (1, 'ALIEN');"));
    // Unsealed before the call and sealed after it, so the result can only come from
    // ScellerCatalogue.
    QVERIFY(!CatalogueScelle(chemin));
    ScellerCatalogue(chemin);
    QVERIFY(CatalogueScelle(chemin));

    const QFileInfo avant(chemin);
    // Both ways of reading are tried, the check itself and a query through Base, because neither
    // may break the seal.
    if (apres == QLatin1String("lu")) {
        QVERIFY(VerifierCatalogue(chemin).sain());
        QCOMPARE(Base::ouvrir(chemin).valeur(QStringLiteral("SELECT count(*) FROM LFilms")).toInt(), 1);
    } else if (apres == QLatin1String("texte") || apres == QLatin1String("dates remises")) {
        QVERIFY(
            Base::ouvrir(chemin).executer(QStringLiteral("INSERT INTO Film (NFilm, TOriginal) VALUES ('abc', 'B')")));
        if (apres == QLatin1String("dates remises")) {
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(avant.lastModified(), QFileDevice::FileModificationTime));
        }
    } else if (apres == QLatin1String("copie")) {
        // The copy is made first, then takes the name of the deleted original: same name and
        // content, but another file.
        QVERIFY(QFile::copy(chemin, chemin + QStringLiteral(".copie")));
        QVERIFY(QFile::remove(chemin));
        QVERIFY(QFile::rename(chemin + QStringLiteral(".copie"), chemin));
    } else if (apres == QLatin1String("journal")) {
        // SQLite names its rollback journal after the database, with -journal added. The catalogue
        // itself is not touched here, so it is the file beside it that breaks the seal.
        EcrireFichier(chemin + QStringLiteral("-journal"), QByteArray(512, '\0'));
    } else {
        // The seal is a hidden file beside the catalogue; once it is deleted, the unchanged
        // catalogue counts as unchecked.
        QVERIFY(QFile::remove(m_dossier->fichier(QStringLiteral(".Video.ctg.verifie"))));
    }
    QCOMPARE(CatalogueScelle(chemin), scelle);

    // A number made text behind the program's back is still found at the next start.
    if (apres == QLatin1String("texte")) {
        // A single no is enough: the value is reported in the first question, and refusing it ends
        // in Quitter.
        repondre({false});
        QCOMPARE(mMain::PreparerCatalogue(*m_programme, true), mMain::IssueCatalogue::Quitter);
        QVERIFY2(m_messages.value(0).contains(QLatin1String("abc")), qPrintable(m_messages.value(0)));
    }
}

void TestDemarrage::premierDemarrage()
{
    // First start in a folder: the catalogue is made without a word.
    const DossierProgramme neuf(m_env->racine() + QStringLiteral("/neuf"));
    QString erreur;
    QVERIFY2(General::PreparerDossierProgramme(neuf, DossierLivreTest(), &erreur), qPrintable(erreur));
    const QString catalogueNeuf = neuf.fichier(QStringLiteral("Video.ctg"));
    QVERIFY(VerifierCatalogueVide(catalogueNeuf).sain());
    // The texts are the shipped French file's, which names every box of the repair page.
    TableLibelles textes;
    QVERIFY(textes.Charger(neuf));
    QVERIFY(QFile::exists(neuf.fichier(QStringLiteral("defaut.lng"))));
    for (const QString &legende : textes.LibRubriques())
        QVERIFY(!legende.trimmed().isEmpty());
    QCOMPARE(textes.LibRubriques()[17], QStringLiteral("Types sonores"));

    // Later it is never made again behind the user's back.
    QVERIFY(QFile::remove(catalogueNeuf));
    // The call succeeds yet leaves the catalogue missing. In a folder already started, a missing
    // file is a loss that PreparerCatalogue must ask about, as the calls below show.
    QVERIFY(General::PreparerDossierProgramme(neuf, DossierLivreTest()));
    QVERIFY(!QFile::exists(catalogueNeuf));
    repondre({false});
    // A second Programme is needed because m_programme is tied to m_dossier, not to the new
    // folder.
    Programme programmeNeuf(neuf, std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
    QCOMPARE(mMain::PreparerCatalogue(programmeNeuf, true), mMain::IssueCatalogue::Quitter);
    QVERIFY(!QFile::exists(catalogueNeuf));

    // A folder of an earlier version, with its catalogue: kept, and marked as started.
    QVERIFY(!CopierCatalogueVide(catalogue()).isEmpty());
    QVERIFY(
        Base::ouvrir(catalogue()).executer(QStringLiteral("INSERT INTO LFilms (NFilm, TFilm) VALUES (1, 'ALIEN')")));
    const QByteArray avant = EmpreinteFichier(catalogue());
    // The first call finds a catalogue in a folder without a mark. The second, after the catalogue
    // is deleted, proves that the mark was left: without it, the folder would look new and a fresh
    // catalogue would appear.
    QVERIFY(General::PreparerDossierProgramme(*m_dossier, DossierLivreTest()));
    QCOMPARE(EmpreinteFichier(catalogue()), avant);
    QVERIFY(QFile::remove(catalogue()));
    QVERIFY(General::PreparerDossierProgramme(*m_dossier, DossierLivreTest()));
    QVERIFY(!QFile::exists(catalogue()));
}

void TestDemarrage::verrous()
{
    using E = mMain::Verrou::Etat;
    // A settings folder that cannot be written is an error, never "already running".
    EcrireFichier(m_env->racine() + QStringLiteral("/fichier"), "x");
    qputenv("CINELARIX_REGLAGES", QFile::encodeName(m_env->racine() + QStringLiteral("/fichier/reglages")));
    mMain::Verrou v = mMain::PrendreVerrouInstance();
    QCOMPARE(v.etat, E::Erreur);
    QVERIFY2(v.raison.contains(QLatin1String("n'est pas un dossier")), qPrintable(v.raison));
    const QString lecture = m_env->racine() + QStringLiteral("/lecture");
    QVERIFY(QDir().mkpath(lecture));
    // The owner may list and enter the folder but not create a lock file in it.
    QVERIFY(QFile::setPermissions(lecture, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    qputenv("CINELARIX_REGLAGES", QFile::encodeName(lecture));
    v = mMain::PrendreVerrouInstance();
    QCOMPARE(v.etat, E::Erreur);
    QVERIFY2(v.raison.contains(QLatin1String("lecture seule")), qPrintable(v.raison));

    // Two accounts on one program folder: each has its own instance lock, only one runs.
    qputenv("CINELARIX_REGLAGES", QFile::encodeName(m_env->dossierReglages()));
    // The returned Verrou only reports the state. The locks outlive these temporaries and stay
    // held by the process until LibererVerrous, which the next steps rely on.
    QVERIFY(mMain::PrendreVerrouInstance().pris());
    QVERIFY(mMain::PrendreVerrouDossier(m_dossier->chemin()).pris());
    // Another settings folder plays the second account within the same process. The folder lock
    // taken above is still held, so this attempt gets TenuAilleurs; once the locks are freed, the
    // same account obtains it.
    qputenv("CINELARIX_REGLAGES", QFile::encodeName(m_env->racine() + QStringLiteral("/autre-compte")));
    QCOMPARE(mMain::PrendreVerrouDossier(m_dossier->chemin()).etat, E::TenuAilleurs);
    mMain::LibererVerrous();
    QVERIFY(mMain::PrendreVerrouDossier(m_dossier->chemin()).pris());
}

void TestDemarrage::secondeCopieNEcritRien()
{
    // QTEST_MAIN creates a QApplication for widget tests, so the cast matches the real object.
    auto &application = *static_cast<QApplication *>(QCoreApplication::instance());
    // The same account starts a second copy on a folder never used: nothing is made.
    QVERIFY(mMain::PrendreVerrouInstance().pris());
    const QString neuf = m_env->racine() + QStringLiteral("/neuf");
    {
        // Must exist before Main is called, because Main waits on the box until it is closed. The
        // inner block stops its timer right afterwards.
        FermeurDeBoites boites;
        QCOMPARE(mMain::Main(application, {"cinelarix", "--dossier", QFile::encodeName(neuf)}, FabriquePagesEssai), 0);
        QCOMPARE(boites.textes.size(), 1);
        QVERIFY2(boites.textes[0].contains(QStringLiteral("en cours d'exécution")), qPrintable(boites.textes[0]));
    }
    // Shows that the instance lock is tried before the program folder is created.
    QVERIFY(!QFileInfo::exists(neuf));
    // Without this, the next part could be stopped by the instance lock; it is meant to be stopped
    // by the folder's.
    mMain::LibererVerrous();

    // Another account on a folder in use: told so, and nothing of the folder changes.
    QVERIFY(!CopierCatalogueVide(catalogue()).isEmpty());
    QVERIFY(mMain::PrendreVerrouDossier(m_dossier->chemin()).pris());
    const QString autreCompte = m_env->racine() + QStringLiteral("/autre-compte");
    qputenv("CINELARIX_REGLAGES", QFile::encodeName(autreCompte));
    const QByteArray avant = EmpreinteFichier(catalogue());
    {
        FermeurDeBoites boites;
        // Started without --dossier, Main settles on the test's own program folder, and the
        // message gives its path.
        QCOMPARE(mMain::Main(application, {"cinelarix"}, FabriquePagesEssai), 0);
        QCOMPARE(boites.textes.size(), 1);
        QVERIFY(boites.textes[0].contains(m_dossier->chemin()));
    }
    QCOMPARE(EmpreinteFichier(catalogue()), avant);
    // Neither the folder's mark nor the second account's Quarn.ini exists, so Main stops before it
    // prepares the folder or notes that it is running.
    QVERIFY(!QFile::exists(m_dossier->fichier(QLatin1String(General::kNomMarqueDossier))));
    QVERIFY(!QFile::exists(autreCompte + QStringLiteral("/Quarn.ini")));
}

void TestDemarrage::arretAvantLaBoucle()
{
    auto &application = *static_cast<QApplication *>(QCoreApplication::instance());
    QVERIFY(!CopierCatalogueVide(catalogue()).isEmpty());
    // Yes to the quit question asked while the window loads.
    repondre({true});
    // Were the event loop reached, it would end with another code.
    QTimer garde;
    // With an interval of 0 it fires at the first turn of the event loop, and 99 would then become
    // the value returned by Main.
    garde.setSingleShot(true);
    connect(&garde, &QTimer::timeout, &application, [] { QApplication::exit(99); });
    garde.start(0);
    // Page 2 asks to quit while its texts load. The yes must end Main with 0, as an ordinary exit
    // does.
    QCOMPARE(mMain::Main(application, {"cinelarix"}, fabriqueQuiQuitte), 0);
    QVERIFY(mMain::ArretEffectue());
    QCOMPARE(m_modes, QStringList{QStringLiteral("Q")});
    // The stop ran: marker gone, locks free for the next start.
    QVERIFY(!QFile::exists(Reglages::fichierDe(QStringLiteral("Quarn"))));
    // The window's state is saved although the event loop never ran.
    QVERIFY(Reglages(Reglages::fichierDe(QStringLiteral("Cinelarix")))
                .existe(QStringLiteral("Screen"), QStringLiteral("WindowState")));
    // Taking both locks is the proof that the stop freed them; cleanup gives them back.
    QVERIFY(mMain::PrendreVerrouInstance().pris());
    QVERIFY(mMain::PrendreVerrouDossier(m_dossier->chemin()).pris());
}

void TestDemarrage::signalDeFin()
{
    // Must be built before the signal is raised: by default SIGTERM would end the test process.
    SignalArret pont;
    QSignalSpy arret(&pont, &SignalArret::arretDemande);
    QCOMPARE(std::raise(SIGTERM), 0);
    // The Qt signal may arrive after raise() has returned, so the event loop is run until the spy
    // has seen it once.
    QTRY_COMPARE(arret.size(), 1);
}

void TestDemarrage::bacASableWeb_data()
{
    // Handed to PreparerBacASableWeb as an argument, so the rows for root run under an ordinary
    // account too.
    QTest::addColumn<bool>("root");
    QTest::addColumn<QByteArray>("avant"); // the variable before; null when unset
    // Null here means that the variable must still be unset after the calls.
    QTest::addColumn<QByteArray>("apres");
    QTest::newRow("root: turned off, and said") << true << QByteArray() << QByteArray("1");
    QTest::newRow("root, set by the user") << true << QByteArray("0") << QByteArray("0");
    QTest::newRow("an ordinary account") << false << QByteArray() << QByteArray();
}

// Under root the web engine's sandbox is turned off, and the log says it plainly, once.
void TestDemarrage::bacASableWeb()
{
    QFETCH(bool, root);
    QFETCH(QByteArray, avant);
    QFETCH(QByteArray, apres);
    const char *variable = "QTWEBENGINE_DISABLE_SANDBOX";
    // Value and presence are saved apart, since a variable may be set and empty. The guard puts
    // them back even when a failed check leaves the test early.
    const QByteArray ancienne = qgetenv(variable);
    const bool presente = qEnvironmentVariableIsSet(variable);
    const auto remettre = qScopeGuard([&] {
        if (presente)
            qputenv(variable, ancienne);
        else
            qunsetenv(variable);
    });
    if (avant.isNull())
        qunsetenv(variable);
    else
        qputenv(variable, avant);
    const QRegularExpression dit(QStringLiteral("root.*bac à sable du moteur web.*désactivé"));
    // The warning is due in one case, when the variable was unset and becomes "1". ignoreMessage
    // then fails the test if the warning does not come; in the other rows failOnWarning fails it
    // if it does.
    if (apres == "1" && avant.isNull())
        QTest::ignoreMessage(QtWarningMsg, dit);
    else
        QTest::failOnWarning(dit);
    PreparerBacASableWeb(root);
    // A second call (nothing calls it twice) finds the sandbox already off and says nothing.
    QTest::failOnWarning(dit);
    PreparerBacASableWeb(root);
    // Presence is compared as well as value, because a null and an empty QByteArray are equal and
    // the value alone would not show an empty variable left behind.
    QCOMPARE(qEnvironmentVariableIsSet(variable), !apres.isNull());
    QCOMPARE(qgetenv(variable), apres);
}

QTEST_MAIN(TestDemarrage)
#include "tst_demarrage.moc"
