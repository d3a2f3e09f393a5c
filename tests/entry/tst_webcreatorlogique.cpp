/*
 * Checks the form logic without opening a window: the favourites kept in the settings section
 * "surf", the text and pictures that are pasted or dropped, the paths an exported film receives,
 * and the layout computed for a given page size. init() gives each test, and each data row of a
 * test, a fresh environment and settings object. The favourites tests compare three views that
 * must agree: the list in memory, the numbered keys with their counter, and the list loaded again.
 * The layout tests work on plain numbers and need no settings.
 */
#include "DossierProgramme.h"
#include "OutilsTest.h"
#include "Reglages.h"
#include "ServicesImport.h"
#include "WebCreatorDisposition.h"
#include "WebCreatorFormulaire.h"
#include "WebCreatorSites.h"

#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace WebCreatorFormulaire;

class TestWebCreatorLogique : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void premierDemarrage();
    void ajoutAvecBlancs();
    void suppression_data();
    void suppression();
    void compteurIllisible();
    void texteColle_data();
    void texteColle();
    void nomsColles_data();
    void nomsColles();
    void depotTexte();
    void depotImage();
    void cheminsExportes();
    void disposition();
    void photosCarrees();

private:
    QStringList cles() const;
    // Declared before m_reglages, so that even without cleanup() the settings object is destroyed
    // first and never outlives the environment.
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<Reglages> m_reglages;
};

void TestWebCreatorLogique::init()
{
    // The environment comes first because the settings path is asked for and opened on the next
    // line, while the environment is in place.
    m_env = std::make_unique<EnvironnementTest>();
    m_reglages = std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix")));
}

void TestWebCreatorLogique::cleanup()
{
    // Reverse order of init(): the settings object goes while its environment still exists.
    m_reglages.reset();
    m_env.reset();
}

// The numbered keys of "surf" that hold something, in order.
QStringList TestWebCreatorLogique::cles() const
{
    QStringList presentes;
    // Probes ten keys whatever the counter says. The lists here hold three addresses at most, so a
    // stale key left by a deletion, such as "3" after one of three is removed, appears as an extra
    // entry and fails the comparison.
    for (int k = 1; k <= 10; ++k)
        if (const QString v = m_reglages->lire(QStringLiteral("surf"), QString::number(k)); !v.isEmpty())
            presentes << QStringLiteral("%1=%2").arg(k).arg(v);
    return presentes;
}

void TestWebCreatorLogique::premierDemarrage()
{
    // Has to be written before the first start, since the list expected below consists of this one
    // address.
    m_reglages->ecrire(QStringLiteral("webcreator"), QStringLiteral("SiteDefaut"),
                       QStringLiteral("http://films.test/"));
    WebCreatorSites::PremierDemarrage(*m_reglages);
    QCOMPARE(WebCreatorSites::ChargerSites(*m_reglages), QStringList{QStringLiteral("http://films.test/")});
    QCOMPARE(m_reglages->lire(QStringLiteral("surf"), QStringLiteral("Compteur")), QStringLiteral("1"));
    QCOMPARE(m_reglages->lire(QStringLiteral("surf"), QStringLiteral("Firstime")), QStringLiteral("1"));
    // Home and search default to the default site.
    QCOMPARE(WebCreatorSites::Accueil(*m_reglages), QStringLiteral("http://films.test/"));
    QCOMPARE(WebCreatorSites::Recherche(*m_reglages), QStringLiteral("http://films.test/"));

    // Emptied later, the list is never seeded again.
    QStringList sites = WebCreatorSites::ChargerSites(*m_reglages);
    // The test does not clear SiteDefaut itself, so the second start is called with the seed
    // address written above and must still leave the list empty.
    QVERIFY(WebCreatorSites::SupprimerFavori(*m_reglages, sites, QStringLiteral("http://films.test/")).supprime);
    WebCreatorSites::PremierDemarrage(*m_reglages);
    QVERIFY(WebCreatorSites::ChargerSites(*m_reglages).isEmpty());
}

void TestWebCreatorLogique::ajoutAvecBlancs()
{
    QStringList sites;
    WebCreatorSites::AjouterFavori(*m_reglages, sites, QStringLiteral("  http://a.test/  "));
    // The blanks stay in the list in memory and in the last visit, while the numbered key reads
    // back trimmed. A later comparison of a list entry with a stored one must allow for that
    // difference.
    QCOMPARE(sites, QStringList{QStringLiteral("  http://a.test/  ")});
    QCOMPARE(cles(), QStringList{QStringLiteral("1=http://a.test/")});
    QCOMPARE(m_reglages->lire(QStringLiteral("surf"), QStringLiteral("Compteur")), QStringLiteral("1"));
    QCOMPARE(WebCreatorSites::DerniereVisite(*m_reglages), QStringLiteral("  http://a.test/  "));
}

