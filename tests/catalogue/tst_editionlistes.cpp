/*
 * Runs renaming, single-value updates and deletion of list entries on a sample catalogue, then
 * reads the tables back with plain SQL to see what changed and what stayed. init() gives each
 * test, and each data row, a new environment, a reset Partage and its own catalogue file. Tests
 * then open their own Base on that path, so writes from one do not reach the next. Results are
 * judged on three sides: the returned ok and echecs, the stored rows, and the media flag kept in
 * Partage.
 */
#include "EditionListes.h"
#include "FixtureCatalogue.h"
#include "ListesCatalogue.h"
#include "MajElements.h"
#include "Partage.h"

#include <QTest>

namespace {

// Rows of every table that names a film, for film n.
int lignesDuFilm(Base &base, qint64 n)
{
    // Sums matches over tables and key columns, so a table holding two of the three column names
    // would add to the total once for each.
    int total = 0;
    // The names come back as one comma-joined string, which works as long as no table name
    // contains a comma.
    const QStringList tables = base.valeur(QStringLiteral("SELECT group_concat(name) FROM sqlite_schema "
                                                          "WHERE type = 'table'"))
                                   .toString()
                                   .split(QLatin1Char(','));
    for (const QString &t : tables) {
        // A table counts only if it has one of the key columns and its name passes the filter;
        // GalerieArtiste, for one, stays out. Table and column names cannot be bound as SQL
        // parameters, so they are put in with arg(), while n is bound.
        const QStringList colonnes = base.colonnes(t);
        for (const char *c : {"NFilm", "NumFilm", "Cle"})
            if (colonnes.contains(QLatin1String(c), Qt::CaseInsensitive) &&
                (t.endsWith(QLatin1String("Films")) || t == QLatin1String("Film") || t == QLatin1String("LFilms") ||
                 t == QLatin1String("Galerie") || t == QLatin1String("FichiersFilm") || t == QLatin1String("Playlist")))
                total +=
                    base.valeur(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(t, QLatin1String(c)), {n})
                        .toInt();
    }
    return total;
}

// toInt() also gives 0 for a null or non-numeric value, so this suits count(*) queries rather than
// reading a stored value.
int compter(Base &base, const QString &sql) { return base.valeur(sql).toInt(); }

} // namespace

class TestEditionListes : public QObject {
    Q_OBJECT
private slots:
    void init();
    void renommer_data();
    void renommer();
    void renommerSansLigne();
    void majElement();
    void supprimerFilm();
    void nouveauFilmNHeriteRien();
    void supprimerArtiste_data();
    void supprimerArtiste();
    void supprimerGenreEtMedia();
    void typesDeSupportIntouches();
    void catalogueIntrouvable();

private:
    // Replaced by init() before each test; its racine() is the folder that holds the catalogue.
    std::unique_ptr<EnvironnementTest> m_env;
    QString m_catalogue;
};

void TestEditionListes::init()
{
    // From the second test on, the new environment is constructed before the assignment destroys
    // the previous one, so two exist for a moment.
    m_env = std::make_unique<EnvironnementTest>();
    // The media flag lives outside the catalogue, so a new file alone would not clear it: a -1
    // left by a medium test would break the next comparison with 0.
    Partage::Reinitialiser();
    m_catalogue = CreerCatalogueEssai(m_env->racine() + QStringLiteral("/essai.ctg"));
    // A failure here makes Qt Test skip the test function, so no test runs on a catalogue that
    // could not be created.
    QVERIFY(!m_catalogue.isEmpty());
}

void TestEditionListes::renommer_data()
{
    // The column types must match those named in QFETCH, hence the int() and qint64() casts on the
    // enum values and literals below.
    QTest::addColumn<int>("liste");
    QTest::addColumn<qint64>("numero");
    QTest::addColumn<QString>("sql");
    // Each row carries its own read-back query because the key and name columns differ from table
    // to table: TFilm for a film, Nom for the others.
    QTest::newRow("film") << int(kEntiteFilms) << qint64(2)
                          << QStringLiteral("SELECT TFilm FROM LFilms WHERE NFilm = 2");
    QTest::newRow("actor") << int(kEntiteActeurs) << qint64(7)
                           << QStringLiteral("SELECT Nom FROM Acteur WHERE NActeur = 7");
    QTest::newRow("director") << int(kEntiteRealisateurs) << qint64(1)
                              << QStringLiteral("SELECT Nom FROM Realis WHERE NReal = 1");
    QTest::newRow("genre") << int(kEntiteGenres) << qint64(12)
                           << QStringLiteral("SELECT Nom FROM Genre WHERE NGenre = 12");
    QTest::newRow("medium") << int(kEntiteMedias) << qint64(3)
                            << QStringLiteral("SELECT Nom FROM Support WHERE NSupport = 3");
}

