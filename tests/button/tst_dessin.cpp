/*
 * Checks what the button paints by grabbing it and reading pixels. The face tests compare fixed
 * points with exact colours for each state. The caption tests grab the button with and without its
 * caption and work on the pixels that differ, so they need no knowledge of the glyphs. Other tests
 * cover the mask that cuts the corners and the placing of the picture. Each test builds its own
 * FenetreBouton, so no state passes from one to the next.
 */
#include "OutilsBouton.h"

#include <QPainter>

#include <climits>
#include <cmath>

using Tessaro::Pavonet;

namespace {

// Pixels of the caption: where the face with the caption differs from the face without it.
QList<QPoint> PixelsTexte(const QImage &avec, const QImage &sans)
{
    // The bounds come from the first image alone, so both must have the same size. Points are
    // listed row by row from the top.
    QList<QPoint> points;
    for (int y = 0; y < avec.height(); ++y) {
        for (int x = 0; x < avec.width(); ++x) {
            if (avec.pixel(x, y) != sans.pixel(x, y))
                points.append({x, y});
        }
    }
    return points;
}

// One matching pixel is enough, because smoothed glyph edges blend with the face and only the core
// of a stroke has the full colour. Each channel may be off by up to 23, so a red of 200 accepts
// 177 to 223.
bool ContientCouleur(const QImage &image, const QList<QPoint> &points, const QColor &couleur)
{
    for (const QPoint &p : points) {
        const QColor c = image.pixelColor(p);
        if (qAbs(c.red() - couleur.red()) < 24 && qAbs(c.green() - couleur.green()) < 24 &&
            qAbs(c.blue() - couleur.blue()) < 24)
            return true;
    }
    return false;
}

// Gives the leftmost column of the points, or INT_MAX for an empty list, so a caption that was not
// drawn fails the position checks.
int Gauche(const QList<QPoint> &points)
{
    int x = INT_MAX;
    for (const QPoint &p : points)
        x = std::min(x, p.x());
    return x;
}

} // namespace

class TestDessin : public QObject {
    Q_OBJECT
private slots:
    void faces_data();
    void faces();
    void coinsCoupes();
    void couleurTexte_data();
    void couleurTexte();
    void blancsAvantTexte();
    void texteCentre();
    void image();
};

