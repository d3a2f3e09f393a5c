#include "DessinsFeuilles.h"
#include "OutilsImpression.h"

#include <QTest>

namespace {

Emplacement place(const DessinFeuille &d, const char *nom)
{
    const Forme *f = d.forme(QLatin1String(nom));
    return f ? f->place : Emplacement{-1, -1, -1, -1};
}

} // namespace

class TestDessinsFeuilles : public QObject {
    Q_OBJECT
private slots:
    void taillesDeConception_data();
    void taillesDeConception();
    void jaquetteAgrandie();
    void etiquettesCassetteEtPochette();
    void septDessinsDansLOrdre();

private:
    const CataloguePapier &c() { return CataloguePapier::Integre(); }
};

void TestDessinsFeuilles::taillesDeConception_data()
{
    QTest::addColumn<QString>("dessin");
    QTest::addColumn<QString>("forme");
    QTest::addColumn<Emplacement>("place");
    // On the 4290 x 5715 design sheet every outline keeps its design size.
    QTest::newRow("face de jaquette") << "FJaquette"
                                      << "Shape2(3)" << Emplacement{712, 275, 2865, 2505};
    QTest::newRow("dos de jaquette") << "FJaquette"
                                     << "Shape2(2)" << Emplacement{472, 3055, 3345, 2385};
    QTest::newRow("tranche gauche") << "FJaquette"
                                    << "Shape3(2)" << Emplacement{472, 3055, 220, 2385};
    QTest::newRow("tranche droite") << "FJaquette"
                                    << "Shape3(3)" << Emplacement{3597, 3055, 220, 2385};
    QTest::newRow("jaquette DVD") << "FDVD"
                                  << "Shape2(23)" << Emplacement{420, 360, 3450, 4995};
    QTest::newRow("disque haut") << "FEtiquette"
                                 << "Shape2(0)" << Emplacement{895, 238, 2500, 2500};
    QTest::newRow("disque bas") << "FEtiquette"
                                << "Shape2(1)" << Emplacement{895, 2976, 2500, 2500};
    QTest::newRow("trou") << "FEtiquette"
                          << "CD(1)" << Emplacement{1995, 4076, 300, 300};
    QTest::newRow("petit trou") << "FEtiquette"
                                << "XXL(0)" << Emplacement{2070, 1413, 150, 150};
    QTest::newRow("jaquette paire haute") << "FJaquette2"
                                          << "Shape2(24)" << Emplacement{517, 335, 3255, 2355};
    QTest::newRow("jaquette paire basse") << "FJaquette2"
                                          << "Shape2(26)" << Emplacement{517, 3025, 3255, 2355};
    QTest::newRow("intérieur") << "FJaquette2"
                               << "Shape2(28)" << Emplacement{697, 3025, 2895, 2355};
    QTest::newRow("légende des jaquettes") << "FJaquette2"
                                           << "Label10" << Emplacement{0, 5425, 4290, 240};
    QTest::newRow("livret") << "FLivret"
                            << "Shape2(27)" << Emplacement{600, 682, 3090, 4350};
    QTest::newRow("pli du livret") << "FLivret"
                                   << "Shape2(16)" << Emplacement{600, 2857, 3090, 2185};
    QTest::newRow("pochette") << "FPochette"
                              << "Shape2(17)" << Emplacement{817, 510, 2655, 4695};
    QTest::newRow("moitié basse") << "FPochette"
                                  << "Shape2(18)" << Emplacement{817, 2857, 2655, 2347};
    QTest::newRow("rabat haut gauche") << "FPochette"
                                       << "Shape2(19)" << Emplacement{632, 510, 195, 2347};
    QTest::newRow("rabat haut droit") << "FPochette"
                                      << "Shape2(20)" << Emplacement{3462, 510, 195, 2347};
    QTest::newRow("rabat bas gauche") << "FPochette"
                                      << "Shape2(21)" << Emplacement{677, 2857, 150, 2347};
    QTest::newRow("rabat bas droit") << "FPochette"
                                     << "Shape2(22)" << Emplacement{3462, 2857, 150, 2347};
}

