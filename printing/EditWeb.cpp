#include "EditWeb.h"

#include "Commandes.h"
#include "DispositionImpression.h"
#include "FrmMain.h"
#include "GestionSkins.h"
#include "ImagesBoutons.h"
#include "Libelles.h"
#include "PageWeb.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Pavonet.h"
#include "Programme.h"
#include "Questions.h"
#include "RapportAPart.h"
#include "ServeurParties.h"
#include "Vb.h"
#include "VueWeb.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QWebEngineView>

namespace {

// Interface texts of the page.
enum Libelle : int { kEditionWeb = 33, kChargementEnCours = 86 };

// The name the page's parts are served under (ServeurParties.h).
const QString kNomParties = QStringLiteral("catalogue");

// The loading panel, in twips, "Annuler" under its bar.
constexpr qint64 kLargeurChargement = 4500, kHauteurChargement = 1650;
constexpr qint64 kLargeurAnnuler = 1200, kHauteurAnnuler = 360;

void Placer(QWidget *w, qint64 gauche, qint64 haut, qint64 largeur, qint64 hauteur)
{
    w->setGeometry(PixelsDepuisTwips(gauche), PixelsDepuisTwips(haut), PixelsDepuisTwips(std::max<qint64>(0, largeur)),
                   PixelsDepuisTwips(std::max<qint64>(0, hauteur)));
}

} // namespace

// What the generation's thread leaves for the window.
struct EditWeb::Generation {
    ResultatPageWeb resultat;
    bool montrait = false; // a page was on view before
};

EditWeb::EditWeb(Programme &programme, QWidget *parent)
    : PageEditWeb(programme, parent), m_generation(new RapportAPart(this))
{
    setObjectName(QStringLiteral("EditWeb"));
    AfficherApresMoteurWeb();
    m_chargement = new Panneau3D(fondCentre());
    m_chargement->setObjectName(QStringLiteral("Chargement"));
    m_chargement->setBackColor(QColor(0x50, 0x5A, 0x6E));
    m_fond3 = new Panneau3D(m_chargement);
    m_fond3->setObjectName(QStringLiteral("Fond3"));
    m_fond3->setBackColor(QColor(0xEC, 0xEC, 0xEC));
    Placer(m_fond3, 30, 30, kLargeurChargement - 60, kHauteurChargement - 60);
    m_l2 = new QLabel(m_fond3);
    m_l2->setObjectName(QStringLiteral("L(2)"));
    m_l2->setTextFormat(Qt::PlainText);
    Placer(m_l2, 150, 180, kLargeurChargement - 360, 300);
    m_pb = new QProgressBar(m_fond3);
    m_pb->setObjectName(QStringLiteral("PB"));
    m_pb->setTextVisible(false);
    Placer(m_pb, 150, 630, kLargeurChargement - 360, 300);
    m_annuler = new Tessaro::Pavonet(m_fond3);
    m_annuler->setObjectName(QStringLiteral("Annuler"));
    m_annuler->setCaption(DeclarationLibelles::TextePropre(u"Annuler"));
    Placer(m_annuler, (kLargeurChargement - 60 - kLargeurAnnuler) / 2, 1080, kLargeurAnnuler, kHauteurAnnuler);
    m_annuler->hide();
    connect(m_annuler, &Tessaro::Pavonet::Click, m_generation, &RapportAPart::annuler);
    connect(m_generation, &RapportAPart::avance, m_pb,
            [this](qint64 fait, qint64 total) { MontrerAvancement(m_pb, fait, total); });
    connect(m_generation, &RapportAPart::termine, this, &EditWeb::conclure);
    m_chargement->hide();

    Partage::DefinirNomInterfaceWeb(
        m_programme.reglages().lire(QStringLiteral("SKINS"), QStringLiteral("INTERFACEWEB"), QStringLiteral("01")));
    ChargerLib();
    Disposer();
}

void EditWeb::creerVue()
{
    if (m_wb)
        return;
    // Made at the first show or the first "GENERWEB": a web view costs its engine's start,
    // which a user who never opens this page should not pay.
    m_wb = NouvelleVueWeb(fondCentre());
    m_wb->setObjectName(QStringLiteral("WB"));
    m_wb->stackUnder(m_chargement);
    // Shown only once a page was made.
    m_wb->hide();
    // The view shows itself once it has a new page.
    MontrerApresChargement(
        m_wb, m_chargement, m_pb, [this] { return GenerationEnCours(); },
        [this] {
            mMain::Informer(
                QStringLiteral("Le catalogue n'a pas pu être affiché en entier : l'affichage s'est "
                               "arrêté (mémoire insuffisante pour une page de cette taille ?).\n"
                               "Il est enregistré dans %1.")
                    .arg(QDir::toNativeSeparators(m_programme.dossier().fichier(QLatin1String(kPageWebGeneree)))));
        });
    ChargerLib();
    Disposer();
}

void EditWeb::ChargerLib()
{
    m_l2->setText(Lib()[kChargementEnCours]);
    m_pb->setAccessibleName(TrimVb(Lib()[kChargementEnCours]));
    m_annuler->setCaption(DeclarationLibelles::TextePropre(u"Annuler"));
    if (m_wb)
        m_wb->setAccessibleName(DeclarationLibelles::TexteAffiche(Lib()[kEditionWeb]));
}

void EditWeb::RechargerFond()
{
    Page::RechargerFond();
    m_fond3->setPictureBackground(fondCentre()->PictureBackground());
}

