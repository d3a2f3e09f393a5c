/*
 * Holds the items in a vector whose positions are the model's rows, and wraps each change in the
 * matching begin and end calls so that attached views follow. Look-ups by number go through a hash
 * that is rebuilt on demand. Every change that moves rows must therefore mark it stale before the
 * end call, since views may query the model as soon as that call signals them.
 */
#include "ModeleListe.h"

#include "Vb.h"

#include <algorithm>

ModeleListe::ModeleListe(QObject *parent) : QAbstractListModel(parent) {}

void ModeleListe::Remplir(ElementsListe elements)
{
    beginResetModel();
    m_elements = std::move(elements);
    m_indexAJour = false;
    m_lignesParNumero.clear();
    endResetModel();
}

// The pointer aims into the vector and holds only until the next insertion, removal or refill.
const ElementListe *ModeleListe::element(int ligne) const
{
    return ligne >= 0 && ligne < nombre() ? &m_elements[size_t(ligne)] : nullptr;
}

// Costs one pass over the list after a change, then nothing until the next one. If a number occurs
// twice, the later row replaces the earlier one in the hash.
void ModeleListe::construireIndex() const
{
    if (m_indexAJour)
        return;
    m_lignesParNumero.clear();
    m_lignesParNumero.reserve(qsizetype(m_elements.size()));
    for (int i = 0; i < nombre(); ++i)
        m_lignesParNumero.insert(m_elements[size_t(i)].numero, i);
    m_indexAJour = true;
}

int ModeleListe::LigneDeNumero(qint64 numero) const
{
    construireIndex();
    return m_lignesParNumero.value(numero, -1);
}

int ModeleListe::LigneDeCle(const QString &cle) const
{
    // Only the exact key form is an item's key ("N " and the number with its leading blank).
    const std::optional<qint64> numero = NumeroDeCle(cle);
    // Rebuilding the key rejects near forms: "N  42" matches, while "N 42" lacks the leading blank
    // and gives -1.
    if (!numero || cle != ModeleListe::cle(*numero))
        return -1;
    return LigneDeNumero(*numero);
}

void ModeleListe::Retirer(int ligne)
{
    if (ligne < 0 || ligne >= nombre())
        return;
    beginRemoveRows({}, ligne, ligne);
    m_elements.erase(m_elements.begin() + ligne);
    // The rows below have moved up by one, so their stored positions are no longer right.
    m_indexAJour = false;
    endRemoveRows();
}

void ModeleListe::Inserer(ElementListe element, int ligne)
{
    if (ligne < 0 || ligne > nombre())
        ligne = nombre();
    beginInsertRows({}, ligne, ligne);
    m_elements.insert(m_elements.begin() + ligne, std::move(element));
    m_indexAJour = false;
    endInsertRows();
}

QString ModeleListe::cle(qint64 numero) const { return m_cleDe ? m_cleDe(numero) : m_prefixe + Str(numero); }

// Numbers and rows do not change, so the hash stays valid. The item also keeps its row; Replacer
// moves it to its sorted place.
void ModeleListe::DefinirTexte(int ligne, const QString &texte)
{
    if (ligne < 0 || ligne >= nombre())
        return;
    m_elements[size_t(ligne)].texte = texte;
    const QModelIndex i = index(ligne);
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole, Qt::AccessibleTextRole});
}

int ModeleListe::Replacer(int ligne)
{
    const ElementListe *e = element(ligne);
    if (!e)
        return -1;
    // The other items are in order: before its row, or after it.
    const auto debut = m_elements.begin();
    // Searches only the rows above, which are sorted among themselves. A result equal to ligne
    // means none of them comes after the item, so the rows below are searched next.
    int destination = int(std::upper_bound(debut, debut + ligne, *e, AvantEnFrancais) - debut);
    if (destination == ligne)
        destination = int(std::upper_bound(debut + ligne + 1, m_elements.end(), *e, AvantEnFrancais) - debut);
    // destination: the row before which it goes, counted with it still in its old row.
    if (destination == ligne || destination == ligne + 1)
        return ligne;
    beginMoveRows({}, ligne, ligne, {}, destination);
    ElementListe deplace = std::move(m_elements[size_t(ligne)]);
    m_elements.erase(debut + ligne);
    // Removing the item first shifts later rows up by one. With D, B, C, E and ligne 0,
    // destination is 3 and the item lands in row 2: B, C, D, E.
    const int nouvelle = destination > ligne ? destination - 1 : destination;
    m_elements.insert(m_elements.begin() + nouvelle, std::move(deplace));
    m_indexAJour = false;
    endMoveRows();
    return nouvelle;
}

// A list has no children, so a valid parent has no rows.
int ModeleListe::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : nombre(); }

QVariant ModeleListe::data(const QModelIndex &index, int role) const
{
    // An invalid index has row -1, for which element gives null.
    const ElementListe *e = element(index.row());
    if (!e || index.column() != 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole: return e->texte;
    case Qt::DecorationRole: return m_icone;
    case RoleCle: return cle(e->numero);
    case RoleNumero: return e->numero;
    default: return {};
    }
}

Qt::ItemFlags ModeleListe::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractListModel::flags(index);
    if (index.isValid() && m_editionPermise)
        f |= Qt::ItemIsEditable;
    return f;
}

bool ModeleListe::setData(const QModelIndex &index, const QVariant &valeur, int role)
{
    // Checks the edit permission again, because setData can be called without going through flags.
    if (role != Qt::EditRole || !m_editionPermise || !m_renommage || !element(index.row()))
        return false;
    // The writer decides; the text changes only when it took the new name.
    if (!m_renommage(index.row(), valeur.toString()))
        return false;
    DefinirTexte(index.row(), valeur.toString());
    return true;
}
