#pragma once

#include "ListeFilms.h"

#include <QStringList>

class TableLibelles;

// What an export writes: the list's kind, the preview's headers and its rows in the
// order they are shown.
struct ListeAExporter {
    GenreListe genre = GenreListe::Standard;
    QString enteteTitre; // the header of the title column
    QList<int> boites;   // the columns after the title, by box, in order
    QStringList entetes; // their headers
    const FilmsListe *films = nullptr;
    std::vector<int> ordre; // indexes into films, as shown

    int nombre() const { return int(ordre.size()); }
    const FilmListe &film(int rang) const { return (*films)[size_t(ordre[size_t(rang)])]; }
};

// Each writer replaces its file only when the whole list was written, and reports its
// progress in rows. False with the reason when the file cannot be written, or with an
// empty reason when the progress asked to stop.

// The HTML page: Windows-1252, CR LF, every inserted text escaped.
bool EcrireListeHtml(const QString &chemin, const ListeAExporter &liste, const SuiviListe &suivi = {},
                     QString *erreur = nullptr);
// The text file: Windows-1252, CR LF; headings from the texts in force.
bool EcrireListeTexte(const QString &chemin, const ListeAExporter &liste, const TableLibelles &libelles,
                      const SuiviListe &suivi = {}, QString *erreur = nullptr);
// The spreadsheet: headers on row 1, row 2 empty, the films from row 3.
bool EcrireListeTableur(const QString &chemin, const ListeAExporter &liste, const SuiviListe &suivi = {},
                        QString *erreur = nullptr);
