#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// The handles the rest of the program holds on database files: Base (a file), Requete (a
// statement and its rows), Transaction (writes that belong together) and Recordset (rows of
// a table in memory). Each handle holds a share of a Connexion (Connexion.h), uses its kept
// statements (InstructionsGardees.h) and its name maps (CartesNoms.h), and is the only
// interface the pages see.

class Connexion;

enum class ModeOuverture {
    LectureEcriture,
    LectureSeule,
    // A file that came from elsewhere: read-only without lock or journal (nothing written),
    // SQLite's defensive setting, its schema untrusted, no trigger nor view runs; refused
    // unless its own check passes and it holds tables and indexes only. Check the tables
    // read with verifierTable first.
    NonFiable,
};

// Column kinds of the catalogue formats. Texte has a width; Memo has none.
enum class TypeColonne { Entier, Reel, OuiNon, Texte, Memo };

struct Colonne {
    QString nom;
    TypeColonne type = TypeColonne::Texte;
    int largeur = 255;
};

// SQL text of a column definition: "Nom" TEXT CHECK(length("Nom") <= 255)
QString DefinitionColonne(const Colonne &colonne);

// The text as a column of that width keeps it: at most largeur characters, counted as
// SQLite's length() counts them, and never half of one.
QString CouperALaLargeur(const QString &texte, qsizetype largeur);

// A read cursor over one statement. Values are bound, never pasted into the SQL.
class Requete {
public:
    Requete() = default;
    Requete(Requete &&autre) noexcept;
    Requete &operator=(Requete &&autre) noexcept;
    Requete(const Requete &) = delete;
    Requete &operator=(const Requete &) = delete;
    ~Requete();

    bool ok() const { return m_ok; }
    QString erreur() const { return m_erreur; }

    // Steps to the next row; false at the end or on an error.
    bool suivant();
    // Runs the prepared statement again with new values: lier() before reading rows,
    // executer() for a statement that writes. Lets a long loop prepare its SQL once.
    bool lier(const QVariantList &valeurs);
    bool executer(const QVariantList &valeurs);
    int nombreColonnes() const;
    QString nomColonne(int position) const;
    int positionColonne(const QString &nom) const; // -1 when absent; case ignored
    QVariant valeur(int position) const;
    QVariant valeur(const QString &nom) const;
    // The same read without a QVariant, for long lists: whether the value is Null, and
    // the value as valeur(position).toLongLong() and .toString() give it.
    bool estNul(int position) const;
    qint64 entier(int position) const;
    QString texte(int position) const;
    // texte(position) cut to its first caracteres characters, as SQLite's substr(x, 1, n)
    // cuts it, without making the whole text first.
    QString texteCoupe(int position, int caracteres) const;

private:
    friend class Base;
    // Gives the statement back to its connection for reuse, or finalizes it.
    void liberer();
    std::shared_ptr<Connexion> m_connexion;
    sqlite3_stmt *m_instruction = nullptr;
    bool m_ok = false;
    bool m_videCartes = false;
    bool m_reutilisable = false;
    QString m_erreur;
};

// A handle on a database file. Handles of one thread on one file share one connection,
// counted: a nested open reuses it and the file is closed when the last handle goes. Each
// thread has its own connections; a handle used on another thread than the one that opened
// it refuses to run anything.
// An open never creates a file. Every connection compares text with ComparerTextes
// under the collation FRANCAIS, and its LIKE is Jet's (JetLike).
class Base {
public:
    Base() = default;

    static Base ouvrir(const QString &chemin, ModeOuverture mode = ModeOuverture::LectureEcriture);
    // A read-write connection of its own, shared with no other handle, for long work on
    // another thread while the window thread keeps its own connection. It waits longer for
    // another connection's lock (a write of the window thread in progress). When arret is
    // given, that wait, its opening's too, lasts until the lock goes or arret says stop (a
    // read no longer wanted stops at once; one still wanted outlasts another program's lock).
    static Base ouvrirAPart(const QString &chemin, std::function<bool()> arret = {});

    bool estOuverte() const { return m_connexion != nullptr; }
    QString erreur() const { return m_erreur; }
    QString chemin() const;
    bool lectureSeule() const;
    void fermer();

    // Runs one statement; on failure logs it with its values and returns false.
    bool executer(const QString &sql, const QVariantList &valeurs = {});
    // Runs a script of several statements without values (schema text).
    bool executerScript(const QString &sql);
    Requete requete(const QString &sql, const QVariantList &valeurs = {});
    Requete preparer(const QString &sql) { return requete(sql); }
    // First column of the first row; invalid when there is none.
    QVariant valeur(const QString &sql, const QVariantList &valeurs = {});
    // The reason of the last failure on the file, for the user (a refused group's: who
    // holds the file).
    QString derniereErreur() const;
    // True when that failure came from a lock another program, or another task of this one,
    // holds on the file: the same write may go through later.
    bool echecParVerrou() const;
    // Forgets the last failure noted on the file: what follows is told on its own.
    void oublierEchec();
    // On a connection of its own (ouvrirAPart): a statement under way stops, as failed, as
    // soon as arret says so (long work that the user cancels).
    void interrompreSi(std::function<bool()> arret);
    qint64 derniereLigneInseree() const;
    int lignesModifiees() const;

