/*
 * Drives the Facile page from end to end with Qt Test: a folder is walked for video files, some
 * are ticked, a film is picked from a search or a sheet file, and the export writes it to the
 * catalogue. The tests press the page's child widgets, found by object name, then check the page,
 * the list file on disk and the catalogue's tables. Message boxes and choice dialogs are replaced
 * by handlers: init() installs the one that records messages and answers them, and tests add the
 * others. A test usually creates its videos first, then runs the analysis, because ticking needs
 * rows that are already in the list.
 */
#include "ActionsAccessibles.h"
#include "Base.h"
#include "BasePerso.h"
#include "ChoixDossier.h"
#include "DispositionFacile.h"
#include "DossierProgramme.h"
#include "Facile.h"
#include "FichiersEtLiens.h"
#include "Libelles.h"
#include "LignesFichiers.h"
#include "ModeleResultats.h"
#include "OutilsReference.h"
#include "OutilsTest.h"
#include "Partage.h"
#include "Pavonet.h"
#include "Programme.h"
#include "Questions.h"
#include "Texte1252.h"
#include "Vb.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace {

// Result keys are compared whole with ModeleResultats::cle() in choisirResultat(), so the two
// inner spaces count.
const QString kMepris = QStringLiteral("B  9"); // zone 2, "Le Mépris"
const QString kPersonnel = QStringLiteral("P  1");
// Not a result key: exports() compares its source with this marker to take the sheet route instead
// of a search.
const QString kFiche = QStringLiteral("fiche");
const QString kMedia = QStringLiteral("Disque A");

// Whole content as bytes, for before-and-after comparisons. A file that cannot be opened gives the
// same empty array as an empty file, so callers make sure the list has been written before they
// take the first copy.
QByteArray Contenu(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function, and again for each row of its
// _data function, so no row sees the files or messages of the one before.
class TestFacile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void abandon_data();
    void abandon();
    void deuxAnalyses();
    void cocherTrois();
    void dossierChoisiGarde();
    void racineDemandee_data();
    void racineDemandee();
    void exporterSuitLesCoches_data();
    void exporterSuitLesCoches();
    void exports_data();
    void exports();
    void supportExistant();
    void catalogueEnLectureSeule();
    void exportRefuse_data();
    void exportRefuse();
    void lectureDeFiche();
    void modesEtReglages();
    void modesSansSouris_data();
    void modesSansSouris();
    void listesSansSouris();
    void disposition();

private:
    // The caller owns the page, which is built on *m_programme. It must be gone before cleanup()
    // destroys the programme; a local unique_ptr in the test ensures that.
    std::unique_ptr<Facile> nouvellePage();
    // Video files in a folder of the test; their full paths.
    QStringList creerVideos(const QString &dossier, const QStringList &noms);
    // A failed check inside this helper only leaves the helper by default: the calling test is
    // marked as failed but runs on. The same holds for choisirResultat().
    void cocher(Facile &page, const QString &chemin, bool coche = true);
    void analyserDossier(Facile &page, const QString &dossier);
    void choisirResultat(Facile &page, const QString &cle);
    QString ecrireFiche(int couvertures);
    QString listeFacile() const;
    // Runs one statement on the catalogue and gives back its value. Tests also use it for UPDATE
    // and INSERT, where a null result is expected because no row comes back.
    QVariant catalogue(const QString &sql, const QVariantList &valeurs = {});
    // Finds a descendant by object name and type; QWidget is enough when only general properties
    // are read. findChild gives null if nothing matches and the callers use the result directly,
    // so renaming a widget of the page means changing the name here too.
    template <typename T> static T *controle(const Facile &page, const char *nom)
    {
        return page.findChild<T *>(QLatin1String(nom));
    }

    // Declared before m_programme so that it is destroyed after it: the programme works on files
    // inside this environment. cleanup() follows the same order.
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<Programme> m_programme;
    // Messages the page showed, oldest first. Tests check the size as well as the text, so an
    // unexpected extra message makes them fail.
    QList<MessageAffiche> m_messages;
    // Answer given to every message, true meaning yes. It is read when the message appears, so a
    // test may change it at any time before that.
    bool m_reponse = true;
};

// The order matters: the environment supplies the programme folder, the bases and an empty
// catalogue are copied into it, and only then is Programme built on it. A failed check here makes
// Qt Test skip the test function.
void TestFacile::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    // Partage is reached through static calls, so without this a value set by one test, such as
    // the zone size in disposition(), would carry over into the next.
    Partage::Reinitialiser();
    const DossierProgramme dossier(m_env->dossierProgramme());
    QVERIFY(CopierBasesLivrees(dossier));
    QVERIFY(!CopierCatalogueVide(dossier.fichier(QStringLiteral("Video.ctg"))).isEmpty());
    DeclarationLibelles::ChargerLibelles(dossier);
    m_programme = std::make_unique<Programme>(
        dossier, std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
    // Puts an entry into the personal base so that exports() has a personal result to choose.
    QVERIFY(AjouterBasePerso(dossier, BaseReference::Zone2, QStringLiteral("2")).reussi);
    // "-1" stands for a ticked base and "0" for an unticked one, as modesEtReglages() checks. The
    // settings are written before a page exists because the page takes its boxes from them.
    for (const QString &cle : {QStringLiteral("Base 0"), QStringLiteral("Base 1"), QStringLiteral("Base 2")})
        m_programme->reglages().ecrire(QStringLiteral("Bases"), cle, QStringLiteral("-1"));
    m_messages.clear();
    m_reponse = true;
    // Stands in for the message box: it notes the text and mode, then answers at once, so no test
    // waits for a user. It captures this, which is why cleanup() removes it.
    mMain::DefinirRepondeur([this](const QString &texte, const QString &mode) {
        m_messages.append({texte, mode});
        return m_reponse;
    });
}

