/*
 * Checks how movies.txt in the program folder becomes a list of titles, and how ModeleTitres
 * presents that list. The tests write a file, read it with LireListeTitres, then compare the
 * titles, the sheet marks or the reason for a refusal. Data functions hold the input next to the
 * expected result, and lire() reduces a read list to its titles. The model test goes on from a
 * read list to lookups, icons, change signals and added rows. The program folder is shared by the
 * tests, so init() empties it first.
 */
#include "DossierProgramme.h"
#include "ListeTitres.h"
#include "ModeleTitres.h"
#include "OutilsArchives.h"
#include "OutilsTest.h"
#include "Texte1252.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QSignalSpy>
#include <QTest>

// The service's title list as the page lists it, and the list's model.
class TestListeTitres : public QObject {
    Q_OBJECT
private slots:
    void init();
    void titres_data();
    void titres();
    void fichesPresentes();
    void listeAbsente();
    void suivi();
    void listesRefusees_data();
    void listesRefusees();
    void modele();

private:
    QString programme(const QString &nom = {}) const { return m_env.dossierProgramme() + QLatin1Char('/') + nom; }
    QStringList lire() const;

    EnvironnementTest m_env;
};

void TestListeTitres::init()
{
    // Qt Test runs init() before each data row, while m_env lives as long as the test object: a
    // file left by one row would change the next.
    QDir(programme()).removeRecursively();
    QVERIFY(QDir().mkpath(programme()));
}

QStringList TestListeTitres::lire() const
{
    QStringList titres;
    // titres is a data member, so the loop keeps the returned temporary alive; an accessor
    // returning a reference would not.
    for (const TitreService &t : LireListeTitres(DossierProgramme(programme())).titres)
        titres << t.titre;
    return titres;
}

void TestListeTitres::titres_data()
{
    QTest::addColumn<QStringList>("lignes"); // after the heading line
    QTest::addColumn<QStringList>("titres");
    QTest::newRow("article at the end") << QStringList{"MISERABLES (LES)"} << QStringList{"LES MISERABLES"};
    QTest::newRow("elided article") << QStringList{"AMOUR (L')"} << QStringList{"L'AMOUR"};
    QTest::newRow("after the article, dropped")
        << QStringList{"MISERABLES (LES) 1995"} << QStringList{"LES MISERABLES"};
    QTest::newRow("article at the start") << QStringList{"(LES) MISERABLES"} << QStringList{"(LES) MISERABLES"};
    // (UN) comes first in the text, yet (LE) is moved: the order of the article table decides, not
    // the position in the title.
    QTest::newRow("first marker of the table") << QStringList{"HOMME (UN) (LE)"} << QStringList{"LE HOMME (UN)"};
    QTest::newRow("other articles") << QStringList{"WALL (THE)", "CID (EL)", "FEMME (UNE)"}
                                    << QStringList{"THE WALL", "EL CID", "UNE FEMME"};
    QTest::newRow("lower-case marker") << QStringList{"MOT (les)"} << QStringList{"MOT (les)"};
    // The case of the digits counts: %2b becomes "+", while %2B stays as written.
    QTest::newRow("escapes") << QStringList{"ROCK %26 ROLL", "100%25", "%2B", "A%2bB", "37%b0"}
                             << QStringList{"ROCK & ROLL", "100%", "%2B", "A+B", "37°"};
    QTest::newRow("escape after the article") << QStringList{"COTON 100%25 (LE)"} << QStringList{"LE COTON 100%"};
    QTest::newRow("corrections") << QStringList{"HULK REVIENT", "I E LONG ISLAND EXPRESSWAY (L)",
                                                "DESTINATION : GRACELAND"}
                                 << QStringList{"HULK REVIENT ! (1978)", "L I E LONG ISLAND EXPRESSWAY",
                                                "DESTINATION _ GRACELAND"};
    QTest::newRow("outer blanks") << QStringList{"   BRAZIL  "} << QStringList{"BRAZIL"};
    QTest::newRow("blank lines") << QStringList{"", "   ", "BRAZIL", ""} << QStringList{"BRAZIL"};
    // Titles are compared without case and the first spelling keeps its place. "BRAZIL (LE)" has
    // become "LE BRAZIL", so it is a third title, not a repeat.
    QTest::newRow("same title twice") << QStringList{"BRAZIL", "ALIEN", "BRAZIL", "brazil", "BRAZIL (LE)"}
                                      << QStringList{"BRAZIL", "ALIEN", "LE BRAZIL"};
    QTest::newRow("only the heading") << QStringList{} << QStringList{};
}

