/*
 * Drives the main window's look commands and checks their effect on the frame, pages, menus,
 * stored settings and shared state. Most tests build a window over a freshly seeded program
 * folder, trigger a command by its key, then read back the widgets and the settings. Counting
 * pages stand in for the real ones, to show which calls the window makes and how often. Restart
 * tests destroy the window and build another on the same settings. Look state is kept outside the
 * window, so it must be reset before each test.
 */
#include "Aiguillage.h"
#include "Apparence.h"
#include "BarreCommandes.h"
#include "Base.h"
#include "BoutonRuban.h"
#include "Commandes.h"
#include "CommandesApparence.h"
#include "DossierProgramme.h"
#include "FrmMain.h"
#include "GestionSkins.h"
#include "Libelles.h"
#include "OutilsTest.h"
#include "Page.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Programme.h"
#include "Questions.h"
#include "Vb.h"

#include <QAccessible>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QMenu>
#include <QTest>

namespace {

// A page that counts what the shell asks of it.
class PageComptee : public Page {
public:
    using Page::Page;
    void ChargerLib() override { ++textes; }
    // Counts the call and still lets the base class do the restyling, so that fonts and palettes
    // on the page are real.
    void ModifierFonts2(const QString &genre) override
    {
        ++restylages;
        Page::ModifierFonts2(genre);
    }
    void modifierSkins() override { ++bandes; }
    // Numbers are kept in order of arrival: value(0) is what loading asked for, last() the latest
    // choice.
    void ChargerOnglets(int num) override { onglets << num; }
    void SousCommande(int n) override { sousCommandes << n; }
    int textes = 0, restylages = 0, bandes = 0;
    QList<int> onglets, sousCommandes;
};

// A page with two tabs, dressed the way the pages with tabs do it.
class PageOnglets : public Page {
public:
    explicit PageOnglets(Programme &programme) : Page(programme)
    {
        for (int i = 0; i < 2; ++i)
            onglets << new BoutonRuban(fondCentre());
    }
    // Hands its two buttons to the base class, which puts the pictures of the tab style on them.
    void ChargerOnglets(int num) override { ChargerImagesOnglets(num, onglets); }
    QList<BoutonRuban *> onglets;
};

// The page number is ignored: every page of the window is a PageComptee, which is what makes the
// cast in page() valid.
Page *fabrique(int, Programme &programme, QWidget *parent) { return new PageComptee(programme, parent); }

// Valid only for windows built with fabrique. A number without a page gives null, so callers that
// go through all numbers test f.page(n) first.
PageComptee *page(const FrmMain &f, int n) { return static_cast<PageComptee *>(f.page(n)); }

// The zone size is text in the form width-height, in twips: "12000-9000" gives 9000.
qint64 hauteurZone() { return Partage::TailleZone().section(QLatin1Char('-'), 1).toLongLong(); }

} // namespace

// Each test starts from init's new folder and settings and builds its own window, so that it can
// change files or settings first.
class TestApparence : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void premierDemarrage();
    void choixRetrouvesAuRedemarrage();
    void boutonsDuCadre();
    void imagesDesOnglets();
    void langue();
    void langueNonCopiee();
    void stylesDeMenu_data();
    void stylesDeMenu();
    void barresOutilsEtEtat();
    void police();
    void couleurs();
    void modeleWeb();
    void sansBaseDesSkins();

private:
    // Builds and loads a window as a program start would; null when loading fails.
    std::unique_ptr<FrmMain> nouvelleFenetre();
    Reglages &reglages() { return m_programme->reglages(); }
    Commande *commande(FrmMain &f, const char *cle) { return f.commandes().commande(QLatin1String(cle)); }
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<Programme> m_programme;
    // Messages the program showed during the current test, in order; filled by the responder set
    // in init.
    QStringList m_messages;
};

void TestApparence::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    // Shared state, frame and background live as long as the process. Without these resets one
    // test's skin would show in the next one's window.
    Partage::Reinitialiser();
    Apparence::DefinirCadre(Apparence::CadreParDefaut());
    Apparence::DefinirFondCourant({});
    // The folder is filled, the catalogue copied and the texts loaded before the program object is
    // made on it.
    const DossierProgramme dossier(m_env->dossierProgramme());
    QVERIFY(dossier.amorcer(DossierLivreTest()));
    QVERIFY(!CopierCatalogueVide(dossier.fichier(QStringLiteral("Video.ctg"))).isEmpty());
    DeclarationLibelles::ChargerLibelles(dossier);
    m_programme = std::make_unique<Programme>(
        dossier, std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
    m_messages.clear();
    mMain::DefinirRepondeur([this](const QString &message, const QString &) {
        m_messages << message;
        return true;
    });
}

