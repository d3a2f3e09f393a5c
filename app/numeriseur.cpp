// cinelarix-numeriseur: the scanners through SANE, for Cinelarix, which starts it and
// speaks to it through its standard input and output (see EchangesNumeriseur.h).
//
// libsane runs here rather than in the program because a backend's cancel can leave its
// process unsound: the SANE "test" backend, for one, cancels its reader thread
// asynchronously, even inside malloc, and then waits for it; the lock it held is never
// given back. So the program keeps its window, this process answers before it stops a
// failed scan, and it ends after one; the program starts another for the next request.

#include "EchangesNumeriseur.h"
#include "SessionSane.h"

#include <QList>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace {

using namespace EchangesNumeriseur;

// The requests read, for the working thread; a cancel acts at once on the scans asked so far.
struct Demandes {
    struct Demande {
        QByteArray corps;
        quint64 numero = 0; // of a scan, from 1
    };
    std::mutex verrou;
    std::condition_variable arrivee;
    std::deque<Demande> file;
    bool fin = false;
    quint64 scans = 0;
    std::atomic<quint64> annulesJusqua{0};
};

// Reads the requests until the program closes the channel (or goes away), which stops
// everything; a process still there kAttenteArretMs later is stuck in the library and ends.
void lireDemandes(Demandes &demandes)
{
    QByteArray tampon;
    char bloc[16 * 1024];
    for (bool invalide = false; !invalide;) {
        const ssize_t lus = ::read(STDIN_FILENO, bloc, sizeof bloc);
        if (lus < 0 && errno == EINTR)
            continue;
        if (lus <= 0)
            break;
        tampon.append(bloc, lus);
        QByteArray corps;
        while (Extraire(tampon, corps, invalide)) {
            const std::lock_guard verrouillage(demandes.verrou);
            const auto genre = quint8(corps.at(0));
            if (genre == Annuler) {
                demandes.annulesJusqua = demandes.scans;
                continue;
            }
            demandes.file.push_back({corps, genre == Numeriser ? ++demandes.scans : 0});
            demandes.arrivee.notify_one();
        }
    }
    {
        const std::lock_guard verrouillage(demandes.verrou);
        demandes.fin = true;
        demandes.annulesJusqua = demandes.scans;
        demandes.arrivee.notify_one();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(kAttenteArretMs));
    std::_Exit(1);
}

// Whole or not at all; false once the program is gone.
bool repondre(const QByteArray &message)
{
    static std::atomic<bool> parti{false};
    for (qsizetype ecrits = 0; ecrits < message.size() && !parti;) {
        const ssize_t n = ::write(STDOUT_FILENO, message.constData() + ecrits, size_t(message.size() - ecrits));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            parti = true;
        else
            ecrits += n;
    }
    return !parti;
}

} // namespace

int main()
{
    // A write to the program gone fails instead of ending this process in the middle of a scan.
    std::signal(SIGPIPE, SIG_IGN);
    Demandes demandes;
    std::thread(lireDemandes, std::ref(demandes)).detach();
    SessionSane session;
    for (bool suite = true; suite;) {
        Demandes::Demande demande;
        {
            std::unique_lock verrouillage(demandes.verrou);
            demandes.arrivee.wait(verrouillage, [&demandes] { return demandes.fin || !demandes.file.empty(); });
            if (demandes.fin)
                break;
            demande = std::move(demandes.file.front());
            demandes.file.pop_front();
        }
        QDataStream flux(demande.corps);
        flux.setVersion(kVersion);
        quint8 genre = 0;
        flux >> genre;
        if (genre == Lister) {
            QList<PeripheriqueSane> liste;
            const ResultatSane r = session.lister(liste);
            suite = repondre(Message(Peripheriques, r, liste));
        } else if (genre == LireOptions) {
            QString peripherique;
            flux >> peripherique;
            OptionsNumerisation options;
            const ResultatSane r = session.ouvrir(peripherique);
            if (r.ok())
                options = session.lireOptions();
            suite = repondre(Message(Options, peripherique, r, options));
        } else if (genre == Numeriser) {
            ReglagesNumerisation reglages;
            flux >> reglages;
            const quint64 numero = demande.numero;
            QImage image;
            const ResultatSane r = session.numeriser(
                reglages, [&demandes, numero] { return demandes.annulesJusqua.load() >= numero; },
                [](int pourMille) { repondre(Message(Progression, qint32(pourMille))); }, image);
            // Answered before the scan is stopped, which may leave this process stuck.
            suite = repondre(Message(Fin, r, ImageBrute{image})) && r.ok();
        }
    }
    session.terminer();
    std::_Exit(0);
}
