#include "TrameSane.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>

namespace {

using Genre = TrameSane::Genre;

void dire(QString *raison, const QString &texte)
{
    if (raison)
        *raison = texte;
}

int canaux(Genre genre) { return genre == Genre::Rvb ? 3 : 1; }

bool valable(const TrameSane &t, QString *raison)
{
    if (t.profondeur != 1 && t.profondeur != 8 && t.profondeur != 16) {
        dire(raison, QStringLiteral("Le scanner envoie des points de %1 bits, que Cinelarix ne sait pas lire.")
                         .arg(t.profondeur));
        return false;
    }
    const qint64 utiles = (qint64(t.pixelsParLigne) * canaux(t.genre) * t.profondeur + 7) / 8;
    if (t.pixelsParLigne <= 0 || t.octetsParLigne <= 0 || t.octetsParLigne < utiles) {
        dire(raison, QStringLiteral("Le scanner a décrit une image incohérente."));
        return false;
    }
    return true;
}

// Whole lines received; never more than announced.
int lignesRecues(const TrameSane &t)
{
    qint64 n = t.donnees.size() / t.octetsParLigne;
    if (t.lignes >= 0)
        n = std::min<qint64>(n, t.lignes);
    return int(std::min<qint64>(n, INT_MAX));
}

// Sample i of a line as 8 bits. One bit: a grey 1 is black, a colour 1 full intensity.
inline quint8 echantillon(const uchar *ligne, qsizetype i, int profondeur, bool gris)
{
    switch (profondeur) {
    case 1: {
        const bool un = (ligne[i >> 3] >> (7 - (i & 7))) & 1;
        return un != gris ? 255 : 0;
    }
    case 16: {
        quint16 v;
        std::memcpy(&v, ligne + 2 * i, sizeof v);
        return quint8(v >> 8);
    }
    default: return ligne[i];
    }
}

QImage allouer(int largeur, int hauteur, QImage::Format format, QString *raison)
{
    if (hauteur <= 0) {
        dire(raison, QStringLiteral("Le scanner n'a envoyé aucune ligne."));
        return {};
    }
    QImage image(largeur, hauteur, format);
    if (image.isNull())
        dire(raison, QStringLiteral("La mémoire manque pour une image de %1 × %2 points.").arg(largeur).arg(hauteur));
    return image;
}

QImage imageSimple(const TrameSane &t, QString *raison)
{
    const int largeur = t.pixelsParLigne;
    const int hauteur = lignesRecues(t);
    const bool gris = t.genre == Genre::Gris;
    QImage image = allouer(largeur, hauteur, gris ? QImage::Format_Grayscale8 : QImage::Format_RGB32, raison);
    if (image.isNull())
        return image;
    for (int y = 0; y < hauteur; ++y) {
        const auto *source = reinterpret_cast<const uchar *>(t.donnees.constData()) + qsizetype(y) * t.octetsParLigne;
        if (gris) {
            uchar *ligne = image.scanLine(y);
            for (int x = 0; x < largeur; ++x)
                ligne[x] = echantillon(source, x, t.profondeur, true);
        } else {
            auto *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < largeur; ++x) {
                const qsizetype i = qsizetype(x) * 3;
                ligne[x] =
                    qRgb(echantillon(source, i, t.profondeur, false), echantillon(source, i + 1, t.profondeur, false),
                         echantillon(source, i + 2, t.profondeur, false));
            }
        }
    }
    return image;
}

// Three single-colour frames, one per colour, in any order.
QImage imageTroisPasses(const QList<TrameSane> &trames, QString *raison)
{
    std::array<const TrameSane *, 3> parCouleur{};
    for (const TrameSane &t : trames) {
        const int c = t.genre == Genre::Rouge ? 0 : t.genre == Genre::Vert ? 1 : 2;
        if (parCouleur[size_t(c)] || t.pixelsParLigne != trames.front().pixelsParLigne) {
            dire(raison, QStringLiteral("Le scanner a envoyé des passes de couleur qui ne vont pas ensemble."));
            return {};
        }
        parCouleur[size_t(c)] = &t;
    }
    int hauteur = INT_MAX;
    for (const TrameSane *t : parCouleur)
        hauteur = std::min(hauteur, lignesRecues(*t));
    const int largeur = trames.front().pixelsParLigne;
    QImage image = allouer(largeur, hauteur, QImage::Format_RGB32, raison);
    if (image.isNull())
        return image;
    for (int y = 0; y < hauteur; ++y) {
        std::array<const uchar *, 3> sources{};
        for (size_t c = 0; c < 3; ++c)
            sources[c] = reinterpret_cast<const uchar *>(parCouleur[c]->donnees.constData()) +
                         qsizetype(y) * parCouleur[c]->octetsParLigne;
        auto *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < largeur; ++x)
            ligne[x] = qRgb(echantillon(sources[0], x, parCouleur[0]->profondeur, false),
                            echantillon(sources[1], x, parCouleur[1]->profondeur, false),
                            echantillon(sources[2], x, parCouleur[2]->profondeur, false));
    }
    return image;
}

} // namespace

QImage ImageDepuisTrames(const QList<TrameSane> &trames, QString *raison)
{
    if (trames.isEmpty()) {
        dire(raison, QStringLiteral("Le scanner n'a envoyé aucune image."));
        return {};
    }
    for (const TrameSane &t : trames)
        if (!valable(t, raison))
            return {};
    const bool simple =
        trames.size() == 1 && (trames.front().genre == Genre::Gris || trames.front().genre == Genre::Rvb);
    const bool troisPasses = trames.size() == 3 && std::none_of(trames.cbegin(), trames.cend(), [](const TrameSane &t) {
                                 return t.genre == Genre::Gris || t.genre == Genre::Rvb;
                             });
    if (!simple && !troisPasses) {
        dire(raison, QStringLiteral("Le scanner a envoyé des passes de couleur qui ne vont pas ensemble."));
        return {};
    }
    return simple ? imageSimple(trames.front(), raison) : imageTroisPasses(trames, raison);
}
