/*
 * Runs the loans page: available media, borrowers, the chosen borrower's details and lent media,
 * and the date of a loan. The three lists and their models share an index: 0 for available media,
 * 1 for borrowers, 2 for lent media. Choosing a borrower sets off a chain: Emprunteur_Click fills
 * the boxes, ChargerListePrets fills list 2 and chooses its first loan, and Emprunte_Click shows
 * that loan's date. chargerUneFois does the first reading, and later reloads spare the typed text
 * while m_modeSaisie is not 0. etatCommande keeps the stored state, the hidden button and the main
 * window's command alike.
 */
#include "Prets.h"

#include "AccessibiliteControles.h"
#include "Apparence.h"
#include "BoutonRuban.h"
#include "Commandes.h"
#include "FrmMain.h"
#include "General.h"
#include "ImagesBoutons.h"
#include "ImagesPrets.h"
#include "Libelles.h"
#include "ModeleEmprunts.h"
#include "PanelDatePret.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Pavonet.h"
#include "Programme.h"
#include "Sablier.h"
#include "Vb.h"
#include "VueColonne.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace {

const QColor kGrisFonce(0x40, 0x40, 0x40);

QWidget *cadreSombre(QWidget *parent, int i)
{
    auto *c = new QWidget(parent);
    c->setObjectName(QStringLiteral("P(%1)").arg(i));
    // Needed for the dark palette colour below to be painted at all.
    c->setAutoFillBackground(true);
    QPalette p = c->palette();
    p.setColor(QPalette::Window, kGrisFonce);
    c->setPalette(p);
    return c;
}

Panneau3D *bandeTitre(QWidget *parent, const char *nom)
{
    auto *p = new Panneau3D(parent);
    p->setObjectName(QLatin1String(nom));
    p->setAlignementTexte(Qt::AlignLeft | Qt::AlignVCenter);
    return p;
}

// A dark grey detail box while it can be typed in; a disabled one takes the style's
// disabled background, like every disabled field of the program, but keeps the style's
// text colour: the borrower's details are read there between two entries.
QLineEdit *boite(QWidget *parent, int i, int largeur)
{
    auto *t = new QLineEdit(parent);
    t->setObjectName(QStringLiteral("Txt_Pret(%1)").arg(i));
    t->setMaxLength(largeur);
    // Box 4 is the loan date, made by creerDate; it keeps the style's own colours.
    if (i != 4) {
        QPalette p = t->palette();
        for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
            p.setColor(g, QPalette::Base, kGrisFonce);
        p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
        t->setPalette(p);
    }
    // Boxes start closed to typing; creerDate opens its own again.
    t->setEnabled(false);
    return t;
}

QLabel *etiquette(QWidget *parent, int i)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QStringLiteral("Titre_Album(%1)").arg(i));
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

Prets::Prets(Programme &programme, QWidget *parent) : Page(programme, parent), m_registre(programme.catalogue())
{
    setObjectName(QStringLiteral("Prets"));

    QWidget *fond = fondCentre();
    for (int i = 0; i < 4; ++i)
        m_cadres[size_t(i)] = cadreSombre(fond, i);
    // These make the widgets that the calls at the end of the constructor, and later Disposer, use
    // without a null test.
    creerListes();
    creerDetails();
    creerDate();
    // The hidden buttons that carry the actions and mirror the commands' states.
    for (int i = 0; i < 6; ++i) {
        auto *b = new BoutonRuban(this);
        b->setObjectName(QStringLiteral("Boutons(%1)").arg(i));
        // Button 0 alone starts enabled. Buttons 1 to 4 follow the selection through etatCommande.
        b->setEnabled(i == 0);
        b->hide();
        m_boutons[size_t(i)] = b;
    }
    // Made before the calls at the end of the constructor, since RechargerFond, modifierSkins and
    // ChargerLib all reach into it.
    m_panelPret = new PanelDatePret(this);
    connect(m_panelPret, &PanelDatePret::dateChoisie, this, &Prets::choisirDate);
    connect(m_panelPret, &PanelDatePret::fermetureDemandee, this, &Prets::fermerPanelPret);

    QPalette p = palette();
    p.setColor(QPalette::Window, CouleurDepuisValeur(Partage::CouleurFondPages(), QColor(0xE0, 0xE0, 0xE0)));
    setPalette(p);
    RechargerFond();
    modifierSkins();
    ChargerLib();
}

