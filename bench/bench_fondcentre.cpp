// The catalogue page at 10,000 and 100,000 films: each figure beside the bare SQLite
// query that returns the same rows (sqlite3 called directly, no model, no sort in C++),
// and their ratio.

#include "Base.h"
#include "ChargementFiche.h"
#include "FondCentre.h"
#include "GenerateurCatalogue.h"
#include "LancementBanc.h"
#include "Libelles.h"
#include "ListesCatalogue.h"
#include "ModeleListe.h"
#include "Partage.h"
#include "Programme.h"
#include "VueListe.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <memory>

namespace {

// One program folder per size, its catalogue generated on first use.
struct Dossier {
    QString chemin, catalogue;
};
const Dossier &dossier(int films)
{
    static QTemporaryDir racine;
    static std::map<int, Dossier> faits;
    Dossier &d = faits[films];
    if (d.chemin.isEmpty()) {
        d.chemin = racine.filePath(QStringLiteral("programme-%1").arg(films));
        QDir().mkpath(d.chemin);
        d.catalogue = d.chemin + QStringLiteral("/Video.ctg");
        if (!GenererCatalogue(d.catalogue, films))
            d.catalogue.clear();
    }
    return d;
}

// The bare query: prepared, stepped through with every column read, finalised.
double requeteNue(const QString &catalogue, const QStringList &requetes)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(catalogue).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QElapsedTimer t;
    t.start();
    for (const QString &sql : requetes) {
        sqlite3_stmt *s = nullptr;
        const QByteArray texte = sql.toUtf8();
        sqlite3_prepare_v2(db, texte.constData(), int(texte.size()), &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW)
            for (int i = 0; i < sqlite3_column_count(s); ++i)
                benchmark::DoNotOptimize(sqlite3_column_text(s, i));
        sqlite3_finalize(s);
    }
    const double ms = double(t.nsecsElapsed()) / 1e6;
    sqlite3_close(db);
    return ms;
}

// The best of a few runs of the bare query, so that a busy moment does not favour the program.
double meilleurNu(const QString &catalogue, const QStringList &requetes)
{
    double meilleur = 1e300;
    for (int i = 0; i < 5; ++i)
        meilleur = std::min(meilleur, requeteNue(catalogue, requetes));
    return meilleur;
}

// Runs the body, timing each pass, and puts the mean beside the bare figure.
template <typename Corps> void mesurer(benchmark::State &etat, double nu, Corps corps)
{
    double total = 0;
    qint64 passes = 0;
    for (auto _ : etat) {
        QElapsedTimer t;
        t.start();
        corps();
        total += double(t.nsecsElapsed()) / 1e6;
        ++passes;
    }
    const double ms = passes ? total / double(passes) : 0;
    etat.counters["ms"] = ms;
    etat.counters["nu_ms"] = nu;
    etat.counters["rapport"] = nu > 0 ? ms / nu : 0;
}

QStringList requetesListes()
{
    QStringList r;
    for (int i = 0; i < kNombreListes; ++i) {
        const DefinitionListe &d = DefinitionDeListe(i);
        r << QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %2")
                 .arg(QLatin1String(d.colonneNumero), QLatin1String(d.colonneNom), QLatin1String(d.table));
    }
    return r;
}

const QString kFilmsNu = QStringLiteral("SELECT NFilm, TFilm FROM LFilms ORDER BY TFilm");

QStringList requetesFiche(qint64 n)
{
    QStringList r = {
        QStringLiteral("SELECT * FROM Film WHERE NFilm = %1").arg(n),
        QStringLiteral("SELECT * FROM LFilms WHERE NFilm = %1").arg(n),
        QStringLiteral("SELECT s.* FROM SupportFilms l JOIN Support s ON s.NSupport = l.NSupport WHERE l.NFilm = %1")
            .arg(n),
        QStringLiteral("SELECT p.Nom FROM SousTitreFilms l JOIN Pays p ON p.NPays = l.NSousTitre WHERE l.NFilm = %1")
            .arg(n),
        QStringLiteral("SELECT p.Nom, t.Nom FROM TSonoreFilms l JOIN Pays p ON p.NPays = l.NLangue LEFT JOIN TSonore t "
                       "ON t.NTSonore = l.NtSonore WHERE l.NFilm = %1")
            .arg(n),
        QStringLiteral("SELECT f.Nom FROM FormatCinemaFilms l JOIN FormatCinema f ON f.NFormatCinema = "
                       "l.NFormatCinema WHERE l.NFilm = %1")
            .arg(n)};
    const char *liens[][3] = {{"ActeurFilms", "Acteur", "NActeur"},
                              {"RealisFilms", "Realis", "NReal"},
                              {"GenreFilms", "Genre", "NGenre"},
                              {"PaysFilms", "Pays", "NPays"},
                              {"CollFilms", "Coll", "NColl"},
                              {"DistrFilms", "Distr", "NDistr"},
                              {"MusicienFilms", "Musicien", "NMusicien"},
                              {"ScenFilms", "Scen", "NScen"},
                              {"ProdFilms", "Prod", "NProd"},
                              {"MonteurFilms", "Monteur", "NMonteur"},
                              {"DecorFilms", "Decor", "NDecor"},
                              {"CostumeFilms", "Costume", "NCostume"},
                              {"EffetsFilms", "Effets", "NEffets"}};
    for (const auto &l : liens)
        r << QStringLiteral("SELECT n.Nom FROM %1 l JOIN %2 n ON n.%3 = l.%3 WHERE l.NFilm = %4")
                 .arg(QLatin1String(l[0]), QLatin1String(l[1]), QLatin1String(l[2]))
                 .arg(n);
    return r;
}

