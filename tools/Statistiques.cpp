#include "Statistiques.h"

#include "Apparence.h"
#include "BoutonRuban.h"
#include "Commandes.h"
#include "DispositionStatistiques.h"
#include "FichierStatistiques.h"
#include "ImagesBoutons.h"
#include "Libelles.h"
#include "PageGardee.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Pavonet.h"
#include "Programme.h"
#include "Questions.h"
#include "RapportAPart.h"
#include "RapportStatistiques.h"
#include "ServeurParties.h"
#include "Vb.h"
#include "VueWeb.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

const QString kSectionStatistiques = QStringLiteral("Statistiques");
const QString kIndex = QStringLiteral("Index");

// The name the report's parts are served under (ServeurParties.h).
const QString kNomParties = QStringLiteral("statistiques");

// The report buttons take the pictures of their commands (report 6 has none of its own).
constexpr std::array<int, kNombreRapports> kIcones{22, 23, 35, 24, 25, 36, 25};
constexpr int kCoteBouton = 32;

// The loading panel, in twips: the label, the bar and "Annuler" inside its background.
const QSize kTailleChargement(4815, 1695);
const QRect kPlaceL(210, 210, 4335, 300);
const QRect kPlacePB(210, 690, 4335, 255);
const QRect kPlaceAnnuler(1777, 1095, 1200, 360);

// One bar for the whole report: its building, then its reading by the view.
constexpr int kPasBarre = 1000;
constexpr int kPasConstruction = 900;

QRect EnPixels(const QRect &twips)
{
    return {PixelsDepuisTwips(twips.x()), PixelsDepuisTwips(twips.y()), PixelsDepuisTwips(twips.width()),
            PixelsDepuisTwips(twips.height())};
}

QSize EnTwips(const QSize &pixels)
{
    return {int(TwipsDepuisPixels(pixels.width())), int(TwipsDepuisPixels(pixels.height()))};
}

} // namespace

// What the report's thread leaves for the window.
struct Statistiques::Construction {
    int n = 0, precedent = kAucunRapport;
    bool depuisAffichage = false;
    RapportStatistiques rapport; // without its bytes: they went to the file
    QString erreur;
    bool ok = false;
};

Statistiques::Statistiques(Programme &programme, QWidget *parent)
    : Page(programme, parent), m_chargement(new Panneau3D(fondCentre())), m_fondCh(new Panneau3D(m_chargement)),
      m_l(new QLabel(m_fondCh)), m_pb(new QProgressBar(m_fondCh)), m_annuler(new Tessaro::Pavonet(m_fondCh)),
      m_rapport(new RapportAPart(this))
{
    setObjectName(QStringLiteral("Statistiques"));
    AfficherApresMoteurWeb();
    for (int n = 0; n < kNombreRapports; ++n) {
        auto *bouton = new BoutonRuban(this);
        bouton->setObjectName(QStringLiteral("Boutons(%1)").arg(n));
        const QIcon icone = Commandes::Icone(kIcones[size_t(n)]);
        const QSize cote(kCoteBouton, kCoteBouton);
        m_images[size_t(n)] = {icone.pixmap(cote), icone.pixmap(cote, QIcon::Active),
                               icone.pixmap(cote, QIcon::Selected)};
        bouton->setPicture(m_images[size_t(n)].normale);
        bouton->setPictureDisabled(m_images[size_t(n)].normale);
        bouton->setPictureDn(m_images[size_t(n)].enfoncee);
        bouton->setPictureDnDisabled(m_images[size_t(n)].enfoncee);
        bouton->resize(cote);
        bouton->hide();
        connect(bouton, &QAbstractButton::clicked, this, [this, n] {
            if (!Occupe())
                Boutons_Click(n);
        });
        connect(bouton, &BoutonRuban::entree, this, [this, n] { imagesBouton(n, true); });
        connect(bouton, &BoutonRuban::sortie, this, [this, n] { imagesBouton(n, false); });
        m_boutons[size_t(n)] = bouton;
    }

    // The panel's own colour shows as a thin frame around its background.
    m_chargement->setObjectName(QStringLiteral("Chargement"));
    m_chargement->setBackColor(QColor(0x50, 0x5A, 0x6E));
    m_chargement->resize(EnPixels(QRect(QPoint(), kTailleChargement)).size());
    m_fondCh->setObjectName(QStringLiteral("FondCh"));
    m_fondCh->setGeometry(EnPixels(QRect(QPoint(30, 30), kTailleChargement - QSize(60, 60))));
    m_l->setObjectName(QStringLiteral("L"));
    m_l->setTextFormat(Qt::PlainText);
    m_l->setAlignment(Qt::AlignCenter);
    m_l->setGeometry(EnPixels(kPlaceL));
    m_pb->setObjectName(QStringLiteral("PB"));
    m_pb->setTextVisible(false);
    m_pb->setGeometry(EnPixels(kPlacePB));
    m_annuler->setObjectName(QStringLiteral("Annuler"));
    m_annuler->setGeometry(EnPixels(kPlaceAnnuler));
    m_annuler->setCaption(DeclarationLibelles::TextePropre(u"Annuler"));
    // The panel comes only with a report: "Annuler" stays on it from the first step to the last.
    connect(m_annuler, &Tessaro::Pavonet::Click, this, &Statistiques::Annuler_Click);
    connect(m_rapport, &RapportAPart::avance, this, &Statistiques::suivre);
    connect(m_rapport, &RapportAPart::termine, this, &Statistiques::conclure);
    m_chargement->hide();

    // Initialisation: the main panel is sized from TailleZone, the loading panel placed.
    m_chargement->setGeometry(EnPixels(ChargementInitial(EnTwips(fondCentre()->size()), kTailleChargement)));
    ChargerLib();
    RechargerFond();
}

