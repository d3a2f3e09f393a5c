// The seven statistics reports on a generated catalogue of 100,000 films: the report built
// and its file written, beside the bare GROUP BY of the report's link table (the sqlite3 C
// API called directly, every row read, best of five runs) as its floor; and the large
// reports as the user asks for them on the page, with the longest stall of the window.

#include "DossierProgramme.h"
#include "FichierStatistiques.h"
#include "GenerateurCatalogue.h"
#include "LancementBanc.h"
#include "Libelles.h"
#include "ProgrammeBanc.h"
#include "RapportStatistiques.h"
#include "SondeFenetre.h"
#include "Statistiques.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWebEngineView>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>

namespace {

constexpr int kFilms = 100000;
constexpr const char *kLiens[kNombreRapports][2] = {
    {"ActeurFilms", "NActeur"},   {"RealisFilms", "NReal"},     {"PaysFilms", "NPays"},        {"GenreFilms", "NGenre"},
    {"SupportFilms", "NSupport"}, {"TSonoreFilms", "NtSonore"}, {"TSupportFilms", "NTSupport"}};

// The program folder with its generated catalogue, made on first use.
const QTemporaryDir &DossierBanc()
{
    static QTemporaryDir dossier;
    static const bool fait = GenererCatalogue(dossier.filePath(QStringLiteral("Video.ctg")), kFilms);
    Q_UNUSED(fait);
    return dossier;
}

double GroupByNu(const QString &catalogue, int n)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(catalogue).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const QByteArray sql =
        QByteArray("SELECT ") + kLiens[n][1] + ", count(*) FROM " + kLiens[n][0] + " GROUP BY " + kLiens[n][1];
    double meilleur = 1e300;
    for (int essai = 0; essai < 5; ++essai) {
        QElapsedTimer t;
        t.start();
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_int64(s, 0));
            benchmark::DoNotOptimize(sqlite3_column_int64(s, 1));
        }
        sqlite3_finalize(s);
        meilleur = std::min(meilleur, double(t.nsecsElapsed()) / 1e6);
    }
    sqlite3_close(db);
    return meilleur;
}

void Rapport(benchmark::State &etat)
{
    const int n = int(etat.range(0));
    const DossierProgramme dossier(DossierBanc().path());
    const QString catalogue = dossier.fichier(QStringLiteral("Video.ctg"));
    if (!QFile::exists(catalogue)) {
        etat.SkipWithError("catalogue indisponible");
        return;
    }
    double total = 0;
    qint64 passes = 0, octets = 0, lignes = 0;
    for (auto _ : etat) {
        QElapsedTimer t;
        t.start();
        FichierStatistiques fichier(dossier);
        const RapportStatistiques r = CalculerStatistiques(n, catalogue, DeclarationLibelles::Libelles(), QLocale(), {},
                                                           [&](const QByteArray &morceau) {
                                                               octets += morceau.size();
                                                               return fichier.ecrire(morceau);
                                                           });
        if (!r.ok || !fichier.valider()) {
            etat.SkipWithError("rapport non écrit");
            return;
        }
        total += double(t.nsecsElapsed()) / 1e6;
        ++passes;
        lignes = r.entrees;
    }
    const double ms = passes ? total / double(passes) : 0;
    const double nu = GroupByNu(catalogue, n);
    etat.counters["ms"] = ms;
    etat.counters["nu_ms"] = nu;
    etat.counters["rapport"] = nu > 0 ? ms / nu : 0;
    etat.counters["entrees"] = double(lignes);
    etat.counters["Mo"] = passes ? double(octets) / double(passes) / 1e6 : 0;
}

// Report n asked for on the page shown, until the view shows it: wall and processor time,
// and the longest stall of the window meanwhile. Between passes a small report is shown,
// so that each pass builds report n again.
void RapportDansLaPage(benchmark::State &etat)
{
    const int n = int(etat.range(0));
    constexpr int kPetit = 6;
    if (!QFile::exists(DossierBanc().filePath(QStringLiteral("Video.ctg")))) {
        etat.SkipWithError("catalogue indisponible");
        return;
    }
    ProgrammeBanc banc(DossierBanc().path());
    banc.programme.reglages().ecrire(QStringLiteral("Statistiques"), QStringLiteral("Index"), QString::number(kPetit));
    Statistiques page(banc.programme);
    page.resize(1920, 1000);
    page.show();
    const auto montre = [&page] {
        auto *vue = page.findChild<QWebEngineView *>();
        return vue && vue->isVisible() && !page.Occupe();
    };
    SondeFenetre sonde;
    bool ok = SondeFenetre::attendre(montre, 120000);
    // The page shown and idle: the floor of the figure on this machine at this moment.
    const double repos = ok ? sonde.repos(3000) : 0;
    for (auto _ : etat) {
        ok = ok && sonde.passe([&page, n] { page.BoutonStat(n); }, montre, 300000) && page.ChoixCourant() == n;
        etat.PauseTiming();
        page.BoutonStat(kPetit);
        ok = ok && SondeFenetre::attendre(montre, 120000);
        etat.ResumeTiming();
    }
    if (!ok || !banc.messages.isEmpty()) {
        etat.SkipWithError("rapport non montré");
        return;
    }
    etat.counters["cpu_ms"] = sonde.processeurParPasse();
    etat.counters["arret_max_ms"] = sonde.arretPasses();
    etat.counters["arret_repos_ms"] = repos;
}

} // namespace

BENCHMARK(Rapport)->DenseRange(0, kNombreRapports - 1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RapportDansLaPage)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char **argv) { return LancerBancsVuesWeb(argc, argv); }
