/*
 * Runs a page with two tabs, a web browser and a film form, of which one is shown at a time. The
 * constructor builds the controls, then fills them from the settings; the web view itself waits
 * for navigateur(), so code that only adjusts it tests m_web first. Addresses from the box, the
 * bars and the favourites all pass through Naviguer. m_onglet tells which tab is shown: Disposer
 * and peindreOnglets read it, and must run again after it changes. The form is saved on leaving
 * the page and on quitting.
 */
#include "WebCreator.h"

#include "Apparence.h"
#include "BoutonRuban.h"
#include "Commandes.h"
#include "DossierProgramme.h"
#include "FrmMain.h"
#include "Libelles.h"
#include "LignesFichiers.h"
#include "ListeDeroulante.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Pavonet.h"
#include "Programme.h"
#include "Vb.h"
#include "VueWeb.h"
#include "WebCreatorNavigateur.h"
#include "WebCreatorSites.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kCleOnglet = QStringLiteral("Onglet2");
const QString kPageAide = QStringLiteral("Raz Eruvuva/WebCreator.htm");
// Hidden tab contents stand at the right of the screen, out of sight.
constexpr qint64 kGaucheCache = 1 << 20;

// One button of a bar. cle becomes the action's object name and is what the click handler
// receives.
struct BoutonOutil {
    const char *cle;
    const char *texte;
    QStyle::StandardPixmap icone;
    QKeyCombination touche = {}; // the browser's usual key, for the whole browser tab
    int iconeProgramme = -1;     // the program's own picture, where the style has none that fits
};
// The keys must match the texts compared in tbToolBar_ButtonClick: a key unknown there gives a
// button that does nothing.
constexpr BoutonOutil kOutils[] = {
    {"Back", "Page précédente", QStyle::SP_ArrowBack, Qt::ALT | Qt::Key_Left},
    {"Forward", "Page suivante", QStyle::SP_ArrowForward, Qt::ALT | Qt::Key_Right},
    {"Stop", "Arrêter", QStyle::SP_BrowserStop, QKeyCombination(Qt::Key_Escape)},
    {"Refresh", "Actualiser", QStyle::SP_BrowserReload, QKeyCombination(Qt::Key_F5)},
    {"Home", "Page d'accueil", QStyle::SP_DirHomeIcon},
    {"Search", "Recherche", QStyle::SP_FileDialogContentsView},
    {"AddFavoris", "Ajouter aux favoris", QStyle::SP_DialogSaveButton},
    {"DelFavoris", "Supprimer des favoris", QStyle::SP_TrashIcon},
};
// The keys are those Go_ButtonClick compares; "Aide" is also tested by TraduireBarreOutils, which
// takes its label from another source.
constexpr BoutonOutil kGo[] = {
    {"Go", "Aller à l'adresse", QStyle::SP_ArrowRight},
    // The style's help picture is no question mark in every theme: the main bar's help picture.
    {"Aide", "Aide", QStyle::SP_DialogHelpButton, {}, 7},
};

// As on the program's other bars, each button is a Tab stop and shows the keyboard's focus
// with a dotted frame.
const QString kStyleBarre =
    QStringLiteral("QToolButton { border: 1px solid transparent; border-radius: 2px; padding: 2px; }"
                   "QToolButton:hover { border: 1px solid palette(highlight); }"
                   "QToolButton:pressed { background: palette(midlight); border: 1px solid palette(highlight); }"
                   "QToolButton:focus { border: 1px dotted palette(text); }");

