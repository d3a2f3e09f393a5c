#include "FrmMain.h"

#include "AccessibiliteControles.h"
#include "Apparence.h"
#include "BarreCommandes.h"
#include "Base.h"
#include "BoutonRuban.h"
#include "CadrePrincipal.h"
#include "ClesRejouees.h"
#include "Commandes.h"
#include "CommandesApparence.h"
#include "CreationCommandes.h"
#include "DeplacementFenetre.h"
#include "DossierProgramme.h"
#include "FichiersCatalogue.h"
#include "General.h"
#include "GestionSkins.h"
#include "Imprimante.h"
#include "Libelles.h"
#include "LigneEtat.h"
#include "Page.h"
#include "Pages.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "PolicesCouleurs.h"
#include "Programme.h"
#include "Questions.h"
#include "StylesMenus.h"
#include "Vb.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QUrl>
#include <QWindow>

Q_LOGGING_CATEGORY(lcShell, "cinelarix.shell")

namespace {

int px(qint64 twips) { return PixelsDepuisTwips(twips); }

qint64 tw(int pixels) { return TwipsDepuisPixels(pixels); }

constexpr qint64 kLargeurConception = 12000, kHauteurConception = 9000;
constexpr qint64 kHauteurSousBarre = 495;
const QString kSixBlancs = QStringLiteral("      ");

const char *const kBarresSousBarres[8] = {nullptr,    nullptr,   "MENUTRI1", "MENUSTAT",
                                          "MENUSCAN", "MENUIMP", "MENUPRET", "MENUMOVIECOVERS"};

bool estVueCatalogue(const QString &cle)
{
    return cle.size() == 3 && cle.startsWith(QLatin1String("T:")) && cle[2] >= QLatin1Char('0') &&
           cle[2] <= QLatin1Char('4');
}

// The status text of a command: its caption, in the language in force.
std::function<QString()> captionDe(Commande *commande)
{
    return [c = QPointer<Commande>(commande)] { return c ? c->Caption() : QString(); };
}

// The language command of the texts in force, when none was chosen yet (a first start): the
// language whose file "defaut.lng" is, or French when there is none (the built-in texts).
QString LangueEnVigueur(const Commandes &commandes, const DossierProgramme &dossier)
{
    QFile enVigueur(dossier.fichier(QLatin1String(kFichierLangue)));
    const bool fichier = enVigueur.exists();
    QByteArray texte;
    if (fichier && (enVigueur.size() > kTailleMaxLangue || !enVigueur.open(QIODevice::ReadOnly)))
        return {};
    if (fichier)
        texte = enVigueur.readAll();
    for (Commande *c : commandes.toutes()) {
        if (!c->Key().startsWith(QLatin1String("VERSION:")))
            continue;
        if (!fichier) {
            if (c->Caption().compare(QStringLiteral("Français"), Qt::CaseInsensitive) == 0)
                return c->Key();
            continue;
        }
        QFile langue(
            dossier.fichier(QLatin1String(kDossierLangues) + QLatin1Char('/') + c->Caption() + QStringLiteral(".lng")));
        if (langue.size() == texte.size() && langue.open(QIODevice::ReadOnly) && langue.readAll() == texte)
            return c->Key();
    }
    return {};
}

// A number read after the first characters of a saved key ("Skins: 3" -> 3); 0 when none.
int nombreApres(const QString &valeur, int longueur) { return int(Val(valeur.mid(longueur))); }

} // namespace

