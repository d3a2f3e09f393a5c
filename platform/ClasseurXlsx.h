#pragma once

#include <QString>

#include <memory>

// A new spreadsheet file (.xlsx) of one sheet, written row by row with little memory.
// Every cell is a text cell: a value such as "=1+1" is never taken for a formula. The file
// appears at its place, replacing an older one, only when terminer() succeeds.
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
    bool terminer(QString *erreur = nullptr);

private:
    struct Etat;
    std::unique_ptr<Etat> m_etat;
};