void TestDessin::faces_data()
{
    // The column names must match the QFETCH names in faces().
    QTest::addColumn<QString>("etat");
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("attendu");

    const QColor bleu(0, 60, 116), bord(122, 149, 168), coin(37, 87, 131);
    // The row name carries state, point and size, so a failure names its pixel. At the default 79
    // x 51 the last column is 78 and the last row 50.
    const auto ligne = [&](const char *etat, QPoint p, QColor c, QSize t = QSize(79, 51)) {
        QTest::addRow("%s (%d,%d) %dx%d", etat, p.x(), p.y(), t.width(), t.height())
            << QString::fromLatin1(etat) << t << p << c;
    };

    // Normal face: gradient rows 3..27 one step a row, then flat, then three bottom lines.
    ligne("normal", {10, 3}, QColor(255, 255, 253));
    // Row 15 is 12 steps below row 3, so 255 - 12 = 243 and 253 - 12 = 241. Row 27 ends the
    // gradient at 255 - 24 = 231.
    ligne("normal", {10, 15}, QColor(243, 243, 241));
    ligne("normal", {77, 10}, QColor(248, 248, 246));
    ligne("normal", {10, 27}, QColor(231, 231, 229));
    ligne("normal", {40, 46}, QColor(231, 231, 229));
    ligne("normal", {10, 47}, QColor(236, 235, 230));
    ligne("normal", {10, 48}, QColor(226, 223, 214));
    ligne("normal", {10, 49}, QColor(214, 208, 197));
    ligne("normal", {10, 1}, QColor(Qt::white));
    ligne("normal", {10, 2}, QColor(Qt::white));
    // The frame and its shaded corners.
    ligne("normal", {10, 0}, bleu);
    ligne("normal", {10, 50}, bleu);
    ligne("normal", {0, 25}, bleu);
    ligne("normal", {78, 25}, bleu);
    // Three pixels shade each corner. The outermost one, such as (0, 0), is not probed here, as
    // coinsCoupes() shows that it lies outside the mask.
    ligne("normal", {0, 1}, bord);
    ligne("normal", {1, 1}, coin);
    ligne("normal", {1, 0}, bord);
    ligne("normal", {77, 0}, bord);
    ligne("normal", {77, 1}, coin);
    ligne("normal", {78, 1}, bord);
    ligne("normal", {0, 49}, bord);
    ligne("normal", {1, 49}, coin);
    ligne("normal", {1, 50}, bord);
    ligne("normal", {78, 49}, bord);
    ligne("normal", {77, 49}, coin);
    ligne("normal", {77, 50}, bord);
    // Too low for a gradient: the bottom lines and the frame only.
    ligne("normal", {10, 1}, QColor(236, 235, 230), QSize(79, 5));
    // The bottom lines sit at height - 4, - 3 and - 2: rows 47 to 49 of 51, and rows 1 to 3 of 5.
    ligne("normal", {10, 2}, QColor(226, 223, 214), QSize(79, 5));
    ligne("normal", {10, 3}, QColor(214, 208, 197), QSize(79, 5));
    ligne("normal", {10, 4}, bleu, QSize(79, 5));

    // Orange hover highlight over the normal face.
    ligne("survol", {10, 1}, QColor(255, 240, 207));
    ligne("survol", {10, 2}, QColor(253, 216, 137));
    ligne("survol", {1, 2}, QColor(254, 223, 154));
    // The side strips change colour on the way down, so column 1 is sampled near the top and again
    // at row 30.
    ligne("survol", {1, 30}, QColor(238, 175, 42));
    ligne("survol", {77, 30}, QColor(238, 175, 42));
    ligne("survol", {2, 3}, QColor(252, 210, 121));
    ligne("survol", {2, 30}, QColor(243, 174, 49));
    ligne("survol", {76, 30}, QColor(243, 174, 49));
    ligne("survol", {10, 48}, QColor(243, 174, 49));
    ligne("survol", {10, 49}, QColor(229, 151, 0));
    // Inside the highlight the normal face stays as it was.
    ligne("survol", {10, 30}, QColor(231, 231, 229));
    ligne("survol", {0, 25}, bleu);

    // Blue focus highlight.
    ligne("focus", {10, 1}, QColor(206, 231, 251));
    ligne("focus", {10, 2}, QColor(188, 212, 246));
    ligne("focus", {1, 30}, QColor(110, 154, 227));
    ligne("focus", {2, 30}, QColor(110, 154, 227));
    ligne("focus", {76, 30}, QColor(110, 154, 227));
    ligne("focus", {77, 30}, QColor(110, 154, 227));
    ligne("focus", {10, 48}, QColor(110, 154, 227));
    // The last highlight row has another colour near its ends than in its middle, so both are
    // sampled.
    ligne("focus", {2, 49}, QColor(77, 125, 193));
    ligne("focus", {10, 49}, QColor(97, 125, 229));
    ligne("focus", {76, 49}, QColor(77, 125, 193));
    ligne("focus", {10, 30}, QColor(231, 231, 229));
    ligne("focus", {10, 50}, bleu);

    // Hover wins over focus.
    ligne("focus+survol", {10, 1}, QColor(255, 240, 207));
    ligne("focus+survol", {1, 30}, QColor(238, 175, 42));

    // Pressed face: bands four rows high, then four lines over them.
    ligne("enfonce", {10, 1}, QColor(209, 204, 192));
    ligne("enfonce", {10, 2}, QColor(220, 216, 207));
    ligne("enfonce", {10, 3}, QColor(239, 238, 231));
    ligne("enfonce", {10, 4}, QColor(239, 238, 231));
    ligne("enfonce", {10, 5}, QColor(238, 237, 230));
    ligne("enfonce", {77, 8}, QColor(238, 237, 230));
    // Bands count from row 1 and lose one step each. Row 45 is in band (45 - 1) / 4 = 11, so 239 -
    // 11 = 228.
    ligne("enfonce", {10, 45}, QColor(228, 227, 220));
    ligne("enfonce", {10, 48}, QColor(234, 233, 227));
    ligne("enfonce", {10, 49}, QColor(242, 241, 238));
    ligne("enfonce", {10, 0}, bleu);
    ligne("enfonce", {1, 1}, coin);
    // Row 29 is in band (29 - 1) / 4 = 7, so 239 - 7 = 232. The closing lines follow the height,
    // at rows 30 and 31 here instead of 48 and 49.
    ligne("enfonce", {10, 29}, QColor(232, 231, 224), QSize(79, 33));
    ligne("enfonce", {10, 30}, QColor(234, 233, 227), QSize(79, 33));
    ligne("enfonce", {10, 31}, QColor(242, 241, 238), QSize(79, 33));
    ligne("enfonce", {10, 32}, bleu, QSize(79, 33));

    // Disabled face: no blue frame, its own border and corners.
    const QColor fonce(216, 213, 199), clair(234, 233, 222), cadre(201, 199, 186);
    ligne("desactive", {10, 10}, QColor(245, 244, 234));
    ligne("desactive", {10, 1}, QColor(245, 244, 234));
    ligne("desactive", {10, 0}, cadre);
    ligne("desactive", {10, 50}, cadre);
    ligne("desactive", {0, 25}, cadre);
    ligne("desactive", {78, 25}, cadre);
    ligne("desactive", {0, 1}, fonce);
    ligne("desactive", {1, 1}, fonce);
    ligne("desactive", {1, 0}, fonce);
    // Two lighter pixels soften the inside of each corner, next to the three dark ones.
    ligne("desactive", {1, 2}, clair);
    ligne("desactive", {2, 1}, clair);
    ligne("desactive", {77, 0}, fonce);
    ligne("desactive", {77, 1}, fonce);
    ligne("desactive", {78, 1}, fonce);
    ligne("desactive", {76, 1}, clair);
    ligne("desactive", {77, 2}, clair);
    ligne("desactive", {0, 49}, fonce);
    ligne("desactive", {1, 49}, fonce);
    ligne("desactive", {1, 50}, fonce);
    ligne("desactive", {1, 48}, clair);
    ligne("desactive", {2, 49}, clair);
    ligne("desactive", {78, 49}, fonce);
    ligne("desactive", {77, 49}, fonce);
    ligne("desactive", {77, 50}, fonce);
    ligne("desactive", {77, 48}, clair);
    ligne("desactive", {76, 49}, clair);
}

