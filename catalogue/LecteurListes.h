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
// as it is read. A list still being read is waited for when the page needs it. A read that is
// forgotten, or the program's stop, ends it at its next row. Nothing here touches a widget.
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
    // List index, waiting for it while it is being read; nothing when it is not asked for.
    std::optional<ListeLue> prendre(int index);

private:
    struct Lot;
    // Reads the lists of the lot in that order, each handed over as it comes; true when every
    // one was read.
    static bool lireLot(const std::shared_ptr<Lot> &lot, const QString &chemin, const QList<int> &indices,
                        QObject *contexte, const std::function<void(int)> &livrer);
    QObject *m_contexte;
    std::function<void(int)> m_livrer;
    std::shared_ptr<Lot> m_lot;
};