    // Highest number of the column plus one; 1 in an empty table or when it is Null.
    qint64 nouveauNumero(const QString &table, const QString &colonneNumero);

    // Number of the last row (in table order) whose name, trimmed of outer blanks, equals
    // nom trimmed under the program's comparison; answered from a name map kept with this
    // connection's writes and dropped when another program changed the file.
    std::optional<qint64> chercherNumero(const QString &table, const QString &colonneNumero, const QString &nom,
                                         const QString &colonneNom = QStringLiteral("Nom"));

    bool tableExiste(const QString &table);
    // True when table is an ordinary table of the file (not a view, not a virtual table)
    // with those columns, whatever their case; otherwise false with the reason.
    bool verifierTable(const QString &table, const QStringList &colonnes, QString *raison = nullptr);
    // The names of the tables of the file, SQLite's own left out.
    QStringList tables();
    QStringList colonnes(const QString &table);
    bool colonneExiste(const QString &table, const QString &colonne);
    bool creerTable(const QString &table, const std::vector<Colonne> &colonnes);
    bool ajouterColonne(const QString &table, const Colonne &colonne);

    bool transactionOuverte() const;
    sqlite3 *poignee() const;

    // What tells whether someone else wrote the file: the connection (one number per
    // connection the process opens) and SQLite's data_version, which moves when another
    // connection or program commits. Two equal marks: nothing but this connection wrote
    // the file between them. Invalid (connexion 0) when the file is not open.
    struct Marque {
        quint64 connexion = 0;
        qint64 version = -1;
        bool operator==(const Marque &) const = default;
    };
    Marque marque();

    // True while a handle of ouvrir, of any thread, keeps the file open (a copy must wait); ouvrirAPart's are not seen.
    static bool estOuvertQuelquePart(const QString &chemin);
    // True while a write of the calling thread's shared connection on the file is open.
    static bool transactionOuverteSur(const QString &chemin);
    // Closes the connections kept open after their last handle went (see ouvrir).
    static void fermerAuRepos();

private:
    friend class Connexion;
    friend class Transaction;
    friend class AttenteVerrou;
    static Base ouvrirConnexion(const QString &chemin, ModeOuverture mode, bool partagee,
                                std::function<bool()> arret = {});
    std::shared_ptr<Connexion> m_connexion;
    QString m_erreur;
};

// Groups writes that belong together: all of them are written, or none. Rolls back unless
// valider() was called. Nests: an inner group becomes a savepoint of the outer one.
// When the group cannot start (another program or task holds the file past the wait), or
// SQLite ends it on a failure, every statement on the file fails from there to the group's
// end with that reason (derniereErreur names who holds the file), groups inside it too, and
// valider() returns false: a caller that goes on writes nothing.
class Transaction {
public:
    explicit Transaction(Base &base);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    bool active() const { return m_active; }
    bool valider();

private:
    std::shared_ptr<Connexion> m_connexion;
    QString m_nom;
    bool m_active = false;
    bool m_refuse = false;
};

// While it lives, the statements on base's file wait at most ms for another's lock instead
// of their usual wait: a write tried again that must not hold the window up.
class AttenteVerrou {
public:
    AttenteVerrou(Base &base, int ms);
    ~AttenteVerrou();
    AttenteVerrou(const AttenteVerrou &) = delete;
    AttenteVerrou &operator=(const AttenteVerrou &) = delete;

private:
    std::shared_ptr<Connexion> m_connexion;
    int m_avant = -1;
};

// An updatable set of rows of one table, read once into memory: fields by position
// (0 = first column of the table) or by name, add, edit, delete, count, move.
class Recordset {
public:
    Recordset() = default;
    static Recordset ouvrir(Base &base, const QString &table, const QString &clause = {},
                            const QVariantList &valeurs = {});

    bool ok() const { return m_ok; }
    int nombre() const { return int(m_lignes.size()); }
    bool fin() const { return m_position >= nombre(); }
    bool debut() const { return m_position < 0 || nombre() == 0; }
    int position() const { return m_position; }
    void premier() { m_position = 0; }
    void dernier() { m_position = nombre() - 1; }
    void suivant()
    {
        if (m_position < nombre())
            ++m_position;
    }
    void precedent()
    {
        if (m_position >= 0)
            --m_position;
    }
    void allerA(int position) { m_position = position; }

    int nombreChamps() const { return int(m_noms.size()); }
    QString nomChamp(int position) const { return m_noms.value(position); }
    int positionChamp(const QString &nom) const;
    QVariant champ(int position) const;
    QVariant champ(const QString &nom) const;

    void ajouter();
    void modifier();
    void definir(int position, const QVariant &valeur);
    void definir(const QString &nom, const QVariant &valeur);
    bool enregistrer();
    void annuler();
    bool supprimer();

private:
    enum class Edition { Aucune, Ajout, Modification };
    Base m_base;
    QString m_table;
    QStringList m_noms;
    std::vector<qint64> m_rowids;
    std::vector<QVariantList> m_lignes;
    int m_position = 0;
    bool m_ok = false;
    Edition m_edition = Edition::Aucune;
    QVariantList m_tampon;
    std::vector<bool> m_modifies;
};

// Quotes an identifier for SQL: "Nom".
QString Identifiant(const QString &nom);
