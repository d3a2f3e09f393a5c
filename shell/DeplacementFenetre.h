#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// Moves a borderless window when the mouse is pressed on one of its handles: through
// the window system when it can, else by following the pointer.
class DeplacementFenetre : public QObject {
    Q_OBJECT
public:
    explicit DeplacementFenetre(QWidget *fenetre);
    void ajouterPoignee(QWidget *poignee);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    QWidget *m_fenetre;
    bool m_suivi = false;
    QPoint m_decalage;
};
