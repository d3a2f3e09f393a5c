/*
 * Draws the button's faces into m_Image and cuts the widget's corners to match. Redessiner is the
 * entry: it sizes the image, picks one face from the enabled, pressed, hover and focus state, then
 * writes the caption, sets the mask and schedules a paint. The drawing methods share the edges
 * that LireZone stores, so LireZone has to run after a size change and before the next redraw.
 * Later steps deliberately paint over earlier ones, so their order is part of the look.
 */
#include "Pavonet.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>

// The faces are drawn pixel by pixel into the button's own image, which the
// window is painted from; the picture is painted over it.

namespace Tessaro {

namespace {

// Beyond this many blanks the caption is out of any button anyway.
constexpr int kBlancsMax = 32767;

// A horizontal or vertical line. A one-pixel pen leaves out the end point; a
// wider pen is centred on the line and covers its ends too (round caps, which
// are square at these widths).
void Ligne(QPainter &p, int x1, int y1, int x2, int y2, const QColor &couleur, int largeur = 1)
{
    Q_ASSERT(x1 == x2 || y1 == y2);
    if (largeur <= 1) {
        // The start point is painted and the end point is not, in either direction: 0 to 10 fills
        // columns 0 to 9, 10 to 0 fills columns 1 to 10. Equal points paint nothing.
        if (y1 == y2 && x1 != x2)
            p.fillRect(x2 > x1 ? x1 : x2 + 1, y1, std::abs(x2 - x1), 1, couleur);
        else if (x1 == x2 && y1 != y2)
            p.fillRect(x1, y2 > y1 ? y1 : y2 + 1, 1, std::abs(y2 - y1), couleur);
        return;
    }
    // With width 4 at y = 10, rows 8 to 11 are filled, and a line from x = 0 to 10 covers -2 to
    // 11. What falls outside the image is clipped.
    const int demi = largeur / 2;
    if (y1 == y2) {
        const int debut = std::min(x1, x2) - demi;
        const int fin = std::max(x1, x2) + largeur - demi - 1;
        p.fillRect(debut, y1 - demi, fin - debut + 1, largeur, couleur);
    } else {
        const int debut = std::min(y1, y2) - demi;
        const int fin = std::max(y1, y2) + largeur - demi - 1;
        p.fillRect(x1 - demi, debut, largeur, fin - debut + 1, couleur);
    }
}

void Pixel(QPainter &p, int x, int y, const QColor &couleur) { p.fillRect(x, y, 1, 1, couleur); }

// A border one pixel wide just inside the rectangle.
void Cadre(QPainter &p, const QRect &r, const QColor &couleur)
{
    p.fillRect(r.left(), r.top(), r.width(), 1, couleur);
    p.fillRect(r.left(), r.bottom(), r.width(), 1, couleur);
    p.fillRect(r.left(), r.top(), 1, r.height(), couleur);
    p.fillRect(r.right(), r.top(), 1, r.height(), couleur);
}

// Rounds half to even, as the layout arithmetic of the face does.
int Arrondi(double valeur) { return int(std::nearbyint(valeur)); }

} // namespace

// The right and bottom edges follow different conventions: m_Droite is the last column, while
// m_Bas is one past the last row. For a 100 by 30 button they are 99 and 30, so the bottom row is
// B - 1 but the right column is R. Every offset in the faces depends on this.
void Pavonet::LireZone()
{
    m_Zone = rect();
    m_Gauche = m_Zone.left();
    m_Haut = m_Zone.top();
    m_Droite = m_Zone.left() + m_Zone.width() - 1;
    m_Bas = m_Zone.top() + m_Zone.height();
    m_Largeur = m_Zone.left() + m_Zone.width();
    m_Hauteur = m_Bas;
}

void Pavonet::Redessiner(bool enfonce)
{
    // While properties load, the old image stays; a redraw is needed once the flag is cleared.
    if (m_Chargement)
        return;
    if (m_Largeur <= 0 || m_Hauteur <= 0) {
        m_Image = QImage();
        return;
    }
    const qreal echelle = devicePixelRatioF();
    // The image holds device pixels, while the faces keep using logical ones: 100 by 30 at a ratio
    // of 1.5 gives 150 by 45. The ratio must be set before the painter is opened, as it determines
    // the painter's scale.
    const QSize taille = QSize(m_Largeur, m_Hauteur) * echelle;
    if (m_Image.size() != taille)
        m_Image = QImage(taille, QImage::Format_RGB32);
    m_Image.setDevicePixelRatio(echelle);

    QPainter p(&m_Image);
    // Disabled wins over everything and brings its own border, so it skips DessinerCadre. The
    // pressed face needs m_Bouton to be 1 as well as enfonce, and shows no highlight. Otherwise
    // hover hides focus.
    if (!m_Enabled) {
        DessinerDesactive(p);
    } else if (enfonce && m_Bouton == 1) {
        DessinerEnfonce(p);
        DessinerCadre(p);
    } else {
        DessinerFond(p);
        if (m_Survol)
            DessinerSurvol(p);
        else if (m_Focus)
            DessinerFocus(p);
        // The frame goes last because the face rows start in column L and its corner pixels must
        // cover the face and highlights.
        DessinerCadre(p);
    }
    EcrireTexte(p);
    p.end();
    ArrondirCoins();
    update();
}

// Covers the whole zone, which matters because a newly allocated QImage has undefined contents and
// a reused one still holds the previous face.
void Pavonet::PreparerSurface(QPainter &p) { p.fillRect(m_Zone, palette().color(QPalette::Base)); }

void Pavonet::DessinerFond(QPainter &p)
{
    const int L = m_Gauche, T = m_Haut, R = m_Droite, B = m_Bas;
    PreparerSurface(p);
    int r = 255, g = 255, b = 253;
    for (int y = T + 3; y <= B - 3; ++y) {
        Ligne(p, L, y, R, y, QColor(r, g, b));
        // The fade stops once blue reaches 229, after 24 rows, leaving (231, 231, 229) for the
        // rest. Without a floor, a tall button would push the components below zero and make the
        // colour invalid.
        if (b >= 230) {
            --r;
            --g;
            --b;
        }
    }
    Ligne(p, L, B - 2, R, B - 2, QColor(214, 208, 197));
    Ligne(p, L, B - 3, R, B - 3, QColor(226, 223, 214));
    Ligne(p, L, B - 4, R, B - 4, QColor(236, 235, 230));
}

void Pavonet::DessinerEnfonce(QPainter &p)
{
    const int L = m_Gauche, T = m_Haut, R = m_Droite, B = m_Bas;
    PreparerSurface(p);
    int r = 239, g = 238, b = 231;
    // A 4-pixel line at y covers y - 2 to y + 1, so steps of 4 tile without gaps: T + 1 to T + 4,
    // then T + 5 to T + 8. The edge lines below must follow, since the bands run under them.
    for (int y = T + 3; y <= B - 2; y += 4) {
        Ligne(p, L, y, R, y, QColor(r, g, b), 4);
        if (b >= 218) {
            --r;
            --g;
            --b;
        }
    }
    Ligne(p, L, T + 1, R, T + 1, QColor(209, 204, 192));
    Ligne(p, L, T + 2, R, T + 2, QColor(220, 216, 207));
    Ligne(p, L, B - 3, R, B - 3, QColor(234, 233, 227));
    Ligne(p, L, B - 2, R, B - 2, QColor(242, 241, 238));
}

void Pavonet::DessinerDesactive(QPainter &p)
{
    const int L = m_Gauche, T = m_Haut, R = m_Droite, B = m_Bas;
    PreparerSurface(p);
    p.fillRect(m_Zone, QColor(245, 244, 234));
    Cadre(p, m_Zone, QColor(201, 199, 186));

    const QColor fonce(216, 213, 199), clair(234, 233, 222);
    Pixel(p, L, T + 1, fonce);
    Pixel(p, L + 1, T + 1, fonce);
    Pixel(p, L + 1, T, fonce);
    Pixel(p, L + 1, T + 2, clair);
    Pixel(p, L + 2, T + 1, clair);

    Pixel(p, R - 1, T, fonce);
    Pixel(p, R - 1, T + 1, fonce);
    Pixel(p, R, T + 1, fonce);
    Pixel(p, R - 2, T + 1, clair);
    Pixel(p, R - 1, T + 2, clair);

    Pixel(p, L, B - 2, fonce);
    Pixel(p, L + 1, B - 2, fonce);
    Pixel(p, L + 1, B - 1, fonce);
    Pixel(p, L + 1, B - 3, clair);
    Pixel(p, L + 2, B - 2, clair);

    Pixel(p, R, B - 2, fonce);
    Pixel(p, R - 1, B - 2, fonce);
    Pixel(p, R - 1, B - 1, fonce);
    Pixel(p, R - 1, B - 3, clair);
    Pixel(p, R - 2, B - 2, clair);
}

void Pavonet::DessinerCadre(QPainter &p)
{
    const int L = m_Gauche, T = m_Haut, R = m_Droite, B = m_Bas;
    Cadre(p, m_Zone, QColor(0, 60, 116));

    const QColor bord(122, 149, 168), coin(37, 87, 131);
    Pixel(p, L, T + 1, bord);
    Pixel(p, L + 1, T + 1, coin);
    Pixel(p, L + 1, T, bord);

    Pixel(p, R - 1, T, bord);
    Pixel(p, R - 1, T + 1, coin);
    Pixel(p, R, T + 1, bord);

    Pixel(p, L, B - 2, bord);
    Pixel(p, L + 1, B - 2, coin);
    Pixel(p, L + 1, B - 1, bord);

    Pixel(p, R, B - 2, bord);
    Pixel(p, R - 1, B - 2, coin);
    Pixel(p, R - 1, B - 1, bord);
}

void Pavonet::DessinerFocus(QPainter &p)
{
    const int L = m_Gauche, T = m_Haut, R = m_Droite, B = m_Bas;
    Ligne(p, L + 2, T + 1, R - 1, T + 1, QColor(206, 231, 251));
    Ligne(p, L + 1, T + 2, R, T + 2, QColor(188, 212, 246));

    int r = 186, g = 211, b = 246;
    for (int y = T + 3; y <= B - 4; ++y) {
        const QColor c(r, g, b);
        // Each 2-pixel stroke covers rows y - 1 to y + 1 in two columns, and the next stroke
        // repaints all but the first row, so the fade still advances one row at a time.
        Ligne(p, L + 2, y, L + 2, y + 1, c, 2);
        Ligne(p, R - 1, y, R - 1, y + 1, c, 2);
        if (b >= 228) {
            r -= 4;
            g -= 3;
            b -= 1;
        }
    }
    Ligne(p, L + 1, B - 3, R - 1, B - 3, QColor(r, g, b));
    Pixel(p, L + 2, B - 2, QColor(77, 125, 193));
    Ligne(p, L + 3, B - 2, R - 2, B - 2, QColor(97, 125, 229));
    Pixel(p, R - 2, B - 2, QColor(77, 125, 193));
}

void Pavonet::DessinerSurvol(QPainter &p)
{
    const int L = m_Gauche, T = m_Haut, R = m_Droite, B = m_Bas;
    Ligne(p, L + 2, T + 1, R - 1, T + 1, QColor(255, 240, 207));
    Ligne(p, L + 1, T + 2, R, T + 2, QColor(253, 216, 137));

    int r = 254, g = 223, b = 154;
    for (int y = T + 2; y <= B - 3; ++y) {
        const QColor c(r, g, b);
        // Ending at y + 1 paints row y alone, because the end point is left out.
        Ligne(p, L + 1, y, L + 1, y + 1, c);
        Ligne(p, R - 1, y, R - 1, y + 1, c);
        if (b >= 49) {
            r -= 1;
            g -= 3;
            b -= 7;
        }
    }

    r = 252, g = 210, b = 121;
    for (int y = T + 3; y <= B - 3; ++y) {
        const QColor c(r, g, b);
        Ligne(p, L + 2, y, L + 2, y + 1, c);
        Ligne(p, R - 2, y, R - 2, y + 1, c);
        if (b >= 57) {
            r -= 1;
            g -= 4;
            b -= 8;
        }
    }
    // Reuses the shade the inner fade ended on, so the bottom edge joins the sides whatever the
    // height; on a tall button that is (243, 174, 49).
    Ligne(p, L + 3, B - 3, R, B - 3, QColor(r, g, b));
    Ligne(p, L + 2, B - 2, R - 1, B - 2, QColor(229, 151, 0));
}

void Pavonet::EcrireTexte(QPainter &p)
{
    QColor couleur(161, 161, 146);
    if (m_Enabled)
        couleur = m_Survol ? m_ForeHover : m_ForeColor;

    const int drapeaux = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
    p.setFont(font());
    const int W = m_Largeur, H = m_Hauteur;
    // Measured without the blanks, drawn with them.
    const int h = p.fontMetrics().boundingRect(QRect(0, 0, W, 1 << 20), drapeaux, m_Caption).height();
    // With H = 33 and h = 16, 8.5 and 24.5 round to 8 and 24; with H = 35, 9.5 and 25.5 round to
    // 10 and 26. The text keeps its 16 pixels both times.
    const int haut = Arrondi(H / 2.0 - h / 2.0);
    const int bas = Arrondi(H / 2.0 + h / 2.0);

    // A negative count draws no blanks rather than losing the caption.
    const int blancs = int(std::clamp(std::nearbyint(m_Blancs), 0.0, double(kBlancsMax)));
    p.setPen(couleur);
    p.drawText(QRect(0, haut, W, bas - haut), drapeaux, QString(blancs, QLatin1Char(' ')) + m_Caption);
}

void Pavonet::ArrondirCoins()
{
    const int W = m_Largeur, H = m_Hauteur;
    QRegion region(0, 0, W, H);
    region -= QRegion(0, 0, 1, 1);
    region -= QRegion(0, H - 1, 1, 1);
    region -= QRegion(W - 1, 0, 1, 1);
    region -= QRegion(W - 1, H - 1, 1, 1);
    // Redraws are frequent and the shape changes only with the size, so an identical mask is not
    // set again.
    if (mask() != region)
        setMask(region);
}

} // namespace Tessaro
