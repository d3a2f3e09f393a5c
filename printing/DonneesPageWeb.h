#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

class Base;
class LectureParTranches;

// A number column that held Null: it sorts first and names no entry.
inline constexpr qint64 kSansNumero = std::numeric_limits<qint64>::min();

// One row of LFilms.
struct TitreWeb {
    int film = 0; // the film's place in DonneesPageWeb's per-film tables
    bool titreNul = false;
    QString titre, photo1, photo2, ba1, ba2, site1, site2, son1, son2, histoire;
};

// The film's first Film row.
struct FilmWeb {
    bool existe = false;
    qint64 duree = 0;
    QString titreOriginal;
    std::optional<qint64> annee, qualite, couleur, formatVideo;
};

// Names of a lookup table by number, already written as page bytes. When a number is
// stored twice, its first row counts.
using NomsWeb = QHash<qint64, QByteArray>;

// The rows of a link table grouped by film, in a given order within each film.
struct LiensWeb {
    std::vector<qsizetype> debut; // rows of film f: numeros[debut[f]] up to numeros[debut[f + 1]]
    std::vector<qint64> numeros;
    std::pair<const qint64 *, const qint64 *> duFilm(int film) const;
};

// An audio track: its sound type and its language.
struct PisteWeb {
    qint64 type = kSansNumero, langue = kSansNumero;
};
struct PistesWeb {
    std::vector<qsizetype> debut;
    std::vector<PisteWeb> pistes;
};

// A medium's standard and zone.
struct SupportWeb {
    std::optional<qint64> standard, zone;
};

// What the HTML catalogue shows, read from the catalogue once for the whole page: one
// query per table, read by slices beside the window's writes (LectureParTranches.h), the rows
// then kept in memory by film. A table that cannot be read leaves its values empty for every
// film.
class DonneesPageWeb {
public:
    enum class Ordre { Croissant, Decroissant, Enregistre };

    // Told before each table which one of how many is read next (etapes, etapes at the
    // end), and again now and then while its rows are read; false stops the reading.
    using Respiration = std::function<bool(int etape, int etapes)>;
    // Reads the catalogue; false when respirer stopped it.
    bool lire(Base &base, const Respiration &respirer = {});
    // Every table was read whole: none missing, none that failed.
    bool complet() const { return m_complet; }

    // The LFilms rows in title order (the program's French order; a Null title first).
    const std::vector<TitreWeb> &titres() const { return m_titres; }
    const FilmWeb &film(int f) const { return m_films[size_t(f)]; }

    NomsWeb genres, pays, paysEnCasePropre, acteurs, realisateurs, formatsCinema, distributeurs, musiciens, scenaristes,
        producteurs, monteurs, effets, typesSonores;
    LiensWeb liensGenres, liensPays, liensActeurs, liensRealisateurs, liensFormatsCinema, liensDistributeurs,
        liensMusiciens, liensScenaristes, liensProducteurs, liensMonteurs, liensEffets, liensSupports, liensTypes,
        liensSousTitres;
    PistesWeb pistes;
    QHash<qint64, SupportWeb> supports;

private:
    void lireTitres(Base &base);
    void lireFilms(Base &base);
    NomsWeb lireNoms(Base &base, const char *table, bool casePropre = false);
    LiensWeb lireLiens(Base &base, const char *table, Ordre ordre);
    void lirePistes(Base &base);
    void lireSupports(Base &base);
    // The next row of r, the follower told now and then; false at the end, on a failure
    // (the reading is then not complete) or when the follower stopped it.
    bool suivante(LectureParTranches &r);

    Respiration m_respirer;
    bool m_arrete = false;
    bool m_complet = false;
    int m_etape = 0, m_etapes = 0;
    qint64 m_lignesLues = 0;
    QHash<qint64, int> m_placeFilm; // film number -> place in the per-film tables
    std::vector<TitreWeb> m_titres;
    std::vector<FilmWeb> m_films;
};
