/*
 * Turns SVG drawings held as text into the pixmaps and icons of the loans page, except the
 * medium's icon, which is taken from the command icons. One helper renders a drawing at a given
 * size, and the icon helper calls it once per size.
 */
#include "ImagesPrets.h"

#include "Commandes.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

// The command icons' hand: dark outline, flat fills, 32 x 32.
constexpr char kEmprunteur[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<g fill="none" stroke="#23262e" stroke-width="1.5" stroke-linejoin="round" stroke-linecap="round">
<path d="M6.6 29V22.2C6.6 18 10.8 17 16 17S25.4 18 25.4 22.2V29Z" fill="#3b8de0"/>
<circle cx="16" cy="9.4" r="5.4" fill="#f4c9a0"/>
</g>
</svg>)";

constexpr char kCalendrier[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
<g fill="none" stroke="#23262e" stroke-width="1.5" stroke-linejoin="round" stroke-linecap="round">
<rect x="4" y="6" width="24" height="22" rx="2" fill="#fcfcf8"/>
<path d="M4 8C4 6.9 4.9 6 6 6H26C27.1 6 28 6.9 28 8V12H4Z" fill="#e2453c"/>
<path d="M10 3.5V8.5M22 3.5V8.5"/>
<path d="M9 16.5H11M15 16.5H17M21 16.5H23M9 21.5H11M15 21.5H17M21 21.5H23" stroke-width="2"/>
</g>
</svg>)";

QPixmap rendre(const char *svg, int cote)
{
    // fromRawData does not copy the text, which is fine for the constants above since they last as
    // long as the program.
    QSvgRenderer rendu(QByteArray::fromRawData(svg, int(qstrlen(svg))));
    QPixmap image(cote, cote);
    // A new pixmap's content is undefined, so it must be cleared before drawing.
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    rendu.render(&peintre);
    return image;
}

QIcon icone(const char *svg)
{
    QIcon i;
    for (int cote : {16, 32})
        i.addPixmap(rendre(svg, cote));
    return i;
}

} // namespace

QIcon IconeMedia() { return Commandes::Icone(25); }

QIcon IconeEmprunteur() { return icone(kEmprunteur); }

QPixmap ImageCalendrier() { return rendre(kCalendrier, 32); }
