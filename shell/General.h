#pragma once

#include <QString>

class DossierProgramme;

namespace General {

inline constexpr const char *kNomCatalogue = "Video.ctg";
inline constexpr const char *kNomCatalogueVide = "NEW.Z";
// Left in the program folder at its first start: a catalogue that goes missing later is
// reported, not silently made again.
inline constexpr const char *kNomMarqueDossier = ".cinelarix-dossier";

// Seeds the program folder with the shipped files it misses. At the first start in the
// folder it also makes the catalogue from the empty one. False with the reason on failure.
bool PreparerDossierProgramme(const DossierProgramme &dossier, const QString &livre, QString *erreur = nullptr);

// True when the empty catalogue is sound and without films; otherwise false with the reason.
bool CatalogueVideUtilisable(const DossierProgramme &dossier, QString *erreur = nullptr);
// Replaces the catalogue by a copy of the empty one, once the empty one is found usable.
// False with the reason; the catalogue is then as it was.
bool CreerCatalogueVide(const DossierProgramme &dossier, QString *erreur = nullptr);

// The one copy of a database file: through SQLite into a temporary file, checked, then
// renamed into place (a crash never leaves half a file, a journal is honoured).
// Refused while a transaction is open on the source or while the target is open here.
// raison, when given, receives the cause alone, for a caller that words its own message.
bool CopierBase(const QString &source, const QString &cible, QString *erreur = nullptr, QString *raison = nullptr);
// The same copy, run on a thread of its own while the window keeps painting and answering:
// the caller holds back meanwhile whatever would write into source or use cible.
bool CopierBaseAPart(const QString &source, const QString &cible, QString *erreur = nullptr, QString *raison = nullptr);

// True when chemin names the file nom of the program folder, whatever its spelling (other
// case, "..", a link).
bool EstFichierDuDossier(const DossierProgramme &dossier, const QString &chemin, const QString &nom);

// The refusal of a copy onto the catalogue or the empty catalogue of the program folder,
// whatever the spelling of the path; empty when cible may be written.
QString RefusCibleCopie(const DossierProgramme &dossier, const QString &cible);

// Brings a catalogue file to the current format in place: the later columns are
// appended and the later tables created, each step on its own and skipped when done,
// all in one write that another program's lock refuses at once.
// Rows are never touched; a missing file is never created. False when nothing could be written.
bool MettreAJourBase(const QString &cheminCatalogue);

} // namespace General
