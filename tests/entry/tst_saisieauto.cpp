/*
 * Drives a SaisieAuto page through its own widgets (list, boxes, buttons, keyboard, accessibility
 * actions) and checks what it leaves in the databases, the settings file, the shared Partage flags
 * and the messages shown. For each test, init builds a temporary program folder with the shipped
 * bases, an empty catalogue and one personal film, and installs a responder that records messages
 * and answers questions. A test writes settings or triggers first and then opens a page, because
 * the page reads its boxes and runs its first search while it opens. Results are picked by key
 * rather than by row. What was written is read back through separate connections, or through a
 * second Reglages on the same file.
 */
#include "ActionsAccessibles.h"
#include "Base.h"
#include "BasePerso.h"
#include "DossierProgramme.h"
#include "Libelles.h"
#include "ModeleResultats.h"
#include "OutilsTest.h"
#include "Partage.h"
#include "Pavonet.h"
#include "Programme.h"
#include "Questions.h"
#include "SaisieAuto.h"
#include "Vb.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTreeView>

namespace {

// Results of the shipped bases that the tests export.
const QString kInception = QStringLiteral("A  2026"); // zone 1
// The number in a key is the one AjouterBasePerso takes for the same film: "9" for Le Mépris here,
// "2" for Jules et Jim in init.
const QString kMepris = QStringLiteral("B  9");       // zone 2, "Le Mépris"
const QString kJulesEtJim = QStringLiteral("B  2");   // zone 2
// Holds only while init adds this copy first to a personal base shipped without films; the next
// film added gets "P  2", as suppressionParmiDAutres expects.
const QString kPersonnel = QStringLiteral("P  1");    // the copy of "Jules et Jim" in the personal base

} // namespace

// Each private slot without the _data suffix is run as a test, except init and cleanup, which Qt
// Test calls around every test and every data row. The helpers sit outside the slots section so
// that they are not run as tests.
class TestSaisieAuto : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void lotDesTroisBases();
    void catalogueEnLectureSeule();
    void echecsDuLot();
    void lotAuxToursDeLaFenetre();
    void ajoutPersoEtMenu_data();
    void ajoutPersoEtMenu();
    void suppression_data();
    void suppression();
    void suppressionParmiDAutres();
    void optionsEtAucuneBase_data();
    void optionsEtAucuneBase();
    void baseIntrouvable();
    void reglagesEntrePages();
    void boitesCocheesSansSouris_data();
    void boitesCocheesSansSouris();
    void dispositionDeLaPage();
    void listesDuDetailSurPlusieursLignes_data();
    void listesDuDetailSurPlusieursLignes();

private:
    // Settings that the page must open with have to be written before this call. The page belongs
    // to the test and must be gone before cleanup destroys the Programme it was built on.
    std::unique_ptr<SaisieAuto> nouvellePage();
    void ecrireReglage(const QString &cle, const QString &valeur);
    // Row of the result with this key, or -1 when the current list does not hold it.
    int ligne(const SaisieAuto &page, const QString &cle) const;
    void cocher(SaisieAuto &page, const QString &cle);
    void selectionner(SaisieAuto &page, const QString &cle);
    QVariant catalogue(const QString &sql, const QVariantList &valeurs = {});
    int filmsPerso();
    // Finds a child widget by object name and type. Indexed controls carry the index in the name,
    // as in "Boutons(1)"; a wrong name or type gives a null pointer.
    template <typename T> static T *controle(const SaisieAuto &page, const char *nom)
    {
        return page.findChild<T *>(QLatin1String(nom));
    }

    // Declared before m_programme so that the folder outlives the Programme working in it, as
    // members are destroyed in reverse order.
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<Programme> m_programme;
    // Messages and questions in the order the page raised them, filled by the responder that init
    // installs.
    QList<MessageAffiche> m_messages;
    // The answer given to every question; a test sets it to false to decline.
    bool m_reponse = true;
};

// Runs before each data row too, so no row sees files, settings or shared state changed by the one
// before.
void TestSaisieAuto::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    // Partage is shared by the whole process: reload flags or a zone size set by an earlier test
    // would otherwise still be there.
    Partage::Reinitialiser();
    const DossierProgramme dossier(m_env->dossierProgramme());
    // The shipped bases as the program seeds them, and an empty catalogue.
    for (const QString &base :
         {QStringLiteral("DvdZone1.dvd"), QStringLiteral("DvdZone2.dvd"), QStringLiteral("Perso.qpl")}) {
        const QString cible = dossier.fichier(base);
        QVERIFY(QFile::copy(DossierLivreTest() + QLatin1Char('/') + base, cible));
        // QFile::copy carries over the permissions of its source, so a read-only shipped base
        // would give a copy that the tests could not change.
        QVERIFY(QFile::setPermissions(cible, QFile::permissions(cible) | QFileDevice::WriteOwner));
    }
    QVERIFY(!CopierCatalogueVide(dossier.fichier(QStringLiteral("Video.ctg"))).isEmpty());
    DeclarationLibelles::ChargerLibelles(dossier);
    m_programme = std::make_unique<Programme>(
        dossier, std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
    // One personal film, copied from the zone-2 base.
    QVERIFY(AjouterBasePerso(dossier, BaseReference::Zone2, QStringLiteral("2")).reussi);
    // Ticked boxes are stored as "-1" and unticked ones as "0". "Base 0" is zone 2, "Base 1" is
    // zone 1 and "Base 2" is the personal base, so the order does not follow the zone numbers.
    for (const QString &cle : {QStringLiteral("Base 0"), QStringLiteral("Base 1"), QStringLiteral("Base 2")})
        ecrireReglage(cle, QStringLiteral("-1"));
    // Drops whatever was recorded earlier, so that message counts in a test start from zero.
    m_messages.clear();
    m_reponse = true;
    mMain::DefinirRepondeur([this](const QString &texte, const QString &mode) {
        m_messages.append({texte, mode});
        return m_reponse;
    });
}

