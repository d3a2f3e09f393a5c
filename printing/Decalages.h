#pragma once

#include "Emplacement.h"

#include <QString>

#include <optional>

// The printer offsets: a horizontal and a vertical shift of every print, a whole number of
// millimetres from -7 to +7, each shown by one button of a block of minus and plus buttons.

inline constexpr int kDecalageMaximum = 7;

// A stored offset as a number of millimetres ("+3", "-2", "-0"); text that is not a number reads as 0.
qint64 LireDecalage(const QString &texte);

// One offset button: its row and its index (the value's size).
struct BoutonDecalage {
    bool moins = false;
    int index = 0;

    qint64 valeur() const { return moins ? -index : index; }
    // "-3", "+0": also what the setting stores.
    QString legende() const;
    bool operator==(const BoutonDecalage &) const = default;
};

// The button that shows a value: "+" for 0 and up; none outside -7 to +7.
std::optional<BoutonDecalage> BoutonDeValeur(qint64 valeur);
// The button a caption names ("-3": minus row, index 3); none when it names no button.
std::optional<BoutonDecalage> BoutonDeLegende(const QString &legende);

// Where the preview sheet stands inside its four bars for the two offsets: one bar's
// thickness moves it by 7 mm. The bars are "SG(3)" (left), "SG(2)" (right), "ST(3)" (top)
// and "ST(2)" (bottom); the sheet keeps the size the layout gave it.
Emplacement PlaceFeuilleApercu(const Emplacements &places, qint64 horizontal, qint64 vertical);
