#include "RaisonsSysteme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString RaisonSysteme(int numeroErreur)
{
    switch (numeroErreur) {
    case EACCES:
    case EPERM: return QStringLiteral("accès refusé");
    case EROFS: return QStringLiteral("le disque est en lecture seule");
    case ENOSPC: return QStringLiteral("le disque est plein");
    case EDQUOT: return QStringLiteral("le quota du disque est atteint");
    case ENOENT: return QStringLiteral("fichier ou dossier introuvable");
    case ENOTDIR: return QStringLiteral("un élément du chemin n'est pas un dossier");
    case EISDIR: return QStringLiteral("c'est un dossier");
    case EEXIST: return QStringLiteral("le nom est déjà pris");
    case ELOOP: return QStringLiteral("trop de liens symboliques");
    case ENAMETOOLONG: return QStringLiteral("nom trop long");
    case EXDEV: return QStringLiteral("les deux fichiers ne sont pas sur le même disque");
    case EBUSY: return QStringLiteral("le fichier est en cours d'utilisation");
    case EIO: return QStringLiteral("erreur de lecture ou d'écriture sur le disque");
    default: return QString::fromLocal8Bit(std::strerror(numeroErreur));
    }
}

bool Echec(QString *erreur, const QString &raison)
{
    if (erreur)
        *erreur = raison;
    return false;
}

bool CreerDossier(const QString &chemin, QString *raison)
{
    const QString propre = QDir::cleanPath(QDir(chemin).absolutePath());
    // Each missing level in turn, so that the error is the one of the level that failed.
    QStringList aCreer;
    QString courant = propre;
    while (!QFileInfo(courant).isDir()) {
        if (QFileInfo(courant).exists() || QFileInfo(courant).isSymLink()) {
            if (raison)
                *raison = QFileInfo(courant).isSymLink() && !QFileInfo(courant).exists()
                              ? QStringLiteral("%1 est un lien symbolique vers un dossier introuvable").arg(courant)
                              : QStringLiteral("%1 n'est pas un dossier").arg(courant);
            return false;
        }
        aCreer.prepend(courant);
        const QString parent = QFileInfo(courant).absolutePath();
        if (parent == courant)
            break;
        courant = parent;
    }
    for (const QString &dossier : std::as_const(aCreer)) {
        if (::mkdir(QFile::encodeName(dossier).constData(), 0777) != 0 && errno != EEXIST) {
            if (raison)
                *raison = QStringLiteral("%1 : %2").arg(dossier, RaisonSysteme(errno));
            return false;
        }
    }
    return true;
}

QString EcritureImpossibleDans(const QString &dossier)
{
    const QFileInfo info(dossier);
    if (!info.isDir())
        return RaisonSysteme(info.exists() ? ENOTDIR : ENOENT);
    if (!(info.permissions() & QFileDevice::WriteOwner))
        return QStringLiteral("le dossier est en lecture seule");
    QByteArray modele = QFile::encodeName(dossier + QStringLiteral("/.essai-ecriture-XXXXXX"));
    const int fd = ::mkstemp(modele.data());
    if (fd < 0)
        return RaisonSysteme(errno);
    // A full disk may accept the name and refuse the bytes.
    const char octets[64] = {};
    const bool ecrit = ::write(fd, octets, sizeof octets) == qsizetype(sizeof octets);
    const int erreur = errno;
    ::close(fd);
    ::unlink(modele.constData());
    return ecrit ? QString() : RaisonSysteme(erreur);
}

bool FichierEnLectureSeule(const QString &chemin)
{
    const QFileInfo info(chemin);
    return !info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner);
}
