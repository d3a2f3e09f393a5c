/*
 * Tests how the film list is read from a catalogue and how the preview model shows, sorts and
 * exports it. initTestCase() makes one sample catalogue whose path the reading tests share; they
 * only read it, so none depends on another having run. LireListeFilms() takes box numbers and
 * fills a FilmsListe, which the model then receives together with its column titles. The sort test
 * builds its films by hand instead, so that ties and empty values can be placed exactly.
 */
#include "Comparaison.h"
#include "FixtureListe.h"
#include "ListeFilms.h"
#include "ModeleApercu.h"
#include "OutilsTest.h"

#include <QAbstractItemModelTester>
#include <QTest>

class TestListeFilms : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void colonnes_data();
    void colonnes();
    void ordreDesTitres();
    void suiviEtArret();
    void catalogueIllisible();
    void morceaux_data();
    void morceaux();
    void tri_data();
    void tri();
    void modeleSousControle();

private:
    EnvironnementTest m_env;
    // Path set once by initTestCase(). An empty path means the catalogue could not be made, and
    // the failed check there keeps Qt Test from running the tests that need it.
    QString m_catalogue;
};

void TestListeFilms::initTestCase()
{
    QDir().mkpath(m_env.dossierProgramme());
    m_catalogue = CreerCatalogueListe(m_env.dossierProgramme() + QStringLiteral("/Video.ctg"));
    QVERIFY(!m_catalogue.isEmpty());
}

// Each column's text for films 1 to 5.
void TestListeFilms::colonnes_data()
{
    // The box number is both what is asked of LireListeFilms() and the index into a film's values.
    // The texts are in film number order, not in the order of the list read.
    QTest::addColumn<int>("boite");
    QTest::addColumn<QStringList>("textes");
    QTest::newRow("actors, by number, missing one left out")
        << 0 << QStringList{"Alain Souchon ; Isabelle Adjani", "", "Audrey Tautou", "", ""};
    QTest::newRow("directors") << 1 << QStringList{"Jean Becker", "", "", "", ""};
    QTest::newRow("year: none when Null or without a film row") << 2 << QStringList{"1983", "", "", "2001", "1999"};
    QTest::newRow("countries") << 3 << QStringList{"France", "", "", "", ""};
    QTest::newRow("duration with its leading blank") << 4 << QStringList{" 95 min", " 0 min", "", " 120 min", ""};
    QTest::newRow("genres") << 5 << QStringList{"Drame ; Policier & <b>noir</b>", "", "", "", ""};
    QTest::newRow("collections") << 6 << QStringList{"Films d'été", "", "", "", ""};
    QTest::newRow("media") << 7 << QStringList{"Boîte 12", "Boîte 12", "", "", ""};
    QTest::newRow("types of medium") << 8 << QStringList{"DVD", "", "", "", ""};
    QTest::newRow("audio: no language left out, no sound type the language alone")
        << 9 << QStringList{"Anglais - ( Dolby ) ; Français", "", "", "", ""};
}

void TestListeFilms::colonnes()
{
    QFETCH(int, boite);
    QFETCH(QStringList, textes);
    FilmsListe films;
    QString erreur;
    // One box is asked for at a time, with an empty follower, so that a value landing in another
    // box can be seen.
    QVERIFY2(LireListeFilms(m_catalogue, {boite}, films, {}, &erreur), qPrintable(erreur));
    QCOMPARE(films.size(), size_t(5));
    for (const FilmListe &f : films) {
        // The list comes back in title order, so the expected text is found by film number: film 4
        // reads textes[3].
        QCOMPARE(f.valeurs[size_t(boite)], textes[f.numero - 1]);
        for (int autre = 0; autre < kNombreBoites; ++autre)
            if (autre != boite)
                QVERIFY(f.valeurs[size_t(autre)].isEmpty());
    }
}

