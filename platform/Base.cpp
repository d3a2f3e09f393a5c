#include "Base.h"

#include "BaseNonFiable.h"
#include "Comparaison.h"
#include "FichierBase.h"
#include "Journal.h"
#include "Vb.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <sqlite3.h>

#include <algorithm>
#include <map>

Q_LOGGING_CATEGORY(lcPlateforme, "cinelarix.platform")

namespace {

QString texteSqlite(sqlite3 *db) { return QString::fromUtf8(sqlite3_errmsg(db)); }

// Name map of one lookup table: folded name -> number of the last row with that name.
struct CarteNoms {
    QString table, colonneNumero, colonneNom;
    QByteArray tableMinuscule;
    QHash<QByteArray, qint64> numeros;
    std::vector<sqlite3_int64> enAttente; // rows inserted since the map was read
    bool valide = false;
};

} // namespace

class Connexion {
public:
    sqlite3 *db = nullptr;
    QString chemin;
    ModeOuverture mode = ModeOuverture::LectureEcriture;
    int profondeurTransaction = 0;
    std::map<QString, CarteNoms> cartes; // key: table|number|name, lower case
    qint64 versionDonnees = -1;          // PRAGMA data_version when the maps were last trusted
    // Statements done with, kept prepared for the next use of the same SQL: preparing costs
    // more than running most of the program's short queries.
    QHash<QByteArray, sqlite3_stmt *> instructionsLibres;

    ~Connexion();

    sqlite3_stmt *prendreInstruction(const QByteArray &sql) { return instructionsLibres.take(sql); }
    void rendreInstruction(sqlite3_stmt *instruction)
    {
        sqlite3_reset(instruction);
        sqlite3_clear_bindings(instruction);
        const QByteArray sql(sqlite3_sql(instruction));
        if (instructionsLibres.size() < kInstructionsGardees && !instructionsLibres.contains(sql))
            instructionsLibres.insert(sql, instruction);
        else
            sqlite3_finalize(instruction);
    }
    static constexpr qsizetype kInstructionsGardees = 200;

    void invaliderCartes()
    {
        for (auto &[cle, carte] : cartes) {
            carte.valide = false;
            carte.numeros.clear();
            carte.enAttente.clear();
        }
    }

    void surModification(int operation, const char *table, sqlite3_int64 rowid)
    {
        if (cartes.empty())
            return;
        for (auto &[cle, carte] : cartes) {
            if (!carte.valide || qstricmp(carte.tableMinuscule.constData(), table) != 0)
                continue;
            if (operation == SQLITE_INSERT) {
                carte.enAttente.push_back(rowid);
            } else {
                carte.valide = false;
                carte.numeros.clear();
                carte.enAttente.clear();
            }
        }
    }
};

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

void mettreAuRepos(Connexion *connexion);

std::shared_ptr<Connexion> partager(Connexion *connexion) { return {connexion, mettreAuRepos}; }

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

void crochetModification(void *contexte, int operation, const char *, const char *table, sqlite3_int64 rowid)
{
    static_cast<Connexion *>(contexte)->surModification(operation, table, rowid);
}

void crochetAnnulation(void *contexte) { static_cast<Connexion *>(contexte)->invaliderCartes(); }

// A statement that removes rows or changes the schema: the update hook does not
// hear of every row it removes (a DELETE without WHERE empties a table at once),
// so the name maps are dropped when it runs.
bool videCartes(sqlite3_stmt *instruction)
{
    if (sqlite3_stmt_readonly(instruction))
        return false;
    const QByteArray sql = QByteArray(sqlite3_sql(instruction)).trimmed().left(8).toUpper();
    return !sql.startsWith("INSERT") && !sql.startsWith("UPDATE");
}

