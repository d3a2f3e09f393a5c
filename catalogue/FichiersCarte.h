#pragma once

#include <QString>

#include <optional>
#include <vector>

class Base;

// The video files of the film on the card, as the technical tab lists them: one row per
// file, its number as shown ("2" for "2)") and its full path, then always one empty row.
// Window-free: the card shows the rows, the tests call these directly.

struct LigneFichier {
    QString numero; // shown followed by ")"
    QString chemin; // empty on the trailing empty row
    bool operator==(const LigneFichier &) const = default;
};
using LignesFichier = std::vector<LigneFichier>;

// The film's rows in ascending rank. A row without a rank reads as its position, so that
// saving the list keeps it. Without rows: a single empty row "1". ok is false when the
// catalogue could not be read.
LignesFichier ChargerFicFilm(Base &base, qint64 film, bool *ok = nullptr);

// The number an empty row added after these rows shows: n + 1, unless a row already shows
// that number; then the highest number shown + 1.
QString NumeroNouvelleLigne(const LignesFichier &lignes);

// Keeps exactly one empty row, the last: adds one when the last row holds a file.
void CompleterLignes(LignesFichier &lignes);

// Row index goes: each row below takes the path of the row after it and the last row is
// removed, so the numbers stay where they stand.
void SupprimerLigneFichier(LignesFichier &lignes, int index);

// Rewrites the film's FichiersFilm rows from the filled rows (rank = the number shown), in
// one transaction: on failure the stored rows stay as they were.
bool EnregistrerFichiersFilm(Base &base, qint64 film, const LignesFichier &lignes, QString *erreur = nullptr);
