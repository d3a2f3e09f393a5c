#pragma once

#include <QString>
#include <QStringList>

// The kinds of file the program offers and looks for: videos and pictures. The lists of
// the choosers come first, as the program always had them; the formats a Linux collection
// keeps follow. Names match in any case.

// The video files' chooser: "*.avi;*.mpg;*.mpeg;*.divx;*.mp2|*.avi;*.mpg;*.mpeg;*.divx;*.mp2".
QString FiltreVideosHistorique();
// The picture choosers' own filter, label 335 ("Tous les fichiers images"):
// "... (*.bmp;*.jpg;*.ico)|*.bmp;*.jpg;*.jpeg;*.ico". The scanner page writes these very
// formats, so its save dialog offers the same filter.
QString FiltreImagesHistorique(const QString &libelle335);

// Every extension, lower case without the dot: the historic ones first.
QStringList ExtensionsVideo();
QStringList ExtensionsImage();

// The second filter of each chooser, every extension of its kind:
// "Toutes les vidéos|*.avi;...;*.flv" and "Toutes les images|*.bmp;...;*.tiff".
QString FiltreToutesVideos();
QString FiltreToutesImages();

// A name that ends with "." and one of the added video extensions, in any case
// ("Film.MKV"); the historic ones have their own rule where they are looked for.
bool ExtensionVideoLinux(const QString &nom);

// A video extension that other files share: ".ts" (TypeScript sources, Qt translations)
// and ".m2ts". Such a file is a video only when it starts as one (DebutFluxTransport).
bool ExtensionVideoPartagee(const QString &nom);
// The file starts as an MPEG transport stream: the sync byte 0x47 at offsets 0 and 188
// (packets of 188 bytes), or at 4 and 196 (Blu-ray packets of 192 bytes, each after a
// 4-byte time stamp). A file that cannot be read, or is shorter, does not.
bool DebutFluxTransport(const QString &chemin);
