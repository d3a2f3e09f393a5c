#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QStringList>
#include <QWidget>

// The buttons of a window that give accessibility tools no name, by class and object name.
inline QStringList BoutonsSansNom(const QWidget &fenetre)
{
    QStringList sansNom;
    const QList<QAbstractButton *> boutons = fenetre.findChildren<QAbstractButton *>();
    for (QAbstractButton *b : boutons) {
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(b);
        if (!interface || interface->text(QAccessible::Name).trimmed().isEmpty())
            sansNom << QStringLiteral("%1 %2").arg(QLatin1String(b->metaObject()->className()), b->objectName());
    }
    return sansNom;
}
