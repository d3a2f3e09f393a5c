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

// What the program tells screen readers while it lives: every accessibility event, with
// what the reader would read of its object then. Qt sends them only while a reader is there,
// so one is made to be there.
class EcouteAccessible {
public:
    struct Evenement {
        QAccessible::Event type;
        QAccessible::Role role;
        QString nom;
        QObject *objet;
    };

    EcouteAccessible()
    {
        evenements().clear();
        QAccessible::setActive(true);
        m_precedent = QAccessible::installUpdateHandler([](QAccessibleEvent *e) {
            QAccessibleInterface *i = e->accessibleInterface();
            evenements().append({e->type(), i ? i->role() : QAccessible::NoRole,
                                 i ? i->text(QAccessible::Name) : QString(), e->object()});
        });
    }
    ~EcouteAccessible()
    {
        QAccessible::installUpdateHandler(m_precedent);
        QAccessible::setActive(false);
    }
    EcouteAccessible(const EcouteAccessible &) = delete;
    EcouteAccessible &operator=(const EcouteAccessible &) = delete;

    static QList<Evenement> &evenements()
    {
        static QList<Evenement> liste;
        return liste;
    }
    void vider() { evenements().clear(); }
    // The names that came with events of that kind on objects of that role.
    QStringList noms(QAccessible::Event type, QAccessible::Role role) const
    {
        QStringList n;
        for (const Evenement &e : std::as_const(evenements()))
            if (e.type == type && e.role == role)
                n << e.nom;
        return n;
    }

private:
    QAccessible::UpdateHandler m_precedent = nullptr;
};
