#pragma once

#include "DispositionSaisie.h"

#include <array>

// The manual entry page's layout. Two columns: on the left the titles, the video format
// and colour, the medium with its duration and year, then the story and the extra
// information sharing the height left; on the right the cinema formats, the lookup lists
// with the button that creates the film, then the file rows taking the height left.

// Design values of the page's controls, in twips: where each control stands before any
// resize. The layout reads them and never changes them. Controls inside a frame are in
// the frame's coordinates. Frames(0) to Frames(6) are indexed by their number.
struct ModeleSaisieManuelle {
    std::array<CadreTwips, 7> frames{{
        {120, 120, 6000, 1050},   // Frames(0) titles
        {120, 1230, 6000, 1010},  // Frames(1) video format and colour
        {120, 2300, 6000, 1060},  // Frames(2) medium, duration, release date
        {6240, 120, 6000, 1050},  // Frames(3) cinema formats
        {120, 3420, 6000, 1800},  // Frames(4) story
        {120, 5220, 6000, 1800},  // Frames(5) extra information
        {6240, 1230, 6000, 3045}, // Frames(6) lookup lists, Valider and AjoutPerso
    }};
    // Frames(0): the title and original title with their captions.
    CadreTwips label1{120, 330, 1400, 255};
    CadreTwips saisie0{1560, 300, 4340, 315};
    CadreTwips label0{120, 690, 1400, 255};
    CadreTwips saisie1{1560, 660, 4340, 315};
    // Frames(1): the video format and the colour boxes.
    CadreTwips label14{120, 330, 1400, 255};
    std::array<CadreTwips, 2> fVideo{{{1560, 300, 1000, 315}, {2620, 300, 1000, 315}}};
    CadreTwips label6{120, 675, 1400, 255};
    std::array<CadreTwips, 3> couleur{{{1560, 645, 1000, 315}, {2620, 645, 1000, 315}, {3680, 645, 1400, 315}}};
    // Frames(2): the medium, then the duration and the release date on one row.
    CadreTwips labelListe0{120, 330, 1400, 255};
    CadreTwips liste0{1560, 285, 4340, 330};
    CadreTwips labelListe1{120, 705, 1400, 255};
    CadreTwips liste1{1560, 660, 1595, 330};
    CadreTwips labelListe2{3205, 705, 1050, 255};
    CadreTwips liste2{4305, 660, 1595, 330};
    // Frames(3): the cinema formats.
    CadreTwips formatCinema{120, 300, 5780, 630};
    // Frames(4), Frames(5): the story and the extra information.
    CadreTwips histoire{120, 300, 5760, 1300};
    // Frames(6): Liste(3) to Liste(8) in two columns under their captions Label(7) to
    // Label(11) and Label(2): genre, audio, subtitle on the left; country, sound type,
    // standard on the right.
    std::array<CadreTwips, 6> listes{{
        {120, 555, 2820, 330},   // Liste(3) genre
        {120, 1245, 2820, 330},  // Liste(4) audio
        {120, 1935, 2820, 330},  // Liste(5) subtitle
        {3060, 555, 2820, 330},  // Liste(6) country
        {3060, 1245, 2820, 330}, // Liste(7) sound type
        {3060, 1935, 2820, 330}, // Liste(8) standard
    }};
    qint64 hauteurLegendeListe = 255; // each caption stands directly above its list
    CadreTwips valider{120, 2400, 1800, 495};
    CadreTwips ajoutPerso{2100, 2497, 3780, 300};
    // The caption of the file rows and their scroll box.
    CadreTwips label3{6240, 4325, 3000, 255};
    CadreTwips ss{6240, 4600, 6000, 2000};
    // A row of the scroll box: the file button and its remove button.
    CadreTwips fichier{500, 80, 5000, 300};
    qint64 largeurSuppression = 315;
};

struct DispositionSaisieManuelle {
    std::array<CadreTwips, 7> frames{};
    qint64 largeurTitres = 0;       // Saisie(0), Saisie(1)
    qint64 largeurFormatCinema = 0; // FormatCinema
    CadreTwips liste0, liste1, labelListe2, liste2;
    std::array<CadreTwips, 6> listes{};   // Liste(3) to Liste(8)
    std::array<CadreTwips, 6> legendes{}; // their captions: Label(7), (8), (2), (9), (10), (11)
    CadreTwips histoire;                  // Histoire in Frames(4), Infos alike in Frames(5)
    CadreTwips label3, ss;
    PlaceLigneFichier ligneFichier; // the file rows of SS
};

// The page laid out for a page of largeur x hauteur twips.
DispositionSaisieManuelle DisposerSaisieManuelle(qint64 largeur, qint64 hauteur, const ModeleSaisieManuelle &modele);