Prets::~Prets() = default;

void Prets::creerListes()
{
    QWidget *fond = fondCentre();
    m_titreListe = bandeTitre(fond, "TitreListe");
    m_titreEmprunt = bandeTitre(fond, "TitreEmprunt");
    m_titreMedias = bandeTitre(fond, "TitreMedias");
    // Lists 0 and 2 both hold media and share their icon; list 1 holds the borrowers.
    const QIcon icones[3] = {IconeMedia(), IconeEmprunteur(), IconeMedia()};
    for (int i = 0; i < 3; ++i) {
        auto *modele = new ModeleEmprunts(this);
        modele->setIcone(icones[i]);
        auto *vue = new VueColonne(fond);
        vue->setObjectName(QStringLiteral("Liste(%1)").arg(i));
        vue->setModel(modele);
        vue->setIconSize(QSize(16, 16));
        // Only the lent media show their column's title.
        vue->setHeaderHidden(i != 2);
        // A click and a move of the selected row end in the same handler, so the details follow
        // however the row was reached. The index is captured by value, one for each list.
        connect(vue, &QAbstractItemView::clicked, this, [this, i] { Liste_Click(i); });
        connect(vue, &VueColonne::ligneDeplacee, this, [this, i] { Liste_Click(i); });
        connect(vue, &QAbstractItemView::doubleClicked, this, [this, i] { Liste_DblClick(i); });
        m_listes[size_t(i)] = vue;
        m_modeles[size_t(i)] = modele;
    }
}

void Prets::creerDetails()
{
    QWidget *fond = fondCentre();
    m_panel = new Panneau3D(fond);
    m_panel->setObjectName(QStringLiteral("Panel"));
    m_fondPanel = new Panneau3D(m_panel);
    m_fondPanel->setObjectName(QStringLiteral("L"));
    // Numbers used in the object names, box by box: box 2, for instance, goes with the legend
    // Titre_Album(5) and the border Titre_Album(9).
    constexpr int legendes[4] = {1, 3, 5, 6}, bordures[4] = {2, 4, 9, 10};
    for (int i = 0; i < 4; ++i) {
        m_bordures[size_t(i)] = etiquette(m_panel, bordures[i]);
        m_bordures[size_t(i)]->setFrameShape(QFrame::Box);
        m_legendes[size_t(i)] = etiquette(m_panel, legendes[i]);
    }
    // Made after the borders, so that the boxes lie above them and stay reachable by the mouse.
    for (int i = 0; i < 4; ++i)
        m_txt[size_t(i)] = boite(m_panel, i, kLargeurTextePret);
    for (int i = 0; i < 4; ++i)
        m_legendes[size_t(i)]->setBuddy(m_txt[size_t(i)]);

    m_email = new QPushButton(m_panel);
    m_email->setObjectName(QStringLiteral("Email"));
    m_email->setFlat(true);
    m_email->setCursor(Qt::PointingHandCursor);
    m_email->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    connect(m_email, &QPushButton::clicked, this, &Prets::Email_Click);

    m_ok = new Tessaro::Pavonet(m_panel);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setEnabled(false);
    connect(m_ok, &Tessaro::Pavonet::Click, this, &Prets::OK_Click);
}

void Prets::creerDate()
{
    m_panDate = new Panneau3D(fondCentre());
    m_panDate->setObjectName(QStringLiteral("PanDate"));
    m_legendeDate = etiquette(m_panDate, 7);
    QLineEdit *date = boite(m_panDate, 4, kLargeurDatePret);
    m_txt[4] = date;
    // Read-only, so the date is never typed here, yet enabled just below: a disabled box would
    // receive neither the clicks nor the keys that eventFilter turns into opening the calendar.
    date->setReadOnly(true);
    date->setAlignment(Qt::AlignCenter);
    date->setEnabled(true);
    m_legendeDate->setBuddy(date);
    m_modifDate = new Tessaro::Pavonet(m_panDate);
    m_modifDate->setObjectName(QStringLiteral("ModifDate"));
    m_modifDate->setEnabled(false);
    connect(m_modifDate, &Tessaro::Pavonet::Click, this, &Prets::ModifDate_Click);
    // A loan without its date says so, and its box opens the calendar as its button does.
    m_modifDate->installEventFilter(this);
    date->installEventFilter(this);
}