void TestDessin::faces()
{
    QFETCH(QString, etat);
    QFETCH(QSize, taille);
    QFETCH(QPoint, point);
    QFETCH(QColor, attendu);

    FenetreBouton f(taille);
    Pavonet *b = f.bouton;
    // White is set explicitly as the base colour, so that the expected pixels do not hang on the
    // platform's palette.
    QPalette palette = b->palette();
    palette.setColor(QPalette::Base, Qt::white);
    b->setPalette(palette);
    const QPoint milieu(40, taille.height() / 2);

    // The first two states are matched by substring, so "focus+survol" applies both. The other two
    // must match exactly.
    if (etat.contains(QLatin1String("focus")))
        b->setFocus();
    if (etat.contains(QLatin1String("survol")))
        Deplacer(b, milieu);
    if (etat == QLatin1String("enfonce"))
        Presser(b, milieu);
    if (etat == QLatin1String("desactive"))
        b->setEnabled(false);
    // A press may move the focus by itself, so that state is left out. For the others this tells a
    // focus that was never obtained from a wrongly painted face.
    if (etat != QLatin1String("enfonce"))
        QCOMPARE(b->hasFocus(), etat.contains(QLatin1String("focus")));

    QCOMPARE(f.pixel(point.x(), point.y()), attendu);
}

