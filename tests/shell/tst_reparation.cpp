/*
 * Drives the catalogue's repair page against throwaway program folders, from its layout numbers up
 * to the whole window with its commands. init() builds a fresh folder, Programme and page before
 * each test or data row, and cleanup() takes them down in reverse. Callbacks installed by
 * repondre() and choisir() stand in for the questions and file dialogs: they answer from a list
 * and log what was asked in m_messages and m_titres, so they must be set before Valider() runs.
 * The tests then open the catalogue file themselves and compare row counts, a text dump of its
 * tables or a SHA-256 digest.
 */
#include "Base.h"
#include "CataloguesAbimes.h"
#include "Commandes.h"
#include "DispositionReparation.h"
#include "FenetreEssai.h"
#include "FichiersCatalogue.h"
#include "General.h"
#include "GenerateurCatalogue.h"
#include "OutilsAccessibilite.h"
#include "OutilsTest.h"
#include "Panneau3D.h"
#include "Pavonet.h"
#include "Reparation.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

namespace {

// Opens its own connection on each call, so the count comes from the file and not from anything
// the page holds. The table name is joined into the SQL because SQLite cannot bind an identifier;
// callers pass literals.
int compter(const QString &chemin, const char *table)
{
    return Base::ouvrir(chemin).valeur(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))).toInt();
}

// Every row of every table, table by table: two files with the same content give the same text.
QString contenu(const QString &chemin)
{
    Base base = Base::ouvrir(chemin);
    QStringList tables;
    {
        // The block ends this query before the tables it names are read one by one. Sorting by
        // name makes the dump independent of the order in which the tables were created.
        Requete r = base.requete(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
        while (r.suivant())
            tables << r.valeur(0).toString();
    }
    QString texte;
    for (const QString &table : std::as_const(tables)) {
        texte += table + QLatin1Char(':');
        // rowid fixes the order of the rows; without it SQLite may return them in a different
        // order in two files with equal content. A table created WITHOUT ROWID would make this
        // query fail.
        Requete r = base.requete(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(Identifiant(table)));
        while (r.suivant()) {
            for (int i = 0; i < r.nombreColonnes(); ++i)
                texte += r.valeur(i).toString() + QLatin1Char('|');
            texte += QLatin1Char('\n');
        }
    }
    return texte;
}

// Page 6 is the real repair page and the other numbers go to the test pages, so a window can be
// built around the one page under test. Tests that cast page(6) to Reparation depend on this
// number.
Page *FabriqueAvecReparation(int n, Programme &programme, QWidget *parent)
{
    if (n == 6)
        return new Reparation(programme, parent);
    return FabriquePagesEssai(n, programme, parent);
}

} // namespace

// One object serves all the tests, so its members live on from one test to the next and init() has
// to renew or clear each of them.
class TestReparation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qputenv("QT_QPA_PLATFORM", "offscreen"); }
    void init();
    void cleanup();
    void disposition_data();
    void disposition();
    void textesEtCases();
    void valider_data();
    void valider();
    void catalogueEndommage_data();
    void catalogueEndommage();
    void pageEndommagee();
    void rienNEcritPendantLaReparation();
    void ouvrirEtSauvegarderParLesCommandes();

private:
    // Answers the questions in turn (yes when the list runs out) and keeps every message.
    void repondre(QList<bool> reponses);
    // What the file dialogs return, in turn ("" for a cancel); "%R" is the test's folder,
    // "%P" the program folder.
    void choisir(QStringList choix);
    QString catalogue() const { return m_programme->catalogue(); }
    // Members are destroyed in reverse order of declaration: the page goes before the Programme it
    // refers to, and the Programme before the environment with its folder. Keep this order when
    // adding fields.
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<Programme> m_programme;
    std::unique_ptr<Reparation> m_page;
    QStringList m_messages;
    QStringList m_titres;
};

