// The catalogue page at 10,000 and 100,000 films: each figure beside the bare SQLite
// query that returns the same rows (sqlite3 called directly, no model, no sort in C++),
// and their ratio.

#include "Base.h"
#include "ChargementFiche.h"
#include "FondCentre.h"
#include "GenerateurCatalogue.h"
#include "LancementBanc.h"
#include "LecteurListes.h"
#include "Libelles.h"
#include "ListesCatalogue.h"
#include "MesuresBanc.h"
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

// The page in a program of its own, shown once.
std::unique_ptr<PageOuverte> ouvrirPage(int films) { return OuvrirPage(dossier(films).chemin); }

void ListeDesFilms(benchmark::State &etat)
{
    const Dossier &d = dossier(int(etat.range(0)));
    Base base = Base::ouvrir(d.catalogue);
    MesurerContreNu(etat, MeilleurNu(d.catalogue, {kFilmsNu}),
                    [&] { benchmark::DoNotOptimize(LireListeSuivie(base, kEntiteFilms)); });
}

// The six lists as the page reads them: the film list here, the five others on the reader
// thread, each taken as it comes.
void SixListes(benchmark::State &etat)
{
    const Dossier &d = dossier(int(etat.range(0)));
    Base base = Base::ouvrir(d.catalogue);
    QObject contexte;
    LecteurListes lecteur(&contexte, [](int) {});
    MesurerContreNu(etat, MeilleurNu(d.catalogue, RequetesListes()), [&] {
        lecteur.lancer(d.catalogue, {1, 2, 3, 4, 5});
        benchmark::DoNotOptimize(LireListeSuivie(base, kEntiteFilms));
        for (int i = 1; i < kNombreListes; ++i)
            benchmark::DoNotOptimize(lecteur.prendre(i));
    });
}

// From the page's creation to the film list on screen: the six lists read, sorted and
// put into their views, the first film on the card, the window painted.
void AffichagePage(benchmark::State &etat)
{
    const Dossier &d = dossier(int(etat.range(0)));
    MesurerContreNu(etat, MeilleurNu(d.catalogue, RequetesListes()), [&] {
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
    MesurerContreNu(etat, MeilleurNu(dossier(int(etat.range(0))).catalogue, {nu}), [&] {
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
    MesurerContreNu(etat, MeilleurNu(d.catalogue, RequetesFiche(film)), [&] {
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
    MesurerContreNu(etat, MeilleurNu(dossier(int(etat.range(0))).catalogue, RequetesFiche(echantillon)), [&] {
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
    MesurerContreNu(etat, MeilleurNu(dossier(int(etat.range(0))).catalogue, {nu}), [&] {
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
    MesurerContreNu(etat, MeilleurNu(d.catalogue, {nu}),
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
