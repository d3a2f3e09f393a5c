#include "Galeries.h"

#include "Base.h"
#include "MajElements.h"
#include "Vb.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace {

std::vector<PhotoGalerie> lire(Requete &r, bool *ok)
{
    std::vector<PhotoGalerie> photos;
    while (r.suivant())
        photos.push_back({r.valeur(0).toLongLong(), r.valeur(1).isNull() ? QString() : r.valeur(1).toString()});
    if (ok)
        *ok = r.ok();
    return photos;
}

qint64 prochain(Base &base, const QString &sql, const QVariantList &valeurs)
{
    const QVariant v = base.valeur(sql, valeurs);
    return v.isValid() && !v.isNull() ? v.toLongLong() + 1 : 1;
}

} // namespace

std::vector<PhotoGalerie> LireGalerieFilm(Base &base, qint64 film, bool *ok)
{
    Requete r = base.requete(QStringLiteral("SELECT NumPhoto, NomPhoto FROM Galerie WHERE NumFilm = ? "
                                            "ORDER BY NomPhoto COLLATE FRANCAIS, rowid"),
                             {film});
    return lire(r, ok);
}

std::vector<PhotoGalerie> LireGalerieArtiste(Base &base, qint64 artiste, int code, bool *ok)
{
    Requete r = base.requete(QStringLiteral("SELECT NumPhoto, NomPhoto FROM GalerieArtiste WHERE NumArtiste = ? AND "
                                            "CodeArtiste = ? ORDER BY NomPhoto COLLATE FRANCAIS, rowid"),
                             {artiste, code});
    return lire(r, ok);
}

qint64 ProchainNumPhotoGalerie(Base &base, qint64 film)
{
    return prochain(base, QStringLiteral("SELECT max(NumPhoto) FROM Galerie WHERE NumFilm = ?"), {film});
}

qint64 ProchainNumPhotoGalerieArtiste(Base &base, qint64 artiste, int code)
{
    return prochain(base,
                    QStringLiteral("SELECT max(NumPhoto) FROM GalerieArtiste WHERE NumArtiste = ? AND CodeArtiste = ?"),
                    {artiste, code});
}

bool NumeroPhotoPris(Base &base, qint64 film, qint64 numero)
{
    return base.valeur(QStringLiteral("SELECT count(*) FROM Galerie WHERE NumFilm = ? AND NumPhoto = ?"),
                       {film, numero})
               .toLongLong() > 0;
}

bool NumeroPhotoArtistePris(Base &base, qint64 artiste, int code, qint64 numero)
{
    return base.valeur(QStringLiteral("SELECT count(*) FROM GalerieArtiste WHERE NumArtiste = ? AND CodeArtiste = ? "
                                      "AND NumPhoto = ?"),
                       {artiste, code, numero})
               .toLongLong() > 0;
}

bool EcrirePhotoGalerie(Base &base, qint64 film, qint64 numero, const QString &chemin, QString *erreur)
{
    const LignesVisees lignes{
        QStringLiteral("Galerie"), {QStringLiteral("NumFilm"), QStringLiteral("NumPhoto")}, {film, numero}};
    return MajElement2(base, lignes, 1, 2, film, QString::number(numero), chemin, erreur);
}

bool EcrirePhotoGalerieArtiste(Base &base, qint64 artiste, int code, qint64 numero, const QString &chemin,
                               QString *erreur)
{
    const LignesVisees lignes{QStringLiteral("GalerieArtiste"),
                              {QStringLiteral("NumArtiste"), QStringLiteral("CodeArtiste"), QStringLiteral("NumPhoto")},
                              {artiste, code, numero}};
    return MajElement3(base, lignes, 2, 3, artiste, code, QString::number(numero), chemin, erreur);
}

bool SupprimerPhotoGalerie(Base &base, qint64 film, qint64 numero)
{
    return base.executer(QStringLiteral("DELETE FROM Galerie WHERE NumFilm = ? AND NumPhoto = ?"), {film, numero});
}

bool SupprimerPhotoGalerieArtiste(Base &base, qint64 artiste, int code, qint64 numero)
{
    return base.executer(
        QStringLiteral("DELETE FROM GalerieArtiste WHERE NumArtiste = ? AND CodeArtiste = ? AND NumPhoto = ?"),
        {artiste, code, numero});
}

std::vector<PhotoGalerie> LireGalerie(Base &base, const CleGalerie &cle, bool *ok)
{
    return cle.code == 0 ? LireGalerieFilm(base, cle.numero, ok) : LireGalerieArtiste(base, cle.numero, cle.code, ok);
}

qint64 ProchainNumero(Base &base, const CleGalerie &cle)
{
    return cle.code == 0 ? ProchainNumPhotoGalerie(base, cle.numero)
                         : ProchainNumPhotoGalerieArtiste(base, cle.numero, cle.code);
}

bool NumeroPris(Base &base, const CleGalerie &cle, qint64 numero)
{
    return cle.code == 0 ? NumeroPhotoPris(base, cle.numero, numero)
                         : NumeroPhotoArtistePris(base, cle.numero, cle.code, numero);
}

bool EcrirePhoto(Base &base, const CleGalerie &cle, qint64 numero, const QString &chemin, QString *erreur)
{
    return cle.code == 0 ? EcrirePhotoGalerie(base, cle.numero, numero, chemin, erreur)
                         : EcrirePhotoGalerieArtiste(base, cle.numero, cle.code, numero, chemin, erreur);
}

bool SupprimerPhoto(Base &base, const CleGalerie &cle, qint64 numero)
{
    return cle.code == 0 ? SupprimerPhotoGalerie(base, cle.numero, numero)
                         : SupprimerPhotoGalerieArtiste(base, cle.numero, cle.code, numero);
}

bool LecteurPasPret(const QString &chemin)
{
    const QString c = TrimVb(chemin).replace(QLatin1Char('\\'), QLatin1Char('/'));
    static const QRegularExpression lecteur(QStringLiteral("^[A-Za-z]:"));
    if (lecteur.match(c).hasMatch())
        return true;
    // The mount folder of removable media: /media/<name>, /mnt/<name>, /run/media/<user>/<name>.
    static const QRegularExpression montage(QStringLiteral("^(/run/media/[^/]+/[^/]+|/media/[^/]+|/mnt/[^/]+)(/|$)"));
    const QRegularExpressionMatch m = montage.match(c);
    return m.hasMatch() && !QDir(m.captured(1)).exists();
}

DispositionGalerie DisposerGalerie(const RectTw &cellule0, int nombre, qint64 largeurVisible)
{
    DispositionGalerie d;
    RectTw c = cellule0;
    for (int i = 0; i < std::max(1, nombre); ++i) {
        if (i > 0)
            c.gauche = d.cellules.back().droite() + cellule0.gauche;
        d.cellules.push_back(c);
    }
    if (nombre > 4) {
        d.largeurSupport = d.cellules.back().droite() + cellule0.gauche;
        d.barre = true;
        d.maximum = nombre - 3;
    } else {
        d.largeurSupport = largeurVisible;
    }
    return d;
}

RectTw CelluleGalerieVisible(RectTw cellule0, qint64 largeurFenetre)
{
    const qint64 largeur = (largeurFenetre - 5 * cellule0.gauche) / 4;
    cellule0.largeur = std::clamp<qint64>(largeur, 0, cellule0.largeur);
    return cellule0;
}

qint64 DecalageGalerie(const RectTw &cellule0, int valeur)
{
    return -(qint64(valeur) * (cellule0.largeur + cellule0.gauche));
}
