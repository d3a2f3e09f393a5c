#include "CataloguePapier.h"
#include "PlacementImpression.h"

#include <QTest>

namespace {

// "zone x y width height" for each area, in print order.
QString decrire(const PlacementImpression &p)
{
    QStringList zones;
    for (const ZonePlacee &z : p.zones)
        zones << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(z.zone)
                     .arg(z.mm.x())
                     .arg(z.mm.y())
                     .arg(z.mm.width())
                     .arg(z.mm.height());
    return zones.join(QStringLiteral("; "));
}

} // namespace

class TestPlacementImpression : public QObject {
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
};

void TestPlacementImpression::placement_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<bool>("jaquette");
    QTest::addColumn<bool>("image");
    QTest::addColumn<bool>("vhs");
    QTest::addColumn<bool>("bas");
    QTest::addColumn<int>("emplacement");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<bool>("paysage");
    QTest::addColumn<QString>("zones");

    QTest::newRow("jaquette CD: face puis dos") << "A5014" << true << false << false << false << 0 << 0 << 0 << false
                                                << "disque 54.5 17 122 121; dos 25 148 150 118";
    QTest::newRow("jaquette CD photo") << "A5046" << true << false << false << true << 0 << 0 << 0 << false
                                       << "disque 54.5 17 122 121; dos 25 148 150 118";
    QTest::newRow("étiquette CD haute") << "A5015" << true << false << false << false << 0 << 0 << 0 << false
                                        << "disque 40 11 119.5 119.5";
    QTest::newRow("étiquette CD basse, décalée")
        << "A5048" << true << false << false << true << 0 << 2 << -3 << false << "disque 42 156 119.5 119.5";
    QTest::newRow("étiquette extra large basse")
        << "A5040" << true << false << false << true << 0 << 0 << 0 << false << "disque 40 159 119.5 119.5";
    QTest::newRow("référence inconnue: étiquette CD")
        << "A9999" << true << false << false << false << 0 << 0 << 0 << false << "disque 40 11 119.5 119.5";
    QTest::newRow("référence vide: étiquette CD")
        << "" << true << false << false << false << 0 << 0 << 0 << false << "disque 40 11 119.5 119.5";
    QTest::newRow("feuille DVD: jaquette DVD")
        << "A5085" << true << false << false << false << 0 << 0 << 0 << true << "jaquette 10 17 273 182";
    QTest::newRow("feuille DVD: jaquette VHS")
        << "A5085" << true << false << true << false << 0 << 0 << 0 << true << "jaquette 1 1 297 210";
    QTest::newRow("feuille DVD: étiquette basse")
        << "A5085" << false << false << true << true << 0 << 0 << 0 << false << "disque 40 159 119.5 119.5";
    QTest::newRow("jaquette DVD photo, décalée")
        << "A5059" << true << false << false << false << 0 << -7 << 7 << true << "jaquette 3 24 273 182";
    QTest::newRow("K7 texte, tranche 5") << "A5070" << true << false << false << false << 5 << 0 << 0 << false
                                         << "texte 28 113.5 145 21";
    QTest::newRow("K7 texte, face 6") << "A5070" << true << false << false << false << 6 << 0 << 0 << false
                                      << "texte 20 140 72 41";
    QTest::newRow("K7 texte, face 10") << "A5070" << true << false << false << false << 10 << 0 << 0 << false
                                       << "texte 108 188.5 72 41";
    QTest::newRow("K7 image, tranche 5") << "A5070" << true << true << false << false << 5 << 0 << 0 << false
                                         << "tenue 26 113.5 149 21";
    QTest::newRow("K7 image, face 9, décalée")
        << "A5070" << true << true << false << false << 9 << 1 << 1 << false << "tenue 106 135 81 49";
    QTest::newRow("livret: jaquette haute")
        << "A5062" << true << false << false << false << 0 << 0 << 0 << false << "dos 25 23 150 118";
    QTest::newRow("livret: jaquette basse")
        << "A5062" << true << false << false << true << 0 << 0 << 0 << false << "dos 25 150 150 118";
    QTest::newRow("livret: pages côte à côte") << "A5062" << false << false << false << false << 0 << 0 << 0 << true
                                               << "disque 26 40 120 120; dos 146 40 120 120";
    QTest::newRow("pochette") << "A5088" << true << false << false << false << 0 << 0 << 0 << true
                              << "disque 145.5 40 122.5 125.5; dos 23 40 122.5 125.5";
}

void TestPlacementImpression::placement()
{
    QFETCH(QString, reference);
    QFETCH(bool, jaquette);
    QFETCH(bool, image);
    QFETCH(bool, vhs);
    QFETCH(bool, bas);
    QFETCH(int, emplacement);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(bool, paysage);
    QFETCH(QString, zones);
    ChoixImpression choix;
    choix.reference = reference;
    choix.modes.jaquette = jaquette;
    choix.modes.etiquetteImage = image;
    choix.vhs = vhs;
    choix.etiquetteBas = choix.jaquetteBas = bas;
    choix.emplacement = emplacement;
    choix.decalageX = dx;
    choix.decalageY = dy;
    const std::optional<PlacementImpression> p = PlacerImpression(CataloguePapier::Integre(), choix);
    QVERIFY(p);
    QCOMPARE(p->paysage, paysage);
    QCOMPARE(decrire(*p), zones);
}

QTEST_APPLESS_MAIN(TestPlacementImpression)
#include "tst_placementimpression.moc"
