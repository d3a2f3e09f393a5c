#pragma once

#include <QString>

// Database files seen as files: what state one is in, and the one way to copy one.
// Both go through SQLite, never the bare bytes: a journal left by a program that crashed
// in the middle of a write is rolled back first, as every opening by SQLite does.

enum class EtatFichierBase {
    Saine,
    Absente,
    LienCasse,    // a symbolic link whose target is missing
    PasUnFichier, // a folder or a device
    Vide,         // zero bytes
    PasUneBase,   // not an SQLite file
    Endommagee,   // the file's own check fails, or it is cut short
    Verrouillee,  // another program holds a lock on it
    Illisible,    // the system refuses to read it
};

struct ExamenFichierBase {
    EtatFichierBase etat = EtatFichierBase::Saine;
    QString raison;            // in the program's words, for the user
    bool lectureSeule = false; // the program must not write into it
};

enum class Verification {
    Ouverture, // only that SQLite opens it and another program does not hold it
    Rapide,    // quick_check: the pages and their cells
    Complete   // integrity_check: also every index against its table
};

// Looks at a database file without creating it and without writing a row:
// its SQLite check, and whether another program holds it locked. Never waits
// long for another program. Opens its own connection: may run on any thread.
ExamenFichierBase ExaminerFichierBase(const QString &chemin, Verification verification = Verification::Rapide);

// What tells a database file's state apart without opening it: the file itself (device,
// inode), its size, its modification and change times (any write or change of rights moves
// the latter). Empty when the file cannot be looked at or a journal lies beside it (a
// write is going on or was interrupted).
QByteArray EmpreinteFichierBase(const QString &chemin);

// True when both names lead to one file: other spelling, "..", symbolic or hard link.
bool MemeFichier(const QString &a, const QString &b);

// The temporary files of the copies are named ".<name>.cinelarix-<kind>-<process>-XXXXXX"
// beside their target. Those of a process that no longer runs, left by a copy that was
// stopped, are removed from the folder (an old file that was being kept is put back under
// its name when that name is free); never those of a running process. The number handled.
int NettoyerProvisoiresAbandonnes(const QString &dossier);

// A new empty file of that scheme for a copy on its way to nom in dossier (its kind
// "copie"), for work that writes a database file of its own before it takes its place. Its
// path, or empty with the reason; the caller removes it (and its journals) when it is not used.
QString CreerFichierProvisoire(const QString &dossier, const QString &nom, QString *raison = nullptr);

// Copies the database source to cible: SQLite's backup into a temporary file beside cible,
// the copy checked (integrity_check), then renamed over cible in one step. A target that
// is a symbolic link is replaced at the place it names. Refused, with cible untouched:
// the source itself as target, a read-only target, a target another program is using.
// False with the reason.
bool CopierFichierBase(const QString &source, const QString &cible, QString *raison = nullptr);

// A rebuilt copy of the database source (SQLite's VACUUM INTO: every table and index written
// anew, free pages dropped) in a new hidden file beside it, checked (integrity_check). The
// copy's path, or empty with the reason (no copy is left then). Only reads source; opens its
// own connection, so it may run on any thread.
QString CompacterFichierBase(const QString &source, QString *raison = nullptr);

// Puts the database file nouveau (in cible's folder) in place of cible in one rename. cible
// is held meanwhile, so that no other program is in the middle of a write and a write of its
// own that was interrupted is rolled back first. When garde is given, the file replaced stays
// under that name (an earlier file of that name is replaced). False with the reason: cible
// and nouveau are then as they were.
bool RemplacerFichierBase(const QString &nouveau, const QString &cible, const QString &garde = QString(),
                          QString *raison = nullptr);
