#pragma once

// What screen readers get of the commands where Qt's own reading falls short: a toolbar
// button runs its command whatever action the reader asks (a page button reads as a button
// whose mark is the page shown, not as a check box), a drop-down ("Créations") opens and is
// found under its button, and a menu item shown only as a colour swatch reads as its
// colour's name. Installed once, by the first command bar or command collection made.
void ExposerCommandes();
