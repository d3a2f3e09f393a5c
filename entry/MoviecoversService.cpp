// The film-sheet service page's work with the service and the files: the title list
// loaded and renewed, a title's sheet fetched, a sheet archive loaded from disk.

#include "AttenteSansSaisie.h"
#include "DezipperArchive.h"
#include "FrmMain.h"
#include "Libelles.h"
#include "ListeTitres.h"
#include "ModeleTitres.h"
#include "Moviecovers.h"
#include "Panneau3D.h"
#include "Pavonet.h"
#include "Programme.h"
#include "Questions.h"
#include "ServiceFiches.h"
#include "TravailAPart.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTimer>

#include <atomic>

namespace {

constexpr int kLibelleFiltreZip = 333; // "Tous les fichiers ZIP de moviecovers"
constexpr int kSuiviBarreMs = 50;      // how often the bar shows where the list read is

const QString kSectionSettings = QStringLiteral("Settings");
const QString kCleZipDefaut = QStringLiteral("ZipDefaut");

} // namespace

// While the page works, no handler of the page starts another piece of work; a download
// also takes the page's input away until it ends, whatever way it ends.
class Moviecovers::Occupation {
public:
    Occupation(Moviecovers &page, bool desactiver) : m_page(page), m_desactiver(desactiver)
    {
        m_page.m_occupe = true;
        if (m_desactiver)
            m_page.fondCentre()->setEnabled(false);
    }
    ~Occupation()
    {
        if (m_desactiver)
            m_page.fondCentre()->setEnabled(true);
        m_page.m_chargement->hide();
        m_page.m_occupe = false;
    }
    Occupation(const Occupation &) = delete;
    Occupation &operator=(const Occupation &) = delete;

private:
    Moviecovers &m_page;
    bool m_desactiver;
};

namespace {

// Input on its way to the button, or to a window where it would reach it.
SaisiePermise::Test SaisieVers(QWidget *bouton)
{
    return [bouton = QPointer<QWidget>(bouton)](QObject *receveur, QEvent *evenement) {
        if (!bouton || !bouton->isVisible() || !bouton->isEnabled())
            return false;
        const auto dansBouton = [&bouton](QWidget *w) { return w && (w == bouton || bouton->isAncestorOf(w)); };
        if (receveur->isWidgetType())
            return dansBouton(static_cast<QWidget *>(receveur));
        if (!receveur->isWindowType())
            return false;
        switch (evenement->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return dansBouton(
                QApplication::widgetAt(static_cast<QMouseEvent *>(evenement)->globalPosition().toPoint()));
        case QEvent::KeyPress:
        case QEvent::KeyRelease: return dansBouton(QApplication::focusWidget());
        default: return false;
        }
    };
}

} // namespace

void Moviecovers::etat(const QString &texte)
{
    m_fond2->setCaption(texte);
    if (m_ligneEtat)
        m_ligneEtat(texte);
    else if (auto *f = qobject_cast<FrmMain *>(window()))
        f->texteEtat(texte);
}

template <typename Travail> auto Moviecovers::avecAnnulation(Travail travail)
{
    m_annuler->show();
    m_annuler->raise();
    m_annuler->setFocus();
    const SaisiePermise permise(SaisieVers(m_annuler));
    const auto fin = qScopeGuard([this] { m_annuler->hide(); });
    return travail();
}

void Moviecovers::montrerChargement(bool barre)
{
    m_pb->setVisible(barre);
    m_chargement->show();
    m_chargement->raise();
}

void Moviecovers::ChargerMovieCovers()
{
    if (m_occupe)
        return;
    const Occupation occupation(*this, false);
    chargerListe();
}

QString Moviecovers::EmpreinteListe() const
{
    const QFileInfo info(m_programme.dossier().fichier(QLatin1String(kFichierListeTitres)));
    if (!info.isFile())
        return {};
    return QStringLiteral("%1 %2 %3")
        .arg(info.size())
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(info.metadataChangeTime().toMSecsSinceEpoch());
}

