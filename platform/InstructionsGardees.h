#pragma once

#include <QByteArray>
#include <QHash>

struct sqlite3_stmt;

// The statements of one connection that are done with, kept prepared for the next use of the
// same SQL: preparing costs more than running most of the program's short queries.
// Owns the statements given back, keyed by their SQL text, and finalizes them. Touches only
// those statements (reset, bindings cleared, finalized), never the connection itself; its
// connection empties it before closing.
class InstructionsGardees {
public:
    InstructionsGardees() = default;
    InstructionsGardees(const InstructionsGardees &) = delete;
    InstructionsGardees &operator=(const InstructionsGardees &) = delete;
    ~InstructionsGardees() { vider(); }

    // The kept statement of that SQL, taken out of the store; nullptr when none is kept.
    sqlite3_stmt *prendre(const QByteArray &sql) { return m_libres.take(sql); }
    // Keeps a statement that is done with, reset; finalizes it when the store is full or
    // already holds its SQL.
    void rendre(sqlite3_stmt *instruction);
    void vider();

    // Whether a statement just prepared from texte may be kept: it is the whole text (its key
    // is the text SQLite keeps, reste its end) and its columns cannot change with the schema.
    static bool gardable(const QByteArray &texte, sqlite3_stmt *instruction, const char *reste);

    static constexpr qsizetype kGardees = 200;

private:
    QHash<QByteArray, sqlite3_stmt *> m_libres;
};