// The page in a program of its own, shown once.
struct PageOuverte {
    std::unique_ptr<Programme> programme;
    std::unique_ptr<FondCentre> page;
};
std::unique_ptr<PageOuverte> ouvrirPage(int films)
{
    auto p = std::make_unique<PageOuverte>();
    const Dossier &d = dossier(films);
    p->programme = std::make_unique<Programme>(DossierProgramme(d.chemin),
                                               std::make_unique<Reglages>(d.chemin + QStringLiteral("/reglages.ini")));
    Partage::Reinitialiser();
    Partage::DefinirTailleZone(QStringLiteral("28800-15000"));
    p->page = std::make_unique<FondCentre>(*p->programme);
    p->page->resize(1920, 1000);
    p->page->show();
    p->page->BoutonFC(0);
    QApplication::processEvents();
    return p;
}

void ListeDesFilms(benchmark::State &etat)
{
    const Dossier &d = dossier(int(etat.range(0)));
    Base base = Base::ouvrir(d.catalogue);
    mesurer(etat, meilleurNu(d.catalogue, {kFilmsNu}),
            [&] { benchmark::DoNotOptimize(LireListe(base, kEntiteFilms)); });
}

void SixListes(benchmark::State &etat)
{
    const Dossier &d = dossier(int(etat.range(0)));
    Base base = Base::ouvrir(d.catalogue);
    mesurer(etat, meilleurNu(d.catalogue, requetesListes()), [&] { benchmark::DoNotOptimize(LireListes(base)); });
}

// From the page's creation to the film list on screen: the six lists read, sorted and
// put into their views, the first film on the card, the window painted.
void AffichagePage(benchmark::State &etat)
{
    const Dossier &d = dossier(int(etat.range(0)));
    mesurer(etat, meilleurNu(d.catalogue, requetesListes()), [&] {
        auto p = ouvrirPage(int(etat.range(0)));
        p->page->repaint();
        benchmark::DoNotOptimize(p->page->Liste(0)->modele()->nombre());
    });
}

void Recherche(benchmark::State &etat)
{
    auto p = ouvrirPage(int(etat.range(0)));
    FondCentre &page = *p->page;
    page.saisie()->setText(QStringLiteral("mer"));
    const QString nu = QStringLiteral("SELECT NFilm, TFilm FROM LFilms WHERE instr(lower(TFilm), 'mer') > 0 "
                                      "ORDER BY TFilm");
    mesurer(etat, meilleurNu(dossier(int(etat.range(0))).catalogue, {nu}), [&] {
        page.B_Recherche_Click(0);
        benchmark::DoNotOptimize(page.ListeRec(0)->modele()->nombre());
    });
}

void FicheSeule(benchmark::State &etat)
{
    // Opened and closed at each film, as the page does.
    const Dossier &d = dossier(int(etat.range(0)));
    TableLibelles libelles;
    libelles.LibellesParDefaut();
    const qint64 film = etat.range(0) / 2;
    mesurer(etat, meilleurNu(d.catalogue, requetesFiche(film)), [&] {
        Base base = Base::ouvrir(d.catalogue);
        benchmark::DoNotOptimize(ChargerFiche(base, film, libelles));
    });
}

// A click on a film of the list: the card read and shown, the shared film filled.
void ChoixDUnFilm(benchmark::State &etat)
{
    auto p = ouvrirPage(int(etat.range(0)));
    FondCentre &page = *p->page;
    VueListe *films = page.Liste(0);
    int ligne = 0;
    const qint64 echantillon = films->modele()->element(films->modele()->nombre() / 2)->numero;
    mesurer(etat, meilleurNu(dossier(int(etat.range(0))).catalogue, requetesFiche(echantillon)), [&] {
        films->choisirLigne(ligne = (ligne + 9973) % films->modele()->nombre());
        page.Liste_Click(kEntiteFilms);
    });
}

// Switching lists: each switch shows the list, fills the lower list of its first entry
// and loads the card or the loan button.
void BasculeListes(benchmark::State &etat)
{
    auto p = ouvrirPage(int(etat.range(0)));
    FondCentre &page = *p->page;
    const int ordre[] = {1, 3, 4, 2, 5, 0};
    int i = 0;
    const DefinitionListe &genres = DefinitionDeListe(kEntiteGenres);
    const qint64 genre = page.Liste(kEntiteGenres)->modele()->element(0)->numero;
    const QString nu = QStringLiteral("SELECT l.NFilm, l.TFilm FROM LFilms l WHERE l.NFilm IN (SELECT NFilm FROM %1 "
                                      "WHERE %2 = %3) ORDER BY l.TFilm")
                           .arg(QLatin1String(genres.tableLien), QLatin1String(genres.colonneLien))
                           .arg(genre);
    mesurer(etat, meilleurNu(dossier(int(etat.range(0))).catalogue, {nu}), [&] {
        page.BoutonFC(ordre[i]);
        i = (i + 1) % 6;
    });
}

void FilmsDUnGenre(benchmark::State &etat)
{
    const Dossier &d = dossier(int(etat.range(0)));
    Base base = Base::ouvrir(d.catalogue);
    const QString nu = QStringLiteral("SELECT l.NFilm, l.TFilm FROM LFilms l WHERE l.NFilm IN (SELECT NFilm FROM "
                                      "GenreFilms WHERE NGenre = 7) ORDER BY l.TFilm");
    mesurer(etat, meilleurNu(d.catalogue, {nu}),
            [&] { benchmark::DoNotOptimize(LireFilmsLies(base, kEntiteGenres, 7)); });
}

} // namespace

BENCHMARK(ListeDesFilms)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SixListes)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(AffichagePage)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Recherche)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(FicheSeule)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(ChoixDUnFilm)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BasculeListes)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(FilmsDUnGenre)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) { return LancerBancsFenetres(argc, argv); }