void TestDessin::coinsCoupes()
{
    FenetreBouton f;
    Pavonet *b = f.bouton;
    const QRegion masque = b->mask();
    for (const QPoint &coin : {QPoint(0, 0), QPoint(78, 0), QPoint(0, 50), QPoint(78, 50)}) {
        QVERIFY2(!masque.contains(coin), qPrintable(QStringLiteral("%1,%2").arg(coin.x()).arg(coin.y())));
        // A click there reaches the window below.
        QCOMPARE(f.fenetre->childAt(b->pos() + coin), nullptr);
    }
    // The direct neighbours of a cut corner still belong to the button, so only single pixels are
    // missing.
    QVERIFY(masque.contains(QPoint(1, 0)));
    QVERIFY(masque.contains(QPoint(0, 1)));
    QVERIFY(masque.contains(QPoint(77, 50)));
    QCOMPARE(f.fenetre->childAt(b->pos() + QPoint(1, 0)), b);

    // The region follows the size.
    b->resize(120, 30);
    QVERIFY(!b->mask().contains(QPoint(119, 29)));
    QVERIFY(b->mask().contains(QPoint(118, 29)));
    // Comparing whole regions proves that nothing but the four corner pixels is cut at the new
    // size.
    QCOMPARE(b->mask(), QRegion(0, 0, 120, 30) - QRegion(0, 0, 1, 1) - QRegion(119, 0, 1, 1) - QRegion(0, 29, 1, 1) -
                            QRegion(119, 29, 1, 1));
}

void TestDessin::couleurTexte_data()
{
    QTest::addColumn<bool>("actif");
    QTest::addColumn<bool>("survol");
    QTest::addColumn<QColor>("attendue");
    QTest::newRow("normal") << true << false << QColor(200, 0, 0);
    QTest::newRow("hover") << true << true << QColor(0, 0, 220);
    QTest::newRow("disabled") << false << false << QColor(161, 161, 146);
    // Being disabled wins over hovering: the grey is the same as in the row above.
    QTest::newRow("disabled under the pointer") << false << true << QColor(161, 161, 146);
}

void TestDessin::couleurTexte()
{
    QFETCH(bool, actif);
    QFETCH(bool, survol);
    QFETCH(QColor, attendue);

    FenetreBouton f(QSize(200, 51));
    Pavonet *b = f.bouton;
    QFont police = b->Font();
    // Large bold letters have strokes thick enough to hold pixels of the unblended text colour.
    police.setPixelSize(20);
    police.setBold(true);
    b->setFont(police);
    b->setForeColor(QColor(200, 0, 0));
    b->setForeHover(QColor(0, 0, 220));
    b->setXTexte(0);
    // The pointer must arrive before the button is disabled, because Qt widgets ignore mouse moves
    // while disabled.
    if (survol)
        Deplacer(b, QPoint(150, 5));
    b->setEnabled(actif);
    // Taken once colours, hover and enabled state are set, so that the caption is the only
    // difference between the two images.
    const QImage sans = f.image();
    b->setCaption(QStringLiteral("HIHIH"));
    const QImage avec = f.image();

    const QList<QPoint> texte = PixelsTexte(avec, sans);
    QVERIFY(!texte.isEmpty());
    QVERIFY(ContientCouleur(avec, texte, attendue));
}

void TestDessin::blancsAvantTexte()
{
    FenetreBouton f(QSize(300, 51));
    Pavonet *b = f.bouton;
    b->setXTexte(0);
    // This one image serves as reference throughout, since blanks leave no pixels and only the
    // letters can differ from it.
    const QImage vide = f.image();
    b->setCaption(QStringLiteral("Lecture"));
    const int depart = Gauche(PixelsTexte(f.image(), vide));

    b->setXTexte(16);
    // The shift is measured in the button's own font. One pixel of tolerance absorbs rounding in
    // the glyph positions.
    const int avance = b->fontMetrics().horizontalAdvance(QString(16, QLatin1Char(' ')));
    QVERIFY(qAbs(Gauche(PixelsTexte(f.image(), vide)) - (depart + avance)) <= 1);

    // 2.5 blanks round to 2, as 3.5 to 4.
    b->setXTexte(QStringLiteral("2.5"));
    const int deux = b->fontMetrics().horizontalAdvance(QStringLiteral("  "));
    QVERIFY(qAbs(Gauche(PixelsTexte(f.image(), vide)) - (depart + deux)) <= 1);

    // A negative count draws no blanks, and the caption is still there.
    b->setXTexte(QStringLiteral("-5"));
    // The property returns the text as it was given; the negative count matters only when drawing.
    QCOMPARE(b->XTexte(), QVariant(QStringLiteral("-5")));
    QCOMPARE(Gauche(PixelsTexte(f.image(), vide)), depart);
}

