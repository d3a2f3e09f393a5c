/*
 * Builds the artist card's controls once, then captions, places, fills and clears them by name.
 * The constructor registers most controls through ajouter, and the other methods find them again
 * in m_parNom, so a name must be spelt alike at creation, in the layout and in the label tables.
 * ChargerInfosActeurReal puts an artist on the card by setting m_code and m_numero, which decide
 * where edits are written; DesActiverInfoArtiste puts both back to 0. Disposer stores the layout
 * that the photo and gallery code reads, and fits the loaded photos again without reading their
 * files.
 */
#include "CarteArtiste.h"

#include "BandeGalerie.h"
#include "Base.h"
#include "BoutonRuban.h"
#include "BoutonValeur.h"
#include "Galeries.h"
#include "Libelles.h"
#include "MajElements.h"
#include "Multiligne.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Programme.h"
#include "Vb.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

// Registers w for trouver and for Disposer, which places it when the layout has a zone of the same
// name. The same pointer comes back, so a caller may cast it to the type it has just created.
QWidget *CarteArtiste::ajouter(QWidget *w, const QString &nom)
{
    w->setObjectName(nom);
    m_parNom.insert(nom, w);
    // With Qt's default format a label would render text that looks like markup, so a caption
    // holding "<b>" would lose those characters.
    if (auto *l = qobject_cast<QLabel *>(w))
        l->setTextFormat(Qt::PlainText);
    // The limit binds text set by code as well as typed text.
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setMaxLength(kLongueurTexteCourt);
    return w;
}

// The card and its three panels are children of fond, so Qt deletes them with it.
CarteArtiste::CarteArtiste(Programme &programme, QWidget *fond)
    : QObject(fond), m_programme(programme), m_ecritures(new EcrituresCarte(programme.catalogue(), this)),
      m_panelArtiste(new Panneau3D(fond)), m_info(new QWidget(fond)), m_photos(new QWidget(fond))
{
    m_panelArtiste->setObjectName(QStringLiteral("PanelArtiste"));
    m_info->setObjectName(QStringLiteral("InfoArtiste"));
    m_photos->setObjectName(QStringLiteral("InfoPhotoArtiste"));
    for (int i = 0; i < 2; ++i) {
        m_onglets[size_t(i)] = new BoutonRuban(m_panelArtiste);
        ajouter(m_onglets[size_t(i)], NomIndice("OngletA", i));
    }
    for (const char *e : {"LDNaiss", "LLiens", "LBA", "LLieu", "LBiog", "LObs"})
        ajouter(new QLabel(m_info), QLatin1String(e));
    ajouter(new BoutonValeur(m_info), QStringLiteral("DNaiss"));
    ajouter(new QLineEdit(m_info), QStringLiteral("Lieu"));
    // The buttons first: the text boxes lie over them.
    for (int i = 0; i < 2; ++i) {
        static_cast<BoutonValeur *>(ajouter(new BoutonValeur(m_info), NomIndice("B_Actions", i)))->setIcone(ImageWeb());
        static_cast<BoutonValeur *>(ajouter(new BoutonValeur(m_info), NomIndice("B_AArtiste", i)))
            ->setIcone(ImageBandeAnnonce());
        ajouter(new BoutonValeur(m_info), NomIndice("B_B", i));
    }
    for (int i = 0; i < 2; ++i) {
        ajouter(new QLineEdit(m_info), NomIndice("Liens", i));
        ajouter(new QLineEdit(m_info), NomIndice("BA", i));
    }
    ajouter(PreparerMultiligne(new QPlainTextEdit(m_info)), QStringLiteral("Biog"));
    ajouter(PreparerMultiligne(new QPlainTextEdit(m_info)), QStringLiteral("Obs"));

    auto *cadre = ajouter(new QGroupBox(m_photos), QStringLiteral("PanneauPhoto"));
    for (int i = 0; i < 2; ++i) {
        // The cells only give the photos their place.
        ajouter(new QWidget(cadre), NomIndice("Cadre", i));
        auto *photo = new QLabel(cadre);
        // The photos are named but stay out of m_parNom: the loops over that table pass them by,
        // and they are reached through m_photo instead.
        photo->setObjectName(NomIndice("Photo", i));
        photo->setScaledContents(true);
        photo->installEventFilter(this);
        m_photo[size_t(i)] = photo;
    }
    auto *galerie = ajouter(new QGroupBox(m_photos), QStringLiteral("GalerieArtiste"));
    auto *ss4 = ajouter(new QWidget(galerie), QStringLiteral("SS4"));
    m_galerie = new BandeGalerie(galerie, ss4, QStringLiteral("PhotoGalerieArtiste"), QStringLiteral("HSArtiste"));
    // connecterEdition uses the controls it looks up without a null test, so it runs after the
    // last ajouter. DesActiverInfoArtiste needs m_galerie and m_ecritures, and leaves the new card
    // in its "no artist" state.
    connecterEdition();
    DesActiverInfoArtiste();
}