// Runs after a failed test too. The handlers are set through static functions and would outlive
// the test, so they are emptied first; the programme then goes before the folder that holds its
// files.
void TestFacile::cleanup()
{
    mMain::DefinirRepondeur({});
    General::DefinirChoixDossier({});
    DefinirChoixFichier({});
    m_programme.reset();
    m_env.reset();
}

std::unique_ptr<Facile> TestFacile::nouvellePage()
{
    auto page = std::make_unique<Facile>(*m_programme);
    // A fixed size, given before the first show, keeps the page's geometry the same from one test
    // to the next.
    page->resize(1200, 700);
    page->show();
    return page;
}

// Creates empty files and returns their paths in the order of noms, which need not be the order in
// the page's list. A file that cannot be created is left out, so the indexes of those after it
// would shift.
QStringList TestFacile::creerVideos(const QString &dossier, const QStringList &noms)
{
    QStringList chemins;
    for (const QString &nom : noms) {
        const QString chemin = m_env->racine() + QLatin1Char('/') + dossier + QLatin1Char('/') + nom;
        // A name may hold a subfolder: for "b/b.avi" the parent "films/b" is made first, since
        // opening a file for writing does not create folders.
        QDir().mkpath(QFileInfo(chemin).path());
        QFile f(chemin);
        if (f.open(QIODevice::WriteOnly))
            chemins << chemin;
    }
    return chemins;
}

// Ticks through the model with the check-state role, the way a view's box does, so the page reacts
// as it would to a click. The path must already be in the list; otherwise the check fails and
// prints it.
void TestFacile::cocher(Facile &page, const QString &chemin, bool coche)
{
    ModeleFichiersTrouves *m = page.fichiersTrouves();
    const int ligne = m->ligneDe(chemin);
    QVERIFY2(ligne >= 0, qPrintable(chemin));
    QVERIFY(m->setData(m->index(ligne), coche ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
}

void TestFacile::analyserDossier(Facile &page, const QString &dossier)
{
    // The handler must be in place before the click, which asks for the folder. The click returns
    // only once the walk has ended, so callers can read the list straight away. The handler stays
    // until cleanup() or the next call.
    General::DefinirChoixDossier([dossier] { return dossier; });
    controle<Tessaro::Pavonet>(page, "Boutons(3)")->click();
}

// Starts a new search, moves the current row to the result with this key and calls the page's
// click handler directly. Row numbers of the result model are used in the view's model, so both
// must keep the same order. The last check requires the handler to return a value.
void TestFacile::choisirResultat(Facile &page, const QString &cle)
{
    controle<Tessaro::Pavonet>(page, "Boutons(0)")->click();
    const ModeleResultats *r = page.resultats();
    auto *liste = controle<QTreeView>(page, "Liste1");
    for (int i = 0; i < r->rowCount(); ++i)
        if (r->cle(i) == cle)
            liste->setCurrentIndex(liste->model()->index(i, 0));
    QVERIFY(page.Liste1_Click().has_value());
}

// Writes a sheet whose fields are known only by their line: ten fixed lines, then the cover paths,
// then three closing lines. With four covers that makes 10 + 4 + 3 = 17 lines. Directors are
// separated by "/" and actors by ";", which lectureDeFiche() relies on. An empty path is returned
// if the file cannot be written.
QString TestFacile::ecrireFiche(int couvertures)
{
    const DossierProgramme dossier = m_programme->dossier();
    QDir().mkpath(dossier.fichier(QStringLiteral("covers")));
    QStringList lignes{QStringLiteral("Les Vacances"),
                       QStringLiteral("Jacques Tati/Pierre Étaix/Jean Dupont"),
                       QStringLiteral("1953"),
                       QStringLiteral("Français"),
                       QStringLiteral("Comédie"),
                       QStringLiteral("1h54"),
                       QStringLiteral("Tati;Nathalie Pascaud"),
                       QStringLiteral("Un été à la mer."),
                       QStringLiteral("Gaumont"),
                       QStringLiteral("Les Vacances de M. Hulot")};
    for (int k = 0; k < couvertures; ++k) {
        const QString image = dossier.fichier(QStringLiteral("covers/vacances_%1.png").arg(k));
        // The pixels are left unset because the tests look only at the path of the image.
        QImage(8, 8, QImage::Format_RGB32).save(image);
        lignes << image;
    }
    // "SECAM" differs on purpose from the "PAL" that lectureDeFiche() expects, so that test can
    // tell the page's default from a value read in the sheet.
    lignes << QStringLiteral("SECAM") << QStringLiteral("Français") << QStringLiteral("1.33");
    const QString chemin = m_env->racine() + QStringLiteral("/Les Vacances.FILM");
    return EcrireLignes8Bits(chemin, lignes) ? chemin : QString();
}

QString TestFacile::listeFacile() const { return m_programme->dossier().fichier(QStringLiteral("ListeFacile.tmp")); }

QVariant TestFacile::catalogue(const QString &sql, const QVariantList &valeurs)
{
    Base base = Base::ouvrir(m_programme->catalogue());
    return base.valeur(sql, valeurs);
}

void TestFacile::abandon_data()
{
    QTest::addColumn<bool>("oui");
    QTest::newRow("yes: the list is emptied, its file kept") << true;
    QTest::newRow("no: the walk goes on") << false;
}

void TestFacile::abandon()
{
    QFETCH(bool, oui);
    // A film file attached from the list of an earlier analysis.
    const QString ancien = creerVideos(QStringLiteral("avant"), {QStringLiteral("ancien.avi")}).value(0);
    // Written before the page is created, because the page loads its list from this file: ancien
    // can then be ticked without any analysis.
    QVERIFY(EcrireListeFacile(listeFacile(), {{ancien, QStringLiteral("ancien.avi")}}));
    const QByteArray fichierAvant = Contenu(listeFacile());
    const QStringList videos = creerVideos(
        QStringLiteral("films"), {QStringLiteral("a.avi"), QStringLiteral("b/b.avi"), QStringLiteral("c/c.avi")});
    auto page = nouvellePage();
    cocher(*page, ancien);
    // The click below can only arrive if the walk lets the event loop run, so the interval is set
    // before the walk starts.
    page->definirIntervalleAnalyse(0);
    auto *editer = controle<Tessaro::Pavonet>(*page, "Editer(0)");
    m_reponse = oui;
    // The user clicks the analysis button while the walk runs.
    bool clique = false;
    // A zero-delay timer fires at the next turn of the event loop, which here comes from inside
    // the walk, since analyserDossier() blocks until the walk ends. clique records that the walk
    // was still running; without it, a click that came too late could pass unnoticed.
    QTimer::singleShot(0, page.get(), [&] {
        clique = page->analyseEnCours();
        QCOMPARE(editer->Caption(), QStringLiteral("    Abandonner l'analyse"));
        editer->click();
    });
    analyserDossier(*page, m_env->racine() + QStringLiteral("/films"));
    QVERIFY(clique);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].texte, QStringLiteral("Voulez-vous réellement abandonner la recherche ?"));
    QVERIFY(!page->analyseEnCours());
    QCOMPARE(editer->Caption(), QStringLiteral("   Analyser les supports"));
    // The question never takes the film's files away.
    QCOMPARE(page->lignesFichiers()->fichiers().size(), 1);
    QCOMPARE(page->lignesFichiers()->chemin(0), ancien);
    if (oui) {
        // Yes empties the list on screen but leaves the file byte for byte as it was, so the
        // earlier list can still be read from it.
        QCOMPARE(page->fichiersTrouves()->rowCount(), 0);
        QCOMPARE(Contenu(listeFacile()), fichierAvant);
    } else {
        // The old file plus the three just found: 1 + 3 = 4. An analysis started from the folder
        // button adds to the list and keeps the ticked files.
        QCOMPARE(page->fichiersTrouves()->rowCount(), 4);
        for (const QString &v : videos)
            QVERIFY(page->fichiersTrouves()->ligneDe(v) >= 0);
        QCOMPARE(LireListeFacile(listeFacile()).size(), 4);
        QVERIFY(!controle<QWidget>(*page, "Chargement")->isVisible());
    }
}

