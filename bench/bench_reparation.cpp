// Times the repair page's work on a generated catalogue of 100,000 films made untidy:
// names written twice in other capitals, links to missing entries and films, films without
// their title row, empty text columns. The file check, the repair of the 18 tables and the
// rewrite of the file are timed apart; "table_max_ms" is the longest table. The page runs
// all three on a thread of their own: the window keeps painting whatever they take.

#include "Base.h"
#include "DossierProgramme.h"
#include "FichierBase.h"
#include "FichiersCatalogue.h"
#include "GenerateurCatalogue.h"
#include "ReparationCatalogue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int kFilms = 100000;

// The untidiness a catalogue gathers over years, in every kind of table.
bool Abimer(const QString &chemin)
{
    Base base = Base::ouvrir(chemin);
    Transaction t(base);
    const char *sql[] = {
        // One actor, director and medium in a hundred written a second time in lower case,
        // half of its films moving to the copy.
        "INSERT INTO Acteur (NActeur, Nom) SELECT NActeur + 1000000, lower(Nom) FROM Acteur WHERE NActeur % 100 = 0",
        "UPDATE ActeurFilms SET NActeur = NActeur + 1000000 WHERE NActeur % 100 = 0 AND NFilm % 2 = 0",
        "INSERT INTO Realis (NReal, Nom) SELECT NReal + 1000000, lower(Nom) FROM Realis WHERE NReal % 100 = 0",
        "UPDATE RealisFilms SET NReal = NReal + 1000000 WHERE NReal % 100 = 0 AND NFilm % 2 = 0",
        "INSERT INTO Genre (NGenre, Nom) SELECT NGenre + 1000, upper(Nom) FROM Genre",
        "UPDATE GenreFilms SET NGenre = NGenre + 1000 WHERE NFilm % 3 = 0",
        // Links to entries and films that do not exist.
        "INSERT INTO ActeurFilms SELECT NActeur, NFilm + 5000000 FROM ActeurFilms WHERE rowid % 100 = 0",
        "INSERT INTO GenreFilms SELECT 999, NFilm FROM LFilms WHERE NFilm % 50 = 0",
        "INSERT INTO PaysFilms SELECT NPays, NFilm + 5000000 FROM PaysFilms WHERE rowid % 50 = 0",
        // Films whose title row is gone, and titles without a title.
        "DELETE FROM LFilms WHERE NFilm % 97 = 0",
        "UPDATE LFilms SET TFilm = NULL WHERE NFilm % 101 = 0",
        // Empty text columns.
        "UPDATE LFilms SET Photo1 = NULL, Site1 = NULL WHERE NFilm % 10 = 0",
        "UPDATE Film SET TOriginal = NULL WHERE NFilm % 10 = 0",
    };
    for (const char *s : sql)
        if (!base.executer(QString::fromLatin1(s)))
            return false;
    return t.valider();
}

const QString &CatalogueAbime(const QTemporaryDir &dossier)
{
    static const QString chemin = [&] {
        const QString c = dossier.filePath(QStringLiteral("abime.ctg"));
        return GenererCatalogue(c, kFilms) && Abimer(c) ? c : QString();
    }();
    return chemin;
}

bool Copier(const QString &source, const QString &cible)
{
    QFile::remove(cible);
    return QFile::copy(source, cible) &&
           QFile::setPermissions(cible, QFile::permissions(cible) | QFileDevice::WriteOwner);
}

struct Banc {
    QTemporaryDir dossier;
    DossierProgramme programme{dossier.path()};
    QString catalogue() const { return programme.fichier(QStringLiteral("Video.ctg")); }
};

// The bench's folder with the untidy catalogue in place; null (the benchmark skipped) when
// it cannot be made.
Banc *LeBanc(benchmark::State &etat)
{
    static Banc banc;
    if (CatalogueAbime(banc.dossier).isEmpty() || !Copier(CatalogueAbime(banc.dossier), banc.catalogue())) {
        etat.SkipWithError("catalogue indisponible");
        return nullptr;
    }
    return &banc;
}

void VerificationComplete(benchmark::State &etat)
{
    Banc *b = LeBanc(etat);
    if (!b)
        return;
    for (auto _ : etat) {
        const ExamenFichierBase e = ExaminerFichierBase(b->catalogue(), Verification::Complete);
        if (e.etat != EtatFichierBase::Saine)
            etat.SkipWithError("le catalogue n'est pas sain");
    }
}

void ReparationDesTables(benchmark::State &etat)
{
    Banc *b = LeBanc(etat);
    if (!b)
        return;
    qint64 tableMax = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        Copier(CatalogueAbime(b->dossier), b->catalogue());
        etat.ResumeTiming();
        QElapsedTimer chrono;
        chrono.start();
        Base base = Base::ouvrirAPart(b->catalogue());
        bool ok = ReparerDatabaseFilms(base);
        tableMax = std::max(tableMax, chrono.restart());
        for (int i = 0; i < kNombreRubriques; ++i)
            if (i != kRubriqueFilm) {
                ok = ReparerDatabaseTotal(base, QLatin1String(kRubriques[size_t(i)])) && ok;
                tableMax = std::max(tableMax, chrono.restart());
            }
        if (!ok)
            etat.SkipWithError("une table n'a pas pu être réparée");
    }
    etat.counters["table_max_ms"] = double(tableMax);
}

