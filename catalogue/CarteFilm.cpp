/*
 * Builds the film card and fills it, places it, captions it and clears it. The construire methods
 * create named controls; creer records each in m_places, for the layout, and in m_parNom, for
 * lookup by name. Afficher sets m_numero and fills the controls from one FicheAffichee, while
 * DesActiverInfoFilm sets it to 0 and empties them; both call finirSaisies first, while the former
 * film is still current. The chosen tab is kept in the settings: ChoisirOnglet writes it, and the
 * painting, showing and layout code reads it back through ongletSauve. Loaders fill boxes in ways
 * that do not count as user edits.
 */
#include "CarteFilm.h"

#include "AccessibiliteControles.h"
#include "AjustementPhoto.h"
#include "BandeGalerie.h"
#include "BarreQualite.h"
#include "BoutonValeur.h"
#include "Libelles.h"
#include "MajElements.h"
#include "Multiligne.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Programme.h"
#include "SaisieAchevee.h"
#include "Vb.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>

#include <tuple>

namespace {

// The order is tied to FicheAffichee: Afficher pairs this table with f.equipes by index, so
// kEquipes[3], "Producteur", shows f.equipes[3]. Reordering one side alone would put names under
// the wrong caption.
const char *const kEquipes[kNombreEquipes] = {"Distributeur", "Musicien",   "Scenariste", "Producteur",
                                              "Monteur",      "Decorateur", "Costumier",  "EffSpe"};

// Tabs as they stand on screen, from the left.
constexpr int kOrdreOnglets[5] = {4, 0, 1, 2, 3};

// Makes a scrolling frame and hands back its content widget through contenu, which must not be
// null.
QScrollArea *conteneur(QWidget *parent, const QString &nom, QWidget **contenu)
{
    auto *ss = new QScrollArea(parent);
    ss->setObjectName(nom);
    // The card's controls take the keyboard, and the frame scrolls to the one that has it: the
    // frame itself is no stop of its own, which would show nothing.
    DefilerVersLeClavier(*ss);
    ss->setFrameShape(QFrame::NoFrame);
    ss->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content keeps the size definirHauteurSS gives it; a resizable widget would be stretched
    // by the frame instead.
    ss->setWidgetResizable(false);
    ss->viewport()->setAutoFillBackground(false);
    *contenu = new QWidget;
    (*contenu)->setObjectName(nom + QStringLiteral("_contenu"));
    // The content was created without a parent; setWidget makes the scroll area its owner.
    ss->setWidget(*contenu);
    return ss;
}

} // namespace

// Creates a control that Disposer can place and trouver can find. Names must be unique on the
// card: a second insert under the same name would replace the first in m_parNom, while both would
// stay in m_places.
template <typename T> T *CarteFilm::creer(QWidget *parent, const QString &nom)
{
    auto *w = new T(parent);
    w->setObjectName(nom);
    m_places.push_back(w);
    m_parNom.insert(nom, w);
    return w;
}

