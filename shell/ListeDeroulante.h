#pragma once

class QComboBox;

// Every drop-down list of the program opens as a scrolling list of at most this many rows,
// below or above its box.
inline constexpr int kLignesListeDeroulante = 20;

// Some styles (Fusion among them) open a list over its box with every item in it, as tall
// as the screen, whatever the box's maximum of visible items: this one keeps to the rows
// above whatever the style. Call it on each drop-down when it is made.
void BornerListeDeroulante(QComboBox *liste);