void Statistiques::creerVue()
{
    if (m_web)
        return;
    // Made at the first show or the first report: a web view costs its engine's start,
    // which a user who never opens the statistics should not pay.
    m_web = NouvelleVueWeb(fondCentre());
    m_web->setObjectName(QStringLiteral("WebBrowser1"));
    m_web->stackUnder(m_chargement);
    // The view stays hidden under the loading panel until it has the whole report (a large
    // page loads faster unseen); the panel's bar goes on with the load. While a report is
    // being built, the view's loads are left alone.
    connect(m_web->page(), &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) {
        if (!Occupe() && (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus ||
                          info.status() == QWebEngineLoadingInfo::LoadFailedStatus))
            finirChargement();
    });
    connect(m_web, &QWebEngineView::loadProgress, this, [this](int progression) {
        if (!Occupe() && m_chargement->isVisible())
            m_pb->setValue(m_debutAffichage + (kPasBarre - m_debutAffichage) * std::clamp(progression, 0, 100) / 100);
    });
    connect(m_web->page(), &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus statut) {
                if (statut == QWebEnginePage::NormalTerminationStatus)
                    return;
                finirChargement();
                mMain::Informer(QStringLiteral("Le rapport n'a pas pu être affiché en entier : l'affichage s'est "
                                               "arrêté (mémoire insuffisante pour un rapport de cette taille ?).\n"
                                               "Il est enregistré dans %1.")
                                    .arg(QDir::toNativeSeparators(CheminStatistiques(m_programme.dossier()))));
            });
    ChargerLib();
    m_web->setGeometry(EnPixels(DisposerStatistiques(EnTwips(fondCentre()->size()), kTailleChargement).navigateur));
    m_web->show();
}

void Statistiques::ChargerLib()
{
    const TableLibelles &lib = DeclarationLibelles::Libelles();
    m_annuler->setCaption(DeclarationLibelles::TextePropre(u"Annuler"));
    const auto listes = lib.LibListes();
    for (int n = 0; n < kNombreRapports; ++n) {
        const QString texte = n == 0 ? lib[150] : listes[size_t(n)];
        m_boutons[size_t(n)]->setToolTip(texte);
        m_boutons[size_t(n)]->setAccessibleName(TrimVb(texte));
    }
    m_l->setText(lib[86]);
    m_pb->setAccessibleName(TrimVb(lib[86]));
    if (m_web)
        m_web->setAccessibleName(lib[7]);
}