bool lier(sqlite3 *db, sqlite3_stmt *instruction, const QVariantList &valeurs, QString *erreur)
{
    for (int i = 0; i < valeurs.size(); ++i) {
        const QVariant &v = valeurs[i];
        const int index = i + 1;
        int rc = SQLITE_OK;
        if (!v.isValid() || v.isNull()) {
            rc = sqlite3_bind_null(instruction, index);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool: rc = sqlite3_bind_int(instruction, index, v.toBool() ? -1 : 0); break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Long:
            case QMetaType::Short:
            case QMetaType::UShort: rc = sqlite3_bind_int64(instruction, index, v.toLongLong()); break;
            case QMetaType::Double:
            case QMetaType::Float: rc = sqlite3_bind_double(instruction, index, v.toDouble()); break;
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                rc = sqlite3_bind_blob64(instruction, index, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QDate: {
                const QByteArray t = v.toDate().toString(QStringLiteral("dd/MM/yyyy")).toUtf8();
                rc = sqlite3_bind_text64(instruction, index, t.constData(), sqlite3_uint64(t.size()), SQLITE_TRANSIENT,
                                         SQLITE_UTF8);
                break;
            }
            default: {
                const QByteArray t = v.toString().toUtf8();
                rc = sqlite3_bind_text64(instruction, index, t.constData(), sqlite3_uint64(t.size()), SQLITE_TRANSIENT,
                                         SQLITE_UTF8);
                break;
            }
            }
        }
        if (rc != SQLITE_OK) {
            if (erreur)
                *erreur = texteSqlite(db);
            return false;
        }
    }
    return true;
}

QVariant lireColonne(sqlite3_stmt *instruction, int i)
{
    switch (sqlite3_column_type(instruction, i)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(instruction, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(instruction, i));
    case SQLITE_TEXT: {
        const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(instruction, i));
        return QVariant(QString::fromUtf8(t, sqlite3_column_bytes(instruction, i)));
    }
    case SQLITE_BLOB: {
        const auto *b = static_cast<const char *>(sqlite3_column_blob(instruction, i));
        return QVariant(QByteArray(b, sqlite3_column_bytes(instruction, i)));
    }
    default: return QVariant();
    }
}

// A statement whose columns stay the same whatever the schema becomes: "SELECT *" and the
// PRAGMAs answer with the columns of their time, until SQLite prepares them again.
bool colonnesFixes(QByteArray sql)
{
    if (sql.trimmed().left(6).toUpper() == "PRAGMA")
        return false;
    return !sql.toLower().replace("count(*)", "").contains('*');
}

QString texteValeurs(const QVariantList &valeurs)
{
    QStringList t;
    for (const QVariant &v : valeurs)
        t << (v.isNull() ? QStringLiteral("Null") : QLatin1Char('\'') + v.toString().left(80) + QLatin1Char('\''));
    return t.join(QStringLiteral(", "));
}

} // namespace

Connexion::~Connexion()
{
    for (sqlite3_stmt *instruction : std::as_const(instructionsLibres))
        sqlite3_finalize(instruction);
    if (db) {
        const int rc = sqlite3_close(db);
        if (rc != SQLITE_OK)
            qCWarning(lcPlateforme) << "fermeture de" << chemin << ":" << rc;
    }
}