void TestEditionListes::renommer()
{
    QFETCH(int, liste);
    QFETCH(qint64, numero);
    QFETCH(QString, sql);
    // Quotes and the like are stored as typed.
    const QString nom = QStringLiteral("L'\"été\" d'O'Brien; DROP TABLE Film; -- %_*");
    Base base = Base::ouvrir(m_catalogue);
    const ResultatEcriture r = Renommer(base, liste, numero, nom);
    QVERIFY(r.ok);
    QVERIFY(r.echecs.isEmpty());
    QCOMPARE(base.valeur(sql).toString(), nom);
    // The new name contains a DROP TABLE statement; the table still being there shows that the
    // text was stored and not run.
    QVERIFY(base.tableExiste(QStringLiteral("Film")));
    // Only the medium row expects the flag to change, and to exactly -1; the film, actor, director
    // and genre rows must leave it at 0.
    QCOMPARE(Partage::MediasAMettreAJour(), liste == kEntiteMedias ? -1 : 0);
}

void TestEditionListes::renommerSansLigne()
{
    // An entry that is gone is not brought back by a rename.
    Base base = Base::ouvrir(m_catalogue);
    // A missing row must give both signs of failure, ok false and at least one entry in echecs.
    const ResultatEcriture r = Renommer(base, kEntiteFilms, 404, QStringLiteral("FANTÔME"));
    QVERIFY(!r.ok);
    QVERIFY(!r.echecs.isEmpty());
    QCOMPARE(compter(base, QStringLiteral("SELECT count(*) FROM LFilms WHERE NFilm = 404")), 0);
}

void TestEditionListes::majElement()
{
    Base base = Base::ouvrir(m_catalogue);
    const auto genre = [](qint64 n) { return Lignes(QStringLiteral("Genre"), QStringLiteral("NGenre"), n); };
    // The text is cut rather than refused: 300 characters go in, the call succeeds and 255 are
    // stored.
    QVERIFY(MajElement(base, genre(12), 1, 12, QString(300, QLatin1Char('x')), nullptr, SiAbsente::Rien));
    QCOMPARE(base.valeur(QStringLiteral("SELECT length(Nom) FROM Genre WHERE NGenre = 12")).toInt(), 255);
    // The empty-caption text is not stored as such; the column receives a single space.
    QVERIFY(MajElement(base, genre(12), 1, 12, Partage::PointsVides(), nullptr, SiAbsente::Rien));
    QCOMPARE(base.valeur(QStringLiteral("SELECT Nom FROM Genre WHERE NGenre = 12")).toString(), QStringLiteral(" "));
    // Added only when asked.
    QVERIFY(!MajElement(base, genre(500), 1, 500, QStringLiteral("Neuf"), nullptr, SiAbsente::Rien));
    // The same call without its last two arguments succeeds, so the default for SiAbsente has to
    // be the one that adds the row.
    QVERIFY(MajElement(base, genre(500), 1, 500, QStringLiteral("Neuf")));
    QCOMPARE(base.valeur(QStringLiteral("SELECT Nom FROM Genre WHERE NGenre = 500")).toString(),
             QStringLiteral("Neuf"));
    // Row 12 exists, so the refusal comes from the 9 passed where the successful calls pass 1.
    QVERIFY(!MajElement(base, genre(12), 9, 12, QStringLiteral("x"), nullptr, SiAbsente::Rien));
}

