#include "VerrouFichier.h"

#include "Base.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>

#include <sqlite3.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

QString TexteVerrou(const QString &chemin)
{
    const QString autre = QStringLiteral("le fichier est verrouillé par un autre programme");
    struct stat fichier {};
    QFile verrous(QStringLiteral("/proc/locks"));
    if (chemin.isEmpty() || ::stat(QFile::encodeName(chemin).constData(), &fichier) != 0 ||
        !verrous.open(QIODevice::ReadOnly | QIODevice::Text))
        return autre;
    // "1: POSIX  ADVISORY  WRITE 1234 08:01:5678 1073741824 1073741825"; "->" marks a waiter.
    const QByteArray lieu = QString::asprintf("%02x:%02x:%llu", major(fichier.st_dev), minor(fichier.st_dev),
                                              static_cast<unsigned long long>(fichier.st_ino))
                                .toLatin1();
    for (const QByteArray &ligne : verrous.readAll().split('\n')) {
        const QList<QByteArray> champs = ligne.simplified().split(' ');
        const qsizetype i = champs.indexOf(lieu);
        if (i < 1 || champs.contains("->"))
            continue;
        bool ok = false;
        const qint64 processus = champs[i - 1].toLongLong(&ok);
        if (ok && processus == qint64(::getpid()))
            continue;
        QFile nomProcessus(QStringLiteral("/proc/%1/comm").arg(processus));
        const QString qui = ok && processus > 0 && nomProcessus.open(QIODevice::ReadOnly)
                                ? QString::fromUtf8(nomProcessus.readAll().trimmed())
                                : QString();
        return qui.isEmpty() ? autre : autre + QStringLiteral(" (%1)").arg(qui);
    }
    return QStringLiteral("le fichier est occupé par une autre tâche de Cinelarix");
}

bool EchecDeVerrou(const Base &base)
{
    sqlite3 *db = base.poignee();
    if (!db)
        return false;
    const int code = sqlite3_extended_errcode(db) & 0xff;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

namespace {

bool g_attenteEpuisee = false; // the window thread's only

} // namespace

bool AttenteFenetreEpuisee() { return g_attenteEpuisee; }

void EpuiserAttenteFenetre()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (g_attenteEpuisee || !application)
        return;
    g_attenteEpuisee = true;
    QMetaObject::invokeMethod(
        application, [] { g_attenteEpuisee = false; }, Qt::QueuedConnection);
}
