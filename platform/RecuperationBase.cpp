#include "RecuperationBase.h"

#include "Base.h"
#include "BaseNonFiable.h"
#include "Connexion.h"
#include "FichierBase.h"
#include "Journal.h"
#include "RaisonsSysteme.h"

#include <QFile>
#include <QFileInfo>
#include <QMultiHash>
#include <QRegularExpression>

#include <sqlite3.h>

#include <fcntl.h>
#include <limits>
#include <optional>
#include <unistd.h>

namespace {

constexpr qint64 kRowidMin = std::numeric_limits<qint64>::min();
constexpr qint64 kRowidMax = std::numeric_limits<qint64>::max();
// Rows between two looks at the cancel flag and two updates of the counts.
constexpr int kLignesParPas = 512;

// A private connection, closed with its scope.
struct Poignee {
    Poignee() = default;
    Poignee(const Poignee &) = delete;
    Poignee &operator=(const Poignee &) = delete;
    ~Poignee() { sqlite3_close_v2(db); }
    sqlite3 *db = nullptr;
};

// A prepared statement, finalized with its scope.
class Instruction {
public:
    Instruction(sqlite3 *db, const QString &sql)
    {
        const QByteArray texte = sql.toUtf8();
        m_rc = sqlite3_prepare_v2(db, texte.constData(), int(texte.size()), &m_instruction, nullptr);
    }
    Instruction(const Instruction &) = delete;
    Instruction &operator=(const Instruction &) = delete;
    ~Instruction() { sqlite3_finalize(m_instruction); }
    bool ok() const { return m_rc == SQLITE_OK && m_instruction; }
    int rc() const { return m_rc; }
    sqlite3_stmt *operator*() const { return m_instruction; }

private:
    sqlite3_stmt *m_instruction = nullptr;
    int m_rc = SQLITE_ERROR;
};

// The damaged file, read through a URI so that no character of its name is read as an
// option; read-only, but a journal or a write-ahead log beside it is still honoured.
QByteArray UriLecture(const QString &chemin)
{
    return "file:" + QFile::encodeName(chemin).toPercentEncoding("/") + "?mode=ro";
}

// On the damaged file: reading, and counting through an index; nothing else, not even a
// function that its schema would name.
int AutoriserLecture(void *, int action, const char *, const char *fonction, const char *, const char *)
{
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ: return SQLITE_OK;
    case SQLITE_FUNCTION: return fonction && qstrcmp(fonction, "count") == 0 ? SQLITE_OK : SQLITE_DENY;
    default: return SQLITE_DENY;
    }
}

// On the new file, once its schema is made: rows written, then the indexes built; never an
// ATTACH, a function, a pragma, a trigger or a view.
struct PhaseEcriture {
    bool index = false;
};
int AutoriserEcriture(void *phase, int action, const char *, const char *, const char *, const char *)
{
    switch (action) {
    case SQLITE_INSERT:
    case SQLITE_READ:
    case SQLITE_SELECT:
    case SQLITE_TRANSACTION: return SQLITE_OK;
    case SQLITE_CREATE_INDEX:
    case SQLITE_REINDEX:
    case SQLITE_UPDATE: return static_cast<PhaseEcriture *>(phase)->index ? SQLITE_OK : SQLITE_DENY;
    default: return SQLITE_DENY;
    }
}

bool Corrompu(int rc) { return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB; }

// The reason of a failure on the damaged file, in the program's words; SQLite's to the log.
QString RaisonLecture(sqlite3 *db, int rc)
{
    qCWarning(lcPlateforme).noquote() << "reconstruction, lecture :" << TexteSqliteBrut(db);
    return TexteCodeSqlite(rc, db);
}

