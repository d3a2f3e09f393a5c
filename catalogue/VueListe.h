#pragma once

#include "VueColonne.h"

class ModeleListe;

// A list of the catalogue page: one text column with small icons, over a ModeleListe.
class VueListe : public VueColonne {
    Q_OBJECT
public:
    explicit VueListe(QWidget *parent = nullptr);

    ModeleListe *modele() const { return m_modele; }

signals:
    // A label edit ended, committed or not.
    void editionFermee();
    // The right button released over the list, at that point of the screen; ligne is the
    // row under the pointer (-1 when none). The menu key (or Shift+F10) asks the same for
    // the current row, at that row.
    void boutonDroitRelache(int ligne, const QPoint &global);

protected:
    void mouseReleaseEvent(QMouseEvent *evenement) override;
    void contextMenuEvent(QContextMenuEvent *evenement) override;

private:
    ModeleListe *m_modele;
};
