#include "FondCentre.h"

#include "AjustementPhoto.h"
#include "Apparence.h"
#include "BoutonRuban.h"
#include "CarteArtiste.h"
#include "CarteFilm.h"
#include "Commandes.h"
#include "DispositionCarte.h"
#include "FrmMain.h"
#include "ImagesBoutons.h"
#include "ImagesCatalogue.h"
#include "LecteurListes.h"
#include "Libelles.h"
#include "ModeleListe.h"
#include "Panneau3D.h"
#include "PanneauDate.h"
#include "Partage.h"
#include "Pavonet.h"
#include "Programme.h"
#include "Vb.h"
#include "VueListe.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

namespace {

// The number a count label shows, kept to write it again in another language.
constexpr const char *kProprieteNombre = "nombre";

// A list's title bar: the title on the left, the count at its right end.
Panneau3D *barreTitre(QWidget *parent, const char *nom)
{
    auto *p = new Panneau3D(parent);
    p->setObjectName(QLatin1String(nom));
    p->setAlignementTexte(Qt::AlignLeft | Qt::AlignVCenter);
    return p;
}

QLabel *compte(QWidget *parent, const char *nom)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(nom));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

FondCentre::FondCentre(Programme &programme, QWidget *parent) : PageCatalogue(programme, parent)
{
    setObjectName(QStringLiteral("video"));
    QWidget *fond = fondCentre();

    // The shadow first: everything else lies above it.
    m_ombre = new QWidget(fond);
    m_ombre->setObjectName(QStringLiteral("P(0)"));
    m_ombre->setAutoFillBackground(true);
    QPalette ombre = m_ombre->palette();
    ombre.setColor(QPalette::Window, QColor(64, 64, 64));
    m_ombre->setPalette(ombre);

    m_titreListe = barreTitre(fond, "TitreListe");
    m_nombre = compte(m_titreListe, "Nombre");

    construireListes();
    suivreNombres();
    construireRecherches();

    m_pret = new BoutonRuban(fond);
    m_pret->setObjectName(QStringLiteral("B_Pret(0)"));
    m_pret->setFocusPolicy(Qt::TabFocus);
    connect(m_pret, &QAbstractButton::clicked, this, [this] {
        if (m_pret->Value())
            B_Pret_Click();
    });
    connect(m_pret, &BoutonRuban::entree, this,
            [this] { m_pret->setPicture(ImagePret(Lib().LibEchanges()[0], true)); });
    connect(m_pret, &BoutonRuban::sortie, this,
            [this] { m_pret->setPicture(ImagePret(Lib().LibEchanges()[0], false)); });
    m_pret->hide();

    m_carte = new CarteFilm(programme, fond);
    m_artiste = new CarteArtiste(programme, fond);
    m_artiste->Montrer(false, 0);
    m_lecteur = std::make_unique<LecteurListes>(this, [this](int index) { listeLivree(index); });
    connect(m_carte, &CarteFilm::listeDemandee, this, &FondCentre::MisAJourListe);
    connect(m_carte, &CarteFilm::supportRenomme, this,
            [this](qint64 numero, const QString &nom) { renommerDansListe(kEntiteMedias, numero, nom); });

    // The page's set-up.
    m_photosVisibles = true;
    m_pasPhoto = ImagePasPhoto(programme.dossier());
    m_carte->DefinirPasPhoto(m_pasPhoto);
    m_artiste->DefinirPasPhoto(m_pasPhoto);
    connecterPhotos();
    m_boutonCourant = 99;
    m_carte->DesActiverInfoFilm();
    m_carte->DesActiverSupportFilm();
    m_artiste->DesActiverInfoArtiste();
    Partage::DefinirListeARecharger(QStringLiteral("1"));
    m_carte->ChoisirFace(
        int(programme.reglages().lireEntier(QStringLiteral("Photo"), QStringLiteral("RectoVersoFilm"), 0, 0, 1)));
    m_carte->AfficherPageFilm(0);
    ChargerOnglets(Partage::NumSkinOnglet());
    ChargerLib();
    modifierSkins();
    RechargerFond();
}

FondCentre::~FondCentre() = default;