void TestDessinsFeuilles::taillesDeConception()
{
    QFETCH(QString, dessin);
    QFETCH(QString, forme);
    QFETCH(Emplacement, place);
    for (const DessinFeuille &d : DessinsFeuilles(4290, 5715, c()))
        if (d.nom == dessin) {
            QVERIFY(d.forme(forme));
            QCOMPARE(d.forme(forme)->place, place);
            return;
        }
    QFAIL("drawing missing");
}

void TestDessinsFeuilles::jaquetteAgrandie()
{
    // The inner frame of a 12000 x 7200 twips page: each direction scales on its own.
    const DessinFeuille d = Papier1(4329, 5765, c());
    QCOMPARE(place(d, "Shape2(3)"), (Emplacement{719, 278, 2891, 2526}));
    QCOMPARE(place(d, "Shape2(2)"), (Emplacement{477, 3082, 3375, 2405}));
    QCOMPARE(place(d, "Shape3(3)"), (Emplacement{3630, 3082, 222, 2405}));
    // A frame too small for the outlines gives no negative size.
    for (const DessinFeuille &petit : DessinsFeuilles(0, 0, c()))
        for (const Forme &f : petit.formes) {
            QVERIFY2(f.place.largeur >= 0 && f.place.hauteur >= 0, qPrintable(petit.nom + ' ' + f.nom));
        }
}

void TestDessinsFeuilles::etiquettesCassetteEtPochette()
{
    const DessinFeuille k7 = Papier3(4290, 5715, c());
    // Six spine labels, each 120 below the one before, then three rows of face labels.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(place(k7, qPrintable(QStringLiteral("Shape2(%1)").arg(4 + i))),
                 (Emplacement{367, 120 + i * 525, 3555, 405}));
    QCOMPARE(place(k7, "Shape2(10)"), (Emplacement{320, 3183, 1665, 810}));
    QCOMPARE(place(k7, "Shape2(11)"), (Emplacement{2305, 3183, 1665, 810}));
    QCOMPARE(place(k7, "Shape2(12)"), (Emplacement{320, 4026, 1665, 810}));
    QCOMPARE(place(k7, "Shape2(15)"), (Emplacement{2305, 4869, 1665, 810}));
    // Halved in width only: the outlines narrow, the heights stay.
    const DessinFeuille pochette = Papier6(2145, 5715, c());
    QCOMPARE(place(pochette, "Shape2(17)"), (Emplacement{409, 510, 1327, 4695}));
    QCOMPARE(place(pochette, "Shape2(19)"), (Emplacement{409 - 97 + 10, 510, 97, 2347}));
    QCOMPARE(place(pochette, "Shape2(22)"), (Emplacement{409 + 1327 - 10, 2857, 75, 2347}));
}

void TestDessinsFeuilles::septDessinsDansLOrdre()
{
    QStringList noms;
    for (const DessinFeuille &d : DessinsFeuilles(4290, 5715, c()))
        noms << d.nom;
    QCOMPARE(noms,
             QStringList({"FJaquette", "FDVD", "FEtiquette", "FEtiquetVHS", "FJaquette2", "FLivret", "FPochette"}));
    const QList<DessinFeuille> papier2 = Papier2(4290, 5715, c());
    // The caption "Etiquette CD" stands where the DVD drawing's caption stands.
    QCOMPARE(place(papier2[1], "Label1(1)").gauche, place(papier2[0], "Label1(0)").gauche);
    QCOMPARE(papier2[1].forme("Label1(1)")->texte, "Etiquette CD");
    QCOMPARE(papier2[0].forme("NumDVD(1)")->texte, "2/2");
    QCOMPARE(papier2[1].forme("NumDVD(0)")->texte, "1/2");
    QCOMPARE(Papier5(4290, 5715, c()).forme("NumLivret(0)")->texte, "1/2");
    QCOMPARE(Papier4(4290, 5715, c()).forme("NumLivret(1)")->texte, "2/2");
}

QTEST_GUILESS_MAIN(TestDessinsFeuilles)
#include "tst_dessinsfeuilles.moc"