void TestWebCreatorLogique::suppression_data()
{
    // Columns: the addresses added at the start, the one to delete, the keys left as cles() spells
    // them, and the address to show next, empty when there is none.
    QTest::addColumn<QStringList>("avant");
    QTest::addColumn<QString>("supprimee");
    QTest::addColumn<QStringList>("apres");
    QTest::addColumn<QString>("suivante");
    const QStringList trois{QStringLiteral("http://a.test/"), QStringLiteral("http://b.test/"),
                            QStringLiteral("http://c.test/")};
    // Nothing follows the last entry, so the one before it is shown: c goes, b is next, and keys 1
    // and 2 do not move.
    QTest::newRow("last of three") << trois << "http://c.test/"
                                   << QStringList{QStringLiteral("1=http://a.test/"),
                                                  QStringLiteral("2=http://b.test/")}
                                   << "http://b.test/";
    // The blanks around the address must not prevent the match. The later entries move down one
    // key, b from 2 to 1 and c from 3 to 2, and the entry that takes the freed place is shown
    // next.
    QTest::newRow("first of three") << trois << " http://a.test/ "
                                    << QStringList{QStringLiteral("1=http://b.test/"),
                                                   QStringLiteral("2=http://c.test/")}
                                    << "http://b.test/";
    // Same shift from the middle: c moves from key 3 to key 2 and is the next one shown.
    QTest::newRow("middle") << trois << "http://b.test/"
                            << QStringList{QStringLiteral("1=http://a.test/"), QStringLiteral("2=http://c.test/")}
                            << "http://c.test/";
    QTest::newRow("the only one") << QStringList{QStringLiteral("http://a.test/")} << "http://a.test/" << QStringList{}
                                  << "";
    // An unknown address changes neither keys nor counter, and gives no next address.
    QTest::newRow("not listed") << trois << "http://z.test/"
                                << QStringList{QStringLiteral("1=http://a.test/"), QStringLiteral("2=http://b.test/"),
                                               QStringLiteral("3=http://c.test/")}
                                << "";
}

void TestWebCreatorLogique::suppression()
{
    QFETCH(QStringList, avant);
    QFETCH(QString, supprimee);
    QFETCH(QStringList, apres);
    QFETCH(QString, suivante);
    // The list starts empty and is filled through AjouterFavori, so the list, the keys and the
    // counter begin in step, as they do in real use.
    QStringList sites;
    for (const QString &s : avant)
        WebCreatorSites::AjouterFavori(*m_reglages, sites, s);
    // AjouterFavori has just recorded its own last visit. Writing a marker after the additions
    // makes it visible whether the deletion moved the visit or left it alone.
    m_reglages->ecrire(QStringLiteral("surf"), QStringLiteral("LastVisited"), QStringLiteral("ici"));

    const WebCreatorSites::Suppression s = WebCreatorSites::SupprimerFavori(*m_reglages, sites, supprimee);
    // The expected flag follows from the sizes: two left out of three means deleted, three out of
    // three means not.
    QCOMPARE(s.supprime, apres.size() < avant.size());
    QCOMPARE(s.suivante, suivante);
    QCOMPARE(cles(), apres);
    QCOMPARE(sites.size(), apres.size());
    QCOMPARE(m_reglages->lire(QStringLiteral("surf"), QStringLiteral("Compteur")), QString::number(apres.size()));
    // Loading again from the settings must give the same list as the one updated in memory, in the
    // same order.
    QCOMPARE(WebCreatorSites::ChargerSites(*m_reglages), sites);
    // The browser stays where it is when nothing is left to show.
    QCOMPARE(WebCreatorSites::DerniereVisite(*m_reglages), suivante.isEmpty() ? QStringLiteral("ici") : suivante);
}

