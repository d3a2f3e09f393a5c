#include "PeintureSkins.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <algorithm>

namespace {

constexpr int kTwips = 15;
constexpr int kBord = 6;           // frame edges and corners, pixels
constexpr int kTuile = 16;         // length of the edge tiles
constexpr int kLargeurRendu = 640; // the title bar is painted whole, then cut

enum class FormeBouton { Arrondi, Rond, Plat };

// The colours and proportions of one frame skin.
struct Teinte {
    QColor titreHaut, titreBas; // title bar gradient
    QColor bord, lumiere, cadre, ombre;
    QColor bouton, boutonSurvol, boutonEnfonce, contourBouton;
    QColor signe, signeSurvol;
    QColor fermerSurvol, fermerEnfonce;
    FormeBouton forme;
    int hauteurTitre, largeurBouton, hauteurBouton;
    bool brillant; // a glossy upper half
};

const Teinte kSkins[] = {
    // Night blue, the first start's skin.
    {QColor(0x4E, 0x80, 0xBC), QColor(0x1F, 0x43, 0x72), QColor(0x0E, 0x22, 0x3D), QColor(0x86, 0xAC, 0xDB),
     QColor(0x27, 0x4E, 0x80), QColor(0x15, 0x33, 0x57), QColor(0x35, 0x62, 0x98), QColor(0x5B, 0x8E, 0xCD),
     QColor(0x16, 0x31, 0x54), QColor(0xA9, 0xC4, 0xE6), QColor(Qt::white), QColor(Qt::white), QColor(0xD2, 0x4B, 0x3E),
     QColor(0x92, 0x2B, 0x22), FormeBouton::Arrondi, 26, 20, 20, true},
    // Graphite with amber lights.
    {QColor(0x5E, 0x64, 0x6E), QColor(0x2C, 0x30, 0x36), QColor(0x14, 0x16, 0x19), QColor(0x8E, 0x95, 0xA0),
     QColor(0x38, 0x3D, 0x44), QColor(0x22, 0x25, 0x2A), QColor(0x4A, 0x50, 0x59), QColor(0xE0, 0x8A, 0x2E),
     QColor(0xA6, 0x5E, 0x14), QColor(0x79, 0x80, 0x8A), QColor(0xE6, 0xE6, 0xE6), QColor(Qt::white),
     QColor(0xD9, 0x53, 0x4F), QColor(0x9C, 0x2F, 0x2B), FormeBouton::Rond, 24, 18, 18, false},
    // Silver, light and flat.
    {QColor(0xFB, 0xFC, 0xFD), QColor(0xD2, 0xD8, 0xE0), QColor(0x7B, 0x85, 0x92), QColor(0xFF, 0xFF, 0xFF),
     QColor(0xC8, 0xCF, 0xD8), QColor(0x98, 0xA2, 0xAF), QColor(0xD2, 0xD8, 0xE0), QColor(0xB5, 0xC3, 0xD5),
     QColor(0x93, 0xA5, 0xBC), QColor(0x7B, 0x85, 0x92), QColor(0x33, 0x3B, 0x46), QColor(0x1E, 0x24, 0x2C),
     QColor(0xE0, 0x43, 0x43), QColor(0xA8, 0x27, 0x27), FormeBouton::Plat, 28, 30, 22, false},
};

QColor alpha(QColor c, int a)
{
    c.setAlpha(a);
    return c;
}

QImage nouvelle(int largeur, int hauteur, const QColor &fond)
{
    QImage i(largeur, hauteur, QImage::Format_RGB32);
    i.fill(fond);
    return i;
}

PieceSkin piece(const QString &nom, int hautPx, int gauchePx, const QImage &image)
{
    return {nom,
            qint64(hautPx) * kTwips,
            qint64(gauchePx) * kTwips,
            qint64(image.width()) * kTwips,
            qint64(image.height()) * kTwips,
            image};
}

// The title bar as one picture: gradient, outer border, highlight and the line
// that parts it from the menu bar. Corners, tile and button block are cut from it,
// so that they join without a seam.
QImage barreTitre(const Teinte &t)
{
    const int h = t.hauteurTitre, l = kLargeurRendu;
    QImage i = nouvelle(l, h, t.titreBas);
    QPainter p(&i);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, t.titreHaut);
    g.setColorAt(1, t.titreBas);
    p.fillRect(i.rect(), g);
    if (t.brillant) {
        QLinearGradient b(0, 0, 0, h / 2);
        b.setColorAt(0, QColor(255, 255, 255, 70));
        b.setColorAt(1, QColor(255, 255, 255, 18));
        p.fillRect(QRect(0, 0, l, h / 2), b);
    }
    p.setPen(alpha(t.lumiere, 170));
    p.drawLine(1, 1, l - 2, 1);
    p.drawLine(1, 1, 1, h - 2);
    p.setPen(alpha(t.ombre, 190));
    p.drawLine(l - 2, 1, l - 2, h - 2);
    p.setPen(t.ombre);
    p.drawLine(0, h - 1, l - 1, h - 1);
    p.setPen(t.bord);
    p.drawLine(0, 0, l - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
    p.drawLine(l - 1, 0, l - 1, h - 1);
    return i;
}

// One edge picture: lines from the outside in, the rest in the frame colour.
// gauche, droite, dessus, dessous: the lines on that side, outermost first.
struct Lignes {
    QList<QColor> gauche, droite, dessus, dessous;
};

QImage bordure(int largeur, int hauteur, const Teinte &t, const Lignes &lignes)
{
    QImage i = nouvelle(largeur, hauteur, t.cadre);
    QPainter p(&i);
    // Inner lines first: the outer border wins where two sides meet.
    const qsizetype niveaux =
        std::max({lignes.gauche.size(), lignes.droite.size(), lignes.dessus.size(), lignes.dessous.size()});
    for (qsizetype k = niveaux - 1; k >= 0; --k) {
        const int d = int(k);
        if (k < lignes.dessous.size()) {
            p.setPen(lignes.dessous[k]);
            p.drawLine(0, hauteur - 1 - d, largeur - 1, hauteur - 1 - d);
        }
        if (k < lignes.dessus.size()) {
            p.setPen(lignes.dessus[k]);
            p.drawLine(0, d, largeur - 1, d);
        }
        if (k < lignes.droite.size()) {
            p.setPen(lignes.droite[k]);
            p.drawLine(largeur - 1 - d, 0, largeur - 1 - d, hauteur - 1);
        }
        if (k < lignes.gauche.size()) {
            p.setPen(lignes.gauche[k]);
            p.drawLine(d, 0, d, hauteur - 1);
        }
    }
    return i;
}

enum class Signe { Minimiser, Maximiser, Fermer };
enum class Etat { Normal, Enfonce, Survol };

void dessinerSigne(QPainter &p, Signe signe, const QRectF &r, const QColor &couleur)
{
    const double w = r.width(), h = r.height(), c = std::min(w, h);
    QPen stylo(couleur, std::max(1.4, c / 11.0), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(stylo);
    p.setBrush(Qt::NoBrush);
    const QPointF centre = r.center();
    const double d = c * 0.2;
    switch (signe) {
    case Signe::Minimiser:
        p.drawLine(QPointF(centre.x() - d, centre.y() + d), QPointF(centre.x() + d, centre.y() + d));
        break;
    case Signe::Maximiser: {
        const QRectF carre(centre.x() - d, centre.y() - d, 2 * d, 2 * d);
        p.drawRect(carre);
        p.drawLine(carre.topLeft() + QPointF(0, 1), carre.topRight() + QPointF(0, 1));
        break;
    }
    case Signe::Fermer:
        p.drawLine(QPointF(centre.x() - d, centre.y() - d), QPointF(centre.x() + d, centre.y() + d));
        p.drawLine(QPointF(centre.x() + d, centre.y() - d), QPointF(centre.x() - d, centre.y() + d));
        break;
    }
}

// A title-bar button drawn over the part of the bar it covers.
QImage bouton(const Teinte &t, const QImage &sous, Signe signe, Etat etat)
{
    QImage i = sous;
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    const bool fermer = signe == Signe::Fermer;
    QColor fond = etat == Etat::Normal   ? t.bouton
                  : etat == Etat::Survol ? (fermer ? t.fermerSurvol : t.boutonSurvol)
                                         : (fermer ? t.fermerEnfonce : t.boutonEnfonce);
    const QColor couleurSigne = etat == Etat::Normal ? t.signe : (fermer ? QColor(Qt::white) : t.signeSurvol);
    const QRectF r = QRectF(i.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath forme;
    switch (t.forme) {
    case FormeBouton::Arrondi: forme.addRoundedRect(r, 3.5, 3.5); break;
    case FormeBouton::Rond: {
        const double c = std::min(r.width(), r.height());
        forme.addEllipse(QRectF(r.center().x() - c / 2, r.center().y() - c / 2, c, c));
        break;
    }
    case FormeBouton::Plat: forme.addRect(QRectF(i.rect())); break;
    }
    // A flat button shows only its sign until the pointer comes.
    if (t.forme != FormeBouton::Plat || etat != Etat::Normal) {
        p.fillPath(forme, fond);
        if (t.forme != FormeBouton::Plat) {
            QLinearGradient reflet(0, r.top(), 0, r.center().y());
            reflet.setColorAt(0, QColor(255, 255, 255, etat == Etat::Enfonce ? 20 : 70));
            reflet.setColorAt(1, QColor(255, 255, 255, 0));
            p.fillPath(forme, reflet);
            p.setPen(QPen(alpha(t.contourBouton, 200), 1));
            p.drawPath(forme);
        }
    }
    dessinerSigne(p, signe, r, couleurSigne);
    return i;
}

QList<PieceSkin> peindreSkin(const Teinte &t)
{
    const int h = t.hauteurTitre;
    const QImage titre = barreTitre(t);
    const int ecart = 3, marge = 4;
    const int largeurCoin = marge + 3 * t.largeurBouton + 2 * ecart + marge;
    const int gaucheCoin = kLargeurRendu - kBord - largeurCoin;
    const QColor sombre = alpha(t.ombre, 190);
    const QColor lumiere = alpha(t.lumiere, 170);

    QList<PieceSkin> pieces;
    pieces << piece(QStringLiteral("HG"), 0, 0, titre.copy(0, 0, kBord, h));
    pieces << piece(QStringLiteral("H"), 0, 0, titre.copy(kLargeurRendu / 2, 0, kTuile, h));
    pieces << piece(QStringLiteral("G"), h, 0, bordure(kBord, kTuile, t, {{t.bord, lumiere}, {t.ombre}, {}, {}}));
    pieces << piece(QStringLiteral("BG"), 0, 0,
                    bordure(kBord, kBord, t, {{t.bord, lumiere}, {}, {}, {t.bord, sombre}}));
    pieces << piece(QStringLiteral("B"), 0, 0, bordure(kTuile, kBord, t, {{}, {}, {t.ombre}, {t.bord, sombre}}));
    pieces << piece(QStringLiteral("BD"), 0, 0, bordure(kBord, kBord, t, {{}, {t.bord, sombre}, {}, {t.bord, sombre}}));
    pieces << piece(QStringLiteral("D"), h, 0, bordure(kBord, kTuile, t, {{t.ombre}, {t.bord, sombre}, {}, {}}));
    pieces << piece(QStringLiteral("HD"), 0, 0, titre.copy(kLargeurRendu - kBord, 0, kBord, h));
    // The inner corners of the bottom pieces meet the inner lines of the edges.
    pieces[3].image.setPixelColor(kBord - 1, 0, t.ombre);
    pieces[5].image.setPixelColor(0, 0, t.ombre);
    pieces << piece(QStringLiteral("CoinHaut"), 0, 0, titre.copy(gaucheCoin, 0, largeurCoin, h));

    const int hautBouton = (h - t.hauteurBouton) / 2;
    const struct {
        const char *prefixe;
        Signe signe;
        int rang;
    } boutons[] = {{"Close", Signe::Fermer, 2}, {"Max", Signe::Maximiser, 1}, {"Min", Signe::Minimiser, 0}};
    const struct {
        const char *suffixe;
        Etat etat;
    } etats[] = {{"Normal", Etat::Normal}, {"Down", Etat::Enfonce}, {"Move", Etat::Survol}};
    for (const auto &b : boutons) {
        const int gauche = marge + b.rang * (t.largeurBouton + ecart);
        const QImage sous = titre.copy(gaucheCoin + gauche, hautBouton, t.largeurBouton, t.hauteurBouton);
        for (const auto &e : etats)
            pieces << piece(QLatin1String(b.prefixe) + QLatin1String(e.suffixe), hautBouton, gauche,
                            bouton(t, sous, b.signe, e.etat));
    }
    return pieces;
}

// Backgrounds. Every tile repeats without a seam: its patterns divide its size.

int borne(int v) { return std::clamp(v, 0, 255); }

QColor nuance(const QColor &c, int d) { return QColor(borne(c.red() + d), borne(c.green() + d), borne(c.blue() + d)); }

// Woven cloth: every thread (row and column) a little lighter or darker, and a fine grain.
QImage toile(const QColor &base, int fils, int grain, quint32 graine)
{
    constexpr int n = 64;
    QRandomGenerator alea(graine);
    int lignes[n], colonnes[n];
    for (int k = 0; k < n; ++k) {
        lignes[k] = alea.bounded(-fils, fils + 1);
        colonnes[k] = alea.bounded(-fils, fils + 1);
    }
    QImage i = nouvelle(n, n, base);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Threads cross over and under: the upper one shows.
            const int fil = ((x + y) % 2 == 0) ? lignes[y] : colonnes[x];
            i.setPixelColor(x, y, nuance(base, fil + alea.bounded(-grain, grain + 1)));
        }
    return i;
}

QImage rayures(const QColor &base, quint32 graine)
{
    constexpr int n = 64, periode = 16;
    QRandomGenerator alea(graine);
    QImage i = nouvelle(n, n, base);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int d = (x + y) % periode;
            const int clair = d < 3 ? 7 - 2 * std::abs(d - 1) : 0;
            i.setPixelColor(x, y, nuance(base, clair + alea.bounded(-2, 3)));
        }
    return i;
}

QImage points(const QColor &base, quint32 graine)
{
    constexpr int n = 32;
    QImage i = toile(base, 1, 1, graine).copy(0, 0, n, n);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(nuance(base, -16));
    for (const QPointF &c : {QPointF(8, 8), QPointF(24, 24)})
        p.drawEllipse(c, 1.6, 1.6);
    p.setBrush(nuance(base, -8));
    for (const QPointF &c : {QPointF(24, 8), QPointF(8, 24)})
        p.drawEllipse(c, 1.0, 1.0);
    return i;
}

// A film strip running across the page, very faint.
QImage pellicule(const QColor &base, quint32 graine)
{
    constexpr int n = 64;
    QImage i = toile(base, 1, 1, graine);
    QPainter p(&i);
    p.fillRect(QRect(0, 20, n, 24), alpha(nuance(base, -16), 70));
    p.setPen(alpha(nuance(base, -30), 60));
    p.drawLine(0, 20, n - 1, 20);
    p.drawLine(0, 43, n - 1, 43);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(nuance(base, 12), 150));
    for (int x = 2; x < n; x += 8) {
        p.drawRoundedRect(QRectF(x, 22.5, 4, 3), 1, 1);
        p.drawRoundedRect(QRectF(x, 38.5, 4, 3), 1, 1);
    }
    return i;
}

