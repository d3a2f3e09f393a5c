#pragma once

#include <QString>

namespace mMain {

// The outcome of taking a lock: taken, held by a running copy of the program, or not
// takeable because of the folder (read-only, full, missing), with the reason.
struct Verrou {
    enum class Etat { Pris, TenuAilleurs, Erreur };
    Etat etat = Etat::Erreur;
    QString raison;
    bool pris() const { return etat == Etat::Pris; }
};

// The single-instance lock, in the user's settings folder; a crashed instance's lock is
// taken over.
Verrou PrendreVerrouInstance();
// The lock of the program folder: two accounts never run on one folder at once.
Verrou PrendreVerrouDossier(const QString &dossier);
// Releases both locks (the stop sequence, and every early end).
void LibererVerrous();

} // namespace mMain
