/*
 * Runs the film import against a real catalogue file and reads the result back with SQL, so what
 * is checked is the stored rows and not only the returned ResultatImport. A test fills a
 * FilmTrouve, hands it to importer with a zone text and a PageImport, then queries the catalogue
 * through valeur, lies or its own Base. The page and the zone together decide how the same input
 * is split, trimmed, typed and linked, which is why most data tables vary both. Expected numbers
 * such as the first medium being 1 hold because init puts back an empty catalogue before each test
 * and each data row.
 */
#include "Base.h"
#include "DossierProgramme.h"
#include "ImportFilm.h"
#include "Libelles.h"
#include "OutilsReference.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTest>

// The data tables store PageImport values in a typed column and QFETCH reads them back by that
// type, so the type has to be known to Qt's metatype system.
Q_DECLARE_METATYPE(PageImport)

class TestImport : public QObject {
    Q_OBJECT
private slots:
    void init();
    void filmEtNumerotation();
    void nomsPartagesEtDoublons();
    void pays_data();
    void pays();
    void codesDeZone_data();
    void codesDeZone();
    void duree_data();
    void duree();
    void titresCoupes();
    void pistesAudio();
    void captureWeb();
    void supportNommeParLaPage();
    void cheminsDesCouvertures_data();
    void cheminsDesCouvertures();
    void echecs();

private:
    // The defaults form the pair that the data tables use for sheet rows: the sheet service with a
    // zone of one space. The space matters, since the easy page's sheet rows and the capture rows
    // pass an empty text instead.
    ResultatImport importer(const FilmTrouve &film, const QString &zone = QStringLiteral(" "),
                            PageImport page = PageImport::ServiceFiches);
    QVariant valeur(const QString &sql, const QVariantList &valeurs = {});
    QStringList lies(const char *table, const char *numero, const char *lien, const char *colonne, qint64 nFilm);
    bool executer(const QString &sql);

    // Supplies the program folder that the import is pointed at; init deletes and recreates that
    // folder, so nothing a test needs may be put there earlier.
    EnvironnementTest m_env;
    // Path of the catalogue copy made by init. Only the checking helpers use it: importer passes
    // the folder alone, so the import has to find Video.ctg there by itself.
    QString m_catalogue;
};

// Qt Test calls this before each test function and again before each row of a data-driven one, so
// rows cannot see each other's films, media or cover files.
void TestImport::init()
{
    DeclarationLibelles::ChargerLibelles(DossierProgramme(m_env.dossierProgramme())); // the built-in texts
    // The whole folder goes, not just the catalogue, because the capture test counts the files in
    // covers and would be thrown off by leftovers. It has to happen before the copy below, which
    // lives in the same folder.
    QDir(m_env.dossierProgramme()).removeRecursively();
    QDir().mkpath(m_env.dossierProgramme());
    m_catalogue = CopierCatalogueVide(m_env.dossierProgramme() + QStringLiteral("/Video.ctg"));
    // A failed check inside init makes Qt Test skip the test function, so no test runs without its
    // catalogue.
    QVERIFY(!m_catalogue.isEmpty());
}

ResultatImport TestImport::importer(const FilmTrouve &film, const QString &zone, PageImport page)
{
    return InsererFilmZone(DossierProgramme(m_env.dossierProgramme()), film, zone, page);
}

// Opens the catalogue anew on each call and returns a single value, so it sees what the import
// left in the file. The values are bound to the question marks of the query in order.
QVariant TestImport::valeur(const QString &sql, const QVariantList &valeurs)
{
    Base base = Base::ouvrir(m_catalogue);
    return base.valeur(sql, valeurs);
}

bool TestImport::executer(const QString &sql)
{
    Base base = Base::ouvrir(m_catalogue);
    return base.executerScript(sql);
}

// Lists the names linked to a film, in the order the links were inserted. The key in the name
// table and the column in the link table are separate arguments because they can differ: subtitles
// join Pays.NPays to SousTitreFilms.NSousTitre. A name linked twice comes back twice, and a link
// whose number has no row in the name table is left out by the join. Table and column names cannot
// be bound as SQL parameters, hence the text substitution; only the film number is bound.
QStringList TestImport::lies(const char *table, const char *numero, const char *lien, const char *colonne, qint64 nFilm)
{
    Base base = Base::ouvrir(m_catalogue);
    return Textes(
        base.requete(QStringLiteral("SELECT t.Nom FROM %3 l JOIN %1 t ON t.%2 = l.%4 WHERE l.NFilm = ? "
                                    "ORDER BY l.rowid")
                         .arg(QLatin1String(table), QLatin1String(numero), QLatin1String(lien), QLatin1String(colonne)),
                     {nFilm}));
}

