#pragma once

#include "DispositionSaisie.h"

#include <array>
#include <optional>

// The reference-base entry page's layout. The page holds a search column (prompt, search
// box and button, match options, result list with its title strip and shadow, base boxes,
// export button and personal-base box) and, beside it, the detail frame of the chosen
// film in three inner columns.

// Design values of the page's controls, in twips: where each control stands before any
// resize. The layout reads them and never changes them. Frames F(1)..F(15) are indexed by
// their number (index 0 unused); the fields are in their frames' coordinates.
struct ModeleSaisieAuto {
    CadreTwips chargement{0, 0, 4500, 1230};
    CadreTwips l0{240, 120, 4200, 255};
    CadreTwips saisieRecherche{240, 400, 4000, 315};
    CadreTwips boutonRecherche{4600, 315, 1800, 480};
    std::array<CadreTwips, 3> optRec{{{240, 840, 1830, 255}, {2130, 840, 1380, 255}, {3570, 840, 1380, 255}}};
    CadreTwips titreListe{240, 1215, 4000, 300};
    CadreTwips nombre{0, 20, 2700, 255};
    CadreTwips liste1{240, 1515, 4000, 3000};
    CadreTwips panBases{240, 4615, 3000, 1065};
    CadreTwips boutonExporter{240, 5680, 1800, 495};
    CadreTwips ajoutPerso{2340, 5780, 3540, 300};

    CadreTwips detail{4600, 170, 4000, 6600};
    CadreTwips panelCreation{120, 300, 2000, 615};
    std::array<CadreTwips, 16> f{{
        {},
        {120, 935, 2000, 615},    // F(1) original title
        {120, 1570, 2000, 615},   // F(2) countries
        {120, 2205, 2000, 615},   // F(3) publisher
        {120, 2840, 2000, 615},   // F(4) genre
        {120, 3475, 985, 615},    // F(5) year
        {120, 4170, 985, 615},    // F(6) duration
        {120, 6425, 6000, 1500},  // F(7) story
        {1135, 3475, 985, 615},   // F(8) zone (hidden)
        {1135, 4170, 985, 615},   // F(9) standard
        {2240, 300, 2000, 1810},  // F(10) actors
        {4360, 300, 2000, 1810},  // F(11) directors
        {2240, 2130, 4120, 1200}, // F(12) subtitles
        {2240, 3350, 4120, 1200}, // F(13) audio tracks
        {2240, 4570, 4120, 1200}, // F(14) cinema formats
        {2240, 5790, 4120, 615},  // F(15) extra information
    }};
    // The text fields inside their frames: saisie(0) in PanelCreation, saisie(10) in
    // F(5), the story in F(7); the lists: Liste(3) in F(10), Liste(4) in F(12).
    CadreTwips saisie0{120, 255, 1760, 285};
    CadreTwips saisie10{120, 255, 745, 285};
    CadreTwips histoire{120, 255, 5760, 1145};
    CadreTwips liste3{120, 255, 1760, 1455};
    // Three rows of names in the subtitle, audio-track and cinema-format lists.
    CadreTwips liste4{120, 255, 3880, 870};
};

struct DispositionSaisieAuto {
    CadreTwips chargement;
    CadreTwips liste1, ombre, panBases, boutonExporter, ajoutPerso;
    CadreTwips titreListe, nombre, saisieRecherche, boutonRecherche;
    CadreTwips detail, panelCreation;
    std::array<CadreTwips, 16> f{}; // F(1)..F(15); index 0 unused
    // Field width S of the first column's frames (saisie(0), (8), (5), (6), (7)).
    qint64 largeurChamp = 0;
    // Fields of the half-width frames F(5), F(8), F(6), F(9).
    qint64 largeurChampDemi = 0;
    // Lists of F(10), F(11): width and height; contents of F(12)..F(15): width.
    qint64 largeurListe = 0, hauteurListe = 0, largeurContenuDouble = 0;
    // The story: its width, and the heights of its frame and of itself, given only when
    // they come out above 0 (a short page keeps the previous ones).
    qint64 largeurHistoire = 0;
    std::optional<qint64> hauteurF7, hauteurHistoire;
};

// The page laid out for a page of largeur x hauteur twips. hauteurF7Actuelle is the
// story frame's present height, which the story's height follows when the frame keeps it.
DispositionSaisieAuto DisposerSaisieAuto(qint64 largeur, qint64 hauteur, const ModeleSaisieAuto &modele,
                                         qint64 hauteurF7Actuelle);
