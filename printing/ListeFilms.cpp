#include "ListeFilms.h"

#include "Base.h"
#include "Comparaison.h"
#include "Libelles.h"
#include "RaisonsSysteme.h"
#include "Vb.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace {

constexpr std::array<ColonneListe, kNombreBoites> kColonnes = {{
    {128, nullptr, -1, 9},      // actors
    {127, nullptr, -1, 14},     // directors
    {124, nullptr, -1, 9},      // year
    {123, nullptr, -1, 7},      // countries
    {125, nullptr, -1, 5},      // duration
    {153, nullptr, 130, 5},     // genres
    {-1, "Collection", -1, 14}, // collections
    {88, nullptr, -1, 14},      // media
    {-1, "xxx", 215, 14},       // types of medium
    {214, nullptr, -1, 14},     // audio tracks
}};

// The names linked to each film, by entry number: link table, its entry column, lookup
// table and its number column (the name is the lookup's "Nom").
struct Lien {
    int boite;
    const char *liens, *colonneLien, *table, *colonneTable;
};
constexpr Lien kLiens[] = {
    {0, "ActeurFilms", "NActeur", "Acteur", "NActeur"},
    {1, "RealisFilms", "NReal", "Realis", "NReal"},
    {3, "PaysFilms", "NPays", "Pays", "NPays"},
    {5, "GenreFilms", "NGenre", "Genre", "NGenre"},
    {6, "CollFilms", "NColl", "Coll", "NColl"},
    {7, "SupportFilms", "NSupport", "Support", "NSupport"},
    {8, "TSupportFilms", "NTSupport", "TSupport", "NTSupport"},
};

const Lien *LienDeBoite(int boite)
{
    for (const Lien &l : kLiens)
        if (l.boite == boite)
            return &l;
    return nullptr;
}

// Each column's rows ordered by film number: column 0 the film, then the entry numbers
// (links, audio tracks) or the value (year, duration).
QString RequeteColonne(int boite)
{
    if (const Lien *l = LienDeBoite(boite))
        return QStringLiteral("SELECT NFilm, \"%2\" FROM \"%1\" WHERE \"%2\" IS NOT NULL ORDER BY NFilm, \"%2\", rowid")
            .arg(QLatin1String(l->liens), QLatin1String(l->colonneLien));
    switch (boite) {
    case 2: return QStringLiteral("SELECT NFilm, DSalle FROM Film WHERE DSalle IS NOT NULL ORDER BY NFilm, rowid");
    case 4: return QStringLiteral("SELECT NFilm, Duree FROM Film WHERE Duree IS NOT NULL ORDER BY NFilm, rowid");
    case 9: return QStringLiteral("SELECT NFilm, NtSonore, NLangue FROM TSonoreFilms ORDER BY NFilm, NtSonore, rowid");
    default: return {};
    }
}

// The names of a lookup table by number, in one query: looking each link up in the
// database would cost a search per row (a million for the actors of 100,000 films).
// When a number is there twice, its first row counts.
using Noms = QHash<qint64, QString>;
bool LireNoms(Base &base, const char *table, const char *colonne, Noms &noms, QString *erreur)
{
    Requete r = base.requete(QStringLiteral("SELECT \"%2\", COALESCE(Nom, '') FROM \"%1\" WHERE \"%2\" IS NOT NULL "
                                            "ORDER BY rowid")
                                 .arg(QLatin1String(table), QLatin1String(colonne)));
    if (!r.ok()) {
        if (erreur)
            *erreur = r.erreur();
        return false;
    }
    while (r.suivant()) {
        const qint64 numero = r.valeur(0).toLongLong();
        if (!noms.contains(numero))
            noms.insert(numero, r.valeur(1).toString());
    }
    return true;
}

// Year and duration come from the film's row: only its first row counts.
bool UnSeulMorceau(int boite) { return boite == 2 || boite == 4; }

// The piece a row gives; none when its entry is missing.
std::optional<QString> Morceau(int boite, const Requete &r, const Noms &noms, const Noms &sons)
{
    switch (boite) {
    case 2: return QString::number(r.valeur(1).toLongLong());
    case 4: return Str(r.valeur(1).toLongLong()) + QStringLiteral(" min");
    case 9: {
        // A track without its language is left out; without its sound type the language stands alone.
        const auto langue = noms.constFind(r.valeur(2).toLongLong());
        if (langue == noms.cend())
            return std::nullopt;
        const auto son = r.valeur(1).isNull() ? sons.cend() : sons.constFind(r.valeur(1).toLongLong());
        if (son == sons.cend())
            return *langue;
        return *langue + QStringLiteral(" - ( ") + *son + QStringLiteral(" )");
    }
    default: {
        const auto nom = noms.constFind(r.valeur(1).toLongLong());
        if (nom == noms.cend())
            return std::nullopt;
        return *nom;
    }
    }
}

// Walks a column's rows beside the films, both in film-number order, and gives each film
// the pieces of its rows joined by " ; ".
class Fusion {
public:
    Fusion(FilmsListe &films, int boite) : m_films(films), m_boite(boite) {}

