#pragma once

#include "FrmMain.h"

#include <QByteArrayList>
#include <QStringList>

class QApplication;

namespace mMain {

// The program from its start to its end: program folder, single instance, texts,
// running marker, catalogue check and upgrade, main window; returns the exit code.
// arguments are the command line as the system gave it (bytes, not decoded).
int Main(QApplication &application, const QByteArrayList &arguments, const FrmMain::FabriquePage &fabrique,
         const FrmMain::Fenetres &fenetres = {});

// The stop sequence, shared by the quit question and the end of the session:
// placement saved, running marker and scratch files removed, settings written, program
// ended, also when the event loop does not run yet.
void Arreter(FrmMain &fenetre, Programme &programme);
// True once the stop sequence has run: start-up goes no further.
bool ArretEffectue();
// With CINELARIX_SUIVI_DEMARRAGE set, start-up names each of its steps on the error output
// as it begins it ("etape verification"), so that a test can stop it there.
void SuivreEtape(const char *etape);

// The state and placement the stop stores: never a minimised one.
struct Placement {
    int etat = 2;                                          // 0 normal, 2 maximised
    qint64 gauche = 0, haut = 0, largeur = 0, hauteur = 0; // twips, used when etat is 0
};
Placement PlacementAEnregistrer(const FrmMain &fenetre);

// Files the program makes for itself and removes at its stop.
QStringList FichiersTemporaires();

} // namespace mMain
