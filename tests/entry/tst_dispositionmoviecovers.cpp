#include "DispositionMoviecovers.h"

#include <QTest>

// The film-sheet service page's layout with the numbers of its rules.
class TestDispositionMoviecovers : public QObject {
    Q_OBJECT
private slots:
    void page();
    void elargie();
    void petitePage();
};

void TestDispositionMoviecovers::page()
{
    const ModeleMoviecovers m;
    const DispositionMoviecovers d = DisposerMoviecovers(12000, 8505, m);
    // The title column is a third of what the three margins leave: (12000 - 750) \ 3.
    QCOMPARE(d.titreListe, (CadreTwips{250, 120, 3750, 300}));
    // h - 2 x 120 - 300 - 300 - 2 x 345 - 1500 - 255 - 20.
    QCOMPARE(d.liste1, (CadreTwips{250, 420, 3750, 5200}));
    QCOMPARE(d.nbFilm, (CadreTwips{250, 5620, 3750, 300}));
    QCOMPARE(d.ajoutPerso.haut, 5920);
    QCOMPARE(d.tRecherche, (CadreTwips{250, 6270, 2850, 345}));
    QCOMPARE(d.ok, (CadreTwips{3100, 6270, 900, 345}));
    QCOMPARE(d.label3.haut, 6635);
    QCOMPARE(d.ss, (CadreTwips{250, 6910, 3750, 1500}));
    QVERIFY(d.ss.bas() <= 8505);
    QCOMPARE(d.detail, (CadreTwips{4250, 20, 7500, 8465}));
    QCOMPARE(d.chargement, (CadreTwips{3600, 3502, 4800, 1500}));

    // Inside the sheet: standard, duration and year from the right, the country before them.
    QCOMPARE(d.largeurTitres, 5650);
    QCOMPARE(d.saisie9.gauche, 6350);
    QCOMPARE(d.saisie12.gauche, 4750);
    QCOMPARE(d.saisie10.gauche, 3750);
    QCOMPARE(d.l6.gauche, d.saisie9.gauche);
    QCOMPARE(d.l5.gauche, d.saisie12.gauche);
    QCOMPARE(d.l3.gauche, d.saisie10.gauche);
    QCOMPARE(d.saisie5.largeur, 3350);
    // Two columns: (7500 - 3 x 200) \ 2, the second at 2 x 200 + 3450.
    QCOMPARE(d.liste1Detail, (CadreTwips{200, 2025, 3450, 1230}));
    QCOMPARE(d.liste3, (CadreTwips{3850, 2025, 3450, 1230}));
    QCOMPARE(d.l8.gauche, 3850);
    QCOMPARE(d.l10.gauche, 3850);
    QCOMPARE(d.saisie7.largeur, 3450);
    QCOMPARE(d.saisie6, (CadreTwips{3850, 3615, 3450, 315}));
    QCOMPARE(d.saisie13, (CadreTwips{200, 4290, 3450, 8465 - 4290 - 200}));
    QCOMPARE(d.cadre, (CadreTwips{3850, 4035, 3450, 8465 - 4290}));
}

void TestDispositionMoviecovers::elargie()
{
    const ModeleMoviecovers m;
    const DispositionMoviecovers a = DisposerMoviecovers(12000, 8505, m);
    const DispositionMoviecovers b = DisposerMoviecovers(12300, 8505, m);
    // 300 twips more: the title list takes a third of them, the sheet the rest.
    QCOMPARE(b.liste1.largeur - a.liste1.largeur, 100);
    QCOMPARE(b.detail.largeur - a.detail.largeur, 200);
    QCOMPARE(b.saisie9.gauche - a.saisie9.gauche, 200);
    QCOMPARE(b.liste3.largeur - a.liste3.largeur, 100);
    // 150 twips lower: only the list and the sheet's story and cover lose height.
    const DispositionMoviecovers c = DisposerMoviecovers(12000, 8355, m);
    QCOMPARE(a.liste1.hauteur - c.liste1.hauteur, 150);
    QCOMPARE(a.saisie13.hauteur - c.saisie13.hauteur, 150);
    QCOMPARE(a.cadre.hauteur - c.cadre.hauteur, 150);
    QCOMPARE(c.liste3, a.liste3);
}

void TestDispositionMoviecovers::petitePage()
{
    const DispositionMoviecovers d = DisposerMoviecovers(600, 900, ModeleMoviecovers());
    for (const CadreTwips &c : {d.liste1, d.detail, d.tRecherche, d.saisie5, d.liste3, d.saisie13, d.cadre})
        QVERIFY(c.largeur >= 0 && c.hauteur >= 0);
}

QTEST_APPLESS_MAIN(TestDispositionMoviecovers)
#include "tst_dispositionmoviecovers.moc"