// Watches two objects. When the date button is enabled or disabled, the date box gains or loses
// its hint, and the event goes on its way. While the button is enabled, a left click released in
// the box, or Return, the keypad's Enter or Space, does what the button does, and the event stops
// here.
bool Prets::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == m_modifDate && evenement->type() == QEvent::EnabledChange) {
        // Qt draws a placeholder only in an empty box, so a loan that has its date does not show
        // the hint.
        m_txt[4]->setPlaceholderText(m_modifDate->isEnabled() ? DeclarationLibelles::TextePropre(u"à choisir")
                                                              : QString());
    } else if (objet == m_txt[4] && m_modifDate->isEnabled()) {
        const auto *touche = evenement->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(evenement) : nullptr;
        const auto *souris =
            evenement->type() == QEvent::MouseButtonRelease ? static_cast<QMouseEvent *>(evenement) : nullptr;
        if ((souris && souris->button() == Qt::LeftButton) ||
            (touche &&
             (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter || touche->key() == Qt::Key_Space))) {
            ModifDate_Click();
            return true;
        }
    }
    return Page::eventFilter(objet, evenement);
}

void Prets::ChargerLib()
{
    m_titreListe->setCaption(QStringLiteral("  ") + Lib()[107]);
    m_titreEmprunt->setCaption(QStringLiteral("  ") + Lib()[108]);
    m_titreMedias->setCaption(QStringLiteral("   ") + Lib()[109]);
    m_legendeDate->setText(QStringLiteral(" ") + Lib()[110] + QStringLiteral(" :"));
    m_legendes[0]->setText(QStringLiteral(" ") + Lib()[111] + QStringLiteral("        :"));
    m_legendes[1]->setText(QStringLiteral(" ") + Lib()[112] + QStringLiteral("   : "));
    m_legendes[2]->setText(QStringLiteral(" ") + Lib()[113] + QStringLiteral("       : "));
    m_legendes[3]->setText(QStringLiteral(" ") + Lib()[114] + QStringLiteral("     : "));
    m_panelPret->Titre()->setCaption(Lib()[115]);
    m_panelPret->Calendar1()->setAccessibleName(Lib()[115].trimmed());
    NommerCalendrier(*m_panelPret->Calendar1());
    m_panelPret->Im_Commande()->setToolTip(DeclarationLibelles::TexteAffiche(Lib()[76]).trimmed());
    m_panelPret->Im_Commande()->setAccessibleName(m_panelPret->Im_Commande()->toolTip());
    m_modeles[2]->setTitre(DeclarationLibelles::TextePropre(u"Nom Support"));
    // The event filter sets this hint only when the button changes state, so a hint already
    // showing is written again here in the new language.
    if (m_modifDate->isEnabled())
        m_txt[4]->setPlaceholderText(DeclarationLibelles::TextePropre(u"à choisir"));
    m_modifDate->setCaption(Lib()[116]);
    m_ok->setCaption(Lib()[116]);

    // What accessibility tools read: each control by its caption.
    const int titres[3] = {109, 107, 108};
    for (int i = 0; i < 3; ++i)
        m_listes[size_t(i)]->setAccessibleName(Lib()[titres[i]].trimmed());
    for (int i = 0; i < 4; ++i)
        m_txt[size_t(i)]->setAccessibleName(Lib()[111 + i].trimmed());
    m_txt[4]->setAccessibleName(Lib()[110].trimmed());
    m_email->setAccessibleName(Lib()[113].trimmed());
    m_modifDate->setAccessibleName(Lib()[115].trimmed());
    m_modifDate->setToolTip(m_modifDate->accessibleName());
    // Laid out last, once the captions set above are known.
    DisposerBouton(m_ok, ImageOui());
    DisposerBouton(m_modifDate, ImageCalendrier());
}

void Prets::modifierSkins()
{
    m_titreListe->setPictureBackground(Apparence::ImageTube());
    m_titreEmprunt->setPictureBackground(m_titreListe->PictureBackground());
    m_titreMedias->setPictureBackground(m_titreListe->PictureBackground());
    m_panelPret->HabillerFermeture();
}

