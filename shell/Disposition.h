#pragma once

#include "Aiguillage.h"

#include <QString>

#include <array>

// The main window's layout arithmetic, in twips, as a function of its size and of the
// heights of its strips and bars.
struct MesuresFenetre {
    qint64 largeur = 12000, hauteur = 9000; // the window (no border: the client area)
    qint64 haut = 360;                      // title bar
    qint64 barreOutils = 0;                 // cmdBar(0)
    qint64 barreMenu = 0;                   // cmdBar(1)
    qint64 tube = 225;
    qint64 barreEtat = 375; // SB
    qint64 bas = 60;
    std::array<qint64, 8> sousBarres{}; // heights of cmdBar(0..7); 2..7 are used
    bool afficherBarreOutils = true;    // "Style"/"Toolbar"
    bool afficherBarreEtat = true;      // "Style"/"Statusbar"
};

struct DispositionPages {
    QString TailleZone;
    qint64 T = 0, S = 0, A = 0;
    std::array<qint64, kNombrePages> hauteurPage{}; // index = page number; 1 is unused
    std::array<qint64, 8> hautSousBarre{};          // top of cmdBar(2..7)
    qint64 hautBarreEtat = 0;                       // top of SB
};

DispositionPages CalculerDisposition(const MesuresFenetre &m);
