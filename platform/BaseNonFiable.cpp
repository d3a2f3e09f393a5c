#include "BaseNonFiable.h"

#include <QFile>

#include <sqlite3.h>

QByteArray UriNonFiable(const QString &chemin)
{
    // Every byte but the plain ones and "/" escaped: "?" or "#" in a name stay part of it.
    return "file:" + QFile::encodeName(chemin).toPercentEncoding("/") + "?mode=ro&immutable=1";
}

void DefendreConnexion(sqlite3 *db)
{
    for (const int option : {SQLITE_DBCONFIG_DEFENSIVE, SQLITE_DBCONFIG_TRUSTED_SCHEMA, SQLITE_DBCONFIG_ENABLE_TRIGGER,
                             SQLITE_DBCONFIG_ENABLE_VIEW}) {
        const int valeur = option == SQLITE_DBCONFIG_DEFENSIVE ? 1 : 0;
        sqlite3_db_config(db, option, valeur, nullptr);
    }
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 10'000'000);
    sqlite3_limit(db, SQLITE_LIMIT_SQL_LENGTH, 100'000);
    sqlite3_limit(db, SQLITE_LIMIT_COLUMN, 500);
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_exec(db, "PRAGMA query_only = 1; PRAGMA cell_size_check = 1; PRAGMA mmap_size = 0", nullptr, nullptr,
                 nullptr);
}

namespace {

// The first value of the first row; rc takes the statement's outcome.
QString premier(sqlite3 *db, const char *sql, int *rc)
{
    sqlite3_stmt *instruction = nullptr;
    *rc = sqlite3_prepare_v2(db, sql, -1, &instruction, nullptr);
    QString texte;
    if (*rc == SQLITE_OK) {
        *rc = sqlite3_step(instruction);
        if (*rc == SQLITE_ROW) {
            texte = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(instruction, 0)));
            *rc = SQLITE_OK;
        } else if (*rc == SQLITE_DONE) {
            *rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(instruction);
    return texte;
}

} // namespace

QString ExaminerSchemaNonFiable(sqlite3 *db)
{
    int rc = SQLITE_OK;
    const QString verification = premier(db, "PRAGMA quick_check(1)", &rc);
    if (rc != SQLITE_OK)
        return QString::fromUtf8(sqlite3_errmsg(db));
    if (verification != QLatin1String("ok"))
        return QStringLiteral("fichier endommagé");
    // The type then the name of the first thing in the schema that would run.
    const QString code = premier(db,
                                 "SELECT type || ' ' || name FROM sqlite_schema WHERE type NOT IN ('table', 'index') "
                                 "OR (type = 'table' AND (rootpage = 0 OR upper(substr(ltrim(sql), 1, 14)) = "
                                 "'CREATE VIRTUAL')) LIMIT 1",
                                 &rc);
    if (rc != SQLITE_OK)
        return QString::fromUtf8(sqlite3_errmsg(db));
    if (code.isEmpty())
        return {};
    const QString type = code.section(QLatin1Char(' '), 0, 0);
    const QString nom = code.section(QLatin1Char(' '), 1).left(60);
    const QString quoi = type == QLatin1String("view")      ? QStringLiteral("la vue")
                         : type == QLatin1String("trigger") ? QStringLiteral("le déclencheur")
                                                            : QStringLiteral("la table virtuelle");
    return QStringLiteral("il contient %1 %2, ce que n'a jamais un catalogue").arg(quoi, nom);
}
