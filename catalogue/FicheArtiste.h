#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <optional>

class Base;

// What the artist card shows of an actor (code 1, table Acteur) or a director (code 2,
// table Realis), and how its fields are written back. Window-free.

inline constexpr int kCodeActeur = 1, kCodeRealisateur = 2;

// The artist table of a code; nothing for any other code.
struct TableArtiste {
    QString table, colonneCle;
};
std::optional<TableArtiste> TableDeCode(int code);

struct FicheArtiste {
    QString dateNaissance; // as stored; empty when none
    QString lieu;
    std::array<QString, 2> photos, liens, bandesAnnonces; // links and trailers trimmed
    // The older pieces (trimmed) in front of the long text, with nothing between them.
    QString biographie, observations;
};

// The artist's first row; nothing when there is none. ok is false when the catalogue could
// not be read.
std::optional<FicheArtiste> LireFicheArtiste(Base &base, int code, qint64 numero, bool *ok = nullptr);

// The card's columns, by position in the artist tables.
enum class ChampArtiste {
    DateNaissance = 2,
    Lieu = 3,
    Photo1 = 4,
    Photo2 = 5,
    Site1 = 8,
    Site2 = 9,
    BA1 = 10,
    BA2 = 11,
    Bio = 14,
    Observ = 15
};

// Writes one field of the artist's row (which must exist: nothing is ever added). Short
// fields keep their first 255 characters; the biography and the observations are stored
// whole, and their older pieces are emptied in the same write so that they are not shown
// twice.
bool EcrireChampArtiste(Base &base, int code, qint64 numero, ChampArtiste champ, const QString &valeur,
                        QString *erreur = nullptr);

// Birth dates are stored day/month/year whatever the language of the system.
QString DateStockee(const QDate &date);
// A stored date as older data may hold it; invalid when it is none.
QDate LireDate(const QString &texte);
