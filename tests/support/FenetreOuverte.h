#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs an action on the window a step opens (a popup menu, or a modal box once it holds the
// keyboard) as soon as it is up, while that step waits in the window's own loop:
//     QuandFenetreOuverte reponse([](QWidget &boite) { ... });
//     the step that opens it;
//     QTRY_VERIFY(reponse.faite());
class QuandFenetreOuverte {
public:
    explicit QuandFenetreOuverte(std::function<void(QWidget &fenetre)> action) : m_action(std::move(action))
    {
        m_attente.setInterval(20);
        QObject::connect(&m_attente, &QTimer::timeout, [this] {
            QWidget *fenetre = QApplication::activePopupWidget();
            if (!fenetre) {
                fenetre = QApplication::activeModalWidget();
                if (fenetre && !fenetre->isAncestorOf(QApplication::focusWidget()))
                    fenetre = nullptr;
            }
            if (!fenetre || !fenetre->isVisible())
                return;
            m_attente.stop();
            m_faite = true;
            m_action(*fenetre);
        });
        m_attente.start();
    }
    bool faite() const { return m_faite; }

private:
    std::function<void(QWidget &)> m_action;
    QTimer m_attente;
    bool m_faite = false;
};
