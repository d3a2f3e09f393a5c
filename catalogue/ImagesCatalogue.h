#pragma once

#include <QPixmap>

// Pictures of the catalogue page drawn by the program: the tab pictures of a tab style,
// the icons of the link, trailer and music buttons, the loan button.

struct ImagesOnglet {
    QPixmap normal; // "Normal"
    QPixmap survol; // "Survol": shown by the selected tab
    QPixmap bas;    // "Down": shown while the pointer is over another tab
};
// The pictures of tab style num (any number gives a style).
ImagesOnglet DessinerImagesOnglet(int num);

QPixmap ImageWeb();
QPixmap ImageBandeAnnonce();
QPixmap ImageAudio();
// A folder: choose a file.
QPixmap ImageParcourir();
// A red cross: take a row out.
QPixmap ImageSuppression();
// The choosers' "Ajouter" and "Modifier" buttons.
QPixmap ImageAjout();
QPixmap ImageRenommer();
// The search buttons' picture.
QPixmap ImageLoupe();

// The loan button's normal and hover pictures, with its caption drawn in.
QPixmap ImagePret(const QString &legende, bool survol);
