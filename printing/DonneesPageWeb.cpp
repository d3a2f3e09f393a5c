#include "DonneesPageWeb.h"

#include "Base.h"
#include "Comparaison.h"
#include "JournalImpression.h"
#include "LectureParTranches.h"
#include "Libelles.h"
#include "Texte1252.h"

#include <algorithm>

namespace {

// The columns at these positions, as SQL. An empty text when the table lacks them.
QString Selection(Base &base, const char *table, std::initializer_list<int> positions)
{
    const QStringList colonnes = base.colonnes(QLatin1String(table));
    QStringList choisies;
    for (int p : positions) {
        if (p >= colonnes.size())
            return {};
        choisies << Identifiant(colonnes[p]);
    }
    return choisies.join(QLatin1Char(','));
}

// The rows in their stored order, by slices: a write of the window waits for one slice at most.
LectureParTranches Lire(Base &base, const char *table, std::initializer_list<int> positions)
{
    const QString colonnes = Selection(base, table, positions);
    LectureParTranches lecture =
        colonnes.isEmpty() ? LectureParTranches() : LectureParTranches(base, colonnes, QLatin1String(table));
    if (!lecture.ok())
        qCWarning(lcImpression) << "Catalogue web : table illisible" << table << lecture.erreur();
    return lecture;
}

qint64 Numero(const QVariant &v) { return v.isNull() ? kSansNumero : v.toLongLong(); }

std::optional<qint64> NombreOuNul(const QVariant &v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

QByteArray Html(const QString &texte)
{
    QByteArray octets;
    AjouterHtml1252(texte, octets);
    return octets;
}

template <typename T> std::vector<qsizetype> Debuts(const std::vector<std::pair<int, T>> &lignes, size_t films)
{
    std::vector<qsizetype> debut(films + 1, 0);
    for (const auto &l : lignes)
        ++debut[size_t(l.first) + 1];
    for (size_t f = 0; f < films; ++f)
        debut[f + 1] += debut[f];
    return debut;
}

} // namespace

std::pair<const qint64 *, const qint64 *> LiensWeb::duFilm(int film) const
{
    if (size_t(film) + 1 >= debut.size())
        return {nullptr, nullptr};
    const qint64 *d = numeros.data();
    return {d + debut[size_t(film)], d + debut[size_t(film) + 1]};
}

bool DonneesPageWeb::lire(Base &base, const Respiration &respirer)
{
    m_respirer = respirer;
    m_arrete = false;
    m_complet = true;
    // One table after the other; the follower hears which, and may stop the reading
    // between any two.
    const std::function<void()> etapes[] = {
        [&] { lireTitres(base); },
        [&] { lireFilms(base); },
        [&] { genres = lireNoms(base, "Genre"); },
        [&] { pays = lireNoms(base, "Pays"); },
        [&] { paysEnCasePropre = lireNoms(base, "Pays", true); },
        [&] { acteurs = lireNoms(base, "Acteur"); },
        [&] { realisateurs = lireNoms(base, "Realis"); },
        [&] { formatsCinema = lireNoms(base, "FormatCinema"); },
        [&] { distributeurs = lireNoms(base, "Distr"); },
        [&] { musiciens = lireNoms(base, "Musicien"); },
        [&] { scenaristes = lireNoms(base, "Scen"); },
        [&] { producteurs = lireNoms(base, "Prod"); },
        [&] { monteurs = lireNoms(base, "Monteur"); },
        [&] { effets = lireNoms(base, "Effets"); },
        [&] { typesSonores = lireNoms(base, "TSonore", true); },
        [&] { liensGenres = lireLiens(base, "GenreFilms", Ordre::Croissant); },
        [&] { liensPays = lireLiens(base, "PaysFilms", Ordre::Croissant); },
        [&] { liensActeurs = lireLiens(base, "ActeurFilms", Ordre::Decroissant); },
        [&] { liensRealisateurs = lireLiens(base, "RealisFilms", Ordre::Decroissant); },
        [&] { liensFormatsCinema = lireLiens(base, "FormatCinemaFilms", Ordre::Enregistre); },
        [&] { liensDistributeurs = lireLiens(base, "DistrFilms", Ordre::Croissant); },
        [&] { liensMusiciens = lireLiens(base, "MusicienFilms", Ordre::Croissant); },
        [&] { liensScenaristes = lireLiens(base, "ScenFilms", Ordre::Croissant); },
        [&] { liensProducteurs = lireLiens(base, "ProdFilms", Ordre::Croissant); },
        [&] { liensMonteurs = lireLiens(base, "MonteurFilms", Ordre::Croissant); },
        [&] { liensEffets = lireLiens(base, "EffetsFilms", Ordre::Croissant); },
        [&] { liensSupports = lireLiens(base, "SupportFilms", Ordre::Croissant); },
        [&] { liensTypes = lireLiens(base, "TSupportFilms", Ordre::Enregistre); },
        [&] { liensSousTitres = lireLiens(base, "SousTitreFilms", Ordre::Croissant); },
        [&] { lirePistes(base); },
        [&] { lireSupports(base); },
    };
    m_etapes = int(std::size(etapes));
    for (m_etape = 0; m_etape <= m_etapes && !m_arrete; ++m_etape) {
        if (m_respirer && !m_respirer(m_etape, m_etapes))
            m_arrete = true;
        else if (m_etape < m_etapes)
            etapes[m_etape]();
    }
    m_respirer = {};
    return !m_arrete;
}

bool DonneesPageWeb::suivante(LectureParTranches &r)
{
    if (!r.suivant()) {
        if (!r.ok())
            m_complet = false;
        return false;
    }
    if (!m_arrete && m_respirer && ++m_lignesLues % 8192 == 0 && !m_respirer(m_etape, m_etapes))
        m_arrete = true;
    return !m_arrete;
}

void DonneesPageWeb::lireTitres(Base &base)
{
    std::vector<TitreWeb> lus;
    LectureParTranches lecture = Lire(base, "LFilms", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const LigneTranche &r = lecture.ligne();
    while (suivante(lecture)) {
        TitreWeb t;
        const qint64 numero = Numero(r.valeur(0));
        t.film = -1;
        if (numero != kSansNumero) {
            auto place = m_placeFilm.find(numero);
            if (place == m_placeFilm.end())
                place = m_placeFilm.insert(numero, int(m_placeFilm.size()));
            t.film = *place;
        }
        t.titreNul = r.valeur(1).isNull();
        t.titre = r.valeur(1).toString();
        t.photo1 = r.valeur(2).toString();
        t.photo2 = r.valeur(3).toString();
        t.ba1 = r.valeur(4).toString();
        t.ba2 = r.valeur(5).toString();
        t.site1 = r.valeur(6).toString();
        t.site2 = r.valeur(7).toString();
        t.son1 = r.valeur(8).toString();
        t.son2 = r.valeur(9).toString();
        t.histoire = r.valeur(10).toString();
        lus.push_back(std::move(t));
    }
    if (m_arrete)
        return;
    // A title row without a number has no Film row and no links: a place of its own.
    int places = int(m_placeFilm.size());
    for (TitreWeb &t : lus)
        if (t.film < 0)
            t.film = places++;
    m_films.assign(size_t(places), FilmWeb());

    const std::vector<int> ordre =
        OrdreFrancais(int(lus.size()), [&lus](int i) { return QStringView(lus[size_t(i)].titre); });
    m_titres.clear();
    m_titres.reserve(lus.size());
    for (int i : ordre)
        m_titres.push_back(std::move(lus[size_t(i)]));
}

void DonneesPageWeb::lireFilms(Base &base)
{
    LectureParTranches lecture = Lire(base, "Film", {0, 3, 6, 7, 10, 12, 13});
    const LigneTranche &r = lecture.ligne();
    while (suivante(lecture)) {
        const auto place = m_placeFilm.constFind(Numero(r.valeur(0)));
        if (place == m_placeFilm.cend())
            continue;
        FilmWeb &f = m_films[size_t(*place)];
        if (f.existe)
            continue;
        f.existe = true;
        f.duree = r.valeur(1).toLongLong();
        f.titreOriginal = r.valeur(2).toString();
        f.annee = NombreOuNul(r.valeur(3));
        f.qualite = NombreOuNul(r.valeur(4));
        f.couleur = NombreOuNul(r.valeur(5));
        f.formatVideo = NombreOuNul(r.valeur(6));
    }
}

NomsWeb DonneesPageWeb::lireNoms(Base &base, const char *table, bool casePropre)
{
    NomsWeb noms;
    LectureParTranches lecture = Lire(base, table, {0, 1});
    const LigneTranche &r = lecture.ligne();
    while (suivante(lecture)) {
        const qint64 numero = Numero(r.valeur(0));
        if (numero == kSansNumero || noms.contains(numero))
            continue;
        const QString nom = r.valeur(1).toString();
        noms.insert(numero, Html(casePropre ? DeclarationLibelles::EnCasePropre(nom) : nom));
    }
    return noms;
}

LiensWeb DonneesPageWeb::lireLiens(Base &base, const char *table, Ordre ordre)
{
    std::vector<std::pair<int, qint64>> lignes;
    LectureParTranches lecture = Lire(base, table, {1, 0});
    const LigneTranche &r = lecture.ligne();
    while (suivante(lecture)) {
        const auto place = m_placeFilm.constFind(Numero(r.valeur(0)));
        if (place != m_placeFilm.cend())
            lignes.emplace_back(*place, Numero(r.valeur(1)));
    }
    std::stable_sort(lignes.begin(), lignes.end(), [ordre](const auto &a, const auto &b) {
        if (a.first != b.first)
            return a.first < b.first;
        switch (ordre) {
        case Ordre::Croissant: return a.second < b.second;
        case Ordre::Decroissant: return a.second > b.second;
        case Ordre::Enregistre: break;
        }
        return false;
    });
    LiensWeb liens;
    liens.debut = Debuts(lignes, m_films.size());
    liens.numeros.reserve(lignes.size());
    for (const auto &l : lignes)
        liens.numeros.push_back(l.second);
    return liens;
}

void DonneesPageWeb::lirePistes(Base &base)
{
    std::vector<std::pair<int, PisteWeb>> lignes;
    LectureParTranches lecture = Lire(base, "TSonoreFilms", {1, 0, 2});
    const LigneTranche &r = lecture.ligne();
    while (suivante(lecture)) {
        const auto place = m_placeFilm.constFind(Numero(r.valeur(0)));
        if (place != m_placeFilm.cend())
            lignes.emplace_back(*place, PisteWeb{Numero(r.valeur(1)), Numero(r.valeur(2))});
    }
    std::stable_sort(lignes.begin(), lignes.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first < b.first : a.second.type < b.second.type;
    });
    pistes.debut = Debuts(lignes, m_films.size());
    pistes.pistes.clear();
    pistes.pistes.reserve(lignes.size());
    for (const auto &l : lignes)
        pistes.pistes.push_back(l.second);
}

void DonneesPageWeb::lireSupports(Base &base)
{
    LectureParTranches lecture = Lire(base, "Support", {0, 4, 11});
    const LigneTranche &r = lecture.ligne();
    while (suivante(lecture)) {
        const qint64 numero = Numero(r.valeur(0));
        if (numero != kSansNumero && !supports.contains(numero))
            supports.insert(numero, SupportWeb{NombreOuNul(r.valeur(1)), NombreOuNul(r.valeur(2))});
    }
}
