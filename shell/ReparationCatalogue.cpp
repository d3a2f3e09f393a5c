#include "ReparationCatalogue.h"

#include "Base.h"
#include "Comparaison.h"
#include "TablesFilm.h"

#include <QHash>

#include <algorithm>
#include <vector>

const std::array<const char *, kNombreRubriques> kRubriques{
    "acteur", "bonus",   "coll",     "costume", "decor", "distr",  "effets", "formatcinema", "film",
    "genre",  "monteur", "musicien", "pays",    "prod",  "realis", "scen",   "support",      "tsonore"};

TablesRubrique TablesDeRubrique(const QString &tag)
{
    const QString numero = tag.compare(QLatin1String("realis"), Qt::CaseInsensitive) == 0 ? QStringLiteral("NReal")
                                                                                          : QLatin1Char('N') + tag;
    return {tag, numero, tag + QStringLiteral("Films")};
}

namespace {

struct InfoColonne {
    QString nom;
    bool texte = false;
};

// The columns of a table in position order, and whether each can hold text (SQLite's rules
// of type affinity: a declared type naming CHAR, CLOB or TEXT).
std::vector<InfoColonne> Colonnes(Base &base, const QString &table)
{
    std::vector<InfoColonne> colonnes;
    Requete r = base.requete(QStringLiteral("SELECT name, upper(type) FROM pragma_table_info(?)"), {table});
    while (r.suivant()) {
        const QString type = r.valeur(1).toString();
        colonnes.push_back({r.valeur(0).toString(), type.contains(QLatin1String("CHAR")) ||
                                                        type.contains(QLatin1String("CLOB")) ||
                                                        type.contains(QLatin1String("TEXT"))});
    }
    return colonnes;
}

// Runs the statements of a repair one by one; a failure is logged by the layer and skipped.
class Etapes {
public:
    explicit Etapes(Base &base) : m_base(base) {}

    bool executer(const QString &sql, const QVariantList &valeurs = {}) { return m_base.executer(sql, valeurs); }

    // Text columns from position 2 on that are Null become " "; numbers keep their Null.
    // condition (may be empty) limits the rows.
    void remplirVides(const QString &table, const QString &condition = {})
    {
        const std::vector<InfoColonne> colonnes = Colonnes(m_base, table);
        for (size_t i = 2; i < colonnes.size(); ++i) {
            if (!colonnes[i].texte)
                continue;
            const QString c = Identifiant(colonnes[i].nom);
            executer(
                QStringLiteral("UPDATE %1 SET %2 = ' ' WHERE %2 IS NULL%3")
                    .arg(Identifiant(table), c, condition.isEmpty() ? QString() : QStringLiteral(" AND ") + condition));
        }
    }