// Qt Test calls this before every test function and every data row, so a row never sees a
// catalogue changed by the one before. When a check fails here, the test itself is not run.
void TestReparation::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    // Partage is state shared by the whole process; values left by an earlier test would otherwise
    // show up in the reload flags checked later.
    Partage::Reinitialiser();
    const DossierProgramme dossier(m_env->dossierProgramme());
    // A first start: the catalogue and the French texts of the shipped language file.
    QVERIFY(General::PreparerDossierProgramme(dossier, DossierLivreTest()));
    QVERIFY(DeclarationLibelles::ChargerLibelles(dossier));
    m_programme = std::make_unique<Programme>(
        dossier, std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
    // One film, its title and one link to genre 12. The empty catalogue brings 30 genres, so a
    // genre repair must take Genre from 30 rows to 1, which is how the tests tell whether a repair
    // ran.
    QVERIFY(
        Base::ouvrir(catalogue())
            .executerScript(QStringLiteral(
                "INSERT INTO Film (NFilm, Duree) VALUES (1, 95); INSERT INTO LFilms (NFilm, TFilm) VALUES (1, 'ALIEN');"
                "INSERT INTO GenreFilms VALUES (12, 1);")));
    // The page is built after the labels are loaded and the film is inserted, so it starts with
    // both in place.
    m_page = std::make_unique<Reparation>(*m_programme);
    m_page->resize(800, 560);
    m_messages.clear();
    m_titres.clear();
}

void TestReparation::cleanup()
{
    // The answerer is held outside this object and its lambda captures this, so it is removed
    // before the objects go. Tests that already released m_page are fine, as reset() on an empty
    // pointer does nothing.
    mMain::DefinirRepondeur({});
    m_page.reset();
    m_programme.reset();
    m_env.reset();
}

void TestReparation::repondre(QList<bool> reponses)
{
    // The lambda is mutable because it consumes its own copy of the list. Every call takes one
    // answer, whatever the message: with {false}, the first gets no and all later ones yes.
    // isEmpty() is tested first, so takeFirst() never runs on an empty list.
    mMain::DefinirRepondeur([this, reponses](const QString &message, const QString &) mutable {
        m_messages << message;
        return reponses.isEmpty() || reponses.takeFirst();
    });
}

void TestReparation::choisir(QStringList choix)
{
    // The placeholders are replaced here because data rows are written before init() has made the
    // folder they stand for.
    choix.replaceInStrings(QStringLiteral("%R"), m_env->racine());
    choix.replaceInStrings(QStringLiteral("%P"), m_env->dossierProgramme());
    // Installed on m_page, so this helper cannot be used once a test has released that page. When
    // the list runs out, the null string counts as a cancelled dialog.
    m_page->DefinirChoixFichier([this, choix](QWidget *, const QString &titre, const QString &filtre, bool) mutable {
        m_titres << titre + QLatin1Char('|') + filtre;
        return choix.isEmpty() ? QString() : choix.takeFirst();
    });
}

void TestReparation::disposition_data()
{
    // Each frame reads left, top, width, height. In the first row the button is centred on the
    // panel: 200 + 11600 / 2 - 900 = 5100, and sits 100 below it: 200 + 7105 + 100 = 7405. Box 7
    // is second in the second column: 2 x 875 + 2700 = 4450 across and 2 x 884 = 1768 down.
    QTest::addColumn<qint64>("largeur");
    QTest::addColumn<qint64>("hauteur");
    QTest::addColumn<CadreReparation>("panel");
    QTest::addColumn<CadreReparation>("commentaire");
    QTest::addColumn<CadreReparation>("bouton");
    QTest::addColumn<CadreReparation>("case7");
    // Gaps: (11600 - 3 x 2700) \ 4 = 875 across, (7105 - 6 x 300) \ 6 = 884 down.
    QTest::newRow("12000 x 8000") << qint64(12000) << qint64(8000) << CadreReparation{200, 200, 11600, 7105}
                                  << CadreReparation{120, 6775, 11360, 300} << CadreReparation{5100, 7405, 1800, 495}
                                  << CadreReparation{4450, 1768, 2700, 300};
    // The first row's panel is 400 narrower and 895 lower than the page, so here both sizes would
    // be negative and are held at 0. Positions may still be negative: the gaps become (0 - 8100) /
    // 4 = -2025 and (0 - 1800) / 6 = -300, which puts box 7 at 2 x -2025 + 2700 = -1350 and 2 x
    // -300 = -600.
    QTest::newRow("too small: no negative size")
        << qint64(300) << qint64(600) << CadreReparation{200, 200, 0, 0} << CadreReparation{120, -330, 0, 300}
        << CadreReparation{-700, 300, 1800, 495} << CadreReparation{-1350, -600, 2700, 300};
}

