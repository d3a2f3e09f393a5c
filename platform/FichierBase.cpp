#include "FichierBase.h"

#include "Connexion.h"
#include "Journal.h"
#include "RaisonsSysteme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Another program's lock is waited for this long at most (milliseconds).
constexpr int kAttenteExamen = 250;
constexpr int kAttenteCopie = 1000;

QByteArray nomSysteme(const QString &chemin) { return QFile::encodeName(chemin); }

// One private connection, closed with its scope; never one of the shared connections.
class Poignee {
public:
    Poignee() = default;
    Poignee(const Poignee &) = delete;
    Poignee &operator=(const Poignee &) = delete;
    ~Poignee() { fermer(); }

    int ouvrir(const QString &chemin, int drapeaux)
    {
        const int rc = sqlite3_open_v2(nomSysteme(chemin).constData(), &db, drapeaux | SQLITE_OPEN_NOMUTEX, nullptr);
        if (db)
            sqlite3_extended_result_codes(db, 1);
        return rc;
    }
    int executer(const char *sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    // First column of the first row of a statement; rc receives the statement's result.
    QString premier(const char *sql, int *rc)
    {
        sqlite3_stmt *instruction = nullptr;
        *rc = sqlite3_prepare_v2(db, sql, -1, &instruction, nullptr);
        QString texte;
        if (*rc == SQLITE_OK) {
            *rc = sqlite3_step(instruction);
            if (*rc == SQLITE_ROW) {
                texte = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(instruction, 0)));
                *rc = SQLITE_OK;
            } else if (*rc == SQLITE_DONE) {
                *rc = SQLITE_OK;
            }
        }
        sqlite3_finalize(instruction);
        return texte;
    }
    void fermer()
    {
        if (db)
            sqlite3_close_v2(db);
        db = nullptr;
    }

    sqlite3 *db = nullptr;
};

// What a check's report says, in the program's words, empty when it says nothing a user can
// read: SQLite's own lines ("Page 12: btreeInitPage() returns error code 11") go to the log.
QString defautEnClair(const QString &rapport)
{
    qCWarning(lcPlateforme).noquote() << "contrôle de SQLite :" << rapport.left(2000);
    static const QRegularExpression page(QStringLiteral(R"((?:^|\W)[Pp]age (\d+))"));
    const QStringList lignes = rapport.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &ligne : lignes) {
        if (ligne.startsWith(QLatin1String("***")))
            continue;
        if (ligne.contains(QLatin1String("never used")) || ligne.startsWith(QLatin1String("Freelist")) ||
            ligne.startsWith(QLatin1String("Fragmentation")))
            return QStringLiteral("l'espace libre du fichier est mal compté");
        if (ligne.contains(QLatin1String(" index ")) || ligne.endsWith(QLatin1String(" index")))
            return QStringLiteral("un index ne correspond plus à sa table");
        if (const QRegularExpressionMatch m = page.match(ligne); m.hasMatch())
            return QStringLiteral("la page %1 est abîmée").arg(m.captured(1));
        return {};
    }
    return {};
}

// "le fichier est endommagé" and what the report says of it.
QString fichierEndommage(const QString &rapport, const QString &endommage = QStringLiteral("le fichier est endommagé"))
{
    const QString defaut = defautEnClair(rapport);
    return defaut.isEmpty() ? endommage : QStringLiteral("%1 (%2)").arg(endommage, defaut);
}

bool verrouille(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

// The reason of an SQLite failure, in the program's words: the system's own reason where the
// disk failed, otherwise the connections' texts.
QString raisonSqlite(int rc, sqlite3 *db)
{
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FULL:
    case SQLITE_PERM:
    case SQLITE_AUTH: break; // the connections' own texts say it all
    case SQLITE_READONLY:
        if (rc == SQLITE_READONLY_ROLLBACK)
            return QStringLiteral("une écriture interrompue ne peut pas y être annulée (fichier en lecture seule)");
        break;
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
        if (const int systeme = db ? sqlite3_system_errno(db) : 0; systeme != 0)
            return RaisonSysteme(systeme);
        return QStringLiteral("erreur de lecture ou d'écriture sur le disque");
    default:
        // SQLite's own words go to the log; the user reads the program's.
        qCWarning(lcPlateforme).noquote()
            << "SQLite :" << (db ? TexteSqliteBrut(db) : QString::fromUtf8(sqlite3_errstr(rc)));
        break;
    }
    return TexteCodeSqlite(rc, db);
}

