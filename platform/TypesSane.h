#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// The outcome of a scanner step: the SANE status (0 when all went well) and, otherwise,
// what the user reads about it.
struct ResultatSane {
    int statut = 0;
    QString raison;
    bool ok() const { return statut == 0; }
};

// The status values a step can give (those of SANE).
namespace StatutSane {
inline constexpr int Bon = 0, NonPrisEnCharge = 1, Annule = 2, Occupe = 3, Invalide = 4, FinDonnees = 5, Bloque = 6,
                     SansDocument = 7, CapotOuvert = 8, ErreurES = 9, MemoireInsuffisante = 10, AccesRefuse = 11;
}

// The French text of a status.
QString RaisonSane(int statut);

struct PeripheriqueSane {
    QString nom; // what opens it
    QString fabricant, modele, genre;
};

// What a device offers for the two settings the chooser shows.
struct OptionsNumerisation {
    QStringList modes;      // as the device names them ("Color", "Gray" ...); empty when it has no choice
    QString mode;           // in force
    QList<int> resolutions; // in dots per inch, increasing; empty when it has no choice
    int resolution = 0;     // in force, 0 when unknown
};

struct ReglagesNumerisation {
    QString peripherique;
    QString mode;       // empty: the device's own
    int resolution = 0; // 0: the device's own; otherwise brought within what the device allows
};

Q_DECLARE_METATYPE(ResultatSane)
Q_DECLARE_METATYPE(PeripheriqueSane)
Q_DECLARE_METATYPE(OptionsNumerisation)
