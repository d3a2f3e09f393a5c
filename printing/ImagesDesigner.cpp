/*
 * Renders the designer's button pictures from SVG resources, painting a pictogram over the face
 * that matches each of the three button states.
 */
#include "ImagesDesigner.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

QPixmap composer(const QString &fond, const QString &pictogramme, const QSize &taille, bool enfonce)
{
    QPixmap image(taille);
    // A new pixmap has undefined content, so it must be cleared before anything partly transparent
    // is painted on it.
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(QStringLiteral(":/impression/images/%1.svg").arg(fond)).render(&peintre, QRectF(image.rect()));
    // Pressed, the pictogram sinks a little.
    const qreal decalage = enfonce ? taille.width() / 40.0 : 0;
    // The shift is a fortieth of the width on both axes, so 1 pixel for 40.
    QSvgRenderer(QStringLiteral(":/impression/images/%1.svg").arg(pictogramme))
        .render(&peintre, QRectF(image.rect()).translated(decalage, decalage));
    return image;
}

} // namespace

ImagesBouton ImagesBoutonDesigner(const QString &pictogramme, const QSize &taille)
{
    return {composer(QStringLiteral("fond-normal"), pictogramme, taille, false),
            composer(QStringLiteral("fond-survol"), pictogramme, taille, false),
            composer(QStringLiteral("fond-enfonce"), pictogramme, taille, true)};
}