void TestSaisieAuto::cleanup()
{
    // The responder captures this test object, so it is removed before the rest is taken down.
    mMain::DefinirRepondeur({});
    // The Programme goes first, while the folder holding its bases and settings still exists.
    m_programme.reset();
    m_env.reset();
}

std::unique_ptr<SaisieAuto> TestSaisieAuto::nouvellePage()
{
    // The page is shown as well as built: "BasePerso" is read at show, and the mouse tests need
    // rows laid out at real positions.
    auto page = std::make_unique<SaisieAuto>(*m_programme);
    page->resize(1200, 700);
    page->show();
    return page;
}

void TestSaisieAuto::ecrireReglage(const QString &cle, const QString &valeur)
{
    m_programme->reglages().ecrire(QStringLiteral("Bases"), cle, valeur);
}

int TestSaisieAuto::ligne(const SaisieAuto &page, const QString &cle) const
{
    // A linear search by key, because row numbers change with the bases searched, the text and
    // deletions.
    const ModeleResultats *m = page.resultats();
    for (int i = 0; i < m->rowCount(); ++i)
        if (m->cle(i) == cle)
            return i;
    return -1;
}

// A failed check in here leaves only this helper: the test is marked as failed, but its next lines
// still run.
void TestSaisieAuto::cocher(SaisieAuto &page, const QString &cle)
{
    const int i = ligne(page, cle);
    QVERIFY2(i >= 0, qPrintable(cle));
    // Goes through the model's check role, the path a view uses when a box in the list is ticked.
    QVERIFY(page.resultats()->setData(page.resultats()->index(i), Qt::Checked, Qt::CheckStateRole));
}

// Moves the current row only. The details frame is not expected to follow at once, so tests call
// Liste1_Click when they want it loaded; suppressionParmiDAutres depends on that difference.
void TestSaisieAuto::selectionner(SaisieAuto &page, const QString &cle)
{
    auto *liste = controle<QTreeView>(page, "Liste1");
    liste->setCurrentIndex(page.resultats()->index(ligne(page, cle)));
}

QVariant TestSaisieAuto::catalogue(const QString &sql, const QVariantList &valeurs)
{
    // Opened again for each query, so the value comes from the file and not from a connection the
    // page may hold.
    Base base = Base::ouvrir(m_programme->catalogue());
    return base.valeur(sql, valeurs);
}

int TestSaisieAuto::filmsPerso()
{
    Base base = Base::ouvrir(m_programme->dossier().fichier(QStringLiteral("Perso.qpl")));
    return base.valeur(QStringLiteral("SELECT count(*) FROM DVD")).toInt();
}