void TestListeTitres::titres()
{
    QFETCH(QStringList, lignes);
    QFETCH(QStringList, titres);
    // Blank lines before the heading do not take its place.
    QVERIFY(EcrireLignes8Bits(programme(QStringLiteral("movies.txt")),
                              QStringList{"", "  ", "Liste Moviecovers du 12/05"} + lignes));
    QCOMPARE(lire(), titres);
}

void TestListeTitres::fichesPresentes()
{
    // The É is matched with the é of "Amélie.Film", so ignoring case must cover accented letters
    // too.
    QVERIFY(EcrireLignes8Bits(programme(QStringLiteral("movies.txt")),
                              {"Liste", "BRAZIL", "ALIEN : LE RETOUR", "AMÉLIE", "TITANIC", "MISERABLES (LES)"}));
    // Sheets whatever the case of their name or extension; ":" is "-" in file names.
    for (const char *nom : {"brazil.FILM", "ALIEN - LE RETOUR.film", "Amélie.Film", "LES MISERABLES.txt"})
        QVERIFY(EcrireFichierTest(programme(QStringLiteral("movies/") + QString::fromUtf8(nom)), "x\r\n"));
    // A folder bearing a sheet's name must not count as a sheet.
    QVERIFY(QDir().mkpath(programme(QStringLiteral("movies/TITANIC.film"))));
    const ListeTitres liste = LireListeTitres(DossierProgramme(programme()));
    QVERIFY(liste.trouvee);
    QList<bool> fiches;
    for (const TitreService &t : liste.titres)
        fiches << t.fiche;
    QCOMPARE(fiches, (QList<bool>{true, true, true, false, false}));
    // The path carries the name as it is on the disk, not the title's spelling, so it also opens
    // where file names are case-sensitive.
    QCOMPARE(CheminFiche(DossierProgramme(programme()), QStringLiteral("BRAZIL")), programme("movies/brazil.FILM"));
    QCOMPARE(CheminFiche(DossierProgramme(programme()), QStringLiteral("TITANIC")), QString());
}

void TestListeTitres::listeAbsente()
{
    const ListeTitres liste = LireListeTitres(DossierProgramme(programme()));
    // An absent file is no error: trouvee is false and erreur empty. A refused file has trouvee
    // true and erreur filled.
    QVERIFY(!liste.trouvee);
    QVERIFY(liste.titres.isEmpty());
    QVERIFY(liste.erreur.isEmpty());
}

void TestListeTitres::suivi()
{
    QVERIFY(EcrireLignes8Bits(programme(QStringLiteral("movies.txt")), {"Liste", "A", "", "B"}));
    QList<qint64> lus;
    qint64 total = 0;
    LireListeTitres(DossierProgramme(programme()), [&](qint64 l, qint64 taille) {
        lus << l;
        total = taille;
    });
    // Once per line, up to the whole file.
    QCOMPARE(lus, (QList<qint64>{7, 10, 12, 15}));
    QCOMPARE(total, 15);
}

void TestListeTitres::listesRefusees_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QString>("refus"); // empty: the list is read
    const QByteArray ligne = "TITRE DE FILM TRES LONG\r\n";
    QByteArray grande;
    // A line is 25 bytes, so the loop stops at most 24 bytes short of the limit.
    while (grande.size() + ligne.size() <= kTailleMaxListeTitres)
        grande += ligne;
    QTest::newRow("the largest list") << grande << QString();
    // The padding brings the file to exactly one byte over the limit. The size in the message is
    // rounded up, hence 17 Mo against 16.
    QTest::newRow("one byte more") << grande + QByteArray(kTailleMaxListeTitres - grande.size() + 1, 'A')
                                   << QStringLiteral("elle fait 17 Mo, une liste en fait au plus 16 Mo");
    // Blank lines give no title but still count towards the line limit.
    QTest::newRow("as many lines as a list may have") << QByteArray(kLignesMaxListeTitres, '\n') << QString();
    QTest::newRow("one line more")
        << QByteArray(kLignesMaxListeTitres + 1, '\n')
        << QStringLiteral("elle a plus de %1 lignes").arg(QLocale().toString(kLignesMaxListeTitres));
    QTest::newRow("the longest line") << "Liste\r\n" + QByteArray(kLongueurMaxLigneTitres, 'A') << QString();
    QTest::newRow("one character more")
        << "Liste\r\n" + QByteArray(kLongueurMaxLigneTitres + 1, 'A')
        << QStringLiteral("une de ses lignes dépasse %1 caractères").arg(QLocale().toString(kLongueurMaxLigneTitres));
    // Text as other editors save it is read; what is not text is no list.
    QTest::newRow("UTF-16 with its mark") << QByteArray("\xFF\xFEL\0\n\0A\0", 8) << QString();
    // The explicit length is needed because the text holds zero bytes, where a plain C string
    // would end.
    QTest::newRow("UTF-16 without its mark")
        << QByteArray("L\0\n\0A\0", 6) << QStringLiteral("elle contient des données binaires, ce n'est pas un texte");
    QTest::newRow("UTF-8") << QByteArray("Liste\nAM\xC3\x89LIE\n") << QString();
    // 8F and 90 have no character in Windows-1252 and cannot begin a UTF-8 sequence. Without a
    // zero byte, the refusal differs from the binary one.
    QTest::newRow("bytes of no text") << QByteArray("Liste\n\x01\x02\x8F\x90\n")
                                      << QStringLiteral("ce n'est pas un texte en Windows-1252, en UTF-8 ni en UTF-16");
}

