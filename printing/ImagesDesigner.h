#pragma once

#include <QPixmap>
#include <QString>

// The pictures of the designer's print button and toggles, drawn by the project: one
// pictogram ("imprimer", "photo1", "photo2", "jaquette-entiere", "face-seule", "dvd",
// "vhs") on a button face at rest, under the pointer and pressed.
struct ImagesBouton {
    QPixmap normal, survol, enfonce;
};
ImagesBouton ImagesBoutonDesigner(const QString &pictogramme, const QSize &taille);
