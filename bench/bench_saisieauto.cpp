// Times the reference-base page's export into a catalogue of 100,000 films, as the user runs
// it (selection, caption, details, copy, import, untick, the window kept painting): 1,000
// ticked zone-1 results, and 200 zone-2 results (crew lists, covers), each copied into the
// personal base.

#include "BasesReference.h"
#include "CommandesApparence.h"
#include "DossierProgramme.h"
#include "FondCentre.h"
#include "FrmMain.h"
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
#include <QHash>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

constexpr int kFilmsCatalogue = 100000;

bool Copier(const QString &source, const QString &cible)
{
    QFile::remove(cible);
    return QFile::copy(source, cible) &&
           QFile::setPermissions(cible, QFile::permissions(cible) | QFileDevice::WriteOwner);
}

// Processor time of the whole process (user + system), in ms.
double TempsProcesseur()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// The program folder of a benchmark, its settings and labels, and a generated catalogue made
// once to copy in; empty, the benchmark skipped, when either is unavailable.
QString Preparer(const QTemporaryDir &dossier, const DossierProgramme &programmeDossier, benchmark::State &etat)
{
    static QHash<QString, QString> generes;
    QString &genere = generes[dossier.path()];
    if (genere.isEmpty()) {
        const QString c = dossier.filePath(QStringLiteral("genere.ctg"));
        if (GenererCatalogue(c, kFilmsCatalogue))
            genere = c;
    }
    if (genere.isEmpty() || !programmeDossier.amorcer(QStringLiteral(CINELARIX_PARTAGE_BUILD))) {
        etat.SkipWithError("catalogue ou dossier du programme indisponible");
        return QString();
    }
    qputenv("CINELARIX_REGLAGES", QFile::encodeName(dossier.filePath(QStringLiteral("reglages"))));
    DeclarationLibelles::ChargerLibelles(programmeDossier);
    return genere;
}

// The bases the page searches (zone 2, zone 1, personal), as "-1" ticked or "0".
void CocherBases(Reglages &r, const QStringList &bases)
{
    for (int i = 0; i < 3; ++i)
        r.ecrire(QStringLiteral("Bases"), QStringLiteral("Base %1").arg(i), bases[i]);
    r.ecrire(QStringLiteral("Bases"), QStringLiteral("BasePerso"), QStringLiteral("-1"));
    r.ecrire(QStringLiteral("Bases"), QStringLiteral("saisie"), QString());
}

// What the passes of an export benchmark add up.
struct Comptes {
    qint64 exportes = 0, coches = 0;
    double processeur = 0; // ms
};

// One timed export, the clock paused on entry and on return: the first lignes results
// ticked, "Exporter", the films counted as exported once unticked.
void ExporterUneFois(benchmark::State &etat, SaisieAuto &page, int lignes, QStringList &messages, Comptes &comptes)
{
    for (int i = 0; i < lignes; ++i)
        page.resultats()->definirCoche(i, true);
    comptes.coches += lignes;
    messages.clear();
    const double debut = TempsProcesseur();
    etat.ResumeTiming();

    page.Boutons_Click(1);
    QApplication::processEvents();

    etat.PauseTiming();
    comptes.processeur += TempsProcesseur() - debut;
    for (int i = 0; i < lignes; ++i)
        comptes.exportes += page.resultats()->estCoche(i) ? 0 : 1;
}

// The figures per pass; an error when a film was left or the export said more than its end.
void Conclure(benchmark::State &etat, const Comptes &comptes, const QStringList &messages)
{
    etat.counters["films"] = double(comptes.coches) / double(etat.iterations());
    etat.counters["cpu_ms"] = comptes.processeur / double(etat.iterations());
    if (comptes.exportes != comptes.coches || messages.size() != 1)
        etat.SkipWithError("des films n'ont pas été exportés");
}

// bases: the ticked bases of the page (zone 2, zone 1, personal); the first films results
// (all of them when 0), whichever base they come from, are ticked and exported.
void ExporterLot(benchmark::State &etat, const QStringList &bases, int films)
{
    static QTemporaryDir dossier;
    const DossierProgramme programmeDossier(dossier.path());
    const QString genere = Preparer(dossier, programmeDossier, etat);
    if (genere.isEmpty())
        return;
    Programme programme(programmeDossier, std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
    CocherBases(programme.reglages(), bases);
    // The page at its place in the window of a full-HD screen.
    Partage::DefinirTailleZone(QStringLiteral("28800-15000"));
    QStringList messages;
    mMain::DefinirRepondeur([&messages](const QString &texte, const QString &) {
        messages << texte;
        return true;
    });

    Comptes comptes;
    for (auto _ : etat) {
        etat.PauseTiming();
        Copier(genere, programme.catalogue());
        Copier(QStringLiteral(CINELARIX_PARTAGE_BUILD "/Perso.qpl"),
               programmeDossier.fichier(QStringLiteral("Perso.qpl")));
        SaisieAuto page(programme);
        page.resize(1920, 1000);
        page.show();
        QApplication::processEvents();
        const int lignes = films > 0 ? std::min(films, page.resultats()->rowCount()) : page.resultats()->rowCount();
        ExporterUneFois(etat, page, lignes, messages, comptes);
        etat.ResumeTiming();
    }
    mMain::DefinirRepondeur({});
    Conclure(etat, comptes, messages);
}

// The same export in the program's window: the catalogue page shown first with its lists,
// then the reference page by its command, 200 zone-2 results ticked and exported.
void ExporterDansLaFenetre(benchmark::State &etat)
{
    static QTemporaryDir dossier;
    const DossierProgramme programmeDossier(dossier.path());
    const QString genere = Preparer(dossier, programmeDossier, etat);
    if (genere.isEmpty())
        return;
    Programme programme(programmeDossier, std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
    CocherBases(programme.reglages(), {QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("0")});
    QStringList messages;
    Comptes comptes;
    for (auto _ : etat) {
        etat.PauseTiming();
        Copier(genere, programme.catalogue());
        Copier(QStringLiteral(CINELARIX_PARTAGE_BUILD "/Perso.qpl"),
               programmeDossier.fichier(QStringLiteral("Perso.qpl")));
        Partage::Reinitialiser();
        FrmMain fenetre(programme, [](int n, Programme &p, QWidget *parent) -> Page * {
            if (n == 0)
                return new FondCentre(p, parent);
            if (n == 11)
                return new SaisieAuto(p, parent);
            return nullptr;
        });
        mMain::InstallerQuestion(programme, &fenetre, [] {});
        mMain::DefinirRepondeur([&messages](const QString &texte, const QString &) {
            messages << texte;
            return true;
        });
        fenetre.Charger(mMain::ListerApparence(programmeDossier));
        fenetre.resize(1920, 1080);
        fenetre.show();
        fenetre.ExecuterCommande(QStringLiteral("A:0"));
        QApplication::processEvents();
        fenetre.ExecuterCommande(QStringLiteral("SM:4"));
        QApplication::processEvents();
        auto *page = static_cast<SaisieAuto *>(fenetre.page(11));
        ExporterUneFois(etat, *page, std::min(200, page->resultats()->rowCount()), messages, comptes);
        fenetre.AccepterFermeture();
        mMain::DefinirRepondeur({});
        etat.ResumeTiming();
    }
    Conclure(etat, comptes, messages);
}

} // namespace

BENCHMARK(ExporterDansLaFenetre)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(ExporterLot, Zone1, QStringList{"0", "-1", "0"}, 1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(ExporterLot, Zone2, QStringList{"-1", "0", "0"}, 200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