void TestWebCreatorLogique::compteurIllisible()
{
    // Key 1 holds a real address, so an empty list in the loop below can come from nothing but the
    // counter.
    m_reglages->ecrire(QStringLiteral("surf"), QStringLiteral("1"), QStringLiteral("http://a.test/"));
    // Not a number, negative, and far too large: each gives an empty list. The last one matters
    // most, as following it would mean a hundred million reads. The counter is passed as the
    // failure message to tell which one broke.
    for (const char *compteur : {"beaucoup", "-1", "100000000"}) {
        m_reglages->ecrire(QStringLiteral("surf"), QStringLiteral("Compteur"), QLatin1String(compteur));
        QVERIFY2(WebCreatorSites::ChargerSites(*m_reglages).isEmpty(), compteur);
    }
    // A count above the keys reads the missing ones as empty entries.
    m_reglages->ecrire(QStringLiteral("surf"), QStringLiteral("Compteur"), QStringLiteral("2"));
    QCOMPARE(WebCreatorSites::ChargerSites(*m_reglages), (QStringList{QStringLiteral("http://a.test/"), QString()}));
    // This list is empty although the stored counter is 2. The new address must land under key 3,
    // so the key number comes from the stored counter plus one and not from the size of the list
    // passed in.
    QStringList sites;
    WebCreatorSites::AjouterFavori(*m_reglages, sites, QStringLiteral("http://b.test/"));
    QCOMPARE(m_reglages->lire(QStringLiteral("surf"), QStringLiteral("3")), QStringLiteral("http://b.test/"));
}

void TestWebCreatorLogique::texteColle_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");
    // Without a field, line ends are dropped and a bullet becomes a comma; the space after the
    // bullet stays. "Alien", then ",", then " Aliens" gives "Alien, Aliens".
    QTest::newRow("bullet on the second line") << QStringLiteral("Alien\r\n\u2022 Aliens") << "Alien, Aliens";
    QTest::newRow("lf only") << QStringLiteral("Sigourney Weaver\nJohn Hurt") << "Sigourney WeaverJohn Hurt";
    // A bullet at the very start also becomes a comma, hence the leading one.
    QTest::newRow("bullets") << QStringLiteral("\u2022A\u2022B") << ",A,B";
    QTest::newRow("plain") << "1h57"
                           << "1h57";
}

void TestWebCreatorLogique::texteColle()
{
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    QCOMPARE(TexteColle(texte), attendu);
}

// In the fields of names, a pasted list keeps one name a line, whatever its line ends and
// bullets; the other fields stay on one line as before.
void TestWebCreatorLogique::nomsColles_data()
{
    // The field is carried as int, so the rows cast the constants: the type put into a row must
    // match the type declared for its column.
    QTest::addColumn<int>("saisie");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");
    // Mixes LF, CR LF and a lone CR. The one at the end must not add an empty fourth name.
    const QString distribution = QStringLiteral("Sigourney Weaver\nTom Skerritt\r\nJohn Hurt\r");
    const QString troisNoms = QStringLiteral("Sigourney Weaver, Tom Skerritt, John Hurt");
    QTest::newRow("actors, one a line") << int(kChampActeurs) << distribution << troisNoms;
    QTest::newRow("directors") << int(kChampRealisateurs) << QStringLiteral("Joel Coen\nEthan Coen")
                               << QStringLiteral("Joel Coen, Ethan Coen");
    // The blank line between the two countries and the final line end give no empty names.
    QTest::newRow("countries") << int(kChampPays) << QStringLiteral("Royaume-Uni\n\nÉtats-Unis\n")
                               << QStringLiteral("Royaume-Uni, États-Unis");
    // Here the opening bullet leaves no comma in front, unlike in the form of TexteColle that is
    // given no field.
    QTest::newRow("genres as a bulleted list")
        << int(kChampGenre) << QStringLiteral("\u2022 Horreur\r\n\u2022 Science-fiction")
        << QStringLiteral("Horreur, Science-fiction");
    QTest::newRow("languages") << int(kChampLangues) << QStringLiteral("Anglais\nFrançais")
                               << QStringLiteral("Anglais, Français");
    QTest::newRow("names on one line stay")
        << int(kChampActeurs) << QStringLiteral("Weaver, Hurt") << QStringLiteral("Weaver, Hurt");
    // The title is no field of names, so the line end vanishes with nothing in its place.
    QTest::newRow("the title stays on one line") << int(kChampTitre) << QStringLiteral("Alien\nle huitième passager")
                                                 << QStringLiteral("Alienle huitième passager");
}

void TestWebCreatorLogique::nomsColles()
{
    QFETCH(int, saisie);
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    QCOMPARE(TexteColle(texte, saisie), attendu);
    // Each line is one name of the film the form exports.
    if (ChampDeNoms(saisie))
        QCOMPARE(DecouperListeWeb(TexteColle(texte, saisie)).size(), attendu.count(QLatin1Char(',')) + 1);
}

