/*
 * Runs the video cassette label page: a sheet where a frame drawn on the cover photo is cut into
 * the chosen slot's picture, and a panel where the label's lines are typed instead.
 * FormulaireEtiquettes() fills a map of places in twips; the methods change an entry there, then
 * call placer() to move the widget. The slot number, line count and line texts live in the
 * settings and are read again when needed, so a handler writes them before it lays anything out.
 * Slot and style changes end in NbLigne_Click(), which rebuilds the lines.
 */
#include "EtiquettesK7.h"

#include "AjustementPhoto.h"
#include "CataloguePapier.h"
#include "ControlesImpression.h"
#include "ControlesMaquettes.h"
#include "DispositionEtiquettes.h"
#include "ListeDeroulante.h"
#include "Panneau3D.h"
#include "Reglages.h"
#include "TirageImpression.h"
#include "Vb.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringListModel>

namespace {

// The first section holds the line texts, the line count and which of the two panels was chosen;
// the second holds the slot number.
const QString kSectionImpression = QStringLiteral("Impression");
const QString kSectionEtiquettes = QStringLiteral("Etiquettes");

// The slots' border: grey, red for the chosen one (Windows colour values).
constexpr qint64 kGrisEmplacement = 8421504;
constexpr qint64 kRougeEmplacement = 255;
// The label surface's border: light blue.
constexpr qint64 kBleuSurface = 0xFF8080;
// The sheet the slots stand on.
const QColor kFondFeuille(0xE4, 0xE7, 0xEB);
// A label picture is cut this many times finer than the screen, for the print.
constexpr int kEchelleSelection = 4;
// In twips, like the places they go into.
constexpr qint64 kHauteurOption = 255, kLargeurOption = 1095, kHautOptions = 5160;

// Counts from one for the reader: index 0 gives "Ligne 1 de l'étiquette".
QString NomLigne(int i)
{
    return DeclarationLibelles::RemplacerValeur(DeclarationLibelles::TextePropre(u"Ligne %1 de l'étiquette"),
                                                QString::number(i + 1));
}

// The object name doubles as the line's key in the map of places, so it must stay "Saisie(i)".
// Font, colours and place are left to the caller.
QLineEdit *ligneVide(QWidget *parent, int i)
{
    auto *ligne = new QLineEdit(parent);
    ligne->setObjectName(QStringLiteral("Saisie(%1)").arg(i));
    ligne->setFrame(false);
    ligne->setAlignment(Qt::AlignCenter);
    ligne->setAccessibleName(NomLigne(i));
    return ligne;
}

} // namespace

// Gives the starting places. Those that depend on the slot or the style are worked out again later
// by montrerSelection(), formerSurface(), ajusterLignes() and AppliquerStyle().
void FormulaireEtiquettes(Emplacements &f, const CataloguePapier &c)
{
    // A measure the catalogue doesn't give counts as 0.
    auto place = [&c](const QString &nom) {
        const PlaceConception p = c.place(nom);
        return Emplacement{p.gauche.value_or(0), p.haut.value_or(0), p.largeur.value_or(0), p.hauteur.value_or(0)};
    };
    // The label sheet: the cover at the left, the twelve slots at the right.
    f[QStringLiteral("Shape(0)")] = place(QStringLiteral("Shape(0)"));
    f[QStringLiteral("Photo1(0)")] = place(QStringLiteral("Photo1(0)"));
    // The drawn slot and its click target share one place, so a click anywhere on the slot reaches
    // Cadre_Click().
    for (int i = 0; i < kNombreEmplacements; ++i) {
        f[QStringLiteral("Etiqq(%1)").arg(i)] = f[QStringLiteral("Cadre(%1)").arg(i)] =
            place(QStringLiteral("Etiqq(%1)").arg(i));
    }
    f[QStringLiteral("ImSelection")] = f.value(QStringLiteral("Etiqq(0)"));
    // Empty until a frame is drawn on the photo.
    f[QStringLiteral("CadreResize")] = f[QStringLiteral("SSelection")] = f[QStringLiteral("Selection")] = {};
    f[QStringLiteral("STexte(0)")] = {5160, 5955, 3495, 255};

    // The text entry: the title list above the label surface, the line counts below it.
    const QSize panneau = c.taille(QStringLiteral("Ssaisie")).value_or(QSize(7815, 4215));
    f[QStringLiteral("TitreListe")] = {420, 120, panneau.width(), 285};
    f[QStringLiteral("ListeF")] = {420, 405, panneau.width(), 315};
    f[QStringLiteral("Ssaisie")] = {420, 840, panneau.width(), panneau.height()};
    // Slot 6 gives the first shape; formerSurface() replaces it with that of the stored slot.
    const Emplacement surface = SurfaceEtiquette(panneau.width(), panneau.height(), 6);
    f[QStringLiteral("ShSaisie")] = surface;
    f[QStringLiteral("Saisie(0)")] = {surface.gauche + 50, surface.haut + surface.hauteur / 2, surface.largeur - 100,
                                      255};
    const QList<qint64> options =
        GauchesOptions(c.taille(QStringLiteral("FondSaisie")).value_or(QSize()).width(), kLargeurOption, 6);
    // value(i) gives a left of 0 when there are fewer positions than options; disposerOptions()
    // hides those beyond its own list.
    for (int i = 0; i < kLignesMaximum; ++i)
        f[QStringLiteral("NbLigne(%1)").arg(i)] = {options.value(i), kHautOptions, kLargeurOption, kHauteurOption};
    f[QStringLiteral("STexte(1)")] = {0, 5505, 2000, 255};
}