// Builds a bar from a table of nombre entries. The shortcuts are attached to parent rather than to
// the bar, so two bars under one parent must not share a key.
QToolBar *BarreOutils(QWidget *parent, const QString &nom, const BoutonOutil *boutons, int nombre,
                      const std::function<void(const QString &)> &clic)
{
    auto *barre = new QToolBar(parent);
    barre->setObjectName(nom);
    barre->setIconSize(QSize(20, 20));
    barre->setMovable(false);
    barre->setStyleSheet(kStyleBarre);
    for (int i = 0; i < nombre; ++i) {
        const BoutonOutil &b = boutons[i];
        const QIcon icone =
            b.iconeProgramme >= 0 ? Commandes::Icone(b.iconeProgramme) : parent->style()->standardIcon(b.icone);
        QAction *a = barre->addAction(icone, QString::fromUtf8(b.texte));
        a->setObjectName(QLatin1String(b.cle));
        // The French text, from which ChargerLib gives the text in force.
        a->setProperty("texteFrancais", QString::fromUtf8(b.texte));
        if (b.touche != QKeyCombination()) {
            a->setShortcut(QKeySequence(b.touche));
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            // Wherever the keys are in the browser tab: the address box, the page, the bars.
            parent->addAction(a);
        }
        const QString cle = QLatin1String(b.cle);
        // Both are captured by value: clic is a reference to the caller's temporary and cle is
        // local to the loop, while the connection outlives them.
        QObject::connect(a, &QAction::triggered, barre, [clic, cle] { clic(cle); });
        if (auto *bouton = qobject_cast<QToolButton *>(barre->widgetForAction(a)))
            bouton->setFocusPolicy(Qt::TabFocus);
    }
    // The buttons a narrow window leaves out stay within reach of the keyboard.
    if (auto *suite = barre->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")))
        suite->setFocusPolicy(Qt::TabFocus);
    return barre;
}

// The browser's buttons in the language in force; "Aide" is the label of help.
void TraduireBarreOutils(QToolBar *barre, const QString &nom)
{
    barre->setAccessibleName(nom);
    if (auto *suite = barre->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")))
        suite->setAccessibleName(DeclarationLibelles::TextePropre(u"Autres commandes"));
    const QList<QAction *> actions = barre->actions();
    for (QAction *a : actions) {
        const QString francais = a->property("texteFrancais").toString();
        const QString texte = a->objectName() == QLatin1String("Aide")
                                  ? DeclarationLibelles::TexteAffiche(Lib()[286]).trimmed()
                                  : DeclarationLibelles::TextePropre(francais);
        // Qt reads "&" in a button's text as the mark of a shortcut letter, so it is made literal
        // there; the tooltip takes the text as it is.
        a->setText(DeclarationLibelles::EsperluettesLitterales(texte));
        a->setToolTip(texte);
    }
}

} // namespace

// The order matters: the controls must exist before the tabs, sites and labels are loaded into
// them, and m_pageAide must be set before navigateur() can hand it to the view. ChargerLib comes
// after creerFormulaire because it looks up every field and caption with at(), which throws on a
// missing one.
WebCreator::WebCreator(Programme &programme, QWidget *parent) : Page(programme, parent)
{
    setObjectName(QStringLiteral("WebCreator"));
    AfficherApresMoteurWeb();
    creerNavigateur();
    creerFormulaire();
    creerMenu();

    ChargerOnglets(Partage::NumSkinOnglet());
    m_pageAide = m_programme.dossier().fichier(kPageAide);
    WebCreatorSites::PremierDemarrage(m_programme.reglages());
    ChargerSites();

    QFile::remove(m_programme.dossier().fichier(QStringLiteral("temp.jpg")));
    peindreLegendes();
    InitAll();
    // Goes through the click handler so that the stored tab is painted and laid out as a chosen
    // one is; the same value is written back to the settings.
    Onglet_Click(int(m_programme.reglages().lireEntier(kSettings, kCleOnglet, 0, 0, 1)));

    restaurerChamps();
    // The last sheet may have been moved or deleted since: it is read only while a regular file is
    // still there.
    const QString derniere = m_programme.reglages().lire(QStringLiteral("webcreator"), QStringLiteral("LastFiche"));
    if (!derniere.isEmpty() && QFileInfo(derniere).isFile())
        LireFichier(derniere);
    m_ss->vider();
    ChargerLib();
    RechargerFond();
    Disposer();

    // The form is kept whenever the user leaves the page, and when the program stops.
    m_focus = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *ancien, QWidget *nouveau) {
        // Moving between two controls of the page saves nothing. Leaving for another page does,
        // and so does leaving the program, when nouveau is null.
        if (ancien && isAncestorOf(ancien) && !(nouveau && isAncestorOf(nouveau)))
            SauverChamps();
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &WebCreator::SauverChamps);
}

// The children go after this part of the page: their focus changes must not reach it.
WebCreator::~WebCreator() { disconnect(m_focus); }

