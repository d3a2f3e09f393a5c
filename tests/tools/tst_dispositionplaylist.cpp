/*
 * Checks the layout of the playlist page, computed in twips from a page size, and the stacking of
 * the file rows. The functions take sizes and return zones, so no window is needed. Most
 * expectations tie one zone to its neighbour, so a zone moved alone breaks a check.
 */
#include "DispositionPlaylist.h"

#include <QTest>

class TestDispositionPlaylist : public QObject {
    Q_OBJECT
private slots:
    void page();
    void petitePage();
    void lignesDeFichiers();
};

void TestDispositionPlaylist::page()
{
    // A page of 18000 x 12000 twips: columns of ((18000 - 1080) \ 5) x 2 = 6768.
    const DispositionPlaylist d = DisposerPlaylist(18000, 12000);
    QCOMPARE(d.liste.largeur, 6768);
    QCOMPARE(d.cadre.largeur, 6768);
    // The product comes before the division: 6768 * 4215 / 3615 gives 7891, whereas 4215 / 3615
    // alone would be cut to 1.
    QCOMPARE(d.cadre.hauteur, 6768 * 4215 / 3615);
    QCOMPARE(d.cadre.bas(), 12000 - 360);
    // With a frame 7891 high, the list gets 12000 - 7891 - 1080 = 3029. It ends at 3389 and the
    // frame starts at 3749.
    QCOMPARE(d.liste, (ZoneTw{360, 360, 6768, 12000 - d.cadre.hauteur - 3 * 360}));
    // 360 between the list and the frame.
    QCOMPARE(d.cadre.haut - d.liste.bas(), 360);
    QCOMPARE(d.titrePlaylist, (ZoneTw{360, 360 - kHauteurTitres, 6768, kHauteurTitres}));
    // The second column starts at 7488 and takes the remaining 10152, which brings its right edge
    // to 17640.
    QCOMPARE(d.titreFichiers, (ZoneTw{2 * 360 + 6768, 360 - kHauteurTitres, 18000 - 3 * 360 - 6768, kHauteurTitres}));
    QCOMPARE(d.ss, (ZoneTw{d.titreFichiers.gauche, 360, d.titreFichiers.largeur, d.liste.hauteur}));
    QCOMPARE(d.frameVideo, (ZoneTw{d.ss.gauche, d.cadre.haut, d.ss.largeur, d.cadre.hauteur}));
    QCOMPARE(d.listeDrive.haut, d.frameVideo.bas() + 10);
    // The two offsets of 10 cancel out: drive1 starts level with the bottom of frameVideo, and
    // listeDrive 10 lower.
    QCOMPARE(d.drive1.haut, d.listeDrive.haut - 10);
    QCOMPARE(d.drive1.gauche, d.listeDrive.droite());
    QCOMPARE(d.drive1.droite(), d.ss.droite());
    // Right edges of the two columns: 360 from the page's right edge.
    QCOMPARE(d.ss.droite(), 18000 - 360);

    // The player between the four strips, "Agrandir" centred on the lower strip.
    const qint64 fw = d.frameVideo.largeur, fh = d.frameVideo.hauteur;
    // From here the zones are relative to frameVideo, not to the page: the top strip starts at 0,
    // 0 and the bottom strip ends at fh.
    QCOMPARE(d.videoTop, (ZoneTw{0, 0, fw, kHauteurVideoTop}));
    QCOMPARE(d.videoBottom.bas(), fh);
    QCOMPARE(d.videoRight.droite(), fw);
    QCOMPARE(d.videoMedia, (ZoneTw{kLargeurVideoCote, kHauteurVideoTop, fw - 2 * kLargeurVideoCote,
                                   fh - kHauteurVideoTop - kHauteurVideoBottom}));
    QCOMPARE(d.maxim.haut, d.videoBottom.haut);
    QCOMPARE(d.maxim.gauche, (fw - kLargeurMaxim) / 2);
}

void TestDispositionPlaylist::petitePage()
{
    // Nothing gets a negative size on a tiny page.
    const DispositionPlaylist d = DisposerPlaylist(600, 400);
    for (const ZoneTw &z :
         {d.liste, d.cadre, d.titrePlaylist, d.titreFichiers, d.ss, d.frameVideo, d.listeDrive, d.drive1, d.videoMedia})
        QVERIFY(z.largeur >= 0 && z.hauteur >= 0);
    QVERIFY(EnPixels(ZoneTw{0, 0, -30, -15}).isEmpty());
}

void TestDispositionPlaylist::lignesDeFichiers()
{
    // Rows start at 100 and follow each other every kHauteurLF + 100. The width of 9000 places the
    // buttons, whose right edge stays 300 short of it.
    const FichiersPlaces places = PlacerFichiers(3, 9000);
    QCOMPARE(places.lignes.size(), 3);
    QCOMPARE(places.lignes[0].libelle.haut, 100);
    QCOMPARE(places.lignes[1].libelle.haut, 100 + kHauteurLF + 100);
    QCOMPARE(places.lignes[2].libelle.haut, 100 + 2 * (kHauteurLF + 100));
    for (const LigneFichierPlaylist &l : places.lignes) {
        QCOMPARE(l.bouton.haut, l.libelle.haut - 20);
        QCOMPARE(l.bouton.droite(), 9000 - 300);
    }
    // The scrolled height is taken from the last row's button, plus the same 100 that separates
    // the rows.
    QCOMPARE(places.hauteurDefilee, places.lignes[2].bouton.bas() + 100);
    // Row 0 always exists.
    QCOMPARE(PlacerFichiers(0, 9000).lignes.size(), 1);
}

QTEST_GUILESS_MAIN(TestDispositionPlaylist)
#include "tst_dispositionplaylist.moc"
