#include "SaisieAuto.h"

#include "Apparence.h"
#include "BasePerso.h"
#include "CadreDetail.h"
#include "ElementsRecherche.h"
#include "ImagesBoutons.h"
#include "Libelles.h"
#include "LotExport.h"
#include "ModeleResultats.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Pavonet.h"
#include "Programme.h"
#include "Questions.h"
#include "Vb.h"
#include "VueColonne.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>
#include <QTreeView>

namespace {

const QString kSection = QStringLiteral("Bases");

// The base boxes BasesDonnees(0..2) and their bases.
constexpr std::array<BaseReference, 3> kBasesCases{BaseReference::Zone2, BaseReference::Zone1,
                                                   BaseReference::Personnelle};

// Interface texts of the page.
enum LibelleSaisieAuto : int {
    kAnalyse = 87,
    kSaisissez = 91,
    kCommencant = 92, // then 93 "Contenant", 94 "Finissant"
    kBasesDeDonnees = 95,
    kBaseZone2 = 96, // then 97 zone 1, 98 personal
    kResultat = 99,
    kRechercher = 102,
    kExporter = 103,
    kAjouterPerso = 137,
    kFilms = 163,
    kFilmExporte = 188,
    kSupprimerInformation = 205,
    kChargementZone1 = 208,
    kChargementZone2 = 209,
    kChargementPerso = 210,
};

QString Litteral(const QString &texte) { return DeclarationLibelles::EsperluettesLitterales(texte); }

// Long work returns to the event loop every 50 ms, so the window keeps painting.
class Respiration {
public:
    Respiration() { m_chrono.start(); }
    bool due() const { return m_chrono.elapsed() >= 50; }
    void respirer()
    {
        QCoreApplication::processEvents();
        m_chrono.restart();
    }

private:
    QElapsedTimer m_chrono;
};

} // namespace

// While a search or an export runs, nothing can start another one.
class SaisieAuto::Occupation {
public:
    explicit Occupation(SaisieAuto &page) : m_page(page)
    {
        m_page.m_occupe = true;
        basculer(false);
    }
    ~Occupation()
    {
        basculer(true);
        m_page.m_occupe = false;
    }

private:
    void basculer(bool actif)
    {
        m_page.m_saisieRecherche->setEnabled(actif);
        for (QWidget *w : m_page.m_optRec)
            w->setEnabled(actif);
        for (QWidget *w : m_page.m_basesDonnees)
            w->setEnabled(actif);
        for (Tessaro::Pavonet *b : m_page.m_boutons)
            b->setEnabled(actif);
    }
    SaisieAuto &m_page;
};

SaisieAuto::SaisieAuto(Programme &programme, QWidget *parent) : Page(programme, parent)
{
    setObjectName(QStringLiteral("SaisieAuto"));
    creerRecherche();
    m_detail = new CadreDetail(m_modele, fondCentre());

    const PanneauChargement chargement = CreerChargement(fondCentre(), m_modele.chargement, QStringLiteral("L(2)"));
    m_chargement = chargement.panneau;
    m_fond3 = chargement.fond;
    m_l2 = chargement.legende;
    m_pb = chargement.pb;

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("Menu"));
    m_supprimer = m_menu->addAction(QStringLiteral("Supprimer"));
    m_supprimer->setObjectName(QStringLiteral("Supprimer"));
    connect(m_supprimer, &QAction::triggered, this, &SaisieAuto::Supprimer_Click);

    // Initialisation: the ticked bases and the last search from the settings, then a search.
    const Reglages &r = m_programme.reglages();
    for (size_t i = 0; i < m_basesDonnees.size(); ++i) {
        const QSignalBlocker lecture(m_basesDonnees[i]);
        m_basesDonnees[i]->setChecked(r.lireDeuxEtats(kSection, QStringLiteral("Base") + Str(int(i)), false));
    }
    m_optRec[0]->setChecked(true);
    {
        const QSignalBlocker bloque(m_saisieRecherche);
        m_saisieRecherche->setText(r.lire(kSection, QStringLiteral("saisie")));
    }
    ChargerLib();
    RechargerFond();
    modifierSkins();
    Disposer();
    Rechercher();
}

