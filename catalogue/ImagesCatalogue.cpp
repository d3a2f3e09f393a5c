#include "ImagesCatalogue.h"

#include "Commandes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kLargeurOnglet = 100, kHauteurOnglet = 23;

QPixmap onglet(const QColor &haut, const QColor &bas, const QColor &trait)
{
    QPixmap p(kLargeurOnglet, kHauteurOnglet);
    p.fill(Qt::transparent);
    QPainter peintre(&p);
    peintre.setRenderHint(QPainter::Antialiasing);
    QPainterPath forme;
    const qreal r = 5;
    forme.moveTo(0.5, kHauteurOnglet);
    forme.lineTo(0.5, r);
    forme.quadTo(0.5, 0.5, r, 0.5);
    forme.lineTo(kLargeurOnglet - r - 1, 0.5);
    forme.quadTo(kLargeurOnglet - 1.5, 0.5, kLargeurOnglet - 1.5, r);
    forme.lineTo(kLargeurOnglet - 1.5, kHauteurOnglet);
    QLinearGradient degrade(0, 0, 0, kHauteurOnglet);
    degrade.setColorAt(0, haut);
    degrade.setColorAt(1, bas);
    peintre.fillPath(forme, degrade);
    peintre.setPen(QPen(trait, 1));
    peintre.drawPath(forme);
    return p;
}

QPixmap icone(void (*trace)(QPainter &))
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter peintre(&p);
    peintre.setRenderHint(QPainter::Antialiasing);
    trace(peintre);
    return p;
}

} // namespace

ImagesOnglet DessinerImagesOnglet(int num)
{
    // Each style turns the same tab round the colour wheel.
    const int teinte = (215 + 40 * qMax(0, num)) % 360;
    ImagesOnglet images;
    images.normal =
        onglet(QColor::fromHsv(teinte, 20, 250), QColor::fromHsv(teinte, 45, 215), QColor::fromHsv(teinte, 60, 150));
    images.survol =
        onglet(QColor::fromHsv(teinte, 150, 200), QColor::fromHsv(teinte, 200, 130), QColor::fromHsv(teinte, 200, 90));
    images.bas =
        onglet(QColor::fromHsv(teinte, 60, 245), QColor::fromHsv(teinte, 110, 200), QColor::fromHsv(teinte, 120, 130));
    return images;
}

QPixmap ImageWeb()
{
    return icone([](QPainter &p) {
        p.setPen(QPen(QColor(0x1F, 0x5F, 0xA8), 1.2));
        p.setBrush(QColor(0xCF, 0xE4, 0xF7));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(5, 1.5, 6, 13));
        p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
        p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
    });
}

QPixmap ImageBandeAnnonce()
{
    return icone([](QPainter &p) {
        p.setPen(QPen(QColor(0x33, 0x33, 0x33), 1));
        p.setBrush(QColor(0x55, 0x55, 0x5F));
        p.drawRoundedRect(QRectF(1.5, 2.5, 13, 11), 1.5, 1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF2, 0xB1, 0x34));
        const QPointF triangle[3] = {{6, 5}, {11, 8}, {6, 11}};
        p.drawPolygon(triangle, 3);
    });
}

QPixmap ImageAudio()
{
    return icone([](QPainter &p) {
        p.setPen(QPen(QColor(0x6A, 0x2C, 0x91), 1.6));
        p.drawLine(QPointF(6, 12), QPointF(6, 3));
        p.drawLine(QPointF(6, 3), QPointF(13, 2));
        p.drawLine(QPointF(13, 2), QPointF(13, 11));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x6A, 0x2C, 0x91));
        p.drawEllipse(QRectF(2, 10, 5, 4));
        p.drawEllipse(QRectF(9, 9, 5, 4));
    });
}

QPixmap ImageLoupe()
{
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter peintre(&p);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(QPen(QColor(0x5A, 0x3E, 0x1B), 6, Qt::SolidLine, Qt::RoundCap));
    peintre.drawLine(QPointF(20, 20), QPointF(28, 28));
    peintre.setPen(QPen(QColor(0x1F, 0x5F, 0xA8), 3.5));
    peintre.setBrush(QColor(0xDD, 0xEC, 0xFA));
    peintre.drawEllipse(QPointF(13, 13), 9, 9);
    return p;
}

QPixmap ImagePret(const QString &legende, bool survol)
{
    // 2940 x 495 twips.
    QPixmap p(196, 33);
    p.fill(Qt::transparent);
    QPainter peintre(&p);
    peintre.setRenderHint(QPainter::Antialiasing);
    QLinearGradient degrade(0, 0, 0, p.height());
    degrade.setColorAt(0, survol ? QColor(0xFF, 0xF4, 0xD6) : QColor(0xF7, 0xF9, 0xFC));
    degrade.setColorAt(1, survol ? QColor(0xF2, 0xCB, 0x6E) : QColor(0xC9, 0xD5, 0xE6));
    peintre.setBrush(degrade);
    peintre.setPen(QPen(QColor(0x6F, 0x86, 0xA8), 1));
    peintre.drawRoundedRect(QRectF(0.5, 0.5, p.width() - 1, p.height() - 1), 4, 4);
    Commandes::Icone(11).paint(&peintre, QRect(8, 4, 24, 24));
    QFont police(QStringLiteral("Verdana"));
    police.setPixelSize(12);
    police.setBold(true);
    peintre.setFont(police);
    peintre.setPen(QColor(0x23, 0x26, 0x2E));
    peintre.drawText(QRect(38, 0, p.width() - 44, p.height()), Qt::AlignVCenter | Qt::AlignLeft, legende.trimmed());
    return p;
}

QPixmap ImageAjout()
{
    return icone([](QPainter &p) {
        p.setPen(QPen(QColor(0x2E, 0x7D, 0x32), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 3), QPointF(8, 13));
        p.drawLine(QPointF(3, 8), QPointF(13, 8));
    });
}

QPixmap ImageRenommer()
{
    return icone([](QPainter &p) {
        p.setPen(QPen(QColor(0x8A, 0x5A, 0x14), 1));
        p.setBrush(QColor(0xF2, 0xB1, 0x34));
        const QPointF crayon[4] = {{11.5, 1.5}, {14.5, 4.5}, {5.5, 13.5}, {2.5, 10.5}};
        p.drawPolygon(crayon, 4);
        p.setBrush(QColor(0x33, 0x33, 0x33));
        const QPointF pointe[3] = {{2.5, 10.5}, {5.5, 13.5}, {1.5, 14.5}};
        p.drawPolygon(pointe, 3);
    });
}

QPixmap ImageParcourir()
{
    return icone([](QPainter &p) {
        p.setPen(QPen(QColor(0x9A, 0x6A, 0x12), 1));
        p.setBrush(QColor(0xF5, 0xC8, 0x5C));
        const QPointF dossier[6] = {{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {14.5, 5}, {14.5, 13.5}, {1.5, 13.5}};
        p.drawPolygon(dossier, 6);
        p.setBrush(QColor(0xFB, 0xDE, 0x8E));
        p.drawRect(QRectF(1.5, 6.5, 13, 7));
    });
}

QPixmap ImageSuppression()
{
    return icone([](QPainter &p) {
        p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    });
}
