/*
 * Works out the geometry of the label pages: the printable area, the rows of text, the option
 * buttons, and the picture selection drawn with the mouse. The functions keep no state and work in
 * twips. A drag passes through CadreElastique, and SelectionDuCadre turns such a frame into a
 * usable selection or refuses it.
 */
#include "DispositionEtiquettes.h"

#include "Vb.h"

Emplacement SurfaceEtiquette(qint64 largeurPanneau, qint64 hauteurPanneau, int emplacement)
{
    if (EstTranche(emplacement))
        return {0, DivEntiere(double(hauteurPanneau - kHauteurSurfaceTranche), 2), largeurPanneau,
                kHauteurSurfaceTranche};
    return {DivEntiere(double(largeurPanneau - kLargeurSurfaceFace), 2), 0, kLargeurSurfaceFace, hauteurPanneau};
}

QList<qint64> HautsLignes(const Emplacement &surface, qint64 hauteurLigne, int n)
{
    // n is the last row's index, not a count: n + 1 rows leave n + 2 gaps. For a height of 1000,
    // rows of 200 and n = 2, the gap is 100 and the tops are 100, 400 and 700.
    n = std::clamp(n, 0, kLignesMaximum - 1);
    if (n == 0)
        return {surface.haut + ArrondiBancaire(double(surface.hauteur - hauteurLigne) / 2)};
    const qint64 ecart = ArrondiBancaire(double(surface.hauteur - hauteurLigne * (n + 1)) / (n + 2));
    QList<qint64> hauts;
    qint64 haut = surface.haut + ecart;
    for (int i = 0; i <= n; ++i) {
        hauts.append(haut);
        haut += hauteurLigne + ecart;
    }
    return hauts;
}

// The shown number starts at 1, whereas CleLigne uses the index from 0.
QString TexteLigneParDefaut(int i) { return QStringLiteral("Ligne") + QLatin1Char(' ') + Str(i + 1); }

QString CleLigne(int i) { return QStringLiteral("Saisie") + Str(i); }

QList<qint64> GauchesOptions(qint64 largeurPanneau, qint64 largeurOption, int emplacement)
{
    const int nombre = EstTranche(emplacement) ? 2 : kLignesMaximum;
    const qint64 ecart = ArrondiBancaire(double(largeurPanneau - nombre * largeurOption) / (nombre + 1));
    QList<qint64> gauches;
    for (int i = 0; i < nombre; ++i)
        gauches.append(ecart * (i + 1) + largeurOption * i);
    return gauches;
}

std::optional<Emplacement> CadreElastique(qint64 x0, qint64 y0, qint64 x, qint64 y, qint64 largeurImage,
                                          qint64 hauteurImage)
{
    // The edges themselves count as inside; only the moving point is tested, not the start.
    if (x < 0 || y < 0 || x > largeurImage || y > hauteurImage)
        return std::nullopt;
    // Taking the smaller coordinates lets the drag go in any direction: from (500, 100) to (200,
    // 400) gives left 200, top 100, size 300 by 300.
    return Emplacement{std::min(x0, x), std::min(y0, y), std::abs(x - x0), std::abs(y - y0)};
}

std::optional<Emplacement> SelectionDuCadre(const Emplacement &cadre)
{
    const Emplacement s{cadre.gauche + 10, cadre.haut + 20, std::max<qint64>(0, cadre.largeur - 30),
                        std::max<qint64>(0, cadre.hauteur - 30)};
    if (s.largeur < kTwipsParPixel || s.hauteur < kTwipsParPixel)
        return std::nullopt;
    return s;
}

QRectF PartieEtiree(const QSizeF &source, qint64 largeurTwips, qint64 hauteurTwips)
{
    // Up to 10 twips, the subtraction below would leave nothing or a negative size, so the whole
    // source is kept. Beyond that, 1000 twips keep 99% of the side.
    if (largeurTwips <= 10 || hauteurTwips <= 10)
        return QRectF(QPointF(0, 0), source);
    return QRectF(0, 0, source.width() * double(largeurTwips - 10) / double(largeurTwips),
                  source.height() * double(hauteurTwips - 10) / double(hauteurTwips));
}