// Builds the tabs, the two bars and the address box, but not the web view, which navigateur() adds
// to m_detail2 later.
void WebCreator::creerNavigateur()
{
    QWidget *fond = fondCentre();
    m_panelFilm = new Panneau3D(fond);
    m_panelFilm->setObjectName(QStringLiteral("PanelFilm"));
    for (int i = 0; i < 2; ++i) {
        auto *o = new BoutonRuban(m_panelFilm);
        o->setObjectName(QStringLiteral("Onglet(%1)").arg(i));
        o->setFocusPolicy(Qt::TabFocus);
        m_onglets[size_t(i)] = o;
        connect(o, &QAbstractButton::clicked, this, [this, i] {
            Onglet_Click(i);
            // The button is released at once: the shown tab is told by m_onglet through its
            // picture and caption colour, not by a button left down.
            m_onglets[size_t(i)]->setValue(false);
        });
        connect(o, &BoutonRuban::entree, this, [this, i] {
            m_ongletSurvole = i;
            peindreOnglets();
        });
        connect(o, &BoutonRuban::sortie, this, [this, i] {
            // Entering one tab may be reported before leaving the other. With tab 1 just entered,
            // the late exit of tab 0 finds 1 here and leaves the highlight alone.
            if (m_ongletSurvole == i)
                m_ongletSurvole = -1;
            peindreOnglets();
        });
    }

    m_detail2 = new Panneau3D(fond);
    m_detail2->setObjectName(QStringLiteral("Detail2"));
    m_tbToolBar = BarreOutils(m_detail2, QStringLiteral("tbToolBar"), kOutils, int(std::size(kOutils)),
                              [this](const QString &cle) { tbToolBar_ButtonClick(cle); });
    m_go = BarreOutils(m_detail2, QStringLiteral("Go"), kGo, int(std::size(kGo)),
                       [this](const QString &cle) { Go_ButtonClick(cle); });
    m_listeSites = new QComboBox(m_detail2);
    m_listeSites->setObjectName(QStringLiteral("Listesites"));
    m_listeSites->setEditable(true);
    // Enter would otherwise add each typed address to the list, which AjouterFavori and
    // SupprimerFavori read back as the favourites.
    m_listeSites->setInsertPolicy(QComboBox::NoInsert);
    BornerListeDeroulante(m_listeSites);
    // activated comes from the user's choices only; refilling the list from code therefore loads
    // no page.
    connect(m_listeSites, &QComboBox::activated, this, [this] { Listesites_Click(); });
    connect(m_listeSites->lineEdit(), &QLineEdit::returnPressed, this, &WebCreator::Listesites_Click);
}

// Gives the page's single web view, making it on the first call. Call it only where a view is
// really wanted, since the call itself starts the engine.
NavigateurWeb *WebCreator::navigateur()
{
    // Made at its first use: the web engine's start would otherwise delay the program's.
    if (m_web)
        return m_web;
    DemarrerMoteurWeb();
    m_web = new NavigateurWeb(m_detail2);
    m_web->setObjectName(QStringLiteral("Web"));
    m_web->setAccessibleName(DeclarationLibelles::TextePropre(u"Navigateur"));
    m_web->definirPageAide(m_pageAide);
    // Runs after a failed load as well, since the success flag is not taken. A local file is shown
    // as a path, other pages as their address.
    connect(m_web, &QWebEngineView::loadFinished, this, [this] {
        const QUrl url = m_web->url();
        if (url.toString() != QLatin1String("http:///"))
            m_listeSites->setEditText(url.isLocalFile() ? url.toLocalFile() : url.toString());
    });
    connect(m_web, &NavigateurWeb::menuDemande, this, &WebCreator::MontrerMenu);
    // Made last, the page comes after the address box for Tab all the same.
    setTabOrder(m_listeSites, m_web);
    // Only now does Disposer find m_web set and give the view its frame. A child added to a parent
    // already on screen stays hidden until show().
    Disposer();
    m_web->show();
    return m_web;
}

// True only for "Yes": an information box gives false however it is closed. A function set by
// definirBoiteSysteme answers in place of the box.
bool WebCreator::boite(const QString &texte, bool question)
{
    if (m_boite)
        return m_boite(texte, question);
    QMessageBox b(question ? QMessageBox::Question : QMessageBox::Information, Programme::titre(), texte,
                  question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, window());
    // Texts are shown literally: a "<" in a title or path is not taken for markup.
    b.setTextFormat(Qt::PlainText);
    return b.exec() == QMessageBox::Yes;
}

// An empty function brings the message box back.
void WebCreator::definirBoiteSysteme(BoiteSysteme boite) { m_boite = std::move(boite); }

