#include "FrmReconstruction.h"

#include "DossierProgramme.h"
#include "Habillage.h"
#include "ImagesBoutons.h"
#include "Panneau3D.h"
#include "Pavonet.h"
#include "Programme.h"

#include <QLabel>
#include <QProgressBar>
#include <QThread>

#include <algorithm>

namespace {

// The question box's design size: the wait follows its question in the same place.
constexpr qint64 kLargeurAttente = 5730, kHauteurAttente = 2805;

std::function<void(FrmReconstruction &)> &observateur()
{
    static std::function<void(FrmReconstruction &)> o;
    return o;
}

} // namespace

void FrmReconstruction::DefinirObservateur(std::function<void(FrmReconstruction &)> o) { observateur() = std::move(o); }

FrmReconstruction::FrmReconstruction(const DossierProgramme &dossier, const Reglages &reglages, QWidget *parent)
    : FenetreHabillee(QStringLiteral("FrmReconstruction"), kLargeurAttente, kHauteurAttente, parent), m_dossier(dossier)
{
    setWindowTitle(QStringLiteral("Reconstruction du catalogue"));
    preparerBoite(QColor(224, 224, 224));

    QWidget *centre = Fond(0);
    m_etat = new QLabel(centre);
    m_etat->setObjectName(QStringLiteral("Etat"));
    m_etat->setTextFormat(Qt::PlainText);
    m_etat->setWordWrap(true);
    m_etat->setAlignment(Qt::AlignCenter);
    m_etat->setAccessibleName(QStringLiteral("État"));
    placer(m_etat, 480, 240, 4800, 840);
    m_progression = new QProgressBar(centre);
    m_progression->setObjectName(QStringLiteral("Progression"));
    m_progression->setAccessibleName(QStringLiteral("Progression de la reconstruction"));
    m_progression->setFormat(QStringLiteral("%p %"));
    m_progression->setRange(0, 0);
    placer(m_progression, 480, 1200, 4800, 300);
    m_annuler = new Tessaro::Pavonet(centre);
    m_annuler->setObjectName(QStringLiteral("Annuler"));
    m_annuler->setCaption(QStringLiteral("Annuler"));
    placer(m_annuler, 2160, 1680, 1455, 495);
    connect(m_annuler, &Tessaro::Pavonet::Click, this, &FrmReconstruction::reject);

    Titre(1)->setCaption(QStringLiteral("  ") + Programme::titre());
    mMain::PreparerFenetre(*this, reglages);
    mMain::HabillerFenetre(*this);
    QFont f = m_annuler->Font();
    f.setFamily(QStringLiteral("tahoma"));
    m_annuler->setFont(f);
    DisposerBouton(m_annuler, ImageNon());
    m_annuler->setFocus();

    m_etat->setText(QStringLiteral("Reconstruction du catalogue en cours, veuillez patienter ..."));
    m_minuterie.setInterval(100);
    connect(&m_minuterie, &QTimer::timeout, this, &FrmReconstruction::suivre);
}

FrmReconstruction::~FrmReconstruction()
{
    // A window that goes first stops the rebuild and waits for its thread (a stop of the
    // program while it runs): no file is left half written beside the catalogue.
    if (m_fil) {
        m_suivi.annulee = true;
        m_fil->wait();
        delete m_fil;
        if (!m_termine)
            General::AbandonnerCatalogueRecupere(m_resultat);
    }
}

void FrmReconstruction::showEvent(QShowEvent *evenement)
{
    FenetreHabillee::showEvent(evenement);
    if (m_fil)
        return;
    m_fil = QThread::create([this] { m_resultat = General::RecupererCatalogue(m_dossier, &m_suivi, &m_erreur); });
    connect(m_fil, &QThread::finished, this, &FrmReconstruction::terminer, Qt::QueuedConnection);
    m_fil->start();
    m_minuterie.start();
    // Once the window's event loop runs: a window closed before it would never end it.
    if (observateur())
        QMetaObject::invokeMethod(
            this, [this] { observateur()(*this); }, Qt::QueuedConnection);
}

void FrmReconstruction::suivre()
{
    if (m_suivi.annulee)
        return;
    // The rows read take the bar to 80 %, the indexes to 95 %, the check to its end. Rows that
    // cannot be read are in the count but never read: the reading ends short of its share.
    constexpr int kLecture = 800, kIndex = 950, kFin = 1000;
    const int etape = m_suivi.etape.load();
    int valeur = -1;
    if (etape == SuiviRecuperation::Lecture) {
        const qint64 prevues = m_suivi.lignesPrevues.load();
        if (prevues > 0)
            valeur = int(std::min(m_suivi.lignesFaites.load(), prevues) * kLecture / prevues);
    } else if (etape == SuiviRecuperation::Index) {
        const int prevus = std::max(1, m_suivi.indexPrevus.load());
        valeur = kLecture + m_suivi.indexFaits.load() * (kIndex - kLecture) / prevus;
    } else if (etape == SuiviRecuperation::Verification) {
        valeur = kIndex;
    }
    if (valeur >= 0) {
        m_progression->setRange(0, kFin);
        m_progression->setValue(valeur);
    }
    if (etape >= SuiviRecuperation::Index && !m_verification) {
        m_verification = true;
        m_etat->setText(QStringLiteral("Vérification du catalogue reconstruit, veuillez patienter ..."));
    }
    m_progression->setAccessibleDescription(m_progression->text());
}

void FrmReconstruction::reject()
{
    const bool dejaDemandee = m_suivi.annulee.exchange(true);
    if (!m_fil || m_fil->isFinished()) {
        FenetreHabillee::reject();
        return;
    }
    if (dejaDemandee)
        return;
    m_annuler->setEnabled(false);
    m_etat->setText(QStringLiteral("Annulation en cours..."));
}

void FrmReconstruction::terminer()
{
    m_minuterie.stop();
    if (!m_suivi.annulee) {
        m_progression->setRange(0, 1000);
        m_progression->setValue(1000);
    }
    m_fil->wait();
    // From here the rebuilt file is the caller's.
    m_termine = true;
    // A cancel asked as the rebuild ended still wins: nothing replaces the catalogue.
    if (m_suivi.annulee && !m_resultat.chemin.isEmpty()) {
        General::AbandonnerCatalogueRecupere(m_resultat);
        m_resultat.chemin.clear();
    }
    if (m_suivi.annulee)
        m_resultat.annulee = true;
    if (m_resultat.chemin.isEmpty())
        FenetreHabillee::reject();
    else
        accept();
}