// The schema's statements in order: the tables to make first, the indexes to build once the
// rows are in (faster than keeping them up to date row by row).
struct Schema {
    QStringList tables, index;
    QMultiHash<QString, QString> indexDeTable; // table (lower case) -> index names
};
Schema LireSchema(const QString &texte)
{
    Schema s;
    static const QRegularExpression index(
        QStringLiteral(R"re(^\s*CREATE\s+(?:UNIQUE\s+)?INDEX\s+"([^"]+)"\s+ON\s+"([^"]+)")re"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    for (QString instruction : texte.split(QLatin1Char(';'))) {
        // Comment lines go; what is left is one statement of the program's own schema.
        QStringList lignes;
        for (const QString &ligne : instruction.split(QLatin1Char('\n')))
            if (!ligne.trimmed().startsWith(QLatin1String("--")))
                lignes << ligne;
        instruction = lignes.join(QLatin1Char('\n')).trimmed();
        if (instruction.isEmpty())
            continue;
        if (const QRegularExpressionMatch m = index.match(instruction); m.hasMatch()) {
            s.index << instruction;
            s.indexDeTable.insert(m.captured(2).toLower(), m.captured(1));
        } else {
            s.tables << instruction;
        }
    }
    return s;
}

// What the damaged file holds under a table's name: an ordinary table, and which of the
// columns it has (by name, whatever their case), and how its rows are numbered.
struct TableSource {
    bool ordinaire = false;
    QStringList colonnes; // the column of the new file, or "NULL" where the damaged file lacks it
    QString rowid;        // the name that reads the row number; empty without row numbers
};
std::optional<TableSource> ExaminerTable(sqlite3 *db, const TableARecuperer &table, int *rc)
{
    TableSource t;
    *rc = SQLITE_OK;
    {
        Instruction type(db, QStringLiteral("SELECT type, sql FROM sqlite_schema WHERE name = ?1 COLLATE NOCASE "
                                            "AND type IN ('table', 'view')"));
        if (!type.ok()) {
            *rc = type.rc();
            return std::nullopt;
        }
        const QByteArray nom = table.nom.toUtf8();
        sqlite3_bind_text(*type, 1, nom.constData(), int(nom.size()), SQLITE_TRANSIENT);
        const int pas = sqlite3_step(*type);
        if (pas != SQLITE_ROW) {
            *rc = pas == SQLITE_DONE ? SQLITE_OK : pas;
            return pas == SQLITE_DONE ? std::optional<TableSource>(t) : std::nullopt;
        }
        const QByteArray genre = reinterpret_cast<const char *>(sqlite3_column_text(*type, 0));
        const QString sql = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(*type, 1)));
        // A view, or a virtual table, under a table's name holds no rows of its own.
        if (genre != "table" || sql.trimmed().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive))
            return t;
    }
    // Its declared columns, as the prepared statement names them (nothing is read yet).
    Instruction tout(db, QStringLiteral("SELECT * FROM %1").arg(Identifiant(table.nom)));
    if (!tout.ok()) {
        *rc = tout.rc();
        return std::nullopt;
    }
    QStringList declarees;
    for (int i = 0; i < sqlite3_column_count(*tout); ++i)
        declarees << QString::fromUtf8(sqlite3_column_name(*tout, i));
    t.ordinaire = true;
    for (const QString &c : table.colonnes)
        t.colonnes << (declarees.contains(c, Qt::CaseInsensitive) ? Identifiant(c) : QStringLiteral("NULL"));
    for (const char *nom : {"rowid", "_rowid_", "oid"})
        if (!declarees.contains(QLatin1String(nom), Qt::CaseInsensitive)) {
            t.rowid = QLatin1String(nom);
            break;
        }
    // A table without row numbers (WITHOUT ROWID) is read forward only.
    if (!t.rowid.isEmpty() &&
        !Instruction(db, QStringLiteral("SELECT %1 FROM %2").arg(t.rowid, Identifiant(table.nom))).ok())
        t.rowid.clear();
    return t;
}

// How many rows the damaged file holds in a table, as its indexes count them: an index is
// kept on other pages than its table's, so it still counts the rows of a damaged table page.
// -1 when no index of the schema's can count them.
qint64 RangsDeclares(sqlite3 *db, const QString &table, const QStringList &index)
{
    qint64 n = -1;
    for (const QString &i : index) {
        Instruction compte(
            db, QStringLiteral("SELECT count(*) FROM %1 INDEXED BY %2").arg(Identifiant(table), Identifiant(i)));
        if (compte.ok() && sqlite3_step(*compte) == SQLITE_ROW)
            n = std::max(n, qint64(sqlite3_column_int64(*compte, 0)));
    }
    return n;
}

// The copy of one table's rows, in rowid order, past the pages that cannot be read.
class CopieTable {
public:
    CopieTable(sqlite3 *source, sqlite3 *cible, const TableARecuperer &table, const TableSource &t,
               SuiviRecuperation *suivi)
        : m_cible(cible), m_suivi(suivi), m_avecRowid(!t.rowid.isEmpty()),
          m_lecture(source, m_avecRowid
                                ? QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 >= ?1 ORDER BY %1")
                                      .arg(t.rowid, t.colonnes.join(QStringLiteral(", ")), Identifiant(table.nom))
                                : QStringLiteral("SELECT 0, %1 FROM %2")
                                      .arg(t.colonnes.join(QStringLiteral(", ")), Identifiant(table.nom))),
          m_ecriture(cible, ecriture(table, m_avecRowid)), m_colonnes(int(table.colonnes.size()))
    {
    }

