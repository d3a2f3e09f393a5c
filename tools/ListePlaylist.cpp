#include "ListePlaylist.h"

#include "DispositionPlaylist.h"
#include "Vb.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

void ModelePlaylist::Remplir(QList<FilmPlaylist> films)
{
    beginResetModel();
    m_films = std::move(films);
    endResetModel();
}

int ModelePlaylist::LigneDeFilm(qint64 numero) const
{
    for (int i = 0; i < nombre(); ++i)
        if (m_films[i].numero == numero)
            return i;
    return -1;
}

void ModelePlaylist::Retirer(int ligne)
{
    if (ligne < 0 || ligne >= nombre())
        return;
    beginRemoveRows({}, ligne, ligne);
    m_films.removeAt(ligne);
    endRemoveRows();
}

int ModelePlaylist::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : nombre(); }

QVariant ModelePlaylist::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= nombre() || index.column() != 0)
        return {};
    const FilmPlaylist &film = m_films[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: return film.titre;
    case RoleCle: return CleFilmPlaylist(film.numero);
    case RoleNumero: return film.numero;
    default: return {};
    }
}

VuePlaylist::VuePlaylist(QWidget *parent) : QTreeView(parent), m_modele(new ModelePlaylist(this))
{
    setModel(m_modele);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideRight);
    header()->setStretchLastSection(false);
}

int VuePlaylist::ligneChoisie() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() && selectionModel()->isSelected(i) ? i.row() : -1;
}

qint64 VuePlaylist::filmChoisi() const
{
    const int ligne = ligneChoisie();
    return ligne >= 0 ? m_modele->films()[ligne].numero : 0;
}

void VuePlaylist::choisirLigne(int ligne)
{
    if (ligne < 0 || ligne >= m_modele->nombre()) {
        clearSelection();
        return;
    }
    const QModelIndex i = m_modele->index(ligne);
    setCurrentIndex(i);
    scrollTo(i, QAbstractItemView::EnsureVisible);
}

void VuePlaylist::RetaillerListe()
{
    const int n = m_modele->nombre();
    const qint64 colonne = LargeurColonnePlaylist(TwipsDepuisPixels(width()), TwipsDepuisPixels(height()),
                                                  n > 0 ? TwipsDepuisPixels(sizeHintForRow(0)) : 0, n);
    // Never wider than the room inside the frame: no horizontal scroll bar for nothing.
    setColumnWidth(0, std::max(0, std::min(PixelsDepuisTwips(colonne), width() - 2 * frameWidth())));
}

void VuePlaylist::keyReleaseEvent(QKeyEvent *evenement)
{
    QTreeView::keyReleaseEvent(evenement);
    if (evenement->isAutoRepeat())
        return;
    switch (evenement->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: emit toucheRelachee(); break;
    default: break;
    }
}

void VuePlaylist::mouseReleaseEvent(QMouseEvent *evenement)
{
    QTreeView::mouseReleaseEvent(evenement);
    if (evenement->button() == Qt::RightButton)
        emit boutonDroitRelache(evenement->globalPosition().toPoint());
}
