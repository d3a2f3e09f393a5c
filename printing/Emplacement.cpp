/*
 * Converts twip edges to pixels and takes width and height as their differences.
 */
#include "Emplacement.h"

#include "Vb.h"

QRect EnPixels(const Emplacement &e)
{
    const int gauche = PixelsDepuisTwips(e.gauche), haut = PixelsDepuisTwips(e.haut);
    return QRect(gauche, haut, PixelsDepuisTwips(e.droite()) - gauche, PixelsDepuisTwips(e.bas()) - haut);
}
