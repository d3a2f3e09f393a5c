#include "OutilsArchives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

bool EcrireFichierTest(const QString &chemin, const QByteArray &octets)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile fichier(chemin);
    return fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size();
}

QByteArray LireFichierTest(const QString &chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

QByteArray FaireZip(const QString &archive, const QString &dossier, const QStringList &fichiers,
                    const QStringList &options)
{
    QDir().mkpath(QFileInfo(archive).absolutePath());
    if (!options.contains(QStringLiteral("-g")))
        QFile::remove(archive);
    QProcess zip;
    zip.setWorkingDirectory(dossier);
    zip.setStandardInputFile(QProcess::nullDevice());
    zip.start(QStringLiteral("zip"), QStringList{QStringLiteral("-q")} + options +
                                         QStringList{QFileInfo(archive).absoluteFilePath()} + fichiers);
    if (!zip.waitForFinished(60000) || zip.exitStatus() != QProcess::NormalExit || zip.exitCode() != 0)
        return {};
    QFile fichier(archive);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

QByteArray RenommerEntree(QByteArray archive, const QByteArray &ancien, const QByteArray &nouveau)
{
    Q_ASSERT(ancien.size() == nouveau.size());
    return archive.replace(ancien, nouveau);
}
