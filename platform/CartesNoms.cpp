#include "CartesNoms.h"

#include "Base.h"
#include "Comparaison.h"
#include "Vb.h"

#include <sqlite3.h>

#include <algorithm>

void CartesNoms::suivre(sqlite3 *db)
{
    sqlite3_update_hook(db, crochetModification, this);
    sqlite3_rollback_hook(db, crochetAnnulation, this);
}

void CartesNoms::crochetModification(void *contexte, int operation, const char *, const char *table, qint64 rowid)
{
    static_cast<CartesNoms *>(contexte)->surModification(operation, table, rowid);
}

void CartesNoms::crochetAnnulation(void *contexte) { static_cast<CartesNoms *>(contexte)->invalider(); }

void CartesNoms::invalider()
{
    for (auto &[cle, carte] : m_cartes) {
        carte.valide = false;
        carte.numeros.clear();
        carte.enAttente.clear();
    }
}

void CartesNoms::surModification(int operation, const char *table, qint64 rowid)
{
    if (m_cartes.empty())
        return;
    for (auto &[cle, carte] : m_cartes) {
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

bool CartesNoms::videLesCartes(sqlite3_stmt *instruction)
{
    if (sqlite3_stmt_readonly(instruction))
        return false;
    const QByteArray sql = QByteArray(sqlite3_sql(instruction)).trimmed().left(8).toUpper();
    return !sql.startsWith("INSERT") && !sql.startsWith("UPDATE");
}

std::optional<qint64> CartesNoms::chercher(Base &base, const QString &table, const QString &colonneNumero,
                                           const QString &nom, const QString &colonneNom)
{
    const QString cle = (table + QLatin1Char('|') + colonneNumero + QLatin1Char('|') + colonneNom).toLower();
    // Another program (or another connection) that wrote to the file makes every map stale.
    const qint64 version = base.valeur(QStringLiteral("PRAGMA data_version")).toLongLong();
    if (version != m_versionDonnees) {
        invalider();
        m_versionDonnees = version;
    }
    Carte &carte = m_cartes[cle];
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
        carte.numeros.reserve(
            base.valeur(QStringLiteral("SELECT count(*) FROM %1").arg(Identifiant(table))).toLongLong());
        Requete r = base.requete(selection + QStringLiteral(" ORDER BY rowid"));
        if (!r.ok())
            return std::nullopt;
        while (r.suivant())
            retenir(r);
        if (!r.ok())
            return std::nullopt;
        carte.valide = true;
    } else if (!carte.enAttente.empty()) {
        std::vector<qint64> lignes;
        lignes.swap(carte.enAttente);
        std::sort(lignes.begin(), lignes.end());
        for (const qint64 ligne : lignes) {
            Requete r = base.requete(selection + QStringLiteral(" WHERE rowid = ?"), {qlonglong(ligne)});
            if (r.suivant())
                retenir(r);
        }
    }
    const auto trouve = carte.numeros.constFind(CleTexte(TrimVb(nom)));
    if (trouve == carte.numeros.constEnd())
        return std::nullopt;
    return *trouve;
}
