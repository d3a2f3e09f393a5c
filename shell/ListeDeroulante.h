#pragma once

class QComboBox;

// Every drop-down list of the program opens as a scrolling list of at most this many rows,
// below or above its box.
inline constexpr int kLignesListeDeroulante = 20;

// Some styles (Fusion among them) open a list over its box with every item in it, as tall
// as the screen, whatever the box's maximum of visible items: this one keeps to the rows
// above whatever the style. Call it on each drop-down when it is made.
void BornerListeDeroulante(QComboBox *liste);

// Typing in the list finds an item by its text without the blanks it begins with (" 95 min"
// is found by "95"); the items are shown as they are. Call it before the list is filled: it
// gives the list a model of its own.
void ChercherSansBlancs(QComboBox *liste);

// Digits typed in a list of numbers (durations, years, sizes, resolutions) choose the item
// of that number: "91" gives " 91 min", "8" gives "08", whichever item was chosen before.
// Each number typed is looked for from the first item: the item equal to it, else the first
// one whose number begins with it (" 1900" for "19"). Letters keep the usual search.
void ChoisirParNombre(QComboBox *liste);

// The row of items that ChoisirParNombre chooses for the digits typed; -1 when none fits.
int LigneDuNombre(const QStringList &items, QStringView chiffres);