// One leaf page of a table overwritten, as a disk loses one; false when it cannot be done.
bool EcraserUnePage(const QString &chemin, const QString &table)
{
    qint64 page = 0, taille = 0;
    {
        Base base = Base::ouvrir(chemin);
        const qint64 feuilles =
            base.valeur(QStringLiteral("SELECT count(*) FROM dbstat WHERE name = ? AND pagetype = 'leaf'"), {table})
                .toLongLong();
        page = base.valeur(QStringLiteral("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' "
                                          "ORDER BY pageno LIMIT 1 OFFSET ?"),
                           {table, feuilles / 2})
                   .toLongLong();
        taille = base.valeur(QStringLiteral("PRAGMA page_size")).toLongLong();
    }
    QFile f(chemin);
    return page > 1 && taille > 0 && f.open(QIODevice::ReadWrite) && f.seek((page - 1) * taille) &&
           f.write(QByteArray(int(taille), '\x5A')) == taille;
}

// The rebuild of the catalogue with a page of titles and a page of audio tracks lost: every
// readable row read into a new file made from the format, its indexes built, checked and
// counted, the films left without a title settled.
void RecuperationPagesPerdues(benchmark::State &etat)
{
    static Banc banc;
    static const bool pret = [] {
        const QString c = banc.dossier.filePath(QStringLiteral("perdu.ctg"));
        return GenererCatalogue(c, kFilms) && EcraserUnePage(c, QStringLiteral("LFilms")) &&
               EcraserUnePage(c, QStringLiteral("TSonoreFilms")) && Copier(c, banc.catalogue());
    }();
    if (!pret) {
        etat.SkipWithError("catalogue indisponible");
        return;
    }
    for (auto _ : etat) {
        QString erreur;
        const General::CatalogueRecupere r = General::RecupererCatalogue(banc.programme, nullptr, &erreur);
        if (r.chemin.isEmpty())
            etat.SkipWithError(erreur.toUtf8().constData());
        etat.PauseTiming();
        General::AbandonnerCatalogueRecupere(r);
        etat.ResumeTiming();
    }
}

// "Annuler" pressed at a step of the rebuild of the same catalogue (argument: 1 late in the
// reading of the rows, 2 during the index build, 3 during the check): the time from the
// press to the rebuild's end, nothing left behind. The window waits that long at most.
void AnnulationDeLaRecuperation(benchmark::State &etat)
{
    static Banc banc;
    static const bool pret = [] {
        const QString c = banc.dossier.filePath(QStringLiteral("perdu.ctg"));
        return GenererCatalogue(c, kFilms) && EcraserUnePage(c, QStringLiteral("LFilms")) &&
               Copier(c, banc.catalogue());
    }();
    if (!pret) {
        etat.SkipWithError("catalogue indisponible");
        return;
    }
    const int etape = int(etat.range(0));
    double pire = 0;
    for (auto _ : etat) {
        SuiviRecuperation suivi;
        General::CatalogueRecupere r;
        std::unique_ptr<QThread> fil(
            QThread::create([&] { r = General::RecupererCatalogue(banc.programme, &suivi, nullptr); }));
        fil->start();
        auto atteinte = [&] {
            if (etape == 1)
                return suivi.etape.load() == SuiviRecuperation::Lecture && suivi.lignesPrevues.load() > 0 &&
                       suivi.lignesFaites.load() > suivi.lignesPrevues.load() * 9 / 10;
            if (etape == 2)
                return suivi.etape.load() == SuiviRecuperation::Index && suivi.indexFaits.load() > 0;
            return suivi.etape.load() == SuiviRecuperation::Verification;
        };
        while (!atteinte() && !fil->isFinished())
            QThread::usleep(200);
        QElapsedTimer attente;
        attente.start();
        suivi.annulee = true;
        fil->wait();
        const double ms = double(attente.nsecsElapsed()) / 1e6;
        etat.SetIterationTime(ms / 1000);
        pire = std::max(pire, ms);
        if (!r.annulee || !r.chemin.isEmpty())
            etat.SkipWithError("la reconstruction n'a pas été annulée");
    }
    etat.counters["annulation_max_ms"] = pire;
}

void Reconstruction(benchmark::State &etat)
{
    Banc *b = LeBanc(etat);
    if (!b)
        return;
    for (auto _ : etat) {
        QString erreur;
        if (!General::ReconstruireCatalogue(b->programme, QString(), &erreur))
            etat.SkipWithError(erreur.toUtf8().constData());
    }
}

} // namespace

BENCHMARK(VerificationComplete)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(ReparationDesTables)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(Reconstruction)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(RecuperationPagesPerdues)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(AnnulationDeLaRecuperation)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

int main(int argc, char **argv)
{
    // The rewrite waits for its thread in an event loop.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
