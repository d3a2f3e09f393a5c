#include "CataloguesAbimes.h"

#include "Base.h"

#include <QFile>
#include <QFileInfo>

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
    return EcraserPagesDeTable(chemin, table, {position});
}

int EcraserPagesDeTable(const QString &chemin, const QString &table, const QList<double> &positions)
{
    // Every page is found before any is overwritten: a damaged page stops the page list.
    QList<qint64> pages;
    qint64 taille = 0;
    int lignes = 0;
    {
        Base base = Base::ouvrir(chemin);
        QList<qint64> feuilles;
        QList<int> cellules;
        Requete r = base.requete(
            QStringLiteral("SELECT pageno, ncell FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY pageno"),
            {table});
        while (r.suivant()) {
            feuilles << r.valeur(0).toLongLong();
            cellules << r.valeur(1).toInt();
        }
        if (feuilles.isEmpty())
            return -1;
        for (const double position : positions) {
            const qsizetype rang =
                std::clamp(qsizetype(position * double(feuilles.size())), qsizetype(0), feuilles.size() - 1);
            if (pages.contains(feuilles[rang]))
                continue;
            pages << feuilles[rang];
            lignes += cellules[rang];
        }
        taille = base.valeur(QStringLiteral("PRAGMA page_size")).toLongLong();
    }
    QFile f(chemin);
    if (taille <= 0 || !f.open(QIODevice::ReadWrite))
        return -1;
    for (const qint64 page : std::as_const(pages))
        if (page <= 1 || !f.seek((page - 1) * taille) || f.write(QByteArray(int(taille), '\x5A')) != taille)
            return -1;
    return lignes;
}

bool ReecrireSchema(const QString &chemin, const QString &script)
{
    bool fait = false;
    {
        Base base = Base::ouvrir(chemin);
        fait = base.executerScript(QStringLiteral("PRAGMA writable_schema = ON;") + script +
                                   QStringLiteral(";PRAGMA writable_schema = RESET;"));
    }
    Base::fermerAuRepos();
    return fait;
}

qint64 PagesDuFichier(const QString &chemin)
{
    const qint64 taille = Base::ouvrir(chemin).valeur(QStringLiteral("PRAGMA page_size")).toLongLong();
    return taille > 0 ? QFileInfo(chemin).size() / taille : -1;
}

bool TronquerFichier(const QString &chemin, qint64 pages)
{
    qint64 taille = 0;
    {
        Base base = Base::ouvrir(chemin);
        taille = base.valeur(QStringLiteral("PRAGMA page_size")).toLongLong();
    }
    Base::fermerAuRepos();
    QFile f(chemin);
    return taille > 0 && f.resize(pages * taille);
}

qint64 LignesAvantPage(const QString &chemin, const QString &table, qint64 page)
{
    const QVariant n = Base::ouvrir(chemin).valeur(
        QStringLiteral("SELECT total(ncell) FROM dbstat WHERE name = ? AND pagetype = 'leaf' AND pageno <= ?"),
        {table, page});
    return n.isValid() ? qint64(n.toDouble()) : -1;
}