void TestReparation::disposition()
{
    QFETCH(qint64, largeur);
    QFETCH(qint64, hauteur);
    QFETCH(CadreReparation, panel);
    QFETCH(CadreReparation, commentaire);
    QFETCH(CadreReparation, bouton);
    QFETCH(CadreReparation, case7);
    const DispositionReparation d = DisposerReparation(largeur, hauteur);
    QCOMPARE(d.panel, panel);
    QCOMPARE(d.commentaire, commentaire);
    QCOMPARE(d.bouton, bouton);
    // The select-all box shares the button's line, below the panel.
    QCOMPARE(d.tout.haut, bouton.haut);
    QCOMPARE(d.selections[7], case7);
    // Three columns of six: box 0 at the top left, box 17 at the bottom right.
    QCOMPARE(d.selections[0].haut, d.selections[6].haut);
    // Numbering runs down a column before moving right: boxes 0 to 5 share a left edge, and 17
    // lies one column beyond 11.
    QCOMPARE(d.selections[5].gauche, d.selections[0].gauche);
    QVERIFY(d.selections[17].gauche > d.selections[11].gauche);
}

void TestReparation::textesEtCases()
{
    QCOMPARE(m_page->bouton()->Caption(), QStringLiteral("Valider"));
    QCOMPARE(m_page->toutSelectionner()->text(), QStringLiteral("Tout sélectionner"));
    QCOMPARE(m_page->selection(2)->text(), QStringLiteral("Collection(s)"));
    QCOMPARE(m_page->selection(17)->text(), QStringLiteral("Types sonores"));
    // The Tag property carries the short name of the section, independent of the translated text
    // shown to the user.
    QCOMPARE(m_page->selection(14)->property("Tag").toString(), QStringLiteral("realis"));
    QVERIFY(BoutonsSansNom(*m_page).isEmpty());

    // Both directions are checked, since select-all has to clear the 18 boxes as well as tick
    // them.
    m_page->toutSelectionner()->setChecked(true);
    for (int i = 0; i < 18; ++i)
        QVERIFY(m_page->selection(i)->isChecked());
    m_page->toutSelectionner()->setChecked(false);
    for (int i = 0; i < 18; ++i)
        QVERIFY(!m_page->selection(i)->isChecked());
}

// The answer to the warning, then what the save dialog returns; whether a copy is made and
// whether the repair runs (the unused genres go).
void TestReparation::valider_data()
{
    // An empty copie means that no copy is expected, and an empty message that nothing follows the
    // warning.
    QTest::addColumn<bool>("sauvegarder");
    QTest::addColumn<QString>("choix");
    QTest::addColumn<QString>("copie");
    QTest::addColumn<bool>("repare");
    QTest::addColumn<QString>("message");
    QTest::newRow("no backup") << false << ""
                               << "" << true << "";
    // Cancelling the dialog counts as declining the backup, not as giving up the repair, so the
    // genres still go.
    QTest::newRow("backup cancelled") << true << ""
                                      << "" << true << "";
    QTest::newRow("backup, extension added") << true << "%R/copie"
                                             << "%R/copie.Ctg" << true << "";
    // Differs from Video.ctg in case alone. It has to be refused as the same name, or the backup
    // would be aimed at the catalogue itself.
    QTest::newRow("backup onto the catalogue in capitals")
        << true << "%P/VIDEO.CTG"
        << "" << false << "Vous ne devriez pas sauvegarder avec ce nom(Video.ctg) !!!";
    // A backup that was asked for and failed stops the repair, so the rows are not touched without
    // the copy the user wanted.
    QTest::newRow("backup into a missing folder") << true << "%R/absent/copie.Ctg"
                                                  << "" << false << "absent/copie.Ctg";
    // The user agrees to replace it; the copy is refused and the file stays as it was.
    QTest::newRow("backup onto a read-only file") << true << "%R/lecture.Ctg"
                                                  << "" << false << "lecture seule";
}