void TestImport::filmEtNumerotation()
{
    // The gap after 2 is deliberate: the next number must be the highest plus one, 5 + 1 = 6, and
    // neither the free 3 nor the row count plus one, 4.
    QVERIFY(executer(QStringLiteral("INSERT INTO Film (NFilm) VALUES (1), (2), (5);")));
    FilmTrouve film;
    // Outer spaces and lower case are both here to be changed: the title is expected as "LE
    // MÉPRIS" in LFilms and in Support, with the accented letter raised too.
    film.saisie[kChampTitre] = QStringLiteral("  Le Mépris ");
    film.saisie[kChampTitreOriginal] = QString();
    film.saisie[kChampStandard] = QStringLiteral("PAL");
    film.saisie[kChampAnnee] = QStringLiteral("1963");
    film.saisie[kChampDuree] = QStringLiteral("103 min");
    film.saisie[kChampHistoire] = QStringLiteral("Un scénariste à Cinecittà.");
    film.saisie[kChampInfos] = QStringLiteral("Version restaurée");
    film.photo1 = QStringLiteral("/images/mepris.jpg");
    film.fichiers = {{1, QStringLiteral("/films/mepris.avi")}};

    const ResultatImport r = importer(film);
    QVERIFY2(r.reussi, qPrintable(r.message));
    QCOMPARE(r.nFilm, 6);
    QCOMPARE(r.message, QStringLiteral("Création terminée !"));
    QVERIFY(r.avertissements.isEmpty());

    Base base = Base::ouvrir(m_catalogue);
    // The columns are read by position below, so a column added in the middle of this list shifts
    // the indexes of all the checks after it.
    Requete f = base.requete(QStringLiteral("SELECT Original, Vitesse, Duree, DPret, PPret, TOriginal, DSalle, "
                                            "QualiteFilm, Couleur, FormatVideo FROM Film WHERE NFilm = 6"));
    QVERIFY(f.suivant());
    QCOMPARE(f.valeur(0).toInt(), 1);
    // "103 min" is stored as the plain number of minutes.
    QCOMPARE(f.valeur(2).toInt(), 103);
    QCOMPARE(f.valeur(3).toString(), QString(""));
    QCOMPARE(f.valeur(5).toString(), QStringLiteral(" ")); // empty original title
    QCOMPARE(f.valeur(6).toInt(), 1963);
    QCOMPARE(f.valeur(7).toInt(), 5);
    QCOMPARE(f.valeur(8).toInt(), 1);
    QCOMPARE(f.valeur(9).toInt(), 0);
    Requete l =
        base.requete(QStringLiteral("SELECT TFilm, Photo1, Photo2, Histoire, Commentaire FROM LFilms WHERE NFilm = 6"));
    QVERIFY(l.suivant());
    QCOMPARE(l.valeur(0).toString(), QStringLiteral("LE MÉPRIS"));
    QCOMPARE(l.valeur(1).toString(), film.photo1);
    QCOMPARE(l.valeur(2).toString(), QString(""));
    QCOMPARE(l.valeur(3).toString(), film.saisie[kChampHistoire]);
    QCOMPARE(l.valeur(4).toString(), film.saisie[kChampInfos]);
    Requete s =
        base.requete(QStringLiteral("SELECT NSupport, Nom, Standard, NTSupport, Zone, NbDisks, ccaption, cavclv "
                                    "FROM Support"));
    QVERIFY(s.suivant());
    QCOMPARE(s.valeur(0).toInt(), 1); // first medium of the catalogue
    // No nomSupport was set, so the medium takes the film's title in its stored, upper-case form.
    QCOMPARE(s.valeur(1).toString(), QStringLiteral("LE MÉPRIS"));
    // "PAL" gives 1; the lower-case "pal" further down gives 0, so the comparison is
    // case-sensitive.
    QCOMPARE(s.valeur(2).toInt(), 1);
    QCOMPARE(s.valeur(3).toInt(), 1);
    QCOMPARE(s.valeur(4).toInt(), 0);
    QCOMPARE(s.valeur(5).toInt(), 1);
    QCOMPARE(s.valeur(6).toInt(), 0);
    QCOMPARE(s.valeur(7).toInt(), -1);
    // The medium is tied to the film twice: by its number in SupportFilms and by its type in
    // TSupportFilms. Later tests show that the type stored here and the one in Support can differ.
    QCOMPARE(base.valeur(QStringLiteral("SELECT NSupport FROM SupportFilms WHERE NFilm = 6")).toInt(), 1);
    QCOMPARE(base.valeur(QStringLiteral("SELECT NTSupport FROM TSupportFilms WHERE NFilm = 6")).toInt(), 1);
    QCOMPARE(base.valeur(QStringLiteral("SELECT Nom FROM FichiersFilm WHERE NFilm = 6 AND Rang = 1")).toString(),
             QStringLiteral("/films/mepris.avi"));

    // An empty year is this year; a standard other than the three exact texts is 0.
    film.saisie[kChampAnnee].clear();
    film.saisie[kChampStandard] = QStringLiteral("pal");
    // The same FilmTrouve is imported again with two fields changed; since no medium name is
    // given, a second medium, number 2, is created along with film 7.
    const ResultatImport r2 = importer(film);
    QCOMPARE(r2.nFilm, 7);
    QCOMPARE(base.valeur(QStringLiteral("SELECT DSalle FROM Film WHERE NFilm = 7")).toInt(),
             QDate::currentDate().year());
    QCOMPARE(base.valeur(QStringLiteral("SELECT Standard FROM Support WHERE NSupport = 2")).toInt(), 0);
}