// One film from each base in a single export with the personal copy switched on, then a second
// export with nothing left to do.
void TestSaisieAuto::lotDesTroisBases()
{
    auto page = nouvellePage();
    // Checks the model's signals and indexes at each change and reports breaches as test failures.
    // Declared after the page, so it is destroyed before the model it watches.
    QAbstractItemModelTester testeur(page->resultats(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (const QString &cle : {kInception, kMepris, kPersonnel})
        cocher(*page, cle);
    // A click must also save the choice at once, which the next line reads back.
    controle<QCheckBox>(*page, "AjoutPerso")->click();
    QCOMPARE(m_programme->reglages().lire(QStringLiteral("Bases"), QStringLiteral("BasePerso")), QStringLiteral("-1"));
    // Taken before the export so that copies are counted as a difference: with the one film from
    // init this is 1, and 3 is expected afterwards.
    const int persoAvant = filmsPerso();

    // "Boutons(1)" exports and "Boutons(0)" searches. The click returns once the export is over,
    // so the results can be checked directly.
    controle<Tessaro::Pavonet>(*page, "Boutons(1)")->click();

    // One summary, counting the films written.
    QCOMPARE(m_messages.size(), 1);
    // The two spaces are expected: Str puts a blank before the number, and the sentence already
    // has its own.
    QCOMPARE(m_messages[0].texte, QStringLiteral("Extraction de  3 film(s) terminée !"));
    QCOMPARE(m_messages[0].mode, QStringLiteral("I"));
    QCOMPARE(catalogue(QStringLiteral("SELECT count(*) FROM Film")).toInt(), 3);
    // Each medium with the zone of its result's key; every medium a DVD (type 8).
    const QString support = QStringLiteral("SELECT s.Zone, s.NTSupport, t.NTSupport FROM LFilms l "
                                           "JOIN SupportFilms sf ON sf.NFilm = l.NFilm "
                                           "JOIN Support s ON s.NSupport = sf.NSupport "
                                           "JOIN TSupportFilms t ON t.NFilm = l.NFilm WHERE l.TFilm = ?");
    // The catalogue holds titles in capitals, accents included. Jules et Jim is expected in zone 1
    // although its copy came from the zone-2 base, because the personal key decides and not the
    // origin of the copy.
    for (const auto &[titre, zone] :
         {std::pair{"INCEPTION", 1}, std::pair{"LE MÉPRIS", 2}, std::pair{"JULES ET JIM", 1}}) {
        Base base = Base::ouvrir(m_programme->catalogue());
        Requete r = base.requete(support, {QString::fromUtf8(titre)});
        QVERIFY2(r.suivant(), titre);
        QCOMPARE(r.valeur(0).toInt(), zone);
        QCOMPARE(r.valeur(1).toInt(), 8);
        QCOMPARE(r.valeur(2).toInt(), 8);
    }
    // The zone-1 and zone-2 results were copied into the personal base; the personal one was not.
    QCOMPARE(filmsPerso(), persoAvant + 2);
    // An exported film loses its tick, which is what leaves the second export with nothing to
    // write.
    for (const QString &cle : {kInception, kMepris, kPersonnel})
        QVERIFY(!page->resultats()->estCoche(ligne(*page, cle)));
    QCOMPARE(Partage::ListeARecharger(), QStringLiteral("1"));
    QVERIFY(Partage::StatsARecharger());
    QVERIFY(Partage::PretsARecharger());
    QVERIFY(!Partage::StatsCalculees());
    QVERIFY(!page->occupe());

    // A second export finds nothing ticked: nothing is written, nothing is said.
    Partage::DefinirListeARecharger(QString());
    // The list flag was cleared just before, so finding it at "1" again proves that even an empty
    // export sets it.
    controle<Tessaro::Pavonet>(*page, "Boutons(1)")->click();
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(catalogue(QStringLiteral("SELECT count(*) FROM Film")).toInt(), 3);
    QCOMPARE(filmsPerso(), persoAvant + 2);
    QCOMPARE(Partage::ListeARecharger(), QStringLiteral("1"));
}

// The whole export is refused, so there must be one message, ticks left in place and no personal
// copies, even though the personal base itself can be written.
void TestSaisieAuto::catalogueEnLectureSeule()
{
    // A catalogue whose file says it may only be read (its write version above 2): this
    // holds even for a user allowed to write every file.
    {
        // The inner block closes the file, and so flushes the changed byte, before a page opens
        // the catalogue.
        QFile f(m_programme->catalogue());
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Offset 18 of an SQLite header holds the write version. The read version in the next byte
        // is left alone, so the catalogue can still be read.
        QVERIFY(f.seek(18));
        QVERIFY(f.write("\x03", 1) == 1);
    }
    auto page = nouvellePage();
    for (const QString &cle : {kInception, kMepris})
        cocher(*page, cle);
    controle<QCheckBox>(*page, "AjoutPerso")->setChecked(true);
    const int persoAvant = filmsPerso();

    controle<Tessaro::Pavonet>(*page, "Boutons(1)")->click();

    // No summary: the reason, and the items stay ticked; no personal copy was made.
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].texte.contains(QLatin1String("lecture seule")), qPrintable(m_messages[0].texte));
    QVERIFY(!m_messages[0].texte.contains(QStringLiteral("terminée")));
    QVERIFY(page->resultats()->estCoche(ligne(*page, kInception)));
    QVERIFY(page->resultats()->estCoche(ligne(*page, kMepris)));
    QCOMPARE(filmsPerso(), persoAvant);
    QVERIFY(!page->occupe());
}

// Covers the two kinds of failure in one export: a film refused by the catalogue, and a film
// imported whose personal copy is refused.
void TestSaisieAuto::echecsDuLot()
{
    // Inception cannot be written into the catalogue; Le Mépris cannot be copied into the
    // personal base; Jules et Jim goes through.
    {
        Base base = Base::ouvrir(m_programme->catalogue());
        // The trigger compares with the title in capitals because that is how the catalogue
        // receives it; the personal base keeps "Le Mépris" as written, so its trigger uses that
        // form.
        QVERIFY(base.executerScript(
            QStringLiteral("CREATE TRIGGER refus BEFORE INSERT ON LFilms "
                           "WHEN NEW.TFilm = 'INCEPTION' BEGIN SELECT RAISE(ABORT, 'refus'); END;")));
        Base perso = Base::ouvrir(m_programme->dossier().fichier(QStringLiteral("Perso.qpl")));
        QVERIFY(perso.executerScript(
            QStringLiteral("CREATE TRIGGER refus BEFORE INSERT ON DVD "
                           "WHEN NEW.Titre = 'Le Mépris' BEGIN SELECT RAISE(ABORT, 'pas là'); END;")));
    }
    auto page = nouvellePage();
    for (const QString &cle : {kInception, kMepris, kJulesEtJim})
        cocher(*page, cle);
    controle<QCheckBox>(*page, "AjoutPerso")->setChecked(true);
    const int persoAvant = filmsPerso();

    controle<Tessaro::Pavonet>(*page, "Boutons(1)")->click();

    // The summary counts imports only: Le Mépris and Jules et Jim make 2. The failures follow in a
    // second message, one line per film, so Le Mépris appears in both.
    QCOMPARE(m_messages.size(), 2);
    QCOMPARE(m_messages[0].texte, QStringLiteral("Extraction de  2 film(s) terminée !"));
    const QStringList echecs = m_messages[1].texte.split(QLatin1Char('\n'));
    QCOMPARE(echecs.size(), 2);
    QVERIFY2(echecs[0].startsWith(QStringLiteral("« Inception » : ")), qPrintable(m_messages[1].texte));
    QVERIFY(echecs[0].endsWith(QLatin1String("refus")));
    QVERIFY(echecs[1].startsWith(QStringLiteral("« Le Mépris » : ")));
    QVERIFY(echecs[1].contains(QLatin1String("base personnelle")));
    QCOMPARE(m_messages[1].mode, QStringLiteral("I"));
    // The failed film stays ticked; the one whose copy failed was still imported.
    QVERIFY(page->resultats()->estCoche(ligne(*page, kInception)));
    QVERIFY(!page->resultats()->estCoche(ligne(*page, kMepris)));
    QVERIFY(!page->resultats()->estCoche(ligne(*page, kJulesEtJim)));
    QCOMPARE(catalogue(QStringLiteral("SELECT count(*) FROM Film")).toInt(), 2);
    // Inception and Jules et Jim were copied.
    QCOMPARE(filmsPerso(), persoAvant + 2);

    // Exported again, Inception fails again without a second personal copy.
    m_messages.clear();
    // Only Inception is still ticked. No film is written this time, so the summary is left out and
    // the failure is the only message.
    controle<Tessaro::Pavonet>(*page, "Boutons(1)")->click();
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages[0].texte.startsWith(QStringLiteral("« Inception » : ")));
    QCOMPARE(filmsPerso(), persoAvant + 2);
}

