#pragma once

#include <QList>
#include <QString>

// Catalogue files damaged the ways a disk or a crash damages them, for the tests of the
// checks, the rebuild and the restore.

// Pages lost by the file's list of free pages: the file's own check fails, but every row
// still reads, so a rebuild keeps them all.
bool PerdrePagesLibres(const QString &chemin);

// The first page of a table overwritten: its rows cannot be read any more.
bool EcraserTable(const QString &chemin, const QString &table);

// One leaf page of a table, about at position (0 to 1) among its leaf pages, overwritten:
// the rows it held cannot be read any more, the table's other rows still can. The number
// of rows the page held, -1 when it could not be done.
int EcraserPageDeTable(const QString &chemin, const QString &table, double position = 0.5);
// The same for several leaf pages of one table (or index) at once; the rows they held in all.
int EcraserPagesDeTable(const QString &chemin, const QString &table, const QList<double> &positions);

// A file whose schema another tool rewrote (writable_schema): script runs with the schema
// writable, the connection then forgets what it had read of it.
bool ReecrireSchema(const QString &chemin, const QString &script);

// The file cut after its first pages, as a copy stopped short leaves it.
bool TronquerFichier(const QString &chemin, qint64 pages);
// The number of pages of the file, and the number of rows of a table on its leaf pages up to
// a page number (-1 when it cannot be known).
qint64 PagesDuFichier(const QString &chemin);
qint64 LignesAvantPage(const QString &chemin, const QString &table, qint64 page);