void Statistiques::RechargerFond()
{
    Page::RechargerFond();
    m_fondCh->setPictureBackground(Apparence::FondCourant());
}

void Statistiques::Disposer()
{
    const DispositionStatistiques d = DisposerStatistiques(EnTwips(fondCentre()->size()), kTailleChargement);
    if (m_web)
        m_web->setGeometry(EnPixels(d.navigateur));
    m_chargement->setGeometry(EnPixels(d.chargement));
}

void Statistiques::imagesBouton(int n, bool survol)
{
    const Images &images = m_images[size_t(n)];
    m_boutons[size_t(n)]->setPicture(survol ? images.survol : images.normale);
}

bool Statistiques::Occupe() const { return m_rapport->enCours(); }

void Statistiques::Afficher()
{
    creerVue();
    if (Occupe()) {
        m_afficherApres = true;
        return;
    }
    // Both flags set: one build serves them both.
    if (Partage::StatsCalculees() && !Partage::StatsARecharger())
        return;
    repaint();
    const int index = int(m_programme.reglages().lireEntier(kSectionStatistiques, kIndex, 0, 0, kNombreRapports - 1));
    m_choix = kAucunRapport;
    for (BoutonRuban *bouton : m_boutons)
        bouton->setValue(false);
    m_boutons[size_t(index)]->setValue(true);
    // The report written last is shown again while nothing it was made from has changed.
    if (const auto decoupage =
            PageAJour(CheminStatistiques(m_programme.dossier()),
                      EmpreinteStatistiques(index, m_programme.catalogue(), DeclarationLibelles::Libelles()))) {
        m_choix = index;
        m_web->hide();
        montrerRapport(*decoupage, decoupage->elements > 0, 0);
        Partage::DefinirStatsCalculees(true);
        Partage::DefinirStatsARecharger(false);
        return;
    }
    Boutons_Click(index, true);
}

void Statistiques::BoutonStat(int n)
{
    if (n < 0 || n >= kNombreRapports || Occupe())
        return;
    m_boutons[size_t(n)]->setValue(true);
    Boutons_Click(n);
}

void Statistiques::Boutons_Click(int n, bool depuisAffichage)
{
    creerVue();
    BoutonRuban *bouton = m_boutons[size_t(n)];
    if (n == m_choix) {
        bouton->setValue(true);
        return;
    }
    const int precedent = m_choix;
    if (precedent != kAucunRapport)
        m_boutons[size_t(precedent)]->setValue(false);
    m_choix = n;
    if (bouton->Value()) {
        m_web->hide();
        EcrireEtAfficher(n, precedent, depuisAffichage);
        return;
    }
    m_programme.reglages().ecrire(kSectionStatistiques, kIndex, QString::number(n));
}

void Statistiques::EcrireEtAfficher(int n, int precedent, bool depuisAffichage)
{
    auto construction = std::make_shared<Construction>();
    construction->n = n;
    construction->precedent = precedent;
    construction->depuisAffichage = depuisAffichage;
    m_construction = construction;
    // A new report starts the bar again, over the load of the last one if it was still on.
    m_pb->setRange(0, kPasBarre);
    m_pb->setValue(0);
    // The file is closed while it still has its name: replaced, it is freed away from the window.
    RetirerPageEnParties(kNomParties);
    // The report's thread reads its own copies: a change of language meanwhile waits for the next report.
    m_rapport->lancer([construction, dossier = m_programme.dossier(), catalogue = m_programme.catalogue(),
                       libelles = DeclarationLibelles::Libelles(), locale = QLocale()](AvancementRapport &avancement) {
        FichierStatistiques fichier(dossier);
        // Taken before the catalogue is read: a write after it makes the report kept old.
        const QByteArray empreinte = EmpreinteStatistiques(construction->n, catalogue, libelles, locale);
        RapportStatistiques &rapport = construction->rapport;
        rapport = CalculerStatistiques(
            construction->n, catalogue, libelles, locale,
            [&avancement](qint64 fait, qint64 total) {
                avancement.definir(fait, total);
                return !avancement.arretDemande();
            },
            [&fichier](const QByteArray &morceau) { return fichier.ecrire(morceau); });
        // A report stopped or failed half-way is never put in place of the last one.
        construction->ok = rapport.ok && fichier.valider();
        construction->erreur = fichier.erreur().isEmpty() ? rapport.erreur : fichier.erreur();
        if (construction->ok)
            ScellerPage(fichier.chemin(), {empreinte, {}, rapport.decoupage});
    });
}

