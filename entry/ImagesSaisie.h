#pragma once

#include <QPixmap>

// Pictures of the entry pages' picture buttons, drawn by the program.
QPixmap ImageRechercher(); // a magnifying glass
QPixmap ImageExporter();   // an arrow going down into a tray
