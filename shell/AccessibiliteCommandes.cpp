#include "AccessibiliteCommandes.h"

#include "AccessibiliteControles.h"
#include "Commandes.h"
#include "Libelles.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>

namespace {

// A toolbar button of a command. Qt reads a check command's button as a check box whose
// "Toggle" only ticks it, and gives a button that opens a drop-down no action at all. Here
// the button runs its command whatever the reader asks, its mark is its state (the page
// shown), and the drop-down it opens is its child, so that readers find the menu.
class BoutonCommandeAccessible : public QAccessibleWidget {
public:
    explicit BoutonCommandeAccessible(QToolButton *bouton) : QAccessibleWidget(bouton, QAccessible::Button) {}

    QAccessible::Role role() const override { return menu() ? QAccessible::ButtonMenu : QAccessible::Button; }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return bouton()->accessibleName().isEmpty() ? DeclarationLibelles::TexteAffiche(bouton()->text())
                                                        : bouton()->accessibleName();
        case QAccessible::Description:
            return bouton()->accessibleDescription().isEmpty() ? bouton()->toolTip()
                                                               : bouton()->accessibleDescription();
        default: return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = bouton()->isDown();
        s.checkable = bouton()->isCheckable();
        s.checked = bouton()->isChecked();
        if (QMenu *m = menu()) {
            s.hasPopup = true;
            s.expandable = true;
            s.expanded = m->isVisible();
        }
        return s;
    }

    int childCount() const override { return menu() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        QMenu *m = menu();
        return index == 0 && m ? QAccessible::queryAccessibleInterface(m) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *enfant) const override
    {
        return enfant && menu() && enfant->object() == menu() ? 0 : -1;
    }

    QStringList actionNames() const override
    {
        if (!bouton()->isEnabled())
            return {};
        if (menu())
            return {showMenuAction(), pressAction()};
        return {pressAction()};
    }

    void doAction(const QString &action) override
    {
        if (!bouton()->isEnabled())
            return;
        // The command may open a dialog or a drop-down, each with its own loop: never
        // inside the reader's call.
        if (menu() && (action == showMenuAction() ||
                       (action == pressAction() && bouton()->popupMode() == QToolButton::InstantPopup)))
            QMetaObject::invokeMethod(bouton(), &QToolButton::showMenu, Qt::QueuedConnection);
        else if (action == pressAction() || action == toggleAction())
            QMetaObject::invokeMethod(bouton(), &QAbstractButton::click, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QToolButton *bouton() const { return static_cast<QToolButton *>(widget()); }
    QMenu *menu() const { return bouton()->defaultAction() ? bouton()->defaultAction()->menu() : bouton()->menu(); }
};

// A colour command of a menu, drawn as a swatch without a caption: its name is the
// colour's, the one its tooltip gives.
class CouleurAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit CouleurAccessible(Commande *commande) : m_commande(commande) {}

    bool isValid() const override { return m_commande; }
    QObject *object() const override { return m_commande; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(menu()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!m_commande)
            return {};
        return t == QAccessible::Name || t == QAccessible::Description ? m_commande->toolTip() : QString();
    }

    QRect rect() const override
    {
        QMenu *m = menu();
        if (!m || !m->isVisible())
            return {};
        const QRect r = m->actionGeometry(m_commande);
        return QRect(m->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        QMenu *m = menu();
        if (!m_commande || !m || !m->isVisible() || !m_commande->isVisible())
            s.invisible = true;
        if (!m_commande || !m_commande->isEnabled())
            s.disabled = true;
        s.focusable = true;
        if (m && m->activeAction() == m_commande)
            s.focused = true;
        if (m_commande && m_commande->isCheckable()) {
            s.checkable = true;
            s.checked = m_commande->isChecked();
        }
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (!m_commande || !m_commande->isEnabled())
            return {};
        return {pressAction()};
    }

    void doAction(const QString &action) override
    {
        if (action != pressAction() || !m_commande || !m_commande->isEnabled())
            return;
        // Chosen as from the keyboard, so that the menus close as after a click.
        if (QMenu *m = menu(); m && m->isVisible()) {
            m->setActiveAction(m_commande);
            QCoreApplication::postEvent(m, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
        } else {
            QMetaObject::invokeMethod(m_commande.data(), &QAction::trigger, Qt::QueuedConnection);
        }
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // The menu showing the command: the one open, else the first that holds it.
    QMenu *menu() const
    {
        if (!m_commande)
            return nullptr;
        QMenu *premier = nullptr;
        for (QObject *o : m_commande->associatedObjects())
            if (auto *m = qobject_cast<QMenu *>(o)) {
                if (m->isVisible())
                    return m;
                if (!premier)
                    premier = m;
            }
        return premier;
    }

    QPointer<Commande> m_commande;
};

QAccessibleInterface *fabrique(const QString &classe, QObject *objet)
{
    if (classe == QLatin1String("QToolButton")) {
        // Asked as soon as the bar makes the button, once it carries its command.
        auto *bouton = qobject_cast<QToolButton *>(objet);
        if (bouton && qobject_cast<Commande *>(bouton->defaultAction()))
            return new BoutonCommandeAccessible(bouton);
    } else if (classe == QLatin1String("Commande")) {
        auto *commande = qobject_cast<Commande *>(objet);
        if (commande && !commande->isSeparator() && commande->text().isEmpty() && !commande->toolTip().isEmpty())
            return new CouleurAccessible(commande);
    }
    return nullptr;
}

} // namespace

void ExposerCommandes() { InstallerFabriqueUneFois(fabrique); }
