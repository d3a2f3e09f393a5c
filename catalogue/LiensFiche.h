#pragma once

#include <QList>
#include <QString>

class Base;

// The film card's link lists (collections, genres, cinema format, directors, actors,
// countries, the eight crew roles, subtitle languages, audio tracks), window-free: which
// chooser each opens, the film's current entries in caption order, and the rewrite of its
// links from a chooser's choice, in one transaction.

enum class GenreChoix { Simple, Multiple, Pistes };

struct DefinitionLien {
    const char *bouton;        // the card's field ("Acteurs"; "STitre" and "Piste" for every button)
    GenreChoix choix;          // which chooser it opens
    const char *tableModif;    // the lookup table the chooser lists
    const char *tableLien;     // the film's link rows
    const char *colonneLien;   // column 0 of the link table: the entry
    const char *colonneNumero; // number column of the lookup table
    bool decroissant;          // caption order: entry numbers descending (actors, directors)
};

// The definition of a field of the card; nullptr for a control that is no link list.
const DefinitionLien *DefinitionDuLien(const QString &bouton);

// The number column of a lookup table a chooser may list ("Realis" -> "NReal"); empty for
// any other name.
QString ColonneNumeroDe(const QString &table);

// An audio track: a language (a Pays entry) and a sound type (a TSonore entry).
struct PisteAudio {
    qint64 langue = 0, type = 0;
    bool operator==(const PisteAudio &) const = default;
};

// The film's entries of the field, in caption order, each once, only those whose entry
// exists: what its chooser starts from.
QList<qint64> NumerosCourants(Base &base, qint64 film, const DefinitionLien &lien, bool *ok = nullptr);
// The film's tracks in caption order, each once, only those whose language and type exist.
QList<PisteAudio> PistesCourantes(Base &base, qint64 film, bool *ok = nullptr);

// The chooser exchange's forms: numbers joined by ","; pairs "language-type" joined by ",".
QString TexteNumeros(const QList<qint64> &numeros);
QString TextePistes(const QList<PisteAudio> &pistes);
// Reads the chooser's answer: the parts that are numbers (pairs cut at their first "-",
// both halves trimmed); anything else is left out.
QList<qint64> NumerosChoisis(const QString &cleChoisie);
QList<PisteAudio> PistesChoisies(const QString &cleChoisie);

enum class ReecritureLiens { Inchangee, Ecrite, Echec };

// Replaces the film's links of the field by the chosen entries, in their order; an entry
// that does not exist is skipped. A choice equal to the current entries writes nothing,
// so that accepting a chooser unchanged leaves every link row as it was.
ReecritureLiens ReecrireLiens(Base &base, qint64 film, const DefinitionLien &lien, const QList<qint64> &numeros,
                              QString *erreur = nullptr);
// The same for the audio tracks; the mirrored language rows are rewritten with them.
ReecritureLiens ReecrirePistes(Base &base, qint64 film, const QList<PisteAudio> &pistes, QString *erreur = nullptr);
