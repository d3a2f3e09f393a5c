#pragma once

#include "FrmMain.h"

#include <QStringList>

class QApplication;

namespace mMain {

// The program from its start to its end: program folder, texts, single instance,
// running marker, catalogue upgrade, main window; returns the exit code.
int Main(QApplication &application, const FrmMain::FabriquePage &fabrique, const FrmMain::Fenetres &fenetres = {});

// The stop sequence, shared by the quit question and the end of the session:
// placement saved, running marker and scratch files removed, settings written, program ended.
void Arreter(FrmMain &fenetre, Programme &programme);

// The state and placement the stop stores: never a minimised one.
struct Placement {
    int etat = 2;                                          // 0 normal, 2 maximised
    qint64 gauche = 0, haut = 0, largeur = 0, hauteur = 0; // twips, used when etat is 0
};
Placement PlacementAEnregistrer(const FrmMain &fenetre);

// The single-instance lock, in the user's settings folder; a crashed instance's lock
// is taken over. False when another running instance holds it.
bool PrendreVerrouInstance();
void LibererVerrouInstance();

// Files the program makes for itself and removes at its stop.
QStringList FichiersTemporaires();

} // namespace mMain
