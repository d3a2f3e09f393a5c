#include "Volumes.h"

#include <QMap>
#include <QRegularExpression>
#include <QStorageInfo>

namespace {

// Kernel and memory file systems hold no films.
bool pseudoSysteme(const QByteArray &type)
{
    static const QList<QByteArray> types = {"tmpfs",    "devtmpfs",   "ramfs",    "squashfs",    "overlay",   "proc",
                                            "sysfs",    "devpts",     "cgroup",   "cgroup2",     "autofs",    "debugfs",
                                            "tracefs",  "securityfs", "pstore",   "mqueue",      "hugetlbfs", "bpf",
                                            "configfs", "fusectl",    "efivarfs", "binfmt_misc", "nsfs"};
    return types.contains(type);
}

QString sansBarreFinale(const QString &racine)
{
    QString r = racine;
    while (r.size() > 1 && r.endsWith(QLatin1Char('/')))
        r.chop(1);
    return r;
}

bool contient(const QString &racine, const QString &chemin)
{
    if (racine == QLatin1String("/"))
        return chemin.startsWith(QLatin1Char('/'));
    return chemin == racine || chemin.startsWith(racine + QLatin1Char('/'));
}

} // namespace

QList<Volume> VolumesMontes()
{
    // By root: of two mounts on one folder, the later one is the one seen.
    QMap<QString, Volume> parRacine;
    const QList<QStorageInfo> montes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &info : montes) {
        if (!info.isValid() || !info.isReady())
            continue;
        const QString racine = sansBarreFinale(info.rootPath());
        if (racine != QLatin1String("/") && pseudoSysteme(info.fileSystemType()))
            continue;
        parRacine.insert(racine, {racine, info.name()});
    }
    // The root is always there, even where the mount table does not show it (a chroot, a
    // container).
    if (!parRacine.contains(QStringLiteral("/")))
        parRacine.insert(QStringLiteral("/"), {QStringLiteral("/"), QStorageInfo::root().name()});
    return parRacine.values();
}

QString VolumeDuChemin(const QString &chemin, const QStringList &racines)
{
    QString p = chemin;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    static const QRegularExpression lettre(QStringLiteral("^[A-Za-z]:"));
    if (lettre.match(p).hasMatch())
        return p.left(2);
    QString meilleure;
    for (const QString &r : racines) {
        const QString racine = sansBarreFinale(r);
        if (!racine.isEmpty() && contient(racine, p) && racine.size() > meilleure.size())
            meilleure = racine;
    }
    return meilleure;
}

QString CheminSurVolume(const QString &chemin, const QString &nouvelleRacine, const QStringList &racines)
{
    QString p = chemin;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString volume = VolumeDuChemin(p, racines);
    if (volume.isEmpty())
        return p;
    QString reste = p.mid(volume.size());
    while (reste.startsWith(QLatin1Char('/')))
        reste.remove(0, 1);
    const QString racine = sansBarreFinale(nouvelleRacine);
    if (reste.isEmpty())
        return racine;
    return racine.endsWith(QLatin1Char('/')) ? racine + reste : racine + QLatin1Char('/') + reste;
}
