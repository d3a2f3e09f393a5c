// The loans page on a generated catalogue of 100,000 media (a tenth of them lent to 200
// borrowers): the page's opening (both lists read, sorted and put into their views) and one
// lend plus one return, each beside the bare query of the available media (sqlite3 called
// directly, every row read, best of five runs).

#include "Base.h"
#include "GenerateurCatalogue.h"
#include "LancementBanc.h"
#include "ModeleEmprunts.h"
#include "Partage.h"
#include "Prets.h"
#include "Programme.h"
#include "Questions.h"
#include "RequetesNues.h"
#include "VueColonne.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kFilms = 100000;

// The program folder and its catalogue, with borrowers and loans, made on first use.
const QTemporaryDir &Racine()
{
    static QTemporaryDir dossier;
    static const bool fait = [] {
        const QString catalogue = dossier.filePath(QStringLiteral("Video.ctg"));
        if (!GenererCatalogue(catalogue, kFilms))
            return false;
        Base base = Base::ouvrir(catalogue);
        return base.executerScript(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
            "INSERT INTO Pret (NPret, Nom, Email, Adresse, Telephone) SELECT i, 'Emprunteur ' || i, '', '', '' FROM n;"
            "UPDATE Support SET PersPret = CAST(1 + NSupport % 200 AS TEXT), DatePret = '01/02/2024' "
            "WHERE NSupport % 10 = 0;"));
    }();
    Q_UNUSED(fait);
    return dossier;
}

const QString kDisponiblesNu = QStringLiteral(
    "SELECT NSupport, Nom FROM Support WHERE Nom IS NOT NULL AND (PersPret IS NULL OR trim(PersPret) = '') "
    "ORDER BY Nom");

struct PageOuverte {
    std::unique_ptr<Programme> programme;
    std::unique_ptr<Prets> page;
};

std::unique_ptr<PageOuverte> ouvrirPage()
{
    auto p = std::make_unique<PageOuverte>();
    const QString chemin = Racine().path();
    p->programme = std::make_unique<Programme>(DossierProgramme(chemin),
                                               std::make_unique<Reglages>(chemin + QStringLiteral("/reglages.ini")));
    Partage::Reinitialiser();
    Partage::DefinirTailleZone(QStringLiteral("28800-15000"));
    p->page = std::make_unique<Prets>(*p->programme);
    p->page->DefinirExecutionCommande([](const QString &) { return true; });
    p->page->resize(1920, 1000);
    p->page->show();
    return p;
}

// From the page's creation to its lists on screen: both lists read, sorted and shown, the
// first borrower chosen with his media, the window painted.
void OuverturePage(benchmark::State &etat)
{
    const QString catalogue = Racine().filePath(QStringLiteral("Video.ctg"));
    MesurerContreNu(etat, MeilleurNu(catalogue, {kDisponiblesNu}), [] {
        auto p = ouvrirPage();
        p->page->repaint();
        benchmark::DoNotOptimize(p->page->Modele(0)->nombre());
    });
}

// One medium lent to the chosen borrower, then returned: each moves one row of the
// available list.
void PretEtRetour(benchmark::State &etat)
{
    const QString catalogue = Racine().filePath(QStringLiteral("Video.ctg"));
    auto p = ouvrirPage();
    Prets &page = *p->page;
    mMain::DefinirRepondeur([](const QString &, const QString &) { return true; });
    MesurerContreNu(etat, MeilleurNu(catalogue, {kDisponiblesNu}), [&page] {
        page.Liste(0)->choisirLigne(kFilms / 3);
        page.Liste_Click(0);
        page.BoutonPret(3);
        page.Liste(2)->choisirLigne(page.Modele(2)->nombre() - 1);
        page.Liste_Click(2);
        page.BoutonPret(4);
    });
    mMain::DefinirRepondeur({});
}

} // namespace

BENCHMARK(OuverturePage)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PretEtRetour)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char **argv) { return LancerBancsFenetres(argc, argv); }
