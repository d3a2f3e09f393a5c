/*
 * Checks the reading of a playlist, of a film's files and of its photos against one small
 * catalogue. initTestCase fills that catalogue once, and each slot that reads it opens its own
 * Base on m_chemin. Those slots change no row, so the expected rows do not depend on the order
 * they run in. The key and label slots work on plain values and need no catalogue.
 */
#include "Base.h"
#include "ContenuPlaylist.h"
#include "OutilsTest.h"

#include <QTest>

class TestContenuPlaylist : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void ordreEtFilmsManquants();
    void cles();
    void libelles_data();
    void libelles();
    void fichiersDansLOrdre();
    void photos();

private:
    // The catalogue lies under this environment's racine(), so it is a member and lasts as long as
    // m_chemin is used.
    EnvironnementTest m_env;
    QString m_chemin;
};

void TestContenuPlaylist::initTestCase()
{
    m_chemin = CopierCatalogueVide(m_env.racine() + QStringLiteral("/Video.ctg"));
    QVERIFY(!m_chemin.isEmpty());
    Base base = Base::ouvrir(m_chemin);
    // Added in any order; film 9 is gone from the catalogue; film 42 was added twice;
    // film 5 has no title and film 7 two title rows.
    QVERIFY(base.executerScript(QStringLiteral(R"(
INSERT INTO LFilms (NFilm, TFilm, Photo1, Photo2) VALUES (42, 'LA MER', 'c:\covers\mer.jpg', '/covers/mer2.jpg'),
  (3, 'ÉTÉ 85', NULL, NULL), (5, NULL, NULL, NULL), (7, 'PREMIER', NULL, NULL), (7, 'SECOND', NULL, NULL),
  (100, 'HORS LISTE', NULL, NULL);
INSERT INTO Playlist (Cle) VALUES (42), (9), (3), (42), (7), (5);
INSERT INTO FichiersFilm (NFilm, Rang, Nom, Chemin) VALUES (42, 7, '/films/b.avi', ''), (42, 3, '/films/a.avi', ''),
  (42, 12, 'd:\films\c.avi', ''), (3, NULL, '/films/sans-rang.avi', '');
)")));
}

void TestContenuPlaylist::ordreEtFilmsManquants()
{
    Base base = Base::ouvrir(m_chemin);
    bool ok = false;
    const QList<FilmPlaylist> films = LirePlaylist(base, &ok);
    QVERIFY(ok);
    // Ordered by film number, not by insertion (42, 9, 3, 42, 7, 5). Film 42 comes once, 9 is
    // dropped for want of a row in LFilms, and 100 is absent because Playlist does not name it.
    const QList<FilmPlaylist> attendus = {
        {3, QStringLiteral("ÉTÉ 85")}, {5, QString()}, {7, QStringLiteral("PREMIER")}, {42, QStringLiteral("LA MER")}};
    QCOMPARE(films, attendus);
    // The row of the missing film stays.
    QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM Playlist WHERE Cle = 9")).toInt(), 1);

    // A catalogue that cannot be read says so.
    Base fermee;
    // ok is still true from the first reading, so the check below proves that a failure sets it to
    // false.
    QVERIFY(LirePlaylist(fermee, &ok).isEmpty());
    QVERIFY(!ok);
}

void TestContenuPlaylist::cles()
{
    QCOMPARE(CleFilmPlaylist(42), QStringLiteral("A  42"));
    QCOMPARE(NumeroFilmPlaylist(QStringLiteral("A  42")), std::optional<qint64>(42));
    // A key without a number gives nullopt, so it cannot be mistaken for film 0.
    QCOMPARE(NumeroFilmPlaylist(QStringLiteral("A x")), std::nullopt);
}

void TestContenuPlaylist::libelles_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QVariant>("rang");
    QTest::addColumn<QString>("attendu");
    // k is the row's position, counted from 0. Row 0 shows "1)" even when its rank is 7; later
    // rows show their own rank.
    QTest::newRow("first row whatever its rank") << 0 << QVariant(7) << QStringLiteral("1)");
    QTest::newRow("later row: its rank") << 1 << QVariant(12) << QStringLiteral("12)");
    QTest::newRow("rank stored as text with blanks") << 2 << QVariant(QStringLiteral(" 4 ")) << QStringLiteral("4)");
    QTest::newRow("no rank") << 3 << QVariant() << QStringLiteral(")");
}

void TestContenuPlaylist::libelles()
{
    QFETCH(int, k);
    QFETCH(QVariant, rang);
    QFETCH(QString, attendu);
    QCOMPARE(LibelleFichier(k, rang), attendu);
}

void TestContenuPlaylist::fichiersDansLOrdre()
{
    Base base = Base::ouvrir(m_chemin);
    // Ranks 3, 7 and 12 sort as numbers; as text, 12 would come first. a.avi has rank 3 but is
    // labelled "1)" because it is the first row.
    const QList<FichierPlaylist> attendus = {{QStringLiteral("1)"), QStringLiteral("/films/a.avi")},
                                             {QStringLiteral("7)"), QStringLiteral("/films/b.avi")},
                                             {QStringLiteral("12)"), QStringLiteral("d:\\films\\c.avi")}};
    QCOMPARE(LireFichiersFilm(base, 42), attendus);
    // The only file of film 3 has a Null rank and is still listed.
    QCOMPARE(LireFichiersFilm(base, 3).size(), 1);
    QVERIFY(LireFichiersFilm(base, 5).isEmpty());
}

void TestContenuPlaylist::photos()
{
    Base base = Base::ouvrir(m_chemin);
    const std::optional<PhotosFilm> mer = LirePhotosFilm(base, 42);
    QVERIFY(mer);
    QCOMPARE(mer->photo1, QStringLiteral("c:\\covers\\mer.jpg"));
    QCOMPARE(mer->photo2, QStringLiteral("/covers/mer2.jpg"));
    // Film 3 exists with two Null photos and gives a value; film 9 has no row and gives none.
    QVERIFY(LirePhotosFilm(base, 3));
    QVERIFY(!LirePhotosFilm(base, 9));
}

QTEST_GUILESS_MAIN(TestContenuPlaylist)
#include "tst_contenuplaylist.moc"
