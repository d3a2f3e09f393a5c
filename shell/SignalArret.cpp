#include "SignalArret.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int g_tube[2] = {-1, -1};

// Only async-signal-safe calls here.
void surSignal(int)
{
    const int erreur = errno;
    const char octet = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_tube[1], &octet, 1);
    errno = erreur;
}

} // namespace

SignalArret::SignalArret(QObject *parent) : QObject(parent)
{
    if (g_tube[0] < 0 && ::pipe2(g_tube, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notificateur = new QSocketNotifier(g_tube[0], QSocketNotifier::Read, this);
    connect(m_notificateur, &QSocketNotifier::activated, this, &SignalArret::lire);
    struct sigaction action {};
    action.sa_handler = surSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

SignalArret::~SignalArret()
{
    if (!m_notificateur)
        return;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
}

void SignalArret::lire()
{
    char octets[16];
    bool recu = false;
    while (::read(g_tube[0], octets, sizeof octets) > 0)
        recu = true;
    if (recu)
        emit arretDemande();
}
