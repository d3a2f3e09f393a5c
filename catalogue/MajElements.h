#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class Base;

// The record writers of the catalogue page: every in-place edit (film card, artist card,
// covers, galleries, renames, the choosers' entries and the link lists) stores its value
// through one of them. Window-free; each works on the catalogue it is given, in one
// transaction of its own (a savepoint when the caller holds one), and says whether the
// value was stored, with the reason when it was not.
//
// Values arrive as texts and are converted to the type of their column: a number column
// takes only a whole number (a text that is not one is refused, never stored as text).
// Columns are addressed by position (0 = first column), as the catalogue format fixes.
// Table and key columns are the program's own names; values are always bound.

// The rows a writer works on: those of the table whose key columns hold the key values.
struct LignesVisees {
    QString table;
    QStringList colonnes;
    QVariantList valeurs;
};
inline LignesVisees Lignes(const QString &table, const QString &colonne, const QVariant &valeur)
{
    return {table, {colonne}, {valeur}};
}

inline constexpr int kLongueurTexteCourt = 255;

// What a writer does when no row is found.
enum class SiAbsente { Ajouter, Rien };

// Column numCol of the first row := data, the empty marker stored as one blank, a text cut
// to 255 characters. No row: a row is added with column 0 := cle and column numCol := data
// (or, with SiAbsente::Rien, nothing is written and the call fails).
bool MajElement(Base &base, const LignesVisees &lignes, int numCol, const QVariant &cle, const QString &data,
                QString *erreur = nullptr, SiAbsente siAbsente = SiAbsente::Ajouter);

// Two columns at once, each text cut to 255 characters; a new row gets column 0 := cle.
bool MajElement2(Base &base, const LignesVisees &lignes, int numCol1, int numCol2, const QVariant &cle,
                 const QString &data1, const QString &data2, QString *erreur = nullptr);

// As MajElement2, and a new row also gets column 1 := cle2.
bool MajElement3(Base &base, const LignesVisees &lignes, int numCol1, int numCol2, const QVariant &cle,
                 const QVariant &cle2, const QString &data1, const QString &data2, QString *erreur = nullptr);

// Long texts (story, notes, biography, observations): column numCol of the first row whose
// key column equals cle := data, whole. Without such a row nothing is written and the
// call fails.
bool MajElementLong(Base &base, const QString &table, const QString &colonneCle, const QVariant &cle, int numCol,
                    const QString &data, QString *erreur = nullptr);

// Always adds a row: column 0 := cle, column numCol := data (a link row: the entry, then
// the film).
bool MajElementMultiple(Base &base, const QString &table, int numCol, const QVariant &cle, const QVariant &data,
                        QString *erreur = nullptr);

// Always adds an audio-track row: column 1 := cle (the film), column 2 := pays (the
// language), column 0 := tSonore (the sound type).
bool MajElementMultipleSpecial(Base &base, const QString &table, const QVariant &cle, const QVariant &pays,
                               const QVariant &tSonore, QString *erreur = nullptr);