// Puts the texts in force on controls that already exist, so it can be called again when they
// change. The web view is named only if it has been made; otherwise navigateur() names it.
void WebCreator::ChargerLib()
{
    const TableLibelles &lib = Lib();
    m_onglets[0]->setText(DeclarationLibelles::TextePropre(u"Navigateur"));
    m_onglets[1]->setText(lib[120]);
    for (size_t i = 0; i < m_onglets.size(); ++i)
        m_onglets[i]->setAccessibleName(m_onglets[i]->text());
    // The browser's own controls.
    TraduireBarreOutils(m_tbToolBar, DeclarationLibelles::TextePropre(u"Navigation"));
    TraduireBarreOutils(m_go, DeclarationLibelles::TextePropre(u"Adresse et aide"));
    m_listeSites->setAccessibleName(DeclarationLibelles::TexteAffiche(lib[112]).trimmed());
    m_listeSites->lineEdit()->setAccessibleName(m_listeSites->accessibleName());
    if (m_web)
        m_web->setAccessibleName(m_onglets[0]->text());
    nommerFormulaire();
    for (const WebCreatorFormulaire::Champ &c : WebCreatorFormulaire::kChamps) {
        QLabel *l = m_legendes.at(c.legende);
        l->setText(DeclarationLibelles::TexteAffiche(lib[c.libelle]));
        // The story field is a multi-line control of its own and has no entry in m_lignes, where
        // at() would throw.
        QWidget *champ = c.saisie == kChampHistoire ? static_cast<QWidget *>(m_histoire) : m_lignes.at(c.saisie);
        champ->setAccessibleName(TrimVb(l->text()));
    }
    m_label3->setText(DeclarationLibelles::TexteAffiche(lib[101]));
    m_ss->setAccessibleName(m_label3->text());
    m_valider->setCaption(lib[135]);
    m_creerFiche->setCaption(lib[136]);
    m_ajoutPerso->setText(DeclarationLibelles::EsperluettesLitterales(lib[137]));
    // The buttons are laid out last, once their captions are final.
    DisposerBoutons();
}

void WebCreator::ModifierFonts2(const QString &genre)
{
    Page::ModifierFonts2(genre);
    // The shown tab keeps its white caption.
    peindreOnglets();
    DisposerBoutons();
}

void WebCreator::RechargerFond()
{
    Page::RechargerFond();
    const QPixmap &fond = Apparence::FondCourant();
    m_panelFilm->setPictureBackground(fond);
    m_ss->definirFond(fond);
    // A changed copy is set back, so the panel's other colours stay.
    QPalette p = m_detail->palette();
    p.setColor(QPalette::Window, CouleurDepuisValeur(Partage::CouleurFondPages(), QColor(0xE0, 0xE0, 0xE0)));
    m_detail->setPalette(p);
}

// Loading refills the picture slots of both buttons; without the repaint they would not show the
// picture of their state.
void WebCreator::ChargerOnglets(int num)
{
    ChargerImagesOnglets(num, {m_onglets[0], m_onglets[1]});
    peindreOnglets();
}

void WebCreator::peindreOnglets()
{
    // The shown tab is tested before the hovered one, so it keeps its own picture under the
    // pointer. An m_ongletSurvole of -1 matches no tab.
    for (int i = 0; i < 2; ++i) {
        BoutonRuban *o = m_onglets[size_t(i)];
        // ChargerImagesOnglets keeps the style's three pictures in the states' slots.
        const QPixmap image = i == m_onglet          ? o->PictureDn()
                              : i == m_ongletSurvole ? o->PictureDnDisabled()
                                                     : o->PictureDisabled();
        o->setPicture(image);
        QPalette p = o->palette();
        p.setColor(QPalette::ButtonText, i == m_onglet ? QColor(Qt::white) : QColor(Qt::black));
        o->setPalette(p);
    }
}

// Sets the shown tab and saves the choice at once. m_onglet is set before the last two calls
// because both read it; an index other than 0 or 1 changes nothing.
void WebCreator::Onglet_Click(int index)
{
    if (index < 0 || index > 1)
        return;
    m_onglet = index;
    m_programme.reglages().ecrire(kSettings, kCleOnglet, QString::number(index));
    m_programme.reglages().enregistrer();
    peindreOnglets();
    Disposer();
}