void TestApparence::cleanup()
{
    // The font and colour choosers set by some tests capture local variables by reference. They
    // are removed here, which Qt Test runs even after a failed check, so none outlives its test.
    mMain::DefinirRepondeur({});
    mMain::DefinirChoixPolice({});
    mMain::DefinirChoixCouleur({});
    // The program goes before the environment that holds its folder.
    m_programme.reset();
    m_env.reset();
}

std::unique_ptr<FrmMain> TestApparence::nouvelleFenetre()
{
    auto f = std::make_unique<FrmMain>(*m_programme, fabrique);
    // Questions are routed to this window before it loads, as loading may already need to ask
    // something.
    mMain::InstallerQuestion(*m_programme, f.get(), [] {});
    if (!f->Charger(mMain::ListerApparence(m_programme->dossier())))
        return nullptr;
    mMain::TraduireTout(*f);
    return f;
}

// With nothing stored, the window must take the first skin, background and tab style, the
// Office2003 menu style and the automatic text colour, and tick the matching commands.
void TestApparence::premierDemarrage()
{
    auto f = nouvelleFenetre();
    QVERIFY(f && f->isVisible());
    QCOMPARE(Partage::NumSkin(), 1);
    QCOMPARE(Partage::NumFond(), 1);
    QCOMPARE(Partage::NumSkinOnglet(), 1);
    // The default tab-style key is written "onglet: 0": it still names the first style.
    QCOMPARE(page(*f, 0)->onglets.value(0), 1);
    QCOMPARE(page(*f, 13)->onglets.value(0), 1);
    // Command keys count from 0 while skins, backgrounds and tab styles count from 1, so "Skins:
    // 0" stands for skin 1.
    for (const char *cle : {"Skins: 0", "Fonds: 0", "Onglet: 0", "STYLE:Office2003", "FORECOLOUR:AUTOMATIC"})
        QVERIFY2(commande(*f, cle)->isChecked(), cle);

    // The frame wears skin 1.
    Apparence::PiecesCadre attendu = Apparence::CadreParDefaut();
    QVERIFY(GestionSkins::ChargerSkin(m_programme->dossier(), 1, attendu));
    QCOMPARE(f->findChild<Panneau3D *>(QStringLiteral("Haut"))->height(), PixelsDepuisTwips(attendu.hauteurHaut));
    // These pixmaps were loaded separately and have different cache keys, so their pixels are
    // compared.
    QCOMPARE(f->findChild<Panneau3D *>(QStringLiteral("HautDroit"))->Picture().toImage(), attendu.hautDroit.toImage());
    auto *fermer = f->findChild<BoutonRuban *>(QStringLiteral("Closed"));
    QCOMPARE(fermer->x(), PixelsDepuisTwips(attendu.fermerTw.x()));
    QCOMPARE(fermer->Picture().toImage(), attendu.fermer.normal.toImage());

    // Every page has the first background and its colour.
    QCOMPARE(Partage::CouleurFondPages(), qint64(14737632));
    for (int n : {0, 2, 7, 15}) {
        // Equal cache keys prove that the pages share one background pixmap instead of each
        // holding its own.
        QCOMPARE(f->page(n)->fondCentre()->PictureBackground().cacheKey(), Apparence::FondCourant().cacheKey());
        QCOMPARE(f->page(n)->palette().color(QPalette::Window), QColor(224, 224, 224));
    }

    // Assistive technology sees a window named with the title, and named frame buttons.
    QAccessibleInterface *acces = QAccessible::queryAccessibleInterface(f.get());
    QCOMPARE(acces->role(), QAccessible::Window);
    QCOMPARE(acces->text(QAccessible::Name), QStringLiteral("Cinelarix"));
    for (const char *nom : {"Closed", "Mini", "Maxi"})
        QVERIFY(!f->findChild<BoutonRuban *>(QLatin1String(nom))->accessibleName().isEmpty());
}

