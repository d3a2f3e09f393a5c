#pragma once

#include "Apparence.h"

#include <QRect>

#include <array>

class FenetreHabillee;
class Reglages;

// The frame geometry of a dressed dialog of W x H twips, from the main window's pieces.
struct GeometrieHabillage {
    std::array<QRect, 9> fond; // Fond(0) to Fond(8), twips
    QRect coinHaut, titre1, fermer;
};
struct AlignementsHabillage {
    bool haut2 = false, droite3 = false, gauche4 = false, bas8 = false; // edges aligned to their side
};
GeometrieHabillage CalculerHabillage(qint64 largeur, qint64 hauteur, const Apparence::PiecesCadre &cadre,
                                     const AlignementsHabillage &alignements, qint64 gaucheTitre);

// Where a dialog goes: centred, then clamped so that it starts on the screen (twips).
// The question box and the two others that keep their own place are only clamped.
QPoint PositionDialogue(const QString &nom, QPoint actuelle, QSize taille, QSize ecran);

namespace mMain {

// Copies the main window's frame pieces onto the dialog's frame panels.
void HabillerFenetre(FenetreHabillee &fenetre);
// Centres and clamps the dialog, gives its side strip the picture of the menu style,
// applies the interface font and text colour.
void PreparerFenetre(FenetreHabillee &fenetre, const Reglages &reglages);

} // namespace mMain
