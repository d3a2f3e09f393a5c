#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>

class DossierProgramme;

// The film-sheet service's list of titles, "movies.txt" in the program folder: one title
// a line, the first non-blank line a heading; a title may carry its article after it, in
// parentheses, and a few characters written "%" and two hexadecimal digits.

inline constexpr const char *kFichierListeTitres = "movies.txt";
inline constexpr const char *kDossierMovies = "movies";
inline constexpr const char *kDossierCovers = "covers";
inline constexpr const char *kDossierZip = "ZIP";

// What a title list may hold. A line is a title of some 25 characters: a list of 300,000
// titles is about 7 MB and 300,000 lines, so twice that in bytes and three times in lines
// is room enough; anything larger is no list, and reading it would only cost time and memory.
inline constexpr qint64 kTailleMaxListeTitres = 16 * 1024 * 1024;
inline constexpr qsizetype kLignesMaxListeTitres = 1'000'000;
// A title is a line of a few dozen characters: a longer line is no title.
inline constexpr qsizetype kLongueurMaxLigneTitres = 1000;

// What tells two titles apart: case is ignored.
QString CleTitre(const QString &titre);

// The literal corrections of a few lines of the service's list (the line as read).
QString CorrigerLigne(const QString &ligne);

// "MISERABLES (LES)" -> "LES MISERABLES", "AMOUR (L')" -> "L'AMOUR": the first article
// marker found (fixed order, exact case) goes to the front and what followed it is
// dropped; a marker at the very start leaves the title as it is.
QString DeplacerArticle(const QString &titre);

// "%2b" -> "+", "%25" -> "%", "%b0" -> "°", "%26" -> "&", in this order, exact case.
QString DecoderTitre(const QString &titre);

// The name a title's files carry in "movies", "covers" and "ZIP": the title without its
// outer blanks, ":" and whatever a file name cannot hold turned into "-". Empty when the
// title cannot name a file.
QString TitreLocal(const QString &titre);

// The sheets in "movies", from one listing of the folder (names compared without regard
// to case, extension ".film" in any case).
class FichesPresentes {
public:
    explicit FichesPresentes(const DossierProgramme &dossier);
    bool contient(const QString &titre) const;

private:
    QSet<QString> m_noms; // local titles, case-folded
};

// The path of a title's sheet in "movies" (found whatever its case), or an empty text.
QString CheminFiche(const DossierProgramme &dossier, const QString &titre);

struct TitreService {
    QString titre;
    bool fiche = false; // its sheet is in "movies"
};

struct ListeTitres {
    bool trouvee = false; // "movies.txt" is there
    QList<TitreService> titres;
    QHash<QString, int> lignes; // CleTitre -> row in titres
    QString erreur;             // the file is there but could not be read, or is no list
};

// Reports the bytes read so far and the file's size, once per line.
using SuiviListe = std::function<void(qint64 lus, qint64 taille)>;

// Reads "movies.txt": corrections, then the title trimmed, the article moved, the
// escapes decoded; blank lines skipped; the first title line is the heading; a title
// already listed (case ignored) is listed once. A file that is no list is refused with its
// reason: beyond kTailleMaxListeTitres, kLignesMaxListeTitres or kLongueurMaxLigneTitres,
// or no text (LireTexteExterieur). Touches no window: it may run apart.
ListeTitres LireListeTitres(const DossierProgramme &dossier, const SuiviListe &suivi = {});

// Whether the file is a list that LireListeTitres reads, with a title at least: empty when
// it is, else why not, as the end of a sentence about the list ("elle contient des données
// binaires, ce n'est pas un texte").
QString ExaminerListeTitres(const QString &chemin);
