#pragma once

#include "FilmTrouve.h"

#include <QString>
#include <QStringList>

class DossierProgramme;

// The entry pages that import a found film; each writes it with its own variant.
enum class PageImport {
    ServiceFiches,  // film-sheet service page
    Facile,         // easy entry page
    BasesReference, // entry page on the reference bases
    CaptureWeb,     // web capture page
};

// Outcome of one import. message is what the page shows: the closing text of the page
// on success (empty on pages that show a summary of their own), the reason on failure.
struct ResultatImport {
    bool reussi = false;
    qint64 nFilm = 0;
    QString message;
    QStringList avertissements; // steps that were skipped
};

// Interface texts of the closing messages.
inline constexpr int kLibelleCreationTerminee = 159; // "Création terminée !"
inline constexpr int kLibelleExtractionDe = 186;     // "Extraction de "
inline constexpr int kLibelleTerminee = 187;         // "terminée !"
inline constexpr int kLibelleSaisirTitre = 268;      // "Veuillez d'abord saisir un titre de film"

// Writes the found film into the program folder's catalogue as a new film, with its title
// record, type of medium, medium, lookup entries and link rows and its file rows, as the
// page's variant says. zone is the zone code: "1" zone-1 base (also the personal base),
// "2" zone-2 base, " " film-sheet service, "" film sheet file; the capture page ignores it.
// One transaction: the film is there with all its rows, or not at all when its own rows
// fail; a link that cannot be written is skipped and reported in the warnings.
ResultatImport InsererFilmZone(const DossierProgramme &dossier, const FilmTrouve &film, const QString &zone,
                               PageImport page);

// The cover file the web capture page's import writes for frame k (0 to 3):
// "covers/<title>_<k>.JPG" in the program folder, the title trimmed and made safe as a
// file name; empty when nothing is left of the title.
QString CheminImageCapture(const DossierProgramme &dossier, const QString &titre, int k);
