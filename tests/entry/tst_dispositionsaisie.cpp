/*
 * Checks the arithmetic that places the controls of the entry pages, in twips, by comparing
 * computed rectangles with figures worked out by hand. The small helpers come first: centring,
 * equal columns, file rows, search row and list titles. The whole automatic entry page follows,
 * and the helpers' numbers reappear in it, such as the 5640 column with its 3640 search field. The
 * tests share no state, so their order does not matter. Sizes that would fall below zero are
 * expected to stop at zero, while positions may go negative.
 */
#include "DispositionSaisie.h"
#include "DispositionSaisieAuto.h"

#include <QTest>

// Lets a rectangle be a test data column, stored by addColumn and read back by QFETCH.
Q_DECLARE_METATYPE(CadreTwips)

class TestDispositionSaisie : public QObject {
    Q_OBJECT
private slots:
    void chargementCentre_data();
    void chargementCentre();
    void colonnes_data();
    void colonnes();
    void lignesEtTitres();
    void saisieAuto();
    void saisieAutoPlusLarge();
    void saisieAutoBasse();
};

void TestDispositionSaisie::chargementCentre_data()
{
    QTest::addColumn<qint64>("largeur");
    QTest::addColumn<qint64>("hauteur");
    QTest::addColumn<CadreTwips>("attendu");
    QTest::newRow("even") << qint64(12000) << qint64(8000) << CadreTwips{3750, 3385, 4500, 1230};
    // (12001 - 4500) = 7501 \ 2 = 3750; (8001 - 1230) = 6771 \ 2 = 3385.
    QTest::newRow("remainder dropped") << qint64(12001) << qint64(8001) << CadreTwips{3750, 3385, 4500, 1230};
    QTest::newRow("smaller than the panel") << qint64(3000) << qint64(1000) << CadreTwips{-750, -115, 4500, 1230};
}

void TestDispositionSaisie::chargementCentre()
{
    QFETCH(qint64, largeur);
    QFETCH(qint64, hauteur);
    QFETCH(CadreTwips, attendu);
    // The 7 and 9 are a deliberately odd starting position: only the panel's width and height may
    // influence the result.
    QCOMPARE(CentrerChargement({7, 9, 4500, 1230}, largeur, hauteur), attendu);
}

void TestDispositionSaisie::colonnes_data()
{
    QTest::addColumn<qint64>("largeur");
    QTest::addColumn<qint64>("marge");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<qint64>("colonne");
    QTest::addColumn<qint64>("gaucheDerniere");
    // Two columns: C = (W - 3m) \ 2, the second at 2m + C.
    QTest::newRow("two") << qint64(12000) << qint64(240) << 2 << qint64(5640) << qint64(6120);
    // 12001 - 3 x 360 = 10921, halved to 5460 with one twip dropped; the second column starts at
    // 720 + 5460 = 6180.
    QTest::newRow("two, odd rest") << qint64(12001) << qint64(360) << 2 << qint64(5460) << qint64(6180);
    // (5641 - 480) = 5161 \ 3 = 1720; the third column at 4 x 120 ... = 120 + 2 x 1840.
    QTest::newRow("three") << qint64(5641) << qint64(120) << 3 << qint64(1720) << qint64(3800);
    // The margins alone need 720 twips, more than the page has, so the column width stops at 0.
    // The second column still starts after two margins, at 480.
    QTest::newRow("too narrow") << qint64(500) << qint64(240) << 2 << qint64(0) << qint64(480);
}

void TestDispositionSaisie::colonnes()
{
    QFETCH(qint64, largeur);
    QFETCH(qint64, marge);
    QFETCH(int, nombre);
    QFETCH(qint64, colonne);
    QFETCH(qint64, gaucheDerniere);
    const Colonnes c = ColonnesEgales(largeur, marge, nombre);
    QCOMPARE(c.largeur, colonne);
    QCOMPARE(c.gauche(0), marge);
    QCOMPARE(c.gauche(nombre - 1), gaucheDerniere);
    // The two-column shorthand has to agree with the general function, including the rounding and
    // the stop at zero.
    if (nombre == 2)
        QCOMPARE(DeuxColonnes(largeur, marge).largeur, colonne);
}

