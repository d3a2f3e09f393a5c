#include "FichiersTrouves.h"

#include "Texte1252.h"

#include <QFileInfo>

namespace {

// The file name of a path, as the list file writes it after the "#".
QString NomDuChemin(const QString &chemin) { return chemin.mid(chemin.lastIndexOf(QLatin1Char('/')) + 1); }

} // namespace

int ModeleFichiersTrouves::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lignes.size());
}

QVariant ModeleFichiersTrouves::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !valide(index.row()) || index.column() != 0)
        return {};
    const Ligne &l = m_lignes[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return l.fichier.nom;
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: return l.fichier.chemin;
    case Qt::CheckStateRole: return l.coche ? Qt::Checked : Qt::Unchecked;
    default: return {};
    }
}

bool ModeleFichiersTrouves::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || !valide(index.row()))
        return false;
    Ligne &l = m_lignes[index.row()];
    const bool coche = value.toInt() == Qt::Checked;
    if (l.coche == coche)
        return true;
    l.coche = coche;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit cocheModifiee(l.fichier.chemin, coche);
    return true;
}

Qt::ItemFlags ModeleFichiersTrouves::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren;
}

int ModeleFichiersTrouves::ajouter(const QList<FichierTrouve> &fichiers)
{
    QList<Ligne> nouvelles;
    QHash<QString, int> vus;
    for (const FichierTrouve &f : fichiers)
        if (!m_index.contains(f.chemin) && !vus.contains(f.chemin)) {
            vus.insert(f.chemin, 0);
            nouvelles.append({f, false});
        }
    if (nouvelles.isEmpty())
        return 0;
    const int debut = int(m_lignes.size());
    beginInsertRows(QModelIndex(), debut, debut + int(nouvelles.size()) - 1);
    for (int i = 0; i < nouvelles.size(); ++i) {
        m_index.insert(nouvelles[i].fichier.chemin, debut + i);
        m_lignes.append(std::move(nouvelles[i]));
    }
    endInsertRows();
    return int(nouvelles.size());
}

void ModeleFichiersTrouves::remplir(const QList<FichierTrouve> &fichiers)
{
    beginResetModel();
    m_lignes.clear();
    m_index.clear();
    m_lignes.reserve(fichiers.size());
    for (const FichierTrouve &f : fichiers)
        if (!m_index.contains(f.chemin)) {
            m_index.insert(f.chemin, int(m_lignes.size()));
            m_lignes.append({f, false});
        }
    endResetModel();
}

QStringList ModeleFichiersTrouves::retirerCoches()
{
    QStringList retires;
    QList<Ligne> gardees;
    gardees.reserve(m_lignes.size());
    for (Ligne &l : m_lignes) {
        if (l.coche)
            retires << l.fichier.chemin;
        else
            gardees.append(std::move(l));
    }
    if (retires.isEmpty())
        return retires;
    beginResetModel();
    m_lignes = std::move(gardees);
    indexer();
    endResetModel();
    return retires;
}

void ModeleFichiersTrouves::indexer()
{
    m_index.clear();
    m_index.reserve(m_lignes.size());
    for (int i = 0; i < m_lignes.size(); ++i)
        m_index.insert(m_lignes[i].fichier.chemin, i);
}

QList<FichierTrouve> ModeleFichiersTrouves::fichiers() const
{
    QList<FichierTrouve> f;
    f.reserve(m_lignes.size());
    for (const Ligne &l : m_lignes)
        f.append(l.fichier);
    return f;
}

QString ModeleFichiersTrouves::chemin(int ligne) const
{
    return valide(ligne) ? m_lignes[ligne].fichier.chemin : QString();
}

bool ModeleFichiersTrouves::estCoche(int ligne) const { return valide(ligne) && m_lignes[ligne].coche; }

QList<FichierTrouve> LireListeFacile(const QString &chemin)
{
    QList<FichierTrouve> fichiers;
    // No list before the first analysis: nothing to read, nothing to log.
    if (!QFileInfo::exists(chemin))
        return fichiers;
    const LectureTexte lecture = LireLignes8Bits(chemin);
    if (!lecture.ok)
        return fichiers;
    for (const QString &ligne : lecture.lignes) {
        // The line's last part is "name#name": the path's own file name, then "#" and it again.
        const QString fin = NomDuChemin(ligne);
        if (fin.size() < 3 || fin.size() % 2 == 0)
            continue;
        const qsizetype moitie = fin.size() / 2;
        if (fin[moitie] != QLatin1Char('#') || QStringView(fin).left(moitie) != QStringView(fin).mid(moitie + 1))
            continue;
        const QString nom = fin.mid(moitie + 1);
        fichiers.append({ligne.left(ligne.size() - nom.size() - 1), nom});
    }
    return fichiers;
}

bool EcrireListeFacile(const QString &chemin, const QList<FichierTrouve> &fichiers, QString *erreur)
{
    QStringList lignes;
    lignes.reserve(fichiers.size());
    for (const FichierTrouve &f : fichiers)
        lignes << f.chemin + QLatin1Char('#') + NomDuChemin(f.chemin);
    return EcrireLignes8Bits(chemin, lignes, erreur);
}
