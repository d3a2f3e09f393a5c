#pragma once

#include <array>

// Every table of the catalogue keyed by a film, with the column that holds the film's
// number: deleting a film or sweeping orphans goes through all of them, so that a later
// film taking the same number inherits nothing.
struct TableFilm {
    const char *table;
    const char *colonne;
};
inline constexpr std::array<TableFilm, 25> kTablesFilm{{
    {"LFilms", "NFilm"},         {"Film", "NFilm"},          {"ActeurFilms", "NFilm"},
    {"CollFilms", "NFilm"},      {"CostumeFilms", "NFilm"},  {"DecorFilms", "NFilm"},
    {"DistrFilms", "NFilm"},     {"EffetsFilms", "NFilm"},   {"FormatCinemaFilms", "NFilm"},
    {"GenreFilms", "NFilm"},     {"LangueFilms", "NFilm"},   {"MonteurFilms", "NFilm"},
    {"MusicienFilms", "NFilm"},  {"PaysFilms", "NFilm"},     {"ProdFilms", "NFilm"},
    {"RealisFilms", "NFilm"},    {"ScenFilms", "NFilm"},     {"SupportFilms", "NFilm"},
    {"TSonoreFilms", "NFilm"},   {"TSupportFilms", "NFilm"}, {"Galerie", "NumFilm"},
    {"SousTitreFilms", "NFilm"}, {"BonusFilms", "NFilm"},    {"FichiersFilm", "NFilm"},
    {"Playlist", "Cle"},
}};
