/*
 * Checks the functions that write one value, or one link row, into a catalogue by column number,
 * against a real database file. The cases are table-driven: ecrire_data() pairs a write, held as a
 * callable, with the result it should return and a query whose text shows what was stored, and
 * ecrire() runs them all the same way. init() builds a new catalogue before each test function and
 * each data row, so no case sees another's writes. Two further tests cover writes inside a
 * caller's transaction and a catalogue that could not be opened.
 */
#include "FixtureCatalogue.h"
#include "MajElements.h"
#include "Partage.h"

#include <QTest>

#include <functional>

using Ecriture = std::function<bool(Base &, QString *)>;
// QTest keeps column values by metatype, so a callable can only be a data column, and be fetched
// back by QFETCH, once its type is declared.
Q_DECLARE_METATYPE(Ecriture)

class TestMajElements : public QObject {
    Q_OBJECT
private slots:
    void init();
    void ecrire_data();
    void ecrire();
    void transactionDeLAppelant();
    void catalogueFerme();

private:
    // Owns the folder that m_catalogue lies in, so init() replaces it first and then builds the
    // path again from the new root.
    std::unique_ptr<EnvironnementTest> m_env;
    QString m_catalogue;
};

void TestMajElements::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    Partage::Reinitialiser();
    m_catalogue = CreerCatalogueEssai(m_env->racine() + QStringLiteral("/essai.ctg"));
    QVERIFY(!m_catalogue.isEmpty());
    Base base = Base::ouvrir(m_catalogue);
    // A genre listed twice: the writers change its first row only.
    QVERIFY(base.executer(QStringLiteral("INSERT INTO Genre (NGenre, Nom) VALUES (12, 'Doublon')")));
}

