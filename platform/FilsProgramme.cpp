#include "FilsProgramme.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>

#include <pthread.h>
#include <time.h>

namespace {

struct Proprietaire {
    std::unique_ptr<QThreadPool> lecture, calcul;
    std::mutex verrou;
    std::condition_variable fini;
    int aPart = 0;                // works apart still running
    std::atomic<int> lectures{0}; // works given to the reader and not ended
    clockid_t horlogeLecture{};   // the reader thread's processor clock, once horlogePrise
    std::atomic<bool> horlogePrise{false};
};

std::mutex g_verrou;
// Made at the first use; never freed, so that a thread still ending may touch it.
std::atomic<Proprietaire *> g_proprietaire{nullptr};
// The stop asked: long work ends at its next row, work asked for runs on the asking thread.
std::atomic<bool> g_arret{false};
bool g_joints = false; // the threads joined; under g_verrou

std::unique_ptr<QThreadPool> pool(int fils)
{
    auto p = std::make_unique<QThreadPool>();
    p->setMaxThreadCount(fils);
    // The threads live as long as the owner: their allocator arenas are reused from one run
    // to the next instead of new ones per new thread.
    p->setExpiryTimeout(-1);
    return p;
}

// The owner, made if need be; nullptr once the stop began.
Proprietaire *proprietaire()
{
    if (g_arret.load(std::memory_order_acquire))
        return nullptr;
    if (Proprietaire *p = g_proprietaire.load(std::memory_order_acquire))
        return p;
    const std::lock_guard garde(g_verrou);
    if (g_arret.load(std::memory_order_relaxed))
        return nullptr;
    if (!g_proprietaire) {
        auto *p = new Proprietaire;
        p->lecture = pool(1);
        p->calcul = pool(FilsProgramme::kFilsCalcul);
        g_proprietaire = p;
        // A program that does not stop them itself (a test, a benchmark) has them stopped as
        // its application ends.
        if (QCoreApplication::instance())
            qAddPostRoutine(FilsProgramme::ArreterFils);
    }
    return g_proprietaire;
}

} // namespace

namespace FilsProgramme {

void Lire(std::function<void()> travail)
{
    Proprietaire *p = proprietaire();
    if (!p) {
        travail();
        return;
    }
    ++p->lectures;
    p->lecture->start([p, travail = std::move(travail)] {
        if (!p->horlogePrise.load(std::memory_order_relaxed) &&
            pthread_getcpuclockid(pthread_self(), &p->horlogeLecture) == 0)
            p->horlogePrise.store(true, std::memory_order_release);
        travail();
        --p->lectures;
    });
}

bool LectureEnCours()
{
    const Proprietaire *p = g_proprietaire;
    return p && p->lectures > 0;
}

double TempsProcesseurLecture()
{
    const Proprietaire *p = g_proprietaire;
    timespec t{};
    if (!p || g_arret || !p->horlogePrise.load(std::memory_order_acquire) || clock_gettime(p->horlogeLecture, &t) != 0)
        return 0;
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

QThreadPool *FilsCalcul()
{
    Proprietaire *p = proprietaire();
    return p ? p->calcul.get() : nullptr;
}

bool ArretDemande() { return g_arret.load(std::memory_order_relaxed); }

void ExecuterEnFond(const std::function<void()> &travail)
{
    Proprietaire *p = proprietaire();
    if (!p) {
        travail();
        return;
    }
    {
        const std::lock_guard garde(p->verrou);
        ++p->aPart;
    }
    QEventLoop boucle;
    QThread *fil = QThread::create([&travail, p] {
        travail();
        // Counted off here, not by the caller: a stop asked from inside the loop below waits
        // for the work, not for this frame.
        const std::lock_guard garde(p->verrou);
        --p->aPart;
        p->fini.notify_all();
    });
    QObject::connect(fil, &QThread::finished, &boucle, &QEventLoop::quit, Qt::QueuedConnection);
    fil->start();
    boucle.exec();
    // The loop also ends when the program is asked to stop: the work is then asked to stop at
    // its next row, and waited for.
    if (!fil->isFinished())
        g_arret = true;
    fil->wait();
    delete fil;
}

void ArreterFils()
{
    Proprietaire *p = nullptr;
    {
        const std::lock_guard garde(g_verrou);
        g_arret = true;
        if (std::exchange(g_joints, true))
            return;
        p = g_proprietaire;
    }
    if (!p)
        return;
    p->lecture->waitForDone();
    {
        std::unique_lock garde(p->verrou);
        p->fini.wait(garde, [p] { return p->aPart == 0; });
    }
    p->calcul->waitForDone();
    p->lecture.reset();
    p->calcul.reset();
}

} // namespace FilsProgramme