// Tabs: square ends so that they stretch to any width.
struct TeinteOnglet {
    QString nom;
    QColor normalHaut, normalBas, normalBord;
    QColor choisiHaut, choisiBas, choisiBord;
    QColor survolHaut, survolBas, survolBord;
};

QImage onglet(const QColor &haut, const QColor &bas, const QColor &bord, bool accent)
{
    constexpr int l = 100, h = 24;
    QImage i = nouvelle(l, h, bas);
    QPainter p(&i);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, haut);
    g.setColorAt(1, bas);
    p.fillRect(i.rect(), g);
    p.setPen(alpha(QColor(Qt::white), accent ? 90 : 150));
    p.drawLine(1, 1, l - 2, 1);
    if (accent) {
        p.fillRect(QRect(1, 1, l - 2, 2), alpha(haut.lighter(130), 220));
    }
    p.setPen(bord);
    p.drawRect(0, 0, l - 1, h - 1);
    return i;
}

} // namespace

QList<QList<PieceSkin>> PeindreSkins()
{
    QList<QList<PieceSkin>> skins;
    for (const Teinte &t : kSkins)
        skins << peindreSkin(t);
    return skins;
}

QList<FondPeint> PeindreFonds()
{
    const QColor brume(224, 224, 224), glacier(220, 230, 242), lin(236, 228, 212), menthe(221, 234, 225),
        cinema(228, 230, 234);
    return {
        {QStringLiteral("Brume"), toile(brume, 3, 2, 11), brume.red(), brume.green(), brume.blue()},
        {QStringLiteral("Glacier"), rayures(glacier, 12), glacier.red(), glacier.green(), glacier.blue()},
        {QStringLiteral("Lin"), toile(lin, 4, 2, 13), lin.red(), lin.green(), lin.blue()},
        {QStringLiteral("Menthe"), points(menthe, 14), menthe.red(), menthe.green(), menthe.blue()},
        {QStringLiteral("Pellicule"), pellicule(cinema, 15), cinema.red(), cinema.green(), cinema.blue()},
    };
}

