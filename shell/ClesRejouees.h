#pragma once

#include <QString>

class Reglages;

// The saved keys that the load replays through the dispatcher. Each is read with its
// default and kept only when it is a key of its own kind, so that a settings file edited
// by hand or damaged never starts another command (NEW, EXIT, the About box ...).

// "Tris"/"Tri": a page command or a catalogue view; otherwise "A:0".
QString VueARejouer(const Reglages &reglages);

enum class GenreApparence { Cadre, Fond, Onglet, Style, InterfaceWeb };
// "SKINS"/"Skins", "SKINS"/"Fond", "SKINS"/"Onglet", "Style"/"Style",
// "SKINS"/"INTERFACEWEBIndex": a key of its own family ("Skins:", "Fonds:", "Onglet:",
// "STYLE:", "INTERFACEWEB:"); otherwise the default.
QString ApparenceARejouer(const Reglages &reglages, GenreApparence genre);