void TestFacile::deuxAnalyses()
{
    // An upper-case extension must be recognised, and a file in a subfolder with nearly the same
    // name must get its own row.
    const QStringList videos =
        creerVideos(QStringLiteral("volume"), {QStringLiteral("MOVIE.AVI"), QStringLiteral("x/movie.divx")});
    auto page = nouvellePage();
    // Checks the model's indexes and signals at each change and reports an inconsistency as a test
    // failure. It is declared after page, so it goes before the model it watches.
    QAbstractItemModelTester testeur(page->fichiersTrouves(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The drive box names the volume to walk.
    auto *drive = controle<QComboBox>(*page, "ListeDrive");
    // The text is only a label; the path to walk is the item's data. addItem() appends, so the new
    // entry is the last one.
    drive->addItem(QStringLiteral("volume"), m_env->racine() + QStringLiteral("/volume"));
    drive->setCurrentIndex(drive->count() - 1);
    auto *editer = controle<Tessaro::Pavonet>(*page, "Editer(0)");
    // The caption before any walk. abandon() finds another wording once a walk has run, so
    // racineDemandee() can use this one to show that nothing was started.
    QCOMPARE(editer->Caption(), QStringLiteral("    Analyse des supports"));
    editer->click();
    cocher(*page, videos[0]);
    QCOMPARE(page->lignesFichiers()->fichiers().size(), 1);
    // A fresh start from the analysis button empties the film's files; each file is listed once.
    editer->click();
    QVERIFY(page->lignesFichiers()->fichiers().isEmpty());
    QCOMPARE(page->fichiersTrouves()->rowCount(), 2);
    QCOMPARE(LireListeFacile(listeFacile()).size(), 2);
    QVERIFY(m_messages.isEmpty());
}

void TestFacile::cocherTrois()
{
    const QStringList videos = creerVideos(QStringLiteral("films"),
                                           {QStringLiteral("1.avi"), QStringLiteral("2.avi"), QStringLiteral("3.avi")});
    auto page = nouvellePage();
    analyserDossier(*page, m_env->racine() + QStringLiteral("/films"));
    for (const QString &v : videos)
        cocher(*page, v);
    LignesFichiers *lignes = page->lignesFichiers();
    QCOMPARE(lignes->fichiers().size(), 3);
    // Removing the middle file closes the gap in the ranks: files 1, 2, 3 become 1, 2, and the
    // former third file takes rank 2.
    cocher(*page, videos[1], false);
    const QList<FichierVideo> restants = lignes->fichiers();
    QCOMPARE(restants.size(), 2);
    QCOMPARE(restants[0].rang, 1);
    QCOMPARE(restants[1].rang, 2);
    QCOMPARE(restants[0].nom, videos[0]);
    QCOMPARE(restants[1].nom, videos[2]);
    // Control indexes start at 0 while ranks start at 1, so "Fichiers(1)" is the row of rank 2.
    // Its tooltip must have moved along with the file.
    auto *bouton = lignes->findChild<QWidget *>(QStringLiteral("Fichiers(1)"));
    QCOMPARE(bouton->toolTip(), videos[2]);
}

// The folder chosen with "..." stays in the drive box, and the analysis button walks it
// again rather than a whole volume.
void TestFacile::dossierChoisiGarde()
{
    const QString dossier = m_env->racine() + QStringLiteral("/films");
    const QStringList videos = creerVideos(QStringLiteral("films"), {QStringLiteral("b.avi"), QStringLiteral("a.avi")});
    auto page = nouvellePage();
    // The trailing slash is added on purpose: the box must show and keep the path without it.
    analyserDossier(*page, dossier + QLatin1Char('/'));
    auto *drive = controle<QComboBox>(*page, "ListeDrive");
    QCOMPARE(drive->currentText(), dossier);
    QCOMPARE(drive->currentData().toString(), dossier);
    QCOMPARE(page->fichiersTrouves()->rowCount(), 2);
    // "b.avi" was created first, yet "a.avi" comes first in the list: the order follows the names,
    // not the order of creation.
    QCOMPARE(page->fichiersTrouves()->chemin(0), videos[1]);

    // Hiding the page and showing it again must not put the box back on another entry.
    page->hide();
    page->show();
    QCOMPARE(drive->currentData().toString(), dossier);
    const QString nouvelle = creerVideos(QStringLiteral("films"), {QStringLiteral("c.avi")}).value(0);
    controle<Tessaro::Pavonet>(*page, "Editer(0)")->click();
    // The second walk finds the two known files again and the new one: three rows, not five, with
    // "c.avi" last at index 2.
    QCOMPARE(page->fichiersTrouves()->rowCount(), 3);
    QCOMPARE(page->fichiersTrouves()->ligneDe(nouvelle), 2);
    QVERIFY(m_messages.isEmpty());
}

void TestFacile::racineDemandee_data()
{
    QTest::addColumn<bool>("parLeDossier");
    QTest::newRow("drive box") << false;
    QTest::newRow("folder chosen with ...") << true;
}

// Walking the root of a file system asks first; "Non" walks nothing.
void TestFacile::racineDemandee()
{
    QFETCH(bool, parLeDossier);
    auto page = nouvellePage();
    auto *editer = controle<Tessaro::Pavonet>(*page, "Editer(0)");
    // Must be set before the walk is requested: with the default answer, yes, the test would go
    // through the machine's whole file system.
    m_reponse = false;
    if (parLeDossier) {
        analyserDossier(*page, QStringLiteral("/"));
    } else {
        auto *drive = controle<QComboBox>(*page, "ListeDrive");
        // The page may already offer "/" in its box; the entry is added only if findData() does
        // not find it and returns -1.
        if (drive->findData(QStringLiteral("/")) < 0)
            drive->addItem(QStringLiteral("/"), QStringLiteral("/"));
        drive->setCurrentIndex(drive->findData(QStringLiteral("/")));
        editer->click();
    }
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].mode, QStringLiteral("R"));
    QCOMPARE(
        m_messages[0].texte,
        QStringLiteral("L'analyse va parcourir tout le volume / et peut durer longtemps. Voulez-vous la lancer ?"));
    QVERIFY(!page->analyseEnCours());
    QCOMPARE(page->fichiersTrouves()->rowCount(), 0);
    QCOMPARE(editer->Caption(), QStringLiteral("    Analyse des supports"));
    QVERIFY(controle<Tessaro::Pavonet>(*page, "Boutons(3)")->isEnabled());
    QVERIFY(!controle<QWidget>(*page, "Chargement")->isVisible());
}

