#include "BusAccessibilite.h"

#include <QAccessible>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <cstdlib>

#include <string>

#include <poll.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

qint64 g_pidBus = 0;
pid_t g_pidEcran = 0;
QString g_absent = QStringLiteral("the test's bus was not started");

void ArreterBus()
{
    if (g_pidBus > 0)
        ::kill(pid_t(g_pidBus), SIGTERM);
    g_pidBus = 0;
}

void ArreterEcran()
{
    if (g_pidEcran > 0) {
        ::kill(g_pidEcran, SIGTERM);
        ::waitpid(g_pidEcran, nullptr, 0);
    }
    g_pidEcran = 0;
}

// An X server of the test's own: the keyboard's place is then the test's alone, never taken
// by the window of another test that runs beside it on the display they would share. Keeps
// the display it has when Xvfb is not there.
void DemarrerEcran()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        return;
    int tube[2];
    if (::pipe(tube) != 0)
        return;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(tube[0]);
        const std::string fd = std::to_string(tube[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
                 static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(tube[1]);
    if (pid < 0) {
        ::close(tube[0]);
        return;
    }
    g_pidEcran = pid;
    std::atexit(ArreterEcran);
    // The server writes its display's number once it takes connections.
    QByteArray numero;
    pollfd attente{tube[0], POLLIN, 0};
    char c;
    while (!numero.endsWith('\n') && ::poll(&attente, 1, 20000) > 0 && ::read(tube[0], &c, 1) == 1)
        numero.append(c);
    ::close(tube[0]);
    if (numero.trimmed().isEmpty()) {
        ArreterEcran();
        return;
    }
    qputenv("DISPLAY", ":" + numero.trimmed());
}

} // namespace

namespace BusAccessibilite {

void Demarrer()
{
    DemarrerEcran();
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        g_absent = QStringLiteral("no X display");
        return;
    }
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    const bool envoi = !QStandardPaths::findExecutable(QStringLiteral("dbus-send")).isEmpty();
    const bool atspi = QFile::exists(QStringLiteral("/usr/share/dbus-1/services/org.a11y.Bus.service"));
    if (daemon.isEmpty() || !envoi || !atspi) {
        g_absent = QStringLiteral("dbus-daemon or at-spi2-core is not installed");
        return;
    }
    QProcess bus;
    bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--fork"), QStringLiteral("--print-address=1"),
                       QStringLiteral("--print-pid=1"), QStringLiteral("--nosyslog")});
    if (!bus.waitForFinished(10000) || bus.exitCode() != 0) {
        g_absent = QStringLiteral("dbus-daemon did not start");
        return;
    }
    const QList<QByteArray> lignes = bus.readAllStandardOutput().trimmed().split('\n');
    if (lignes.size() < 2) {
        g_absent = QStringLiteral("dbus-daemon gave no address");
        return;
    }
    g_pidBus = lignes.at(1).trimmed().toLongLong();
    std::atexit(ArreterBus);
    qputenv("DBUS_SESSION_BUS_ADDRESS", lignes.at(0).trimmed());
    // The accessibility bus starts when first asked for, as a reader's start asks for it: Qt
    // only joins one that is there.
    QProcess demande;
    demande.start(QStringLiteral("dbus-send"),
                  {QStringLiteral("--session"), QStringLiteral("--print-reply"), QStringLiteral("--dest=org.a11y.Bus"),
                   QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus.GetAddress")});
    if (!demande.waitForFinished(20000) || demande.exitCode() != 0) {
        g_absent = QStringLiteral("the accessibility bus did not start");
        return;
    }
    // As under a screen reader: Qt speaks to the accessibility bus however the desktop is set.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("NO_AT_BRIDGE");
    g_absent.clear();
}

QString Absent()
{
    if (!g_absent.isEmpty())
        return g_absent;
    // Qt joins the accessibility bus once the bus has started it.
    QDeadlineTimer limite(30000);
    while (!QAccessible::isActive() && !limite.hasExpired())
        QTest::qWait(50);
    return QAccessible::isActive() ? QString() : QStringLiteral("Qt did not join the accessibility bus");
}

} // namespace BusAccessibilite

bool EcouteAtSpi::ecouter(const QStringList &evenements, QString *erreur)
{
    QDBusMessage adresse = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                       QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
    if (adresse.type() != QDBusMessage::ReplyMessage || adresse.arguments().isEmpty()) {
        *erreur = QStringLiteral("no accessibility bus: ") + adresse.errorMessage();
        return false;
    }
    m_bus = QDBusConnection::connectToBus(adresse.arguments().constFirst().toString(), QStringLiteral("lecteur"));

    if (!m_bus.isConnected()) {
        *erreur = QStringLiteral("the accessibility bus does not answer");
        return false;
    }
    for (const QString &e : evenements) {
        // "object:state-changed:showing" as it goes on the bus: "Object:StateChanged:showing".
        QStringList parties = e.split(QLatin1Char(':'));
        for (qsizetype i = 0; i < parties.size() && i < 2; ++i) {
            QString mot;
            for (const QString &morceau : parties.at(i).split(QLatin1Char('-')))
                mot += morceau.left(1).toUpper() + morceau.mid(1);
            parties[i] = mot;
        }
        // What a reader does: the program learns that someone listens to these events.
        const QDBusMessage r = m_bus.call(QDBusMessage::createMethodCall(QStringLiteral("org.a11y.atspi.Registry"),
                                                                         QStringLiteral("/org/a11y/atspi/registry"),
                                                                         QStringLiteral("org.a11y.atspi.Registry"),
                                                                         QStringLiteral("RegisterEvent"))
                                          << parties.join(QLatin1Char(':')) << QStringList() << QString());
        if (r.type() == QDBusMessage::ErrorMessage) {
            *erreur = r.errorMessage();
            return false;
        }
        if (parties.size() >= 2)
            m_bus.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.") + parties.at(0), parties.at(1),
                          this, SLOT(recevoir(QDBusMessage)));
    }
    return true;
}

void EcouteAtSpi::recevoir(const QDBusMessage &message)
{
    const QList<QVariant> a = message.arguments();
    if (a.size() < 3)
        return;
    const qsizetype index = recus.size();
    recus.append({message.member(), a.at(0).toString(), a.at(1).toInt(), QString(), 0});
    // Its name and role, asked as a reader asks, without waiting here for the program, which
    // answers from this same thread.
    const QDBusMessage nom =
        QDBusMessage::createMethodCall(message.service(), message.path(),
                                       QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"))
        << QStringLiteral("org.a11y.atspi.Accessible") << QStringLiteral("Name");
    const QDBusMessage role = QDBusMessage::createMethodCall(
        message.service(), message.path(), QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetRole"));
    m_enAttente += 2;
    auto *n = new QDBusPendingCallWatcher(m_bus.asyncCall(nom), this);
    connect(n, &QDBusPendingCallWatcher::finished, this, [this, index](QDBusPendingCallWatcher *w) {
        const QDBusPendingReply<QDBusVariant> r = *w;
        if (r.isValid())
            recus[index].nom = r.value().variant().toString();
        --m_enAttente;
        w->deleteLater();
    });
    auto *r = new QDBusPendingCallWatcher(m_bus.asyncCall(role), this);
    connect(r, &QDBusPendingCallWatcher::finished, this, [this, index](QDBusPendingCallWatcher *w) {
        const QDBusPendingReply<quint32> reponse = *w;
        if (reponse.isValid())
            recus[index].role = reponse.value();
        --m_enAttente;
        w->deleteLater();
    });
}
