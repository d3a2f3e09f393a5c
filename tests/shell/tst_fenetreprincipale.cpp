#include "Aiguillage.h"
#include "BarreCommandes.h"
#include "Base.h"
#include "Commandes.h"
#include "CreationCommandes.h"
#include "Demarrage.h"
#include "Disposition.h"
#include "DossierProgramme.h"
#include "FenetreEssai.h"
#include "FenetreOuverte.h"
#include "FrmMain.h"
#include "Imprimante.h"
#include "Libelles.h"
#include "OutilsAccessibilite.h"
#include "OutilsTest.h"
#include "Pages.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Programme.h"
#include "Questions.h"
#include "Vb.h"
#include "Verrous.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Counts the pages not hidden inside the window. isVisibleTo() looks at the page relative to the
// window, so the count holds even when the window itself is not on screen. An index without a page
// is skipped. The tests expect 1 after each change of page: 0 would be an empty window, 2 a page
// left showing under another.
int pagesVisibles(const FrmMain &f)
{
    int n = 0;
    for (int i = 0; i < kNombrePages; ++i)
        if (f.page(i) && f.page(i)->isVisibleTo(const_cast<FrmMain *>(&f)))
            ++n;
    return n;
}

} // namespace

// Qt Test calls the private slots in the order they are declared here, so moving a declaration
// changes the order of the tests. A slot whose name ends in _data is not a test: it fills the
// table that the slot of the same name reads with QFETCH.
class TestFenetrePrincipale : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void barreEntiereFenetreEtroite_data();
    void barreEntiereFenetreEtroite();
    void disposition_data();
    void disposition();
    void aiguillage_data();
    void aiguillage();
    void chargementEtVueRejouee();
    void langueMarquee_data();
    void langueMarquee();
    void repetitionIgnoree();
    void aideDepuisFichierLangue();
    void sousCommandesEtVueEnregistree();
    void barresEtCommandes();
    void playlist();
    // Before the stop sequence, which ends the application's event loops for good.
    void imprimanteRetenue();
    void arretEtPlacement();
    void placementRestaure();
    void fermetureParLeGestionnaire();
    void uneSeuleInstance();
    void raccourciEditionWeb();
    void texteEtatTelQueTape_data();
    void texteEtatTelQueTape();
    void texteEtatLongCoupe();
    void deroulantesOuvertes_data();
    void deroulantesOuvertes();
    void boutonsNommes();
    void commandesCacheesAuClavier();
    void couleursNommees();
    void barreSuitLaPage_data();
    void barreSuitLaPage();
    void clesRejoueesInvalides_data();
    void clesRejoueesInvalides();

private:
    // The window refers to m_programme, so a test must let go of it before cleanup() runs; a local
    // unique_ptr does that when the function returns, even on a failed check.
    std::unique_ptr<FrmMain> nouvelleFenetre();
    // Declared before m_programme, which is built from it: members are destroyed in reverse order,
    // so the program goes first here as it does in cleanup().
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<Programme> m_programme;
};

void TestFenetrePrincipale::initTestCase() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

// Runs before each row, not just before each function, so settings written by one row do not reach
// the next. When the check fails, Qt Test skips the test function, which can therefore use
// m_programme without testing it for null.
void TestFenetrePrincipale::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    m_programme = ProgrammeEssai(*m_env);
    QVERIFY(m_programme);
}

void TestFenetrePrincipale::cleanup()
{
    // The answering function set by a test may hold references to that test's local variables, as
    // the one in clesRejoueesInvalides does, so it is dropped before anything else can ask a
    // question.
    mMain::DefinirRepondeur({});
    // The program goes before the environment it was built on.
    m_programme.reset();
    m_env.reset();
}

// Each call loads a new window from the settings as they stand. What a test must have read at load
// time, such as a placement, a language or a saved view, has to be written before the call.
std::unique_ptr<FrmMain> TestFenetrePrincipale::nouvelleFenetre() { return ChargerFenetreEssai(*m_programme); }

void TestFenetrePrincipale::barreEntiereFenetreEtroite_data()
{
    // Widths are in pixels. "etroite" tells whether at least one caption has to give way at that
    // width; how many do is left to the toolbar.
    QTest::addColumn<int>("largeur");
    QTest::addColumn<bool>("etroite");
    QTest::newRow("wide") << 1400 << false;
    QTest::newRow("900 pixels") << 900 << true;
    QTest::newRow("the smallest window") << 800 << true;
}

// However narrow the window, every command of the main toolbar stays in view: the last ones
// show their icon alone, their caption still their tooltip and accessible name.
void TestFenetrePrincipale::barreEntiereFenetreEtroite()
{
    QFETCH(int, largeur);
    QFETCH(bool, etroite);
    auto f = nouvelleFenetre();
    f->show();
    f->resize(largeur, 700);
    auto *barre = f->cmdBar(0)->findChild<QToolBar *>();
    QVERIFY(barre);
    // Looks the button up again at each call, from the command's key, so that the checks read its
    // present style and place. The main toolbar's commands are "A:0" to "A:7".
    auto bouton = [&](int i) {
        return qobject_cast<QToolButton *>(
            barre->widgetForAction(f->commandes().commande(QStringLiteral("A:%1").arg(i))));
    };
    // The commands showing their icon alone, in bar order.
    auto iconesSeules = [&] {
        QStringList cles;
        for (int i = 0; i <= 7; ++i)
            if (bouton(i)->toolButtonStyle() == Qt::ToolButtonIconOnly)
                cles << QStringLiteral("A:%1").arg(i);
        return cles;
    };
    // Resizing reaches the toolbar through events, so the checks wait for its width to follow
    // before reading the style of its buttons.
    QTRY_COMPARE(barre->width(), largeur);
    // True when exactly one side holds: a wide window has an empty list, a narrow one a list with
    // something in it.
    QTRY_VERIFY(iconesSeules().isEmpty() != etroite);
    // The captions go from the right: the last commands, up to "Aide".
    const QStringList seules = iconesSeules();
    // The commands without caption must form one run ending at "A:7". With three of them, k = 0
    // gives 8 - 3 + 0 = 5, so the list has to be "A:5", "A:6", "A:7"; a gap or a run starting from
    // the left fails.
    for (qsizetype k = 0; k < seules.size(); ++k)
        QCOMPARE(seules[k], QStringLiteral("A:%1").arg(8 - seules.size() + k));
    for (int i = 0; i <= 7; ++i) {
        Commande *c = f->commandes().commande(QStringLiteral("A:%1").arg(i));
        QTRY_VERIFY(bouton(i)->isVisible());
        // The button must end short of the window's edge by 90 twips, which is 6 pixels at the 15
        // twips a pixel seen in placementRestaure: in a window of 800, its right side stays below
        // 794. The key is printed on failure to tell which button went too far.
        QTRY_VERIFY2(bouton(i)->geometry().right() < largeur - PixelsDepuisTwips(90), qPrintable(c->Key()));
        QVERIFY(!bouton(i)->toolTip().isEmpty());
        // The name is compared with the caption for all eight buttons, so one reduced to its icon
        // must still be read aloud like the others.
        QCOMPARE(QAccessible::queryAccessibleInterface(bouton(i))->text(QAccessible::Name),
                 DeclarationLibelles::TexteAffiche(c->Caption()).trimmed());
    }
    // Wide again, every caption is back.
    f->resize(1400, 700);
    QTRY_COMPARE(iconesSeules(), QStringList());
}

