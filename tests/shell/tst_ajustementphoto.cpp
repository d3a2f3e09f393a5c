/*
 * Checks how a picture is fitted into a frame, how picture files are read and which placeholder
 * stands in for a missing photo. The fitting test is a table: each row gives a variant, a frame
 * and a picture size, and the rectangle ReafficherPhoto must return. The variants differ in
 * margin, in whether small pictures are enlarged, in rounding and in whether the frame's position
 * is added. The two other tests write their own files in a temporary program folder.
 */
#include "AjustementPhoto.h"
#include "DossierProgramme.h"
#include "OutilsTest.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Both types must be known to the meta-type system to serve as data columns.
Q_DECLARE_METATYPE(VarianteAjustement)
Q_DECLARE_METATYPE(RectTwips)

class TestAjustementPhoto : public QObject {
    Q_OBJECT
private slots:
    void ajustement_data()
    {
        QTest::addColumn<VarianteAjustement>("variante");
        QTest::addColumn<RectTwips>("cadre");
        QTest::addColumn<double>("largeur");
        QTest::addColumn<double>("hauteur");
        QTest::addColumn<RectTwips>("attendu");

        // Two frames of equal size, one at the origin and one moved, show whether a variant adds
        // the frame's position.
        const RectTwips cadre{0, 0, 3000, 2000};
        const RectTwips cadrePlace{500, 300, 3000, 2000};
        // Kept at 200 x 100 and centred: (3000 - 200) / 2 = 1400 and (2000 - 100) / 2 = 950.
        QTest::newRow("petite, capture: naturelle, centrée")
            << kAjustementWebCreator << cadre << 200.0 << 100.0 << RectTwips{1400, 950, 200, 100};
        // Enlarged to the frame less 100: width 2900, height 2900 x 100 / 200 = 1450, top (2000 -
        // 1450) / 2 = 275.
        QTest::newRow("petite, catalogue: étirée")
            << kAjustementCatalogue << cadre << 200.0 << 100.0 << RectTwips{50, 275, 2900, 1450};
        // The width comes from the full height, 2000 / 4 = 500, and the margin is then taken from
        // the height alone, giving 1900. The shape is therefore not kept exactly.
        QTest::newRow("haute: marge sur la hauteur")
            << kAjustementWebCreator << cadre << 1000.0 << 4000.0 << RectTwips{1250, 50, 500, 1900};
        // (2000 - 725) / 2 is 637.5, and the half is dropped.
        QTest::newRow("large: reste de la moitié perdu")
            << kAjustementCatalogue << cadre << 4000.0 << 1000.0 << RectTwips{50, 637, 2900, 725};
        // The same fit as above, moved by the frame: 50 + 500 = 550 and 637 + 300 = 937.
        QTest::newRow("catalogue: position du cadre ajoutée")
            << kAjustementCatalogue << cadrePlace << 4000.0 << 1000.0 << RectTwips{550, 937, 2900, 725};
        QTest::newRow("capture: relative au cadre")
            << kAjustementWebCreator << cadrePlace << 4000.0 << 1000.0 << RectTwips{50, 637, 2900, 725};
        // A margin of 10 in all gives 2990 wide and 2990 / 4 = 747.5 high; the half is kept here.
        QTest::newRow("scanner: marge 10, moitié exacte")
            << kAjustementScanner << cadrePlace << 4000.0 << 1000.0 << RectTwips{505, 926, 2990, 747.5};
        QTest::newRow("scanner: petite étirée")
            << kAjustementScanner << cadre << 200.0 << 100.0 << RectTwips{5, 252.5, 2990, 1495};
        // A picture without size yields a rectangle without size at the frame's corner, with no
        // division by zero.
        QTest::newRow("image vide") << kAjustementCatalogue << cadrePlace << 0.0 << 0.0 << RectTwips{500, 300, 0, 0};
        QTest::newRow("cadre vide") << kAjustementWebCreator << RectTwips{10, 10, 0, 0} << 300.0 << 200.0
                                    << RectTwips{0, 0, 0, 0};
        // 60 - 100 is negative, and the result must be an empty rectangle rather than a negative
        // size.
        QTest::newRow("cadre plus petit que la marge")
            << kAjustementCatalogue << RectTwips{0, 0, 60, 40} << 300.0 << 100.0 << RectTwips{0, 0, 0, 0};
        const RectTwips cadreDesigner{1000, 500, 3000, 2000};
        // The print margin is 150: 3000 - 150 = 2850 wide, 2850 / 4 = 712.5 high, left 1000 + 75 =
        // 1075.
        QTest::newRow("impression: large")
            << kAjustementImpression << cadreDesigner << 4000.0 << 1000.0 << RectTwips{1075, 1144, 2850, 712.5};
        // Width (2000 - 50) / 4 = 487.5, but height 2000 - 150 = 1850.
        QTest::newRow("impression: haute, largeur sur la hauteur moins 50")
            << kAjustementImpression << cadreDesigner << 1000.0 << 4000.0 << RectTwips{2256, 575, 487.5, 1850};
        // Equal shapes follow the wide rule: 2850 x 2 / 3 = 1900 high, where the tall rule would
        // give 1850.
        QTest::newRow("impression: même forme que le cadre")
            << kAjustementImpression << cadreDesigner << 3000.0 << 2000.0 << RectTwips{1075, 550, 2850, 1900};
        QTest::newRow("impression: image vide")
            << kAjustementImpression << cadreDesigner << 0.0 << 0.0 << RectTwips{1000, 500, 0, 0};
        QTest::newRow("impression: cadre de 50 de large")
            << kAjustementImpression << RectTwips{1000, 500, 50, 2000} << 300.0 << 200.0 << RectTwips{1000, 500, 0, 0};
    }
    void ajustement()
    {
        QFETCH(VarianteAjustement, variante);
        QFETCH(RectTwips, cadre);
        QFETCH(double, largeur);
        QFETCH(double, hauteur);
        QFETCH(RectTwips, attendu);
        const RectTwips obtenu = ReafficherPhoto(cadre, largeur, hauteur, variante);
        // Fields are compared one by one so that a failure names the one that differs.
        QCOMPARE(obtenu.gauche, attendu.gauche);
        QCOMPARE(obtenu.haut, attendu.haut);
        QCOMPARE(obtenu.largeur, attendu.largeur);
        QCOMPARE(obtenu.hauteur, attendu.hauteur);
    }

