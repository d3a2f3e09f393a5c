#pragma once

#include "Base.h"

#include <QElapsedTimer>
#include <QString>

#include <functional>

// A whole table read beside the window's writes: its rows in rowid order, in slices of about
// half a millisecond, each slice a read of its own. Between two slices the statement is reset,
// which lets go of the file, and taken up again after the last rowid read: a write of another
// connection waits for one slice at most, never for the whole table, and no row is read twice
// or left out (a row added meanwhile after the last one read comes in its turn). Owns one
// statement of the handle it is given; touches nothing else.
class LectureParTranches {
public:
    // colonnes: the columns read, as SQL ("NActeur, Nom"), at positions 0.. of ligne(). A
    // table without rowid is read whole in one statement. arret, asked between two slices,
    // ends the reading (suivant() then gives false and arretee() is true).
    LectureParTranches(Base &base, const QString &colonnes, const QString &table, std::function<bool()> arret = {});

    // The next row; false at the end, on a failure (ok() is then false) or once stopped.
    bool suivant();
    // The row suivant() gave, its columns at the positions of colonnes.
    const Requete &ligne() const { return m_requete; }
    bool ok() const { return m_requete.ok(); }
    QString erreur() const { return m_requete.erreur(); }
    bool arretee() const { return m_arretee; }
    // Whether the rows come by rowid (else the table was read whole), and the current row's.
    bool parRowid() const { return m_colonneRowid >= 0; }
    qint64 rowid() const { return m_derniere; }

    // Tests cut every table into slices of that many rows (0: by time again).
    static void LimiterTranchesPourEssais(int lignes);

private:
    Requete m_requete;
    std::function<bool()> m_arret;
    QElapsedTimer m_duree;   // of the slice being read
    int m_colonneRowid = -1; // -1: read whole
    int m_dansTranche = 0;   // rows of the slice being read
    qint64 m_derniere = 0;   // rowid of the last row read
    bool m_fin = false, m_arretee = false;
};
