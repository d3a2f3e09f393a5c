#pragma once

#include "DispositionCatalogue.h"

#include <QImage>
#include <QString>

class QLabel;

// A picture of the catalogue page (cover, artist photo, gallery picture) shown over its
// cell: read from a regular file only, decoded near the cell's size, the placeholder when
// the path is empty or unreadable, and fitted the catalogue's way.
struct ImageCadre {
    QImage image;    // empty for the placeholder
    QSize naturelle; // the file's own size in pixels
    bool pasPhoto = true;
};

// The picture chooser's filter: "Tous les fichiers images (*.bmp;*.jpg;*.wmf;*.ico)|...".
QString FiltreImages();

// "\" in a stored path reads as "/".
ImageCadre LireImageCadre(const QString &chemin, const RectTw &cellule);

// Places and paints the picture over the cell (both in the same container); hidden when
// it has no room or visible is false.
void PlacerPhoto(QLabel *photo, const ImageCadre &image, const QImage &pasPhoto, const RectTw &cellule,
                 bool visible = true);
