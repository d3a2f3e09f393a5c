#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>

// A session bus of the test's own, on which the desktop's accessibility bus (AT-SPI) starts as
// it does for a screen reader: the program then tells it what it tells a screen reader, and
// Qt's accessibility events reach the test's handlers (Qt sends none while no reader listens).
namespace BusAccessibilite {

// From the test's initMain(), before the application is made: starts the bus and points the
// program at it, on the X display. Does nothing without a display, dbus-daemon or AT-SPI;
// the bus ends with the program.
void Demarrer();
// Why the program is not heard by a screen reader; empty once it is (it waits for Qt to join
// the accessibility bus).
QString Absent();

} // namespace BusAccessibilite

// Listens on the accessibility bus as a screen reader does: registers for events of a kind
// ("object:state-changed:showing") and keeps each one with the name and role of its object,
// asked of the program as a reader asks.
class EcouteAtSpi : public QObject {
    Q_OBJECT
public:
    struct Evenement {
        QString genre;  // "StateChanged", "PropertyChange"...
        QString detail; // "showing", "accessible-name"...
        int valeur = 0;
        QString nom;
        quint32 role = 0; // AT-SPI's role number
    };

    // False with the reason in `erreur` when the bus cannot be reached.
    bool ecouter(const QStringList &evenements, QString *erreur);
    QList<Evenement> recus;
    // Answers still awaited from the program (names and roles).
    int enAttente() const { return m_enAttente; }

private slots:
    void recevoir(const QDBusMessage &message);

private:
    QDBusConnection m_bus{QString()};
    int m_enAttente = 0;
};