// Can run again for another language, since it only overwrites captions and accessible names. The
// lookups are unchecked: each name listed here must be one the constructor registered.
void CarteArtiste::ChargerLib(const TableLibelles &lib)
{
    const int onglets[2] = {151, 228};
    for (int i = 0; i < 2; ++i) {
        m_onglets[size_t(i)]->setText(lib[onglets[i]]);
        // setText turns an "&" in the caption into a keyboard shortcut, so the shortcut is removed
        // after the text is set, not before.
        m_onglets[size_t(i)]->setShortcut(QKeySequence());
        m_onglets[size_t(i)]->setAccessibleName(lib[onglets[i]].trimmed());
    }
    const std::pair<const char *, int> textes[] = {{"LDNaiss", 243}, {"LLiens", 233}, {"LBA", 234},
                                                   {"LLieu", 247},   {"LBiog", 246},  {"LObs", 248}};
    for (const auto &[nom, libelle] : textes)
        static_cast<QLabel *>(m_parNom.value(QLatin1String(nom)))->setText(lib[libelle]);
    const std::pair<const char *, int> noms[] = {{"DNaiss", 243}, {"Lieu", 247}, {"Biog", 246}, {"Obs", 248}};
    for (const auto &[nom, libelle] : noms)
        m_parNom.value(QLatin1String(nom))->setAccessibleName(lib[libelle].trimmed());
    for (int i = 0; i < 2; ++i) {
        // The two controls of a pair share one caption; the rank tells them apart when read aloud,
        // " 1" for index 0 and " 2" for index 1.
        const QString rang = QStringLiteral(" %1").arg(i + 1);
        for (const char *nom : {"Liens", "B_Actions"})
            m_parNom.value(NomIndice(nom, i))->setAccessibleName(lib[233].trimmed() + rang);
        for (const char *nom : {"BA", "B_B", "B_AArtiste"})
            m_parNom.value(NomIndice(nom, i))->setAccessibleName(lib[234].trimmed() + rang);
        m_photo[size_t(i)]->setAccessibleName(lib[250].trimmed() + rang);
    }
    // A group box takes "&" in its title as an access key mark, hence the conversion of the label.
    static_cast<QGroupBox *>(m_parNom.value(QStringLiteral("PanneauPhoto")))
        ->setTitle(DeclarationLibelles::EsperluettesLitterales(lib[250]));
    static_cast<QGroupBox *>(m_parNom.value(QStringLiteral("GalerieArtiste")))
        ->setTitle(DeclarationLibelles::EsperluettesLitterales(lib[241]));
    m_galerie->DefinirNomAccessible(lib[241].trimmed());
}

void CarteArtiste::ChargerOnglets(const ImagesOnglet &images)
{
    m_imagesOnglet = images;
    for (BoutonRuban *o : m_onglets) {
        o->setPicture(images.normal);
        o->setPictureDisabled(images.normal);
        // The pressed picture is the one peindreOnglets gives the chosen tab, so a tab looks
        // chosen as soon as it is pressed.
        o->setPictureDn(images.survol);
        o->setPictureDnDisabled(images.bas);
    }
    // The loop gave both tabs the normal picture; this restores the look of the saved one.
    peindreOnglets();
}