    // Only regular files are read; what is not a picture gives nothing.
    void lecture()
    {
        EnvironnementTest env;
        QDir().mkpath(env.dossierProgramme());
        const QString dossier = env.dossierProgramme();
        QImage grande(4000, 3000, QImage::Format_RGB32);
        grande.fill(Qt::red);
        QVERIFY(grande.save(dossier + "/grande.jpg", "JPEG"));
        // The second argument bounds the image held in memory, while tailleNaturelle must still
        // report the size in the file.
        const ImageLue reduite = LireImage(dossier + "/grande.jpg", QSize(400, 400));
        QVERIFY(reduite.ok());
        QCOMPARE(reduite.tailleNaturelle, QSize(4000, 3000));
        QVERIFY(reduite.image.width() <= 400 && reduite.image.height() <= 400);

        // A .jpg name on plain text must not be enough to pass for a picture.
        QFile texte(dossier + "/faux.jpg");
        QVERIFY(texte.open(QIODevice::WriteOnly));
        texte.write("pas une image");
        texte.close();
        QVERIFY(!LireImage(dossier + "/faux.jpg").ok());
        QVERIFY(!LireImage(dossier).ok());
        QVERIFY(!LireImage(dossier + "/absente.jpg").ok());
        QVERIFY(!LireImage(QStringLiteral("  ")).ok());
    }

    // The placeholder is found whatever its case, and drawn when it is missing.
    void pasPhoto()
    {
        EnvironnementTest env;
        QDir().mkpath(env.dossierProgramme());
        const DossierProgramme dossier(env.dossierProgramme());
        // The folder is not seeded, so no placeholder file exists yet and the drawn one is
        // returned.
        QCOMPARE(ImagePasPhoto(dossier).size(), DessinerPasPhoto().size());
        // A size of 20 x 10 tells the file apart from the drawn placeholder.
        QImage bleue(20, 10, QImage::Format_RGB32);
        bleue.fill(Qt::blue);
        QVERIFY(bleue.save(env.dossierProgramme() + "/NoPhoto.JPG", "JPEG"));
        QCOMPARE(ImagePasPhoto(dossier).size(), QSize(20, 10));
        QVERIFY(QFile::exists(DossierLivreTest() + "/nophoto.jpg"));
    }
};

QTEST_MAIN(TestAjustementPhoto)
#include "tst_ajustementphoto.moc"