void TestWebCreatorLogique::depotTexte()
{
    QMimeData texte;
    texte.setText(QStringLiteral("Ridley\r\n\u2022 Scott"));
    texte.setHtml(QStringLiteral("<b>ignored</b>"));
    // Plain text wins over HTML when both are offered, and it comes back untouched. The bullet and
    // the line end are dealt with later, in ApresDepot.
    QCOMPARE(TexteDepose(texte), QStringLiteral("Ridley\r\n\u2022 Scott"));
    // Appended without a separator, or in place of the field's text.
    QCOMPARE(ApresDepot(QStringLiteral("Alien"), TexteDepose(texte), false), QStringLiteral("AlienRidley, Scott"));
    // The last argument chooses replacement: "Alien" is gone, and the dropped text is cleaned in
    // the same way as when it is appended.
    QCOMPARE(ApresDepot(QStringLiteral("Alien"), TexteDepose(texte), true), QStringLiteral("Ridley, Scott"));

    QMimeData riche;
    riche.setHtml(QStringLiteral("<i>Alien</i>"));
    // With HTML alone the markup itself is returned, tags included.
    QCOMPARE(TexteDepose(riche), QStringLiteral("<i>Alien</i>"));
    QMimeData rien;
    // The pixels are never filled in; it matters only that the data offers a picture and no text.
    rien.setImageData(QImage(2, 2, QImage::Format_RGB32));
    QVERIFY(TexteDepose(rien).isEmpty());
}

void TestWebCreatorLogique::depotImage()
{
    QTemporaryDir dossier;
    const QString texte = dossier.filePath(QStringLiteral("note.txt"));
    const QString image = dossier.filePath(QStringLiteral("affiche.png"));
    // A real, readable file whose bytes are no picture, so it is passed over for its content and
    // not for being missing. It is closed before use so that the bytes are on disk.
    QFile f(texte);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("pas une image");
    f.close();
    // Width and height differ, and the second picture below has another size, so the size alone
    // tells which picture came back and whether it was turned.
    QImage rouge(30, 40, QImage::Format_RGB32);
    rouge.fill(Qt::red);
    QVERIFY(rouge.save(image));

    // The first local file that reads as a picture.
    QMimeData fichiers;
    // The two entries that must be skipped stand in front of the good one. The remote address even
    // ends in ".png", so the suffix cannot be what decides.
    fichiers.setUrls(
        {QUrl(QStringLiteral("http://a.test/x.png")), QUrl::fromLocalFile(texte), QUrl::fromLocalFile(image)});
    QCOMPARE(ImageDeposee(fichiers).size(), QSize(30, 40));
    QMimeData donnees;
    QImage bleu(12, 8, QImage::Format_RGB32);
    bleu.fill(Qt::blue);
    donnees.setImageData(bleu);
    QCOMPARE(ImageDeposee(donnees).size(), QSize(12, 8));
    QMimeData rien;
    // An address given as plain text is not followed: the result is a null image.
    rien.setText(QStringLiteral("http://a.test/x.png"));
    QVERIFY(ImageDeposee(rien).isNull());
}

void TestWebCreatorLogique::cheminsExportes()
{
    const DossierProgramme dossier(m_env->dossierProgramme());
    std::array<QString, FilmTrouve::kNombreChamps> saisie;
    // Covers trimming and replacement together. The outer blanks go, ":" and "/" each become "_",
    // and a "_" is put before the frame number: "Alien _ le 8e_passager_" then "0.JPG".
    saisie[kChampTitre] = QStringLiteral(" Alien : le 8e/passager ");
    std::array<QImage, kNombrePhotos> images;
    images[0] = QImage(4, 4, QImage::Format_RGB32);
    images[3] = QImage(4, 4, QImage::Format_RGB32);
    const FilmTrouve film = FilmDuFormulaire(dossier, saisie, images, {});
    // The files the export writes under the final title, nothing for the empty frames.
    const QString base = m_env->dossierProgramme() + QStringLiteral("/covers/Alien _ le 8e_passager_");
    // The number in the file name is the zero-based frame index. Frame 0 is photo1 and frame 3 is
    // galerie2; the two frames between them are null images and leave their paths empty.
    QCOMPARE(film.photo1, base + QStringLiteral("0.JPG"));
    QVERIFY(film.photo2.isEmpty());
    QVERIFY(film.galerie1.isEmpty());
    QCOMPARE(film.galerie2, base + QStringLiteral("3.JPG"));
}

