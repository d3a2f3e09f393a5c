/*
 * Checks the import helpers: durations, countries of languages, numbering, named lookups, web
 * lists, file names and a film's files. The pure text functions are tested through data tables,
 * while the database ones open the catalogue that init() copies afresh. Every test function
 * therefore starts from the same contents and can insert rows without affecting the next. Results
 * are read back with direct SQL, so what was stored is checked as well as what was returned.
 */
#include "Base.h"
#include "OutilsTest.h"
#include "PaysDeLangue.h"
#include "ServicesImport.h"

#include <QTest>

// Qt Test calls the private slots itself. A slot whose name ends in _data fills the table for the
// slot of the same name, which then runs once per row.
class TestServices : public QObject {
    Q_OBJECT
private slots:
    void init();
    void convertirDuree_data();
    void convertirDuree();
    void paysDeLangue_data();
    void paysDeLangue();
    void numerotation();
    void trouverOuAjouter();
    void listesWeb();
    void nomsDeFichiers_data();
    void nomsDeFichiers();
    void fichiersDuFilm();

private:
    // Owns the root folder under which the working catalogue is placed, and is shared by all the
    // tests of the run.
    EnvironnementTest m_env;
    QString m_catalogue;
};

// Qt Test runs this before each test function and each data row. The target path is the same every
// time, so a test must not keep the catalogue open after it returns. A failure here makes Qt Test
// skip the body of the test concerned.
void TestServices::init()
{
    m_catalogue = CopierCatalogueVide(m_env.racine() + QStringLiteral("/Video.ctg"));
    QVERIFY(!m_catalogue.isEmpty());
}

void TestServices::convertirDuree_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("minutes");
    QTest::newRow("min") << QStringLiteral("95 min") << 95;
    QTest::newRow("MIN") << QStringLiteral("95 MIN") << 95;
    QTest::newRow("mn") << QStringLiteral("120mn") << 120;
    QTest::newRow("bare number") << QStringLiteral("120") << 120;
    // Digits before the h count as hours and those after it as minutes: 1 * 60 + 35 = 95.
    QTest::newRow("1H35") << QStringLiteral("1H35") << 95;
    QTest::newRow("1h35") << QStringLiteral("1h35") << 95;
    QTest::newRow("1H35min") << QStringLiteral("1H35min") << 95;
    QTest::newRow("blanks round h") << QStringLiteral("2 h 05") << 125;
    // Blanks are dropped before the number is read, so this is 135 minutes and not 1 h 35.
    QTest::newRow("blanks between digits") << QStringLiteral("1 35") << 135;
    QTest::newRow("hours only") << QStringLiteral("2h") << 120;
    // A missing hour part counts as zero, which leaves the 30 minutes.
    QTest::newRow("nothing before h") << QStringLiteral("h30") << 30;
    QTest::newRow("empty") << QString() << 0;
    // Text in front of the number gives 0, whereas text after it, as in the next row, is ignored.
    QTest::newRow("words") << QStringLiteral("environ 90") << 0;
    QTest::newRow("minutes spelt out") << QStringLiteral("95 minutes") << 95;
}

void TestServices::convertirDuree()
{
    QFETCH(QString, texte);
    QFETCH(int, minutes);
    QCOMPARE(ConvertirDuree(texte), minutes);
}

void TestServices::paysDeLangue_data()
{
    QTest::addColumn<QString>("mot");
    QTest::addColumn<QString>("pays");
    // Surrounding blanks are forgiven here, but the rows below show that case and accents must
    // match exactly. A country name is found only if it is itself an entry, as Suisse is and
    // France is not.
    QTest::newRow("leading blank") << QStringLiteral(" Français") << QStringLiteral("France");
    QTest::newRow("lower case") << QStringLiteral("français") << QString();
    QTest::newRow("no cedilla") << QStringLiteral("Francais") << QString();
    QTest::newRow("country name") << QStringLiteral("France") << QString();
    QTest::newRow("own country") << QStringLiteral("Suisse") << QStringLiteral("Suisse");
    QTest::newRow("odd pair") << QStringLiteral("Slovaque") << QStringLiteral("Bosnie");
    QTest::newRow("first row") << QStringLiteral("Afrique du sud") << QStringLiteral("Afrique du sud");
    QTest::newRow("last row") << QStringLiteral("Tibétain") << QStringLiteral("Tibet");
    QTest::newRow("longer word after shorter") << QStringLiteral("Coréen du sud") << QStringLiteral("Corée du sud");
    QTest::newRow("hyphen kept") << QStringLiteral("Hong -kong") << QStringLiteral("Hong -kong");
    // An unknown word and an empty one both give an empty string. QString's == treats null and
    // empty alike, so these rows don't tell them apart.
    QTest::newRow("empty") << QString() << QString();
}

