#pragma once

#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

// A new spreadsheet file (.xlsx) of one sheet, written row by row with little memory.
// A value that is a whole number (EntierDuTableur) is a number cell, so that a spreadsheet
// sorts and sums it; every other value is a text cell, never a formula ("=1+1" stays text).
// The file appears at its place, replacing an older one, only when terminer() succeeds.
class ClasseurXlsx {
public:
    // The longest text a cell holds; longer ones are cut.
    static constexpr qsizetype kLongueurMaxCellule = 32767;

    explicit ClasseurXlsx(const QString &chemin);
    ~ClasseurXlsx();
    ClasseurXlsx(const ClasseurXlsx &) = delete;
    ClasseurXlsx &operator=(const ClasseurXlsx &) = delete;

    bool ouvrir(QString *erreur = nullptr);
    // Rows (from 0) in increasing order; within a row, any column (from 0). An empty text
    // leaves the cell empty.
    void ecrire(int ligne, int colonne, const QString &texte);

    // The number a value stands for when it is written as a spreadsheet writes a whole
    // number back: ASCII digits, an optional leading "-", no leading zero, at most 15 digits
    // (all kept exactly and shown as typed). "1957", "0" and "-12" are numbers; "007",
    // "+5", "-0", "1e5", "12.0", "1 000", " 1957" and 16 digits or more stay text.
    static std::optional<double> EntierDuTableur(QStringView texte);
    bool terminer(QString *erreur = nullptr);

private:
    struct Etat;
    std::unique_ptr<Etat> m_etat;
};