// The callables run later, in ecrire(), when this function's locals are gone: those using film or
// longue must capture them by copy, never by reference.
void TestMajElements::ecrire_data()
{
    QTest::addColumn<Ecriture>("ecriture");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("attendu");

    // Picks the title row of film n. The writers get the number a second time as an argument of
    // their own, and the two must agree in a case that adds a row.
    const auto film = [](qint64 n) { return Lignes(QStringLiteral("LFilms"), QStringLiteral("NFilm"), n); };
    const QString longue(300, QLatin1Char('x'));

    // The brackets make the blank visible: an empty text would give "[]", and a Null would make
    // the whole expression Null.
    QTest::newRow("marker stored as one blank")
        << Ecriture([=](Base &b, QString *e) { return MajElement(b, film(1), 6, 1, Partage::PointsVides(), e); })
        << true << QStringLiteral("SELECT '[' || Site1 || ']' FROM LFilms WHERE NFilm = 1") << QStringLiteral("[ ]");
    QTest::newRow("cut to 255") << Ecriture([=](Base &b, QString *e) {
        return MajElement(b, film(1), 4, 1, longue, e);
    }) << true << QStringLiteral("SELECT length(BA1) FROM LFilms WHERE NFilm = 1")
                                << QStringLiteral("255");
    // 254 letters and two emoji are 256 characters but 258 QString units, an emoji taking two. Cut
    // to 255 characters, the text keeps the first emoji whole; a cut at 255 units would split it.
    // SQLite's substr counts characters too, so from place 255 on just one emoji is left.
    QTest::newRow("cut counts characters, not halves of one") << Ecriture([=](Base &b, QString *e) {
        return MajElement(b, film(1), 4, 1, QString(254, QLatin1Char('a')) + QStringLiteral("🎬🎬"), e);
    }) << true << QStringLiteral("SELECT substr(BA1, 255) FROM LFilms WHERE NFilm = 1")
                                                              << QStringLiteral("🎬");
    // The expected text reads as 1 row, number 40, the site, then "-" for a title left Null.
    QTest::newRow("no row: added with its key")
        << Ecriture([=](Base &b, QString *e) { return MajElement(b, film(40), 7, 40, QStringLiteral("www.x.org"), e); })
        << true
        << QStringLiteral("SELECT count(*) || NFilm || Site2 || ifnull(TFilm, '-') FROM LFilms WHERE NFilm = 40")
        << QStringLiteral("140www.x.org-");
    // Same missing film, but SiAbsente::Rien turns the absence into a failure instead of an
    // insertion.
    QTest::newRow("no row and not to be added") << Ecriture([=](Base &b, QString *e) {
        return MajElement(b, film(40), 7, 40, QStringLiteral("x"), e, SiAbsente::Rien);
    }) << false << QStringLiteral("SELECT count(*) FROM LFilms WHERE NFilm = 40")
                                                << QStringLiteral("0");
    QTest::newRow("first row only")
        << Ecriture([](Base &b, QString *e) {
               return MajElement(b, Lignes(QStringLiteral("Genre"), QStringLiteral("NGenre"), 12), 1, 12,
                                 QStringLiteral("L'Aventure"), e);
           })
        << true
        << QStringLiteral("SELECT group_concat(Nom, '|') FROM (SELECT Nom FROM Genre WHERE NGenre = 12 ORDER BY rowid)")
        << QStringLiteral("L'Aventure|Doublon");
    // typeof tells a stored integer from the text "95", which would look the same in the value
    // alone.
    QTest::newRow("number column takes a trimmed number") << Ecriture([](Base &b, QString *e) {
        return MajElement(b, Lignes(QStringLiteral("Film"), QStringLiteral("NFilm"), 1), 3, 1, QStringLiteral(" 95 "),
                          e);
    }) << true << QStringLiteral("SELECT typeof(Duree) || Duree FROM Film WHERE NFilm = 1")
                                                          << QStringLiteral("integer95");
    QTest::newRow("number column refuses text") << Ecriture([](Base &b, QString *e) {
        return MajElement(b, Lignes(QStringLiteral("Film"), QStringLiteral("NFilm"), 1), 3, 1, QStringLiteral("12,5"),
                          e);
    }) << false << QStringLiteral("SELECT Duree FROM Film WHERE NFilm = 1")
                                                << QStringLiteral("130");
    // "1255" is 1 row and a length of 255: the marker is stored as ordinary text, cut to the usual
    // width, over the photo already there.
    QTest::newRow("only MajElement replaces the marker") << Ecriture([](Base &b, QString *e) {
        return MajElement2(b,
                           {QStringLiteral("Galerie"), {QStringLiteral("NumFilm"), QStringLiteral("NumPhoto")}, {1, 1}},
                           1, 2, 1, QStringLiteral("1"), Partage::PointsVides(), e);
    }) << true << QStringLiteral("SELECT count(*) || length(NomPhoto) FROM Galerie WHERE NumFilm = 1")
                                                         << QStringLiteral("1255");
    QTest::newRow("two keys, no row: added") << Ecriture([](Base &b, QString *e) {
        return MajElement2(b,
                           {QStringLiteral("Galerie"), {QStringLiteral("NumFilm"), QStringLiteral("NumPhoto")}, {1, 2}},
                           1, 2, 1, QStringLiteral("2"), QStringLiteral("/p/deux.jpg"), e);
    }) << true << QStringLiteral("SELECT group_concat(NumFilm || '-' || NumPhoto || '-' || NomPhoto, '|') FROM Galerie")
                                             << QStringLiteral("1-1-/photos/mer.jpg|1-2-/p/deux.jpg");
    // "312/p/g2.jpg" is artist 3, code 1, photo 2 and its path; the row of photo 1 stays as it
    // was.
    QTest::newRow("artist gallery: both keys filled on a new row")
        << Ecriture([](Base &b, QString *e) {
               return MajElement3(
                   b,
                   {QStringLiteral("GalerieArtiste"),
                    {QStringLiteral("NumArtiste"), QStringLiteral("CodeArtiste"), QStringLiteral("NumPhoto")},
                    {3, 1, 2}},
                   2, 3, 3, 1, QStringLiteral("2"), QStringLiteral("/p/g2.jpg"), e);
           })
        << true
        << QStringLiteral("SELECT group_concat(NumArtiste || CodeArtiste || NumPhoto || NomPhoto, '|') FROM "
                          "GalerieArtiste WHERE NumArtiste = 3 AND CodeArtiste = 1")
        << QStringLiteral("311/photos/gabin.jpg|312/p/g2.jpg");
    // The 255 limit of the other text writes does not hold here: all 1000 characters must come
    // back.
    QTest::newRow("long text whole") << Ecriture([](Base &b, QString *e) {
        return MajElementLong(b, QStringLiteral("LFilms"), QStringLiteral("NFilm"), 1, 10,
                              QString(1000, QLatin1Char('h')), e);
    }) << true << QStringLiteral("SELECT length(Histoire) FROM LFilms WHERE NFilm = 1")
                                     << QStringLiteral("1000");
    QTest::newRow("long text: no title row, nothing written") << Ecriture([](Base &b, QString *e) {
        return MajElementLong(b, QStringLiteral("LFilms"), QStringLiteral("NFilm"), 40, 10, QStringLiteral("h"), e);
    }) << false << QStringLiteral("SELECT count(*) FROM LFilms WHERE NFilm = 40")
                                                              << QStringLiteral("0");
    // Film 1 starts with actors 3, 7, 3 and 42. Adding 7 again gives a second row for it, as no
    // duplicate is looked for. The film, the last number, may be given as a number or as text.
    QTest::newRow("link rows always added") << Ecriture([](Base &b, QString *e) {
        return MajElementMultiple(b, QStringLiteral("ActeurFilms"), 1, 7, 1, e) &&
               MajElementMultiple(b, QStringLiteral("ActeurFilms"), 1, 9, QStringLiteral("1"), e);
    }) << true << QStringLiteral("SELECT group_concat(NActeur, ',') FROM ActeurFilms WHERE NFilm = 1")
                                            << QStringLiteral("3,7,3,42,7,9");
    // The arguments come as film 2, language 80, type 3, while the query shows type, film,
    // language: hence "3-2-80".
    QTest::newRow("track row: type, film, language")
        << Ecriture([](Base &b, QString *e) {
               return MajElementMultipleSpecial(b, QStringLiteral("TSonoreFilms"), 2, QStringLiteral("80"),
                                                QStringLiteral("3"), e);
           })
        << true
        << QStringLiteral("SELECT group_concat(NtSonore || '-' || NFilm || '-' || NLangue, '|') FROM "
                          "TSonoreFilms WHERE NFilm = 2")
        << QStringLiteral("3-2-80");
    QTest::newRow("unknown column") << Ecriture([=](Base &b, QString *e) {
        return MajElement(b, film(1), 12, 1, QStringLiteral("x"), e);
    }) << false << QStringLiteral("SELECT count(*) FROM LFilms WHERE NFilm = 1")
                                    << QStringLiteral("1");
}

