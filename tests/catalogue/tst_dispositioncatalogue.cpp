#include "DispositionCarte.h"
#include "DispositionCatalogue.h"

#include <QTest>

Q_DECLARE_METATYPE(RectTw)

namespace {

RectTw r(qint64 gauche, qint64 haut, qint64 largeur, qint64 hauteur) { return {gauche, haut, largeur, hauteur}; }

} // namespace

class TestDispositionCatalogue : public QObject {
    Q_OBJECT
private slots:
    void page();
    void listeBas_data();
    void listeBas();
    void carte();
    void hauteursDefilees_data();
    void hauteursDefilees();
    void galerieArtiste();
    void taillesAbsurdes_data();
    void taillesAbsurdes();
};

void TestDispositionCatalogue::page()
{
    // A 12000-twip page: columns of 3750, the tab strip at 4210, the card at 4250, 7500
    // wide, ending 250 before the right edge.
    const qint64 W = 12000, H = 8505;
    const DispositionPage d = DisposerPage(W, H, 0);
    QCOMPARE(d.colonne, qint64(3750));
    QCOMPARE(d.panelFilm.gauche, qint64(4210));
    QCOMPARE(d.ss, r(4250, 470, 7500, H - 710));
    QCOMPARE(W - d.ss.droite(), qint64(250));
    QCOMPARE(d.ss.bas(), H - 240);
    QCOMPARE(d.titreListe, r(250, 720, 3750, 255));
    QCOMPARE(d.listes[0], r(250, 975, 3750, H - 1195));
    QCOMPARE(d.listes[0].bas(), H - 220);
    QCOMPARE(d.listes[4].hauteur, H - 1695);
    QCOMPARE(d.listes[1].hauteur, (H - 1450) / 2);
    QCOMPARE(d.ombre, r(260, 975, 3760, H - 1185));
    QCOMPARE(d.nombre.droite(), qint64(3750 - 20));
    QCOMPARE(d.boutonRecherche0.droite(), qint64(3750 - 10));
    QCOMPARE(d.saisie.largeur, d.boutonRecherche0.gauche - 100);
    QCOMPARE(d.panneauRec2, r(4330, 40, 7500, kHauteurPanneauRec));
    QCOMPARE(d.boutonRecherche1.gauche, qint64(7500 - 900 - 10));
    QCOMPARE(d.saisie2, r(120, d.saisie2.haut, 7500 - 900 - 100 - 120, d.saisie2.hauteur));
    QCOMPARE(d.boutonPret, r(655, H - 595, 2940, 495));
    QCOMPARE(d.positionListeBas, -1);
    // The media list is 500 shorter, and so is the shadow while it is shown.
    const DispositionPage medias = DisposerPage(W, H, 4);
    QCOMPARE(medias.ombre.hauteur, H - 1695 + 10);
    QCOMPARE(medias.listeRec0, medias.listes[4]);
}

void TestDispositionCatalogue::listeBas_data()
{
    QTest::addColumn<int>("liste");
    QTest::addColumn<int>("position");
    QTest::addColumn<RectTw>("titre");
    QTest::addColumn<RectTw>("films");
    const qint64 H = 8505, moitie = (H - 1450) / 2;
    // Below the actors and directors: the lower half of the list column.
    QTest::newRow("actors") << 1 << 0 << r(250, 975 + moitie, 3760, 255) << r(250, 1230 + moitie, 3760, moitie + 10);
    QTest::newRow("directors") << 2 << 0 << r(250, 975 + moitie, 3760, 255) << r(250, 1230 + moitie, 3760, moitie + 10);
    // Beside the others: from C + 650, W - C - 1050 wide, 400 before the right edge.
    QTest::newRow("genres") << 3 << 1 << r(4400, 720, 7200, 255) << r(4400, 975, 7200, H - 1185);
    QTest::newRow("media") << 4 << 1 << r(4400, 720, 7200, 255) << r(4400, 975, 7200, H - 1185);
    QTest::newRow("types") << 5 << 1 << r(4400, 720, 7200, 255) << r(4400, 975, 7200, H - 1185);
}

void TestDispositionCatalogue::listeBas()
{
    QFETCH(int, liste);
    QFETCH(int, position);
    QFETCH(RectTw, titre);
    QFETCH(RectTw, films);
    const DispositionPage d = DisposerPage(12000, 8505, liste);
    QCOMPARE(d.positionListeBas, position);
    QCOMPARE(d.titreListeBas, titre);
    QCOMPARE(d.listeFilmsBas, films);
    QCOMPARE(d.listeRec1, films);
    QCOMPARE(d.nombreBas.droite(), titre.droite() - 50);
    QCOMPARE(d.nombreBas.haut, titre.haut + 20);
}

