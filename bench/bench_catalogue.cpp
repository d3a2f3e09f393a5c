// Times the catalogue operations every page leans on, at 10,000 and 100,000 films.

#include "Base.h"
#include "GenerateurCatalogue.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace {

// One generated catalogue per size, made on first use and kept for the run.
QString catalogue(int films)
{
    static QTemporaryDir dossier;
    static std::map<int, QString> faits;
    auto &chemin = faits[films];
    if (chemin.isEmpty()) {
        chemin = dossier.filePath(QStringLiteral("Video-%1.ctg").arg(films));
        if (!GenererCatalogue(chemin, films))
            chemin.clear();
    }
    return chemin;
}

void OuvrirCatalogue(benchmark::State &etat)
{
    const QString chemin = catalogue(int(etat.range(0)));
    for (auto _ : etat) {
        Base base = Base::ouvrir(chemin);
        benchmark::DoNotOptimize(base.valeur(QStringLiteral("SELECT count(*) FROM sqlite_schema")));
    }
}

void ListerTitres(benchmark::State &etat)
{
    Base base = Base::ouvrir(catalogue(int(etat.range(0))));
    for (auto _ : etat) {
        Requete r = base.requete(QStringLiteral("SELECT NFilm, TFilm FROM LFilms ORDER BY TFilm COLLATE FRANCAIS"));
        qint64 n = 0;
        while (r.suivant()) {
            benchmark::DoNotOptimize(r.valeur(1));
            ++n;
        }
        etat.counters["titres"] = double(n);
    }
}

// A lookup that finds the name, then one that adds it (the import's find-or-add);
// the name map is built before timing, as it is once per session.
void TrouverOuAjouterNom(benchmark::State &etat)
{
    Base base = Base::ouvrir(catalogue(int(etat.range(0))));
    Transaction transaction(base); // rolled back at the end: the catalogue stays as generated
    base.chercherNumero(QStringLiteral("Acteur"), QStringLiteral("NActeur"), QStringLiteral("x"));
    int i = 0;
    for (auto _ : etat) {
        benchmark::DoNotOptimize(
            base.chercherNumero(QStringLiteral("Acteur"), QStringLiteral("NActeur"), QStringLiteral("JEAN DUBOIS")));
        const QString nouveau = QStringLiteral("Nouvel Acteur %1").arg(++i);
        if (!base.chercherNumero(QStringLiteral("Acteur"), QStringLiteral("NActeur"), nouveau)) {
            const qint64 numero = base.nouveauNumero(QStringLiteral("Acteur"), QStringLiteral("NActeur"));
            base.executer(QStringLiteral("INSERT INTO Acteur (NActeur, Nom) VALUES (?, ?)"), {numero, nouveau});
        }
    }
}

void ConstruireCarteDesNoms(benchmark::State &etat)
{
    Base base = Base::ouvrir(catalogue(int(etat.range(0))));
    for (auto _ : etat) {
        base.executer(QStringLiteral("UPDATE Acteur SET Nom = Nom WHERE NActeur = 1")); // drops the map
        benchmark::DoNotOptimize(
            base.chercherNumero(QStringLiteral("Acteur"), QStringLiteral("NActeur"), QStringLiteral("JEAN DUBOIS")));
    }
}

void NouveauNumeroFilm(benchmark::State &etat)
{
    Base base = Base::ouvrir(catalogue(int(etat.range(0))));
    for (auto _ : etat)
        benchmark::DoNotOptimize(base.nouveauNumero(QStringLiteral("Film"), QStringLiteral("NFilm")));
}

} // namespace

BENCHMARK(OuvrirCatalogue)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ListerTitres)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(TrouverOuAjouterNom)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ConstruireCarteDesNoms)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(NouveauNumeroFilm)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