SaisieAuto::~SaisieAuto() = default;

void SaisieAuto::creerRecherche()
{
    QWidget *fond = fondCentre();
    m_l0 = new QLabel(fond);
    m_l0->setObjectName(QStringLiteral("L(0)"));
    m_l0->setTextFormat(Qt::PlainText);
    Placer(m_l0, m_modele.l0);

    m_saisieRecherche = new QLineEdit(fond);
    m_saisieRecherche->setObjectName(QStringLiteral("SaisieRecherche(0)"));
    m_l0->setBuddy(m_saisieRecherche);
    connect(m_saisieRecherche, &QLineEdit::textChanged, this,
            [this](const QString &texte) { enregistrer(QStringLiteral("saisie"), texte); });
    connect(m_saisieRecherche, &QLineEdit::returnPressed, this, [this] { Boutons_Click(0); });

    m_groupeOptions = new QButtonGroup(this);
    for (size_t i = 0; i < m_optRec.size(); ++i) {
        m_optRec[i] = new QRadioButton(fond);
        m_optRec[i]->setObjectName(QStringLiteral("OptRec(%1)").arg(i));
        m_groupeOptions->addButton(m_optRec[i], int(i));
        Placer(m_optRec[i], m_modele.optRec[i]);
    }

    for (size_t i = 0; i < m_boutons.size(); ++i) {
        m_boutons[i] = new Tessaro::Pavonet(fond);
        m_boutons[i]->setObjectName(QStringLiteral("Boutons(%1)").arg(i));
        connect(m_boutons[i], &Tessaro::Pavonet::Click, this, [this, i] { Boutons_Click(int(i)); });
    }

    const TitreResultats titre = CreerTitreListe(fond);
    m_titreListe = titre.titre;
    m_nombre = titre.nombre;

    m_resultats = new ModeleResultats(this);
    m_liste1 = CreerListeUneColonne(fond, QStringLiteral("Liste1"));
    m_liste1->setModel(m_resultats);
    m_liste1->installEventFilter(this);
    m_liste1->viewport()->installEventFilter(this);
    connect(m_liste1, &QTreeView::clicked, this, &SaisieAuto::cliquerListe);
    connect(m_liste1, &VueColonne::ligneDeplacee, this, &SaisieAuto::cliquerListe);
    m_ombre = CreerOmbre(fond, m_liste1);

    m_panBases = new Panneau3D(fond);
    m_panBases->setObjectName(QStringLiteral("PanBases"));
    m_panBases->setAlignementTexte(Qt::AlignLeft | Qt::AlignTop);
    for (size_t i = 0; i < m_basesDonnees.size(); ++i) {
        m_basesDonnees[i] = new QCheckBox(m_panBases);
        m_basesDonnees[i]->setObjectName(QStringLiteral("BasesDonnees(%1)").arg(i));
        Placer(m_basesDonnees[i], {240, 300 + qint64(i) * 240, m_modele.panBases.largeur - 300, 240});
        // Ticked by the mouse, the keyboard or a screen reader alike.
        connect(m_basesDonnees[i], &QCheckBox::toggled, this, [this, i](bool coche) {
            enregistrer(QStringLiteral("Base") + Str(int(i)), coche ? QStringLiteral("-1") : QStringLiteral("0"));
        });
    }

    m_ajoutPerso = new QCheckBox(fond);
    m_ajoutPerso->setObjectName(QStringLiteral("AjoutPerso"));
    connect(m_ajoutPerso, &QCheckBox::toggled, this, [this](bool coche) {
        enregistrer(QStringLiteral("BasePerso"), coche ? QStringLiteral("-1") : QStringLiteral("0"));
    });
}

