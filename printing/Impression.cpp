/*
 * Runs the printing page: it creates the five sub-pages, switches between them and lays out their
 * controls by name. One table holds the rectangles in twips and another holds the widgets under
 * the same names; a changed rectangle shows only once appliquer() has copied it to the widget.
 * Disposer() recomputes the rectangles from the screen, the stored zone and the DVD or VHS choice,
 * then sets visibility from the chosen paper. The widgets must exist before the name table is
 * filled, and that table before the first layout.
 */
#include "Impression.h"

#include "Apparence.h"
#include "BoutonRuban.h"
#include "CataloguePapier.h"
#include "ChoixPapier.h"
#include "ControlesImpression.h"
#include "DesignerJaquettes.h"
#include "EtiquettesK7.h"
#include "FormulaireImpression.h"
#include "ImagesDesigner.h"
#include "Libelles.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Programme.h"
#include "SousPageCouleurs.h"
#include "SousPageListe.h"
#include "SousPageMarges.h"
#include "SousPagePapier.h"
#include "Vb.h"
#include "VisibiliteMaquette.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QScreen>

namespace {

int px(qint64 twips) { return PixelsDepuisTwips(twips); }

// The object name is the key that later links the widget to its place; the parent owns the widget.
template <typename T = QWidget> T *controle(QWidget *parent, const QString &nom)
{
    auto *w = new T(parent);
    w->setObjectName(nom);
    return w;
}

} // namespace

Impression::Impression(Programme &programme, QWidget *parent)
    : Page(programme, parent), m_catalogue(CataloguePapier::Integre())
{
    setObjectName(QStringLiteral("Impression"));
    // Filled before the sub-pages are created, because several of them receive this table in their
    // constructor.
    m_places = FormulaireImpression(m_catalogue);
    Reglages &r = m_programme.reglages();

    // The paper sub-page is itself frame 0; the other four are plain widgets that their sub-pages
    // fill.
    m_papier = new SousPagePapier(r, m_catalogue, fondCentre());
    m_frames[0] = m_papier;
    for (int n = 1; n < 5; ++n)
        m_frames[size_t(n)] = controle(fondCentre(), QStringLiteral("Frames(%1)").arg(n));
    for (int n = 0; n < 5; ++n) {
        m_frames[size_t(n)]->hide();
        m_impr[size_t(n)] = controle<BoutonRuban>(this, QStringLiteral("Impr(%1)").arg(n));
        m_impr[size_t(n)]->hide();
    }
    creerDesigner();
    creerListeFilms();
    m_marges = new SousPageMarges(r, m_frames[3]);
    creerCouleurs();
    // The control is looked up when the signal arrives, because m_controles is still empty at this
    // point.
    connect(m_papier, &SousPagePapier::referenceChoisie, this, [this] {
        if (QWidget *saisie = m_controles.value(QStringLiteral("FondSaisie")))
            saisie->hide();
    });

    // Only widgets whose name has a place are kept, so the others are left out of the page's
    // layout. A widget created after this point would not be found by name either.
    const QList<QWidget *> tous = fondCentre()->findChildren<QWidget *>();
    for (QWidget *w : tous)
        if (m_places.contains(w->objectName()))
            m_controles.insert(w->objectName(), w);
    // findChildren() does not return the widget it is called on, so the container is added by
    // hand.
    m_controles.insert(QStringLiteral("FondCentre"), fondCentre());

    // Initialisation, in this order.
    m_courante = kAucuneSousPage;
    // The frames wait at a left equal to the screen's width, out of view, until Impr_Click()
    // brings one in.
    for (int n = 0; n < 5; ++n)
        m_places[QStringLiteral("Frames(%1)").arg(n)] = {largeurEcran(), 750, TaillePage().largeur - 100, 6945};
    Emplacement &chargement = m_places[QStringLiteral("Chargement")];
    const Emplacement liste = m_places.value(QStringLiteral("Frames(2)"));
    // Centred from the frame size set just above, so the frames must have their places first.
    chargement.gauche = (liste.largeur - chargement.largeur) / 2;
    chargement.haut = (liste.hauteur - chargement.hauteur) / 2;
    ChargerLib();
    m_papier->InitialiserListes();
    m_marges->Restaurer();
    // Impr_Click() indexes its arrays without a check, so the value passed has to lie between 0
    // and 4.
    Impr_Click(int(r.lireEntier(kSectionSettings, QStringLiteral("Impression"), 0, 0, 4)));
    InitialiserListeImpression();
    InitialiserDesigner();
    InitialiserCouleurs();
    InitialiserLignesEtiquette();
    ParametrerCouleurJaquette();

    modifierSkins();
    RechargerFond();
}

