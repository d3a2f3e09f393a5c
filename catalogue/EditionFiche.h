#pragma once

#include <QString>

#include <optional>

class Base;

// The film card's in-place edits, window-free: which column each field writes, the checks
// of the typed values and the cycles of the value buttons. The card calls them on a
// user's edit only; filling the card never does.

// The editable fields of the card.
enum class ChampFiche {
    TOriginal,
    Duree,
    Annee,
    Hist,
    Infos,
    LiensFilm0,
    LiensFilm1,
    BaFilm0,
    BaFilm1,
    Musique0,
    Musique1,
    Nom,
    Qualite,
    Couleur,
    FVideo,
    Standard,
    Photo1,
    Photo2,
};

// The field that bears that control name ("Duree", "LiensFilm(1)"...).
std::optional<ChampFiche> ChampDuControle(const QString &nom);

// The duration and the year: boxes that take a whole number.
inline bool ChampNombre(std::optional<ChampFiche> champ)
{
    return champ == ChampFiche::Duree || champ == ChampFiche::Annee;
}

// The value a field stores for the text as it stands in its box: the original title as
// typed, the long texts whole, everything else trimmed.
QString ValeurAStocker(ChampFiche champ, const QString &texte);

// Writes the value of the field for the film: the film's row of Film or LFilms (added
// when missing, but the story and notes go only into an existing title row), or the row
// of its medium. A medium field of a film without a medium writes nothing and fails with
// an empty reason.
bool EcrireChampFiche(Base &base, qint64 film, ChampFiche champ, const QString &valeur, QString *erreur = nullptr);

// The film's medium: the lowest medium number of its medium links; nothing when it has none.
std::optional<qint64> RechercheNSupport(Base &base, qint64 film);

// A duration or a year as typed: a whole number from 0 to 32767 once trimmed of blanks;
// nothing for anything else (the empty text included).
std::optional<int> NombreSaisi(const QString &texte);
inline const QString kMessageNumerique = QStringLiteral(
    "Veuillez saisir une valeur numérique, svp !\nLa durée et l'année sont des nombres entiers de 0 à 32767.");

// The value buttons' cycles, from the rating or from the code kept in the button's tag
// (read as a number, an empty or unreadable tag as 0).
int QualiteSuivante(int qualite);           // 1 2 3 4 5 1
int CouleurSuivante(const QString &tag);    // 1 to 7, then 1
int FormatVideoSuivant(const QString &tag); // 0 -> 1, anything else -> 0
int StandardSuivant(const QString &tag);    // 1 to 3, then 1
