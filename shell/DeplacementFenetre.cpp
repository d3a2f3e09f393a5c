#include "DeplacementFenetre.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

DeplacementFenetre::DeplacementFenetre(QWidget *fenetre) : QObject(fenetre), m_fenetre(fenetre) {}

void DeplacementFenetre::ajouterPoignee(QWidget *poignee) { poignee->installEventFilter(this); }

bool DeplacementFenetre::eventFilter(QObject *objet, QEvent *evenement)
{
    switch (evenement->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(evenement);
        if (e->button() != Qt::LeftButton)
            break;
        QWindow *fenetre = m_fenetre->windowHandle();
        if (fenetre && fenetre->startSystemMove())
            return true;
        m_suivi = true;
        m_decalage = e->globalPosition().toPoint() - m_fenetre->frameGeometry().topLeft();
        return true;
    }
    case QEvent::MouseMove:
        if (m_suivi) {
            m_fenetre->move(static_cast<QMouseEvent *>(evenement)->globalPosition().toPoint() - m_decalage);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_suivi) {
            m_suivi = false;
            return true;
        }
        break;
    default: break;
    }
    return QObject::eventFilter(objet, evenement);
}
