#pragma once

#include <QMap>
#include <QRect>
#include <QString>

// A control's place in its container, in twips.
struct Emplacement {
    qint64 gauche = 0, haut = 0, largeur = 0, hauteur = 0;

    qint64 droite() const { return gauche + largeur; }
    qint64 bas() const { return haut + hauteur; }
    bool operator==(const Emplacement &) const = default;
};

// The places of the page's named controls ("Frames(0)", "LImp" ...), each in its container.
using Emplacements = QMap<QString, Emplacement>;

// The pixels a place covers: each edge converted on its own, so that controls that touch
// in twips touch on the screen.
QRect EnPixels(const Emplacement &e);
