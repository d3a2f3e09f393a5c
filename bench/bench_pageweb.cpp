// Times the HTML catalogue of a catalogue of 100,000 films with the shipped template "01":
// the page written alone, and the page made and shown on its page as the user asks for it,
// with the longest stall of the window meanwhile.

#include "DossierProgramme.h"
#include "EditWeb.h"
#include "GenerateurCatalogue.h"
#include "LancementBanc.h"
#include "Libelles.h"
#include "PageGardee.h"
#include "PageWeb.h"
#include "ProgrammeBanc.h"
#include "SondeFenetre.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWebEngineView>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFilms = 100000;

// The program folder with its shipped files and a generated catalogue, made on first use;
// empty when either is unavailable.
QString DossierBanc()
{
    static QTemporaryDir dossier;
    static const bool pret = DossierProgramme(dossier.path()).amorcer(QStringLiteral(CINELARIX_PARTAGE_BUILD)) &&
                             GenererCatalogue(dossier.filePath(QStringLiteral("Video.ctg")), kFilms);
    return pret ? dossier.path() : QString();
}

void CatalogueWeb(benchmark::State &etat)
{
    if (DossierBanc().isEmpty()) {
        etat.SkipWithError("dossier du programme ou catalogue indisponible");
        return;
    }
    const DossierProgramme programme(DossierBanc());
    const QString catalogue = programme.fichier(QStringLiteral("Video.ctg"));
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

bool Montree(const EditWeb &page) { return page.WB() && page.WB()->isVisible() && !page.GenerationEnCours(); }

// "Raffraichir" on the page shown, until the view shows the new page: wall and processor
// time, and the longest stall of the window meanwhile.
void CatalogueWebDansLaPage(benchmark::State &etat)
{
    if (DossierBanc().isEmpty()) {
        etat.SkipWithError("dossier du programme ou catalogue indisponible");
        return;
    }
    ProgrammeBanc banc(DossierBanc());
    EditWeb page(banc.programme);
    page.resize(1920, 1000);
    page.show();
    const auto montree = [&page] { return Montree(page); };
    SondeFenetre sonde;
    bool ok = SondeFenetre::attendre(montree, 300000);
    // The page shown and idle: the floor of the figure on this machine at this moment.
    const double repos = ok ? sonde.repos(3000) : 0;
    for (auto _ : etat)
        ok = ok && sonde.passe([&page] { page.ChargerTemplate(); }, montree, 300000);
    if (!ok || !banc.messages.isEmpty()) {
        etat.SkipWithError("page non montrée");
        return;
    }
    etat.counters["cpu_ms"] = sonde.processeurParPasse();
    etat.counters["arret_max_ms"] = sonde.arretPasses();
    etat.counters["arret_repos_ms"] = repos;
}

// The page's first show, as at a start on it, until the view shows the page: with the page
// written last still true (1), or made old (0) and so written again.
void PremierAffichage(benchmark::State &etat)
{
    const bool gardee = etat.range(0) == 1;
    if (DossierBanc().isEmpty()) {
        etat.SkipWithError("dossier du programme ou catalogue indisponible");
        return;
    }
    ProgrammeBanc banc(DossierBanc());
    const QString catalogue = banc.programme.catalogue();
    const QString generee = banc.dossier.fichier(QLatin1String(kPageWebGeneree));
    if (!PageWebAJour(banc.dossier, QStringLiteral("01"), catalogue, DeclarationLibelles::Libelles()) &&
        !GenererPageWeb(banc.dossier, QStringLiteral("01"), catalogue, DeclarationLibelles::Libelles()).ok) {
        etat.SkipWithError("page non écrite");
        return;
    }
    {
        // The web engine started, as the first web view of the session starts it: not this page's work.
        EditWeb premiere(banc.programme);
        premiere.show();
        SondeFenetre::attendre([&premiere] { return Montree(premiere); }, 300000);
    }
    SondeFenetre sonde;
    bool ok = true;
    for (auto _ : etat) {
        etat.PauseTiming();
        if (!gardee)
            OublierPage(generee);
        const QByteArray avant = EtatChemin(generee);
        etat.ResumeTiming();
        {
            std::unique_ptr<EditWeb> page;
            ok = sonde.passe(
                     [&] {
                         page = std::make_unique<EditWeb>(banc.programme);
                         page->resize(1920, 1000);
                         page->show();
                     },
                     [&page] { return Montree(*page); }, 300000) &&
                 ok;
            etat.PauseTiming();
        }
        ok = ok && (EtatChemin(generee) == avant) == gardee;
        etat.ResumeTiming();
    }
    if (!ok || !banc.messages.isEmpty()) {
        etat.SkipWithError("page non montrée, ou écrite quand elle ne devait pas l'être");
        return;
    }
    etat.counters["cpu_ms"] = sonde.processeurParPasse();
    etat.counters["arret_max_ms"] = sonde.arretPasses();
}

} // namespace

BENCHMARK(CatalogueWeb)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(CatalogueWebDansLaPage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(PremierAffichage)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char **argv) { return LancerBancsVuesWeb(argc, argv); }
