#pragma once

#include "Base.h"
#include "CartesNoms.h"
#include "InstructionsGardees.h"

#include <QString>

#include <functional>
#include <memory>

struct sqlite3;

// One SQLite connection on a database file, and the registry that shares them in the process.
// Owns the sqlite3 handle and its opening (never creating the file; the flags of its mode, an
// untrusted file's defences and check, the wait for another's lock, the FRANCAIS collation
// and Jet's LIKE), the registry of shared connections by file, mode and thread, and the
// window thread's connections kept at rest after their last handle went, taken up again only
// while their file's fingerprint is unchanged. A connection belongs to the thread that opened
// it: the registry never hands it to another, and the handles refuse to run anything on it
// from another (filOk). Touches the file only through SQLite and its fingerprint. Its kept
// statements and name maps are used by the handles (Base.cpp); the rest of the program holds
// a Base, never a Connexion.
class Connexion {
public:
    Connexion();
    Connexion(const Connexion &) = delete;
    Connexion &operator=(const Connexion &) = delete;
    ~Connexion();

    // A connection on the file: when partagee, the one the calling thread's other handles
    // share, else one of its own, whose wait for another connection's lock lasts until the
    // lock goes or arret says so; off the window thread, or of its own, it waits longer for
    // such a lock. nullptr,
    // with the reason for the user in erreur, when the file is missing or cannot be read as a
    // base.
    static std::shared_ptr<Connexion> ouvrir(const QString &chemin, ModeOuverture mode, bool partagee, QString *erreur,
                                             std::function<bool()> arret = {});
    // See Base::estOuvertQuelquePart, Base::transactionOuverteSur (the calling thread's
    // connections only), Base::fermerAuRepos.
    static bool ouverteQuelquePart(const QString &chemin);
    static bool transactionOuverteSur(const QString &chemin);
    static void fermerAuRepos();

    // Closes the file; a connection without a file never rests.
    void fermer();
    // True on the thread that opened the connection. Elsewhere nothing may run on it: the
    // refusal is logged and its reason, for the user, put in erreur.
    bool filOk(QString *erreur = nullptr) const;

    sqlite3 *db = nullptr;
    const quint64 numero; // one per connection of the process, never reused
    const Qt::HANDLE fil; // the thread that opened it
    int attenteMs = 0;    // the longest wait for another connection's lock; -1: until it goes
    // When set, the wait for another connection's lock ends as soon as it says so.
    std::function<bool()> arret;
    // When set, a statement under way stops as soon as it says so (Base::interrompreSi).
    std::function<bool()> interruption;
    QString chemin; // canonical
    ModeOuverture mode = ModeOuverture::LectureEcriture;
    int profondeurTransaction = 0;
    // The last failure of a statement, or of a group's start or end, on the connection: its
    // reason for the user and its SQLite code. Noted when it happens, so that it is still
    // the reason when asked after other calls succeeded.
    QString echec;
    int codeEchec = 0;
    // Groups whose start was refused and that have not ended yet, and a group that SQLite
    // rolled back by itself on a failure (an interrupt, a full disk): until such a group
    // ends, every statement that would start on the connection fails with its reason, so
    // that no part of the group is written alone.
    int groupesRefuses = 0;
    bool groupePerdu = false;
    QString refus;
    int codeRefus = 0;

    // Notes db's last failure; a failure that ended the group SQLite had open loses it.
    void noterEchec();
    void noterEchec(int code, const QString &texte);
    // True while a refused or lost group is open: nothing may start; erreur gets the reason.
    bool groupeRefuse(QString *erreur = nullptr);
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