void TestFenetrePrincipale::disposition_data()
{
    // Lengths are in twips. "zone" is the width and height left to the pages, joined by a dash;
    // "hautSousBarre" is the top of the sub-toolbars and "hauteurPage0" the height of a page that
    // has one.
    QTest::addColumn<bool>("outils");
    QTest::addColumn<bool>("etat");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<qint64>("hautSousBarre");
    QTest::addColumn<qint64>("hauteurPage0");
    // 15360 x 11520, T = 1300 with the toolbar (420 high), S = 375.
    QTest::newRow("everything shown") << true << true << QStringLiteral("15360-9845") << qint64(11520 - 375 - 495 - 80)
                                      << qint64(11520 - 375 - 1300 - 495);
    // Without the 420 of the toolbar, T falls to 880 and the pages gain as much: 9845 becomes
    // 10265. The sub-toolbars keep their top, as they are placed from the bottom of the window.
    QTest::newRow("toolbar hidden") << false << true << QStringLiteral("15360-10265") << qint64(11520 - 375 - 495 - 80)
                                    << qint64(11520 - 375 - 880 - 495);
    // With the status bar hidden, S no longer counts in the zone, 11520 - 1300 = 10220, and the
    // sub-toolbars come down to 60 above the bottom edge.
    QTest::newRow("status bar hidden") << true << false << QStringLiteral("15360-10220") << qint64(11520 - 60 - 495)
                                       << qint64(11520 - 1300 - 495);
}

void TestFenetrePrincipale::disposition()
{
    QFETCH(bool, outils);
    QFETCH(bool, etat);
    QFETCH(QString, zone);
    QFETCH(qint64, hautSousBarre);
    QFETCH(qint64, hauteurPage0);
    // The layout is computed from plain numbers, so the result depends neither on a screen nor on
    // a font.
    MesuresFenetre m;
    m.largeur = 15360;
    m.hauteur = 11520;
    m.haut = 360;
    m.barreOutils = 420;
    m.barreMenu = 295;
    m.tube = 225;
    m.sousBarres.fill(495);
    m.afficherBarreOutils = outils;
    m.afficherBarreEtat = etat;
    const DispositionPages d = CalculerDisposition(m);
    QCOMPARE(d.TailleZone, zone);
    QCOMPARE(d.hauteurPage[0], hauteurPage0);
    // Sub-toolbars 2 to 7 share one place, since the window shows them in turn and not side by
    // side.
    for (int i = 2; i < 8; ++i)
        QCOMPARE(d.hautSousBarre[size_t(i)], hautSousBarre);
    // Pages without a sub-toolbar reach down to the status panel.
    QCOMPARE(d.hauteurPage[6], hauteurPage0 + 495);
    // The status panel's top is 11085 in all three rows: hiding the panel changes the room given
    // to the pages, not the place computed for it.
    QCOMPARE(d.hautBarreEtat, qint64(11520 - 60 - 375));
}

void TestFenetrePrincipale::aiguillage_data()
{
    // Key, then the expected route: its kind, page and label number, with -1 where there is none.
    // The last two columns are two ways of remembering a view: "stocke" when the key itself is
    // kept, "vue" when VueEnregistree() gives the key to keep. No row has both.
    QTest::addColumn<QString>("cle");
    QTest::addColumn<int>("genre");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("libelle");
    QTest::addColumn<bool>("stocke");
    QTest::addColumn<QString>("vue");
    using G = Route::Genre;
    QTest::newRow("A:0") << "A:0" << int(G::Page) << 0 << 67 << false << "A:0";
    // A sort order is a view of page 0: it names no new page or label but is kept under its own
    // key.
    QTest::newRow("T:3") << "T:3" << int(G::Vue) << 0 << -1 << true << "";
    QTest::newRow("SM:0") << "SM:0" << int(G::Page) << 10 << 68 << true << "";
    QTest::newRow("SM:3") << "SM:3" << int(G::Page) << 13 << 277 << true << "";
    QTest::newRow("PM:1") << "PM:1" << int(G::Page) << 8 << 73 << true << "";
    QTest::newRow("STATS") << "STATS" << int(G::Page) << 3 << 7 << false << "STATS";
    QTest::newRow("PRINT") << "PRINT" << int(G::Page) << 4 << 32 << true << "";
    QTest::newRow("A:5") << "A:5" << int(G::Page) << 5 << 284 << false << "A:5";
    QTest::newRow("HELPTOPICS") << "HELPTOPICS" << int(G::Page) << 7 << 19 << true << "";
    QTest::newRow("Playlist") << "Playlist" << int(G::Page) << 15 << 54 << true << "";
    // A sub-command goes to a page without showing it, and what is kept is the key of the view it
    // belongs to: after "P:3" the next start opens "A:2". "S:2" below has no such view and leaves
    // the saved one alone.
    QTest::newRow("P:3") << "P:3" << int(G::SousCommande) << 2 << -1 << false << "A:2";
    QTest::newRow("S:2") << "S:2" << int(G::SousCommande) << 3 << -1 << false << "";
    QTest::newRow("I:4") << "I:4" << int(G::SousCommande) << 4 << -1 << false << "A:4";
    QTest::newRow("C:6") << "C:6" << int(G::SousCommande) << 5 << -1 << false << "A:5";
    QTest::newRow("M:1") << "M:1" << int(G::SousCommande) << 12 << -1 << false << "SM:2";
    QTest::newRow("M:3 is no sub-command") << "M:3" << int(G::Aucune) << -1 << -1 << false << "";
    QTest::newRow("NEW") << "NEW" << int(G::Action) << -1 << -1 << false << "";
    QTest::newRow("Skins: 2") << "Skins: 2" << int(G::Apparence) << -1 << -1 << false << "";
    // Opening the drop-down leads nowhere by itself, yet VueEnregistree() still answers with the
    // key.
    QTest::newRow("A:1 drop-down") << "A:1" << int(G::Aucune) << -1 << -1 << false << "A:1";
}

void TestFenetrePrincipale::aiguillage()
{
    QFETCH(QString, cle);
    QFETCH(int, genre);
    QFETCH(int, page);
    QFETCH(int, libelle);
    QFETCH(bool, stocke);
    QFETCH(QString, vue);
    // Both functions take only the key, so no window is needed and the table can be checked on its
    // own.
    const Route r = RouteCommande(cle);
    QCOMPARE(int(r.genre), genre);
    QCOMPARE(r.page, page);
    QCOMPARE(r.libelle, libelle);
    QCOMPARE(r.stocker, stocke);
    QCOMPARE(VueEnregistree(cle), vue);
}