    void ajouter(qint64 numero, QString morceau)
    {
        if (!m_ouvert || numero != m_numero) {
            fermer();
            m_numero = numero;
            m_ouvert = true;
            m_texte = std::move(morceau);
            return;
        }
        if (UnSeulMorceau(m_boite))
            return;
        m_texte += QStringLiteral(" ; ");
        m_texte += morceau;
    }
    void fermer()
    {
        if (!m_ouvert)
            return;
        while (m_position < m_films.size() && m_films[m_position].numero < m_numero)
            ++m_position;
        for (size_t i = m_position; i < m_films.size() && m_films[i].numero == m_numero; ++i)
            m_films[i].valeurs[size_t(m_boite)] = m_texte;
        m_texte.clear();
        m_ouvert = false;
    }
    // How many films the walk has passed.
    qint64 position() const { return qint64(m_position); }

private:
    FilmsListe &m_films;
    int m_boite;
    size_t m_position = 0;
    qint64 m_numero = 0;
    bool m_ouvert = false;
    QString m_texte;
};

} // namespace

const ColonneListe &ColonneDeBoite(int boite) { return kColonnes[size_t(std::clamp(boite, 0, kNombreBoites - 1))]; }

QString LegendeBoite(const TableLibelles &libelles, int boite)
{
    const ColonneListe &c = ColonneDeBoite(boite);
    return c.libelle >= 0 ? libelles[c.libelle] : QString::fromUtf8(c.legende);
}

QString EnteteTexte(const TableLibelles &libelles, int boite)
{
    const ColonneListe &c = ColonneDeBoite(boite);
    return c.libelleTexte >= 0 ? libelles[c.libelleTexte] : LegendeBoite(libelles, boite);
}

bool ColonneEtroite(int boite) { return boite == 2 || boite == 4; }

qint64 LargeurColonne(int boite) { return ColonneEtroite(boite) ? 1000 : 2295; }

bool LireListeFilms(const QString &catalogue, const QList<int> &boites, FilmsListe &films, const SuiviListe &suivi,
                    QString *erreur)
{
    films.clear();
    Base base = Base::ouvrir(catalogue);
    if (!base.estOuverte())
        return Echec(erreur, base.erreur());
    Requete titres = base.requete(QStringLiteral("SELECT NFilm, TFilm FROM LFilms ORDER BY NFilm, rowid"));
    if (!titres.ok())
        return Echec(erreur, titres.erreur());
    while (titres.suivant()) {
        FilmListe f;
        f.numero = titres.valeur(0).toLongLong();
        f.titre = titres.valeur(1).toString();
        films.push_back(std::move(f));
    }
    const qint64 n = qint64(films.size());
    const qint64 total = n * (boites.size() + 1);
    if (suivi && !suivi(n, total))
        return Echec(erreur, {});

    qint64 fait = n;
    for (const int boite : boites) {
        const QString sql = RequeteColonne(boite);
        if (sql.isEmpty())
            continue;
        Noms noms, sons;
        if (const Lien *l = LienDeBoite(boite); l && !LireNoms(base, l->table, l->colonneTable, noms, erreur))
            return false;
        if (boite == 9 &&
            (!LireNoms(base, "Pays", "NPays", noms, erreur) || !LireNoms(base, "TSonore", "NTSonore", sons, erreur)))
            return false;
        Requete r = base.requete(sql);
        if (!r.ok())
            return Echec(erreur, r.erreur());
        Fusion fusion(films, boite);
        int pas = 0;
        while (r.suivant()) {
            if (std::optional<QString> morceau = Morceau(boite, r, noms, sons))
                fusion.ajouter(r.valeur(0).toLongLong(), std::move(*morceau));
            if (++pas == 512) {
                pas = 0;
                if (suivi && !suivi(fait + fusion.position(), total))
                    return Echec(erreur, {});
            }
        }
        fusion.fermer();
        fait += n;
        if (suivi && !suivi(fait, total))
            return Echec(erreur, {});
    }

    // Title order; films of one title keep their number order.
    const std::vector<int> ordre =
        OrdreFrancais(int(n), [&films](int i) { return QStringView(films[size_t(i)].titre); });
    FilmsListe tries;
    tries.reserve(films.size());
    for (const int i : ordre)
        tries.push_back(std::move(films[size_t(i)]));
    films = std::move(tries);
    return true;
}

FilmsListe ListeDeTitres(const QStringList &titres)
{
    FilmsListe films;
    films.reserve(size_t(titres.size()));
    for (qsizetype i = 0; i < titres.size(); ++i) {
        FilmListe f;
        f.numero = i + 1;
        f.titre = titres[i];
        films.push_back(std::move(f));
    }
    return films;
}

QStringList MorceauxValeur(const QString &texte)
{
    QStringList morceaux = texte.split(QLatin1Char(';'));
    for (QString &m : morceaux)
        m = TrimVb(m);
    return morceaux;
}
