#include "VueListe.h"

#include "ModeleListe.h"
#include "Vb.h"

#include <QAbstractItemDelegate>
#include <QContextMenuEvent>
#include <QMouseEvent>

VueListe::VueListe(QWidget *parent) : VueColonne(parent), m_modele(new ModeleListe(this))
{
    setModel(m_modele);
    setIconSize(QSize(16, 16));
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this, &VueListe::editionFermee);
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
