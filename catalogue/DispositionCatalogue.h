#pragma once

#include "Vb.h"

#include <QRect>

#include <array>

// The catalogue page's geometry: one pure function of the page size, in twips.

struct RectTw {
    qint64 gauche = 0, haut = 0, largeur = 0, hauteur = 0;
    qint64 droite() const { return gauche + largeur; }
    qint64 bas() const { return haut + hauteur; }
    bool operator==(const RectTw &) const = default;
};
// In pixels (partial pixels dropped).
QRect EnPixels(const RectTw &r);

// Designed sizes the rules rely on.
inline constexpr qint64 kHautTitreListe = 720, kHauteurTitreListe = 255, kHauteurTitreListeBas = 255;
inline constexpr qint64 kHautPanelFilm = 120, kHauteurPanelFilm = 350;
inline constexpr qint64 kHautPanneauRec = 40, kHauteurPanneauRec = 600, kGaucheSaisie2 = 120;
inline constexpr qint64 kLargeurBoutonRecherche = 900, kHauteurBoutonRecherche = 420;
inline constexpr qint64 kLargeurPret = 2940, kHauteurPret = 495;
inline constexpr qint64 kLargeurNombre = 1800;
inline constexpr qint64 kLargeurOnglet = 1500;
// Below these the page keeps its layout and is cut, so that no length is ever negative.
inline constexpr qint64 kLargeurMinimale = 6000, kHauteurMinimale = 4500, kTailleMaximale = 1000000;

struct DispositionPage {
    qint64 colonne = 0; // C, the width of one column
    RectTw titreListe;
    RectTw nombre; // inside the title bar
    RectTw panneauRec;
    RectTw boutonRecherche0, saisie; // inside the search bar
    std::array<RectTw, 6> listes;
    RectTw listeRec0, ombre;
    // Where the lower film list goes for the shown list: -1 not placed (films), 0 below, 1 beside.
    int positionListeBas = -1;
    RectTw titreListeBas, nombreBas, listeFilmsBas, listeRec1;
    RectTw panelFilm, ss, panelArtiste;
    RectTw panneauRec2, boutonRecherche1, saisie2; // the last two inside the lower search bar
    RectTw boutonPret;
};

// W and H are the main panel's size; listeIndex the shown list (0 to 5).
DispositionPage DisposerPage(qint64 largeur, qint64 hauteur, int listeIndex);

// The lower film list below (0) or beside (1) the entity lists, for a page laid out as d.
void PlacerListeBas(DispositionPage &d, qint64 largeurPage, int position);
