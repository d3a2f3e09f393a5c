#include "ImagesBoutons.h"

#include "Pavonet.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kTaille = 32;

QPixmap dessiner(const QColor &couleur, void (*trace)(QPainterPath &))
{
    QPixmap p(kTaille, kTaille);
    p.fill(Qt::transparent);
    QPainter peintre(&p);
    peintre.setRenderHint(QPainter::Antialiasing);
    QPainterPath chemin;
    trace(chemin);
    peintre.setPen(QPen(couleur.darker(160), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    peintre.drawPath(chemin);
    peintre.setPen(QPen(couleur, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    peintre.drawPath(chemin);
    return p;
}

} // namespace

QPixmap ImageOui()
{
    return dessiner(QColor(0x2E, 0xA0, 0x43), [](QPainterPath &c) {
        c.moveTo(7, 17);
        c.lineTo(13, 24);
        c.lineTo(25, 8);
    });
}

QPixmap ImageNon()
{
    return dessiner(QColor(0xD0, 0x36, 0x2B), [](QPainterPath &c) {
        c.moveTo(9, 9);
        c.lineTo(23, 23);
        c.moveTo(23, 9);
        c.lineTo(9, 23);
    });
}

QPixmap ImageRechercher()
{
    return dessiner(QColor(0x2F, 0x6F, 0xB5), [](QPainterPath &c) {
        c.addEllipse(QPointF(13, 13), 8, 8);
        c.moveTo(19, 19);
        c.lineTo(27, 27);
    });
}

QPixmap ImageExporter()
{
    return dessiner(QColor(0x2E, 0xA0, 0x43), [](QPainterPath &c) {
        c.moveTo(16, 4);
        c.lineTo(16, 19);
        c.moveTo(10, 13);
        c.lineTo(16, 19);
        c.lineTo(22, 13);
        c.moveTo(5, 21);
        c.lineTo(5, 27);
        c.lineTo(27, 27);
        c.lineTo(27, 21);
    });
}

namespace {

// The caption centred in the room from debut (pixels) to the button's right; its left
// margin is counted in blanks.
void CentrerLegendeApres(Tessaro::Pavonet *bouton, int debut)
{
    const QFontMetrics mesure(bouton->Font());
    const int blanc = std::max(1, mesure.horizontalAdvance(QLatin1Char(' ')));
    const int largeurTexte = mesure.horizontalAdvance(bouton->Caption());
    const int x = debut + std::max(0, (bouton->width() - debut - largeurTexte) / 2);
    bouton->setXTexte(qRound(double(x) / blanc));
}

} // namespace

void DisposerBouton(Tessaro::Pavonet *bouton, const QPixmap &image)
{
    const int hauteur = bouton->height();
    const int cote = std::max(8, std::min(hauteur - 12, 22));
    const int gauche = 8;
    bouton->setPicture(image);
    // The button lays out its picture in pixels of its own area.
    bouton->setXPicture(gauche);
    bouton->setYPicture((hauteur - cote) / 2);
    bouton->setWPicture(cote);
    bouton->setHPicture(cote);
    CentrerLegendeApres(bouton, gauche + cote);
}

void CentrerLegende(Tessaro::Pavonet *bouton) { CentrerLegendeApres(bouton, 0); }
