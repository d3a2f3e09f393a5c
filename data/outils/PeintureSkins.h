#pragma once

// The pictures of the skins database, painted by the program's own hand: frame skins,
// background tiles and tab styles. Sizes and places are in twips (15 to a pixel).

#include <QImage>
#include <QList>
#include <QString>

struct PieceSkin {
    QString nom;
    qint64 haut = 0, gauche = 0, largeur = 0, hauteur = 0;
    QImage image;
};

struct FondPeint {
    QString nom;
    QImage tuile;
    int rouge = 0, vert = 0, bleu = 0;
};

struct OngletPeint {
    QString nom;
    QImage normal, survol, down; // idle, selected, under the pointer
};

// Skins in number order (skin 1 first), each with its eighteen pieces.
QList<QList<PieceSkin>> PeindreSkins();
// Backgrounds in number order.
QList<FondPeint> PeindreFonds();
// Tab styles in ascending order of name, which is also their number order.
QList<OngletPeint> PeindreOnglets();