void Impression::creerDesigner()
{
    QWidget *f = m_frames[1];
    BandeTitre(f, QStringLiteral("TPapier"));
    m_impr2 = controle<BoutonRuban>(f, QStringLiteral("Impr2"));
    // The same 615 twips as the place of Impr2 in the form, so the picture fills the button.
    const QSize cote(px(615), px(615));
    const ImagesBouton images = ImagesBoutonDesigner(QStringLiteral("imprimer"), cote);
    m_impr2->setPicture(images.normal);
    m_impr2->setPictureDn(images.enfonce);
    m_impr2->setPictureDisabled(images.normal);
    m_impr2->setPictureDnDisabled(images.enfonce);
    m_impr2->setCursor(Qt::PointingHandCursor);
    // The pictures are captured by value, since the local they come from is gone when the pointer
    // enters or leaves.
    connect(m_impr2, &BoutonRuban::entree, this, [this, images] { m_impr2->setPicture(images.survol); });
    connect(m_impr2, &BoutonRuban::sortie, this, [this, images] { m_impr2->setPicture(images.normal); });
    // The button is released after each click, whether or not a print was started, so it does not
    // stay down.
    connect(m_impr2, &QAbstractButton::clicked, this, [this] {
        if (m_impr2->Value())
            Imprimer();
        m_impr2->setValue(false);
    });

    m_jaquettes = new DesignerJaquettes(m_programme.reglages(), m_places, f);
    m_k7 = new EtiquettesK7(m_programme.reglages(), m_places, m_programme.dossier(), f);
    // The label editor gets its cover from the jacket designer through this signal, together with
    // whether the photo toggle caused the change.
    connect(m_jaquettes, &DesignerJaquettes::photoChangee, this,
            [this](bool parBascule) { m_k7->DefinirPhoto(m_jaquettes->Photo(), parBascule); });
    connect(m_jaquettes, &DesignerJaquettes::choixDvdVhs, this, &Impression::DvdVhs_Click);
}

void Impression::creerListeFilms() { m_liste = new SousPageListe(m_programme, m_frames[2]); }

void Impression::InitialiserListeImpression() { m_liste->Initialiser(); }

void Impression::creerCouleurs()
{
    m_couleurs = new SousPageCouleurs(m_programme.reglages(), m_places, m_frames[4]);
    connect(m_couleurs, &SousPageCouleurs::styleModifie, this, &Impression::ParametrerCouleurJaquette);
}

// Null for an index outside 0 to 4.
QWidget *Impression::Frames(int n) const { return n >= 0 && n < 5 ? m_frames[size_t(n)] : nullptr; }

qint64 Impression::largeurEcran() const
{
    // The primary screen stands in when the widget has none; with no screen at all the width is 0.
    const QScreen *ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    return ecran ? TwipsDepuisPixels(ecran->size().width()) : 0;
}

qint64 Impression::ReductionHauteur() const { return Partage::TailleZone().isEmpty() ? 0 : kHauteurSousBarre; }

void Impression::ChargerLib()
{
    const TableLibelles &lib = DeclarationLibelles::Libelles();
    m_papier->ChargerLib(QLatin1Char(' ') + lib[338], lib[339] + QStringLiteral("   ") + lib[340]);
    m_marges->ChargerLib(lib[354], lib[355], lib[356]);
    m_liste->ChargerLib(lib);
    // Controls are sought by name and type; qobject_cast gives null for a missing or different
    // one, and its text is then skipped.
    if (auto *message = qobject_cast<QLabel *>(m_controles.value(QStringLiteral("L(2)"))))
        message->setText(lib[87]);
    if (auto *titreListe = qobject_cast<Panneau3D *>(m_controles.value(QStringLiteral("Titre"))))
        titreListe->setCaption(QStringLiteral("  ") + lib[347]);
    m_jaquettes->ChargerLib(lib);
    m_k7->ChargerLib();
    m_couleurs->ChargerLib(lib);
    // The mock-up's caption panel reads as the paper until a sheet gives it its caption.
    if (auto *papier = fondCentre()->findChild<Panneau3D *>(QStringLiteral("TPapier"));
        papier && papier->Caption().isEmpty())
        papier->setAccessibleName(lib[342].trimmed());
    if (m_impr2) {
        m_impr2->setAccessibleName(DeclarationLibelles::TexteAffiche(lib[3]));
        m_impr2->setToolTip(m_impr2->accessibleName());
    }
}