void TestListeFilms::ordreDesTitres()
{
    FilmsListe films;
    QVERIFY(LireListeFilms(m_catalogue, {0, 2, 5}, films));
    QStringList titres;
    QList<qint64> numeros;
    for (const FilmListe &f : films) {
        titres << f.titre;
        numeros << f.numero;
    }
    // A Null title is listed, empty, first.
    QStringList attendus = {QString(), "=1+1", "Amélie 東京", "L'ÉTÉ MEURTRIER", "Tom & Jerry <b>"};
    // The expected titles go through TrierTextes(), so the test asks for the same order as that
    // function without writing out a collation of its own.
    TrierTextes(attendus);
    QCOMPARE(titres, attendus);
    QCOMPARE(numeros.size(), 5);
    // Values are indexed by box number, not by place in the request: the year is at 2 although box
    // 2 was asked for second.
    QCOMPARE(films[size_t(titres.indexOf("L'ÉTÉ MEURTRIER"))].valeurs[2], QStringLiteral("1983"));
}

void TestListeFilms::suiviEtArret()
{
    QList<QPair<qint64, qint64>> etapes;
    FilmsListe films;
    // The follower returns true to let the reading go on; returning false stops it, as checked
    // further down.
    QVERIFY(LireListeFilms(m_catalogue, {0, 9}, films, [&](qint64 fait, qint64 total) {
        etapes.append({fait, total});
        return true;
    }));
    QVERIFY(!etapes.isEmpty());
    // The last call must report the work as finished, with done equal to total.
    QCOMPARE(etapes.last(), qMakePair(qint64(15), qint64(15)));
    // Two calls may report the same count, but the count must not go back.
    for (qsizetype i = 1; i < etapes.size(); ++i)
        QVERIFY(etapes[i].first >= etapes[i - 1].first);

    // Asked to stop: no list, no reason.
    QString erreur = QStringLiteral("x");
    // The reason starts as "x", so finding it empty afterwards shows that the call cleared it.
    QVERIFY(!LireListeFilms(
        m_catalogue, {0}, films, [](qint64, qint64) { return false; }, &erreur));
    QVERIFY(erreur.isEmpty());
}

void TestListeFilms::catalogueIllisible()
{
    FilmsListe films;
    QString erreur;
    // Unlike a stop that was asked for, a file that is not there must give a reason, and the list
    // stays empty.
    QVERIFY(!LireListeFilms(m_env.racine() + QStringLiteral("/absent.ctg"), {0}, films, {}, &erreur));
    QVERIFY(!erreur.isEmpty());
    QVERIFY(films.empty());
}

void TestListeFilms::morceaux_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("morceaux");
    QTest::newRow("two names") << "Alain Souchon ; Isabelle Adjani" << QStringList{"Alain Souchon", "Isabelle Adjani"};
    QTest::newRow("duration") << " 95 min" << QStringList{"95 min"};
    QTest::newRow("empty: one empty piece") << "" << QStringList{""};
    // The bare semicolon separates, blanks around a piece are dropped, and the empty piece after
    // the last semicolon is kept.
    QTest::newRow("; inside a name") << "a;b ;" << QStringList{"a", "b", ""};
}

void TestListeFilms::morceaux()
{
    QFETCH(QString, texte);
    QFETCH(QStringList, morceaux);
    QCOMPARE(MorceauxValeur(texte), morceaux);
}

void TestListeFilms::tri_data()
{
    QTest::addColumn<int>("colonne");
    QTest::addColumn<int>("ordre");
    QTest::addColumn<QStringList>("titres");
    // Rows as filled: titles "b", "Été", "a", "E", "étÉ", "c"; column 1 holds "x", "Y", "y", "", "X", "z".
    QTest::newRow("title ascending, case ignored, ties keep their order")
        << 0 << int(Qt::AscendingOrder) << QStringList{"a", "b", "c", "E", "Été", "étÉ"};
    // "Été" was filled before "étÉ" and stays before it both ways, so descending is not the
    // ascending list reversed.
    QTest::newRow("title descending, ties keep their order")
        << 0 << int(Qt::DescendingOrder) << QStringList{"Été", "étÉ", "E", "c", "b", "a"};
    // The values in this order are "", "x", "X", "Y", "y", "z": the empty one comes first, and
    // equal letters keep the order of filling.
    QTest::newRow("other column ascending")
        << 1 << int(Qt::AscendingOrder) << QStringList{"E", "b", "étÉ", "Été", "a", "c"};
    QTest::newRow("other column descending")
        << 1 << int(Qt::DescendingOrder) << QStringList{"c", "Été", "a", "b", "étÉ", "E"};
}

