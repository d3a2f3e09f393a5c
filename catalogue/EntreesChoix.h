#pragma once

#include "ListesCatalogue.h"

#include <QString>

#include <optional>

class Base;

// The entries of a chooser's lookup table, window-free: read for its lists, added and
// renamed on the way. The table is one a chooser may list (LiensFiche.h, ColonneNumeroDe).

// The entries in French order of their names, trimmed; a blank or Null name gives no item
// (its number still counts for the next one); one item per number. ok is false, with the
// reason, when the table could not be read (the list is then empty).
ElementsListe LireEntrees(Base &base, const QString &table, bool *ok = nullptr, QString *erreur = nullptr);

// Adds an entry named as typed (cut as stored); its number is the table's highest plus one,
// taken at the time of the write. Nothing for a blank name or a failed write.
std::optional<qint64> AjouterEntree(Base &base, const QString &table, const QString &nom, QString *erreur = nullptr);

// Gives entry numero its new name, as typed; a blank name is refused.
bool RenommerEntree(Base &base, const QString &table, qint64 numero, const QString &nom, QString *erreur = nullptr);

// The text a list shows for a name as stored.
QString TexteEntree(const QString &nom);