// The first four keys act on the view directly, and create it if need be; home and search take
// their address from the settings and go through Naviguer.
void WebCreator::tbToolBar_ButtonClick(const QString &cle)
{
    const Reglages &r = m_programme.reglages();
    if (cle == QLatin1String("Back"))
        navigateur()->back();
    else if (cle == QLatin1String("Forward"))
        navigateur()->forward();
    else if (cle == QLatin1String("Refresh"))
        navigateur()->reload();
    else if (cle == QLatin1String("Stop"))
        navigateur()->stop();
    else if (cle == QLatin1String("Home"))
        Naviguer(WebCreatorSites::Accueil(r));
    else if (cle == QLatin1String("Search"))
        Naviguer(WebCreatorSites::Recherche(r));
    else if (cle == QLatin1String("AddFavoris"))
        AjouterFavori();
    else if (cle == QLatin1String("DelFavoris"))
        SupprimerFavori();
}

void WebCreator::Go_ButtonClick(const QString &cle)
{
    if (cle == QLatin1String("Go")) {
        Listesites_Click();
    } else if (cle == QLatin1String("Aide")) {
        // Help takes the same path as a typed address, so it also becomes the last visit.
        m_listeSites->setEditText(m_pageAide);
        Listesites_Click();
    }
}

// Blank text returns before navigateur(), so it does not start the engine.
void WebCreator::Naviguer(const QString &adresse)
{
    const QString texte = TrimVb(adresse);
    if (texte.isEmpty())
        return;
    // fromUserInput completes what people type: a bare host name gets a scheme, an absolute file
    // path becomes a file URL.
    navigateur()->setUrl(QUrl::fromUserInput(texte));
}

void WebCreator::Listesites_Click()
{
    const QString texte = m_listeSites->currentText();
    if (TrimVb(texte).isEmpty())
        return;
    Naviguer(texte);
    // Recorded when the page is asked for, not when it arrives: an address that fails to load is
    // remembered too. The text is kept as typed, outer blanks included.
    WebCreatorSites::DefinirDerniereVisite(m_programme.reglages(), texte);
}

void WebCreator::ChargerSites()
{
    // clear() empties the edit box, and filling an empty list selects its first entry: the address
    // being shown is set aside and put back.
    const QString texte = m_listeSites->currentText();
    m_listeSites->clear();
    m_listeSites->addItems(WebCreatorSites::ChargerSites(m_programme.reglages()));
    m_listeSites->setEditText(texte);
}

// Adds the address as it stands in the box, after a confirmation. The stored list is given the
// entries as they were before the new one, which the box then receives separately.
void WebCreator::AjouterFavori()
{
    if (!boite(Lib()[206], true))
        return;
    const QString texte = m_listeSites->currentText();
    QStringList sites;
    for (int i = 0; i < m_listeSites->count(); ++i)
        sites << m_listeSites->itemText(i);
    WebCreatorSites::AjouterFavori(m_programme.reglages(), sites, texte);
    m_listeSites->addItem(texte);
    m_listeSites->setEditText(texte);
}

void WebCreator::SupprimerFavori()
{
    if (!boite(Lib()[207], true))
        return;
    QStringList sites;
    for (int i = 0; i < m_listeSites->count(); ++i)
        sites << m_listeSites->itemText(i);
    const WebCreatorSites::Suppression s =
        WebCreatorSites::SupprimerFavori(m_programme.reglages(), sites, m_listeSites->currentText());
    if (!s.supprime)
        return;
    // Read before clear(), which would empty it; it comes back when no other site is proposed.
    const QString texte = m_listeSites->currentText();
    m_listeSites->clear();
    m_listeSites->addItems(sites);
    m_listeSites->setEditText(s.suivante.isEmpty() ? texte : s.suivante);
    // Naviguer alone is called, without the recording of the last visit that Listesites_Click
    // adds.
    if (!s.suivante.isEmpty())
        Naviguer(s.suivante);
}

// Hands over a function, not a text, so that the label is looked up in the table in force when the
// window calls it. Outside a FrmMain only m_dernierEtat is updated.
void WebCreator::etat(int libelle)
{
    m_dernierEtat = libelle;
    if (auto *f = qobject_cast<FrmMain *>(window()))
        f->texteEtat([libelle] { return Lib()[libelle]; });
}

