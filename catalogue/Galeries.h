#pragma once

#include "DispositionCatalogue.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class Base;

// The photo galleries of a film (table Galerie) and of an artist (table GalerieArtiste,
// code 1 actor, 2 director): their rows, their numbers and the strip's layout. Window-free.

// Whose gallery: a film (code 0) or an artist (code 1 actor, 2 director).
struct CleGalerie {
    qint64 numero = 0;
    int code = 0;
    bool operator==(const CleGalerie &) const = default;
};

struct PhotoGalerie {
    qint64 numero = 0;
    QString chemin;
    bool operator==(const PhotoGalerie &) const = default;
};

// The rows in the order of their paths (the program's comparison: "a.jpg" before "B.jpg").
std::vector<PhotoGalerie> LireGalerieFilm(Base &base, qint64 film, bool *ok = nullptr);
std::vector<PhotoGalerie> LireGalerieArtiste(Base &base, qint64 artiste, int code, bool *ok = nullptr);

// The highest number + 1; 1 when there is none (numbers are never reused).
qint64 ProchainNumPhotoGalerie(Base &base, qint64 film);
qint64 ProchainNumPhotoGalerieArtiste(Base &base, qint64 artiste, int code);
// Whether the film's (the artist's) gallery has a picture of that number.
bool NumeroPhotoPris(Base &base, qint64 film, qint64 numero);
bool NumeroPhotoArtistePris(Base &base, qint64 artiste, int code, qint64 numero);

// The picture's row is created, or updated when it exists, with its path.
bool EcrirePhotoGalerie(Base &base, qint64 film, qint64 numero, const QString &chemin, QString *erreur = nullptr);
bool EcrirePhotoGalerieArtiste(Base &base, qint64 artiste, int code, qint64 numero, const QString &chemin,
                               QString *erreur = nullptr);
bool SupprimerPhotoGalerie(Base &base, qint64 film, qint64 numero);
bool SupprimerPhotoGalerieArtiste(Base &base, qint64 artiste, int code, qint64 numero);

// The same for either kind of gallery.
std::vector<PhotoGalerie> LireGalerie(Base &base, const CleGalerie &cle, bool *ok = nullptr);
qint64 ProchainNumero(Base &base, const CleGalerie &cle);
bool NumeroPris(Base &base, const CleGalerie &cle, qint64 numero);
bool EcrirePhoto(Base &base, const CleGalerie &cle, qint64 numero, const QString &chemin, QString *erreur = nullptr);
bool SupprimerPhoto(Base &base, const CleGalerie &cle, qint64 numero);

// A stored path whose drive is not ready: it names a drive letter ("D:\..."), or it lies
// in a removable-media mount folder (/media/<name>, /mnt/<name>, /run/media/<user>/<name>)
// that is missing.
bool LecteurPasPret(const QString &chemin);

// A strip of n frames (at least one) of the size of cell 0, each next one at the previous
// right edge + the left of cell 0; more than four frames scroll, one frame a step.
struct DispositionGalerie {
    std::vector<RectTw> cellules;
    qint64 largeurSupport = 0; // width of the panel that carries the cells
    bool barre = false;        // the scroll bar is shown
    int maximum = 0;           // its maximum
};
DispositionGalerie DisposerGalerie(const RectTw &cellule0, int nombre, qint64 largeurVisible);
// Cell 0 narrowed, when it has to be, so that four cells and the gaps around them (each the
// cell's left) fit in a window of that width: the fourth picture is never cut.
RectTw CelluleGalerieVisible(RectTw cellule0, qint64 largeurFenetre);
// The carrier's left for a scroll value.
qint64 DecalageGalerie(const RectTw &cellule0, int valeur);
