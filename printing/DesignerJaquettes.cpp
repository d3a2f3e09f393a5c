/*
 * Builds the DVD jacket and CD panel mock-ups inside one frame, fills them from the current film
 * and runs the toggles that change them. The constructor creates the controls; ChargerLib() then
 * gives them their captions, Remplir() the film's texts and photo, and AppliquerStyle() their
 * fonts and colours. Controls are found by object name, and the same name is the key of their
 * place in the shared placement table, which the photo fitting updates. The toggles keep their
 * state in the settings or in a tag, and signals tell the page what changed.
 */
#include "DesignerJaquettes.h"

#include "AjustementPhoto.h"
#include "BoutonRuban.h"
#include "ControlesMaquettes.h"
#include "Libelles.h"
#include "Partage.h"
#include "Reglages.h"
#include "Vb.h"

#include <QRadioButton>

namespace {

// A cover is decoded at most this large: enough for a print, bounded in memory.
const QSize kTailleLecturePhoto(2400, 2400);

// Settings section that holds the "RectoVerso" and "DvdVhs" choices.
const QString kSectionDvd = QStringLiteral("DVD");
// The two tags say which of the film's photos is showing and decide what the next click on
// ImgRecto loads.
const QString kTagPhoto1 = QStringLiteral("Photo N° 01");
const QString kTagPhoto2 = QStringLiteral("Photo N° 02");

// The spine outline of the jacket: light grey.
const QColor kGrisTranche(0xC0, 0xC0, 0xC0);

// Pairs a caption control with its value control. The libelle field is the index of the caption in
// the label table, and centre applies to both controls.
struct TexteDos {
    const char *legende;
    int libelle;
    const char *valeur;
    bool centre;
};
// The back texts of the jacket, then of the CD panel, in the order of the film's fields:
// directors, actors, duration, genres, year, countries, story, distributors.
constexpr TexteDos kDosDvd[] = {
    {"Lib(0)", 127, "Dataa(0)", false}, {"Lib(5)", 128, "Comb(1)", false},  {"Lib(4)", 125, "Dataa(4)", false},
    {"Lib(3)", 130, "Dataa(3)", false}, {"Lib(1)", 124, "Dataa(1)", true},  {"Lib(2)", 123, "Comb(0)", false},
    {"Lib(6)", 133, "Dataa(5)", false}, {"Lib(7)", 132, "Dataa(2)", false},
};
// Row i must describe the same film field as row i of the jacket table and entry i of champsDos(),
// since Remplir() walks all three with one index.
constexpr TexteDos kDosCd[] = {
    {"Lib(15)", 127, "Dataa(8)", false},  {"Lib(10)", 128, "Comb(3)", false}, {"Lib(11)", 125, "Dataa(11)", false},
    {"Lib(12)", 130, "Dataa(10)", false}, {"Lib(14)", 124, "Dataa(9)", true}, {"Lib(13)", 123, "Comb(2)", false},
    {"Lib(9)", 133, "Dataa(6)", false},   {"Lib(8)", 132, "Dataa(7)", false},
};
// The spine titles: they share one text and one accessible caption.
constexpr const char *kTranches[] = {"TitreVCD(0)", "TitreVCD(1)", "TitreDVD"};

// Member pointers let Remplir() read and clear the fields in a loop. Entry 2, the duration, goes
// to row 2 of both tables, that is to Dataa(4) and Dataa(11).
QList<QString Partage::FicheFilm::*> champsDos()
{
    using F = Partage::FicheFilm;
    return {&F::Realisateurs, &F::Acteurs, &F::Duree, &F::Genres, &F::Annee, &F::Pays, &F::Histoire, &F::Distributeurs};
}

// The name prefix alone sorts a text as a caption or a value; one that matches neither test is
// styled as a title in AppliquerStyle().
bool estLegende(const QString &nom) { return nom.startsWith(QLatin1String("Lib(")); }
bool estValeur(const QString &nom)
{
    return nom.startsWith(QLatin1String("Dataa(")) || nom.startsWith(QLatin1String("Comb("));
}

QFont policeMaquette(const QString &nom, double taille, const StyleTexte &style)
{
    QFont f(nom);
    f.setPointSizeF(taille);
    f.setBold(style.gras);
    f.setItalic(style.italique);
    return f;
}

} // namespace

