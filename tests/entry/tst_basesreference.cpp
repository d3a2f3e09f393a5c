/*
 * Checks how films are read and searched in the reference bases DvdZone1.dvd, DvdZone2.dvd and
 * Perso.qpl, and how the cover paths stored there are resolved. Apart from the tests of keys and
 * cover paths, the usual pattern is to write a few rows with Executer, call ChercherDataZone or
 * RechercherDansBases on the same folder, and compare the result field by field. Qt Test calls
 * init before each test function and data row, and the tests count on it for empty bases, since
 * m_env lasts for the whole run. The last test swaps in the shipped bases and follows two films
 * from search to import.
 */
#include "BasesReference.h"
#include "DossierProgramme.h"
#include "ImportFilm.h"
#include "Libelles.h"
#include "OutilsReference.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Lets the enum travel in a QVariant, which addColumn and QFETCH need for the "option" column of
// recherche_data.
Q_DECLARE_METATYPE(OptionRecherche)

class TestBasesReference : public QObject {
    Q_OBJECT
private slots:
    // Qt Test recognises this slot by its name and runs it before each test, so it is not a test
    // itself.
    void init();
    void lectureZone1();
    void lectureZone2_data();
    void lectureZone2();
    void lecturePersonnelle();
    void filmAbsentEtBaseIntrouvable();
    void cles();
    void recherche_data();
    void recherche();
    void cheminsDesJaquettes_data();
    void cheminsDesJaquettes();
    void basesLivrees();

private:
    // A new object on each call, built from the path alone; what the tests share is the folder on
    // disk.
    DossierProgramme dossier() const { return DossierProgramme(m_env.dossierProgramme()); }
    QString chemin(const char *nom) const { return m_env.dossierProgramme() + QLatin1Char('/') + QLatin1String(nom); }

    // One environment for the whole run: files made by one test stay in the folder until init or
    // the test itself replaces or removes them.
    EnvironnementTest m_env;
};

// When this check fails, Qt Test skips the test function that was about to run instead of running
// it on leftover bases.
void TestBasesReference::init() { QVERIFY(PreparerBasesVides(m_env.dossierProgramme())); }

