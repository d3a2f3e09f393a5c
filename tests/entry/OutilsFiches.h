#pragma once

// Archives of the film-sheet service for the tests: a title's sheet archive (its sheet,
// its cover, "(c).txt") and the title list archive, made with the zip program.

#include "OutilsArchives.h"
#include "Texte1252.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

// A small JPEG cover.
inline QByteArray CouvertureTest(QRgb couleur = 0x3060A0)
{
    QImage image(60, 84, QImage::Format_RGB32);
    image.fill(couleur);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "JPEG");
    return octets;
}

// The ten lines of a service sheet for a title.
inline QStringList LignesFicheTest(const QString &titre)
{
    return {titre,
            QStringLiteral("Jean Rival / Ana Costa"),
            QStringLiteral("1999"),
            QStringLiteral("Français"),
            QStringLiteral("Drame"),
            QStringLiteral("1h35"),
            QStringLiteral("Paul Morel;Léa Vidal"),
            QStringLiteral("Une histoire de phare."),
            QStringLiteral("Films du Levant"),
            QStringLiteral("The Lighthouse")};
}

// The sheet archive of a title whose files are named nom: "<nom>.film", "<nom>.JPG",
// "(c).txt" (each left out when its name is empty in noms).
inline QByteArray ArchiveFicheTest(const QString &travail, const QString &nom, const QStringList &lignes,
                                   QStringList noms = {})
{
    if (noms.isEmpty())
        noms = {nom + QStringLiteral(".film"), nom + QStringLiteral(".JPG"), QStringLiteral("(c).txt")};
    const QString dossier = travail + QStringLiteral("/fiche");
    QDir(dossier).removeRecursively();
    QDir().mkpath(dossier);
    QStringList fichiers;
    for (const QString &n : noms) {
        if (n.endsWith(QLatin1String(".film"), Qt::CaseInsensitive)) {
            if (!EcrireLignes8Bits(dossier + QLatin1Char('/') + n, lignes))
                return {};
        } else if (n.endsWith(QLatin1String(".JPG"), Qt::CaseInsensitive)) {
            if (!EcrireFichierTest(dossier + QLatin1Char('/') + n, CouvertureTest()))
                return {};
        } else if (!EcrireFichierTest(dossier + QLatin1Char('/') + n, "(c) Moviecovers, essai.\r\n")) {
            return {};
        }
        fichiers << n;
    }
    return FaireZip(travail + QStringLiteral("/archive.zip"), dossier, fichiers);
}

// The title list archive holding "movies.txt" with these lines, stored as they are.
inline QByteArray ArchiveListeTest(const QString &travail, const QStringList &lignes)
{
    const QString dossier = travail + QStringLiteral("/liste");
    QDir(dossier).removeRecursively();
    QDir().mkpath(dossier);
    if (!EcrireLignes8Bits(dossier + QStringLiteral("/movies.txt"), lignes))
        return {};
    return FaireZip(travail + QStringLiteral("/liste.zip"), dossier, {QStringLiteral("movies.txt")},
                    {QStringLiteral("-0")});
}