void TestServices::paysDeLangue()
{
    QFETCH(QString, mot);
    QFETCH(QString, pays);
    QCOMPARE(PaysDeLangue(mot), pays);
}

void TestServices::numerotation()
{
    Base base = Base::ouvrir(m_catalogue);
    // Both start at values that differ from the expected ones, so a call that left them untouched
    // would fail the checks below.
    qint64 numero = -1;
    bool trouve = true;
    const QString films = QStringLiteral("SELECT NFilm FROM Film ORDER BY NFilm");
    QVERIFY(Rechercher(base, films, {}, numero, trouve));
    QCOMPARE(numero, 1);
    QVERIFY(!trouve);
    QVERIFY(RechercheMax(base, QStringLiteral("SELECT max(NFilm) FROM Film"), {}, numero));
    QCOMPARE(numero, 1); // Null maximum of an empty table

    // The gap at 3 and 4 matters: the next number is the last one plus one, 5 + 1 = 6. Filling the
    // gap would give 3, and counting the rows would give 4.
    for (int n : {1, 2, 5})
        QVERIFY(base.executer(QStringLiteral("INSERT INTO Film (NFilm) VALUES (?)"), {n}));
    QVERIFY(Rechercher(base, films, {}, numero, trouve));
    QCOMPARE(numero, 6);
    QVERIFY(trouve);
    // In descending order the first row holds the maximum, 5, hence 6 again. Reading on to the
    // last row would give 1 + 1 = 2.
    QVERIFY(RechercheMax(base, QStringLiteral("SELECT NFilm FROM Film ORDER BY NFilm DESC"), {}, numero));
    QCOMPARE(numero, 6);

    // A failing query leaves the number as it was and says so.
    numero = 42;
    // trouve is still true from the earlier search, so the check below proves that a failure
    // resets it.
    QVERIFY(!Rechercher(base, QStringLiteral("SELECT x FROM Absente"), {}, numero, trouve));
    QCOMPARE(numero, 42);
    QVERIFY(!trouve);
}

void TestServices::trouverOuAjouter()
{
    Base base = Base::ouvrir(m_catalogue);
    const QString genre = QStringLiteral("Genre"), nGenre = QStringLiteral("NGenre");
    // Found whatever its case, accents significant; two rows of one name give the last one.
    QCOMPARE(TrouverOuAjouter(base, genre, nGenre, QStringLiteral("COMÉDIE")), 7);
    QCOMPARE(TrouverOuAjouter(base, genre, nGenre, QStringLiteral("  drame ")), 12);
    // Gives Drame a second row and also raises the highest number to 40, which the 41 expected
    // further down relies on.
    QVERIFY(base.executer(QStringLiteral("INSERT INTO Genre VALUES (40, 'Drame')")));
    QCOMPARE(TrouverOuAjouter(base, genre, nGenre, QStringLiteral("DRAME")), 40);

    // New names take the highest number + 1 and are stored trimmed, apostrophes kept.
    const qint64 nouveau = *TrouverOuAjouter(base, genre, nGenre, QStringLiteral(" Film d'auteur "));
    QCOMPARE(nouveau, 41);
    QCOMPARE(base.valeur(QStringLiteral("SELECT Nom FROM Genre WHERE NGenre = 41")).toString(),
             QStringLiteral("Film d'auteur"));
    QCOMPARE(TrouverOuAjouter(base, genre, nGenre, QStringLiteral("FILM D'AUTEUR")), nouveau);

    // A name cut to its width is looked up cut: the next import finds it.
    const QString long60 = QString(60, QLatin1Char('x'));
    const qint64 coupe = *TrouverOuAjouter(base, QStringLiteral("Distr"), QStringLiteral("NDistr"), long60, 50);
    QCOMPARE(base.valeur(QStringLiteral("SELECT length(Nom) FROM Distr WHERE NDistr = ?"), {coupe}).toInt(), 50);
    QCOMPARE(TrouverOuAjouter(base, QStringLiteral("Distr"), QStringLiteral("NDistr"), long60, 50), coupe);
    QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM Distr")).toInt(), 1);
    // A cut never falls inside a character: the emoji at the edge is kept whole and found again.
    const QString sourire = QString::fromUtf8("\xF0\x9F\x98\x80");
    // QString counts UTF-16 units, and each emoji takes two. The text is 49 + 2 + 2 = 53 units but
    // only 51 characters. Cutting at 50 units would split the first emoji; cutting at 50
    // characters keeps it whole and drops the second, leaving 51 units.
    const QString emoji = QString(49, QLatin1Char('y')) + sourire + sourire;
    const qint64 avecEmoji = *TrouverOuAjouter(base, QStringLiteral("Distr"), QStringLiteral("NDistr"), emoji, 50);
    QCOMPARE(TrouverOuAjouter(base, QStringLiteral("Distr"), QStringLiteral("NDistr"), emoji, 50), avecEmoji);
    QCOMPARE(base.valeur(QStringLiteral("SELECT Nom FROM Distr WHERE NDistr = ?"), {avecEmoji}).toString(),
             QString(49, QLatin1Char('y')) + sourire);
    // One row for the x name and one for the emoji name: the repeated calls added nothing.
    QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM Distr")).toInt(), 2);

    // With a table that doesn't exist, the result is empty and no number is given.
    QVERIFY(!TrouverOuAjouter(base, QStringLiteral("Absente"), QStringLiteral("N"), QStringLiteral("x")));
}

