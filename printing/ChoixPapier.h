#pragma once

#include "CataloguePapier.h"

#include <QString>

class Reglages;

// The chosen sheet's modes, as the settings hold them.
struct ModesPapier {
    // A sheet with two products shows its jacket (the DVD jacket of the DVD sheet, the jacket
    // pair of the CD booklet sheet); off, its CD labels or its booklet.
    bool jaquette = true;
    // The cassette labels are pictures cut from the cover; off, typed text.
    bool etiquetteImage = false;
};
// Reads the modes of a reference through its own mode setting.
ModesPapier LireModesPapier(const Reglages &reglages, const ReferencePapier *reference);
// Stores the mode of a sheet with two products; a reference without one stores nothing.
void EcrireModeJaquette(Reglages &reglages, const ReferencePapier &reference, bool jaquette);

// The category a stored value names: 1 to the number of categories, anything else the first.
int CategorieChoisie(const CataloguePapier &catalogue, const QString &stockee);
// The reference a category selects: the stored one when it belongs to the category, else
// the category's first; empty for a category without references.
QString ReferenceChoisie(const CataloguePapier &catalogue, int categorie, const QString &stockee);

// The sheet drawing a reference shows, and the parts of it that depend on the reference.
struct DessinChoisi {
    QString dessin;                // "FJaquette", "FEtiquette", "FDVD" ...
    bool petitsTrous = false;      // small hub holes instead of the standard ones
    bool legendeEtiquette = false; // the caption "Etiquette CD"
    bool numerosDvd = false;       // the two page-number panels of the DVD sheet
    bool operator==(const DessinChoisi &) const = default;
};
DessinChoisi DessinDeReference(GenrePapier genre, const ModesPapier &modes);
