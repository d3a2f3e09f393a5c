#include "Demarrage.h"

#include "BarreCommandes.h"
#include "CatalogueAuDemarrage.h"
#include "ClesRejouees.h"
#include "CommandesApparence.h"
#include "DossierProgramme.h"
#include "FichierBase.h"
#include "FichiersCatalogue.h"
#include "FilsProgramme.h"
#include "General.h"
#include "GestionSkins.h"
#include "Libelles.h"
#include "Page.h"
#include "PageGardee.h"
#include "Partage.h"
#include "Programme.h"
#include "Questions.h"
#include "RaisonsSysteme.h"
#include "Reglages.h"
#include "SignalArret.h"
#include "Vb.h"
#include "VerificationCatalogue.h"
#include "Verrous.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSessionManager>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace mMain {

namespace {

bool g_arrete = false;

// Processor time of the process so far (user and system, every thread, ms).
double TempsProcesseur()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The running marker: its own settings file, removed whole at the stop.
void SupprimerMarqueur() { Reglages(Reglages::fichierDe(QStringLiteral("Quarn"))).supprimerTout(); }

} // namespace

QStringList FichiersTemporaires()
{
    // The HTML catalogue "templates/temp.htm" stays when it is kept, with its seal: the next
    // start shows it again rather than write it again while the catalogue has not changed.
    return {QStringLiteral("temp.bmp"), QStringLiteral("sel.bmp")};
}

Placement PlacementAEnregistrer(const FrmMain &fenetre)
{
    Placement p;
    // A minimised window comes back as it was before: maximised or normal.
    p.etat = fenetre.EstMaximisee() ? 2 : 0;
    const QRect normal = fenetre.GeometrieNormale();
    p.gauche = TwipsDepuisPixels(normal.x());
    p.haut = TwipsDepuisPixels(normal.y());
    p.largeur = TwipsDepuisPixels(normal.width());
    p.hauteur = TwipsDepuisPixels(normal.height());
    return p;
}

void Arreter(FrmMain &fenetre, Programme &programme)
{
    const Placement placement = PlacementAEnregistrer(fenetre);
    fenetre.hide();
    Reglages &r = programme.reglages();
    r.ecrire(QStringLiteral("Screen"), QStringLiteral("WindowState"), QString::number(placement.etat));
    if (placement.etat != 2) {
        r.ecrire(QStringLiteral("Screen"), QStringLiteral("Left"), QString::number(placement.gauche));
        r.ecrire(QStringLiteral("Screen"), QStringLiteral("Top"), QString::number(placement.haut));
        r.ecrire(QStringLiteral("Screen"), QStringLiteral("Width"), QString::number(placement.largeur));
        r.ecrire(QStringLiteral("Screen"), QStringLiteral("Height"), QString::number(placement.hauteur));
    }
    r.enregistrer();
    if (BarreCommandes *outils = fenetre.cmdBar(0))
        outils->afficherBarre(QString());
    SupprimerMarqueur();
    for (const QString &nom : FichiersTemporaires()) {
        const QString chemin = programme.dossier().fichier(nom);
        if (QFileInfo(chemin).isFile())
            QFile::remove(chemin);
    }
    RetirerPageNonGardee(programme.dossier().fichier(QStringLiteral("templates/temp.htm")));
    // Written last: a later write of this session would make it stale.
    ScellerCatalogue(programme.dossier().fichier(QLatin1String(General::kNomCatalogue)));
    LibererVerrous();
    fenetre.AccepterFermeture();
    // Start-up reads the flag: a stop before the event loop runs ends the program too.
    g_arrete = true;
    QApplication::exit(0);
}

bool ArretEffectue() { return g_arrete; }

void SuivreEtape(const char *etape)
{
    static const bool suivi = qEnvironmentVariableIsSet("CINELARIX_SUIVI_DEMARRAGE");
    if (suivi)
        std::fprintf(stderr, "etape %s\n", etape);
}

