// The film-sheet service page's title list at 50,000 titles, 5,000 of them with their
// sheet in "movies": the bare read of the file into lines, the list read with one
// listing of the folder, the whole page
// load (the list filled, progress shown, the window kept painting), and a search that
// finds a title near the end. Then the largest list the page takes (kTailleMaxListeTitres,
// kLignesMaxListeTitres): its load, with the longest the window went without running its
// events meanwhile.

#include "DossierProgramme.h"
#include "Libelles.h"
#include "LignesFichiers.h"
#include "ListeTitres.h"
#include "ModeleTitres.h"
#include "Moviecovers.h"
#include "Programme.h"
#include "Questions.h"
#include "Texte1252.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kTitres = 50000;
constexpr int kFiches = 5000;

// The program folder with its list and sheets, made on first use.
const QString &DossierGenere()
{
    static QTemporaryDir racine;
    static const QString chemin = [] {
        const QString d = racine.path();
        QStringList lignes{QStringLiteral("Liste des films de Moviecovers")};
        QDir().mkpath(d + QStringLiteral("/movies"));
        const QStringList articles{QStringLiteral(" (LE)"),
                                   QStringLiteral(" (LA)"),
                                   QStringLiteral(" (L')"),
                                   QStringLiteral(" (THE)"),
                                   QString(),
                                   QString(),
                                   QString()};
        for (int i = 0; i < kTitres; ++i) {
            // Titles of varied length, some with an article after them or an escape.
            QString titre = QStringLiteral("FILM %1 %2").arg(i, 5, 10, QLatin1Char('0')).arg(QString(i % 23, u'X'));
            if (i % 50 == 0)
                titre += QStringLiteral(" %26 CIE");
            lignes << titre + articles[i % articles.size()];
            if (i % (kTitres / kFiches) == 0) {
                const QString affiche = DecoderTitre(DeplacerArticle(lignes.last()));
                QFile fiche(d + QStringLiteral("/movies/") + TitreLocal(affiche) + QStringLiteral(".film"));
                if (!fiche.open(QIODevice::WriteOnly) || fiche.write("TITRE\r\n") != 7)
                    return QString();
            }
        }
        return EcrireLignes8Bits(d + QStringLiteral("/movies.txt"), lignes) ? d : QString();
    }();
    return chemin;
}

// A program folder whose list is the largest the page takes: as many distinct titles as
// lines allowed, filling the size allowed.
const QString &DossierListeMaximale()
{
    static QTemporaryDir racine;
    static const QString chemin = [] {
        const qsizetype lignes = kLignesMaxListeTitres - 1;
        const int largeur = int(kTailleMaxListeTitres / (lignes + 1)) - 3;
        QByteArray octets = "Liste des films de Moviecovers\r\n";
        octets.reserve(kTailleMaxListeTitres);
        for (qsizetype i = 0; i < lignes; ++i)
            octets += QByteArray::number(i).rightJustified(largeur, 'T') + "\r\n";
        QFile liste(racine.path() + QStringLiteral("/movies.txt"));
        if (!liste.open(QIODevice::WriteOnly) || liste.write(octets) != octets.size())
            return QString();
        return racine.path();
    }();
    return chemin;
}

// False, with the reason, when the program folder could not be made.
bool Pret(benchmark::State &etat)
{
    if (!DossierGenere().isEmpty())
        return true;
    etat.SkipWithError("liste non générée");
    return false;
}

void LectureListe(benchmark::State &etat)
{
    if (!Pret(etat))
        return;
    const DossierProgramme dossier(DossierGenere());
    qsizetype fiches = 0;
    for (auto _ : etat) {
        const ListeTitres liste = LireListeTitres(dossier);
        fiches =
            std::count_if(liste.titres.cbegin(), liste.titres.cend(), [](const TitreService &t) { return t.fiche; });
        benchmark::DoNotOptimize(liste.titres.size());
    }
    etat.counters["fiches"] = double(fiches);
}

// The bare read of the same file into lines, for comparison.
void LectureFichierSeul(benchmark::State &etat)
{
    if (!Pret(etat))
        return;
    for (auto _ : etat)
        benchmark::DoNotOptimize(LireLignes8Bits(DossierGenere() + QStringLiteral("/movies.txt")).lignes.size());
}

// The page on a generated program folder, shown.
struct PageGeneree {
    explicit PageGeneree(const QString &dossier = DossierGenere())
    {
        qputenv("CINELARIX_REGLAGES", QFile::encodeName(dossier + QStringLiteral("/reglages")));
        programme = std::make_unique<Programme>(
            DossierProgramme(dossier), std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
        page = std::make_unique<Moviecovers>(*programme);
        page->definirEtatCommande([](const QString &, bool) {});
        page->resize(1200, 800);
        page->show();
        QApplication::processEvents();
    }
    std::unique_ptr<Programme> programme;
    std::unique_ptr<Moviecovers> page;
};

void ChargementPage(benchmark::State &etat)
{
    if (!Pret(etat))
        return;
    PageGeneree p;
    for (auto _ : etat) {
        p.page->ChargerMovieCovers();
        benchmark::DoNotOptimize(p.page->titres()->rowCount());
    }
    etat.counters["titres"] = p.page->titres()->rowCount();
}

// The largest list loaded on the page; a 5 ms timer of the window tells how long the
// window went without running its events.
void ChargementListeMaximale(benchmark::State &etat)
{
    if (DossierListeMaximale().isEmpty()) {
        etat.SkipWithError("liste non générée");
        return;
    }
    PageGeneree p(DossierListeMaximale());
    qint64 attenteMax = 0;
    QElapsedTimer depuis;
    QTimer battement;
    QObject::connect(&battement, &QTimer::timeout, [&] { attenteMax = std::max(attenteMax, depuis.restart()); });
    for (auto _ : etat) {
        battement.start(5);
        depuis.start();
        p.page->ChargerMovieCovers();
        attenteMax = std::max(attenteMax, depuis.elapsed());
        battement.stop();
        benchmark::DoNotOptimize(p.page->titres()->rowCount());
    }
    etat.counters["titres"] = p.page->titres()->rowCount();
    etat.counters["attente_max_ms"] = double(attenteMax);
}

void Recherche(benchmark::State &etat)
{
    if (!Pret(etat))
        return;
    PageGeneree p;
    p.page->ChargerMovieCovers();
    p.page->findChild<QLineEdit *>(QStringLiteral("TRecherche"))->setText(QStringLiteral("film 49993"));
    for (auto _ : etat)
        p.page->OK_Click();
    etat.counters["ligne"] = p.page->ligneChoisie();
}

} // namespace

BENCHMARK(LectureFichierSeul)->Unit(benchmark::kMillisecond);
BENCHMARK(LectureListe)->Unit(benchmark::kMillisecond);
BENCHMARK(ChargementPage)->Unit(benchmark::kMillisecond);
BENCHMARK(Recherche)->Unit(benchmark::kMillisecond);
BENCHMARK(ChargementListeMaximale)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    DeclarationLibelles::ChargerLibelles(DossierProgramme(QDir::tempPath()));
    mMain::DefinirRepondeur([](const QString &, const QString &) { return true; });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
