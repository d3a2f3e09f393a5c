#include "ListesCatalogue.h"

#include "Base.h"
#include "CalculParallele.h"
#include "Comparaison.h"
#include "LectureParTranches.h"
#include "Vb.h"

#include <QVariant>

#include <algorithm>
#include <cstring>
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

namespace {

// In number order, kept where it is already (the rows come in rowid order, mostly that of
// their numbers); true when a number is listed twice.
bool mettreEnOrdreDeNumeros(ElementsListe &elements)
{
    const auto avant = [](const ElementListe &a, const ElementListe &b) { return a.numero < b.numero; };
    if (!std::is_sorted(elements.begin(), elements.end(), avant))
        std::stable_sort(elements.begin(), elements.end(), avant);
    return std::adjacent_find(elements.begin(), elements.end(), [](const ElementListe &a, const ElementListe &b) {
               return a.numero == b.numero;
           }) != elements.end();
}

// Elements in number order put in French order of their texts, equal texts by number.
void trierParTextes(ElementsListe &elements)
{
    const std::vector<int> ordre =
        OrdreFrancais(int(elements.size()), [&elements](int i) { return QStringView(elements[size_t(i)].texte); });
    ElementsListe tries;
    tries.reserve(elements.size());
    for (int i : ordre)
        tries.push_back(std::move(elements[size_t(i)]));
    elements = std::move(tries);
}

void trierEtDedoubler(ElementsListe &elements)
{
    const bool doubles = mettreEnOrdreDeNumeros(elements);
    trierParTextes(elements);
    if (doubles)
        GarderPremiers(elements);
}

} // namespace

void TrierFrancais(ElementsListe &elements)
{
    // Equal texts go by number.
    mettreEnOrdreDeNumeros(elements);
    trierParTextes(elements);
}

namespace {

// (rowid, number, name) rows of a list into lue; the highest rowid is kept, that of rows
// without a number too.
void lireSuivies(Requete &r, ListeLue &lue)
{
    while (r.suivant()) {
        lue.derniereLigne = std::max(lue.derniereLigne, r.entier(0));
        if (!r.estNul(1))
            lue.elements.push_back(
                {r.entier(1), r.estNul(2) ? QStringLiteral(" ") : r.texteCoupe(2, kLargeurTexteListe)});
    }
}

// The names are cut where they are read (texteCoupe): substr in the query would copy each one.
QString selectionSuivie(int index)
{
    const DefinitionListe &d = DefinitionDeListe(index);
    return QStringLiteral("SELECT rowid, %1, %2 FROM %3")
        .arg(Identifiant(QLatin1String(d.colonneNumero)), Identifiant(QLatin1String(d.colonneNom)),
             Identifiant(QLatin1String(d.table)));
}

} // namespace

ListeLue LireListeSuivie(Base &base, int index, const std::function<bool()> &arret)
{
    const DefinitionListe &d = DefinitionDeListe(index);
    // By slices of rowids, each slice a read of its own; a table without rowid is listed all
    // the same, read whole at each change. The names are cut as they are read.
    LectureParTranches lecture(base,
                               QStringLiteral("%1, %2").arg(Identifiant(QLatin1String(d.colonneNumero)),
                                                            Identifiant(QLatin1String(d.colonneNom))),
                               QLatin1String(d.table), arret, {{1, kLargeurTexteListe}});
    ListeLue lue;
    lue.suivie = lecture.parRowid();
    const LigneTranche &r = lecture.ligne();
    while (lecture.suivant()) {
        lue.derniereLigne = std::max(lue.derniereLigne, lecture.rowid());
        if (!r.estNul(0))
            lue.elements.push_back({r.entier(0), r.estNul(1) ? QStringLiteral(" ") : r.texte(1)});
    }
    if (lecture.arretee())
        return {};
    lue.ok = lecture.ok();
    trierEtDedoubler(lue.elements);
    return lue;
}

ListeLue LireAjouts(Base &base, int index, qint64 derniereLigne)
{
    Requete r =
        base.requete(selectionSuivie(index) + QStringLiteral(" WHERE rowid > ? ORDER BY rowid"), {derniereLigne});
    if (!r.ok())
        return {};
    ListeLue lue;
    lue.suivie = true;
    lireSuivies(r, lue);
    lue.ok = r.ok();
    lue.derniereLigne = std::max(lue.derniereLigne, derniereLigne);
    return lue;
}

bool NumeroPresent(Base &base, int index, qint64 numero, qint64 jusquA)
{
    const DefinitionListe &d = DefinitionDeListe(index);
    return base
        .valeur(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND rowid <= ? LIMIT 1")
                    .arg(Identifiant(QLatin1String(d.table)), Identifiant(QLatin1String(d.colonneNumero))),
                {numero, jusquA})
        .isValid();
}

