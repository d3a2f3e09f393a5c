#include "Moviecovers.h"

#include "AjustementPhoto.h"
#include "Apparence.h"
#include "BasePerso.h"
#include "Commandes.h"
#include "FicheFilm.h"
#include "FrmMain.h"
#include "ImagesBoutons.h"
#include "ImportFilm.h"
#include "Libelles.h"
#include "LignesFichiers.h"
#include "ListeTitres.h"
#include "ModeleTitres.h"
#include "Multiligne.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Pavonet.h"
#include "Programme.h"
#include "Questions.h"
#include "ServiceFiches.h"
#include "SuiviClavier.h"
#include "Telechargement.h"
#include "Vb.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTimer>

namespace {

// Interface texts of the page.
enum LibelleMoviecovers : int {
    kChargementEnCours = 86,
    kListeFichiers = 101,
    kRechercher = 102,
    kAjouterPerso = 137,
    kFilms = 163,
    kAucunFilm = 185,
    kDetailFilm = 201,
    kJaquettes = 251,
    kListeTitres = 260,
};

// The sheet's labels L(i) with their texts, and the field each one names (-1: a list).
struct Legende {
    int l;
    int libelle;
    int champ;
};
constexpr Legende kLegendes[] = {
    {0, 121, kChampTitre},
    {1, 122, kChampTitreOriginal},
    {2, 123, kChampPays},
    {3, 124, kChampAnnee},
    {5, 125, kChampDuree},
    {6, 126, kChampStandard},
    {7, 127, -1},
    {8, 128, -1},
    {9, 130, kChampGenre},
    {10, 132, kChampEditeur},
    {11, 133, kChampHistoire},
};
// The one-line fields the page shows.
constexpr int kChampsAffiches[] = {kChampTitre, kChampTitreOriginal, kChampPays,  kChampAnnee,
                                   kChampDuree, kChampStandard,      kChampGenre, kChampEditeur};

// The title list's tooltip names the service's address, in the language in force.
QString BulleListe(const QString &adresse)
{
    using DeclarationLibelles::TextePropre;
    return TextePropre(u"Double-cliquer pour télécharger la fiche du site") + QLatin1Char(' ') +
           (adresse.isEmpty() ? TextePropre(u"(adresse non réglée)") : adresse);
}

} // namespace

Moviecovers::Moviecovers(Programme &programme, QWidget *parent) : Page(programme, parent)
{
    setObjectName(QStringLiteral("Moviecovers"));
    creerListe();
    creerDetail();
    creerChargement();
    ChargerLib();
    RechargerFond();
    modifierSkins();
    activerExport(false);
    Disposer();
}

Moviecovers::~Moviecovers() = default;

void Moviecovers::creerListe()
{
    QWidget *fond = fondCentre();
    m_titreListe = new Panneau3D(fond);
    m_titreListe->setObjectName(QStringLiteral("TitreListe"));
    m_titreListe->setAlignementTexte(Qt::AlignLeft | Qt::AlignVCenter);
    m_titreListe->setBackColor(QColor(0xC9, 0xD3, 0xE0));

    m_titres = new ModeleTitres(this);
    m_liste1 = new QListView(fond);
    m_liste1->setObjectName(QStringLiteral("Liste1"));
    m_liste1->setModel(m_titres);
    m_liste1->setUniformItemSizes(true);
    m_liste1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_liste1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_liste1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_liste1, &QListView::clicked, this, [this] {
        if (!m_occupe)
            Liste1_Click();
    });
    const auto suivre = [this] {
        if (!m_occupe)
            Liste1_Click();
    };
    connect(new SuiviClavier(m_liste1), &SuiviClavier::toucheRelachee, this, suivre);
    SuivreChoixDuLecteur(m_liste1, suivre);
    connect(m_liste1, &QListView::doubleClicked, this, &Moviecovers::Liste1_DblClick);

    m_nbFilm = new Panneau3D(fond);
    m_nbFilm->setObjectName(QStringLiteral("NbFilm"));
    m_nbFilm->setAlignementTexte(Qt::AlignLeft | Qt::AlignVCenter);
    m_nbFilm->setBackColor(QColor(0xC9, 0xD3, 0xE0));

    m_ajoutPerso = new QCheckBox(fond);
    m_ajoutPerso->setObjectName(QStringLiteral("AjoutPerso"));
    connect(m_ajoutPerso, &QCheckBox::toggled, this, [this](bool coche) {
        Reglages &r = m_programme.reglages();
        r.ecrire(kSectionBases, kCleBasePerso, coche ? QStringLiteral("-1") : QStringLiteral("0"));
        r.enregistrer();
    });

    m_tRecherche = new QLineEdit(fond);
    m_tRecherche->setObjectName(QStringLiteral("TRecherche"));
    connect(m_tRecherche, &QLineEdit::returnPressed, this, &Moviecovers::OK_Click);
    m_ok = new Tessaro::Pavonet(fond);
    m_ok->setObjectName(QStringLiteral("OK"));
    connect(m_ok, &Tessaro::Pavonet::Click, this, &Moviecovers::OK_Click);

    m_label3 = new QLabel(fond);
    m_label3->setObjectName(QStringLiteral("Label(3)"));
    m_label3->setTextFormat(Qt::PlainText);
    m_ss = new LignesFichiers(LignesFichiers::Mode::Choix, fond);
    m_label3->setBuddy(m_ss);
}

