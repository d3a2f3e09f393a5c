/*
 * Runs the program's SQL on SQLite. A Base, its Requete objects, its Transaction groups and
 * AttenteVerrou all hold the same Connexion, which carries the kept statements, the name maps, the
 * last failure and the state of the write groups. A statement is checked, prepared or taken back
 * from the kept ones, and bound in Base::requete(), then stepped by suivant() or executer().
 * Failures are recorded on the connection by noterEchec(), for derniereErreur() and
 * echecParVerrou() to read later. Once a Transaction is refused or lost, new statements fail with
 * its reason until that group ends.
 */
#include "Base.h"

#include "Connexion.h"
#include "Journal.h"

#include <QDate>

#include <algorithm>

#include <sqlite3.h>

Q_LOGGING_CATEGORY(lcPlateforme, "cinelarix.platform")

namespace {

// Binds the values in order and stops at the first refusal. SQLite numbers parameters from 1, so
// valeurs[0] goes to parameter 1; a value too many is refused, while parameters left without a
// value read as NULL.
bool lier(sqlite3 *db, sqlite3_stmt *instruction, const QVariantList &valeurs, QString *erreur)
{
    for (int i = 0; i < valeurs.size(); ++i) {
        const QVariant &v = valeurs[i];
        const int index = i + 1;
        int rc = SQLITE_OK;
        // Under Qt 6 a variant holding a null QString is not itself null: it is bound further down
        // as empty text, not as NULL. Pass an empty QVariant to store NULL.
        if (!v.isValid() || v.isNull()) {
            rc = sqlite3_bind_null(instruction, index);
        } else {
            switch (v.typeId()) {
            // True is stored as -1, so SQL has to test a yes/no column with <> 0 and not with = 1.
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
                // SQLITE_TRANSIENT makes SQLite take its own copy at once; the local buffer is
                // gone before the statement is stepped.
                rc = sqlite3_bind_blob64(instruction, index, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QDate: {
                // Dates are stored as day-first text: 5 March 2024 becomes 05/03/2024. Sorting
                // such a column as text is therefore not chronological: 01/12/2024 comes before
                // 31/01/2024.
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
                *erreur = TexteSqlite(db);
            return false;
        }
    }
    return true;
}

QVariant lireColonne(sqlite3_stmt *instruction, int i)
{
    // The type is that of the value stored in this row, not the declared type of the column. A
    // yes/no value comes back as the integer -1 or 0, a date as its text.
    switch (sqlite3_column_type(instruction, i)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(instruction, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(instruction, i));
    case SQLITE_TEXT: {
        // The text is fetched before its size, because sqlite3_column_bytes() measures the form
        // the value was last converted to.
        const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(instruction, i));
        return QVariant(QString::fromUtf8(t, sqlite3_column_bytes(instruction, i)));
    }
    case SQLITE_BLOB: {
        const auto *b = static_cast<const char *>(sqlite3_column_blob(instruction, i));
        return QVariant(QByteArray(b, sqlite3_column_bytes(instruction, i)));
    }
    // NULL gives an invalid QVariant, which isNull() reports as null.
    default: return QVariant();
    }
}

QString texteValeurs(const QVariantList &valeurs)
{
    QStringList t;
    for (const QVariant &v : valeurs)
        t << (v.isNull() ? QStringLiteral("Null") : QLatin1Char('\'') + v.toString().left(80) + QLatin1Char('\''));
    return t.join(QStringLiteral(", "));
}

} // namespace

// Quotes a table or column name for use inside SQL, where names cannot be bound as parameters.
// Inner quotes are doubled, so a"b becomes "a""b".
QString Identifiant(const QString &nom)
{
    QString t = nom;
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

// Counts a surrogate pair as one character, so the cut does not fall inside one: of "a", an emoji
// and "b", a width of 2 keeps the letter and the emoji, three UTF-16 units. A lone surrogate
// counts as one character.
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
    // For a column titre of width 50 this gives "titre" TEXT CHECK(length("titre") <= 50).
    // SQLite's length() counts characters, as CouperALaLargeur() does, so a text cut to the width
    // passes. NULL passes as well.
    case TypeColonne::Texte: return nom + QStringLiteral(" TEXT CHECK(length(%1) <= %2)").arg(nom).arg(colonne.largeur);
    }
    return nom;
}

// ---------------------------------------------------------------- Requete

Requete::Requete(Requete &&autre) noexcept
    : m_connexion(std::move(autre.m_connexion)), m_instruction(autre.m_instruction), m_ok(autre.m_ok),
      m_videCartes(autre.m_videCartes), m_reutilisable(autre.m_reutilisable), m_erreur(std::move(autre.m_erreur))
{
    // The source must let go of the statement, or both destructors would release it.
    autre.m_instruction = nullptr;
    autre.m_ok = false;
}

Requete &Requete::operator=(Requete &&autre) noexcept
{
    if (this != &autre) {
        // Our own statement goes first, while m_connexion is still the connection it belongs to.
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
    // A reusable statement goes back to the connection for a later requete() with the same text;
    // the others are destroyed here.
    if (m_reutilisable && m_connexion)
        m_connexion->instructions.rendre(m_instruction);
    else
        sqlite3_finalize(m_instruction);
    m_instruction = nullptr;
}

// Moves to the next row. False means either the end of the rows or a failure; ok() stays true in
// the first case only. Stop at the first false: SQLite would start a finished statement again from
// its beginning if it were stepped once more.
bool Requete::suivant()
{
    if (!m_instruction || !m_ok)
        return false;
    if (!m_connexion->filOk(&m_erreur)) {
        m_ok = false;
        return false;
    }
    // A write made ready before its group began goes no further than the group's others.
    if (!sqlite3_stmt_readonly(m_instruction) && m_connexion->groupeRefuse(&m_erreur)) {
        m_ok = false;
        return false;
    }
    // Dropped before the step, whatever its result, so that chercherNumero() does not answer from
    // what was read before the write.
    if (m_videCartes)
        m_connexion->cartes.invalider();
    const int rc = sqlite3_step(m_instruction);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE) {
        // Clearing m_ok makes later calls return at once; stepping after an error would run the
        // statement again.
        m_ok = false;
        m_erreur = TexteSqlite(m_connexion->db);
        qCWarning(lcPlateforme) << "lecture:" << sqlite3_sql(m_instruction) << ":" << TexteSqliteBrut(m_connexion->db);
        m_connexion->noterEchec();
    }
    return false;
}

bool Requete::lier(const QVariantList &valeurs)
{
    if (!m_instruction)
        return false;
    if (!m_connexion->filOk(&m_erreur))
        return m_ok = false;
    // Both calls are needed: SQLite refuses new values on a statement still in progress, and a
    // reset alone keeps the old ones, which would then fill in for a shorter list.
    sqlite3_reset(m_instruction);
    sqlite3_clear_bindings(m_instruction);
    if (m_connexion->groupeRefuse(&m_erreur))
        return m_ok = false;
    // The leading :: reaches the free function, hidden here by the member of the same name.
    m_ok = ::lier(m_connexion->db, m_instruction, valeurs, &m_erreur);
    if (!m_ok) {
        qCWarning(lcPlateforme).noquote() << "valeurs refusées:" << sqlite3_sql(m_instruction) << "["
                                          << texteValeurs(valeurs) << "]:" << TexteSqliteBrut(m_connexion->db);
        m_connexion->noterEchec();
    }
    return m_ok;
}

// Runs the prepared statement with new values, so one Requete can serve a whole series of writes.
// Rows it returns are passed over, and a failed step leaves the object usable for the next call.
bool Requete::executer(const QVariantList &valeurs)
{
    if (!lier(valeurs))
        return false;
    if (m_videCartes)
        m_connexion->cartes.invalider();
    for (;;) {
        const int rc = sqlite3_step(m_instruction);
        if (rc == SQLITE_ROW)
            continue;
        if (rc == SQLITE_DONE)
            return true;
        m_erreur = TexteSqlite(m_connexion->db);
        qCWarning(lcPlateforme).noquote() << "échec:" << sqlite3_sql(m_instruction) << "[" << texteValeurs(valeurs)
                                          << "]:" << TexteSqliteBrut(m_connexion->db);
        m_connexion->noterEchec();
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

// An unknown name gives position -1, which valeur(int) answers with an invalid QVariant: a
// misspelt column reads like NULL.
QVariant Requete::valeur(const QString &nom) const { return valeur(positionColonne(nom)); }

// No statement or a position out of range counts as NULL, which is why entier() then gives 0 and
// texte() an empty string.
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
    // Other types go through QVariant's conversion: the text 12 gives 12, and a text that is no
    // number gives 0.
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

QString Requete::texteCoupe(int position, int caracteres) const
{
    if (estNul(position))
        return {};
    // Numbers and blobs have no stored text to walk through, so they are converted first and cut
    // afterwards.
    if (sqlite3_column_type(m_instruction, position) != SQLITE_TEXT)
        return CouperALaLargeur(texte(position), caracteres);
    const auto *debut = sqlite3_column_text(m_instruction, position);
    const unsigned char *fin = debut + sqlite3_column_bytes(m_instruction, position);
    // Characters counted as substr counts them: a byte from 0xC0 on takes the continuation
    // bytes after it; a zero byte ends the text.
    const unsigned char *p = debut;
    // Only the bytes kept are decoded, however long the stored text is. For "été" cut to 2
    // characters, the first turn takes C3 and its continuation A9, the second takes 74, and the 3
    // bytes give "ét".
    for (int n = 0; n < caracteres && p < fin && *p; ++n)
        if (*p++ >= 0xC0)
            while (p < fin && (*p & 0xC0) == 0x80)
                ++p;
    return QString::fromUtf8(reinterpret_cast<const char *>(debut), p - debut);
}

// ---------------------------------------------------------------- Base

Base Base::ouvrir(const QString &chemin, ModeOuverture mode) { return ouvrirConnexion(chemin, mode, true); }

// Asks for a connection that is not shared with the other Base objects, with its own stop test.
Base Base::ouvrirAPart(const QString &chemin, std::function<bool()> arret)
{
    return ouvrirConnexion(chemin, ModeOuverture::LectureEcriture, false, std::move(arret));
}

Base Base::ouvrirConnexion(const QString &chemin, ModeOuverture mode, bool partagee, std::function<bool()> arret)
{
    Base base;
    // The reason for a failed opening goes to the Base itself, since derniereErreur() has no
    // connection to ask in that case.
    base.m_connexion = Connexion::ouvrir(chemin, mode, partagee, &base.m_erreur, std::move(arret));
    return base;
}

QString Base::chemin() const { return m_connexion ? m_connexion->chemin : QString(); }

bool Base::lectureSeule() const { return m_connexion && m_connexion->mode != ModeOuverture::LectureEcriture; }

// Gives up this Base's hold only; a Requete or Transaction made from it keeps the connection alive
// until it goes too.
void Base::fermer() { m_connexion.reset(); }

sqlite3 *Base::poignee() const { return m_connexion ? m_connexion->db : nullptr; }

QString Base::derniereErreur() const
{
    if (!m_connexion)
        return m_erreur;
    // The recorded failure comes first, because SQLite's own message is replaced by the next call
    // that succeeds.
    return m_connexion->echec.isEmpty() ? TexteSqlite(m_connexion->db) : m_connexion->echec;
}

// Does not lift the refusal of a group: groupeRefuse() puts the group's reason back at the next
// statement.
void Base::oublierEchec()
{
    if (m_connexion && m_connexion->filOk()) {
        m_connexion->echec.clear();
        m_connexion->codeEchec = 0;
    }
}

void Base::interrompreSi(std::function<bool()> arret)
{
    if (!m_connexion || !m_connexion->db || !m_connexion->filOk())
        return;
    // Set before the handler that calls it. An empty function gives a period of 0, which removes
    // the handler; otherwise a true answer makes SQLite abandon the running statement. The test
    // applies to every Base sharing this connection.
    m_connexion->interruption = std::move(arret);
    // SQLite asks every few thousand steps of a statement whether to go on.
    sqlite3_progress_handler(
        m_connexion->db, m_connexion->interruption ? 4096 : 0,
        [](void *c) { return static_cast<Connexion *>(c)->interruption() ? 1 : 0; }, m_connexion.get());
}

bool Base::echecParVerrou() const
{
    if (!m_connexion)
        return false;
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, gives 5,
    // which is SQLITE_BUSY.
    const int code = m_connexion->codeEchec & 0xff;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

qint64 Base::derniereLigneInseree() const { return m_connexion ? sqlite3_last_insert_rowid(m_connexion->db) : 0; }

int Base::lignesModifiees() const { return m_connexion ? sqlite3_changes(m_connexion->db) : 0; }

// Gives a statement bound and ready, but not yet run. On any failure the result has ok() false and
// suivant() returns false, so a caller that only reads rows needs no separate check.
Requete Base::requete(const QString &sql, const QVariantList &valeurs)
{
    Requete r;
    if (!m_connexion) {
        r.m_erreur = QStringLiteral("base fermée");
        return r;
    }
    if (!m_connexion->filOk(&r.m_erreur) || m_connexion->groupeRefuse(&r.m_erreur))
        return r;
    // The statement needs its connection beside it from here on: liberer() hands it back through
    // m_connexion, even when the binding fails further down.
    r.m_connexion = m_connexion;
    const QByteArray texte = sql.toUtf8();
    r.m_instruction = m_connexion->instructions.prendre(texte);
    const char *reste = nullptr;
    if (r.m_instruction) {
        r.m_reutilisable = true;
    } else if (sqlite3_prepare_v2(m_connexion->db, texte.constData(), int(texte.size()), &r.m_instruction, &reste) ==
               SQLITE_OK) {
        // SQLite compiles only the first statement of the text and leaves reste pointing after it;
        // gardable() is given that rest to decide whether the statement may be kept.
        r.m_reutilisable = InstructionsGardees::gardable(texte, r.m_instruction, reste);
    } else {
        r.m_erreur = TexteSqlite(m_connexion->db);
        qCWarning(lcPlateforme).noquote()
            << "requête refusée:" << sql << "[" << texteValeurs(valeurs) << "]:" << TexteSqliteBrut(m_connexion->db);
        m_connexion->noterEchec();
        return r;
    }
    if (!lier(m_connexion->db, r.m_instruction, valeurs, &r.m_erreur)) {
        qCWarning(lcPlateforme).noquote()
            << "valeurs refusées:" << sql << "[" << texteValeurs(valeurs) << "]:" << TexteSqliteBrut(m_connexion->db);
        m_connexion->noterEchec();
        return r;
    }
    r.m_videCartes = CartesNoms::videLesCartes(r.m_instruction);
    r.m_ok = true;
    return r;
}

bool Base::executer(const QString &sql, const QVariantList &valeurs)
{
    Requete r = requete(sql, valeurs);
    // Also covers a closed Base, so m_connexion can be used without a test below.
    if (!r.ok())
        return false;
    if (r.m_videCartes)
        m_connexion->cartes.invalider();
    for (;;) {
        const int rc = sqlite3_step(r.m_instruction);
        if (rc == SQLITE_ROW)
            continue;
        if (rc == SQLITE_DONE)
            return true;
        qCWarning(lcPlateforme).noquote()
            << "échec:" << sql << "[" << texteValeurs(valeurs) << "]:" << TexteSqliteBrut(m_connexion->db);
        m_connexion->noterEchec();
        return false;
    }
}

// Runs several statements separated by semicolons. Those before a failing one stay applied unless
// a Transaction surrounds the call.
bool Base::executerScript(const QString &sql)
{
    if (!m_connexion || !m_connexion->filOk() || m_connexion->groupeRefuse())
        return false;
    char *message = nullptr;
    // The script is not examined for what it writes, so the maps are dropped in all cases.
    m_connexion->cartes.invalider();
    const int rc = sqlite3_exec(m_connexion->db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        qCWarning(lcPlateforme) << "script refusé:" << message;
        sqlite3_free(message);
        m_connexion->noterEchec();
        return false;
    }
    return true;
}

// First column of the first row. No row, a NULL and a failure all give a null value;
// derniereErreur() has the reason for a failure.
QVariant Base::valeur(const QString &sql, const QVariantList &valeurs)
{
    Requete r = requete(sql, valeurs);
    if (r.suivant())
        return r.valeur(0);
    return {};
}

// One more than the highest number: 3 and 7 give 8, and an empty table, whose max is NULL, gives
// 1. The number is not reserved, so ask for it and insert the row inside one Transaction to keep
// another writer from taking it in between.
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
    return m_connexion->cartes.chercher(*this, table, colonneNumero, nom, colonneNom);
}

bool Base::tableExiste(const QString &table)
{
    return valeur(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                  {table})
               .toInt() > 0;
}

// Checks that the table can be used as expected and stops at the first fault found. raison may be
// null; it is written only on refusal.
bool Base::verifierTable(const QString &table, const QStringList &colonnesAttendues, QString *raison)
{
    auto refus = [raison](const QString &texte) {
        if (raison)
            *raison = texte;
        return false;
    };
    Requete r =
        requete(QStringLiteral("SELECT type, rootpage, sql FROM sqlite_schema WHERE name = ? COLLATE NOCASE"), {table});
    // ok() still true after a false suivant() means that no row was found; otherwise the query
    // itself failed and its own error is passed on.
    if (!r.suivant())
        return refus(r.ok() ? QStringLiteral("la table %1 est absente").arg(table) : r.erreur());
    // A virtual table also has the type table in the schema, but no root page of its own, hence
    // the further tests beside the type.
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

// Column 1 of table_info is the name. An absent table gives no row and so an empty list, which
// makes colonneExiste() answer false without an error.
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
    // STRICT makes SQLite refuse a value that does not fit its column's type, such as a word in an
    // INTEGER column, instead of storing it as it is.
    return executer(
        QStringLiteral("CREATE TABLE %1 (%2) STRICT").arg(Identifiant(table), definitions.join(QStringLiteral(", "))));
}

bool Base::ajouterColonne(const QString &table, const Colonne &colonne)
{
    // Rows already present get NULL in the new column, which the width check of a text column
    // accepts.
    return executer(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(Identifiant(table), DefinitionColonne(colonne)));
}

// Tells whether another connection has changed the file since an earlier mark. data_version does
// not move for this connection's own writes, and its values compare only within one connection,
// hence the connection's numero beside it.
Base::Marque Base::marque()
{
    if (!m_connexion)
        return {};
    const QVariant version = valeur(QStringLiteral("PRAGMA data_version"));
    if (!version.isValid())
        return {};
    return {m_connexion->numero, version.toLongLong()};
}

// Autocommit is off while a transaction is open, including one begun through another Base on the
// same connection.
bool Base::transactionOuverte() const { return m_connexion && !sqlite3_get_autocommit(m_connexion->db); }

bool Base::estOuvertQuelquePart(const QString &chemin) { return Connexion::ouverteQuelquePart(chemin); }

bool Base::transactionOuverteSur(const QString &chemin) { return Connexion::transactionOuverteSur(chemin); }

void Base::fermerAuRepos() { Connexion::fermerAuRepos(); }

// ---------------------------------------------------------------- Connexion's failures

void Connexion::noterEchec() { noterEchec(db ? sqlite3_extended_errcode(db) : SQLITE_CANTOPEN, TexteSqlite(db)); }

void Connexion::noterEchec(int code, const QString &texte)
{
    codeEchec = code;
    echec = texte;
    // SQLite ends the whole transaction on some failures: the statements that follow would
    // each be written alone.
    if (profondeurTransaction > 0 && !groupePerdu && db && sqlite3_get_autocommit(db)) {
        // Autocommit being back on inside a group shows that SQLite rolled it back. The flag is
        // set once per loss, so refus keeps the first cause and not those of the failures that
        // follow.
        groupePerdu = true;
        refus = texte;
        codeRefus = code;
        qCWarning(lcPlateforme) << "groupe d'écritures annulé par SQLite:" << TexteSqliteBrut(db);
    }
}

bool Connexion::groupeRefuse(QString *erreur)
{
    if (groupesRefuses == 0 && !groupePerdu)
        return false;
    // The group's own reason becomes the current failure again, so echecParVerrou() still
    // recognises a lock that refused the group some statements earlier.
    codeEchec = codeRefus;
    echec = refus;
    if (erreur)
        *erreur = refus;
    return true;
}

// ---------------------------------------------------------------- Transaction

Transaction::Transaction(Base &base) : m_connexion(base.m_connexion)
{
    if (!m_connexion || !m_connexion->filOk())
        return;
    sqlite3 *db = m_connexion->db;
    // A group inside a refused or lost one is refused as well, without trying: it would
    // otherwise begin a transaction of its own and commit its part alone.
    if (m_connexion->groupeRefuse()) {
        // Counted even though no transaction was begun: the destructor takes one off again, and
        // the refusal lasts until the count is back to 0.
        m_refuse = true;
        ++m_connexion->groupesRefuses;
        return;
    }
    // The outer group takes the write lock at once, before any read: a write that began as a
    // read could not wait for another's write to end (SQLite refuses it at once to avoid a
    // deadlock). A file opened read-only takes none.
    const bool externe = sqlite3_get_autocommit(db);
    const QByteArray debut = !externe                               ? QByteArray("SAVEPOINT ")
                             : sqlite3_db_readonly(db, "main") == 0 ? QByteArray("BEGIN IMMEDIATE")
                                                                    : QByteArray("BEGIN");
    // An empty m_nom marks the outer group, for valider() and the destructor. A group opened
    // inside it, at depth 1, is named groupe2.
    if (!externe)
        m_nom = QStringLiteral("groupe%1").arg(m_connexion->profondeurTransaction + 1);
    m_active = sqlite3_exec(db, (debut + m_nom.toUtf8()).constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    if (m_active) {
        ++m_connexion->profondeurTransaction;
        return;
    }
    // Refused (another program or task holds the file): every statement of the group fails
    // from here to its end, with this reason, instead of being written alone.
    qCWarning(lcPlateforme) << "transaction refusée:" << TexteSqliteBrut(db);
    m_connexion->noterEchec();
    // Kept apart from echec, which later failures or oublierEchec() would change.
    m_connexion->refus = m_connexion->echec;
    m_connexion->codeRefus = m_connexion->codeEchec;
    m_refuse = true;
    ++m_connexion->groupesRefuses;
}

// Without a successful call here the destructor undoes the group. On false m_active stays as it
// was, so a group still open is rolled back at its end.
bool Transaction::valider()
{
    if (!m_connexion || !m_connexion->filOk())
        return false;
    // A refused or lost group tells its reason.
    if (m_connexion->groupeRefuse() || !m_active)
        return false;
    // RELEASE only merges an inner group into the one around it: nothing of it is lasting before
    // the outer COMMIT, and an outer rollback undoes it too.
    const QByteArray fin = m_nom.isEmpty() ? QByteArray("COMMIT") : "RELEASE " + m_nom.toUtf8();
    if (sqlite3_exec(m_connexion->db, fin.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        // The group stays open (another's read holds the file): the destructor rolls it back.
        qCWarning(lcPlateforme) << "validation refusée:" << TexteSqliteBrut(m_connexion->db);
        m_connexion->noterEchec();
        return false;
    }
    m_active = false;
    --m_connexion->profondeurTransaction;
    return true;
}

Transaction::~Transaction()
{
    if (!m_connexion || !m_connexion->filOk())
        return;
    // A refused group did not raise profondeurTransaction, so only its own count goes down.
    if (m_refuse) {
        --m_connexion->groupesRefuses;
        return;
    }
    if (!m_active)
        return;
    sqlite3 *db = m_connexion->db;
    // A group SQLite already rolled back has nothing left to undo.
    if (!m_connexion->groupePerdu) {
        if (m_nom.isEmpty()) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        } else {
            const QByteArray nom = m_nom.toUtf8();
            // ROLLBACK TO undoes the writes but leaves the savepoint open; RELEASE then removes
            // it, so the outer group can go on and commit.
            sqlite3_exec(db, ("ROLLBACK TO " + nom).constData(), nullptr, nullptr, nullptr);
            sqlite3_exec(db, ("RELEASE " + nom).constData(), nullptr, nullptr, nullptr);
        }
    }
    // The loss is forgotten only when the outermost group ends. Cleared earlier, the rest of the
    // outer group would be written statement by statement, outside any transaction.
    if (--m_connexion->profondeurTransaction == 0)
        m_connexion->groupePerdu = false;
    // The maps may have been filled from rows that have just been undone.
    m_connexion->cartes.invalider();
}

// ---------------------------------------------------------------- AttenteVerrou

AttenteVerrou::AttenteVerrou(Base &base, int ms) : m_connexion(base.m_connexion)
{
    if (!m_connexion || !m_connexion->filOk())
        return;
    m_avant = m_connexion->attenteMs;
    // Can only shorten the wait: with 5000 in force, 200 gives 200; with 100 in force, 200 leaves
    // 100. The setting is the connection's, so it holds for all who share it until the destructor
    // restores m_avant.
    m_connexion->attenteMs = std::min(ms, m_avant);
}

AttenteVerrou::~AttenteVerrou()
{
    if (m_connexion && m_connexion->filOk() && m_avant >= 0)
        m_connexion->attenteMs = m_avant;
}