    Base &base() { return m_base; }

private:
    Base &m_base;
};

// Rows of a table whose column c points to no row of cible (cible's column k): c is Null, or
// one of the values of c that cible lacks. The values are compared once each, through the
// indexes of both columns, not once per row. filtre (may be empty) limits the rows looked at.
QString SansCible(const QString &table, const QString &c, const QString &cible, const QString &k,
                  const QString &filtre = {})
{
    const QString colonne = Identifiant(c);
    return QStringLiteral("(%1 IS NULL OR %1 IN (SELECT %1 FROM %2 WHERE %1 IS NOT NULL%3 EXCEPT SELECT %4 FROM %5))")
        .arg(colonne, Identifiant(table), filtre.isEmpty() ? QString() : QStringLiteral(" AND ") + filtre,
             Identifiant(k), Identifiant(cible));
}

// Rows whose film has no LFilms row.
QString FilmSansTitre(const QString &table, const QString &colonne)
{
    return SansCible(table, colonne, QStringLiteral("LFilms"), QStringLiteral("NFilm"));
}

// A column of another table that holds numbers of the repaired table: a merge renumbers it.
struct Renvoi {
    const char *table;
    const char *colonne;
};

// Beside the link table, where a merged entry's number is also kept: the languages of
// subtitles and audio tracks are countries, a track's sound format is in both track tables.
std::vector<Renvoi> AutresRenvois(const QString &tag)
{
    if (tag == QLatin1String("pays"))
        return {{"SousTitreFilms", "NSousTitre"}, {"TSonoreFilms", "NLangue"}, {"LangueFilms", "NLangue"}};
    if (tag == QLatin1String("tsonore"))
        return {{"LangueFilms", "NtSonore"}};
    return {};
}

// The artist's code in GalerieArtiste; 0 for the other tables.
int CodeArtiste(const QString &tag)
{
    if (tag == QLatin1String("acteur"))
        return 1;
    if (tag == QLatin1String("realis"))
        return 2;
    return 0;
}

struct Entree {
    qint64 rowid = 0;
    QVariant numero;
    QString nom;
    bool nomNul = false;
};

// The merges of entries with the same name: each entry, in name order (equal names in table
// order), takes the entries whose name equals its own with every apostrophe read as a blank,
// when there are more than one of them. Returns the pairs (old number, new number) in the
// order they are made and the rows to delete.
struct Fusions {
    std::vector<std::pair<qint64, qint64>> numeros;
    std::vector<qint64> lignes;
};

Fusions CalculerFusions(const std::vector<Entree> &entrees)
{
    Fusions f;
    const int n = int(entrees.size());
    QHash<QByteArray, std::vector<int>> parNom; // same name -> entries in table order
    for (int i = 0; i < n; ++i)
        if (!entrees[size_t(i)].nomNul)
            parNom[CleTexte(entrees[size_t(i)].nom)].push_back(i);
    const std::vector<int> ordre = OrdreFrancais(n, [&entrees](int i) { return QStringView(entrees[size_t(i)].nom); });
    std::vector<bool> supprimee(size_t(n), false);
    for (const int e : ordre) {
        const Entree &E = entrees[size_t(e)];
        if (supprimee[size_t(e)] || E.nomNul || E.numero.isNull())
            continue;
        QString recherche = E.nom;
        recherche.replace(QLatin1Char('\''), QLatin1Char(' '));
        const auto trouve = parNom.constFind(CleTexte(recherche));
        if (trouve == parNom.constEnd())
            continue;
        std::vector<int> memes;
        for (const int i : *trouve)
            if (!supprimee[size_t(i)])
                memes.push_back(i);
        if (memes.size() < 2)
            continue;
        const qint64 numero = E.numero.toLongLong();
        for (const int d : memes) {
            const Entree &D = entrees[size_t(d)];
            if (d == e || D.numero.isNull() || D.numero.toLongLong() == numero)
                continue;
            f.numeros.emplace_back(D.numero.toLongLong(), numero);
            f.lignes.push_back(D.rowid);
            supprimee[size_t(d)] = true;
        }
    }
    return f;
}

// Where each old number's links end: the first merge of a number moves all its links, and a
// number merged into one that is merged later follows it.
std::vector<std::pair<qint64, qint64>> Destinations(const std::vector<std::pair<qint64, qint64>> &paires)
{
    QHash<qint64, qint64> vers;
    for (const auto &[ancien, nouveau] : paires)
        if (!vers.contains(ancien))
            vers.insert(ancien, nouveau);
    std::vector<std::pair<qint64, qint64>> resultat;
    for (auto it = vers.cbegin(); it != vers.cend(); ++it) {
        qint64 fin = it.value();
        for (int pas = 0; vers.contains(fin) && pas < vers.size(); ++pas)
            fin = vers.value(fin);
        if (fin != it.key())
            resultat.emplace_back(it.key(), fin);
    }
    return resultat;
}

class Fusion {
public:
    explicit Fusion(Etapes &etapes) : m_etapes(etapes)
    {
        m_etapes.executer(QStringLiteral("DROP TABLE IF EXISTS temp.cinelarix_fusion"));
        m_etapes.executer(
            QStringLiteral("CREATE TEMP TABLE cinelarix_fusion (ancien INTEGER PRIMARY KEY, nouveau INTEGER)"));
        m_etapes.executer(QStringLiteral("DROP TABLE IF EXISTS temp.cinelarix_supprimees"));
        m_etapes.executer(QStringLiteral("CREATE TEMP TABLE cinelarix_supprimees (ligne INTEGER PRIMARY KEY)"));
    }
    ~Fusion()
    {
        m_etapes.executer(QStringLiteral("DROP TABLE IF EXISTS temp.cinelarix_fusion"));
        m_etapes.executer(QStringLiteral("DROP TABLE IF EXISTS temp.cinelarix_supprimees"));
    }