// Covers how names are matched with those already in the catalogue and which lists drop repeats.
// Actors keep a repeated name as two links, while directors and cinema formats are linked once.
void TestImport::nomsPartagesEtDoublons()
{
    // Stored in mixed case and imported below in capitals: the existing row must be reused and its
    // spelling kept, so the film shows "Michel Piccoli".
    QVERIFY(executer(QStringLiteral("INSERT INTO Acteur (NActeur, Nom) VALUES (9, 'Michel Piccoli');")));
    FilmTrouve film;
    film.saisie[kChampTitre] = QStringLiteral("Le Mépris");
    film.saisie[kChampGenre] = QStringLiteral("DRAME");
    // Four entries but three people: Bardot appears twice on purpose, and the apostrophe in the
    // last name would break a query built by pasting the text between quotes.
    film.liste[kListeActeurs] = {QStringLiteral("MICHEL PICCOLI"), QStringLiteral("Brigitte Bardot"),
                                 QStringLiteral("Brigitte Bardot"), QStringLiteral("Jean-Pierre L'Oiseau")};
    // The two spellings differ only in case and must end as one director, spelled like the first.
    film.liste[kListeRealisateurs] = {QStringLiteral("Jean-Luc Godard"), QStringLiteral("jean-luc godard")};
    film.liste[kListeFormatsCinema] = {QStringLiteral("2.35:1"), QStringLiteral("2.35:1")};
    film.liste[kListeBonus] = {QStringLiteral("Bande-annonce")};

    const qint64 n = importer(film).nFilm;
    QCOMPARE(lies("Acteur", "NActeur", "ActeurFilms", "NActeur", n),
             (QStringList{QStringLiteral("Michel Piccoli"), QStringLiteral("Brigitte Bardot"),
                          QStringLiteral("Brigitte Bardot"), QStringLiteral("Jean-Pierre L'Oiseau")}));
    // Piccoli was there already, so only Bardot and L'Oiseau are added: 1 + 2 = 3, although the
    // film has four actor links.
    QCOMPARE(valeur(QStringLiteral("SELECT count(*) FROM Acteur")).toInt(), 3);
    QCOMPARE(lies("Realis", "NReal", "RealisFilms", "NReal", n), QStringList{QStringLiteral("Jean-Luc Godard")});
    QCOMPARE(lies("FormatCinema", "NFormatCinema", "FormatCinemaFilms", "NFormatCinema", n),
             QStringList{QStringLiteral("2.35:1")});
    QCOMPARE(valeur(QStringLiteral("SELECT NGenre FROM GenreFilms WHERE NFilm = ?"), {n}).toInt(), 12); // "Drame"
    QCOMPARE(lies("Bonus", "NBonus", "BonusFilms", "NBonus", n), QStringList{QStringLiteral("Bande-annonce")});

    // The same film again: a second film and a second medium, the names are shared.
    const qint64 n2 = importer(film).nFilm;
    QCOMPARE(n2, n + 1);
    QCOMPARE(valeur(QStringLiteral("SELECT count(*) FROM Acteur")).toInt(), 3);
    QCOMPARE(valeur(QStringLiteral("SELECT count(*) FROM Realis")).toInt(), 1);
    // Unlike the names, an unnamed medium is not shared: each import creates its own, even when
    // the title is the same.
    QCOMPARE(valeur(QStringLiteral("SELECT count(*) FROM Support WHERE Nom = 'LE MÉPRIS'")).toInt(), 2);
    QCOMPARE(lies("Acteur", "NActeur", "ActeurFilms", "NActeur", n2).size(), 4);
}

// Sheets give adjectives such as "Français" that must be turned into country names, while the
// reference and capture pages give the country names themselves. The plain string literals are
// accepted for the QString columns because Qt Test converts them.
void TestImport::pays_data()
{
    QTest::addColumn<PageImport>("page");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("pays");
    const QString france = QStringLiteral("France"), italie = QStringLiteral("Italie");
    QTest::newRow("sheet words") << PageImport::ServiceFiches << " " << QStringLiteral("Français, Italien")
                                 << QStringList{france, italie};
    // A country name is not one of the sheet's words, so it yields no link at all rather than
    // being stored as it stands.
    QTest::newRow("sheet country name") << PageImport::ServiceFiches << " " << france << QStringList{};
    // The empty piece after the last comma must not become a country.
    QTest::newRow("sheet trailing comma")
        << PageImport::ServiceFiches << " " << QStringLiteral("Français,") << QStringList{france};
    QTest::newRow("reference page names")
        << PageImport::BasesReference << "2" << QStringLiteral("France,Italie") << QStringList{france, italie};
    // The easy page carries both kinds of result and the zone tells them apart: empty means a
    // sheet, read as adjectives, and "2" in the next row means a base result, read as names.
    QTest::newRow("easy page sheet") << PageImport::Facile << "" << QStringLiteral("Français") << QStringList{france};
    QTest::newRow("easy page base result")
        << PageImport::Facile << "2" << QStringLiteral("France,Italie") << QStringList{france, italie};
    // The capture page splits on the slash as well as the comma and trims each piece, so this
    // mixed text gives three countries.
    QTest::newRow("capture list") << PageImport::CaptureWeb << "" << QStringLiteral("France/Italie, Espagne")
                                  << QStringList{france, italie, QStringLiteral("Espagne")};
}

