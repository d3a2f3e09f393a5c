#include "ModeleResultats.h"

int ModeleResultats::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_lignes.size()); }

QVariant ModeleResultats::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !valide(index.row()) || index.column() != 0)
        return {};
    const Ligne &l = m_lignes[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return l.film.texte;
    case Qt::CheckStateRole: return l.coche ? Qt::Checked : Qt::Unchecked;
    default: return {};
    }
}

bool ModeleResultats::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || !valide(index.row()))
        return false;
    definirCoche(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags ModeleResultats::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren;
}

void ModeleResultats::remplir(const QList<FilmResultat> &films)
{
    beginResetModel();
    m_lignes.clear();
    m_lignes.reserve(films.size());
    for (const FilmResultat &f : films)
        m_lignes.append({f, false, false});
    endResetModel();
}

QString ModeleResultats::cle(int ligne) const { return valide(ligne) ? m_lignes[ligne].film.cle : QString(); }

QString ModeleResultats::texte(int ligne) const { return valide(ligne) ? m_lignes[ligne].film.texte : QString(); }

bool ModeleResultats::estCoche(int ligne) const { return valide(ligne) && m_lignes[ligne].coche; }

void ModeleResultats::definirCoche(int ligne, bool coche)
{
    if (!valide(ligne) || m_lignes[ligne].coche == coche)
        return;
    m_lignes[ligne].coche = coche;
    const QModelIndex i = index(ligne);
    emit dataChanged(i, i, {Qt::CheckStateRole});
}

int ModeleResultats::nombreCoches() const
{
    return int(std::count_if(m_lignes.cbegin(), m_lignes.cend(), [](const Ligne &l) { return l.coche; }));
}

bool ModeleResultats::estCopieEnPerso(int ligne) const { return valide(ligne) && m_lignes[ligne].copieEnPerso; }

void ModeleResultats::marquerCopieEnPerso(int ligne)
{
    if (valide(ligne))
        m_lignes[ligne].copieEnPerso = true;
}

void ModeleResultats::retirer(int ligne)
{
    if (!valide(ligne))
        return;
    beginRemoveRows(QModelIndex(), ligne, ligne);
    m_lignes.removeAt(ligne);
    endRemoveRows();
}
