#pragma once

#include <QString>

// What the system says went wrong, in the program's words, so that a message names the
// real cause ("le disque est plein", "accès refusé") rather than a code.
QString RaisonSysteme(int numeroErreur);

// Gives a failure's reason to a caller that asks for it (erreur may be null); always false.
bool Echec(QString *erreur, const QString &raison);

// Creates a folder and the folders above it; false with the reason when it cannot be made.
bool CreerDossier(const QString &chemin, QString *raison = nullptr);

// Empty when a file can be created and written in the folder; otherwise the reason.
// A folder whose owner took away its write permission counts as read-only for every
// account, so that a folder made read-only is left alone even by an administrator.
QString EcritureImpossibleDans(const QString &dossier);

// A file the program must not write or replace: not writable by this account, or
// without the write permission of its owner.
bool FichierEnLectureSeule(const QString &chemin);