void FondCentre::construireListes()
{
    QWidget *fond = fondCentre();
    for (int i = 0; i < 6; ++i) {
        auto *vue = new VueListe(fond);
        vue->setObjectName(NomIndice("Liste", i));
        vue->modele()->setIcone(Commandes::Icone(21 + i));
        vue->hide();
        m_listes[size_t(i)] = vue;
        connect(vue, &QAbstractItemView::clicked, this, [this, i] { Liste_Click(i); });
        connect(vue, &VueListe::ligneDeplacee, this, [this, i] { Liste_Click(i); });
        vue->modele()->DefinirRenommage(
            [this, vue, i](int ligne, const QString &texte) { return renommer(vue, i, ligne, texte); });
        connect(vue, &VueListe::editionFermee, this, [vue] { vue->modele()->setEditionPermise(false); });

        // The hidden list buttons remember which list is shown.
        auto *b = new BoutonRuban(fond);
        b->setObjectName(NomIndice("Boutons", i));
        b->hide();
        m_boutons[size_t(i)] = b;
    }

    m_titreListeBas = barreTitre(fond, "TitreListeBas");
    m_nombreBas = compte(fond, "NombreBas");
    m_listeBas = new VueListe(fond);
    m_listeBas->setObjectName(QStringLiteral("ListeFilmsBas"));
    m_listeBas->modele()->setIcone(Commandes::Icone(21));
    connect(m_listeBas, &QAbstractItemView::clicked, this, [this] { ListeFilmsBas_Click(); });
    connect(m_listeBas, &VueListe::ligneDeplacee, this, [this] { ListeFilmsBas_Click(); });
    connect(m_listeBas, &QAbstractItemView::doubleClicked, this, [this] { ListeFilmsBas_DblClick(); });
    m_listeBas->modele()->DefinirRenommage(
        [this](int ligne, const QString &texte) { return renommer(m_listeBas, -1, ligne, texte); });
    connect(m_listeBas, &VueListe::editionFermee, this, [this] { m_listeBas->modele()->setEditionPermise(false); });
    montrerListeBas(false);

    for (int k = 0; k < 2; ++k) {
        auto *rec = new VueListe(fond);
        rec->setObjectName(NomIndice("ListeRec", k));
        rec->hide();
        m_listesRec[size_t(k)] = rec;
        connect(rec, &QAbstractItemView::clicked, this, [this, k] { ListeRec_Click(k); });
        connect(rec, &VueListe::ligneDeplacee, this, [this, k] { ListeRec_Click(k); });
        connect(rec, &QAbstractItemView::doubleClicked, this, [this] { ListeFilmsBas_DblClick(); });
        connect(rec, &VueListe::boutonDroitRelache, this,
                [this, k](int ligne, const QPoint &global) { MenuResultats(k, ligne, global); });
        rec->modele()->DefinirRenommage(
            [this, k](int ligne, const QString &texte) { return renommerResultat(k, ligne, texte); });
        connect(rec, &VueListe::editionFermee, this, [rec] { rec->modele()->setEditionPermise(false); });
    }
}

void FondCentre::construireRecherches()
{
    QWidget *fond = fondCentre();
    auto barre = [fond](const char *nom, QLineEdit **saisie, const char *nomSaisie, Tessaro::Pavonet **bouton, int k) {
        auto *p = new Panneau3D(fond);
        p->setObjectName(QLatin1String(nom));
        *saisie = new QLineEdit(p);
        (*saisie)->setObjectName(QLatin1String(nomSaisie));
        *bouton = new Tessaro::Pavonet(p);
        (*bouton)->setObjectName(NomIndice("B_Recherche", k));
        (*bouton)->setCaption(QStringLiteral("OK"));
        return p;
    };
    m_panneauRec = barre("PanneauRec", &m_saisie, "saisie", &m_recherche0, 0);
    m_panneauRec2 = barre("PanneauRec2", &m_saisie2, "Saisie2", &m_recherche1, 1);
    m_panneauRec2->hide();
    connect(m_recherche0, &Tessaro::Pavonet::Click, this, [this] { B_Recherche_Click(0); });
    connect(m_recherche1, &Tessaro::Pavonet::Click, this, [this] { B_Recherche_Click(1); });
    connect(m_saisie, &QLineEdit::returnPressed, this, [this] { B_Recherche_Click(0); });
    connect(m_saisie2, &QLineEdit::returnPressed, this, [this] { B_Recherche_Click(1); });
}

int FondCentre::listeIndex() const
{
    return int(m_programme.reglages().lireEntier(QStringLiteral("Liste"), QStringLiteral("ListeIndex"), 0, 0, 5));
}

QString FondCentre::titreListe(int index) const { return m_titresListes[size_t(std::clamp(index, 0, 5))]; }

