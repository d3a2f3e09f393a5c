/*
 * Keeps named values as a flat list of key and value pairs, in the order the keys were first
 * written. Reading, writing, testing and removing share one linear search that ignores case, so
 * "Caption" and "caption" reach the same entry and a key is stored once.
 */
#include "Pavonet.h"

namespace Tessaro {

SacProprietes::SacProprietes(std::initializer_list<std::pair<QString, QVariant>> valeurs)
{
    for (const auto &[cle, valeur] : valeurs)
        ecrire(cle, valeur);
}

qsizetype SacProprietes::indice(const QString &cle) const
{
    for (qsizetype i = 0; i < m_entrees.size(); ++i) {
        if (m_entrees.at(i).first.compare(cle, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant SacProprietes::lire(const QString &cle, const QVariant &defaut) const
{
    const qsizetype i = indice(cle);
    return i < 0 ? defaut : m_entrees.at(i).second;
}

// An invalid value removes the key as well, while an invalid default switches the comparison off
// and the value is stored.
void SacProprietes::ecrire(const QString &cle, const QVariant &valeur, const QVariant &defaut)
{
    // A value equal to its default is not kept: an older value under the key must go too.
    if (!valeur.isValid() || (defaut.isValid() && valeur == defaut)) {
        retirer(cle);
        return;
    }
    // A rewritten key keeps its place and its first spelling.
    const qsizetype i = indice(cle);
    if (i < 0)
        m_entrees.append({cle, valeur});
    else
        m_entrees[i].second = valeur;
}

bool SacProprietes::contient(const QString &cle) const { return indice(cle) >= 0; }

void SacProprietes::retirer(const QString &cle)
{
    const qsizetype i = indice(cle);
    if (i >= 0)
        m_entrees.removeAt(i);
}

QStringList SacProprietes::cles() const
{
    QStringList liste;
    liste.reserve(m_entrees.size());
    for (const auto &entree : m_entrees)
        liste.append(entree.first);
    return liste;
}

} // namespace Tessaro
