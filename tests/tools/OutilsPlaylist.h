#pragma once

#include "Base.h"
#include "OutilsTest.h"

#include <QStringList>

// A catalogue for the play list: films described as "1:a1,a2;2:;3:c1" (film number, then
// its files in row order; the paths are dossier/name.avi), each in the play list, with
// the title "FILM n".
inline bool CreerCataloguePlaylist(const QString &chemin, const QString &films, const QString &dossier)
{
    if (CopierCatalogueVide(chemin).isEmpty())
        return false;
    Base base = Base::ouvrir(chemin);
    const QStringList descriptions = films.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &description : descriptions) {
        const qint64 film = description.section(QLatin1Char(':'), 0, 0).toLongLong();
        if (!base.executer(QStringLiteral("INSERT INTO LFilms (NFilm, TFilm) VALUES (?, ?)"),
                           {film, QStringLiteral("FILM %1").arg(film)}) ||
            !base.executer(QStringLiteral("INSERT INTO Playlist (Cle) VALUES (?)"), {film}))
            return false;
        const QStringList fichiers =
            description.section(QLatin1Char(':'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (int rang = 0; rang < fichiers.size(); ++rang)
            if (!base.executer(
                    QStringLiteral("INSERT INTO FichiersFilm (NFilm, Rang, Nom, Chemin) VALUES (?, ?, ?, '')"),
                    {film, rang + 1, dossier + QLatin1Char('/') + fichiers[rang] + QStringLiteral(".avi")}))
                return false;
    }
    return true;
}
