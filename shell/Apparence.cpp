#include "Apparence.h"

#include "Vb.h"

#include <QLinearGradient>
#include <QPainter>

namespace Apparence {

namespace {

QPixmap &fond()
{
    static QPixmap p;
    return p;
}
QPixmap &tube()
{
    static QPixmap p;
    return p;
}
PiecesCadre &cadre()
{
    static PiecesCadre c = CadreParDefaut();
    return c;
}

constexpr QRgb kBleuClair = 0x3D6A9E, kBleuFonce = 0x1B3A5F;

QPixmap degradeVertical(int largeur, int hauteur, QColor haut, QColor bas)
{
    QPixmap p(std::max(1, largeur), std::max(1, hauteur));
    QPainter peintre(&p);
    QLinearGradient g(0, 0, 0, hauteur);
    g.setColorAt(0, haut);
    g.setColorAt(1, bas);
    peintre.fillRect(p.rect(), g);
    return p;
}

QPixmap uni(int largeur, int hauteur, QColor couleur)
{
    QPixmap p(std::max(1, largeur), std::max(1, hauteur));
    p.fill(couleur);
    return p;
}

// A frame button: a rounded square with its sign, in three states.
ImagesBouton bouton(int taille, void (*signe)(QPainter &, int))
{
    ImagesBouton images;
    const struct {
        QPixmap *cible;
        QColor fond;
    } etats[] = {{&images.normal, QColor(0x2C, 0x55, 0x85)},
                 {&images.survol, QColor(0x4A, 0x7E, 0xBB)},
                 {&images.enfonce, QColor(0x15, 0x2C, 0x48)}};
    for (const auto &e : etats) {
        QPixmap p(taille, taille);
        p.fill(Qt::transparent);
        QPainter peintre(&p);
        peintre.setRenderHint(QPainter::Antialiasing);
        peintre.setPen(QColor(0xC8, 0xD8, 0xEA));
        peintre.setBrush(e.fond);
        peintre.drawRoundedRect(QRectF(0.5, 0.5, taille - 1, taille - 1), 3, 3);
        peintre.setPen(QPen(Qt::white, 2));
        signe(peintre, taille);
        *e.cible = p;
    }
    return images;
}

} // namespace

const QPixmap &FondCourant() { return fond(); }
void DefinirFondCourant(const QPixmap &image) { fond() = image; }
const QPixmap &ImageTube() { return tube(); }
void DefinirImageTube(const QPixmap &image) { tube() = image; }
const PiecesCadre &Cadre() { return cadre(); }
void DefinirCadre(const PiecesCadre &c) { cadre() = c; }

PiecesCadre CadreParDefaut()
{
    PiecesCadre c;
    const int hautPx = PixelsDepuisTwips(c.hauteurHaut);
    c.haut = degradeVertical(8, hautPx, QColor(kBleuClair), QColor(kBleuFonce));
    c.hautGauche =
        degradeVertical(PixelsDepuisTwips(c.hautGaucheTw.width()), hautPx, QColor(kBleuClair), QColor(kBleuFonce));
    c.hautDroit = degradeVertical(PixelsDepuisTwips(c.hautDroitTw.width()), PixelsDepuisTwips(c.hautDroitTw.height()),
                                  QColor(kBleuClair), QColor(kBleuFonce));
    c.coinHaut = degradeVertical(PixelsDepuisTwips(c.coinHautTw.width()), PixelsDepuisTwips(c.coinHautTw.height()),
                                 QColor(kBleuClair), QColor(kBleuFonce));
    c.gauche = uni(PixelsDepuisTwips(c.largeurGauche), 8, QColor(kBleuFonce));
    c.droit = uni(PixelsDepuisTwips(c.largeurDroit), 8, QColor(kBleuFonce));
    c.bas = uni(8, PixelsDepuisTwips(c.hauteurBas), QColor(kBleuFonce));
    c.basGauche =
        uni(PixelsDepuisTwips(c.basGaucheTw.width()), PixelsDepuisTwips(c.basGaucheTw.height()), QColor(kBleuFonce));
    c.basDroit =
        uni(PixelsDepuisTwips(c.basDroitTw.width()), PixelsDepuisTwips(c.basDroitTw.height()), QColor(kBleuFonce));
    const int taille = PixelsDepuisTwips(330);
    c.fermer = bouton(taille, [](QPainter &p, int t) {
        p.drawLine(QPointF(t * 0.3, t * 0.3), QPointF(t * 0.7, t * 0.7));
        p.drawLine(QPointF(t * 0.7, t * 0.3), QPointF(t * 0.3, t * 0.7));
    });
    c.minimiser = bouton(
        taille, [](QPainter &p, int t) { p.drawLine(QPointF(t * 0.28, t * 0.68), QPointF(t * 0.72, t * 0.68)); });
    c.maximiser = bouton(taille, [](QPainter &p, int t) {
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(t * 0.28, t * 0.28, t * 0.44, t * 0.4));
    });
    return c;
}

} // namespace Apparence
