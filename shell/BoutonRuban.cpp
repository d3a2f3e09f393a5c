#include "BoutonRuban.h"

#include <QPainter>
#include <QStyleOptionButton>

BoutonRuban::BoutonRuban(QWidget *parent) : QAbstractButton(parent)
{
    // A click presses the button; the click handler reads Value and releases it.
    connect(this, &QAbstractButton::pressed, this, [this] { m_valeur = true; });
}

void BoutonRuban::setValue(bool valeur)
{
    if (m_valeur == valeur)
        return;
    m_valeur = valeur;
    update();
}

void BoutonRuban::setPicture(const QPixmap &p)
{
    m_normal = p;
    update();
}
void BoutonRuban::setPictureDisabled(const QPixmap &p)
{
    m_inactif = p;
    update();
}
void BoutonRuban::setPictureDn(const QPixmap &p)
{
    m_enfonce = p;
    update();
}
void BoutonRuban::setPictureDnDisabled(const QPixmap &p)
{
    m_enfonceInactif = p;
    update();
}

QSize BoutonRuban::sizeHint() const
{
    if (!m_normal.isNull())
        return m_normal.size() / m_normal.devicePixelRatio();
    return QSize(22, 22);
}

void BoutonRuban::nextCheckState() {}

void BoutonRuban::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    const bool enfonce = m_valeur || isDown();
    QPixmap image = enfonce ? (isEnabled() ? m_enfonce : m_enfonceInactif) : (isEnabled() ? m_normal : m_inactif);
    if (image.isNull())
        image = m_normal;
    if (!image.isNull()) {
        peintre.drawPixmap(rect(), image);
    } else {
        QStyleOptionButton option;
        option.initFrom(this);
        option.text = text();
        option.icon = icon();
        option.iconSize = iconSize();
        if (enfonce)
            option.state |= QStyle::State_Sunken;
        else
            option.state |= QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButton, &option, &peintre, this);
        return;
    }
    if (!text().isEmpty()) {
        peintre.setPen(palette().color(QPalette::ButtonText));
        peintre.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
    }
}

void BoutonRuban::enterEvent(QEnterEvent *evenement)
{
    emit entree();
    QAbstractButton::enterEvent(evenement);
}

void BoutonRuban::leaveEvent(QEvent *evenement)
{
    emit sortie();
    QAbstractButton::leaveEvent(evenement);
}