// Chooses a skin, a background and a tab style, then checks the same things twice: right after the
// choice and in a second window that knows them from the settings alone.
void TestApparence::choixRetrouvesAuRedemarrage()
{
    const DossierProgramme &dossier = m_programme->dossier();
    qint64 couleur4 = 0;
    {
        Base data = Base::ouvrir(dossier.fichier(QStringLiteral("DATA.Z")), ModeOuverture::LectureSeule);
        Requete r = data.requete(QStringLiteral("SELECT Rouge, Vert, Bleu FROM Fond WHERE Num = 4"));
        QVERIFY(r.suivant());
        // The colour value has red in the low byte: red + 256 x green + 65536 x blue.
        couleur4 = r.valeur(0).toLongLong() + 256 * r.valeur(1).toLongLong() + 65536 * r.valeur(2).toLongLong();
    }
    auto verifier = [&](FrmMain &f) {
        QCOMPARE(Partage::NumSkin(), 3);
        QCOMPARE(Partage::NumFond(), 4);
        QCOMPARE(Partage::CouleurFondPages(), couleur4);
        // Loading has already recorded a style, so the latest entry is the one that counts.
        QCOMPARE(page(f, 0)->onglets.last(), 3);
        QCOMPARE(page(f, 13)->onglets.last(), 3);
        QCOMPARE(f.page(0)->palette().color(QPalette::Window), CouleurDepuisValeur(couleur4));
        for (const char *cle : {"Skins: 2", "Fonds: 3", "Onglet: 2"})
            QVERIFY2(commande(f, cle)->isChecked(), cle);
        Apparence::PiecesCadre attendu = Apparence::CadreParDefaut();
        QVERIFY(GestionSkins::ChargerSkin(dossier, 3, attendu));
        QCOMPARE(f.findChild<Panneau3D *>(QStringLiteral("CoinHaut"))->Picture().toImage(), attendu.coinHaut.toImage());
    };

    auto f = nouvelleFenetre();
    // Loading may have sent sub-commands already; clearing them leaves just those caused by the
    // skin change.
    page(*f, 0)->sousCommandes.clear();
    commande(*f, "Skins: 2")->trigger();
    // The skin change replays the saved view and leaves the window shown.
    QCOMPARE(page(*f, 0)->sousCommandes, QList<int>{0});
    QVERIFY(f->isVisible());
    commande(*f, "Fonds: 3")->trigger();
    commande(*f, "Onglet: 2")->trigger();
    verifier(*f);
    QCOMPARE(reglages().lire(QStringLiteral("SKINS"), QStringLiteral("Fond")), QStringLiteral("Fonds: 3"));
    QCOMPARE(reglages().lire(QStringLiteral("SKINS"), QStringLiteral("Onglet")), QStringLiteral("Onglet: 2"));
    // The first window is gone and the shared state reset before the second is made, so whatever
    // verifier finds there can come only from the stored settings.
    f.reset();

    Partage::Reinitialiser();
    Apparence::DefinirCadre(Apparence::CadreParDefaut());
    auto g = nouvelleFenetre();
    verifier(*g);
}

