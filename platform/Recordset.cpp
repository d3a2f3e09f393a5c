// Recordset (declared with the other handles in Base.h): rows of one table read into memory,
// written back through its Base with bound values, one statement per change.

#include "Base.h"

#include "Journal.h"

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
