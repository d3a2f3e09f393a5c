#include "DispositionSaisieManuelle.h"
#include "OutilsTest.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Programme.h"
#include "SaisieManuelle.h"
#include "Vb.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

// The manual entry page laid out from the page size.
class TestDispositionManuelle : public QObject {
    Q_OBJECT
private slots:
    void pageMinimale();
    void elargissement_data();
    void elargissement();
    void pageSansTaille();
};

void TestDispositionManuelle::pageMinimale()
{
    // The smallest page the program accepts.
    const ModeleSaisieManuelle m;
    const DispositionSaisieManuelle d = DisposerSaisieManuelle(12000, 9000, m);
    // Two columns C = (12000 - 3 x 120) \ 2 with equal margins.
    QCOMPARE(d.frames[0], (CadreTwips{120, 120, 5820, 1050}));
    QCOMPARE(d.frames[3], (CadreTwips{6060, 120, 5820, 1050}));
    QCOMPARE(d.largeurTitres, 5820 - 1560 - 100);
    QCOMPARE(d.largeurFormatCinema, 5820 - 120 - 100);
    QCOMPARE(d.frames[1].largeur, 5820);
    QCOMPARE(d.frames[2].largeur, 5820);
    // Duration, its caption and the year share the medium's width.
    QCOMPARE(d.liste0.largeur, 4160);
    QCOMPARE(d.liste1.largeur, (4160 - 1050 - 100) / 2);
    QCOMPARE(d.labelListe2.gauche, 1560 + 1505 + 50);
    QCOMPARE(d.liste2.gauche, 3115 + 1050 + 50);
    QCOMPARE(d.liste2.largeur, 1505);
    QCOMPARE(d.liste2.droite(), d.liste0.droite());
    // The lookup lists in two columns inside Frames(6).
    QCOMPARE(d.frames[6].gauche, 6060);
    QCOMPARE(d.frames[6].largeur, 5820);
    for (size_t i = 0; i < 6; ++i) {
        QCOMPARE(d.listes[i].largeur, (5820 - 360) / 2);
        QCOMPARE(d.listes[i].gauche, i < 3 ? 120 : 240 + 2730);
        QCOMPARE(d.legendes[i].gauche, d.listes[i].gauche);
        QVERIFY(d.legendes[i].bas() <= d.listes[i].haut);
    }
    // Story and extra information share the height left.
    QCOMPARE(d.frames[4], (CadreTwips{120, 3420, 5820, (9000 - 3420 - 200) / 2}));
    QCOMPARE(d.frames[5], (CadreTwips{120, 3420 + 2690, 5820, 2690}));
    QCOMPARE(d.histoire, (CadreTwips{120, 300, 5820 - 240, 2690 - 600 + 100}));
    // The file rows under the lists, down to the foot of the page.
    QCOMPARE(d.label3.gauche, 6060);
    QCOMPARE(d.label3.haut, 1230 + 3045 + 50);
    QCOMPARE(d.ss, (CadreTwips{6060, 4325 + 255 + 20, 5820, 9000 - (4325 + 255 + 200)}));
}

void TestDispositionManuelle::elargissement_data()
{
    QTest::addColumn<qint64>("largeur");
    QTest::newRow("smallest page") << qint64(12000);
    QTest::newRow("odd width") << qint64(12301);
    QTest::newRow("full HD") << qint64(28800);
}

void TestDispositionManuelle::elargissement()
{
    QFETCH(qint64, largeur);
    const ModeleSaisieManuelle m;
    const DispositionSaisieManuelle a = DisposerSaisieManuelle(largeur, 10000, m);
    const DispositionSaisieManuelle b = DisposerSaisieManuelle(largeur + 300, 10000, m);
    // 300 twips more: each column 150 wider, the right column 150 further right.
    for (size_t i = 0; i < a.frames.size(); ++i)
        QCOMPARE(b.frames[i].largeur - a.frames[i].largeur, 150);
    for (size_t i : {3, 6})
        QCOMPARE(b.frames[i].gauche - a.frames[i].gauche, 150);
    QCOMPARE(b.ss.largeur - a.ss.largeur, 150);
    QCOMPARE(b.largeurTitres - a.largeurTitres, 150);
    // Three equal margins across the page (the odd twip of an odd width left over).
    QCOMPARE(a.frames[6].gauche - a.frames[0].droite(), 120);
    QVERIFY(largeur - a.frames[6].droite() - 120 <= 1);
}

void TestDispositionManuelle::pageSansTaille()
{
    // Before the main window publishes a size, the page is laid out for the whole screen.
    const EnvironnementTest env;
    Partage::Reinitialiser();
    Partage::DefinirTailleZone(QString());
    QVERIFY(!CopierCatalogueVide(env.dossierProgramme() + QStringLiteral("/Video.ctg")).isEmpty());
    Programme programme(DossierProgramme(env.dossierProgramme()),
                        std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
    SaisieManuelle page(programme);
    page.resize(800, 600);
    page.show();
    const QSize ecran = QGuiApplication::primaryScreen()->size();
    const DispositionSaisieManuelle d = DisposerSaisieManuelle(
        TwipsDepuisPixels(ecran.width()), TwipsDepuisPixels(ecran.height()), ModeleSaisieManuelle());
    QCOMPARE(page.fondCentre()->width(), ecran.width());
    QCOMPARE(page.findChild<QGroupBox *>(QStringLiteral("Frames(6)"))->x(), PixelsDepuisTwips(d.frames[6].gauche));

    Partage::DefinirTailleZone(QStringLiteral("15000-9000"));
    page.resize(1000, 600);
    QCOMPARE(page.findChild<QGroupBox *>(QStringLiteral("Frames(6)"))->x(),
             PixelsDepuisTwips(DisposerSaisieManuelle(15000, 9000, ModeleSaisieManuelle()).frames[6].gauche));
}

QTEST_MAIN(TestDispositionManuelle)
#include "tst_dispositionmanuelle.moc"
