#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <map>
#include <optional>
#include <vector>

class Base;
struct sqlite3;
struct sqlite3_stmt;

// The name maps of one connection: for each lookup table asked about, folded name -> number
// of the last row with that name, read once and then kept up to date with the connection's
// own writes through SQLite's update hook (rows inserted are read on the next lookup).
// Owns the maps and the update and rollback hooks of its connection. Touches the file only
// through the handle a lookup is given, to read; drops every map when a write it cannot
// follow runs (a delete, a schema change, a rollback) or another program wrote the file.
class CartesNoms {
public:
    CartesNoms() = default;
    CartesNoms(const CartesNoms &) = delete;
    CartesNoms &operator=(const CartesNoms &) = delete;

    // Hooks the maps to the connection's writes; the maps must outlive its hooks.
    void suivre(sqlite3 *db);
    void invalider();
    // See Base::chercherNumero; base is a handle on the connection these maps belong to.
    std::optional<qint64> chercher(Base &base, const QString &table, const QString &colonneNumero, const QString &nom,
                                   const QString &colonneNom);

    // A statement that removes rows or changes the schema: the update hook does not hear of
    // every row it removes (a DELETE without WHERE empties a table at once), so the maps
    // are dropped when it runs.
    static bool videLesCartes(sqlite3_stmt *instruction);

private:
    struct Carte {
        QString table, colonneNumero, colonneNom;
        QByteArray tableMinuscule;
        QHash<QByteArray, qint64> numeros;
        std::vector<qint64> enAttente; // rows inserted since the map was read
        bool valide = false;
    };
    void surModification(int operation, const char *table, qint64 rowid);
    static void crochetModification(void *contexte, int operation, const char *, const char *table, qint64 rowid);
    static void crochetAnnulation(void *contexte);

    std::map<QString, Carte> m_cartes; // key: table|number|name, lower case
    qint64 m_versionDonnees = -1;      // PRAGMA data_version when the maps were last trusted
};
