#include "ListesCatalogue.h"

#include "Base.h"
#include "Comparaison.h"
#include "Vb.h"

#include <QVariant>

#include <algorithm>
#include <cstring>
#include <future>
#include <thread>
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
        if (requete.estNul(0))
            continue;
        elements.push_back({requete.entier(0), requete.estNul(1) ? QStringLiteral(" ") : requete.texte(1)});
    }
    if (ok)
        *ok = requete.ok();
    return elements;
}

// One character in lower case; letters of plain ASCII without a table look-up.
inline char16_t minuscule(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u >= 'A' && u <= 'Z' ? char16_t(u + 32) : u;
    return char16_t(QChar::toLower(u));
}

// Whether the text, each character lowered, holds the (lowered) search text; no copy made.
bool contientEnMinuscules(QStringView texte, QStringView motif)
{
    const qsizetype n = texte.size(), m = motif.size();
    for (qsizetype i = 0; i + m <= n; ++i) {
        qsizetype j = 0;
        while (j < m && minuscule(texte[i + j]) == motif[j].unicode())
            ++j;
        if (j == m)
            return true;
    }
    return false;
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

void GarderPremiers(ElementsListe &elements)
{
    std::unordered_set<qint64> vus;
    vus.reserve(elements.size());
    std::erase_if(elements, [&vus](const ElementListe &e) { return !vus.insert(e.numero).second; });
}

void TrierFrancais(ElementsListe &elements)
{
    // Equal texts go by number: the elements come in number order.
    std::stable_sort(elements.begin(), elements.end(),
                     [](const ElementListe &a, const ElementListe &b) { return a.numero < b.numero; });
    const std::vector<int> ordre =
        OrdreFrancais(int(elements.size()), [&elements](int i) { return QStringView(elements[size_t(i)].texte); });
    ElementsListe tries;
    tries.reserve(elements.size());
    for (int i : ordre)
        tries.push_back(std::move(elements[size_t(i)]));
    elements = std::move(tries);
}

namespace {

// The rows of a list as they come, before the sort.
ElementsListe lireNonTriee(Base &base, int index, bool *ok)
{
    const DefinitionListe &d = DefinitionDeListe(index);
    Requete r = base.requete(QStringLiteral("SELECT %1, substr(%2, 1, %4) FROM %3")
                                 .arg(Identifiant(QLatin1String(d.colonneNumero)),
                                      Identifiant(QLatin1String(d.colonneNom)), Identifiant(QLatin1String(d.table)))
                                 .arg(kLargeurTexteListe));
    if (!r.ok()) {
        *ok = false;
        return {};
    }
    return lireLignes(r, ok);
}

void trierEtDedoubler(ElementsListe &elements)
{
    TrierFrancais(elements);
    GarderPremiers(elements);
}

} // namespace

ElementsListe LireListe(Base &base, int index, bool *ok)
{
    bool lu = true;
    ElementsListe elements = lireNonTriee(base, index, &lu);
    trierEtDedoubler(elements);
    if (ok)
        *ok = lu;
    return elements;
}

std::array<ElementsListe, kNombreListes> LireListes(Base &base, std::array<bool, kNombreListes> *ok)
{
    std::array<ElementsListe, kNombreListes> listes;
    std::array<bool, kNombreListes> lus, aPart;
    lus.fill(true);
    aPart.fill(false);
    // Each list is read and sorted on a thread and a connection of its own. A connection
    // in the middle of a transaction reads every list itself: only it sees its own writes.
    const QString chemin = base.transactionOuverte() ? QString() : base.chemin();
    if (!chemin.isEmpty()) {
        std::vector<std::future<void>> enCours;
        for (int i = 0; i < kNombreListes; ++i)
            enCours.push_back(std::async(std::launch::async, [&, i] {
                Base connexion = Base::ouvrirAPart(chemin);
                if (!connexion.estOuverte())
                    return;
                aPart[size_t(i)] = true;
                listes[size_t(i)] = lireNonTriee(connexion, i, &lus[size_t(i)]);
                trierEtDedoubler(listes[size_t(i)]);
            }));
        for (std::future<void> &f : enCours)
            f.get();
    }
    for (int i = 0; i < kNombreListes; ++i)
        if (!aPart[size_t(i)]) {
            listes[size_t(i)] = lireNonTriee(base, i, &lus[size_t(i)]);
            trierEtDedoubler(listes[size_t(i)]);
        }
    if (ok)
        *ok = lus;
    return listes;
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
        base.requete(QStringLiteral("SELECT NFilm, substr(TFilm, 1, %3) FROM LFilms WHERE rowid IN "
                                    "(SELECT min(rowid) FROM LFilms WHERE NFilm IN (SELECT NFilm FROM %1 WHERE %2 = ?) "
                                    "GROUP BY NFilm) AND TFilm IS NOT NULL")
                         .arg(Identifiant(QLatin1String(d.tableLien)), Identifiant(QLatin1String(d.colonneLien)))
                         .arg(kLargeurTexteListe),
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
    QString s = TrimVb(recherche);
    for (QChar &c : s)
        c = QChar(minuscule(c));
    const auto chercher = [&elements, &s](int debut, int fin) {
        std::vector<int> trouves;
        for (int i = debut; i < fin; ++i) {
            const QString &t = elements[size_t(i)].texte;
            if (s.isEmpty() ? !t.isEmpty() : contientEnMinuscules(t, s))
                trouves.push_back(i);
        }
        return trouves;
    };
    const int n = int(elements.size());
    // A long list is searched in parts side by side, the parts' finds kept in list order.
    const int parts = n >= 20000 ? int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u)) : 1;
    const auto borne = [n, parts](int p) { return int(qint64(n) * p / parts); };
    std::vector<std::future<std::vector<int>>> enCours;
    for (int p = 1; p < parts; ++p)
        enCours.push_back(std::async(std::launch::async, chercher, borne(p), borne(p + 1)));
    std::vector<int> trouves = chercher(0, borne(1));
    for (auto &f : enCours) {
        const std::vector<int> part = f.get();
        trouves.insert(trouves.end(), part.begin(), part.end());
    }
    return trouves;
}

QString LireEmprunteur(Base &base, qint64 numeroSupport)
{
    const QVariant v =
        base.valeur(QStringLiteral("SELECT PersPret FROM Support WHERE NSupport = ? LIMIT 1"), {numeroSupport});
    return v.isNull() ? QString() : v.toString().trimmed();
}
