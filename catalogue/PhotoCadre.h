#pragma once

#include "DispositionCatalogue.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;

// A picture of the catalogue page (cover, artist photo, gallery picture) shown over its
// cell: read from a regular file only, decoded near the cell's size, the placeholder when
// the path is empty or unreadable, and fitted the catalogue's way.
struct ImageCadre {
    QImage image;    // empty for the placeholder
    QSize naturelle; // the file's own size in pixels
    bool pasPhoto = true;
};

// The picture chooser's filters: "Tous les fichiers images (*.bmp;*.jpg;*.ico)|...",
// then every picture the program knows.
QStringList FiltresImages();

// "\" in a stored path reads as "/".
ImageCadre LireImageCadre(const QString &chemin, const RectTw &cellule);

// Places and paints the picture over the cell (both in the same container); hidden when
// it has no room or visible is false.
void PlacerPhoto(QLabel *photo, const ImageCadre &image, const QImage &pasPhoto, const RectTw &cellule,
                 bool visible = true);

// An action on a picture frame whose path is its tooltip: 0 change (the picture chooser),
// 1 delete (after the question), 3 view with the desktop's program. ecrire stores the new
// path ("" for a delete); only once it is stored does the frame change. A chosen file that
// does not read as a picture is refused with a message: nothing changes. True when the
// path changed.
bool ActionPhoto(int action, QLabel *photo, ImageCadre &image, const QImage &pasPhoto, const RectTw &cellule,
                 const std::function<bool(const QString &chemin)> &ecrire);
