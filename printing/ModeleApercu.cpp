/*
 * Feeds a table view with films while keeping the rows apart from their shown order: m_films stays
 * as it was filled, and m_ordre gives for each shown row its index there. Cell texts are read
 * through that mapping, and a sort rewrites only m_ordre. Column 0 is the title; column c after it
 * belongs to the box m_boites[c - 1]. New columns or rows go through a model reset, whereas a sort
 * announces a layout change and carries the persistent indexes along.
 */
#include "ModeleApercu.h"

#include "Comparaison.h"

#include <algorithm>
#include <numeric>

ModeleApercu::ModeleApercu(QObject *parent) : QAbstractTableModel(parent) {}

void ModeleApercu::definirColonnes(const QString &enteteTitre, const QList<int> &boites, const QStringList &entetes)
{
    beginResetModel();
    m_enteteTitre = enteteTitre;
    m_boites = boites;
    m_entetes = entetes;
    endResetModel();
}

void ModeleApercu::renommerColonnes(const QString &enteteTitre, const QStringList &entetes)
{
    m_enteteTitre = enteteTitre;
    m_entetes = entetes;
    // Only the headers are announced, so entetes must follow the order of the boxes already set; a
    // missing one reads as an empty text.
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

QString ModeleApercu::entete(int colonne) const { return colonne == 0 ? m_enteteTitre : m_entetes.value(colonne - 1); }

void ModeleApercu::remplir(FilmsListe films, GenreListe genre)
{
    beginResetModel();
    m_films = std::move(films);
    m_ordre.resize(m_films.size());
    // Starts as 0, 1, 2...: rows show in the order received until the first sort.
    std::iota(m_ordre.begin(), m_ordre.end(), 0);
    m_genre = genre;
    endResetModel();
}

void ModeleApercu::vider()
{
    beginResetModel();
    m_films.clear();
    m_ordre.clear();
    m_genre.reset();
    endResetModel();
}

const QString &ModeleApercu::texteFilm(const FilmListe &film, int colonne) const
{
    // Static because a reference to it is returned; sort also keeps views on the texts this method
    // gives.
    static const QString vide;
    if (colonne == 0)
        return film.titre;
    if (colonne > m_boites.size())
        return vide;
    // With boxes {0, 2, 5}, column 3 reads valeurs[5].
    return film.valeurs[size_t(m_boites[colonne - 1])];
}

QString ModeleApercu::texte(int ligne, int colonne) const
{
    if (ligne < 0 || ligne >= nombre())
        return {};
    return texteFilm(m_films[size_t(m_ordre[size_t(ligne)])], colonne);
}

ListeAExporter ModeleApercu::aExporter(GenreListe genre) const
{
    ListeAExporter l;
    l.genre = genre;
    l.enteteTitre = m_enteteTitre;
    l.boites = m_boites;
    l.entetes = m_entetes;
    // A pointer into this model: the export must be done with it before the rows are refilled,
    // cleared or destroyed.
    l.films = &m_films;
    l.ordre = m_ordre;
    return l;
}

int ModeleApercu::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : nombre(); }

int ModeleApercu::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_boites.size()) + 1;
}

QVariant ModeleApercu::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::DisplayRole)
        return texte(index.row(), index.column());
    if (role == Qt::TextAlignmentRole && index.column() > 0 && ColonneEtroite(m_boites[index.column() - 1]))
        return int(Qt::AlignCenter);
    return {};
}

QVariant ModeleApercu::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return entete(section);
    if (role == Qt::TextAlignmentRole && section > 0 && ColonneEtroite(m_boites[section - 1]))
        return int(Qt::AlignCenter);
    return {};
}

void ModeleApercu::sort(int colonne, Qt::SortOrder ordre)
{
    if (colonne < 0 || colonne >= columnCount())
        return;
    // Must precede any change of order, so that views can save their state as persistent indexes.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const int n = nombre();
    auto texteRang = [this, colonne](int rang) {
        return QStringView(texteFilm(m_films[size_t(m_ordre[size_t(rang)])], colonne));
    };
    // rangs[i] is the row, as shown before the sort, that moves to row i. texteRang reads m_ordre,
    // which therefore has to stay untouched until the runs below are settled.
    std::vector<int> rangs = OrdreFrancais(n, texteRang);
    if (ordre == Qt::DescendingOrder) {
        // Rows B, B, A sort to ranks {2, 0, 1}; reversed they are {1, 0, 2}, and turning the run
        // of B back gives {0, 1, 2}.
        std::reverse(rangs.begin(), rangs.end());
        // Reversing put equal texts in reverse order: turn each run of them back.
        for (int debut = 0; debut < n;) {
            int fin = debut + 1;
            while (fin < n && TextesEgaux(texteRang(rangs[size_t(debut)]), texteRang(rangs[size_t(fin)])))
                ++fin;
            std::reverse(rangs.begin() + debut, rangs.begin() + fin);
            debut = fin;
        }
    }
    std::vector<int> nouvelOrdre(static_cast<size_t>(n));
    std::vector<int> nouveauRang(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Ranks are translated into film indexes through the old order: m_ordre {5, 3, 4} with
        // rangs {2, 0, 1} becomes {4, 5, 3}. nouveauRang is the inverse, from old row to new: {1,
        // 2, 0}.
        nouvelOrdre[size_t(i)] = m_ordre[size_t(rangs[size_t(i)])];
        nouveauRang[size_t(rangs[size_t(i)])] = i;
    }
    m_ordre = std::move(nouvelOrdre);
    // These indexes still carry the old rows; moving them through nouveauRang keeps a selection on
    // the same films.
    const QModelIndexList avant = persistentIndexList();
    QModelIndexList apres;
    apres.reserve(avant.size());
    for (const QModelIndex &i : avant)
        apres << index(nouveauRang[size_t(i.row())], i.column());
    changePersistentIndexList(avant, apres);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
