#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Mounted volumes stand where drive letters stood: each is known by its root path.
struct Volume {
    QString racine; // "/", "/media/cle"
    QString nom;    // its label; may be empty
};

// The real file systems mounted and ready, ordered by root path; memory and pseudo file
// systems are left out, the root "/" never.
QList<Volume> VolumesMontes();

// The volume part of a stored path ("\" read as "/"): a drive letter with ":" ("d:"), else
// the longest root of racines that holds the path; empty when there is none.
QString VolumeDuChemin(const QString &chemin, const QStringList &racines);

// The stored path ("\" read as "/") with its volume part replaced by the root nouvelleRacine;
// a path on no volume is only given its "/".
QString CheminSurVolume(const QString &chemin, const QString &nouvelleRacine, const QStringList &racines);
