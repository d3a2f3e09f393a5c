#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

class Base;

// The six entity lists of the catalogue page (films, actors, directors, genres, media,
// types of medium), the films linked to one entry, and the search over a list.
// Window-free: the page and the tests call these directly.

inline constexpr int kNombreListes = 6;
inline constexpr int kEntiteFilms = 0, kEntiteActeurs = 1, kEntiteRealisateurs = 2, kEntiteGenres = 3,
                     kEntiteMedias = 4, kEntiteTypesSupport = 5;

// Names and titles are read at most this long, their columns' width: a value that grew
// beyond it outside the program never reaches a list whole.
inline constexpr int kLargeurTexteListe = 255;

struct DefinitionListe {
    const char *table;         // rows of the list
    const char *colonneNumero; // column 0
    const char *colonneNom;    // column 1, the item's text
    const char *tableLien;     // link table to the films (none for the film list)
    const char *colonneLien;   // the entry's column in the link table
};
// Index 0 to 5; anything else gives the film list.
const DefinitionListe &DefinitionDeListe(int index);

struct ElementListe {
    qint64 numero = 0;
    QString texte;
};
using ElementsListe = std::vector<ElementListe>;

// The item key: "N " and the number with its leading blank ("N  42" for 42).
QString CleListe(qint64 numero);
// The number of a key, read from its third character; nothing when it is not a number.
std::optional<qint64> NumeroDeCle(const QString &cle);

// The text an item shows for a stored name: a Null name reads as one blank.
QString TexteElement(const QVariant &nom);

// One list as read from its table, in French order of its texts (then by number), one item
// per number, with the last rowid the table held then: rows added later have a higher one
// and can be read alone (LireAjouts). ok is false when the table could not be read (the list
// is then empty); suivie is false when the table has no rowid to follow (its list is then
// read whole again).
struct ListeLue {
    ElementsListe elements;
    qint64 derniereLigne = 0;
    bool ok = false, suivie = false;
};
// List index, read in slices of rows of about half a millisecond, each slice a read of its own:
// a write of another connection never waits for a whole list. When arret says so between rows,
// the read ends and gives nothing (ok false).
ListeLue LireListeSuivie(Base &base, int index, const std::function<bool()> &arret = {});
// The rows of list index after rowid derniereLigne, in rowid order and not sorted, with
// the table's new last rowid (derniereLigne when nothing was added).
ListeLue LireAjouts(Base &base, int index, qint64 derniereLigne);
// Whether a row of list index's table up to rowid jusquA holds that number (its number
// column is indexed: no scan).
bool NumeroPresent(Base &base, int index, qint64 numero, qint64 jusquA);
// The last rowid of list index's table now (0 when it is empty); nothing when unreadable.
std::optional<qint64> DerniereLigne(Base &base, int index);
// Whether a comes before b in a list: French order of their texts, then by number (the order
// LireListeSuivie gives).
bool AvantEnFrancais(const ElementListe &a, const ElementListe &b);
// The row before which an item goes in a list in that order.
int PlaceFrancaise(const ElementsListe &tries, const ElementListe &element);
// The list (1 to 5) that shows the rows of that table, whatever its case; -1 for none.
int ListeDeTable(const QString &table);
// The rows of list index numbered numero, as a whole read gives them (not sorted); ok is false
// when the table could not be read.
ElementsListe LireEntree(Base &base, int index, qint64 numero, bool *ok = nullptr);

// The films linked to entry numero of list index (1 to 5), each once, in French order
// of their titles; a link without its title row, or with a Null title, gives nothing.
ElementsListe LireFilmsLies(Base &base, int index, qint64 numero, bool *ok = nullptr);
// The same, among the films numbered in films only.
ElementsListe LireFilmsLiesParmi(Base &base, int index, qint64 numero, const QList<qint64> &films, bool *ok = nullptr);

// Sorts in French order of the texts, then by number.
void TrierFrancais(ElementsListe &elements);
// A number listed twice keeps its first item: one key, one item.
void GarderPremiers(ElementsListe &elements);

// Positions, in list order, of the items whose text in lower case contains the search
// text lowered and trimmed (an empty search finds every item whose text is not empty).
std::vector<int> Rechercher(const ElementsListe &elements, const QString &recherche);

// The borrower column of a medium, trimmed; empty when it is not lent or not found.
QString LireEmprunteur(Base &base, qint64 numeroSupport);
