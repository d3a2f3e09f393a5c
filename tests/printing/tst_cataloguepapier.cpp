/*
 * Pins down the built-in paper catalogue: categories, sheet references, print zones, print jobs
 * per kind of sheet and design measurements. The expected values are written out here, so a change
 * in the catalogue's data has to be repeated in these tables. The links between parts are tested
 * as well: a reference points to its category by number, and its kind together with a mode leads
 * to the captures to print. The last test feeds small texts to the parser and checks that errors
 * name the right line.
 */
#include "CataloguePapier.h"
#include "GenrePapierEssai.h"

#include <QTest>

// Lets a zone be a column of a data table; it has to stand before the first use of the type in
// addColumn or QFETCH.
Q_DECLARE_METATYPE(ZoneImpression)

class TestCataloguePapier : public QObject {
    Q_OBJECT
private slots:
    void categories();
    void references_data();
    void references();
    void textesDesElements();
    void feuilleEtGenreParDefaut();
    void zones_data();
    void zones();
    void chaqueEmplacementDansLesDeuxModes();
    void impressions_data();
    void impressions();
    void contoursEtTailles();
    void ligneMalFormee_data();
    void ligneMalFormee();

private:
    // The tests read the same built-in catalogue through this shorthand and cannot change it,
    // since the reference is const.
    const CataloguePapier &c() { return CataloguePapier::Integre(); }
};

void TestCataloguePapier::categories()
{
    const QStringList attendues = {"Etiquettes et Jaquettes pour Cdrom", "Etiquettes et Jaquettes pour DVD et VHS",
                                   "Etiquettes pour cassette vidéo", "Livret pour Cdrom", "Pochette pour Cdrom"};
    // The count is checked first: a failed QCOMPARE leaves the function, so the loop never indexes
    // past the end.
    QCOMPARE(c().categories().size(), 5);
    for (int i = 0; i < 5; ++i) {
        // Categories are numbered from 1, one more than their place in the list; this is the
        // number that references carry.
        QCOMPARE(c().categories()[i].index, i + 1);
        QCOMPARE(c().categories()[i].texte, attendues[i]);
    }
}

void TestCataloguePapier::references_data()
{
    QTest::addColumn<QString>("cle");
    QTest::addColumn<int>("categorie");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("legende");
    QTest::addColumn<GenrePapier>("genre");
    QTest::addColumn<QString>("reglageMode");
    using G = GenrePapier;
    // Stands for a sheet without a setting that stores its print mode. In this table only A5085
    // and A5062 have one.
    const QString aucun;
    QTest::newRow("A5014") << "A5014" << 1 << "Jaquettes pour Boitiers CD"
                           << "Jaquettes pour Boitiers CD" << G::JaquetteCd << aucun;
    QTest::newRow("A5046") << "A5046" << 1 << "Jaquettes Boitiers CD Qualité Photo"
                           << "Jaquettes Boitiers CD Qualité Photo" << G::JaquetteCd << aucun;
    QTest::newRow("A5015") << "A5015" << 1 << "Etiquettes CD Opaques"
                           << "Etiquettes CD Opaques" << G::EtiquetteCd << aucun;
    QTest::newRow("A5023") << "A5023" << 1 << "Etiquettes CD - HD 4800 dpi"
                           << "Etiquettes CD - HD 4800 dpi" << G::EtiquetteCd << aucun;
    QTest::newRow("A5024") << "A5024" << 1 << "Etiquettes CD Argent Haute Qualité"
                           << "Etiquettes CD Argent Haute Qualité" << G::EtiquetteCd << aucun;
    QTest::newRow("A5025") << "A5025" << 1 << "Etiquettes CD Extra Larges"
                           << "Etiquettes CD Extra Larges" << G::EtiquetteCdPetitTrou << aucun;
    // The trailing blank belongs to the data, in both the description and the caption; trimming it
    // would break the length of 58 checked in textesDesElements.
    QTest::newRow("A5040") << "A5040" << 1 << "Etiquettes CD Extra Larges Qualité Photo "
                           << "Etiquettes CD Extra Larges Qualité Photo " << G::EtiquetteCdPetitTrou << aucun;
    QTest::newRow("A5048") << "A5048" << 1 << "Etiquettes CD Qualité Photo"
                           << "Etiquettes CD Qualité Photo" << G::EtiquetteCd << aucun;
    QTest::newRow("A5082") << "A5082" << 1 << "Etiquettes CD Spécial Laser"
                           << "Etiquettes CD Spécial Laser" << G::EtiquetteCd << aucun;
    QTest::newRow("A5085") << "A5085" << 2 << "DVD - Boitiers, Jaquettes, Etiquette CD"
                           << "DVD - Boitiers, Jaquettes, Etiquette CD" << G::FeuilleDvdVhs << "DVD\\EtiquetteDVD";
    // Description and caption differ here by one capital ("Boitiers", "boitiers"), which is why
    // they are separate columns.
    QTest::newRow("A5059") << "A5059" << 2 << "Jaquettes pour Boitiers DVD Photo"
                           << "Jaquettes pour boitiers DVD Photo" << G::JaquetteDvdPhoto << aucun;
    QTest::newRow("A5070") << "A5070" << 3 << "Etiquettes pour Cassette Vidéo"
                           << "Etiquettes pour Cassette Vidéo" << G::EtiquettesK7 << aucun;
    QTest::newRow("A5062") << "A5062" << 4 << "Livrets et Jaquettes pour Boitiers CD"
                           << "Livrets et Jaquettes pour Boitiers CD" << G::LivretCd << "DVD\\EtiquetteDVDLivret";
    QTest::newRow("A5088") << "A5088" << 5 << "Pochettes CD"
                           << "Pochettes CD" << G::PochetteCd << aucun;
}

