#pragma once

#include "ListesCatalogue.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QObject;

// The catalogue page's lists read away from the window: the program's reader thread
// (FilsProgramme.h) reads the lists asked for in turn on a connection of its own, in short
// reads that never hold off the window's writes, and hands each to the window's thread as soon
// as it is read. Another program's lock on the file is waited out there, however long it
// lasts: the list comes once the lock goes. A list still being read is waited for when the
// page needs it, never longer than the window's own wait for a lock. A read that is forgotten,
// or the program's stop, ends it at its next row or wait. Nothing here touches a widget.
class LecteurListes {
public:
    // livrer(index) runs on contexte's thread once list index is read: prendre(index) then
    // gives it at once. Never called after the reader is gone or has forgotten the list.
    LecteurListes(QObject *contexte, std::function<void(int index)> livrer);
    ~LecteurListes();
    LecteurListes(const LecteurListes &) = delete;
    LecteurListes &operator=(const LecteurListes &) = delete;

    // Reads the lists of the file in that order; what was asked before is forgotten.
    void lancer(const QString &chemin, const QList<int> &indices);
    // Forgets what is being read: nothing of it will be given.
    void oublier();
    // List index, waited for while it is being read, at most kAttenteListe, and not at all once
    // a wait ran out, until the reader gives a list again. Nothing when it is not asked for or
    // not read yet (enAttente tells which).
    std::optional<ListeLue> prendre(int index);
    // List index is asked for and not read yet.
    bool enAttente(int index) const;
    // The reader is waiting for another connection's lock on the file now.
    bool retenu() const;
    // Waits on the reader's thread, after what it reads, until the file can be read again
    // (another's lock gone), then runs libre on contexte's thread. One wait at a time; a new
    // read (lancer) or the program's stop ends it.
    void guetter(const QString &chemin, std::function<void()> libre);

    // The window's own wait for another's lock on the catalogue (ms).
    static constexpr int kAttenteListe = 2000;

private:
    struct Lot;
    struct Guet;
    // Reads the lists of the lot in that order, each handed over as it comes; true when every
    // one was read.
    static bool lireLot(const std::shared_ptr<Lot> &lot, const QString &chemin, const QList<int> &indices,
                        QObject *contexte, const std::function<void(int)> &livrer);
    QObject *m_contexte;
    std::function<void(int)> m_livrer;
    std::shared_ptr<Lot> m_lot;
    std::shared_ptr<Guet> m_guet;
};
