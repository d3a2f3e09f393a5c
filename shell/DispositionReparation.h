#pragma once

#include <QtGlobal>

#include <array>

// The repair page's layout, in twips, as a function of the page size.

struct CadreReparation {
    qint64 gauche = 0, haut = 0, largeur = 0, hauteur = 0;
    bool operator==(const CadreReparation &) const = default;
};

// Design sizes of the page's controls: the layout reads them and never changes them.
struct ModeleReparation {
    qint64 largeurCase = 2700, hauteurCase = 300; // Selections(0), as every box
    qint64 gaucheCommentaire = 120, hauteurCommentaire = 300;
    qint64 largeurBouton = 1800, hauteurBouton = 495;
    qint64 gaucheTout = 200, largeurTout = 2700; // as high as the button, so both read on one line
};

struct DispositionReparation {
    CadreReparation panel, commentaire, bouton, tout;
    std::array<CadreReparation, 18> selections{}; // in the frame's coordinates
};

// The frame 200 twips inside the page above the button; the progress line at its bottom; the
// button centred under it with "Tout sélectionner" on its line; the boxes in three columns of
// six with equal gaps. Lengths that would be negative on a tiny page are 0.
DispositionReparation DisposerReparation(qint64 largeur, qint64 hauteur, const ModeleReparation &modele = {});
