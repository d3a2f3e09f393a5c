#pragma once

#include <QRect>
#include <QSize>

// Layout of the statistics page, in twips, from the size of its main panel.

struct DispositionStatistiques {
    QRect navigateur; // WebBrowser1
    QRect chargement; // the loading panel
};

// At initialisation: the loading panel horizontally centred, 500 twips above the vertical centre.
QRect ChargementInitial(QSize fond, QSize chargement);

// Resize: the browser 200 twips inside the main panel on every side (never a negative
// size), the loading panel centred.
DispositionStatistiques DisposerStatistiques(QSize fond, QSize chargement);
