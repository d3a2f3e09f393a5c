#pragma once

#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

class QProgressBar;
class QThread;

// How far a report written away from the window is, and whether it must stop: set and
// read by the report's thread, watched by the window's.
class AvancementRapport {
public:
    // fait steps of total; total 0 while it is not known yet.
    void definir(qint64 fait, qint64 total)
    {
        m_fait.store(fait, std::memory_order_relaxed);
        m_total.store(total, std::memory_order_relaxed);
    }
    bool arretDemande() const { return m_arret.load(std::memory_order_relaxed); }

private:
    friend class RapportAPart;
    std::atomic<qint64> m_fait{0}, m_total{-1};
    std::atomic<bool> m_arret{false};
};

// A long report (the statistics, the HTML catalogue) written on a thread of its own while
// the window keeps painting and answering. This object owns that thread: one report at a
// time, and the thread is stopped and joined before the object goes. The work touches no
// widget and opens its own database connection (Base::ouvrirAPart); what it makes it leaves
// in a place of the caller's, read once termine() comes. Made with a page as its parent, it
// stops the report when the user leaves the page (the page is hidden), as annuler() does.
class RapportAPart : public QObject {
    Q_OBJECT
public:
    using Travail = std::function<void(AvancementRapport &avancement)>;

    explicit RapportAPart(QObject *parent = nullptr);
    ~RapportAPart() override;

    // Starts travail; false (nothing started) while another report runs.
    bool lancer(Travail travail);
    bool enCours() const { return m_fil != nullptr; }
    // The report running, or the last one, was stopped because the user left its page.
    bool pageQuittee() const { return m_pageQuittee; }
    // Asks the report to stop at its next step; termine() still comes.
    void annuler();
    // Asks the report to stop and waits for its thread; termine() does not come.
    void arreter();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

signals:
    // Now and then while the report runs, when it moved.
    void avance(qint64 fait, qint64 total);
    // The report's thread has ended: what it made can be read.
    void termine();

private:
    void relever();
    void finir(quint64 numero);

    QThread *m_fil = nullptr;
    quint64 m_numero = 0; // of the report running, so that a late end of an older one is ignored
    std::shared_ptr<AvancementRapport> m_avancement;
    QTimer m_releve;
    qint64 m_faitVu = -1, m_totalVu = -1;
    bool m_pageQuittee = false;
};

// Shows on a loading panel's bar how far a report is, fait of total steps (nothing for a
// total of 0).
void MontrerAvancement(QProgressBar *barre, qint64 fait, qint64 total);
