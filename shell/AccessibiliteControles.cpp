#include "AccessibiliteControles.h"

#include "AccessibiliteCalendrier.h"
#include "Libelles.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>

namespace {

// A drop-down list read as Qt reads it elsewhere than on Linux: its name says what it is
// for, its value what it holds. Its children are Qt's own: the list that drops down and,
// when it can be typed in, its text box.
class ListeDeroulanteAccessible : public QAccessibleWidget {
public:
    explicit ListeDeroulanteAccessible(QComboBox *liste) : QAccessibleWidget(liste, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            // Its own name, else the label that names it (Qt's reading of a buddy).
            const QString nom = QAccessibleWidget::text(t);
            return nom.isEmpty() ? valeur() : nom;
        }
        case QAccessible::Value: return valeur();
        case QAccessible::Accelerator: return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        default: return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = liste()->view()->isVisible();
        s.editable = liste()->isEditable();
        return s;
    }

    int childCount() const override { return liste()->isEditable() ? 2 : 1; }

    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(liste()->view());
        if (index == 1 && liste()->isEditable())
            return QAccessible::queryAccessibleInterface(liste()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *enfant) const override
    {
        if (!enfant)
            return -1;
        if (enfant->object() == liste()->view())
            return 0;
        if (liste()->isEditable() && enfant->object() == liste()->lineEdit())
            return 1;
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        if (liste()->isEditable() &&
            liste()->lineEdit()->rect().contains(liste()->lineEdit()->mapFromGlobal(QPoint(x, y))))
            return child(1);
        return nullptr;
    }

    // The text box of a list that can be typed in holds the focus for it.
    QAccessibleInterface *focusChild() const override { return liste()->isEditable() ? child(1) : nullptr; }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        // The list opens in its own loop: never inside the reader's call.
        QComboBox *l = liste();
        if (l->view()->isVisible())
            QMetaObject::invokeMethod(l, &QComboBox::hidePopup, Qt::QueuedConnection);
        else
            QMetaObject::invokeMethod(l, &QComboBox::showPopup, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QComboBox *liste() const { return static_cast<QComboBox *>(widget()); }
    QString valeur() const { return liste()->isEditable() ? liste()->lineEdit()->text() : liste()->currentText(); }
};

QAccessibleInterface *fabriqueControles(const QString &classe, QObject *objet)
{
    if (classe == QLatin1String("QComboBox"))
        if (auto *liste = qobject_cast<QComboBox *>(objet))
            return new ListeDeroulanteAccessible(liste);
    return nullptr;
}

} // namespace

void InstallerFabriqueUneFois(QAccessible::InterfaceFactory aInstaller)
{
    static QList<QAccessible::InterfaceFactory> installees;
    if (installees.contains(aInstaller))
        return;
    installees << aInstaller;
    QAccessible::installFactory(aInstaller);
}

void ExposerControles()
{
    InstallerFabriqueUneFois(fabriqueControles);
    InstallerFabriqueUneFois(FabriqueCalendrier);
}

void DefilerVersLeClavier(QScrollArea &zone)
{
    zone.setFocusPolicy(Qt::NoFocus);
    QObject::connect(qApp, &QApplication::focusChanged, &zone, [&zone](QWidget *, QWidget *maintenant) {
        if (maintenant && zone.widget() && zone.widget()->isAncestorOf(maintenant))
            zone.ensureWidgetVisible(maintenant);
    });
}

void NommerCalendrier(QCalendarWidget &calendrier)
{
    auto nommer = [&calendrier](const char *objet, const QString &nom, const QString &description = {}) {
        if (QWidget *w = calendrier.findChild<QWidget *>(QLatin1String(objet))) {
            w->setAccessibleName(nom);
            w->setAccessibleDescription(description);
        }
    };
    const QString annee = Lib()[124].trimmed();
    nommer("qt_calendar_prevmonth", DeclarationLibelles::TextePropre(u"Mois précédent"));
    nommer("qt_calendar_nextmonth", DeclarationLibelles::TextePropre(u"Mois suivant"));
    nommer("qt_calendar_yearedit", annee);
    // The month and the year read as they show; what they are comes with them.
    nommer("qt_calendar_monthbutton", QString(), DeclarationLibelles::TextePropre(u"Mois"));
    nommer("qt_calendar_yearbutton", QString(), annee);
}