QLabel *CarteFilm::etiquette(QWidget *parent, const QString &nom)
{
    auto *l = creer<QLabel>(parent, nom);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// A box reports its edits in one of three ways. A number goes only through acheverChamp, once the
// entry is finished; the Nom field goes through editer at each keystroke and through acheverChamp
// at the end; other boxes use editer alone. A name that ChampDuControle does not know is treated
// as an ordinary box.
QLineEdit *CarteFilm::champ(QWidget *parent, const QString &nom)
{
    auto *e = creer<QLineEdit>(parent, nom);
    e->setMaxLength(kLongueurTexteCourt);
    const std::optional<ChampFiche> c = ChampDuControle(nom);
    const bool nombre = ChampNombre(c);
    if (nombre || c == ChampFiche::Nom) {
        auto *saisie = new SaisieAchevee(e);
        m_saisies.push_back(saisie);
        connect(saisie, &SaisieAchevee::achevee, this, [this, nom] { acheverChamp(nom); });
    }
    // The user's edits only: a loader's setText is no edit. A number is taken whole, never
    // the first digits of what is being typed.
    if (!nombre)
        connect(e, &QLineEdit::textEdited, this, [this, nom] { editer(nom); });
    return e;
}

BoutonValeur *CarteFilm::bouton(QWidget *parent, const QString &nom) { return creer<BoutonValeur>(parent, nom); }

QPlainTextEdit *CarteFilm::texteLong(QWidget *parent, const QString &nom)
{
    auto *t = PreparerMultiligne(creer<QPlainTextEdit>(parent, nom));
    // The loaders fill it with its signals blocked: what reaches here is the user's. A box
    // showing only the start of its text writes nothing, whatever changed it.
    connect(t, &QPlainTextEdit::textChanged, this, [this, t, nom] {
        // Tested when the signal arrives, not when it is connected, because Afficher switches the
        // box between read-only and editable from film to film.
        if (!t->isReadOnly())
            editer(nom);
    });
    return t;
}

// The order matters: the scroll frames come before the pages they hold, the pages before the
// controls built on them, and connecterEdition after all of these.
CarteFilm::CarteFilm(Programme &programme, QWidget *fond)
    : QObject(fond), m_programme(programme), m_ecritures(new EcrituresCarte(programme.catalogue(), this)),
      m_panelFilm(new Panneau3D(fond))
{
    m_panelFilm->setObjectName(QStringLiteral("PanelFilm"));
    for (int i = 0; i < 5; ++i) {
        auto *o = new BoutonRuban(m_panelFilm);
        o->setObjectName(NomIndice("Onglet", i));
        // Reached with the Tab key but not by a mouse click, so clicking a tab does not take the
        // keyboard focus from a box.
        o->setFocusPolicy(Qt::TabFocus);
        m_onglets[size_t(i)] = o;
        connect(o, &QAbstractButton::clicked, this, [this, i] {
            // Only a click that leaves the tab pressed changes page. The tab is then released,
            // since its picture, not a pressed state, shows the choice.
            if (m_onglets[size_t(i)]->Value())
                ChoisirOnglet(i);
            m_onglets[size_t(i)]->setValue(false);
        });
        connect(o, &BoutonRuban::entree, this, [this, i] {
            m_ongletSurvole = i;
            peindreOnglets();
        });
        connect(o, &BoutonRuban::sortie, this, [this, i] {
            // Cleared only if this tab is still the hovered one; an entry into another tab may
            // already have been recorded.
            if (m_ongletSurvole == i)
                m_ongletSurvole = -1;
            peindreOnglets();
        });
    }
    m_ss = conteneur(fond, QStringLiteral("SS"), &m_contenuSS);
    m_ss2 = conteneur(fond, QStringLiteral("SS2"), &m_contenuSS2);
    const char *pages[4] = {"InfoFilm", "InfoDivers", "InfoLiens", "InfoGalerie"};
    for (int i = 0; i < 4; ++i)
        m_pages[size_t(i)] = creer<QWidget>(m_contenuSS, QLatin1String(pages[i]));
    construireInfoFilm();
    construireInfoDivers();
    construireInfoLiens();
    construireInfoGalerie();
    construireTechnique();
    connecterEdition();
    AfficherPageFilm(0);
}

void CarteFilm::construireInfoFilm()
{
    QWidget *p = m_pages[0];
    for (const char *e :
         {"L(6)", "LColl", "LGenre", "L(8)", "L(9)", "LPays", "LDuree", "L(7)", "LAnnee", "LHist", "LInfos"})
        etiquette(p, QLatin1String(e));
    // A fixed unit, set once here: ChargerLib has no entry for L(7).
    trouver<QLabel>(QStringLiteral("L(7)"))->setText(QStringLiteral("min"));
    for (const char *b : {"Coll", "Genre", "Realis", "Acteurs", "Pays"})
        bouton(p, QLatin1String(b));
    for (const char *c : {"TOriginal", "Duree", "Annee"})
        champ(p, QLatin1String(c));
    connect(creer<BarreQualite>(p, QStringLiteral("Qualite")), &QAbstractButton::clicked, this,
            &CarteFilm::Qualite_Click);
    texteLong(p, QStringLiteral("Hist"));
    texteLong(p, QStringLiteral("Infos"));
}

void CarteFilm::construireInfoDivers()
{
    // The L labels share one numbering across the pages: 0 to 2 and 10 to 14 here, 3 to 5 with the
    // links, 6 to 9 on the film page. A new label needs a free index, or it would hide another in
    // m_parNom.
    for (int i : {0, 1, 2, 10, 11, 12, 13, 14})
        etiquette(m_pages[1], NomIndice("L", i));
    for (const char *b : kEquipes)
        bouton(m_pages[1], QLatin1String(b));
}

// Index ranges to respect: the web buttons are B_Actions(5) and (6), and of the four B_A and
// B_AFilm buttons 0 and 1 belong to the trailers, 2 and 3 to the music.
void CarteFilm::construireInfoLiens()
{
    QWidget *p = m_pages[2];
    for (int i : {3, 4, 5})
        etiquette(p, NomIndice("L", i));
    // The buttons first: the text boxes lie over them.
    for (int i = 0; i < 2; ++i)
        bouton(p, NomIndice("B_Actions", 5 + i))->setIcone(ImageWeb());
    for (int i = 0; i < 4; ++i) {
        bouton(p, NomIndice("B_A", i));
        bouton(p, NomIndice("B_AFilm", i))->setIcone(i < 2 ? ImageBandeAnnonce() : ImageAudio());
    }
    for (int i = 0; i < 2; ++i) {
        champ(p, NomIndice("LiensFilm", i));
        champ(p, NomIndice("BaFilm", i));
        champ(p, NomIndice("Musique", i));
    }
}

void CarteFilm::construireInfoGalerie()
{
    QWidget *p = m_pages[3];
    m_panneauPhotoFilm = creer<QGroupBox>(p, QStringLiteral("PanneauPhotoFilm"));
    for (int i = 0; i < 2; ++i) {
        // The cells only give the pictures their place.
        creer<QWidget>(m_panneauPhotoFilm, NomIndice("Cadre2", i));
        auto *photo = new QLabel(m_panneauPhotoFilm);
        photo->setObjectName(NomIndice("PhotoFilm", i));
        photo->setScaledContents(true);
        photo->installEventFilter(this);
        m_photos[size_t(i)] = photo;
        // Registered for lookup but not in m_places: the picture is placed by ajusterJaquette, not
        // by the zone loop.
        m_parNom.insert(photo->objectName(), photo);
        // This button stays hidden but still carries state: its pressed value marks the face
        // picked by ChoisirFace, and its tag holds the picture's path.
        auto *rv = new BoutonRuban(p);
        rv->setObjectName(NomIndice("RectoVersoFilm", i));
        rv->hide();
        m_parNom.insert(rv->objectName(), rv);
    }
    auto *gal = creer<QGroupBox>(p, QStringLiteral("CadreGal"));
    // The strip's window: the cells' carrier moves inside it and is clipped by it.
    auto *ss3 = creer<QWidget>(gal, QStringLiteral("SS3"));
    m_galerie = new BandeGalerie(gal, ss3, QStringLiteral("PhotoGalerie"), QStringLiteral("HS"));
}

// A gallery cell starts from half the width and height of the first cover cell: a cover of 3000 by
// 4000 gives 1500 by 2000, which CelluleGalerieVisible then receives with the width of SS3.
RectTw CarteFilm::cellule0Galerie() const
{
    const RectTw c = m_disposition.zone(QStringLiteral("Cadre2(0)"));
    return CelluleGalerieVisible({c.gauche, c.haut, c.largeur / 2, c.hauteur / 2},
                                 m_disposition.zone(QStringLiteral("SS3")).largeur);
}

// Sets the label captions first, because the accessible names of the value controls are then
// copied from them. It may run again when the language changes, with a film on the card or not.
void CarteFilm::ChargerLib(const TableLibelles &lib)
{
    // Indexed by tab number, not by place on screen: the last entry belongs to tab 4, which stands
    // leftmost.
    const int onglets[5] = {152, 154, 155, 156, 151};
    for (int i = 0; i < 5; ++i) {
        m_onglets[size_t(i)]->setText(lib[onglets[i]]);
        // setText may have made a shortcut out of an "&" in the caption, so it is removed
        // afterwards.
        m_onglets[size_t(i)]->setShortcut(QKeySequence());
        m_onglets[size_t(i)]->setAccessibleName(lib[onglets[i]].trimmed());
    }
    struct Texte {
        const char *nom;
        int libelle;
    };
    static const Texte textes[] = {
        {"L(8)", 127},   {"L(9)", 128},     {"L(6)", 122},      {"L(0)", 230},      {"L(1)", 231},    {"L(2)", 232},
        {"L(3)", 233},   {"L(4)", 234},     {"L(5)", 235},      {"L(10)", 236},     {"L(11)", 237},   {"L(12)", 238},
        {"L(13)", 239},  {"L(14)", 240},    {"LColl", 242},     {"LGenre", 153},    {"LPays", 123},   {"LHist", 175},
        {"LInfos", 176}, {"LFCinema", 129}, {"LFichiers", 101}, {"LStandard", 165}, {"LSTitre", 177}, {"LFVideo", 166},
        {"LNom", 88},    {"LDuree", 244},   {"LAnnee", 245},    {"LPiste", 249},
    };
    for (const Texte &t : textes)
        if (auto *l = trouver<QLabel>(QLatin1String(t.nom)))
            l->setText(lib[t.libelle]);
    trouver<QLabel>(QStringLiteral("LCouleur"))
        ->setText(lib[161] + QStringLiteral(", ") + lib[171] + QStringLiteral(", ") + lib[170]);
    m_panneauPhotoFilm->setTitle(DeclarationLibelles::EsperluettesLitterales(lib[251]));
    trouver<QGroupBox>(QStringLiteral("CadreGal"))->setTitle(DeclarationLibelles::EsperluettesLitterales(lib[241]));
    m_galerie->DefinirNomAccessible(lib[241].trimmed());

    // Each value control is read out with the caption it stands under.
    struct Nom {
        const char *controle;
        const char *etiquette;
    };
    static const Nom noms[] = {
        {"TOriginal", "L(6)"},     {"Coll", "LColl"},      {"Genre", "LGenre"},      {"Realis", "L(8)"},
        {"Acteurs", "L(9)"},       {"Pays", "LPays"},      {"Duree", "LDuree"},      {"Annee", "LAnnee"},
        {"Hist", "LHist"},         {"Infos", "LInfos"},    {"Distributeur", "L(0)"}, {"Musicien", "L(1)"},
        {"Scenariste", "L(2)"},    {"Monteur", "L(10)"},   {"Producteur", "L(11)"},  {"Decorateur", "L(12)"},
        {"EffSpe", "L(13)"},       {"Costumier", "L(14)"}, {"Nom", "LNom"},          {"Couleur", "LCouleur"},
        {"Standard", "LStandard"}, {"FVideo", "LFVideo"},  {"FCinema", "LFCinema"},  {"Fichiers(0)", "LFichiers"},
    };
    // A control that does not exist is passed over; the label it takes its name from is not tested
    // and must exist.
    auto nomAccessible = [this](const QString &controle, const QString &texte) {
        if (auto *w = trouver<QWidget>(controle))
            w->setAccessibleName(texte.trimmed());
    };
    for (const Nom &nm : noms)
        nomAccessible(QLatin1String(nm.controle), trouver<QLabel>(QLatin1String(nm.etiquette))->text());
    for (int i = 0; i < 2; ++i) {
        const QString rang = QStringLiteral(" %1").arg(i + 1);
        nomAccessible(NomIndice("LiensFilm", i), lib[233].trimmed() + rang);
        nomAccessible(NomIndice("B_Actions", 5 + i), lib[233].trimmed() + rang);
        nomAccessible(NomIndice("BaFilm", i), lib[234].trimmed() + rang);
        nomAccessible(NomIndice("B_A", i), lib[234].trimmed() + rang);
        nomAccessible(NomIndice("B_AFilm", i), lib[234].trimmed() + rang);
        nomAccessible(NomIndice("Musique", i), lib[235].trimmed() + rang);
        // The music buttons follow the two trailer buttons: with i = 1, B_A(3) is read as the
        // second music entry.
        nomAccessible(NomIndice("B_A", i + 2), lib[235].trimmed() + rang);
        nomAccessible(NomIndice("B_AFilm", i + 2), lib[235].trimmed() + rang);
        nomAccessible(NomIndice("PhotoFilm", i), lib[251].trimmed() + rang);
    }
    for (BoutonValeur *b : m_suppFic)
        b->setAccessibleName(lib[40].trimmed());
    // Fichiers(0) got its name from the table above, and the other file buttons copy it. With an
    // empty list the loop does not start, so front() is not called.
    for (size_t i = 1; i < m_fichiers.size(); ++i)
        m_fichiers[i]->setAccessibleName(m_fichiers.front()->accessibleName());
    for (BoutonValeur *b : m_pistes)
        b->setAccessibleName(lib[249].trimmed());
    for (BoutonValeur *b : m_sousTitres)
        b->setAccessibleName(lib[177].trimmed());
    // The values the card shows in words (the colour, the quality) follow the language too.
    if (m_numero > 0) {
        auto *couleur = trouver<BoutonValeur>(QStringLiteral("Couleur"));
        // The tag keeps the colour's code, so the words can be built again in the new language
        // without reading the film.
        couleur->setLegende(CouleurAffichee(couleur->Tag(), lib));
        auto *qualite = trouver<BarreQualite>(QStringLiteral("Qualite"));
        qualite->setQualite(qualite->qualite());
        qualite->setAccessibleName(QualiteAffichee(qualite->qualite()).infobulle.trimmed());
    }
}

// Stores the pictures of a tab style and gives them to the five tabs. The pressed picture is the
// one peindreOnglets uses for the chosen tab.
void CarteFilm::ChargerOnglets(const ImagesOnglet &images)
{
    m_imagesOnglet = images;
    for (BoutonRuban *o : m_onglets) {
        o->setPicture(images.normal);
        o->setPictureDisabled(images.normal);
        o->setPictureDn(images.survol);
        o->setPictureDnDisabled(images.bas);
    }
    // The saved tab keeps its selected look under the new style.
    peindreOnglets();
}

// The settings are the one record of the chosen tab; no member repeats it, so each caller sees the
// last choice written.
int CarteFilm::ongletSauve() const
{
    return int(m_programme.reglages().lireEntier(QStringLiteral("Settings"), QStringLiteral("Onglet"), 0, 0, 4));
}

// The chosen tab gets survol and the hovered one bas, in that priority. A disabled tab under the
// pointer keeps the normal picture. Before ChargerOnglets has run there is nothing to draw.
void CarteFilm::peindreOnglets()
{
    if (m_imagesOnglet.normal.isNull())
        return;
    const int choisi = ongletSauve();
    for (int i = 0; i < 5; ++i) {
        const QPixmap &image = i == choisi                                                 ? m_imagesOnglet.survol
                               : i == m_ongletSurvole && m_onglets[size_t(i)]->isEnabled() ? m_imagesOnglet.bas
                                                                                           : m_imagesOnglet.normal;
        m_onglets[size_t(i)]->setPicture(image);
    }
}

// Puts back the colours that carry a meaning: white on the saved tab, blue on the file captions
// and values.
void CarteFilm::CouleursFixes()
{
    // The saved tab's white caption stands on the selected tab's picture.
    peindreOnglets();
    const int choisi = ongletSauve();
    for (int i = 0; i < 5; ++i) {
        QPalette p = m_onglets[size_t(i)]->palette();
        if (i == choisi)
            p.setColor(QPalette::ButtonText, Qt::white);
        m_onglets[size_t(i)]->setPalette(p);
    }
    // A copy, so that LFichiers can join the list without entering m_lf.
    std::vector<QLabel *> bleues = m_lf;
    bleues.push_back(trouver<QLabel>(QStringLiteral("LFichiers")));
    for (QLabel *l : bleues) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 255));
        l->setPalette(p);
    }
    for (BoutonValeur *fichier : m_fichiers) {
        QPalette p = fichier->palette();
        // Buttons draw their text with ButtonText, where the labels above use WindowText.
        p.setColor(QPalette::ButtonText, QColor(0, 0, 255));
        fichier->setPalette(p);
    }
}

