/*
 * Presents a friend's films with a checkbox on each row. The ticks lie in a vector parallel to the
 * films, so definir replaces both within one reset; setData changes a tick, keeps the running
 * count in step and then emits its signals.
 */
#include "ModeleFilmsAmi.h"

ModeleFilmsAmi::ModeleFilmsAmi(QObject *parent) : QAbstractListModel(parent) {}

void ModeleFilmsAmi::definir(QList<FilmAmi> films)
{
    beginResetModel();
    m_films = std::move(films);
    // One tick per film, all cleared, even if the same films come back.
    m_coches.assign(size_t(m_films.size()), false);
    m_nombreCoches = 0;
    endResetModel();
}

QStringList ModeleFilmsAmi::titresCoches() const
{
    QStringList titres;
    for (qsizetype i = 0; i < m_films.size(); ++i)
        if (m_coches[size_t(i)])
            titres << m_films[i].titre;
    return titres;
}

int ModeleFilmsAmi::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_films.size()); }

QVariant ModeleFilmsAmi::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_films.size())
        return {};
    const FilmAmi &film = m_films[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return film.titre;
    case Qt::CheckStateRole: return m_coches[size_t(index.row())] ? Qt::Checked : Qt::Unchecked;
    case kRoleCle: return film.cle;
    default: return {};
    }
}

bool ModeleFilmsAmi::setData(const QModelIndex &index, const QVariant &valeur, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || index.row() >= m_films.size())
        return false;
    // A partial check counts as unticked.
    const bool coche = valeur.toInt() == Qt::Checked;
    // An element of vector<bool> comes as a proxy, so the assignment below writes into the vector;
    // a plain bool would change a copy.
    auto etat = m_coches[size_t(index.row())];
    // An unchanged tick is accepted without signals and without being counted twice.
    if (etat == coche)
        return true;
    etat = coche;
    m_nombreCoches += coche ? 1 : -1;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit cochesChangees();
    return true;
}

Qt::ItemFlags ModeleFilmsAmi::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren;
}