// A long export shows its progress (the bar, the caption, the film in hand and its details)
// when the window gets its turn to paint, not film after film in between.
void TestSaisieAuto::lotAuxToursDeLaFenetre()
{
    auto page = nouvellePage();
    ModeleResultats *resultats = page->resultats();
    QStringList titres;
    for (int i = 1; i < resultats->rowCount(); ++i)
        if (BaseDeCle(resultats->cle(i)) == BaseReference::Zone2) {
            // Titles are collected in row order, so the last one names the film expected to remain
            // selected after the export.
            QVERIFY(resultats->setData(resultats->index(i), Qt::Checked, Qt::CheckStateRole));
            titres << resultats->texte(i);
        }
    // The export must be long enough to span several turns of the event loop, or the comparisons
    // below would prove little.
    QVERIFY(titres.size() > 100);
    // Leaves the personal copies out, so only imports into the catalogue are measured.
    controle<QCheckBox>(*page, "AjoutPerso")->setChecked(false);

    // The turns of the event loop, counted by a call that posts itself again at each turn.
    int tours = 0;
    // The lambda refers to itself and to the counter by reference, so both must outlive the
    // export. Each queued call is tied to the page, and one still waiting is dropped when the page
    // is destroyed.
    std::function<void()> compter = [&] {
        ++tours;
        QMetaObject::invokeMethod(page.get(), compter, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(page.get(), compter, Qt::QueuedConnection);
    // Turn numbers at which the bar moved and the title field changed.
    QList<int> barre, details;
    // Zero is ignored so that resetting the bar does not count as progress.
    connect(controle<QProgressBar>(*page, "PB"), &QProgressBar::valueChanged, page.get(), [&](int valeur) {
        if (valeur > 0)
            barre << tours;
    });
    connect(controle<QLineEdit>(*page, "saisie(0)"), &QLineEdit::textChanged, page.get(), [&] { details << tours; });

    // The click returns only after the last film, yet the export must let the event loop run in
    // between; otherwise the counter would stand still and the recorded turns would be equal.
    controle<Tessaro::Pavonet>(*page, "Boutons(1)")->click();

    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(catalogue(QStringLiteral("SELECT count(*) FROM Film")).toInt(), titres.size());
    QVERIFY(!barre.isEmpty());
    QVERIFY(!details.isEmpty());
    // Turns must strictly increase: 4, 7, 9 passes, while 4, 4 means that two films were shown
    // before the window could paint.
    for (const QList<int> *changements : {&barre, &details})
        for (qsizetype i = 1; i < changements->size(); ++i)
            QVERIFY2(changements->at(i) > changements->at(i - 1), "two films shown in one turn of the window");
    // The last film exported stays chosen, with its details.
    QCOMPARE(resultats->texte(controle<QTreeView>(*page, "Liste1")->currentIndex().row()), titres.last());
    QCOMPARE(page->filmAffiche().saisie[kChampTitre], titres.last());
    QCOMPARE(controle<QLineEdit>(*page, "saisie(0)")->text(), titres.last());
}

// ajoutPerso is true for results that may be copied into the personal base. The same value tells
// whether the box is enabled and, reversed, whether the context menu opens.
void TestSaisieAuto::ajoutPersoEtMenu_data()
{
    QTest::addColumn<QString>("cle");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<bool>("ajoutPerso");
    QTest::newRow("zone 1") << kInception << "Inception" << true;
    QTest::newRow("zone 2") << kMepris << "Le Mépris" << true;
    QTest::newRow("personal") << kPersonnel << "Jules et Jim" << false;
}

void TestSaisieAuto::ajoutPersoEtMenu()
{
    QFETCH(QString, cle);
    QFETCH(QString, titre);
    QFETCH(bool, ajoutPerso);
    auto page = nouvellePage();
    auto *liste = controle<QTreeView>(*page, "Liste1");
    auto *boite = controle<QCheckBox>(*page, "AjoutPerso");
    auto *menu = controle<QMenu>(*page, "Menu");
    // Kept for the whole test, which is valid because nothing here searches again or deletes a
    // row.
    const QModelIndex index = page->resultats()->index(ligne(*page, cle));

    // A click shows the details and sets the box.
    boite->setEnabled(!ajoutPerso);
    // The row must be inside the viewport, or the centre of its rectangle would not be a point
    // that can be clicked.
    liste->scrollTo(index);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(index).center());
    QCOMPARE(page->filmAffiche().saisie[kChampTitre], titre);
    QCOMPARE(controle<QLineEdit>(*page, "saisie(0)")->text(), titre);
    // The box was put in the opposite state before the click, so this passes only if the click set
    // it.
    QCOMPARE(boite->isEnabled(), ajoutPerso);
    QVERIFY(m_messages.isEmpty());

    // Down and Up, on release: the details follow the selection.
    QTest::keyClick(liste, Qt::Key_Down);
    QCOMPARE(page->filmAffiche().saisie[kChampTitre], page->resultats()->texte(index.row() + 1));
    QTest::keyClick(liste, Qt::Key_Up);
    QCOMPARE(page->filmAffiche().saisie[kChampTitre], titre);
    // Moves away from the film first, so that the accessible selection below has a visible effect.
    QTest::keyClick(liste, Qt::Key_PageDown);
    QVERIFY(page->filmAffiche().saisie[kChampTitre] != titre);
    // So do a row a screen reader selects and a letter typed to find one.
    ActionAccessible(RangeeAccessible(liste, page->resultats()->texte(index.row())),
                     QAccessibleActionInterface::toggleAction());
    // Waits, because the details may follow an accessible selection on a later turn of the event
    // loop.
    QTRY_COMPARE(page->filmAffiche().saisie[kChampTitre], titre);
    QTest::keyClick(liste, Qt::Key_End);
    QCOMPARE(page->filmAffiche().saisie[kChampTitre], page->resultats()->texte(page->resultats()->rowCount() - 1));

    // The right button shows the details; the menu opens on personal results only.
    QVERIFY(!menu->isVisible());
    liste->scrollTo(index);
    // The selection stands on the last row at this point, so the right click has to select the
    // film itself as well as decide on the menu.
    QTest::mouseClick(liste->viewport(), Qt::RightButton, {}, liste->visualRect(index).center());
    QCOMPARE(page->filmAffiche().saisie[kChampTitre], titre);
    QCOMPARE(boite->isEnabled(), ajoutPerso);
    QCOMPARE(menu->isVisible(), !ajoutPerso);
    // Leaves no popup open when the page is destroyed.
    menu->hide();
}

void TestSaisieAuto::suppression_data()
{
    QTest::addColumn<bool>("reponse");
    QTest::addColumn<bool>("refusee");
    QTest::newRow("no") << false << false;
    QTest::newRow("yes") << true << false;
    QTest::newRow("yes, the base refuses") << true << true;
}

// Follows one deletion through the question, the personal base, the list, the details frame and
// the counter label.
void TestSaisieAuto::suppression()
{
    QFETCH(bool, reponse);
    QFETCH(bool, refusee);
    // The trigger makes the deletion fail inside the database after the user has agreed, which
    // must leave the film in both base and list.
    if (refusee) {
        Base perso = Base::ouvrir(m_programme->dossier().fichier(QStringLiteral("Perso.qpl")));
        QVERIFY(perso.executerScript(
            QStringLiteral("CREATE TRIGGER refus BEFORE DELETE ON DVD BEGIN SELECT RAISE(ABORT, 'verrou'); END;")));
    }
    // Only the personal base is searched: its film is the whole list.
    ecrireReglage(QStringLiteral("Base 0"), QStringLiteral("0"));
    ecrireReglage(QStringLiteral("Base 1"), QStringLiteral("0"));
    auto page = nouvellePage();
    QAbstractItemModelTester testeur(page->resultats(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(page->resultats()->rowCount(), 1);
    selectionner(*page, kPersonnel);
    QVERIFY(page->Liste1_Click());
    QCOMPARE(page->filmAffiche().saisie[kChampTitre], QStringLiteral("Jules et Jim"));

    // Set before the deletion because the question is answered inside the call.
    m_reponse = reponse;
    page->Supprimer_Click();

    // value(0) gives an empty message when nothing was recorded, so a missing question fails the
    // comparison instead of stopping the program.
    QCOMPARE(m_messages.value(0).texte, QStringLiteral("Etes-vous sur de vouloir supprimer cette information ?"));
    QCOMPARE(m_messages.value(0).mode, QStringLiteral("R"));
    // Agreeing is not enough: with reponse and refusee both true this is false, so one film and
    // one row remain and a second message explains why.
    const bool supprime = reponse && !refusee;
    QCOMPARE(filmsPerso(), supprime ? 0 : 1);
    QCOMPARE(page->resultats()->rowCount(), supprime ? 0 : 1);
    QCOMPARE(m_messages.size(), refusee ? 2 : 1);
    if (refusee) {
        QVERIFY2(m_messages[1].texte.contains(QStringLiteral("n'a pas été supprimé")), qPrintable(m_messages[1].texte));
        QVERIFY(m_messages[1].texte.contains(QLatin1String("verrou")));
    }
    // The list emptied, the frame is emptied too.
    QCOMPARE(page->filmAffiche().saisie[kChampTitre].isEmpty(), supprime);
    QCOMPARE(controle<QLabel>(*page, "Nombre")->text(),
             supprime ? QStringLiteral(" 0 film(s) ...") : QStringLiteral(" 1 film(s) ..."));
    if (supprime) {
        Base perso = Base::ouvrir(m_programme->dossier().fichier(QStringLiteral("Perso.qpl")));
        // The links between the film and its actors must go with it.
        QCOMPARE(perso.valeur(QStringLiteral("SELECT count(*) FROM acteurdvd")).toInt(), 0);
        QVERIFY(perso.valeur(QStringLiteral("SELECT count(*) FROM acteur")).toInt() > 0); // the names stay
    }
}

// Deleted while other results remain: the frame empties with its film; a film deleted
// that was not the one shown leaves the frame as it is.
void TestSaisieAuto::suppressionParmiDAutres()
{
    // A second personal film, the copy of Le Mépris.
    QVERIFY(AjouterBasePerso(m_programme->dossier(), BaseReference::Zone2, QStringLiteral("9")).reussi);
    const QString mepris = QStringLiteral("P  2");
    auto page = nouvellePage();
    const int avant = page->resultats()->rowCount();
    // Two deletions follow, so at least one result must be left to show that the frame empties
    // because of its film and not because the list is empty.
    QVERIFY(avant > 2);
    selectionner(*page, kMepris);
    QVERIFY(page->Liste1_Click());
    // Only the current row moves. The frame still shows the zone-2 Le Mépris while the personal
    // Jules et Jim is deleted, so it must stay filled.
    selectionner(*page, kPersonnel);
    page->Supprimer_Click();
    QCOMPARE(page->resultats()->rowCount(), avant - 1);
    QCOMPARE(page->filmAffiche().saisie[kChampTitre], QStringLiteral("Le Mépris"));

    // The key still finds its film after "P  1" is gone: deleting a film does not renumber the
    // others.
    selectionner(*page, mepris);
    QVERIFY(page->Liste1_Click());
    QCOMPARE(page->filmAffiche().saisie[kChampTitre], QStringLiteral("Le Mépris"));
    page->Supprimer_Click();
    QCOMPARE(page->resultats()->rowCount(), avant - 2);
    QVERIFY(page->filmAffiche().saisie[kChampTitre].isEmpty());
    QVERIFY(controle<QLineEdit>(*page, "saisie(0)")->text().isEmpty());
}

// Option 0 is "begins with", 1 "contains" and 2 "ends with". The three states in bases follow the
// box indexes: zone 2, zone 1, personal. Matching ignores case, for accented letters too.
void TestSaisieAuto::optionsEtAucuneBase_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("bases");
    QTest::addColumn<QStringList>("titres");
    QTest::newRow("begins with") << "le mép" << 0 << "-1 0 0" << QStringList{"Le Mépris"};
    QTest::newRow("begins with, not in the middle") << "mépris" << 0 << "-1 0 0" << QStringList{};
    QTest::newRow("contains") << "MÉPRI" << 1 << "-1 0 0" << QStringList{"Le Mépris"};
    QTest::newRow("ends with") << "mépris" << 2 << "-1 0 0" << QStringList{"Le Mépris"};
    QTest::newRow("ends with, not at the start") << "le mép" << 2 << "-1 0 0" << QStringList{};
    QTest::newRow("personal only") << "jules" << 0 << "0 0 -1" << QStringList{"Jules et Jim"};
    // The same film in two bases gives two results; they are not merged.
    QTest::newRow("zone 2 and personal") << "jules" << 0 << "-1 0 -1" << QStringList{"Jules et Jim", "Jules et Jim"};
    QTest::newRow("no base ticked") << "" << 0 << "0 0 0" << QStringList{};
}

void TestSaisieAuto::optionsEtAucuneBase()
{
    QFETCH(QString, texte);
    QFETCH(int, option);
    QFETCH(QString, bases);
    QFETCH(QStringList, titres);
    auto page = nouvellePage();
    // The page opens on "Commançant par".
    QVERIFY(controle<QRadioButton>(*page, "OptRec(0)")->isChecked());
    const QStringList etats = bases.split(QLatin1Char(' '));
    for (int i = 0; i < 3; ++i) {
        auto *boite = controle<QCheckBox>(*page, qPrintable(QStringLiteral("BasesDonnees(%1)").arg(i)));
        // Only boxes that differ are clicked. All three start ticked from init, so "-1 0 0" clicks
        // boxes 1 and 2.
        if (boite->isChecked() != (etats[i] == QLatin1String("-1")))
            boite->click();
    }
    controle<QRadioButton>(*page, qPrintable(QStringLiteral("OptRec(%1)").arg(option)))->click();
    auto *saisie = controle<QLineEdit>(*page, "SaisieRecherche(0)");
    saisie->setText(texte);
    QTest::keyClick(saisie, Qt::Key_Return); // Enter searches as the button does

    QStringList trouves;
    for (int i = 0; i < page->resultats()->rowCount(); ++i)
        trouves << page->resultats()->texte(i);
    // Compares order as well as content, and duplicates count.
    QCOMPARE(trouves, titres);
    QCOMPARE(controle<QLabel>(*page, "Nombre")->text(), Str(int(titres.size())) + QStringLiteral(" film(s) ..."));
    // A search leaves the details frame empty until a result is chosen.
    QVERIFY(page->filmAffiche().saisie[kChampTitre].isEmpty());
    QVERIFY(m_messages.isEmpty());

    if (titres.isEmpty() && bases == QLatin1String("0 0 0")) {
        // Exporting with no base ticked exports nothing and still sets the reload flags.
        controle<Tessaro::Pavonet>(*page, "Boutons(1)")->click();
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(Partage::ListeARecharger(), QStringLiteral("1"));
        QVERIFY(Partage::StatsARecharger());
    }
}

// A missing base must be reported without hiding what the other bases find, both in the search at
// opening and in one started by the button.
void TestSaisieAuto::baseIntrouvable()
{
    // Saved as the last search text, so the page runs this search by itself when it opens.
    ecrireReglage(QStringLiteral("saisie"), QStringLiteral("jules"));
    QVERIFY(QFile::remove(m_programme->dossier().fichier(QStringLiteral("DvdZone1.dvd"))));
    auto page = nouvellePage();
    // The search at initialisation is told once the page is shown.
    QVERIFY(m_messages.isEmpty());
    // Delivers the message that the page had put off until after it was shown.
    QCoreApplication::processEvents();
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages[0].texte.contains(QLatin1String("DvdZone1.dvd")));
    // The zone-2 film and its personal copy, found although zone 1 is missing.
    QCOMPARE(page->resultats()->rowCount(), 2);
    QCOMPARE(controle<QLabel>(*page, "Nombre")->text(), QStringLiteral(" 2 film(s) ..."));

    m_messages.clear();
    // A search started by the button reports at once, with no turn of the event loop needed.
    controle<Tessaro::Pavonet>(*page, "Boutons(0)")->click();
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages[0].texte.contains(QLatin1String("DvdZone1.dvd")));
    QCOMPARE(page->resultats()->rowCount(), 2);
}