void Moviecovers::creerDetail()
{
    const ModeleMoviecovers &m = m_modele;
    m_detail = new QGroupBox(fondCentre());
    m_detail->setObjectName(QStringLiteral("Detail"));
    const std::array<const CadreTwips *, 12> cadresL{&m.l0, &m.l1, &m.l2, &m.l3, nullptr, &m.l5,
                                                     &m.l6, &m.l7, &m.l8, &m.l9, &m.l10,  &m.l11};
    for (const Legende &legende : kLegendes) {
        QLabel *l = new QLabel(m_detail);
        l->setObjectName(QStringLiteral("L(%1)").arg(legende.l));
        l->setTextFormat(Qt::PlainText);
        Placer(l, *cadresL[size_t(legende.l)]);
        m_l[size_t(legende.l)] = l;
    }
    std::array<const CadreTwips *, 13> cadresSaisie{};
    cadresSaisie[kChampTitre] = &m.saisie0;
    cadresSaisie[kChampTitreOriginal] = &m.saisie8;
    cadresSaisie[kChampPays] = &m.saisie5;
    cadresSaisie[kChampAnnee] = &m.saisie10;
    cadresSaisie[kChampDuree] = &m.saisie12;
    cadresSaisie[kChampStandard] = &m.saisie9;
    cadresSaisie[kChampGenre] = &m.saisie7;
    cadresSaisie[kChampEditeur] = &m.saisie6;
    for (const int i : kChampsAffiches) {
        auto *champ = new QLineEdit(m_detail);
        champ->setObjectName(QStringLiteral("Saisie(%1)").arg(i));
        champ->setReadOnly(true);
        Placer(champ, *cadresSaisie[size_t(i)]);
        m_saisie[size_t(i)] = champ;
    }
    m_histoire = PreparerMultiligne(new QPlainTextEdit(m_detail));
    m_histoire->setObjectName(QStringLiteral("Saisie(13)"));
    m_histoire->setReadOnly(true);
    Placer(m_histoire, m.saisie13);

    m_realisateurs = new QListWidget(m_detail);
    m_realisateurs->setObjectName(QStringLiteral("Liste(1)"));
    Placer(m_realisateurs, m.liste1Detail);
    m_acteurs = new QListWidget(m_detail);
    m_acteurs->setObjectName(QStringLiteral("Liste(3)"));
    Placer(m_acteurs, m.liste3);

    for (const Legende &legende : kLegendes) {
        QWidget *champ = legende.l == 7                    ? static_cast<QWidget *>(m_realisateurs)
                         : legende.l == 8                  ? static_cast<QWidget *>(m_acteurs)
                         : legende.champ == kChampHistoire ? static_cast<QWidget *>(m_histoire)
                                                           : m_saisie[size_t(legende.champ)];
        m_l[size_t(legende.l)]->setBuddy(champ);
    }

    // The frame the cover is fitted into, and the cover beside it.
    m_cadre = new QLabel(m_detail);
    m_cadre->setObjectName(QStringLiteral("Cadre"));
    m_cadre->hide();
    Placer(m_cadre, m.cadre);
    m_photo = new QLabel(m_detail);
    m_photo->setObjectName(QStringLiteral("Photo"));
    m_photo->hide();
}

