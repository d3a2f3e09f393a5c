#include "ArchiveZip.h"

#include "AttenteSansSaisie.h"
#include "DossierProgramme.h"
#include "Journal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

namespace {

constexpr int kDelaiUnzipMs = 120000;

struct Execution {
    int code = 0;
    QByteArray sortie;
    QString erreurs;
};

// Runs unzip without a terminal (its own session, stdin closed) so that it can never
// prompt; names come out in UTF-8.
Execution ExecuterUnzip(const QStringList &arguments)
{
    QProcess processus;
    processus.setProgram(QStringLiteral("unzip"));
    processus.setArguments(arguments);
    processus.setStandardInputFile(QProcess::nullDevice());
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environnement.remove(QStringLiteral("UNZIP"));
    environnement.remove(QStringLiteral("UNZIPOPT"));
    environnement.remove(QStringLiteral("ZIPINFO"));
    environnement.remove(QStringLiteral("ZIPINFOOPT"));
    processus.setProcessEnvironment(environnement);
    processus.setChildProcessModifier([] { ::setsid(); });

    Execution execution;
    bool delaiDepasse = false;
    {
        AttenteSansSaisie attente;
        QTimer delai;
        delai.setSingleShot(true);
        QObject::connect(&delai, &QTimer::timeout, [&] {
            delaiDepasse = true;
            processus.kill();
        });
        QObject::connect(&processus, &QProcess::finished, [&attente] { attente.quitter(); });
        QObject::connect(&processus, &QProcess::errorOccurred, [&attente](QProcess::ProcessError erreur) {
            if (erreur == QProcess::FailedToStart)
                attente.quitter();
        });
        processus.start();
        delai.start(kDelaiUnzipMs);
        attente.attendre();
    }
    if (processus.error() == QProcess::FailedToStart) {
        execution.code = kDezipProgrammeAbsent;
        execution.erreurs = QStringLiteral("Le programme unzip n'a pas pu être lancé.");
        return execution;
    }
    execution.sortie = processus.readAllStandardOutput();
    execution.erreurs = QString::fromUtf8(processus.readAllStandardError()).trimmed();
    if (delaiDepasse) {
        execution.code = kDezipDelai;
        execution.erreurs = QStringLiteral("Le programme unzip ne s'est pas terminé à temps.");
    } else if (processus.exitStatus() != QProcess::NormalExit) {
        execution.code = kDezipProgrammeAbsent;
        execution.erreurs = QStringLiteral("Le programme unzip s'est arrêté anormalement.");
    } else {
        execution.code = processus.exitCode();
    }
    return execution;
}

QStringList Lignes(const QByteArray &sortie)
{
    QStringList lignes = QString::fromUtf8(sortie).split(QLatin1Char('\n'));
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    return lignes;
}

QString Echec(const QString &archive, int code, const QString &raison)
{
    const QString description =
        raison.isEmpty() ? QStringLiteral("L'archive %1 n'a pas pu être lue (code %2).").arg(archive).arg(code)
                         : QStringLiteral("L'archive %1 n'a pas pu être lue : %2").arg(archive, raison);
    qCWarning(lcPlateforme).noquote() << description;
    return description;
}

bool CopierEnUneFois(const QString &source, const QString &cible, QString *erreur)
{
    QFile entree(source);
    QSaveFile sortie(cible);
    if (!entree.open(QIODevice::ReadOnly)) {
        *erreur = entree.errorString();
        return false;
    }
    if (!sortie.open(QIODevice::WriteOnly)) {
        *erreur = sortie.errorString();
        return false;
    }
    while (!entree.atEnd()) {
        const QByteArray morceau = entree.read(1 << 16);
        if (morceau.isEmpty() && entree.error() != QFileDevice::NoError) {
            *erreur = entree.errorString();
            return false;
        }
        if (sortie.write(morceau) != morceau.size()) {
            *erreur = sortie.errorString();
            return false;
        }
    }
    if (!sortie.commit()) {
        *erreur = sortie.errorString();
        return false;
    }
    return true;
}

} // namespace

