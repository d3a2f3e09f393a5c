#include "AnalyseMedias.h"

#include "Texte1252.h"
#include "TypesFichiers.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>

#include <sys/stat.h>

#include <optional>
#include <vector>

namespace {

std::optional<dev_t> Peripherique(const QString &chemin)
{
    struct stat etat {};
    if (::lstat(QFile::encodeName(chemin).constData(), &etat) != 0 || !S_ISDIR(etat.st_mode))
        return std::nullopt;
    return etat.st_dev;
}

QString Relatif(const QString &chemin, const QString &racine)
{
    if (racine == QLatin1String("/"))
        return chemin.mid(1);
    if (chemin == racine)
        return {};
    if (chemin.startsWith(racine + QLatin1Char('/')))
        return chemin.mid(racine.size() + 1);
    return chemin.startsWith(QLatin1Char('/')) ? chemin.mid(1) : chemin;
}

} // namespace

bool EstFichierVideo(const QString &nom)
{
    const QString fin3 = nom.right(3).toUpper();
    const QString fin4 = nom.right(4).toUpper();
    return fin3 == QLatin1String("AVI") || fin3 == QLatin1String("MPG") || fin4 == QLatin1String("MPEG") ||
           fin4 == QLatin1String("DIVX") || ExtensionVideoLinux(nom);
}

bool EstVideoTrouvee(const QString &chemin)
{
    const QString nom = chemin.mid(chemin.lastIndexOf(QLatin1Char('/')) + 1);
    return EstFichierVideo(nom) && (!ExtensionVideoPartagee(nom) || DebutFluxTransport(chemin));
}

bool DossierIgnore(const QString &relatif, const QString &complet)
{
    // The folder's listing pattern below the root, as the rules read it.
    const QString motif = relatif.isEmpty() ? QStringLiteral("*.*") : relatif + QStringLiteral("/*.*");
    const QString debut = motif.left(8).toUpper();
    return debut == QLatin1String("RECYCLER") || debut == QLatin1String("RECYCLED") ||
           motif.left(25) == QLatin1String("System Volume Information") ||
           complet.contains(QLatin1String("Temporary Internet Files"));
}

bool CheminListable(const QString &chemin)
{
    if (chemin.contains(QLatin1Char('\n')) || chemin.contains(QLatin1Char('\r')))
        return false;
    return DepuisWindows1252(VersWindows1252(chemin)) == chemin;
}

AnalyseMedias::Fin AnalyseMedias::parcourir(const QString &dossier, const QString &racineVolume, const Suivi &suivi)
{
    m_arret = false;
    const QString depart = QDir::cleanPath(dossier);
    const QString racine = QDir::cleanPath(racineVolume.isEmpty() ? QStringLiteral("/") : racineVolume);
    const std::optional<dev_t> volume = Peripherique(depart);
    if (!volume)
        return Fin::Terminee;

    QElapsedTimer chrono;
    chrono.start();
    qint64 entrees = 0;
    // True when the walk must end.
    const auto respirer = [&] {
        if (chrono.elapsed() >= m_intervalle) {
            if (suivi.respirer)
                suivi.respirer(entrees);
            chrono.restart();
        }
        return m_arret;
    };

    std::vector<QString> pile{depart};
    QStringList sousDossiers;
    while (!pile.empty()) {
        if (respirer())
            return Fin::Arretee;
        const QString courant = std::move(pile.back());
        pile.pop_back();
        if (DossierIgnore(Relatif(courant, racine), courant))
            continue;
        if (suivi.dossierCourant)
            suivi.dossierCourant(courant);
        sousDossiers.clear();
        QDirIterator it(courant,
                        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System | QDir::NoSymLinks);
        while (it.hasNext()) {
            if (respirer())
                return Fin::Arretee;
            ++entrees;
            it.next();
            const QFileInfo info = it.fileInfo();
            if (info.isDir()) {
                if (Peripherique(info.filePath()) == volume)
                    sousDossiers << info.filePath();
            } else if (info.isFile() && EstVideoTrouvee(info.filePath()) && CheminListable(info.filePath())) {
                if (suivi.fichierTrouve)
                    suivi.fichierTrouve(info.filePath());
            }
        }
        // Depth first, in the order found: the first subfolder is walked next.
        for (auto i = sousDossiers.size(); i > 0; --i)
            pile.push_back(sousDossiers[i - 1]);
    }
    return m_arret ? Fin::Arretee : Fin::Terminee;
}
