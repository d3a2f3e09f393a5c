#pragma once

#include "ArchiveZip.h"

// Extracts the wanted files of a title-list or sheet archive (ExtraireArchive) and leaves
// the result in CodeErreurDezip: 0, unzip's exit code or one of ours (kDezip...).
ResultatExtraction DezipperArchive(const QString &archive, const QList<FichierAttendu> &attendus,
                                   const LimitesArchive &limites, const QuestionEcrasement &question);

// Our question before a file is replaced, in the question box: "Le fichier <name> existe
// déjà " and "Voulez vous le remplacer ?". Yes replaces.
ReponseEcrasement DemanderEcrasement(const QString &destination);