    void remplir(const Fusions &f)
    {
        Base &base = m_etapes.base();
        Requete paire = base.preparer(QStringLiteral("INSERT INTO temp.cinelarix_fusion VALUES (?, ?)"));
        for (const auto &[ancien, nouveau] : Destinations(f.numeros))
            paire.executer({ancien, nouveau});
        Requete ligne = base.preparer(QStringLiteral("INSERT OR IGNORE INTO temp.cinelarix_supprimees VALUES (?)"));
        for (const qint64 rowid : f.lignes)
            ligne.executer({rowid});
    }

    // Every number of the column that was merged becomes the number it was merged into.
    void renumeroter(const QString &table, const QString &colonne, const QString &condition = {})
    {
        const QString c = Identifiant(colonne);
        m_etapes.executer(
            QStringLiteral("UPDATE %1 SET %2 = (SELECT nouveau FROM temp.cinelarix_fusion WHERE "
                           "ancien = %2) WHERE %2 IN (SELECT ancien FROM temp.cinelarix_fusion)%3")
                .arg(Identifiant(table), c, condition.isEmpty() ? QString() : QStringLiteral(" AND ") + condition));
    }

    // An artist's gallery follows the artist; its photos come after those already there.
    void renumeroterGalerie(int code)
    {
        Base &base = m_etapes.base();
        QList<std::pair<qint64, qint64>> paires;
        {
            Requete r = base.requete(
                QStringLiteral("SELECT DISTINCT f.ancien, f.nouveau FROM temp.cinelarix_fusion f JOIN GalerieArtiste g "
                               "ON g.NumArtiste = f.ancien AND g.CodeArtiste = ?"),
                {code});
            while (r.suivant())
                paires.append({r.valeur(0).toLongLong(), r.valeur(1).toLongLong()});
        }
        for (const auto &[ancien, nouveau] : std::as_const(paires)) {
            const qint64 dernier =
                base.valeur(QStringLiteral("SELECT coalesce(max(NumPhoto), 0) FROM GalerieArtiste WHERE NumArtiste = ? "
                                           "AND CodeArtiste = ?"),
                            {nouveau, code})
                    .toLongLong();
            m_etapes.executer(QStringLiteral("UPDATE GalerieArtiste SET NumArtiste = ?, NumPhoto = NumPhoto + ? "
                                             "WHERE NumArtiste = ? AND CodeArtiste = ?"),
                              {nouveau, dernier, ancien, code});
        }
    }