// Why a connection's file fails its integrity check, empty when it passes; a failure before
// the check (rc) is the reason instead. endommage names the damaged file.
QString defautIntegrite(Poignee &base, int rc, const QString &endommage = QStringLiteral("le fichier est endommagé"))
{
    const QString verification = rc == SQLITE_OK ? base.premier("PRAGMA integrity_check(1)", &rc) : QString();
    if (rc != SQLITE_OK)
        return raisonSqlite(rc, base.db);
    return verification == QLatin1String("ok") ? QString() : fichierEndommage(verification, endommage);
}

EtatFichierBase etatDe(int rc)
{
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return EtatFichierBase::Verrouillee;
    case SQLITE_NOTADB: return EtatFichierBase::PasUneBase;
    case SQLITE_CORRUPT: return EtatFichierBase::Endommagee;
    default: return EtatFichierBase::Illisible;
    }
}

QString cheminCanonique(const QString &chemin)
{
    const QFileInfo info(chemin);
    if (info.exists())
        return info.canonicalFilePath();
    const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (!parent.isEmpty())
        return parent + QLatin1Char('/') + info.fileName();
    return info.absoluteFilePath();
}

// What the temporary files are for: a copy on its way, or an old file being kept.
enum class Provisoire { Copie, Garde };

// The temporary file a copy is written to, beside its target so that the rename stays on
// one disk; removed with its journals unless it was renamed into place. Its name tells it
// is ours and which process made it: ".<name>.cinelarix-<kind>-<process>-XXXXXX", so that
// one left by a process that was stopped is found and removed (NettoyerProvisoiresAbandonnes).
class FichierProvisoire {
public:
    FichierProvisoire(const QString &dossier, const QString &nom, Provisoire genre = Provisoire::Copie)
    {
        QByteArray modele =
            nomSysteme(dossier + QStringLiteral("/.") + nom +
                       QStringLiteral(".cinelarix-%1-%2-XXXXXX")
                           .arg(genre == Provisoire::Garde ? QStringLiteral("garde") : QStringLiteral("copie"))
                           .arg(qint64(::getpid())));
        const int fd = ::mkstemp(modele.data());
        if (fd < 0) {
            m_erreur = errno;
            return;
        }
        ::close(fd);
        m_chemin = QFile::decodeName(modele);
    }
    ~FichierProvisoire()
    {
        if (m_chemin.isEmpty() || m_garde)
            return;
        for (const char *suffixe : {"", "-journal", "-wal", "-shm"})
            QFile::remove(m_chemin + QLatin1String(suffixe));
    }
    QString chemin() const { return m_chemin; }
    int erreur() const { return m_erreur; }
    void garder() { m_garde = true; }

private:
    QString m_chemin;
    int m_erreur = 0;
    bool m_garde = false;
};

// A second name for the file chemin, in the place of the empty file provisoire: a hard link
// when the disk allows one, otherwise a copy of the bytes (the file is held, nothing writes it).
bool secondNom(const QString &chemin, const FichierProvisoire &provisoire, QString *raison)
{
    QFile::remove(provisoire.chemin());
    if (::link(nomSysteme(chemin).constData(), nomSysteme(provisoire.chemin()).constData()) == 0)
        return true;
    if (QFile::copy(chemin, provisoire.chemin()))
        return true;
    return Echec(raison, QStringLiteral("l'ancien fichier ne peut pas être gardé (%1)").arg(RaisonSysteme(errno)));
}

