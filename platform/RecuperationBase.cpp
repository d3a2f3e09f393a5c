#include "RecuperationBase.h"

#include "Base.h"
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

// The damaged file is the user's own catalogue: a value is read whole, whatever its size (up to
// SQLite's own limit, as the program writes it), and a file cut short or with a damaged line
// in its schema still gives what it holds. writable_schema does both: the schema is loaded
// past what cannot be read of it, and a file shorter than its header says is read as far as
// it goes. It only lets the connection write its schema when the connection is not defensive,
// so this one is not; it writes nothing all the same (opened read-only, query_only, and the
// authorizer below). Its schema is untrusted: no trigger, no view, no function of it runs.
void PreparerLecture(sqlite3 *db)
{
    sqlite3_extended_result_codes(db, 1);
    sqlite3_exec(db,
                 "PRAGMA writable_schema = ON; PRAGMA query_only = 1; PRAGMA cell_size_check = 1; "
                 "PRAGMA mmap_size = 0",
                 nullptr, nullptr, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_limit(db, SQLITE_LIMIT_SQL_LENGTH, 100'000);
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
}

// On the damaged file: reading, counting through an index, and the two lists of the schema
// that tell what a table is and which of its columns are stored; nothing else, not even a
// function that its schema would name.
int AutoriserLecture(void *, int action, const char *nom, const char *fonction, const char *, const char *)
{
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ: return SQLITE_OK;
    case SQLITE_FUNCTION: return fonction && qstrcmp(fonction, "count") == 0 ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_PRAGMA:
        return nom && (qstricmp(nom, "table_list") == 0 || qstricmp(nom, "table_xinfo") == 0) ? SQLITE_OK : SQLITE_DENY;
    default: return SQLITE_DENY;
    }
}

// Asked by SQLite as it works: a cancel stops a long statement (a read, the index build, the
// check) within a few milliseconds.
int SuivreTravail(void *suivi)
{
    return static_cast<SuiviRecuperation *>(suivi)->annulee.load(std::memory_order_relaxed) ? 1 : 0;
}
constexpr int kInstructionsParRegard = 4096;

// A connection to a file that is only read.
int OuvrirLecture(const QString &chemin, Poignee *poignee, SuiviRecuperation *suivi)
{
    const int rc = sqlite3_open_v2(UriLecture(chemin).constData(), &poignee->db,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    PreparerLecture(poignee->db);
    sqlite3_set_authorizer(poignee->db, AutoriserLecture, nullptr);
    if (suivi)
        sqlite3_progress_handler(poignee->db, kInstructionsParRegard, SuivreTravail, suivi);
    return SQLITE_OK;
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

// What the damaged file holds under a table's name, as its schema (loaded in memory) says:
// an ordinary table, which of the columns it stores (by name, whatever their case), and how
// its rows are numbered.
struct TableSource {
    LectureTable genre = LectureTable::Absente;
    QStringList colonnes;  // the column of the new file, or "NULL" where the damaged file lacks it or computes it
    QStringList calculees; // the columns of the new file that the damaged file computes
    QString rowid;         // the name that reads the row number; empty without row numbers
};
std::optional<TableSource> ExaminerTable(sqlite3 *db, const TableARecuperer &table, int *rc)
{
    TableSource t;
    *rc = SQLITE_OK;
    bool sansRowid = false;
    {
        Instruction liste(db, QStringLiteral("PRAGMA main.table_list(%1)").arg(Identifiant(table.nom)));
        if (!liste.ok()) {
            *rc = liste.rc();
            return std::nullopt;
        }
        const int pas = sqlite3_step(*liste);
        if (pas != SQLITE_ROW) {
            *rc = pas == SQLITE_DONE ? SQLITE_OK : pas;
            return pas == SQLITE_DONE ? std::optional<TableSource>(t) : std::nullopt;
        }
        // schema, name, type, ncol, wr, strict
        const QByteArray genre = reinterpret_cast<const char *>(sqlite3_column_text(*liste, 2));
        // A view, or a virtual table, under a table's name holds no rows of its own.
        if (genre == "view") {
            t.genre = LectureTable::Vue;
            return t;
        }
        if (genre != "table") {
            t.genre = LectureTable::Virtuelle;
            return t;
        }
        sansRowid = sqlite3_column_int(*liste, 4) != 0;
    }
    // Its declared columns. A computed one (an expression of the file's, evaluated at each
    // read) is never read: only stored values cross.
    Instruction colonnes(db, QStringLiteral("PRAGMA main.table_xinfo(%1)").arg(Identifiant(table.nom)));
    if (!colonnes.ok()) {
        *rc = colonnes.rc();
        return std::nullopt;
    }
    QStringList declarees, stockees;
    int pas;
    while ((pas = sqlite3_step(*colonnes)) == SQLITE_ROW) {
        // cid, name, type, notnull, dflt_value, pk, hidden (0 stored, 1 hidden, 2 and 3 computed)
        const QString nom = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(*colonnes, 1)));
        declarees << nom;
        if (sqlite3_column_int(*colonnes, 6) == 0)
            stockees << nom;
    }
    if (pas != SQLITE_DONE) {
        *rc = pas;
        return std::nullopt;
    }
    t.genre = LectureTable::Lue;
    for (const QString &c : table.colonnes) {
        const bool stockee = stockees.contains(c, Qt::CaseInsensitive);
        if (!stockee && declarees.contains(c, Qt::CaseInsensitive))
            t.calculees << c;
        t.colonnes << (stockee ? Identifiant(c) : QStringLiteral("NULL"));
    }
    // A table without row numbers (WITHOUT ROWID) is read forward only.
    if (!sansRowid)
        for (const char *nom : {"rowid", "_rowid_", "oid"})
            if (!declarees.contains(QLatin1String(nom), Qt::CaseInsensitive)) {
                t.rowid = QLatin1String(nom);
                break;
            }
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
          m_ecriture(cible, ecriture(table, m_avecRowid)),
          m_rang(source, m_avecRowid ? QStringLiteral("SELECT %1 FROM %2 WHERE %1 >= ?1 ORDER BY %1 LIMIT 1")
                                           .arg(t.rowid, Identifiant(table.nom))
                                     : QString()),
          m_colonnes(int(table.colonnes.size()))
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
        bool atteinte = false; // a row, or the table's end, was reached
        for (;;) {
            std::optional<qint64> dernier;
            const int rc = lire(depuis, &dernier, bilan);
            atteinte = atteinte || rc == SQLITE_DONE || dernier.has_value();
            if (rc == SQLITE_DONE)
                return true;
            if (annulee())
                return false;
            m_perte = true;
            if ((rc & 0xff) == SQLITE_TOOBIG && m_avecRowid) {
                // A value beyond what SQLite reads: that row alone is left, the page is sound.
                const std::optional<qint64> trop = rangSuivant(dernier ? *dernier + 1 : depuis);
                qCWarning(lcPlateforme).noquote() << "reconstruction, valeur trop grande dans" << bilan->nom;
                if (!trop || *trop == kRowidMax)
                    return true;
                depuis = *trop + 1;
                continue;
            }
            if (!Corrompu(rc)) {
                qCWarning(lcPlateforme).noquote()
                    << "reconstruction, lecture arrêtée :" << TexteSqliteBrut(sqlite3_db_handle(*m_lecture));
                return true;
            }
            if (!m_avecRowid)
                return true;
            // Past the damage: the first row number from which reading works again.
            const qint64 echec = dernier ? *dernier + 1 : depuis;
            if (dernier && *dernier == kRowidMax)
                return true;
            const std::optional<qint64> reprise = chercherReprise(echec, dernier.has_value());
            if (!reprise) {
                // Not a row of it could be reached: the page that leads to them is damaged.
                m_inaccessible = !atteinte && !annulee();
                return !annulee();
            }
            atteinte = true;
            depuis = *reprise;
        }
    }
    // No row of the table could be reached, nor its end.
    bool inaccessible() const { return m_inaccessible; }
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
            } else if (annulee()) {
                return SQLITE_INTERRUPT;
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

    // The first row number from v on, its values left unread; none at the end or on a failure.
    std::optional<qint64> rangSuivant(qint64 v)
    {
        if (!m_rang.ok())
            return std::nullopt;
        sqlite3_reset(*m_rang);
        sqlite3_bind_int64(*m_rang, 1, v);
        std::optional<qint64> rang;
        if (sqlite3_step(*m_rang) == SQLITE_ROW)
            rang = sqlite3_column_int64(*m_rang, 0);
        sqlite3_reset(*m_rang);
        return rang;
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
    Instruction m_lecture, m_ecriture, m_rang;
    int m_colonnes;
    int m_refus = 0;
    bool m_perte = false;
    bool m_inaccessible = false;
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

// The tables that the damaged file could not give at all take the rows the reserve file holds
// in them (the values a new file ships with), read the same way, as data.
void ReprendreDeLaReserve(const QString &reserve, sqlite3 *ecriture, const QList<TableARecuperer> &tables,
                          QList<BilanTable> &bilans, SuiviRecuperation *suivi)
{
    if (reserve.isEmpty() || !QFileInfo(reserve).isFile())
        return;
    Poignee lecture;
    if (const int rc = OuvrirLecture(QFileInfo(reserve).absoluteFilePath(), &lecture, suivi); rc != SQLITE_OK) {
        RaisonLecture(lecture.db, rc);
        return;
    }
    for (qsizetype i = 0; i < tables.size(); ++i) {
        BilanTable &bilan = bilans[i];
        if (bilan.lecture == LectureTable::Lue || bilan.reprises > 0)
            continue;
        int rc = SQLITE_OK;
        const std::optional<TableSource> t = ExaminerTable(lecture.db, tables[i], &rc);
        if (!t || t->genre != LectureTable::Lue || !Executer(ecriture, QStringLiteral("BEGIN")))
            continue;
        BilanTable livraison;
        livraison.nom = bilan.nom;
        QString pourquoi;
        CopieTable(lecture.db, ecriture, tables[i], *t, nullptr).copier(&livraison, &pourquoi);
        if (Executer(ecriture, QStringLiteral("COMMIT")))
            bilan.livrees = livraison.reprises;
        else
            Executer(ecriture, QStringLiteral("ROLLBACK"));
    }
}

} // namespace

Recuperation RecupererFichierBase(const QString &source, const QString &schema, const QList<TableARecuperer> &tables,
                                  SuiviRecuperation *suivi, QString *raison, const QString &reserve)
{
    Recuperation r;
    auto echec = [&r, raison](const QString &texte) {
        if (raison)
            *raison = texte;
        r.chemin.clear();
        return r;
    };
    auto annulee = [suivi] { return suivi && suivi->annulee.load(); };
    auto annulation = [&r, &echec] {
        r.annulee = true;
        return echec(QStringLiteral("la reconstruction a été annulée"));
    };
    auto etape = [suivi](SuiviRecuperation::Etape e) {
        if (suivi)
            suivi->etape = e;
    };
    const QFileInfo info(source);
    if (!info.isFile())
        return echec(QStringLiteral("le fichier est introuvable"));
    const Schema format = LireSchema(schema);

    Poignee lecture;
    int rc = OuvrirLecture(info.absoluteFilePath(), &lecture, suivi);
    if (rc != SQLITE_OK)
        return echec(RaisonLecture(lecture.db, rc));

    // What the damaged file holds under each table's name, and how many rows its indexes count.
    std::vector<std::optional<TableSource>> sources;
    qint64 prevues = 0;
    for (const TableARecuperer &table : tables) {
        if (annulee())
            return annulation();
        std::optional<TableSource> t = ExaminerTable(lecture.db, table, &rc);
        if (annulee())
            return annulation();
        // The file's schema cannot be read: nothing of it can.
        if (!t && (Corrompu(rc) || (rc & 0xff) == SQLITE_IOERR || (rc & 0xff) == SQLITE_READONLY))
            return echec(RaisonLecture(lecture.db, rc));
        BilanTable bilan;
        bilan.nom = table.nom;
        if (t) {
            bilan.lecture = t->genre;
            bilan.calculees = t->calculees;
        }
        bilan.presente = t && t->genre == LectureTable::Lue;
        if (!t)
            qCWarning(lcPlateforme).noquote()
                << "reconstruction :" << table.nom << "illisible :" << TexteSqliteBrut(lecture.db);
        if (bilan.presente) {
            const qint64 declares =
                RangsDeclares(lecture.db, table.nom, format.indexDeTable.values(table.nom.toLower()));
            if (annulee())
                return annulation();
            bilan.perdues = declares; // the count, until the rows taken are known
            prevues += std::max<qint64>(declares, 0);
        }
        r.tables << bilan;
        sources.push_back(bilan.presente ? t : std::nullopt);
    }
    if (suivi) {
        suivi->lignesPrevues = prevues;
        suivi->indexPrevus = int(format.index.size());
    }
    etape(SuiviRecuperation::Lecture);

    // The new file: the program's own schema, then the rows with bound values.
    const QFileInfo reel(info.canonicalFilePath());
    NouveauFichier nouveau{CreerFichierProvisoire(reel.absolutePath(), reel.fileName(), raison)};
    if (nouveau.chemin.isEmpty())
        return echec(raison ? *raison : QString());
    Poignee ecriture;
    rc = sqlite3_open_v2(QFile::encodeName(nouveau.chemin).constData(), &ecriture.db,
                         SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    auto nonEcrit = [&ecriture, &echec](int code = SQLITE_OK) {
        return echec(QStringLiteral("le nouveau fichier ne peut pas être écrit (%1)")
                         .arg(code == SQLITE_OK ? TexteSqlite(ecriture.db) : TexteCodeSqlite(code, ecriture.db)));
    };
    if (rc != SQLITE_OK)
        return nonEcrit(rc);
    sqlite3_extended_result_codes(ecriture.db, 1);
    sqlite3_db_config(ecriture.db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(ecriture.db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_limit(ecriture.db, SQLITE_LIMIT_ATTACHED, 0);
    // A file of its own, synced once at the end: no journal is needed while it is written.
    const bool pret = Executer(ecriture.db, QStringLiteral("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; "
                                                           "PRAGMA cache_size = -65536")) &&
                      Executer(ecriture.db, format.tables.join(QStringLiteral(";\n")));
    if (!pret)
        return nonEcrit();
    PhaseEcriture phase;
    sqlite3_set_authorizer(ecriture.db, AutoriserEcriture, &phase);
    if (suivi)
        sqlite3_progress_handler(ecriture.db, kInstructionsParRegard, SuivreTravail, suivi);

    for (qsizetype i = 0; i < tables.size(); ++i) {
        BilanTable &bilan = r.tables[i];
        if (!sources[size_t(i)])
            continue;
        const qint64 declares = bilan.perdues;
        bilan.perdues = 0;
        if (!Executer(ecriture.db, QStringLiteral("BEGIN")))
            return nonEcrit();
        CopieTable copie(lecture.db, ecriture.db, tables[i], *sources[size_t(i)], suivi);
        QString pourquoi;
        const bool copiee = copie.copier(&bilan, &pourquoi);
        if (annulee())
            return annulation();
        if (!Executer(ecriture.db, QStringLiteral("COMMIT")))
            return nonEcrit();
        if (!copiee)
            qCWarning(lcPlateforme).noquote() << "reconstruction :" << tables[i].nom << "illisible :" << pourquoi;
        if (copie.inaccessible() || (!copiee && bilan.reprises == 0))
            bilan.lecture = LectureTable::Inaccessible;
        if (declares >= 0)
            bilan.perdues = std::max<qint64>(declares - bilan.reprises, 0);
        else if (copie.perte() || !copiee)
            bilan.perdues = -1;
    }
    ReprendreDeLaReserve(reserve, ecriture.db, tables, r.tables, suivi);
    if (annulee())
        return annulation();

    // The indexes one by one, so that the window can tell how far the build is.
    etape(SuiviRecuperation::Index);
    phase.index = true;
    for (const QString &index : format.index) {
        if (!Executer(ecriture.db, index))
            return annulee() ? annulation() : nonEcrit();
        if (suivi)
            ++suivi->indexFaits;
    }
    sqlite3_set_authorizer(ecriture.db, nullptr, nullptr);
    etape(SuiviRecuperation::Verification);
    {
        // Its indexes were just built from its tables: the check of the pages and the rows is
        // the one that tells (the cross-check of indexes and tables would repeat their build).
        Instruction verification(ecriture.db, QStringLiteral("PRAGMA quick_check(1)"));
        rc = verification.ok() ? sqlite3_step(*verification) : verification.rc();
        if (annulee())
            return annulation();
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

QString NomInconnuDuSchema(const QString &chemin)
{
    // Statements only prepared, never run, on a connection that does not write (query_only): the
    // check, and a row added to each table (its CHECKs, its defaults, its computed columns), as
    // the program's own writes would be. Opened for writing all the same, as the program's
    // check opens it: SQLite leaves the CHECKs of a file it cannot write unchecked.
    Poignee lecture;
    if (sqlite3_open_v2(QFile::encodeName(chemin).constData(), &lecture.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        return {};
    PreparerLecture(lecture.db);
    QStringList essais{QStringLiteral("PRAGMA quick_check(1)")};
    {
        Instruction tables(lecture.db, QStringLiteral("SELECT name FROM pragma_table_list WHERE schema = 'main' AND "
                                                      "type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                                                      "LIMIT 200"));
        while (tables.ok() && sqlite3_step(*tables) == SQLITE_ROW)
            essais << QStringLiteral("INSERT INTO %1 DEFAULT VALUES")
                          .arg(Identifiant(
                              QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(*tables, 0)))));
    }
    static const QRegularExpression inconnu(
        QStringLiteral(R"re((?:unknown function|no such function|no such collation sequence): ([^\s(]+))re"));
    for (const QString &essai : std::as_const(essais)) {
        const Instruction instruction(lecture.db, essai);
        if (instruction.ok())
            continue;
        const QString texte = TexteSqliteBrut(lecture.db);
        const QRegularExpressionMatch m = inconnu.match(texte);
        if (!m.hasMatch())
            continue;
        qCWarning(lcPlateforme).noquote() << "schéma :" << texte;
        return QStringLiteral("sa structure demande « %1 », que Cinelarix ne connaît pas (dans une contrainte, une "
                              "valeur par défaut ou une colonne calculée)")
            .arg(m.captured(1).left(40));
    }
    return {};
}
