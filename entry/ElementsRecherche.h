#pragma once

#include "DispositionSaisie.h"
#include "VueColonne.h"

#include <QString>

class Panneau3D;
class QLabel;
class QProgressBar;
class QTreeView;
class QWidget;

// Controls the entry pages that search the reference bases build alike.

// The title strip TitreListe of a result list, with its count label Nombre at the right.
struct TitreResultats {
    Panneau3D *titre = nullptr;
    QLabel *nombre = nullptr;
};
TitreResultats CreerTitreListe(QWidget *parent);

// The dark label P(1) that shadows a list, stacked under it.
QWidget *CreerOmbre(QWidget *parent, QWidget *liste);

// A list of one column without header: result lists, found files.
VueColonne *CreerListeUneColonne(QWidget *parent, const QString &nom);
// Its column as wide as the list, less the scroll bar's room when the items overflow.
void RetaillerColonne(QTreeView *liste);

// The loading panel Chargement, hidden: its light inner panel Fond3 with a caption (named
// nomLegende) and the progress bar PB.
struct PanneauChargement {
    Panneau3D *panneau = nullptr;
    Panneau3D *fond = nullptr;
    QLabel *legende = nullptr;
    QProgressBar *pb = nullptr;
};
PanneauChargement CreerChargement(QWidget *parent, const CadreTwips &cadre, const QString &nomLegende);
