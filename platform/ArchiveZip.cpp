/*
 * Lists zip archives and extracts chosen files from them by running the unzip program and reading
 * its output. Extraction first lists the archive, then checks every entry's name and kind and the
 * announced sizes, and only then reads the wanted entries, one unzip run for each. The bytes go to
 * temporary files that replace their destinations after the last one has been read. Each run
 * passes through ExecuterUnzip(), which applies the time limit and lets a receiver stop it;
 * failures come back as a code and a sentence for the user, with the details logged.
 */
#include "ArchiveZip.h"

#include "AttenteSansSaisie.h"
#include "DossierProgramme.h"
#include "Journal.h"
#include "TailleLisible.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimer>

#include <memory>
#include <unistd.h>
#include <vector>

namespace {

// Applies to each run of unzip, not to a whole extraction.
constexpr int kDelaiUnzipMs = 120000;
// The listing of an archive within its entry count never comes near this.
constexpr qint64 kTailleMaxListe = 8 * 1024 * 1024;

struct Execution {
    int code = 0;
    QByteArray sortie;    // empty when a receiver took it
    QString erreurs;      // unzip's own words, for the log
    bool arretee = false; // the receiver stopped it
};

// Takes what unzip writes, piece by piece; false stops unzip at once.
using Reception = std::function<bool(const QByteArray &morceau)>;

// Runs unzip without a terminal (its own session, stdin closed) so that it can never
// prompt; names come out in UTF-8. Without a receiver the output is kept, up to a bound.
Execution ExecuterUnzip(const QStringList &arguments, const Reception &recevoir = {})
{
    QProcess processus;
    processus.setProgram(QStringLiteral("unzip"));
    processus.setArguments(arguments);
    processus.setStandardInputFile(QProcess::nullDevice());
    // The rest of the environment is kept. UNZIP, UNZIPOPT, ZIPINFO and ZIPINFOOPT can hold
    // default options that unzip would add to the arguments, changing the output parsed below.
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environnement.remove(QStringLiteral("UNZIP"));
    environnement.remove(QStringLiteral("UNZIPOPT"));
    environnement.remove(QStringLiteral("ZIPINFO"));
    environnement.remove(QStringLiteral("ZIPINFOOPT"));
    processus.setProcessEnvironment(environnement);
    processus.setChildProcessModifier([] { ::setsid(); });

    Execution execution;
    // True means go on. Without a receiver the output is gathered up to 8 388 608 bytes; one byte
    // more stops unzip and marks the run as stopped.
    const auto accueillir = [&](const QByteArray &morceau) {
        return recevoir ? recevoir(morceau) : (execution.sortie += morceau).size() <= kTailleMaxListe;
    };
    bool delaiDepasse = false;
    {
        // attendre() lasts until quitter(). The block also ends the timer's life, so it cannot
        // fire once the wait is over.
        AttenteSansSaisie attente;
        QTimer delai;
        delai.setSingleShot(true);
        QObject::connect(&delai, &QTimer::timeout, [&] {
            delaiDepasse = true;
            processus.kill();
        });
        QObject::connect(&processus, &QProcess::readyReadStandardOutput, [&] {
            // Output may still arrive between kill() and the end of the process; the receiver must
            // not be called again after it said stop.
            if (execution.arretee)
                return;
            if (!accueillir(processus.readAllStandardOutput())) {
                execution.arretee = true;
                processus.kill();
            }
        });
        QObject::connect(&processus, &QProcess::finished, [&attente] { attente.quitter(); });
        // A program that cannot start never emits finished, so the wait has to end here. A crash,
        // which is also how kill() shows, is followed by finished.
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
        execution.erreurs = processus.errorString();
        return execution;
    }
    // Takes what was still in the buffer when the process ended; without it the end of a listing
    // or of a file could be lost.
    if (!execution.arretee) {
        const QByteArray reste = processus.readAllStandardOutput();
        if (!reste.isEmpty() && !accueillir(reste))
            execution.arretee = true;
    }
    execution.erreurs = QString::fromUtf8(processus.readAllStandardError()).trimmed();
    // The order matters: a run killed for its time or by its receiver also ends abnormally, and
    // would otherwise be reported as a program that is absent or crashed.
    if (delaiDepasse)
        execution.code = kDezipDelai;
    else if (execution.arretee)
        execution.code = 0; // the caller knows why it stopped
    else if (processus.exitStatus() != QProcess::NormalExit)
        execution.code = kDezipProgrammeAbsent;
    else
        execution.code = processus.exitCode();
    return execution;
}

// The final line break leaves an empty last element, which is dropped: "a\nb\n" gives a and b.
// Empty lines elsewhere stay, since ListerArchive() pairs names by position.
QStringList Lignes(const QByteArray &sortie)
{
    QStringList lignes = QString::fromUtf8(sortie).split(QLatin1Char('\n'));
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    return lignes;
}

// The user's sentence for a failure of the archive: its file name, what went wrong, what
// to do. unzip's words and the full path go to the log.
QString Echec(const QString &archive, int code, const QString &raison, const QString &detail = {})
{
    const QString nom = QFileInfo(archive).fileName();
    QString description;
    // Only the refusals and the write failures show "raison" to the user. Other codes, unzip's own
    // exit codes among them, get the general sentence, and the reason goes to the log alone.
    switch (code) {
    case kDezipProgrammeAbsent:
        description = QStringLiteral("L'archive %1 n'a pas pu être ouverte : le programme unzip est absent ou s'est "
                                     "arrêté. Installez le paquet unzip puis recommencez.")
                          .arg(nom);
        break;
    case kDezipDelai:
        description = QStringLiteral("L'archive %1 n'a pas été ouverte : sa lecture a duré trop longtemps.").arg(nom);
        break;
    case kDezipEntreeRefusee:
    case kDezipTropVolumineuse:
    case kDezipTailleFausse:
        description = QStringLiteral("L'archive %1 a été refusée : %2. Rien n'en a été extrait.").arg(nom, raison);
        break;
    case kDezipEcriture:
        description = QStringLiteral("L'archive %1 n'a pas pu être extraite : %2").arg(nom, raison);
        break;
    default:
        description = QStringLiteral("L'archive %1 est illisible ou endommagée : téléchargez-la à nouveau ou "
                                     "choisissez-en une autre.")
                          .arg(nom);
        break;
    }
    qCWarning(lcPlateforme).noquote() << QStringLiteral("Archive %1 (code %2) : %3 %4")
                                             .arg(QDir::toNativeSeparators(QFileInfo(archive).absoluteFilePath()))
                                             .arg(code)
                                             .arg(raison, detail)
                                             .trimmed();
    return description;
}

// unzip reads the names it is given as patterns: each of its wildcard characters is put in
// a set of its own so that the name stands for itself only. A leading "-" goes in a set too:
// unzip would read the name as an option ("-x" then excludes nothing and every entry comes
// out), and it knows neither "--" nor a "./" form.
QString NomLitteral(const QString &nom)
{
    // "-a*[1].txt" becomes "[-]a[*][[]1].txt". A "]" needs no set of its own once the "[" before
    // it has one, and a "-" further on is an ordinary character.
    QString litteral;
    litteral.reserve(nom.size() + 8);
    for (qsizetype i = 0; i < nom.size(); ++i) {
        const QChar c = nom[i];
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('[') ||
            (i == 0 && c == QLatin1Char('-')))
            litteral += QLatin1Char('[') + c + QLatin1Char(']');
        else
            litteral += c;
    }
    return litteral;
}