void Moviecovers::creerChargement()
{
    // Over the page, not in its main panel: the list load hides the panel.
    m_chargement = new Panneau3D(this);
    m_chargement->setObjectName(QStringLiteral("Chargement"));
    m_chargement->setBackColor(QColor(0x50, 0x5A, 0x6E));
    const CadreTwips &c = m_modele.chargement;
    m_fond2 = new Panneau3D(m_chargement);
    m_fond2->setObjectName(QStringLiteral("Fond2"));
    m_fond2->setBackColor(QColor(0xEC, 0xEC, 0xEC));
    m_fond2->setAlignementTexte(Qt::AlignHCenter | Qt::AlignBottom);
    Placer(m_fond2, {30, 30, c.largeur - 60, c.hauteur - 60});
    m_l12 = new QLabel(m_fond2);
    m_l12->setObjectName(QStringLiteral("L(12)"));
    m_l12->setTextFormat(Qt::PlainText);
    m_l12->setAlignment(Qt::AlignCenter);
    Placer(m_l12, {150, 150, c.largeur - 360, 300});
    m_pb = new QProgressBar(m_fond2);
    m_pb->setObjectName(QStringLiteral("PB"));
    m_pb->setTextVisible(false);
    m_pb->setRange(0, 100);
    Placer(m_pb, {150, 560, c.largeur - 360, 300});
    // In the progress bar's place: a download shows no bar.
    m_annuler = new Tessaro::Pavonet(m_fond2);
    m_annuler->setObjectName(QStringLiteral("Annuler"));
    Placer(m_annuler, {(c.largeur - 60 - 1200) / 2, 530, 1200, 360});
    m_annuler->hide();
    connect(m_annuler, &Tessaro::Pavonet::Click, this, [] { AnnulerTelechargement(); });
    Placer(m_chargement, c);
    m_chargement->hide();
}

void Moviecovers::ChargerLib()
{
    for (const Legende &legende : kLegendes) {
        QLabel *l = m_l[size_t(legende.l)];
        l->setText(Affiche(legende.libelle));
        l->buddy()->setAccessibleName(TrimVb(l->text()));
    }
    m_l12->setText(Affiche(kChargementEnCours));
    m_pb->setAccessibleName(TrimVb(m_l12->text()));
    m_label3->setText(Affiche(kListeFichiers));
    m_ss->setAccessibleName(m_label3->text());
    m_ajoutPerso->setText(DeclarationLibelles::EsperluettesLitterales(Lib()[kAjouterPerso]));
    m_detail->setTitle(DeclarationLibelles::EsperluettesLitterales(Lib()[kDetailFilm]));
    m_titreListe->setCaption(QStringLiteral("  ") + Lib()[kListeTitres]);
    m_liste1->setAccessibleName(Lib()[kListeTitres]);
    m_tRecherche->setAccessibleName(Affiche(kRechercher));
    m_ok->setCaption(QStringLiteral("OK"));
    CentrerLegende(m_ok);
    m_annuler->setCaption(DeclarationLibelles::TextePropre(u"Annuler"));
    CentrerLegende(m_annuler);
    m_liste1->setToolTip(BulleListe(LireParametresService(m_programme.reglages()).base));
    m_photo->setAccessibleName(Affiche(kJaquettes));
}

void Moviecovers::ModifierFonts2(const QString &genre)
{
    Page::ModifierFonts2(genre);
    CentrerLegende(m_ok);
}

void Moviecovers::RechargerFond()
{
    Page::RechargerFond();
    m_ss->definirFond(Apparence::FondCourant());
    QPalette p = m_tRecherche->palette();
    p.setColor(QPalette::Base, CouleurDepuisValeur(Partage::CouleurFondPages(), QColor(Qt::white)));
    m_tRecherche->setPalette(p);
}

void Moviecovers::modifierSkins()
{
    m_titreListe->setPictureBackground(Apparence::ImageTube());
    m_nbFilm->setPictureBackground(Apparence::ImageTube());
}

qint64 Moviecovers::ReductionHauteur() const { return Partage::TailleZone().isEmpty() ? 0 : kHauteurBarreMoviecovers; }

