// The film card at 100,000 films: showing a film with two covers and twenty gallery
// pictures of 3000 x 2000 pixels, and the relayout of the technical tab after a file row is
// added (no picture read).

#include "Base.h"
#include "CarteFilm.h"
#include "FondCentre.h"
#include "GenerateurCatalogue.h"
#include "LancementBanc.h"
#include "ModeleListe.h"
#include "Partage.h"
#include "Programme.h"
#include "VueListe.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kFilms = 100000;
constexpr qint64 kFilm = 1;

struct Programmes {
    QTemporaryDir racine;
    QString catalogue;
    std::unique_ptr<Programme> programme;
    std::unique_ptr<FondCentre> page;
};

// The catalogue, the pictures and the page, made once.
Programmes &programmes()
{
    static Programmes p;
    if (p.page)
        return p;
    p.catalogue = p.racine.filePath(QStringLiteral("Video.ctg"));
    if (!GenererCatalogue(p.catalogue, kFilms))
        qFatal("catalogue");
    QImage image(3000, 2000, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 140));
    QStringList chemins;
    for (int i = 0; i < 22; ++i) {
        chemins << p.racine.filePath(QStringLiteral("photo-%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        if (!image.save(chemins.back(), "JPEG", 85))
            qFatal("image");
    }
    {
        Base base = Base::ouvrir(p.catalogue);
        Transaction t(base);
        base.executer(QStringLiteral("UPDATE LFilms SET Photo1 = ?, Photo2 = ? WHERE NFilm = ?"),
                      {chemins[0], chemins[1], kFilm});
        base.executer(QStringLiteral("DELETE FROM Galerie WHERE NumFilm = ?"), {kFilm});
        for (int i = 2; i < 22; ++i)
            base.executer(QStringLiteral("INSERT INTO Galerie VALUES (?, ?, ?)"), {kFilm, i - 1, chemins[i]});
        t.valider();
    }
    p.programme = std::make_unique<Programme>(DossierProgramme(p.racine.path()),
                                              std::make_unique<Reglages>(p.racine.filePath(QStringLiteral("r.ini"))));
    Partage::Reinitialiser();
    Partage::DefinirTailleZone(QStringLiteral("28800-15000"));
    p.page = std::make_unique<FondCentre>(*p.programme);
    p.page->resize(1920, 1000);
    p.page->show();
    p.page->BoutonFC(0);
    QApplication::processEvents();
    return p;
}

void choisirFilm(FondCentre &page, qint64 film)
{
    page.Liste(0)->choisirLigne(page.Liste(0)->modele()->LigneDeNumero(film));
    page.Liste_Click(0);
}

// From the click on the film to the card painted with its pictures.
void FilmAvecPhotos(benchmark::State &etat)
{
    FondCentre &page = *programmes().page;
    const qint64 autre = page.Liste(0)->modele()->element(page.Liste(0)->modele()->nombre() - 1)->numero;
    for (auto _ : etat) {
        etat.PauseTiming();
        choisirFilm(page, autre);
        etat.ResumeTiming();
        choisirFilm(page, kFilm);
        page.repaint();
    }
}

// The file rows grow by one, as after a choice on the empty row: rows and tracks placed.
void AjoutLigneFichier(benchmark::State &etat)
{
    FondCentre &page = *programmes().page;
    choisirFilm(page, kFilm);
    CarteFilm *carte = page.carte();
    LignesFichier lignes;
    for (int i = 1; i <= 12; ++i)
        lignes.push_back({QString::number(i), QStringLiteral("/films/film-%1.avi").arg(i)});
    for (auto _ : etat) {
        etat.PauseTiming();
        carte->ChargerFicFilm(lignes);
        etat.ResumeTiming();
        LignesFichier plus = lignes;
        plus.push_back({QString::number(lignes.size() + 1), QStringLiteral("/films/nouveau.avi")});
        carte->ChargerFicFilm(plus);
    }
}

} // namespace

BENCHMARK(FilmAvecPhotos)->Unit(benchmark::kMillisecond);
BENCHMARK(AjoutLigneFichier)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) { return LancerBancsFenetres(argc, argv); }
