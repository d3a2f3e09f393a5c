#include "StyleProgramme.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>

StyleProgramme::StyleProgramme(QStyle *base) : QProxyStyle(base) {}

void StyleProgramme::drawComplexControl(ComplexControl controle, const QStyleOptionComplex *option, QPainter *peintre,
                                        const QWidget *widget) const
{
    const auto *barre = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (controle != CC_ScrollBar || !barre || option->rect.isEmpty()) {
        QProxyStyle::drawComplexControl(controle, option, peintre, widget);
        return;
    }
    const qreal echelle = peintre->device() ? peintre->device()->devicePixelRatioF() : 1.0;
    // Everything the drawing depends on names the copy.
    const QString cle =
        QStringLiteral("cinelarix-barre-%1x%2-%3-%4-%5-%6-%7-%8-%9")
            .arg(option->rect.width())
            .arg(option->rect.height())
            .arg(QStringLiteral("%1.%2.%3.%4")
                     .arg(barre->minimum)
                     .arg(barre->maximum)
                     .arg(barre->sliderPosition)
                     .arg(barre->sliderValue))
            .arg(QStringLiteral("%1.%2.%3.%4")
                     .arg(barre->pageStep)
                     .arg(barre->singleStep)
                     .arg(int(barre->orientation))
                     .arg(int(barre->upsideDown)))
            .arg(uint(option->state))
            .arg(QStringLiteral("%1.%2").arg(uint(option->subControls)).arg(uint(option->activeSubControls)))
            .arg(int(option->direction))
            .arg(option->palette.cacheKey())
            .arg(echelle);
    QPixmap copie;
    if (!QPixmapCache::find(cle, &copie)) {
        copie = QPixmap((QSizeF(option->rect.size()) * echelle).toSize());
        copie.setDevicePixelRatio(echelle);
        copie.fill(Qt::transparent);
        QStyleOptionSlider origine(*barre);
        origine.rect.moveTopLeft(QPoint(0, 0));
        QPainter p(&copie);
        p.setFont(peintre->font());
        QProxyStyle::drawComplexControl(controle, &origine, &p, widget);
        p.end();
        QPixmapCache::insert(cle, copie);
    }
    peintre->drawPixmap(option->rect.topLeft(), copie);
}
