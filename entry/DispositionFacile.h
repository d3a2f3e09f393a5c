#pragma once

#include "DispositionSaisie.h"

#include <array>

// The easy entry page's layout. Two columns with margins of 360: on the left the drive
// box with its folder button, the found files, the caption and scroll box of the film's
// files and the analysis button with the folder being analysed beside it; on the right the
// panel PanelDroit: the medium name, the bases mode (search panel, result list) and the
// sheet mode (sheet panel), and the export button at its bottom.

// Design values of the page's controls, in twips: where each control stands before any
// resize. The layout reads them and never changes them. The controls of PanelDroit are in
// its coordinates, those of SousPanel and SousPanel2 in theirs.
struct ModeleFacile {
    qint64 marge = 360;
    CadreTwips chargement{0, 0, 4500, 1230};
    CadreTwips listeDrive{360, 240, 4000, 315};
    CadreTwips boutonDossier{4400, 240, 600, 315}; // Boutons(3) "..."
    CadreTwips editer{360, 6000, 3400, 480};       // Editer(0)
    CadreTwips titreFichiers{360, 4500, 4000, 300};

    CadreTwips support{0, 50, 1300, 255}; // caption "Nom du média"
    CadreTwips listeMedias{1450, 0, 2500, 315};
    CadreTwips choixBases{0, 480, 4500, 255}; // Choixx(0)
    CadreTwips sousPanel{0, 780, 4000, 1800};
    CadreTwips titreListe{0, 2700, 4000, 300};
    CadreTwips nombre{0, 20, 2700, 255};
    CadreTwips liste1{0, 3000, 4000, 2000};
    CadreTwips choixFiches{0, 5150, 4500, 255}; // Choixx(1)
    CadreTwips sousPanel2{0, 5405, 4000, 720};
    CadreTwips boutonExporter{1100, 6200, 1800, 480}; // Boutons(1)

    // SousPanel: the prompt, the search row, the match options, the bases' caption and boxes.
    CadreTwips l0{150, 100, 4000, 255};
    CadreTwips saisieRecherche{150, 380, 2000, 315};
    CadreTwips boutonRecherche{2350, 330, 1500, 420}; // Boutons(0)
    std::array<CadreTwips, 3> optRec{{{150, 800, 1830, 255}, {2040, 800, 1380, 255}, {3480, 800, 1380, 255}}};
    CadreTwips legendeBases{150, 1130, 4000, 255};
    std::array<CadreTwips, 3> basesDonnees{{{150, 1400, 1850, 255}, {2100, 1400, 1850, 255}, {4050, 1400, 1850, 255}}};
    // SousPanel2: the sheet's path and the browse button.
    CadreTwips nomFic{150, 150, 2000, 420};
    CadreTwips boutonParcourir{2350, 150, 1500, 420}; // Boutons(2)
};

struct DispositionFacile {
    qint64 colonne = 0; // C, the width of each column
    CadreTwips chargement;
    CadreTwips listeDrive, boutonDossier, listeA, titreFichiers, ss, editer, ficTrouve;
    CadreTwips panelDroit, sousPanel, sh;
    CadreTwips support, listeMedias;
    CadreTwips liste1, titreListe, nombre, ombre;
    CadreTwips saisieRecherche, boutonRecherche; // in SousPanel
    CadreTwips boutonExporter;
    CadreTwips choixFiches, nomFic, boutonParcourir; // NomFic and Boutons(2) in SousPanel2
    CadreTwips sousPanel2, sb;
};

// The page laid out for a page of largeur x hauteur twips.
DispositionFacile DisposerFacile(qint64 largeur, qint64 hauteur, const ModeleFacile &modele);