void TestCataloguePapier::references()
{
    QFETCH(QString, cle);
    QFETCH(int, categorie);
    QFETCH(QString, description);
    QFETCH(QString, legende);
    QFETCH(GenrePapier, genre);
    QFETCH(QString, reglageMode);
    QCOMPARE(c().references().size(), 14);
    const ReferencePapier *r = c().reference(cle);
    // Leaves the test when the key is unknown, so the pointer is not followed while null.
    QVERIFY(r);
    QCOMPARE(r->categorie, categorie);
    QCOMPARE(r->description, description);
    QCOMPARE(r->legende, legende);
    QCOMPARE(r->genre, genre);
    // The direct lookup by key must agree with the field of the reference found above.
    QCOMPARE(c().genre(cle), genre);
    QCOMPARE(r->reglageMode, reglageMode);
    // Listed in the table's order within their category.
    QVERIFY(c().referencesDe(categorie).contains(*r));
}

void TestCataloguePapier::textesDesElements()
{
    for (const ReferencePapier &r : c().references()) {
        // The list text is the key without its letter (4), 13 blanks, then the description,
        // usually padded to 40: 4 + 13 + 40 = 57. The 41 characters of A5040 are not cut, giving
        // 58, and the 33 of A5059 get no padding, giving 50.
        const int attendue = r.cle == "A5040" ? 58 : r.cle == "A5059" ? 50 : 57;
        QCOMPARE(r.texteElement().size(), attendue);
        QVERIFY(r.texteElement().startsWith(r.cle.mid(1) + QString(13, ' ') + r.description));
    }
    // "Pochettes CD" has 12 characters, so 28 blanks fill it up to 40.
    QCOMPARE(c().reference("A5088")->texteElement(), "5088" + QString(13, ' ') + "Pochettes CD" + QString(28, ' '));
    QStringList ordre;
    for (const ReferencePapier &r : c().referencesDe(1))
        ordre << r.cle;
    // The order is that of the table, not of the numbers: A5046 comes before A5015.
    QCOMPARE(ordre, QStringList({"A5014", "A5046", "A5015", "A5023", "A5024", "A5025", "A5040", "A5048", "A5082"}));
    QCOMPARE(c().referencesDe(2).first().cle, "A5085");
}

void TestCataloguePapier::feuilleEtGenreParDefaut()
{
    QCOMPARE(c().feuilleMm(), QSizeF(210, 297));
    QCOMPARE(c().genre(""), GenrePapier::EtiquetteCd);
    // An unknown key still gets a usable kind, the CD label, whereas reference() returns null for
    // it. Code that must tell the two cases apart has to ask reference().
    QCOMPARE(c().genre("A9999"), GenrePapier::EtiquetteCd);
    QVERIFY(!c().reference("A9999"));
}

