#pragma once

#include <QRect>

// The loans page's geometry: pure functions of the page panel's size, in twips.

struct CadrePret {
    qint64 gauche = 0, haut = 0, largeur = 0, hauteur = 0;
    qint64 droite() const { return gauche + largeur; }
    qint64 bas() const { return haut + hauteur; }
    bool operator==(const CadrePret &) const = default;
};
// In pixels (partial pixels dropped).
QRect EnPixels(const CadrePret &c);

// Designed places and sizes the rules start from.
inline constexpr qint64 kGaucheListes = 250, kHautTitres = 250, kHauteurTitre = 285;
inline constexpr qint64 kHauteurPanDate = 750, kHauteurPanel = 2750;
inline constexpr qint64 kLargeurPanelPret = 3900, kHauteurPanelPret = 3375;
// Below this the page keeps its layout and is cut: no length is ever negative.
inline constexpr qint64 kLargeurMinimalePrets = 7000, kHauteurMinimalePrets = 6000;

struct DispositionPrets {
    qint64 largeurColonne = 0;
    CadrePret titreListe, liste1, titreEmprunt, liste2, panDate;
    CadrePret panel, titreMedias, liste0;
    // The dark frames: P(0) behind Liste(1), P(2) behind Liste(2), P(1) behind Liste(0), P(3) behind Panel.
    CadrePret p0, p1, p2, p3;
    // Inside Panel: its background label, the OK button, the four rows (caption, bordered
    // label, box; 0 name, 1 address, 2 e-mail, 3 telephone) and the mail link.
    CadrePret fondPanel, ok;
    CadrePret legendes[4], bordures[4], boites[4];
    CadrePret lienEmail;
    // Inside PanDate: its caption, the date box and the date button.
    CadrePret legendeDate, boiteDate, modifDate;
};

// largeur and hauteur: the page panel (the page area less the sub-toolbar).
DispositionPrets DisposerPrets(qint64 largeur, qint64 hauteur);

// The date panel centred on the page panel: (panel - date panel) \ 2 each way.
CadrePret CentrerPanelPret(qint64 largeur, qint64 hauteur);