// The settings carry the state from one page to the next, so the blocks are ordered: each page is
// destroyed before the next one opens, and later blocks rely on values saved earlier.
void TestSaisieAuto::reglagesEntrePages()
{
    {
        auto page = nouvellePage();
        controle<QCheckBox>(*page, "BasesDonnees(1)")->click();
        controle<QLineEdit>(*page, "SaisieRecherche(0)")->setText(QStringLiteral("jules"));
        controle<QCheckBox>(*page, "AjoutPerso")->click();
        // A second Reglages on the same file shows what is on disk, not what the Programme holds
        // in memory.
        const Reglages lu(m_programme->reglages().fichier()); // written at once
        QCOMPARE(lu.lire(QStringLiteral("Bases"), QStringLiteral("Base 1")), QStringLiteral("0"));
        QCOMPARE(lu.lire(QStringLiteral("Bases"), QStringLiteral("saisie")), QStringLiteral("jules"));
        QCOMPARE(lu.lire(QStringLiteral("Bases"), QStringLiteral("BasePerso")), QStringLiteral("-1"));
    }
    {
        // A new page opens on the saved boxes and search, already run.
        auto page = nouvellePage();
        QVERIFY(controle<QCheckBox>(*page, "BasesDonnees(0)")->isChecked());
        QVERIFY(!controle<QCheckBox>(*page, "BasesDonnees(1)")->isChecked());
        QVERIFY(controle<QCheckBox>(*page, "BasesDonnees(2)")->isChecked());
        QCOMPARE(controle<QLineEdit>(*page, "SaisieRecherche(0)")->text(), QStringLiteral("jules"));
        // Zone 2 and the personal base each give Jules et Jim; zone 1 was unticked by the first
        // page.
        QCOMPARE(page->resultats()->rowCount(), 2);
        QVERIFY(controle<QCheckBox>(*page, "AjoutPerso")->isChecked());
        // "BasePerso" is read at every show.
        ecrireReglage(QStringLiteral("BasePerso"), QStringLiteral("0"));
        // The open page is not told of the changed setting, so it is hidden and shown again to
        // make it read the value.
        page->hide();
        page->show();
        QVERIFY(!controle<QCheckBox>(*page, "AjoutPerso")->isChecked());
    }
    // Values that do not read as a state give the defaults.
    ecrireReglage(QStringLiteral("Base 0"), QStringLiteral("oui"));
    ecrireReglage(QStringLiteral("Base 2"), QString());
    ecrireReglage(QStringLiteral("BasePerso"), QStringLiteral("??"));
    auto page = nouvellePage();
    QVERIFY(!controle<QCheckBox>(*page, "BasesDonnees(0)")->isChecked());
    QVERIFY(!controle<QCheckBox>(*page, "BasesDonnees(2)")->isChecked());
    QVERIFY(!controle<QCheckBox>(*page, "AjoutPerso")->isChecked());
    // "Base 1" is still "0" from the first block, so with the two unreadable values no base is
    // ticked and the saved search finds nothing.
    QCOMPARE(page->resultats()->rowCount(), 0);
    // Showing the boxes writes nothing.
    const Reglages lu(m_programme->reglages().fichier());
    // The unreadable text must survive: replacing it with a default while the boxes are being
    // filled would show here.
    QCOMPARE(lu.lire(QStringLiteral("Bases"), QStringLiteral("Base 0")), QStringLiteral("oui"));
    QCOMPARE(lu.lire(QStringLiteral("Bases"), QStringLiteral("BasePerso")), QStringLiteral("??"));
}