void TestCataloguePapier::zones_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("variante");
    QTest::addColumn<ZoneImpression>("zone");
    QTest::newRow("jaquette DVD") << "1"
                                  << "dvd" << ZoneImpression{10, 17, 273, 182};
    // The last two numbers, 297 and 210, are the sheet's own size turned to landscape.
    QTest::newRow("jaquette VHS") << "1"
                                  << "vhs" << ZoneImpression{1, 1, 297, 210};
    // The type alone does not settle the zone: type 2 gives three different ones here, chosen by
    // the variant.
    QTest::newRow("étiquette CD haute") << "2"
                                        << "etiquette-haut" << ZoneImpression{40, 11, 119.5, 119.5};
    QTest::newRow("étiquette CD basse") << "2"
                                        << "etiquette-bas" << ZoneImpression{40, 159, 119.5, 119.5};
    QTest::newRow("face de jaquette CD") << "2"
                                         << "jaquette" << ZoneImpression{54.5, 17, 122, 121};
    QTest::newRow("face K7 texte 6") << "3"
                                     << "6" << ZoneImpression{20, 140, 72, 41};
    QTest::newRow("face K7 texte 10") << "3"
                                      << "10" << ZoneImpression{108, 188.5, 72, 41};
    QTest::newRow("tranche K7 texte 5") << "4"
                                        << "5" << ZoneImpression{28, 113.5, 145, 21};
    QTest::newRow("dos haut du livret") << "5"
                                        << "jaquette-haut" << ZoneImpression{25, 23, 150, 118};
    QTest::newRow("dos bas du livret") << "5"
                                       << "jaquette-bas" << ZoneImpression{25, 150, 150, 118};
    QTest::newRow("dos de jaquette CD") << "5"
                                        << "autre" << ZoneImpression{25, 148, 150, 118};
    QTest::newRow("livret droite") << "6"
                                   << "" << ZoneImpression{146, 40, 120, 120};
    // The two halves of the booklet meet without a gap: 26 + 120 = 146, where the right half
    // starts. The sleeve below does the same with 23 + 122.5 = 145.5.
    QTest::newRow("livret gauche") << "7"
                                   << "" << ZoneImpression{26, 40, 120, 120};
    QTest::newRow("pochette droite") << "8"
                                     << "" << ZoneImpression{145.5, 40, 122.5, 125.5};
    QTest::newRow("pochette gauche") << "9"
                                     << "" << ZoneImpression{23, 40, 122.5, 125.5};
    // The picture zone of slot 5 is wider than its text zone by 2 on each side: it runs from 26 to
    // 175, the text from 28 to 173.
    QTest::newRow("tranche K7 image 5") << "image"
                                        << "5" << ZoneImpression{26, 113.5, 149, 21};
    QTest::newRow("face K7 image 8") << "image"
                                     << "8" << ZoneImpression{15, 231, 81, 49};
    QTest::newRow("face K7 image 9") << "image"
                                     << "9" << ZoneImpression{105, 134, 81, 49};
}

void TestCataloguePapier::zones()
{
    QFETCH(QString, type);
    QFETCH(QString, variante);
    QFETCH(ZoneImpression, zone);
    // The expected zone is wrapped in an optional so that a missing zone fails the comparison
    // instead of being dereferenced.
    QCOMPARE(c().zone(type, variante), std::optional<ZoneImpression>(zone));
}

void TestCataloguePapier::chaqueEmplacementDansLesDeuxModes()
{
    // Slots 0 to 5 are spines (type 4) and 6 to 11 are faces (type 3). Each needs a text zone and
    // a picture zone, and asking for it under the other text type must find nothing. The slot
    // number is the failure message, as the loop would otherwise hide which one failed.
    for (int slot = 0; slot < 12; ++slot) {
        const QString type = slot < 6 ? "4" : "3";
        QVERIFY2(c().zone(type, QString::number(slot)), qPrintable(QString::number(slot)));
        QVERIFY2(c().zone("image", QString::number(slot)), qPrintable(QString::number(slot)));
        QVERIFY(!c().zone(slot < 6 ? "3" : "4", QString::number(slot)));
    }
}

void TestCataloguePapier::impressions_data()
{
    QTest::addColumn<GenrePapier>("genre");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("paysage");
    // Captures are written as "zone:type" and joined by blanks, in the order they are held. The
    // part after the colon takes the same values as the type column of zones_data.
    QTest::addColumn<QString>("captures");
    using G = GenrePapier;
    QTest::newRow("DVD jaquette") << G::FeuilleDvdVhs << "jaquette" << true << "jaquette:1";
    QTest::newRow("DVD étiquette") << G::FeuilleDvdVhs << "etiquette" << false << "disque:2";
    QTest::newRow("DVD photo") << G::JaquetteDvdPhoto << "" << true << "jaquette:1";
    QTest::newRow("K7 tranche") << G::EtiquettesK7 << "texte-tranche" << false << "texte:4";
    QTest::newRow("K7 face") << G::EtiquettesK7 << "texte-face" << false << "texte:3";
    QTest::newRow("K7 image") << G::EtiquettesK7 << "image" << false << "tenue:image";
    QTest::newRow("livret jaquette") << G::LivretCd << "jaquette" << false << "dos:5";
    // The mode, not the sheet alone, decides the orientation: this sheet prints its booklet in
    // landscape and its cover in portrait. It takes two captures, type 7 on the left and type 6 on
    // the right.
    QTest::newRow("livret") << G::LivretCd << "livret" << true << "disque:7 dos:6";
    QTest::newRow("pochette") << G::PochetteCd << "" << true << "disque:8 dos:9";
    QTest::newRow("jaquette CD") << G::JaquetteCd << "" << false << "disque:2 dos:5";
    QTest::newRow("étiquette CD") << G::EtiquetteCd << "" << false << "disque:2";
    QTest::newRow("étiquette CD petit trou") << G::EtiquetteCdPetitTrou << "" << false << "disque:2";
}