void TestDispositionCatalogue::carte()
{
    const DispositionCarte d = DisposerCarte(7500, 7795, 2);
    // Collection and genre share their row equally and end 500 before the edge.
    QCOMPARE(d.zone(QStringLiteral("Coll")).largeur, qint64(2100));
    QCOMPARE(d.zone(QStringLiteral("Coll")).gauche, d.zone(QStringLiteral("LColl")).droite() + 100);
    QCOMPARE(d.zone(QStringLiteral("LGenre")).gauche, d.zone(QStringLiteral("Coll")).droite() + 150);
    QCOMPARE(d.zone(QStringLiteral("Genre")).droite(), qint64(7000));
    // Original title up to the rating bar, which stands 400 from the edge.
    QCOMPARE(d.zone(QStringLiteral("TOriginal")).gauche, d.zone(QStringLiteral("L(6)")).droite() + 50);
    QCOMPARE(d.zone(QStringLiteral("TOriginal")).droite(), d.zone(QStringLiteral("Qualite")).gauche - 50);
    QCOMPARE(d.zone(QStringLiteral("Qualite")).droite(), qint64(7100));
    for (const char *nom : {"Realis", "Acteurs", "Hist", "Infos"})
        QCOMPARE(d.zone(QLatin1String(nom)).largeur, qint64(6950));
    // Duration above year, "min" 50 after the duration; countries up to the year's caption.
    const RectTw annee = d.zone(QStringLiteral("Annee")), duree = d.zone(QStringLiteral("Duree"));
    QCOMPARE(annee.droite(), qint64(7100));
    QCOMPARE(duree.gauche, annee.gauche);
    QCOMPARE(d.zone(QStringLiteral("L(7)")).gauche, duree.droite() + 50);
    QCOMPARE(d.zone(QStringLiteral("LDuree")).droite(), duree.gauche - 150);
    QCOMPARE(d.zone(QStringLiteral("LAnnee")).gauche, d.zone(QStringLiteral("LDuree")).gauche);
    QCOMPARE(d.zone(QStringLiteral("Pays")).droite(), d.zone(QStringLiteral("LAnnee")).gauche - 150);
    QCOMPARE(d.zone(QStringLiteral("Costumier")).largeur, qint64(6900));
    // Links, trailers and music.
    QCOMPARE(d.zone(QStringLiteral("B_Actions(5)")).largeur, qint64(7180));
    QCOMPARE(d.zone(QStringLiteral("LiensFilm(1)")).largeur, qint64(7180 - 450));
    QCOMPARE(d.zone(QStringLiteral("LiensFilm(0)")).gauche, qint64(160));
    QCOMPARE(d.zone(QStringLiteral("B_A(3)")).largeur, qint64(7180 - 400 - 40));
    QCOMPARE(d.zone(QStringLiteral("B_AFilm(2)")).gauche, d.zone(QStringLiteral("B_A(2)")).droite() + 30);
    QCOMPARE(d.zone(QStringLiteral("Musique(1)")).largeur, d.zone(QStringLiteral("B_A(0)")).largeur - 80);
    // Covers: the frame keeps its 6360 x 3400 proportion; two cells side by side.
    QCOMPARE(d.zone(QStringLiteral("PanneauPhotoFilm")), r(150, 150, 6950, 6950 * 3400 / 6360));
    QCOMPARE(d.zone(QStringLiteral("Cadre2(0)")), r(120, 240, 3295, 3715 - 480));
    QCOMPARE(d.zone(QStringLiteral("Cadre2(1)")), r(3535, 240, 3295, 3715 - 480));
    QCOMPARE(d.zone(QStringLiteral("CadreGal")), r(150, 3965, 6950, 3715 / 2 + 600));
    QCOMPARE(d.hauteurInfoGalerie, qint64(3965 + 2457 + 200));
    // Technical data.
    QCOMPARE(d.zone(QStringLiteral("Nom")).droite(), qint64(7100));
    QCOMPARE(d.zone(QStringLiteral("Standard")).gauche, d.zone(QStringLiteral("LStandard")).gauche);
    QCOMPARE(d.zone(QStringLiteral("Couleur")).droite(), d.zone(QStringLiteral("LStandard")).gauche - 200);
    QCOMPARE(d.zone(QStringLiteral("FCinema")).largeur, d.zone(QStringLiteral("FVideo")).largeur);
    // Artist information: two columns for the biography and the observations.
    QCOMPARE(d.zone(QStringLiteral("Biog")).largeur, qint64(3500));
    QCOMPARE(d.zone(QStringLiteral("Obs")).gauche, qint64(300 + 3500));
    QCOMPARE(d.zone(QStringLiteral("Biog")).bas(), qint64(7795 - 200));
    QCOMPARE(d.zone(QStringLiteral("Cadre(1)")).largeur, d.zone(QStringLiteral("Cadre2(1)")).largeur);
}

