/*
 * Gives the button tests a real window, synthetic mouse input and a record of signals.
 * FenetreBouton shows the button beside a focused line edit, and the mouse helpers build events
 * and deliver them straight to a widget. JournalEvenements turns the button's signals into text
 * lines, so a test can act first and then compare what arrived.
 */
#pragma once

#include "Pavonet.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>

#include <memory>

// A window holding one button at (100, 20), and a line edit that has the focus.
struct FenetreBouton {
    explicit FenetreBouton(QSize taille = {79, 51})
    {
        fenetre = std::make_unique<QWidget>();
        fenetre->resize(300, 200);
        autre = new QLineEdit(fenetre.get());
        autre->setGeometry(0, 0, 60, 20);
        bouton = new Tessaro::Pavonet(fenetre.get());
        bouton->setGeometry(QRect(QPoint(100, 20), taille));
        // With no caption the grabbed image holds the bare face, which pixel tests need.
        bouton->setCaption(QString());
        fenetre->show();
        fenetre->activateWindow();
        // A widget has the keyboard focus only in an active window, so the focus is set after the
        // wait. If activation times out, it is not requested at all.
        if (QTest::qWaitForWindowActive(fenetre.get()))
            autre->setFocus();
    }

    // Renders the button anew at every call, so the image shows its state at that moment.
    QImage image() const { return bouton->grab().toImage(); }
    QColor pixel(int x, int y) const { return image().pixelColor(x, y); }

    // Owns the window and, through Qt parenting, the line edit and the button. The two raw
    // pointers below are valid only as long as it lives.
    std::unique_ptr<QWidget> fenetre;
    QLineEdit *autre = nullptr;
    Tessaro::Pavonet *bouton = nullptr;
};

// Mouse input as the window system gives it to the button.
inline void Souris(QWidget *w, QEvent::Type type, QPoint position, Qt::MouseButton bouton, Qt::MouseButtons tenus,
                   Qt::KeyboardModifiers touches = Qt::NoModifier)
{
    // The position is in the widget's own coordinates. sendEvent is synchronous, so the handlers
    // have run when this returns and the event can live on the stack.
    QMouseEvent e(type, QPointF(position), QPointF(w->mapToGlobal(position)), bouton, tenus, touches);
    QApplication::sendEvent(w, &e);
}

inline void Deplacer(QWidget *w, QPoint position, Qt::MouseButtons tenus = Qt::NoButton)
{
    Souris(w, QEvent::MouseMove, position, Qt::NoButton, tenus);
}

inline void Presser(QWidget *w, QPoint position, Qt::MouseButton bouton = Qt::LeftButton)
{
    Souris(w, QEvent::MouseButtonPress, position, bouton, bouton);
}

inline void Relacher(QWidget *w, QPoint position, Qt::MouseButton bouton = Qt::LeftButton)
{
    // Qt leaves the released button out of the held buttons, while a press includes it.
    Souris(w, QEvent::MouseButtonRelease, position, bouton, Qt::NoButton);
}

inline void Cliquer(QWidget *w, QPoint position, Qt::MouseButton bouton = Qt::LeftButton)
{
    Presser(w, position, bouton);
    Relacher(w, position, bouton);
}

inline void Sortir(QWidget *w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

// The button's events in the order they come, with their arguments.
struct JournalEvenements {
    // The lambdas keep this pointer and are disconnected with the button, not with the journal, so
    // the journal must stay in place while the button can still emit.
    explicit JournalEvenements(Tessaro::Pavonet *b)
    {
        using Tessaro::Pavonet;
        // Builds one slot for three signals and drops their second argument. Button 1 at 40,25
        // gives "MouseDown 1 40,25".
        const auto souris = [this](const char *nom) {
            return [this, nom](qint16 bouton, qint16, float x, float y) {
                lignes << QStringLiteral("%1 %2 %3,%4").arg(QLatin1String(nom)).arg(bouton).arg(x).arg(y);
            };
        };
        QObject::connect(b, &Pavonet::Click, b, [this] { lignes << QStringLiteral("Click"); });
        QObject::connect(b, &Pavonet::MouseDown, b, souris("MouseDown"));
        QObject::connect(b, &Pavonet::MouseMove, b, souris("MouseMove"));
        QObject::connect(b, &Pavonet::MouseUp, b, souris("MouseUp"));
        QObject::connect(b, &Pavonet::MouseOver, b, [this] { lignes << QStringLiteral("MouseOver"); });
        QObject::connect(b, &Pavonet::MouseOut, b, [this] { lignes << QStringLiteral("MouseOut"); });
        QObject::connect(b, &Pavonet::KeyDown, b,
                         [this](qint16 code, qint16) { lignes << QStringLiteral("KeyDown %1").arg(code); });
        QObject::connect(b, &Pavonet::KeyUp, b,
                         [this](qint16 code, qint16) { lignes << QStringLiteral("KeyUp %1").arg(code); });
        QObject::connect(b, &Pavonet::KeyPress, b,
                         [this](qint16 code) { lignes << QStringLiteral("KeyPress %1").arg(code); });
    }

    // The lines since the last call.
    QStringList prendre() { return std::exchange(lignes, {}); }

    QStringList lignes;
};