void TestFacile::exporterSuitLesCoches_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("reference bases") << 0;
    QTest::newRow("film sheet") << 1;
}

// "Exporter" is on exactly while files are ticked and the mode has its film.
void TestFacile::exporterSuitLesCoches()
{
    QFETCH(int, mode);
    const QStringList videos = creerVideos(QStringLiteral("films"), {QStringLiteral("a.avi"), QStringLiteral("b.avi")});
    auto page = nouvellePage();
    analyserDossier(*page, m_env->racine() + QStringLiteral("/films"));
    auto *exporter = controle<Tessaro::Pavonet>(*page, "Boutons(1)");
    cocher(*page, videos[0]);
    // A ticked file alone is not enough: no film has been chosen yet.
    QVERIFY(!exporter->isEnabled());
    if (mode == 0) {
        choisirResultat(*page, kMepris);
    } else {
        page->Choixx_Click(1);
        QVERIFY(page->LireFichier(ecrireFiche(0)));
    }
    QVERIFY(exporter->isEnabled());
    // The second file is ticked before the first is unticked, so one is ticked throughout and the
    // button has no reason to go off.
    cocher(*page, videos[1]);
    cocher(*page, videos[0], false);
    QVERIFY(exporter->isEnabled());
    cocher(*page, videos[1], false);
    QVERIFY(!exporter->isEnabled());
    cocher(*page, videos[1]);
    QVERIFY(exporter->isEnabled());
    // Without its film the mode has nothing to export: a new search, a new mode.
    if (mode == 0)
        controle<Tessaro::Pavonet>(*page, "Boutons(0)")->click();
    else
        page->Choixx_Click(1);
    QVERIFY(!exporter->isEnabled());
    QVERIFY(m_messages.isEmpty());
}

// Each row gives where the film comes from, the zone expected on the new medium and the type
// number expected in TSupportFilms.
void TestFacile::exports_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("zoneSupport");
    QTest::addColumn<int>("typeFilm");
    QTest::newRow("zone-2 result") << kMepris << 2 << 8;
    QTest::newRow("personal result, zone 1") << kPersonnel << 1 << 8;
    QTest::newRow("sheet with four covers") << kFiche << 0 << 1;
}

