#include "Connexion.h"

#include "BaseNonFiable.h"
#include "Comparaison.h"
#include "FichierBase.h"
#include "Journal.h"
#include "VerrouFichier.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QThread>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <thread>
#include <tuple>
#include <vector>

namespace {

// Who holds the file of db locked (VerrouFichier.h).
QString texteVerrou(sqlite3 *db)
{
    const char *nom = db ? sqlite3_db_filename(db, "main") : nullptr;
    return TexteVerrou(nom && *nom ? QString::fromUtf8(nom) : QString());
}

} // namespace

QString TexteCodeSqlite(int code, sqlite3 *db)
{
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return texteVerrou(db);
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

// A shared connection is one per file, mode and thread: a thread never gets another's.
struct CleRegistre {
    QString chemin; // canonical
    ModeOuverture mode;
    Qt::HANDLE fil;
    bool operator<(const CleRegistre &autre) const
    {
        return std::tie(chemin, mode, fil) < std::tie(autre.chemin, autre.mode, autre.fil);
    }
    bool operator==(const CleRegistre &) const = default;
};

CleRegistre cleDe(const Connexion &connexion) { return {connexion.chemin, connexion.mode, connexion.fil}; }

// Recursive: the last handle of a connection may go while the registry is held.
QRecursiveMutex g_verrouRegistre;
std::map<CleRegistre, std::weak_ptr<Connexion>> g_registre;

// The window thread's shared connections whose last handle went stay open a while: opening
// one reads the whole schema, which costs more than most queries made on it. One is taken up
// again only while its file is exactly as it was left: nothing else wrote it, renamed another
// over it or changed its rights since. Guarded by g_verrouRegistre; the most recent last.
struct ConnexionAuRepos {
    CleRegistre cle;
    QByteArray empreinte; // EmpreinteFichierBase when it was left
    Connexion *connexion;
};
// Never destroyed: a handle may go during the program's own end.
std::vector<ConnexionAuRepos> &g_repos = *new std::vector<ConnexionAuRepos>;
constexpr size_t kConnexionsAuRepos = 8;

std::atomic<quint64> g_connexionsOuvertes{0};

// The window thread's connections wait this long for a lock held by another connection (ms);
// the others, whose wait freezes no window, longer; one that can be stopped (its arret) waits
// until the lock goes.
constexpr int kAttenteFenetre = 2000;
constexpr int kAttenteAPart = 30000;
constexpr int kAttenteSansFin = -1;

// The thread of the application's events, or any thread when there is no application.
bool surFilFenetre()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return !application || application->thread() == QThread::currentThread();
}

constexpr ModeOuverture kModes[] = {ModeOuverture::LectureEcriture, ModeOuverture::LectureSeule,
                                    ModeOuverture::NonFiable};

// The wait for another connection's lock, step by step: short steps first (a read of the
// program's other connections holds the file half a millisecond at most), then SQLite's own.
// It ends at once when the connection's arret says so.
int attendreVerrou(void *contexte, int essais)
{
    static constexpr int kPas[] = {50,  50,   50,   50,   50,    50,    50,    50,    50,    50,
                                   100, 100,  100,  100,  100,   100,   100,   100,   100,   100,
                                   500, 1000, 2000, 5000, 10000, 15000, 20000, 25000, 25000, 50000};
    static constexpr int kPasSuivants = 100000; // µs
    constexpr int kDernier = int(std::size(kPas));
    const auto *connexion = static_cast<const Connexion *>(contexte);
    if (connexion->arret && connexion->arret())
        return 0;
    // The window's waits share one (VerrouFichier.h).
    const bool fenetre = connexion->attenteMs == kAttenteFenetre && surFilFenetre();
    if (fenetre && AttenteFenetreEpuisee())
        return 0;
    qint64 deja = 0;
    for (int i = 0; i < std::min(essais, kDernier); ++i)
        deja += kPas[i];
    deja += qint64(std::max(essais - kDernier, 0)) * kPasSuivants;
    const qint64 reste =
        connexion->attenteMs == kAttenteSansFin ? kPasSuivants : qint64(connexion->attenteMs) * 1000 - deja;
    if (reste <= 0) {
        if (fenetre)
            EpuiserAttenteFenetre();
        return 0;
    }
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::min<qint64>(essais < kDernier ? kPas[essais] : kPasSuivants, reste)));
    return 1;
}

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
        const CleRegistre cle = cleDe(*connexion);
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

