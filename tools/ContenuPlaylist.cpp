#include "ContenuPlaylist.h"

#include "Base.h"
#include "Vb.h"

QString CleFilmPlaylist(qint64 numero) { return QStringLiteral("A ") + Str(numero); }

std::optional<qint64> NumeroFilmPlaylist(const QString &cle)
{
    bool ok = false;
    const qint64 n = cle.mid(1).trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

QList<FilmPlaylist> LirePlaylist(Base &catalogue, bool *ok)
{
    QList<FilmPlaylist> films;
    // A film added twice is listed once; the title is that of its first title row.
    Requete r = catalogue.requete(
        QStringLiteral("SELECT p.Cle, (SELECT TFilm FROM LFilms WHERE NFilm = p.Cle ORDER BY rowid LIMIT 1) "
                       "FROM (SELECT DISTINCT Cle FROM Playlist WHERE Cle IS NOT NULL) p "
                       "WHERE EXISTS (SELECT 1 FROM LFilms WHERE NFilm = p.Cle) ORDER BY p.Cle"));
    while (r.suivant())
        films.append({r.valeur(0).toLongLong(), r.valeur(1).toString()});
    if (ok)
        *ok = r.ok();
    return films;
}

QString LibelleFichier(int k, const QVariant &rang)
{
    if (k == 0)
        return QStringLiteral("1)");
    return TrimVb(rang.toString()) + QLatin1Char(')');
}

QList<FichierPlaylist> LireFichiersFilm(Base &catalogue, qint64 film)
{
    QList<FichierPlaylist> fichiers;
    Requete r = catalogue.requete(
        QStringLiteral("SELECT Rang, Nom FROM FichiersFilm WHERE NFilm = ? ORDER BY Rang, rowid"), {film});
    while (r.suivant())
        fichiers.append({LibelleFichier(int(fichiers.size()), r.valeur(0)), r.valeur(1).toString()});
    return fichiers;
}

std::optional<PhotosFilm> LirePhotosFilm(Base &catalogue, qint64 film)
{
    Requete r = catalogue.requete(
        QStringLiteral("SELECT Photo1, Photo2 FROM LFilms WHERE NFilm = ? ORDER BY rowid LIMIT 1"), {film});
    if (!r.suivant())
        return std::nullopt;
    return PhotosFilm{r.valeur(0).toString(), r.valeur(1).toString()};
}