    // False with the reason when the table could not be read at all, or the copy was cancelled.
    bool copier(BilanTable *bilan, QString *raison)
    {
        if (!m_lecture.ok())
            return Echec(raison, RaisonLecture(sqlite3_db_handle(*m_lecture), m_lecture.rc()));
        if (!m_ecriture.ok())
            return Echec(raison, TexteCodeSqlite(m_ecriture.rc(), m_cible));
        qint64 depuis = kRowidMin;
        for (;;) {
            std::optional<qint64> dernier;
            const int rc = lire(depuis, &dernier, bilan);
            if (rc == SQLITE_DONE)
                return true;
            if (annulee())
                return false;
            if (!Corrompu(rc) && (rc & 0xff) != SQLITE_TOOBIG) {
                qCWarning(lcPlateforme).noquote()
                    << "reconstruction, lecture arrêtée :" << TexteSqliteBrut(sqlite3_db_handle(*m_lecture));
                m_perte = true;
                return true;
            }
            m_perte = true;
            if (!m_avecRowid)
                return true;
            // Past the damage: the first row number from which reading works again.
            const qint64 echec = dernier ? *dernier + 1 : depuis;
            if (dernier && *dernier == kRowidMax)
                return true;
            const std::optional<qint64> reprise = chercherReprise(echec, dernier.has_value());
            if (!reprise)
                return !annulee();
            depuis = *reprise;
        }
    }
    bool perte() const { return m_perte; }

private:
    static QString ecriture(const TableARecuperer &table, bool avecRowid)
    {
        QStringList colonnes, valeurs;
        if (avecRowid) {
            colonnes << QStringLiteral("rowid");
            valeurs << QStringLiteral("?");
        }
        for (const QString &c : table.colonnes) {
            colonnes << Identifiant(c);
            valeurs << QStringLiteral("?");
        }
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(Identifiant(table.nom), colonnes.join(QStringLiteral(", ")), valeurs.join(QStringLiteral(", ")));
    }

    bool annulee() const { return m_suivi && m_suivi->annulee.load(std::memory_order_relaxed); }

    // Reads from the row number depuis on, writing each row, until the end (SQLITE_DONE), an
    // error, or a cancel (SQLITE_INTERRUPT). dernier: the last row number read.
    int lire(qint64 depuis, std::optional<qint64> *dernier, BilanTable *bilan)
    {
        sqlite3_reset(*m_lecture);
        sqlite3_bind_int64(*m_lecture, 1, depuis);
        int rc;
        int pas = 0;
        while ((rc = sqlite3_step(*m_lecture)) == SQLITE_ROW) {
            const qint64 rowid = sqlite3_column_int64(*m_lecture, 0);
            // Row numbers that go back are a damaged page's, not rows.
            if (m_avecRowid && (rowid < depuis || (*dernier && rowid <= **dernier)))
                return SQLITE_CORRUPT;
            *dernier = rowid;
            int i = 1;
            if (m_avecRowid)
                sqlite3_bind_int64(*m_ecriture, i++, rowid);
            for (int c = 0; c < m_colonnes; ++c)
                sqlite3_bind_value(*m_ecriture, i++, sqlite3_column_value(*m_lecture, c + 1));
            const int ecrit = sqlite3_step(*m_ecriture);
            sqlite3_reset(*m_ecriture);
            if (ecrit == SQLITE_DONE) {
                ++bilan->reprises;
            } else {
                // A value that the new file's column refuses: the row is not taken.
                if (m_refus++ < 3)
                    qCWarning(lcPlateforme).noquote()
                        << "reconstruction, ligne refusée dans" << bilan->nom << ":" << TexteSqliteBrut(m_cible);
                m_perte = true;
            }
            if (++pas == kLignesParPas) {
                pas = 0;
                if (m_suivi)
                    m_suivi->lignesFaites.fetch_add(kLignesParPas, std::memory_order_relaxed);
                if (annulee())
                    return SQLITE_INTERRUPT;
            }
        }
        if (m_suivi)
            m_suivi->lignesFaites.fetch_add(pas, std::memory_order_relaxed);
        return rc;
    }

