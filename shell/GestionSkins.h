#pragma once

#include "Apparence.h"

#include <QPixmap>
#include <QStringList>

#include <optional>

class Base;
class DossierProgramme;

// The skins database "DATA.Z" of the program folder: frame skins, backgrounds and tab
// styles, read only. Pictures are decoded straight from the database. A missing or
// unreadable file lists and loads nothing: the look stays as it was.
namespace GestionSkins {

inline constexpr const char *kFichierSkins = "DATA.Z";

// Highest menu index of the frame skins (number of skins minus one); -1 for none.
int CompterSkins(const DossierProgramme &dossier);
// Background names in menu order: by number, then by name. Menu index i is background i + 1.
QStringList ListerFonds(const DossierProgramme &dossier);
// Tab style names in ascending order. Menu index i is the style numbered i + 1.
QStringList ListerOnglets(const DossierProgramme &dossier);

// The web templates: every "*.htm" of the folder "templates" but "temp.htm", without
// ".htm", sorted by name ignoring case. Remembered for ModeleWebConnu.
QStringList ListerModelesWeb(const DossierProgramme &dossier);
QStringList ModelesWeb();
// The name as listed when it is one of the templates found, else an empty text.
QString ModeleWebConnu(const QString &nom);

// One frame piece of a skin: place and size in twips, and its picture.
struct PieceSkin {
    qint64 haut = 0, gauche = 0, largeur = 0, hauteur = 0;
    QPixmap image;
};
std::optional<PieceSkin> ChargerPieceSkin(Base &data, int numero, const QString &nom);
// The pieces of skin numero over the frame: a piece it lacks leaves that part as it
// was. False when nothing was loaded.
bool ChargerSkin(const DossierProgramme &dossier, int numero, Apparence::PiecesCadre &cadre);

// The three tab pictures: "Normal", "Survol" (shown by the selected tab) and "Down"
// (shown under the pointer). A picture the style lacks keeps its earlier value.
struct ImagesOnglet {
    QPixmap normal, survol, down;
};
bool ChargerImagesOnglet(const DossierProgramme &dossier, int numero, ImagesOnglet &images);

// Background numero becomes the current background picture, and its colour
// CouleurFondPages (red + 256 x green + 65536 x blue). False when it names no row.
bool ChargerFond(const DossierProgramme &dossier, int numero);

} // namespace GestionSkins