// The close button changes picture as the pointer enters and leaves. The events are sent straight
// to it, so the result does not depend on where the real pointer is.
void TestApparence::boutonsDuCadre()
{
    auto f = nouvelleFenetre();
    const Apparence::PiecesCadre &c = Apparence::Cadre();
    auto *fermer = f->findChild<BoutonRuban *>(QStringLiteral("Closed"));
    QEnterEvent entree(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(fermer, &entree);
    // The button must show the very pixmap held by the current frame, so cache keys are enough
    // here.
    QCOMPARE(fermer->Picture().cacheKey(), c.fermer.survol.cacheKey());
    QEvent sortie(QEvent::Leave);
    QCoreApplication::sendEvent(fermer, &sortie);
    QCOMPARE(fermer->Picture().cacheKey(), c.fermer.normal.cacheKey());
    QCOMPARE(fermer->PictureDn().cacheKey(), c.fermer.enfonce.cacheKey());
}

// Tests the dressing of tabs on a page alone, without a main window, against the pictures read
// directly for style 2.
void TestApparence::imagesDesOnglets()
{
    PageOnglets page(*m_programme);
    GestionSkins::ImagesOnglet attendu;
    QVERIFY(GestionSkins::ChargerImagesOnglet(m_programme->dossier(), 2, attendu));
    page.ChargerOnglets(2);
    for (BoutonRuban *onglet : std::as_const(page.onglets)) {
        QCOMPARE(onglet->Picture().toImage(), attendu.normal.toImage());
        // A disabled tab looks like a normal one rather than greyed out.
        QCOMPARE(onglet->PictureDisabled().toImage(), attendu.normal.toImage());
        // The selected tab shows "Survol", the one under the pointer "Down".
        QCOMPARE(onglet->PictureDn().toImage(), attendu.survol.toImage());
        QCOMPARE(onglet->PictureDnDisabled().toImage(), attendu.down.toImage());
    }
    // No style chosen: the tabs keep what they have.
    page.ChargerOnglets(0);
    QCOMPARE(page.onglets[0]->PictureDn().toImage(), attendu.survol.toImage());
}

void TestApparence::langue()
{
    auto f = nouvelleFenetre();
    // Loading has already asked the pages for their texts, so the test counts from here and
    // expects exactly one more call.
    const int textes = page(*f, 5)->textes;
    QCOMPARE(commande(*f, "VERSION:1")->text(), QStringLiteral("English"));
    commande(*f, "VERSION:1")->trigger();
    QCOMPARE(reglages().lire(QStringLiteral("Langues"), QStringLiteral("Langue")), QStringLiteral("VERSION:1"));
    // Choosing a language copies its file over defaut.lng; the two are compared byte for byte.
    QFile copie(m_programme->dossier().fichier(QStringLiteral("defaut.lng")));
    QFile source(m_programme->dossier().fichier(QStringLiteral("langues/English.lng")));
    QVERIFY(copie.open(QIODevice::ReadOnly) && source.open(QIODevice::ReadOnly));
    QCOMPARE(copie.readAll(), source.readAll());
    // Menus, pages and frame speak the new language at once.
    QCOMPARE(commande(*f, "FILE")->text(), QStringLiteral("&File"));
    QCOMPARE(page(*f, 5)->textes, textes + 1);
    QCOMPARE(f->findChild<BoutonRuban *>(QStringLiteral("Closed"))->accessibleName(), QStringLiteral("Close"));
}

// A language whose file has vanished must not be half adopted. English is chosen first, so that
// there is a known language to fall back on, and the French file is then deleted before it is
// chosen.
void TestApparence::langueNonCopiee()
{
    auto f = nouvelleFenetre();
    commande(*f, "VERSION:1")->trigger();
    QVERIFY(QFile::remove(m_programme->dossier().fichier(QStringLiteral("langues/Français.lng"))));
    commande(*f, "VERSION:2")->trigger();
    // The user is told; the old language stays recorded, marked and in force.
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages[0].contains(QStringLiteral("Français.lng")));
    // The message names the file but not the full path of the program folder.
    QVERIFY2(!m_messages[0].contains(m_programme->dossier().chemin()), qPrintable(m_messages[0]));
    QCOMPARE(reglages().lire(QStringLiteral("Langues"), QStringLiteral("Langue")), QStringLiteral("VERSION:1"));
    QVERIFY(commande(*f, "VERSION:1")->isChecked());
    QVERIFY(!commande(*f, "VERSION:2")->isChecked());
    QCOMPARE(commande(*f, "FILE")->text(), QStringLiteral("&File"));
}

// Each row gives the style's key, the value its automatic text colour must take (0 is black,
// 0xFFFFFF white) and whether the style uses a style sheet.
void TestApparence::stylesDeMenu_data()
{
    QTest::addColumn<QString>("cle");
    QTest::addColumn<qint64>("automatique");
    QTest::addColumn<bool>("feuille");
    QTest::newRow("OfficeXP") << "STYLE:OfficeXP" << qint64(0) << true;
    QTest::newRow("Office2003") << "STYLE:Office2003" << qint64(0) << true;
    QTest::newRow("Money") << "STYLE:Money" << qint64(0xFFFFFF) << true;
    QTest::newRow("System") << "STYLE:System" << qint64(0) << false;
}