int Main(QApplication &application, const QByteArrayList &arguments, const FrmMain::FabriquePage &fabrique,
         const FrmMain::Fenetres &fenetres)
{
    g_arrete = false;
    QString erreur;
    const QString chemin = DossierProgramme::choisir(arguments, &erreur);
    if (chemin.isEmpty()) {
        MessageSysteme(erreur);
        return 1;
    }
    const DossierProgramme dossier(chemin);

    // The texts come first, only read, so that even the single-instance message has its text.
    QString erreurTextes;
    bool textesLus = DeclarationLibelles::ChargerLibelles(dossier, &erreurTextes);
    const TableLibelles &lib = DeclarationLibelles::Libelles();

    // The locks come before anything is written: a second copy changes nothing.
    const Verrou instance = PrendreVerrouInstance();
    if (instance.etat == Verrou::Etat::TenuAilleurs) {
        MessageSysteme(DeclarationLibelles::RemplacerValeur(lib[190], Programme::titre()));
        return 0;
    }
    struct Liberation {
        ~Liberation() { LibererVerrous(); }
    } liberation;
    QString raison;
    if (!CreerDossier(dossier.chemin(), &raison)) {
        MessageSysteme(
            QStringLiteral("Le dossier du programme %1 ne peut pas être créé : %2.").arg(dossier.chemin(), raison));
        return 1;
    }
    const Verrou verrouDossier = PrendreVerrouDossier(dossier.chemin());
    if (verrouDossier.etat == Verrou::Etat::TenuAilleurs) {
        MessageSysteme(QStringLiteral("Le dossier %1 est déjà utilisé par un autre Cinelarix (%2).")
                           .arg(dossier.chemin(), verrouDossier.raison));
        return 0;
    }
    const bool dossierInscriptible = verrouDossier.pris();
    bool prepare = true;
    if (dossierInscriptible) {
        // What the copies of a run that was stopped left beside the catalogue and the friends'
        // copies ("amis") goes; the folder's lock says no other run is using them.
        General::NettoyerProvisoires(dossier);
        prepare = General::PreparerDossierProgramme(dossier, DossierProgramme::dossierLivre(), &erreur);
        textesLus = DeclarationLibelles::ChargerLibelles(dossier, &erreurTextes);
    }

    Programme programme(dossier, std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
    // Until here SIGTERM ends the process as the system does: what was written is written
    // whole (copies renamed into place). From here on the stop removes the marker.
    SignalArret signalArret(Reglages::fichierDe(QStringLiteral("Quarn")));
    {
        Reglages marqueur(Reglages::fichierDe(QStringLiteral("Quarn")));
        marqueur.ecrire(QStringLiteral("Param"), QStringLiteral("ok"), QStringLiteral("ok"));
        marqueur.enregistrer();
    }
    // Until the window exists, a stop only undoes what start-up did.
    FrmMain *principale = nullptr;
    const bool mesureArret = qEnvironmentVariableIsSet("CINELARIX_MESURE_DEMARRAGE");
    auto arreter = [&principale, &programme, mesureArret] {
        if (g_arrete)
            return;
        // The measure says whether the lists were still being read behind the window.
        if (mesureArret) {
            std::printf("arret %d\n", FilsProgramme::LectureEnCours() ? 1 : 0);
            std::fflush(stdout);
        }
        if (principale) {
            Arreter(*principale, programme);
            return;
        }
        SupprimerMarqueur();
        g_arrete = true;
        QApplication::exit(0);
    };
    InstallerQuestion(programme, nullptr, arreter);
    QObject::connect(&signalArret, &SignalArret::arretDemande, &signalArret, arreter);
    // Before the event loop runs, a stop is looked at between the steps of start-up; true
    // once it ran.
    auto arretDemande = [&arreter] {
        if (SignalArret::recu())
            arreter();
        return g_arrete;
    };
    if (arretDemande())
        return 0;

    // Each folder that cannot be written is told once.
    if (instance.etat == Verrou::Etat::Erreur)
        Informer(QStringLiteral("Les réglages de Cinelarix ne peuvent pas être enregistrés dans %1 : %2.")
                     .arg(QFileInfo(Reglages::fichierDe(QStringLiteral("Cinelarix"))).absolutePath(), instance.raison));
    if (!dossierInscriptible)
        Informer(QStringLiteral("Rien ne pourra être enregistré dans le dossier du programme %1 : %2.")
                     .arg(dossier.chemin(), verrouDossier.raison));
    else if (!prepare)
        Informer(erreur);
    if (!textesLus)
        Informer(erreurTextes);

    // The catalogue is looked at, then brought to the current format, before anything reads it.
    if (arretDemande())
        return 0;
    SuivreEtape("verification");
    const IssueCatalogue issue = PreparerCatalogue(programme, dossierInscriptible);
    if (issue == IssueCatalogue::Quitter || arretDemande()) {
        SupprimerMarqueur();
        return 0;
    }
    SuivreEtape("mise-a-jour");
    if (issue == IssueCatalogue::Continuer)
        General::MettreAJourBase(programme.catalogue());
    if (arretDemande())
        return 0;

    SuivreEtape("fenetre");
    FrmMain fenetre(programme, fabrique, fenetres);
    principale = &fenetre;
    InstallerQuestion(programme, &fenetre, arreter);
    QObject::connect(&fenetre, &FrmMain::quitterDemande, &fenetre, [] { DemanderQuitter(); });
    // The end of the session stops the program without a question.
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &fenetre,
                     [arreter](QSessionManager &) { arreter(); });
    if (arretDemande())
        return 0;
    SuivreEtape("chargement");
    if (!fenetre.Charger(ListerApparence(dossier))) {
        fenetre.AccepterFermeture();
        return 0;
    }
    if (arretDemande())
        return 0;
    TraduireTout(fenetre);
    Partage::DefinirPlaylistAMettreAJour(true);
    Partage::DefinirNumFond(int(Val(ApparenceARejouer(programme.reglages(), GenreApparence::Fond).mid(6))) + 1);
    GestionSkins::ChargerFond(dossier, Partage::NumFond());
    GestionSkins::RechargerFonds(fenetre);
    if (arretDemande())
        return 0;
    SuivreEtape("affichage");
    fenetre.show();
    if (arretDemande())
        return 0;
    // The start-up benchmark times the program from outside: once the window is painted with
    // its first list it says so on the standard output ("affiche"), with the processor time it
    // took (user and system, ms), the list reader's apart; with "listes", once the lists read
    // behind the window are in place too, it says "listes" with the processor time of the
    // whole process so far. It then stops as a user's close does.
    const QByteArray mesure = qgetenv("CINELARIX_MESURE_DEMARRAGE");
    if (!mesure.isEmpty())
        QTimer::singleShot(0, &fenetre, [&fenetre, &arreter, listes = mesure == "listes"] {
            fenetre.repaint();
            const double lecture = FilsProgramme::TempsProcesseurLecture();
            std::printf("affiche %.0f\n", TempsProcesseur() - lecture);
            std::fflush(stdout);
            if (!listes) {
                arreter();
                return;
            }
            auto *attente = new QTimer(&fenetre);
            QObject::connect(attente, &QTimer::timeout, &fenetre, [attente, &arreter] {
                if (FilsProgramme::LectureEnCours())
                    return;
                attente->stop();
                // The lists read are handed over by events already posted: they run first.
                QMetaObject::invokeMethod(
                    attente,
                    [&arreter] {
                        std::printf("listes %.0f\n", TempsProcesseur());
                        std::fflush(stdout);
                        arreter();
                    },
                    Qt::QueuedConnection);
            });
            attente->start(5);
        });
    return QApplication::exec();
}

} // namespace mMain