void TestFenetrePrincipale::chargementEtVueRejouee()
{
    // First start: catalogue page with its sub-toolbar, default view stored.
    auto f = nouvelleFenetre();
    // Nothing has been saved yet in this environment, so what follows is what the program falls
    // back on without settings.
    QVERIFY(f);
    QCOMPARE(f->PageCourante(), 0);
    QVERIFY(f->page(0)->isVisibleTo(f.get()));
    QCOMPARE(pagesVisibles(*f), 1);
    QVERIFY(f->cmdBar(2)->isVisibleTo(f.get()));
    QCOMPARE(f->SB()->Caption(), QStringLiteral("      Ma Ririvovava"));
    // 2 is the maximised state, the value arretEtPlacement finds in the settings for such a
    // window; 0 is the normal one.
    QVERIFY(f->EtatFenetre() == 2);
    QVERIFY(!Partage::TailleZone().isEmpty());
    QCOMPARE(m_programme->reglages().lire(QStringLiteral("Tris"), QStringLiteral("Tri")), QStringLiteral("A:0"));

    // The saved view comes back at the next load.
    f->ExecuterCommande(QStringLiteral("PM:1"));
    QCOMPARE(m_programme->reglages().lire(QStringLiteral("Tris"), QStringLiteral("Tri")), QStringLiteral("PM:1"));
    // The first window is gone before the second is built, as between two runs; only the settings
    // link them.
    f.reset();
    auto g = nouvelleFenetre();
    // "PM:1" leads to page 8, which has no sub-toolbar: numbers 2 to 7 must all be hidden,
    // including number 2, shown at the first start.
    QCOMPARE(g->PageCourante(), 8);
    QVERIFY(g->page(8)->isVisibleTo(g.get()));
    QCOMPARE(pagesVisibles(*g), 1);
    for (int i = 2; i < 8; ++i)
        QVERIFY(!g->cmdBar(i)->isVisibleTo(g.get()));
}

void TestFenetrePrincipale::langueMarquee_data()
{
    // The "Version" menu marks the language of the texts in force, from the first start on.
    QTest::addColumn<QString>("enVigueur"); // the file copied to defaut.lng; none: no defaut.lng
    QTest::addColumn<QString>("choisie");   // the language chosen before, by its caption
    QTest::addColumn<QString>("marquee");
    QTest::newRow("first start, built-in French") << ""
                                                  << ""
                                                  << "Français";
    QTest::newRow("first start, French file") << "Français"
                                              << ""
                                              << "Français";
    QTest::newRow("first start, English file") << "English"
                                               << ""
                                               << "English";
    QTest::newRow("chosen before") << "Français"
                                   << "English"
                                   << "English";
}

void TestFenetrePrincipale::langueMarquee()
{
    QFETCH(QString, enVigueur);
    QFETCH(QString, choisie);
    QFETCH(QString, marquee);
    const DossierProgramme &dossier = m_programme->dossier();
    const QString defaut = dossier.fichier(QLatin1String(kFichierLangue));
    // QFile::copy() does not overwrite, so a file already there would make the copy below fail.
    // The row without a language in force needs the file gone as well.
    QFile::remove(defaut);
    if (!enVigueur.isEmpty())
        QVERIFY(QFile::copy(dossier.fichier(QStringLiteral("langues/") + enVigueur + QStringLiteral(".lng")), defaut));
    // The language commands follow the list of languages: English is "VERSION:1".
    if (!choisie.isEmpty())
        m_programme->reglages().ecrire(QStringLiteral("Langues"), QStringLiteral("Langue"),
                                       choisie == QLatin1String("English") ? QStringLiteral("VERSION:1")
                                                                           : QStringLiteral("VERSION:2"));
    auto f = nouvelleFenetre();
    // Gathers the captions of all the marked language commands instead of looking at one.
    // Comparing with a list of one item then checks two things together: the right language is
    // marked, and no other is.
    QStringList marquees;
    for (Commande *c : f->commandes().toutes())
        if (c->Key().startsWith(QLatin1String("VERSION:")) && c->isChecked())
            marquees << c->Caption();
    QCOMPARE(marquees, QStringList{marquee});
}

void TestFenetrePrincipale::repetitionIgnoree()
{
    auto f = nouvelleFenetre();
    auto *video = static_cast<CatalogueEssai *>(f->page(0));
    // Loading has already sent the page its first view, so the record is emptied to hold only what
    // this test sends.
    video->recues.clear();
    // The first choice of the view goes all the way: the page receives 2, the number after "T:",
    // the status text changes and the key is saved.
    f->ExecuterCommande(QStringLiteral("T:2"));
    QCOMPARE(video->recues, QList<int>{2});
    QCOMPARE(f->SB()->Caption(), QStringLiteral("      Tri par Réalisateur  "));
    QCOMPARE(m_programme->reglages().lire(QStringLiteral("Tris"), QStringLiteral("Tri")), QStringLiteral("T:2"));
    // The current view chosen again does nothing, not even a status text.
    f->SB()->setCaption(QStringLiteral("x"));
    f->ExecuterCommande(QStringLiteral("T:2"));
    QCOMPARE(video->recues, QList<int>{2});
    QCOMPARE(f->SB()->Caption(), QStringLiteral("x"));
    // "A:0" while a catalogue view is current does nothing either.
    f->ExecuterCommande(QStringLiteral("A:0"));
    QCOMPARE(video->recues, QList<int>{2});
    QCOMPARE(f->SB()->Caption(), QStringLiteral("x"));
    // During a replay the same command runs fully.
    Partage::DefinirChargementEnCours(true);
    f->ExecuterCommande(QStringLiteral("T:2"));
    Partage::DefinirChargementEnCours(false);
    QCOMPARE(video->recues, (QList<int>{2, 2}));
    // After another page, "A:0" shows the film list.
    f->ExecuterCommande(QStringLiteral("SM:0"));
    QCOMPARE(f->PageCourante(), 10);
    f->ExecuterCommande(QStringLiteral("A:0"));
    QCOMPARE(f->PageCourante(), 0);
    QCOMPARE(video->recues, (QList<int>{2, 2, 0}));
}

void TestFenetrePrincipale::aideDepuisFichierLangue()
{
    // A language file's texts lose their closing blank ("Aide de "): the title stays apart.
    QFile langue(m_env->dossierProgramme() + QStringLiteral("/defaut.lng"));
    QVERIFY(langue.open(QIODevice::WriteOnly));
    // 19 is the number of the label that "HELPTOPICS" puts in the status bar. Its text ends with a
    // blank, which is lost on reading, so the blank before the title must come from the program:
    // "Aide de" + " " + "Cinelarix".
    langue.write("19:#:Aide de \r\n");
    // Closed before the labels are loaded, so that the text has left the buffer and can be read
    // from the disk.
    langue.close();
    QVERIFY(DeclarationLibelles::ChargerLibelles(DossierProgramme(m_env->dossierProgramme())));
    auto f = nouvelleFenetre();
    f->ExecuterCommande(QStringLiteral("HELPTOPICS"));
    // The labels are shared beyond this window. The file is removed and the labels loaded again
    // before the comparison, because a failed QCOMPARE returns at once and would leave the altered
    // text to the tests that follow.
    QFile::remove(langue.fileName());
    DeclarationLibelles::ChargerLibelles(DossierProgramme(m_env->dossierProgramme()));
    QCOMPARE(f->SB()->Caption(), QStringLiteral("      Aide de Cinelarix"));
}