void TestImport::pays()
{
    QFETCH(PageImport, page);
    QFETCH(QString, zone);
    QFETCH(QString, texte);
    QFETCH(QStringList, pays);
    FilmTrouve film;
    film.saisie[kChampTitre] = QStringLiteral("Un film");
    film.saisie[kChampPays] = texte;
    film.nomSupport = QStringLiteral("Boîte 1");
    const ResultatImport r = importer(film, zone, page);
    QVERIFY(r.reussi);
    // lies returns the names in link order, so this also checks that the countries keep the order
    // of the text.
    QCOMPARE(lies("Pays", "NPays", "PaysFilms", "NPays", r.nFilm), pays);
    QCOMPARE(valeur(QStringLiteral("SELECT count(*) FROM Pays WHERE Nom LIKE ' *'")).toInt(), 0);
}

// The medium type is written in two places that do not always agree, so the table has a column for
// each: typeFilm for the film's row in TSupportFilms and typeSupport for the medium itself. The
// column equipe tells whether producers and editors are expected to be written.
void TestImport::codesDeZone_data()
{
    QTest::addColumn<PageImport>("page");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<int>("typeFilm");
    QTest::addColumn<int>("typeSupport");
    QTest::addColumn<int>("zoneSupport");
    QTest::addColumn<bool>("equipe");
    QTest::newRow("sheet service") << PageImport::ServiceFiches << " " << 1 << 1 << 0 << true;
    // A zone number on the sheet service changes both types from 1 to 8 and becomes the medium's
    // zone, but the crew is still written.
    QTest::newRow("sheet service, zone 2") << PageImport::ServiceFiches << "2" << 8 << 8 << 2 << true;
    // Zone 1 results leave the crew out, here and on the easy page; the zone 2 row below differs
    // only in that and in the stored zone.
    QTest::newRow("reference zone 1") << PageImport::BasesReference << "1" << 8 << 8 << 1 << false;
    QTest::newRow("reference zone 2") << PageImport::BasesReference << "2" << 8 << 8 << 2 << true;
    // The two types part here: the film is linked as 8 while its medium is created as 1.
    QTest::newRow("easy page, base result") << PageImport::Facile << "1" << 8 << 1 << 1 << false;
    QTest::newRow("easy page, sheet") << PageImport::Facile << "" << 1 << 1 << 0 << true;
    // The capture page passes no zone, yet its medium is expected in zone 2.
    QTest::newRow("web capture") << PageImport::CaptureWeb << "" << 8 << 1 << 2 << true;
}

void TestImport::codesDeZone()
{
    QFETCH(PageImport, page);
    QFETCH(QString, zone);
    QFETCH(int, typeFilm);
    QFETCH(int, typeSupport);
    QFETCH(int, zoneSupport);
    QFETCH(bool, equipe);
    FilmTrouve film;
    film.saisie[kChampTitre] = QStringLiteral("Un film");
    film.nomSupport = QStringLiteral("Boîte 1");
    film.saisie[kChampEditeur] = QStringLiteral("Gaumont"); // the capture page's producers
    film.liste[kListeProducteurs] = {QStringLiteral("Gaumont")};
    // The outer spaces check that crew names are trimmed before they are stored.
    film.liste[kListeMonteurs] = {QStringLiteral(" Agnès Guillemot ")};
    const ResultatImport r = importer(film, zone, page);
    QVERIFY(r.reussi);
    QCOMPARE(valeur(QStringLiteral("SELECT NTSupport FROM TSupportFilms WHERE NFilm = ?"), {r.nFilm}).toInt(),
             typeFilm);
    // No film condition is needed, because each data row starts from an empty catalogue and
    // imports one film.
    QCOMPARE(valeur(QStringLiteral("SELECT s.NTSupport FROM Support s JOIN SupportFilms l ON l.NSupport = s.NSupport"))
                 .toInt(),
             typeSupport);
    QCOMPARE(
        valeur(QStringLiteral("SELECT s.Zone FROM Support s JOIN SupportFilms l ON l.NSupport = s.NSupport")).toInt(),
        zoneSupport);
    QCOMPARE(lies("Prod", "NProd", "ProdFilms", "NProd", r.nFilm).size(), equipe ? 1 : 0);
    const QStringList monteurs = lies("Monteur", "NMonteur", "MonteurFilms", "NMonteur", r.nFilm);
    // The capture page does not take editors from this list, so none are expected there even
    // though equipe is true; its producer comes from the publisher field set above.
    QCOMPARE(monteurs,
             equipe && page != PageImport::CaptureWeb ? QStringList{QStringLiteral("Agnès Guillemot")} : QStringList{});
}

