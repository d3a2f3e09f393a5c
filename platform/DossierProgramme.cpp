/*
 * Settles which folder the program works in, finds names inside it whatever their case, and fills
 * it with the shipped files it lacks. The path from choisir is meant for the constructor, which
 * cleans it and keeps it as the object's only state. From there fichier is the way in for existe,
 * amorcer and lister: it hands the name to ResoudreSansCasse, which looks at the disk again on
 * each call, so files added or renamed meanwhile are seen.
 */
#include "DossierProgramme.h"

#include "Journal.h"
#include "RaisonsSysteme.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>

DossierProgramme::DossierProgramme(const QString &chemin) : m_chemin(QDir::cleanPath(chemin)) {}

QString DossierProgramme::cheminParDefaut()
{
    // GenericDataLocation, unlike AppDataLocation, adds no organisation or application name, so
    // the path does not depend on what QCoreApplication was given.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/cinelarix");
}

namespace {

// The name as the program will use it, or empty when its bytes are not UTF-8.
QString nomUtf8(const QByteArray &octets, const char *origine, QString *erreur)
{
    // Stateless makes a sequence cut off at the end of the bytes an error, instead of a state kept
    // for a next call.
    QStringDecoder decodeur(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString nom = decodeur(octets);
    // A relative name is fixed against the current directory here, so a later change of directory
    // does not move the folder.
    if (!decodeur.hasError())
        return QDir(nom).absolutePath();
    if (erreur)
        *erreur = QStringLiteral("Le dossier donné par %1 n'a pas un nom lisible en UTF-8 : %2\n"
                                 "Cinelarix ne démarre pas, pour ne pas travailler dans un autre dossier.")
                      .arg(QLatin1String(origine), QString::fromUtf8(octets));
    return {};
}

} // namespace

QString DossierProgramme::choisir(const QByteArrayList &arguments, QString *erreur)
{
    // The two-word form wins over "--dossier=" wherever each stands. As the last argument, with no
    // value after it, it is passed over and the search goes on.
    const qsizetype i = arguments.indexOf(QByteArrayLiteral("--dossier"));
    if (i >= 0 && i + 1 < arguments.size())
        return nomUtf8(arguments[i + 1], "--dossier", erreur);
    for (const QByteArray &a : arguments)
        if (a.startsWith("--dossier="))
            return nomUtf8(a.mid(10), "--dossier", erreur);
    // Read as raw bytes so that nomUtf8 can still see a bad sequence; an empty variable counts as
    // unset.
    const QByteArray env = qgetenv("CINELARIX_DOSSIER");
    if (!env.isEmpty())
        return nomUtf8(env, "CINELARIX_DOSSIER", erreur);
    return cheminParDefaut();
}

QString DossierProgramme::dossierLivre()
{
    const QString env = qEnvironmentVariable("CINELARIX_PARTAGE");
    if (!env.isEmpty())
        return env;
    // cleanPath folds the "..": a program in /usr/bin gives /usr/share/cinelarix.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/cinelarix"));
}

// Walks down from racine, replacing each part by the spelling found on disk: "Images\Logo.PNG"
// gives racine/images/logo.png when those are the existing names.
QString ResoudreSansCasse(const QString &racine, const QString &nomRelatif)
{
    QString nom = nomRelatif;
    nom.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parties = nom.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString courant = racine;
    // True while courant is known to exist. After the first part not found, the remaining parts
    // are appended without reading the disk.
    bool existe = QFileInfo(racine).isDir();
    for (const QString &partie : parties) {
        if (partie == QLatin1String("."))
            continue;
        QString choisi = partie;
        if (existe) {
            // The exact spelling comes first, so it wins over a neighbour differing only by case
            // and spares the listing.
            if (!QFileInfo::exists(courant + QLatin1Char('/') + partie)) {
                const QStringList entrees =
                    QDir(courant).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                choisi.clear();
                for (const QString &e : entrees)
                    if (e.compare(partie, Qt::CaseInsensitive) == 0) {
                        choisi = e;
                        break;
                    }
                if (choisi.isEmpty()) {
                    choisi = partie;
                    existe = false;
                }
            }
        }
        courant += QLatin1Char('/') + choisi;
    }
    return courant;
}

QString DossierProgramme::fichier(const QString &nomRelatif) const { return ResoudreSansCasse(m_chemin, nomRelatif); }

bool DossierProgramme::existe(const QString &nomRelatif) const { return QFileInfo::exists(fichier(nomRelatif)); }

// A file that cannot be copied does not stop the others: the result is false, but the rest is
// still put in place, and a later call tries again only what is missing.
bool DossierProgramme::amorcer(const QString &livre, QString *erreur) const
{
    QString raison;
    if (!CreerDossier(m_chemin, &raison)) {
        if (erreur)
            *erreur = QStringLiteral("Le dossier %1 ne peut pas être créé : %2.").arg(m_chemin, raison);
        return false;
    }
    const QDir source(livre);
    if (!source.exists()) {
        if (erreur)
            *erreur = QStringLiteral("Les fichiers livrés sont introuvables (%1).").arg(livre);
        return false;
    }
    QDirIterator it(livre, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    bool ok = true;
    while (it.hasNext()) {
        const QString origine = it.next();
        const QString relatif = source.relativeFilePath(origine);
        // Resolved without case, so a shipped "Logo.png" is not added beside an existing
        // "logo.PNG".
        const QString cible = fichier(relatif);
        if (QFileInfo::exists(cible))
            continue;
        QDir().mkpath(QFileInfo(cible).absolutePath());
        // Copy then rename, so an interrupted start never leaves half a file.
        const QString provisoire = cible + QStringLiteral(".partiel");
        // QFile::copy refuses an existing target, so a leftover from an interrupted start would
        // block this file at each later one.
        QFile::remove(provisoire);
        if (!QFile::copy(origine, provisoire) || !QFile::rename(provisoire, cible)) {
            QFile::remove(provisoire);
            qCWarning(lcPlateforme) << "copie impossible de" << origine << "vers" << cible;
            // ok is still true only at the first failure, so erreur keeps that first reason; the
            // log gets them all.
            if (erreur && ok)
                *erreur = QStringLiteral("Le fichier %1 ne peut pas être copié dans %2.").arg(relatif, m_chemin);
            ok = false;
            continue;
        }
        // The copy takes the permissions of its source; a file shipped read-only would otherwise
        // stay closed to the program's own writes.
        QFile::setPermissions(cible, QFile::permissions(cible) | QFileDevice::WriteOwner);
    }
    return ok;
}

void TrierNoms(QStringList &noms)
{
    // Names equal but for case are then compared exactly, so their order does not depend on how
    // the listing came: "A.txt" goes before "a.txt".
    std::sort(noms.begin(), noms.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
}

QStringList DossierProgramme::lister(const QString &sousDossier, const QString &extension) const
{
    // A missing sub-folder simply gives an empty list.
    const QDir dossier(fichier(sousDossier));
    QStringList noms;
    const QStringList entrees = dossier.entryList(QDir::Files);
    for (const QString &e : entrees)
        if (QFileInfo(e).suffix().compare(extension, Qt::CaseInsensitive) == 0)
            noms << e;
    TrierNoms(noms);
    return noms;
}