// Sizes the scrolled content, from which the frame works out its scroll range. The width is the
// one Disposer stored, and the height is never less than one pixel.
void CarteFilm::definirHauteurSS(qint64 twips)
{
    m_contenuSS->resize(PixelsDepuisTwips(m_largeur), std::max(1, PixelsDepuisTwips(twips)));
}

// Takes a page index, not a tab index. An index outside 0 to 3 only asks for a repaint and leaves
// the pages alone.
void CarteFilm::AfficherPageFilm(int page)
{
    if (page < 0 || page > 3) {
        m_ss->update();
        return;
    }
    for (int i = 0; i < 4; ++i)
        m_pages[size_t(i)]->setVisible(i == page);
    const RectTw r = m_disposition.zone(m_pages[size_t(page)]->objectName());
    // Pages other than the first get 500 twips of margin below: a page ending at 6000 gives a
    // scrolled height of 6500.
    definirHauteurSS(r.bas() + (page > 0 ? 500 : 0));
    // Back to the top, or the new page would open at the offset left by the former one.
    m_ss->verticalScrollBar()->setValue(0);
}

// Shows what belongs to tab i, colours the captions and records the choice. Tab 1 has no page of
// its own in SS: it swaps that frame for SS2.
void CarteFilm::ChoisirOnglet(int i)
{
    if (i < 0 || i > 4)
        return;
    // A minimal height until the page sets its own; for tab 1 it stays so, as SS is hidden then.
    definirHauteurSS(10);
    m_ss->setVisible(i != 1);
    m_ss2->setVisible(i == 1);
    // Tab numbers and page numbers differ: tab 2 opens page 2 (InfoLiens), tab 3 opens page 1
    // (InfoDivers) and tab 4 opens page 3 (InfoGalerie). -1 means no page.
    static const int pages[5] = {0, -1, 2, 1, 3};
    if (pages[i] >= 0)
        AfficherPageFilm(pages[i]);
    for (int k = 0; k < 5; ++k) {
        QPalette p = m_onglets[size_t(k)]->palette();
        p.setColor(QPalette::ButtonText, k == i ? QColor(Qt::white) : QColor(Qt::black));
        m_onglets[size_t(k)]->setPalette(p);
    }
    // Written before the repaint, since peindreOnglets takes the chosen tab from the settings.
    m_programme.reglages().ecrire(QStringLiteral("Settings"), QStringLiteral("Onglet"), QString::number(i));
    peindreOnglets();
}