void SaisieAuto::ChargerLib()
{
    m_supprimer->setText(DeclarationLibelles::TextePropre(u"Supprimer"));
    const TableLibelles &lib = Lib();
    m_l0->setText(lib[kSaisissez]);
    m_saisieRecherche->setAccessibleName(DeclarationLibelles::TexteAffiche(lib[kSaisissez]));
    for (size_t i = 0; i < m_optRec.size(); ++i)
        m_optRec[i]->setText(Litteral(lib[kCommencant + int(i)]));
    m_panBases->setCaption(QStringLiteral("  ") + lib[kBasesDeDonnees]);
    for (size_t i = 0; i < m_basesDonnees.size(); ++i)
        m_basesDonnees[i]->setText(Litteral(lib[kBaseZone2 + int(i)]));
    m_titreListe->setCaption(QStringLiteral("  ") + lib[kResultat]);
    m_liste1->setAccessibleName(lib[kResultat]);
    m_boutons[0]->setCaption(lib[kRechercher]);
    m_boutons[1]->setCaption(lib[kExporter]);
    m_ajoutPerso->setText(Litteral(lib[kAjouterPerso]));
    LegenderChargement(lib[kAnalyse]);
    m_detail->ChargerLib();
    DisposerBoutons();
}

void SaisieAuto::ModifierFonts2(const QString &genre)
{
    Page::ModifierFonts2(genre);
    DisposerBoutons();
}

void SaisieAuto::RechargerFond()
{
    Page::RechargerFond();
    m_fond3->setPictureBackground(Apparence::FondCourant());
}

void SaisieAuto::modifierSkins() { m_titreListe->setPictureBackground(Apparence::ImageTube()); }

void SaisieAuto::DisposerBoutons()
{
    DisposerBouton(m_boutons[0], ImageRechercher());
    DisposerBouton(m_boutons[1], ImageExporter());
}

void SaisieAuto::Disposer()
{
    const TailleTwips page = TaillePage();
    const DispositionSaisieAuto d =
        DisposerSaisieAuto(page.largeur, page.hauteur, m_modele, m_detail->hauteurHistoire());
    Placer(m_chargement, d.chargement);
    Placer(m_liste1, d.liste1);
    Placer(m_ombre, d.ombre);
    Placer(m_panBases, d.panBases);
    Placer(m_boutons[1], d.boutonExporter);
    Placer(m_titreListe, d.titreListe);
    Placer(m_nombre, d.nombre);
    Placer(m_saisieRecherche, d.saisieRecherche);
    Placer(m_boutons[0], d.boutonRecherche);
    Placer(m_ajoutPerso, d.ajoutPerso);
    Placer(m_detail, d.detail);
    m_detail->disposer(d);
    DisposerBoutons();
    RetaillerListe();
}

void SaisieAuto::RetaillerListe() { RetaillerColonne(m_liste1); }

void SaisieAuto::Afficher()
{
    {
        const QSignalBlocker lecture(m_ajoutPerso);
        m_ajoutPerso->setChecked(m_programme.reglages().lireDeuxEtats(kSection, QStringLiteral("BasePerso"), false));
    }
    if (!m_erreursEnAttente.isEmpty())
        QTimer::singleShot(0, this, [this] {
            const QString message = std::exchange(m_erreursEnAttente, QString());
            if (!message.isEmpty())
                mMain::Informer(message);
        });
}

void SaisieAuto::enregistrer(const QString &cle, const QString &valeur)
{
    Reglages &r = m_programme.reglages();
    r.ecrire(kSection, cle, valeur);
    r.enregistrer();
}

void SaisieAuto::Boutons_Click(int index)
{
    if (m_occupe || index < 0 || index >= int(m_boutons.size()) || !m_boutons[size_t(index)]->isEnabled())
        return;
    if (index == 0)
        Rechercher();
    else
        ExportBastrel();
}