void TestDispositionSaisie::lignesEtTitres()
{
    // File rows: 6000 - 120 - 300 - 450 - 30 = 5100, the remove button 30 after it.
    const PlaceLigneFichier fichier = DisposerLigneFichier(6000, 120, 450);
    QCOMPARE(fichier.largeurFichier, qint64(5100));
    // The remove button starts at 120 + 5100 + 30 = 5250.
    QCOMPARE(fichier.gaucheSuppression, qint64(5250));
    // 500 - 900 would be -400; the file field gets width 0 instead.
    QCOMPARE(DisposerLigneFichier(500, 120, 450).largeurFichier, qint64(0));

    QCOMPARE(OmbreListe({240, 1515, 5640, 3000}), (CadreTwips{250, 1525, 5640, 3000}));

    const LigneRecherche recherche = DisposerRecherche(5640);
    // The search field gives up a fixed 2000 twips of the column, and the button starts 350 after
    // the field ends: 3640 + 350 = 3990. A column of 1500 is narrower than that share, hence the 0
    // below.
    QCOMPARE(recherche.largeurSaisie, qint64(3640));
    QCOMPARE(recherche.gaucheBouton, qint64(3990));
    QCOMPARE(DisposerRecherche(1500).largeurSaisie, qint64(0));

    const TitreListe titre = DisposerTitreListe(5640, {0, 0, 2700, 255});
    QCOMPARE(titre.largeur, qint64(5640));
    // The count is aligned to the right edge, 5640 - 2700 = 2940, and keeps its own width and
    // height.
    QCOMPARE(titre.nombre, (CadreTwips{2940, 20, 2700, 255}));

    QCOMPARE(LargeurColonneListe(5640, false), qint64(5640));
    // With the flag set, 300 twips are held back from the column; a list of 200 therefore ends at
    // 0, not at -100.
    QCOMPARE(LargeurColonneListe(5640, true), qint64(5340));
    QCOMPARE(LargeurColonneListe(200, true), qint64(0));
}

void TestDispositionSaisie::saisieAuto()
{
    const ModeleSaisieAuto m;
    // 999 is the story height to fall back on. This page is tall enough to compute a new one, so
    // 999 must not show up in the results.
    const DispositionSaisieAuto d = DisposerSaisieAuto(12000, 8000, m, 999);
    // Two columns of C = (12000 - 3 x 240) \ 2 = 5640.
    QCOMPARE(d.liste1, (CadreTwips{240, 1515, 5640, 8000 - 1515 - 495 - 150 - 1065 - 100}));
    QCOMPARE(d.ombre, (CadreTwips{250, 1525, 5640, d.liste1.hauteur}));
    // The left side is stacked without slack: the list ends at 1515 + 4675 = 6190, the panel runs
    // from 6290 to 7355, and the export button fills the rest down to 7850.
    QCOMPARE(d.panBases.haut, d.liste1.bas() + 100);
    QCOMPARE(d.boutonExporter.haut, d.panBases.bas());
    QCOMPARE(d.boutonExporter.bas(), qint64(8000 - 150)); // the export button ends 150 above the page's bottom
    QCOMPARE(d.ajoutPerso.haut, d.boutonExporter.haut + 100);
    QCOMPARE(d.titreListe.largeur, qint64(5640));
    QCOMPARE(d.nombre.gauche, qint64(5640 - 2700));
    QCOMPARE(d.saisieRecherche.largeur, qint64(3640));
    QCOMPARE(d.boutonRecherche.gauche, qint64(3990));
    QCOMPARE(d.detail, (CadreTwips{2 * 240 + 5640, 170, 5640, 8000 - 340}));

    // Inside the detail frame: P = (5640 - 4 x 120) \ 3 = 1720, S = 1720 - 240 = 1480.
    QCOMPARE(d.panelCreation.largeur, qint64(1720));
    QCOMPARE(d.largeurChamp, qint64(1480));
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(d.f[size_t(i)].largeur, qint64(1720));
        // The first frame hangs under the creation panel and each later one under its predecessor,
        // so a change of height moves all those below it.
        QCOMPARE(d.f[size_t(i)].haut, (i == 1 ? d.panelCreation : d.f[size_t(i - 1)]).bas() + 20);
    }
    // Half-width rows: (1720 - 30) \ 2 = 845, fields 845 - 240.
    QCOMPARE(d.f[5], (CadreTwips{120, d.f[4].bas() + 20, 845, 615}));
    QCOMPARE(d.f[8], (CadreTwips{120 + 845 + 30, d.f[4].bas() + 20, 845, 615}));
    QCOMPARE(d.f[6].haut, d.f[5].bas() + 80);
    QCOMPARE(d.f[9].gauche, d.f[8].gauche);
    QCOMPARE(d.largeurChampDemi, qint64(605));
    QCOMPARE(d.f[10].gauche, qint64(2 * 120 + 1720));
    QCOMPARE(d.f[11].gauche, d.f[10].droite() + 120);
    QCOMPARE(d.hauteurListe, qint64(1810 - 255 - 100));
    for (int i = 12; i <= 15; ++i) {
        QCOMPARE(d.f[size_t(i)].largeur, qint64(2 * 1720 + 120));
        QCOMPARE(d.f[size_t(i)].gauche, d.f[10].gauche);
        // Frames 10 and 11 stand side by side, so frame 12 hangs under 10 and the chain of
        // predecessors skips 11.
        QCOMPARE(d.f[size_t(i)].haut, d.f[size_t(i - 1 == 11 ? 10 : i - 1)].bas() + 20);
    }
    QCOMPARE(d.largeurContenuDouble, qint64(3560 - 240));
    // The story takes the height left.
    QCOMPARE(d.f[7].haut, d.f[15].bas() + 20);
    QCOMPARE(d.f[7].largeur, qint64(5640 - 240));
    QCOMPARE(d.largeurHistoire, qint64(5400 - 240));
    // The frame and story heights are optional values, dereferenced here because a page of 8000
    // leaves room for both.
    QCOMPARE(*d.hauteurF7, d.detail.hauteur - d.f[7].haut - 160);
    QCOMPARE(*d.hauteurHistoire, *d.hauteurF7 - 255 - 100);
}