void Moviecovers::Disposer()
{
    const TailleTwips page = TaillePage();
    const DispositionMoviecovers d =
        DisposerMoviecovers(page.largeur, Positif(page.hauteur - ReductionHauteur()), m_modele);
    Placer(m_chargement, d.chargement);
    Placer(m_titreListe, d.titreListe);
    Placer(m_liste1, d.liste1);
    Placer(m_nbFilm, d.nbFilm);
    Placer(m_detail, d.detail);
    Placer(m_ajoutPerso, d.ajoutPerso);
    Placer(m_tRecherche, d.tRecherche);
    Placer(m_ok, d.ok);
    CentrerLegende(m_ok);
    Placer(m_label3, d.label3);
    Placer(m_ss, d.ss);

    for (const int i : {kChampTitre, kChampTitreOriginal}) {
        CadreTwips c = CadreDe(m_saisie[size_t(i)]);
        c.largeur = d.largeurTitres;
        Placer(m_saisie[size_t(i)], c);
    }
    Placer(m_saisie[kChampPays], d.saisie5);
    Placer(m_saisie[kChampAnnee], d.saisie10);
    Placer(m_saisie[kChampDuree], d.saisie12);
    Placer(m_saisie[kChampStandard], d.saisie9);
    Placer(m_l[3], d.l3);
    Placer(m_l[5], d.l5);
    Placer(m_l[6], d.l6);
    Placer(m_l[8], d.l8);
    Placer(m_l[10], d.l10);
    Placer(m_realisateurs, d.liste1Detail);
    Placer(m_acteurs, d.liste3);
    Placer(m_saisie[kChampGenre], d.saisie7);
    Placer(m_saisie[kChampEditeur], d.saisie6);
    Placer(m_histoire, d.saisie13);
    Placer(m_cadre, d.cadre);
    ajusterCouverture();
}

void Moviecovers::Afficher()
{
    const ParametresService service = LireParametresService(m_programme.reglages());
    m_liste1->setToolTip(BulleListe(service.base));
    {
        const QSignalBlocker lecture(m_ajoutPerso);
        m_ajoutPerso->setChecked(m_programme.reglages().lireDeuxEtats(kSectionBases, kCleBasePerso, false));
    }
    fondCentre()->show();
    if (m_occupe)
        return;
    // The list on screen is the file's as long as nothing changed the file since it was read.
    const auto aJour = [this] { return m_titres->rowCount() > 0 && EmpreinteListe() == m_empreinteListe; };
    if (aJour()) {
        selectionnerEtMontrer(0);
        return;
    }
    // Loaded once the page is on screen: the progress shows while the list fills.
    QTimer::singleShot(0, this, [this, aJour] {
        if (m_occupe || aJour())
            return;
        ChargerMovieCovers();
        if (m_titres->rowCount() > 0)
            selectionnerEtMontrer(0);
    });
}

void Moviecovers::BoutonMC(int n)
{
    if (m_occupe)
        return;
    switch (n) {
    case 0: Export_Click(); break;
    case 1: TelechargerMovieTxt(); break;
    case 2: Dezipper_Click(); break;
    default: break;
    }
}

int Moviecovers::ligneChoisie() const
{
    const QModelIndex courant = m_liste1->currentIndex();
    return courant.isValid() && m_liste1->selectionModel()->isSelected(courant) ? courant.row() : -1;
}

void Moviecovers::choisirLigne(int ligne)
{
    const QModelIndex index = m_titres->index(ligne);
    m_liste1->setCurrentIndex(index);
    m_liste1->scrollTo(index);
}

void Moviecovers::selectionnerEtMontrer(int ligne)
{
    choisirLigne(ligne);
    Liste1_Click();
}

void Moviecovers::activerExport(bool actif)
{
    m_exportDisponible = actif;
    if (m_etatCommande) {
        m_etatCommande(QStringLiteral("M:0"), actif);
        return;
    }
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *fenetre = qobject_cast<FrmMain *>(w)) {
            if (Commande *commande = fenetre->commandes().commande(QStringLiteral("M:0")))
                commande->setEnabled(actif);
            return;
        }
}

void Moviecovers::Liste1_Click()
{
    const int ligne = ligneChoisie();
    if (ligne < 0)
        return;
    if (m_titres->fiche(ligne)) {
        const QString chemin = CheminFiche(m_programme.dossier(), m_titres->titre(ligne));
        if (LireFichier(chemin)) {
            activerExport(true);
            return;
        }
        // The sheet went away since the list was read: the title is to be fetched again.
        if (chemin.isEmpty())
            m_titres->definirFiche(ligne, false);
    }
    activerExport(false);
    viderFiche();
}

bool Moviecovers::LireFichier(const QString &chemin)
{
    m_erreurLecture.clear();
    const auto contenu = LireFicheFilm(m_programme.dossier(), chemin, &m_erreurLecture);
    if (!contenu)
        return false;
    const int ligne = ligneChoisie();
    const QString titre = ligne >= 0 ? m_titres->titre(ligne) : contenu->titre;
    m_film = FilmDeFiche(*contenu, CouvertureDuTitre(m_programme.dossier(), titre, QLatin1Char('-')));
    montrerFilm();
    return true;
}

void Moviecovers::viderFiche()
{
    m_film.vider();
    montrerFilm();
}