// Presses one face and releases the other; an index other than 0 or 1 releases both.
void CarteFilm::ChoisirFace(int i)
{
    for (int k = 0; k < 2; ++k)
        trouver<BoutonRuban>(NomIndice("RectoVersoFilm", k))->setValue(k == i);
}

// Shows or hides the tab strip and the one frame the saved tab needs. It does not pick the page
// inside SS, which is the work of ChoisirOnglet.
void CarteFilm::Montrer(bool oui)
{
    m_panelFilm->setVisible(oui);
    const int onglet = ongletSauve();
    m_ss->setVisible(oui && onglet != 1);
    m_ss2->setVisible(oui && onglet == 1);
}

// Applies a new layout to everything already on the card, so it can run with a film shown.
// m_disposition and m_largeur are set first because the cover, gallery and height steps below
// depend on them.
void CarteFilm::Disposer(const RectTw &panelFilm, const RectTw &ss, const DispositionCarte &d)
{
    m_disposition = d;
    m_largeur = ss.largeur;
    m_panelFilm->setGeometry(EnPixels(panelFilm));
    // place counts from the left and kOrdreOnglets names the tab standing there: place 0 puts tab
    // 4 at 40, place 1 puts tab 0 at 40 + kLargeurOnglet.
    for (int place = 0; place < 5; ++place)
        m_onglets[size_t(kOrdreOnglets[place])]->setGeometry(
            EnPixels({40 + place * kLargeurOnglet, 0, kLargeurOnglet, panelFilm.hauteur}));
    m_ss->setGeometry(EnPixels(ss));
    m_ss2->setGeometry(EnPixels(ss));
    for (QWidget *w : m_places) {
        // Controls are matched with zones by object name; one without a zone keeps its geometry.
        const auto it = d.zones.find(w->objectName());
        if (it != d.zones.end())
            w->setGeometry(EnPixels(it->second));
    }
    // The quality bar is placed by its own method, after the loop, so that this call has the last
    // word.
    trouver<BarreQualite>(QStringLiteral("Qualite"))->placer(EnPixels(d.zone(QStringLiteral("Qualite"))));
    for (int i = 0; i < 2; ++i)
        ajusterJaquette(i);
    m_galerie->DefinirCellule0(cellule0Galerie());
    disposerPistes();
    // The scrolled height of the saved tab's page.
    definirHauteurSS(HauteurDefilee(d, ongletSauve()));
}