void CarteArtiste::DefinirPasPhoto(const QImage &image)
{
    // The two photo labels take up this image the next time ajusterPhoto runs.
    m_pasPhoto = image;
    m_galerie->DefinirPasPhoto(image);
}

// The layout is stored first because ajusterPhoto and cellule0Galerie read m_disposition. Both
// panels get the same zone, as Montrer shows one of them at a time. A control without a zone keeps
// its geometry.
void CarteArtiste::Disposer(const RectTw &panel, const RectTw &zone, const DispositionCarte &d)
{
    m_disposition = d;
    m_panelArtiste->setGeometry(EnPixels(panel));
    for (int i = 0; i < 2; ++i)
        m_onglets[size_t(i)]->setGeometry(EnPixels({40 + i * kLargeurOnglet, 0, kLargeurOnglet, panel.hauteur}));
    m_info->setGeometry(EnPixels(zone));
    m_photos->setGeometry(EnPixels(zone));
    for (auto it = m_parNom.cbegin(); it != m_parNom.cend(); ++it) {
        const auto z = d.zones.find(it.key());
        if (z != d.zones.end())
            it.value()->setGeometry(EnPixels(z->second));
    }
    for (int i = 0; i < 2; ++i)
        ajusterPhoto(i);
    m_galerie->DefinirCellule0(cellule0Galerie(m_galerie->nombre()));
}

// Gives the first gallery cell, centred in the height of SS4 after the scroll bar's share is taken
// off. With SS4 3000 high, a cell of 1000 and a bar of 240, the top is (3000 - 1000 - 240) / 2 =
// 880, or 1000 without a bar. The floor of 0 keeps a cell taller than SS4 from starting above it.
RectTw CarteArtiste::cellule0Galerie(int lignes) const
{
    const RectTw c2 = m_disposition.zone(QStringLiteral("Cadre2(0)"));
    const RectTw c = m_disposition.zone(QStringLiteral("Cadre(0)"));
    const RectTw ss4 = m_disposition.zone(QStringLiteral("SS4"));
    RectTw cellule = CelluleGalerieVisible({c.gauche, 0, c2.largeur / 2, c2.hauteur / 2}, ss4.largeur);
    // Room for the scroll bar below the cells when they scroll.
    const qint64 barre = lignes > 4 ? TwipsDepuisPixels(m_galerie->barre()->sizeHint().height()) : 0;
    cellule.haut = std::max<qint64>(0, (ss4.hauteur - cellule.hauteur - barre) / 2);
    return cellule;
}

void CarteArtiste::Montrer(bool oui, int ongletA)
{
    m_panelArtiste->setVisible(oui);
    m_info->setVisible(oui && ongletA != 0);
    m_photos->setVisible(oui && ongletA == 0);
}