void Prets::RechargerFond()
{
    fondCentre()->setPictureBackground(Apparence::FondCourant());
    m_panel->setPictureBackground(Apparence::FondCourant());
    QCalendarWidget *calendrier = m_panelPret->Calendar1();
    QPalette p = calendrier->palette();
    p.setColor(QPalette::Window, CouleurDepuisValeur(Partage::CouleurFondPages(), QColor(0xE0, 0xE0, 0xE0)));
    calendrier->setPalette(p);
    // As for the dark frames, the colour of the palette is painted only with this set.
    calendrier->setAutoFillBackground(true);
}

void Prets::ModifierFonts2(const QString &genre)
{
    Page::ModifierFonts2(genre);
    // The pictures and captions of the buttons follow the font's size.
    if (genre == QLatin1String("FONT")) {
        DisposerBouton(m_ok, ImageOui());
        DisposerBouton(m_modifDate, ImageCalendrier());
    }
}

// Computes all the places in twips, the page's height being first reduced by ReductionHauteur,
// then converts each to pixels. The date box is m_txt[4] and has its own place, apart from the
// loop over the four detail boxes.
void Prets::Disposer()
{
    const TailleTwips t = TaillePage();
    m_disposition = DisposerPrets(t.largeur, t.hauteur - ReductionHauteur());
    const DispositionPrets &d = m_disposition;
    m_titreListe->setGeometry(EnPixels(d.titreListe));
    m_listes[1]->setGeometry(EnPixels(d.liste1));
    m_titreEmprunt->setGeometry(EnPixels(d.titreEmprunt));
    m_listes[2]->setGeometry(EnPixels(d.liste2));
    m_panDate->setGeometry(EnPixels(d.panDate));
    m_panel->setGeometry(EnPixels(d.panel));
    m_titreMedias->setGeometry(EnPixels(d.titreMedias));
    m_listes[0]->setGeometry(EnPixels(d.liste0));
    const CadrePret cadres[4] = {d.p0, d.p1, d.p2, d.p3};
    for (int i = 0; i < 4; ++i)
        m_cadres[size_t(i)]->setGeometry(EnPixels(cadres[i]));
    m_fondPanel->setGeometry(EnPixels(d.fondPanel));
    m_ok->setGeometry(EnPixels(d.ok));
    for (int i = 0; i < 4; ++i) {
        m_legendes[size_t(i)]->setGeometry(EnPixels(d.legendes[i]));
        m_bordures[size_t(i)]->setGeometry(EnPixels(d.bordures[i]));
        m_txt[size_t(i)]->setGeometry(EnPixels(d.boites[i]));
    }
    m_email->setGeometry(EnPixels(d.lienEmail));
    // The flat button must lie above its neighbours in the panel, or they would take its clicks.
    m_email->raise();
    m_legendeDate->setGeometry(EnPixels(d.legendeDate));
    m_txt[4]->setGeometry(EnPixels(d.boiteDate));
    m_modifDate->setGeometry(EnPixels(d.modifDate));
    DisposerBouton(m_ok, ImageOui());
    DisposerBouton(m_modifDate, ImageCalendrier());
    RetaillerListe();
}

void Prets::RetaillerListe()
{
    for (VueColonne *vue : m_listes)
        vue->RetaillerListe();
}

void Prets::chargerUneFois()
{
    if (m_charge)
        return;
    // Set before the reading: Liste_Click calls this method too, so a selection change while the
    // lists fill cannot start the reading again.
    m_charge = true;
    // Read at the first show, not at start-up: every medium and borrower of a large
    // catalogue takes a while. The borrower and loan columns must exist before anything is read.
    General::MettreAJourBase(m_programme.catalogue());
    // This first reading is fresh: a reload asked before it has nothing left to do.
    Partage::DefinirPretsARecharger(false);
    ChargerListeP();
    ChargerPresonnePret();
    RetaillerListe();
}

