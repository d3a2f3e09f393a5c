#include "VueColonne.h"

#include "SuiviClavier.h"
#include "Vb.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTimer>

QPoint PointMenuClavier(const QAbstractItemView &vue)
{
    const QRect place = vue.visualRect(vue.currentIndex());
    return vue.viewport()->mapToGlobal(place.isValid() ? place.center() : QPoint(0, 0));
}

VueColonne::VueColonne(QWidget *parent) : QTreeView(parent)
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideRight);
    header()->setStretchLastSection(false);
    connect(new SuiviClavier(this), &SuiviClavier::toucheRelachee, this, &VueColonne::ligneDeplacee);
}

void VueColonne::currentChanged(const QModelIndex &courant, const QModelIndex &avant)
{
    if (hasFocus()) {
        QTreeView::currentChanged(courant, avant);
        return;
    }
    // Qt tells screen readers of the current row as a move of the keyboard, even in a list
    // that has not got it (a row the program chose when a page opens): the reader would read
    // it as where the user is. The row is drawn as Qt draws it.
    QAbstractItemView::currentChanged(courant, avant);
    viewport()->update();
}

void ListeElements::currentChanged(const QModelIndex &courant, const QModelIndex &avant)
{
    if (hasFocus()) {
        QListWidget::currentChanged(courant, avant);
        return;
    }
    QAbstractItemView::currentChanged(courant, avant);
}

void VueColonne::setSelectionModel(QItemSelectionModel *choix)
{
    QTreeView::setSelectionModel(choix);
    SuivreChoixDuLecteur(this, [this] { emit ligneDeplacee(); });
}

void VueColonne::mousePressEvent(QMouseEvent *evenement)
{
    QTreeView::mousePressEvent(evenement);
    m_appui = currentIndex();
}

void VueColonne::mouseReleaseEvent(QMouseEvent *evenement)
{
    QTreeView::mouseReleaseEvent(evenement);
    // Pressed on one row and released on another, the highlight moved with no click.
    if (m_appui.isValid() && currentIndex() != m_appui)
        emit ligneDeplacee();
    m_appui = QPersistentModelIndex();
}

int VueColonne::ligneChoisie() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() && selectionModel()->isSelected(i) ? i.row() : -1;
}

void VueColonne::choisirLigne(int ligne)
{
    if (!model() || ligne < 0 || ligne >= model()->rowCount()) {
        clearSelection();
        return;
    }
    const QModelIndex i = model()->index(ligne, 0);
    setCurrentIndex(i);
    scrollTo(i, QAbstractItemView::EnsureVisible);
}

qint64 VueColonne::LargeurColonne(qint64 largeurListe, qint64 hauteurListe, qint64 hauteurElement, int nombre)
{
    const qint64 largeur = hauteurElement * nombre > hauteurListe ? largeurListe - 300 : largeurListe;
    return std::max<qint64>(0, largeur);
}

void VueColonne::RetaillerListe()
{
    const int n = model() ? model()->rowCount() : 0;
    const qint64 colonne = LargeurColonne(TwipsDepuisPixels(width()), TwipsDepuisPixels(height()),
                                          n > 0 ? TwipsDepuisPixels(sizeHintForRow(0)) : 0, n);
    // Never wider than the room inside the frame: no horizontal scroll bar for nothing.
    setColumnWidth(0, std::max(0, std::min(PixelsDepuisTwips(colonne), width() - 2 * frameWidth())));
}