FrmMain::FrmMain(Programme &programme, const FabriquePage &fabrique, const Fenetres &fenetres, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_programme(programme), m_fenetres(fenetres),
      m_commandes(new Commandes(this))
{
    setObjectName(QStringLiteral("FrmMain"));
    mMain::ExposerFenetrePrincipale();
    ExposerControles();
    setAttribute(Qt::WA_DeleteOnClose, false);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(p);
    setAutoFillBackground(true);
    QFont police(QStringLiteral("Tahoma"));
    police.setPointSizeF(8.25);
    setFont(police);
    resize(px(kLargeurConception), px(kHauteurConception));

    creerCadre();

    m_cmdBar[0] = new BarreCommandes(*m_commandes, BarreCommandes::Genre::BarreOutils, 32, this);
    m_cmdBar[1] = new BarreCommandes(*m_commandes, BarreCommandes::Genre::MenuPrincipal, 22, this);
    for (int i = 2; i < 8; ++i) {
        m_cmdBar[size_t(i)] = new BarreCommandes(*m_commandes, BarreCommandes::Genre::BarreOutils, 22, this);
        m_cmdBar[size_t(i)]->hide();
    }
    for (int i = 0; i < 8; ++i)
        m_cmdBar[size_t(i)]->setObjectName(QStringLiteral("cmdBar(%1)").arg(i));
    connect(m_commandes, &Commandes::declenchee, this, [this](Commande *c) { cmdBar_ButtonClick(0, c); });

    // The pages are made with the window; each one initialises itself now.
    for (int n = 0; n < kNombrePages; ++n) {
        if (n == 1)
            continue;
        Page *page = fabrique ? fabrique(n, m_programme, this) : nullptr;
        if (!page)
            continue;
        page->hide();
        m_pages[size_t(n)] = page;
    }
    if (auto *reparation = qobject_cast<PageReparation *>(m_pages[6]))
        connect(reparation, &PageReparation::occupationChangee, this, &FrmMain::DefinirOccupation);
    // Frame pieces stay above the pages and the bars.
    m_sb->raise();
    for (int i = 2; i < 8; ++i)
        m_cmdBar[size_t(i)]->raise();
    for (QWidget *w : {m_gauche, m_droit, m_bas, m_basGauche, m_basDroit})
        w->raise();
    Traduire();
}

FrmMain::~FrmMain() = default;

void FrmMain::creerCadre()
{
    auto panneau = [this](const char *nom, QWidget *parent) {
        auto *p = new Panneau3D(parent ? parent : this);
        p->setObjectName(QLatin1String(nom));
        return p;
    };
    m_haut = panneau("Haut", nullptr);
    m_hautGauche = panneau("HautGauche", m_haut);
    m_meHaut = panneau("MeHaut", m_haut);
    m_meHaut->setAlignementTexte(Qt::AlignLeft | Qt::AlignVCenter);
    m_hautDroit = panneau("HautDroit", m_haut);
    m_coinHaut = panneau("CoinHaut", m_haut);
    m_trait = panneau("Trait", nullptr);
    m_tube = panneau("Tube", nullptr);
    m_gauche = panneau("Gauche", nullptr);
    m_droit = panneau("Droit", nullptr);
    m_bas = panneau("Bas", nullptr);
    m_basGauche = panneau("BasGauche", nullptr);
    m_basDroit = panneau("BasDroit", nullptr);
    m_sb = new LigneEtat(this);
    m_sb->setObjectName(QStringLiteral("SB"));
    m_sb->setAlignementTexte(Qt::AlignLeft | Qt::AlignVCenter);
    mMain::DefinirTitreFenetrePrincipale(m_meHaut);

    auto bouton = [this](const char *nom, int gauche) {
        auto *b = new BoutonRuban(m_coinHaut);
        b->setObjectName(QLatin1String(nom));
        b->setGeometry(px(gauche), px(30), px(330), px(330));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    m_mini = bouton("Mini", 600);
    m_maxi = bouton("Maxi", 1000);
    m_closed = bouton("Closed", 1400);

    connect(m_closed, &QAbstractButton::clicked, this, [this] {
        if (m_closed->Value())
            emit quitterDemande();
        m_closed->setValue(false);
    });
    connect(m_mini, &QAbstractButton::clicked, this, [this] {
        if (m_mini->Value())
            showMinimized();
        m_mini->setValue(false);
    });
    connect(m_maxi, &QAbstractButton::clicked, this, [this] {
        if (m_maxi->Value())
            m_maximise ? Restaurer() : Maximiser();
        m_maxi->setValue(false);
    });
    // Under the pointer a window button shows its hover picture.
    for (BoutonRuban *b : {m_closed, m_mini, m_maxi}) {
        connect(b, &BoutonRuban::entree, b, [b] { b->setPicture(b->PictureDnDisabled()); });
        connect(b, &BoutonRuban::sortie, b, [b] { b->setPicture(b->PictureDisabled()); });
    }
    // Pressing the title bar moves the window.
    auto *deplacement = new DeplacementFenetre(this);
    for (Panneau3D *p : {m_haut, m_meHaut, m_coinHaut})
        deplacement->ajouterPoignee(p);
    m_trait->setFixedHeight(px(50));
    // The menu style in force gives these their pictures; until then, the first start's style.
    m_sb->setPictureBackground(StylesMenus::ImageBarreEtat(1));
    m_trait->setPictureBackground(StylesMenus::ImageBande(1));
    m_tube->setPictureBackground(StylesMenus::ImageBande(1));
    Apparence::DefinirImageTube(StylesMenus::ImageBande(1));
    mMain::HabillerCadre(*this);
}

Page *FrmMain::page(int numero) const
{
    return numero >= 0 && numero < kNombrePages ? m_pages[size_t(numero)] : nullptr;
}

BarreCommandes *FrmMain::cmdBar(int index) const { return index >= 0 && index < 8 ? m_cmdBar[size_t(index)] : nullptr; }

// The window has no system frame: it fills the screen's work area itself, so that it
// is maximised with or without a window manager.
void FrmMain::Maximiser()
{
    if (!m_maximise)
        m_geometrieNormale = geometry();
    m_maximise = true;
    const QScreen *ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (ecran)
        setGeometry(ecran->availableGeometry());
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

void FrmMain::Restaurer()
{
    m_maximise = false;
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    if (m_geometrieNormale.isValid())
        setGeometry(m_geometrieNormale);
}

QRect FrmMain::GeometrieNormale() const
{
    if (m_maximise)
        return m_geometrieNormale.isValid() ? m_geometrieNormale : normalGeometry();
    return geometry();
}

int FrmMain::EtatFenetre() const
{
    const Qt::WindowStates etat = windowState();
    if (etat & Qt::WindowMinimized)
        return 1;
    return m_maximise ? 2 : 0;
}

void FrmMain::Traduire()
{
    if (m_texteEtat)
        m_sb->Afficher(kSixBlancs + DeclarationLibelles::TexteAffiche(m_texteEtat()), false);
    m_meHaut->setCaption(Programme::titre());
    m_closed->setToolTip(DeclarationLibelles::TexteAffiche(Lib()[76]));
    m_mini->setToolTip(DeclarationLibelles::TexteAffiche(Lib()[77]));
    m_closed->setAccessibleName(m_closed->toolTip());
    m_mini->setAccessibleName(m_mini->toolTip());
    m_maxi->setAccessibleName(DeclarationLibelles::TextePropre(u"Maximiser"));
    m_sb->DefinirNom(DeclarationLibelles::TexteAffiche(Lib()[13]).trimmed());
    for (BarreCommandes *barre : m_cmdBar)
        if (barre)
            barre->Traduire();
}

bool FrmMain::Charger(const ListesApparence &listes)
{
    Reglages &r = m_programme.reglages();
    Partage::DefinirNumSkin(1);
    const QScreen *ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect zone = ecran ? ecran->geometry() : QRect(0, 0, 1024, 768);
    if (tw(zone.width()) < kLargeurConception || tw(zone.height()) < kHauteurConception) {
        mMain::Informer(Lib()[189]);
        return false;
    }
    Traduire();
    RestaurerImprimante(r, ImprimanteProgramme());

    hide();
    Partage::DefinirChargementEnCours(true);
    setWindowTitle(Programme::titre());
    setAccessibleName(Programme::titre());
    const qint64 etat = r.lireEntier(QStringLiteral("Screen"), QStringLiteral("WindowState"), 2, 0, 2);
    if (etat != 2) {
        const qint64 largeur =
            r.lireEntier(QStringLiteral("Screen"), QStringLiteral("Width"), kLargeurConception, 3000, 1000000);
        const qint64 hauteur =
            r.lireEntier(QStringLiteral("Screen"), QStringLiteral("Height"), kHauteurConception, 2000, 1000000);
        const qint64 gauche = r.lireEntier(QStringLiteral("Screen"), QStringLiteral("Left"),
                                           (tw(zone.width()) - tw(width())) / 2, -1000000, 1000000);
        const qint64 haut = r.lireEntier(QStringLiteral("Screen"), QStringLiteral("Top"),
                                         (tw(zone.height()) - tw(height())) / 2, -1000000, 1000000);
        QRect voulu(px(gauche), px(haut), px(largeur), px(hauteur));
        // A saved place off every screen comes back onto the nearest one.
        const QScreen *cible = QGuiApplication::screenAt(voulu.center());
        const QRect disponible = (cible ? cible : ecran)->availableGeometry();
        voulu.setWidth(std::min(voulu.width(), disponible.width()));
        voulu.setHeight(std::min(voulu.height(), disponible.height()));
        voulu.moveLeft(std::clamp(voulu.left(), disponible.left(), disponible.right() - voulu.width() + 1));
        voulu.moveTop(std::clamp(voulu.top(), disponible.top(), disponible.bottom() - voulu.height() + 1));
        setGeometry(voulu);
        setWindowState(etat == 1 ? Qt::WindowMinimized : Qt::WindowNoState);
    } else {
        Maximiser();
    }

    mMain::CreerBarreOutils(*m_commandes, Lib());
    mMain::CreerMenus(*m_commandes, Lib(), listes, ApparenceARejouer(r, GenreApparence::Style));
    // The main toolbar shows which page is shown: its command stays pressed (marquerPageCourante).
    for (int i = 0; i < 8; ++i)
        if (Commande *c = m_commandes->commande(QStringLiteral("A:%1").arg(i)))
            c->setCheckable(true);
    suivreMarquesDesPages();
    addActions(QList<QAction *>(m_commandes->toutes().cbegin(), m_commandes->toutes().cend()));
    m_cmdBar[1]->afficherBarre(QStringLiteral("MENU2"));
    m_cmdBar[0]->afficherBarre(QStringLiteral("MENU"));
    for (int i = 2; i < 8; ++i)
        m_cmdBar[size_t(i)]->setFixedHeight(px(kHauteurSousBarre));

    // Saved keys replay only what they are for; one that names no command falls back too.
    if (!ExecuterCommande(VueARejouer(r)))
        ExecuterCommande(QStringLiteral("A:0"));
    for (int i = 2; i < 8; ++i)
        m_cmdBar[size_t(i)]->afficherBarre(QLatin1String(kBarresSousBarres[i]));

    auto cocher = [this](const QString &cle) {
        if (Commande *c = m_commandes->commande(cle))
            c->setChecked(true);
    };
    const QString langue = r.lire(QStringLiteral("Langues"), QStringLiteral("Langue"));
    cocher(m_commandes->commande(langue) ? langue : LangueEnVigueur(*m_commandes, m_programme.dossier()));
    const QString skin = ApparenceARejouer(r, GenreApparence::Cadre);
    Partage::DefinirNumSkin(nombreApres(skin, 6) + 1);
    for (const QString &cle :
         {skin, ApparenceARejouer(r, GenreApparence::Fond), ApparenceARejouer(r, GenreApparence::Onglet),
          ApparenceARejouer(r, GenreApparence::Style)}) {
        ExecuterCommande(cle);
        cocher(cle);
    }
    const bool barreOutils = r.lireDeuxEtats(QStringLiteral("Style"), QStringLiteral("Toolbar"), true);
    m_commandes->commande(QStringLiteral("STANDARD"))->setChecked(barreOutils);
    m_cmdBar[0]->setVisible(barreOutils);
    const bool barreEtat = r.lireDeuxEtats(QStringLiteral("Style"), QStringLiteral("Statusbar"), true);
    m_commandes->commande(QStringLiteral("STATUSBAR"))->setChecked(barreEtat);
    m_sb->setVisible(barreEtat);

    // The skin in force: frame, layout, the view once more, and the window shown.
    GestionSkins::AppliquerSkin(*this);
    cocher(ApparenceARejouer(r, GenreApparence::InterfaceWeb));
    mMain::RestaurerApparence(*this);
    Partage::DefinirChargementEnCours(false);
    return true;
}

MesuresFenetre FrmMain::mesures() const
{
    MesuresFenetre m;
    const Reglages &r = m_programme.reglages();
    m.largeur = tw(width());
    m.hauteur = tw(height());
    m.haut = tw(m_haut->height());
    m.barreOutils = tw(m_cmdBar[0]->sizeHint().height());
    m.barreMenu = tw(m_cmdBar[1]->sizeHint().height());
    m.tube = 225;
    m.barreEtat = 375;
    m.bas = Apparence::Cadre().hauteurBas;
    for (int i = 2; i < 8; ++i)
        m.sousBarres[size_t(i)] = tw(m_cmdBar[size_t(i)]->height());
    m.afficherBarreOutils = r.lireDeuxEtats(QStringLiteral("Style"), QStringLiteral("Toolbar"), true);
    m.afficherBarreEtat = r.lireDeuxEtats(QStringLiteral("Style"), QStringLiteral("Statusbar"), true);
    return m;
}

void FrmMain::Form_Resize()
{
    const MesuresFenetre m = mesures();
    const DispositionPages d = CalculerDisposition(m);
    Partage::DefinirTailleZone(d.TailleZone);
    const int largeur = width(), hauteur = height();

    // The strips stacked at the top, in window order.
    int y = 0;
    m_haut->setGeometry(0, y, largeur, px(m.haut));
    y += m_haut->height();
    m_cmdBar[1]->setGeometry(0, y, largeur, px(m.barreMenu));
    y += m_cmdBar[1]->height();
    m_trait->setGeometry(0, y, largeur, px(50));
    y += m_trait->height();
    if (m.afficherBarreOutils) {
        m_cmdBar[0]->setGeometry(0, y, largeur, px(m.barreOutils));
        y += m_cmdBar[0]->height();
    }
    m_tube->setGeometry(0, y, largeur, px(m.tube));

    const Apparence::PiecesCadre &c = Apparence::Cadre();
    m_bas->setGeometry(0, hauteur - px(m.bas), largeur, px(m.bas));
    m_sb->setGeometry(0, px(d.hautBarreEtat), largeur, px(m.barreEtat));
    m_hautDroit->setGeometry(largeur - px(c.hautDroitTw.width()), 0, px(c.hautDroitTw.width()),
                             px(c.hautDroitTw.height()));
    m_coinHaut->setGeometry(m_hautDroit->x() - px(c.coinHautTw.width()), 0, px(c.coinHautTw.width()), m_haut->height());
    m_meHaut->setGeometry(px(370), 0, std::max(0, m_coinHaut->x() - px(370)), m_haut->height() - px(40));
    m_hautGauche->setGeometry(0, 0, px(c.hautGaucheTw.width()), m_haut->height());
    m_basGauche->setGeometry(0, hauteur - px(c.basGaucheTw.height()), px(c.basGaucheTw.width()),
                             px(c.basGaucheTw.height()));
    m_basDroit->setGeometry(largeur - px(c.basDroitTw.width()), hauteur - px(c.basDroitTw.height()),
                            px(c.basDroitTw.width()), px(c.basDroitTw.height()));
    // The side edges start below the title bar so that it reads as one strip.
    m_gauche->setGeometry(0, m_haut->height(), px(90), hauteur - m_haut->height());
    m_droit->setGeometry(largeur - px(90), m_haut->height(), px(90), hauteur - m_haut->height());

    if (isMinimized())
        return;
    for (int n = 0; n < kNombrePages; ++n)
        if (Page *p = m_pages[size_t(n)])
            p->setGeometry(0, px(d.T), largeur, px(d.hauteurPage[size_t(n)]));
    for (int i = 2; i < 8; ++i)
        m_cmdBar[size_t(i)]->setGeometry(0, px(d.hautSousBarre[size_t(i)]), largeur, m_cmdBar[size_t(i)]->height());
}

void FrmMain::resizeEvent(QResizeEvent *evenement)
{
    QWidget::resizeEvent(evenement);
    Form_Resize();
}

void FrmMain::changeEvent(QEvent *evenement)
{
    QWidget::changeEvent(evenement);
    if (evenement->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Resize();
}

void FrmMain::closeEvent(QCloseEvent *evenement)
{
    if (m_fermetureAcceptee) {
        evenement->accept();
        return;
    }
    // The window manager's close goes through the quit question like the close button.
    evenement->ignore();
    emit quitterDemande();
}

void FrmMain::CacherFenetre(int numero)
{
    if (numero < 0 || numero >= kNombrePages)
        return;
    for (int n = 0; n < kNombrePages; ++n)
        if (n != numero && m_pages[size_t(n)])
            m_pages[size_t(n)]->hide();
}

void FrmMain::CacherCmdBar()
{
    for (int i = 2; i < 8; ++i)
        m_cmdBar[size_t(i)]->hide();
}

void FrmMain::texteEtat(const QString &texte)
{
    texteEtat([texte] { return DeclarationLibelles::EsperluettesLitterales(texte); });
}

void FrmMain::texteEtat(std::function<QString()> texte, bool annoncer)
{
    m_texteEtat = std::move(texte);
    m_sb->Afficher(kSixBlancs + DeclarationLibelles::TexteAffiche(m_texteEtat()), annoncer);
}

bool FrmMain::ExecuterCommande(const QString &cle)
{
    Commande *c = m_commandes->commande(cle);
    if (!c)
        return false;
    cmdBar_ButtonClick(0, c);
    return true;
}

void FrmMain::cmdBar_ButtonClick(int index, Commande *commande)
{
    Q_UNUSED(index);
    if (!commande)
        return;
    Reglages &r = m_programme.reglages();
    const QString cle = commande->Key();
    // However the command ends (a click toggles the mark of the one it came from), the
    // toolbar marks the page shown.
    const auto marque = qScopeGuard([this] { marquerPageCourante(); });
    // Nothing writes into the catalogue while it is being repaired.
    if (m_occupe && CommandeEcrivantCatalogue(cle))
        return;
    const QString vue = r.lire(QStringLiteral("Tris"), QStringLiteral("Tri"), QStringLiteral("A:0"));
    if (!Partage::ChargementEnCours() && cle == vue)
        return;

    const Route route = RouteCommande(cle);
    bool policeChangee = false;
    auto stocker = [&r, &cle] { r.ecrire(QStringLiteral("Tris"), QStringLiteral("Tri"), cle); };
    switch (route.genre) {
    case Route::Genre::Page: {
        if (cle == QLatin1String("A:0") && estVueCatalogue(vue))
            return;
        m_pageCourante = route.page;
        const int libelle = route.libelle;
        std::function<QString()> texte = [libelle] { return Lib()[libelle]; };
        // A language file written by hand may have lost the text's closing blank.
        if (cle == QLatin1String("A:7") || cle == QLatin1String("HELPTOPICS"))
            texte = [libelle] { return TrimVb(Lib()[libelle]) + QLatin1Char(' ') + Programme::titre(); };
        if (cle == QLatin1String("ED:1")) {
            const QString modele = GestionSkins::ModeleWebChoisi(
                r.lire(QStringLiteral("SKINS"), QStringLiteral("INTERFACEWEB"), QStringLiteral("01")));
            Partage::DefinirNomInterfaceWeb(modele);
            if (!modele.isEmpty())
                texte = [modele] {
                    return Lib()[33] + QStringLiteral(" - ") + Lib()[53] + QStringLiteral(" : ") +
                           DeclarationLibelles::EsperluettesLitterales(modele);
                };
        }
        texteEtat(std::move(texte), false);
        if (route.stocker)
            stocker();
        if (cle == QLatin1String("ED:0") || cle == QLatin1String("PRINT") || cle == QLatin1String("ED:1")) {
            const bool impression = cle != QLatin1String("ED:1");
            for (int i = 0; i < 5; ++i)
                m_commandes->commande(QStringLiteral("I:%1").arg(i))->setVisible(impression);
            m_commandes->commande(QStringLiteral("GENERWEB"))->setVisible(!impression);
            m_commandes->commande(QStringLiteral("INTERFACEWEB2"))->setVisible(!impression);
        }
        if (cle == QLatin1String("A:0"))
            if (Page *video = m_pages[0])
                video->SousCommande(0);
        break;
    }
    case Route::Genre::Vue:
        m_pageCourante = 0;
        texteEtat(captionDe(commande), false);
        if (Page *video = m_pages[0]) {
            if (video->isHidden())
                video->show();
            video->SousCommande(route.n);
        }
        stocker();
        break;
    case Route::Genre::SousCommande:
        if (route.texteCommande)
            texteEtat(captionDe(commande), false);
        if (Page *p = m_pages[size_t(route.page)]) {
            if (route.page == 4)
                p->resize(width(), p->height());
            p->SousCommande(route.n);
        }
        break;
    case Route::Genre::Action: actionShell(cle); break;
    case Route::Genre::Apparence: policeChangee = mMain::CommandeApparence(*this, *commande); break;
    case Route::Genre::Aucune: break;
    }
    terminerCommande(cle, policeChangee);
}

void FrmMain::suivreMarquesDesPages()
{
    // A mark set or taken otherwise than by the command (the button's toggle() or
    // setChecked(), which Qt passes on to the command without running it) runs the command,
    // as a click would: its page opens and the marks follow the page shown. A reader's
    // "Toggle" clicks the button already (AccessibiliteCommandes.cpp).
    for (int i = 0; i < 8; ++i) {
        Commande *c = m_commandes->commande(QStringLiteral("A:%1").arg(i));
        if (!c)
            continue;
        connect(c, &QAction::toggled, this, [this, c] {
            // Once the command that set it, if any, has ended.
            QMetaObject::invokeMethod(
                this,
                [this, c = QPointer<Commande>(c)] {
                    if (c && c->isChecked() != (c->Key() == CommandeDePage(m_pageCourante)))
                        c->trigger();
                },
                Qt::QueuedConnection);
        });
    }
}

void FrmMain::marquerPageCourante()
{
    const QString courante = CommandeDePage(m_pageCourante);
    for (int i = 0; i < 8; ++i)
        if (Commande *c = m_commandes->commande(QStringLiteral("A:%1").arg(i)))
            c->setChecked(c->Key() == courante);
}

void FrmMain::terminerCommande(const QString &cle, bool policeChangee)
{
    if (m_pagePrecedente >= 0)
        CacherCmdBar();
    m_pagePrecedente = m_pageCourante;
    if (Page *p = m_pages[size_t(m_pageCourante)]) {
        p->show();
        if (policeChangee) {
            p->ModifierFonts2(QStringLiteral("FONT"));
            p->ModifierFonts2(QStringLiteral("COULEUR"));
        }
    }
    const int barre = SousBarreDePage(m_pageCourante);
    if (barre >= 0)
        m_cmdBar[size_t(barre)]->show();
    CacherFenetre(m_pageCourante);
    const QString vue = VueEnregistree(cle);
    if (!vue.isEmpty())
        m_programme.reglages().ecrire(QStringLiteral("Tris"), QStringLiteral("Tri"), vue);
}

void FrmMain::actionShell(const QString &cle)
{
    auto *video = qobject_cast<PageCatalogue *>(m_pages[0]);
    auto *playlist = qobject_cast<PagePlaylist *>(m_pages[15]);
    if (cle == QLatin1String("GENERWEB")) {
        // The page keeps the command disabled while it writes the catalogue, past this call.
        if (auto *web = qobject_cast<PageEditWeb *>(m_pages[9]))
            web->ChargerTemplate();
    } else if (cle == QLatin1String("NEW")) {
        nouvelleBase();
    } else if (cle == QLatin1String("OPEN")) {
        auto *reparation = qobject_cast<PageReparation *>(m_pages[6]);
        if (reparation && reparation->Restaurer()) {
            General::MettreAJourBase(m_programme.catalogue());
            catalogueRemplace();
        }
    } else if (cle == QLatin1String("SAVE")) {
        if (auto *reparation = qobject_cast<PageReparation *>(m_pages[6]))
            reparation->Sauvegarder();
    } else if (cle == QLatin1String("EXIT")) {
        emit quitterDemande();
    } else if (cle == QLatin1String("PAGESETUP")) {
        ConfigurerImprimante();
    } else if (cle == QLatin1String("ACTIONSMAIL")) {
        if (m_fenetres.envoiMail)
            m_fenetres.envoiMail(this);
    } else if (cle == QLatin1String("HELP:ABOUT")) {
        mMain::AfficherAPropos(m_programme, this);
    } else if (cle == QLatin1String("AUTEUR")) {
        const QString adresse = m_programme.reglages().lire(QStringLiteral("Auteur"), QStringLiteral("Email"),
                                                            QStringLiteral("cinelarix@example.org"));
        QUrl lien(QStringLiteral("mailto:") + adresse);
        lien.setQuery(QStringLiteral("subject=") + QString::fromLatin1(QUrl::toPercentEncoding(Programme::titre())));
        QDesktopServices::openUrl(lien);
    } else if (video && cle == QLatin1String("MODIF1")) {
        video->Modifier_Click();
    } else if (video && cle == QLatin1String("SUPPR1")) {
        video->Supprimer_Click();
    } else if (video && cle == QLatin1String("MODIF2")) {
        video->Modifier2_Click();
    } else if (video && cle == QLatin1String("SUPPR2")) {
        video->Supprimer2_Click();
    } else if (cle == QLatin1String("AJOUTPLAY")) {
        // The catalogue's menus act on the film they were opened on.
        AjouterAPlaylist(video ? video->FilmDuMenu() : 0);
        Partage::DefinirPlaylistAMettreAJour(true);
    } else if (cle == QLatin1String("SUPPPLAY") || cle == QLatin1String("SUPPPLAY2")) {
        SupprimerDePlaylist(video && cle == QLatin1String("SUPPPLAY") ? video->FilmDuMenu() : 0);
        Partage::DefinirPlaylistAMettreAJour(true);
        if (cle == QLatin1String("SUPPPLAY2") && playlist)
            playlist->RemovePlaylist();
    } else if (cle == QLatin1String("PLEINECRAN")) {
        if (playlist)
            playlist->QuitterPleinEcran();
    } else if (video) {
        struct Photo {
            const char *cle;
            void (PageCatalogue::*methode)(int);
            int n;
        };
        static const Photo photos[] = {
            {"MODIFPHOTO", &PageCatalogue::VisuPhotoFilm_Click, 0},
            {"SUPPRPHOTO", &PageCatalogue::VisuPhotoFilm_Click, 1},
            {"VISUPHOTO", &PageCatalogue::VisuPhotoFilm_Click, 3},
            {"MODIFPHOTOARTISTE", &PageCatalogue::VisuPhoto_Click, 0},
            {"SUPPRPHOTOARTISTE", &PageCatalogue::VisuPhoto_Click, 1},
            {"VISUPHOTOARTISTE", &PageCatalogue::VisuPhoto_Click, 3},
            {"AJOUTPHOTOGAL", &PageCatalogue::VisuPhotoGal_Click, 0},
            {"MODIFPHOTOGAL", &PageCatalogue::VisuPhotoGal_Click, 1},
            {"SUPPRPHOTOGAL", &PageCatalogue::VisuPhotoGal_Click, 2},
            {"VISUPHOTOGAL", &PageCatalogue::VisuPhotoGal_Click, 3},
            {"AJOUTPHOTOGALARTISTE", &PageCatalogue::VisuPhotoGalA_Click, 0},
            {"MODIFPHOTOGALARTISTE", &PageCatalogue::VisuPhotoGalA_Click, 1},
            {"SUPPRPHOTOGALARTISTE", &PageCatalogue::VisuPhotoGalA_Click, 2},
            {"VISUPHOTOGALARTISTE", &PageCatalogue::VisuPhotoGalA_Click, 3},
        };
        for (const Photo &p : photos)
            if (cle == QLatin1String(p.cle)) {
                (video->*p.methode)(p.n);
                break;
            }
    }
}

void FrmMain::nouvelleBase()
{
    const DossierProgramme &dossier = m_programme.dossier();
    const QString catalogue = m_programme.catalogue();
    // Every refusal leaves the catalogue as it was.
    auto refuser = [this](const QString &message) {
        mMain::Informer(message);
        show();
    };
    QString copieFaite;
    if (mMain::DemanderConfirmation(Lib()[29])) {
        const QString filtre = General::FiltreCatalogues(Lib()[15] + Programme::titre());
        const QString titre = DeclarationLibelles::TexteAffiche(Lib()[16]);
        // The replacement question is asked on the name the copy really takes.
        const QString choisi = m_choixFichier
                                   ? m_choixFichier(this, titre, filtre)
                                   : QFileDialog::getSaveFileName(this, titre, QDir::homePath(), filtre, nullptr,
                                                                  QFileDialog::DontConfirmOverwrite);
        if (!choisi.isEmpty()) {
            const QString copie = General::CibleCopieCatalogue(dossier, choisi);
            if (copie.isEmpty()) {
                show();
                return;
            }
            QString erreur;
            // Without its copy the catalogue is not replaced.
            if (!General::CopierBase(catalogue, copie, &erreur))
                return refuser(erreur);
            copieFaite = copie;
        }
    }
    if (mMain::DemanderConfirmation(Lib()[10])) {
        QString erreur;
        if (!General::CreerCatalogueVide(dossier, &erreur))
            return refuser(erreur + QStringLiteral("\nLa base actuelle est conservée."));
        General::MettreAJourBase(catalogue);
        catalogueRemplace();
        // The status line no longer speaks of the catalogue replaced.
        if (copieFaite.isEmpty())
            texteEtat([] { return DeclarationLibelles::TextePropre(u"Nouveau catalogue vide créé."); });
        else
            texteEtat([copie = QDir::toNativeSeparators(copieFaite)] {
                return DeclarationLibelles::RemplacerValeur(
                    DeclarationLibelles::TextePropre(u"Nouveau catalogue vide créé ; l'ancien est copié dans %1."),
                    DeclarationLibelles::EsperluettesLitterales(copie));
            });
    }
    show();
}

void FrmMain::catalogueRemplace()
{
    // No page keeps keys of the old file.
    Partage::ToutARecharger();
    if (auto *video = qobject_cast<PageCatalogue *>(m_pages[0]))
        video->ChargerListeFrmMain();
}

void FrmMain::DefinirOccupation(bool occupe)
{
    if (occupe == m_occupe)
        return;
    m_occupe = occupe;
    for (int n = 0; n < kNombrePages; ++n)
        if (m_pages[size_t(n)] && PageEcrivantCatalogue(n))
            m_pages[size_t(n)]->setEnabled(!occupe);
    if (occupe) {
        for (Commande *c : m_commandes->toutes())
            if (c->isEnabled() && CommandeEcrivantCatalogue(c->Key())) {
                c->setEnabled(false);
                m_commandesSuspendues << c;
            }
    } else {
        for (Commande *c : std::as_const(m_commandesSuspendues))
            if (c)
                c->setEnabled(true);
        m_commandesSuspendues.clear();
    }
}

void FrmMain::AjouterAPlaylist(qint64 film)
{
    const QString cle = film > 0 ? QString::number(film) : Partage::CleFilmCourant();
    if (cle.isEmpty())
        return;
    Base base = Base::ouvrir(m_programme.catalogue());
    if (!base.estOuverte())
        return;
    if (base.valeur(QStringLiteral("SELECT count(*) FROM Playlist WHERE Cle = ?"), {cle.toLongLong()}).toInt() == 0)
        base.executer(QStringLiteral("INSERT INTO Playlist (Cle) VALUES (?)"), {cle.toLongLong()});
}

void FrmMain::SupprimerDePlaylist(qint64 film)
{
    const QString cle = film > 0 ? QString::number(film) : Partage::CleFilmCourant();
    if (cle.isEmpty())
        return;
    Base base = Base::ouvrir(m_programme.catalogue());
    if (!base.estOuverte())
        return;
    base.executer(
        QStringLiteral("DELETE FROM Playlist WHERE rowid = (SELECT rowid FROM Playlist WHERE Cle = ? LIMIT 1)"),
        {cle.toLongLong()});
}

void FrmMain::ConfigurerImprimante()
{
    QPrintDialog dialogue(&ImprimanteProgramme(), this);
    dialogue.setOption(QAbstractPrintDialog::PrintToFile, true);
    // The dialog chooses the printer, it prints nothing.
    dialogue.setWindowTitle(DeclarationLibelles::TexteAffiche(Lib()[5]));
    if (auto *boutons = dialogue.findChild<QDialogButtonBox *>())
        if (QPushButton *ok = boutons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    if (dialogue.exec() == QDialog::Accepted)
        EnregistrerImprimante(m_programme.reglages(), ImprimanteProgramme());
}
