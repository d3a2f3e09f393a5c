#pragma once

#include <QAccessible>
#include <QWidget>

// What a screen reader does with a control: runs the action of that name on its accessible
// interface (QAccessibleActionInterface::toggleAction(), pressAction() ...).
inline void ActionAccessible(QAccessibleInterface *interface, const QString &action)
{
    if (interface && interface->actionInterface())
        interface->actionInterface()->doAction(action);
}

inline void ActionAccessible(QWidget *controle, const QString &action)
{
    ActionAccessible(QAccessible::queryAccessibleInterface(controle), action);
}

// The row of a list showing that text, as a screen reader reaches it; null when none.
inline QAccessibleInterface *RangeeAccessible(QWidget *liste, const QString &texte)
{
    QAccessibleInterface *vue = QAccessible::queryAccessibleInterface(liste);
    for (int i = 0; vue && i < vue->childCount(); ++i)
        if (QAccessibleInterface *rangee = vue->child(i); rangee && rangee->text(QAccessible::Name) == texte)
            return rangee;
    return nullptr;
}
