#pragma once

// The text sources of the shipped reference bases (references/*.tsv): UTF-8, one film a
// line after a header line, fields separated by tabs, several names in a field by "|".

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

enum ColonneZone1 { kZ1Titre, kZ1Duree, kZ1Sortie, kZ1Realisateur, kZ1Distributeur, kZ1Colonnes };
enum ColonneZone2 {
    kZ2Titre,
    kZ2TitreOriginal,
    kZ2Sortie,
    kZ2Duree,
    kZ2Realisateurs,
    kZ2Acteurs,
    kZ2Genre,
    kZ2Pays,
    kZ2Distributeur,
    kZ2Audio, // "Français - Dolby Digital 5.1": a language and a sound type
    kZ2SousTitres,
    kZ2Format, // one cinema format
    kZ2Bonus,
    kZ2Infos, // additional information about the edition
    kZ2Histoire,
    kZ2Colonnes
};

// The films of a source, numbered from 1 in line order.
inline bool LireTsv(const QString &chemin, int colonnes, QList<QStringList> &films, QString &erreur)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) {
        erreur = QStringLiteral("cannot read %1").arg(chemin);
        return false;
    }
    const QStringList lignes = QString::fromUtf8(fichier.readAll()).split(QLatin1Char('\n'));
    for (int i = 1; i < lignes.size(); ++i) {
        QString ligne = lignes[i];
        if (ligne.endsWith(QLatin1Char('\r')))
            ligne.chop(1);
        if (ligne.isEmpty())
            continue;
        const QStringList champs = ligne.split(QLatin1Char('\t'));
        if (champs.size() != colonnes) {
            erreur = QStringLiteral("%1:%2: %3 fields instead of %4")
                         .arg(chemin)
                         .arg(i + 1)
                         .arg(champs.size())
                         .arg(colonnes);
            return false;
        }
        films << champs;
    }
    return true;
}

inline QStringList NomsDuChamp(const QString &champ) { return champ.split(QLatin1Char('|'), Qt::SkipEmptyParts); }

// Where the covers of a zone-2 film live, relative to the program folder.
inline QString JaquetteZone2(qint64 nFilm)
{
    return QStringLiteral("covers/zone2/%1.jpg").arg(nFilm, 4, 10, QLatin1Char('0'));
}
inline QString DosZone2(qint64 nFilm)
{
    return QStringLiteral("covers/zone2/%1-dos.jpg").arg(nFilm, 4, 10, QLatin1Char('0'));
}

// The films whose edition is described (audio tracks, subtitles ...) have a back cover too.
inline bool AUnDos(const QStringList &film) { return !film[kZ2Audio].isEmpty(); }
