#pragma once

#include "PlacementImpression.h"

#include <QImage>
#include <QString>

#include <functional>

class DossierProgramme;
class QPrinter;
class QWidget;

// The outcome of a print: done, or the reason it was abandoned, for the user.
struct ResultatTirage {
    bool ok = false;
    QString erreur;
};

// The picture of one area of the print, at that resolution (dots per inch); an empty
// picture stops the print.
using RenduZone = std::function<QImage(const ZonePlacee &zone, int ppp)>;

// Mock-ups are rendered at the printer's resolution, at most this many dots per inch:
// a whole VHS jacket then stays under 40 MB.
inline constexpr int kResolutionRenduMaximum = 300;
int ResolutionRendu(const QPrinter &imprimante);

// One page on the printer: its orientation, then each area at its place, in mm from the
// printable area's top left. A printer that does not start, or an area that cannot be
// rendered or drawn, abandons the job (a file being written is removed); nothing is sent.
ResultatTirage Tirer(QPrinter &imprimante, const PlacementImpression &placement, const RenduZone &rendre);

// The part zonePixels of a widget rendered into a picture of that size (not a copy of the
// screen: the widget and its children paint again at the picture's resolution).
QImage RendreControle(QWidget *controle, const QRect &zonePixels, const QSize &taille);

// "sel.bmp" of the program folder, the last picture captured; replaced in one step.
bool EcrireImageSel(const DossierProgramme &dossier, const QImage &image);
inline constexpr char kNomImageSel[] = "sel.bmp";
