#include "CataloguesAbimes.h"

#include "Base.h"

#include <QFile>

#include <algorithm>

bool PerdrePagesLibres(const QString &chemin)
{
    {
        Base base = Base::ouvrir(chemin);
        if (!base.executerScript(QStringLiteral(
                "CREATE TABLE cinelarix_essai (a BLOB);"
                "INSERT INTO cinelarix_essai SELECT randomblob(3000) FROM (WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL "
                "SELECT i + 1 FROM c WHERE i < 20) SELECT i FROM c);"
                "DROP TABLE cinelarix_essai;")))
            return false;
    }
    // The header's first free page and count of free pages (offsets 32 and 36).
    QFile f(chemin);
    if (!f.open(QIODevice::ReadWrite) || !f.seek(32))
        return false;
    return f.write(QByteArray(8, '\0')) == 8;
}

bool EcraserTable(const QString &chemin, const QString &table)
{
    qint64 page = 0, taille = 0;
    {
        Base base = Base::ouvrir(chemin);
        page = base.valeur(QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = ?"), {table}).toLongLong();
        taille = base.valeur(QStringLiteral("PRAGMA page_size")).toLongLong();
    }
    QFile f(chemin);
    if (page <= 1 || taille <= 0 || !f.open(QIODevice::ReadWrite) || !f.seek((page - 1) * taille))
        return false;
    return f.write(QByteArray(int(taille), '\x5A')) == taille;
}

int EcraserPageDeTable(const QString &chemin, const QString &table, double position)
{
    qint64 page = 0, taille = 0;
    int lignes = -1;
    {
        Base base = Base::ouvrir(chemin);
        const qint64 feuilles =
            base.valeur(QStringLiteral("SELECT count(*) FROM dbstat WHERE name = ? AND pagetype = 'leaf'"), {table})
                .toLongLong();
        if (feuilles <= 0)
            return -1;
        const qint64 rang = std::clamp(qint64(position * double(feuilles)), qint64(0), feuilles - 1);
        page = base.valeur(QStringLiteral("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' "
                                          "ORDER BY pageno LIMIT 1 OFFSET ?"),
                           {table, rang})
                   .toLongLong();
        lignes = base.valeur(QStringLiteral("SELECT ncell FROM dbstat WHERE name = ? AND pageno = ?"), {table, page})
                     .toInt();
        taille = base.valeur(QStringLiteral("PRAGMA page_size")).toLongLong();
    }
    QFile f(chemin);
    if (page <= 1 || taille <= 0 || !f.open(QIODevice::ReadWrite) || !f.seek((page - 1) * taille) ||
        f.write(QByteArray(int(taille), '\x5A')) != taille)
        return -1;
    return lignes;
}