    void supprimerEntrees(const QString &table)
    {
        m_etapes.executer(QStringLiteral("DELETE FROM %1 WHERE rowid IN (SELECT ligne FROM temp.cinelarix_supprimees)")
                              .arg(Identifiant(table)));
    }

private:
    Etapes &m_etapes;
};

void FusionnerDoublons(Etapes &etapes, const QString &tag, const TablesRubrique &t, bool liensPresents)
{
    Base &base = etapes.base();
    std::vector<Entree> entrees;
    {
        Requete r = base.requete(QStringLiteral("SELECT rowid, %1, Nom FROM %2 ORDER BY rowid")
                                     .arg(Identifiant(t.numero), Identifiant(t.table)));
        while (r.suivant()) {
            const QVariant nom = r.valeur(2);
            entrees.push_back({r.valeur(0).toLongLong(), r.valeur(1), nom.toString(), nom.isNull()});
        }
        if (!r.ok())
            return;
    }
    const Fusions f = CalculerFusions(entrees);
    if (f.lignes.empty())
        return;
    Fusion fusion(etapes);
    fusion.remplir(f);
    if (liensPresents)
        fusion.renumeroter(t.liens, t.numero);
    for (const Renvoi &r : AutresRenvois(tag))
        if (base.tableExiste(QLatin1String(r.table)))
            fusion.renumeroter(QLatin1String(r.table), QLatin1String(r.colonne));
    if (const int code = CodeArtiste(tag); code != 0 && base.tableExiste(QStringLiteral("GalerieArtiste")))
        fusion.renumeroterGalerie(code);
    fusion.supprimerEntrees(t.table);
}

// The medium's length is the sum of its films' durations (half a film's when its Vitesse is
// not 0); a medium too short for them is stretched to fit.
void RecompterDurees(Etapes &etapes)
{
    etapes.executer(QStringLiteral("DROP TABLE IF EXISTS temp.cinelarix_durees"));
    etapes.executer(QStringLiteral(
        "CREATE TEMP TABLE cinelarix_durees AS SELECT s.NSupport AS numero, sum(("
        "SELECT CASE WHEN coalesce(f.Vitesse, 0) <> 0 THEN coalesce(f.Duree, 0) / 2 ELSE coalesce(f.Duree, 0) END "
        "FROM Film f WHERE f.NFilm = s.NFilm ORDER BY f.rowid LIMIT 1)) AS duree "
        "FROM SupportFilms s WHERE s.NSupport IS NOT NULL GROUP BY s.NSupport"));
    etapes.executer(QStringLiteral("CREATE INDEX temp.cinelarix_durees_numero ON cinelarix_durees (numero)"));
    // A medium whose length is Null is left as it is; a medium with no film holds 0 minutes.
    const QString somme =
        QStringLiteral("coalesce((SELECT duree FROM temp.cinelarix_durees WHERE numero = Support.NSupport), 0)");
    etapes.executer(
        QStringLiteral("UPDATE Support SET drestante = CASE WHEN %1 > dtotale THEN 0 ELSE dtotale - %1 END, "
                       "dtotale = CASE WHEN %1 > dtotale THEN %1 ELSE dtotale END WHERE dtotale IS NOT NULL")
            .arg(somme));
    etapes.executer(QStringLiteral("DROP TABLE IF EXISTS temp.cinelarix_durees"));
}

} // namespace

namespace {

// Films without a title leave, with every row of theirs: LFilms rows without a title, then
// Film rows without their LFilms row, then the rows of every film-keyed table whose film has
// no LFilms row.
void RetirerFilmsSansTitre(Etapes &etapes)
{
    etapes.executer(QStringLiteral("DELETE FROM LFilms WHERE TFilm IS NULL"));
    etapes.executer(QStringLiteral("DELETE FROM Film WHERE ") +
                    FilmSansTitre(QStringLiteral("Film"), QStringLiteral("NFilm")));
    // Rows left by a film that is gone would be inherited by the next film of that number.
    for (const TableFilm &t : kTablesFilm) {
        const QString table = QLatin1String(t.table);
        if (table == QLatin1String("LFilms") || table == QLatin1String("Film") || !etapes.base().tableExiste(table))
            continue;
        etapes.executer(QStringLiteral("DELETE FROM %1 WHERE %2")
                            .arg(Identifiant(table), FilmSansTitre(table, QLatin1String(t.colonne))));
    }
}

// The steps in one transaction; false when the catalogue is not open or the transaction
// cannot start.
template <typename Pas> bool EnUneTransaction(Base &base, Pas pas)
{
    if (!base.estOuverte())
        return false;
    Transaction transaction(base);
    if (!transaction.active())
        return false;
    Etapes etapes(base);
    pas(etapes);
    return transaction.valider();
}

} // namespace

bool ReparerDatabaseFilms(Base &base)
{
    return EnUneTransaction(base, [](Etapes &etapes) {
        RetirerFilmsSansTitre(etapes);
        etapes.remplirVides(QStringLiteral("LFilms"));
        etapes.remplirVides(QStringLiteral("Film"));
    });
}

bool RetirerFilmsSansTitre(Base &base)
{
    return EnUneTransaction(base, [](Etapes &etapes) { RetirerFilmsSansTitre(etapes); });
}

