#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>

// The pictures of the current look: the page background (held by the hidden panel of
// the auxiliary form), the main window's title strip, and the frame pieces that the
// main window shows and the dialogs copy. Sizes are in twips.
namespace Apparence {

const QPixmap &FondCourant();
void DefinirFondCourant(const QPixmap &fond);
const QPixmap &ImageTube();
void DefinirImageTube(const QPixmap &image);

struct ImagesBouton {
    QPixmap normal, survol, enfonce;
};

struct PiecesCadre {
    QPixmap haut, gauche, droit, bas;                             // tiled edges
    QPixmap hautGauche, hautDroit, basGauche, basDroit, coinHaut; // pictures
    qint64 hauteurHaut = 360, largeurGauche = 90, largeurDroit = 90, hauteurBas = 60;
    QSize hautGaucheTw{80, 360}, hautDroitTw{75, 460}, basGaucheTw{90, 60}, basDroitTw{60, 60}, coinHautTw{1800, 405};
    ImagesBouton fermer, minimiser, maximiser;
    QRect fermerTw{1400, 30, 330, 330}, maximiserTw{1000, 30, 330, 330}, minimiserTw{600, 30, 330, 330}; // in CoinHaut
    QColor couleurTitre = Qt::white;
};

// The frame in force; the built-in one until a skin is applied.
const PiecesCadre &Cadre();
void DefinirCadre(const PiecesCadre &cadre);
// The built-in frame: plain pictures drawn by the program.
PiecesCadre CadreParDefaut();

} // namespace Apparence