void Prets::Afficher()
{
    chargerUneFois();
    if (Partage::PretsARecharger()) {
        // Lowered before the reload, so a request made meanwhile is kept for the next show.
        Partage::DefinirPretsARecharger(false);
        ChargerListeP();
        // A replaced catalogue keeps no borrower of the old one on screen.
        if (m_modeSaisie == 0) {
            // The loans, boxes and commands are cleared first because ChargerPresonnePret touches
            // them only if it finds a borrower. With an empty borrower list the page stays blank
            // and commands 1 to 4 stay off; otherwise Emprunteur_Click turns the right ones on
            // again.
            m_modeles[2]->Vider();
            viderBoites();
            m_modifDate->setEnabled(false);
            for (int n = 1; n <= 4; ++n)
                etatCommande(n, false);
            ChargerPresonnePret();
        } else {
            RechargerPendantSaisie();
        }
    }
    const QString cle = Partage::ClePreselection();
    if (!cle.isEmpty()) {
        // Typed text is never dropped: an entry in progress keeps its borrower.
        const int ligne = m_modeles[1]->LigneDeCle(cle);
        if (ligne >= 0 && m_modeSaisie == 0) {
            choisirLigne(1, ligne);
            Emprunteur_Click();
        }
        // Used up even when the borrower was not found or an entry held it back, so that a later
        // show does not jump to him unexpectedly.
        Partage::DefinirClePreselection(QString());
    }
    RetaillerListe();
    // Mode 1 paints the boxes white, the other entry mode cyan.
    if (m_modeSaisie != 0)
        colorerBoites(m_modeSaisie == 1 ? QColor(Qt::white) : QColor(Qt::cyan));
    // The commands were made after the page: they take its states each time it shows.
    appliquerEtatsCommandes();
}

// ---------------------------------------------------------------- lists

void Prets::ChargerListeP()
{
    const Sablier sablier;
    // An unreadable catalogue (locked by another program) leaves the list as it was.
    if (std::optional<ElementsEmprunt> disponibles = m_registre.LireMediasDisponibles())
        m_modeles[0]->Remplir(std::move(*disponibles));
}

void Prets::ChargerPresonnePret()
{
    {
        // The inner block ends the Sablier once the list is read, before Emprunteur_Click starts
        // readings that have their own.
        const Sablier sablier;
        // Unlike the available media, a failed reading gives an empty list here, and then no
        // borrower is chosen below.
        m_modeles[1]->Remplir(m_registre.LireEmprunteurs().value_or(ElementsEmprunt{}));
    }
    if (m_modeles[1]->nombre() > 0) {
        choisirLigne(1, 0);
        Emprunteur_Click();
    }
}

// Reloads borrowers and loans around an entry in progress without touching the typed text. The
// borrower is remembered by number because his row may change: number 12 at row 3 may come back at
// row 5.
void Prets::RechargerPendantSaisie()
{
    const std::optional<qint64> choisi = numeroChoisi(1);
    {
        const Sablier sablier;
        m_modeles[1]->Remplir(m_registre.LireEmprunteurs().value_or(ElementsEmprunt{}));
    }
    const int ligne = choisi ? m_modeles[1]->LigneDeCle(CleEmprunt(*choisi)) : -1;
    // Only mode 2 depends on an existing borrower, so only then does his absence end the entry; in
    // the other mode the entry goes on with no row chosen.
    if (m_modeSaisie == 2 && ligne < 0) {
        // The borrower being modified is gone with the old catalogue.
        finirSaisie();
        ChargerPresonnePret();
        return;
    }
    m_modeles[2]->Vider();
    if (ligne >= 0) {
        choisirLigne(1, ligne);
        // Calls ChargerListePrets directly, not Emprunteur_Click: the latter runs ChargerInfoPret,
        // which would replace what the user is typing.
        ChargerListePrets(*choisi);
    }
}

// Fills the lent media and chooses the first, which brings its date and turns on the date button
// and command 4. With no loan it turns nothing off itself; Emprunteur_Click does that before
// calling it.
void Prets::ChargerListePrets(qint64 emprunteur)
{
    {
        const Sablier sablier;
        m_modeles[2]->Remplir(m_registre.LireMediasPretes(emprunteur).value_or(ElementsEmprunt{}));
    }
    if (m_modeles[2]->nombre() > 0) {
        choisirLigne(2, 0);
        Emprunte_Click();
        m_modifDate->setEnabled(true);
        etatCommande(4, true);
    }
}