bool ReparerDatabaseTotal(Base &base, const QString &tagDonne)
{
    const QString tag = tagDonne.toLower();
    if (!base.estOuverte())
        return false;
    const TablesRubrique t = TablesDeRubrique(tag);
    if (!base.tableExiste(t.table))
        return true;
    Transaction transaction(base);
    if (!transaction.active())
        return false;
    Etapes etapes(base);
    const std::vector<InfoColonne> colonnesLiens = Colonnes(base, t.liens);
    const QString T = Identifiant(t.table), N = Identifiant(t.numero);
    // Without its link table, nothing tells which entries are used: they are left alone.
    const bool liensPresents = colonnesLiens.size() >= 2;
    if (liensPresents) {
        const QString lienEntree = colonnesLiens[0].nom;
        // 1. Links to an entry or a film that does not exist.
        if (base.valeur(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1)").arg(Identifiant(t.liens))).toBool()) {
            etapes.executer(QStringLiteral("DELETE FROM %1 WHERE %2 OR %3")
                                .arg(Identifiant(t.liens), SansCible(t.liens, lienEntree, t.table, t.numero),
                                     FilmSansTitre(t.liens, colonnesLiens[1].nom)));
            if (tag == QLatin1String("support") && base.tableExiste(QStringLiteral("TSupportFilms")))
                etapes.executer(QStringLiteral("DELETE FROM TSupportFilms WHERE ") +
                                FilmSansTitre(QStringLiteral("TSupportFilms"), QStringLiteral("NFilm")));
        }

        // 2. Entries no film uses, and used entries without a name. The numbers in use are
        // read once for the statements that follow.
        etapes.executer(QStringLiteral("DROP TABLE IF EXISTS temp.cinelarix_utilises"));
        etapes.executer(QStringLiteral("CREATE TEMP TABLE cinelarix_utilises (numero INTEGER PRIMARY KEY)"));
        etapes.executer(QStringLiteral("INSERT OR IGNORE INTO temp.cinelarix_utilises SELECT %1 FROM %2 WHERE %1 IS "
                                       "NOT NULL ORDER BY %1")
                            .arg(Identifiant(lienEntree), Identifiant(t.liens)));
        const QString avecLien = N + QStringLiteral(" IN temp.cinelarix_utilises");
        if (tag != QLatin1String("tsonore")) {
            QString garde;
            if (tag == QLatin1String("pays")) {
                // A country still used as a language of subtitles or of an audio track stays.
                const Renvoi langues[] = {
                    {"LangueFilms", "NLangue"}, {"SousTitreFilms", "NSousTitre"}, {"TSonoreFilms", "NLangue"}};
                for (const Renvoi &r : langues)
                    if (base.colonneExiste(QLatin1String(r.table), QLatin1String(r.colonne)))
                        garde +=
                            QStringLiteral(" AND %1 NOT IN (SELECT %2 FROM %3 WHERE %2 IS NOT NULL)")
                                .arg(N, Identifiant(QLatin1String(r.colonne)), Identifiant(QLatin1String(r.table)));
            }
            etapes.executer(QStringLiteral("DELETE FROM %1 WHERE (%2 IS NULL OR NOT %3)%4").arg(T, N, avecLien, garde));
        }
        // A nameless entry takes its links with it: left behind, they would pass to the next
        // entry given its number.
        if (base.valeur(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE Nom IS NULL AND %2)").arg(T, avecLien))
                .toBool()) {
            etapes.executer(QStringLiteral("DELETE FROM %1 WHERE Nom IS NULL AND %2").arg(T, avecLien));
            etapes.executer(QStringLiteral("DELETE FROM %1 WHERE %2")
                                .arg(Identifiant(t.liens), SansCible(t.liens, lienEntree, t.table, t.numero)));
        }
        etapes.remplirVides(t.table, avecLien);
        etapes.executer(QStringLiteral("DROP TABLE IF EXISTS temp.cinelarix_utilises"));
    }
    // An artist who is gone takes his gallery with him.
    if (const int code = CodeArtiste(tag); code != 0 && base.tableExiste(QStringLiteral("GalerieArtiste")))
        etapes.executer(QStringLiteral("DELETE FROM GalerieArtiste WHERE CodeArtiste = %1 AND %2")
                            .arg(QString::number(code),
                                 SansCible(QStringLiteral("GalerieArtiste"), QStringLiteral("NumArtiste"), t.table,
                                           t.numero, QStringLiteral("CodeArtiste = %1").arg(code))));

    // 3. Entries with the same name.
    FusionnerDoublons(etapes, tag, t, liensPresents);

    // 4. The durations of the media.
    if (tag == QLatin1String("support") && liensPresents)
        RecompterDurees(etapes);
    return transaction.valider();
}