bool CarteArtiste::ChargerInfosActeurReal(int code, qint64 numero)
{
    // The row is read into f and the Base object is gone before any control or picture is touched;
    // without a row the method returns with the former artist still whole.
    std::optional<FicheArtiste> f;
    {
        Base base = Base::ouvrir(m_programme.catalogue());
        f = LireFicheArtiste(base, code, numero);
    }
    if (!f)
        return false;
    // From here on edits are addressed to this artist, and cible() names it.
    m_code = code;
    m_numero = numero;
    auto *date = trouver<BoutonValeur>(QStringLiteral("DNaiss"));
    // The placeholder stands for "no date"; the click on DNaiss compares the caption with it.
    date->setLegende(f->dateNaissance.isEmpty() ? Partage::PointsVides() : f->dateNaissance);
    auto *lieu = trouver<QLineEdit>(QStringLiteral("Lieu"));
    lieu->setText(f->lieu);
    // setText leaves the cursor at the end; position 0 shows the start of a long value.
    lieu->setCursorPosition(0);
    for (int i = 0; i < 2; ++i) {
        m_photo[size_t(i)]->setToolTip(f->photos[size_t(i)]);
        afficherPhoto(i, f->photos[size_t(i)]);
        const QString &lien = f->liens[size_t(i)];
        auto *liens = trouver<QLineEdit>(NomIndice("Liens", i));
        liens->setText(lien);
        liens->setCursorPosition(0);
        liens->setEnabled(!lien.isEmpty());
        trouver<QWidget>(NomIndice("B_Actions", i))->setEnabled(!lien.isEmpty());
        const QString &ba = f->bandesAnnonces[size_t(i)];
        auto *boite = trouver<QLineEdit>(NomIndice("BA", i));
        boite->setText(ba);
        boite->setCursorPosition(0);
        boite->setEnabled(!ba.isEmpty());
        for (const char *b : {"B_B", "B_AArtiste"})
            trouver<QWidget>(NomIndice(b, i))->setEnabled(!ba.isEmpty());
    }
    for (const auto &[nom, texte] : {std::pair{"Biog", &f->biographie}, std::pair{"Obs", &f->observations}}) {
        auto *t = trouver<QPlainTextEdit>(QLatin1String(nom));
        // setPlainText emits textChanged, which would send the loaded text to editer as if it had
        // been typed.
        const QSignalBlocker silence(t);
        t->setPlainText(*texte);
    }
    // What was typed for this artist and waits for the catalogue shows again, marked.
    m_ecritures->afficher(cible());
    return true;
}

// The parameters come in the opposite order to ChargerInfosActeurReal: number first, then code.
void CarteArtiste::ChargerGalerieArtiste(qint64 numero, int code)
{
    std::vector<PhotoGalerie> photos;
    {
        Base base = Base::ouvrir(m_programme.catalogue());
        photos = LireGalerieArtiste(base, numero, code);
    }
    // A picture on a drive that is not there gets no frame.
    std::erase_if(photos, [](const PhotoGalerie &p) { return LecteurPasPret(p.chemin); });
    m_galerie->DefinirProprietaire(m_programme.catalogue(), {numero, code});
    // The count is taken after the absent drives are removed: five rows with one left out count as
    // 4, and no scroll bar room is kept.
    m_galerie->Charger(cellule0Galerie(int(photos.size())), photos);
}

// The link and trailer buttons are left out on purpose of this list: their state follows the
// content of their box.
void CarteArtiste::ActiverInfoArtiste()
{
    for (const char *nom : {"DNaiss", "Lieu", "Liens(0)", "Liens(1)", "BA(0)", "BA(1)", "Biog", "Obs"})
        trouver<QWidget>(QLatin1String(nom))->setEnabled(true);
    for (QLabel *p : m_photo)
        p->setEnabled(true);
}

void CarteArtiste::DesActiverInfoArtiste()
{
    // Reset before the clearing: with m_numero at 0 ecritureAutorisee refuses, so nothing set off
    // below can be written to the artist who leaves.
    m_code = 0;
    m_numero = 0;
    for (auto it = m_parNom.cbegin(); it != m_parNom.cend(); ++it) {
        QWidget *w = it.value();
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->clear();
        if (auto *t = qobject_cast<QPlainTextEdit *>(w)) {
            const QSignalBlocker silence(t);
            t->clear();
        }
        if (auto *b = qobject_cast<BoutonValeur *>(w))
            b->setLegende(QString());
        // Group boxes and cells stay enabled, since disabling a parent would disable its children
        // too.
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<BoutonValeur *>(w))
            w->setEnabled(false);
    }
    for (int i = 0; i < 2; ++i) {
        m_photo[size_t(i)]->setToolTip(QString());
        m_photo[size_t(i)]->setEnabled(false);
        afficherPhoto(i, QString());
    }
    m_galerie->DefinirProprietaire(m_programme.catalogue(), {});
    m_ecritures->afficher(QString());
}
