// Times the reference page's batch: 1,000 films of the zone-1 base read and imported
// into a catalogue of 100,000 films.

#include "Base.h"
#include "BasesReference.h"
#include "DossierProgramme.h"
#include "GenerateurCatalogue.h"
#include "ImportFilm.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFilmsCatalogue = 100000;
constexpr int kFilmsImportes = 1000;

// The generated catalogue, made once for the run; each iteration imports into a fresh copy.
const QString &CatalogueGenere(const QTemporaryDir &dossier)
{
    static const QString chemin = [&] {
        const QString c = dossier.filePath(QStringLiteral("genere.ctg"));
        return GenererCatalogue(c, kFilmsCatalogue) ? c : QString();
    }();
    return chemin;
}

bool Copier(const QString &source, const QString &cible)
{
    QFile::remove(cible);
    return QFile::copy(source, cible) &&
           QFile::setPermissions(cible, QFile::permissions(cible) | QFileDevice::WriteOwner);
}

void ImporterDepuisZone1(benchmark::State &etat)
{
    static QTemporaryDir dossier;
    const DossierProgramme programme(dossier.path());
    const QString catalogue = programme.fichier(QStringLiteral("Video.ctg"));
    if (CatalogueGenere(dossier).isEmpty() || !Copier(QStringLiteral(CINELARIX_PARTAGE_BUILD "/DvdZone1.dvd"),
                                                      programme.fichier(QStringLiteral("DvdZone1.dvd")))) {
        etat.SkipWithError("catalogue ou base de zone 1 indisponible");
        return;
    }
    qint64 importes = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        Copier(CatalogueGenere(dossier), catalogue);
        etat.ResumeTiming();
        // The page keeps both bases open for the whole batch, as here: each read and each
        // import reuses the connection, and the imports its name maps.
        Base lot = Base::ouvrir(catalogue);
        Base zone1 = OuvrirBase(programme, BaseReference::Zone1);
        for (int id = 1; id <= kFilmsImportes; ++id) {
            const ResultatLecture lecture =
                ChercherDataZone(programme, QString::number(id), BaseReference::Zone1, PageLecture::SaisieAuto);
            const ResultatImport r =
                InsererFilmZone(programme, lecture.film, QStringLiteral("1"), PageImport::BasesReference);
            importes += r.reussi ? 1 : 0;
        }
    }
    etat.counters["films"] = benchmark::Counter(double(importes), benchmark::Counter::kIsRate);
    if (importes != qint64(etat.iterations()) * kFilmsImportes)
        etat.SkipWithError("des films n'ont pas été importés");
}

} // namespace

BENCHMARK(ImporterDepuisZone1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

BENCHMARK_MAIN();
