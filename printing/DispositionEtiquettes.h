#pragma once

#include "Emplacement.h"

#include <QImage>
#include <QList>
#include <QString>

#include <optional>

// Layout rules of the cassette label editor, in twips.

inline constexpr int kNombreEmplacements = 12;
inline constexpr int kLignesMaximum = 5;
// A spine label's text surface is this high.
inline constexpr qint64 kHauteurSurfaceTranche = 960;
// A face label's text surface is this wide.
inline constexpr qint64 kLargeurSurfaceFace = 7215;

inline bool EstTranche(int emplacement) { return emplacement < 6; }

// The label surface inside its panel (ShSaisie inside Ssaisie): as wide as the panel and
// 960 high, centred, for a spine; 7215 wide, centred, and as high as the panel for a face.
Emplacement SurfaceEtiquette(qint64 largeurPanneau, qint64 hauteurPanneau, int emplacement);

// The tops of n + 1 lines of height h on the surface, with equal gaps above, between and
// below (whole twips); one line stands in the middle.
QList<qint64> HautsLignes(const Emplacement &surface, qint64 hauteurLigne, int n);

// The text a line i (0 to 4) shows when nothing is stored for it: "Ligne  1" to "Ligne  5".
QString TexteLigneParDefaut(int i);
// The key a line's text is stored under in "Impression": "Saisie 0" to "Saisie 4".
QString CleLigne(int i);

// The lefts of the line-count options spread evenly across the panel: two on a spine
// label, five on a face label.
QList<qint64> GauchesOptions(qint64 largeurPanneau, qint64 largeurOption, int emplacement);

// The rubber band on the cover picture: the frame between the start point and a point
// inside the picture (both relative to the picture); nothing for a point outside it.
std::optional<Emplacement> CadreElastique(qint64 x0, qint64 y0, qint64 x, qint64 y, qint64 largeurImage,
                                          qint64 hauteurImage);
// The area a frame captures: 10 in from the left, 20 down from the top, 30 narrower and
// lower. Nothing when that leaves less than a pixel, so the previous selection stays.
std::optional<Emplacement> SelectionDuCadre(const Emplacement &cadre);

// The label picture from a rendering of the area under the selection at its own size
// (w x h pixels): the part from the top left, (W - 10) / W across and (H - 10) / H down
// (W and H the selection's size in twips), stretched back over the whole picture.
// source is the rendering, at any scale of the selection.
QRectF PartieEtiree(const QSizeF &source, qint64 largeurTwips, qint64 hauteurTwips);
