#pragma once

#include "Vb.h"

#include <QtGlobal>

class QWidget;

// Layout arithmetic shared by the entry pages (manual entry, easy entry, reference bases,
// film-sheet service, web capture). Every length is in twips. Each page recomputes its
// controls on every resize from its page size and the design values of its controls;
// a division written "\" rounds both operands half to even and drops the remainder
// (DivEntiere).

// A control's place and size in its container, in twips.
struct CadreTwips {
    qint64 gauche = 0, haut = 0, largeur = 0, hauteur = 0;

    qint64 droite() const { return gauche + largeur; }
    qint64 bas() const { return haut + hauteur; }
    bool operator==(const CadreTwips &) const = default;
};

// The loading panel centred in the page: (page - panel) \ 2 each way. Its size is kept.
CadreTwips CentrerChargement(const CadreTwips &chargement, qint64 largeurPage, qint64 hauteurPage);

// Equal columns with equal margins before, between and after them.
struct Colonnes {
    qint64 largeur = 0;
    qint64 marge = 0;
    // Left of column i (0 is the first).
    qint64 gauche(int colonne) const { return marge + colonne * (largeur + marge); }
};
// nombre columns across largeurTotale with nombre + 1 margins:
// width = (largeurTotale - (nombre + 1) x marge) \ nombre.
Colonnes ColonnesEgales(qint64 largeurTotale, qint64 marge, int nombre);
// Two equal columns, m being the design Left of the first column's control:
// C = (W - 3m) \ 2, and the second column starts at 2m + C.
inline Colonnes DeuxColonnes(qint64 largeurPage, qint64 marge) { return ColonnesEgales(largeurPage, marge, 2); }

// One row of the attached video files in its scroll box: the file button reaches the
// box's right edge (room kept for the box's scroll bar) and its remove button follows.
struct PlaceLigneFichier {
    qint64 largeurFichier = 0;
    qint64 gaucheSuppression = 0;
};
// file button width = box width - its Left - 300 - remove button width - 30;
// remove button Left = file button Left + file button width + 30.
PlaceLigneFichier DisposerLigneFichier(qint64 largeurBoite, qint64 gaucheFichier, qint64 largeurSuppression);

// The dark label that lies 10 twips right of and below a result list, with its size.
CadreTwips OmbreListe(const CadreTwips &liste);

// The search row above a result list: the box is 2000 twips narrower than the list and
// the search button starts 350 twips after the box's width.
struct LigneRecherche {
    qint64 largeurSaisie = 0;
    qint64 gaucheBouton = 0;
};
LigneRecherche DisposerRecherche(qint64 largeurListe);

// The title strip of a result list and its right-aligned count label (Top 20 in the strip).
struct TitreListe {
    qint64 largeur = 0;
    CadreTwips nombre;
};
TitreListe DisposerTitreListe(qint64 largeurListe, const CadreTwips &nombre);

// The single column of a result or title list: as wide as the list, less 300 twips
// for the scroll bar when the items overflow the list's height.
qint64 LargeurColonneListe(qint64 largeurListe, bool deborde);

// Puts a control at a place given in twips (15 twips a pixel, partial pixels dropped;
// a negative size gives an empty control), and reads a control's place back in twips.
void Placer(QWidget *controle, const CadreTwips &cadre);
CadreTwips CadreDe(const QWidget *controle);
