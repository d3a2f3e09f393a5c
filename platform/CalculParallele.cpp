#include "CalculParallele.h"

#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

constexpr int kPartsMaximum = 8;

QThreadPool &fils()
{
    static QThreadPool pool;
    static const bool prepare = [] {
        pool.setMaxThreadCount(kPartsMaximum - 1);
        pool.setExpiryTimeout(-1);
        return true;
    }();
    Q_UNUSED(prepare);
    return pool;
}

} // namespace

int PartsUtiles(qsizetype n, qsizetype seuil)
{
    if (n < seuil)
        return 1;
    return int(std::clamp(std::thread::hardware_concurrency(), 1u, unsigned(kPartsMaximum)));
}

void EnParallele(int parts, const std::function<void(int)> &travail)
{
    std::mutex verrou;
    std::condition_variable fini;
    int restantes = parts - 1;
    for (int p = 1; p < parts; ++p)
        fils().start([&, p] {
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