// nouveau renamed over destination (a real file or none, never a link). The file replaced
// is held while it goes: no other program is in the middle of a write, and an interrupted
// write of its own is rolled back before the rename, so its journal can never be applied to
// the new file. With garde, the replaced file stays under that name.
bool remplacerPar(const QString &nouveau, const QString &destination, const QString &garde, QString *raison)
{
    const bool remplace = QFileInfo::exists(destination);
    Poignee ancienne;
    if (remplace) {
        int rc = ancienne.ouvrir(destination, SQLITE_OPEN_READWRITE);
        if (rc == SQLITE_OK) {
            if (ancienne.premier("PRAGMA journal_mode", &rc).compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0)
                ancienne.executer("PRAGMA wal_checkpoint(TRUNCATE)");
            rc = ancienne.executer("BEGIN EXCLUSIVE");
        }
        if (verrouille(rc))
            return Echec(raison, QStringLiteral("la destination est utilisée par un autre programme"));
        if ((rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT) {
            // Not a database, or too damaged to hold: no program writes it, its journals are leftovers.
            ancienne.fermer();
            for (const char *suffixe : {"-journal", "-wal", "-shm"})
                QFile::remove(destination + QLatin1String(suffixe));
        } else if (rc != SQLITE_OK) {
            return Echec(
                raison,
                QStringLiteral("la destination ne peut pas être remplacée (%1)").arg(raisonSqlite(rc, ancienne.db)));
        }
    }
    std::optional<FichierProvisoire> copieGardee;
    if (remplace && !garde.isEmpty()) {
        const QFileInfo info(garde);
        copieGardee.emplace(info.absolutePath(), info.fileName(), Provisoire::Garde);
        if (copieGardee->chemin().isEmpty())
            return Echec(raison, QStringLiteral("l'ancien fichier ne peut pas être gardé (%1)")
                                     .arg(RaisonSysteme(copieGardee->erreur())));
        if (!secondNom(destination, *copieGardee, raison))
            return false;
    }
    if (std::rename(nomSysteme(nouveau).constData(), nomSysteme(destination).constData()) != 0)
        return Echec(raison,
                     QStringLiteral("la destination ne peut pas être remplacée (%1)").arg(RaisonSysteme(errno)));
    if (ancienne.db)
        ancienne.executer("ROLLBACK");
    if (copieGardee) {
        // The new file is in place: an old file kept under a temporary name is better than none.
        if (std::rename(nomSysteme(copieGardee->chemin()).constData(), nomSysteme(garde).constData()) == 0)
            copieGardee->garder();
        else
            qCWarning(lcPlateforme) << "l'ancien fichier n'a pas pu être renommé en" << garde;
    }
    return true;
}

// The file a copy or a replacement writes: cible, or the file a link there names. Refused,
// with the reason: a link to nothing, the source itself, a target that is not a file or that
// is read-only.
bool destinationReelle(const QString &source, const QString &cible, QString *destination, QString *raison)
{
    *destination = QFileInfo(cible).absoluteFilePath();
    const QFileInfo infoCible(*destination);
    if (infoCible.isSymLink()) {
        if (!infoCible.exists())
            return Echec(raison, QStringLiteral("la destination est un lien vers %1, qui est introuvable")
                                     .arg(infoCible.symLinkTarget()));
        *destination = infoCible.canonicalFilePath();
    }
    if (MemeFichier(source, *destination))
        return Echec(raison, QStringLiteral("la source et la destination sont le même fichier"));
    if (QFileInfo::exists(*destination) && !QFileInfo(*destination).isFile())
        return Echec(raison, QStringLiteral("la destination n'est pas un fichier"));
    if (QFileInfo::exists(*destination) && FichierEnLectureSeule(*destination))
        return Echec(raison, QStringLiteral("la destination est en lecture seule"));
    return true;
}

} // namespace

