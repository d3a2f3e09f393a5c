#include "CatalogueAuDemarrage.h"

#include "Demarrage.h"
#include "DossierProgramme.h"
#include "FichierBase.h"
#include "FichiersCatalogue.h"
#include "General.h"
#include "Programme.h"
#include "Questions.h"
#include "RaisonsSysteme.h"
#include "ReconstructionCatalogue.h"
#include "SignalArret.h"
#include "VerificationCatalogue.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

namespace mMain {

namespace {

const QString kFermeture = QStringLiteral("\nCinelarix va se fermer.");

// A free name beside the catalogue for a file set aside: Video-inutilisable.ctg, -2 ...
QString nomDeCote(const QString &catalogue)
{
    const QFileInfo info(catalogue);
    const QString base =
        info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-inutilisable");
    QString nom = base + QLatin1Char('.') + info.suffix();
    for (int n = 2; QFileInfo::exists(nom) || QFileInfo(nom).isSymLink(); ++n)
        nom = base + QLatin1Char('-') + QString::number(n) + QLatin1Char('.') + info.suffix();
    return nom;
}

// A new empty catalogue in place of the missing or set-aside one; false after telling why.
bool commencerAvecUnCatalogueVide(const DossierProgramme &dossier)
{
    QString erreur;
    if (General::CreerCatalogueVide(dossier, &erreur))
        return true;
    Informer(erreur + kFermeture);
    return false;
}

} // namespace

IssueCatalogue PreparerCatalogue(Programme &programme, bool dossierInscriptible)
{
    const DossierProgramme &dossier = programme.dossier();
    const QString catalogue = dossier.fichier(QLatin1String(General::kNomCatalogue));
    // The box is small: the catalogue goes by its name, its folder is the program's.
    const QString nom = QFileInfo(catalogue).fileName();
    for (;;) {
        // A catalogue as this program left it at its last stop is only opened, not read through.
        const VerificationCatalogue v = [&] {
            // The check only reads: a stop meanwhile ends the program at once.
            const SignalArret::SortieImmediate sortie;
            return VerifierCatalogue(catalogue, CatalogueScelle(catalogue));
        }();
        switch (v.etat) {
        case VerificationCatalogue::Etat::Sain:
            if (!dossierInscriptible)
                return IssueCatalogue::ContinuerSansEcrire;
            if (v.lectureSeule) {
                Informer(QStringLiteral("Le catalogue %1 est en lecture seule : vos modifications ne pourront pas y "
                                        "être enregistrées.")
                             .arg(nom));
                return IssueCatalogue::ContinuerSansEcrire;
            }
            return IssueCatalogue::Continuer;

        case VerificationCatalogue::Etat::Absent:
            if (!dossierInscriptible) {
                Informer(QStringLiteral("Le catalogue %1 est introuvable et ne peut pas être créé : le dossier "
                                        "n'accepte aucune écriture.")
                             .arg(nom) +
                         kFermeture);
                return IssueCatalogue::Quitter;
            }
            if (!DemanderConfirmation(QStringLiteral("Le catalogue %1 est introuvable (déplacé ou supprimé ?).\n"
                                                     "Voulez vous commencer avec un catalogue vide ?\n"
                                                     "(Non : quitter Cinelarix)")
                                          .arg(nom)))
                return IssueCatalogue::Quitter;
            if (!commencerAvecUnCatalogueVide(dossier))
                return IssueCatalogue::Quitter;
            break;

        case VerificationCatalogue::Etat::LienCasse:
            Informer((v.sansFin ? QStringLiteral("Le catalogue %1 n'est pas accessible : %2.")
                                : QStringLiteral("Le catalogue %1 n'est pas accessible : %2 (disque débranché ?)."))
                         .arg(nom, v.raison) +
                     kFermeture);
            return IssueCatalogue::Quitter;

        case VerificationCatalogue::Etat::Verrouille:
            if (!DemanderConfirmation(QStringLiteral("Le catalogue %1 est verrouillé par un autre programme.\n"
                                                     "Fermez ce programme puis répondez Oui pour réessayer.\n"
                                                     "(Non : quitter Cinelarix)")
                                          .arg(nom)))
                return IssueCatalogue::Quitter;
            break;

        case VerificationCatalogue::Etat::Inutilisable: {
            QString message = QStringLiteral("Le catalogue %1 est inutilisable : %2.").arg(nom, v.raison);
            if (!dossierInscriptible) {
                Informer(message + kFermeture);
                return IssueCatalogue::Quitter;
            }
            // A damaged file may still give most of its films back: the rows that can still be
            // read go into a new file, put in place only on the user's answer.
            QString erreur;
            if (v.endommage) {
                const IssueReconstruction reconstruction = ProposerReconstruction(
                    dossier, programme.reglages(), nullptr, message, QStringLiteral("(Non : autres choix)"));
                if (ArretEffectue())
                    return IssueCatalogue::Quitter;
                if (reconstruction.genre == IssueReconstruction::Genre::Remplace)
                    break;
                if (reconstruction.genre == IssueReconstruction::Genre::Echec)
                    message += QLatin1Char('\n') + reconstruction.erreur;
            }
            // Nothing is renamed unless the empty catalogue can take its place.
            if (!General::CatalogueVideUtilisable(dossier, &erreur)) {
                Informer(message + QLatin1Char('\n') + erreur + kFermeture);
                return IssueCatalogue::Quitter;
            }
            const QString deCote = nomDeCote(catalogue);
            if (!DemanderConfirmation(
                    message + QStringLiteral("\nVoulez vous le renommer %1 et commencer avec un catalogue vide ? "
                                             "(Non : quitter)")
                                  .arg(QFileInfo(deCote).fileName())))
                return IssueCatalogue::Quitter;
            if (std::rename(QFile::encodeName(catalogue).constData(), QFile::encodeName(deCote).constData()) != 0) {
                Informer(
                    QStringLiteral("Le catalogue %1 ne peut pas être renommé : %2.").arg(nom, RaisonSysteme(errno)) +
                    kFermeture);
                return IssueCatalogue::Quitter;
            }
            // Its journals go with it: left behind, they would be applied to the new file.
            for (const char *suffixe : {"-journal", "-wal", "-shm"})
                if (QFileInfo::exists(catalogue + QLatin1String(suffixe)))
                    QFile::rename(catalogue + QLatin1String(suffixe), deCote + QLatin1String(suffixe));
            if (!commencerAvecUnCatalogueVide(dossier))
                return IssueCatalogue::Quitter;
            break;
        }
        }
    }
}

} // namespace mMain
