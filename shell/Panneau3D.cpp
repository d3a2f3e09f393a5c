#include "Panneau3D.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

Panneau3D::Panneau3D(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent, false); }

void Panneau3D::setCaption(const QString &caption)
{
    if (m_caption == caption)
        return;
    m_caption = caption;
    setAccessibleName(caption);
    update();
}

void Panneau3D::setPictureBackground(const QPixmap &fond)
{
    m_fond = fond;
    update();
}

void Panneau3D::setPicture(const QPixmap &image)
{
    m_image = image;
    update();
}

void Panneau3D::setBackColor(const QColor &couleur)
{
    m_couleurFond = couleur;
    update();
}

QColor Panneau3D::ForeColor() const { return palette().color(QPalette::WindowText); }

void Panneau3D::setForeColor(const QColor &couleur)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, couleur);
    setPalette(p);
}

void Panneau3D::setAlignementTexte(Qt::Alignment alignement)
{
    m_alignement = alignement;
    update();
}

void Panneau3D::setRetourLigne(bool oui)
{
    m_retourLigne = oui;
    update();
}

void Panneau3D::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    if (m_couleurFond.isValid())
        peintre.fillRect(rect(), m_couleurFond);
    if (!m_fond.isNull())
        peintre.drawTiledPixmap(rect(), m_fond);
    if (!m_image.isNull())
        peintre.drawPixmap(0, 0, m_image);
    if (!m_caption.isEmpty()) {
        peintre.setPen(ForeColor());
        peintre.drawText(rect().adjusted(4, 0, -4, 0),
                         int(m_alignement) | (m_retourLigne ? Qt::TextWordWrap : Qt::TextSingleLine), m_caption);
    }
}

void Panneau3D::mousePressEvent(QMouseEvent *evenement)
{
    emit appuiSouris(evenement);
    QWidget::mousePressEvent(evenement);
}

Panneau3D *Bandeau(QWidget *parent, const QString &nom)
{
    auto *p = new Panneau3D(parent);
    p->setObjectName(nom);
    p->setAlignementTexte(Qt::AlignLeft | Qt::AlignVCenter);
    p->setForeColor(Qt::white);
    return p;
}