void TestApparence::stylesDeMenu()
{
    QFETCH(QString, cle);
    QFETCH(qint64, automatique);
    QFETCH(bool, feuille);
    auto f = nouvelleFenetre();
    // Start from another style, so that every row changes something.
    f->ExecuterCommande(cle == QLatin1String("STYLE:Money") ? QStringLiteral("STYLE:System")
                                                            : QStringLiteral("STYLE:Money"));
    // Picture, font and strip counts are taken after the switch to the other style, so that the
    // differences below belong to the tested style alone.
    const QPixmap avant = f->Tube()->PictureBackground();
    const QFont police = f->cmdBar(1)->findChild<QWidget *>()->font();
    // Indexed by page number and zero at the start; numbers without a page are skipped here and in
    // the closing loop.
    int bandes[kNombrePages] = {};
    for (int n = 0; n < kNombrePages; ++n)
        if (f->page(n))
            bandes[n] = page(*f, n)->bandes;
    f->ExecuterCommande(cle);
    QCOMPARE(reglages().lire(QStringLiteral("Style"), QStringLiteral("Style")), cle);
    QCOMPARE(commande(*f, "FORECOLOUR:AUTOMATIC")->ColourValue(), automatique);
    QVERIFY(f->Tube()->PictureBackground().toImage() != avant.toImage());
    // The side tube, the line and the shared state must hold one and the same pixmap, not copies
    // made one by one.
    QCOMPARE(Apparence::ImageTube().cacheKey(), f->Tube()->PictureBackground().cacheKey());
    QCOMPARE(f->Trait()->PictureBackground().cacheKey(), f->Tube()->PictureBackground().cacheKey());
    // The System style has no style sheet, so an empty one is expected exactly when feuille is
    // false.
    QCOMPARE(f->cmdBar(1)->styleSheet().isEmpty(), !feuille);
    QCOMPARE(f->cmdBar(1)->findChild<QWidget *>()->font(), police); // a new style sheet keeps the font
    QCOMPARE(f->commandes().menu(QStringLiteral("FILEMENU"))->styleSheet(), f->cmdBar(1)->styleSheet());
    // The six pages with title strips take the new strip; the others are not asked.
    for (int n = 0; n < kNombrePages; ++n)
        if (f->page(n))
            QCOMPARE(page(*f, n)->bandes - bandes[n], QList<int>({0, 2, 4, 8, 11, 12}).contains(n) ? 1 : 0);
}

// Hiding a bar must give its height to the page zone, and showing it again must take that height
// back.
void TestApparence::barresOutilsEtEtat()
{
    auto f = nouvelleFenetre();
    const qint64 avant = hauteurZone();
    // Measured while the toolbar is shown, and turned into twips because the zone is stored in
    // twips.
    const qint64 outils = TwipsDepuisPixels(f->cmdBar(0)->sizeHint().height());
    commande(*f, "STANDARD")->trigger();
    QVERIFY(!f->cmdBar(0)->isVisible());
    QCOMPARE(reglages().lire(QStringLiteral("Style"), QStringLiteral("Toolbar")), QStringLiteral("False"));
    QCOMPARE(hauteurZone(), avant + outils);
    commande(*f, "STATUSBAR")->trigger();
    QVERIFY(!f->SB()->isVisible());
    QCOMPARE(reglages().lire(QStringLiteral("Style"), QStringLiteral("Statusbar")), QStringLiteral("False"));
    // The status bar accounts for 375 twips, that is 25 pixels at 15 twips each (96 dpi).
    QCOMPARE(hauteurZone(), avant + outils + 375);
    commande(*f, "STANDARD")->trigger();
    QVERIFY(f->cmdBar(0)->isVisible());
    QCOMPARE(reglages().lire(QStringLiteral("Style"), QStringLiteral("Toolbar")), QStringLiteral("True"));
    // The toolbar is back and the status bar still hidden, so only the 375 remain.
    QCOMPARE(hauteurZone(), avant + 375);
}

