#pragma once

// What screen readers get of the commands where Qt's own reading falls short: a toolbar
// button that only opens its drop-down ("Créations") can be opened through them, and a
// menu item shown only as a colour swatch reads as its colour's name. Installed once,
// by the first command bar or command collection made.
void ExposerCommandes();
