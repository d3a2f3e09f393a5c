#include "CalculParallele.h"

#include "FilsProgramme.h"

#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

constexpr int kPartsMaximum = FilsProgramme::kFilsCalcul + 1;

// True on the fixed threads: a part that cuts its own work again runs it all itself, so
// that no fixed thread ever waits for the others.
thread_local bool t_surUnFil = false;

} // namespace

int PartsUtiles(qsizetype n, qsizetype seuil)
{
    if (n < seuil)
        return 1;
    return int(std::clamp(std::thread::hardware_concurrency(), 1u, unsigned(kPartsMaximum)));
}

void GarderLesPartiesSurCeFil() { t_surUnFil = true; }

void EnParallele(int parts, const std::function<void(int)> &travail)
{
    // A fixed thread runs its parts itself, and so does every thread once the program stops.
    QThreadPool *fils = t_surUnFil ? nullptr : FilsProgramme::FilsCalcul();
    if (!fils) {
        for (int p = 0; p < parts; ++p)
            travail(p);
        return;
    }
    std::mutex verrou;
    std::condition_variable fini;
    int restantes = parts - 1;
    for (int p = 1; p < parts; ++p)
        fils->start([&, p] {
            t_surUnFil = true;
            travail(p);
            const std::lock_guard garde(verrou);
            if (--restantes == 0)
                fini.notify_one();
        });
    if (parts > 0)
        travail(0);
    std::unique_lock garde(verrou);
    fini.wait(garde, [&restantes] { return restantes <= 0; });
}