    // True when reading from the row number v gives a first row (or the end).
    bool lisible(qint64 v)
    {
        sqlite3_reset(*m_lecture);
        sqlite3_bind_int64(*m_lecture, 1, v);
        const int rc = sqlite3_step(*m_lecture);
        const bool ok = rc == SQLITE_DONE || (rc == SQLITE_ROW && sqlite3_column_int64(*m_lecture, 0) >= v);
        sqlite3_reset(*m_lecture);
        return ok;
    }

    // The smallest row number after echec (known not to read, unless aEssayer) from which
    // reading works, searched in growing steps then halved: a few dozen seeks per damaged page.
    // None when nothing after it reads, or on a cancel.
    std::optional<qint64> chercherReprise(qint64 echec, bool aEssayer)
    {
        if (aEssayer && lisible(echec))
            return echec;
        qint64 bas = echec, haut = 0, pas = 1;
        for (;;) {
            if (annulee())
                return std::nullopt;
            const qint64 v = bas > kRowidMax - pas ? kRowidMax : bas + pas;
            if (lisible(v)) {
                haut = v;
                break;
            }
            if (v == kRowidMax)
                return std::nullopt;
            bas = v;
            if (pas < kRowidMax / 2)
                pas *= 2;
        }
        // The span may exceed what a signed number holds (from the smallest row number on).
        while (quint64(haut) - quint64(bas) > 1) {
            const qint64 milieu = qint64(quint64(bas) + (quint64(haut) - quint64(bas)) / 2);
            (lisible(milieu) ? haut : bas) = milieu;
        }
        return haut;
    }

    sqlite3 *m_cible;
    SuiviRecuperation *m_suivi;
    bool m_avecRowid;
    Instruction m_lecture, m_ecriture;
    int m_colonnes;
    int m_refus = 0;
    bool m_perte = false;
};

// The new file, removed with its journals unless it was kept.
struct NouveauFichier {
    QString chemin;
    bool garde = false;
    ~NouveauFichier()
    {
        if (garde || chemin.isEmpty())
            return;
        for (const char *suffixe : {"", "-journal", "-wal", "-shm"})
            QFile::remove(chemin + QLatin1String(suffixe));
    }
};

