#include "Statistiques.h"

#include "Apparence.h"
#include "BoutonRuban.h"
#include "Commandes.h"
#include "DispositionStatistiques.h"
#include "FichierStatistiques.h"
#include "Libelles.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Programme.h"
#include "Questions.h"
#include "RapportStatistiques.h"
#include "Vb.h"
#include "VueWeb.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QWebEngineView>

namespace {

const QString kSectionStatistiques = QStringLiteral("Statistiques");
const QString kIndex = QStringLiteral("Index");

// The report buttons take the pictures of their commands (report 6 has none of its own).
constexpr std::array<int, kNombreRapports> kIcones{22, 23, 35, 24, 25, 36, 25};
constexpr int kCoteBouton = 32;

// The loading panel, in twips: the label and the bar inside its background.
const QSize kTailleChargement(4815, 1215);
const QRect kPlaceL(210, 210, 4335, 300);
const QRect kPlacePB(210, 690, 4335, 255);

// Long work returns to the event loop at most every 50 ms.
constexpr qint64 kRespiration = 50;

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

Statistiques::Statistiques(Programme &programme, QWidget *parent)
    : Page(programme, parent), m_chargement(new Panneau3D(fondCentre())), m_fondCh(new Panneau3D(m_chargement)),
      m_l(new QLabel(m_fondCh)), m_pb(new QProgressBar(m_fondCh))
{
    setObjectName(QStringLiteral("Statistiques"));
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
            if (!m_occupe)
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
    // The view stays hidden under the loading panel until it has the whole report.
    MontrerApresChargement(
        m_web, m_chargement, m_pb, [this] { return m_occupe; },
        [this] {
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

void Statistiques::Afficher()
{
    creerVue();
    if (m_occupe) {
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
    if (!Boutons_Click(index))
        return; // the flags stay: the next show tries again
    Partage::DefinirStatsCalculees(true);
    Partage::DefinirStatsARecharger(false);
}

void Statistiques::BoutonStat(int n)
{
    if (n < 0 || n >= kNombreRapports || m_occupe)
        return;
    m_boutons[size_t(n)]->setValue(true);
    Boutons_Click(n);
}

bool Statistiques::Boutons_Click(int n)
{
    creerVue();
    BoutonRuban *bouton = m_boutons[size_t(n)];
    if (n == m_choix) {
        bouton->setValue(true);
        return true;
    }
    const int precedent = m_choix;
    if (precedent != kAucunRapport)
        m_boutons[size_t(precedent)]->setValue(false);
    m_choix = n;
    if (bouton->Value()) {
        m_web->hide();
        if (!EcrireEtAfficher(n)) {
            // The report shown is still the previous one.
            m_web->show();
            bouton->setValue(false);
            m_choix = precedent;
            if (precedent != kAucunRapport)
                m_boutons[size_t(precedent)]->setValue(true);
            return false;
        }
    }
    m_programme.reglages().ecrire(kSectionStatistiques, kIndex, QString::number(n));
    return true;
}

bool Statistiques::EcrireEtAfficher(int n)
{
    m_occupe = true;
    QElapsedTimer chrono;
    chrono.start();
    const auto suivi = [&](int rang, int nombre) {
        if (rang == 0) {
            m_pb->setRange(0, nombre);
            m_pb->setValue(0);
            m_chargement->show();
            m_chargement->raise();
        } else if (chrono.elapsed() < kRespiration) {
            return;
        }
        m_pb->setValue(rang);
        QCoreApplication::processEvents();
        chrono.restart();
    };
    FichierStatistiques fichier(m_programme.dossier());
    const RapportStatistiques rapport =
        CalculerStatistiques(n, m_programme.catalogue(), DeclarationLibelles::Libelles(), QLocale(), suivi,
                             [&fichier](const QByteArray &morceau) { return fichier.ecrire(morceau); });
    const bool ok = rapport.ok && fichier.valider();
    const QString erreur = fichier.erreur().isEmpty() ? rapport.erreur : fichier.erreur();
    m_occupe = false;
    if (ok) {
        // The view shows itself once it has the report; the bar now follows its load.
        m_pb->setRange(0, 100);
        m_pb->setValue(0);
        AfficherPageEnParties(m_web, QStringLiteral("statistiques"), fichier.chemin(), rapport.decoupage,
                              QStringLiteral("entrées"));
        emit rapportEcrit(n);
    } else {
        m_chargement->hide();
        mMain::Informer(erreur);
    }
    if (m_afficherApres) {
        m_afficherApres = false;
        if (isVisible())
            QMetaObject::invokeMethod(this, &Statistiques::Afficher, Qt::QueuedConnection);
    }
    return ok;
}
