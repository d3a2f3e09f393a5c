#pragma once

#include <QList>
#include <QRect>

// The play list page's geometry: pure functions of the page size, in twips.

struct ZoneTw {
    qint64 gauche = 0, haut = 0, largeur = 0, hauteur = 0;
    qint64 droite() const { return gauche + largeur; }
    qint64 bas() const { return haut + hauteur; }
    bool operator==(const ZoneTw &) const = default;
};
// In pixels (partial pixels dropped, never a negative size).
QRect EnPixels(const ZoneTw &zone);

// Design sizes the rules rely on.
inline constexpr qint64 kMargePlaylist = 360;                                   // the list's Left and Top
inline constexpr qint64 kLargeurCadreDessin = 3615, kHauteurCadreDessin = 4215; // the picture frame
inline constexpr qint64 kHauteurTitres = 285;                                   // TitrePlylist, TitreFichiers
inline constexpr qint64 kHauteurVideoTop = 285, kHauteurVideoBottom = 420, kLargeurVideoCote = 105;
inline constexpr qint64 kLargeurMaxim = 1455, kHauteurMaxim = 345;
inline constexpr qint64 kLargeurListeDrive = 3255, kHauteurListeDrive = 255, kHauteurDrive1 = 315;

struct DispositionPlaylist {
    ZoneTw liste, cadre, titrePlaylist, titreFichiers, ss, frameVideo, listeDrive, drive1;
    // Inside FrameVideo.
    ZoneTw videoTop, videoBottom, videoLeft, videoRight, videoMedia, maxim;
};

// The picture frame's height for its width: the designed proportion.
qint64 HauteurCadre(qint64 largeur);

// W and H are the page panel's size.
DispositionPlaylist DisposerPlaylist(qint64 largeur, qint64 hauteur);

// The file rows in the scroll area SS: row i is its number label and its file button.
inline constexpr qint64 kGaucheLF = 60, kLargeurLF = 495, kHauteurLF = 255;
inline constexpr qint64 kGaucheFichier = 615, kHauteurFichier = 300;
struct LigneFichierPlaylist {
    ZoneTw libelle, bouton;
};
struct FichiersPlaces {
    QList<LigneFichierPlaylist> lignes;
    qint64 hauteurDefilee = 0; // the height scrolled through
};
// nombre rows (at least row 0) in a scroll area largeurSS wide.
FichiersPlaces PlacerFichiers(int nombre, qint64 largeurSS);
