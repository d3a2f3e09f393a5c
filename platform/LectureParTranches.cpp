#include "LectureParTranches.h"

#include <QElapsedTimer>

#include <atomic>
#include <limits>

namespace {

// A slice lasts about this long (ns): the file is held no longer at a time.
constexpr qint64 kTranche = 500'000;

// Rows read between two looks at the clock.
constexpr int kLignesParRegard = 32;

std::atomic<int> g_lignesParTranche{0};

} // namespace

void LectureParTranches::LimiterTranchesPourEssais(int lignes) { g_lignesParTranche = std::max(lignes, 0); }

LectureParTranches::LectureParTranches(Base &base, const QString &colonnes, const QString &table,
                                       std::function<bool()> arret, std::vector<std::pair<int, int>> largeurs)
    : m_arret(std::move(arret)), m_largeurs(std::move(largeurs))
{
    // The rowid last, so that the columns asked for keep their places.
    m_requete = base.requete(
        QStringLiteral("SELECT %1, rowid FROM %2 WHERE rowid >= ? ORDER BY rowid").arg(colonnes, Identifiant(table)),
        {std::numeric_limits<qint64>::min()});
    if (m_requete.ok()) {
        m_colonneRowid = m_requete.nombreColonnes() - 1;
        m_colonnes = m_colonneRowid;
    } else {
        m_requete = base.requete(QStringLiteral("SELECT %1 FROM %2").arg(colonnes, Identifiant(table)));
        m_colonnes = m_requete.nombreColonnes();
    }
}

bool LectureParTranches::lireTranche()
{
    m_valeurs.clear();
    m_rowids.clear();
    m_lignes = m_suivante = 0;
    if (m_fin || m_colonnes <= 0)
        return false;
    if (m_tranches++ > 0 && m_arret && m_arret()) {
        m_arretee = m_fin = true;
        return false;
    }
    const int limite = g_lignesParTranche.load(std::memory_order_relaxed);
    QElapsedTimer duree;
    duree.start();
    while (m_requete.suivant()) {
        for (int i = 0; i < m_colonnes; ++i) {
            const auto largeur = std::find_if(m_largeurs.begin(), m_largeurs.end(),
                                              [i](const std::pair<int, int> &l) { return l.first == i; });
            if (largeur == m_largeurs.end())
                m_valeurs.push_back(m_requete.valeur(i));
            else
                m_valeurs.push_back(m_requete.estNul(i) ? QVariant() : m_requete.texteCoupe(i, largeur->second));
        }
        ++m_lignes;
        if (m_colonneRowid < 0)
            continue;
        m_rowids.push_back(m_requete.entier(m_colonneRowid));
        const bool finie = limite > 0 ? m_lignes >= size_t(limite)
                                      : m_lignes % kLignesParRegard == 0 && duree.nsecsElapsed() > kTranche;
        if (!finie)
            continue;
        // The slice is in memory: the statement reset lets go of the file, and the next slice
        // starts after its last row.
        const qint64 derniere = m_rowids.back();
        if (derniere == std::numeric_limits<qint64>::max() || !m_requete.lier({derniere + 1}))
            m_fin = true;
        return true;
    }
    m_fin = true;
    return m_lignes > 0;
}

bool LectureParTranches::suivant()
{
    if (m_suivante >= m_lignes && !lireTranche())
        return false;
    m_position = m_suivante++;
    m_ligne.m_valeurs = m_valeurs.data() + m_position * size_t(m_colonnes);
    return true;
}

std::optional<Comptage> CompterParTranches(Base &base, const QString &table, const QString &condition, QString *erreur)
{
    LectureParTranches lecture(base, condition, table);
    Comptage c;
    while (lecture.suivant()) {
        ++c.lignes;
        if (lecture.ligne().entier(0) != 0)
            ++c.vraies;
    }
    if (!lecture.ok()) {
        if (erreur)
            *erreur = lecture.erreur();
        return std::nullopt;
    }
    return c;
}