void Impression::RechargerFond()
{
    Page::RechargerFond();
    if (auto *fond = qobject_cast<Panneau3D *>(m_controles.value(QStringLiteral("FondCh"))))
        fond->setPictureBackground(Apparence::FondCourant());
}

void Impression::modifierSkins()
{
    // The strips are searched among all descendants, so one without an entry in m_controles gets
    // its picture too.
    for (const char *nom : {"TitreMarges1", "TitreMarges2", "Titre", "TitreListe", "TitreListePapier", "TitrePapier"})
        if (auto *strip = fondCentre()->findChild<Panneau3D *>(QLatin1String(nom)))
            strip->setPictureBackground(Apparence::ImageTube());
}

EntreesDisposition Impression::entrees() const
{
    // A field keeps its default when there is no screen or no stored zone.
    EntreesDisposition e;
    const QScreen *ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (ecran)
        e.ecran = QSize(int(TwipsDepuisPixels(ecran->size().width())), int(TwipsDepuisPixels(ecran->size().height())));
    if (!Partage::TailleZone().isEmpty()) {
        const Partage::Taille zone = Partage::LireTailleZone({});
        e.zone = QSize(int(zone.largeur), int(zone.hauteur));
    }
    e.vhs = m_vhs;
    e.faceSeule = m_programme.reglages().lireDeuxEtats(QStringLiteral("DVD"), QStringLiteral("RectoVerso"), false);
    return e;
}

void Impression::Disposer()
{
    // The current places are the input of the new layout, so changes made to them beforehand are
    // taken into account. The table is assigned in place, which keeps the references held by
    // sub-pages such as the label editor valid.
    m_places = DisposerImpression(entrees(), m_places, m_catalogue);
    appliquer();
    // Read after the new layout, since the paper drawings are sized from the margins' frame as it
    // now stands.
    const Emplacement marges = m_places.value(QStringLiteral("CadreMarges"));
    m_papier->Papiers(marges.largeur, marges.hauteur);
    m_marges->placerFeuille(m_places);
    const QString cle = m_programme.reglages().lire(kSectionSettings, QStringLiteral("ChoixPaper"));
    // Visibility depends on the kind of paper as well as on the modes stored for its reference.
    const Visibilite v = VisibiliteDisposition(m_catalogue.genre(cle),
                                               LireModesPapier(m_programme.reglages(), m_catalogue.reference(cle)));
    appliquerVisibilite(v.montrer, v.cacher);
    m_jaquettes->Reajuster();
}

void Impression::appliquer()
{
    // A name missing from the table would get a default Emplacement, so a layout has to keep the
    // names it was given.
    for (auto i = m_controles.cbegin(); i != m_controles.cend(); ++i)
        i.value()->setGeometry(EnPixels(m_places.value(i.key())));
}

void Impression::appliquerVisibilite(const QStringList &montrer, const QStringList &cacher)
{
    // Hiding comes first, so a name present in both lists ends up shown. Names without a control
    // are skipped.
    for (const QString &nom : cacher)
        if (QWidget *w = m_controles.value(nom))
            w->hide();
    for (const QString &nom : montrer)
        if (QWidget *w = m_controles.value(nom))
            w->show();
}

void Impression::Afficher()
{
    // The flag is raised before the list is filled, so a nested call would not fill it a second
    // time.
    if (!m_montree) {
        m_montree = true;
        RemplirListeFilms();
    }
    AfficherMaquettes();
    m_marges->Restaurer();
}

void Impression::BoutonIMP(int n)
{
    if (n < 0 || n > 4)
        return;
    // The layout runs before and after the switch, because Impr_Click() moves the frames in the
    // table and the second pass works from those new positions.
    Disposer();
    m_impr[size_t(n)]->setValue(true);
    Impr_Click(n);
    Disposer();
}

