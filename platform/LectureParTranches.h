#pragma once

#include "Base.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

// A row of LectureParTranches: its values as Requete gives them (Base.h).
class LigneTranche {
public:
    QVariant valeur(int position) const { return m_valeurs[position]; }
    bool estNul(int position) const { return m_valeurs[position].isNull(); }
    qint64 entier(int position) const { return m_valeurs[position].toLongLong(); }
    QString texte(int position) const { return m_valeurs[position].toString(); }

private:
    friend class LectureParTranches;
    const QVariant *m_valeurs = nullptr;
};

// A whole table read beside the window's writes: its rows in rowid order, in slices of about
// half a millisecond, each slice a read of its own. A slice's rows are taken into memory and
// its statement reset at once, which lets go of the file before the caller works on them: a
// write of another connection waits for one slice of SQLite's own reading at most, never for
// the whole table nor for what the caller does with the rows. The next slice starts after the
// last rowid read: no row is read twice or left out (a row added meanwhile after the last one
// read comes in its turn). Owns one statement of the handle it is given; touches nothing else.
class LectureParTranches {
public:
    // colonnes: the columns read, as SQL ("NActeur, Nom"), at positions 0.. of ligne(); those
    // of largeurs (position, characters) are read cut to that many characters, as Requete's
    // texteCoupe cuts them. A table without rowid is read whole in one statement. arret, asked
    // between two slices, ends the reading (suivant() then gives false and arretee() is true).
    LectureParTranches(Base &base, const QString &colonnes, const QString &table, std::function<bool()> arret = {},
                       std::vector<std::pair<int, int>> largeurs = {});
    // A table that cannot be read: no row, not ok.
    LectureParTranches() = default;

    // The next row; false at the end, on a failure (ok() is then false) or once stopped.
    bool suivant();
    // The row suivant() gave.
    const LigneTranche &ligne() const { return m_ligne; }
    bool ok() const { return m_requete.ok(); }
    QString erreur() const { return m_requete.erreur(); }
    bool arretee() const { return m_arretee; }
    // Whether the rows come by rowid (else the table was read whole), and the current row's.
    bool parRowid() const { return m_colonneRowid >= 0; }
    qint64 rowid() const { return m_rowids.empty() ? 0 : m_rowids[m_position]; }

    // Tests cut every table into slices of that many rows (0: by time again).
    static void LimiterTranchesPourEssais(int lignes);

private:
    // Reads the next slice into memory; false when there is none.
    bool lireTranche();

    Requete m_requete;
    std::function<bool()> m_arret;
    std::vector<std::pair<int, int>> m_largeurs;
    int m_colonnes = 0;
    int m_colonneRowid = -1;         // -1: read whole
    std::vector<QVariant> m_valeurs; // the slice's rows, m_colonnes values each
    std::vector<qint64> m_rowids;
    size_t m_lignes = 0;   // rows of the slice
    size_t m_suivante = 0; // the next one to give
    size_t m_position = 0; // the one given last
    int m_tranches = 0;    // slices read so far
    LigneTranche m_ligne;
    bool m_fin = false, m_arretee = false;
};

// The rows of a table and, among them, those where condition (SQL: "NFilm > 0") holds, read by
// slices; nothing, with the reason in erreur, when the table cannot be read.
struct Comptage {
    qint64 lignes = 0, vraies = 0;
};
std::optional<Comptage> CompterParTranches(Base &base, const QString &table,
                                           const QString &condition = QStringLiteral("1"), QString *erreur = nullptr);