// The control's object name is the key of its place, so renaming a control detaches it from the
// layout. A null control is ignored, which lets callers pass the result of a search directly.
void PlacerControle(QWidget *controle, const Emplacements &places)
{
    if (controle)
        controle->setGeometry(EnPixels(places.value(controle->objectName())));
}

// An unreadable file gives back an empty photo rather than an error; callers test vide().
PhotoMaquette LirePhotoMaquette(const QString &chemin)
{
    PhotoMaquette photo;
    const QString fichier = TrimVb(chemin).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const ImageLue lue = LireImage(fichier, kTailleLecturePhoto);
    if (lue.ok()) {
        photo.image = lue.image;
        // The size used for fitting comes from the natural size the reader reports, not from the
        // image, whose decoding is bounded by the limit above.
        photo.tailleTwips = TailleNaturelleTwips(lue.tailleNaturelle);
    }
    return photo;
}

// Puts a carriage return before each character, including the first: "AB" becomes "\rA\rB", which
// TexteMaquette draws as a blank line and then one letter a line. An empty title stays empty.
QString TexteTranche(const QString &titre)
{
    // By code point, so that a character outside the basic plane stays whole.
    QString tranche;
    const QList<uint> caracteres = titre.toUcs4();
    for (const uint c : caracteres) {
        tranche += QLatin1Char('\r');
        const char32_t point = c;
        tranche += QString::fromUcs4(&point, 1);
    }
    return tranche;
}

DesignerJaquettes::DesignerJaquettes(Reglages &reglages, Emplacements &places, QWidget *frame)
    : QObject(frame), m_reglages(reglages), m_places(places), m_frame(frame)
{
    // The jacket must come first, because creerDisque() also aligns the jacket's texts and looks
    // them up by name.
    creerJaquette(frame);
    creerDisque(frame);
    creerBascules(frame);
    creerChoix(frame);
}

// Children created later are stacked higher, so the photo comes first and the outline, spine and
// texts lie over it.
void DesignerJaquettes::creerJaquette(QWidget *frame)
{
    m_dvd = new PanneauMaquette(QStringLiteral("DVD"), frame);
    new ImageMaquette(QStringLiteral("Photo"), m_dvd);
    // An empty widget that paints nothing here; the place stored under its name is the frame the
    // photo is fitted into.
    auto *droit = new QWidget(m_dvd);
    droit->setObjectName(QStringLiteral("droit"));
    droit->setAttribute(Qt::WA_TransparentForMouseEvents);
    new FormeMaquette(QStringLiteral("Centre"), FormeMaquette::Plein, kGrisTranche, m_dvd);
    auto *tranche = new TexteMaquette(QStringLiteral("TitreDVD"), m_dvd);
    tranche->definirTranche(true);
    m_textes.append(tranche);
    for (const TexteDos &t : kDosDvd) {
        m_textes.append(new TexteMaquette(QLatin1String(t.legende), m_dvd));
        m_textes.append(new TexteMaquette(QLatin1String(t.valeur), m_dvd));
    }
}

