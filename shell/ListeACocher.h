#pragma once

#include "VueColonne.h"

#include <QItemSelection>
#include <QList>

// A list whose rows carry check boxes, held so that a row is selected exactly when it is
// ticked. Qt gives a screen reader's "Toggle" on a row to the row's selection; kept in step,
// it ticks the row as the box, Space or a tick set by the program do. The mouse and the keys
// only move the highlighted row: they tick through the box and Space.
class ListeACocher : public VueColonne {
    Q_OBJECT
public:
    explicit ListeACocher(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *modele) override;
    // Every tick at once is not a command of these lists.
    void selectAll() override {}

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *evenement = nullptr) const override;

private:
    bool coche(int ligne) const;
    void cochesVersSelection(int premiere, int derniere);
    void selectionVersCoches(const QItemSelection &choisies, const QItemSelection &quittees);

    QList<QMetaObject::Connection> m_liens;
    // One side is being brought in step with the other: its echo is not taken back.
    bool m_accord = false;
};