// Prepares the page for being shown, and makes the web view if no earlier call has.
void WebCreator::Afficher()
{
    navigateur();
    ChargerOnglets(Partage::NumSkinOnglet());
    // An address already in the box is left alone and not loaded again. With no last visit either,
    // Listesites_Click returns without doing anything.
    if (TrimVb(m_listeSites->currentText()).isEmpty()) {
        m_listeSites->setEditText(WebCreatorSites::DerniereVisite(m_programme.reglages()));
        Listesites_Click();
    }
    {
        // Reading the setting must not look like a click: the box's signals are held until the end
        // of this block.
        const QSignalBlocker lecture(m_ajoutPerso);
        m_ajoutPerso->setChecked(
            m_programme.reglages().lireDeuxEtats(QStringLiteral("Bases"), QStringLiteral("BasePerso"), false));
    }
}

// Saves as well when the page is hidden without the keyboard focus having been in it, a case the
// focus connection does not see.
void WebCreator::hideEvent(QHideEvent *evenement)
{
    SauverChamps();
    Page::hideEvent(evenement);
}

// Places every control from one computed layout, in twips. It runs after each change of tab and
// after the web view is made, so it must bear being called repeatedly and with m_web still null.
void WebCreator::Disposer()
{
    const TailleTwips page = TaillePage();
    const DispositionWebCreator d = DisposerWebCreator(page.largeur, page.hauteur, m_modele);
    Placer(m_panelFilm, d.panelFilm);
    for (size_t i = 0; i < m_onglets.size(); ++i)
        Placer(m_onglets[i], m_modele.onglets[i]);
    // Copies, because the layout is constant. With the browser shown, the form's frame moves to
    // 1,048,576 twips, about 728 inches at 1440 to the inch; visibility is switched below too.
    CadreTwips detail = d.detail, detail2 = d.detail2;
    (m_onglet == 0 ? detail : detail2).gauche = kGaucheCache;
    Placer(m_detail, detail);
    Placer(m_detail2, detail2);
    m_detail->setVisible(m_onglet == 1);
    m_detail2->setVisible(m_onglet == 0);
    if (m_web)
        Placer(m_web, d.web);
    Placer(m_tbToolBar, d.tbToolBar);
    Placer(m_go, d.go);
    Placer(m_listeSites, d.listeSites);
    for (const auto &[i, cadre] : d.saisie)
        Placer(i == kChampHistoire ? static_cast<QWidget *>(m_histoire) : m_lignes.at(i), cadre);
    for (const auto &[i, cadre] : d.legendes)
        Placer(m_legendes.at(i), cadre);
    Placer(m_f15, d.f15);
    for (size_t k = 0; k < m_cPhoto.size(); ++k)
        Placer(m_cPhoto[k], d.cPhoto[k]);
    Placer(m_pan, d.pan);
    Placer(m_label3, d.label3);
    Placer(m_ss, d.ss);
    // After the frames of m_cPhoto are set, so that each picture is shown at its new place.
    for (int k = 0; k < WebCreatorFormulaire::kNombrePhotos; ++k)
        afficherPhoto(k);
    DisposerBoutons();
    // Comes last because it reads the positions just given.
    ordonnerTabulation();
}

// Derives the Tab order from where the controls stand, so it has to follow each new layout.
// kChampInfos is left out of the chain.
void WebCreator::ordonnerTabulation()
{
    // Tab goes through the form as it reads: top to bottom, then left to right.
    std::vector<QWidget *> controles;
    for (const auto &[i, s] : m_lignes)
        if (i != kChampInfos)
            controles.push_back(s);
    controles.insert(controles.end(), {m_histoire, m_ss, m_valider, m_creerFiche, m_ajoutPerso});
    const auto place = [this](const QWidget *w) {
        // Controls may have different parents; m_detail gives them common coordinates. y comes
        // first in the pair: (10, 200) goes before (20, 5), and x only decides between equal
        // heights.
        const QPoint p = w->mapTo(m_detail, QPoint(0, 0));
        return std::pair(p.y(), p.x());
    };
    // Controls at the very same place keep the order in which they were listed.
    std::stable_sort(controles.begin(), controles.end(),
                     [&place](const QWidget *a, const QWidget *b) { return place(a) < place(b); });
    // Each call links one neighbour to the next: a, b, c need the links a to b, then b to c, made
    // in that order.
    for (size_t i = 1; i < controles.size(); ++i)
        setTabOrder(controles[i - 1], controles[i]);
}
