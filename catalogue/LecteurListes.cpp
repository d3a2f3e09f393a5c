#include "LecteurListes.h"

#include "Base.h"

#include <QMetaObject>
#include <QObject>
#include <QThreadPool>

#include <array>
#include <condition_variable>
#include <mutex>

namespace {

// The one thread that reads the lists, for the program's life: memory it takes for a read
// stays in one allocator arena, reused by the next read, instead of an arena per new thread.
QThreadPool &fil()
{
    static QThreadPool pool;
    static const bool prepare = [] {
        pool.setMaxThreadCount(1);
        pool.setExpiryTimeout(-1);
        return true;
    }();
    Q_UNUSED(prepare);
    return pool;
}

} // namespace

struct LecteurListes::Lot {
    std::mutex verrou;
    std::condition_variable lue;
    std::array<bool, kNombreListes> attendues{};
    std::array<std::optional<ListeLue>, kNombreListes> lues;
    bool oublie = false;
};

LecteurListes::LecteurListes(QObject *contexte, std::function<void(int)> livrer)
    : m_contexte(contexte), m_livrer(std::move(livrer))
{
}

LecteurListes::~LecteurListes() { oublier(); }

void LecteurListes::lancer(const QString &chemin, const QList<int> &indices)
{
    oublier();
    auto lot = std::make_shared<Lot>();
    for (const int index : indices)
        if (index >= 0 && index < kNombreListes)
            lot->attendues[size_t(index)] = true;
    m_lot = lot;
    fil().start([lot, chemin, indices, contexte = m_contexte, livrer = m_livrer] {
        Base base;
        for (const int index : indices) {
            if (index < 0 || index >= kNombreListes)
                continue;
            {
                const std::lock_guard garde(lot->verrou);
                if (lot->oublie)
                    return;
            }
            // A connection of its own: the window's thread keeps the shared one.
            if (!base.estOuverte())
                base = Base::ouvrirAPart(chemin);
            ListeLue lue = base.estOuverte() ? LireListeSuivie(base, index) : ListeLue();
            const std::lock_guard garde(lot->verrou);
            if (lot->oublie)
                return;
            lot->lues[size_t(index)] = std::move(lue);
            lot->lue.notify_all();
            QMetaObject::invokeMethod(
                contexte,
                [lot, index, livrer] {
                    bool oublie = false;
                    {
                        const std::lock_guard verrou(lot->verrou);
                        oublie = lot->oublie || !lot->attendues[size_t(index)];
                    }
                    if (!oublie)
                        livrer(index);
                },
                Qt::QueuedConnection);
        }
    });
}

void LecteurListes::oublier()
{
    if (!m_lot)
        return;
    {
        const std::lock_guard garde(m_lot->verrou);
        m_lot->oublie = true;
        m_lot->attendues.fill(false);
    }
    m_lot.reset();
}

bool LecteurListes::attendue(int index) const
{
    if (!m_lot || index < 0 || index >= kNombreListes)
        return false;
    const std::lock_guard garde(m_lot->verrou);
    return m_lot->attendues[size_t(index)];
}

std::optional<ListeLue> LecteurListes::prendre(int index)
{
    if (!m_lot || index < 0 || index >= kNombreListes)
        return std::nullopt;
    std::unique_lock garde(m_lot->verrou);
    if (!m_lot->attendues[size_t(index)])
        return std::nullopt;
    m_lot->lue.wait(garde, [this, index] { return m_lot->lues[size_t(index)].has_value(); });
    m_lot->attendues[size_t(index)] = false;
    std::optional<ListeLue> lue = std::move(m_lot->lues[size_t(index)]);
    m_lot->lues[size_t(index)].reset();
    return lue;
}
