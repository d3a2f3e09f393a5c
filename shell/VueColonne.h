#pragma once

#include <QListWidget>
#include <QTreeView>

// A list of one text column over any list model: one selected row, its moves by the keys or
// by a screen reader reported, the column as wide as the list.
class VueColonne : public QTreeView {
    Q_OBJECT
public:
    explicit VueColonne(QWidget *parent = nullptr);

    // The selected row, -1 when none.
    int ligneChoisie() const;
    // Selects the row and scrolls it into view (nothing selected for -1).
    void choisirLigne(int ligne);
    // The column takes the list's width, or 300 twips less when the items overflow it.
    void RetaillerListe();

    // The column width in twips for a list of that size holding nombre items of that height.
    static qint64 LargeurColonne(qint64 largeurListe, qint64 hauteurListe, qint64 hauteurElement, int nombre);

    void setSelectionModel(QItemSelectionModel *choix) override;

signals:
    // Up, Down, Page Up or Page Down released, or any key that moved the highlighted row
    // (Home, End, a letter typed to find a row): once the key comes up, not at each repeat,
    // so a key held down reads only the row it stops on. Also a row selected by a screen
    // reader, which then becomes the highlighted row, and a row the mouse was dragged to
    // (no click then). A click has its own signal.
    void ligneDeplacee();

protected:
    void mousePressEvent(QMouseEvent *evenement) override;
    void currentChanged(const QModelIndex &courant, const QModelIndex &avant) override;
    void mouseReleaseEvent(QMouseEvent *evenement) override;

private:
    // The row the mouse button went down on.
    QPersistentModelIndex m_appui;
};

// A plain list of items that tells screen readers of its current row only while it has the
// keyboard, as VueColonne does.
class ListeElements : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;

protected:
    void currentChanged(const QModelIndex &courant, const QModelIndex &avant) override;
};

// Where the menu key (or Shift+F10) opens a list's menu: at the middle of its current row,
// at the list's corner when no row is current. In screen coordinates.
QPoint PointMenuClavier(const QAbstractItemView &vue);
