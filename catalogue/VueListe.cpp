#include "VueListe.h"

#include "ModeleListe.h"

#include <QAbstractItemDelegate>
#include <QContextMenuEvent>
#include <QMouseEvent>

VueListe::VueListe(QWidget *parent) : VueColonne(parent), m_modele(new ModeleListe(this))
{
    setModel(m_modele);
    setIconSize(QSize(16, 16));
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this, &VueListe::editionFermee);
}

void VueListe::contextMenuEvent(QContextMenuEvent *evenement)
{
    // The mouse's menu comes with the button's release.
    if (evenement->reason() == QContextMenuEvent::Mouse) {
        VueColonne::contextMenuEvent(evenement);
        return;
    }
    evenement->accept();
    emit boutonDroitRelache(currentIndex().isValid() ? currentIndex().row() : -1, PointMenuClavier(*this));
}

void VueListe::mouseReleaseEvent(QMouseEvent *evenement)
{
    VueColonne::mouseReleaseEvent(evenement);
    if (evenement->button() == Qt::RightButton) {
        const QModelIndex index = indexAt(evenement->position().toPoint());
        emit boutonDroitRelache(index.isValid() ? index.row() : -1, evenement->globalPosition().toPoint());
    }
}
