#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class DossierProgramme;

// How one page fits a picture into its frame. Every page uses the same routine;
// only these values differ.
struct VarianteAjustement {
    // Taken off the frame's height or width when the picture is stretched.
    qint64 marge = 100;
    // A picture smaller than the frame both ways keeps its natural size.
    bool petiteNaturelle = false;
    // The picture lies beside its frame in the same container: the frame's left and top are added.
    bool aCoteDuCadre = true;
    // The centring halves the rounded difference without dropping the remainder.
    bool moitieExacte = false;
    // Taken off the frame's width when the picture's shape is compared with the frame's.
    qint64 retraitComparaison = 0;
    // Taken off the frame's height before a relatively taller picture's width is worked out.
    qint64 retraitProportion = 0;
};

inline constexpr VarianteAjustement kAjustementPlaylist{100, false, false, false};
inline constexpr VarianteAjustement kAjustementCatalogue{100, false, true, false};
inline constexpr VarianteAjustement kAjustementMoviecovers{100, false, true, false};
inline constexpr VarianteAjustement kAjustementWebCreator{100, true, false, false};
inline constexpr VarianteAjustement kAjustementScanner{10, false, true, true};
// The printing page's cover designer: 150 off the stretched side, the shape compared with a
// frame 50 narrower, a taller picture as wide as a frame 50 lower allows.
inline constexpr VarianteAjustement kAjustementImpression{150, false, true, false, 50, 50};

// A rectangle in twips; fractions only where a variant halves exactly.
struct RectTwips {
    double gauche = 0, haut = 0, largeur = 0, hauteur = 0;
    bool operator==(const RectTwips &) const = default;
};

// Where the picture of natural size (largeur x hauteur twips) goes for the frame cadre:
// relative to the frame, or in the frame's container when the variant says so.
// An empty picture or frame, or a frame no wider than the variant's comparison width,
// gives an empty rectangle at the frame's place.
RectTwips ReafficherPhoto(const RectTwips &cadre, double largeur, double hauteur, const VarianteAjustement &variante);

// The natural size of a picture in twips (15 twips a pixel).
QSize TailleNaturelleTwips(const QSize &pixels);

// A picture read from a regular file only (never a folder, FIFO or device), through Qt's
// reader with its allocation limit. With a display size, large pictures are decoded down
// to it. tailleNaturelle is the file's own size in pixels (empty when unreadable).
struct ImageLue {
    QImage image;
    QSize tailleNaturelle;
    bool ok() const { return !image.isNull(); }
};
ImageLue LireImage(const QString &chemin, const QSize &tailleAffichage = {});

// A chosen cover or photo is kept only when it reads whole as a picture (decoded small).
bool ImageLisible(const QString &chemin);
// What the user is told of a chosen file that is not one: its name and what to choose.
QString MessagePasUneImage(const QString &chemin);

// The placeholder shown for an empty or unreadable picture: "nophoto.jpg" of the program
// folder, found whatever its case; drawn in memory when that file is missing too.
QImage ImagePasPhoto(const DossierProgramme &dossier);
// The placeholder's drawing, also used to make the shipped file.
QImage DessinerPasPhoto();

inline constexpr const char *kNomPasPhoto = "nophoto.jpg";
