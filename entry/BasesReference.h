#pragma once

#include "FilmTrouve.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class Base;
class DossierProgramme;

// The three reference DVD bases of the program folder.
enum class BaseReference { Zone1, Zone2, Personnelle };

struct InfoBaseReference {
    const char *fichier;    // file name in the program folder
    const char *zone;       // zone code of the detail reader: "1", "2", "P"
    const char *prefixe;    // prefix of its result keys: "A ", "B ", "P "
    const char *zoneImport; // zone code handed to the import: "1", "2", "1"
};
const InfoBaseReference &InfoBase(BaseReference base);

// Path of the base in the program folder (its name found whatever its case).
QString CheminBase(const DossierProgramme &dossier, BaseReference base);
// Opens a base: the zone bases read-only, the personal base for reading and writing.
Base OuvrirBase(const DossierProgramme &dossier, BaseReference base);

// A result key "A  12": the base it names (none for another prefix), the film id it holds
// (from its third character, without blanks), and the zone code its import takes.
std::optional<BaseReference> BaseDeCle(const QString &cle);
QString IdDeCle(const QString &cle);
QString ZoneImportDeCle(const QString &cle);
std::optional<BaseReference> BaseDeZone(const QString &zone);

// A cover path held by a zone-2 or personal film, as a full path. The bases keep their covers
// relative to the program folder, also when the path begins with "/" or "\" ("\covers\x.jpg").
// Full paths that the personal base's copies store are kept: one inside the program folder, or
// one naming a file that exists when the program folder has none under that name.
// A blank path gives the empty text.
QString CheminJaquetteReference(const DossierProgramme &dossier, const QString &chemin);

// The settings section that says which bases the entry pages search, and its key for the
// personal base.
inline const QString kSectionBases = QStringLiteral("Bases");
inline const QString kCleBasePerso = QStringLiteral("BasePerso");

// One kind of name of the reference bases: its link table, its name table and the id
// column of the name table (in the zone-1 base, and in the zone-2 and personal bases).
struct TableNomsReference {
    const char *lien;
    const char *table;
    const char *idZone1;
    const char *idAutres;
};
inline constexpr TableNomsReference kNomsRealisateurs{"realisdvd", "realis", "NReal", "Num"};
inline constexpr TableNomsReference kNomsActeurs{"acteurdvd", "acteur", "NActeur", "Num"};
inline constexpr TableNomsReference kNomsSousTitres{"soustitredvd", "soustitre", "NSousTitre", "Num"};
inline constexpr TableNomsReference kNomsAudio{"audiodvd", "audio", "Naudio", "Naudio"};
inline constexpr TableNomsReference kNomsBonus{"interdvd", "inter", "NInter", "Num"};
inline constexpr TableNomsReference kNomsStudio{"studiodvd", "studio", "Nstudio", nullptr};
inline constexpr TableNomsReference kNomsDistributeurs{"distrdvd", "distr", nullptr, "Num"};
inline constexpr TableNomsReference kNomsGenres{"Genredvd", "Genre", nullptr, "Num"};
inline constexpr TableNomsReference kNomsFormats{"videodvd", "video", "NVideo", "NVideo"};
inline constexpr TableNomsReference kNomsPays{"paysdvd", "pays", nullptr, "Num"};

// One film of a reference base as stored: its DVD row and its linked names in link order
// (a name may be a null text). Genre, distributor and cinema format hold the first link only.
struct FicheReference {
    qint64 nFilm = 0;
    QVariant titre, duree, titreOriginal, sortie, photo1, photo2, histoire1, histoire2;
    QStringList realisateurs, acteurs, sousTitres, audio, bonus, genres, distributeurs, formats, pays;
};
// Nothing when the base has no such film, or when it cannot be read (erreur then says why).
std::optional<FicheReference> LireFicheReference(Base &base, BaseReference quelle, qint64 nFilm, bool avecBonus = true,
                                                 QString *erreur = nullptr);

// The two pages that read a film of the bases into their detail frame.
enum class PageLecture { SaisieAuto, Facile };

struct ResultatLecture {
    bool ok = false;
    QString erreur;
    FilmTrouve film;
};

// Reads one film of a base into a detail frame: every field and list emptied first, the
// base's defaults (zone, medium kind, standard), then the film's values and names.
// A film id with no row leaves the defaults only; a base that cannot be opened is reported.
ResultatLecture ChercherDataZone(const DossierProgramme &dossier, const QString &id, BaseReference quelle,
                                 PageLecture page);

enum class OptionRecherche { CommencantPar, Contenant, Finissant };

struct FilmResultat {
    QString cle;
    QString texte;
};

struct ResultatRecherche {
    QList<FilmResultat> films;
    QStringList erreurs; // bases that could not be searched
};

// Title search in one base (Jet wildcards of the text keep their meaning), by title.
ResultatRecherche RechercherFilms(const DossierProgramme &dossier, BaseReference quelle, const QString &texte,
                                  OptionRecherche option);
// The search over the ticked bases, in the order zone 2, zone 1, personal, sorted by title.
// avantBase, when given, is told each base before it is searched (the page's loading caption).
ResultatRecherche RechercherDansBases(const DossierProgramme &dossier, const QList<BaseReference> &cochees,
                                      const QString &texte, OptionRecherche option,
                                      const std::function<void(BaseReference)> &avantBase = {});
