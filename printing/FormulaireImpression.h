#pragma once

#include "CataloguePapier.h"
#include "Emplacement.h"

// The printing page's form: the design place of every named control, each in its
// container, before the first layout. The mock-ups' sizes and places come from the paper
// catalogue; the rest is the page's own design.
Emplacements FormulaireImpression(const CataloguePapier &catalogue);

// The current sub-page's frame stands this far from the page's left.
inline constexpr qint64 kGaucheSousPage = 200;