// The sheet comes first: creerSaisie() ends with ChargerLib(), which sets texts on the widgets of
// both panels.
EtiquettesK7::EtiquettesK7(Reglages &reglages, Emplacements &places, const DossierProgramme &dossier, QWidget *frame)
    : QObject(frame), m_reglages(reglages), m_places(places), m_dossier(dossier)
{
    creerFeuille(frame);
    creerSaisie(frame);
}

// Siblings made later lie on top of earlier ones, so the order here is the stacking order: slots,
// then the label picture, then the click targets, then the two selection frames.
void EtiquettesK7::creerFeuille(QWidget *frame)
{
    m_etiquette = new PanneauMaquette(QStringLiteral("Etiquette"), frame);
    m_etiquette->definirCouleur(kFondFeuille);
    m_etiquette->hide();
    m_cadrePhoto = new FormeMaquette(QStringLiteral("Shape(0)"), FormeMaquette::Plein, Qt::gray, m_etiquette);
    m_cadrePhoto->definirBordure(Qt::gray, 2);
    m_cadrePhoto->definirRemplissage(Qt::white);
    m_photo = new ImageMaquette(QStringLiteral("Photo1(0)"), m_etiquette);
    m_photo->setCursor(Qt::CrossCursor);
    connect(m_photo, &ImageMaquette::appui, this, &EtiquettesK7::Appui);
    connect(m_photo, &ImageMaquette::deplacement, this, &EtiquettesK7::Deplacement);
    connect(m_photo, &ImageMaquette::relache, this, &EtiquettesK7::Relache);
    for (int i = 0; i < kNombreEmplacements; ++i) {
        m_etiqq[size_t(i)] = new FormeMaquette(QStringLiteral("Etiqq(%1)").arg(i), FormeMaquette::Arrondi,
                                               CouleurDepuisValeur(kGrisEmplacement), m_etiquette);
        m_etiqq[size_t(i)]->definirRemplissage(Qt::white);
    }
    m_imSelection = new ImageMaquette(QStringLiteral("ImSelection"), m_etiquette);
    // Mouse events pass the picture by, so it can't take the click meant for a slot.
    m_imSelection->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int i = 0; i < kNombreEmplacements; ++i) {
        auto *cible = new CibleMaquette(QStringLiteral("Cadre(%1)").arg(i), m_etiquette);
        connect(cible, &QAbstractButton::clicked, this, [this, i] { Cadre_Click(i); });
        m_cadres[size_t(i)] = cible;
    }
    m_sSelection = new FormeMaquette(QStringLiteral("SSelection"), FormeMaquette::Hachure, Qt::gray, m_etiquette);
    m_sSelection->hide();
    m_cadreResize = new FormeMaquette(QStringLiteral("CadreResize"), FormeMaquette::Tirets, Qt::black, m_etiquette);
    m_cadreResize->hide();
    m_sTexte[0] = new CibleMaquette(QStringLiteral("STexte(0)"), m_etiquette);
    connect(m_sTexte[0], &QAbstractButton::clicked, this, [this] { STexte_Click(0); });
}

