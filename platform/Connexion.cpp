#include "Connexion.h"

#include "BaseNonFiable.h"
#include "Comparaison.h"
#include "FichierBase.h"
#include "Journal.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <vector>

QString TexteCodeSqlite(int code, sqlite3 *db)
{
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return QStringLiteral("le fichier est verrouillé par un autre programme");
    case SQLITE_NOTADB: return QStringLiteral("ce n'est pas une base de données");
    case SQLITE_CORRUPT: return QStringLiteral("le fichier est endommagé");
    case SQLITE_FULL: return QStringLiteral("le disque est plein");
    case SQLITE_READONLY: return QStringLiteral("le fichier est en lecture seule");
    case SQLITE_PERM:
    case SQLITE_AUTH: return QStringLiteral("accès refusé");
    case SQLITE_CANTOPEN: return QStringLiteral("le fichier ne peut pas être ouvert");
    case SQLITE_IOERR: return QStringLiteral("erreur de lecture ou d'écriture sur le disque");
    case SQLITE_NOMEM: return QStringLiteral("la mémoire manque");
    case SQLITE_TOOBIG: return QStringLiteral("une valeur dépasse la taille admise");
    case SQLITE_CONSTRAINT:
        // A trigger's refusal carries the words its author gave it.
        if (code == SQLITE_CONSTRAINT_TRIGGER && db)
            return TexteSqliteBrut(db);
        return QStringLiteral("une valeur ne convient pas à sa colonne");
    case SQLITE_MISMATCH: return QStringLiteral("une valeur ne convient pas à sa colonne");
    case SQLITE_INTERRUPT: return QStringLiteral("l'opération a été interrompue");
    case SQLITE_ERROR: {
        // The missing table or column is worth naming: its name is the same in any language.
        static const QRegularExpression manque(QStringLiteral("^no such (table|column): (\\S+)"));
        const QRegularExpressionMatch m = manque.match(TexteSqliteBrut(db));
        if (m.hasMatch())
            return (m.captured(1) == QLatin1String("table") ? QStringLiteral("la table %1 manque")
                                                            : QStringLiteral("la colonne %1 manque"))
                .arg(m.captured(2));
        return QStringLiteral("la base n'a pas la forme attendue");
    }
    default: return QStringLiteral("erreur de la base de données (code %1)").arg(code);
    }
}

QString TexteSqlite(sqlite3 *db) { return TexteCodeSqlite(db ? sqlite3_extended_errcode(db) : SQLITE_CANTOPEN, db); }

QString TexteSqliteBrut(sqlite3 *db) { return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString(); }

