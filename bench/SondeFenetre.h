#pragma once

// What a user feels of long work in the window: the longest time the window's thread went
// without running its events. A timer asks to run every few milliseconds; the longest gap
// between two of its runs, less its interval, is the longest stall.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <functional>

class SondeFenetre {
public:
    static constexpr int kIntervalle = 5; // ms

    SondeFenetre()
    {
        m_minuterie.setTimerType(Qt::PreciseTimer);
        m_minuterie.setInterval(kIntervalle);
        QObject::connect(&m_minuterie, &QTimer::timeout, [this] { tic(); });
    }

    void demarrer()
    {
        m_plusLong = 0;
        m_chrono.start();
        m_minuterie.start();
    }

    // The longest stall since demarrer(), in ms.
    double arreter()
    {
        tic();
        m_minuterie.stop();
        return m_plusLong;
    }

    // The longest stall while the window does nothing but its events for dureeMs: what the
    // machine's load alone gives, the floor of the figure.
    double repos(qint64 dureeMs)
    {
        demarrer();
        QElapsedTimer t;
        t.start();
        attendre([&t, dureeMs] { return t.elapsed() >= dureeMs; }, dureeMs + 1000);
        return arreter();
    }

    // Runs the window's events until condition holds; false after delaiMs.
    static bool attendre(const std::function<bool()> &condition, qint64 delaiMs)
    {
        QElapsedTimer t;
        t.start();
        while (!condition()) {
            if (t.elapsed() > delaiMs)
                return false;
            // The probe's timer wakes the loop: no busy wait.
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        }
        return true;
    }

    // One timed pass: action, then the window's events until condition holds. Its longest
    // stall and its processor time add to the passes' figures; false when condition never held.
    bool passe(const std::function<void()> &action, const std::function<bool()> &condition, qint64 delaiMs)
    {
        const double debut = processeur();
        demarrer();
        action();
        const bool ok = attendre(condition, delaiMs);
        m_arretPasses = std::max(m_arretPasses, arreter());
        m_processeurPasses += processeur() - debut;
        ++m_passes;
        return ok;
    }
    // The longest stall of the passes, and their mean processor time (ms).
    double arretPasses() const { return m_arretPasses; }
    double processeurParPasse() const { return m_passes ? m_processeurPasses / m_passes : 0; }

    // Processor time of the whole process (user + system, every thread), in ms.
    static double processeur()
    {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
               double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
    }

private:
    void tic()
    {
        const double ecart = double(m_chrono.nsecsElapsed()) / 1e6;
        m_chrono.start();
        m_plusLong = std::max(m_plusLong, ecart - kIntervalle);
    }

    QTimer m_minuterie;
    QElapsedTimer m_chrono;
    double m_plusLong = 0;
    double m_arretPasses = 0, m_processeurPasses = 0;
    int m_passes = 0;
};
