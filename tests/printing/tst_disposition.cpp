#include "DispositionImpression.h"
#include "FormulaireImpression.h"
#include "OutilsImpression.h"

#include <QTest>

namespace {

const QSize kEcran(28800, 16200);

Emplacements disposer(QSize zone, bool vhs = false, bool faceSeule = false)
{
    EntreesDisposition e;
    e.zone = zone;
    e.ecran = kEcran;
    e.vhs = vhs;
    e.faceSeule = faceSeule;
    return DisposerImpression(e, FormulaireImpression(CataloguePapier::Integre()), CataloguePapier::Integre());
}

} // namespace

class TestDisposition : public QObject {
    Q_OBJECT
private slots:
    void pageBasseEtLarge_data();
    void pageBasseEtLarge();
    void pageHauteEtEtroite_data();
    void pageHauteEtEtroite();
    void dvdPuisVhs();
    void maquetteAcoteDesBoutons_data();
    void maquetteAcoteDesBoutons();
    void valeursSousLeursLegendes_data();
    void valeursSousLeursLegendes();
    void faceSeule();
    void zoneVideEtTropPetite();
    void deuxPassesDonnentLaMemePlace();

private:
    void colonnes();
};

void TestDisposition::colonnes()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<Emplacement>("place");
}

// 12000 x 7200 twips: a page 6705 high (below 7000) with a sheet frame limited by its height.
void TestDisposition::pageBasseEtLarge_data()
{
    colonnes();
    QTest::newRow("page") << "FondCentre" << Emplacement{0, 0, 12000, 6705};
    QTest::newRow("sous-page") << "Frames(3)" << Emplacement{200, 200, 11600, 6305};
    QTest::newRow("catégories") << "LImp" << Emplacement{0, 345, 6000, 2747};
    QTest::newRow("titre des références") << "TitrePapier" << Emplacement{0, 3212, 6000, 225};
    QTest::newRow("références") << "LMicroApp" << Emplacement{0, 3437, 6000, 2747};
    QTest::newRow("cadre de la feuille") << "SSFrame2" << Emplacement{6240, 120, 4613, 6065};
    QTest::newRow("cadre intérieur") << "CadreMarges" << Emplacement{142, 150, 4329, 5765};
    QTest::newRow("dessin") << "FPochette" << Emplacement{0, 0, 4329, 5765};
    QTest::newRow("panneau des marges") << "P(2)" << Emplacement{0, 0, 11600, 6305};
    QTest::newRow("barre haute") << "ST(3)" << Emplacement{6240, 160, 4613, 186};
    QTest::newRow("barre basse") << "ST(2)" << Emplacement{6240, 6039, 4613, 186};
    QTest::newRow("barre gauche") << "SG(3)" << Emplacement{6240, 160, 189, 6065};
    QTest::newRow("barre droite") << "SG(2)" << Emplacement{10664, 160, 189, 6065};
    QTest::newRow("couleurs") << "P(3)" << Emplacement{1442, 430, 8715, 5445};
    QTest::newRow("boutons de liste") << "Editer(3)" << Emplacement{6320, 5830, 1815, 375};
    QTest::newRow("genre de liste") << "ImpSupp(2)" << Emplacement{3240, 5475, 2895, 255};
    QTest::newRow("titre de liste") << "Titre" << Emplacement{200, 120, 11200, 225};
    QTest::newRow("aperçu de liste") << "Apercu" << Emplacement{200, 1575, 11200, 3800};
    QTest::newRow("chargement") << "Chargement" << Emplacement{3392, 2545, 4815, 1215};
    QTest::newRow("jaquette DVD") << "DVD" << Emplacement{240, 120, 8874, 6065};
    QTest::newRow("titre de tranche") << "TitreDVD" << Emplacement{4309, 120, 255, 5825};
    QTest::newRow("tranche") << "Centre" << Emplacement{4215, 10, 444, 6045};
    QTest::newRow("face") << "droit" << Emplacement{4659, 0, 4215, 6065};
    QTest::newRow("réalisateurs") << "Dataa(0)" << Emplacement{120, 360, 4095, 255};
    QTest::newRow("année") << "Dataa(1)" << Emplacement{3480, 960, 735, 255};
    QTest::newRow("durée") << "Dataa(4)" << Emplacement{2695, 960, 735, 255};
    QTest::newRow("pays") << "Comb(0)" << Emplacement{2695, 2040, 1520, 1305};
    QTest::newRow("acteurs") << "Comb(1)" << Emplacement{120, 960, 2475, 2055};
    QTest::newRow("éditeur") << "Dataa(2)" << Emplacement{120, 5760, 4095, 255};
    QTest::newRow("légende éditeur") << "Lib(7)" << Emplacement{120, 5520, 4455, 240};
    QTest::newRow("histoire") << "Dataa(5)" << Emplacement{120, 3360, 4095, 2160};
    QTest::newRow("légende du papier") << "TPapier" << Emplacement{120, 0, 10815, 330};
    QTest::newRow("bouton d'impression") << "Impr2" << Emplacement{10935, 50, 615, 615};
    QTest::newRow("bascule DVD/VHS") << "Dividi" << Emplacement{10935, 1280, 615, 615};
    QTest::newRow("options DVD/VHS") << "DvdVhs(1)" << Emplacement{28800, 255, 975, 255};
    QTest::newRow("saisie K7") << "FondSaisie" << Emplacement{1472, 205, 8655, 5895};
    QTest::newRow("planche K7") << "Etiquette" << Emplacement{1352, 2, 8895, 6300};
    QTest::newRow("choix d'étiquette") << "Etiq" << Emplacement{3992, 5930, 3615, 375};
    QTest::newRow("jaquette CD") << "VCD" << Emplacement{120, 706, 10745, 4892};
    QTest::newRow("dos du CD") << "cacheGauche" << Emplacement{0, 0, 5867, 4892};
    QTest::newRow("tranche du CD") << "TitreVCD(0)" << Emplacement{5633, 0, 234, 4892};
    QTest::newRow("contour de tranche") << "Shape4" << Emplacement{0, 0, 234, 4892};
    QTest::newRow("face du CD") << "cercle" << Emplacement{5867, 0, 4878, 4892};
    QTest::newRow("genres du CD") << "Dataa(10)" << Emplacement{3938, 1440, 1695, 375};
    QTest::newRow("année du CD") << "Dataa(9)" << Emplacement{4858, 960, 735, 255};
    QTest::newRow("éditeur du CD") << "Dataa(7)" << Emplacement{1365, 4652, 4268, 240};
    QTest::newRow("acteurs du CD") << "Comb(3)" << Emplacement{480, 960, 3428, 1455};
    QTest::newRow("histoire du CD") << "Dataa(6)" << Emplacement{480, 2640, 5153, 2012};
}

