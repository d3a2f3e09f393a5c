#include "DezipperArchive.h"

#include "FicheFilm.h"
#include "Libelles.h"
#include "Partage.h"
#include "Questions.h"

#include <QFileInfo>

ResultatExtraction DezipperArchive(const QString &archive, const QList<FichierAttendu> &attendus,
                                   const LimitesArchive &limites, const QuestionEcrasement &question)
{
    const ResultatExtraction resultat = ExtraireArchive(archive, attendus, limites, question);
    Partage::DefinirCodeErreurDezip(resultat.code);
    return resultat;
}

ReponseEcrasement DemanderEcrasement(const QString &destination)
{
    const TableLibelles &libelles = DeclarationLibelles::Libelles();
    const QString message =
        DeclarationLibelles::RemplacerValeur(libelles[kLibelleFichierExiste], QFileInfo(destination).fileName()) +
        QLatin1Char('\n') + libelles[kLibelleRemplacer];
    return mMain::DemanderConfirmation(message) ? ReponseEcrasement::Remplacer : ReponseEcrasement::Garder;
}
