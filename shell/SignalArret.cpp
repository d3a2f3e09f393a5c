#include "SignalArret.h"

#include <QFile>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

int g_tube[2] = {-1, -1};
bool g_installe = false;
// Lock-free, so that the handler may read and write them.
std::atomic<bool> g_recu{false};
std::atomic<int> g_immediat{0};
// The marker's path, copied before the handler may read it.
char g_marqueur[4096] = {};

static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

// Only async-signal-safe calls here.
[[noreturn]] void sortir()
{
    if (g_marqueur[0])
        ::unlink(g_marqueur);
    ::_exit(0);
}

void surSignal(int)
{
    const int erreur = errno;
    g_recu.store(true);
    if (g_immediat.load() > 0)
        sortir();
    const char octet = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_tube[1], &octet, 1);
    errno = erreur;
}

} // namespace

SignalArret::SignalArret(const QString &marqueur, QObject *parent) : QObject(parent)
{
    g_recu.store(false);
    const QByteArray chemin = QFile::encodeName(marqueur);
    g_marqueur[0] = '\0';
    if (size_t(chemin.size()) < sizeof g_marqueur)
        std::memcpy(g_marqueur, chemin.constData(), size_t(chemin.size()) + 1);
    if (g_tube[0] < 0 && ::pipe2(g_tube, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notificateur = new QSocketNotifier(g_tube[0], QSocketNotifier::Read, this);
    connect(m_notificateur, &QSocketNotifier::activated, this, &SignalArret::lire);
    struct sigaction action {};
    action.sa_handler = surSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    g_installe = true;
}

SignalArret::~SignalArret()
{
    if (!m_notificateur)
        return;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    g_installe = false;
    g_marqueur[0] = '\0';
}

bool SignalArret::recu() { return g_recu.load(); }

SignalArret::SortieImmediate::SortieImmediate()
{
    if (!g_installe)
        return;
    m_arme = true;
    g_immediat.fetch_add(1);
    // A signal that came before is obeyed now, as the handler would have.
    if (g_recu.load())
        sortir();
}

SignalArret::SortieImmediate::~SortieImmediate()
{
    if (m_arme)
        g_immediat.fetch_sub(1);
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
