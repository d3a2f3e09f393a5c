#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class DossierProgramme;

// The film sheet file (".FILM" in the folder "movies"): one value per line, Windows-1252,
// CR LF after every line. Lines 1 to 10 hold the film, then one line per photo frame up to
// the last one that holds a picture (empty for an empty frame), then the standard, the
// languages and the cinema format.
struct ContenuFiche {
    QString titre, realisateurs, annee, pays, genre, duree, acteurs, histoire, editeur, titreOriginal;
    QStringList couvertures; // the frames' cover files in frame order, empty for an empty frame
    QString standard, langues, formatCinema;
};

inline constexpr int kImagesFiche = 4;
// A sheet is a few kilobytes; a file larger than this is no sheet.
inline constexpr qint64 kTailleMaxFiche = 1024 * 1024;
inline constexpr int kLibelleFichierExiste = 269; // "Le fichier %1 existe déjà "
inline constexpr int kLibelleRemplacer = 271;     // "Voulez vous le remplacer ?"
inline constexpr int kLibelleFicheCreee = 272;    // "Le fichier %1 a été correctement créé !"
inline constexpr char16_t kPuce = u'\u2022';      // bullet of lists pasted from web pages

// The title as sheets and cover files carry it: ":", "/", "\", "*" and control characters
// become "_".
QString RegleTitreFiche(const QString &titre);

enum class EtatFiche { Ecrite, TitreVide, Refusee, Echec };

struct EcritureFiche {
    EtatFiche etat = EtatFiche::Echec;
    QString titre;              // the title after the rule: the form shows it
    QString acteurs;            // the actors with their bullets replaced: the form shows them
    QString nomFiche;           // title + ".FILM", for the messages
    QString chemin;             // full path of the sheet (the page keeps it as the last one written)
    QStringList couvertures;    // cover lines written, in frame order (empty for an empty frame)
    QString erreur;             // why the sheet was not written
    QStringList avertissements; // cover files that could not be written
};

// Asked when the sheet exists already, with its name; true replaces it.
using QuestionRemplacerFiche = std::function<bool(const QString &nomFiche)>;

// Writes the sheet of the form's film and its cover files "covers/<title>_<k>.JPG" (JPEG,
// each replaced in one step; k = 0..3 for the pictures that are not null), one cover line
// per frame up to the last picture, so that each picture keeps its frame. Values lose
// their outer blanks and their line breaks. The folders "movies" and "covers" are created.
EcritureFiche EcrireFicheFilm(const DossierProgramme &dossier, const ContenuFiche &contenu,
                              const std::array<QImage, kImagesFiche> &images, const QuestionRemplacerFiche &remplacer);

// The lines of a sheet file when it is one: at most kTailleMaxFiche bytes of text in
// Windows-1252, UTF-8 or UTF-16 with its byte-order mark, without NUL or other control
// characters. Otherwise nothing, and the reason names the file by its name.
std::optional<QStringList> LireLignesFiche(const QString &chemin, QString *erreur = nullptr);

// Reads a sheet: lines 1 to 10 in place; with n >= 13 lines, 11..n-3 the frames' covers in
// frame order (an empty line is an empty frame), then standard, languages, cinema format;
// with n <= 12, lines 11..n covers. Short sheets, empty lines and extra lines are accepted.
// A line holding one value is cut at its column's width; the story is whole. Covers go
// through CouvertureUtilisable, in their places. Nothing when the file is no sheet.
std::optional<ContenuFiche> LireFicheFilm(const DossierProgramme &dossier, const QString &chemin,
                                          QString *erreur = nullptr);

// The cover a sheet line names, taken by its file name from this program folder's "covers"
// (any case; a downloaded archive's pictures are put there): a regular image file that
// stays inside the folder. Anything else is ignored, and said in the log.
QString CouvertureUtilisable(const DossierProgramme &dossier, const QString &chemin);

// The picture file names the cover lines of a sheet give (lines after the tenth whose name
// ends as a picture's), each once, in sheet order.
QStringList ImagesNommees(const QStringList &lignes);

// The cover the service brings for a title, "covers/<title>.jpg" (any case), when it is
// there. The title goes through the file-name rule, ":" becoming deuxPoints.
QString CouvertureDuTitre(const DossierProgramme &dossier, const QString &titre, QChar deuxPoints);