void TestDisposition::pageBasseEtLarge()
{
    QFETCH(QString, nom);
    QFETCH(Emplacement, place);
    const Emplacements p = disposer({12000, 7200});
    QCOMPARE(p.value(nom), place);
    // The preview sheet fills the bars' inside; its place follows the offsets.
    QCOMPARE(p.value("Feuille2").largeur, 4235);
    QCOMPARE(p.value("Feuille2").hauteur, 5693);
}

// 9000 x 12000 twips: a page 11505 high (over 7000) with a sheet frame limited by the room
// beside the lists.
void TestDisposition::pageHauteEtEtroite_data()
{
    colonnes();
    QTest::newRow("page") << "FondCentre" << Emplacement{0, 0, 9000, 11505};
    QTest::newRow("catégories") << "LImp" << Emplacement{0, 345, 6000, 5147};
    QTest::newRow("titre des références") << "TitrePapier" << Emplacement{0, 5612, 6000, 225};
    QTest::newRow("cadre de la feuille") << "SSFrame2" << Emplacement{6240, 120, 2120, 2787};
    QTest::newRow("cadre intérieur") << "CadreMarges" << Emplacement{142, 150, 1836, 2487};
    // The box as tall as the frame would run far under the buttons: it is drawn as wide as
    // the room left of them, in its proportions, centred in height.
    QTest::newRow("jaquette DVD") << "DVD" << Emplacement{240, 2964, 7575, 5176};
    QTest::newRow("barre droite") << "SG(2)" << Emplacement{8274, 160, 86, 2787};
}

void TestDisposition::pageHauteEtEtroite()
{
    QFETCH(QString, nom);
    QFETCH(Emplacement, place);
    QCOMPARE(disposer({9000, 12000}).value(nom), place);
}

void TestDisposition::dvdPuisVhs()
{
    const Emplacements vhs = disposer({12000, 7200}, true);
    QCOMPARE(vhs.value("DVD"), (Emplacement{240, 120, 9306, 6065}));
    QCOMPARE(vhs.value("Centre"), (Emplacement{4215, 10, 875, 6045}));
    // The front keeps its width: the box widens by the spine.
    QCOMPARE(vhs.value("droit"), (Emplacement{5090, 0, 4215, 6065}));
    QCOMPARE(vhs.value("Photo").largeur, 4215);
}

// The page areas of common screens: the jacket's mock-up, DVD or VHS, stays clear of the
// button column at its right, in its own proportions, inside its frame.
void TestDisposition::maquetteAcoteDesBoutons_data()
{
    QTest::addColumn<QSize>("zone");
    QTest::addColumn<bool>("vhs");
    const std::pair<const char *, QSize> ecrans[] = {{"1024 x 768", QSize(15180, 9540)},
                                                     {"1280 x 1024", QSize(19020, 13380)},
                                                     {"1280 x 800", QSize(19020, 9780)},
                                                     {"1920 x 1080", QSize(28620, 14280)},
                                                     {"1600 x 1200", QSize(23820, 16380)}};
    for (const auto &[nom, zone] : ecrans) {
        QTest::newRow(qPrintable(QStringLiteral("%1, DVD").arg(QLatin1String(nom)))) << zone << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, VHS").arg(QLatin1String(nom)))) << zone << true;
    }
}

