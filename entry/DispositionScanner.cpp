#include "DispositionScanner.h"

#include <algorithm>

RectTwips AjusterNumerisation(const RectTwips &cadre, double largeur, double hauteur)
{
    // The shared fitting with the margin the picture's shape calls for.
    constexpr VarianteAjustement kHaute{0, false, true, false};
    constexpr VarianteAjustement kLarge{10, false, true, false};
    const bool haute = cadre.hauteur * largeur < hauteur * cadre.largeur;
    return ReafficherPhoto(cadre, largeur, hauteur, haute ? kHaute : kLarge);
}

DispositionScanner DisposerScanner(double largeur, double hauteur, double gaucheP2, double hautP2)
{
    DispositionScanner d;
    d.L = {700, 200, std::max(0.0, largeur - 2 * gaucheP2), std::max(0.0, hauteur - 2 * hautP2)};
    d.P2 = {d.L.gauche + 10, d.L.haut + 10, d.L.largeur, d.L.hauteur};
    d.SS = {d.P2.gauche, d.P2.haut, std::max(0.0, d.L.largeur - 30), std::max(0.0, d.L.hauteur - 30)};
    d.CadreListe2 = d.L;
    d.Cadre = d.L;
    d.Pb = {d.P2.gauche, d.P2.haut + d.P2.hauteur, d.L.largeur, kHauteurPb};
    d.PbCadre = {d.P2.gauche, d.Pb.haut, d.L.largeur, kHauteurPb};
    return d;
}