void EtiquettesK7::creerSaisie(QWidget *frame)
{
    m_fondSaisie = new PanneauMaquette(QStringLiteral("FondSaisie"), frame);
    m_fondSaisie->definirCouleur(kFondFeuille);
    m_fondSaisie->hide();
    m_titreListe = BandeTitre(m_fondSaisie, QStringLiteral("TitreListe"));
    m_listeF = new QComboBox(m_fondSaisie);
    m_listeF->setObjectName(QStringLiteral("ListeF"));
    m_titres = new QStringListModel(m_listeF);
    m_listeF->setModel(m_titres);
    BornerListeDeroulante(m_listeF);
    // activated comes from the user's choice, not from setCurrentIndex(), so ChargerListeF() can
    // clear the choice without writing into a line.
    connect(m_listeF, &QComboBox::activated, this, &EtiquettesK7::ListeF_Click);

    m_ssaisie = new QWidget(m_fondSaisie);
    m_ssaisie->setObjectName(QStringLiteral("Ssaisie"));
    m_surface = new FormeMaquette(QStringLiteral("ShSaisie"), FormeMaquette::Arrondi, CouleurDepuisValeur(kBleuSurface),
                                  m_ssaisie);
    m_surface->definirRemplissage(Qt::white);
    m_lignes.push_back(ligneVide(m_ssaisie, 0));
    m_lignes[0]->setText(QStringLiteral("Ligne 0"));
    m_lignes[0]->installEventFilter(this);
    // textEdited is sent for typing and not for setText(), so texts loaded from the settings
    // aren't written back.
    connect(m_lignes[0], &QLineEdit::textEdited, this,
            [this](const QString &texte) { m_reglages.ecrire(kSectionImpression, CleLigne(0), texte); });
    // Stays hidden; AppliquerStyle() uses it to measure how high a line is in a given font.
    m_textTemp = new QLineEdit(m_fondSaisie);
    m_textTemp->setObjectName(QStringLiteral("TextTemp"));
    m_textTemp->setFrame(false);
    m_textTemp->hide();

    // The group is exclusive: ticking one option unticks the one before, whose toggled(false) is
    // ignored below.
    auto *groupe = new QButtonGroup(this);
    for (int i = 0; i < kLignesMaximum; ++i) {
        auto *option = new QRadioButton(m_fondSaisie);
        option->setObjectName(QStringLiteral("NbLigne(%1)").arg(i));
        groupe->addButton(option, i);
        // The lines follow the option, whatever ticked it (mouse, keys, screen reader).
        connect(option, &QAbstractButton::toggled, this, [this, i](bool coche) {
            if (coche)
                NbLigne_Click(i);
        });
        m_options[size_t(i)] = option;
    }
    m_sTexte[1] = new CibleMaquette(QStringLiteral("STexte(1)"), m_fondSaisie);
    connect(m_sTexte[1], &QAbstractButton::clicked, this, [this] { STexte_Click(1); });
    // Must come last, since it goes through the lines, options and targets made above.
    ChargerLib();
}

// Can be called again to renew the texts in place. Lines added later get their name from
// ligneVide().
void EtiquettesK7::ChargerLib()
{
    using DeclarationLibelles::TextePropre;
    m_etiquette->setAccessibleName(TextePropre(u"Feuille d'étiquettes pour cassette vidéo"));
    m_photo->setAccessibleName(TextePropre(u"Photo de la jaquette : tracez le cadre de l'étiquette"));
    m_imSelection->setAccessibleName(TextePropre(u"Image de l'étiquette"));
    for (int i = 0; i < kNombreEmplacements; ++i) {
        m_cadres[size_t(i)]->setToolTip(TextePropre(u"Sélectionner l'étiquette"));
        // Spines and faces are numbered apart, each from 1: spine index 0 gives 1, while face
        // index 6 gives 1 and 11 gives 6.
        m_cadres[size_t(i)]->setAccessibleName(DeclarationLibelles::RemplacerValeur(
            EstTranche(i) ? TextePropre(u"Étiquette de tranche %1") : TextePropre(u"Étiquette de face %1"),
            QString::number(EstTranche(i) ? i + 1 : i - 5)));
    }
    m_sTexte[0]->setText(DeclarationLibelles::EsperluettesLitterales(TextePropre(u"Saisie des textes")));
    m_fondSaisie->setAccessibleName(TextePropre(u"Saisie des textes de l'étiquette"));
    m_titreListe->setCaption(QStringLiteral("  ") + TextePropre(u"Liste des Films"));
    m_listeF->setAccessibleName(TextePropre(u"Liste des Films"));
    for (int i = 0; i < kLignesMaximum; ++i)
        m_options[size_t(i)]->setText(DeclarationLibelles::RemplacerValeur(
            i == 0 ? TextePropre(u"%1 ligne") : TextePropre(u"%1 lignes"), QString::number(i + 1)));
    m_sTexte[1]->setText(DeclarationLibelles::EsperluettesLitterales(TextePropre(u"Sélection de l'image")));
    for (size_t i = 0; i < m_lignes.size(); ++i)
        m_lignes[i]->setAccessibleName(NomLigne(int(i)));
}

