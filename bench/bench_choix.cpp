// The film card's editing on a 100,000-film catalogue (200,000 actors): the multiple
// chooser opened on the actors with ten current values, and the write of one keystroke,
// each beside the bare SQLite work that returns or writes the same rows, and their ratio.

#include "Base.h"
#include "EditionFiche.h"
#include "FrmModifMultiple.h"
#include "GenerateurCatalogue.h"
#include "LancementBanc.h"
#include "Libelles.h"
#include "LiensFiche.h"
#include "ModeleListe.h"
#include "Partage.h"
#include "Programme.h"
#include "VueListe.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

#include <time.h>

namespace {

constexpr int kFilms = 100000;

struct Dossier {
    QString chemin, catalogue;
};
const Dossier &dossier()
{
    static QTemporaryDir racine;
    static Dossier d;
    if (d.chemin.isEmpty()) {
        d.chemin = racine.filePath(QStringLiteral("programme"));
        QDir().mkpath(d.chemin);
        d.catalogue = d.chemin + QStringLiteral("/Video.ctg");
        if (!GenererCatalogue(d.catalogue, kFilms))
            d.catalogue.clear();
    }
    return d;
}

Programme &programme()
{
    static Programme p(DossierProgramme(dossier().chemin),
                       std::make_unique<Reglages>(dossier().chemin + QStringLiteral("/reglages.ini")));
    return p;
}

// The bare work, the database opened and closed each time: the best of five runs for a
// read; for a write, whose commit waits on the disk, the mean of as many runs as the
// program's figure has.
struct Nu {
    double ms = 0, cpuMs = 0; // wall time; processor time of this process
};
double tempsProcesseurMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}
template <typename Travail> Nu nu(Travail travail, bool moyenne = false)
{
    Nu meilleur{1e300, 1e300}, total;
    const int passes = moyenne ? 200 : 5;
    for (int i = 0; i < passes; ++i) {
        sqlite3 *db = nullptr;
        QElapsedTimer t;
        t.start();
        const double cpu = tempsProcesseurMs();
        sqlite3_open_v2(QFile::encodeName(dossier().catalogue).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        travail(db);
        sqlite3_close(db);
        const Nu passe{double(t.nsecsElapsed()) / 1e6, tempsProcesseurMs() - cpu};
        meilleur = {std::min(meilleur.ms, passe.ms), std::min(meilleur.cpuMs, passe.cpuMs)};
        total = {total.ms + passe.ms, total.cpuMs + passe.cpuMs};
    }
    return moyenne ? Nu{total.ms / passes, total.cpuMs / passes} : meilleur;
}

// The mean of each pass, wall and processor time, beside the bare figures and their ratios.
template <typename Corps> void mesurer(benchmark::State &etat, const Nu &nu, Corps corps)
{
    double total = 0, totalCpu = 0;
    qint64 passes = 0;
    for (auto _ : etat) {
        QElapsedTimer t;
        t.start();
        const double cpu = tempsProcesseurMs();
        corps();
        total += double(t.nsecsElapsed()) / 1e6;
        totalCpu += tempsProcesseurMs() - cpu;
        ++passes;
    }
    const double ms = passes ? total / double(passes) : 0, cpuMs = passes ? totalCpu / double(passes) : 0;
    etat.counters["ms"] = ms;
    etat.counters["nu_ms"] = nu.ms;
    etat.counters["rapport"] = nu.ms > 0 ? ms / nu.ms : 0;
    etat.counters["cpu_ms"] = cpuMs;
    etat.counters["nu_cpu_ms"] = nu.cpuMs;
    etat.counters["rapport_cpu"] = nu.cpuMs > 0 ? cpuMs / nu.cpuMs : 0;
}

void pas(sqlite3 *db, const char *sql, std::initializer_list<const char *> textes = {})
{
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    int i = 1;
    for (const char *t : textes)
        sqlite3_bind_text(s, i++, t, -1, SQLITE_STATIC);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(s, c));
    if (rc != SQLITE_DONE)
        qWarning("%s", sqlite3_errmsg(db));
    sqlite3_finalize(s);
}

// The chooser made and loaded: every actor read, sorted in French order, ten of them
// moved to the chosen list, the dialog dressed and laid out.
void ChoixMultipleActeurs(benchmark::State &etat)
{
    QList<qint64> dix;
    {
        Base base = Base::ouvrir(dossier().catalogue);
        Requete r = base.requete(QStringLiteral("SELECT NActeur FROM Acteur ORDER BY NActeur DESC LIMIT 10"));
        while (r.suivant())
            dix << r.valeur(0).toLongLong();
    }
    mesurer(etat, nu([](sqlite3 *db) { pas(db, "SELECT NActeur, Nom FROM Acteur ORDER BY Nom"); }), [&] {
        Partage::DefinirTableModif(QStringLiteral("Acteur"));
        Partage::DefinirListeCourante(QString());
        Partage::DefinirClesCourantes(TexteNumeros(dix));
        Partage::DefinirCleChoisie(QStringLiteral("-1"));
        FrmModifMultiple f(programme());
        benchmark::DoNotOptimize(f.ListeSel()->modele()->nombre());
    });
}

// One keystroke in the original title: the catalogue opened, the film's row written, closed.
void FrappeTitreOriginal(benchmark::State &etat)
{
    const qint64 film = kFilms / 2;
    const QByteArray n = QByteArray::number(film);
    int k = 0;
    const Nu nuEcriture = nu(
        [&](sqlite3 *db) {
            const QByteArray titre = "The Sea " + QByteArray::number(++k);
            pas(db,
                "UPDATE Film SET TOriginal = ?1 WHERE rowid = (SELECT rowid FROM Film WHERE NFilm = ?2 ORDER BY "
                "rowid LIMIT 1)",
                {titre.constData(), n.constData()});
        },
        true);
    int i = 0;
    mesurer(etat, nuEcriture, [&] {
        Base base = Base::ouvrir(dossier().catalogue);
        benchmark::DoNotOptimize(
            EcrireChampFiche(base, film, ChampFiche::TOriginal, QStringLiteral("The Sea %1").arg(++i)));
    });
}

} // namespace

BENCHMARK(ChoixMultipleActeurs)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(FrappeTitreOriginal)->Unit(benchmark::kMillisecond)->Iterations(200);

int main(int argc, char **argv) { return LancerBancsFenetres(argc, argv); }
