// Times the HTML catalogue of a catalogue of 100,000 films with the shipped template "01".

#include "DossierProgramme.h"
#include "GenerateurCatalogue.h"
#include "Libelles.h"
#include "PageWeb.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFilms = 100000;

void CatalogueWeb(benchmark::State &etat)
{
    QTemporaryDir dossier;
    const DossierProgramme programme(dossier.path());
    const QString catalogue = programme.fichier(QStringLiteral("Video.ctg"));
    if (!programme.amorcer(QStringLiteral(CINELARIX_PARTAGE_BUILD)) || !GenererCatalogue(catalogue, kFilms)) {
        etat.SkipWithError("dossier du programme ou catalogue indisponible");
        return;
    }
    TableLibelles libelles;
    libelles.LibellesParDefaut();
    ResultatPageWeb r;
    for (auto _ : etat)
        r = GenererPageWeb(programme, QStringLiteral("01"), catalogue, libelles);
    if (!r.ok || r.films != kFilms) {
        etat.SkipWithError("page non écrite");
        return;
    }
    etat.counters["films"] = double(r.films);
    etat.counters["Mo"] = double(QFileInfo(r.chemin).size()) / (1024 * 1024);
}

} // namespace

BENCHMARK(CatalogueWeb)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

BENCHMARK_MAIN();
