#pragma once

#include "DispositionSaisie.h"
#include "WebCreatorFormulaire.h"

#include <array>
#include <map>

// The web capture page's layout. Under the tab strip, the browser tab (toolbars, address
// box, browser) and the capture form lie one over the other, the size of the page. On the
// form, the titles and the cast take the whole width, the shorter fields share two
// columns, and below them the square photo panels grow with the page's height, the story
// and the file rows take the width between the photos and the panel of buttons.

// Design values of the page's controls, in twips; controls inside Detail or Detail2 are in
// their coordinates.
struct ModeleWebCreator {
    CadreTwips panelFilm{60, 60, 3600, 390};
    std::array<CadreTwips, 2> onglets{{{40, 0, 1750, 390}, {1790, 0, 1750, 390}}};
    // Detail2: the toolbars on the first row, the address box below, then the browser.
    CadreTwips tbToolBar{0, 0, 6000, 420};
    CadreTwips go{0, 0, 1200, 420};
    CadreTwips listeSites{0, 450, 6000, 330};
    CadreTwips web{0, 810, 6000, 6000};
    // Detail: the fields by their Saisie index, their captions by their L index.
    std::map<int, CadreTwips> saisie{
        {kChampTitre, {2000, 300, 8000, 315}},
        {kChampTitreOriginal, {2000, 700, 8000, 315}},
        {kChampRealisateurs, {2000, 1100, 8000, 315}},
        {kChampActeurs, {2000, 1500, 8000, 315}},
        {kChampGenre, {2000, 1900, 3000, 315}},
        {kChampPays, {7000, 1900, 3000, 315}},
        {kChampEditeur, {2000, 2300, 3000, 315}},
        {kChampStandard, {7000, 2300, 3000, 315}},
        {kChampFormatsCinema, {2000, 2700, 3000, 315}},
        {kChampLangues, {7000, 2700, 3000, 315}},
        {kChampHistoire, {5000, 3505, 4000, 1500}},
        // In Pan.
        {kChampDuree, {1450, 150, 1650, 315}},
        {kChampAnnee, {1450, 550, 1650, 315}},
    };
    std::map<int, CadreTwips> legendes{
        {0, {240, 330, 1700, 255}},
        {1, {240, 730, 1700, 255}},
        {7, {240, 1130, 1700, 255}},
        {8, {240, 1530, 1700, 255}},
        {10, {240, 1930, 1700, 255}},
        {2, {5150, 1930, 1700, 255}},
        {13, {240, 2330, 1700, 255}},
        {6, {5150, 2330, 1700, 255}},
        {9, {240, 2730, 1700, 255}},
        {11, {5150, 2730, 1700, 255}},
        {14, {5000, 3250, 2000, 255}},
        // In Pan.
        {5, {150, 180, 1250, 255}},
        {3, {150, 580, 1250, 255}},
    };
    CadreTwips f15{240, 3250, 4000, 4000};
    CadreTwips pan{9300, 3250, 3300, 3000};
    CadreTwips valider{150, 1100, 3000, 480};
    CadreTwips creerFiche{150, 1700, 3000, 480};
    CadreTwips ajoutPerso{150, 2350, 3100, 330};
    CadreTwips label3{5000, 5005, 3000, 255};
    CadreTwips ss{5000, 5260, 4000, 1500};
};

struct DispositionWebCreator {
    CadreTwips panelFilm, detail, detail2, web, tbToolBar, go, listeSites, f15, pan, label3, ss;
    std::map<int, CadreTwips> saisie;
    std::map<int, CadreTwips> legendes;
    std::array<CadreTwips, WebCreatorFormulaire::kNombrePhotos> cPhoto;
};

// The page laid out for a page of largeur x hauteur twips; detail and detail2 are given at
// the left of the shown tab (the page moves the other one out of sight).
DispositionWebCreator DisposerWebCreator(qint64 largeur, qint64 hauteur, const ModeleWebCreator &m);
