#include "ListesCatalogue.h"

#include "Base.h"
#include "Comparaison.h"
#include "Vb.h"

#include <QVariant>

#include <algorithm>
#include <numeric>
#include <unordered_set>

namespace {

const DefinitionListe kListes[kNombreListes] = {
    {"LFilms", "NFilm", "TFilm", nullptr, nullptr},
    {"Acteur", "NActeur", "Nom", "ActeurFilms", "NActeur"},
    {"Realis", "NReal", "Nom", "RealisFilms", "NReal"},
    {"Genre", "NGenre", "Nom", "GenreFilms", "NGenre"},
    {"Support", "NSupport", "Nom", "SupportFilms", "NSupport"},
    {"TSupport", "NTSupport", "Nom", "TSupportFilms", "NTSupport"},
};

// Reads (number, name) rows; rows without a number give no item.
ElementsListe lireLignes(Requete &requete, bool *ok)
{
    ElementsListe elements;
    while (requete.suivant()) {
        const QVariant numero = requete.valeur(0);
        if (numero.isNull())
            continue;
        elements.push_back({numero.toLongLong(), TexteElement(requete.valeur(1))});
    }
    if (ok)
        *ok = requete.ok();
    return elements;
}

// A number listed twice keeps its first item: one key, one item.
void garderPremiers(ElementsListe &elements)
{
    std::unordered_set<qint64> vus;
    vus.reserve(elements.size());
    std::erase_if(elements, [&vus](const ElementListe &e) { return !vus.insert(e.numero).second; });
}

} // namespace

const DefinitionListe &DefinitionDeListe(int index) { return kListes[index >= 0 && index < kNombreListes ? index : 0]; }

QString CleListe(qint64 numero) { return QStringLiteral("N ") + Str(numero); }

std::optional<qint64> NumeroDeCle(const QString &cle)
{
    bool ok = false;
    const qint64 n = cle.mid(2).trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

QString TexteElement(const QVariant &nom) { return nom.isNull() ? QStringLiteral(" ") : nom.toString(); }

void TrierFrancais(ElementsListe &elements)
{
    // Sorting on keys made once costs far less than comparing the texts at each step.
    std::vector<QByteArray> cles;
    cles.reserve(elements.size());
    for (const ElementListe &e : elements)
        cles.push_back(CleTri(e.texte));
    std::vector<int> ordre(elements.size());
    std::iota(ordre.begin(), ordre.end(), 0);
    std::sort(ordre.begin(), ordre.end(), [&](int a, int b) {
        const int c = cles[size_t(a)].compare(cles[size_t(b)]);
        return c != 0 ? c < 0 : elements[size_t(a)].numero < elements[size_t(b)].numero;
    });
    ElementsListe tries;
    tries.reserve(elements.size());
    for (const int i : ordre)
        tries.push_back(std::move(elements[size_t(i)]));
    elements = std::move(tries);
}

ElementsListe LireListe(Base &base, int index, bool *ok)
{
    const DefinitionListe &d = DefinitionDeListe(index);
    Requete r = base.requete(QStringLiteral("SELECT %1, %2 FROM %3")
                                 .arg(Identifiant(QLatin1String(d.colonneNumero)),
                                      Identifiant(QLatin1String(d.colonneNom)), Identifiant(QLatin1String(d.table))));
    if (!r.ok()) {
        if (ok)
            *ok = false;
        return {};
    }
    ElementsListe elements = lireLignes(r, ok);
    TrierFrancais(elements);
    garderPremiers(elements);
    return elements;
}

ElementsListe LireFilmsLies(Base &base, int index, qint64 numero, bool *ok)
{
    const DefinitionListe &d = DefinitionDeListe(index);
    if (!d.tableLien) {
        if (ok)
            *ok = true;
        return {};
    }
    // One query for the whole list: a film linked twice, or with two title rows, is read
    // once, from its first title row.
    Requete r =
        base.requete(QStringLiteral("SELECT NFilm, TFilm FROM LFilms WHERE rowid IN "
                                    "(SELECT min(rowid) FROM LFilms WHERE NFilm IN (SELECT NFilm FROM %1 WHERE %2 = ?) "
                                    "GROUP BY NFilm) AND TFilm IS NOT NULL")
                         .arg(Identifiant(QLatin1String(d.tableLien)), Identifiant(QLatin1String(d.colonneLien))),
                     {numero});
    if (!r.ok()) {
        if (ok)
            *ok = false;
        return {};
    }
    ElementsListe elements = lireLignes(r, ok);
    TrierFrancais(elements);
    return elements;
}

std::vector<int> Rechercher(const ElementsListe &elements, const QString &recherche)
{
    const QString s = TrimVb(recherche.toLower());
    std::vector<int> trouves;
    for (int i = 0; i < int(elements.size()); ++i) {
        const QString &t = elements[size_t(i)].texte;
        if (s.isEmpty() ? !t.isEmpty() : t.toLower().contains(s))
            trouves.push_back(i);
    }
    return trouves;
}

QString LireEmprunteur(Base &base, qint64 numeroSupport)
{
    const QVariant v =
        base.valeur(QStringLiteral("SELECT PersPret FROM Support WHERE NSupport = ? LIMIT 1"), {numeroSupport});
    return v.isNull() ? QString() : v.toString().trimmed();
}