QString EditWeb::ModeleAUtiliser()
{
    const QString connu = GestionSkins::ModeleWebConnu(Partage::NomInterfaceWeb());
    return connu.isEmpty() ? QLatin1String(kModeleWebParDefaut) : connu;
}

qint64 EditWeb::ReductionHauteur() const { return Partage::TailleZone().isEmpty() ? 0 : kHauteurSousBarre; }

void EditWeb::Disposer()
{
    const TailleTwips t = TaillePage();
    const qint64 largeur = t.largeur, hauteur = t.hauteur - ReductionHauteur();
    if (m_wb)
        Placer(m_wb, 50, 50, largeur - 150, hauteur - 100);
    Placer(m_chargement, DivEntiere(double(largeur - kLargeurChargement), 2),
           DivEntiere(double(hauteur - kHauteurChargement), 2), kLargeurChargement, kHauteurChargement);
}

bool EditWeb::GenerationEnCours() const { return m_enCours != nullptr; }

void EditWeb::Afficher()
{
    creerVue();
    // The first show makes the page, once the main window has finished switching to it; so
    // does the show after a page was stopped by leaving this one.
    if ((m_pageFaite && !m_aRefaire) || GenerationEnCours() || m_generationDemandee)
        return;
    if (m_aRefaire) {
        m_aRefaire = false;
        m_generationDemandee = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_generationDemandee = false;
                if (isVisible())
                    ChargerTemplate();
            },
            Qt::QueuedConnection);
        return;
    }
    // Unless the page written last is still true: a start on this page then writes nothing.
    if (const auto decoupage = PageWebAJour(m_programme.dossier(), ModeleAUtiliser(), m_programme.catalogue(), Lib())) {
        m_pageFaite = true;
        montrerPage(*decoupage);
        return;
    }
    m_generationDemandee = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_generationDemandee = false;
            if (isVisible() && !m_pageFaite)
                ChargerTemplate();
        },
        Qt::QueuedConnection);
}

void EditWeb::ChargerTemplate()
{
    if (GenerationEnCours())
        return;
    creerVue();
    m_enCours = std::make_shared<Generation>();
    m_enCours->montrait = !m_wb->isHidden();
    activerCommandes(false);
    m_wb->hide();
    // The file is closed while it still has its name: replaced, it is freed away from the window.
    RetirerPageEnParties(kNomParties);
    GenererPageWeb();
}

void EditWeb::GenererPageWeb()
{
    // A bar that says how far, never the busy one: its endless repaints cost more than the work.
    m_pb->setRange(0, 1);
    m_pb->setValue(0);
    m_chargement->show();
    m_chargement->raise();
    CentrerLegende(m_annuler); // in the font in force
    m_annuler->show();
    // "Annuler" under the keyboard when the view that had it goes.
    QWidget *focus = QApplication::focusWidget();
    if (isVisible() && (!focus || !focus->isVisible() || isAncestorOf(focus)))
        m_annuler->setFocus();
    // The generation's thread works on its own copies: a change of template or language
    // meanwhile waits for the next "Raffraichir".
    m_generation->lancer([generation = m_enCours, dossier = m_programme.dossier(), modele = ModeleAUtiliser(),
                          catalogue = m_programme.catalogue(), libelles = Lib()](AvancementRapport &avancement) {
        generation->resultat =
            ::GenererPageWeb(dossier, modele, catalogue, libelles, [&avancement](qint64 fait, qint64 total) {
                avancement.definir(fait, total);
                return !avancement.arretDemande();
            });
    });
}

void EditWeb::conclure()
{
    const std::shared_ptr<Generation> g = std::move(m_enCours);
    m_annuler->hide();
    if (!g)
        return;
    const ResultatPageWeb &r = g->resultat;
    if (r.ok) {
        m_pageFaite = true;
        montrerPage(r.decoupage);
    } else {
        // A page that could not be made, or was stopped, leaves the last one on view; one
        // stopped because the user left this page is made when the user is back.
        if (r.annulee && m_generation->pageQuittee()) {
            if (isVisible())
                QMetaObject::invokeMethod(this, &EditWeb::ChargerTemplate, Qt::QueuedConnection);
            else
                m_aRefaire = true;
        }
        m_chargement->hide();
        if (g->montrait) {
            if (m_decoupage)
                PublierPageEnParties(kNomParties, m_programme.dossier().fichier(QLatin1String(kPageWebGeneree)),
                                     *m_decoupage, QStringLiteral("films"));
            m_wb->show();
        }
        if (!r.annulee)
            mMain::Informer(r.erreur);
    }
    activerCommandes(true);
}

void EditWeb::montrerPage(const DecoupagePage &decoupage)
{
    // The view shows itself once it has the page; the panel's bar follows its load.
    m_pb->setRange(0, 100);
    m_pb->setValue(0);
    m_chargement->show();
    m_chargement->raise();
    m_decoupage = decoupage;
    AfficherPageEnParties(m_wb, kNomParties, m_programme.dossier().fichier(QLatin1String(kPageWebGeneree)), decoupage,
                          QStringLiteral("films"));
}

void EditWeb::activerCommandes(bool actives)
{
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *fenetre = qobject_cast<FrmMain *>(w)) {
            for (const char *cle : {"GENERWEB", "INTERFACEWEB2"})
                if (Commande *c = fenetre->commandes().commande(QLatin1String(cle)))
                    c->setEnabled(actives);
            return;
        }
}