namespace {

bool auCalme(sqlite3 *db)
{
    if (!db || !sqlite3_get_autocommit(db))
        return false;
    for (sqlite3_stmt *s = sqlite3_next_stmt(db, nullptr); s; s = sqlite3_next_stmt(db, s))
        if (sqlite3_stmt_busy(s))
            return false;
    return true;
}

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

void Base::fermerAuRepos()
{
    std::vector<ConnexionAuRepos> repos;
    {
        QMutexLocker verrou(&g_verrouRegistre);
        repos.swap(g_repos);
    }
    for (const ConnexionAuRepos &r : repos)
        delete r.connexion;
}

QString Identifiant(const QString &nom)
{
    QString t = nom;
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

QString CouperALaLargeur(const QString &texte, qsizetype largeur)
{
    qsizetype caracteres = 0, i = 0;
    while (i < texte.size() && caracteres < largeur) {
        i += texte[i].isHighSurrogate() && i + 1 < texte.size() && texte[i + 1].isLowSurrogate() ? 2 : 1;
        ++caracteres;
    }
    return texte.left(i);
}

QString DefinitionColonne(const Colonne &colonne)
{
    const QString nom = Identifiant(colonne.nom);
    switch (colonne.type) {
    case TypeColonne::Entier:
    case TypeColonne::OuiNon: return nom + QStringLiteral(" INTEGER");
    case TypeColonne::Reel: return nom + QStringLiteral(" REAL");
    case TypeColonne::Memo: return nom + QStringLiteral(" TEXT");
    case TypeColonne::Texte: return nom + QStringLiteral(" TEXT CHECK(length(%1) <= %2)").arg(nom).arg(colonne.largeur);
    }
    return nom;
}

// ---------------------------------------------------------------- Requete

Requete::Requete(Requete &&autre) noexcept
    : m_connexion(std::move(autre.m_connexion)), m_instruction(autre.m_instruction), m_ok(autre.m_ok),
      m_videCartes(autre.m_videCartes), m_reutilisable(autre.m_reutilisable), m_erreur(std::move(autre.m_erreur))
{
    autre.m_instruction = nullptr;
    autre.m_ok = false;
}

Requete &Requete::operator=(Requete &&autre) noexcept
{
    if (this != &autre) {
        liberer();
        m_connexion = std::move(autre.m_connexion);
        m_instruction = autre.m_instruction;
        m_ok = autre.m_ok;
        m_videCartes = autre.m_videCartes;
        m_reutilisable = autre.m_reutilisable;
        m_erreur = std::move(autre.m_erreur);
        autre.m_instruction = nullptr;
        autre.m_ok = false;
    }
    return *this;
}

Requete::~Requete() { liberer(); }

void Requete::liberer()
{
    if (!m_instruction)
        return;
    if (m_reutilisable && m_connexion)
        m_connexion->rendreInstruction(m_instruction);
    else
        sqlite3_finalize(m_instruction);
    m_instruction = nullptr;
}

bool Requete::suivant()
{
    if (!m_instruction || !m_ok)
        return false;
    if (m_videCartes)
        m_connexion->invaliderCartes();
    const int rc = sqlite3_step(m_instruction);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE) {
        m_ok = false;
        m_erreur = texteSqlite(m_connexion->db);
        qCWarning(lcPlateforme) << "lecture:" << sqlite3_sql(m_instruction) << ":" << m_erreur;
    }
    return false;
}

bool Requete::lier(const QVariantList &valeurs)
{
    if (!m_instruction)
        return false;
    sqlite3_reset(m_instruction);
    sqlite3_clear_bindings(m_instruction);
    m_ok = ::lier(m_connexion->db, m_instruction, valeurs, &m_erreur);
    if (!m_ok)
        qCWarning(lcPlateforme).noquote()
            << "valeurs refusées:" << sqlite3_sql(m_instruction) << "[" << texteValeurs(valeurs) << "]:" << m_erreur;
    return m_ok;
}

bool Requete::executer(const QVariantList &valeurs)
{
    if (!lier(valeurs))
        return false;
    if (m_videCartes)
        m_connexion->invaliderCartes();
    for (;;) {
        const int rc = sqlite3_step(m_instruction);
        if (rc == SQLITE_ROW)
            continue;
        if (rc == SQLITE_DONE)
            return true;
        m_erreur = texteSqlite(m_connexion->db);
        qCWarning(lcPlateforme).noquote()
            << "échec:" << sqlite3_sql(m_instruction) << "[" << texteValeurs(valeurs) << "]:" << m_erreur;
        return false;
    }
}

int Requete::nombreColonnes() const { return m_instruction ? sqlite3_column_count(m_instruction) : 0; }

QString Requete::nomColonne(int position) const
{
    return m_instruction ? QString::fromUtf8(sqlite3_column_name(m_instruction, position)) : QString();
}

int Requete::positionColonne(const QString &nom) const
{
    for (int i = 0; i < nombreColonnes(); ++i)
        if (nomColonne(i).compare(nom, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant Requete::valeur(int position) const
{
    if (!m_instruction || position < 0 || position >= nombreColonnes())
        return {};
    return lireColonne(m_instruction, position);
}

QVariant Requete::valeur(const QString &nom) const { return valeur(positionColonne(nom)); }

bool Requete::estNul(int position) const
{
    return !m_instruction || position < 0 || position >= nombreColonnes() ||
           sqlite3_column_type(m_instruction, position) == SQLITE_NULL;
}

qint64 Requete::entier(int position) const
{
    if (estNul(position))
        return 0;
    if (sqlite3_column_type(m_instruction, position) == SQLITE_INTEGER)
        return sqlite3_column_int64(m_instruction, position);
    return valeur(position).toLongLong();
}

QString Requete::texte(int position) const
{
    if (estNul(position))
        return {};
    if (sqlite3_column_type(m_instruction, position) == SQLITE_TEXT)
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_instruction, position)),
                                 sqlite3_column_bytes(m_instruction, position));
    return valeur(position).toString();
}

// ---------------------------------------------------------------- Base

namespace {

// Connections of their own wait this long for a lock held by another connection (ms).
constexpr int kAttenteAPart = 30000;

} // namespace

Base Base::ouvrir(const QString &chemin, ModeOuverture mode) { return ouvrirConnexion(chemin, mode, true); }

Base Base::ouvrirAPart(const QString &chemin) { return ouvrirConnexion(chemin, ModeOuverture::LectureEcriture, false); }

Base Base::ouvrirConnexion(const QString &chemin, ModeOuverture mode, bool partagee)
{
    Base base;
    const QFileInfo info(chemin);
    if (!info.exists() || !info.isFile()) {
        base.m_erreur = QStringLiteral("Le fichier %1 est introuvable.").arg(chemin);
        return base;
    }
    const QString canonique = info.canonicalFilePath();
    const QString cle = cleRegistre(canonique, mode);
    QMutexLocker verrou(&g_verrouRegistre);
    if (!partagee) {
        verrou.unlock();
    } else if (auto existante = g_registre.value(cle).lock()) {
        base.m_connexion = std::move(existante);
        return base;
    } else if (Connexion *reprise = reprendre(cle, canonique)) {
        base.m_connexion = partager(reprise);
        g_registre.insert(cle, base.m_connexion);
        return base;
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
                               : connexion->db  ? texteSqlite(connexion->db)
                                                : QStringLiteral("ouverture impossible");
        base.m_erreur =
            QStringLiteral("Le fichier %1 ne peut pas être ouvert comme base de données (%2).").arg(chemin, raison);
        qCWarning(lcPlateforme) << base.m_erreur;
        return base;
    }
    sqlite3_extended_result_codes(connexion->db, 1);
    sqlite3_busy_timeout(connexion->db, partagee ? 2000 : kAttenteAPart);
    sqlite3_create_collation_v2(connexion->db, kCollationFrancais, SQLITE_UTF8, nullptr, comparerCollation, nullptr);
    sqlite3_create_function_v2(connexion->db, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, fonctionLike,
                               nullptr, nullptr, nullptr);
    sqlite3_update_hook(connexion->db, crochetModification, connexion.get());
    sqlite3_rollback_hook(connexion->db, crochetAnnulation, connexion.get());
    if (partagee)
        g_registre.insert(cle, connexion);
    base.m_connexion = std::move(connexion);
    return base;
}

QString Base::chemin() const { return m_connexion ? m_connexion->chemin : QString(); }

bool Base::lectureSeule() const { return m_connexion && m_connexion->mode != ModeOuverture::LectureEcriture; }

void Base::fermer() { m_connexion.reset(); }

sqlite3 *Base::poignee() const { return m_connexion ? m_connexion->db : nullptr; }

QString Base::derniereErreur() const { return m_connexion ? texteSqlite(m_connexion->db) : m_erreur; }

qint64 Base::derniereLigneInseree() const { return m_connexion ? sqlite3_last_insert_rowid(m_connexion->db) : 0; }

int Base::lignesModifiees() const { return m_connexion ? sqlite3_changes(m_connexion->db) : 0; }

Requete Base::requete(const QString &sql, const QVariantList &valeurs)
{
    Requete r;
    if (!m_connexion) {
        r.m_erreur = QStringLiteral("base fermée");
        return r;
    }
    r.m_connexion = m_connexion;
    const QByteArray texte = sql.toUtf8();
    r.m_instruction = m_connexion->prendreInstruction(texte);
    const char *reste = nullptr;
    if (r.m_instruction) {
        r.m_reutilisable = true;
    } else if (sqlite3_prepare_v2(m_connexion->db, texte.constData(), int(texte.size()), &r.m_instruction, &reste) ==
               SQLITE_OK) {
        // Kept for reuse only when it is the whole text (its key is the text SQLite keeps) and
        // its columns cannot change with the schema.
        r.m_reutilisable = r.m_instruction && reste == texte.constData() + texte.size() &&
                           texte == QByteArray(sqlite3_sql(r.m_instruction)) && colonnesFixes(texte);
    } else {
        r.m_erreur = texteSqlite(m_connexion->db);
        qCWarning(lcPlateforme).noquote()
            << "requête refusée:" << sql << "[" << texteValeurs(valeurs) << "]:" << r.m_erreur;
        return r;
    }
    if (!lier(m_connexion->db, r.m_instruction, valeurs, &r.m_erreur)) {
        qCWarning(lcPlateforme).noquote()
            << "valeurs refusées:" << sql << "[" << texteValeurs(valeurs) << "]:" << r.m_erreur;
        return r;
    }
    r.m_videCartes = videCartes(r.m_instruction);
    r.m_ok = true;
    return r;
}

bool Base::executer(const QString &sql, const QVariantList &valeurs)
{
    Requete r = requete(sql, valeurs);
    if (!r.ok())
        return false;
    if (r.m_videCartes)
        m_connexion->invaliderCartes();
    for (;;) {
        const int rc = sqlite3_step(r.m_instruction);
        if (rc == SQLITE_ROW)
            continue;
        if (rc == SQLITE_DONE)
            return true;
        qCWarning(lcPlateforme).noquote()
            << "échec:" << sql << "[" << texteValeurs(valeurs) << "]:" << texteSqlite(m_connexion->db);
        return false;
    }
}

bool Base::executerScript(const QString &sql)
{
    if (!m_connexion)
        return false;
    char *message = nullptr;
    m_connexion->invaliderCartes();
    const int rc = sqlite3_exec(m_connexion->db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        qCWarning(lcPlateforme) << "script refusé:" << message;
        sqlite3_free(message);
        return false;
    }
    return true;
}

QVariant Base::valeur(const QString &sql, const QVariantList &valeurs)
{
    Requete r = requete(sql, valeurs);
    if (r.suivant())
        return r.valeur(0);
    return {};
}

qint64 Base::nouveauNumero(const QString &table, const QString &colonneNumero)
{
    const QVariant max =
        valeur(QStringLiteral("SELECT max(%1) FROM %2").arg(Identifiant(colonneNumero), Identifiant(table)));
    if (max.isNull())
        return 1;
    return max.toLongLong() + 1;
}

std::optional<qint64> Base::chercherNumero(const QString &table, const QString &colonneNumero, const QString &nom,
                                           const QString &colonneNom)
{
    if (!m_connexion)
        return std::nullopt;
    const QString cle = (table + QLatin1Char('|') + colonneNumero + QLatin1Char('|') + colonneNom).toLower();
    // Another program (or another connection) that wrote to the file makes every map stale.
    const qint64 version = valeur(QStringLiteral("PRAGMA data_version")).toLongLong();
    if (version != m_connexion->versionDonnees) {
        m_connexion->invaliderCartes();
        m_connexion->versionDonnees = version;
    }
    CarteNoms &carte = m_connexion->cartes[cle];
    const QString selection = QStringLiteral("SELECT %1, %2 FROM %3")
                                  .arg(Identifiant(colonneNumero), Identifiant(colonneNom), Identifiant(table));
    // Names are keyed trimmed: older catalogues hold some with outer blanks.
    auto retenir = [&carte](const Requete &r) {
        if (!r.estNul(0))
            carte.numeros.insert(CleTexte(TrimVb(r.texte(1))), r.entier(0));
    };
    if (!carte.valide) {
        carte.table = table;
        carte.tableMinuscule = table.toLower().toUtf8();
        carte.colonneNumero = colonneNumero;
        carte.colonneNom = colonneNom;
        carte.numeros.clear();
        carte.enAttente.clear();
        // A large table (the actors) would otherwise grow its map step by step.
        carte.numeros.reserve(valeur(QStringLiteral("SELECT count(*) FROM %1").arg(Identifiant(table))).toLongLong());
        Requete r = requete(selection + QStringLiteral(" ORDER BY rowid"));
        if (!r.ok())
            return std::nullopt;
        while (r.suivant())
            retenir(r);
        if (!r.ok())
            return std::nullopt;
        carte.valide = true;
    } else if (!carte.enAttente.empty()) {
        std::vector<sqlite3_int64> lignes;
        lignes.swap(carte.enAttente);
        std::sort(lignes.begin(), lignes.end());
        for (const sqlite3_int64 ligne : lignes) {
            Requete r = requete(selection + QStringLiteral(" WHERE rowid = ?"), {qlonglong(ligne)});
            if (r.suivant())
                retenir(r);
        }
    }
    const auto trouve = carte.numeros.constFind(CleTexte(TrimVb(nom)));
    if (trouve == carte.numeros.constEnd())
        return std::nullopt;
    return *trouve;
}

bool Base::tableExiste(const QString &table)
{
    return valeur(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                  {table})
               .toInt() > 0;
}

bool Base::verifierTable(const QString &table, const QStringList &colonnesAttendues, QString *raison)
{
    auto refus = [raison](const QString &texte) {
        if (raison)
            *raison = texte;
        return false;
    };
    Requete r =
        requete(QStringLiteral("SELECT type, rootpage, sql FROM sqlite_schema WHERE name = ? COLLATE NOCASE"), {table});
    if (!r.suivant())
        return refus(r.ok() ? QStringLiteral("la table %1 est absente").arg(table) : r.erreur());
    if (r.valeur(0).toString() != QLatin1String("table") || r.valeur(1).toLongLong() == 0 ||
        r.valeur(2).toString().trimmed().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive))
        return refus(QStringLiteral("%1 n'est pas une table ordinaire").arg(table));
    const QStringList presentes = colonnes(table);
    for (const QString &colonne : colonnesAttendues)
        if (!presentes.contains(colonne, Qt::CaseInsensitive))
            return refus(QStringLiteral("la colonne %1 de la table %2 est absente").arg(colonne, table));
    return true;
}