// A file far beyond any list of titles is refused with its size, before it is held whole.
void TestListeTitres::listesRefusees()
{
    QFETCH(QByteArray, octets);
    QFETCH(QString, refus);
    QVERIFY(EcrireFichierTest(programme(QStringLiteral("movies.txt")), octets));
    const ListeTitres liste = LireListeTitres(DossierProgramme(programme()));
    QVERIFY(liste.trouvee);
    if (refus.isEmpty()) {
        QVERIFY2(liste.erreur.isEmpty(), qPrintable(liste.erreur));
        return;
    }
    // A refusal gives no titles at all, not those read before the limit was met.
    QVERIFY(liste.titres.isEmpty());
    QVERIFY2(liste.erreur.startsWith(QStringLiteral("La liste des titres movies.txt a été refusée : ") + refus),
             qPrintable(liste.erreur));
}

void TestListeTitres::modele()
{
    ModeleTitres modele;
    // Attached before the first change, the tester checks the model's signals and indexes during
    // the calls below.
    QAbstractItemModelTester testeur(&modele, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(EcrireLignes8Bits(programme(QStringLiteral("movies.txt")), {"Liste", "BRAZIL", "ALIEN", "Brazil"}));
    QVERIFY(EcrireFichierTest(programme(QStringLiteral("movies/ALIEN.film")), "ALIEN\r\n"));
    modele.remplir(LireListeTitres(DossierProgramme(programme())));
    QCOMPARE(modele.rowCount(), 2);
    QCOMPARE(modele.ligne(QStringLiteral("alien")), 1);
    QCOMPARE(modele.ligne(QStringLiteral("TITANIC")), -1);
    QCOMPARE(modele.data(modele.index(1), Qt::DisplayRole).toString(), QStringLiteral("ALIEN"));
    // QIcon has no equality operator; equal cache keys show that both are copies of one icon.
    QCOMPARE(modele.data(modele.index(0), Qt::DecorationRole).value<QIcon>().cacheKey(),
             ModeleTitres::IconeSurSite().cacheKey());
    QCOMPARE(modele.data(modele.index(1), Qt::DecorationRole).value<QIcon>().cacheKey(),
             ModeleTitres::IconeFiche().cacheKey());

    QSignalSpy change(&modele, &QAbstractItemModel::dataChanged);
    modele.definirFiche(0, true);
    // Setting the same value again must stay silent, so two calls give one dataChanged.
    modele.definirFiche(0, true);
    QCOMPARE(change.size(), 1);
    QVERIFY(modele.fiche(0));

    // A known title, whatever its case, returns its existing row; a new one is appended, here as
    // row 2.
    QCOMPARE(modele.ajouter(QStringLiteral("brazil")), 0);
    QCOMPARE(modele.ajouter(QStringLiteral("TITANIC")), 2);
    QCOMPARE(modele.titre(2), QStringLiteral("TITANIC"));
    QVERIFY(!modele.fiche(2));
    QCOMPARE(modele.ligne(QStringLiteral("titanic")), 2);
}

// The class is declared in a .cpp file, so its moc output has to be included here for Q_OBJECT to
// link.
QTEST_MAIN(TestListeTitres)
#include "tst_listetitres.moc"