// Remembers the line that last had the focus, because choosing a title takes the focus to the list
// before ListeF_Click() needs to know which line to fill. The event itself goes on as usual.
bool EtiquettesK7::eventFilter(QObject *objet, QEvent *evenement)
{
    if (evenement->type() == QEvent::FocusIn)
        for (size_t i = 0; i < m_lignes.size(); ++i)
            if (m_lignes[i] == objet)
                m_ligneCourante = int(i);
    return QObject::eventFilter(objet, evenement);
}

// Read from the settings at each call, with no copy kept in a field: once NumEtiquette is written,
// the next layout uses the new slot.
int EtiquettesK7::emplacement() const
{
    return int(
        m_reglages.lireEntier(kSectionEtiquettes, QStringLiteral("NumEtiquette"), 0, 0, kNombreEmplacements - 1));
}

// Places a widget from its entry in the map, so change the entry first.
void EtiquettesK7::placer(QWidget *controle) { PlacerControle(controle, m_places); }

QLineEdit *EtiquettesK7::Ligne(int i) const
{
    return i >= 0 && size_t(i) < m_lignes.size() ? m_lignes[size_t(i)] : nullptr;
}

QRect EtiquettesK7::RectSurface() const { return m_surface->geometry(); }

// A new list starts with no title chosen, and the next choice goes to the first line.
void EtiquettesK7::ChargerListeF(const QStringList &titres)
{
    m_titres->setStringList(titres);
    m_listeF->setCurrentIndex(-1);
    m_ligneCourante = 0;
}

bool EtiquettesK7::ListeFVide() const { return m_titres->rowCount() == 0; }

// setText() doesn't send textEdited, so the title has to be written to the settings here, or the
// next rebuild of the lines would lose it.
void EtiquettesK7::ListeF_Click(int index)
{
    const QString titre = m_titres->index(index).data().toString();
    if (QLineEdit *ligne = Ligne(m_ligneCourante)) {
        ligne->setText(titre);
        m_reglages.ecrire(kSectionImpression, CleLigne(m_ligneCourante), titre);
    }
}

// An empty or absent setting leaves the line's present text alone.
void EtiquettesK7::InitialiserLignes()
{
    for (size_t i = 0; i < m_lignes.size(); ++i) {
        const QString texte = m_reglages.lire(kSectionImpression, CleLigne(int(i)));
        if (!texte.isEmpty())
            m_lignes[i]->setText(texte);
    }
}

// Fits the current photo into the cover frame Shape(0). The rounded result goes into Photo1(0),
// which Deplacement() reads to limit and shift the frame being drawn.
void EtiquettesK7::ajusterPhoto()
{
    const Emplacement f = m_places.value(QStringLiteral("Shape(0)"));
    const RectTwips r = ReafficherPhoto({double(f.gauche), double(f.haut), double(f.largeur), double(f.hauteur)},
                                        m_photoCourante.tailleTwips.width(), m_photoCourante.tailleTwips.height(),
                                        kAjustementImpression);
    m_places[QStringLiteral("Photo1(0)")] = {ArrondiBancaire(r.gauche), ArrondiBancaire(r.haut),
                                             ArrondiBancaire(r.largeur), ArrondiBancaire(r.hauteur)};
    placer(m_photo);
    m_photo->show();
}

