/*
 * Draws two button pictures in code, with no image file: each function builds a path in a square
 * of 32 units and passes it with a colour to Dessiner, which strokes it onto a transparent pixmap.
 */
#include "ImagesSaisie.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kTaille = 32;

// A stroke drawn twice, dark then light, as the program's other button pictures.
QPixmap Dessiner(const QColor &couleur, const QPainterPath &chemin)
{
    QPixmap p(kTaille, kTaille);
    p.fill(Qt::transparent);
    QPainter peintre(&p);
    peintre.setRenderHint(QPainter::Antialiasing);
    // The dark stroke is 7 wide and the light one 4, so 1.5 pixels of dark edge stay visible on
    // each side.
    peintre.setPen(QPen(couleur.darker(160), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    peintre.drawPath(chemin);
    peintre.setPen(QPen(couleur, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    peintre.drawPath(chemin);
    return p;
}

} // namespace

QPixmap ImageRechercher()
{
    QPainterPath c;
    c.addEllipse(QPointF(13, 13), 8, 8);
    c.moveTo(19, 19);
    c.lineTo(27, 27);
    return Dessiner(QColor(0x2F, 0x6F, 0xB5), c);
}

QPixmap ImageExporter()
{
    QPainterPath c;
    c.moveTo(16, 4);
    c.lineTo(16, 19);
    c.moveTo(10, 13);
    c.lineTo(16, 19);
    c.lineTo(22, 13);
    c.moveTo(5, 21);
    c.lineTo(5, 27);
    c.lineTo(27, 27);
    c.lineTo(27, 21);
    return Dessiner(QColor(0x2E, 0xA0, 0x43), c);
}
