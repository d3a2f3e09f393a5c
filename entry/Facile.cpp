/*
 * Lets the user find video files under a volume or folder, tick some, join them to a film from a
 * search result or a film sheet, and import the whole into the catalogue. The export combines two
 * pieces of state: m_ss holds the chosen files, fed by the ticks in m_trouves, and m_film holds
 * the film, filled by Liste1_Click or LireFichier. The walk runs inside RechercherContenu, and
 * Respirer processes events from within it, so clicks can re-enter the page meanwhile. The flags
 * m_enCours, m_parcoursActif and m_occupe decide what is refused then. Widgets must exist before
 * anything labels, places or enables them.
 */
#include "Facile.h"

#include "Apparence.h"
#include "BasesReference.h"
#include "ChoixDossier.h"
#include "Demarrage.h"
#include "ElementsRecherche.h"
#include "FicheFilm.h"
#include "FichiersEtLiens.h"
#include "ImagesBoutons.h"
#include "ImportFilm.h"
#include "Libelles.h"
#include "LignesFichiers.h"
#include "ListeACocher.h"
#include "ListeDeroulante.h"
#include "ModeleResultats.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Pavonet.h"
#include "Programme.h"
#include "Questions.h"
#include "SourcesFacile.h"
#include "Vb.h"
#include "Volumes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeView>

namespace {

const QString kSection = QStringLiteral("Facile");
const QString kCleMode = QStringLiteral("Util");

constexpr int kModeBases = 0;
constexpr int kModeFiches = 1;
// The length of the bar, not a number of files: Respirer wraps the count of entries into 0 to
// 1000.
constexpr int kMaximumProgression = 1000;

// Interface texts of the page.
enum LibelleFacile : int {
    kAnalyseEnCours = 87,
    kNomMedia = 88,
    kUtiliserBases = 89,
    kUtiliserFiches = 90,
    kSaisissez = 91,
    kCommencant = 92, // then 93 "Contenant", 94 "Finissant"
    kBasesDeDonnees = 95,
    kBaseZone2 = 96, // then 97 zone 1, 98 personal
    kResultat = 99,
    kAnalyseDesSupports = 100,
    kListeFichiers = 101,
    kRechercher = 102,
    kExporter = 103,
    kParcourir = 104,
    kFilms = 163,
    kSaisirMedia = 182,
    kQuestionAbandon = 192,
    kAbandonner = 193,
    kAnalyser = 194,
    kFichiersFilm = 336,
};

// The base boxes BasesDonnees(0..2) and their bases.
constexpr std::array<BaseReference, 3> kBasesCases{BaseReference::Zone2, BaseReference::Zone1,
                                                   BaseReference::Personnelle};

const QString kAucunResultat = QStringLiteral("Veuillez d'abord choisir un film dans le résultat de la recherche !");
const QString kAucuneFiche = QStringLiteral("Veuillez d'abord choisir un fichier .FILM !");

QString Litteral(const QString &texte) { return DeclarationLibelles::EsperluettesLitterales(texte); }

QLabel *Etiquette(QWidget *parent, const QString &nom)
{
    auto *l = new QLabel(parent);
    l->setObjectName(nom);
    // Plain text keeps a label that contains angle brackets from being read as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The result list of this page has no check boxes: one result is exported at a time.
class ResultatsSansCoches : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role) const override
    {
        // An invalid value for the check state makes the view draw no box at all, whereas an
        // unchecked state would still draw an empty one.
        return role == Qt::CheckStateRole ? QVariant() : QIdentityProxyModel::data(index, role);
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        // Without this flag, neither a click nor Space can toggle a check state that the list does
        // not show.
        return QIdentityProxyModel::flags(index) & ~Qt::ItemIsUserCheckable;
    }
};

// The full path of the volume root that holds dossier ("/" when none is known).
QString RacineVolume(const QString &dossier)
{
    // The volumes are listed anew at each call, so one mounted while the page is open counts at
    // once.
    QStringList racines;
    for (const Volume &v : VolumesMontes())
        racines << v.racine;
    const QString racine = VolumeDuChemin(dossier, racines);
    return racine.isEmpty() ? QStringLiteral("/") : racine;
}

} // namespace