// With parBascule, everything drawn from the old cover is dropped; without it, the selection and
// the label picture stay. The photo must be stored before ajusterPhoto(), which takes its size
// from m_photoCourante.
void EtiquettesK7::DefinirPhoto(const PhotoMaquette &photo, bool parBascule)
{
    m_photoCourante = photo;
    m_photo->definirImage(photo.image);
    if (parBascule) {
        m_sSelection->hide();
        m_cadreGarde.reset();
        // The slot and the print keep to one picture: a new cover clears the label cut from the old one.
        m_imSelection->definirImage({});
        m_selection = {};
    }
    ajusterPhoto();
    m_cadreResize->raise();
}

// Gives the stored slot the red border and the others the grey one, then moves the label picture
// onto that slot.
void EtiquettesK7::montrerSelection()
{
    const int n = emplacement();
    for (int i = 0; i < kNombreEmplacements; ++i)
        m_etiqq[size_t(i)]->definirBordure(CouleurDepuisValeur(i == n ? kRougeEmplacement : kGrisEmplacement));
    m_places[QStringLiteral("ImSelection")] = m_places.value(QStringLiteral("Etiqq(%1)").arg(n));
    placer(m_imSelection);
    m_imSelection->show();
}

// Reshapes the surface for the stored slot and lays out the options. The lines aren't moved here:
// their width belongs to ajusterLignes(), their tops to NbLigne_Click().
void EtiquettesK7::formerSurface()
{
    const int n = emplacement();
    const Emplacement panneau = m_places.value(QStringLiteral("Ssaisie"));
    const Emplacement surface = SurfaceEtiquette(panneau.largeur, panneau.hauteur, n);
    m_places[QStringLiteral("ShSaisie")] = surface;
    placer(m_surface);
    disposerOptions();
}

// The number of positions returned for the slot decides how many options show; the rest are hidden
// and keep their old place.
void EtiquettesK7::disposerOptions()
{
    const int n = emplacement();
    const qint64 largeurPanneau = m_places.value(QStringLiteral("FondSaisie")).largeur;
    const QList<qint64> gauches =
        GauchesOptions(largeurPanneau, m_places.value(QStringLiteral("NbLigne(0)")).largeur, n);
    for (int i = 0; i < kLignesMaximum; ++i) {
        QRadioButton *option = m_options[size_t(i)];
        option->setVisible(i < gauches.size());
        if (i < gauches.size()) {
            m_places[option->objectName()].gauche = gauches[i];
            placer(option);
        }
    }
    Emplacement &bascule = m_places[QStringLiteral("STexte(1)")];
    // Centred in the panel: a panel 8000 wide and a button 2000 wide give a left of 3000.
    bascule.gauche = (largeurPanneau - bascule.largeur) / 2;
    placer(m_sTexte[1]);
}

// The order matters: the lines need the surface's new width, and NbLigne_Click() then needs its
// height to spread them.
void EtiquettesK7::Preparer()
{
    montrerSelection();
    formerSurface();
    ajusterLignes();
    NbLigne_Click(int(m_reglages.lireEntier(kSectionImpression, QStringLiteral("NbLigne"), 0, 0, kLignesMaximum - 1)));
}

void EtiquettesK7::ajusterLignes()
{
    // The lines follow the surface they stand on: 100 narrower, centred.
    const Emplacement surface = m_places.value(QStringLiteral("ShSaisie"));
    for (QLineEdit *ligne : m_lignes) {
        Emplacement &e = m_places[ligne->objectName()];
        e.largeur = std::max<qint64>(0, surface.largeur - 100);
        e.gauche = (m_places.value(QStringLiteral("Ssaisie")).largeur - e.largeur) / 2;
        placer(ligne);
    }
}

qint64 EtiquettesK7::hauteurLigne() const { return m_places.value(QStringLiteral("Saisie(0)")).hauteur; }

// The style is kept so that Cadre_Click() can apply it again when the slot, and with it the font
// size, changes.
void EtiquettesK7::AppliquerStyle(const StyleMaquettes &style)
{
    m_style = style;
    m_surface->definirRemplissage(style.fond);
    QFont mesure(style.police);
    mesure.setPointSize(TailleEtiquette(style.taille, emplacement()));
    m_textTemp->setFont(mesure);
    // Measured before bold and italic are set, so these two don't change the line height.
    const qint64 hauteur = TwipsDepuisPixels(m_textTemp->sizeHint().height());
    QFont police = mesure;
    police.setBold(style.k7().gras);
    police.setItalic(style.k7().italique);
    for (QLineEdit *ligne : m_lignes) {
        ligne->setFont(police);
        QPalette p = ligne->palette();
        // Set for each group, or a line without focus or disabled would fall back on other
        // colours.
        for (const QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            p.setColor(groupe, QPalette::Base, style.fond);
            p.setColor(groupe, QPalette::Text, style.k7().couleur);
        }
        ligne->setPalette(p);
        m_places[ligne->objectName()].hauteur = hauteur;
        placer(ligne);
    }
    disposerOptions();
    NbLigne_Click(int(m_reglages.lireEntier(kSectionImpression, QStringLiteral("NbLigne"), 0, 0, kLignesMaximum - 1)));
}