void TestServices::listesWeb()
{
    // Only the ends of the whole text are trimmed. The blank after the comma stays in the last
    // item, so callers get " Espagne" with it.
    QCOMPARE(DecouperListeWeb(QStringLiteral(" France/Italie, Espagne ")),
             (QStringList{QStringLiteral("France"), QStringLiteral("Italie"), QStringLiteral(" Espagne")}));
    // Empty items, between two separators or after the last one, are dropped.
    QCOMPARE(DecouperListeWeb(QStringLiteral("a;;b;")), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    QVERIFY(DecouperListeWeb(QStringLiteral("  ")).isEmpty());
}

void TestServices::nomsDeFichiers_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("sur");
    QTest::newRow("plain") << QStringLiteral("Le Mépris") << QStringLiteral("Le Mépris");
    // Each forbidden character becomes one underscore, so the length is unchanged: the C++ literal
    // ends in a backslash and a star, hence the two at the end.
    QTest::newRow("separators") << QStringLiteral("AC/DC: live\\*") << QStringLiteral("AC_DC_ live__");
    QTest::newRow("climbing out") << QStringLiteral("../../etc/passwd") << QStringLiteral(".._.._etc_passwd");
    // A name made only of one or two dots denotes a folder, so it gives an empty string. Dots
    // inside a longer name are kept, as in the row above.
    QTest::newRow("dot") << QStringLiteral(".") << QString();
    QTest::newRow("dot dot") << QStringLiteral("..") << QString();
    QTest::newRow("control") << QStringLiteral("a\nb") << QStringLiteral("a_b");
}

void TestServices::nomsDeFichiers()
{
    QFETCH(QString, nom);
    QFETCH(QString, sur);
    QCOMPARE(NettoyerNomFichier(nom), sur);
}

void TestServices::fichiersDuFilm()
{
    Base base = Base::ouvrir(m_catalogue);
    // Film 3 has an old row that the save must replace; film 4 has one that it must leave alone.
    QVERIFY(base.executer(
        QStringLiteral("INSERT INTO FichiersFilm VALUES (3, 1, '/ancien.avi', ''), (4, 1, '/autre.avi', '')")));
    QStringList avertissements;
    QVERIFY(EnregistrerFichiersFilm(
        base, 3,
        {{1, QStringLiteral("/films/a.avi")}, {2, QStringLiteral("/films/b.avi")}, {3, QString(300, QLatin1Char('x'))}},
        &avertissements));
    Requete r =
        base.requete(QStringLiteral("SELECT Rang, Nom, Chemin FROM FichiersFilm WHERE NFilm = 3 ORDER BY Rang"));
    QStringList lignes;
    while (r.suivant())
        lignes << r.valeur(0).toString() + QLatin1Char('|') + r.valeur(1).toString() + QLatin1Char('|') +
                      r.valeur(2).toString();
    // The old row is gone and the 300-character path is left out entirely, not cut. The path goes
    // into Nom, and Chemin stays empty.
    QCOMPARE(lignes, (QStringList{QStringLiteral("1|/films/a.avi|"), QStringLiteral("2|/films/b.avi|")}));
    QCOMPARE(avertissements.size(), 1); // the path too long for its column
    QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM FichiersFilm WHERE NFilm = 4")).toInt(), 1);

    // No files left: the film's rows go.
    QVERIFY(EnregistrerFichiersFilm(base, 3, {}));
    QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM FichiersFilm WHERE NFilm = 3")).toInt(), 0);
}

// Builds a main() with a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestServices)
#include "tst_services.moc"