void CarteFilm::Afficher(const FicheAffichee &f)
{
    // Must come before m_numero changes: an entry still in progress belongs to the film that is
    // leaving, and the boxes still hold its text.
    finirSaisies();
    m_numero = f.numero;
    auto texteChamp = [this](const char *nom, const QString &t) {
        auto *e = trouver<QLineEdit>(QLatin1String(nom));
        e->setText(t);
        // Shows the start of a long value, as setText leaves the cursor at the end.
        e->setCursorPosition(0);
    };
    auto legendeBouton = [this](const QString &nom, const QString &t) { trouver<BoutonValeur>(nom)->setLegende(t); };
    // Film row: duration and year keep the shown value as the last accepted one.
    texteChamp("Duree", f.duree);
    trouver<QLineEdit>(QStringLiteral("Duree"))->setProperty("Tag", f.duree);
    texteChamp("Annee", f.annee);
    trouver<QLineEdit>(QStringLiteral("Annee"))->setProperty("Tag", f.annee);
    texteChamp("TOriginal", f.titreOriginal);
    auto *qualite = trouver<BarreQualite>(QStringLiteral("Qualite"));
    qualite->setQualite(f.qualite);
    qualite->setAccessibleName(QualiteAffichee(f.qualite).infobulle.trimmed());
    legendeBouton(QStringLiteral("Couleur"), f.couleur);
    // The caption holds the words and the tag the code; ChargerLib translates the colour again
    // from the tag.
    trouver<BoutonValeur>(QStringLiteral("Couleur"))->setTag(f.couleurCode);
    legendeBouton(QStringLiteral("FVideo"), f.formatVideo);
    trouver<BoutonValeur>(QStringLiteral("FVideo"))->setTag(f.formatVideoCode);

    // Link captions; those with a tooltip show it only when they hold names.
    const std::pair<const char *, const QString *> liens[] = {{"Coll", &f.collections},
                                                              {"Genre", &f.genres},
                                                              {"Realis", &f.realisateurs},
                                                              {"Acteurs", &f.acteurs},
                                                              {"Pays", &f.pays}};
    for (const auto &[nom, valeur] : liens) {
        legendeBouton(QLatin1String(nom), *valeur);
        // A caption that is only the placeholder for "no value" gets no tooltip.
        trouver<BoutonValeur>(QLatin1String(nom))->setToolTip(*valeur == Partage::PointsVides() ? QString() : *valeur);
    }
    for (int i = 0; i < kNombreEquipes; ++i)
        legendeBouton(QLatin1String(kEquipes[i]), f.equipes[size_t(i)]);

    // Title row.
    const std::tuple<const char *, const QString *, bool> longs[] = {{"Hist", &f.histoire, f.histoireCoupee},
                                                                     {"Infos", &f.commentaire, f.commentaireCoupe}};
    for (const auto &[nom, texte, coupe] : longs) {
        auto *t = trouver<QPlainTextEdit>(QLatin1String(nom));
        // The read-only flag is still the previous film's at this point, so the blocked signals
        // are what keeps this fill from reaching editer.
        const QSignalBlocker silence(t);
        t->setPlainText(*texte);
        // Only the start of a longer text is shown: an edit would store that start alone.
        t->setReadOnly(coupe);
        t->setToolTip(coupe ? QStringLiteral("Texte trop long pour être modifié ici : seuls ses %L1 premiers "
                                             "caractères sont montrés.")
                                  .arg(kTexteLongAffiche)
                            : QString());
    }
    for (int i = 0; i < 2; ++i) {
        // The buffer behind qPrintable lives until the end of the statement, which is enough
        // because texteChamp uses the name at once.
        texteChamp(qPrintable(NomIndice("LiensFilm", i)), f.liens[size_t(i)]);
        // A button that opens something is enabled only when its box holds a value.
        trouver<QWidget>(NomIndice("B_Actions", 5 + i))->setEnabled(!f.liens[size_t(i)].isEmpty());
        texteChamp(qPrintable(NomIndice("BaFilm", i)), f.bandesAnnonces[size_t(i)]);
        trouver<QWidget>(NomIndice("B_AFilm", i))->setEnabled(!f.bandesAnnonces[size_t(i)].isEmpty());
        texteChamp(qPrintable(NomIndice("Musique", i)), f.musiques[size_t(i)]);
        trouver<QWidget>(NomIndice("B_AFilm", i + 2))->setEnabled(!f.musiques[size_t(i)].isEmpty());
    }
    const QString photos[2] = {f.photo1, f.photo2};
    for (int i = 0; i < 2; ++i) {
        trouver<BoutonRuban>(NomIndice("RectoVersoFilm", i))->setTag(TrimVb(photos[i]));
        m_photos[size_t(i)]->setToolTip(photos[i]);
        afficherJaquette(i, photos[i]);
    }

    afficherSupport(f);
    // The owner is set before the pictures are loaded, so the strip does not hold this film's
    // pictures under the former owner.
    m_galerie->DefinirProprietaire(m_programme.catalogue(), {f.numero, 0});
    m_galerie->Charger(cellule0Galerie(), f.galerie);
    // What was typed for this film and waits for the catalogue shows again, marked.
    m_ecritures->afficher(QString::number(f.numero));
}

