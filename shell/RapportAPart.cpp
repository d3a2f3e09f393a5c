#include "RapportAPart.h"

#include "MemoireLibre.h"

#include <QEvent>
#include <QProgressBar>
#include <QThread>

#include <algorithm>
#include <limits>

namespace {

// The window looks at the report's progress this often.
constexpr int kReleveMs = 100;

} // namespace

RapportAPart::RapportAPart(QObject *parent) : QObject(parent)
{
    m_releve.setInterval(kReleveMs);
    connect(&m_releve, &QTimer::timeout, this, &RapportAPart::relever);
    if (auto *page = qobject_cast<QWidget *>(parent))
        page->installEventFilter(this);
}

bool RapportAPart::eventFilter(QObject *objet, QEvent *evenement)
{
    // The page left (another one shown); a window minimised hides it too, but not by the program.
    if (objet == parent() && evenement->type() == QEvent::Hide && !evenement->spontaneous() && m_fil) {
        m_pageQuittee = true;
        annuler();
    }
    return QObject::eventFilter(objet, evenement);
}

RapportAPart::~RapportAPart() { arreter(); }

bool RapportAPart::lancer(Travail travail)
{
    if (m_fil)
        return false;
    auto avancement = std::make_shared<AvancementRapport>();
    m_avancement = avancement;
    m_pageQuittee = false;
    m_faitVu = m_totalVu = -1;
    const quint64 numero = ++m_numero;
    m_fil = QThread::create([travail = std::move(travail), avancement] {
        travail(*avancement);
        // What the report read (hundreds of megabytes at 100,000 films) goes back to the
        // system, here rather than on the window's thread: this thread's allocator arena
        // would otherwise keep it.
        RendreMemoireLibre();
    });
    m_fil->setObjectName(QStringLiteral("Rapport"));
    connect(
        m_fil, &QThread::finished, this, [this, numero] { finir(numero); }, Qt::QueuedConnection);
    m_fil->start();
    m_releve.start();
    return true;
}

void RapportAPart::annuler()
{
    if (m_fil && m_avancement)
        m_avancement->m_arret.store(true, std::memory_order_relaxed);
}

void RapportAPart::arreter()
{
    m_releve.stop();
    if (!m_fil)
        return;
    annuler();
    m_fil->wait();
    delete m_fil;
    m_fil = nullptr;
}

void RapportAPart::relever()
{
    if (!m_avancement)
        return;
    const qint64 fait = m_avancement->m_fait.load(std::memory_order_relaxed);
    const qint64 total = m_avancement->m_total.load(std::memory_order_relaxed);
    if (total < 0 || (fait == m_faitVu && total == m_totalVu))
        return;
    m_faitVu = fait;
    m_totalVu = total;
    emit avance(fait, total);
}

void RapportAPart::finir(quint64 numero)
{
    if (numero != m_numero || !m_fil)
        return;
    m_releve.stop();
    m_fil->wait();
    delete m_fil;
    m_fil = nullptr;
    relever();
    emit termine();
}

void MontrerAvancement(QProgressBar *barre, qint64 fait, qint64 total)
{
    if (total <= 0)
        return;
    const int maximum = int(std::min<qint64>(total, std::numeric_limits<int>::max()));
    if (barre->maximum() != maximum)
        barre->setRange(0, maximum);
    barre->setValue(int(std::clamp<qint64>(fait, 0, maximum)));
}
