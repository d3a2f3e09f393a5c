// Times the easy entry page's media analysis over a tree of 100,000 files in 10,000
// folders (one video file in two), the found files going into the list as the page does it,
// and the clean-up after an export: the ticked files taken out of 20,000 listed ones and
// the list file written again.

#include "AnalyseMedias.h"
#include "FichiersTrouves.h"
#include "LancementBanc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kDossiersHaut = 100;
constexpr int kSousDossiers = 99; // with their parents: 10,000 folders
constexpr int kFichiersParDossier = 10;
constexpr int kFichiersListes = 20000;

bool Remplir(const QString &dossier)
{
    if (!QDir().mkpath(dossier))
        return false;
    for (int f = 0; f < kFichiersParDossier; ++f) {
        QFile fichier(dossier +
                      QStringLiteral("/film %1.%2").arg(f).arg(f % 2 ? QStringLiteral("avi") : QStringLiteral("txt")));
        if (!fichier.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

QString Arbre()
{
    static QTemporaryDir dossier;
    static const bool fait = [] {
        for (int h = 0; h < kDossiersHaut; ++h) {
            const QString haut = dossier.filePath(QStringLiteral("d%1").arg(h));
            if (!Remplir(haut))
                return false;
            for (int s = 0; s < kSousDossiers; ++s)
                if (!Remplir(haut + QStringLiteral("/s%1").arg(s)))
                    return false;
        }
        return true;
    }();
    return fait ? dossier.path() : QString();
}

void AnalyseArbre(benchmark::State &etat)
{
    const QString racine = Arbre();
    if (racine.isEmpty()) {
        etat.SkipWithError("arbre indisponible");
        return;
    }
    qint64 trouves = 0;
    for (auto _ : etat) {
        ModeleFichiersTrouves liste;
        QList<FichierTrouve> enAttente;
        AnalyseMedias analyse;
        AnalyseMedias::Suivi suivi;
        suivi.fichierTrouve = [&](const QString &chemin) { enAttente.append({chemin, QFileInfo(chemin).fileName()}); };
        suivi.respirer = [&](qint64) {
            liste.ajouter(std::exchange(enAttente, {}));
            QCoreApplication::processEvents();
        };
        analyse.parcourir(racine, racine, suivi);
        liste.ajouter(std::exchange(enAttente, {}));
        trouves = liste.rowCount();
    }
    etat.counters["fichiers"] = double(trouves);
}
BENCHMARK(AnalyseArbre)->Unit(benchmark::kMillisecond)->Iterations(3);

void NettoyageApresExport(benchmark::State &etat)
{
    QTemporaryDir dossier;
    QList<FichierTrouve> fichiers;
    for (int i = 0; i < kFichiersListes; ++i)
        fichiers.append({QStringLiteral("/media/films/dossier %1/film %2.avi").arg(i / 10).arg(i),
                         QStringLiteral("film %1.avi").arg(i)});
    const QString liste = dossier.filePath(QStringLiteral("ListeFacile.tmp"));
    ModeleFichiersTrouves modele;
    for (auto _ : etat) {
        etat.PauseTiming();
        modele.remplir(fichiers);
        for (const int ligne : {10, kFichiersListes / 2, kFichiersListes - 1})
            modele.setData(modele.index(ligne), Qt::Checked, Qt::CheckStateRole);
        etat.ResumeTiming();

        modele.retirerCoches();
        EcrireListeFacile(liste, modele.fichiers());
    }
}
BENCHMARK(NettoyageApresExport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return LancerBancsFenetres(argc, argv); }
