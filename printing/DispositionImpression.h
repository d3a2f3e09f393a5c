#pragma once

#include "CataloguePapier.h"
#include "Emplacement.h"

#include <optional>

// What the printing page's layout depends on, besides its controls' current places.
struct EntreesDisposition {
    // The page area in twips (TailleZone); none: the screen's size is used.
    std::optional<QSize> zone;
    QSize ecran;            // the screen, in twips
    bool vhs = false;       // the jacket is a VHS box's (else a DVD box's)
    bool faceSeule = false; // one picture over the whole jacket ("DVD\RectoVerso" on)
};

// The sub-toolbar the page stands above.
inline constexpr qint64 kHauteurSousBarre = 495;

// One layout pass of the printing page: the places of its controls for the page size,
// from their current places (a control keeps what the pass does not set). Sizes that the
// area is too small for are 0, never negative.
Emplacements DisposerImpression(const EntreesDisposition &entrees, Emplacements places,
                                const CataloguePapier &catalogue);
