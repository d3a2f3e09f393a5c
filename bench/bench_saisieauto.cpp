// Times the reference-base page's export: 1,000 ticked zone-1 results, each copied into
// the personal base and imported into a catalogue of 100,000 films, as the user runs it
// (selection, caption, details, copy, import, untick, the window kept painting).

#include "BasesReference.h"
#include "DossierProgramme.h"
#include "GenerateurCatalogue.h"
#include "Libelles.h"
#include "ModeleResultats.h"
#include "Partage.h"
#include "Pavonet.h"
#include "Programme.h"
#include "Questions.h"
#include "Reglages.h"
#include "SaisieAuto.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFilmsCatalogue = 100000;
constexpr int kFilmsExportes = 1000;

bool Copier(const QString &source, const QString &cible)
{
    QFile::remove(cible);
    return QFile::copy(source, cible) &&
           QFile::setPermissions(cible, QFile::permissions(cible) | QFileDevice::WriteOwner);
}

void ExporterLotZone1(benchmark::State &etat)
{
    static QTemporaryDir dossier;
    const DossierProgramme programmeDossier(dossier.path());
    static const QString genere = [&] {
        const QString c = dossier.filePath(QStringLiteral("genere.ctg"));
        return GenererCatalogue(c, kFilmsCatalogue) ? c : QString();
    }();
    const QString livre = QStringLiteral(CINELARIX_PARTAGE_BUILD);
    if (genere.isEmpty() ||
        !Copier(livre + QStringLiteral("/DvdZone1.dvd"), programmeDossier.fichier(QStringLiteral("DvdZone1.dvd")))) {
        etat.SkipWithError("catalogue ou base de zone 1 indisponible");
        return;
    }
    qputenv("CINELARIX_REGLAGES", QFile::encodeName(dossier.filePath(QStringLiteral("reglages"))));
    DeclarationLibelles::ChargerLibelles(programmeDossier);
    Programme programme(programmeDossier, std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
    Reglages &r = programme.reglages();
    r.ecrire(QStringLiteral("Bases"), QStringLiteral("Base 0"), QStringLiteral("0"));
    r.ecrire(QStringLiteral("Bases"), QStringLiteral("Base 1"), QStringLiteral("-1"));
    r.ecrire(QStringLiteral("Bases"), QStringLiteral("Base 2"), QStringLiteral("0"));
    r.ecrire(QStringLiteral("Bases"), QStringLiteral("BasePerso"), QStringLiteral("-1"));
    r.ecrire(QStringLiteral("Bases"), QStringLiteral("saisie"), QString());
    QStringList messages;
    mMain::DefinirRepondeur([&messages](const QString &texte, const QString &) {
        messages << texte;
        return true;
    });

    qint64 exportes = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        Copier(genere, programme.catalogue());
        Copier(livre + QStringLiteral("/Perso.qpl"), programmeDossier.fichier(QStringLiteral("Perso.qpl")));
        SaisieAuto page(programme);
        page.show();
        for (int i = 0; i < kFilmsExportes; ++i)
            page.resultats()->definirCoche(i, true);
        messages.clear();
        etat.ResumeTiming();

        page.Boutons_Click(1);

        etat.PauseTiming();
        for (int i = 0; i < kFilmsExportes; ++i)
            exportes += page.resultats()->estCoche(i) ? 0 : 1;
        etat.ResumeTiming();
    }
    mMain::DefinirRepondeur({});
    etat.counters["films"] = benchmark::Counter(double(exportes), benchmark::Counter::kIsRate);
    if (exportes != qint64(etat.iterations()) * kFilmsExportes || messages.size() != 1)
        etat.SkipWithError("des films n'ont pas été exportés");
}

} // namespace

BENCHMARK(ExporterLotZone1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
