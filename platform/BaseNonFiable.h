#pragma once

#include <QByteArray>
#include <QString>

class Base;
struct sqlite3;

// The opening of a database file that came from elsewhere (a friend's catalogue): it is
// read as data and nothing more. The opening is Base::ouvrir's; its readers only learn
// here why a read stopped.

// The URI of the file opened immutable: no lock, no journal and no shared-memory file are
// made or honoured, so not a byte of the file or its folder is written.
QByteArray UriNonFiable(const QString &chemin);

// The largest value read from such a file, in bytes: a catalogue's longest (a story) is a
// few kilobytes; a larger one stops the read that meets it, with its reason.
inline constexpr int kTailleMaxValeurNonFiable = 1'000'000;

// Set before the schema is read: SQLite's defensive setting, the schema untrusted (the
// program's functions are refused in it), no trigger and no view runs, nothing written,
// the size of values and statements bounded.
void DefendreConnexion(sqlite3 *db);

// Once the schema is read: the file's own check passes and it holds tables and indexes
// only, as a catalogue does. Empty when the file may be read, else the reason.
QString ExaminerSchemaNonFiable(Base &base);

// Whether a read of such a file stopped at a value beyond kTailleMaxValeurNonFiable: erreur
// is the reason the read gave (Requete::erreur).
bool ValeurTropGrande(const QString &erreur);