void SaisieAuto::Rechercher()
{
    const Occupation occupation(*this);
    m_resultats->vider();
    m_film.vider();
    m_cleAffichee.clear();
    m_detail->afficher(m_film);

    QList<BaseReference> cochees;
    for (size_t i = 0; i < m_basesDonnees.size(); ++i)
        if (m_basesDonnees[i]->isChecked())
            cochees << kBasesCases[i];
    m_pb->setRange(0, int(cochees.size()));
    int faites = 0;
    const auto avantBase = [&](BaseReference base) {
        const int libelle = base == BaseReference::Zone1   ? kChargementZone1
                            : base == BaseReference::Zone2 ? kChargementZone2
                                                           : kChargementPerso;
        LegenderChargement(QStringLiteral("  ") + Lib()[libelle]);
        m_pb->setValue(faites++);
        m_chargement->show();
        m_chargement->raise();
        if (m_chargement->isVisible())
            m_chargement->repaint();
    };
    const auto option = static_cast<OptionRecherche>(std::max(0, m_groupeOptions->checkedId()));
    const ResultatRecherche r =
        RechercherDansBases(m_programme.dossier(), cochees, m_saisieRecherche->text(), option, avantBase);
    m_pb->setValue(m_pb->maximum());
    m_chargement->hide();
    m_resultats->remplir(r.films);
    AfficherNombre();
    RetaillerListe();

    if (r.erreurs.isEmpty())
        return;
    const QString message = r.erreurs.join(QLatin1Char('\n'));
    if (isVisible())
        mMain::Informer(message);
    else
        m_erreursEnAttente = message;
}

void SaisieAuto::LegenderChargement(const QString &legende)
{
    m_l2->setText(legende);
    // The progress bar tells accessibility tools what it measures.
    m_pb->setAccessibleName(TrimVb(legende));
}

void SaisieAuto::AfficherNombre()
{
    m_nombre->setText(Str(m_resultats->rowCount()) + QLatin1Char(' ') + Lib()[kFilms] + QStringLiteral(" ..."));
}

std::optional<ResultatLecture> SaisieAuto::Liste1_Click()
{
    const QModelIndex courant = m_liste1->currentIndex();
    if (m_resultats->rowCount() == 0 || !courant.isValid())
        return std::nullopt;
    auto lecture = lireResultat(courant.row());
    if (lecture)
        montrerFilm(courant.row());
    return lecture;
}

std::optional<ResultatLecture> SaisieAuto::lireResultat(int ligne)
{
    const QString cle = m_resultats->cle(ligne);
    const auto base = BaseDeCle(cle);
    if (!base)
        return std::nullopt;
    ResultatLecture lecture = ChercherDataZone(m_programme.dossier(), IdDeCle(cle), *base, PageLecture::SaisieAuto);
    m_film = lecture.film;
    return lecture;
}

void SaisieAuto::montrerFilm(int ligne)
{
    m_cleAffichee = m_resultats->cle(ligne);
    m_detail->afficher(m_film);
    // A personal film is never copied into the personal base again.
    m_ajoutPerso->setEnabled(BaseDeCle(m_resultats->cle(ligne)) != BaseReference::Personnelle);
}

void SaisieAuto::cliquerListe()
{
    if (m_occupe)
        return;
    const auto lecture = Liste1_Click();
    if (lecture && !lecture->ok)
        mMain::Informer(lecture->erreur);
}

bool SaisieAuto::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == m_liste1->viewport() && evenement->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(evenement)->button() == Qt::RightButton && !m_occupe) {
        menuListe(static_cast<QMouseEvent *>(evenement)->globalPosition().toPoint());
    } else if (objet == m_liste1 && evenement->type() == QEvent::ContextMenu &&
               static_cast<QContextMenuEvent *>(evenement)->reason() != QContextMenuEvent::Mouse) {
        // The menu key (or Shift+F10) opens the same menu at the current row.
        if (!m_occupe)
            menuListe(PointMenuClavier(*m_liste1));
        return true;
    }
    return Page::eventFilter(objet, evenement);
}

void SaisieAuto::menuListe(const QPoint &global)
{
    cliquerListe();
    const QString cle = m_resultats->cle(m_liste1->currentIndex().row());
    if (BaseDeCle(cle) == BaseReference::Personnelle)
        m_menu->popup(global);
}

void SaisieAuto::selectionner(int ligne)
{
    const QModelIndex index = m_resultats->index(ligne);
    m_liste1->setCurrentIndex(index);
    m_liste1->scrollTo(index);
}