void TestFacile::exports()
{
    QFETCH(QString, source);
    QFETCH(int, zoneSupport);
    QFETCH(int, typeFilm);
    const QStringList videos = creerVideos(QStringLiteral("films"),
                                           {QStringLiteral("a.avi"), QStringLiteral("b.avi"), QStringLiteral("c.avi")});
    auto page = nouvellePage();
    analyserDossier(*page, m_env->racine() + QStringLiteral("/films"));
    // The middle file stays unticked, so the test can see that exported ranks run 1, 2 without a
    // gap and that "b.avi" alone remains listed.
    cocher(*page, videos[0]);
    cocher(*page, videos[2]);
    controle<QComboBox>(*page, "ListeMedias")->setEditText(kMedia);
    // What the closing message must name: the path of the sheet in sheet mode, the film's title
    // after a search.
    QString attendu;
    QStringList couvertures;
    if (source == kFiche) {
        const QString fiche = ecrireFiche(4);
        page->Choixx_Click(1);
        // Answers only for this exact filter text. Any other request gets an empty path, and the
        // comparison of NomFic below then fails.
        DefinirChoixFichier([fiche](const QString &filtre, const QString &) {
            return filtre == QLatin1String("Fichiers .FILM de Moviecovers (*.film)") ? fiche : QString();
        });
        controle<Tessaro::Pavonet>(*page, "Boutons(2)")->click();
        QCOMPARE(controle<QLineEdit>(*page, "NomFic")->text(), fiche);
        attendu = fiche;
        // Copied before the export so they can be compared with the catalogue afterwards. The
        // sheet names four covers, of which the page takes the first two.
        couvertures = {page->filmTrouve().photo1, page->filmTrouve().photo2};
        QVERIFY(couvertures[0].endsWith(QStringLiteral("vacances_0.png")));
        QVERIFY(couvertures[1].endsWith(QStringLiteral("vacances_1.png")));
    } else {
        page->Choixx_Click(0);
        choisirResultat(*page, source);
        attendu = page->filmTrouve().saisie[kChampTitre];
        QVERIFY(!attendu.isEmpty());
    }
    auto *exporter = controle<Tessaro::Pavonet>(*page, "Boutons(1)");
    QVERIFY(exporter->isEnabled());
    exporter->click();

    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].texte, QStringLiteral("Extraction de  %1 terminée !").arg(attendu));
    QCOMPARE(catalogue(QStringLiteral("SELECT count(*) FROM Film")).toInt(), 1);
    // No condition is needed: the line above has established that the catalogue holds a single
    // film.
    const qint64 nFilm = catalogue(QStringLiteral("SELECT NFilm FROM Film")).toLongLong();
    QCOMPARE(catalogue(QStringLiteral("SELECT s.Zone FROM Support s JOIN SupportFilms l USING (NSupport) "
                                      "WHERE l.NFilm = ? AND s.Nom = ?"),
                       {nFilm, kMedia})
                 .toInt(),
             zoneSupport);
    QCOMPARE(catalogue(QStringLiteral("SELECT NTSupport FROM TSupportFilms WHERE NFilm = ?"), {nFilm}).toInt(),
             typeFilm);
    // The inner SELECT sorts by rank before the rows are joined into one string. With a.avi and
    // c.avi ticked, the result is "1:<path of a>|2:<path of c>".
    QCOMPARE(catalogue(QStringLiteral("SELECT group_concat(Rang || ':' || Nom, '|') FROM "
                                      "(SELECT Rang, Nom FROM FichiersFilm WHERE NFilm = ? ORDER BY Rang)"),
                       {nFilm})
                 .toString(),
             QStringLiteral("1:%1|2:%2").arg(videos[0], videos[2]));
    if (!couvertures.isEmpty()) {
        QCOMPARE(catalogue(QStringLiteral("SELECT Photo1 FROM LFilms WHERE NFilm = ?"), {nFilm}).toString(),
                 couvertures[0]);
        QCOMPARE(catalogue(QStringLiteral("SELECT Photo2 FROM LFilms WHERE NFilm = ?"), {nFilm}).toString(),
                 couvertures[1]);
    }
    // The exported files leave the list and its file; the film's rows are emptied.
    QCOMPARE(page->fichiersTrouves()->rowCount(), 1);
    QCOMPARE(page->fichiersTrouves()->chemin(0), videos[1]);
    const QList<FichierTrouve> relus = LireListeFacile(listeFacile());
    QCOMPARE(relus.size(), 1);
    QCOMPARE(relus[0].chemin, videos[1]);
    QVERIFY(page->lignesFichiers()->fichiers().isEmpty());
    QVERIFY(!exporter->isEnabled());
    // A successful export asks for the list to be reloaded; catalogueEnLectureSeule() checks that
    // a failed one does not.
    QCOMPARE(Partage::ListeARecharger(), QStringLiteral("1"));

    // After a restart the list lacks them too.
    page.reset();
    page = nouvellePage();
    QCOMPARE(page->fichiersTrouves()->rowCount(), 1);
}

void TestFacile::supportExistant()
{
    const QStringList videos = creerVideos(QStringLiteral("films"), {QStringLiteral("a.avi"), QStringLiteral("b.avi")});
    auto page = nouvellePage();
    analyserDossier(*page, m_env->racine() + QStringLiteral("/films"));
    auto *medias = controle<QComboBox>(*page, "ListeMedias");
    auto *exporter = controle<Tessaro::Pavonet>(*page, "Boutons(1)");
    cocher(*page, videos[0]);
    medias->setEditText(kMedia);
    choisirResultat(*page, kMepris);
    exporter->click();
    // The price serves as a mark: if the second export replaced the medium instead of reusing it,
    // the 12 would be lost.
    QVERIFY(catalogue(QStringLiteral("UPDATE Support SET PrixAchat = 12")).isNull());

    // The second film goes onto the same medium, found by its name, which keeps what it holds.
    cocher(*page, videos[1]);
    // Differs from kMedia only in case, and must still match the medium of the first export.
    medias->setEditText(QStringLiteral("DISQUE A"));
    page->Choixx_Click(1);
    QVERIFY(page->LireFichier(ecrireFiche(0)));
    exporter->click();
    QCOMPARE(m_messages.size(), 2);
    QCOMPARE(catalogue(QStringLiteral("SELECT count(*) FROM Film")).toInt(), 2);
    QCOMPARE(catalogue(QStringLiteral("SELECT count(*) FROM Support")).toInt(), 1);
    QCOMPARE(catalogue(QStringLiteral("SELECT count(DISTINCT NFilm) FROM SupportFilms")).toInt(), 2);
    QCOMPARE(catalogue(QStringLiteral("SELECT PrixAchat FROM Support")).toDouble(), 12.0);
    // Zone 2 comes from the first export. A sheet gives a new medium zone 0, as exports_data()
    // expects, but must not change the zone of an existing one.
    QCOMPARE(catalogue(QStringLiteral("SELECT Zone FROM Support")).toInt(), 2);
}

