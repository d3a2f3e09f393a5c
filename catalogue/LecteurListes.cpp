#include "LecteurListes.h"

#include "Base.h"
#include "CalculParallele.h"
#include "FilsProgramme.h"
#include "MemoireLibre.h"
#include "VerrouFichier.h"

#include <QMetaObject>
#include <QObject>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// While it waits for a lock, the reader's connection asks for its stop every 100 ms at most: a
// wait seen less than this long ago is still going on.
constexpr auto kRegardAttente = std::chrono::milliseconds(250);

qint64 instant() { return std::chrono::steady_clock::now().time_since_epoch().count(); }

} // namespace

struct LecteurListes::Lot {
    mutable std::mutex verrou;
    std::condition_variable lue;
    std::array<bool, kNombreListes> attendues{};
    std::array<std::optional<ListeLue>, kNombreListes> lues;
    std::atomic<bool> oublie{false};
    // When the reader's connection last waited for another's lock (steady clock), 0 never.
    std::atomic<qint64> attenteVerrou{0};
    // A wait of the window ran out: it does not wait again until a list comes.
    bool bloquee = false;

    // Read between rows: a forgotten read, or the program's stop, ends it.
    bool arrete() const { return oublie.load(std::memory_order_relaxed) || FilsProgramme::ArretDemande(); }
    bool retenu() const
    {
        const qint64 depuis = attenteVerrou.load(std::memory_order_relaxed);
        return depuis != 0 && instant() - depuis < std::chrono::steady_clock::duration(kRegardAttente).count();
    }
};

struct LecteurListes::Guet {
    std::atomic<bool> fini{false}, abandonne{false};
};

LecteurListes::LecteurListes(QObject *contexte, std::function<void(int)> livrer)
    : m_contexte(contexte), m_livrer(std::move(livrer))
{
}

LecteurListes::~LecteurListes()
{
    oublier();
    if (m_guet)
        m_guet->abandonne = true;
}

void LecteurListes::lancer(const QString &chemin, const QList<int> &indices)
{
    oublier();
    // The lists say themselves when the file reads again.
    if (m_guet)
        m_guet->abandonne = true;
    auto lot = std::make_shared<Lot>();
    for (const int index : indices)
        if (index >= 0 && index < kNombreListes)
            lot->attendues[size_t(index)] = true;
    m_lot = lot;
    FilsProgramme::Lire([lot, chemin, indices, contexte = m_contexte, livrer = m_livrer] {
        // Behind the window the sorts need not be quick: they run on this thread alone.
        GarderLesPartiesSurCeFil();
        // Memory that the read took and let go of (the connection's pages, the sort keys) goes
        // back to the system, here rather than on the window's thread.
        if (lireLot(lot, chemin, indices, contexte, livrer))
            RendreMemoireLibre();
    });
}

bool LecteurListes::lireLot(const std::shared_ptr<Lot> &lot, const QString &chemin, const QList<int> &indices,
                            QObject *contexte, const std::function<void(int)> &livrer)
{
    const auto arrete = [&lot] { return lot->arrete(); };
    // Asked by the connection while it waits for a lock: the window can tell the lock from a
    // long read.
    const auto attente = [lot] {
        lot->attenteVerrou.store(instant(), std::memory_order_relaxed);
        return lot->arrete();
    };
    Base base;
    for (const int index : indices) {
        if (index < 0 || index >= kNombreListes)
            continue;
        if (arrete())
            break;
        // A connection of its own: the window's thread keeps the shared one.
        if (!base.estOuverte())
            base = Base::ouvrirAPart(chemin, attente);
        ListeLue lue = base.estOuverte() ? LireListeSuivie(base, index, arrete) : ListeLue();
        const std::lock_guard garde(lot->verrou);
        if (lot->oublie)
            return false;
        if (arrete())
            break;
        lot->lues[size_t(index)] = std::move(lue);
        lot->bloquee = false;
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
    // Stopped with the program: a list still waited for is given as unread, never waited for
    // in vain.
    const std::lock_guard garde(lot->verrou);
    bool complet = true;
    for (int i = 0; i < kNombreListes; ++i)
        if (lot->attendues[size_t(i)] && !lot->lues[size_t(i)]) {
            lot->lues[size_t(i)] = ListeLue();
            complet = false;
        }
    lot->lue.notify_all();
    return complet;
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

std::optional<ListeLue> LecteurListes::prendre(int index)
{
    if (!m_lot || index < 0 || index >= kNombreListes)
        return std::nullopt;
    std::unique_lock garde(m_lot->verrou);
    if (!m_lot->attendues[size_t(index)])
        return std::nullopt;
    const auto arrivee = [this, index] { return m_lot->lues[size_t(index)].has_value(); };
    // The window's waits for a lock are one (VerrouFichier.h).
    if (!m_lot->bloquee && !AttenteFenetreEpuisee() &&
        !m_lot->lue.wait_for(garde, std::chrono::milliseconds(kAttenteListe), arrivee)) {
        m_lot->bloquee = true;
        if (m_lot->retenu())
            EpuiserAttenteFenetre();
    }
    if (!arrivee())
        return std::nullopt;
    std::optional<ListeLue> prise = std::move(m_lot->lues[size_t(index)]);
    m_lot->attendues[size_t(index)] = false;
    m_lot->lues[size_t(index)].reset();
    return prise;
}

bool LecteurListes::enAttente(int index) const
{
    if (!m_lot || index < 0 || index >= kNombreListes)
        return false;
    const std::lock_guard garde(m_lot->verrou);
    return m_lot->attendues[size_t(index)];
}

bool LecteurListes::retenu() const { return m_lot && m_lot->retenu(); }

void LecteurListes::guetter(const QString &chemin, std::function<void()> libre)
{
    if (m_guet && !m_guet->fini && !m_guet->abandonne)
        return;
    auto guet = std::make_shared<Guet>();
    m_guet = guet;
    FilsProgramme::Lire([guet, chemin, contexte = m_contexte, libre = std::move(libre)] {
        const auto arret = [guet] { return guet->abandonne.load() || FilsProgramme::ArretDemande(); };
        bool lu = false;
        {
            // Its opening reads the file: it waits for the lock to go.
            Base base = Base::ouvrirAPart(chemin, arret);
            lu = base.estOuverte() && !arret();
        }
        guet->fini = true;
        if (lu)
            QMetaObject::invokeMethod(
                contexte,
                [guet, libre] {
                    if (!guet->abandonne)
                        libre();
                },
                Qt::QueuedConnection);
    });
}