void TestListeFilms::tri()
{
    QFETCH(int, colonne);
    QFETCH(int, ordre);
    QFETCH(QStringList, titres);
    const QStringList lus = {"b", "Été", "a", "E", "étÉ", "c"};
    const QStringList valeurs = {"x", "Y", "y", "", "X", "z"};
    FilmsListe films;
    for (qsizetype i = 0; i < lus.size(); ++i) {
        FilmListe f;
        f.numero = i + 1;
        f.titre = lus[i];
        // Stored in box 3 because the model is told below to show that box as its column 1, after
        // the title.
        f.valeurs[3] = valeurs[i];
        films.push_back(f);
    }
    ModeleApercu modele;
    // Attached before the model is filled, so the tester also watches the filling and the sort; a
    // broken model rule then fails this test.
    QAbstractItemModelTester testeur(&modele, QAbstractItemModelTester::FailureReportingMode::QtTest);
    modele.definirColonnes("Titre du film", {3}, {"Pays"});
    modele.remplir(films, GenreListe::Standard);
    modele.sort(colonne, Qt::SortOrder(ordre));
    QStringList obtenus;
    for (int r = 0; r < modele.rowCount(); ++r)
        obtenus << modele.index(r, 0).data().toString();
    QCOMPARE(obtenus, titres);
    // The export takes the rows as shown.
    const ListeAExporter liste = modele.aExporter(GenreListe::Standard);
    QCOMPARE(liste.nombre(), 6);
    for (int r = 0; r < liste.nombre(); ++r)
        QCOMPARE(liste.film(r).titre, titres[r]);
}

void TestListeFilms::modeleSousControle()
{
    ModeleApercu modele;
    QAbstractItemModelTester testeur(&modele, QAbstractItemModelTester::FailureReportingMode::QtTest);
    FilmsListe films;
    QVERIFY(LireListeFilms(m_catalogue, {0, 2, 4}, films));
    modele.definirColonnes("Titre du film", {0, 2, 4}, {"Acteur(s)", "Année", "Durée"});
    modele.remplir(films, GenreListe::Standard);
    QCOMPARE(modele.rowCount(), 5);
    // The title takes column 0, so boxes 0, 2 and 4 are columns 1, 2 and 3.
    QCOMPARE(modele.columnCount(), 4);
    QCOMPARE(modele.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Année"));
    // Year and duration are centred, the others not.
    QCOMPARE(modele.index(0, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QCOMPARE(modele.index(0, 3).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QVERIFY(!modele.index(0, 1).data(Qt::TextAlignmentRole).isValid());
    // The film without a title comes first; a kept index follows it through a sort.
    const QPersistentModelIndex sansTitre = modele.index(0, 3);
    QCOMPARE(sansTitre.data().toString(), QStringLiteral(" 120 min"));
    modele.sort(3, Qt::AscendingOrder);
    // Two films have no duration, and empty values sort first, so row 0 now belongs to one of
    // them.
    QCOMPARE(modele.index(0, 3).data().toString(), QString());
    QCOMPARE(sansTitre.data().toString(), QStringLiteral(" 120 min"));
    // The row the kept index now points to must still have the empty title, so the whole film
    // moved and not just one cell.
    QCOMPARE(modele.index(sansTitre.row(), 0).data().toString(), QString());
    // The columns can be changed while the model holds films.
    modele.definirColonnes("Titre du film", {0}, {"Acteur(s)"});
    QCOMPARE(modele.columnCount(), 2);
    modele.vider();
    QCOMPARE(modele.rowCount(), 0);
    QVERIFY(!modele.genre());
}

QTEST_MAIN(TestListeFilms)
#include "tst_listefilms.moc"