// Sets one state for all the listed controls without looking at their content. Called with true
// after Afficher, it also enables the link and play buttons that Afficher had disabled for an
// empty box. The lookups are unchecked, so each name must exist.
void CarteFilm::activerChampsFilm(bool oui)
{
    for (const char *nom : {"TOriginal",
                            "Pays",
                            "Genre",
                            "Coll",
                            "Acteurs",
                            "Realis",
                            "Hist",
                            "Infos",
                            "Annee",
                            "Duree",
                            "Qualite",
                            "RectoVersoFilm(0)",
                            "RectoVersoFilm(1)",
                            "LiensFilm(0)",
                            "LiensFilm(1)",
                            "BaFilm(0)",
                            "BaFilm(1)",
                            "Musique(0)",
                            "Musique(1)",
                            "B_Actions(5)",
                            "B_Actions(6)"})
        trouver<QWidget>(QLatin1String(nom))->setEnabled(oui);
    for (const char *b : kEquipes)
        trouver<QWidget>(QLatin1String(b))->setEnabled(oui);
    for (int i = 0; i < 4; ++i) {
        trouver<QWidget>(NomIndice("B_AFilm", i))->setEnabled(oui);
        trouver<QWidget>(NomIndice("B_A", i))->setEnabled(oui);
    }
}