std::optional<qint64> DerniereLigne(Base &base, int index)
{
    Requete r = base.requete(QStringLiteral("SELECT coalesce(max(rowid), 0) FROM %1")
                                 .arg(Identifiant(QLatin1String(DefinitionDeListe(index).table))));
    if (!r.suivant())
        return std::nullopt;
    return r.entier(0);
}

bool AvantEnFrancais(const ElementListe &a, const ElementListe &b)
{
    const int c = ComparerTextes(a.texte, b.texte);
    return c != 0 ? c < 0 : a.numero < b.numero;
}

int PlaceFrancaise(const ElementsListe &tries, const ElementListe &element)
{
    return int(std::upper_bound(tries.begin(), tries.end(), element, AvantEnFrancais) - tries.begin());
}

int ListeDeTable(const QString &table)
{
    for (int i = 1; i < kNombreListes; ++i)
        if (table.compare(QLatin1String(kListes[i].table), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

ElementsListe LireEntree(Base &base, int index, qint64 numero, bool *ok)
{
    const DefinitionListe &d = DefinitionDeListe(index);
    Requete r = base.requete(QStringLiteral("SELECT %1, substr(%2, 1, %4) FROM %3 WHERE %1 = ? ORDER BY rowid")
                                 .arg(Identifiant(QLatin1String(d.colonneNumero)),
                                      Identifiant(QLatin1String(d.colonneNom)), Identifiant(QLatin1String(d.table)))
                                 .arg(kLargeurTexteListe),
                             {numero});
    return lireLignes(r, ok);
}

namespace {

// The films linked to an entry, each once from its first title row; only those of parmi
// when it is given.
ElementsListe lireFilmsLies(Base &base, int index, qint64 numero, bool *ok, const QList<qint64> *parmi)
{
    const DefinitionListe &d = DefinitionDeListe(index);
    if (!d.tableLien) {
        if (ok)
            *ok = true;
        return {};
    }
    QVariantList valeurs{numero};
    QString filtre;
    if (parmi) {
        QStringList marques;
        for (const qint64 film : *parmi) {
            marques << QStringLiteral("?");
            valeurs << film;
        }
        filtre = QStringLiteral(" AND NFilm IN (%1)").arg(marques.join(QLatin1Char(',')));
    }
    // One query for the whole list: a film linked twice, or with two title rows, is read
    // once, from its first title row.
    Requete r = base.requete(
        QStringLiteral("SELECT NFilm, substr(TFilm, 1, %4) FROM LFilms WHERE rowid IN "
                       "(SELECT min(rowid) FROM LFilms WHERE NFilm IN (SELECT NFilm FROM %1 WHERE %2 = ?%3) "
                       "GROUP BY NFilm) AND TFilm IS NOT NULL")
            .arg(Identifiant(QLatin1String(d.tableLien)), Identifiant(QLatin1String(d.colonneLien)), filtre)
            .arg(kLargeurTexteListe),
        valeurs);
    if (!r.ok()) {
        if (ok)
            *ok = false;
        return {};
    }
    ElementsListe elements = lireLignes(r, ok);
    TrierFrancais(elements);
    return elements;
}

} // namespace

ElementsListe LireFilmsLies(Base &base, int index, qint64 numero, bool *ok)
{
    return lireFilmsLies(base, index, numero, ok, nullptr);
}

ElementsListe LireFilmsLiesParmi(Base &base, int index, qint64 numero, const QList<qint64> &films, bool *ok)
{
    if (films.isEmpty()) {
        if (ok)
            *ok = true;
        return {};
    }
    return lireFilmsLies(base, index, numero, ok, &films);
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
    const int parts = PartsUtiles(n, 20000);
    const auto borne = [n, parts](int p) { return int(qint64(n) * p / parts); };
    std::vector<std::vector<int>> trouvesParPart(static_cast<size_t>(parts));
    EnParallele(parts, [&](int p) { trouvesParPart[size_t(p)] = chercher(borne(p), borne(p + 1)); });
    std::vector<int> trouves;
    for (const std::vector<int> &part : trouvesParPart)
        trouves.insert(trouves.end(), part.begin(), part.end());
    return trouves;
}

QString LireEmprunteur(Base &base, qint64 numeroSupport)
{
    const QVariant v =
        base.valeur(QStringLiteral("SELECT PersPret FROM Support WHERE NSupport = ? LIMIT 1"), {numeroSupport});
    return v.isNull() ? QString() : v.toString().trimmed();
}