void TestBasesReference::lectureZone1()
{
    // Link tables hold the number of the name first, then that of the film: (3, 5) ties studio 3
    // to film 5. The spaces around Français are there to be trimmed.
    QVERIFY(Executer(chemin("DvdZone1.dvd"), QStringLiteral(R"(
        INSERT INTO DVD VALUES (5, 'Inception', '147 min', 'Inception', '2010');
        INSERT INTO realis VALUES (1, 'Christopher Nolan');
        INSERT INTO realisdvd VALUES (1, 5);
        INSERT INTO studio VALUES (3, 'Warner Bros.'), (4, 'Legendary');
        INSERT INTO studiodvd VALUES (3, 5), (4, 5);
        INSERT INTO soustitre VALUES (2, ' Français ');
        INSERT INTO soustitredvd VALUES (2, 5);
    )")));
    // The number comes with a leading blank, as in the padded keys of the search, and must still
    // find film 5.
    const ResultatLecture r =
        ChercherDataZone(dossier(), QStringLiteral(" 5"), BaseReference::Zone1, PageLecture::SaisieAuto);
    QVERIFY(r.ok);
    const FilmTrouve &f = r.film;
    QCOMPARE(f.saisie[kChampTitre], QStringLiteral("Inception"));
    QCOMPARE(f.saisie[kChampDuree], QStringLiteral("147 min"));
    QCOMPARE(f.saisie[kChampTitreOriginal], QStringLiteral("Inception"));
    QCOMPARE(f.saisie[kChampAnnee], QStringLiteral("2010"));
    // Zone, standard and type of medium stand nowhere in the rows above: they follow from the base
    // that was asked for.
    QCOMPARE(f.saisie[kChampZone], QStringLiteral("1"));
    QCOMPARE(f.saisie[kChampStandard], QStringLiteral("NTSC"));
    QCOMPARE(f.saisie[kChampTypeSupport], QStringLiteral("DVD"));
    QCOMPARE(f.saisie[kChampEditeur], QStringLiteral("Warner Bros.")); // the first link only
    QCOMPARE(f.liste[kListeRealisateurs], QStringList{QStringLiteral("Christopher Nolan")});
    QCOMPARE(f.liste[kListeSousTitres], QStringList{QStringLiteral("Français")});
    // No pictures, texts, genre or countries in the zone-1 base.
    QVERIFY(f.photo1.isEmpty() && f.photo2.isEmpty());
    QVERIFY(f.saisie[kChampInfos].isEmpty() && f.saisie[kChampHistoire].isEmpty());
    QVERIFY(f.saisie[kChampGenre].isEmpty() && f.saisie[kChampPays].isEmpty());
}

// The two pages read the same film differently: the reference page closes the story with a full
// stop and fills the bonus list, the easy page does neither.
void TestBasesReference::lectureZone2_data()
{
    // The page travels as an int because PageLecture is not declared as a metatype here; the test
    // casts it back.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("histoire");
    QTest::addColumn<QStringList>("bonus");
    QTest::newRow("reference page") << int(PageLecture::SaisieAuto) << QStringLiteral("Un scénariste à Rome.")
                                    << QStringList{QStringLiteral("Bande-annonce")};
    QTest::newRow("easy page") << int(PageLecture::Facile) << QStringLiteral("Un scénariste à Rome") << QStringList{};
}

void TestBasesReference::lectureZone2()
{
    QFETCH(int, page);
    QFETCH(QString, histoire);
    QFETCH(QStringList, bonus);
    // Here the link tables give the film number as text. Film 12 has a link to director 99, who
    // does not exist, and two genres and two video formats of which only one may be kept. Film 13
    // holds the empty and blank values, and shares actor 1 with film 12 so that a link read for
    // the wrong film would show.
    QVERIFY(Executer(chemin("DvdZone2.dvd"), QStringLiteral(R"(
        INSERT INTO DVD VALUES (12, 'Le Mépris', '103 min', 'Le Mépris', '1963', 'covers/zone2/0012.jpg', NULL,
                                '  Version restaurée  ', 'Un scénariste à Rome  ');
        INSERT INTO DVD VALUES (13, '', '90 min', '', '1970', '', '', '   ', 'Fin.');
        INSERT INTO realis VALUES (1, 'Jean-Luc Godard');
        INSERT INTO realisdvd VALUES (1, '12'), (99, '12');
        INSERT INTO acteur VALUES (1, 'Michel Piccoli'), (2, 'Brigitte Bardot');
        INSERT INTO acteurdvd VALUES (1, '12'), (2, '12'), (1, '13');
        INSERT INTO Genre VALUES (1, 'Drame'), (2, 'Comédie');
        INSERT INTO Genredvd VALUES (1, '12'), (2, '12');
        INSERT INTO pays VALUES (1, 'France'), (2, 'Italie');
        INSERT INTO paysdvd VALUES (2, '12'), (1, '12');
        INSERT INTO distr VALUES (1, 'StudioCanal');
        INSERT INTO distrdvd VALUES (1, '12');
        INSERT INTO inter VALUES (1, 'Bande-annonce ');
        INSERT INTO interdvd VALUES (1, '12');
        INSERT INTO audio VALUES (4, ' Français - Mono ');
        INSERT INTO audiodvd VALUES (4, '12');
        INSERT INTO video VALUES (2, '2.35:1'), (3, '1.33:1');
        INSERT INTO videodvd VALUES (2, '12'), (3, '12');
    )")));
    const auto lecture = PageLecture(page);
    const ResultatLecture r = ChercherDataZone(dossier(), QStringLiteral("12"), BaseReference::Zone2, lecture);
    QVERIFY(r.ok);
    const FilmTrouve &f = r.film;
    QCOMPARE(f.saisie[kChampZone], QStringLiteral("2"));
    QCOMPARE(f.saisie[kChampStandard], QStringLiteral("PAL"));
    QCOMPARE(f.photo1, QStringLiteral("covers/zone2/0012.jpg"));
    // A NULL picture is read as a single blank, and so is the empty string of film 13 further
    // down. Code that looks for a missing picture must therefore expect " " and not only an empty
    // string.
    QCOMPARE(f.photo2, QStringLiteral(" "));
    // Unlike the story, this text gets its full stop on both pages; the blanks around it go first.
    QCOMPARE(f.saisie[kChampInfos], QStringLiteral("Version restaurée."));
    QCOMPARE(f.saisie[kChampHistoire], histoire);
    QCOMPARE(f.liste[kListeBonus], bonus);
    QCOMPARE(f.liste[kListeRealisateurs],
             QStringList{QStringLiteral("Jean-Luc Godard")}); // a missing name adds nothing
    // The links name Michel Piccoli first, yet Brigitte Bardot is expected first: actors do not
    // keep link order as the countries below do.
    QCOMPARE(f.liste[kListeActeurs],
             (QStringList{QStringLiteral("Brigitte Bardot"), QStringLiteral("Michel Piccoli")}));
    // Genres 1 and 2 are both linked, but the field takes one name, whereas the countries are
    // joined with a comma.
    QCOMPARE(f.saisie[kChampGenre], QStringLiteral("Drame"));
    QCOMPARE(f.saisie[kChampPays], QStringLiteral("Italie,France")); // link order
    QCOMPARE(f.saisie[kChampEditeur], QStringLiteral("StudioCanal"));
    QCOMPARE(f.liste[kListeAudio], QStringList{QStringLiteral("Français - Mono")});
    // Format 3 is linked too and must be left out, although the field is a list.
    QCOMPARE(f.liste[kListeFormatsCinema], QStringList{QStringLiteral("2.35:1")});

    // An empty title shows as a blank; blank texts get no full stop, a final one stays single.
    const FilmTrouve g = ChercherDataZone(dossier(), QStringLiteral("13"), BaseReference::Zone2, lecture).film;
    QCOMPARE(g.saisie[kChampTitre], QStringLiteral(" "));
    QCOMPARE(g.saisie[kChampInfos], QString(""));
    QCOMPARE(g.saisie[kChampHistoire], QStringLiteral("Fin."));
    QCOMPARE(g.photo1, QStringLiteral(" "));
}

void TestBasesReference::lecturePersonnelle()
{
    // The duration has no "min" and several columns hold a single blank, which is a different
    // shape of row from the zone bases.
    QVERIFY(Executer(chemin("Perso.qpl"), QStringLiteral(R"(
        INSERT INTO DVD VALUES (3, 'Mon film', '95', ' ', '2001', '/images/a.jpg', ' ', ' ', 'Une histoire ');
        INSERT INTO soustitre VALUES (1, 'Français');
        INSERT INTO soustitredvd VALUES (1, '3');
        INSERT INTO inter VALUES (7, 'Making of');
        INSERT INTO interdvd VALUES (7, '3');
        INSERT INTO pays VALUES (1, 'France');
        INSERT INTO paysdvd VALUES (1, '3');
        INSERT INTO audio VALUES (1, 'Anglais - Dolby');
        INSERT INTO audiodvd VALUES (1, '3');
    )")));
    // Blanks on both sides of the number must not keep film 3 from being found.
    const ResultatLecture r =
        ChercherDataZone(dossier(), QStringLiteral("  3 "), BaseReference::Personnelle, PageLecture::SaisieAuto);
    QVERIFY(r.ok);
    const FilmTrouve &f = r.film;
    QCOMPARE(f.saisie[kChampTitre], QStringLiteral("Mon film"));
    QCOMPARE(f.saisie[kChampStandard], QStringLiteral("PAL"));
    // The personal base says nothing of zone or type of medium, so both stay empty here, while the
    // standard is still set to PAL.
    QVERIFY(f.saisie[kChampZone].isEmpty() && f.saisie[kChampTypeSupport].isEmpty());
    QCOMPARE(f.photo1, QStringLiteral("/images/a.jpg"));
    QCOMPARE(f.saisie[kChampHistoire], QStringLiteral("Une histoire")); // no full stop outside zone 2
    QCOMPARE(f.liste[kListeSousTitres], QStringList{QStringLiteral("Français")});
    QCOMPARE(f.liste[kListeBonus], QStringList{QStringLiteral("Making of")});
    QCOMPARE(f.liste[kListeAudio], QStringList{QStringLiteral("Anglais - Dolby")});
    QCOMPARE(f.saisie[kChampPays], QStringLiteral("France"));
}

// Separates three outcomes: a film that is absent, a base without its DVD table and a base file
// that is gone. Only the last two are errors. The steps build on each other, since the search at
// the end needs both bases spoilt.
void TestBasesReference::filmAbsentEtBaseIntrouvable()
{
    // An unknown number still gives ok, with the zone and the type of medium filled in. The empty
    // title is what tells it apart from a zone-2 film stored without a title, which reads as " ".
    const ResultatLecture absent =
        ChercherDataZone(dossier(), QStringLiteral(" 999"), BaseReference::Zone2, PageLecture::SaisieAuto);
    QVERIFY(absent.ok);
    QCOMPARE(absent.film.saisie[kChampZone], QStringLiteral("2"));
    QCOMPARE(absent.film.saisie[kChampTypeSupport], QStringLiteral("DVD"));
    QVERIFY(absent.film.saisie[kChampTitre].isEmpty());

    // A base that is not a reference base is reported too.
    QVERIFY(Executer(chemin("DvdZone2.dvd"), QStringLiteral("ALTER TABLE DVD RENAME TO Autre;")));
    const ResultatLecture illisible =
        ChercherDataZone(dossier(), QStringLiteral("1"), BaseReference::Zone2, PageLecture::SaisieAuto);
    // The file is still a valid SQLite database, so the failure can only show when the table is
    // queried, and the message has to name that table.
    QVERIFY(!illisible.ok);
    QVERIFY(illisible.erreur.contains(QLatin1String("DVD")));

    QVERIFY(QFile::remove(chemin("DvdZone1.dvd")));
    const ResultatLecture r =
        ChercherDataZone(dossier(), QStringLiteral("1"), BaseReference::Zone1, PageLecture::Facile);
    QVERIFY(!r.ok);
    QVERIFY(r.erreur.contains(QLatin1String("DvdZone1.dvd")));
    // Zone 1 has lost its file and zone 2 its DVD table, so one error for each makes two. The
    // first failure must not stop the search from trying the next base.
    const ResultatRecherche recherche = RechercherDansBases(dossier(), {BaseReference::Zone1, BaseReference::Zone2},
                                                            QString(), OptionRecherche::CommencantPar);
    QCOMPARE(recherche.erreurs.size(), 2);
    // SQLite creates a missing file by default when it opens it, so this makes sure that neither
    // the reading nor the search left an empty base behind.
    QVERIFY(!QFile::exists(chemin("DvdZone1.dvd")));
}

// A key is one letter for the base followed by the padded film number. The search hands out such
// keys, and these functions take them apart again.
void TestBasesReference::cles()
{
    QCOMPARE(BaseDeCle(QStringLiteral("A  12")), BaseReference::Zone1);
    QCOMPARE(BaseDeCle(QStringLiteral("B  12")), BaseReference::Zone2);
    QCOMPARE(BaseDeCle(QStringLiteral("P  12")), BaseReference::Personnelle);
    // A letter that belongs to no reference base gives an empty result, not a default base, so
    // callers have to test it before use.
    QVERIFY(!BaseDeCle(QStringLiteral("N  12")));
    QCOMPARE(IdDeCle(QStringLiteral("B  12")), QStringLiteral("12"));
    QCOMPARE(ZoneImportDeCle(QStringLiteral("A  1")), QStringLiteral("1"));
    QCOMPARE(ZoneImportDeCle(QStringLiteral("B  1")), QStringLiteral("2"));
    // Films of the personal base are imported as zone 1, the same as those of A.
    QCOMPARE(ZoneImportDeCle(QStringLiteral("P  1")), QStringLiteral("1"));
    // Takes the bare letter, where BaseDeCle above takes a whole key.
    QCOMPARE(BaseDeZone(QStringLiteral("P")), BaseReference::Personnelle);
}

// The keys are expected in order. Titles are sorted across the bases, and for the title that both
// zones share, B comes before A although zone 1 is passed first.
void TestBasesReference::recherche_data()
{
    QTest::addColumn<OptionRecherche>("option");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("cles");
    // The typed text is trimmed and its case ignored, so " mépris " finds "Mépris et passion"; "Le
    // Mépris" is left out because the word is not at its start.
    QTest::newRow("begins") << OptionRecherche::CommencantPar << QStringLiteral(" mépris ") << QStringList{"B  2"};
    // É must match é. SQLite's own LIKE ignores case for ASCII letters only and would miss it.
    QTest::newRow("contains") << OptionRecherche::Contenant << QStringLiteral("MÉPRIS")
                              << QStringList{"B  1", "A  1", "B  2"};
    QTest::newRow("ends") << OptionRecherche::Finissant << QStringLiteral("mépris") << QStringList{"B  1", "A  1"};
    QTest::newRow("apostrophe") << OptionRecherche::Contenant << QStringLiteral("l'homme") << QStringList{"B  3"};
    QTest::newRow("double quote") << OptionRecherche::Contenant << QStringLiteral("\"Grand\"") << QStringList{"B  4"};
    // The question mark stands for one character: "L?" fits "L'" as well as "Le". Taken literally
    // it would match none of these titles.
    QTest::newRow("typed wildcard") << OptionRecherche::CommencantPar << QStringLiteral("L?")
                                    << QStringList{"B  3", "B  4", "B  1", "A  1"};
    // Film 7 has an empty title and is listed first; film 5 has a NULL title and is left out.
    QTest::newRow("empty text lists every titled film")
        << OptionRecherche::CommencantPar << QString() << QStringList{"B  7", "B  3", "B  4", "B  1", "A  1", "B  2"};
}

void TestBasesReference::recherche()
{
    QFETCH(OptionRecherche, option);
    QFETCH(QString, texte);
    QFETCH(QStringList, cles);
    QVERIFY(Executer(chemin("DvdZone2.dvd"), QStringLiteral(R"(
        INSERT INTO DVD (NFilm, Titre) VALUES (1, 'Le Mépris'), (2, 'Mépris et passion'),
            (3, 'L''Homme qui aimait les femmes'), (4, 'Le "Grand" Blond'), (5, NULL), (7, '');
    )")));
    QVERIFY(
        Executer(chemin("DvdZone1.dvd"), QStringLiteral("INSERT INTO DVD (NFilm, Titre) VALUES (1, 'Le Mépris');")));
    // The personal base is searched as well while it is empty, which must give neither films nor
    // an error.
    const ResultatRecherche r = RechercherDansBases(
        dossier(), {BaseReference::Personnelle, BaseReference::Zone1, BaseReference::Zone2}, texte, option);
    QVERIFY(r.erreurs.isEmpty());
    QStringList trouvees;
    for (const FilmResultat &f : r.films)
        trouvees << f.cle;
    QCOMPARE(trouvees, cles);
    // Concerns only the rows that find film 7: its empty title is shown as a blank, as
    // ChercherDataZone does for zone 2.
    for (const FilmResultat &f : r.films)
        if (f.cle == QLatin1String("B  7"))
            QCOMPARE(f.texte, QStringLiteral(" "));

    // With no base to search, the result is empty whatever the text and the option.
    QVERIFY(RechercherDansBases(dossier(), {}, texte, option).films.isEmpty());
}

void TestBasesReference::cheminsDesJaquettes_data()
{
    // "@" stands for the program folder, "#" for a folder outside it; covers/x.jpg exists in
    // the program folder, ailleurs.jpg outside it.
    QTest::addColumn<QString>("stocke");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("relatif") << "covers/x.jpg"
                             << "@/covers/x.jpg";
    // Backslashes become slashes and the path is taken from the program folder; the test does not
    // create this picture, so the result does not depend on it.
    QTest::newRow("relatif Windows") << "covers\\zone2\\0001.jpg"
                                     << "@/covers/zone2/0001.jpg";
    QTest::newRow("barre inverse en tête") << "\\covers\\x.jpg"
                                           << "@/covers/x.jpg";
    // Two leading backslashes are not read as a network share: the path still belongs to the
    // program folder.
    QTest::newRow("deux barres inverses") << "\\\\covers\\x.jpg"
                                          << "@/covers/x.jpg";
    QTest::newRow("barre en tête") << "/covers/x.jpg"
                                   << "@/covers/x.jpg";
    QTest::newRow("barre en tête, absent") << "/covers/y.jpg"
                                           << "@/covers/y.jpg";
    // The file is found whatever the case, and the path comes back with the case it has on disk,
    // which a case-sensitive file system needs to open it.
    QTest::newRow("casse") << "\\COVERS\\X.JPG"
                           << "@/covers/x.jpg";
    // A path already inside the program folder is kept even without a file there, so the folder is
    // not put in front twice.
    QTest::newRow("chemin complet du dossier") << "@/covers/absent.jpg"
                                               << "@/covers/absent.jpg";
    QTest::newRow("fichier existant ailleurs") << "#/ailleurs.jpg"
                                               << "#/ailleurs.jpg";
    // Without a file at that place, an absolute path is treated like one with a leading slash and
    // is appended to the program folder. The "#" expands to a path that brings its own slash,
    // hence "@#".
    QTest::newRow("absent ailleurs") << "#/absent.jpg"
                                     << "@#/absent.jpg";
    QTest::newRow("blanc") << " "
                           << "";
    QTest::newRow("vide") << ""
                          << "";
}

void TestBasesReference::cheminsDesJaquettes()
{
    QFETCH(QString, stocke);
    QFETCH(QString, attendu);
    QTemporaryDir ailleurs;
    QVERIFY(QDir().mkpath(chemin("covers")));
    // Opening for writing is enough to create the empty files; each is closed when its QFile
    // leaves the loop body.
    for (const QString &f : {QString(chemin("covers/x.jpg")), ailleurs.filePath(QStringLiteral("ailleurs.jpg"))}) {
        QFile fichier(f);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
    }
    // The parameter is taken by value, so stored and expected texts go through the same
    // replacement without being changed.
    const auto remplacer = [&](QString t) {
        t.replace(QLatin1Char('#'), ailleurs.path());
        return t.replace(QLatin1Char('@'), m_env.dossierProgramme());
    };
    QCOMPARE(CheminJaquetteReference(dossier(), remplacer(stocke)), remplacer(attendu));
}

void TestBasesReference::basesLivrees()
{
    // The shipped bases, seeded as the program does, are searchable and import with every link.
    QDir(m_env.dossierProgramme()).removeRecursively();
    const DossierProgramme d = dossier();
    QVERIFY(d.amorcer(DossierLivreTest()));
    // An empty result means that the copy failed. Both imports below write into this catalogue.
    QVERIFY(!CopierCatalogueVide(chemin("Video.ctg")).isEmpty());

    const ResultatRecherche zone2 =
        RechercherFilms(d, BaseReference::Zone2, QStringLiteral("mépris"), OptionRecherche::Finissant);
    QCOMPARE(zone2.films.size(), 1);
    QCOMPARE(zone2.films[0].texte, QStringLiteral("Le Mépris"));
    // The key found by the search gives the film number, which in turn gives the whole film: the
    // same chain a page would follow.
    const ResultatLecture mepris =
        ChercherDataZone(d, IdDeCle(zone2.films[0].cle), BaseReference::Zone2, PageLecture::SaisieAuto);
    QCOMPARE(mepris.film.liste[kListeRealisateurs], QStringList{QStringLiteral("Jean-Luc Godard")});
    QCOMPARE(mepris.film.saisie[kChampPays], QStringLiteral("France,Italie"));
    // The stored path is relative, so this also shows that seeding brought the cover along with
    // the base.
    QVERIFY(QFile::exists(d.fichier(mepris.film.photo1)));
    const ResultatImport importZone2 = InsererFilmZone(d, mepris.film, QStringLiteral("2"), PageImport::BasesReference);
    // Success alone is not enough here: a link that could not be made would appear as a warning.
    QVERIFY2(importZone2.reussi && importZone2.avertissements.isEmpty(), qPrintable(importZone2.message));

    const ResultatRecherche zone1 =
        RechercherFilms(d, BaseReference::Zone1, QStringLiteral("Inception"), OptionRecherche::CommencantPar);
    QCOMPARE(zone1.films.size(), 1);
    const ResultatLecture inception =
        ChercherDataZone(d, IdDeCle(zone1.films[0].cle), BaseReference::Zone1, PageLecture::SaisieAuto);
    QCOMPARE(inception.film.saisie[kChampEditeur], QStringLiteral("Warner Bros."));
    const ResultatImport importZone1 =
        InsererFilmZone(d, inception.film, QStringLiteral("1"), PageImport::BasesReference);
    QVERIFY(importZone1.reussi);

    Base catalogue = Base::ouvrir(chemin("Video.ctg"));
    // A table name cannot be bound as a parameter, so it goes in with arg, while the film number
    // is bound.
    auto compter = [&](const char *lien, qint64 n) {
        return catalogue.valeur(QStringLiteral("SELECT count(*) FROM %1 WHERE NFilm = ?").arg(QLatin1String(lien)), {n})
            .toInt();
    };
    const qint64 n2 = importZone2.nFilm, n1 = importZone1.nFilm;
    QCOMPARE(compter("ActeurFilms", n2), 4);
    QCOMPARE(compter("RealisFilms", n2), 1);
    QCOMPARE(compter("GenreFilms", n2), 1);
    QCOMPARE(compter("PaysFilms", n2), 2);
    QCOMPARE(compter("SupportFilms", n2), 1);
    // QVariant turns text such as "103 min" into 0, so this passes only if the import stored a
    // plain number.
    QCOMPARE(catalogue.valeur(QStringLiteral("SELECT Duree FROM Film WHERE NFilm = ?"), {n2}).toInt(), 103);
    // The catalogue holds the full path of the cover, not the relative one of the reference base.
    QCOMPARE(catalogue.valeur(QStringLiteral("SELECT Photo1 FROM LFilms WHERE NFilm = ?"), {n2}).toString(),
             d.fichier(mepris.film.photo1));
    QCOMPARE(compter("RealisFilms", n1), 1);
    QCOMPARE(compter("DistrFilms", n1), 1);
    QCOMPARE(catalogue.valeur(QStringLiteral("SELECT Duree FROM Film WHERE NFilm = ?"), {n1}).toInt(), 147);
    QCOMPARE(catalogue
                 .valeur(QStringLiteral("SELECT s.Standard FROM Support s JOIN SupportFilms l "
                                        "ON l.NSupport = s.NSupport WHERE l.NFilm = ?"),
                         {n1})
                 .toInt(),
             3); // NTSC
}

// Runs without a GUI application, so no display is needed. The .moc file is included below because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestBasesReference)
#include "tst_basesreference.moc"
