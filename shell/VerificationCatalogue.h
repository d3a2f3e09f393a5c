#pragma once

#include <QString>

// What a catalogue file is before anything writes into it: the upgrade, NEW and the start
// only go on with a sound one. Reads the file, never writes it.
struct VerificationCatalogue {
    enum class Etat {
        Sain,
        Absent,
        LienCasse,    // a symbolic link to a missing file (a drive not plugged in), or one that leads nowhere
        Verrouille,   // another program is writing it
        Inutilisable, // empty, not a database, damaged, foreign, or numbers that are not numbers
    };
    Etat etat = Etat::Sain;
    QString raison;            // in the program's words, names the cause
    bool lectureSeule = false; // sound, but the program must not write into it
    bool endommage = false;    // unusable because the file's own check fails: a rebuild may give its rows back
    bool sansFin = false;      // a link that leads back to itself: no drive to plug in
    bool sain() const { return etat == Etat::Sain; }
};

// The file's SQLite check, the catalogue's own tables (Film and LFilms with their NFilm),
// every number column holding whole numbers only, and each table of the format that is
// there holding the format's columns in their order. A catalogue dejaVerifie is only
// opened and looked for its tables and columns: nothing else has written it since it was
// last checked.
VerificationCatalogue VerifierCatalogue(const QString &chemin, bool dejaVerifie = false);

// At a clean stop the catalogue's fingerprint is kept in a hidden file beside it; a
// catalogue found exactly so at the next start was last written by this program.
void ScellerCatalogue(const QString &chemin);
bool CatalogueScelle(const QString &chemin);

// A sound catalogue without a single film: what the empty catalogue must be before it
// replaces one.
VerificationCatalogue VerifierCatalogueVide(const QString &chemin);