QStringList Base::tables()
{
    QStringList noms;
    Requete r =
        requete(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite[_]*'"));
    while (r.suivant())
        noms << r.valeur(0).toString();
    return noms;
}

QStringList Base::colonnes(const QString &table)
{
    QStringList noms;
    Requete r = requete(QStringLiteral("PRAGMA table_info(%1)").arg(Identifiant(table)));
    while (r.suivant())
        noms << r.valeur(1).toString();
    return noms;
}

bool Base::colonneExiste(const QString &table, const QString &colonne)
{
    return colonnes(table).contains(colonne, Qt::CaseInsensitive);
}

bool Base::creerTable(const QString &table, const std::vector<Colonne> &colonnes)
{
    QStringList definitions;
    for (const Colonne &c : colonnes)
        definitions << DefinitionColonne(c);
    return executer(
        QStringLiteral("CREATE TABLE %1 (%2) STRICT").arg(Identifiant(table), definitions.join(QStringLiteral(", "))));
}

bool Base::ajouterColonne(const QString &table, const Colonne &colonne)
{
    return executer(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(Identifiant(table), DefinitionColonne(colonne)));
}

bool Base::transactionOuverte() const { return m_connexion && !sqlite3_get_autocommit(m_connexion->db); }

bool Base::estOuvertQuelquePart(const QString &chemin)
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

bool Base::transactionOuverteSur(const QString &chemin)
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

// ---------------------------------------------------------------- Transaction

Transaction::Transaction(Base &base) : m_connexion(base.m_connexion)
{
    if (!m_connexion)
        return;
    m_nom = QStringLiteral("groupe%1").arg(++m_connexion->profondeurTransaction);
    m_active = sqlite3_exec(m_connexion->db, ("SAVEPOINT " + m_nom).toUtf8().constData(), nullptr, nullptr, nullptr) ==
               SQLITE_OK;
    if (!m_active) {
        --m_connexion->profondeurTransaction;
        qCWarning(lcPlateforme) << "transaction refusée:" << texteSqlite(m_connexion->db);
    }
}

bool Transaction::valider()
{
    if (!m_active)
        return false;
    const bool ok = sqlite3_exec(m_connexion->db, ("RELEASE " + m_nom).toUtf8().constData(), nullptr, nullptr,
                                 nullptr) == SQLITE_OK;
    if (!ok) {
        qCWarning(lcPlateforme) << "validation refusée:" << texteSqlite(m_connexion->db);
        return false;
    }
    m_active = false;
    --m_connexion->profondeurTransaction;
    return true;
}

Transaction::~Transaction()
{
    if (!m_active)
        return;
    const QByteArray nom = m_nom.toUtf8();
    sqlite3_exec(m_connexion->db, ("ROLLBACK TO " + nom).constData(), nullptr, nullptr, nullptr);
    sqlite3_exec(m_connexion->db, ("RELEASE " + nom).constData(), nullptr, nullptr, nullptr);
    --m_connexion->profondeurTransaction;
    m_connexion->invaliderCartes();
}

// ---------------------------------------------------------------- Recordset

Recordset Recordset::ouvrir(Base &base, const QString &table, const QString &clause, const QVariantList &valeurs)
{
    Recordset rs;
    rs.m_base = base;
    rs.m_table = table;
    QString sql = QStringLiteral("SELECT rowid, * FROM %1").arg(Identifiant(table));
    if (!clause.isEmpty())
        sql += QLatin1Char(' ') + clause;
    Requete r = base.requete(sql, valeurs);
    if (!r.ok())
        return rs;
    for (int i = 1; i < r.nombreColonnes(); ++i)
        rs.m_noms << r.nomColonne(i);
    while (r.suivant()) {
        rs.m_rowids.push_back(r.valeur(0).toLongLong());
        QVariantList ligne;
        ligne.reserve(rs.m_noms.size());
        for (int i = 1; i < r.nombreColonnes(); ++i)
            ligne << r.valeur(i);
        rs.m_lignes.push_back(std::move(ligne));
    }
    rs.m_ok = r.ok();
    return rs;
}

int Recordset::positionChamp(const QString &nom) const
{
    for (int i = 0; i < m_noms.size(); ++i)
        if (m_noms[i].compare(nom, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant Recordset::champ(int position) const
{
    if (m_edition != Edition::Aucune)
        return m_tampon.value(position);
    if (fin() || m_position < 0)
        return {};
    return m_lignes[size_t(m_position)].value(position);
}

QVariant Recordset::champ(const QString &nom) const { return champ(positionChamp(nom)); }

void Recordset::ajouter()
{
    m_edition = Edition::Ajout;
    m_tampon = QVariantList(m_noms.size());
    m_modifies.assign(size_t(m_noms.size()), false);
}

void Recordset::modifier()
{
    if (fin() || m_position < 0)
        return;
    m_edition = Edition::Modification;
    m_tampon = m_lignes[size_t(m_position)];
    m_modifies.assign(size_t(m_noms.size()), false);
}

void Recordset::definir(int position, const QVariant &valeur)
{
    if (m_edition == Edition::Aucune || position < 0 || position >= m_noms.size()) {
        qCWarning(lcPlateforme) << "champ" << position << "de" << m_table << "hors édition";
        return;
    }
    m_tampon[position] = valeur;
    m_modifies[size_t(position)] = true;
}

void Recordset::definir(const QString &nom, const QVariant &valeur) { definir(positionChamp(nom), valeur); }

void Recordset::annuler()
{
    m_edition = Edition::Aucune;
    m_tampon.clear();
}

bool Recordset::enregistrer()
{
    if (m_edition == Edition::Aucune)
        return false;
    QStringList noms;
    QVariantList valeurs;
    for (int i = 0; i < m_noms.size(); ++i) {
        if (m_modifies[size_t(i)]) {
            noms << Identifiant(m_noms[i]);
            valeurs << m_tampon[i];
        }
    }
    bool ok = false;
    if (m_edition == Edition::Ajout) {
        QString sql;
        if (noms.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(Identifiant(m_table));
        } else {
            QStringList marques(noms.size(), QStringLiteral("?"));
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(Identifiant(m_table), noms.join(QStringLiteral(", ")), marques.join(QStringLiteral(", ")));
        }
        ok = m_base.executer(sql, valeurs);
        if (ok) {
            const qint64 rowid = m_base.derniereLigneInseree();
            Requete r =
                m_base.requete(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(Identifiant(m_table)), {rowid});
            QVariantList ligne = m_tampon;
            if (r.suivant())
                for (int i = 0; i < r.nombreColonnes() && i < ligne.size(); ++i)
                    ligne[i] = r.valeur(i);
            m_rowids.push_back(rowid);
            m_lignes.push_back(ligne);
            m_position = nombre() - 1;
        }
    } else {
        if (noms.isEmpty()) {
            ok = true;
        } else {
            QStringList affectations;
            for (const QString &n : std::as_const(noms))
                affectations << n + QStringLiteral(" = ?");
            valeurs << qlonglong(m_rowids[size_t(m_position)]);
            ok = m_base.executer(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                     .arg(Identifiant(m_table), affectations.join(QStringLiteral(", "))),
                                 valeurs);
            if (ok) {
                Requete r = m_base.requete(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(Identifiant(m_table)),
                                           {qlonglong(m_rowids[size_t(m_position)])});
                if (r.suivant())
                    for (int i = 0; i < r.nombreColonnes() && i < m_tampon.size(); ++i)
                        m_tampon[i] = r.valeur(i);
                m_lignes[size_t(m_position)] = m_tampon;
            }
        }
    }
    m_edition = Edition::Aucune;
    m_tampon.clear();
    return ok;
}

bool Recordset::supprimer()
{
    if (fin() || m_position < 0)
        return false;
    const bool ok = m_base.executer(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(Identifiant(m_table)),
                                    {qlonglong(m_rowids[size_t(m_position)])});
    if (ok) {
        m_rowids.erase(m_rowids.begin() + m_position);
        m_lignes.erase(m_lignes.begin() + m_position);
    }
    return ok;
}