void TestReparation::valider()
{
    QFETCH(bool, sauvegarder);
    QFETCH(QString, choix);
    QFETCH(QString, copie);
    QFETCH(bool, repare);
    QFETCH(QString, message);
    // The expected path needs the same replacement that choisir() applies to the chosen one.
    copie.replace(QLatin1String("%R"), m_env->racine());
    m_page->selection(9)->setChecked(true); // genres
    repondre({sauvegarder});
    choisir({choix});
    // Made for every row, not just the read-only one, so the digest check further down holds in
    // all cases. The block closes the file, which writes its text out before the permissions
    // change.
    const QString lectureSeule = m_env->racine() + QStringLiteral("/lecture.Ctg");
    {
        QFile f(lectureSeule);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("ancienne copie");
    }
    QVERIFY(QFile::setPermissions(lectureSeule, QFileDevice::ReadOwner));
    // Two measures taken before the click: the digest proves that a refused run changed no byte,
    // while the text dump compares the backup by content, since a copy may hold the same rows in
    // different bytes.
    const QByteArray avant = EmpreinteFichier(catalogue());
    const QString contenuAvant = contenu(catalogue());
    // The checks follow at once, so backup and repair must both be finished when the click
    // returns.
    QTest::mouseClick(m_page->bouton(), Qt::LeftButton);

    QCOMPARE(m_messages.value(0), QStringLiteral("Prudence : Sauvegardez vos données avant cette opération."));
    QCOMPARE(m_titres.size(), sauvegarder ? 1 : 0);
    if (sauvegarder)
        QCOMPARE(m_titres.first(), QStringLiteral("Sauvegarder la base de donnée|Tous les fichiers Cinelarix (*.Ctg "
                                                  "*.ctg *.CTG)"));
    if (!copie.isEmpty())
        QCOMPARE(contenu(copie), contenuAvant);
    QCOMPARE(EmpreinteFichier(lectureSeule), QCryptographicHash::hash("ancienne copie", QCryptographicHash::Sha256));
    if (repare) {
        // Genre 12 is the one left, as it is the one a film uses. A single message means the
        // warning was the only thing said.
        QCOMPARE(compter(catalogue(), "Genre"), 1);
        QCOMPARE(m_messages.size(), 1);
    } else {
        QCOMPARE(EmpreinteFichier(catalogue()), avant);
        // The warning comes first and the refusal last, hence at least two messages.
        QVERIFY(m_messages.size() >= 2);
        QVERIFY2(m_messages.last().contains(message), qPrintable(m_messages.last()));
    }
    // The link between film 1 and its genre survives whether or not the repair ran.
    QCOMPARE(compter(catalogue(), "GenreFilms"), 1);
    // On success and on refusal alike, the page must end ready for another try: progress text
    // gone, button usable.
    QVERIFY(m_page->commentaire()->Caption().isEmpty());
    QVERIFY(m_page->bouton()->isEnabled());
}

// A damaged file gets no row repair and no advice to back it up: the user is offered a
// rebuild straight away, which keeps the original.
void TestReparation::catalogueEndommage_data()
{
    QTest::addColumn<bool>("reconstruire");
    QTest::newRow("rebuilt") << true;
    QTest::newRow("left alone") << false;
}