void TestWebCreatorLogique::disposition()
{
    const DispositionWebCreator d = DisposerWebCreator(28800, 13500, ModeleWebCreator());
    // A frame is left, top, width, height. Here 28680 is the page width less 120, and 13030 is the
    // page height less 450 above and 20 below.
    QCOMPARE(d.detail, (CadreTwips{60, 450, 28680, 13030}));
    QCOMPARE(d.detail2, d.detail);
    // The top and height add up to the height of detail, 810 + 12220 = 13030, so web ends at its
    // lower edge.
    QCOMPARE(d.web, (CadreTwips{0, 810, 28680, 12220}));
    QCOMPARE(d.tbToolBar.largeur, 28680);
    QCOMPARE(d.listeSites.largeur, 28680);
    QCOMPARE(d.go.gauche, 27470);
    QCOMPARE(d.saisie.at(kChampActeurs).largeur, 26480);
    // Two columns of equal width share the row: 2000 + 11240 = 13240 on the left, 17240 + 11240 =
    // 28480 on the right. The actors' field spans both, 2000 + 26480 = 28480.
    QCOMPARE(d.saisie.at(kChampGenre), (CadreTwips{2000, 1900, 11240, 315}));
    QCOMPARE(d.saisie.at(kChampPays), (CadreTwips{17240, 1900, 11240, 315}));
    QCOMPARE(d.legendes.at(2).gauche, 15390);
    QCOMPARE(d.legendes.at(11).gauche, 15390);
    QCOMPARE(d.f15, (CadreTwips{240, 3250, 9430, 9630}));
    // Two photos and three gaps of 50 make up the width of f15: 50 + 4640 + 50 + 4640 + 50 = 9430.
    // Photo 3 therefore starts at 4740 across and at 240 + 4640 + 50 = 4930 down.
    QCOMPARE(d.cPhoto[0], (CadreTwips{50, 240, 4640, 4640}));
    QCOMPARE(d.cPhoto[3], (CadreTwips{4740, 4930, 4640, 4640}));
    QCOMPARE(d.pan.gauche, 25230);
    // The story fills the space between f15 and pan with 150 on each side: 240 + 9430 + 150 =
    // 9820, and 9820 + 15260 + 150 = 25230.
    QCOMPARE(d.saisie.at(kChampHistoire), (CadreTwips{9820, 3505, 15260, 4687}));
    // The three stack without gaps: 3505 + 4687 = 8192 for the label, then 8192 + 255 = 8447 for
    // ss.
    QCOMPARE(d.label3, (CadreTwips{9820, 8192, 3000, 255}));
    QCOMPARE(d.ss, (CadreTwips{9820, 8447, 15260, 4432}));
    // A page too small for the form gives no negative size.
    const DispositionWebCreator petite = DisposerWebCreator(1000, 1000, ModeleWebCreator());
    // On a page of 1000 the fixed margins exceed the room available, so widths stop at 0 instead
    // of going below it.
    QCOMPARE(petite.f15.largeur, 0);
    QCOMPARE(petite.saisie.at(kChampHistoire).largeur, 0);
}

void TestWebCreatorLogique::photosCarrees()
{
    // One model serves all three layouts, so the differences below come from the page size alone.
    const ModeleWebCreator m;
    const DispositionWebCreator d = DisposerWebCreator(28800, 13500, m);
    const DispositionWebCreator large = DisposerWebCreator(29100, 13500, m);
    const DispositionWebCreator haute = DisposerWebCreator(28800, 13800, m);
    // Height governs the photos: 300 more in width leaves them as they are and goes entirely to
    // the story.
    QCOMPARE(large.cPhoto, d.cPhoto);
    QCOMPARE(large.saisie.at(kChampHistoire).largeur, d.saisie.at(kChampHistoire).largeur + 300);
    // Two rows of photos share the extra height, 300 / 2 = 150 each, and the width grows by the
    // same amount to keep them square.
    QCOMPARE(haute.cPhoto[0].largeur, d.cPhoto[0].largeur + 150);
    QCOMPARE(haute.cPhoto[0].hauteur, haute.cPhoto[0].largeur);
}

// A QCoreApplication is enough, since QImage and QMimeData need no window system here. The include
// after it brings in the meta-object code, needed because the Q_OBJECT class is declared in this
// source file.
QTEST_GUILESS_MAIN(TestWebCreatorLogique)
#include "tst_webcreatorlogique.moc"