void TestFenetrePrincipale::sousCommandesEtVueEnregistree()
{
    auto f = nouvelleFenetre();
    auto *prets = static_cast<PageEssai *>(f->page(2));
    auto *stats = static_cast<PageEssai *>(f->page(3));
    // The sub-command reaches page 2 while page 0 stays in view, and the saved view becomes "A:2"
    // and not "P:3": a start must open a page, not run an action again.
    f->ExecuterCommande(QStringLiteral("P:3"));
    QCOMPARE(prets->recues, QList<int>{3});
    QCOMPARE(f->PageCourante(), 0); // a sub-command changes no page
    QCOMPARE(m_programme->reglages().lire(QStringLiteral("Tris"), QStringLiteral("Tri")), QStringLiteral("A:2"));
    QCOMPARE(pagesVisibles(*f), 1);

    // Sets a known saved view first, so that the check after "S:2" can tell "left alone" from
    // "written": the setting must still be "T:1".
    f->ExecuterCommande(QStringLiteral("T:1"));
    f->ExecuterCommande(QStringLiteral("S:2"));
    QCOMPARE(stats->recues, QList<int>{2});
    QCOMPARE(f->PageCourante(), 0);
    QCOMPARE(m_programme->reglages().lire(QStringLiteral("Tris"), QStringLiteral("Tri")), QStringLiteral("T:1"));

    // Unlike "P:3", this one shows page 2. The sub-toolbar changes with it, number 6 replacing
    // number 2, and a single page stays in view.
    f->ExecuterCommande(QStringLiteral("PM:0"));
    QCOMPARE(f->PageCourante(), 2);
    QVERIFY(prets->isVisibleTo(f.get()));
    QVERIFY(f->cmdBar(6)->isVisibleTo(f.get()));
    QVERIFY(!f->cmdBar(2)->isVisibleTo(f.get()));
    QCOMPARE(pagesVisibles(*f), 1);
    QCOMPARE(f->SB()->Caption(), QStringLiteral("      Gestion de prêt"));

    // "I:0" and "GENERWEB" sit on the same bar, so going from one edition to the other shows and
    // hides single commands. Both directions are tried, as a command hidden by "ED:1" must come
    // back with "ED:0".
    f->ExecuterCommande(QStringLiteral("ED:1"));
    QVERIFY(!f->commandes().commande(QStringLiteral("I:0"))->isVisible());
    QVERIFY(f->commandes().commande(QStringLiteral("GENERWEB"))->isVisible());
    QCOMPARE(f->SB()->Caption(), QStringLiteral("      Edition Web - Modèle : 01"));
    f->ExecuterCommande(QStringLiteral("ED:0"));
    QVERIFY(f->commandes().commande(QStringLiteral("I:0"))->isVisible());
    QVERIFY(!f->commandes().commande(QStringLiteral("INTERFACEWEB2"))->isVisible());
    QVERIFY(f->cmdBar(5)->isVisibleTo(f.get()));
}