void Statistiques::montrerRapport(const DecoupagePage &decoupage, bool avecChargement, int debut)
{
    // The view shows itself once it has the report; the panel's bar follows its load.
    m_debutAffichage = debut;
    if (avecChargement) {
        montrerChargement();
        m_pb->setValue(debut);
    }
    m_decoupage = decoupage;
    AfficherPageEnParties(m_web, kNomParties, CheminStatistiques(m_programme.dossier()), decoupage,
                          QStringLiteral("entrées"));
}

void Statistiques::montrerChargement()
{
    if (m_chargement->isVisible())
        return;
    m_pb->setRange(0, kPasBarre);
    m_pb->setValue(0);
    m_chargement->show();
    m_chargement->raise();
    CentrerLegende(m_annuler); // in the font in force
    // "Annuler" under the keyboard when the view that had it goes.
    QWidget *focus = QApplication::focusWidget();
    if (isVisible() && (!focus || !focus->isVisible() || isAncestorOf(focus)))
        m_annuler->setFocus();
}

void Statistiques::finirChargement()
{
    const bool clavier = m_annuler->hasFocus();
    m_chargement->hide();
    m_web->show();
    if (clavier)
        m_web->setFocus();
}

void Statistiques::suivre(qint64 fait, qint64 total)
{
    // A dictionary without rows shows no loading panel.
    if (total <= 0)
        return;
    montrerChargement();
    m_pb->setValue(int(kPasConstruction * std::clamp(fait, qint64(0), total) / total));
}

void Statistiques::Annuler_Click()
{
    if (Occupe()) {
        m_rapport->annuler();
        return;
    }
    if (!m_chargement->isVisible() || !m_web)
        return;
    m_web->stop();
    finirChargement();
}

void Statistiques::nommerRapportMontre()
{
    const TableLibelles &lib = DeclarationLibelles::Libelles();
    mMain::AnnoncerEtat(
        DeclarationLibelles::TexteAffiche(m_choix == kAucunRapport ? lib[7] : lib.LibListes()[size_t(m_choix)]));
}

void Statistiques::conclure()
{
    const std::shared_ptr<Construction> c = std::move(m_construction);
    if (!c)
        return;
    if (c->ok) {
        m_programme.reglages().ecrire(kSectionStatistiques, kIndex, QString::number(c->n));
        montrerRapport(c->rapport.decoupage, c->rapport.entrees > 0, kPasConstruction);
        if (c->depuisAffichage) {
            Partage::DefinirStatsCalculees(true);
            Partage::DefinirStatsARecharger(false);
        }
        emit rapportEcrit(c->n);
    } else {
        // The report shown is still the previous one; a show's flags stay, for the next show.
        if (m_decoupage)
            PublierPageEnParties(kNomParties, CheminStatistiques(m_programme.dossier()), *m_decoupage,
                                 QStringLiteral("entrées"));
        finirChargement();
        m_boutons[size_t(c->n)]->setValue(false);
        m_choix = c->precedent;
        if (c->precedent != kAucunRapport)
            m_boutons[size_t(c->precedent)]->setValue(true);
        // The command named the report it asked for; the one on view is the previous one.
        if (!c->depuisAffichage)
            nommerRapportMontre();
        if (!c->rapport.annule)
            mMain::Informer(c->erreur);
    }
    if (m_afficherApres) {
        m_afficherApres = false;
        if (isVisible())
            QMetaObject::invokeMethod(this, &Statistiques::Afficher, Qt::QueuedConnection);
    }
}
