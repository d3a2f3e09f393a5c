#pragma once

class QWidget;

namespace mMain {

// Dresses the main window's frame (title bar, corners, edges, the block of the window
// buttons and the buttons in their three states) from the frame in force.
void HabillerCadre(QWidget &fenetre);

// The main window is seen by assistive technology as a window (a frame) named with
// its title. Called before the window is first shown.
void ExposerFenetrePrincipale();

} // namespace mMain
