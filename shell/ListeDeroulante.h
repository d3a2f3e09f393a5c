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