void TestCataloguePapier::impressions()
{
    QFETCH(GenrePapier, genre);
    QFETCH(QString, mode);
    QFETCH(bool, paysage);
    QFETCH(QString, captures);
    const std::optional<ImpressionPapier> i = c().impression(genre, mode);
    // An unknown pair of kind and mode would give no value; the test stops here before reading it.
    QVERIFY(i);
    QCOMPARE(i->paysage, paysage);
    QStringList lues;
    // Flattened to one string so that a failure shows the whole list, with its order, at once.
    for (const Capture &capture : i->captures)
        lues << capture.zone + ':' + capture.type;
    QCOMPARE(lues.join(' '), captures);
}

void TestCataloguePapier::contoursEtTailles()
{
    const std::optional<TagContour> feuille = c().contour("FJaquette");
    QVERIFY(feuille);
    QCOMPARE(feuille->hauteur, 5715);
    QCOMPARE(feuille->largeur, 4290);
    const std::optional<TagContour> tranche = c().contour("Shape2(5)");
    QCOMPARE(tranche->hauteur, 405);
    QCOMPARE(tranche->largeur, 3555);
    // The top position is optional: this shape has one, Shape2(13) below has none. The expected
    // value is wrapped as well because QCOMPARE wants the same type on both sides.
    QCOMPARE(tranche->haut, std::optional<qint64>(120));
    QVERIFY(!c().contour("Shape2(13)")->haut);
    QCOMPARE(c().marge("Shape2(23)"), std::optional<QSize>(QSize(420, 360)));
    QCOMPARE(c().taille("SSFrame2"), std::optional<QSize>(QSize(4575, 6015)));
    QCOMPARE(c().taille("DVD"), std::optional<QSize>(QSize(9855, 6735)));
    // A suffix after the colon selects a variant with a size of its own: for VHS the width goes
    // from 9855 to 10335 and the height stays 6735.
    QCOMPARE(c().taille("DVD:VHS"), std::optional<QSize>(QSize(10335, 6735)));
    QCOMPARE(c().taille("Centre:VHS"), std::optional<QSize>(QSize(975, 6735)));
    QCOMPARE(c().taille("VCD"), std::optional<QSize>(QSize(10575, 4815)));
    const PlaceConception histoire = c().place("Dataa(5)");
    QCOMPARE(histoire.gauche, std::optional<qint64>(120));
    QCOMPARE(histoire.hauteur, std::optional<qint64>(2775));
    // A place is returned by value and its fields are optional one by one, so a control can be
    // known without having a width.
    QVERIFY(!c().place("Lib(0)").largeur);
    QCOMPARE(c().place("Etiqq(11)").gauche, std::optional<qint64>(7200));
    QCOMPARE(c().place("Etiqq(11)").haut, std::optional<qint64>(5040));
}

void TestCataloguePapier::ligneMalFormee_data()
{
    QTest::addColumn<QString>("texte");
    QTest::newRow("genre inconnu") << "categorie\t1\tA\nreference\tA1\t1\tx\t40\tx\tinconnu\t-\n";
    QTest::newRow("nombre illisible") << "categorie\t1\tA\nzone\t1\tdvd\t10\tdix\t273\t182\n";
    // Height and width share one field, joined by a dash, but the field before them is missing.
    // The next row has that field and lacks the dash and the width.
    QTest::newRow("champ manquant") << "categorie\t1\tA\ncontour\tFJaquette\t5715-4290\n";
    QTest::newRow("étiquette de contour") << "categorie\t1\tA\ncontour\tF\tS\t5715\n";
}

void TestCataloguePapier::ligneMalFormee()
{
    QFETCH(QString, texte);
    QString erreur;
    QVERIFY(!CataloguePapier::Lire(texte, &erreur));
    // Lines are counted from 1, and the message must begin with the number of the faulty one.
    QVERIFY2(erreur.startsWith("ligne 2 : "), qPrintable(erreur));
    // The counterpart: a comment line, a blank line and CR LF endings are accepted, and a
    // catalogue may consist of a single category.
    QVERIFY(CataloguePapier::Lire("# commentaire\r\n\r\ncategorie\t1\tA\r\n", &erreur));
}

// The catalogue needs no window, so a core application is enough. The .moc file is included below
// because the class with Q_OBJECT is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestCataloguePapier)
#include "tst_cataloguepapier.moc"