void Prets::ChargerInfoPret(qint64 emprunteur)
{
    // Emptied first, so a borrower whose record cannot be read shows blank boxes instead of the
    // previous one's details.
    viderBoites();
    const std::optional<FichePret> fiche = m_registre.LireFichePret(emprunteur);
    if (!fiche)
        return;
    m_txt[0]->setText(fiche->nom);
    m_txt[1]->setText(fiche->adresse);
    m_txt[2]->setText(fiche->email);
    m_txt[3]->setText(fiche->telephone);
    // Setting the text leaves the cursor at its end, which would show only the tail of a long
    // address; position 0 shows its beginning.
    for (int i = 0; i < 4; ++i)
        m_txt[size_t(i)]->setCursorPosition(0);
}

int Prets::ligneChoisie(int i) const { return m_listes[size_t(i)]->ligneChoisie(); }

// Gives the catalogue number of the row chosen in list i, or nothing when no row is chosen.
// Callers must test it, since an empty list is a normal case.
std::optional<qint64> Prets::numeroChoisi(int i) const
{
    const ElementEmprunt *e = m_modeles[size_t(i)]->element(ligneChoisie(i));
    if (!e)
        return std::nullopt;
    return e->numero;
}

void Prets::choisirLigne(int i, int ligne) { m_listes[size_t(i)]->choisirLigne(ligne); }

void Prets::Liste_Click(int i)
{
    // Loads the lists if that was not done yet, so the test for an empty list below looks at real
    // content.
    chargerUneFois();
    if (i < 0 || i > 2 || m_modeles[size_t(i)]->nombre() == 0)
        return;
    switch (i) {
    case 0: Disponible_Click(); break;
    case 1: Emprunteur_Click(); break;
    default: Emprunte_Click(); break;
    }
}

void Prets::Emprunteur_Click()
{
    const std::optional<qint64> emprunteur = numeroChoisi(1);
    if (!emprunteur)
        return;
    ChargerInfoPret(*emprunteur);
    // Off before the loans are read and not after, because ChargerListePrets turns the button on
    // again when the borrower has a loan.
    m_modifDate->setEnabled(false);
    // "P:4" follows the lent medium chosen: his first one, when he has any, is chosen below.
    etatCommande(4, false);
    ChargerListePrets(*emprunteur);
    RetaillerListe();
    // Commands 1 and 2 need only a chosen borrower, so they come on whether or not he has loans.
    etatCommande(1, true);
    etatCommande(2, true);
}

// Command 3 needs both a free medium and a borrower. This method only ever turns it on; the reload
// in Afficher is one place that turns it off.
void Prets::Disponible_Click()
{
    if (numeroChoisi(0) && numeroChoisi(1))
        etatCommande(3, true);
}

void Prets::Emprunte_Click()
{
    const std::optional<qint64> support = numeroChoisi(2);
    if (!support)
        return;
    // Starts empty, so a loan without a date clears the previous one from the box and lets the
    // hint show.
    QString date;
    m_registre.LireDatePret(*support, date);
    m_txt[4]->setText(date);
    m_modifDate->setEnabled(true);
    etatCommande(4, true);
}

// ---------------------------------------------------------------- commands

Commandes *Prets::commandes() const
{
    // A set of commands given to the page comes first; otherwise the parents are climbed up to the
    // main window. The result is null for a page outside it, which callers must expect.
    if (m_commandes)
        return m_commandes;
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *fenetre = qobject_cast<FrmMain *>(w))
            return &fenetre->commandes();
    return nullptr;
}

// Records the state first, so it is kept even when the command does not exist yet. The number is
// used as an index without a test and also forms the key: 4 gives "P:4". The callers here pass 1
// to 4.
void Prets::etatCommande(int n, bool actif)
{
    m_etats[size_t(n)] = actif;
    m_boutons[size_t(n)]->setEnabled(actif);
    if (Commandes *c = commandes())
        if (Commande *commande = c->commande(QStringLiteral("P:%1").arg(n)))
            commande->setEnabled(actif);
}

// Sends the recorded states out again, which reaches commands made since they were recorded.
void Prets::appliquerEtatsCommandes()
{
    for (int n = 1; n <= 4; ++n)
        etatCommande(n, m_etats[size_t(n)]);
}

// Runs a command by its key through the function given to the page, or else through the main
// window found among the parents. False also comes back when there is neither.
bool Prets::executer(const QString &cle)
{
    if (m_executer)
        return m_executer(cle);
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *fenetre = qobject_cast<FrmMain *>(w))
            return fenetre->ExecuterCommande(cle);
    return false;
}