void TestDispositionSaisie::saisieAutoPlusLarge()
{
    // 300 twips wider: each of the two columns is 150 wider, the detail frame 150 further right.
    const ModeleSaisieAuto m;
    const DispositionSaisieAuto a = DisposerSaisieAuto(12000, 8000, m, 0);
    const DispositionSaisieAuto b = DisposerSaisieAuto(12300, 8000, m, 0);
    QCOMPARE(b.liste1.largeur - a.liste1.largeur, qint64(150));
    QCOMPARE(b.detail.largeur - a.detail.largeur, qint64(150));
    QCOMPARE(b.detail.gauche - a.detail.gauche, qint64(150));
    QCOMPARE(b.titreListe.largeur - a.titreListe.largeur, qint64(150));
    // The 2000 twips held back are fixed, so the search field takes the column's whole gain: 3640
    // becomes 3790.
    QCOMPARE(b.saisieRecherche.largeur - a.saisieRecherche.largeur, qint64(150));
    QCOMPARE(b.liste1.hauteur, a.liste1.hauteur);
}

void TestDispositionSaisie::saisieAutoBasse()
{
    // A short page: the story keeps its previous heights, and nothing gets a negative size.
    const ModeleSaisieAuto m;
    const DispositionSaisieAuto d = DisposerSaisieAuto(1000, 3000, m, 777);
    // No new frame height is given, so the frame takes the 777 passed in, and the story inside it
    // gets 777 - 355 = 422.
    QVERIFY(!d.hauteurF7);
    QCOMPARE(d.f[7].hauteur, qint64(777));
    QCOMPARE(*d.hauteurHistoire, qint64(777 - 255 - 100));
    // 300 - 355 is negative, so the story height is left unset too.
    QVERIFY(!DisposerSaisieAuto(1000, 3000, m, 300).hauteurHistoire);
    for (const CadreTwips &c :
         {d.liste1, d.ombre, d.detail, d.titreListe, d.saisieRecherche, d.f[1], d.f[5], d.f[12]}) {
        QVERIFY(c.largeur >= 0);
        QVERIFY(c.hauteur >= 0);
    }
    for (const qint64 l : {d.largeurChamp, d.largeurChampDemi, d.largeurListe, d.hauteurListe, d.largeurContenuDouble,
                           d.largeurHistoire})
        QVERIFY(l >= 0);
}

QTEST_GUILESS_MAIN(TestDispositionSaisie)
#include "tst_dispositionsaisie.moc"
