#include "EditWeb.h"

#include "Commandes.h"
#include "DispositionImpression.h"
#include "FrmMain.h"
#include "GestionSkins.h"
#include "Libelles.h"
#include "PageWeb.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Programme.h"
#include "Questions.h"
#include "Vb.h"
#include "VueWeb.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QWebEngineView>

namespace {

// Interface texts of the page.
enum Libelle : int { kEditionWeb = 33, kChargementEnCours = 86 };

// The loading panel, in twips.
constexpr qint64 kLargeurChargement = 4500, kHauteurChargement = 1230;

void Placer(QWidget *w, qint64 gauche, qint64 haut, qint64 largeur, qint64 hauteur)
{
    w->setGeometry(PixelsDepuisTwips(gauche), PixelsDepuisTwips(haut), PixelsDepuisTwips(std::max<qint64>(0, largeur)),
                   PixelsDepuisTwips(std::max<qint64>(0, hauteur)));
}

} // namespace

EditWeb::EditWeb(Programme &programme, QWidget *parent) : PageEditWeb(programme, parent)
{
    setObjectName(QStringLiteral("EditWeb"));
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
        m_wb, m_chargement, m_pb, [this] { return m_enCours; },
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

void EditWeb::Afficher()
{
    creerVue();
    // The first show makes the page, once the main window has finished switching to it.
    if (m_pageFaite || m_enCours || m_generationDemandee)
        return;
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
    if (m_enCours)
        return;
    creerVue();
    m_enCours = true;
    activerCommandes(false);
    const bool montrait = !m_wb->isHidden();
    m_wb->hide();
    DecoupagePage decoupage;
    const bool faite = GenererPageWeb(decoupage);
    m_enCours = false;
    if (faite) {
        m_pageFaite = true;
        // The view shows itself once it has the page.
        m_pb->setRange(0, 100);
        m_pb->setValue(0);
        AfficherPageEnParties(m_wb, QStringLiteral("catalogue"),
                              m_programme.dossier().fichier(QLatin1String(kPageWebGeneree)), decoupage,
                              QStringLiteral("films"));
    } else {
        // A page that could not be made leaves the last one on view.
        if (montrait)
            m_wb->show();
    }
    activerCommandes(true);
}

bool EditWeb::GenererPageWeb(DecoupagePage &decoupage)
{
    m_pb->setRange(0, 0);
    m_chargement->show();
    m_chargement->raise();
    // The window keeps painting while the page is written: a pause at the start (the
    // panel shows at once), then one every 50 ms.
    QElapsedTimer chrono;
    const auto suivi = [this, &chrono](qint64 fait, qint64 total) {
        if (total > 0) {
            const int maximum = int(std::min<qint64>(total - 1, std::numeric_limits<int>::max()));
            if (m_pb->maximum() != maximum)
                m_pb->setRange(0, maximum);
            m_pb->setValue(int(std::min<qint64>(fait, maximum)));
        }
        if (!chrono.isValid() || chrono.elapsed() >= 50) {
            QCoreApplication::processEvents();
            chrono.start();
        }
    };
    const ResultatPageWeb r =
        ::GenererPageWeb(m_programme.dossier(), ModeleAUtiliser(), m_programme.catalogue(), Lib(), suivi);
    if (!r.ok) {
        m_chargement->hide();
        mMain::Informer(r.erreur);
    }
    decoupage = r.decoupage;
    return r.ok;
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