void TestDisposition::maquetteAcoteDesBoutons()
{
    QFETCH(QSize, zone);
    QFETCH(bool, vhs);
    const Emplacements p = disposer(zone, vhs);
    const Emplacement dvd = p.value("DVD");
    for (const char *bouton : {"Impr2", "ImgRecto", "Dividi", "Rectoverso"})
        QVERIFY2(dvd.droite() + 120 <= p.value(bouton).gauche, bouton);
    QVERIFY(dvd.haut >= 0);
    QVERIFY(dvd.bas() <= p.value("Frames(1)").hauteur);
    const QSize conception = CataloguePapier::Integre().taille(vhs ? "DVD:VHS" : "DVD").value_or(QSize());
    QVERIFY(qAbs(double(dvd.largeur) / dvd.hauteur - double(conception.width()) / conception.height()) < 0.002);
    QVERIFY(p.value("droit").droite() <= dvd.largeur);
}

void TestDisposition::valeursSousLeursLegendes_data() { maquetteAcoteDesBoutons_data(); }

// On both jackets the actors and the story start under their captions whatever the size,
// and end where the layout puts their ends: the actors before the next column, the story
// at the distributors.
void TestDisposition::valeursSousLeursLegendes()
{
    QFETCH(QSize, zone);
    QFETCH(bool, vhs);
    const Emplacements p = disposer(zone, vhs);
    const struct {
        const char *legende, *valeur;
    } paires[] = {{"Lib(5)", "Comb(1)"}, {"Lib(6)", "Dataa(5)"}, {"Lib(10)", "Comb(3)"}, {"Lib(9)", "Dataa(6)"}};
    for (const auto &[legende, valeur] : paires) {
        const Emplacement l = p.value(legende), v = p.value(valeur);
        QVERIFY2(v.gauche == l.gauche && v.haut == l.bas(), valeur);
        QVERIFY2(v.largeur > 0 && v.hauteur > 0, valeur);
    }
    QCOMPARE(p.value("Comb(1)").droite(), p.value("Comb(0)").gauche - 100);
    QCOMPARE(p.value("Dataa(5)").bas(), p.value("Lib(7)").haut);
    QCOMPARE(p.value("Comb(3)").droite(), p.value("Dataa(10)").gauche - 30);
    QCOMPARE(p.value("Dataa(6)").bas(), p.value("Dataa(7)").haut);
}

void TestDisposition::faceSeule()
{
    const Emplacements p = disposer({12000, 7200}, false, true);
    QCOMPARE(p.value("droit"), (Emplacement{0, 0, 8874, 6065}));
    QCOMPARE(p.value("Photo").gauche, 0);
    QCOMPARE(p.value("Photo").largeur, 8874);
}

void TestDisposition::zoneVideEtTropPetite()
{
    EntreesDisposition e;
    e.ecran = kEcran;
    const CataloguePapier &c = CataloguePapier::Integre();
    // Without a page area: the screen, with nothing taken off for the sub-toolbar.
    const Emplacements ecran = DisposerImpression(e, FormulaireImpression(c), c);
    QCOMPARE(ecran.value("FondCentre"), (Emplacement{0, 0, 28800, 16200}));
    QCOMPARE(ecran.value("Frames(0)").hauteur, 15800);
    e.zone = QSize(300, 400);
    const Emplacements petite = DisposerImpression(e, FormulaireImpression(c), c);
    QCOMPARE(petite.value("FondCentre"), (Emplacement{0, 0, 300, 0}));
    for (auto i = petite.cbegin(); i != petite.cend(); ++i)
        QVERIFY2(i->largeur >= 0 && i->hauteur >= 0, qPrintable(i.key()));
}

void TestDisposition::deuxPassesDonnentLaMemePlace()
{
    EntreesDisposition e;
    e.zone = QSize(12000, 7200);
    e.ecran = kEcran;
    const CataloguePapier &c = CataloguePapier::Integre();
    const Emplacements une = DisposerImpression(e, FormulaireImpression(c), c);
    QCOMPARE(DisposerImpression(e, une, c), une);
    // After a larger page, the same size gives the same places again.
    e.zone = QSize(20000, 11000);
    const Emplacements grande = DisposerImpression(e, une, c);
    e.zone = QSize(12000, 7200);
    QCOMPARE(DisposerImpression(e, grande, c), une);
}

QTEST_GUILESS_MAIN(TestDisposition)
#include "tst_disposition.moc"