// A mode's panel, framed red while its mode is in use and black otherwise.
class CadreChoix : public QWidget {
public:
    explicit CadreChoix(QWidget *parent) : QWidget(parent) {}
    void definirCouleur(const QColor &couleur)
    {
        m_couleur = couleur;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(QPen(m_couleur, 1));
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size. A 100 by 40
        // panel therefore needs a 99 by 39 rectangle, or its right and bottom edges would fall
        // outside the widget and be clipped.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    QColor m_couleur = Qt::black;
};

Facile::Facile(Programme &programme, QWidget *parent) : Page(programme, parent)
{
    setObjectName(QStringLiteral("Facile"));
    // The widget pointers have no initial value in the class, so these three steps must come
    // before any method that uses them. ActiverExporter, for one, needs widgets of both the left
    // column and the right panel.
    creerColonneGauche();
    creerPanelDroit();
    creerChargement();

    ChargerLib();
    RechargerFond();
    modifierSkins();
    ChargerListeDrive();
    const Reglages &r = m_programme.reglages();
    // Choixx_Click ticks the option, enables one panel, gives it the focus and writes the mode
    // back to the settings, even on this first call.
    Choixx_Click(int(r.lireEntier(kSection, kCleMode, kModeBases, kModeBases, kModeFiches)));
    for (size_t i = 0; i < m_basesDonnees.size(); ++i)
        m_basesDonnees[i]->setChecked(r.lireDeuxEtats(kSectionBases, QStringLiteral("Base") + Str(int(i)), false));
    m_optRec[0]->setChecked(true);
    ActiverExporter();
    // The value -1 makes the first Afficher read the media names, so the catalogue is not read for
    // them during construction.
    Partage::DefinirMediasAMettreAJour(-1);
    ChargerListeA();
    Disposer();
}

// The callbacks given to the walk hold a pointer to this page, so the walk is told to stop when
// the page goes.
Facile::~Facile() { m_analyse.arreter(); }

void Facile::creerColonneGauche()
{
    QWidget *fond = fondCentre();
    m_listeDrive = new QComboBox(fond);
    m_listeDrive->setObjectName(QStringLiteral("ListeDrive"));
    BornerListeDeroulante(m_listeDrive);

    creerBouton(3, fond);

    m_trouves = new ModeleFichiersTrouves(this);
    // A file is ticked by its box, Space or a screen reader's "Toggle" on its row alike.
    m_listeA = new ListeACocher(fond);
    m_listeA->setObjectName(QStringLiteral("ListeA(0)"));
    m_listeA->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listeA->setModel(m_trouves);
    // The ticks of the model and the lines of m_ss are two separate lists, and this connection
    // carries each change of a tick from the first to the second. The export reads m_ss, not the
    // model.
    connect(m_trouves, &ModeleFichiersTrouves::cocheModifiee, this, [this](const QString &chemin, bool coche) {
        if (coche)
            m_ss->ajouterFichier(chemin);
        else
            m_ss->retirerFichier(chemin);
    });

    m_titreFichiers = new Panneau3D(fond);
    m_titreFichiers->setObjectName(QStringLiteral("TitreFichiers"));
    m_titreFichiers->setAlignementTexte(Qt::AlignLeft | Qt::AlignVCenter);
    m_titreFichiers->setBackColor(QColor(0xC9, 0xD3, 0xE0));
    m_ss = new LignesFichiers(LignesFichiers::Mode::Analyse, fond);
    connect(m_ss, &LignesFichiers::fichiersModifies, this, &Facile::ActiverExporter);

    m_editer = new Tessaro::Pavonet(fond);
    m_editer->setObjectName(QStringLiteral("Editer(0)"));
    connect(m_editer, &Tessaro::Pavonet::Click, this, &Facile::Editer_Click);

    m_ficTrouve = new Panneau3D(fond);
    m_ficTrouve->setObjectName(QStringLiteral("FicTrouve"));
    m_ficTrouve->setAlignementTexte(Qt::AlignLeft | Qt::AlignVCenter);
    // Only AnalyserDossier shows this line. Respirer tests its visibility before updating it, so
    // the analysis of a volume leaves it hidden.
    m_ficTrouve->hide();
}

void Facile::creerPanelDroit()
{
    m_panelDroit = new QWidget(fondCentre());
    m_panelDroit->setObjectName(QStringLiteral("PanelDroit"));
    const ModeleFacile &m = m_modele;

    m_support = Etiquette(m_panelDroit, QStringLiteral("Support"));
    m_listeMedias = new QComboBox(m_panelDroit);
    m_listeMedias->setObjectName(QStringLiteral("ListeMedias"));
    m_listeMedias->setEditable(true);
    // A name may be typed freely, but pressing Enter must not add it to the drop-down list, which
    // holds the names read from the catalogue.
    m_listeMedias->setInsertPolicy(QComboBox::NoInsert);
    BornerListeDeroulante(m_listeMedias);
    m_support->setBuddy(m_listeMedias);

    m_groupeChoix = new QButtonGroup(this);
    for (size_t i = 0; i < m_choixx.size(); ++i) {
        m_choixx[i] = new QRadioButton(m_panelDroit);
        m_choixx[i]->setObjectName(QStringLiteral("Choixx(%1)").arg(i));
        m_groupeChoix->addButton(m_choixx[i], int(i));
        // The mode follows the option, whatever ticked it (mouse, keys, screen reader).
        connect(m_choixx[i], &QRadioButton::toggled, this, [this, i](bool coche) {
            // Changing the option emits two signals, one for the button that goes off and one for
            // the button that goes on. Only the second may set the mode, or the old mode would be
            // applied as well.
            if (coche)
                Choixx_Click(int(i));
        });
    }
    Placer(m_choixx[0], m.choixBases);

    // Bases mode: the search.
    m_sousPanel = new CadreChoix(m_panelDroit);
    m_sousPanel->setObjectName(QStringLiteral("SousPanel"));
    m_l0 = Etiquette(m_sousPanel, QStringLiteral("L(0)"));
    Placer(m_l0, m.l0);
    m_saisieRecherche = new QLineEdit(m_sousPanel);
    m_saisieRecherche->setObjectName(QStringLiteral("SaisieRecherche(0)"));
    m_l0->setBuddy(m_saisieRecherche);
    // Enter takes the same path as a click, so it is refused too while the page is busy or the
    // search button is disabled.
    connect(m_saisieRecherche, &QLineEdit::returnPressed, this, [this] { Boutons_Click(0); });
    creerBouton(0, m_sousPanel);
    m_groupeOptions = new QButtonGroup(this);
    for (size_t i = 0; i < m_optRec.size(); ++i) {
        m_optRec[i] = new QRadioButton(m_sousPanel);
        m_optRec[i]->setObjectName(QStringLiteral("OptRec(%1)").arg(i));
        // The id given here is cast to OptionRecherche by Rechercher, so the order of these
        // buttons must stay that of the enumeration's values.
        m_groupeOptions->addButton(m_optRec[i], int(i));
        Placer(m_optRec[i], m.optRec[i]);
    }
    m_legendeBases = Etiquette(m_sousPanel, QStringLiteral("LegendeBases"));
    Placer(m_legendeBases, m.legendeBases);
    for (size_t i = 0; i < m_basesDonnees.size(); ++i) {
        m_basesDonnees[i] = new QCheckBox(m_sousPanel);
        m_basesDonnees[i]->setObjectName(QStringLiteral("BasesDonnees(%1)").arg(i));
        Placer(m_basesDonnees[i], m.basesDonnees[i]);
    }

    const TitreResultats titre = CreerTitreListe(m_panelDroit);
    m_titreListe = titre.titre;
    m_nombre = titre.nombre;

    m_resultats = new ModeleResultats(this);
    m_sansCoches = new ResultatsSansCoches(this);
    // An identity proxy keeps the rows of its source. This is why a row taken from m_liste1 can be
    // passed straight to m_resultats->cle without mapping the index; a proxy that sorts or filters
    // would break those calls.
    m_sansCoches->setSourceModel(m_resultats);
    m_liste1 = CreerListeUneColonne(m_panelDroit, QStringLiteral("Liste1"));
    m_liste1->setModel(m_sansCoches);
    m_ombre = CreerOmbre(m_panelDroit, m_liste1);
    // These connections must come after setModel, which gives the view a new selection model; made
    // earlier, they would listen to the old one. Both signals are needed because ActiverExporter
    // tests the current row and whether it is selected.
    connect(m_liste1->selectionModel(), &QItemSelectionModel::selectionChanged, this, &Facile::ActiverExporter);
    connect(m_liste1->selectionModel(), &QItemSelectionModel::currentChanged, this, &Facile::ActiverExporter);
    connect(m_liste1, &QTreeView::clicked, this, &Facile::selectionnerResultat);
    connect(m_liste1, &VueColonne::ligneDeplacee, this, [this] { selectionnerResultat(m_liste1->currentIndex()); });
    connect(m_liste1, &QTreeView::activated, this, &Facile::selectionnerResultat);

    // Sheet mode: the sheet read.
    m_sousPanel2 = new CadreChoix(m_panelDroit);
    m_sousPanel2->setObjectName(QStringLiteral("SousPanel2"));
    // Needed for the background brush that RechargerFond puts in the palette: a plain child widget
    // does not fill itself with it otherwise.
    m_sousPanel2->setAutoFillBackground(true);
    m_nomFic = new QLineEdit(m_sousPanel2);
    m_nomFic->setObjectName(QStringLiteral("NomFic"));
    m_nomFic->setReadOnly(true);
    creerBouton(2, m_sousPanel2);
    creerBouton(1, m_panelDroit);
}

void Facile::creerBouton(int index, QWidget *parent)
{
    Tessaro::Pavonet *bouton = new Tessaro::Pavonet(parent);
    bouton->setObjectName(QStringLiteral("Boutons(%1)").arg(index));
    connect(bouton, &Tessaro::Pavonet::Click, this, [this, index] { Boutons_Click(index); });
    // The index is also the button's place in m_boutons and the action number in Boutons_Click. It
    // is not checked here, so it must be from 0 to 3.
    m_boutons[size_t(index)] = bouton;
}

void Facile::creerChargement()
{
    const PanneauChargement chargement = CreerChargement(fondCentre(), m_modele.chargement, QStringLiteral("L(12)"));
    m_chargement = chargement.panneau;
    m_fond3 = chargement.fond;
    m_l12 = chargement.legende;
    m_pb = chargement.pb;
    m_pb->setRange(0, kMaximumProgression);
}

void Facile::LegenderEditer(const QString &legende)
{
    // The legend is centred for one given text, so every change of caption goes through this
    // method.
    m_editer->setCaption(legende);
    CentrerLegende(m_editer);
}

QString Facile::texte(int libelle) const { return DeclarationLibelles::Libelles()[libelle]; }

void Facile::ChargerLib()
{
    m_legendeAnalyse = QStringLiteral("    ") + texte(kAnalyseDesSupports);
    m_legendeAbandon = QStringLiteral("    ") + texte(kAbandonner);
    m_legendeAnalyser = QStringLiteral("   ") + texte(kAnalyser);
    m_questionAbandon = texte(kQuestionAbandon);
    // Loading the texts again must not change what the button offers. During an analysis it keeps
    // the abort text, after a first one the text for analysing again, and before that the text of
    // label 100.
    LegenderEditer(m_enCours ? m_legendeAbandon : m_dejaAnalyse ? m_legendeAnalyser : m_legendeAnalyse);

    m_l12->setText(texte(kAnalyseEnCours));
    m_pb->setAccessibleName(TrimVb(texte(kAnalyseEnCours)));
    m_titreFichiers->setCaption(QStringLiteral("  ") + texte(kListeFichiers));
    m_ss->setAccessibleName(TrimVb(texte(kListeFichiers)));
    m_support->setText(Litteral(texte(kNomMedia)));
    m_listeMedias->setAccessibleName(TrimVb(texte(kNomMedia)));
    // An editable combo box holds a line edit of its own, which takes the focus and therefore
    // needs the accessible name as well.
    if (QLineEdit *saisie = m_listeMedias->lineEdit())
        saisie->setAccessibleName(m_listeMedias->accessibleName());
    m_choixx[0]->setText(Litteral(texte(kUtiliserBases)));
    m_choixx[1]->setText(Litteral(texte(kUtiliserFiches)));
    m_l0->setText(texte(kSaisissez));
    m_saisieRecherche->setAccessibleName(TrimVb(texte(kSaisissez)));
    // The labels are reached by offset: i = 2 gives 92 + 2 = 94 here, and 96 + 2 = 98 for the base
    // boxes below. Their numbers must stay consecutive and in the order of the widgets.
    for (size_t i = 0; i < m_optRec.size(); ++i)
        m_optRec[i]->setText(Litteral(texte(kCommencant + int(i))));
    m_legendeBases->setText(texte(kBasesDeDonnees));
    for (size_t i = 0; i < m_basesDonnees.size(); ++i)
        m_basesDonnees[i]->setText(Litteral(texte(kBaseZone2 + int(i))));
    m_titreListe->setCaption(QStringLiteral("  ") + texte(kResultat));
    m_liste1->setAccessibleName(TrimVb(texte(kResultat)));
    m_nomFic->setAccessibleName(TrimVb(texte(kUtiliserFiches)));
    m_boutons[0]->setCaption(texte(kRechercher));
    m_boutons[1]->setCaption(texte(kExporter));
    m_boutons[2]->setCaption(texte(kParcourir));
    m_boutons[3]->setCaption(QStringLiteral("..."));
    m_boutons[3]->setAccessibleName(DeclarationLibelles::TextePropre(u"Analyser un dossier"));
    m_boutons[3]->setToolTip(m_boutons[3]->accessibleName());
    m_listeDrive->setAccessibleName(DeclarationLibelles::TextePropre(u"Volume à analyser"));
    m_listeA->setAccessibleName(DeclarationLibelles::TextePropre(u"Fichiers vidéo trouvés"));
    m_ficTrouve->setAccessibleName(DeclarationLibelles::TextePropre(u"Dossier analysé"));
    // The count ends with a translated word and the button captions have just changed, so both are
    // refreshed last.
    AfficherNombre();
    DisposerBoutons();
}

void Facile::ModifierFonts2(const QString &genre)
{
    Page::ModifierFonts2(genre);
    DisposerBoutons();
}

void Facile::RechargerFond()
{
    Page::RechargerFond();
    const QPixmap &fond = Apparence::FondCourant();
    m_fond3->setPictureBackground(fond);
    QPalette p = m_sousPanel2->palette();
    // Without a picture the panel goes back to the page's own window brush, so no earlier
    // background stays in its palette.
    p.setBrush(QPalette::Window, fond.isNull() ? palette().brush(QPalette::Window) : QBrush(fond));
    m_sousPanel2->setPalette(p);
    m_ss->definirFond(fond);
}

void Facile::modifierSkins()
{
    m_titreListe->setPictureBackground(Apparence::ImageTube());
    m_titreFichiers->setPictureBackground(Apparence::ImageTube());
}

void Facile::DisposerBoutons()
{
    DisposerBouton(m_boutons[0], ImageRechercher());
    DisposerBouton(m_boutons[1], ImageExporter());
    for (Tessaro::Pavonet *bouton : {m_boutons[2], m_boutons[3], m_editer})
        CentrerLegende(bouton);
}

void Facile::Disposer()
{
    // Only the widgets whose place depends on the page size are placed here. The others, such as
    // the search options and base boxes, got their fixed place from m_modele when they were
    // created.
    const TailleTwips page = TaillePage();
    const DispositionFacile d = DisposerFacile(page.largeur, page.hauteur, m_modele);
    Placer(m_chargement, d.chargement);
    Placer(m_listeDrive, d.listeDrive);
    Placer(m_boutons[3], d.boutonDossier);
    Placer(m_panelDroit, d.panelDroit);
    Placer(m_sousPanel, d.sousPanel);
    Placer(m_listeA, d.listeA);
    Placer(m_titreFichiers, d.titreFichiers);
    Placer(m_ss, d.ss);
    Placer(m_editer, d.editer);
    Placer(m_ficTrouve, d.ficTrouve);
    Placer(m_support, d.support);
    Placer(m_listeMedias, d.listeMedias);
    Placer(m_liste1, d.liste1);
    Placer(m_titreListe, d.titreListe);
    Placer(m_nombre, d.nombre);
    Placer(m_ombre, d.ombre);
    Placer(m_saisieRecherche, d.saisieRecherche);
    Placer(m_boutons[0], d.boutonRecherche);
    Placer(m_boutons[1], d.boutonExporter);
    Placer(m_choixx[1], d.choixFiches);
    Placer(m_sousPanel2, d.sousPanel2);
    Placer(m_nomFic, d.nomFic);
    Placer(m_boutons[2], d.boutonParcourir);
    // Raised so that the loading panel covers the widgets it shares the page with, whatever the
    // order of their creation.
    m_chargement->raise();
    DisposerBoutons();
    RetaillerListe();
}

void Facile::RetaillerListe()
{
    RetaillerColonne(m_listeA);
    RetaillerColonne(m_liste1);
}

void Facile::Afficher()
{
    // The box is left alone during a walk, so that coming back to the page does not rebuild it
    // under a running analysis.
    if (!m_enCours)
        ChargerListeDrive();
    // The names are read only when -1 was set, then the mark is cleared even if the read failed. A
    // catalogue that cannot be read is thus reported once, not each time the page is shown.
    if (Partage::MediasAMettreAJour() == -1) {
        ChargerListeMedias();
        Partage::DefinirMediasAMettreAJour(0);
    }
}

void Facile::ChargerListeDrive()
{
    // Volumes mounted since the last show are offered; the chosen one stays chosen.
    const QString avant = m_listeDrive->currentData().toString();
    const QSignalBlocker bloque(m_listeDrive);
    m_listeDrive->clear();
    // The root is kept as the item's data, apart from the text shown. A root /mnt/usb named FILMS
    // reads "/mnt/usb  [FILMS]", while its data stays /mnt/usb, the path that is walked.
    for (const Volume &v : VolumesMontes())
        m_listeDrive->addItem(v.nom.isEmpty() ? v.racine : QStringLiteral("%1  [%2]").arg(v.racine, v.nom), v.racine);
    // The folder chosen with "..." is offered first: the next analysis walks it again.
    if (!m_dossierChoisi.isEmpty() && m_listeDrive->findData(m_dossierChoisi) < 0)
        m_listeDrive->insertItem(0, m_dossierChoisi, m_dossierChoisi);
    // findData gives -1 when the former choice is gone, which max turns into the first entry. In
    // an empty box no entry becomes current, the data reads as an empty string, and Editer_Click
    // does nothing.
    m_listeDrive->setCurrentIndex(std::max(0, m_listeDrive->findData(avant)));
}

void Facile::ChargerListeMedias()
{
    QString erreur;
    const auto noms = LireNomsSupports(m_programme.dossier(), &erreur);
    if (!noms) {
        // The message waits for the event loop, so it does not hold up the page being shown. The
        // error text is captured by copy because the local variable is gone by then.
        QTimer::singleShot(0, this, [erreur] {
            mMain::Informer(
                QStringLiteral("Les noms des médias n'ont pas pu être lus dans le catalogue : %1").arg(erreur));
        });
        return;
    }
    // What the user typed stays.
    const QString saisi = m_listeMedias->currentText();
    const QSignalBlocker bloque(m_listeMedias);
    m_listeMedias->clear();
    m_listeMedias->addItems(*noms);
    // Filling an empty combo box makes its first item current and shows it. Putting the former
    // text back, even an empty one, keeps a medium that nobody chose from being used by the
    // export.
    m_listeMedias->setEditText(saisi);
}

void Facile::ChargerListeA()
{
    // The list comes from the file that EcrireChargerListeA writes after a complete analysis or a
    // successful import.
    m_trouves->remplir(LireListeFacile(m_programme.dossier().fichier(QLatin1String(kFichierListeFacile))));
}

void Facile::EcrireChargerListeA()
{
    QString erreur;
    if (!EcrireListeFacile(m_programme.dossier().fichier(QLatin1String(kFichierListeFacile)), m_trouves->fichiers(),
                           &erreur))
        mMain::Informer(QStringLiteral("La liste des fichiers trouvés n'a pas pu être enregistrée : %1").arg(erreur));
}

void Facile::Boutons_Click(int index)
{
    // The state of the button is tested as well because this method is also reached without a
    // click, for instance by Enter in the search field.
    if (m_occupe || index < 0 || index >= int(m_boutons.size()) || !m_boutons[size_t(index)]->isEnabled())
        return;
    switch (index) {
    case 0: Rechercher(); break;
    case 1: ExportBastrel(); break;
    case 2: Parcourir(); break;
    case 3: AnalyserDossier(); break;
    default: break;
    }
}

void Facile::Editer_Click()
{
    // During an analysis the button only asks whether to abort it.
    if (m_enCours) {
        // The empty path is not used: with m_enCours set, RechercherContenu goes to its abort
        // question and returns before any walk.
        RechercherContenu(QString());
        return;
    }
    const QString racine = m_listeDrive->currentData().toString();
    // After an abort m_enCours is already false while the old walk may still be on the stack.
    // m_parcoursActif closes that gap, since m_analyse must not be started a second time from
    // inside itself.
    if (racine.isEmpty() || m_parcoursActif || !AccepterRacine(racine))
        return;
    m_boutons[0]->setEnabled(false);
    m_boutons[2]->setEnabled(false);
    // The analysis of a volume starts with no chosen file, whereas AnalyserDossier leaves m_ss as
    // it is.
    m_ss->vider();
    m_chargement->show();
    m_boutons[3]->setEnabled(false);
    // This call returns only once the walk has ended or been aborted. The clicks made meanwhile
    // are handled inside it, by Respirer.
    RechercherContenu(racine);
    m_pb->setValue(m_pb->maximum());
    // Brings back the search or the browse button according to the mode. Button 3 was already
    // enabled again by TerminerAnalyse.
    ActiverBoutonsModes();
}

void Facile::AnalyserDossier()
{
    if (m_enCours || m_parcoursActif)
        return;
    const QString dossier = QDir::cleanPath(General::ChoisirDossier());
    if (dossier.isEmpty() || dossier == QLatin1String("."))
        return;
    // Set before the box is reloaded, because ChargerListeDrive adds this folder as an entry and
    // the line after it looks that entry up.
    m_dossierChoisi = dossier;
    ChargerListeDrive();
    m_listeDrive->setCurrentIndex(std::max(0, m_listeDrive->findData(dossier)));
    // If the user declines, the folder stays selected in the box and can still be analysed later
    // with the main button.
    if (!AccepterRacine(dossier))
        return;
    m_boutons[3]->setEnabled(false);
    m_ficTrouve->setCaption(dossier);
    m_chargement->show();
    m_ficTrouve->show();
    RechercherContenu(dossier);
    m_pb->setValue(m_pb->maximum());
}

void Facile::RechercherContenu(const QString &dossier)
{
    // This branch runs from inside the walk: Respirer processes the click, Editer_Click calls
    // here, and the walk waits further down the stack. It cannot end the walk itself;
    // TerminerAnalyse asks m_analyse to stop, and parcourir returns after this call has unwound.
    if (m_enCours) {
        if (!mMain::QuestionSysteme(m_questionAbandon)) {
            m_chargement->show();
            return;
        }
        // The files not yet passed to the model are dropped too, or the next call to ajouter would
        // put them into the emptied list.
        m_enAttente.clear();
        m_trouves->vider();
        m_pb->setRange(0, kMaximumProgression);
        m_pb->setValue(0);
        TerminerAnalyse();
        m_enCours = false;
        return;
    }

    m_enCours = true;
    LegenderEditer(m_legendeAbandon);
    AnalyseMedias::Suivi suivi;
    // Files are only collected here. The model takes them in batches from Respirer, so the view is
    // not updated for each file found.
    suivi.fichierTrouve = [this](const QString &chemin) { m_enAttente.append({chemin, QFileInfo(chemin).fileName()}); };
    suivi.dossierCourant = [this](const QString &courant) { m_dossierCourant = courant; };
    suivi.respirer = [this](qint64 entrees) { Respirer(entrees); };
    // An aborted walk still unwinding lets no other one start.
    m_parcoursActif = true;
    const AnalyseMedias::Fin fin = m_analyse.parcourir(dossier, RacineVolume(dossier), suivi);
    m_parcoursActif = false;
    if (fin == AnalyseMedias::Fin::Arretee) {
        // Aborted: the list was emptied and its file keeps the last complete one.
        m_enAttente.clear();
        // Reached after the user's abort, and also when Respirer stopped the walk because the
        // program is ending. In the first case TerminerAnalyse has already run once from the abort
        // branch, and running it again sets the same state.
        m_enCours = false;
        TerminerAnalyse();
        return;
    }
    // Takes the files found since the last call to Respirer, which would otherwise be missing from
    // the list and from the file saved below. The exchange leaves m_enAttente empty for the next
    // analysis.
    m_trouves->ajouter(std::exchange(m_enAttente, {}));
    LegenderEditer(m_legendeAnalyser);
    m_enCours = false;
    TerminerAnalyse();
    EcrireChargerListeA();
}

void Facile::Respirer(qint64 entrees)
{
    m_trouves->ajouter(std::exchange(m_enAttente, {}));
    if (m_ficTrouve->isVisible() && !m_dossierCourant.isEmpty())
        m_ficTrouve->setCaption(m_dossierCourant);
    // The total is not known in advance, so the bar fills and starts again. With a maximum of
    // 1000, entry 1000 shows full, 1001 shows 0, and 2500 shows 2500 - 2 x 1001 = 498.
    m_pb->setValue(int(entrees % (m_pb->maximum() + 1)));
    // Clicks are handled here, in the middle of the walk. An abort may have emptied the list and
    // cleared m_enCours by the time this returns, so nothing after it may rely on the earlier
    // state.
    QCoreApplication::processEvents();
    // A program that is stopping does not wait for the walk.
    if (mMain::ArretEffectue())
        m_analyse.arreter();
}

void Facile::TerminerAnalyse()
{
    m_dejaAnalyse = true;
    LegenderEditer(m_legendeAnalyser);
    m_chargement->hide();
    m_ficTrouve->hide();
    // On an abort this is what makes the waiting walk give up; after a complete walk there is
    // nothing left to stop.
    m_analyse.arreter();
    RetaillerListe();
    m_boutons[3]->setEnabled(true);
}

void Facile::Choixx_Click(int mode)
{
    if (mode != kModeBases && mode != kModeFiches)
        return;
    // Each change of mode drops the sheet that was read, even when going back to sheet mode, so
    // the user has to choose it again. The empty field also gives an empty cheminFiche to an
    // export from a base.
    m_nomFic->clear();
    m_nomFic->setToolTip(QString());
    m_ficheLue = false;
    {
        // Without the blocker, ticking the button would emit toggled and call this method again.
        // The other button still announces that it went off, which its handler ignores.
        const QSignalBlocker bloque(m_choixx[size_t(mode)]);
        m_choixx[size_t(mode)]->setChecked(true);
    }
    const bool fiches = mode == kModeFiches;
    // The two panels must be switched before ActiverBoutonsModes, which reads their enabled state
    // to set the buttons inside them.
    m_sousPanel2->setEnabled(fiches);
    m_sousPanel->setEnabled(!fiches);
    ActiverBoutonsModes();
    ActiverExporter();
    m_sousPanel2->definirCouleur(fiches ? Qt::red : Qt::black);
    m_sousPanel->definirCouleur(fiches ? Qt::black : Qt::red);
    if (fiches)
        m_nomFic->setFocus();
    else
        m_saisieRecherche->setFocus();
    Reglages &r = m_programme.reglages();
    r.ecrire(kSection, kCleMode, QString::number(mode));
    r.enregistrer();
}

void Facile::ActiverBoutonsModes()
{
    // A picture button draws its own state: the one of the mode not in use looks disabled too.
    m_boutons[0]->setEnabled(m_sousPanel->isEnabled());
    m_boutons[2]->setEnabled(m_sousPanel2->isEnabled());
}

void Facile::ActiverExporter()
{
    // Files ticked, and a film to give them: the selected result, or the sheet read.
    bool source = m_ficheLue;
    // In bases mode a current row is not enough: it can remain current after its selection is
    // cleared, and its key must also name a base. In sheet mode m_ficheLue alone decides.
    if (m_choixx[kModeBases]->isChecked()) {
        const QModelIndex courant = m_liste1->currentIndex();
        source = courant.isValid() && m_liste1->selectionModel()->isSelected(courant) &&
                 BaseDeCle(m_resultats->cle(courant.row())).has_value();
    }
    m_boutons[1]->setEnabled(source && !m_ss->fichiers().isEmpty());
}

bool Facile::AccepterRacine(const QString &dossier)
{
    // A whole file system is a long walk: the user says so first.
    const QString chemin = QDir::cleanPath(dossier);
    // Only the root itself needs an answer. With a volume mounted at /mnt/usb, the path /mnt/usb/
    // is cleaned to /mnt/usb and asks, while /mnt/usb/films differs from its root and is accepted
    // at once.
    if (RacineVolume(chemin) != chemin)
        return true;
    return mMain::DemanderConfirmation(
        QStringLiteral("L'analyse va parcourir tout le volume %1 et peut durer longtemps. Voulez-vous la lancer ?")
            .arg(chemin));
}

void Facile::Rechercher()
{
    m_resultats->vider();
    QList<BaseReference> cochees;
    for (size_t i = 0; i < m_basesDonnees.size(); ++i)
        if (m_basesDonnees[i]->isChecked())
            cochees << kBasesCases[i];
    m_chargement->show();
    m_chargement->raise();
    // The search below does not return to the event loop, so the panel would not be painted in
    // time without this direct repaint.
    if (m_chargement->isVisible())
        m_chargement->repaint();
    // checkedId is -1 when no option is ticked, which max turns into the first option.
    const auto option = static_cast<OptionRecherche>(std::max(0, m_groupeOptions->checkedId()));
    const ResultatRecherche r = RechercherDansBases(m_programme.dossier(), cochees, m_saisieRecherche->text(), option);
    // A walk under way keeps its loading panel.
    if (!m_enCours)
        m_chargement->hide();
    // The films found are shown even when some bases gave errors; those are told at the end, one
    // per line.
    m_resultats->remplir(r.films);
    ActiverExporter();
    AfficherNombre();
    RetaillerListe();
    if (!r.erreurs.isEmpty())
        mMain::Informer(r.erreurs.join(QLatin1Char('\n')));
}

void Facile::AfficherNombre()
{
    m_nombre->setText(Str(m_resultats->rowCount()) + QLatin1Char(' ') + texte(kFilms) + QStringLiteral(" ..."));
}

void Facile::selectionnerResultat(const QModelIndex &index)
{
    // The row comes from the view's current index rather than from the argument, so a click, a
    // move and an activation share one path. Errors are told here and not in Liste1_Click, because
    // ExportBastrel calls that method too and has its own way out.
    Q_UNUSED(index);
    if (m_occupe)
        return;
    const auto lecture = Liste1_Click();
    if (lecture && !lecture->ok)
        mMain::Informer(lecture->erreur);
}

std::optional<ResultatLecture> Facile::Liste1_Click()
{
    ActiverExporter();
    const QModelIndex courant = m_liste1->currentIndex();
    if (m_resultats->rowCount() == 0 || !courant.isValid() || !m_liste1->selectionModel()->isSelected(courant))
        return std::nullopt;
    const QString cle = m_resultats->cle(courant.row());
    const auto base = BaseDeCle(cle);
    if (!base)
        return std::nullopt;
    ResultatLecture lecture = ChercherDataZone(m_programme.dossier(), IdDeCle(cle), *base, PageLecture::Facile);
    // A failed read empties the frame, so the film of the previously selected row cannot be taken
    // for this one.
    m_film = lecture.ok ? lecture.film : FilmTrouve();
    return lecture;
}

void Facile::Parcourir()
{
    const QString filtre = texte(kFichiersFilm) + QStringLiteral("|*.film");
    const QString chemin = ChoisirFichier(this, filtre, m_programme.dossier().fichier(QStringLiteral("movies")));
    // Without a chosen path, the sheet read before and its name stay in place.
    if (chemin.isEmpty())
        return;
    m_nomFic->setText(chemin);
    m_nomFic->setToolTip(chemin);
    LireFichier(chemin);
}

bool Facile::LireFichier(const QString &chemin)
{
    // The frame and the flag are cleared before the read, so a failure leaves no earlier sheet
    // ready for export. The path in m_nomFic is set by Parcourir, not here, and the export takes
    // it from that field.
    m_film.vider();
    m_ficheLue = false;
    QString erreur;
    const auto fiche = LireFicheFilm(m_programme.dossier(), chemin, &erreur);
    // A sheet that was read but has no title is refused as well: the message set here sends it
    // through the same failure branch as an unreadable one.
    if (fiche && TrimVb(fiche->titre).isEmpty())
        erreur = QStringLiteral("La fiche %1 ne contient pas de titre de film.").arg(QFileInfo(chemin).fileName());
    if (!fiche || !erreur.isEmpty()) {
        ActiverExporter();
        m_nomFic->clear();
        m_nomFic->setToolTip(QString());
        mMain::Informer(erreur);
        return false;
    }
    m_film = FilmDeFicheFacile(*fiche);
    m_ficheLue = true;
    ActiverExporter();
    return true;
}

void Facile::ExportBastrel()
{
    // One list is taken at the start and used for the import, so the files checked here are the
    // files imported.
    const QList<FichierVideo> fichiers = m_ss->fichiers();
    if (fichiers.isEmpty())
        return;
    if (TrimVb(m_listeMedias->currentText()).isEmpty()) {
        mMain::Informer(texte(kSaisirMedia));
        m_listeMedias->setFocus();
        return;
    }
    // While this is set, Boutons_Click and selectionnerResultat do nothing, so m_film cannot be
    // replaced by them during the import. Each way out must clear it, and does so before showing a
    // message; a return that forgot it would leave the page without working buttons.
    m_occupe = true;
    QString zone;
    if (m_choixx[kModeBases]->isChecked()) {
        const QModelIndex courant = m_liste1->currentIndex();
        const QString cle = courant.isValid() && m_liste1->selectionModel()->isSelected(courant)
                                ? m_resultats->cle(courant.row())
                                : QString();
        if (!BaseDeCle(cle)) {
            m_occupe = false;
            mMain::Informer(kAucunResultat);
            return;
        }
        // The zone comes from the key of the result. In sheet mode it stays empty.
        zone = ZoneImportDeCle(cle);
        // The frame is read again from the selected result, never taken as it stands.
        const auto lecture = Liste1_Click();
        if (!lecture || !lecture->ok) {
            m_occupe = false;
            mMain::Informer(lecture ? lecture->erreur : kAucunResultat);
            return;
        }
    } else if (!m_ficheLue) {
        m_occupe = false;
        mMain::Informer(kAucuneFiche);
        return;
    }

    // The medium, the files and the sheet path are added to a copy, so m_film keeps only what was
    // read and a second try after a failure starts from the same data.
    FilmTrouve film = m_film;
    film.nomSupport = m_listeMedias->currentText();
    film.fichiers = fichiers;
    film.cheminFiche = m_nomFic->text();
    const ResultatImport import = InsererFilmZone(m_programme.dossier(), film, zone, PageImport::Facile);
    m_occupe = false;
    // The result comes first and each warning follows on its own line: two warnings make a message
    // of three lines.
    QStringList message{import.message};
    message << import.avertissements;
    mMain::Informer(message.join(QLatin1Char('\n')));
    // A failed import takes nothing off the page: the user can try again.
    if (!import.reussi)
        return;

    Partage::DefinirListeARecharger(QStringLiteral("1"));
    m_trouves->retirerCoches();
    m_ss->vider();
    // Saved after the model has changed, so that the next start loads the list as it stands after
    // the import.
    EcrireChargerListeA();
    RetaillerListe();
}