void TestFacile::catalogueEnLectureSeule()
{
    const QStringList videos = creerVideos(QStringLiteral("films"), {QStringLiteral("a.avi"), QStringLiteral("b.avi")});
    auto page = nouvellePage();
    analyserDossier(*page, m_env->racine() + QStringLiteral("/films"));
    const QByteArray listeAvant = Contenu(listeFacile());
    // A catalogue whose file says it may only be read (write version above 2).
    {
        // Byte 18 of an SQLite header is the write version; a value above 2 lets the file be read
        // but not written. The read version next to it is left alone, so the catalogue still
        // opens. The block closes the file, which puts the byte on disk before the export starts.
        QFile f(m_programme->catalogue());
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.seek(18));
        QVERIFY(f.write("\x03", 1) == 1);
    }
    cocher(*page, videos[0]);
    controle<QComboBox>(*page, "ListeMedias")->setEditText(kMedia);
    choisirResultat(*page, kMepris);
    auto *exporter = controle<Tessaro::Pavonet>(*page, "Boutons(1)");
    exporter->click();

    // The failure is told, and nothing leaves the page.
    QCOMPARE(m_messages.size(), 1);
    // Only the absence of the success wording is checked, so the text of the error itself may
    // change freely.
    QVERIFY(!m_messages[0].texte.contains(QStringLiteral("terminée")));
    QCOMPARE(page->fichiersTrouves()->rowCount(), 2);
    QVERIFY(page->fichiersTrouves()->estCoche(page->fichiersTrouves()->ligneDe(videos[0])));
    QCOMPARE(page->lignesFichiers()->fichiers().size(), 1);
    QCOMPARE(Contenu(listeFacile()), listeAvant);
    QVERIFY(exporter->isEnabled());
    QVERIFY(Partage::ListeARecharger().isEmpty());
}

// The rows also fix the order of the checks. The first has neither a file nor a film and stays
// silent, so the file is tested first. The second lacks both a name and a film, and only the name
// is asked for, so the medium comes before the film. A name made of blanks counts as missing, and
// an empty message means that none may appear.
void TestFacile::exportRefuse_data()
{
    QTest::addColumn<bool>("fichier");
    QTest::addColumn<QString>("media");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("message");
    QTest::newRow("no file attached") << false << kMedia << 0 << "";
    QTest::newRow("no medium name") << true << "   " << 0 << "Veuillez saisir le nom du média !";
    QTest::newRow("no result selected") << true << kMedia << 0
                                        << "Veuillez d'abord choisir un film dans le résultat de la recherche !";
    QTest::newRow("no sheet read") << true << kMedia << 1 << "Veuillez d'abord choisir un fichier .FILM !";
}