// Both notations must end in minutes: "1H35" is 1 × 60 + 35 = 95, in either case. An empty or
// unreadable text gives 0 and does not make the import fail.
void TestImport::duree_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("minutes");
    QTest::newRow("95 min") << QStringLiteral("95 min") << 95;
    QTest::newRow("1H35") << QStringLiteral("1H35") << 95;
    QTest::newRow("1h35") << QStringLiteral("1h35") << 95;
    QTest::newRow("120") << QStringLiteral("120") << 120;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("unreadable") << QStringLiteral("environ deux heures") << 0;
}

void TestImport::duree()
{
    QFETCH(QString, texte);
    QFETCH(int, minutes);
    // Both pages write into the same catalogue within one data row, so the queries below must
    // select by film number; without it the second pass could read the first pass's medium.
    for (const PageImport page : {PageImport::BasesReference, PageImport::CaptureWeb}) {
        FilmTrouve film;
        film.saisie[kChampTitre] = QStringLiteral("Un film");
        film.saisie[kChampDuree] = texte;
        const ResultatImport r = importer(film, QStringLiteral("2"), page);
        QVERIFY(r.reussi);
        QCOMPARE(valeur(QStringLiteral("SELECT Duree FROM Film WHERE NFilm = ?"), {r.nFilm}).toInt(), minutes);
        // Only the capture page gives its medium the film's duration.
        QCOMPARE(valeur(QStringLiteral("SELECT s.dtotale FROM Support s JOIN SupportFilms l ON l.NSupport = s.NSupport "
                                       "WHERE l.NFilm = ?"),
                        {r.nFilm})
                     .toInt(),
                 page == PageImport::CaptureWeb ? minutes : 0);
    }
}

// Checks the 50-character limit on titles and publisher names, and that a shortened name is still
// recognised at the next import.
void TestImport::titresCoupes()
{
    // The accented first letter takes two bytes in UTF-8, so a limit counted in bytes would keep
    // one character fewer than the expected 50.
    const QString titre = QStringLiteral("é") + QString(59, QLatin1Char('a')); // 60 characters
    const QString editeur = QString(60, QLatin1Char('e'));
    FilmTrouve film;
    film.saisie[kChampTitre] = titre;
    film.saisie[kChampTitreOriginal] = titre;
    film.saisie[kChampEditeur] = editeur;
    const qint64 n = importer(film).nFilm;
    QCOMPARE(valeur(QStringLiteral("SELECT TFilm FROM LFilms WHERE NFilm = ?"), {n}).toString(),
             titre.toUpper().left(50));
    // The original title is cut to the same length but keeps its case, unlike the main title
    // above.
    QCOMPARE(valeur(QStringLiteral("SELECT TOriginal FROM Film WHERE NFilm = ?"), {n}).toString(), titre.left(50));
    QCOMPARE(valeur(QStringLiteral("SELECT Nom FROM Support")).toString(), titre.toUpper().left(50));
    // The 60-character publisher is stored as its first 50 characters.
    QCOMPARE(lies("Distr", "NDistr", "DistrFilms", "NDistr", n), QStringList{editeur.left(50)});

    // The same publisher again is found under its stored form; the reference page keeps it whole.
    importer(film);
    QCOMPARE(valeur(QStringLiteral("SELECT count(*) FROM Distr")).toInt(), 1);
    // This import adds a second publisher, the full 60 characters, which does not match the stored
    // 50. The count of 1 above therefore has to be taken first.
    const qint64 entier = importer(film, QStringLiteral("2"), PageImport::BasesReference).nFilm;
    QCOMPARE(lies("Distr", "NDistr", "DistrFilms", "NDistr", entier), QStringList{editeur});
}

