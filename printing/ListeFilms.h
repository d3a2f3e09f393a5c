#pragma once

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class TableLibelles;

// The film list of the printing page: plain titles (kind 0) or one row per film with the
// columns the user ticks (kind 2). Columns are numbered by their check box, 0 to 9.

enum class GenreListe { Simple = 0, Standard = 2 };

inline constexpr int kNombreBoites = 10;
// Box 8 (types of medium) is never offered.
inline constexpr int kBoiteCachee = 8;

// What one box's column shows and how the text file heads it.
struct ColonneListe {
    int libelle;         // label of the box's caption (-1: the fixed caption below)
    const char *legende; // the caption when it is not a label
    int libelleTexte;    // label of the text file's heading (-1: the caption)
    int trait;           // length of the rule under that heading
};
const ColonneListe &ColonneDeBoite(int boite);

// The box's caption, which is also its column's header in the preview.
QString LegendeBoite(const TableLibelles &libelles, int boite);
// The heading of the column in the text file.
QString EnteteTexte(const TableLibelles &libelles, int boite);
// Year and duration: narrow, centred columns.
bool ColonneEtroite(int boite);
// The preview column's width in twips.
qint64 LargeurColonne(int boite);

// One row of the list: the film's number (kind 0: the row's rank from 1), its title, and
// the text of each ticked column, by box (pieces joined by " ; ").
struct FilmListe {
    qint64 numero = 0;
    QString titre;
    std::array<QString, kNombreBoites> valeurs;
};
using FilmsListe = std::vector<FilmListe>;

// Progress of long work: done out of total. Returning false stops the work.
using SuiviListe = std::function<bool(qint64 fait, qint64 total)>;

// Every film of the catalogue in title order with the texts of the boxes given, one query
// for the titles and one per column. False with the reason when the catalogue cannot be
// read, or with an empty reason when the progress asked to stop.
bool LireListeFilms(const QString &catalogue, const QList<int> &boites, FilmsListe &films, const SuiviListe &suivi = {},
                    QString *erreur = nullptr);

// Kind 0's rows: the titles as given, numbered from 1.
FilmsListe ListeDeTitres(const QStringList &titres);

// A column's text cut at every ";", each piece trimmed; an empty text is one empty piece.
QStringList MorceauxValeur(const QString &texte);