void TestDessin::texteCentre()
{
    // Too narrow for the caption on one line, which forces the word wrap. The odd height brings
    // halves into the centring below.
    FenetreBouton f(QSize(120, 61));
    Pavonet *b = f.bouton;
    b->setXTexte(0);
    const QImage vide = f.image();
    b->setCaption(QStringLiteral("Un texte qui passe sur deux lignes"));
    const QList<QPoint> texte = PixelsTexte(f.image(), vide);
    QVERIFY(!texte.isEmpty());

    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
    // The width of 120 decides the line breaks, while the height of 1000 leaves room for all the
    // lines.
    const int h = b->fontMetrics().boundingRect(QRect(0, 0, 120, 1000), flags, b->Caption()).height();
    QVERIFY(h > b->fontMetrics().height()); // broken into lines
    // nearbyint rounds halves to the even number by default. If h were 34, the edges 13.5 and 47.5
    // would become 14 and 48, which is still 34 rows.
    const int haut = int(std::nearbyint(61 / 2.0 - h / 2.0));
    const int bas = int(std::nearbyint(61 / 2.0 + h / 2.0));
    int premier = INT_MAX, dernier = 0;
    for (const QPoint &p : texte) {
        premier = std::min(premier, p.y());
        dernier = std::max(dernier, p.y());
    }
    // The text must stay within rows haut to bas - 1, as bas is the first row below the block.
    QVERIFY(premier >= haut);
    QVERIFY(dernier < bas);
    // Roughly as much room above the caption as below it.
    QVERIFY(qAbs(premier - (61 - 1 - dernier)) <= b->fontMetrics().descent() + 2);
}

void TestDessin::image()
{
    FenetreBouton f;
    Pavonet *b = f.bouton;
    // A picture of a single colour stays that colour when stretched, so any pixel inside it can be
    // compared exactly.
    QPixmap carre(10, 10);
    carre.fill(QColor(10, 200, 10));
    const QColor vert(10, 200, 10);

    b->setPicture(carre);
    // Shown at once at its place, stretched to 33 x 33.
    QCOMPARE(f.pixel(8, 8), vert);
    // From 8, a side of 33 covers 8 to 40, so 40 is the last green pixel and 41 and 7 lie outside.
    QCOMPARE(f.pixel(40, 40), vert);
    QVERIFY(f.pixel(41, 41) != vert);
    QVERIFY(f.pixel(7, 20) != vert);

    // Positions and sizes are accepted as numbers or as text, even with blanks around the digits.
    b->setXPicture(QStringLiteral("-5"));
    b->setWPicture(10);
    b->setHPicture(QStringLiteral(" 12 "));
    QCOMPARE(b->XPicture(), QVariant(QStringLiteral("-5")));
    // Ten columns from -5 end at 4, so the left half is clipped. Twelve rows from 8 end at 19.
    // Column 5 and row 20 are therefore the first ones without the picture.
    QCOMPARE(f.pixel(1, 10), vert);
    QCOMPARE(f.pixel(4, 19), vert);
    QVERIFY(f.pixel(5, 10) != vert);
    QVERIFY(f.pixel(2, 20) != vert);

    // A null pixmap removes the picture, so the point that was green above shows the face again.
    b->setPicture(QPixmap());
    QVERIFY(f.pixel(1, 10) != vert);
}

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestDessin)
#include "tst_dessin.moc"