// The message must be empty exactly when the write succeeds, so a refusal without a reason fails
// too. The query runs after refusals as well, to show that they left the data alone.
void TestMajElements::ecrire()
{
    QFETCH(Ecriture, ecriture);
    QFETCH(bool, ok);
    QFETCH(QString, sql);
    QFETCH(QString, attendu);
    Base base = Base::ouvrir(m_catalogue);
    QString erreur;
    QCOMPARE(ecriture(base, &erreur), ok);
    QCOMPARE(erreur.isEmpty(), ok);
    QCOMPARE(base.valeur(sql).toString(), attendu);
}

void TestMajElements::transactionDeLAppelant()
{
    // Inside the caller's transaction the writes go or stay together.
    Base base = Base::ouvrir(m_catalogue);
    {
        // Never validated, so leaving the block undoes both writes. The checks stand after the
        // brace because inside it this connection would still see its own rows.
        Transaction t(base);
        QVERIFY(MajElementMultiple(base, QStringLiteral("ActeurFilms"), 1, 9, 5));
        QVERIFY(
            MajElement(base, Lignes(QStringLiteral("LFilms"), QStringLiteral("NFilm"), 5), 6, 5, QStringLiteral("a")));
    }
    QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM ActeurFilms WHERE NFilm = 5")).toInt(), 0);
    QVERIFY(base.valeur(QStringLiteral("SELECT Site1 FROM LFilms WHERE NFilm = 5")).isNull());
}

void TestMajElements::catalogueFerme()
{
    // No file was made at this path. Opening still gives a Base object, and it is the writers that
    // must report the failure.
    Base base = Base::ouvrir(m_env->racine() + QStringLiteral("/absent.ctg"));
    QString erreur;
    QVERIFY(!MajElement(base, Lignes(QStringLiteral("LFilms"), QStringLiteral("NFilm"), 1), 6, 1, QStringLiteral("x"),
                        &erreur));
    QVERIFY(!erreur.isEmpty());
    // Only the result is checked here, since erreur may still hold the message of the call before.
    QVERIFY(!MajElementMultiple(base, QStringLiteral("ActeurFilms"), 1, 1, 1, &erreur));
}

QTEST_GUILESS_MAIN(TestMajElements)
#include "tst_majelements.moc"
