/*
 * Records where a page can be cut while it is being written, then rebuilds one part of it from the
 * finished file. DecoupeurPage receives byte positions in the order of writing and fills a
 * DecoupagePage; PartieDePage uses that record to copy the head, a slice of the items and the
 * tail, with a strip of links above and below the items. The positions hold just for the file they
 * were measured on, so the record and the file must stay together.
 */
#include "PagesEnParties.h"

#include "Texte1252.h"

#include <QIODevice>

// Restarts the list of parts with a single one, so it must come before the items: a later call
// would drop the cuts already made while keeping the item count.
void DecoupeurPage::finEntete(qint64 position)
{
    m_d.finEntete = position;
    m_d.parts = {position};
    m_d.premiers = {0};
}

void DecoupeurPage::element(qint64 position)
{
    // With no head announced, the head ends at the first item, which also makes both last() calls
    // below valid.
    if (m_d.parts.isEmpty())
        finEntete(position);
    // A part holds at least one item; the next starts at the first item past its size.
    if (m_d.elements > m_d.premiers.last() && position - m_d.parts.last() >= m_taillePartie) {
        // With a part size of 100 and items at 50, 90 and 160, the third opens a part, as 160 - 50
        // reaches 100: parts becomes {50, 160} and premiers {0, 2}.
        m_d.parts << position;
        m_d.premiers << m_d.elements;
    }
    // Counted after the test, so that elements is still this item's number from 0 when it goes
    // into premiers.
    ++m_d.elements;
}

void DecoupeurPage::fin(qint64 debutFin, qint64 taille)
{
    m_d.debutFin = debutFin;
    m_d.taille = taille;
}

namespace {

// 100000 as "100 000", with no-break spaces.
QString Nombre(qint64 n)
{
    QString texte = QString::number(n);
    // Working from the right keeps the positions still to come unmoved by an insertion; stopping
    // at 0 leaves no space in front.
    for (qsizetype i = texte.size() - 3; i > 0; i -= 3)
        texte.insert(i, QChar(0x00A0));
    return texte;
}

void Texte(QByteArray &o, const QString &texte) { AjouterHtml1252(texte, o); }

// A link to part n, or its caption alone where it would lead nowhere.
void Lien(QByteArray &o, const LiensParties &liens, int n, bool actif, const QString &legende)
{
    if (!actif) {
        o += "<span style=\"color: #8C8C8C\">";
        Texte(o, legende);
        o += "</span>";
        return;
    }
    o += "<a style=\"color: #003399\" href=\"";
    Texte(o, liens.adresse + QString::number(n));
    o += "\">";
    Texte(o, legende);
    o += "</a>";
}

void Navigation(QByteArray &o, const DecoupagePage &d, int n, const LiensParties &liens)
{
    const int nombre = d.nombreParties();
    // The next part's first number, from 0, equals this part's last number, from 1: with premiers
    // {0, 40} and 75 items, the parts show 1 to 40 and 41 to 75.
    const qint64 premier = d.premiers[n - 1] + 1;
    const qint64 dernier = n < nombre ? d.premiers[n] : d.elements;
    // A line of its own across the page, whatever the page's layout (a grid of cards).
    o += "\r\n<div style=\"font: bold 13px Arial, Helvetica, sans-serif; background: #FFFFCC; color: #000000; "
         "border: 1px solid #3399CC; padding: 4px 8px; margin: 6px 0; text-align: center; line-height: 1.7; "
         "grid-column: 1 / -1; flex: 0 0 100%; box-sizing: border-box; float: none; clear: both\">";
    Lien(o, liens, 1, n > 1, QStringLiteral("« Première"));
    o += " &nbsp; ";
    Lien(o, liens, n - 1, n > 1, QStringLiteral("‹ Précédente"));
    o += " &nbsp; &nbsp; ";
    Texte(o, QStringLiteral("Partie %1 sur %2 : %3 %4 à %5 sur %6")
                 .arg(QString::number(n), QString::number(nombre), liens.elements, Nombre(premier), Nombre(dernier),
                      Nombre(d.elements)));
    o += " &nbsp; &nbsp; ";
    Lien(o, liens, n + 1, n < nombre, QStringLiteral("Suivante ›"));
    o += " &nbsp; ";
    Lien(o, liens, nombre, n < nombre, QStringLiteral("Dernière »"));
    o += "<br>";
    for (int k = 1; k <= nombre; ++k) {
        o += ' ';
        if (k == n) {
            o += "<span style=\"color: #CC0000\">[" + QByteArray::number(k) + "]</span>";
        } else {
            Lien(o, liens, k, true, QString::number(k));
        }
    }
    o += "</div>\r\n";
}

// Appends the bytes from debut up to, but not including, fin. A short read has already added its
// bytes to o when false comes back, so the caller must drop o.
bool Lire(QIODevice &fichier, qint64 debut, qint64 fin, QByteArray &o)
{
    if (fin < debut || !fichier.seek(debut))
        return false;
    const QByteArray octets = fichier.read(fin - debut);
    o += octets;
    return octets.size() == fin - debut;
}

} // namespace

QByteArray PartieDePage(QIODevice &fichier, const DecoupagePage &d, int n, const LiensParties &liens)
{
    if (n < 1 || n > d.nombreParties())
        return {};
    // parts counts from 0 and n from 1, so parts[n] is the start of the following part; the last
    // part stops at the tail instead.
    const qint64 fin = n < d.nombreParties() ? d.parts[n] : d.debutFin;
    QByteArray o;
    o.reserve(fin - d.parts[n - 1] + d.finEntete + d.taille - d.debutFin + 16384);
    // The page's own addresses (a style sheet, covers) read as from its file.
    o += "<BASE href=\"";
    Texte(o, liens.base);
    o += "\">";
    // The head is read in two pieces, so that the first strip of links lands at navigation, inside
    // it.
    if (!Lire(fichier, 0, d.navigation, o))
        return {};
    Navigation(o, d, n, liens);
    if (!Lire(fichier, d.navigation, d.finEntete, o) || !Lire(fichier, d.parts[n - 1], fin, o))
        return {};
    Navigation(o, d, n, liens);
    if (!Lire(fichier, d.debutFin, d.taille, o))
        return {};
    return o;
}
