#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class DossierProgramme;

// The film sheet file (".FILM" in the folder "movies"): one value per line, Windows-1252,
// CR LF after every line. Lines 1 to 10 hold the film, then one line per cover file, then
// the standard, the languages and the cinema format.
struct ContenuFiche {
    QString titre, realisateurs, annee, pays, genre, duree, acteurs, histoire, editeur, titreOriginal;
    QStringList couvertures; // full paths of the cover files
    QString standard, langues, formatCinema;
};

inline constexpr int kImagesFiche = 4;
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
    QStringList couvertures;    // cover files written, in sheet order
    QString erreur;             // why the sheet was not written
    QStringList avertissements; // cover files that could not be written
};

// Asked when the sheet exists already, with its name; true replaces it.
using QuestionRemplacerFiche = std::function<bool(const QString &nomFiche)>;

// Writes the sheet of the form's film and its cover files "covers/<title>_<k>.JPG" (JPEG,
// each replaced in one step; k = 0..3 for the pictures that are not null). Values lose
// their outer blanks and their line breaks. The folders "movies" and "covers" are created.
EcritureFiche EcrireFicheFilm(const DossierProgramme &dossier, const ContenuFiche &contenu,
                              const std::array<QImage, kImagesFiche> &images, const QuestionRemplacerFiche &remplacer);

// Reads a sheet: lines 1 to 10 in place; with n >= 13 lines, 11..n-3 cover paths, then
// standard, languages, cinema format; with n <= 12, lines 11..n cover paths. Short sheets,
// empty lines and extra lines are accepted. Only covers naming a regular image file are
// kept (CouvertureUtilisable). Nothing when the file cannot be read.
std::optional<ContenuFiche> LireFicheFilm(const DossierProgramme &dossier, const QString &chemin,
                                          QString *erreur = nullptr);

// A cover path of a sheet when it names a regular image file; else, when it holds a
// "covers" folder ("\covers\" or "/covers/", any case), the same file in this program
// folder's "covers"; else empty.
QString CouvertureUtilisable(const DossierProgramme &dossier, const QString &chemin);

// The cover the service brings for a title, "covers/<title>.jpg" (any case), when it is
// there. The title goes through the file-name rule, ":" becoming deuxPoints.
QString CouvertureDuTitre(const DossierProgramme &dossier, const QString &titre, QChar deuxPoints);
