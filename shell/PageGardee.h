#pragma once

#include "PagesEnParties.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// A generated page (the HTML catalogue, a statistics report) kept from one session to the
// next: a hidden file beside it says what it was made from, so that a page still true is
// shown again rather than written again. The seal holds the fingerprint of the page's
// inputs (its writer's), the state of the files and folders the page looked at, the state
// of the page itself and where it can be cut. Any difference, and the page is written anew.

// The state of a file or folder as the system gives it without opening it (device, inode,
// kind, size, modification and change times); empty when there is nothing at that path.
QByteArray EtatChemin(const QString &chemin);

// The fingerprint of what a page is made from, its inputs added one by one: each goes in
// with its length, so that two different lists of inputs never give the same bytes.
class EmpreinteEntrees {
public:
    EmpreinteEntrees &operator<<(const QByteArray &octets)
    {
        m_hachage.addData(QByteArray::number(octets.size()) + ':');
        m_hachage.addData(octets);
        return *this;
    }
    QByteArray resultat() const { return m_hachage.result(); }

private:
    QCryptographicHash m_hachage{QCryptographicHash::Sha256};
};

struct SceauPage {
    QByteArray empreinte;                          // of what the page was made from
    QList<std::pair<QString, QByteArray>> chemins; // what it looked at, and their state then
    DecoupagePage decoupage;
};

// Seals the page just written; false when the seal cannot be written (the page is then
// written again next time).
bool ScellerPage(const QString &page, const SceauPage &sceau);
// Forgets the seal: before a page is written, and when one cannot be sealed.
void OublierPage(const QString &page);
// Where the page can be cut, when its seal holds: the same fingerprint, the page and every
// path it looked at as they were. Nothing otherwise.
std::optional<DecoupagePage> PageAJour(const QString &page, const QByteArray &empreinte);
// The page is kept: its seal says it is whole, as it was written, and that the paths it
// looked at are as they were (what it was made from is its writer's to judge).
bool PageGardee(const QString &page);
// At the stop: a page the program did not keep (no seal, or one that no longer describes it,
// the page having been written or cut since) goes, with what is left of its seal.
void RetirerPageNonGardee(const QString &page);