// An audio entry holds a language and a sound type around " - ". The language is kept in Pays and
// the sound type in TSonore, and the pair is linked through both LangueFilms and TSonoreFilms.
void TestImport::pistesAudio()
{
    FilmTrouve film;
    film.saisie[kChampTitre] = QStringLiteral("Un film");
    // "Stéréo" has no separator and must give no track. In the last entry the leading space is
    // dropped and the hyphen inside "Auro-3D" must not be taken for the separator.
    film.liste[kListeAudio] = {QStringLiteral("Français - Dolby"), QStringLiteral("Stéréo"),
                               QStringLiteral(" Anglais - Auro-3D")};
    film.liste[kListeSousTitres] = {QStringLiteral(" Néerlandais ")};
    const qint64 n = importer(film).nFilm;
    Base base = Base::ouvrir(m_catalogue);
    QCOMPARE(Textes(base.requete(QStringLiteral("SELECT p.Nom || ' - ' || t.Nom FROM LangueFilms l JOIN Pays p ON "
                                                "p.NPays = l.NLangue JOIN TSonore t ON t.NTSonore = l.NtSonore "
                                                "WHERE l.NFilm = ? ORDER BY l.rowid"),
                                 {n})),
             (QStringList{QStringLiteral("Français - Dolby"), QStringLiteral("Anglais - Auro-3D")}));
    // Every track once in each table, the two numbers mirrored; "Français" is the language of the
    // empty catalogue, the new sound type comes after the twelve there.
    QCOMPARE(Textes(base.requete(QStringLiteral("SELECT NtSonore || '/' || NLangue FROM TSonoreFilms WHERE NFilm = ? "
                                                "ORDER BY rowid"),
                                 {n})),
             (QStringList{QStringLiteral("3/79"), QStringLiteral("13/80")}));
    // Subtitle languages share the Pays table with countries and spoken languages; the name is
    // trimmed before it is stored.
    QCOMPARE(lies("Pays", "NPays", "SousTitreFilms", "NSousTitre", n), QStringList{QStringLiteral("Néerlandais")});
}

