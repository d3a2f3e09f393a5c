#pragma once

#include "DispositionSaisie.h"

// The film-sheet service page's layout. The left third holds the title list under its
// title strip, the count, the personal-base box, the quick search and the video-file
// rows; the rest of the width is the sheet: titles across, then country with year,
// duration and standard at the right, directors and actors side by side, genre and
// publisher, and the story beside the cover.

// The main window's sub-toolbar of this page (cmdBar(7)) takes this height off the page.
inline constexpr qint64 kHauteurBarreMoviecovers = 495;

// Design values of the page's controls, in twips: where each control stands before any
// resize. The layout reads them and never changes them (the file rows of SS lay
// themselves out). The sheet's controls are in the
// coordinates of the frame Detail.
struct ModeleMoviecovers {
    CadreTwips chargement{0, 0, 4800, 1500};
    CadreTwips titreListe{250, 120, 4000, 300};
    CadreTwips liste1{250, 420, 4000, 4000};
    CadreTwips nbFilm{250, 4420, 4000, 300};
    CadreTwips ajoutPerso{250, 4720, 4000, 300};
    CadreTwips tRecherche{250, 5070, 3100, 345};
    CadreTwips ok{3350, 5070, 900, 345};
    CadreTwips label3{250, 5405, 3000, 255};
    CadreTwips ss{250, 5680, 4000, 1500};

    CadreTwips detail{4600, 20, 7000, 8000};
    // Labels L(0) to L(11) by their index (L(4) does not exist).
    CadreTwips l0{200, 330, 1400, 255};
    CadreTwips l1{200, 705, 1400, 255};
    CadreTwips l2{200, 1080, 1400, 255};
    CadreTwips l3{3750, 1080, 800, 255};
    CadreTwips l5{4750, 1080, 1400, 255};
    CadreTwips l6{6350, 1080, 1000, 255};
    CadreTwips l7{200, 1770, 2000, 255};
    CadreTwips l8{3850, 1770, 2000, 255};
    CadreTwips l9{200, 3360, 2000, 255};
    CadreTwips l10{3850, 3360, 2000, 255};
    CadreTwips l11{200, 4035, 2000, 255};
    // The fields Saisie(i) by their index, and the hidden zone field's width.
    CadreTwips saisie0{1700, 300, 5150, 315};
    CadreTwips saisie8{1700, 675, 5150, 315};
    CadreTwips saisie5{200, 1335, 3350, 315};
    CadreTwips saisie10{3750, 1335, 800, 315};
    CadreTwips saisie12{4750, 1335, 1400, 315};
    CadreTwips saisie9{6350, 1335, 1000, 315};
    qint64 largeurSaisie2 = 800;
    CadreTwips liste1Detail{200, 2025, 3250, 1230}; // Liste(1), directors
    CadreTwips liste3{3850, 2025, 3250, 1230};      // Liste(3), actors
    CadreTwips saisie7{200, 3615, 3250, 315};
    CadreTwips saisie6{3850, 3615, 3250, 315};
    CadreTwips saisie13{200, 4290, 3250, 3500};
    CadreTwips cadre{3850, 4035, 3250, 3710};
};

struct DispositionMoviecovers {
    CadreTwips chargement;
    CadreTwips titreListe, liste1, nbFilm, ajoutPerso, tRecherche, ok, label3, ss;
    CadreTwips detail;
    qint64 largeurTitres = 0; // Saisie(0), Saisie(8)
    CadreTwips saisie5, saisie10, saisie12, saisie9;
    CadreTwips l3, l5, l6, l8, l10;
    CadreTwips liste1Detail, liste3, saisie6, saisie7, saisie13, cadre;
};

// The page laid out for a page of largeur x hauteur twips; hauteur is the page's own
// height (the page area less the sub-toolbar).
DispositionMoviecovers DisposerMoviecovers(qint64 largeur, qint64 hauteur, const ModeleMoviecovers &modele);
