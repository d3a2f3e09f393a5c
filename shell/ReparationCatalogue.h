#pragma once

#include <QString>

#include <array>

class Base;

// The repair of the catalogue, table by table, without a window. Every step is one
// statement over the whole table; a step that fails is skipped and the rest goes on.
// Nothing here touches a widget or shared state: the repair may run on a thread of its own
// over a connection of its own (Base::ouvrirAPart).

// The tables of the repair page's boxes, in box order (the tags of Selections(0..17)).
inline constexpr int kNombreRubriques = 18;
inline constexpr int kRubriqueFilm = 8;
extern const std::array<const char *, kNombreRubriques> kRubriques;

// LFilms rows without a title go, then Film rows without their LFilms row, then the rows of
// every film-keyed table whose film has no LFilms row; text columns left Null become " ".
// One transaction. False when the catalogue is not open or the transaction cannot start.
bool ReparerDatabaseFilms(Base &base);
// The first half of it alone: the films without a title removed with their rows, the other
// rows untouched. One transaction.
bool RetirerFilmsSansTitre(Base &base);

// One table of entries (a tag of kRubriques other than "film") with its link table: orphan
// links, entries without links or without a name, entries with the same name merged into the
// first in name order, and for the media their durations recounted. One transaction.
bool ReparerDatabaseTotal(Base &base, const QString &tag);

// The table, its number column and its link table of a tag ("realis": Realis, NReal, RealisFilms).
struct TablesRubrique {
    QString table, numero, liens;
};
TablesRubrique TablesDeRubrique(const QString &tag);