QList<OngletPeint> PeindreOnglets()
{
    const TeinteOnglet teintes[] = {
        {QStringLiteral("Azur"), QColor(0xFD, 0xFD, 0xFE), QColor(0xE1, 0xE7, 0xEF), QColor(0xA3, 0xB1, 0xC4),
         QColor(0x4A, 0x88, 0xD0), QColor(0x1F, 0x58, 0x9C), QColor(0x15, 0x3F, 0x70), QColor(0xEE, 0xF5, 0xFE),
         QColor(0xCB, 0xDF, 0xF7), QColor(0x6E, 0x9C, 0xD3)},
        {QStringLiteral("Graphite"), QColor(0xF9, 0xF9, 0xF9), QColor(0xE0, 0xE1, 0xE3), QColor(0xA5, 0xA8, 0xAD),
         QColor(0x67, 0x6F, 0x7B), QColor(0x33, 0x38, 0x40), QColor(0x20, 0x23, 0x28), QColor(0xF1, 0xF2, 0xF4),
         QColor(0xD3, 0xD7, 0xDD), QColor(0x85, 0x8C, 0x97)},
        {QStringLiteral("Soleil"), QColor(0xFF, 0xFD, 0xF8), QColor(0xF0, 0xE6, 0xD6), QColor(0xC6, 0xB4, 0x98),
         QColor(0xF2, 0xA1, 0x4A), QColor(0xC4, 0x6C, 0x19), QColor(0x87, 0x48, 0x0C), QColor(0xFF, 0xF4, 0xE2),
         QColor(0xFB, 0xDB, 0xAE), QColor(0xD9, 0x9A, 0x52)},
    };
    QList<OngletPeint> styles;
    for (const TeinteOnglet &t : teintes)
        styles << OngletPeint{t.nom, onglet(t.normalHaut, t.normalBas, t.normalBord, false),
                              onglet(t.choisiHaut, t.choisiBas, t.choisiBord, true),
                              onglet(t.survolHaut, t.survolBas, t.survolBord, false)};
    return styles;
}
