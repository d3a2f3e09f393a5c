// The film-sheet service page's title list at 50,000 titles, 5,000 of them with their
// sheet in "movies": the bare read of the file into lines, the list read with one
// listing of the folder, the whole page
// load (the list filled, progress shown, the window kept painting), and a search that
// finds a title near the end.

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
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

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

// The page on the generated program folder, shown.
struct PageGeneree {
    PageGeneree()
    {
        qputenv("CINELARIX_REGLAGES", QFile::encodeName(DossierGenere() + QStringLiteral("/reglages")));
        programme =
            std::make_unique<Programme>(DossierProgramme(DossierGenere()),
                                        std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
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
