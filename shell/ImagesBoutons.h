#pragma once

#include <QPixmap>

namespace Tessaro {
class Pavonet;
}

// Pictures of the program's picture buttons, drawn by the program.
QPixmap ImageOui();
QPixmap ImageNon();
QPixmap ImageRechercher(); // a magnifying glass
QPixmap ImageExporter();   // an arrow going down into a tray

// Puts the picture at the button's left, vertically centred, and centres the caption
// in the room left beside it (the caption's left margin is counted in blanks).
void DisposerBouton(Tessaro::Pavonet *bouton, const QPixmap &image);
// A button without picture: its caption centred.
void CentrerLegende(Tessaro::Pavonet *bouton);