void FondCentre::ChargerLib()
{
    for (QLineEdit *saisie : {m_saisie, m_saisie2})
        saisie->setAccessibleName(DeclarationLibelles::TextePropre(u"Recherche"));
    // ChargerTTitreListe: " " and the list's label.
    for (int i = 0; i < 6; ++i)
        m_titresListes[size_t(i)] = QLatin1Char(' ') + Lib()[222 + i];
    const int infobulles[6] = {157, 150, 292, 294, 295, 297};
    for (int i = 0; i < 6; ++i) {
        m_boutons[size_t(i)]->setToolTip(Lib()[infobulles[i]]);
        m_listes[size_t(i)]->setAccessibleName(m_titresListes[size_t(i)].trimmed());
    }
    m_listeBas->setAccessibleName(Lib()[157].trimmed());
    // The search results lie over the lists they were found in: named for what they hold.
    for (VueListe *rec : m_listesRec)
        rec->setAccessibleName(TrimVb(Lib()[99]));
    m_titreListeBas->setCaption(m_titresListes[0]);
    m_titreListeBas->setAccessibleName(m_titresListes[0].trimmed());
    const QString pret = Lib().LibEchanges()[0];
    m_pret->setPicture(ImagePret(pret, false));
    m_pret->setPictureDisabled(ImagePret(pret, false));
    m_pret->setAccessibleName(pret.trimmed());
    m_carte->ChargerLib(Lib());
    m_artiste->ChargerLib(Lib());
    m_panelPret->ChargerLib(DeclarationLibelles::TexteAffiche(Lib()[115]).trimmed(),
                            DeclarationLibelles::TexteAffiche(Lib()[76]).trimmed());
    // What is shown changes language at once: the list's title and the counts.
    if (!m_titreListe->Caption().isEmpty()) {
        m_titreListe->setCaption(titreListe(listeIndex()));
        m_titreListe->setAccessibleName(titreListe(listeIndex()).trimmed());
    }
    for (QLabel *nombre : {m_nombre, m_nombreBas})
        if (const QVariant n = nombre->property(kProprieteNombre); n.isValid())
            majNombre(nombre, n.toInt());
}

void FondCentre::ChargerOnglets(int num)
{
    // The tab style's pictures from the skins database; the drawn ones stand in for those
    // it cannot give.
    QList<BoutonRuban *> onglets;
    for (int i = 0; i < 5; ++i)
        onglets << m_carte->Onglet(i);
    onglets << m_artiste->Onglets();
    ChargerImagesOnglets(num, onglets);
    const BoutonRuban *o = onglets.front();
    const ImagesOnglet dessinees = DessinerImagesOnglet(num);
    ImagesOnglet images{o->Picture(), o->PictureDn(), o->PictureDnDisabled()};
    for (auto [image, dessinee] :
         {std::pair{&images.normal, &dessinees.normal}, std::pair{&images.survol, &dessinees.survol},
          std::pair{&images.bas, &dessinees.bas}})
        if (image->isNull())
            *image = *dessinee;
    m_carte->ChargerOnglets(images);
    m_artiste->ChargerOnglets(images);
}

void FondCentre::modifierSkins()
{
    m_titreListe->setPictureBackground(Apparence::ImageTube());
    m_titreListeBas->setPictureBackground(Apparence::ImageTube());
}

void FondCentre::RechargerFond()
{
    Page::RechargerFond();
    const QColor couleur = CouleurDepuisValeur(Partage::CouleurFondPages(), QColor(0xE0, 0xE0, 0xE0));
    for (QWidget *w : {static_cast<QWidget *>(m_carte->SS()), static_cast<QWidget *>(m_carte->SS2()),
                       m_artiste->InfoArtiste(), m_artiste->InfoPhotoArtiste()}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, couleur);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
    for (QLineEdit *s : {m_saisie, m_saisie2}) {
        QPalette p = s->palette();
        p.setColor(QPalette::Base, couleur);
        s->setPalette(p);
    }
}

void FondCentre::Disposer()
{
    const TailleTwips t = TaillePage();
    const qint64 largeur = t.largeur, hauteur = t.hauteur - ReductionHauteur();
    const int index = listeIndex();
    m_disposition = DisposerPage(largeur, hauteur, index);
    const DispositionPage &d = m_disposition;

    m_titreListe->setGeometry(EnPixels(d.titreListe));
    m_nombre->setGeometry(EnPixels(d.nombre));
    m_panneauRec->setGeometry(EnPixels(d.panneauRec));
    m_recherche0->setGeometry(EnPixels(d.boutonRecherche0));
    m_saisie->setGeometry(EnPixels(d.saisie));
    for (int i = 0; i < 6; ++i)
        m_listes[size_t(i)]->setGeometry(EnPixels(d.listes[size_t(i)]));
    m_listesRec[0]->setGeometry(EnPixels(d.listeRec0));
    m_ombre->setGeometry(EnPixels(d.ombre));
    if (d.positionListeBas >= 0)
        placerListeBas(d.positionListeBas);
    m_listesRec[1]->setGeometry(m_listeBas->geometry());
    m_panneauRec2->setGeometry(EnPixels(d.panneauRec2));
    m_recherche1->setGeometry(EnPixels(d.boutonRecherche1));
    m_saisie2->setGeometry(EnPixels(d.saisie2));
    DisposerBouton(m_recherche0, ImageLoupe());
    DisposerBouton(m_recherche1, ImageLoupe());
    m_pret->setGeometry(EnPixels(d.boutonPret));

    const int etat =
        int(m_programme.reglages().lireEntier(QStringLiteral("Screen"), QStringLiteral("WindowState"), 2, 0, 2));
    const DispositionCarte carte = DisposerCarte(d.ss.largeur, d.ss.hauteur, etat);
    m_carte->Disposer(d.panelFilm, d.ss, carte);
    m_artiste->Disposer(d.panelArtiste, d.ss, carte);
    RetaillerListe();
}