void SaisieAuto::ExportBastrel()
{
    const Occupation occupation(*this);
    const bool uneBase =
        std::any_of(m_basesDonnees.cbegin(), m_basesDonnees.cend(), [](const QCheckBox *c) { return c->isChecked(); });
    if (uneBase) {
        const int lignes = m_resultats->rowCount();
        m_pb->setRange(0, lignes);
        m_pb->setValue(0);
        m_chargement->show();
        m_chargement->raise();
        LotExport lot(m_programme.dossier());
        bool ouvert = true;
        if (lignes > 0 && !(ouvert = lot.ouvrir()))
            m_chargement->hide();
        // Films leave the ticked ones only once they are written for good.
        const auto appliquer = [this](const LotExport::Ecrits &ecrits) {
            for (const int ligne : ecrits.importes) {
                m_resultats->definirCoche(ligne, false);
                Partage::DefinirStatsCalculees(false);
            }
            for (const int ligne : ecrits.copies)
                if (!ecrits.importes.contains(ligne))
                    m_resultats->marquerCopieEnPerso(ligne);
        };
        // The window paints only when the export gives it a turn: the film in hand is shown
        // then (chosen in the list, its caption, the bar, its details), not each film.
        int montree = -1, enCours = -1;
        const auto montrer = [&] {
            if (enCours < 0 || enCours == montree)
                return;
            montree = enCours;
            selectionner(enCours);
            LegenderChargement(Lib()[kFilmExporte] + QStringLiteral(" : ") + m_resultats->texte(enCours));
            m_pb->setValue(enCours);
            montrerFilm(enCours);
        };
        Respiration respiration;
        for (int ligne = 0; ouvert && ligne < lignes; ++ligne) {
            if (!m_resultats->estCoche(ligne))
                continue;
            const QString titre = m_resultats->texte(ligne);
            const auto lecture = lireResultat(ligne);
            if (lecture)
                enCours = ligne;
            if (lecture && lecture->ok) {
                // A personal film is never copied into the personal base again.
                const bool copier = m_ajoutPerso->isChecked() &&
                                    BaseDeCle(m_resultats->cle(ligne)) != BaseReference::Personnelle &&
                                    !m_resultats->estCopieEnPerso(ligne);
                lot.exporter(ligne, m_resultats->cle(ligne), titre, m_film, copier);
            } else if (lecture) {
                lot.noterEchec(titre, lecture->erreur);
            }
            if (respiration.due()) {
                appliquer(lot.valider());
                montrer();
                respiration.respirer();
            }
        }
        appliquer(lot.valider());
        montrer();
        m_chargement->hide();
        if (!ouvert)
            mMain::Informer(lot.erreur());
        if (lot.nombreExportes() > 0)
            mMain::Informer(lot.resume());
        if (lot.aDesEchecs())
            mMain::Informer(lot.messageEchecs());
    }
    Partage::DefinirListeARecharger(QStringLiteral("1"));
    Partage::DefinirStatsARecharger(true);
    Partage::DefinirPretsARecharger(true);
    m_chargement->hide();
    RetaillerListe();
}

void SaisieAuto::Supprimer_Click()
{
    if (m_occupe)
        return;
    const int ligne = m_liste1->currentIndex().row();
    const QString cle = m_resultats->cle(ligne);
    if (BaseDeCle(cle) != BaseReference::Personnelle)
        return;
    if (!mMain::DemanderConfirmation(Lib()[kSupprimerInformation]))
        return;
    QString erreur;
    if (!SupprimerFilmPerso(m_programme.dossier(), IdDeCle(cle), &erreur)) {
        mMain::Informer(QStringLiteral("Le film « %1 » n'a pas été supprimé de la base personnelle : %2")
                            .arg(TrimVb(m_resultats->texte(ligne)), erreur));
        return;
    }
    m_resultats->retirer(ligne);
    // No other result is chosen in its place. The frame keeps the film it shows, unless that
    // was the film deleted: nothing is shown of a film that is gone.
    m_liste1->setCurrentIndex(QModelIndex());
    AfficherNombre();
    if (m_resultats->rowCount() == 0 || cle == m_cleAffichee) {
        m_film.vider();
        m_cleAffichee.clear();
        m_detail->afficher(m_film);
    }
}