void DesignerJaquettes::creerDisque(QWidget *frame)
{
    m_vcd = new PanneauMaquette(QStringLiteral("VCD"), frame);
    for (const TexteDos &t : kDosCd) {
        m_textes.append(new TexteMaquette(QLatin1String(t.legende), m_vcd));
        m_textes.append(new TexteMaquette(QLatin1String(t.valeur), m_vcd));
    }
    for (const char *nom : {"Shape4", "Shape1(0)"})
        new FormeMaquette(QLatin1String(nom), FormeMaquette::Pointille, kGrisTranche, m_vcd);
    // Spine mode is set before the text arrives, so that the accessible name is built without the
    // separators.
    for (const char *nom : {"TitreVCD(1)", "TitreVCD(0)"}) {
        auto *tranche = new TexteMaquette(QLatin1String(nom), m_vcd);
        tranche->definirTranche(true);
        m_textes.append(tranche);
    }
    // Created after the texts so that it covers them, and before the disc mask, which has to lie
    // over the photo to cut it to a circle.
    new ImageMaquette(QStringLiteral("PhotoVcd"), m_vcd);
    auto *droit = new QWidget(m_vcd);
    droit->setObjectName(QStringLiteral("droitVcd"));
    droit->setAttribute(Qt::WA_TransparentForMouseEvents);
    (new PanneauMaquette(QStringLiteral("CacheDroit"), m_vcd))->hide();
    new MasqueDisque(QStringLiteral("cercle"), m_vcd);
    (new PanneauMaquette(QStringLiteral("cacheGauche"), m_vcd))->hide();

    // Covers the values of both panels, as the list already holds the jacket's. The single-line
    // setting of Dataa(7) at the end of the method must stay after this loop or it would be
    // undone.
    for (TexteMaquette *t : std::as_const(m_textes)) {
        if (estValeur(t->objectName()))
            t->definirRetourLigne(true);
    }
    // Pointers to whole arrays go in one list only if their types match, so both tables must keep
    // the same number of rows for this to compile.
    for (const auto *table : {&kDosDvd, &kDosCd})
        for (const TexteDos &t : *table)
            if (t.centre) {
                texte(QLatin1String(t.legende))->definirAlignement(Qt::AlignHCenter | Qt::AlignTop);
                texte(QLatin1String(t.valeur))->definirAlignement(Qt::AlignHCenter | Qt::AlignTop);
            }
    // The distributors of the CD stand on their caption's line.
    texte(QStringLiteral("Dataa(7)"))->definirRetourLigne(false);
}

void DesignerJaquettes::creerBascules(QWidget *frame)
{
    const struct {
        const char *nom;
        Bascule *bascule;
        void (DesignerJaquettes::*clic)();
    } bascules[] = {{"ImgRecto", &m_imgRecto, &DesignerJaquettes::ImgRecto_Click},
                    {"Dividi", &m_dividi, &DesignerJaquettes::Dividi_Click},
                    {"Rectoverso", &m_rectoverso, &DesignerJaquettes::Rectoverso_Click}};
    // One pass creates the three toggles the same way; their faces and names come later from
    // afficherBouton().
    for (const auto &b : bascules) {
        auto *bouton = new BoutonRuban(frame);
        bouton->setObjectName(QLatin1String(b.nom));
        bouton->setCursor(Qt::PointingHandCursor);
        bouton->setFocusPolicy(Qt::TabFocus);
        b.bascule->bouton = bouton;
        // The handlers capture this pointer to the member, not the loop's reference, whose table
        // is gone once the method returns. They read the images when the pointer moves, so they
        // follow a later change of face.
        Bascule *bascule = b.bascule;
        connect(bouton, &BoutonRuban::entree, this, [bascule] { bascule->bouton->setPicture(bascule->images.survol); });
        connect(bouton, &BoutonRuban::sortie, this, [bascule] { bascule->bouton->setPicture(bascule->images.normal); });
        connect(bouton, &QAbstractButton::clicked, this, b.clic);
    }
}

void DesignerJaquettes::creerChoix(QWidget *frame)
{
    const struct {
        const char *panneau, *option;
        std::array<QRadioButton *, 2> *boutons;
    } choix[] = {{"Jaq", "Jaquet(%1)", &m_jaquet}, {"Etiq", "Etiqu(%1)", &m_etiqu}};
    for (const auto &c : choix) {
        // Radio buttons exclude each other within one parent, so each pair needs a panel of its
        // own to stay independent of the other.
        auto *panneau = new QWidget(frame);
        panneau->setObjectName(QLatin1String(c.panneau));
        panneau->hide();
        for (int i = 0; i < 2; ++i) {
            auto *option = new QRadioButton(panneau);
            option->setObjectName(QString::fromLatin1(c.option).arg(i));
            (*c.boutons)[size_t(i)] = option;
        }
        (*c.boutons)[0]->setChecked(true);
    }
}