void TestFenetrePrincipale::barresEtCommandes()
{
    auto f = nouvelleFenetre();
    Commandes &c = f->commandes();
    // The order counts as much as the content, since the bar shows its commands in the order of
    // this list.
    QCOMPARE(c.barre(QStringLiteral("MENUIMP"))->commandes,
             (QStringList{"I:-1", "I:2", "I:0", "I:3", "I:4", "I:1", "INTERFACEWEB2", "GENERWEB"}));
    QCOMPARE(c.barre(QStringLiteral("MENUSTAT"))->commandes.size(), 7);
    // These are disabled as soon as the window is loaded, before any page has had something
    // selected.
    for (const char *cle : {"P:1", "P:2", "P:3", "P:4", "M:0"})
        QVERIFY(!c.commande(QLatin1String(cle))->isEnabled());
    QVERIFY(c.commande(QStringLiteral("STANDARD"))->isChecked());
    QVERIFY(c.commande(QStringLiteral("STATUSBAR"))->isChecked());
    // One object per command, found whatever the case of the key.
    QCOMPARE(c.commande(QStringLiteral("onglet: 0")), c.commande(QStringLiteral("Onglet: 0")));
    // The key counts from 0 and the text from 1, so "Skins: 0" reads "01". The tooltip is the name
    // given in the list of appearances.
    QCOMPARE(c.commande(QStringLiteral("Skins: 0"))->text(), QStringLiteral("Style N° 01"));
    QCOMPARE(c.commande(QStringLiteral("Skins: 0"))->toolTip(), QStringLiteral("Cadre 0"));
    QCOMPARE(c.barre(QStringLiteral("VERSIONS"))->commandes, (QStringList{"VERSION:1", "VERSION:2"}));
    QCOMPARE(c.commande(QStringLiteral("VERSION:2"))->text(), QStringLiteral("Français"));
    // The value after the colon is hexadecimal, with red in the lowest byte: 66FF is 102 x 256 +
    // 255 = 26367, that is red 255, green 102, blue 0.
    QCOMPARE(c.commande(QStringLiteral("FORECOLOUR:&H66FF"))->ColourValue(), qint64(26367));
    QCOMPARE(c.commande(QStringLiteral("FORECOLOUR:&H66FF"))->toolTip(), QStringLiteral("Orange"));
    QCOMPARE(c.barre(QStringLiteral("COLOUR"))->commandes.size(), 44);
    QCOMPARE(c.commande(QStringLiteral("T:4"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F6));
    QCOMPARE(c.commande(QStringLiteral("SAVE"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    QVERIFY(c.commande(QStringLiteral("ED:0"))->shortcut().isEmpty());
    QCOMPARE(c.commande(QStringLiteral("NEW"))->toolTip(), QStringLiteral("Nouvelle base"));
    QCOMPARE(f->cmdBar(0)->barreAffichee(), QStringLiteral("MENU"));
    QCOMPARE(f->cmdBar(7)->barreAffichee(), QStringLiteral("MENUMOVIECOVERS"));
    // A click on a menu command goes to the dispatcher.
    c.commande(QStringLiteral("SM:4"))->trigger();
    QCOMPARE(f->PageCourante(), 11);
}

void TestFenetrePrincipale::playlist()
{
    auto f = nouvelleFenetre();
    // A second access to the database the program writes to. Each call of lignes() runs the query
    // again, so it counts what has really been stored.
    Base base = Base::ouvrir(m_programme->catalogue());
    auto lignes = [&base] { return base.valeur(QStringLiteral("SELECT count(*) FROM Playlist")).toInt(); };
    // No current film: nothing is written, the page is still marked.
    f->ExecuterCommande(QStringLiteral("AJOUTPLAY"));
    QCOMPARE(lignes(), 0);
    QVERIFY(Partage::PlaylistAMettreAJour());
    // The key is given with a leading blank; it must be stored as the number 5, and it reads back
    // further down as "5".
    Partage::DefinirCleFilmCourant(QStringLiteral(" 5"));
    f->ExecuterCommande(QStringLiteral("AJOUTPLAY"));
    // Adding the same film twice leaves one row.
    f->ExecuterCommande(QStringLiteral("AJOUTPLAY"));
    QCOMPARE(lignes(), 1);
    QCOMPARE(base.valeur(QStringLiteral("SELECT Cle FROM Playlist")).toInt(), 5);
    // Taken down so that the last check of this part proves that removing a film raises the mark
    // again.
    Partage::DefinirPlaylistAMettreAJour(false);
    f->ExecuterCommande(QStringLiteral("SUPPPLAY"));
    QCOMPARE(lignes(), 0);
    // Removing a film that is not in the list is accepted and changes nothing.
    f->ExecuterCommande(QStringLiteral("SUPPPLAY"));
    QCOMPARE(lignes(), 0);
    QVERIFY(Partage::PlaylistAMettreAJour());
    // A catalogue menu's entries act on the film it was opened on, not on the current film.
    auto *catalogue = f->findChild<CatalogueEssai *>();
    QVERIFY(catalogue);
    // From here the menu's film, 8, differs from the current one, 5. The query joins all the keys,
    // so "8" means that film 8 alone was added; a wrong choice would give "5".
    catalogue->filmMenu = 8;
    f->ExecuterCommande(QStringLiteral("AJOUTPLAY"));
    QCOMPARE(base.valeur(QStringLiteral("SELECT group_concat(Cle) FROM Playlist")).toString(), QStringLiteral("8"));
    QCOMPARE(Partage::CleFilmCourant(), QStringLiteral("5"));
    // Film 8 is the only row, so an empty table shows that the removal follows the menu's film as
    // well.
    f->ExecuterCommande(QStringLiteral("SUPPPLAY"));
    QCOMPARE(lignes(), 0);
}

void TestFenetrePrincipale::arretEtPlacement()
{
    auto f = nouvelleFenetre();
    Reglages &r = m_programme->reglages();
    const DossierProgramme &dossier = m_programme->dossier();
    // An HTML catalogue without its seal, which the program did not keep, goes too (a kept one
    // stays: tst_pagegardee).
    for (const QString &nom : mMain::FichiersTemporaires() + QStringList{QStringLiteral("templates/temp.htm")}) {
        QDir().mkpath(QFileInfo(dossier.fichier(nom)).absolutePath());
        QFile fichier(dossier.fichier(nom));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
    }
    // A second settings file with a marker and an unrelated entry. The stop must delete the whole
    // file, not just the marker.
    Reglages marqueur(Reglages::fichierDe(QStringLiteral("Quarn")));
    marqueur.ecrire(QStringLiteral("Param"), QStringLiteral("ok"), QStringLiteral("ok"));
    marqueur.ecrire(QStringLiteral("Autre"), QStringLiteral("x"), QStringLiteral("y"));
    QVERIFY(marqueur.enregistrer());

    // Maximised: only the state is written; the earlier position stays.
    r.ecrire(QStringLiteral("Screen"), QStringLiteral("Left"), QStringLiteral("1234"));
    mMain::Arreter(*f, *m_programme);
    // Read again from the disk through a new object: the settings in memory would not show whether
    // the stop has saved them.
    Reglages relu(Reglages::fichierDe(QStringLiteral("Cinelarix")));
    QCOMPARE(relu.lire(QStringLiteral("Screen"), QStringLiteral("WindowState")), QStringLiteral("2"));
    QCOMPARE(relu.lire(QStringLiteral("Screen"), QStringLiteral("Left")), QStringLiteral("1234"));
    for (const QString &nom : mMain::FichiersTemporaires())
        QVERIFY2(!QFile::exists(dossier.fichier(nom)), qPrintable(nom));
    QVERIFY(!QFile::exists(dossier.fichier(QStringLiteral("templates/temp.htm"))));
    QVERIFY(!QFile::exists(Reglages::fichierDe(QStringLiteral("Quarn"))));
    QVERIFY(!f->isVisible());

    // Normal, then minimised: the normal place is written, never a minimised state.
    auto g = nouvelleFenetre();
    // The settings now say maximised, so the new window loads that way. It has to be normal before
    // the geometry below can become its normal place.
    g->Restaurer();
    g->setGeometry(30, 45, 600, 450);
    // Minimising comes after the geometry, so that the stop has to find the normal place behind
    // the present state.
    g->setWindowState(Qt::WindowMinimized);
    mMain::Arreter(*g, *m_programme);
    Reglages relu2(Reglages::fichierDe(QStringLiteral("Cinelarix")));
    // 0 is the normal state. At 15 twips a pixel, the left side of 30 pixels is written as 450 and
    // the width of 600 as 9000.
    QCOMPARE(relu2.lire(QStringLiteral("Screen"), QStringLiteral("WindowState")), QStringLiteral("0"));
    QCOMPARE(relu2.lire(QStringLiteral("Screen"), QStringLiteral("Left")), QStringLiteral("450"));
    QCOMPARE(relu2.lire(QStringLiteral("Screen"), QStringLiteral("Width")), QStringLiteral("9000"));
}

void TestFenetrePrincipale::placementRestaure()
{
    Reglages &r = m_programme->reglages();
    // All five values are written before the window is built, as they are read once, during
    // loading.
    r.ecrire(QStringLiteral("Screen"), QStringLiteral("WindowState"), QStringLiteral("0"));
    r.ecrire(QStringLiteral("Screen"), QStringLiteral("Left"), QStringLiteral("300"));
    r.ecrire(QStringLiteral("Screen"), QStringLiteral("Top"), QStringLiteral("150"));
    r.ecrire(QStringLiteral("Screen"), QStringLiteral("Width"), QStringLiteral("9000"));
    r.ecrire(QStringLiteral("Screen"), QStringLiteral("Height"), QStringLiteral("6000"));
    auto f = nouvelleFenetre();
    QCOMPARE(f->EtatFenetre(), 0);
    // The way back from twips to pixels: 300 / 15 = 20, 150 / 15 = 10, 9000 / 15 = 600 and 6000 /
    // 15 = 400.
    QCOMPARE(f->geometry(), QRect(20, 10, 600, 400));

    // A place off every screen comes back onto one.
    r.ecrire(QStringLiteral("Screen"), QStringLiteral("Left"), QStringLiteral("90000"));
    auto g = nouvelleFenetre();
    QVERIFY(g->screen()->availableGeometry().contains(g->geometry()));
}

void TestFenetrePrincipale::fermetureParLeGestionnaire()
{
    auto f = nouvelleFenetre();
    QSignalSpy demande(f.get(), &FrmMain::quitterDemande);
    // close() returns false because the window refuses the event: it only asks to quit through the
    // signal and stays open until the stop sequence hides it.
    QVERIFY(!f->close());
    QCOMPARE(demande.size(), 1);
    QVERIFY(f->isVisible());
    // The command takes the same path as the window manager's button: one more signal, and no stop
    // carried out by the window itself.
    f->ExecuterCommande(QStringLiteral("EXIT"));
    QCOMPARE(demande.size(), 2);
}

void TestFenetrePrincipale::uneSeuleInstance()
{
    // The result is a temporary, gone at the end of the statement, yet the next attempt finds the
    // lock taken: the lock is held apart from it, until LibererVerrous().
    QVERIFY(mMain::PrendreVerrouInstance().pris());
    QCOMPARE(mMain::PrendreVerrouInstance().etat, mMain::Verrou::Etat::TenuAilleurs);
    mMain::LibererVerrous();
    QVERIFY(mMain::PrendreVerrouInstance().pris());
    // Let go at the end too, so that the lock does not outlast this test in the process.
    mMain::LibererVerrous();
}

void TestFenetrePrincipale::clesRejoueesInvalides_data()
{
    // "section/key=value", as a hand-edited or damaged settings file holds it.
    QTest::addColumn<QString>("reglage");
    // The values are keys of real commands put where they must not be replayed: an action or a
    // sub-command as a view, a view as a tab style. Being a known key is therefore not enough;
    // each setting accepts its own kind.
    QTest::newRow("view NEW") << "Tris/Tri=NEW";
    QTest::newRow("view EXIT") << "Tris/Tri=EXIT";
    QTest::newRow("view About") << "Tris/Tri=HELP:ABOUT";
    QTest::newRow("view a sub-command") << "Tris/Tri=P:3";
    QTest::newRow("menu style About") << "Style/Style=HELP:ABOUT";
    QTest::newRow("menu style EXIT") << "Style/Style=EXIT";
    QTest::newRow("frame NEW") << "SKINS/Skins=NEW";
    QTest::newRow("background EXIT") << "SKINS/Fond=EXIT";
    QTest::newRow("tab style a view") << "SKINS/Onglet=PM:1";
    QTest::newRow("web template mark") << "SKINS/INTERFACEWEBIndex=STATUSBAR";
}

void TestFenetrePrincipale::clesRejoueesInvalides()
{
    QFETCH(QString, reglage);
    Reglages &r = m_programme->reglages();
    // Cuts at "=" first, then at "/". "Tris/Tri=HELP:ABOUT" gives section "Tris", key "Tri" and
    // value "HELP:ABOUT"; the colon plays no part in the cutting.
    const QString chemin = reglage.section(QLatin1Char('='), 0, 0);
    r.ecrire(chemin.section(QLatin1Char('/'), 0, 0), chemin.section(QLatin1Char('/'), 1),
             reglage.section(QLatin1Char('='), 1));
    // Hides the status bar from the start, so that a replayed "STATUSBAR" would show up in the
    // last check as a changed mark.
    r.ecrire(QStringLiteral("Style"), QStringLiteral("Statusbar"), QStringLiteral("False"));
    QStringList questions;
    // Answers yes to everything: if the replay did ask something, the action would go ahead and
    // show in the other checks instead of stopping quietly.
    mMain::DefinirRepondeur([&questions](const QString &message, const QString &) {
        questions << message;
        return true;
    });
    // A window opened by the replay (the About box) is counted and closed.
    int fenetresModales = 0;
    // A modal window keeps Charger() from returning, so nothing after the call could close it. The
    // timer still fires inside the window's own event loop, and closing it there turns a blocked
    // test into a failed count.
    QTimer garde;
    connect(&garde, &QTimer::timeout, this, [&fenetresModales] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            ++fenetresModales;
            w->close();
        }
    });
    garde.start(10);
    // Built step by step and not with nouvelleFenetre(), because the signal spy and the question
    // handler must be in place before Charger() replays the settings.
    std::unique_ptr<FrmMain> f(new FrmMain(*m_programme, FabriquePagesEssai));
    QSignalSpy quitter(f.get(), &FrmMain::quitterDemande);
    mMain::InstallerQuestion(*m_programme, f.get(), [] {});
    ListesApparence listes;
    listes.NomsFonds = {QStringLiteral("Fond")};
    listes.NomsOnglets = {QStringLiteral("Onglet")};
    QVERIFY(f->Charger(listes));
    garde.stop();

    // Nothing but the default is replayed: no question, no window, no quit.
    QCOMPARE(questions, QStringList());
    QCOMPARE(fenetresModales, 0);
    QCOMPARE(quitter.size(), 0);
    QCOMPARE(f->PageCourante(), 0);
    QVERIFY(f->page(0)->isVisibleTo(f.get()));
    QCOMPARE(pagesVisibles(*f), 1);
    // The remaining pages are created but must have received nothing, which catches a replayed
    // sub-command even though it would not change the page in view.
    for (int n = 2; n < kNombrePages; ++n)
        QCOMPARE(static_cast<PageEssai *>(f->page(n))->recues, QList<int>());
    QCOMPARE(Partage::NumSkin(), 1);
    QVERIFY(!f->commandes().commande(QStringLiteral("STATUSBAR"))->isChecked());
}

void TestFenetrePrincipale::raccourciEditionWeb()
{
    auto f = nouvelleFenetre();
    f->show();
    // Qt runs a shortcut only in the active window, so the key is not sent before the window is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    QCOMPARE(f->commandes().commande(QStringLiteral("ED:1"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QTest::keyClick(f.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f->PageCourante(), 9);
}

void TestFenetrePrincipale::texteEtatTelQueTape_data()
{
    // A text given as it stands (a title the film-sheet page downloads) shows as typed; a
    // text of the labels reads as its menu does.
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("libelle");
    QTest::addColumn<QString>("montre");
    // In the labels "&" marks the access key and "&&" stands for one "&". A plain text keeps each
    // "&" it was given, so the first two rows must come out unchanged.
    QTest::newRow("title") << "ROCK & ROLL" << false << "ROCK & ROLL";
    QTest::newRow("title with two") << "A && B&" << false << "A && B&";
    QTest::newRow("label with its access key") << "A &Propos de ..." << true << "A Propos de ...";
    QTest::newRow("label with a literal one") << "N&&B" << true << "N&B";
}

void TestFenetrePrincipale::texteEtatTelQueTape()
{
    QFETCH(QString, texte);
    QFETCH(bool, libelle);
    QFETCH(QString, montre);
    auto f = nouvelleFenetre();
    // The kind of argument decides the reading: a function is taken as a label, whose "&" is
    // interpreted, a string as a text to show as it is. The six blanks in front are added in both
    // cases.
    if (libelle)
        f->texteEtat([texte] { return texte; });
    else
        f->texteEtat(texte);
    QCOMPARE(f->SB()->Caption(), QStringLiteral("      ") + montre);
}

// A message longer than the line ends with "…" at the window's edge; the whole of it is in its
// tooltip and is what a screen reader reads.
void TestFenetrePrincipale::texteEtatLongCoupe()
{
    auto f = nouvelleFenetre();
    // Whether a text is cut depends on the width of the line, so the window is shown before
    // anything is measured.
    f->show();
    const QString court = QStringLiteral("Catalogue sauvegardé.");
    // The text that fits comes first, and must leave no tooltip repeating what can already be
    // read.
    f->texteEtat(court);
    QVERIFY(!f->SB()->CaptionCoupee());
    QVERIFY(f->SB()->toolTip().isEmpty());
    // The list of 46 characters, twenty times over, makes 920 characters, far more than the line
    // holds.
    const QString longue = QStringLiteral("Réparation du catalogue terminée : ") +
                           QStringLiteral("Acteurs, Genres de films, Pays, Réalisateurs, ").repeated(20);
    f->texteEtat(longue);
    QVERIFY(f->SB()->CaptionCoupee());
    // The tooltip carries neither the blanks the status bar puts in front nor the one that ends
    // the last repetition.
    QCOMPARE(f->SB()->toolTip(), longue.trimmed());
    QCOMPARE(QAccessible::queryAccessibleInterface(f->SB())->text(QAccessible::Name), longue.trimmed());
}

void TestFenetrePrincipale::deroulantesOuvertes_data()
{
    QTest::addColumn<QString>("cle");
    QTest::addColumn<QString>("premiere");
    QTest::addColumn<bool>("lecteur");
    // Each drop-down is paired with the command expected at its top and gives two rows, one opened
    // with the mouse and one through accessibility.
    const QList<std::pair<const char *, const char *>> deroulantes{{"A:1", "SM:0"}, {"A:2", "PM:0"}, {"A:4", "ED:0"}};
    for (const auto &[cle, premiere] : deroulantes) {
        QTest::addRow("%s, clic", cle) << cle << premiere << false;
        QTest::addRow("%s, lecteur d'écran", cle) << cle << premiere << true;
    }
}

// A click on the caption, away from the arrow, opens a drop-down of the toolbar, and a screen
// reader opens it as a click does.
void TestFenetrePrincipale::deroulantesOuvertes()
{
    QFETCH(QString, cle);
    QFETCH(QString, premiere);
    QFETCH(bool, lecteur);
    auto f = nouvelleFenetre();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    QToolButton *bouton = nullptr;
    const QList<QToolButton *> boutons = f->findChildren<QToolButton *>();
    // The button is found by its command and not by its text, which changes with the language.
    for (QToolButton *b : boutons)
        if (b->defaultAction() == f->commandes().commande(cle))
            bouton = b;
    QVERIFY(bouton);
    QAction *vue = nullptr;
    QTimer attente;
    // The menu may hold up the call that opens it, so a timer set beforehand looks for it. It
    // notes the first entry, then closes the menu, which lets the test go on.
    connect(&attente, &QTimer::timeout, f.get(), [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            attente.stop();
            vue = menu->actions().value(0);
            menu->close();
        }
    });
    attente.start(20);
    // First what a reader needs to know that the button opens something: its name, the popup state
    // and the action that shows the menu. Then that action is carried out in place of a click.
    if (lecteur) {
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(bouton);
        QCOMPARE(interface->text(QAccessible::Name), bouton->text());
        QVERIFY(interface->state().hasPopup);
        QAccessibleActionInterface *actions = interface->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
        actions->doAction(QAccessibleActionInterface::showMenuAction());
    } else {
        // Half the height in both directions falls near the left end of the button, as far as can
        // be from the arrow on the right.
        QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(bouton->height() / 2, bouton->height() / 2));
    }
    QTRY_VERIFY(vue);
    QCOMPARE(vue, f->commandes().commande(premiere));
    // Readers find the drop-down under its button, its items named.
    QAccessibleInterface *lu = QAccessible::queryAccessibleInterface(bouton);
    // The menu is closed by now, but it must still be found as the button's only child, and
    // indexOfChild() must lead back to it; readers walk the tree in both directions.
    QCOMPARE(lu->childCount(), 1);
    QAccessibleInterface *menu = lu->child(0);
    QCOMPARE(menu->object(), f->commandes().commande(cle)->menu());
    QCOMPARE(menu->role(), QAccessible::PopupMenu);
    QCOMPARE(lu->indexOfChild(menu), 0);
    QCOMPARE(menu->child(0)->text(QAccessible::Name),
             DeclarationLibelles::TexteAffiche(f->commandes().commande(premiere)->Caption()));
}

