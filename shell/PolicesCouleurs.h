#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QWidget;
class Reglages;

// The interface font and text colour chosen by the user ("Fonts" and "Couleur" settings).
struct PoliceInterface {
    QString nom;
    double taille = 8;
};
PoliceInterface LirePoliceInterface(const Reglages &reglages);

// The text colour: black for "FORECOLOUR:AUTOMATIC"; the palette colour of the key
// ("FORECOLOUR:&HFF" is red) when no custom colour is set; else the custom colour.
// Nothing when the value does not read as a colour.
std::optional<QColor> LireCouleurTexte(const Reglages &reglages);

// Gives a page's controls the interface font name (the page's own font also takes the
// size) or the text colour. Controls named "Bouton" are left alone.
void ModifierFontsPage(QWidget *page, const QString &genre, const Reglages &reglages);

// A control with this property set to true keeps its colour through "COULEUR" passes.
inline constexpr const char *kCouleurDuCadre = "couleurDuCadre";

namespace mMain {
// The same for a window (the main window or a dialog): the window's own font is left
// alone, no size is applied, and the main window's title text ends in "tahoma".
void AppliquerFontsFenetre(QWidget *fenetre, const QString &genre, const Reglages &reglages);
// The main window's title text, which every "FONT" pass ends on.
void DefinirTitreFenetrePrincipale(QWidget *titre);
} // namespace mMain
