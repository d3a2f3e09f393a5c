#pragma once

#include "FilmTrouve.h"
#include "ImportFilm.h"

#include <QString>

#include <array>

class DossierProgramme;

// A film typed on the manual entry page, as its controls hold it. A list left without a
// choice gives an empty text.
struct FilmSaisi {
    QString titre, titreOriginal;
    bool format43 = false;                 // FVideo(0) "4/3" selected
    std::array<bool, 3> couleurs{};        // Couleur(0) colour, (1) black and white, (2) colourised
    QString support;                       // the medium's name, as typed
    int minutes = 0;                       // the chosen duration item
    int annee = 0;                         // the chosen year
    QString genre, audio, sousTitre, pays; // items of Liste(3) to Liste(6); audio and subtitle are Pays names
    QString typeSon, standard;             // items of Liste(7) and Liste(8)
    QString formatCinema;                  // the selected FormatCinema item
    QString histoire, infos;               // story and extra information
    QList<FichierVideo> fichiers;          // the filled file rows
};

// The first entry the Valider button refuses, in the order it checks them.
enum class DefautSaisie { Aucun, Titre, Support, Couleur };
DefautSaisie VerifierSaisie(const FilmSaisi &film);
// The message of a refusal (labels 181, 182, 183); empty for Aucun.
QString MessageDefaut(DefautSaisie defaut);

// Interface texts of the manual creation.
inline constexpr int kLibelleSaisirTitreFilm = 158; // "Veuillez saisir le titre du film !"

// 1 colour + 2 black and white + 4 colourised.
int CodeCouleur(const std::array<bool, 3> &couleurs);

// A long text in the four 255-character pieces of the film record: the first three hold
// 255 characters each, the fourth the rest, whatever its length. Characters are counted
// as the database counts them.
std::array<QString, 4> DecouperMorceaux(const QString &texte);

// The text of a duration item: " 95 min".
QString TexteDuree(int minutes);

// Writes the typed film into the program folder's catalogue as a new film: its record
// (story and extra information in pieces, and whole in its title record), its title record,
// the type of medium 1, the medium found by name (kept as it stands) or created, the links
// of the chosen genre, audio track, subtitle, country and cinema format, and its file rows.
// A list without a choice links nothing; a chosen name that the catalogue no longer holds
// links nothing and is reported. One transaction: nothing is written when the film's own
// rows or the commit fail. message: "Création terminée !" when everything was written,
// otherwise what was not.
ResultatImport CreationFilm(const DossierProgramme &dossier, const FilmSaisi &film);