bool Executer(sqlite3 *db, const QString &sql)
{
    return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace

Recuperation RecupererFichierBase(const QString &source, const QString &schema, const QList<TableARecuperer> &tables,
                                  SuiviRecuperation *suivi, QString *raison)
{
    Recuperation r;
    auto echec = [&r, raison](const QString &texte) {
        if (raison)
            *raison = texte;
        r.chemin.clear();
        return r;
    };
    auto annulee = [suivi] { return suivi && suivi->annulee.load(); };
    const QFileInfo info(source);
    if (!info.isFile())
        return echec(QStringLiteral("le fichier est introuvable"));
    const Schema format = LireSchema(schema);

    Poignee lecture;
    int rc = sqlite3_open_v2(UriLecture(info.absoluteFilePath()).constData(), &lecture.db,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK)
        return echec(RaisonLecture(lecture.db, rc));
    sqlite3_extended_result_codes(lecture.db, 1);
    DefendreConnexion(lecture.db);
    sqlite3_set_authorizer(lecture.db, AutoriserLecture, nullptr);

    // What the damaged file holds under each table's name, and how many rows its indexes count.
    std::vector<std::optional<TableSource>> sources;
    qint64 prevues = 0;
    for (const TableARecuperer &table : tables) {
        if (annulee())
            break;
        std::optional<TableSource> t = ExaminerTable(lecture.db, table, &rc);
        // The list of the file's tables cannot be read: nothing of it can.
        if (!t && (Corrompu(rc) || (rc & 0xff) == SQLITE_IOERR || (rc & 0xff) == SQLITE_READONLY))
            return echec(RaisonLecture(lecture.db, rc));
        BilanTable bilan;
        bilan.nom = table.nom;
        bilan.presente = t && t->ordinaire;
        if (bilan.presente) {
            const qint64 declares =
                RangsDeclares(lecture.db, table.nom, format.indexDeTable.values(table.nom.toLower()));
            bilan.perdues = declares; // the count, until the rows taken are known
            prevues += std::max<qint64>(declares, 0);
        }
        r.tables << bilan;
        sources.push_back(t && t->ordinaire ? t : std::nullopt);
    }
    if (suivi)
        suivi->lignesPrevues = prevues;
    if (annulee()) {
        r.annulee = true;
        return echec(QStringLiteral("la reconstruction a été annulée"));
    }

    // The new file: the program's own schema, then the rows with bound values.
    const QFileInfo reel(info.canonicalFilePath());
    NouveauFichier nouveau{CreerFichierProvisoire(reel.absolutePath(), reel.fileName(), raison)};
    if (nouveau.chemin.isEmpty())
        return echec(raison ? *raison : QString());
    Poignee ecriture;
    rc = sqlite3_open_v2(QFile::encodeName(nouveau.chemin).constData(), &ecriture.db,
                         SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK)
        return echec(
            QStringLiteral("le nouveau fichier ne peut pas être écrit (%1)").arg(TexteCodeSqlite(rc, ecriture.db)));
    sqlite3_extended_result_codes(ecriture.db, 1);
    sqlite3_db_config(ecriture.db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(ecriture.db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_limit(ecriture.db, SQLITE_LIMIT_ATTACHED, 0);
    // A file of its own, synced once at the end: no journal is needed while it is written.
    const bool pret = Executer(ecriture.db, QStringLiteral("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; "
                                                           "PRAGMA cache_size = -65536")) &&
                      Executer(ecriture.db, format.tables.join(QStringLiteral(";\n")));
    if (!pret)
        return echec(QStringLiteral("le nouveau fichier ne peut pas être écrit (%1)").arg(TexteSqlite(ecriture.db)));
    PhaseEcriture phase;
    sqlite3_set_authorizer(ecriture.db, AutoriserEcriture, &phase);

    for (qsizetype i = 0; i < tables.size(); ++i) {
        BilanTable &bilan = r.tables[i];
        if (!sources[size_t(i)])
            continue;
        const qint64 declares = bilan.perdues;
        bilan.perdues = 0;
        if (!Executer(ecriture.db, QStringLiteral("BEGIN")))
            return echec(
                QStringLiteral("le nouveau fichier ne peut pas être écrit (%1)").arg(TexteSqlite(ecriture.db)));
        CopieTable copie(lecture.db, ecriture.db, tables[i], *sources[size_t(i)], suivi);
        QString pourquoi;
        const bool copiee = copie.copier(&bilan, &pourquoi);
        if (!Executer(ecriture.db, QStringLiteral("COMMIT")))
            return echec(
                QStringLiteral("le nouveau fichier ne peut pas être écrit (%1)").arg(TexteSqlite(ecriture.db)));
        if (annulee()) {
            r.annulee = true;
            return echec(QStringLiteral("la reconstruction a été annulée"));
        }
        if (!copiee)
            qCWarning(lcPlateforme).noquote() << "reconstruction :" << tables[i].nom << "illisible :" << pourquoi;
        if (declares >= 0)
            bilan.perdues = std::max<qint64>(declares - bilan.reprises, 0);
        else if (copie.perte() || !copiee)
            bilan.perdues = -1;
    }

    phase.index = true;
    if (!Executer(ecriture.db, format.index.join(QStringLiteral(";\n"))))
        return echec(QStringLiteral("le nouveau fichier ne peut pas être écrit (%1)").arg(TexteSqlite(ecriture.db)));
    sqlite3_set_authorizer(ecriture.db, nullptr, nullptr);
    {
        // Its indexes were just built from its tables: the check of the pages and the rows is
        // the one that tells (the cross-check of indexes and tables would repeat their build).
        Instruction verification(ecriture.db, QStringLiteral("PRAGMA quick_check(1)"));
        rc = verification.ok() ? sqlite3_step(*verification) : verification.rc();
        if (rc != SQLITE_ROW || qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(*verification, 0)), "ok"))
            return echec(QStringLiteral("le nouveau fichier n'est pas intègre"));
    }
    sqlite3_close_v2(ecriture.db);
    ecriture.db = nullptr;
    // Written without syncs: it reaches the disk before anything may put it in place.
    if (const int fd = ::open(QFile::encodeName(nouveau.chemin).constData(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        const bool synchronise = ::fsync(fd) == 0;
        const int erreur = errno;
        ::close(fd);
        if (!synchronise)
            return echec(QStringLiteral("le nouveau fichier ne peut pas être écrit (%1)").arg(RaisonSysteme(erreur)));
    }
    QFile::setPermissions(nouveau.chemin, QFile::permissions(source) | QFileDevice::WriteOwner);
    nouveau.garde = true;
    r.chemin = nouveau.chemin;
    return r;
}