void FondCentre::Afficher()
{
    if (!Partage::ListeARecharger().isEmpty()) {
        // Films added by the entry pages are taken where the lists stand; a replaced
        // catalogue is read whole.
        if (Partage::ListeARecharger() == Partage::kCatalogueRemplace || !prendreAjouts())
            ChargerListeFrmMain();
        Partage::DefinirListeARecharger(QString());
    }
    const QString cle = Partage::ClePreselection();
    if (!cle.isEmpty()) {
        const int index = Partage::IndexPreselection();
        if (index >= 0 && index < 6) {
            VueListe *vue = Liste(index);
            const int ligne = vue->modele()->LigneDeCle(cle);
            if (ligne >= 0)
                vue->choisirLigne(ligne);
            Liste_Click(index);
            vue->setFocus();
        }
        Partage::DefinirClePreselection(QString());
    }
    RetaillerListe();
    m_carte->CouleursFixes();
}

void FondCentre::RetaillerListe()
{
    for (VueListe *v : m_listes)
        v->RetaillerListe();
    m_listeBas->RetaillerListe();
    for (VueListe *v : m_listesRec)
        v->RetaillerListe();
}

void FondCentre::majNombre(QLabel *etiquette, int nombre)
{
    etiquette->setProperty(kProprieteNombre, nombre);
    etiquette->setText(Str(nombre) + QLatin1Char(' ') + Lib()[229]);
    etiquette->raise();
}

void FondCentre::effacerNombre(QLabel *etiquette)
{
    etiquette->setProperty(kProprieteNombre, QVariant());
    etiquette->clear();
}

void FondCentre::compterListe(int index)
{
    Liste(index);
    m_listeComptee = index;
    compterNombre();
}

void FondCentre::compterNombre()
{
    if (resultatsMontres(0))
        majNombre(m_nombre, m_listesRec[0]->modele()->nombre());
    else if (m_listeComptee >= 0 && m_lecteur->enAttente(m_listeComptee))
        // A list not read yet counts nothing; its count comes with it.
        effacerNombre(m_nombre);
    else if (m_listeComptee >= 0)
        majNombre(m_nombre, m_listes[size_t(m_listeComptee)]->modele()->nombre());
}

void FondCentre::compterNombreBas()
{
    if (resultatsMontres(1))
        majNombre(m_nombreBas, m_listesRec[1]->modele()->nombre());
    else if (m_basIllisible)
        effacerNombre(m_nombreBas);
    else
        majNombre(m_nombreBas, m_listeBas->modele()->nombre());
}

void FondCentre::suivreNombres()
{
    // The counts follow the models themselves: a fill, a delete or an insert made anywhere
    // shows at once.
    const auto suivre = [this](ModeleListe *modele, const std::function<void()> &maj) {
        connect(modele, &QAbstractItemModel::rowsInserted, this, maj);
        connect(modele, &QAbstractItemModel::rowsRemoved, this, maj);
        connect(modele, &QAbstractItemModel::modelReset, this, maj);
    };
    for (int i = 0; i < 6; ++i)
        suivre(m_listes[size_t(i)]->modele(), [this, i] {
            if (i == m_listeComptee)
                compterNombre();
        });
    suivre(m_listeBas->modele(), [this] { compterNombreBas(); });
    suivre(m_listesRec[0]->modele(), [this] { compterNombre(); });
    suivre(m_listesRec[1]->modele(), [this] { compterNombreBas(); });
}

bool FondCentre::executer(const QString &cle)
{
    if (m_executer)
        return m_executer(cle);
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *fenetre = qobject_cast<FrmMain *>(w))
            return fenetre->ExecuterCommande(cle);
    return false;
}
