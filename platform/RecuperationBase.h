#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>

// The rebuild of a damaged database file. The new file is made from the program's own schema
// text; only rows cross from the damaged file, read through SQLite as data (read-only, its
// schema untrusted, no trigger nor view, no function, no computed column) and written with
// bound values on a connection that refuses ATTACH and every function. Nothing the damaged
// file carries (its schema text, its triggers, its views, its column expressions) is ever run.
// Owns its private connections; touches the damaged file (and the reserve file) only by
// reading it, and its folder only through the new hidden file.

// A table to take from the damaged file, with the new file's columns (by name: a column the
// damaged file lacks stays Null in the new one; one it has beyond these is not taken).
struct TableARecuperer {
    QString nom;
    QStringList colonnes;
};

// How the damaged file gave a table.
enum class LectureTable {
    Lue,          // read, whole or past its damaged pages
    Absente,      // no table of that name (or its line of the schema cannot be read)
    Vue,          // a view in its place: no rows of its own
    Virtuelle,    // a virtual table in its place: no rows of its own
    Inaccessible, // an ordinary table none of whose rows can be reached: the page that leads to them is damaged
};

// What the rebuild made of one table.
struct BilanTable {
    QString nom;
    bool presente = false; // the damaged file holds it as an ordinary table
    LectureTable lecture = LectureTable::Absente;
    qint64 reprises = 0; // rows written into the new file
    // Rows the damaged file holds (as its indexes count them) that the new file lacks: rows
    // on pages that cannot be read, and rows refused by the new file's columns. -1 when rows
    // were lost and nothing tells how many.
    qint64 perdues = 0;
    // Rows of the reserve file (the program's empty file) put in place of a table that could
    // not be read at all.
    qint64 livrees = 0;
    // Columns that the damaged file declares computed (an expression, not a stored value):
    // never read, left empty in the new file.
    QStringList calculees;
};

// Shared with the thread that runs the rebuild: annulee is read between rows and while
// SQLite works (the index build and the check included), the counts are written as it goes.
struct SuiviRecuperation {
    enum Etape { Examen, Lecture, Index, Verification };
    std::atomic<bool> annulee{false};
    std::atomic<int> etape{Examen};
    std::atomic<qint64> lignesFaites{0};
    std::atomic<qint64> lignesPrevues{0}; // 0 until the damaged file's rows are counted
    std::atomic<int> indexFaits{0}, indexPrevus{0};
};

struct Recuperation {
    QString chemin; // the new file; empty on a failure or a cancel (nothing is left then)
    QList<BilanTable> tables;
    bool annulee = false;
};

// Reads every row still readable of the tables of source into a new hidden file beside it
// (named as the copies' temporary files, so that one left by a stopped process is swept),
// made from schema (CREATE TABLE and CREATE INDEX statements, the program's own): each table
// is read forward in rowid order and, past a damaged page, again from the first row after it
// that can be reached; a file cut short gives the rows of the pages it still has. A table
// that could not be read at all takes the rows that reserve (a file of the same format, the
// program's own) holds in it, if any. The new file is checked (quick_check) and synced to
// the disk. source is only read. May run on any thread; suivi, when given, lets another
// thread follow and cancel. Empty chemin with the reason in the program's words when it fails.
Recuperation RecupererFichierBase(const QString &source, const QString &schema, const QList<TableARecuperer> &tables,
                                  SuiviRecuperation *suivi = nullptr, QString *raison = nullptr,
                                  const QString &reserve = QString());

// A schema that names a function or a collation SQLite lacks (in a CHECK, a DEFAULT or a
// computed column): SQLite cannot check the file, though its rows read as data. The reason
// in the program's words, empty when that is not what stops it. The file is only read.
QString NomInconnuDuSchema(const QString &chemin);