// Gives null for an unknown name. The callers here use the result directly, so the names in the
// tables must be those of texts that were created.
TexteMaquette *DesignerJaquettes::texte(const QString &nom) const
{
    for (TexteMaquette *t : m_textes)
        if (t->objectName() == nom)
            return t;
    return nullptr;
}

// The search goes through all levels under the frame, so it reaches the photos inside either
// panel.
ImageMaquette *DesignerJaquettes::image(const QString &nom) const { return m_frame->findChild<ImageMaquette *>(nom); }

void DesignerJaquettes::placer(const QString &nom) { PlacerControle(m_frame->findChild<QWidget *>(nom), m_places); }

QWidget *DesignerJaquettes::Jaquette() const { return m_dvd; }
QWidget *DesignerJaquettes::Disque() const { return m_vcd; }

// Option 1 of a pair stands for the lower position; option 0, checked at creation, for the upper
// one.
bool DesignerJaquettes::EtiquetteBas() const { return m_etiqu[1]->isChecked(); }
bool DesignerJaquettes::JaquetteBas() const { return m_jaquet[1]->isChecked(); }

// Can run again after a language change: it replaces captions and accessible names but leaves the
// values alone.
void DesignerJaquettes::ChargerLib(const TableLibelles &lib)
{
    for (const auto *table : {&kDosDvd, &kDosCd})
        for (const TexteDos &t : *table) {
            texte(QLatin1String(t.legende))->definirTexte(lib[t.libelle]);
            // The value control does not paint its caption but is announced with it, so that the
            // value makes sense when read alone.
            texte(QLatin1String(t.valeur))->definirLegende(lib[t.libelle]);
        }
    for (const char *tranche : kTranches)
        texte(QLatin1String(tranche))->definirLegende(lib[221]);
    // Consecutive labels serve each pair: 343 and 344 for Jaquet, 345 and 346 for Etiqu. A radio
    // button takes a plain "&" as a shortcut mark, hence the conversion.
    for (int i = 0; i < 2; ++i) {
        m_jaquet[size_t(i)]->setText(DeclarationLibelles::EsperluettesLitterales(lib[343 + i]));
        m_etiqu[size_t(i)]->setText(DeclarationLibelles::EsperluettesLitterales(lib[345 + i]));
    }
    // What the mock-ups and the toggles are, read in the language in force.
    using DeclarationLibelles::TextePropre;
    m_dvd->setAccessibleName(TextePropre(u"Jaquette DVD"));
    m_vcd->setAccessibleName(TextePropre(u"Jaquette CD"));
    for (const char *photo : {"Photo", "PhotoVcd"})
        image(QLatin1String(photo))->setAccessibleName(TextePropre(u"Photo de la jaquette"));
    // A toggle that has not been given a face yet has an empty name and is skipped;
    // afficherBouton() names it later.
    for (Bascule *b : {&m_imgRecto, &m_dividi, &m_rectoverso})
        if (!b->nom.isEmpty()) {
            b->bouton->setAccessibleName(TextePropre(b->nom));
            b->bouton->setToolTip(b->bouton->accessibleName());
        }
}

// Both mock-ups share one photo. The controls keep their old geometry here, so Reajuster() has to
// follow to fit them to the new proportions.
void DesignerJaquettes::chargerPhoto(const QString &chemin)
{
    m_photo = LirePhotoMaquette(chemin);
    for (const char *nom : {"Photo", "PhotoVcd"})
        image(QLatin1String(nom))->definirImage(m_photo.image);
}