// The capture page reads its names from text fields and splits them itself, instead of using the
// lists that the other pages fill.
void TestImport::captureWeb()
{
    FilmTrouve film;
    // The slash and the colon cannot stay in the picture file names, while the spaces at both ends
    // have to be gone from them.
    film.saisie[kChampTitre] = QStringLiteral(" AC/DC: Live ");
    // One field with two uses: the publisher keeps the text whole, slash included, while the
    // producers are its pieces.
    film.saisie[kChampEditeur] = QStringLiteral("Gaumont/Pathé");
    film.saisie[kChampGenre] = QStringLiteral("Drame, Comédie");
    // The repeated director must be linked once; the actors in the next line use a semicolon, the
    // third separator this page accepts.
    film.saisie[kChampRealisateurs] = QStringLiteral("David Mallet/David Mallet");
    film.saisie[kChampActeurs] = QStringLiteral("Angus Young; Brian Johnson");
    film.saisie[kChampLangues] = QStringLiteral("Anglais - Dolby");
    film.saisie[kChampFormatsCinema] = QStringLiteral("1.85:1");
    film.saisie[kChampDuree] = QStringLiteral("1H35");
    film.liste[kListeActeurs] = {QStringLiteral("ignored: the capture form has its own fields")};
    film.galerie1 = QStringLiteral("/photos/a.jpg");
    QImage image(20, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    // Slots 0 and 3 are filled and the others left null, so the file suffix can be seen to be the
    // slot's index and not a running count.
    film.images[0] = image;
    film.images[3] = image;

    const ResultatImport r = importer(film, QString(), PageImport::CaptureWeb);
    QVERIFY2(r.reussi, qPrintable(r.message));
    // Success on this page comes with an empty message, unlike the other pages, so only reussi
    // tells the outcome.
    QVERIFY(r.message.isEmpty());
    const qint64 n = r.nFilm;
    QCOMPARE(lies("Distr", "NDistr", "DistrFilms", "NDistr", n), QStringList{QStringLiteral("Gaumont/Pathé")});
    QCOMPARE(lies("Prod", "NProd", "ProdFilms", "NProd", n),
             (QStringList{QStringLiteral("Gaumont"), QStringLiteral("Pathé")}));
    QCOMPARE(lies("Genre", "NGenre", "GenreFilms", "NGenre", n),
             (QStringList{QStringLiteral("Drame"), QStringLiteral("Comédie")}));
    QCOMPARE(lies("Realis", "NReal", "RealisFilms", "NReal", n), QStringList{QStringLiteral("David Mallet")});
    QCOMPARE(lies("Acteur", "NActeur", "ActeurFilms", "NActeur", n),
             (QStringList{QStringLiteral("Angus Young"), QStringLiteral("Brian Johnson")}));
    QCOMPARE(lies("FormatCinema", "NFormatCinema", "FormatCinemaFilms", "NFormatCinema", n),
             QStringList{QStringLiteral("1.85:1")});
    QCOMPARE(valeur(QStringLiteral("SELECT count(*) FROM LangueFilms WHERE NFilm = ?"), {n}).toInt(), 1);
    Base base = Base::ouvrir(m_catalogue);
    // Two gallery rows are expected although only the first photo was given: the second is written
    // with an empty name.
    QCOMPARE(Textes(base.requete(QStringLiteral("SELECT NumPhoto || ':' || NomPhoto FROM Galerie WHERE NumFilm = ? "
                                                "ORDER BY NumPhoto"),
                                 {n})),
             (QStringList{QStringLiteral("1:/photos/a.jpg"), QStringLiteral("2:")}));
    // The frames' pictures are saved in covers under a name made safe; empty frames save nothing.
    const DossierProgramme dossier(m_env.dossierProgramme());
    // Only the size is compared, because JPEG compression does not give back the exact pixels. The
    // name is the trimmed title in its original case, with "/" and ":" turned into underscores.
    QVERIFY(QImage(dossier.fichier(QStringLiteral("covers/AC_DC_ Live_0.JPG"))).size() == image.size());
    QVERIFY(dossier.existe(QStringLiteral("covers/AC_DC_ Live_3.JPG")));
    QVERIFY(!dossier.existe(QStringLiteral("covers/AC_DC_ Live_1.JPG")));
    // Exactly the two filled slots were saved, a count that relies on init having emptied the
    // folder.
    QCOMPARE(QDir(dossier.fichier(QStringLiteral("covers"))).entryList(QDir::Files).size(), 2);
}

// When the page names a medium, an existing one of that name is reused and left unchanged; only an
// unknown name creates a new one.
void TestImport::supportNommeParLaPage()
{
    // Two media bear the same name under 7 and 3, and the purchase details sit on 3, so picking
    // the wrong one or overwriting it would show.
    QVERIFY(executer(
        QStringLiteral("INSERT INTO Support (NSupport, Nom, DateAchat, PrixAchat, Standard) VALUES "
                       "(7, 'MA BOÎTE', '', 0, 3), (3, 'MA BOÎTE', '01/02/2003', 12.5, 3), (5, 'Autre', '', 0, 3);")));
    FilmTrouve film;
    film.saisie[kChampTitre] = QStringLiteral("Un film");
    film.saisie[kChampStandard] = QStringLiteral("PAL");
    // Must match "MA BOÎTE" despite the spaces and the case. SQLite's built-in case folding covers
    // ASCII letters only, so the circumflexed letter needs more than a plain NOCASE or LIKE
    // comparison.
    film.nomSupport = QStringLiteral("  ma boîte  ");
    // A repeated subtitle language is linked once, as the count further down shows.
    film.liste[kListeSousTitres] = {QStringLiteral("Français"), QStringLiteral("Français")};
    film.cheminFiche = QStringLiteral("/fiches/Un film.FILM");
    const ResultatImport r = importer(film, QString(), PageImport::Facile);
    // With an empty zone the easy page names the sheet's path in its message; with zone "2" below
    // it names the film's title, although cheminFiche is still set.
    QCOMPARE(r.message, QStringLiteral("Extraction de  /fiches/Un film.FILM terminée !"));
    // The lowest-numbered medium of that name is linked and keeps what was recorded about it.
    QCOMPARE(valeur(QStringLiteral("SELECT NSupport FROM SupportFilms WHERE NFilm = ?"), {r.nFilm}).toInt(), 3);
    QCOMPARE(valeur(QStringLiteral("SELECT count(*) FROM Support")).toInt(), 3);
    // The film says "PAL", which would be 1 on a new medium; the 3 still stored here proves that
    // the reused row was not updated.
    QCOMPARE(valeur(QStringLiteral(
                        "SELECT DateAchat || ' ' || PrixAchat || ' ' || Standard FROM Support WHERE NSupport = 3"))
                 .toString(),
             QStringLiteral("01/02/2003 12.5 3"));
    QCOMPARE(lies("Pays", "NPays", "SousTitreFilms", "NSousTitre", r.nFilm).size(), 1);

    film.nomSupport = QStringLiteral("Nouvelle boîte");
    film.saisie[kChampTitre] = QStringLiteral("Le résultat choisi");
    const ResultatImport r2 = importer(film, QStringLiteral("2"), PageImport::Facile);
    QCOMPARE(r2.message, QStringLiteral("Extraction de  Le résultat choisi terminée !"));
    // No medium has this name, so one is created after the highest number: 7 + 1 = 8.
    QCOMPARE(valeur(QStringLiteral("SELECT NSupport FROM SupportFilms WHERE NFilm = ?"), {r2.nFilm}).toInt(), 8);
    // A name given by the page is stored as typed, whereas a name taken from the title is put in
    // capitals.
    QCOMPARE(valeur(QStringLiteral("SELECT Nom || ' ' || NTSupport || ' ' || Zone FROM Support WHERE NSupport = 8"))
                 .toString(),
             QStringLiteral("Nouvelle boîte 1 2"));
}

// A stored cover path may be relative, start with a slash or use backslashes, and the page decides
// how a leading slash is read.
void TestImport::cheminsDesCouvertures_data()
{
    // "@" stands for the program folder.
    QTest::addColumn<PageImport>("page");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("stocke");
    QTest::addColumn<QString>("attendu");
    const PageImport reference = PageImport::BasesReference;
    QTest::newRow("zone 2, relatif") << reference << "2"
                                     << "covers/zone2/0001.jpg"
                                     << "@/covers/zone2/0001.jpg";
    // In the catalogue this is \covers\x.jpg: the leading backslash counts as the program folder
    // and the others become slashes.
    QTest::newRow("zone 2, barre inverse") << reference << "2"
                                           << "\\covers\\x.jpg"
                                           << "@/covers/x.jpg";
    QTest::newRow("zone 2, barre") << reference << "2"
                                   << "/covers/x.jpg"
                                   << "@/covers/x.jpg";
    QTest::newRow("base personnelle") << reference << "1"
                                      << "\\covers\\x.jpg"
                                      << "@/covers/x.jpg";
    QTest::newRow("page facile, zone 2") << PageImport::Facile << "2"
                                         << "/covers/x.jpg"
                                         << "@/covers/x.jpg";
    // A single space means no cover and must become an empty path, not the program folder itself.
    QTest::newRow("blanc") << reference << "2"
                           << " "
                           << "";
    // On a sheet a leading slash marks a full path, which is kept unchanged; the reference pages
    // above treat the same slash as the program folder.
    QTest::newRow("fiche, chemin complet") << PageImport::ServiceFiches << " "
                                           << "/home/moi/jaquette.jpg"
                                           << "/home/moi/jaquette.jpg";
    QTest::newRow("fiche, relatif") << PageImport::ServiceFiches << " "
                                    << "covers/a.jpg"
                                    << "@/covers/a.jpg";
}

void TestImport::cheminsDesCouvertures()
{
    QFETCH(PageImport, page);
    QFETCH(QString, zone);
    QFETCH(QString, stocke);
    QFETCH(QString, attendu);
    FilmTrouve film;
    film.saisie[kChampTitre] = QStringLiteral("Un film");
    // Both covers get the same text, so the two checks below show that they go through the same
    // conversion.
    film.photo1 = film.photo2 = stocke;
    const ResultatImport r = importer(film, zone, page);
    QVERIFY(r.reussi);
    // The folder is put in here, into the local copy made by QFETCH. It must have no trailing
    // slash, since the expected texts supply their own after the "@".
    attendu.replace(QLatin1Char('@'), m_env.dossierProgramme());
    QCOMPARE(valeur(QStringLiteral("SELECT Photo1 FROM LFilms WHERE NFilm = ?"), {r.nFilm}).toString(), attendu);
    QCOMPARE(valeur(QStringLiteral("SELECT Photo2 FROM LFilms WHERE NFilm = ?"), {r.nFilm}).toString(), attendu);
}

// Separates failures that cancel the import from those that only cost a link. Triggers that abort
// an insert stand in for database errors, which leaves the import code itself untouched.
void TestImport::echecs()
{
    FilmTrouve film;
    film.saisie[kChampTitre] = QStringLiteral("Un film");
    film.liste[kListeActeurs] = {QStringLiteral("Un acteur")};

    // The film's own rows fail: nothing of it stays.
    QVERIFY(executer(
        QStringLiteral("CREATE TRIGGER refus BEFORE INSERT ON LFilms BEGIN SELECT RAISE(ABORT, 'refus'); END;")));
    ResultatImport r = importer(film);
    QVERIFY(!r.reussi);
    // The database's own error text has to reach the user's message.
    QVERIFY(r.message.contains(QLatin1String("refus")));
    // The Film row and the actor's name must both be undone, so neither may be committed apart
    // from the LFilms row that fails.
    QCOMPARE(valeur(QStringLiteral("SELECT count(*) FROM Film")).toInt(), 0);
    QCOMPARE(valeur(QStringLiteral("SELECT count(*) FROM Acteur")).toInt(), 0);

    // A link that fails is skipped and reported; the film is written.
    QVERIFY(executer(QStringLiteral("DROP TRIGGER refus; CREATE TRIGGER refus BEFORE INSERT ON ActeurFilms "
                                    "BEGIN SELECT RAISE(ABORT, 'refus'); END;")));
    r = importer(film);
    QVERIFY(r.reussi);
    QCOMPARE(r.message, QStringLiteral("Création terminée !"));
    // One actor was given and one link refused, hence one warning; the message still reports
    // success.
    QCOMPARE(r.avertissements.size(), 1);
    QCOMPARE(valeur(QStringLiteral("SELECT count(*) FROM LFilms")).toInt(), 1);

    // A blank title, then a catalogue that cannot be opened: reported, never called done.
    film.saisie[kChampTitre] = QStringLiteral("   ");
    // The trigger on ActeurFilms is still in place, but a blank title is refused with its own
    // message.
    r = importer(film);
    QVERIFY(!r.reussi);
    QVERIFY(r.message.contains(QLatin1String("Veuillez d'abord saisir un titre de film")));
    film.saisie[kChampTitre] = QStringLiteral("Un film");
    // Deletes the file behind the import's back, while the program folder stays.
    QVERIFY(QFile::remove(m_catalogue));
    r = importer(film);
    QVERIFY(!r.reussi);
    QVERIFY(!r.message.contains(QStringLiteral("terminée")));
    QVERIFY(r.message.contains(QLatin1String("Video.ctg")));
    // SQLite creates a missing file when it opens one by default, so this makes sure that the
    // failed import did not leave an empty catalogue behind.
    QVERIFY(!QFile::exists(m_catalogue));
}

// No window system is needed: QImage works without a GUI application, so the tests run on a plain
// core application.
QTEST_GUILESS_MAIN(TestImport)
#include "tst_import.moc"