// The three ways of ticking a box without the mouse. The values are compared as text in the test,
// so both places must agree.
void TestSaisieAuto::boitesCocheesSansSouris_data()
{
    QTest::addColumn<QString>("moyen");
    QTest::newRow("screen reader ticking") << QStringLiteral("cocher");
    QTest::newRow("screen reader pressing") << QStringLiteral("appuyer");
    QTest::newRow("space bar") << QStringLiteral("espace");
}

// A box ticked otherwise than by a click is kept as well.
void TestSaisieAuto::boitesCocheesSansSouris()
{
    QFETCH(QString, moyen);
    auto page = nouvellePage();
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QStringList attendus;
    for (const char *nom : {"BasesDonnees(1)", "AjoutPerso"}) {
        auto *boite = controle<QCheckBox>(*page, nom);
        const bool avant = boite->isChecked();
        // The box is about to be reversed, so the expected setting is the opposite of its present
        // state.
        attendus << (avant ? QStringLiteral("0") : QStringLiteral("-1"));
        if (moyen == QLatin1String("espace")) {
            boite->setFocus();
            QTest::keyClick(boite, Qt::Key_Space);
        } else {
            QAccessibleActionInterface *actions = QAccessible::queryAccessibleInterface(boite)->actionInterface();
            actions->doAction(moyen == QLatin1String("cocher") ? QAccessibleActionInterface::toggleAction()
                                                               : QAccessibleActionInterface::pressAction());
        }
        // An accessible action may take effect on a later turn of the event loop, hence the wait
        // instead of a direct comparison.
        QTRY_COMPARE(boite->isChecked(), !avant);
    }
    const Reglages lu(m_programme->reglages().fichier());
    QCOMPARE(lu.lire(QStringLiteral("Bases"), QStringLiteral("Base 1")), attendus[0]);
    QCOMPARE(lu.lire(QStringLiteral("Bases"), QStringLiteral("BasePerso")), attendus[1]);
}