void Moviecovers::chargerListe()
{
    fondCentre()->hide();
    // The list shown goes with the reader, which frees it first.
    ListeTitres ancienne = m_titres->vider();
    m_empreinteListe = EmpreinteListe();
    if (!QFileInfo(m_programme.dossier().fichier(QLatin1String(kFichierListeTitres))).isFile()) {
        fondCentre()->show();
        return;
    }
    m_pb->setValue(0);
    montrerChargement(true);
    // Read apart: the window keeps painting and answering however long the file takes, and
    // the bar follows the reader.
    std::atomic<int> avance{0};
    QTimer suivi;
    connect(&suivi, &QTimer::timeout, this, [this, &avance] { m_pb->setValue(avance.load()); });
    suivi.start(kSuiviBarreMs);
    ListeTitres liste = ExecuterAPart([dossier = m_programme.dossier(), &avance, &ancienne] {
        ancienne = {};
        return LireListeTitres(dossier, [&avance](qint64 lus, qint64 taille) {
            avance.store(taille > 0 ? int(std::min<qint64>(100, 10 + 100 * lus / taille)) : 100);
        });
    });
    suivi.stop();
    const QString erreur = liste.erreur;
    m_titres->remplir(std::move(liste));
    m_chargement->hide();
    AfficherNombre();
    fondCentre()->show();
    if (!erreur.isEmpty())
        mMain::Informer(erreur);
}

void Moviecovers::TelechargerMovie(int ligne)
{
    const Occupation occupation(*this, true);
    bool panneau = false;
    const auto afficher = [&](const QString &texte) {
        if (!std::exchange(panneau, true))
            montrerChargement(false);
        etat(texte);
    };
    const ResultatFiche fiche = avecAnnulation([&] {
        return TelechargerFiche(m_programme.dossier(), m_titres->titre(ligne),
                                LireParametresService(m_programme.reglages()), DemanderEcrasement, afficher);
    });
    if (fiche.issue == IssueFiche::Telechargee)
        m_titres->definirFiche(ligne, true);
    else if (fiche.issue == IssueFiche::Echec)
        mMain::Informer(fiche.message);
}

void Moviecovers::TelechargerMovieTxt()
{
    {
        const Occupation occupation(*this, true);
        montrerChargement(false);
        const ResultatListe liste = avecAnnulation([this] {
            return MettreAJourListeTitres(m_programme.dossier(), LireParametresService(m_programme.reglages()),
                                          [this](const QString &texte) { etat(texte); });
        });
        if (!liste.reussi) {
            etat(Texte(kLibMiseAJourEchouee));
            mMain::Informer(liste.message);
            return;
        }
        etat(QLatin1Char(' ') + Texte(kLibRechargement));
        chargerListe();
        etat(QLatin1Char(' ') + Texte(kLibListeChargee));
    }
    if (m_titres->rowCount() > 0)
        selectionnerEtMontrer(0);
}

void Moviecovers::Dezipper_Click()
{
    Reglages &reglages = m_programme.reglages();
    const QString zipDefaut = reglages.lire(kSectionSettings, kCleZipDefaut, QStringLiteral("Zip"));
    QString dossier = zipDefaut;
    if (zipDefaut.compare(QLatin1String("Zip"), Qt::CaseInsensitive) == 0) {
        dossier = m_programme.dossier().fichier(QLatin1String(kDossierZip));
        QDir().mkpath(dossier);
    }
    const QString filtre = Texte(kLibelleFiltreZip) + QStringLiteral(" (*.zip)");
    const QString archive = m_choixArchive ? m_choixArchive(this, dossier, filtre)
                                           : QFileDialog::getOpenFileName(this, QString(), dossier, filtre);
    if (archive.isEmpty())
        return;
    reglages.ecrire(kSectionSettings, kCleZipDefaut, QFileInfo(archive).absolutePath() + QLatin1Char('/'));
    reglages.enregistrer();

    int ligne = -1;
    {
        const Occupation occupation(*this, true);
        etat(Texte(kLibDebutDecompression));
        const ResultatArchive resultat = ChargerArchiveFiche(m_programme.dossier(), archive, DemanderEcrasement);
        if (!resultat.reussi) {
            const QString echec = DeclarationLibelles::RemplacerValeur(Texte(kLibDecompressionEchouee), resultat.titre);
            etat(echec);
            mMain::Informer(echec + QStringLiteral("\nAucun film n'a été importé.\n") + resultat.message);
            return;
        }
        etat(Texte(kLibDecompressionReussie));
        ligne = m_titres->ajouter(resultat.titre);
        m_titres->definirFiche(ligne, true);
        AfficherNombre();
    }
    choisirLigne(ligne);
    m_liste1->setFocus();
    Liste1_Click();
    // The film of an archive loaded by hand goes into the catalogue at once.
    Export_Click();
}
