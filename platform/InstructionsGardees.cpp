#include "InstructionsGardees.h"

#include <sqlite3.h>

#include <utility>

namespace {

// A statement whose columns stay the same whatever the schema becomes: "SELECT *" and the
// PRAGMAs answer with the columns of their time, until SQLite prepares them again.
bool colonnesFixes(QByteArray sql)
{
    if (sql.trimmed().left(6).toUpper() == "PRAGMA")
        return false;
    return !sql.toLower().replace("count(*)", "").contains('*');
}

} // namespace

void InstructionsGardees::rendre(sqlite3_stmt *instruction)
{
    sqlite3_reset(instruction);
    sqlite3_clear_bindings(instruction);
    const QByteArray sql(sqlite3_sql(instruction));
    if (m_libres.size() < kGardees && !m_libres.contains(sql))
        m_libres.insert(sql, instruction);
    else
        sqlite3_finalize(instruction);
}

void InstructionsGardees::vider()
{
    for (sqlite3_stmt *instruction : std::as_const(m_libres))
        sqlite3_finalize(instruction);
    m_libres.clear();
}

bool InstructionsGardees::gardable(const QByteArray &texte, sqlite3_stmt *instruction, const char *reste)
{
    return instruction && reste == texte.constData() + texte.size() && texte == QByteArray(sqlite3_sql(instruction)) &&
           colonnesFixes(texte);
}
