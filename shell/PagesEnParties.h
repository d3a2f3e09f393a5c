#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

// A generated page too large for the web view (a report of 200,000 actors, the HTML
// catalogue of 100,000 films) is shown in parts of about a megabyte, each a page of its
// own: the page's head, its items from one place to another, its tail, and links to the
// other parts above and below the items. The file written stays whole; the parts are read
// from it.

// Parts hold about this many bytes of items (a part always holds at least one item).
inline constexpr qint64 kTaillePartie = 1 << 20;

// Where a page can be cut, in bytes of its file: the links go at navigation (inside the
// head, which ends at finEntete); the items run from finEntete to debutFin, where the tail
// starts; parts[k] is where part k + 1 starts and premiers[k] the number of its first item
// (from 0).
struct DecoupagePage {
    qint64 navigation = 0, finEntete = 0, debutFin = 0, taille = 0;
    qint64 elements = 0;
    QList<qint64> parts, premiers;
    int nombreParties() const { return int(parts.size()); }
};

// Told, while a page is written, where its parts are: each position is the number of
// bytes of the page written before that point.
class DecoupeurPage {
public:
    explicit DecoupeurPage(qint64 taillePartie = kTaillePartie) : m_taillePartie(taillePartie) {}

    void navigation(qint64 position) { m_d.navigation = position; }
    void finEntete(qint64 position);
    // An item starts here.
    void element(qint64 position);
    // The tail starts at debutFin; the whole page holds taille bytes.
    void fin(qint64 debutFin, qint64 taille);
    const DecoupagePage &decoupage() const { return m_d; }

private:
    qint64 m_taillePartie;
    DecoupagePage m_d;
};

// What the links of the parts say and where they lead.
struct LiensParties {
    QString adresse;  // a part's address: adresse followed by its number (from 1)
    QString base;     // the address the page's own links are read from (its file)
    QString elements; // what the items are, in the plural ("films", "entrées")
};

// Part n (from 1) of the page read from fichier: its head, the links, its items, the
// links again and the tail. Empty when n names no part or the file cannot be read.
QByteArray PartieDePage(QIODevice &fichier, const DecoupagePage &decoupage, int n, const LiensParties &liens);
