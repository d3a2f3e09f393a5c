#pragma once

#include "Base.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// The catalogue's format as the program knows it: every table with its columns in position
// order (the schema the empty catalogue is built from), and what the schema upgrade adds to
// an older catalogue. Column order is part of the format: readers address columns by position.

struct TableFormat {
    QString nom;
    QStringList colonnes; // in position order
    int livrees = 0;      // the first columns, those every catalogue has; the others the upgrade appends
};

// Every table of the format, in the schema's order.
const QList<TableFormat> &FormatCatalogue();
// The table of the format of that name (case ignored), or none.
const TableFormat *TableDuFormat(const QString &nom);

// A column the upgrade appends to a table of an older catalogue, in the upgrade's order.
struct ColonneAjoutee {
    const char *table;
    Colonne colonne;
};
const std::vector<ColonneAjoutee> &ColonnesAjoutees();

// A table the upgrade creates in an older catalogue, with its columns.
struct TableCreee {
    const char *table;
    std::vector<Colonne> colonnes;
};
const std::vector<TableCreee> &TablesCreees();

// What keeps a table's columns, as a file holds them, from being the format's: a column
// missing, or one out of its place; empty when they are (the columns the upgrade appends
// may be missing, the later ones only; columns after the format's are left alone).
QString EcartAuFormat(const TableFormat &table, const QStringList &colonnes);