void TestEditionListes::supprimerFilm()
{
    Base base = Base::ouvrir(m_catalogue);
    // Taken before the deletion, so that the check below does not depend on how many genres the
    // sample holds.
    const int genres = compter(base, QStringLiteral("SELECT count(*) FROM Genre"));
    // Film 1 must really be linked in many tables first; otherwise the zero expected after the
    // deletion would prove nothing.
    QVERIFY(lignesDuFilm(base, 1) > 20);
    const ResultatEcriture r = Supprimer(base, kEntiteFilms, 1);
    QVERIFY(r.ok);
    // On failure, this prints the collected messages one per line instead of a bare false.
    QVERIFY2(r.echecs.isEmpty(), qPrintable(r.echecs.join(QLatin1Char('\n'))));
    QCOMPARE(lignesDuFilm(base, 1), 0);
    // Its medium, its lookup entries and its artists stay; other films keep their rows.
    QCOMPARE(compter(base, QStringLiteral("SELECT count(*) FROM Support WHERE NSupport IN (3, 7)")), 2);
    QCOMPARE(compter(base, QStringLiteral("SELECT count(*) FROM Genre")), genres);
    QCOMPARE(compter(base, QStringLiteral("SELECT count(*) FROM Acteur")), 3);
    QCOMPARE(compter(base, QStringLiteral("SELECT count(*) FROM ActeurFilms WHERE NFilm = 2")), 1);
    QCOMPARE(compter(base, QStringLiteral("SELECT count(*) FROM GalerieArtiste")), 2);
}

void TestEditionListes::nouveauFilmNHeriteRien()
{
    // The fully linked film becomes the highest one, 13, and goes; the next film created
    // takes 13 again and must find nothing of it.
    Base base = Base::ouvrir(m_catalogue);
    // Moves film 1 to number 13 table by table. A table left out here would keep its rows under 1,
    // and the test would no longer cover it.
    for (const char *t : {"LFilms", "Film", "ActeurFilms", "RealisFilms", "GenreFilms", "PaysFilms", "CollFilms",
                          "DistrFilms", "MusicienFilms", "SupportFilms", "TSupportFilms", "SousTitreFilms",
                          "TSonoreFilms", "LangueFilms", "FormatCinemaFilms", "BonusFilms", "FichiersFilm"})
        QVERIFY(base.executer(QStringLiteral("UPDATE %1 SET NFilm = 13 WHERE NFilm = 1").arg(QLatin1String(t))));
    // Galerie and Playlist name the film in other columns, NumFilm and Cle, so the loop above
    // cannot handle them.
    QVERIFY(base.executer(QStringLiteral("UPDATE Galerie SET NumFilm = 13 WHERE NumFilm = 1")));
    QVERIFY(base.executer(QStringLiteral("UPDATE Playlist SET Cle = 13 WHERE Cle = 1")));
    QVERIFY(lignesDuFilm(base, 13) > 20);
    QVERIFY(Supprimer(base, kEntiteFilms, 13).ok);
    // Getting 13 again shows that numbers are reused once the highest film is gone, which is why
    // any row left under 13 would attach itself to the next film.
    QCOMPARE(base.nouveauNumero(QStringLiteral("LFilms"), QStringLiteral("NFilm")), qint64(13));
    QCOMPARE(lignesDuFilm(base, 13), 0);
}

void TestEditionListes::supprimerArtiste_data()
{
    QTest::addColumn<int>("liste");
    QTest::addColumn<int>("code");
    // The code is the CodeArtiste value of the gallery rows, 1 for actors and 2 for directors.
    QTest::newRow("actor") << int(kEntiteActeurs) << 1;
    QTest::newRow("director") << int(kEntiteRealisateurs) << 2;
}