// Fits the photo into the place stored under the frame's name and records the result as the
// photo's own place. It ends by showing the control, even if it was hidden before the call.
void DesignerJaquettes::ReafficherPhoto(const QString &cadre, const QString &nomImage)
{
    QWidget *controle = m_frame->findChild<QWidget *>(nomImage);
    if (!controle)
        return;
    // Hidden while it moves, so that the picture is not seen stretched to its former geometry.
    controle->hide();
    const Emplacement f = m_places.value(cadre);
    // The leading :: picks the free fitting function; without it the name would resolve to this
    // method.
    const RectTwips r =
        ::ReafficherPhoto({double(f.gauche), double(f.haut), double(f.largeur), double(f.hauteur)},
                          m_photo.tailleTwips.width(), m_photo.tailleTwips.height(), kAjustementImpression);
    m_places[nomImage] = {ArrondiBancaire(r.gauche), ArrondiBancaire(r.haut), ArrondiBancaire(r.largeur),
                          ArrondiBancaire(r.hauteur)};
    placer(nomImage);
    controle->show();
}

// Needed after each change of photo. The jacket photo is fitted to droit and the CD photo to
// CacheDroit.
void DesignerJaquettes::Reajuster()
{
    ReafficherPhoto(QStringLiteral("droit"), QStringLiteral("Photo"));
    ReafficherPhoto(QStringLiteral("CacheDroit"), QStringLiteral("PhotoVcd"));
}

void DesignerJaquettes::Remplir()
{
    // A cover that cannot be read is forgotten, so that the next show does not try it again.
    Partage::FicheFilm film = Partage::FilmCourant();
    chargerPhoto(film.Photo1);
    // Changes just the local copy of the film; it takes effect when the film is stored at the end.
    if (m_photo.vide() && !film.Photo1.isEmpty())
        film.Photo1.clear();
    Reajuster();
    // Showing and restacking are done with the panel hidden, so the steps in between are not seen.
    // The mask is raised last to lie above the photo.
    if (m_vcd->isVisible()) {
        m_vcd->hide();
        image(QStringLiteral("PhotoVcd"))->show();
        m_frame->findChild<QWidget *>(QStringLiteral("cercle"))->raise();
        m_vcd->show();
    }

    const QString tranche = TexteTranche(film.Titre);
    for (const char *nom : kTranches)
        texte(QLatin1String(nom))->definirTexte(tranche);
    const QList<QString Partage::FicheFilm::*> champs = champsDos();
    for (qsizetype i = 0; i < champs.size(); ++i) {
        // A reference into the local film, so clearing the placeholder empties the field that is
        // stored as well as the text that is shown.
        QString &valeur = film.*champs[i];
        if (valeur == Partage::PointsVides())
            valeur.clear();
        texte(QLatin1String(kDosDvd[i].valeur))->definirTexte(valeur);
        texte(QLatin1String(kDosCd[i].valeur))->definirTexte(valeur);
    }
    // Stored before the signal, so that a receiver reading the current film finds the cleaned
    // fields.
    Partage::DefinirFilmCourant(film);
    // False marks a refill from the film; ImgRecto_Click() sends true when the user switches
    // photos.
    emit photoChangee(false);
}

// Restyles both mock-ups and the masks over them, then works out the place of the CD's
// distributors. It needs the places of Lib(8), cacheGauche and Shape1(0) to be laid out already.
void DesignerJaquettes::AppliquerStyle(const StyleMaquettes &style)
{
    // Hidden while it changes; a jacket that was not shown stays so.
    const bool jaquetteVisible = m_dvd->isVisibleTo(m_frame);
    // The earlier test asks about visibility relative to the frame, so a jacket on a page that is
    // not on screen still counts as shown and is restored below.
    m_dvd->hide();
    m_dvd->definirCouleur(style.fond);
    m_vcd->definirCouleur(style.fond);
    for (const char *masque : {"CacheDroit", "cacheGauche"})
        m_frame->findChild<PanneauMaquette *>(QLatin1String(masque))->definirCouleur(style.fond);
    // Captions, values and spine titles each take their own style but share one font family;
    // titles use the size of the values.
    for (TexteMaquette *t : std::as_const(m_textes)) {
        const QString nom = t->objectName();
        if (estLegende(nom)) {
            t->definirCouleur(style.libelles().couleur);
            t->definirPolice(policeMaquette(style.police, kTailleLibelles, style.libelles()));
        } else if (estValeur(nom)) {
            t->definirCouleur(style.textes().couleur);
            t->definirPolice(policeMaquette(style.police, kTailleValeurs, style.textes()));
        } else {
            t->definirCouleur(style.titres().couleur);
            t->definirPolice(policeMaquette(style.police, kTailleValeurs, style.titres()));
        }
    }
    m_dvd->setVisible(jaquetteVisible);

    // The distributors of the CD follow their caption on its line.
    const Emplacement legende = m_places.value(QStringLiteral("Lib(8)"));
    // A reference into the shared table. The lookups below use value(), which inserts nothing, so
    // it stays valid until the width is written.
    Emplacement &editeur = m_places[QStringLiteral("Dataa(7)")];
    editeur.gauche = legende.droite() + 30;
    // The width left over after the caption, its margin, a gap of 50 and the Shape1(0) strip: with
    // 3000 for cacheGauche, 900 and 100 for the caption and 200 for the strip it is 1750. It stops
    // at 0 when the caption takes all the room.
    editeur.largeur =
        std::max<qint64>(0, m_places.value(QStringLiteral("cacheGauche")).largeur - legende.largeur - legende.gauche -
                                50 - m_places.value(QStringLiteral("Shape1(0)")).largeur);
    placer(QStringLiteral("Dataa(7)"));
}