// The shared connection open on that key, if any; the registry is only read.
// Called with g_verrouRegistre held.
std::shared_ptr<Connexion> enregistree(const CleRegistre &cle)
{
    const auto i = g_registre.find(cle);
    return i == g_registre.end() ? nullptr : i->second.lock();
}

// The connection at rest on that key, when its file is as it was left; nullptr otherwise.
// Called with g_verrouRegistre held.
Connexion *reprendre(const CleRegistre &cle)
{
    const auto i =
        std::find_if(g_repos.begin(), g_repos.end(), [&cle](const ConnexionAuRepos &r) { return r.cle == cle; });
    if (i == g_repos.end())
        return nullptr;
    Connexion *connexion = i->connexion;
    const bool intact = EmpreinteFichierBase(cle.chemin) == i->empreinte;
    g_repos.erase(i);
    if (intact)
        return connexion;
    delete connexion;
    return nullptr;
}

} // namespace

Connexion::Connexion() : numero(++g_connexionsOuvertes), fil(QThread::currentThreadId()) {}

Connexion::~Connexion() { fermer(); }

bool Connexion::filOk(QString *erreur) const
{
    if (fil == QThread::currentThreadId())
        return true;
    qCCritical(lcPlateforme) << "connexion à" << chemin << "employée hors du fil qui l'a ouverte";
    if (erreur)
        *erreur = QStringLiteral("la connexion au fichier appartient à une autre tâche du programme");
    return false;
}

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

std::shared_ptr<Connexion> Connexion::ouvrir(const QString &chemin, ModeOuverture mode, bool partagee, QString *erreur,
                                             std::function<bool()> arret)
{
    const QFileInfo info(chemin);
    if (!info.exists() || !info.isFile()) {
        *erreur = QStringLiteral("Le fichier %1 est introuvable.").arg(chemin);
        return nullptr;
    }
    const CleRegistre cle{info.canonicalFilePath(), mode, QThread::currentThreadId()};
    const bool fenetre = surFilFenetre();
    if (partagee) {
        QMutexLocker verrou(&g_verrouRegistre);
        if (auto existante = enregistree(cle))
            return existante;
        if (Connexion *reprise = fenetre ? reprendre(cle) : nullptr) {
            std::shared_ptr<Connexion> connexion = partager(reprise);
            g_registre[cle] = connexion;
            return connexion;
        }
    }

    // The window thread's shared connections rest after their last handle; others, and
    // untrusted files, close.
    std::shared_ptr<Connexion> connexion = partagee && fenetre && mode != ModeOuverture::NonFiable
                                               ? partager(new Connexion)
                                               : std::make_shared<Connexion>();
    connexion->chemin = cle.chemin;
    connexion->mode = mode;
    connexion->attenteMs = partagee && fenetre ? kAttenteFenetre : !partagee && arret ? kAttenteSansFin : kAttenteAPart;
    if (!partagee) {
        connexion->arret = std::move(arret);
    } else {
        // Registered before its file opens, the registry then let go: the open may wait long
        // for another's lock, and the key is the calling thread's, which opens nothing else
        // meanwhile. A failed open leaves an expired entry.
        QMutexLocker verrou(&g_verrouRegistre);
        // Entries of connections gone (of threads that ended, too) are dropped meanwhile.
        std::erase_if(g_registre, [](const auto &entree) { return entree.second.expired(); });
        g_registre[cle] = connexion;
    }
    const bool nonFiable = mode == ModeOuverture::NonFiable;
    const int drapeaux = (mode == ModeOuverture::LectureEcriture ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) |
                         SQLITE_OPEN_NOMUTEX | (nonFiable ? SQLITE_OPEN_URI : 0);
    const QByteArray nom = nonFiable ? UriNonFiable(cle.chemin) : QFile::encodeName(cle.chemin);
    int rc = sqlite3_open_v2(nom.constData(), &connexion->db, drapeaux, nullptr);
    // Its very first read (the schema) already waits for another's write to end.
    if (connexion->db)
        sqlite3_busy_handler(connexion->db, attendreVerrou, connexion.get());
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
    return connexion;
}

bool Connexion::ouverteQuelquePart(const QString &chemin)
{
    const QString canonique = QFileInfo(chemin).canonicalFilePath();
    if (canonique.isEmpty())
        return false;
    QMutexLocker verrou(&g_verrouRegistre);
    for (const auto &[cle, connexion] : g_registre)
        if (cle.chemin == canonique && !connexion.expired())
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
        if (auto c = enregistree({canonique, mode, QThread::currentThreadId()}))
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
