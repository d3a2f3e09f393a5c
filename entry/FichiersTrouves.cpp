#include "FichiersTrouves.h"

#include "Comparaison.h"
#include "Texte1252.h"

#include <QFileInfo>

#include <algorithm>
#include <tuple>
#include <vector>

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

ModeleFichiersTrouves::Ligne ModeleFichiersTrouves::nouvelleLigne(const FichierTrouve &fichier)
{
    return {fichier, CleTri(fichier.nom), CleTri(fichier.chemin), false};
}

bool ModeleFichiersTrouves::avant(const Ligne &a, const Ligne &b)
{
    // Paths that the comparison finds equal ("/Films" and "/FILMS") still keep one order.
    return std::tie(a.cleNom, a.cleChemin, a.fichier.chemin) < std::tie(b.cleNom, b.cleChemin, b.fichier.chemin);
}

int ModeleFichiersTrouves::ligneDe(const QString &chemin) const
{
    if (!m_chemins.contains(chemin))
        return -1;
    const Ligne cherchee = nouvelleLigne({chemin, NomDuChemin(chemin)});
    const auto it = std::lower_bound(m_lignes.cbegin(), m_lignes.cend(), cherchee, avant);
    return it != m_lignes.cend() && it->fichier.chemin == chemin ? int(it - m_lignes.cbegin()) : -1;
}

int ModeleFichiersTrouves::ajouter(const QList<FichierTrouve> &fichiers)
{
    QList<Ligne> nouvelles;
    for (const FichierTrouve &f : fichiers)
        if (!m_chemins.contains(f.chemin)) {
            m_chemins.insert(f.chemin);
            nouvelles.append(nouvelleLigne(f));
        }
    if (nouvelles.isEmpty())
        return 0;
    std::sort(nouvelles.begin(), nouvelles.end(), avant);
    const int anciennes = int(m_lignes.size());
    const int ajoutees = int(nouvelles.size());
    beginInsertRows(QModelIndex(), anciennes, anciennes + ajoutees - 1);
    m_lignes.append(std::move(nouvelles));
    endInsertRows();
    if (anciennes == 0 || !avant(m_lignes[anciennes], m_lignes[anciennes - 1]))
        return ajoutees;

    // Both runs are in order: one merge puts every row at its place.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<Ligne> rangees;
    rangees.reserve(m_lignes.size());
    std::vector<int> place(size_t(m_lignes.size()));
    int a = 0, n = anciennes;
    while (a < anciennes || n < m_lignes.size()) {
        const bool prendreNouvelle = a == anciennes || (n < m_lignes.size() && avant(m_lignes[n], m_lignes[a]));
        const int source = prendreNouvelle ? n++ : a++;
        place[size_t(source)] = int(rangees.size());
        rangees.append(std::move(m_lignes[source]));
    }
    m_lignes = std::move(rangees);
    const QModelIndexList avantTri = persistentIndexList();
    QModelIndexList apresTri;
    apresTri.reserve(avantTri.size());
    for (const QModelIndex &i : avantTri)
        apresTri << index(place[size_t(i.row())], i.column());
    changePersistentIndexList(avantTri, apresTri);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    return ajoutees;
}

void ModeleFichiersTrouves::remplir(const QList<FichierTrouve> &fichiers)
{
    beginResetModel();
    m_lignes.clear();
    m_chemins.clear();
    m_lignes.reserve(fichiers.size());
    for (const FichierTrouve &f : fichiers)
        if (!m_chemins.contains(f.chemin)) {
            m_chemins.insert(f.chemin);
            m_lignes.append(nouvelleLigne(f));
        }
    std::sort(m_lignes.begin(), m_lignes.end(), avant);
    endResetModel();
}

QStringList ModeleFichiersTrouves::retirerCoches()
{
    QStringList retires;
    if (std::none_of(m_lignes.cbegin(), m_lignes.cend(), [](const Ligne &l) { return l.coche; }))
        return retires;
    beginResetModel();
    QList<Ligne> gardees;
    gardees.reserve(m_lignes.size());
    for (Ligne &l : m_lignes) {
        if (l.coche) {
            retires << l.fichier.chemin;
            m_chemins.remove(l.fichier.chemin);
        } else {
            gardees.append(std::move(l));
        }
    }
    m_lignes = std::move(gardees);
    endResetModel();
    return retires;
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
