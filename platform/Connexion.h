#pragma once

#include "Base.h"
#include "CartesNoms.h"
#include "InstructionsGardees.h"

#include <QString>

#include <memory>

struct sqlite3;

// One SQLite connection on a database file, and the registry that shares them in the process.
// Owns the sqlite3 handle and its opening (never creating the file; the flags of its mode, an
// untrusted file's defences and check, the wait for another's lock, the FRANCAIS collation
// and Jet's LIKE), the registry of shared connections by file and mode, and the connections
// kept at rest after their last handle went, taken up again only while their file's
// fingerprint is unchanged. Touches the file only through SQLite and its fingerprint. Its
// kept statements and name maps are used by the handles (Base.cpp); the rest of the program
// holds a Base, never a Connexion.
class Connexion {
public:
    Connexion();
    Connexion(const Connexion &) = delete;
    Connexion &operator=(const Connexion &) = delete;
    ~Connexion();

    // A connection on the file: when partagee, the one its other handles share, else one
    // of its own that waits longer for another connection's lock. nullptr, with the
    // reason for the user in erreur, when the file is missing or cannot be read as a base.
    static std::shared_ptr<Connexion> ouvrir(const QString &chemin, ModeOuverture mode, bool partagee, QString *erreur);
    // See Base::estOuvertQuelquePart, Base::transactionOuverteSur, Base::fermerAuRepos.
    static bool ouverteQuelquePart(const QString &chemin);
    static bool transactionOuverteSur(const QString &chemin);
    static void fermerAuRepos();

    // Closes the file; a connection without a file never rests.
    void fermer();

    sqlite3 *db = nullptr;
    const quint64 numero; // one per connection of the process, never reused
    QString chemin;       // canonical
    ModeOuverture mode = ModeOuverture::LectureEcriture;
    int profondeurTransaction = 0;
    InstructionsGardees instructions;
    CartesNoms cartes;
};

// The last failure on db in the program's words, for the user.
QString TexteSqlite(sqlite3 *db);
// The failure code (extended) in the program's words; db, when given, is the connection that
// failed, whose message names a trigger's refusal or a missing table.
QString TexteCodeSqlite(int code, sqlite3 *db);
// SQLite's own message of it, for the log.
QString TexteSqliteBrut(sqlite3 *db);