// Checks how the widths follow the size published in Partage, which is given as text,
// "width-height", in twips at 15 to a pixel.
void TestSaisieAuto::dispositionDeLaPage()
{
    // Before the main window publishes a size, the page takes the screen's.
    Partage::DefinirTailleZone(QString());
    auto page = nouvellePage();
    const qint64 ecran = TwipsDepuisPixels(page->screen()->size().width());
    auto *liste = controle<QTreeView>(*page, "Liste1");
    auto *detail = page->findChild<QWidget *>(QStringLiteral("Detail"));
    // The list takes half of what remains after 720 twips. For a screen 1280 pixels wide: 19200 -
    // 720 = 18480, half is 9240, which is 616 pixels.
    QCOMPARE(liste->width(), PixelsDepuisTwips(DivEntiere(double(ecran - 720), 2)));

    Partage::DefinirTailleZone(QStringLiteral("15000-9000"));
    // Publishing a size does not lay out the page by itself; one more pixel of width causes the
    // resize that does.
    page->resize(page->width() + 1, page->height());
    const int largeurListe = liste->width(), gaucheDetail = detail->x();
    Partage::DefinirTailleZone(QStringLiteral("15300-9000"));
    page->resize(page->width() + 1, page->height());
    // The published width grew by 300 twips; the list takes half, 150 twips, which is 10 pixels,
    // and the detail frame moves by as much.
    QCOMPARE(liste->width() - largeurListe, 10);
    QCOMPARE(detail->x() - gaucheDetail, 10);
    QCOMPARE(controle<QWidget>(*page, "P(1)")->size(), liste->size());
}