// An entry read out into the file that will take its destination's place.
struct Sortie {
    QString cible;
    std::unique_ptr<QSaveFile> fichier;
};

} // namespace

// Builds the entries from two listings: the first gives the names, the second the mode, size and
// encryption, paired by position. On failure the entries are emptied and the code is not 0.
ListeZip ListerArchive(const QString &archive)
{
    ListeZip liste;
    // An absolute path starts with "/", so unzip cannot take an archive name that begins with "-"
    // for an option.
    const QString chemin = QFileInfo(archive).absoluteFilePath();
    const auto echec = [&](int code, const QString &raison, const QString &detail = {}) {
        liste.code = code;
        liste.description = Echec(archive, code, raison, detail);
        liste.entrees.clear();
        return liste;
    };
    // One name per line (control characters come out as "^X"), then the long form for the
    // kinds, flags and sizes.
    const Execution noms = ExecuterUnzip({QStringLiteral("-Z1"), chemin});
    // Tested before the code, which is 0 for a run stopped by the output bound.
    if (noms.arretee)
        return echec(kDezipTropVolumineuse, QStringLiteral("elle contient beaucoup trop de fichiers"));
    if (noms.code != 0)
        return echec(noms.code, QStringLiteral("liste des fichiers"), noms.erreurs);
    const Execution details = ExecuterUnzip({QStringLiteral("-Zs"), chemin});
    if (details.arretee)
        return echec(kDezipTropVolumineuse, QStringLiteral("elle contient beaucoup trop de fichiers"));
    if (details.code != 0)
        return echec(details.code, QStringLiteral("détail des fichiers"), details.erreurs);
    // "-rw-r--r--  3.0 unx     1234 tx defN ...": the mode, the expanded size, then "t" or
    // "b", in capitals when encrypted.
    static const QRegularExpression ligneEntree(QStringLiteral(R"(^(\S+)\s+\d+\.\d+\s+\S+\s+(\d+)\s+([tTbB])\S\s)"));
    QList<EntreeZip> drapeaux;
    // Lines of another form, such as the heading and the totals, do not match and are passed over.
    for (const QString &ligne : Lignes(details.sortie)) {
        const QRegularExpressionMatch m = ligneEntree.match(ligne);
        if (!m.hasMatch())
            continue;
        EntreeZip entree;
        // The kind is the mode's first letter, as "ls -l" writes it. Archives of other
        // systems write "-" or "d" there, and a Unix mode without a kind "?": unzip makes
        // files of those.
        entree.mode = m.captured(1);
        const QChar genre = entree.mode.at(0);
        entree.dossier = genre == QLatin1Char('d');
        entree.lien = genre == QLatin1Char('l');
        entree.special = QStringLiteral("pcbs").contains(genre);
        bool ok = false;
        entree.taille = m.captured(2).toLongLong(&ok);
        // The expression lets only digits through, so this fails for a number too large for 64
        // bits.
        if (!ok)
            return echec(kDezipListeIllisible, QStringLiteral("taille illisible : %1").arg(ligne));
        entree.chiffree = m.captured(3).at(0).isUpper();
        drapeaux << entree;
    }
    const QStringList lignesNoms = Lignes(noms.sortie);
    // With different counts, a name could receive the size or the kind of another entry and the
    // checks would judge the wrong one; the archive is refused instead.
    if (lignesNoms.size() != drapeaux.size())
        return echec(kDezipListeIllisible, QStringLiteral("les deux listes des fichiers diffèrent"));
    for (int i = 0; i < drapeaux.size(); ++i) {
        drapeaux[i].nom = lignesNoms[i];
        liste.entrees << drapeaux[i];
    }
    return liste;
}