ListeZip ListerArchive(const QString &archive)
{
    ListeZip liste;
    const QString chemin = QFileInfo(archive).absoluteFilePath();
    // One name per line (control characters come out as "^X"), then the long form for the flags.
    const Execution noms = ExecuterUnzip({QStringLiteral("-Z1"), chemin});
    if (noms.code != 0) {
        liste.code = noms.code;
        liste.description = Echec(archive, noms.code, noms.erreurs);
        return liste;
    }
    const Execution details = ExecuterUnzip({QStringLiteral("-Zs"), chemin});
    if (details.code != 0) {
        liste.code = details.code;
        liste.description = Echec(archive, details.code, details.erreurs);
        return liste;
    }
    // "-rw-r--r--  3.0 unx  1234 tx defN ...": the mode, then "t" or "b", in capitals when encrypted.
    static const QRegularExpression ligneEntree(QStringLiteral(R"(^(\S+)\s+\d+\.\d+\s+\S+\s+\d+\s+([tTbB])\S\s)"));
    QList<EntreeZip> drapeaux;
    for (const QString &ligne : Lignes(details.sortie)) {
        const QRegularExpressionMatch m = ligneEntree.match(ligne);
        if (!m.hasMatch())
            continue;
        EntreeZip entree;
        entree.lien = m.captured(1).startsWith(QLatin1Char('l'));
        entree.chiffree = m.captured(2).at(0).isUpper();
        drapeaux << entree;
    }
    const QStringList lignesNoms = Lignes(noms.sortie);
    if (lignesNoms.size() != drapeaux.size()) {
        liste.code = kDezipListeIllisible;
        liste.description = Echec(archive, liste.code, QStringLiteral("la liste de ses fichiers est incohérente."));
        return liste;
    }
    for (int i = 0; i < drapeaux.size(); ++i) {
        drapeaux[i].nom = lignesNoms[i];
        liste.entrees << drapeaux[i];
    }
    return liste;
}

QString EntreeDangereuse(const EntreeZip &entree)
{
    const QString &nom = entree.nom;
    if (nom.isEmpty())
        return QStringLiteral("une entrée n'a pas de nom");
    if (entree.lien)
        return QStringLiteral("« %1 » est un lien symbolique").arg(nom);
    if (entree.chiffree)
        return QStringLiteral("« %1 » est protégé par un mot de passe").arg(nom);
    static const QRegularExpression lecteur(QStringLiteral("^[A-Za-z]:"));
    if (nom.startsWith(QLatin1Char('/')) || lecteur.match(nom).hasMatch())
        return QStringLiteral("« %1 » est un chemin absolu").arg(nom);
    if (nom.contains(QLatin1Char('\\')))
        return QStringLiteral("« %1 » contient une barre oblique inverse").arg(nom);
    if (nom.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return QStringLiteral("« %1 » sort de son dossier").arg(nom);
    return {};
}

ResultatExtraction ExtraireArchive(const QString &archive, const QList<FichierAttendu> &attendus,
                                   const QuestionEcrasement &question)
{
    ResultatExtraction resultat;
    const ListeZip liste = ListerArchive(archive);
    if (liste.code != 0) {
        resultat.code = liste.code;
        resultat.description = liste.description;
        return resultat;
    }
    for (const EntreeZip &entree : liste.entrees) {
        const QString raison = EntreeDangereuse(entree);
        if (!raison.isEmpty()) {
            resultat.code = kDezipEntreeRefusee;
            resultat.description = Echec(archive, resultat.code, raison + QLatin1Char('.'));
            return resultat;
        }
    }

    QTemporaryDir provisoire;
    if (!provisoire.isValid()) {
        resultat.code = kDezipEcriture;
        resultat.description = Echec(archive, resultat.code, provisoire.errorString());
        return resultat;
    }
    const QString dossierProvisoire = QFileInfo(provisoire.path()).canonicalFilePath();
    const Execution extraction =
        ExecuterUnzip({QStringLiteral("-qq"), QStringLiteral("-o"), QFileInfo(archive).absoluteFilePath(),
                       QStringLiteral("-d"), dossierProvisoire});
    if (extraction.code != 0) {
        resultat.code = extraction.code;
        resultat.description = Echec(archive, extraction.code, extraction.erreurs);
        return resultat;
    }

    for (const FichierAttendu &attendu : attendus) {
        const QFileInfo source(ResoudreSansCasse(dossierProvisoire, attendu.nom));
        if (source.isSymLink() || !source.isFile() ||
            !source.canonicalFilePath().startsWith(dossierProvisoire + QLatin1Char('/'))) {
            resultat.absents << attendu.nom;
            continue;
        }
        const QFileInfo voulu(attendu.destination);
        const QString dossier = voulu.absolutePath();
        QString erreur;
        if (!QDir().mkpath(dossier)) {
            erreur = QStringLiteral("le dossier %1 n'a pas pu être créé.").arg(dossier);
        } else {
            const QString cible = ResoudreSansCasse(dossier, voulu.fileName());
            if (QFileInfo::exists(cible) && question && question(cible) == ReponseEcrasement::Garder) {
                resultat.gardes << cible;
                continue;
            }
            if (CopierEnUneFois(source.filePath(), cible, &erreur)) {
                resultat.extraits << cible;
                continue;
            }
            erreur = QStringLiteral("%1 n'a pas pu être écrit (%2).").arg(cible, erreur);
        }
        resultat.code = kDezipEcriture;
        resultat.description = Echec(archive, resultat.code, erreur);
        return resultat;
    }
    return resultat;
}
