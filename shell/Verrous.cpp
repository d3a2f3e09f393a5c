#include "Verrous.h"

#include "RaisonsSysteme.h"
#include "Reglages.h"

#include <QFileInfo>
#include <QLockFile>

#include <memory>

namespace mMain {

namespace {

std::unique_ptr<QLockFile> &verrouInstance()
{
    static std::unique_ptr<QLockFile> v;
    return v;
}

std::unique_ptr<QLockFile> &verrouDossier()
{
    static std::unique_ptr<QLockFile> v;
    return v;
}

Verrou prendre(std::unique_ptr<QLockFile> &garde, const QString &dossier, const QString &nom)
{
    Verrou resultat;
    QString raison;
    if (!CreerDossier(dossier, &raison)) {
        resultat.raison = raison;
        return resultat;
    }
    if (!(QFileInfo(dossier).permissions() & QFileDevice::WriteOwner)) {
        resultat.raison = QStringLiteral("le dossier est en lecture seule");
        return resultat;
    }
    auto v = std::make_unique<QLockFile>(dossier + QLatin1Char('/') + nom);
    v->setStaleLockTime(0);
    if (v->tryLock(0)) {
        garde = std::move(v);
        resultat.etat = Verrou::Etat::Pris;
        return resultat;
    }
    if (v->error() == QLockFile::LockFailedError) {
        resultat.etat = Verrou::Etat::TenuAilleurs;
        qint64 pid = 0;
        QString machine, programme;
        if (v->getLockInfo(&pid, &machine, &programme))
            resultat.raison = QStringLiteral("processus %1 sur %2").arg(pid).arg(machine);
        return resultat;
    }
    // Only now is the folder tried for writing, to name the cause.
    resultat.raison = EcritureImpossibleDans(dossier);
    if (resultat.raison.isEmpty())
        resultat.raison = QStringLiteral("le verrou ne peut pas y être écrit");
    return resultat;
}

} // namespace

Verrou PrendreVerrouInstance()
{
    return prendre(verrouInstance(), QFileInfo(Reglages::fichierDe(QStringLiteral("Cinelarix"))).absolutePath(),
                   QStringLiteral("cinelarix.lock"));
}

Verrou PrendreVerrouDossier(const QString &dossier)
{
    return prendre(verrouDossier(), dossier, QStringLiteral(".cinelarix.lock"));
}

void LibererVerrous()
{
    for (std::unique_ptr<QLockFile> *v : {&verrouInstance(), &verrouDossier()}) {
        if (*v) {
            (*v)->unlock();
            v->reset();
        }
    }
}

} // namespace mMain
