#include "VueListe.h"

#include "ModeleListe.h"
#include "Vb.h"
#include "VueColonne.h"

#include <QAbstractItemDelegate>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

VueListe::VueListe(QWidget *parent) : QTreeView(parent), m_modele(new ModeleListe(this))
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
    setIconSize(QSize(16, 16));
    header()->setStretchLastSection(false);
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this, &VueListe::editionFermee);
}

int VueListe::ligneChoisie() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() && selectionModel()->isSelected(i) ? i.row() : -1;
}

void VueListe::choisirLigne(int ligne)
{
    if (ligne < 0 || ligne >= m_modele->nombre()) {
        clearSelection();
        return;
    }
    const QModelIndex i = m_modele->index(ligne);
    setCurrentIndex(i);
    scrollTo(i, QAbstractItemView::EnsureVisible);
}

void VueListe::RetaillerListe()
{
    const qint64 largeur = TwipsDepuisPixels(width());
    const int n = m_modele->nombre();
    const bool deborde = n > 0 && qint64(sizeHintForRow(0)) * n > height();
    // Never wider than the room inside the frame: no horizontal scroll bar for nothing.
    const int colonne = PixelsDepuisTwips(deborde ? largeur - 300 : largeur);
    setColumnWidth(0, std::max(0, std::min(colonne, width() - 2 * frameWidth())));
}

void VueListe::keyReleaseEvent(QKeyEvent *evenement)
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

void VueListe::contextMenuEvent(QContextMenuEvent *evenement)
{
    // The mouse's menu comes with the button's release.
    if (evenement->reason() == QContextMenuEvent::Mouse) {
        QTreeView::contextMenuEvent(evenement);
        return;
    }
    evenement->accept();
    emit boutonDroitRelache(currentIndex().isValid() ? currentIndex().row() : -1, PointMenuClavier(*this));
}

void VueListe::mouseReleaseEvent(QMouseEvent *evenement)
{
    QTreeView::mouseReleaseEvent(evenement);
    if (evenement->button() == Qt::RightButton) {
        const QModelIndex index = indexAt(evenement->position().toPoint());
        emit boutonDroitRelache(index.isValid() ? index.row() : -1, evenement->globalPosition().toPoint());
    }
}