void TestApparence::police()
{
    auto f = nouvelleFenetre();
    PageComptee *video = page(*f, 0);
    // Stands for the user's answer in the font dialog: empty means cancelled. The chooser captures
    // it by reference, so assigning to it changes the next answer.
    std::optional<QFont> reponse;
    mMain::DefinirChoixPolice([&reponse](QWidget *, const QFont &) { return reponse; });

    // Offered with the other look commands, after their separator, before the text colours.
    QCOMPARE(f->commandes().barre(QStringLiteral("PARAM"))->commandes,
             (QStringList{"STYLE", "SKINS", "FOND", "ONGLET", "FMT:FONT:SEPARATOR", "FONT", "COLOUR"}));
    const QList<QAction *> menu = f->commandes().menu(QStringLiteral("PARAM"))->actions();
    // Sixth in the list above, so index 5: the separator takes a place of its own.
    QCOMPARE(menu.indexOf(commande(*f, "FONT")), 5);
    QCOMPARE(menu[5]->text(), QStringLiteral("Police..."));

    // Cancelled: nothing stored, nothing restyled.
    int restylages = video->restylages;
    menu[5]->trigger();
    // Cancelling must not even create the setting, so its existence is tested rather than its
    // value.
    QVERIFY(!reglages().existe(QStringLiteral("Fonts"), QStringLiteral("Font")));
    QCOMPARE(video->restylages, restylages);

    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setPointSizeF(12);
    reponse = serif;
    commande(*f, "FONT")->trigger();
    QCOMPARE(reglages().lire(QStringLiteral("Fonts"), QStringLiteral("Font")), QStringLiteral("DejaVu Serif"));
    QCOMPARE(reglages().lire(QStringLiteral("Fonts"), QStringLiteral("FontSize")), QStringLiteral("12"));
    QCOMPARE(video->restylages, restylages + 2); // "FONT" and "COULEUR" on the page shown
    QCOMPARE(f->SB()->font().family(), serif.family());
    QCOMPARE(f->commandes().menu(QStringLiteral("FILEMENU"))->font().family(), serif.family());

    // Only the size changed: the new size is kept too.
    serif.setPointSizeF(14);
    reponse = serif;
    commande(*f, "FONT")->trigger();
    QCOMPARE(reglages().lire(QStringLiteral("Fonts"), QStringLiteral("FontSize")), QStringLiteral("14"));

    // The window takes the font again at the next start.
    f.reset();
    auto g = nouvelleFenetre();
    QCOMPARE(g->SB()->font().family(), serif.family());
}

