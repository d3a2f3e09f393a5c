#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

class DossierProgramme;

// What a placeholder of a web template stands for. Several placeholders may stand for
// the same value ("#Duree#" and "#Durée#").
enum class ChampWeb : int {
    Titre,
    Jaquette1,
    Jaquette2,
    Ba1,
    Baa,
    Ba2,
    Bab,
    Site1,
    Sitea,
    Site2,
    Siteb,
    Synopsis,
    Duree,
    TitreOri,
    Annee,
    Qualite,
    Couleur,
    FormatVideo,
    Genre,
    Pays,
    Synopsys,
    Son1,
    Son2,
    Acteurs,
    Real,
    FormatCine,
    Standard,
    Zone,
    Edit,
    Music,
    Scen,
    Prod,
    Mont,
    EffSpe,
    Audio,
    St,
};
inline constexpr int kNombreChampsWeb = int(ChampWeb::St) + 1;

// The values taken from the film's Film row: a film without one keeps these
// placeholders as they are written.
bool ChampDuFilm(ChampWeb champ);

// A piece of a template: its text as page bytes, or the place of one value.
struct MorceauModele {
    QByteArray texte;
    int champ = -1; // a ChampWeb, or -1 for text
};

// A template cut once for the whole page. The placeholders are taken in their fixed order,
// each at every place where it is still in the template's own text (case counts), so the
// result is that of replacing them one after the other; a value put in is never read again
// as template text. Two cuts: for films with a Film row, and for films without one.
struct ModeleDecoupe {
    std::vector<MorceauModele> avecFilm;
    std::vector<MorceauModele> sansFilm;
};
ModeleDecoupe DecouperModele(const QString &modele);

// The template file "templates/<nom>.htm" of the program folder, found whatever its case.
QString CheminModeleWeb(const DossierProgramme &dossier, const QString &nom);

// The template as one text: its lines joined with nothing between them. False with a
// message naming the file when it cannot be read.
bool LireModeleWeb(const QString &chemin, QString &modele, QString *erreur = nullptr);