void TestFacile::exportRefuse()
{
    QFETCH(bool, fichier);
    QFETCH(QString, media);
    QFETCH(int, mode);
    QFETCH(QString, message);
    const QStringList videos = creerVideos(QStringLiteral("films"), {QStringLiteral("a.avi")});
    auto page = nouvellePage();
    analyserDossier(*page, m_env->racine() + QStringLiteral("/films"));
    // The frame holds a film loaded earlier: it must not be imported.
    choisirResultat(*page, kMepris);
    // In mode 0 a new search drops the selection just made. In mode 1 the change of mode below
    // does it, so the film from the bases must not pass for a sheet.
    if (mode == 0)
        controle<Tessaro::Pavonet>(*page, "Boutons(0)")->click();
    page->Choixx_Click(mode);
    if (fichier)
        cocher(*page, videos[0]);
    controle<QComboBox>(*page, "ListeMedias")->setEditText(media);
    auto *exporter = controle<Tessaro::Pavonet>(*page, "Boutons(1)");
    // The button is normally off in these cases. Forcing it on lets the click through, so that the
    // export's own checks are what is tested.
    exporter->setEnabled(true);
    exporter->click();
    QCOMPARE(m_messages.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(m_messages[0].texte, message);
    QCOMPARE(catalogue(QStringLiteral("SELECT count(*) FROM Film")).toInt(), 0);
    QCOMPARE(page->fichiersTrouves()->rowCount(), 1);
}

void TestFacile::lectureDeFiche()
{
    const QStringList videos = creerVideos(QStringLiteral("films"), {QStringLiteral("a.avi")});
    auto page = nouvellePage();
    analyserDossier(*page, m_env->racine() + QStringLiteral("/films"));
    cocher(*page, videos[0]);
    page->Choixx_Click(1);
    QVERIFY(page->LireFichier(ecrireFiche(1)));
    const FilmTrouve &film = page->filmTrouve();
    QCOMPARE(film.saisie[kChampTitre], QStringLiteral("Les Vacances"));
    QCOMPARE(
        film.liste[kListeRealisateurs],
        (QStringList{QStringLiteral("Jacques Tati"), QStringLiteral("Pierre Étaix"), QStringLiteral("Jean Dupont")}));
    QCOMPARE(film.liste[kListeActeurs], (QStringList{QStringLiteral("Tati"), QStringLiteral("Nathalie Pascaud")}));
    QCOMPARE(film.saisie[kChampTitreOriginal], QStringLiteral("Les Vacances de M. Hulot"));
    QCOMPARE(film.saisie[kChampEditeur], QStringLiteral("Gaumont"));
    // The page's defaults, whatever the sheet says further down.
    QCOMPARE(film.saisie[kChampZone], QStringLiteral("2"));
    QCOMPARE(film.saisie[kChampTypeSupport], QStringLiteral("DVD"));
    QCOMPARE(film.saisie[kChampStandard], QStringLiteral("PAL"));
    // The sheet names one cover. The line that follows it, "SECAM", must not be taken for a second
    // one.
    QVERIFY(film.photo1.endsWith(QStringLiteral("vacances_0.png")));
    QVERIFY(film.photo2.isEmpty());
    auto *exporter = controle<Tessaro::Pavonet>(*page, "Boutons(1)");
    QVERIFY(exporter->isEnabled());

    // A sheet that cannot be read is told; the frame is emptied and Export stays off.
    QVERIFY(!page->LireFichier(m_env->racine() + QStringLiteral("/absente.FILM")));
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(page->filmTrouve().saisie[kChampTitre].isEmpty());
    QVERIFY(!exporter->isEnabled());
    // A file that opens but holds no line is refused like a missing one, with a message of its
    // own: the count goes from 1 to 2.
    const QString vide = m_env->racine() + QStringLiteral("/vide.FILM");
    QVERIFY(EcrireLignes8Bits(vide, {}));
    QVERIFY(!page->LireFichier(vide));
    QCOMPARE(m_messages.size(), 2);
    QVERIFY(!exporter->isEnabled());
}

void TestFacile::modesEtReglages()
{
    Reglages &r = m_programme->reglages();
    // An unknown value must fall back to mode 0, and the page must write "0" in its place.
    r.ecrire(QStringLiteral("Facile"), QStringLiteral("Util"), QStringLiteral("n'importe quoi"));
    r.ecrire(QStringLiteral("Bases"), QStringLiteral("Base 1"), QStringLiteral("0"));
    auto page = nouvellePage();
    QVERIFY(controle<QWidget>(*page, "Choixx(0)")->property("checked").toBool());
    QVERIFY(controle<QWidget>(*page, "SousPanel")->isEnabled());
    QVERIFY(!controle<QWidget>(*page, "SousPanel2")->isEnabled());
    QCOMPARE(r.lire(QStringLiteral("Facile"), QStringLiteral("Util")), QStringLiteral("0"));
    QVERIFY(controle<QWidget>(*page, "BasesDonnees(0)")->property("checked").toBool());
    QVERIFY(!controle<QWidget>(*page, "BasesDonnees(1)")->property("checked").toBool());

    page->Choixx_Click(1);
    QVERIFY(page->LireFichier(ecrireFiche(0)));
    // A visible text is put in the field so that emptying it can be observed when the same mode is
    // chosen again.
    controle<QLineEdit>(*page, "NomFic")->setText(QStringLiteral("x"));
    page->Choixx_Click(1);
    QVERIFY(controle<QLineEdit>(*page, "NomFic")->text().isEmpty());
    QCOMPARE(r.lire(QStringLiteral("Facile"), QStringLiteral("Util")), QStringLiteral("1"));
    QVERIFY(!controle<QWidget>(*page, "SousPanel")->isEnabled());

    // The medium names of the catalogue, in French order, read at the first show.
    QVERIFY(catalogue(QStringLiteral("INSERT INTO Support (NSupport, Nom) VALUES (1, 'étagère'), (2, 'Zèbre'), "
                                     "(3, 'Etui')"))
                .isNull());
    // The names are read at the first show, so a page already on screen would not have the rows
    // just inserted; hence a new page.
    page.reset();
    page = nouvellePage();
    auto *medias = controle<QComboBox>(*page, "ListeMedias");
    QStringList noms;
    for (int i = 0; i < medias->count(); ++i)
        noms << medias->itemText(i);
    QCOMPARE(noms, (QStringList{QStringLiteral("étagère"), QStringLiteral("Etui"), QStringLiteral("Zèbre")}));
    QCOMPARE(Partage::MediasAMettreAJour(), 0);
}

void TestFacile::modesSansSouris_data()
{
    QTest::addColumn<bool>("lecteur");
    QTest::newRow("screen reader's Toggle") << true;
    QTest::newRow("arrow key") << false;
}

// The option switches the mode and is kept, whatever ticked it.
void TestFacile::modesSansSouris()
{
    QFETCH(bool, lecteur);
    Reglages &r = m_programme->reglages();
    auto page = nouvellePage();
    // The arrows move between the options of the window that has the keyboard.
    page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page.get()));
    auto *bases = controle<QAbstractButton>(*page, "Choixx(0)");
    auto *fiches = controle<QAbstractButton>(*page, "Choixx(1)");
    QVERIFY(bases->isChecked());
    // The page starts in mode 0, so the sheets come first and the bases second: each pass is a
    // real change of mode.
    for (QAbstractButton *option : {fiches, bases}) {
        if (lecteur) {
            ActionAccessible(option, QAccessibleActionInterface::toggleAction());
        } else {
            // The key is sent to the option that is ticked at that moment. Down moves from the
            // bases to the sheets, Up moves back, and the option reached becomes ticked.
            QAbstractButton *autre = option == fiches ? bases : fiches;
            autre->setFocus();
            QTest::keyClick(autre, option == fiches ? Qt::Key_Down : Qt::Key_Up);
        }
        const bool modeFiches = option == fiches;
        QVERIFY(option->isChecked());
        QCOMPARE(controle<QWidget>(*page, "SousPanel2")->isEnabled(), modeFiches);
        QCOMPARE(controle<QWidget>(*page, "SousPanel")->isEnabled(), !modeFiches);
        QCOMPARE(r.lire(QStringLiteral("Facile"), QStringLiteral("Util")), modeFiches ? "1" : "0");
    }
}

