/*
 * Draws a rating as a gradient bar whose width carries the value. Both a new rating and a new zone
 * end in placer, which combines the two, so they may be set in either order.
 */
#include "BarreQualite.h"

#include "ChargementFiche.h"
#include "Vb.h"

#include <QPainter>

BarreQualite::BarreQualite(QWidget *parent) : QAbstractButton(parent)
{
    // Tab reaches the bar, but a click does not take the focus.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

void BarreQualite::setQualite(int qualite)
{
    m_qualite = qualite;
    const Qualite q = QualiteAffichee(qualite);
    setToolTip(qualite > 0 ? q.infobulle : QString());
    setAccessibleDescription(qualite > 0 ? q.infobulle.trimmed() : QString());
    placer(m_zone);
}

void BarreQualite::placer(const QRect &zone)
{
    m_zone = zone;
    // A rating of 0 gives a width of 0, so nothing is left to see or click.
    const int largeur = m_qualite > 0 ? PixelsDepuisTwips(QualiteAffichee(m_qualite).largeur) : 0;
    setGeometry(zone.x(), zone.y(), largeur, zone.height());
}

QSize BarreQualite::sizeHint() const { return {PixelsDepuisTwips(1155), 17}; }

void BarreQualite::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    QLinearGradient degrade(0, 0, 0, height());
    degrade.setColorAt(0, QColor(0xF7, 0xC9, 0x4B));
    degrade.setColorAt(1, QColor(0xD9, 0x8A, 0x12));
    peintre.fillRect(rect(), degrade);
    peintre.setPen(hasFocus() ? QColor(0x3B, 0x78, 0xC4) : QColor(0xB0, 0x70, 0x10));
    // The outline is drawn one pixel beyond the rectangle's width and height, hence the -1.
    peintre.drawRect(rect().adjusted(0, 0, -1, -1));
}
