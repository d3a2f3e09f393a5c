#include "DispositionEtiquettes.h"
#include "OutilsImpression.h"
#include "StyleMaquettes.h"

#include <QTest>

class TestReglesEtiquettes : public QObject {
    Q_OBJECT
private slots:
    void hautsLignes_data();
    void hautsLignes();
    void textesEtClesDesLignes();
    void tailleEffective_data();
    void tailleEffective();
    void surfaceEtOptions();
    void elastiqueEtSelection_data();
    void elastiqueEtSelection();
    void partieEtiree();
};

void TestReglesEtiquettes::hautsLignes_data()
{
    QTest::addColumn<Emplacement>("surface");
    QTest::addColumn<qint64>("hauteur");
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<qint64>>("hauts");
    const Emplacement tranche{0, 1627, 7815, 960};
    QTest::newRow("tranche, une ligne au milieu") << tranche << qint64(300) << 0 << QList<qint64>{1627 + 330};
    QTest::newRow("tranche, deux lignes: écart 120")
        << tranche << qint64(300) << 1 << QList<qint64>{1627 + 120, 1627 + 540};
    QTest::newRow("face, cinq lignes: écart arrondi au pair")
        << Emplacement{300, 0, 7215, 4215} << qint64(300) << 4 << QList<qint64>{452, 1204, 1956, 2708, 3460};
}

void TestReglesEtiquettes::hautsLignes()
{
    QFETCH(Emplacement, surface);
    QFETCH(qint64, hauteur);
    QFETCH(int, n);
    QFETCH(QList<qint64>, hauts);
    QCOMPARE(HautsLignes(surface, hauteur, n), hauts);
}

void TestReglesEtiquettes::textesEtClesDesLignes()
{
    const QStringList attendus = {"Ligne  1", "Ligne  2", "Ligne  3", "Ligne  4", "Ligne  5"};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(TexteLigneParDefaut(i), attendus[i]);
    QCOMPARE(CleLigne(0), "Saisie 0");
    QCOMPARE(CleLigne(2), "Saisie 2");
}

void TestReglesEtiquettes::tailleEffective_data()
{
    QTest::addColumn<int>("taille");
    QTest::addColumn<int>("emplacement");
    QTest::addColumn<int>("effective");
    QTest::newRow("22 sur une tranche") << 22 << 0 << 20;
    QTest::newRow("24 sur la dernière tranche") << 24 << 5 << 20;
    QTest::newRow("24 sur une face") << 24 << 6 << 24;
    QTest::newRow("22 sur une face") << 22 << 11 << 22;
    QTest::newRow("20 reste 20") << 20 << 0 << 20;
    QTest::newRow("8 reste 8") << 8 << 3 << 8;
}

void TestReglesEtiquettes::tailleEffective()
{
    QFETCH(int, taille);
    QFETCH(int, emplacement);
    QFETCH(int, effective);
    QCOMPARE(TailleEtiquette(taille, emplacement), effective);
}

void TestReglesEtiquettes::surfaceEtOptions()
{
    QCOMPARE(SurfaceEtiquette(7815, 4215, 3), (Emplacement{0, 1627, 7815, 960}));
    QCOMPARE(SurfaceEtiquette(7815, 4215, 7), (Emplacement{300, 0, 7215, 4215}));
    // Two options on a spine label, five on a face label, spread with equal gaps.
    QCOMPARE(GauchesOptions(8655, 1095, 0), (QList<qint64>{2155, 5405}));
    QCOMPARE(GauchesOptions(8655, 1095, 11), (QList<qint64>{530, 2155, 3780, 5405, 7030}));
}

void TestReglesEtiquettes::elastiqueEtSelection_data()
{
    QTest::addColumn<QPoint>("debut");
    QTest::addColumn<QPoint>("fin");
    QTest::addColumn<bool>("cadreVu");
    QTest::addColumn<Emplacement>("cadre");
    QTest::addColumn<bool>("selectionVue");
    QTest::addColumn<Emplacement>("selection");
    QTest::newRow("de haut en bas") << QPoint(100, 200) << QPoint(400, 350) << true << Emplacement{100, 200, 300, 150}
                                    << true << Emplacement{110, 220, 270, 120};
    QTest::newRow("de bas en haut: le même cadre")
        << QPoint(400, 350) << QPoint(100, 200) << true << Emplacement{100, 200, 300, 150} << true
        << Emplacement{110, 220, 270, 120};
    QTest::newRow("hors de l'image: rien")
        << QPoint(100, 200) << QPoint(5000, 350) << false << Emplacement{} << false << Emplacement{};
    QTest::newRow("moins de 30 de large: ignoré")
        << QPoint(100, 200) << QPoint(120, 500) << true << Emplacement{100, 200, 20, 300} << false << Emplacement{};
    QTest::newRow("moins d'un pixel une fois réduit")
        << QPoint(100, 200) << QPoint(140, 500) << true << Emplacement{100, 200, 40, 300} << false << Emplacement{};
    QTest::newRow("un pixel") << QPoint(100, 200) << QPoint(145, 245) << true << Emplacement{100, 200, 45, 45} << true
                              << Emplacement{110, 220, 15, 15};
}

void TestReglesEtiquettes::elastiqueEtSelection()
{
    QFETCH(QPoint, debut);
    QFETCH(QPoint, fin);
    QFETCH(bool, cadreVu);
    QFETCH(Emplacement, cadre);
    QFETCH(bool, selectionVue);
    QFETCH(Emplacement, selection);
    const std::optional<Emplacement> c = CadreElastique(debut.x(), debut.y(), fin.x(), fin.y(), 4335, 5535);
    QCOMPARE(c.has_value(), cadreVu);
    if (!c)
        return;
    QCOMPARE(*c, cadre);
    const std::optional<Emplacement> s = SelectionDuCadre(*c);
    QCOMPARE(s.has_value(), selectionVue);
    if (s)
        QCOMPARE(*s, selection);
}

void TestReglesEtiquettes::partieEtiree()
{
    // The area under a 300 x 150 twips selection: (W - 10) / W across, (H - 10) / H down.
    const QRectF r = PartieEtiree(QSizeF(80, 40), 300, 150);
    QCOMPARE(r.topLeft(), QPointF(0, 0));
    QCOMPARE(r.width(), 80.0 * 290 / 300);
    QCOMPARE(r.height(), 40.0 * 140 / 150);
}

QTEST_APPLESS_MAIN(TestReglesEtiquettes)
#include "tst_reglesetiquettes.moc"