// Selects by parent, so it takes in the jacket's spine title along with its back texts and leaves
// the CD panel alone.
void DesignerJaquettes::montrerDos(bool visible)
{
    for (TexteMaquette *t : std::as_const(m_textes))
        if (t->parentWidget() == m_dvd)
            t->setVisible(visible);
    m_dvd->findChild<QWidget *>(QStringLiteral("Centre"))->setVisible(visible);
}

// Covers both mock-ups, except that the two CD spine titles keep the visibility they have.
void DesignerJaquettes::MontrerTextes()
{
    for (TexteMaquette *t : std::as_const(m_textes))
        if (!t->objectName().startsWith(QLatin1String("TitreVCD")))
            t->show();
    m_dvd->findChild<QWidget *>(QStringLiteral("Centre"))->show();
}

// With "RectoVerso" on, the jacket is its front alone, so the back texts and spine are hidden. The
// photo is hidden first and comes back, refitted, through the last call.
void DesignerJaquettes::TerminerDvdVhs()
{
    image(QStringLiteral("Photo"))->hide();
    montrerDos(!m_reglages.lireDeuxEtats(kSectionDvd, QStringLiteral("RectoVerso"), false));
    ReafficherPhoto(QStringLiteral("droit"), QStringLiteral("Photo"));
}

// Only records the state; AfficherBoutonImgRecto() has to be called for the button to show it.
void DesignerJaquettes::DefinirTagImgRecto(const QString &tag) { m_tagImgRecto = tag; }
QString DesignerJaquettes::TagImgRecto() const { return m_tagImgRecto; }

void DesignerJaquettes::ImgRecto_Click()
{
    // The button is held down while the photo loads and is released at the end.
    m_imgRecto.bouton->setValue(true);
    // Takes the old photo off both mock-ups before loading; Reajuster() shows the controls again
    // once they are fitted.
    for (const char *nom : {"Photo", "PhotoVcd"})
        image(QLatin1String(nom))->hide();
    const Partage::FicheFilm &film = Partage::FilmCourant();
    // Any tag other than the first photo's, including an empty one, leads back to the first photo.
    if (m_tagImgRecto == kTagPhoto1) {
        m_tagImgRecto = kTagPhoto2;
        chargerPhoto(film.Photo2);
    } else {
        m_tagImgRecto = kTagPhoto1;
        chargerPhoto(film.Photo1);
    }
    AfficherBoutonImgRecto();
    Reajuster();
    emit photoChangee(true);
    m_imgRecto.bouton->setValue(false);
}