// The found files are ticked by a screen reader or Space as by their box, and the film shown
// follows the result the keys highlight.
void TestFacile::listesSansSouris()
{
    const QStringList videos = creerVideos(QStringLiteral("films"), {QStringLiteral("a.avi"), QStringLiteral("b.avi")});
    auto page = nouvellePage();
    page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page.get()));
    analyserDossier(*page, m_env->racine() + QStringLiteral("/films"));
    auto *fichiers = controle<QTreeView>(*page, "ListeA(0)");
    LignesFichiers *lignes = page->lignesFichiers();
    const int ligneB = page->fichiersTrouves()->ligneDe(videos[1]);
    QVERIFY(ligneB >= 0);
    const QString nomB = fichiers->model()->index(ligneB, 0).data().toString();
    // The rows reach a screen reader once the list has laid them out.
    QTRY_VERIFY(RangeeAccessible(fichiers, nomB));
    ActionAccessible(RangeeAccessible(fichiers, nomB), QAccessibleActionInterface::toggleAction());
    QCOMPARE(lignes->fichiers().size(), 1);
    QCOMPARE(lignes->fichiers()[0].nom, videos[1]);
    fichiers->setFocus();
    // The list has two rows, so 1 - ligneB is the other one: 0 if b.avi is on row 1, and 1 if it
    // is on row 0. Space ticks the current row, which brings the count to two.
    fichiers->setCurrentIndex(fichiers->model()->index(1 - ligneB, 0));
    QTest::keyClick(fichiers, Qt::Key_Space);
    QCOMPARE(lignes->fichiers().size(), 2);

    controle<Tessaro::Pavonet>(*page, "Boutons(0)")->click();
    auto *resultats = controle<QTreeView>(*page, "Liste1");
    // At least two results are needed for Up to have a row to move to from the last one.
    QVERIFY(resultats->model()->rowCount() >= 2);
    resultats->setFocus();
    QTest::keyClick(resultats, Qt::Key_End);
    const QString dernier = page->filmTrouve().saisie[kChampTitre];
    QVERIFY(!dernier.isEmpty());
    QTest::keyClick(resultats, Qt::Key_Up);
    QCOMPARE(resultats->currentIndex().row(), resultats->model()->rowCount() - 2);
    QVERIFY(!page->filmTrouve().saisie[kChampTitre].isEmpty());
    // The film shown must follow the highlighted row without a click. This relies on the last two
    // results having different titles.
    QVERIFY(page->filmTrouve().saisie[kChampTitre] != dernier);
    QVERIFY(controle<Tessaro::Pavonet>(*page, "Boutons(1)")->isEnabled());
}

// Checks the layout arithmetic in twips, without a page at first. Three margins of 360 are taken
// off the width and the rest is split in two: (18000 - 1080) / 2 = 8460. The right panel therefore
// starts at 360 + 8460 + 360 = 9180 and ends at 17640, one margin from the edge.
void TestFacile::disposition()
{
    const ModeleFacile m;
    const DispositionFacile d = DisposerFacile(18000, 10500, m);
    QCOMPARE(d.colonne, 8460);
    QCOMPARE(d.panelDroit, (CadreTwips{9180, 240, 8460, 9450}));
    QCOMPARE(d.listeDrive, (CadreTwips{360, 240, 7860, 315}));
    QCOMPARE(d.boutonDossier.gauche, 8220);
    QCOMPARE(d.listeA, (CadreTwips{360, 555, 8460, 6090}));
    QCOMPARE(d.titreFichiers.haut, 6845);
    QCOMPARE(d.ss, (CadreTwips{360, 7145, 8460, 2645}));
    QCOMPARE(d.editer.haut, 9840);
    QCOMPARE(d.ficTrouve, (CadreTwips{3860, 9840, 13940, 480}));
    QCOMPARE(d.listeMedias, (CadreTwips{1450, 0, 7010, 315}));
    QCOMPARE(d.liste1, (CadreTwips{0, 3000, 8460, 4855}));
    // The shadow has the size of Liste1 and is shifted by 10 twips both ways, so the two must
    // change together.
    QCOMPARE(d.ombre, (CadreTwips{10, 3010, 8460, 4855}));
    QCOMPARE(d.nombre.gauche, 8460 - 2700);
    QCOMPARE(d.saisieRecherche.largeur, 6460);
    QCOMPARE(d.boutonRecherche.gauche, 6810);
    // Centred in the column, 3330 + 1800 / 2 = 8460 / 2, and resting on the bottom of the right
    // panel, 8970 + 480 = 9450.
    QCOMPARE(d.boutonExporter, (CadreTwips{3330, 8970, 1800, 480}));
    QCOMPARE(d.choixFiches.haut, 8005);
    QCOMPARE(d.sousPanel2, (CadreTwips{0, 8260, 8460, 720}));
    QCOMPARE(d.nomFic.largeur, 6460);
    QCOMPARE(d.boutonParcourir.gauche, 6810);
    QCOMPARE(d.sh, (CadreTwips{0, 0, 8460, 1800}));
    // 300 twips wider: each column 150 wider.
    QCOMPARE(DisposerFacile(18300, 10500, m).colonne, 8610);

    // Before the main window publishes a size the page takes the screen's.
    Partage::DefinirTailleZone(QString());
    auto page = nouvellePage();
    const qint64 ecran = TwipsDepuisPixels(page->screen()->size().width());
    QCOMPARE(controle<QWidget>(*page, "ListeA(0)")->width(), PixelsDepuisTwips(DivEntiere(double(ecran - 1080), 2)));
}

// Supplies main() with the application object that widgets need. The moc file is included after
// the class because Q_OBJECT is used in a .cpp file, and the generated code needs the full
// declaration.
QTEST_MAIN(TestFacile)
#include "tst_facile.moc"