void EtiquettesK7::nouvelleLigne()
{
    const int i = int(m_lignes.size());
    QLineEdit *modele = m_lignes[0];
    QLineEdit *ligne = ligneVide(m_ssaisie, i);
    ligne->setFont(modele->font());
    ligne->setPalette(modele->palette());
    Emplacement e = m_places.value(modele->objectName());
    m_places[ligne->objectName()] = e;
    ligne->installEventFilter(this);
    connect(ligne, &QLineEdit::textEdited, this,
            [this, i](const QString &texte) { m_reglages.ecrire(kSectionImpression, CleLigne(i), texte); });
    m_lignes.push_back(ligne);
}

void EtiquettesK7::NbLigne_Click(int n)
{
    n = std::clamp(n, 0, kLignesMaximum - 1);
    while (m_lignes.size() > 1) {
        QLineEdit *ligne = m_lignes.back();
        m_lignes.pop_back();
        m_places.remove(ligne->objectName());
        // The line last in use is gone, so a chosen title goes to the first line again.
        if (m_ligneCourante >= int(m_lignes.size()))
            m_ligneCourante = 0;
        delete ligne;
    }
    {
        // Without the blocker, ticking the option would send toggled and call this method again
        // from within itself.
        const QSignalBlocker bloque(m_options[size_t(n)]);
        m_options[size_t(n)]->setChecked(true);
    }
    const QList<qint64> hauts = HautsLignes(m_places.value(QStringLiteral("ShSaisie")), hauteurLigne(), n);
    for (int i = 0; i <= n; ++i) {
        if (i > 0)
            nouvelleLigne();
        QLineEdit *ligne = m_lignes[size_t(i)];
        m_places[ligne->objectName()].haut = hauts.value(i);
        placer(ligne);
        if (n > 0) {
            const QString stocke = m_reglages.lire(kSectionImpression, CleLigne(i));
            ligne->setText(stocke.isEmpty() ? TexteLigneParDefaut(i) : stocke);
        }
        ligne->show();
        ligne->raise();
    }
    m_reglages.ecrire(kSectionImpression, QStringLiteral("NbLigne"), QString::number(n));
}

// The slot number is written first, because everything called below finds it through
// emplacement().
void EtiquettesK7::Cadre_Click(int i)
{
    if (i < 0 || i >= kNombreEmplacements)
        return;
    m_reglages.ecrire(kSectionEtiquettes, QStringLiteral("NumEtiquette"), QString::number(i));
    montrerSelection();
    // A spine label starts again with one line, and its option shows it; the lines take the
    // size and the surface of the new slot's kind.
    if (EstTranche(i))
        m_reglages.ecrire(kSectionImpression, QStringLiteral("NbLigne"), QStringLiteral("0"));
    formerSurface();
    // Ends in NbLigne_Click() with the stored count, so the 0 written for a spine takes effect
    // here.
    AppliquerStyle(m_style);
}

// Switches between the panels: 0 opens the text entry, 1 goes back to the sheet. The choice is
// stored under "Etiquette".
void EtiquettesK7::STexte_Click(int i)
{
    if (i == 0) {
        m_reglages.ecrire(kSectionImpression, QStringLiteral("Etiquette"), QStringLiteral("0"));
        // The label picture goes, on the sheet as for the print.
        m_selection = {};
        m_imSelection->definirImage({});
        m_cadreGarde.reset();
        for (QWidget *w : std::initializer_list<QWidget *>{m_cadreResize, m_sSelection})
            w->hide();
        m_fondSaisie->show();
        m_etiquette->hide();
        formerSurface();
        ajusterLignes();
        // NbLigne_Click() shows the lines again once they have their new places.
        for (QLineEdit *ligne : m_lignes)
            ligne->hide();
        NbLigne_Click(
            int(m_reglages.lireEntier(kSectionImpression, QStringLiteral("NbLigne"), 0, 0, kLignesMaximum - 1)));
    } else {
        m_reglages.ecrire(kSectionImpression, QStringLiteral("Etiquette"), QStringLiteral("1"));
        m_etiquette->show();
        m_photo->show();
        m_imSelection->show();
        m_fondSaisie->hide();
    }
}