void DesignerJaquettes::Rectoverso_Click()
{
    m_rectoverso.bouton->setValue(true);
    // The state before the click. When it is on, "0" is written to turn it off; otherwise "-1"
    // turns it on.
    const bool faceSeule = m_reglages.lireDeuxEtats(kSectionDvd, QStringLiteral("RectoVerso"), false);
    m_reglages.ecrire(kSectionDvd, QStringLiteral("RectoVerso"),
                      faceSeule ? QStringLiteral("0") : QStringLiteral("-1"));
    AfficherBoutonRectoVerso();
    // The box type has not changed, but it is sent again so that receivers are told of the new
    // front or full jacket choice.
    emit choixDvdVhs(m_reglages.lireDeuxEtats(kSectionDvd, QStringLiteral("DvdVhs"), false) ? 1 : 0);
    AfficherBoutonDvdVhs();
    m_rectoverso.bouton->setValue(false);
}

void DesignerJaquettes::Dividi_Click()
{
    m_dividi.bouton->setValue(true);
    const int nouveau = m_reglages.lireDeuxEtats(kSectionDvd, QStringLiteral("DvdVhs"), false) ? 0 : 1;
    // Written before the signal, so that a receiver reading the setting gets the new box type; the
    // button's face is also drawn from the setting.
    m_reglages.ecrire(kSectionDvd, QStringLiteral("DvdVhs"), QString::number(nouveau));
    emit choixDvdVhs(nouveau);
    AfficherBoutonDvdVhs();
    m_dividi.bouton->setValue(false);
}

// Gives a toggle the pictures and name of its current state. It is called again after each change,
// since nothing here watches the setting or the tag.
void DesignerJaquettes::afficherBouton(Bascule &b, const Etat &etat)
{
    // A button not laid out yet has an empty size, so 41 by 41 stands in. The size is multiplied
    // by the screen's pixel ratio: 41 at a ratio of 2 asks for pictures 82 pixels wide.
    const QSize taille = b.bouton->size().isEmpty() ? QSize(41, 41) : b.bouton->size();
    b.images = ImagesBoutonDesigner(QLatin1String(etat.pictogramme), taille * b.bouton->devicePixelRatioF());
    // Tells Qt that the extra pixels are for sharpness; otherwise the 82-pixel picture would count
    // as 82 units wide instead of 41.
    for (QPixmap *p : {&b.images.normal, &b.images.survol, &b.images.enfonce})
        p->setDevicePixelRatio(b.bouton->devicePixelRatioF());
    // A toggle shows its state, pressed or not; the pointer over it shows its hover face.
    b.bouton->setPicture(b.bouton->underMouse() ? b.images.survol : b.images.normal);
    b.bouton->setPictureDn(b.images.normal);
    b.bouton->setPictureDisabled(b.images.normal);
    b.bouton->setPictureDnDisabled(b.images.normal);
    // Kept as given, before TextePropre(), so that ChargerLib() can derive the accessible name
    // from it again.
    b.nom = QString::fromUtf16(etat.nom);
    b.bouton->setAccessibleName(DeclarationLibelles::TextePropre(b.nom));
    b.bouton->setToolTip(b.bouton->accessibleName());
}

// Shows the photo now displayed, not the one a click would bring.
void DesignerJaquettes::AfficherBoutonImgRecto()
{
    afficherBouton(m_imgRecto, m_tagImgRecto == kTagPhoto1 ? Etat{"photo1", u"Photo 1 de la jaquette"}
                                                           : Etat{"photo2", u"Photo 2 de la jaquette"});
}

// "RectoVerso" on shows the front-only face and off, also the default, the full jacket.
void DesignerJaquettes::AfficherBoutonRectoVerso()
{
    afficherBouton(m_rectoverso, m_reglages.lireDeuxEtats(kSectionDvd, QStringLiteral("RectoVerso"), false)
                                     ? Etat{"face-seule", u"Face seule"}
                                     : Etat{"jaquette-entiere", u"Jaquette entière"});
}

// "DvdVhs" on shows the VHS box and off, also the default, the DVD box.
void DesignerJaquettes::AfficherBoutonDvdVhs()
{
    afficherBouton(m_dividi, m_reglages.lireDeuxEtats(kSectionDvd, QStringLiteral("DvdVhs"), false)
                                 ? Etat{"vhs", u"Boîtier VHS"}
                                 : Etat{"dvd", u"Boîtier DVD"});
}
