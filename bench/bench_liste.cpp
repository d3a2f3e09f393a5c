// The film list of the printing page at 10,000 and 100,000 films, every column ticked:
// the kind-2 preview (read, sorted, in its view) and each export with its file's size.

#include "GenerateurCatalogue.h"
#include "Libelles.h"
#include "ListeFilms.h"
#include "ModeleApercu.h"
#include "Partage.h"
#include "Programme.h"
#include "SousPageListe.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// Stands for the desktop: the exported files are not opened.
class BureauMuet : public QObject {
    Q_OBJECT
public slots:
    void ouvrir(const QUrl &) {}
};

// One program folder per size, its catalogue generated on first use, with the sub-page
// on it, every box ticked.
struct Liste {
    QString chemin;
    std::unique_ptr<Programme> programme;
    std::unique_ptr<QWidget> frame;
    SousPageListe *page = nullptr;
};

Liste &liste(int films)
{
    static QTemporaryDir racine;
    static std::map<int, Liste> faites;
    Liste &l = faites[films];
    if (l.page)
        return l;
    l.chemin = racine.filePath(QStringLiteral("programme-%1").arg(films));
    QDir().mkpath(l.chemin);
    GenererCatalogue(l.chemin + QStringLiteral("/Video.ctg"), films);
    l.programme = std::make_unique<Programme>(DossierProgramme(l.chemin),
                                              std::make_unique<Reglages>(l.chemin + QStringLiteral("/reglages.ini")));
    l.frame = std::make_unique<QWidget>();
    l.frame->resize(1600, 800);
    l.page = new SousPageListe(*l.programme, l.frame.get());
    l.page->ChargerLib(DeclarationLibelles::Libelles());
    l.page->Initialiser();
    for (int i = 0; i < kNombreBoites; ++i)
        if (i != kBoiteCachee && !l.page->Sel(i)->isChecked())
            l.page->Sel(i)->click();
    l.frame->show();
    return l;
}

// Each pass timed; the mean in ms, and the rows it shows.
template <typename Corps> void mesurer(benchmark::State &etat, Corps corps)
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
    etat.counters["ms"] = passes ? total / double(passes) : 0;
}

void ApercuStandard(benchmark::State &etat)
{
    Liste &l = liste(int(etat.range(0)));
    mesurer(etat, [&] { l.page->Editer_Click(SousPageListe::VoirListe); });
    etat.counters["lignes"] = l.page->modele()->rowCount();
}

void Exporter(benchmark::State &etat, int bouton)
{
    Liste &l = liste(int(etat.range(0)));
    if (l.page->modele()->rowCount() == 0)
        l.page->Editer_Click(SousPageListe::VoirListe);
    mesurer(etat, [&] { l.page->Editer_Click(bouton); });
    etat.counters["Mo"] = double(QFileInfo(l.page->fichierListe(bouton)).size()) / (1024.0 * 1024.0);
}

void ExportHtml(benchmark::State &etat) { Exporter(etat, SousPageListe::ListeHtml); }
void ExportTexte(benchmark::State &etat) { Exporter(etat, SousPageListe::ListeTxt); }
void ExportTableur(benchmark::State &etat) { Exporter(etat, SousPageListe::ListeExcel); }

} // namespace

BENCHMARK(ApercuStandard)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ExportHtml)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(ExportTexte)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(ExportTableur)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    DeclarationLibelles::ChargerLibelles(DossierProgramme(QDir::tempPath()));
    BureauMuet bureau;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &bureau, "ouvrir");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "bench_liste.moc"