// The start point is kept in twips from the photo's corner, the same origin as the points
// Deplacement() gets.
void EtiquettesK7::Appui(const QPoint &position)
{
    m_x0 = TwipsDepuisPixels(position.x());
    m_y0 = TwipsDepuisPixels(position.y());
    m_enCours = true;
    m_sSelection->hide();
}

void EtiquettesK7::Deplacement(const QPoint &position)
{
    if (!m_enCours)
        return;
    const Emplacement photo = m_places.value(QStringLiteral("Photo1(0)"));
    const std::optional<Emplacement> cadre = CadreElastique(
        m_x0, m_y0, TwipsDepuisPixels(position.x()), TwipsDepuisPixels(position.y()), photo.largeur, photo.hauteur);
    // The frame is measured from the photo's corner but placed on the sheet: with the photo at
    // left 300, a frame at 500 goes to 800. When there is no frame, the last place stays.
    if (cadre) {
        m_places[QStringLiteral("CadreResize")] = {photo.gauche + cadre->gauche, photo.haut + cadre->haut,
                                                   cadre->largeur, cadre->hauteur};
        placer(m_cadreResize);
    }
    m_cadreResize->show();
    m_cadreResize->raise();
}

// Works from the last frame Deplacement() stored, not from the point of release.
void EtiquettesK7::Relache(const QPoint &)
{
    if (!m_enCours)
        return;
    m_enCours = false;
    m_cadreResize->hide();
    const Emplacement cadre = m_places.value(QStringLiteral("CadreResize"));
    const std::optional<Emplacement> selection = SelectionDuCadre(cadre);
    if (!selection) {
        // Too small to hold a picture: the selection made before stays.
        if (m_cadreGarde) {
            m_places[QStringLiteral("SSelection")] = *m_cadreGarde;
            placer(m_sSelection);
            m_sSelection->show();
        }
        return;
    }
    // Two places are kept: SSelection is the frame as drawn and marks it on the sheet, Selection
    // is the part derived from it that gets cut.
    m_places[QStringLiteral("SSelection")] = cadre;
    placer(m_sSelection);
    m_places[QStringLiteral("Selection")] = *selection;
    // The picture is cut from the sheet itself, so this comes while both frames are still hidden;
    // SSelection is shown after it.
    CreerImageSel();
    m_cadreGarde = cadre;
    m_sSelection->show();
}

// An area of 200 by 100 pixels is rendered at 800 by 400. An empty area or a failed rendering
// leaves the former label picture in place.
void EtiquettesK7::CreerImageSel()
{
    const Emplacement selection = m_places.value(QStringLiteral("Selection"));
    const QRect zone = EnPixels(selection);
    if (zone.isEmpty())
        return;
    const QImage rendu = RendreControle(m_etiquette, zone, zone.size() * kEchelleSelection);
    if (rendu.isNull())
        return;
    // The new image starts with undefined pixels; the drawing below stretches a part of the
    // rendering over its whole surface.
    QImage image(rendu.size(), QImage::Format_RGB32);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    peintre.drawImage(QRectF(image.rect()), rendu, PartieEtiree(rendu.size(), selection.largeur, selection.hauteur));
    peintre.end();
    // One image serves three uses: kept in m_selection, shown in the slot and written out through
    // the program's folder.
    m_selection = image;
    m_imSelection->definirImage(image);
    EcrireImageSel(m_dossier, image);
}

// Moves the focus to the option of the present line count, then clears Qt's mark that the pointer
// is over a line. The clamp keeps the index valid: 3 lines give option 2, and 0 would give option
// 0.
void EtiquettesK7::QuitterLignes()
{
    m_options[size_t(std::clamp(NombreLignes() - 1, 0, kLignesMaximum - 1))]->setFocus();
    for (QLineEdit *ligne : m_lignes)
        ligne->setAttribute(Qt::WA_UnderMouse, false);
}