void Impression::Impr_Click(int n)
{
    // Exactly one tab is left down, including when the sub-page already open is clicked again.
    for (int i = 0; i < 5; ++i)
        m_impr[size_t(i)]->setValue(i == n);
    // Placed before the early return, so choosing the current sub-page again still calls for the
    // film list.
    RemplirListeFilms();
    if (n == m_courante)
        return;
    // The old frame is moved out of view as well as hidden. On the first call there is none, and
    // this step is skipped.
    if (m_courante != kAucuneSousPage) {
        m_places[QStringLiteral("Frames(%1)").arg(m_courante)].gauche = largeurEcran();
        m_frames[size_t(m_courante)]->hide();
    }
    m_places[QStringLiteral("Frames(%1)").arg(n)].gauche = kGaucheSousPage;
    m_courante = n;
    // Printing from this button is possible on the designer alone, so it is disabled first and
    // enabled again for sub-page 1.
    m_impr2->setEnabled(false);
    if (n == 1) {
        ParametrerCouleurJaquette();
        m_impr2->setEnabled(true);
        PreparerDesigner();
        PreparerMaquette();
    }
    // The new left edges exist only in the table until this call, which therefore comes before the
    // frame is shown.
    appliquer();
    m_frames[size_t(n)]->show();
    for (const char *tranche : {"TitreVCD(0)", "TitreVCD(1)"})
        if (QWidget *w = m_controles.value(QLatin1String(tranche)))
            w->update();
    // Reached only on a real change of sub-page; the constructor reads this value to reopen the
    // same one.
    m_programme.reglages().ecrire(kSectionSettings, QStringLiteral("Impression"), QString::number(n));
}

void Impression::PreparerMaquette()
{
    Reglages &r = m_programme.reglages();
    const QString cle = r.lire(kSectionSettings, QStringLiteral("ChoixPaper"));
    const ReferencePapier *reference = m_catalogue.reference(cle);
    const GenrePapier genre = m_catalogue.genre(cle);
    const ModesPapier modes = LireModesPapier(r, reference);
    if (reference)
        if (auto *legende = qobject_cast<Panneau3D *>(m_controles.value(QStringLiteral("TPapier"))))
            legende->setCaption(reference->legende);
    // A DVD photo paper is a jacket whatever the modes say, while a mixed DVD and VHS sheet is one
    // only in jacket mode.
    const bool jaquette =
        genre == GenrePapier::JaquetteDvdPhoto || (genre == GenrePapier::FeuilleDvdVhs && modes.jaquette);
    if (genre == GenrePapier::JaquetteDvdPhoto || genre == GenrePapier::FeuilleDvdVhs) {
        // This call lays the page out again and replaces the table of places, so it must come
        // before a reference into that table is taken below.
        DvdVhs_Click(r.lireDeuxEtats(QStringLiteral("DVD"), QStringLiteral("DvdVhs"), false) ? 1 : 0);
        m_jaquettes->AfficherBoutonDvdVhs();
    }
    // The DVD mock-up is sent out of view unless a jacket is wanted, and then returns to 240, 120,
    // its place in the form. Impr_Click() applies the change afterwards.
    Emplacement &dvd = m_places[QStringLiteral("DVD")];
    dvd.gauche = largeurEcran();
    if (jaquette) {
        dvd.gauche = 240;
        dvd.haut = 120;
    }
    if (!jaquette && genre != GenrePapier::EtiquettesK7) {
        // The disc mask lies over the front picture, the spines under everything.
        if (QWidget *cercle = m_controles.value(QStringLiteral("cercle")))
            cercle->raise();
        for (const char *tranche : {"TitreVCD(0)", "TitreVCD(1)"})
            if (QWidget *w = m_controles.value(QLatin1String(tranche)))
                w->lower();
    }
    // Applied after DvdVhs_Click(), which ends by showing the DVD mock-up, so the visibility set
    // here has the last word.
    const Visibilite v = VisibiliteMaquette(genre, modes);
    appliquerVisibilite(v.montrer, v.cacher);
    if (genre == GenrePapier::EtiquettesK7)
        PreparerEtiquettesK7();
}

void Impression::DvdVhs_Click(int index)
{
    // Used without a check, so the DVD control must have been registered by name.
    QWidget *dvd = m_controles.value(QStringLiteral("DVD"));
    dvd->hide();
    m_programme.reglages().ecrire(QStringLiteral("DVD"), QStringLiteral("DvdVhs"), QString::number(index));
    // Set before Disposer(), which reads it through entrees(). The mock-up stays hidden until the
    // new layout is finished, so the intermediate steps are not seen.
    m_vhs = index != 0;
    Disposer();
    m_jaquettes->TerminerDvdVhs();
    dvd->show();
}