// Goes through a custom colour, a listed colour, a cancelled dialog and the automatic colour,
// checking after each step the ticks and either the stored values or the colour shown.
void TestApparence::couleurs()
{
    auto f = nouvelleFenetre();
    std::optional<QColor> reponse = QColor(255, 0, 0);
    mMain::DefinirChoixCouleur([&reponse](QWidget *, const QColor &) { return reponse; });
    // Gathers the keys of all ticked text colours, so comparing with a one-item list proves both
    // that the right one is ticked and that no other is.
    auto coches = [&f] {
        QStringList cles;
        const QList<Commande *> toutes = f->commandes().toutes();
        for (Commande *c : toutes)
            if (c->Key().startsWith(QLatin1String("FORECOLOUR:")) && c->isChecked())
                cles << c->Key();
        return cles;
    };

    commande(*f, "FORECOLOUR:CUSTOM")->trigger();
    // Red sits in the low byte of the colour value, so (255, 0, 0) is stored as hexadecimal FF.
    QCOMPARE(reglages().lire(QStringLiteral("Couleur"), QStringLiteral("Custom")), QStringLiteral("FORECOLOUR:&FF"));
    QCOMPARE(reglages().lire(QStringLiteral("Couleur"), QStringLiteral("Couleur")),
             QStringLiteral("FORECOLOUR:CUSTOM"));
    QCOMPARE(coches(), QStringList{"FORECOLOUR:CUSTOM"});
    QCOMPARE(f->SB()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // The title keeps the colour that reads on its bar.
    QCOMPARE(f->findChild<Panneau3D *>(QStringLiteral("MeHaut"))->ForeColor(), Apparence::Cadre().couleurTitre);

    // The same byte order makes &HFF0000 blue, as the palette check shows. Choosing a listed
    // colour also empties the custom one.
    commande(*f, "FORECOLOUR:&HFF0000")->trigger();
    QCOMPARE(reglages().lire(QStringLiteral("Couleur"), QStringLiteral("Custom")), QString());
    QCOMPARE(coches(), QStringList{"FORECOLOUR:&HFF0000"});
    QCOMPARE(f->SB()->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    // A cancelled colour dialog changes nothing.
    reponse.reset();
    const int restylages = page(*f, 0)->restylages;
    commande(*f, "FORECOLOUR:CUSTOM")->trigger();
    QCOMPARE(reglages().lire(QStringLiteral("Couleur"), QStringLiteral("Couleur")),
             QStringLiteral("FORECOLOUR:&HFF0000"));
    QCOMPARE(coches(), QStringList{"FORECOLOUR:&HFF0000"});
    QCOMPARE(page(*f, 0)->restylages, restylages);

    // The automatic colour chosen while it is in force keeps its mark.
    commande(*f, "FORECOLOUR:AUTOMATIC")->trigger();
    // A second trigger on a checkable action would untick it by default, so the window has to put
    // the mark back.
    commande(*f, "FORECOLOUR:AUTOMATIC")->trigger();
    QCOMPARE(coches(), QStringList{"FORECOLOUR:AUTOMATIC"});
    QCOMPARE(f->SB()->palette().color(QPalette::WindowText), QColor(Qt::black));
}

void TestApparence::modeleWeb()
{
    QDir(m_env->dossierProgramme()).mkpath(QStringLiteral("templates"));
    // Empty files are enough, as the menu is built from their names. temp.htm must not be offered:
    // two commands are expected for three files.
    for (const char *nom : {"01.htm", "02.htm", "temp.htm"}) {
        QFile fichier(m_env->dossierProgramme() + QStringLiteral("/templates/") + QLatin1String(nom));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
    }
    auto f = nouvelleFenetre();
    QCOMPARE(f->commandes().barre(QStringLiteral("INTERFACEWEB2"))->commandes,
             (QStringList{"INTERFACEWEB: 0", "INTERFACEWEB: 1"}));
    commande(*f, "INTERFACEWEB: 1")->trigger();
    // The template is stored twice: by name without its extension, and by the key of its command.
    // Keys count from 0, so "INTERFACEWEB: 1" is the second file, 02.
    QCOMPARE(reglages().lire(QStringLiteral("SKINS"), QStringLiteral("INTERFACEWEB")), QStringLiteral("02"));
    QCOMPARE(reglages().lire(QStringLiteral("SKINS"), QStringLiteral("INTERFACEWEBIndex")),
             QStringLiteral("INTERFACEWEB: 1"));
    QVERIFY(commande(*f, "INTERFACEWEB: 1")->isChecked());
    QCOMPARE(Partage::NomInterfaceWeb(), QStringLiteral("02"));
    QCOMPARE(f->SB()->Caption(), QStringLiteral("      Edition Web - Modèle : 02"));
    QCOMPARE(m_messages, QStringList{"Cliquez sur le bouton  Raffraichir pour prendre en compte le nouveau modèle !"});
    // The page is not regenerated, and shows the saved template when opened.
    f->ExecuterCommande(QStringLiteral("ED:1"));
    QCOMPARE(Partage::NomInterfaceWeb(), QStringLiteral("02"));
    // A saved name that is no template of the folder never reaches a path.
    reglages().ecrire(QStringLiteral("SKINS"), QStringLiteral("INTERFACEWEB"), QStringLiteral("../../x"));
    // Going to another view first makes the next command open the web page anew, which is when the
    // stored name is read and replaced by the first template.
    f->ExecuterCommande(QStringLiteral("PM:0"));
    f->ExecuterCommande(QStringLiteral("ED:1"));
    QCOMPARE(Partage::NomInterfaceWeb(), QStringLiteral("01"));
}

// Without DATA.Z the window must still open, wearing the built-in frame, even though the settings
// name a skin that can no longer be read.
void TestApparence::sansBaseDesSkins()
{
    // Removed before the window is built, so that loading itself has to cope with the missing
    // file.
    QVERIFY(QFile::remove(m_programme->dossier().fichier(QStringLiteral("DATA.Z"))));
    reglages().ecrire(QStringLiteral("SKINS"), QStringLiteral("Skins"), QStringLiteral("Skins: 1"));
    auto f = nouvelleFenetre();
    QVERIFY(f && f->isVisible());
    QCOMPARE(f->findChild<Panneau3D *>(QStringLiteral("Haut"))->height(),
             PixelsDepuisTwips(Apparence::CadreParDefaut().hauteurHaut));
    QVERIFY(!f->findChild<Panneau3D *>(QStringLiteral("Haut"))->PictureBackground().isNull());
    // Look menus with nothing to offer are disabled; the others work.
    for (const char *cle : {"SKINS", "FOND", "ONGLET"})
        QVERIFY2(!commande(*f, cle)->isEnabled(), cle);
    QVERIFY(commande(*f, "STYLE")->isEnabled());
    // Menu styles do not depend on the missing database: choosing one still works and is stored.
    f->ExecuterCommande(QStringLiteral("STYLE:Money"));
    QCOMPARE(reglages().lire(QStringLiteral("Style"), QStringLiteral("Style")), QStringLiteral("STYLE:Money"));
}

QTEST_MAIN(TestApparence)
#include "tst_apparence.moc"
