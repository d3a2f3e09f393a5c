#pragma once

#include "AjustementPhoto.h"

// Where the scanner page's controls go, in twips inside its main panel.
struct DispositionScanner {
    RectTwips L;           // the picture area's frame
    RectTwips P2;          // its inner panel
    RectTwips SS;          // decoration
    RectTwips CadreListe2; // decoration
    RectTwips Cadre;       // where the picture is fitted
    RectTwips Pb;          // the progress bar, at its full width
    RectTwips PbCadre;     // its frame
};

// P(2)'s place before the page's first layout.
inline constexpr double kGaucheP2Conception = 1800, kHautP2Conception = 600;
inline constexpr double kHauteurPb = 55;

// Where a fresh scan goes in the frame: a picture proportionally taller than the frame
// takes its whole height, any other its width less 10; centred like every fitting, the
// remainder of the halves dropped.
RectTwips AjusterNumerisation(const RectTwips &cadre, double largeur, double hauteur);

// The layout for a main panel of largeur x hauteur twips. The picture area's size is
// taken from the place P(2) held before this layout (gaucheP2, hautP2): as designed
// before the first one, then where the last one put it. Sizes never go below 0.
DispositionScanner DisposerScanner(double largeur, double hauteur, double gaucheP2, double hautP2);