// Returns the reason to refuse the entry, or an empty string if there is none. The name is tested
// first because the other sentences quote it.
QString EntreeDangereuse(const EntreeZip &entree)
{
    const QString &nom = entree.nom;
    if (nom.isEmpty())
        return QStringLiteral("une entrée n'a pas de nom");
    if (entree.lien)
        return QStringLiteral("« %1 » est un lien symbolique").arg(nom);
    if (entree.special) {
        const QChar genre = entree.mode.at(0);
        const QString quoi = genre == QLatin1Char('p')   ? QStringLiteral("un tube nommé")
                             : genre == QLatin1Char('s') ? QStringLiteral("une prise de communication (socket)")
                                                         : QStringLiteral("un périphérique");
        return QStringLiteral("« %1 » est %2, ni un fichier ni un dossier").arg(nom, quoi);
    }
    // unzip runs with its input closed and so cannot ask for a password.
    if (entree.chiffree)
        return QStringLiteral("« %1 » est protégé par un mot de passe").arg(nom);
    static const QRegularExpression lecteur(QStringLiteral("^[A-Za-z]:"));
    if (nom.startsWith(QLatin1Char('/')) || lecteur.match(nom).hasMatch())
        return QStringLiteral("« %1 » est un chemin absolu").arg(nom);
    if (nom.contains(QLatin1Char('\\')))
        return QStringLiteral("« %1 » contient une barre oblique inverse").arg(nom);
    // Compares whole parts of the path: "a/../b" is refused, while "a..b" is an ordinary name.
    if (nom.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return QStringLiteral("« %1 » sort de son dossier").arg(nom);
    return {};
}

// Returns the reason to refuse the archive, or an empty string. The limits themselves are allowed:
// with a total of 100, sizes 60 and 40 pass and one more byte is refused. Folders count as
// entries. The sum is tested after each addition, so it never exceeds its limit by more than one
// entry.
QString ArchiveHorsLimites(const ListeZip &liste, const LimitesArchive &limites)
{
    if (liste.entrees.size() > limites.nombreEntrees)
        return QStringLiteral("elle contient %1 fichiers, au plus %2 sont admis")
            .arg(liste.entrees.size())
            .arg(limites.nombreEntrees);
    qint64 total = 0;
    for (const EntreeZip &entree : liste.entrees) {
        if (entree.taille > limites.tailleEntree)
            return QStringLiteral("« %1 » ferait %2 une fois décompressé, au plus %3 sont admis")
                .arg(entree.nom, TailleLisible(entree.taille), TailleLisible(limites.tailleEntree));
        total += entree.taille;
        if (total > limites.tailleTotale)
            return QStringLiteral("son contenu ferait plus de %1 une fois décompressé")
                .arg(TailleLisible(limites.tailleTotale));
    }
    return {};
}

// Extracts the entries named in "attendus". The whole archive is checked first, so one refused
// entry stops everything, even if it was not asked for. A return before the commits destroys the
// open QSaveFile objects, which drops their temporary files and leaves the destinations as they
// were.
ResultatExtraction ExtraireArchive(const QString &archive, const QList<FichierAttendu> &attendus,
                                   const LimitesArchive &limites, const QuestionEcrasement &question)
{
    ResultatExtraction resultat;
    const auto echec = [&](int code, const QString &raison, const QString &detail = {}) {
        resultat.code = code;
        resultat.description = Echec(archive, code, raison, detail);
        resultat.extraits.clear();
        resultat.gardes.clear();
        return resultat;
    };
    const ListeZip liste = ListerArchive(archive);
    if (liste.code != 0) {
        resultat.code = liste.code;
        resultat.description = liste.description;
        return resultat;
    }
    for (const EntreeZip &entree : liste.entrees)
        if (const QString raison = EntreeDangereuse(entree); !raison.isEmpty())
            return echec(kDezipEntreeRefusee, raison);
    if (const QString raison = ArchiveHorsLimites(liste, limites); !raison.isEmpty())
        return echec(kDezipTropVolumineuse, raison);

    // Each wanted entry is read out into a file beside its destination; the files take
    // their places only once every one of them is complete.
    std::vector<Sortie> sorties;
    const QString chemin = QFileInfo(archive).absoluteFilePath();
    for (const FichierAttendu &attendu : attendus) {
        const EntreeZip *trouvee = nullptr;
        // The first file whose name matches, whatever the case, is taken; folders are not
        // considered.
        for (const EntreeZip &entree : liste.entrees)
            if (!entree.dossier && entree.nom.compare(attendu.nom, Qt::CaseInsensitive) == 0) {
                trouvee = &entree;
                break;
            }
        // An entry the archive does not have is no failure: its name is reported in "absents" and
        // the others go on.
        if (!trouvee) {
            resultat.absents << attendu.nom;
            continue;
        }
        const QFileInfo voulu(attendu.destination);
        const QString dossier = voulu.absolutePath();
        if (!QDir().mkpath(dossier))
            return echec(kDezipEcriture,
                         QStringLiteral("le dossier %1 n'a pas pu être créé.").arg(QDir(dossier).dirName()));
        const QString cible = ResoudreSansCasse(dossier, voulu.fileName());
        if (QFileInfo(cible).isDir())
            return echec(kDezipEcriture, QStringLiteral("%1 est un dossier.").arg(voulu.fileName()));
        // Asked before anything is read, so a file the user keeps costs no run of unzip. Without a
        // question function, existing files are replaced.
        if (QFileInfo::exists(cible) && question && question(cible) == ReponseEcrasement::Garder) {
            resultat.gardes << cible;
            continue;
        }
        Sortie sortie{cible, std::make_unique<QSaveFile>(cible)};
        if (!sortie.fichier->open(QIODevice::WriteOnly))
            return echec(kDezipEcriture, QStringLiteral("le fichier %1 n'a pas pu être créé.").arg(voulu.fileName()),
                         sortie.fichier->errorString());

        qint64 ecrits = 0;
        bool ecritureRatee = false;
        QSaveFile &fichier = *sortie.fichier;
        const qint64 annoncee = trouvee->taille;
        // "-p" sends the entry's content to the output, where the receiver writes it to the
        // temporary file; unzip itself creates no file.
        const Execution lecture =
            ExecuterUnzip({QStringLiteral("-p"), QStringLiteral("-qq"), chemin, NomLitteral(trouvee->nom)},
                          [&](const QByteArray &morceau) {
                              ecrits += morceau.size();
                              // Tested before the write, so the temporary file never grows beyond
                              // the size that passed the limits.
                              if (ecrits > annoncee)
                                  return false;
                              if (fichier.write(morceau) != morceau.size()) {
                                  ecritureRatee = true;
                                  return false;
                              }
                              return true;
                          });
        // Comes before the size test: a failed write also stops the run, and would be reported as
        // a false size.
        if (ecritureRatee)
            return echec(kDezipEcriture, QStringLiteral("le fichier %1 n'a pas pu être écrit.").arg(voulu.fileName()),
                         fichier.errorString());
        // Also catches an entry that is too short: 100 bytes announced and 80 read with code 0 is
        // refused. If unzip reports an error of its own, the next test gives that code instead.
        if (lecture.arretee || (lecture.code == 0 && ecrits != annoncee))
            return echec(kDezipTailleFausse,
                         QStringLiteral("« %1 » ne fait pas la taille qu'elle annonce").arg(trouvee->nom),
                         QStringLiteral("%1 octets annoncés, %2 lus").arg(annoncee).arg(ecrits));
        if (lecture.code != 0)
            return echec(lecture.code, QStringLiteral("extraction de « %1 »").arg(trouvee->nom), lecture.erreurs);
        sorties.push_back(std::move(sortie));
    }
    // The destinations change only from here on: each commit() puts one temporary file in its
    // place.
    for (Sortie &sortie : sorties) {
        if (!sortie.fichier->commit())
            return echec(kDezipEcriture,
                         QStringLiteral("le fichier %1 n'a pas pu être écrit.").arg(QFileInfo(sortie.cible).fileName()),
                         sortie.fichier->errorString());
        resultat.extraits << sortie.cible;
    }
    return resultat;
}
