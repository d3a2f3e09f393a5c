#pragma once

#include <QEventLoop>
#include <QThread>

#include <optional>
#include <utility>

// Runs travail (which touches no widget and no shared database connection) on a thread of
// its own and returns its result; the window thread meanwhile runs its events, so the
// window keeps painting and answering. The caller has disabled beforehand whatever must not
// run meanwhile.
template <typename Travail> auto ExecuterAPart(Travail travail)
{
    using Resultat = decltype(travail());
    std::optional<Resultat> resultat;
    QEventLoop boucle;
    QThread *fil = QThread::create([&resultat, &travail] { resultat.emplace(travail()); });
    QObject::connect(fil, &QThread::finished, &boucle, &QEventLoop::quit, Qt::QueuedConnection);
    fil->start();
    boucle.exec();
    // The loop also ends when the program is asked to stop: the work is still waited for.
    fil->wait();
    delete fil;
    return std::move(*resultat);
}