// Each page size is the published one in pixels: 15180 / 15 = 1012 and 9540 / 15 = 636. Changing
// one column means changing the other.
void TestSaisieAuto::listesDuDetailSurPlusieursLignes_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QSize>("taille");
    QTest::newRow("1024 x 768") << QStringLiteral("15180-9540") << QSize(1012, 636);
    QTest::newRow("1280 x 1024") << QStringLiteral("19020-13380") << QSize(1268, 892);
}

// The subtitles, the audio tracks and the cinema formats show several rows of names, each
// list inside its frame; the story below keeps some height.
void TestSaisieAuto::listesDuDetailSurPlusieursLignes()
{
    QFETCH(QString, zone);
    QFETCH(QSize, taille);
    // Published before the page is built, so that its layout starts from this size and not from
    // the screen's.
    Partage::DefinirTailleZone(zone);
    auto page = nouvellePage();
    page->resize(taille);
    for (const char *nom : {"Liste(4)", "Liste(2)", "Liste(5)"}) {
        auto *liste = page->findChild<QListWidget *>(QLatin1String(nom));
        QVERIFY2(liste, nom);
        // An empty list has no row to measure: sizeHintForRow would give -1 and the height check
        // would pass whatever the layout.
        liste->addItem(QStringLiteral("ALLEMAND"));
        const int ligne = liste->sizeHintForRow(0);
        QVERIFY2(liste->viewport()->height() >= 3 * ligne, nom);
        const QWidget *cadre = liste->parentWidget();
        // Inside its frame, above the frame's bottom edge.
        QVERIFY2(cadre->rect().contains(liste->geometry()), nom);
        // The contents rectangle leaves out the frame's border, so this is stricter than lying
        // inside the widget.
        QVERIFY2(liste->geometry().bottom() <= cadre->contentsRect().bottom(), nom);
    }
    auto *histoire = page->findChild<QWidget *>(QStringLiteral("saisie(13)"));
    // Room for at least four lines of text in its own font, so that the lists above do not gain
    // height at its expense.
    QVERIFY(histoire->height() >= 4 * histoire->fontMetrics().height());
    QVERIFY(histoire->parentWidget()->rect().contains(histoire->geometry()));
    QVERIFY(histoire->geometry().bottom() <= histoire->parentWidget()->contentsRect().bottom());
}

// Supplies main with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestSaisieAuto)
#include "tst_saisieauto.moc"