void TestDispositionCatalogue::hauteursDefilees_data()
{
    QTest::addColumn<int>("onglet");
    QTest::addColumn<QString>("page");
    QTest::addColumn<qint64>("ajout");
    QTest::newRow("film page") << 0 << QStringLiteral("InfoFilm") << qint64(0);
    QTest::newRow("medium (other container)") << 1 << QStringLiteral("InfoDivers") << qint64(500);
    QTest::newRow("links") << 2 << QStringLiteral("InfoLiens") << qint64(500);
    QTest::newRow("crew") << 3 << QStringLiteral("InfoDivers") << qint64(500);
    QTest::newRow("photos") << 4 << QStringLiteral("InfoGalerie") << qint64(500);
}

void TestDispositionCatalogue::hauteursDefilees()
{
    QFETCH(int, onglet);
    QFETCH(QString, page);
    QFETCH(qint64, ajout);
    const DispositionCarte d = DisposerCarte(7500, 7795, 2);
    QCOMPARE(HauteurDefilee(d, onglet), d.zone(page).bas() + ajout);
    // The last crew row can be scrolled into view.
    QVERIFY(HauteurDefilee(d, 3) > d.zone(QStringLiteral("Costumier")).bas());
}

void TestDispositionCatalogue::galerieArtiste()
{
    const DispositionCarte maximisee = DisposerCarte(7500, 7795, 2);
    QCOMPARE(maximisee.zone(QStringLiteral("GalerieArtiste")), r(150, 3965, 7100, 2457));
    const DispositionCarte normale = DisposerCarte(7500, 7795, 0);
    QCOMPARE(normale.zone(QStringLiteral("GalerieArtiste")), r(150, 3665, 7100, 7795 - 3665 - 150));
    // Tracks and subtitles: one empty button at least; the tab scrolls past the last one.
    const DispositionPistes p = DisposerPistes(maximisee, 3, 0);
    QCOMPARE(int(p.pistes.size()), 3);
    QCOMPARE(int(p.sousTitres.size()), 1);
    QCOMPARE(p.pistes[1].haut, p.pistes[0].bas() + 50);
    QCOMPARE(p.lPiste.haut, maximisee.zone(QStringLiteral("Fichiers(0)")).bas() + 200);
    QCOMPARE(p.hauteurDefilee, p.pistes[2].bas() + 500);
}

void TestDispositionCatalogue::taillesAbsurdes_data()
{
    QTest::addColumn<qint64>("largeur");
    QTest::addColumn<qint64>("hauteur");
    QTest::newRow("tiny") << qint64(10) << qint64(10);
    QTest::newRow("negative") << qint64(-5000) << qint64(-1);
    QTest::newRow("absurd") << qint64(9000000000) << qint64(9000000000);
    QTest::newRow("narrow and tall") << qint64(3000) << qint64(40000);
}

void TestDispositionCatalogue::taillesAbsurdes()
{
    QFETCH(qint64, largeur);
    QFETCH(qint64, hauteur);
    auto valide = [](const RectTw &z) { return z.largeur >= 0 && z.hauteur >= 0 && z.largeur <= kTailleMaximale; };
    for (int liste = 0; liste < 6; ++liste) {
        const DispositionPage d = DisposerPage(largeur, hauteur, liste);
        for (const RectTw &z : {d.titreListe, d.nombre, d.panneauRec, d.boutonRecherche0, d.saisie, d.listeRec0,
                                d.ombre, d.titreListeBas, d.nombreBas, d.listeFilmsBas, d.panelFilm, d.ss,
                                d.panneauRec2, d.boutonRecherche1, d.saisie2, d.boutonPret})
            QVERIFY(valide(z));
        for (const RectTw &z : d.listes)
            QVERIFY(valide(z));
        const DispositionCarte c = DisposerCarte(d.ss.largeur, d.ss.hauteur, 0);
        for (const auto &[nom, z] : c.zones)
            QVERIFY2(valide(z), qPrintable(nom));
    }
}

QTEST_APPLESS_MAIN(TestDispositionCatalogue)
#include "tst_dispositioncatalogue.moc"