void TestEditionListes::supprimerArtiste()
{
    QFETCH(int, liste);
    QFETCH(int, code);
    Base base = Base::ouvrir(m_catalogue);
    // Artist 3 is both an actor and (here) a director, with a gallery row under each code.
    QVERIFY(base.executer(QStringLiteral("INSERT INTO Realis (NReal, Nom) VALUES (3, 'Jean Gabin')")));
    QVERIFY(base.executer(QStringLiteral("INSERT INTO RealisFilms VALUES (3, 2)")));
    QVERIFY(Supprimer(base, liste, 3).ok);
    // The link table is named after the main one, so "Acteur" leads to ActeurFilms and "Realis" to
    // RealisFilms in the queries below.
    const QString table = liste == kEntiteActeurs ? QStringLiteral("Acteur") : QStringLiteral("Realis");
    const QString autre = liste == kEntiteActeurs ? QStringLiteral("Realis") : QStringLiteral("Acteur");
    const QString col = liste == kEntiteActeurs ? QStringLiteral("NActeur") : QStringLiteral("NReal");
    const QString autreCol = liste == kEntiteActeurs ? QStringLiteral("NReal") : QStringLiteral("NActeur");
    QCOMPARE(compter(base, QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = 3").arg(table, col)), 0);
    QCOMPARE(compter(base, QStringLiteral("SELECT count(*) FROM %1Films WHERE %2 = 3").arg(table, col)), 0);
    QCOMPARE(compter(base, QStringLiteral("SELECT count(*) FROM GalerieArtiste WHERE NumArtiste = 3 AND CodeArtiste "
                                          "= %1")
                               .arg(code)),
             0);
    // The other kind of artist with the same number keeps everything.
    QCOMPARE(compter(base, QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = 3").arg(autre, autreCol)), 1);
    // Only presence is checked, since the number of links depends on the side: the director has
    // the one inserted above, the actor those of the sample.
    QVERIFY(compter(base, QStringLiteral("SELECT count(*) FROM %1Films WHERE %2 = 3").arg(autre, autreCol)) > 0);
    // 3 - code gives the other kind: 2 when an actor was deleted, 1 when a director was.
    QCOMPARE(compter(base, QStringLiteral("SELECT count(*) FROM GalerieArtiste WHERE NumArtiste = 3 AND CodeArtiste "
                                          "= %1")
                               .arg(3 - code)),
             1);
    // The films stay.
    QCOMPARE(compter(base, QStringLiteral("SELECT count(*) FROM LFilms WHERE NFilm IN (1, 2)")), 2);
}

void TestEditionListes::supprimerGenreEtMedia()
{
    Base base = Base::ouvrir(m_catalogue);
    QVERIFY(Supprimer(base, kEntiteGenres, 12).ok);
    QCOMPARE(compter(base, QStringLiteral("SELECT count(*) FROM Genre WHERE NGenre = 12")), 0);
    QCOMPARE(compter(base, QStringLiteral("SELECT count(*) FROM GenreFilms WHERE NGenre = 12")), 0);
    QCOMPARE(compter(base, QStringLiteral("SELECT count(*) FROM GenreFilms WHERE NGenre = 16")), 1);
    // Has to be read before the medium is deleted: init() resets the flag once per test, and the
    // next deletion sets it to -1.
    QCOMPARE(Partage::MediasAMettreAJour(), 0);
    QVERIFY(Supprimer(base, kEntiteMedias, 3).ok);
    QCOMPARE(compter(base, QStringLiteral("SELECT count(*) FROM Support WHERE NSupport = 3")), 0);
    QCOMPARE(compter(base, QStringLiteral("SELECT count(*) FROM SupportFilms WHERE NSupport = 3")), 0);
    QCOMPARE(Partage::MediasAMettreAJour(), -1);
    QCOMPARE(compter(base, QStringLiteral("SELECT count(*) FROM LFilms WHERE NFilm = 1")), 1);
}

void TestEditionListes::typesDeSupportIntouches()
{
    Base base = Base::ouvrir(m_catalogue);
    // The list is announced as read-only, and both write functions must also refuse it themselves,
    // leaving the name and the film link as they were.
    QVERIFY(!ListeModifiable(kEntiteTypesSupport));
    QVERIFY(!Renommer(base, kEntiteTypesSupport, 8, QStringLiteral("Disque")).ok);
    QVERIFY(!Supprimer(base, kEntiteTypesSupport, 8).ok);
    QCOMPARE(base.valeur(QStringLiteral("SELECT Nom FROM TSupport WHERE NTSupport = 8")).toString(),
             QStringLiteral("DVD"));
    QCOMPARE(compter(base, QStringLiteral("SELECT count(*) FROM TSupportFilms")), 1);
}

void TestEditionListes::catalogueIntrouvable()
{
    // Opening a path with no file still returns a Base; the failure shows up later, in the result
    // of each operation.
    Base base = Base::ouvrir(m_env->racine() + QStringLiteral("/absent.ctg"));
    const ResultatEcriture r = Supprimer(base, kEntiteFilms, 1);
    QVERIFY(!r.ok);
    QVERIFY(!r.echecs.isEmpty());
    QVERIFY(!Renommer(base, kEntiteFilms, 1, QStringLiteral("X")).ok);
}

// Nothing here needs a widget, so a main without a GUI is enough. The moc file is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestEditionListes)
#include "tst_editionlistes.moc"
