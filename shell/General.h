#pragma once

#include <QString>

class DossierProgramme;

namespace General {

inline constexpr const char *kNomCatalogue = "Video.ctg";
inline constexpr const char *kNomCatalogueVide = "NEW.Z";

// Seeds the program folder with the shipped files it misses and, when it has no
// catalogue, makes one from the empty catalogue. False with the reason on failure.
bool PreparerDossierProgramme(const DossierProgramme &dossier, const QString &livre, QString *erreur = nullptr);

// Copies a database file over another in one step (a crash never leaves half a file).
// Refused while a transaction is open on the source or while the target is open.
bool CopierBase(const QString &source, const QString &cible, QString *erreur = nullptr);

// Brings a catalogue file to the current format in place: the later columns are
// appended and the later tables created, each step on its own and skipped when done.
// Rows are never touched; a missing file is never created.
void MettreAJourBase(const QString &cheminCatalogue);

} // namespace General
