#pragma once

#include <QString>

// Catalogue files damaged the ways a disk or a crash damages them, for the tests of the
// checks, the rebuild and the restore.

// Pages lost by the file's list of free pages: the file's own check fails, but every row
// still reads, so a rebuild keeps them all.
bool PerdrePagesLibres(const QString &chemin);

// The first page of a table overwritten: its rows cannot be read any more.
bool EcraserTable(const QString &chemin, const QString &table);