ExamenFichierBase ExaminerFichierBase(const QString &chemin, Verification verification)
{
    ExamenFichierBase e;
    auto etat = [&e](EtatFichierBase valeur, const QString &raison) {
        e.etat = valeur;
        e.raison = raison;
        return e;
    };
    const QFileInfo info(chemin);
    if (!info.exists()) {
        struct stat s {};
        if (info.isSymLink() && ::stat(nomSysteme(chemin).constData(), &s) != 0 && errno == ELOOP) {
            // Links that lead back to themselves: no target to name, the path goes to the log.
            qCWarning(lcPlateforme).noquote() << "lien sans fin :" << chemin << "->" << info.symLinkTarget();
            return etat(EtatFichierBase::LienCasse, QStringLiteral("c'est un lien qui ne mène nulle part"));
        }
        if (info.isSymLink())
            return etat(EtatFichierBase::LienCasse,
                        QStringLiteral("c'est un lien vers %1, qui est introuvable").arg(info.symLinkTarget()));
        return etat(EtatFichierBase::Absente, QStringLiteral("le fichier est introuvable"));
    }
    if (!info.isFile())
        return etat(EtatFichierBase::PasUnFichier, QStringLiteral("ce n'est pas un fichier"));
    if (!info.isReadable())
        return etat(EtatFichierBase::Illisible, RaisonSysteme(EACCES));
    e.lectureSeule = FichierEnLectureSeule(chemin);
    if (info.size() == 0)
        return etat(EtatFichierBase::Vide, QStringLiteral("le fichier est vide (0 octet)"));

    Poignee base;
    // Read-write when allowed, so that SQLite can roll back an interrupted write.
    int rc = base.ouvrir(chemin, e.lectureSeule ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    if (rc != SQLITE_OK)
        return etat(etatDe(rc), raisonSqlite(rc, base.db));
    sqlite3_busy_timeout(base.db, kAttenteExamen);
    const char *examen = verification == Verification::Complete ? "PRAGMA integrity_check(1)"
                         : verification == Verification::Rapide ? "PRAGMA quick_check(1)"
                                                                : "PRAGMA schema_version";
    QString resultat = base.premier(examen, &rc);
    if (verification == Verification::Ouverture && rc == SQLITE_OK)
        resultat = QStringLiteral("ok");
    if (rc != SQLITE_OK)
        return etat(etatDe(rc), raisonSqlite(rc, base.db));
    if (resultat != QLatin1String("ok"))
        return etat(EtatFichierBase::Endommagee, fichierEndommage(resultat));
    if (!e.lectureSeule) {
        // Readers leave the file free; a writer of another program does not.
        rc = base.executer("BEGIN IMMEDIATE");
        if (rc == SQLITE_OK)
            base.executer("ROLLBACK");
        else if (verrouille(rc))
            return etat(EtatFichierBase::Verrouillee, raisonSqlite(rc, base.db));
    }
    return e;
}

QByteArray EmpreinteFichierBase(const QString &chemin)
{
    for (const char *suffixe : {"-journal", "-wal"})
        if (QFileInfo::exists(chemin + QLatin1String(suffixe)))
            return {};
    // Looked at, never opened: closing a descriptor of the file would drop the locks that
    // this process's connections hold on it.
    struct stat s {};
    if (::stat(nomSysteme(chemin).constData(), &s) != 0 || !S_ISREG(s.st_mode))
        return {};
    return QByteArray::number(quint64(s.st_dev)) + ' ' + QByteArray::number(quint64(s.st_ino)) + ' ' +
           QByteArray::number(qint64(s.st_size)) + ' ' + QByteArray::number(qint64(s.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qint64(s.st_mtim.tv_nsec)) + ' ' + QByteArray::number(qint64(s.st_ctim.tv_sec)) + '.' +
           QByteArray::number(qint64(s.st_ctim.tv_nsec));
}

bool MemeFichier(const QString &a, const QString &b)
{
    struct stat sa {};
    struct stat sb {};
    if (::stat(nomSysteme(a).constData(), &sa) == 0 && ::stat(nomSysteme(b).constData(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return cheminCanonique(a) == cheminCanonique(b);
}

namespace {

bool ProcessusVivant(qint64 processus)
{
    if (processus <= 0 || processus == qint64(::getpid()))
        return true;
    // No signal is sent: only whether the process exists (one of another account answers EPERM).
    return ::kill(pid_t(processus), 0) == 0 || errno != ESRCH;
}

} // namespace

int NettoyerProvisoiresAbandonnes(const QString &dossier)
{
    static const QRegularExpression provisoire(
        QStringLiteral(R"re(^\.(.+)\.cinelarix-(copie|garde)-(\d+)-[A-Za-z0-9]{6}(-journal|-wal|-shm)?$)re"));
    const QDir repertoire(dossier);
    int traites = 0;
    const QStringList noms = repertoire.entryList({QStringLiteral(".*.cinelarix-*")},
                                                  QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &nom : noms) {
        const QRegularExpressionMatch m = provisoire.match(nom);
        if (!m.hasMatch() || ProcessusVivant(m.captured(3).toLongLong()))
            continue;
        const QString chemin = repertoire.filePath(nom);
        // An old file that was being kept goes to its name, when nothing took it meanwhile.
        if (m.captured(2) == QLatin1String("garde") && m.captured(4).isEmpty()) {
            const QString garde = repertoire.filePath(m.captured(1));
            if (!QFileInfo::exists(garde) && !QFileInfo(garde).isSymLink() &&
                std::rename(nomSysteme(chemin).constData(), nomSysteme(garde).constData()) == 0) {
                qCInfo(lcPlateforme).noquote() << "fichier gardé remis sous son nom :" << garde;
                ++traites;
                continue;
            }
        }
        if (QFile::remove(chemin)) {
            qCInfo(lcPlateforme).noquote() << "fichier provisoire abandonné supprimé :" << chemin;
            ++traites;
        }
    }
    return traites;
}

QString CreerFichierProvisoire(const QString &dossier, const QString &nom, QString *raison)
{
    FichierProvisoire provisoire(dossier, nom);
    if (provisoire.chemin().isEmpty()) {
        Echec(raison,
              QStringLiteral("le dossier refuse un nouveau fichier (%1)").arg(RaisonSysteme(provisoire.erreur())));
        return {};
    }
    provisoire.garder();
    return provisoire.chemin();
}

bool CopierFichierBase(const QString &source, const QString &cible, QString *raison)
{
    // The reasons name the source or the destination, never repeat their paths.
    if (!QFileInfo(source).isFile())
        return Echec(raison, QStringLiteral("la source est introuvable"));
    QString destination;
    if (!destinationReelle(source, cible, &destination, raison))
        return false;
    const bool remplace = QFileInfo::exists(destination);
    const QString dossier = QFileInfo(destination).absolutePath();
    if (!QFileInfo(dossier).isDir())
        return Echec(raison, QStringLiteral("le dossier de destination est introuvable"));

    // What an earlier copy into this folder left when it was stopped goes first.
    NettoyerProvisoiresAbandonnes(dossier);
    FichierProvisoire provisoire(dossier, QFileInfo(destination).fileName());
    if (provisoire.chemin().isEmpty())
        return Echec(raison, QStringLiteral("le dossier de destination refuse un nouveau fichier (%1)")
                                 .arg(RaisonSysteme(provisoire.erreur())));
    {
        Poignee depart, arrivee;
        auto lectureImpossible = [raison, &depart](int rc) {
            return Echec(raison,
                         QStringLiteral("la source ne peut pas être lue (%1)").arg(raisonSqlite(rc, depart.db)));
        };
        auto ecritureImpossible = [raison, &arrivee](int rc) {
            return Echec(raison,
                         QStringLiteral("la copie ne peut pas être écrite (%1)").arg(raisonSqlite(rc, arrivee.db)));
        };
        int rc = depart.ouvrir(source, FichierEnLectureSeule(source) ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
        if (rc != SQLITE_OK)
            return lectureImpossible(rc);
        sqlite3_busy_timeout(depart.db, kAttenteCopie);
        rc = arrivee.ouvrir(provisoire.chemin(), SQLITE_OPEN_READWRITE);
        if (rc != SQLITE_OK)
            return ecritureImpossible(rc);
        sqlite3_backup *copie = sqlite3_backup_init(arrivee.db, "main", depart.db, "main");
        if (!copie)
            return ecritureImpossible(sqlite3_extended_errcode(arrivee.db));
        rc = sqlite3_backup_step(copie, -1);
        sqlite3_backup_finish(copie);
        if (rc != SQLITE_DONE) {
            // A failure of the reading is the source's, one of the writing the copy's; the copy
            // is a new file of ours, so a damaged page can only come from the source.
            const int rcDepart = sqlite3_extended_errcode(depart.db);
            if (verrouille(rc) || (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB)
                return lectureImpossible(rc);
            if (rcDepart != SQLITE_OK && rcDepart != SQLITE_DONE && rcDepart != SQLITE_ROW)
                return lectureImpossible(rcDepart);
            return ecritureImpossible(rc);
        }
        // The copy is the source page for page: a copy that fails its check tells a damaged source.
        const QString defaut = defautIntegrite(arrivee, SQLITE_OK, QStringLiteral("la source est endommagée"));
        if (!defaut.isEmpty())
            return Echec(raison, defaut);
    }
    QFile::setPermissions(provisoire.chemin(), remplace ? QFile::permissions(destination)
                                                        : QFile::permissions(source) | QFileDevice::WriteOwner);
    if (!remplacerPar(provisoire.chemin(), destination, QString(), raison))
        return false;
    provisoire.garder();
    return true;
}

QString CompacterFichierBase(const QString &source, QString *raison)
{
    auto echec = [raison](const QString &texte) {
        if (raison)
            *raison = texte;
        return QString();
    };
    const QFileInfo info(source);
    if (!info.isFile())
        return echec(QStringLiteral("la source est introuvable"));
    // Beside the file itself (a link's target), so that it can take its place in one rename.
    const QFileInfo reel(info.canonicalFilePath());
    FichierProvisoire provisoire(reel.absolutePath(), reel.fileName());
    if (provisoire.chemin().isEmpty())
        return echec(
            QStringLiteral("le dossier refuse un nouveau fichier (%1)").arg(RaisonSysteme(provisoire.erreur())));
    {
        Poignee depart;
        int rc = depart.ouvrir(source, FichierEnLectureSeule(source) ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
        if (rc != SQLITE_OK)
            return echec(QStringLiteral("la source ne peut pas être lue (%1)").arg(raisonSqlite(rc, depart.db)));
        sqlite3_busy_timeout(depart.db, kAttenteCopie);
        sqlite3_stmt *instruction = nullptr;
        rc = sqlite3_prepare_v2(depart.db, "VACUUM INTO ?", -1, &instruction, nullptr);
        if (rc == SQLITE_OK) {
            const QByteArray cible = nomSysteme(provisoire.chemin());
            sqlite3_bind_text(instruction, 1, cible.constData(), int(cible.size()), SQLITE_TRANSIENT);
            rc = sqlite3_step(instruction);
            if (rc == SQLITE_DONE)
                rc = SQLITE_OK;
            else
                rc = sqlite3_extended_errcode(depart.db);
        }
        sqlite3_finalize(instruction);
        if (rc != SQLITE_OK)
            return echec(QStringLiteral("la copie a échoué (%1)").arg(raisonSqlite(rc, depart.db)));
    }
    {
        Poignee copie;
        const QString defaut = defautIntegrite(copie, copie.ouvrir(provisoire.chemin(), SQLITE_OPEN_READONLY));
        if (!defaut.isEmpty())
            return echec(QStringLiteral("la copie reconstruite n'est pas intègre : %1").arg(defaut));
    }
    QFile::setPermissions(provisoire.chemin(), QFile::permissions(source) | QFileDevice::WriteOwner);
    provisoire.garder();
    return provisoire.chemin();
}

bool RemplacerFichierBase(const QString &nouveau, const QString &cible, const QString &garde, QString *raison)
{
    if (!QFileInfo(nouveau).isFile())
        return Echec(raison, QStringLiteral("le nouveau fichier est introuvable"));
    QString destination;
    if (!destinationReelle(nouveau, cible, &destination, raison))
        return false;
    return remplacerPar(nouveau, destination, garde, raison);
}
