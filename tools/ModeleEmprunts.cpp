/*
 * Keeps one list of loan items in a vector and presents it as a single column. Remplir replaces
 * the whole list in one reset, while the other changes announce just the row they touch. The row
 * checks go through element, whose pointer leads into the vector and may dangle after the list
 * changes.
 */
#include "ModeleEmprunts.h"

#include <algorithm>

ModeleEmprunts::ModeleEmprunts(QObject *parent) : QAbstractListModel(parent) {}

void ModeleEmprunts::Remplir(ElementsEmprunt elements)
{
    beginResetModel();
    m_elements = std::move(elements);
    endResetModel();
}

const ElementEmprunt *ModeleEmprunts::element(int ligne) const
{
    return ligne >= 0 && ligne < nombre() ? &m_elements[size_t(ligne)] : nullptr;
}

int ModeleEmprunts::LigneDeCle(const QString &cle) const
{
    const std::optional<qint64> numero = NumeroDeCleEmprunt(cle);
    // The key is rebuilt from its number and compared, so a text that yields a number but is
    // spelled otherwise finds nothing.
    if (!numero || cle != CleEmprunt(*numero))
        return -1;
    const auto it = std::find_if(m_elements.cbegin(), m_elements.cend(),
                                 [n = *numero](const ElementEmprunt &e) { return e.numero == n; });
    return it == m_elements.cend() ? -1 : int(it - m_elements.cbegin());
}

void ModeleEmprunts::insererA(int ligne, ElementEmprunt element)
{
    beginInsertRows({}, ligne, ligne);
    m_elements.insert(m_elements.begin() + ligne, std::move(element));
    endInsertRows();
}

void ModeleEmprunts::Ajouter(ElementEmprunt element) { insererA(nombre(), std::move(element)); }

int ModeleEmprunts::Inserer(ElementEmprunt element)
{
    // The binary search relies on the items being in AvantDansLaListe order. An item equal to
    // others goes after them: with ranks 10, 20, 20, 30, a new 20 lands at row 3.
    const int ligne =
        int(std::upper_bound(m_elements.cbegin(), m_elements.cend(), element, AvantDansLaListe) - m_elements.cbegin());
    insererA(ligne, std::move(element));
    return ligne;
}

void ModeleEmprunts::Retirer(int ligne)
{
    if (!element(ligne))
        return;
    beginRemoveRows({}, ligne, ligne);
    m_elements.erase(m_elements.begin() + ligne);
    endRemoveRows();
}

void ModeleEmprunts::DefinirTexte(int ligne, const QString &texte)
{
    if (!element(ligne))
        return;
    m_elements[size_t(ligne)].texte = texte;
    const QModelIndex i = index(ligne);
    // The text answers both roles in data, so both are named as changed.
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::AccessibleTextRole});
}

int ModeleEmprunts::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : nombre(); }

QVariant ModeleEmprunts::data(const QModelIndex &index, int role) const
{
    // An invalid index has column -1 and so ends as null, like a row out of range.
    const ElementEmprunt *e = index.column() == 0 ? element(index.row()) : nullptr;
    if (!e)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return e->texte;
    case Qt::DecorationRole: return m_icone;
    case RoleCle: return CleEmprunt(e->numero);
    case RoleNumero: return e->numero;
    default: return {};
    }
}

QVariant ModeleEmprunts::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_titre;
    return {};
}