namespace {

// Recursive: the last handle of a connection may go while the registry is held.
QRecursiveMutex g_verrouRegistre;
QHash<QString, std::weak_ptr<Connexion>> g_registre;

// Shared connections whose last handle went stay open a while: opening one reads the whole
// schema, which costs more than most queries made on it. One is taken up again only while
// its file is exactly as it was left: nothing else wrote it, renamed another over it or
// changed its rights since. Guarded by g_verrouRegistre; the most recent last.
struct ConnexionAuRepos {
    QString cle;
    QByteArray empreinte; // EmpreinteFichierBase when it was left
    Connexion *connexion;
};
// Never destroyed: a handle may go during the program's own end.
std::vector<ConnexionAuRepos> &g_repos = *new std::vector<ConnexionAuRepos>;
constexpr size_t kConnexionsAuRepos = 8;

std::atomic<quint64> g_connexionsOuvertes{0};

// Connections of their own wait this long for a lock held by another connection (ms).
constexpr int kAttenteAPart = 30000;

QString cleRegistre(const QString &canonique, ModeOuverture mode)
{
    switch (mode) {
    case ModeOuverture::LectureEcriture: break;
    case ModeOuverture::LectureSeule: return canonique + QStringLiteral("|ro");
    case ModeOuverture::NonFiable: return canonique + QStringLiteral("|nf");
    }
    return canonique + QStringLiteral("|rw");
}

constexpr ModeOuverture kModes[] = {ModeOuverture::LectureEcriture, ModeOuverture::LectureSeule,
                                    ModeOuverture::NonFiable};

int comparerCollation(void *, int la, const void *a, int lb, const void *b)
{
    return ComparerTextesUtf8(static_cast<const char *>(a), la, static_cast<const char *>(b), lb);
}

QString texteArgument(sqlite3_value *v)
{
    const auto *t = reinterpret_cast<const char *>(sqlite3_value_text(v));
    return t ? QString::fromUtf8(t, sqlite3_value_bytes(v)) : QString();
}

// like(motif, valeur): SQLite passes the pattern first.
void fonctionLike(sqlite3_context *contexte, int n, sqlite3_value **arguments)
{
    if (n < 2 || sqlite3_value_type(arguments[0]) == SQLITE_NULL || sqlite3_value_type(arguments[1]) == SQLITE_NULL) {
        sqlite3_result_null(contexte);
        return;
    }
    sqlite3_result_int(contexte, JetLike(texteArgument(arguments[1]), texteArgument(arguments[0])) ? 1 : 0);
}

// No transaction open and no statement in the middle of its rows.
bool auCalme(sqlite3 *db)
{
    if (!db || !sqlite3_get_autocommit(db))
        return false;
    for (sqlite3_stmt *s = sqlite3_next_stmt(db, nullptr); s; s = sqlite3_next_stmt(db, s))
        if (sqlite3_stmt_busy(s))
            return false;
    return true;
}

// The deleter of shared connections: the connection rests when its file can be told
// apart later and nothing is left in progress on it; otherwise it closes.
void mettreAuRepos(Connexion *connexion)
{
    const QByteArray empreinte = EmpreinteFichierBase(connexion->chemin);
    if (empreinte.isEmpty() || !auCalme(connexion->db)) {
        delete connexion;
        return;
    }
    Connexion *sortante = nullptr;
    {
        QMutexLocker verrou(&g_verrouRegistre);
        const QString cle = cleRegistre(connexion->chemin, connexion->mode);
        // A newer connection on the file may be at rest already: the older one goes.
        for (auto i = g_repos.begin(); i != g_repos.end(); ++i)
            if (i->cle == cle) {
                sortante = i->connexion;
                g_repos.erase(i);
                break;
            }
        if (!sortante && g_repos.size() >= kConnexionsAuRepos) {
            sortante = g_repos.front().connexion;
            g_repos.erase(g_repos.begin());
        }
        g_repos.push_back({cle, empreinte, connexion});
    }
    delete sortante;
}

std::shared_ptr<Connexion> partager(Connexion *connexion) { return {connexion, mettreAuRepos}; }

// The connection at rest on that key, when its file is as it was left; nullptr otherwise.
// Called with g_verrouRegistre held.
Connexion *reprendre(const QString &cle, const QString &canonique)
{
    const auto i =
        std::find_if(g_repos.begin(), g_repos.end(), [&cle](const ConnexionAuRepos &r) { return r.cle == cle; });
    if (i == g_repos.end())
        return nullptr;
    Connexion *connexion = i->connexion;
    const bool intact = EmpreinteFichierBase(canonique) == i->empreinte;
    g_repos.erase(i);
    if (intact)
        return connexion;
    delete connexion;
    return nullptr;
}

} // namespace

Connexion::Connexion() : numero(++g_connexionsOuvertes) {}

Connexion::~Connexion() { fermer(); }

void Connexion::fermer()
{
    // Statements still prepared would keep the file open.
    instructions.vider();
    if (db) {
        const int rc = sqlite3_close(db);
        if (rc != SQLITE_OK)
            qCWarning(lcPlateforme) << "fermeture de" << chemin << ":" << rc;
        db = nullptr;
    }
}