void TestReparation::catalogueEndommage()
{
    QFETCH(bool, reconstruire);
    QVERIFY(PerdrePagesLibres(catalogue()));
    // Taken after the damage, so the digest stands for the damaged file, which must survive
    // unchanged either in place or under its new name.
    const QByteArray endommage = EmpreinteFichier(catalogue());
    m_page->toutSelectionner()->setChecked(true);
    // The first answer goes to the offer to rebuild, the second accepts the result of the rebuild.
    repondre({reconstruire, true});
    // Cleared so that the "Open" found at the end can come only from this run.
    Partage::DefinirListeARecharger(QString());
    m_page->Valider();

    QVERIFY2(m_messages.value(0).startsWith(
                 QStringLiteral("Le catalogue ne peut pas être réparé sans risque : le fichier est endommagé")) &&
                 m_messages.value(0).contains(QStringLiteral("reconstruire")),
             qPrintable(m_messages.value(0)));
    QVERIFY(m_titres.isEmpty());
    // The kept file's name ends in a part the test cannot predict, so it is found by pattern.
    const QStringList gardes =
        QDir(m_env->dossierProgramme()).entryList({QStringLiteral("Video.ctg.endommage-*")}, QDir::Files);
    // Declining must leave everything alone: one question asked, the same bytes in place and no
    // extra file.
    if (!reconstruire) {
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(EmpreinteFichier(catalogue()), endommage);
        QVERIFY(gardes.isEmpty());
        return;
    }
    // Accepting gives three messages: the offer, the result to approve, and the end, which names
    // the kept file.
    QCOMPARE(m_messages.size(), 3);
    QCOMPARE(gardes.size(), 1);
    QCOMPARE(EmpreinteFichier(m_env->dossierProgramme() + QLatin1Char('/') + gardes.first()), endommage);
    QVERIFY2(m_messages.value(2).contains(gardes.first()), qPrintable(m_messages.value(2)));
    Base base = Base::ouvrir(catalogue());
    QCOMPARE(base.valeur(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    // The rows are as they were: no repair ran on them.
    QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM Genre")).toInt(), 30);
    QCOMPARE(Partage::ListeARecharger(), QStringLiteral("Open"));
}

// A page of titles lost: the films still readable are rebuilt into a new catalogue, whose
// count and losses the user reads, in French, before it takes the damaged one's place.
void TestReparation::pageEndommagee()
{
    // The small catalogue from init() is replaced by one of 3000 films, large enough for the
    // titles to lose a page and still leave films to recover.
    QVERIFY(QFile::remove(catalogue()));
    QVERIFY(GenererCatalogue(catalogue(), 3000));
    // Returns how many titles went with the page, and every later figure is derived from it: with
    // 40 lost, the messages and the new LFilms must both say 2960. The check for more than 0 makes
    // sure something was lost.
    const int perdus = EcraserPageDeTable(catalogue(), QStringLiteral("LFilms"));
    QVERIFY(perdus > 0);
    const QByteArray endommage = EmpreinteFichier(catalogue());
    const QString restants = QStringLiteral("%1 film(s)").arg(3000 - perdus);
    m_page->toutSelectionner()->setChecked(true);
    repondre({true, true});
    m_page->Valider();

    // A failed QCOMPARE leaves the test, so the indexes 0 to 2 used below exist.
    QCOMPARE(m_messages.size(), 3);
    // SQLite's own words and the file's path stay in the log.
    QVERIFY2(m_messages[0].contains(QStringLiteral("endommagé (la page ")) &&
                 !m_messages[0].contains(QLatin1String("btree")) && !m_messages[0].contains(m_env->dossierProgramme()),
             qPrintable(m_messages[0]));
    // The second message comes before the replacement and must give both sides, films kept and
    // titles lost, since the user decides on it.
    QVERIFY2(m_messages[1].contains(restants) &&
                 m_messages[1].contains(QStringLiteral("%1 titres de films").arg(perdus)),
             qPrintable(m_messages[1]));
    const QStringList gardes =
        QDir(m_env->dossierProgramme()).entryList({QStringLiteral("Video.ctg.endommage-*")}, QDir::Files);
    QCOMPARE(gardes.size(), 1);
    QCOMPARE(EmpreinteFichier(m_env->dossierProgramme() + QLatin1Char('/') + gardes.first()), endommage);
    QVERIFY2(m_messages[2].contains(gardes.first()) && m_messages[2].contains(restants), qPrintable(m_messages[2]));
    Base base = Base::ouvrir(catalogue());
    QCOMPARE(base.valeur(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM LFilms")).toInt(), 3000 - perdus);
    QVERIFY(m_page->bouton()->isEnabled());
}

// While the tables are repaired, the window keeps running: the commands and pages that would
// write into the catalogue are refused, and come back after.
void TestReparation::rienNEcritPendantLaReparation()
{
    // The window makes its own repair page, so the one from init() is released first and a single
    // page works on the catalogue.
    m_page.reset();
    auto fenetre = ChargerFenetreEssai(*m_programme, FabriqueAvecReparation);
    QVERIFY(fenetre);
    auto *page = qobject_cast<Reparation *>(fenetre->page(6));
    QVERIFY(page);
    Commande *nouvelle = fenetre->commandes().commande(QStringLiteral("NEW"));
    Commande *ouvrir = fenetre->commandes().commande(QStringLiteral("OPEN"));
    QVERIFY(nouvelle->isEnabled() && ouvrir->isEnabled());
    // Six states are added at each start of work. Two starts give twelve, and in each group only
    // the fourth, page 3, stays enabled.
    QList<bool> etats;
    connect(page, &PageReparation::occupationChangee, this, [&](bool occupee) {
        // The signal also marks the end of work; only the starts are sampled here.
        if (!occupee)
            return;
        etats << nouvelle->isEnabled() << ouvrir->isEnabled() << fenetre->page(0)->isEnabled()
              << fenetre->page(3)->isEnabled() << page->bouton()->isEnabled() << page->selection(0)->isEnabled();
        // A command replayed meanwhile does nothing: no question is asked.
        fenetre->ExecuterCommande(QStringLiteral("NEW"));
    });
    // Declining the backup keeps the file dialog out of this test.
    repondre({false});
    page->selection(9)->setChecked(true);
    page->Valider();
    // The file's check, then the repair.
    QCOMPARE(etats, (QList<bool>{false, false, false, true, false, false, false, false, false, true, false, false}));
    // The one message is the backup warning, which proves that the NEW replayed during the work
    // asked nothing.
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(nouvelle->isEnabled() && ouvrir->isEnabled() && fenetre->page(0)->isEnabled());
    QVERIFY(page->bouton()->isEnabled());
    QCOMPARE(compter(catalogue(), "Genre"), 1);
    QCOMPARE(compter(catalogue(), "GenreFilms"), 1);
    // Its end is told on the status line.
    QCOMPARE(fenetre->SB()->Caption(), QStringLiteral("      Réparation du catalogue terminée : Genres de films."));
}

// OPEN replaces the catalogue by a checked copy and every page reloads; a file that is not a
// catalogue replaces nothing. SAVE copies it.
void TestReparation::ouvrirEtSauvegarderParLesCommandes()
{
    m_page.reset();
    auto fenetre = ChargerFenetreEssai(*m_programme, FabriqueAvecReparation);
    QVERIFY(fenetre);
    auto *page = static_cast<Reparation *>(fenetre->page(6));
    auto *video = static_cast<CatalogueEssai *>(fenetre->page(0));
    const QString copie = m_env->racine() + QStringLiteral("/copie.Ctg");
    const QString texte = m_env->racine() + QStringLiteral("/notes.Ctg");
    {
        QFile f(texte);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Ceci n'est pas un catalogue.");
    }
    // Used up in this order: SAVE writes copie, the first OPEN picks the text file, the second
    // OPEN picks copie. The lambda takes from this list by reference and has no fallback, so the
    // test allows exactly three dialogs.
    QStringList choix{copie, texte, copie};
    page->DefinirChoixFichier(
        [&choix](QWidget *, const QString &, const QString &, bool) { return choix.takeFirst(); });
    repondre({});

    QVERIFY(fenetre->ExecuterCommande(QStringLiteral("SAVE")));
    QCOMPARE(compter(copie, "LFilms"), 1);
    // Each end is told on the status line: what was done and where.
    QCOMPARE(fenetre->SB()->Caption(), QStringLiteral("      Catalogue sauvegardé dans %1.").arg(copie));
    // Emptying the titles makes the catalogue differ from its backup: 0 rows now, 1 after a real
    // restore.
    QVERIFY(Base::ouvrir(catalogue()).executer(QStringLiteral("DELETE FROM LFilms")));

    const int rechargements = video->rechargements;
    const QByteArray avant = EmpreinteFichier(catalogue());
    QVERIFY(fenetre->ExecuterCommande(QStringLiteral("OPEN")));
    // A count of one also shows that SAVE raised no message.
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages[0].contains(QStringLiteral("notes.Ctg ne peut pas être restaurée")));
    QCOMPARE(EmpreinteFichier(catalogue()), avant);
    QCOMPARE(video->rechargements, rechargements);

    // Each flag is set to the opposite of what a restore must leave, so the checks below cannot
    // pass on old values.
    Partage::DefinirPretsARecharger(false);
    Partage::DefinirPlaylistAMettreAJour(false);
    Partage::DefinirStatsCalculees(true);
    QVERIFY(fenetre->ExecuterCommande(QStringLiteral("OPEN")));
    QCOMPARE(compter(catalogue(), "LFilms"), 1);
    QCOMPARE(fenetre->SB()->Caption(), QStringLiteral("      Catalogue restauré depuis %1 ; le catalogue remplacé est "
                                                      "gardé sous le nom Video.ctg.avant-restauration.")
                                           .arg(copie));
    // Exactly one reload: the refused OPEN caused none and the successful one did not repeat it.
    QCOMPARE(video->rechargements, rechargements + 1);
    QVERIFY(Partage::PretsARecharger());
    QVERIFY(Partage::PlaylistAMettreAJour());
    QVERIFY(!Partage::StatsCalculees());
    QCOMPARE(Partage::MediasAMettreAJour(), -1);
}

// The class is declared in a .cpp, so the moc code for its Q_OBJECT has to be included here, after
// the class.
QTEST_MAIN(TestReparation)
#include "tst_reparation.moc"