void CarteFilm::ActiverInfoFilm() { activerChampsFilm(true); }

// Takes the film off the card: entries in progress are finished under the old number, then the
// number is dropped, then the controls are disabled and emptied.
void CarteFilm::DesActiverInfoFilm()
{
    finirSaisies();
    m_numero = 0;
    activerChampsFilm(false);
    // Cleared whole: nothing of a film that is no longer on the card stays in sight.
    for (const char *nom : {"TOriginal", "LiensFilm(0)", "LiensFilm(1)", "BaFilm(0)", "BaFilm(1)", "Duree", "Annee",
                            "Musique(0)", "Musique(1)"}) {
        auto *e = trouver<QLineEdit>(QLatin1String(nom));
        e->clear();
        // The last accepted value goes too, or a number box would keep the former film's value in
        // its Tag.
        e->setProperty("Tag", QString());
    }
    for (const char *nom : {"Hist", "Infos"}) {
        auto *t = trouver<QPlainTextEdit>(QLatin1String(nom));
        // clear() emits textChanged on a text that was not empty, and that is no edit by the user.
        const QSignalBlocker silence(t);
        t->clear();
    }
    for (const char *nom : {"Pays", "Genre", "Coll", "Acteurs", "Realis"}) {
        auto *b = trouver<BoutonValeur>(QLatin1String(nom));
        b->setLegende(QString());
        b->setToolTip(QString());
    }
    for (const char *b : kEquipes)
        trouver<BoutonValeur>(QLatin1String(b))->setLegende(QString());
    trouver<BarreQualite>(QStringLiteral("Qualite"))->setQualite(0);
    for (int i = 0; i < 2; ++i) {
        trouver<BoutonRuban>(NomIndice("RectoVersoFilm", i))->setTag(QString());
        m_photos[size_t(i)]->clear();
        m_photos[size_t(i)]->setToolTip(QString());
        m_photos[size_t(i)]->hide();
        // Nothing shown, not even the placeholder: no film is on the card.
        m_jaquettes[size_t(i)] = ImageCadre{QImage(), QSize(), false};
    }
    m_galerie->DefinirProprietaire(m_programme.catalogue(), {});
    // An empty list takes the former film's pictures out of the strip; the owner was reset just
    // before.
    m_galerie->Charger(cellule0Galerie(), {});
    m_ecritures->afficher(QString());
}

// Reads a value button's caption by name; an unknown name, or a control of another type, gives an
// empty string.
QString CarteFilm::legende(const QString &nom) const
{
    const auto *b = trouver<BoutonValeur>(nom);
    return b ? b->Legende() : QString();
}

// Serves both kinds of text box. An empty result may mean an empty box or a name that is no text
// box; the caller cannot tell them apart.
QString CarteFilm::texte(const QString &nom) const
{
    if (const auto *e = trouver<QLineEdit>(nom))
        return e->text();
    if (const auto *t = trouver<QPlainTextEdit>(nom))
        return t->toPlainText();
    return {};
}
