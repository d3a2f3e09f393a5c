#pragma once

#include <QObject>
#include <QPersistentModelIndex>

#include <functional>

class QAbstractItemView;

// Follows the keys of a list: reports, once the key comes up, Up, Down, Page Up or Page Down
// released, or any key that moved the highlighted row (Home, End, letters typed to find a
// row) or selected it (Space). Not at each repeat: a key held down reports only the row it stops on.
class SuiviClavier : public QObject {
    Q_OBJECT
public:
    explicit SuiviClavier(QAbstractItemView *vue);

signals:
    void toucheRelachee();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    // Whether the highlighted row is selected.
    bool choisie() const;

    QAbstractItemView *m_vue;
    // The highlighted row when the first key of the run went down.
    QPersistentModelIndex m_avant;
    bool m_choisieAvant = false;
    bool m_enCours = false;
};

// In a single-selection view, a row selected otherwise than by the keys or the mouse (a
// screen reader's action) is made the current row, then suivre is called. The keys and the
// mouse select the row they make current: they are left to their own followers. Follows the
// view's selection model as it is when called.
void SuivreChoixDuLecteur(QAbstractItemView *vue, const std::function<void()> &suivre);