std::shared_ptr<Connexion> Connexion::ouvrir(const QString &chemin, ModeOuverture mode, bool partagee, QString *erreur)
{
    const QFileInfo info(chemin);
    if (!info.exists() || !info.isFile()) {
        *erreur = QStringLiteral("Le fichier %1 est introuvable.").arg(chemin);
        return nullptr;
    }
    const QString canonique = info.canonicalFilePath();
    const QString cle = cleRegistre(canonique, mode);
    QMutexLocker verrou(&g_verrouRegistre);
    if (!partagee) {
        verrou.unlock();
    } else if (auto existante = g_registre.value(cle).lock()) {
        return existante;
    } else if (Connexion *reprise = reprendre(cle, canonique)) {
        std::shared_ptr<Connexion> connexion = partager(reprise);
        g_registre.insert(cle, connexion);
        return connexion;
    }

    // A shared connection rests after its last handle; others, and untrusted files, close.
    std::shared_ptr<Connexion> connexion =
        partagee && mode != ModeOuverture::NonFiable ? partager(new Connexion) : std::make_shared<Connexion>();
    connexion->chemin = canonique;
    connexion->mode = mode;
    const bool nonFiable = mode == ModeOuverture::NonFiable;
    const int drapeaux = (mode == ModeOuverture::LectureEcriture ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) |
                         SQLITE_OPEN_NOMUTEX | (nonFiable ? SQLITE_OPEN_URI : 0);
    const QByteArray nom = nonFiable ? UriNonFiable(canonique) : QFile::encodeName(canonique);
    int rc = sqlite3_open_v2(nom.constData(), &connexion->db, drapeaux, nullptr);
    // Reading the schema below waits, as every later read does, for a write under way to end.
    if (rc == SQLITE_OK)
        sqlite3_busy_timeout(connexion->db, partagee ? 2000 : kAttenteAPart);
    if (rc == SQLITE_OK && nonFiable)
        DefendreConnexion(connexion->db);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(connexion->db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    QString refus;
    if (rc == SQLITE_OK && nonFiable) {
        Base examen;
        examen.m_connexion = connexion;
        refus = ExaminerSchemaNonFiable(examen);
    }
    if (rc != SQLITE_OK || !refus.isEmpty()) {
        const QString raison = !refus.isEmpty() ? refus
                               : connexion->db  ? TexteSqlite(connexion->db)
                                                : QStringLiteral("ouverture impossible");
        *erreur = QStringLiteral("Le fichier %1 ne peut pas être ouvert comme base de données (%2).")
                      .arg(QFileInfo(chemin).fileName(), raison);
        qCWarning(lcPlateforme).noquote() << chemin << ":" << raison << TexteSqliteBrut(connexion->db);
        // Closed here, so that it is not kept at rest and taken up by the next open.
        connexion->fermer();
        return nullptr;
    }
    sqlite3_extended_result_codes(connexion->db, 1);
    sqlite3_create_collation_v2(connexion->db, kCollationFrancais, SQLITE_UTF8, nullptr, comparerCollation, nullptr);
    sqlite3_create_function_v2(connexion->db, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, fonctionLike,
                               nullptr, nullptr, nullptr);
    connexion->cartes.suivre(connexion->db);
    if (partagee)
        g_registre.insert(cle, connexion);
    return connexion;
}

bool Connexion::ouverteQuelquePart(const QString &chemin)
{
    const QString canonique = QFileInfo(chemin).canonicalFilePath();
    if (canonique.isEmpty())
        return false;
    QMutexLocker verrou(&g_verrouRegistre);
    for (const ModeOuverture mode : kModes)
        if (!g_registre.value(cleRegistre(canonique, mode)).expired())
            return true;
    return false;
}

bool Connexion::transactionOuverteSur(const QString &chemin)
{
    const QString canonique = QFileInfo(chemin).canonicalFilePath();
    if (canonique.isEmpty())
        return false;
    QMutexLocker verrou(&g_verrouRegistre);
    for (const ModeOuverture mode : kModes)
        if (auto c = g_registre.value(cleRegistre(canonique, mode)).lock())
            if (!sqlite3_get_autocommit(c->db))
                return true;
    return false;
}

void Connexion::fermerAuRepos()
{
    std::vector<ConnexionAuRepos> repos;
    {
        QMutexLocker verrou(&g_verrouRegistre);
        repos.swap(g_repos);
    }
    for (const ConnexionAuRepos &r : repos)
        delete r.connexion;
}