void TestFenetrePrincipale::boutonsNommes()
{
    // Margins are room on the bars, not buttons without a name.
    auto f = nouvelleFenetre();
    f->show();
    // The bars must have been laid out for their buttons to be there to look at.
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    QCOMPARE(BoutonsSansNom(*f), QStringList());
}

// In a window too narrow for its toolbar, the commands left out are reached with Tab and Space.
void TestFenetrePrincipale::commandesCacheesAuClavier()
{
    auto f = nouvelleFenetre();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    // The window loads maximised; it is brought back to normal first, so that the width of 300 can
    // take effect.
    f->Restaurer();
    f->resize(300, f->height());
    // The name Qt itself gives to the button that appears at the end of a toolbar when some of its
    // commands do not fit.
    auto *suite = f->cmdBar(0)->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    QVERIFY(suite);
    QTRY_VERIFY(suite->isVisible());
    QVERIFY(suite->focusPolicy() & Qt::TabFocus);
    suite->setFocus();
    QTRY_VERIFY(suite->hasFocus());
    // The last page left out, chosen with the keys.
    QString choisie;
    // Set up before the key is sent, as the menu may keep the keyboard until it closes. It walks
    // the entries from the last one back, stops at the first whose route is a page, makes it the
    // active entry and confirms it with Return.
    const QuandFenetreOuverte choix([&choisie](QWidget &fenetre) {
        auto *menu = qobject_cast<QMenu *>(&fenetre);
        QVERIFY(menu);
        const QList<QAction *> actions = menu->actions();
        for (auto a = actions.crbegin(); a != actions.crend() && choisie.isEmpty(); ++a)
            if (auto *c = qobject_cast<Commande *>(*a); c && RouteCommande(c->Key()).genre == Route::Genre::Page) {
                choisie = c->Key();
                menu->setActiveAction(c);
            }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::keyClick(suite, Qt::Key_Space);
    QTRY_VERIFY(choix.faite());
    QVERIFY(!choisie.isEmpty());
    // The expected page comes from the route of the key chosen, so the test holds whichever
    // commands the width leaves out.
    QTRY_COMPARE(f->PageCourante(), RouteCommande(choisie).page);
}

// The palette's swatches read as their colours, and a reader chooses one as a click does.
void TestFenetrePrincipale::couleursNommees()
{
    auto f = nouvelleFenetre();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    QMenu *palette = f->commandes().menu(QStringLiteral("COLOUR"));
    QVERIFY(palette);
    // popup() returns at once, unlike exec(), so the open palette can be examined from here.
    palette->popup(f->mapToGlobal(QPoint(100, 100)));
    QTRY_VERIFY(palette->isVisible());
    QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(palette);
    QStringList noms, sansNom;
    QAccessibleInterface *rouge = nullptr;
    // Sorts the entries into named and unnamed, leaving separators out, and keeps the one called
    // "Red" for later. An unnamed swatch then shows up in the failure message instead of just
    // making the count wrong.
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface *element = menu->child(i);
        if (element->role() == QAccessible::Separator)
            continue;
        const QString nom = element->text(QAccessible::Name);
        (nom.trimmed().isEmpty() ? sansNom : noms) << nom;
        if (nom == QLatin1String("Red"))
            rouge = element;
        QCOMPARE(element->parent()->object(), palette);
    }
    QCOMPARE(sansNom, QStringList());
    QCOMPARE(noms.size(), 42); // the automatic colour, forty swatches, the custom colour
    QVERIFY(noms.contains(QStringLiteral("Light Turquoise")));
    QVERIFY(rouge);
    QCOMPARE(rouge->role(), QAccessible::MenuItem);
    QVERIFY(rouge->rect().isValid());
    // Pressed through the accessibility interface, without the mouse: the colour must be saved, FF
    // being 255 in the red byte, and the palette must close as it does after a click.
    rouge->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(m_programme->reglages().lire(QStringLiteral("Couleur"), QStringLiteral("Couleur")),
                 QStringLiteral("FORECOLOUR:&HFF"));
    QTRY_VERIFY(!palette->isVisible());
}

void TestFenetrePrincipale::barreSuitLaPage_data()
{
    // Each row: what the user does, one step a line ("key:" a command chosen, else a
    // shortcut); then the main toolbar's command that carries the mark, and the status text.
    QTest::addColumn<QStringList>("etapes");
    QTest::addColumn<QString>("marquee");
    QTest::addColumn<QString>("etat");
    // The shortcut moves the mark from one toolbar command to another, although neither button was
    // clicked.
    QTest::newRow("shortcut") << QStringList{"key:A:4", "key:ED:0", "Ctrl+P"} << "A:2"
                              << "Gestion de prêt";
    QTest::newRow("entry page from the menu") << QStringList{"key:SM:3"} << "A:1"
                                              << "Web Créator";
    QTest::newRow("view by its shortcut") << QStringList{"key:PM:1", "Ctrl+F3"} << "A:0"
                                          << "Tri par Acteur";
    // "A:0" over a sort order keeps that order, so the status text still names it; the command's
    // own toggle must not take the mark away.
    QTest::newRow("the catalogue again over a view") << QStringList{"key:T:1", "key:A:0"} << "A:0"
                                                     << "Tri par Acteur";
    // Triggering a marked command takes its mark off first. As the page does not change, the
    // window has to put the mark back.
    QTest::newRow("the current view again") << QStringList{"key:A:3", "key:A:3"} << "A:3"
                                            << "Statistiques";
    // The play list belongs to none of the toolbar's commands, so "A:6" must lose its mark and no
    // other gain one.
    QTest::newRow("play list") << QStringList{"key:A:6", "key:Playlist"} << QString() << "Playlist";
}

// The mark on the main toolbar and the status text name the page shown, however it came.
void TestFenetrePrincipale::barreSuitLaPage()
{
    QFETCH(QStringList, etapes);
    QFETCH(QString, marquee);
    QFETCH(QString, etat);
    auto f = nouvelleFenetre();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    for (const QString &etape : std::as_const(etapes)) {
        // The prefix is 4 characters long, so "key:ED:0" gives the command "ED:0". A step without
        // it, such as "Ctrl+P", is typed as a key sequence.
        if (etape.startsWith(QLatin1String("key:"))) {
            // As a click does: a toolbar command toggles its own mark first.
            Commande *c = f->commandes().commande(etape.mid(4));
            QVERIFY(c);
            c->trigger();
        } else {
            const QKeySequence touche(etape);
            QTest::keySequence(f.get(), touche);
        }
    }
    // Looks at all eight commands: the expected one must be marked and the others not. With an
    // empty name, none may be.
    for (int i = 0; i < 8; ++i) {
        const QString cle = QStringLiteral("A:%1").arg(i);
        QVERIFY2(f->commandes().commande(cle)->isChecked() == (cle == marquee), qPrintable(cle));
    }
    QCOMPARE(f->SB()->Caption().trimmed(), etat);
}

// The printer chosen with "Configurer l'imprimante" is the one of the next start; the
// dialog says it chooses, not that it prints.
void TestFenetrePrincipale::imprimanteRetenue()
{
    const QString pdf = m_env->racine() + QStringLiteral("/jaquettes.pdf");
    auto f = nouvelleFenetre();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    QString titre, bouton;
    QTimer attente;
    // ExecuterCommande() does not return while the dialog is open, so the timer fills it in from
    // within. It tries again until the dialog is visible, and stops before touching it so that it
    // acts once.
    connect(&attente, &QTimer::timeout, f.get(), [&] {
        auto *dialogue = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialogue || !dialogue->isVisible())
            return;
        attente.stop();
        titre = dialogue->windowTitle();
        bouton = dialogue->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->text();
        // The list and the field are found by the names they have inside Qt's own dialog. The
        // entry is chosen before the file name is typed.
        auto *imprimantes = dialogue->findChild<QComboBox *>(QStringLiteral("printers"));
        QVERIFY(imprimantes);
        imprimantes->setCurrentIndex(imprimantes->count() - 1); // the PDF file
        dialogue->findChild<QLineEdit *>(QStringLiteral("filename"))->setText(pdf);
        dialogue->accept();
    });
    attente.start(20);
    QVERIFY(f->ExecuterCommande(QStringLiteral("PAGESETUP")));
    QCOMPARE(titre, QStringLiteral("Configurer l'imprimante"));
    QCOMPARE(bouton, QStringLiteral("OK"));
    QCOMPARE(m_programme->reglages().lire(QStringLiteral("Imprimante"), QStringLiteral("Fichier")), pdf);
    f.reset();

    // The next start: the program's printer is that file again.
    QPrinter &imprimante = ImprimanteProgramme();
    imprimante.setOutputFileName(QString());
    f = nouvelleFenetre();
    QCOMPARE(imprimante.outputFormat(), QPrinter::PdfFormat);
    QCOMPARE(imprimante.outputFileName(), pdf);

    // A printer no longer installed leaves the one in force.
    Reglages &r = m_programme->reglages();
    // The file is cleared from the settings so that the printer's name is what gets restored.
    r.ecrire(QStringLiteral("Imprimante"), QStringLiteral("Fichier"), QString());
    r.ecrire(QStringLiteral("Imprimante"), QStringLiteral("Nom"), QStringLiteral("Imprimante partie"));
    RestaurerImprimante(r, imprimante);
    QVERIFY(imprimante.printerName() != QLatin1String("Imprimante partie"));
    // The same printer serves the tests that follow, so it is left without an output file.
    imprimante.setOutputFileName(QString());
}

// Supplies main(), which creates the QApplication and runs the slots. The .moc file is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestFenetrePrincipale)
#include "tst_fenetreprincipale.moc"
