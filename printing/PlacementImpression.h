#pragma once

#include "CataloguePapier.h"
#include "ChoixPapier.h"

#include <QList>
#include <QRectF>

#include <optional>

// What decides where a cover or label print lands, besides the paper catalogue.
struct ChoixImpression {
    QString reference;                   // "Settings"/"ChoixPaper"
    ModesPapier modes;                   // the sheet's mode and the cassette labels' content
    bool vhs = false;                    // the jacket is a VHS box's
    bool etiquetteBas = false;           // the lower CD label of the sheet
    bool jaquetteBas = false;            // the lower CD jacket of the jacket pair sheet
    int emplacement = 0;                 // the cassette label slot, 0 to 11
    qint64 decalageX = 0, decalageY = 0; // the printer offsets, mm
};

// One area of the print: the mock-up part it comes from ("jaquette", "disque", "dos",
// "texte", or "tenue" for the label picture already cut) and where it lands, in mm on the
// page's printable area, offsets included.
struct ZonePlacee {
    QString zone;
    QRectF mm;
    bool operator==(const ZonePlacee &) const = default;
};

struct PlacementImpression {
    bool paysage = false;
    QList<ZonePlacee> zones; // in print order
};

// The page a print makes; nothing when the catalogue has no print for the reference.
std::optional<PlacementImpression> PlacerImpression(const CataloguePapier &catalogue, const ChoixImpression &choix);
