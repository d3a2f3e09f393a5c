#include "BaseNonFiable.h"

#include "Base.h"
#include "Connexion.h"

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
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, kTailleMaxValeurNonFiable);
    sqlite3_limit(db, SQLITE_LIMIT_SQL_LENGTH, 100'000);
    sqlite3_limit(db, SQLITE_LIMIT_COLUMN, 500);
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_exec(db, "PRAGMA query_only = 1; PRAGMA cell_size_check = 1; PRAGMA mmap_size = 0", nullptr, nullptr,
                 nullptr);
}

QString ExaminerSchemaNonFiable(Base &base)
{
    Requete verification = base.requete(QStringLiteral("PRAGMA quick_check(1)"));
    if (!verification.suivant())
        return verification.ok() ? QStringLiteral("fichier illisible") : verification.erreur();
    if (verification.valeur(0).toString() != QLatin1String("ok"))
        return QStringLiteral("fichier endommagé");
    // The first thing in the schema that would run.
    Requete code = base.requete(
        QStringLiteral("SELECT type, name FROM sqlite_schema WHERE type NOT IN ('table', 'index') "
                       "OR (type = 'table' AND (rootpage = 0 OR upper(substr(ltrim(sql), 1, 14)) = 'CREATE VIRTUAL')) "
                       "LIMIT 1"));
    if (!code.suivant())
        return code.ok() ? QString() : code.erreur();
    const QString type = code.valeur(0).toString();
    const QString quoi = type == QLatin1String("view")      ? QStringLiteral("la vue")
                         : type == QLatin1String("trigger") ? QStringLiteral("le déclencheur")
                                                            : QStringLiteral("la table virtuelle");
    return QStringLiteral("il contient %1 %2, ce que n'a jamais un catalogue")
        .arg(quoi, code.valeur(1).toString().left(60));
}

bool ValeurTropGrande(const QString &erreur) { return erreur == TexteCodeSqlite(SQLITE_TOOBIG, nullptr); }
