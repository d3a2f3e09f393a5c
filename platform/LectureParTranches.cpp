#include "LectureParTranches.h"

#include <atomic>
#include <limits>

namespace {

// A slice lasts about this long (ns): the file is held no longer at a time.
constexpr qint64 kTranche = 500'000;

// Rows read between two looks at the clock.
constexpr int kLignesParRegard = 256;

std::atomic<int> g_lignesParTranche{0};

} // namespace

void LectureParTranches::LimiterTranchesPourEssais(int lignes) { g_lignesParTranche = std::max(lignes, 0); }

LectureParTranches::LectureParTranches(Base &base, const QString &colonnes, const QString &table,
                                       std::function<bool()> arret)
    : m_arret(std::move(arret))
{
    // The rowid last, so that the columns asked for keep their places.
    m_requete = base.requete(
        QStringLiteral("SELECT %1, rowid FROM %2 WHERE rowid >= ? ORDER BY rowid").arg(colonnes, Identifiant(table)),
        {std::numeric_limits<qint64>::min()});
    if (m_requete.ok())
        m_colonneRowid = m_requete.nombreColonnes() - 1;
    else
        m_requete = base.requete(QStringLiteral("SELECT %1 FROM %2").arg(colonnes, Identifiant(table)));
    m_duree.start();
}

bool LectureParTranches::suivant()
{
    if (m_fin)
        return false;
    if (m_colonneRowid >= 0 && m_dansTranche > 0) {
        const int limite = g_lignesParTranche.load(std::memory_order_relaxed);
        const bool finie = limite > 0 ? m_dansTranche >= limite
                                      : m_dansTranche % kLignesParRegard == 0 && m_duree.nsecsElapsed() > kTranche;
        if (finie) {
            // The statement reset lets go of the file (before the stop is asked for, which may
            // take its time); the next slice starts after the last row.
            if (m_derniere == std::numeric_limits<qint64>::max() || !m_requete.lier({m_derniere + 1})) {
                m_fin = true;
                return false;
            }
            if (m_arret && m_arret()) {
                m_arretee = m_fin = true;
                return false;
            }
            m_dansTranche = 0;
            m_duree.restart();
        }
    }
    if (!m_requete.suivant()) {
        m_fin = true;
        return false;
    }
    if (m_colonneRowid >= 0)
        m_derniere = m_requete.entier(m_colonneRowid);
    ++m_dansTranche;
    return true;
}