void Moviecovers::montrerFilm()
{
    for (const int i : kChampsAffiches) {
        QLineEdit *champ = m_saisie[size_t(i)];
        champ->setText(m_film.saisie[size_t(i)]);
        champ->setCursorPosition(0);
        champ->setToolTip(m_film.saisie[size_t(i)]);
    }
    m_histoire->setPlainText(m_film.saisie[kChampHistoire]);
    m_realisateurs->clear();
    m_realisateurs->addItems(m_film.liste[kListeRealisateurs]);
    m_acteurs->clear();
    m_acteurs->addItems(m_film.liste[kListeActeurs]);
    montrerCouverture(m_film.photo1);
}

void Moviecovers::montrerCouverture(const QString &chemin)
{
    const ImageLue lue = LireImage(chemin, m_cadre->size() * 2);
    m_couverture = lue.image;
    m_tailleCouverture = lue.tailleNaturelle;
    m_photo->setToolTip(lue.ok() ? chemin : QString());
    ajusterCouverture();
}

void Moviecovers::ajusterCouverture()
{
    if (m_couverture.isNull()) {
        m_photo->clear();
        m_photo->hide();
        return;
    }
    const QSize tw = TailleNaturelleTwips(m_tailleCouverture);
    const CadreTwips c = CadreDe(m_cadre);
    const RectTwips place = ReafficherPhoto({double(c.gauche), double(c.haut), double(c.largeur), double(c.hauteur)},
                                            tw.width(), tw.height(), kAjustementMoviecovers);
    const QRect px(PixelsDepuisTwips(qint64(place.gauche)), PixelsDepuisTwips(qint64(place.haut)),
                   PixelsDepuisTwips(qint64(place.largeur)), PixelsDepuisTwips(qint64(place.hauteur)));
    if (px.isEmpty()) {
        m_photo->hide();
        return;
    }
    m_photo->setGeometry(px);
    m_photo->setPixmap(
        QPixmap::fromImage(m_couverture.scaled(px.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    m_photo->show();
}

void Moviecovers::OK_Click()
{
    if (m_occupe)
        return;
    const QString texte = m_tRecherche->text();
    for (int ligne = 0; ligne < m_titres->rowCount(); ++ligne)
        if (m_titres->titre(ligne).startsWith(texte, Qt::CaseInsensitive)) {
            choisirLigne(ligne);
            m_liste1->setFocus();
            Liste1_Click();
            return;
        }
    mMain::Informer(Lib()[kAucunFilm]);
}

void Moviecovers::Liste1_DblClick()
{
    if (m_occupe || m_titres->rowCount() == 0)
        return;
    const int ligne = ligneChoisie();
    if (ligne < 0)
        return;
    TelechargerMovie(ligne);
    Liste1_Click();
}

void Moviecovers::Export_Click()
{
    if (!m_exportDisponible)
        return;
    ExportBastrel();
    // Every page that reads the catalogue reads the new film when next shown.
    Partage::DefinirListeARecharger(QStringLiteral("moviecovers"));
    Partage::DefinirStatsARecharger(true);
    Partage::DefinirPretsARecharger(true);
    Partage::DefinirStatsCalculees(false);
}

void Moviecovers::ExportBastrel()
{
    QString message;
    if (!VerifierTitre(m_film.saisie[kChampTitre], message)) {
        mMain::Informer(message);
        return;
    }
    // The selected title's sheet is read again: what is imported is what the file holds.
    if (ligneChoisie() < 0) {
        activerExport(false);
        return;
    }
    Liste1_Click();
    if (!m_exportDisponible) {
        mMain::Informer(QStringLiteral("La fiche de ce film n'a pas pu être lue : rien n'a été ajouté au catalogue.") +
                        (m_erreurLecture.isEmpty() ? QString() : QLatin1Char('\n') + m_erreurLecture));
        return;
    }
    FilmTrouve film = m_film;
    film.fichiers = m_ss->fichiers();
    const ResultatImport import =
        InsererFilmZone(m_programme.dossier(), film, QStringLiteral(" "), PageImport::ServiceFiches);
    QStringList messages{import.message};
    if (m_ajoutPerso->isChecked() && m_ajoutPerso->isEnabled())
        if (const ResultatCopie copie = AjouterBasePerso(m_programme.dossier(), film, PageImport::ServiceFiches);
            !copie.reussi)
            messages << copie.erreur;
    mMain::Informer(messages.join(QStringLiteral("\n\n")));
}

void Moviecovers::AfficherNombre()
{
    m_nbFilm->setCaption(Str(m_titres->rowCount()) + QLatin1Char(' ') + Lib()[kFilms] + QStringLiteral(" ..."));
}
