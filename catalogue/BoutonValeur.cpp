/*
 * Paints a flat button with a caption on the left, cut with an ellipsis when too long, and an
 * optional icon on the right. The fill follows the pressed, hover and enabled states, and the
 * border shows the focus.
 */
#include "BoutonValeur.h"

#include <QPainter>

BoutonValeur::BoutonValeur(QWidget *parent) : BoutonRuban(parent) { setFocusPolicy(Qt::TabFocus); }

void BoutonValeur::setLegende(const QString &legende)
{
    setText(legende);
    // setText turns an "&" into a shortcut, so "R&B" would answer to Alt+B; clearing must come
    // after it.
    setShortcut(QKeySequence());
    setAccessibleDescription(legende);
}

void BoutonValeur::setIcone(const QPixmap &icone)
{
    m_icone = icone;
    update();
}

QSize BoutonValeur::sizeHint() const { return {120, 21}; }

void BoutonValeur::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    const QRect cadre = rect().adjusted(0, 0, -1, -1);
    const bool enfonce = Value() || isDown();
    QColor fond = isEnabled() ? QColor(0xFB, 0xFC, 0xFE) : QColor(0xEE, 0xF0, 0xF3);
    // Pressed wins over hover.
    if (enfonce)
        fond = QColor(0xE1, 0xEA, 0xF6);
    else if (underMouse() && isEnabled())
        fond = QColor(0xF1, 0xF6, 0xFD);
    peintre.fillRect(cadre, fond);
    peintre.setPen(hasFocus() ? QColor(0x3B, 0x78, 0xC4) : QColor(0xA7, 0xB4, 0xC6));
    peintre.drawRect(cadre);

    QRect texte = rect().adjusted(5, 0, -5, 0);
    if (!m_icone.isNull()) {
        // Size in logical pixels: a 32-pixel icon at ratio 2 takes 16.
        const QSize t = m_icone.size() / m_icone.devicePixelRatio();
        const QRect place(width() - t.width() - 5, (height() - t.height()) / 2, t.width(), t.height());
        if (!isEnabled())
            peintre.setOpacity(0.4);
        peintre.drawPixmap(place, m_icone);
        peintre.setOpacity(1);
        // With a width of 120 and a 16-pixel icon, the icon starts at 99 and the text ends at 95.
        texte.setRight(place.left() - 4);
    }
    // The caption is shown as it stands: an "&" is a character, not an access key.
    peintre.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    peintre.drawText(texte, Qt::AlignVCenter | Qt::AlignLeft,
                     fontMetrics().elidedText(text(), Qt::ElideRight, texte.width()));
}
