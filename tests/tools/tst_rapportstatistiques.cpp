/*
 * Fills a fresh copy of the empty catalogue with SQL, has CalculerStatistiques turn it into an
 * HTML report and compares the bytes, counts, progress and errors that come back. The usual path
 * is init() for the catalogue and labels, executer() for the rows, calculer() for the page, then
 * Lire() to take the page apart. Lire() works by line position, and rapportOctetParOctet() pins
 * that layout down byte for byte, so a change of the page's shape has to be made in both. Other
 * tests call CalculerStatistiques directly to follow, stop or receive the page in pieces, and
 * fichierDuRapport() covers the file that holds a report.
 */
#include "Base.h"
#include "DossierProgramme.h"
#include "FichierStatistiques.h"
#include "LectureParTranches.h"
#include "Libelles.h"
#include "OutilsTest.h"
#include "RapportStatistiques.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>

namespace {

// The catalogue of the tests: films 1 to 4 (and a row 0, which is no film) and two or
// three entries in each dictionary. The shipped lists of the empty catalogue are cleared.
const char *const kFixture = R"(
DELETE FROM Pays; DELETE FROM Genre; DELETE FROM TSonore; DELETE FROM TSupport;
INSERT INTO Film (NFilm) VALUES (0), (1), (2), (3), (4);
INSERT INTO Acteur (NActeur, Nom) VALUES (1, 'Jean Gabin'), (2, 'Arletty'), (0, 'Inconnu'), (-1, 'Négatif'),
  (NULL, 'Sans numéro');
INSERT INTO ActeurFilms VALUES (1, 1), (1, 2), (1, 3), (2, 1), (-1, 4), (NULL, 2);
INSERT INTO Realis (NReal, Nom) VALUES (1, 'Marcel Carné'), (2, 'Jean Renoir');
INSERT INTO RealisFilms VALUES (1, 1), (2, 2), (2, 3);
INSERT INTO Pays (NPays, Nom) VALUES (1, 'France'), (2, 'Italie'), (3, 'Allemagne');
INSERT INTO PaysFilms VALUES (1, 1), (1, 2), (1, 3), (1, 4), (2, 4);
INSERT INTO Genre (NGenre, Nom) VALUES (1, 'Drame & <noir>'), (2, 'Comédie'), (3, 'Western');
INSERT INTO GenreFilms VALUES (1, 1), (2, 2), (2, 3);
INSERT INTO Support (NSupport, Nom) VALUES (1, 'DVD 1'), (2, 'VHS 2');
INSERT INTO SupportFilms VALUES (1, 1), (2, 2);
INSERT INTO TSonore (NTSonore, Nom) VALUES (1, 'Mono'), (2, 'Stéréo');
INSERT INTO TSonoreFilms VALUES (2, 1, 1), (2, 1, 3), (1, 2, 1);
INSERT INTO TSupport (NTSupport, Nom) VALUES (8, 'DVD'), (2, 'VHS');
INSERT INTO TSupportFilms VALUES (8, 1), (8, 2), (8, 3), (2, 4);
)";

// Values are kept exactly as the page holds them: Windows-1252 bytes, HTML escapes and padding
// included. Expected values therefore read " 2" with its leading space and "50.00 %  " with its
// two trailing ones.
struct Ligne {
    QByteArray fond, couleur, nom, nombre, pourcentage;
};

// A report read back: the count line, the header row and the entry rows. Fails the test
// when the page does not have the shape of a report.
struct Lecture {
    // The whole line, label and count together, such as "Nombre de Genres :  3".
    QByteArray ligneNombre;
    Ligne entete;
    QList<Ligne> lignes;
};

// Reads the ten-line row that starts at index debut. The caller must have checked that the ten
// lines exist, as the positions are used without a test here.
Ligne LireLigne(const QByteArrayList &l, qsizetype debut)
{
    const auto attribut = [](const QByteArray &texte, const QByteArray &nom) {
        // Finds name=' and takes what stands before the next quote; the 2 skips the equals sign
        // and the opening quote. With "bgcolor='#FFFFFF'" the value starts 9 characters after the
        // match. A missing attribute gives an empty array, which then fails the caller's
        // comparison.
        const qsizetype i = texte.indexOf(nom + "='");
        return i < 0 ? QByteArray()
                     : texte.mid(i + nom.size() + 2, texte.indexOf('\'', i + nom.size() + 2) - i - nom.size() - 2);
    };
    return {attribut(l[debut], "bgcolor"), attribut(l[debut + 4], "color"), l[debut + 2], l[debut + 5], l[debut + 8]};
}

std::optional<Lecture> Lire(const QByteArray &octets)
{
    // A page cut short lacks this ending, so it is refused before anything is counted.
    if (!octets.endsWith("</td></tr></table></HTML>\r\n"))
        return std::nullopt;
    // Every line ends with CR LF.
    QByteArrayList lignes = octets.chopped(2).split('\n');
    // The last line is left out: chopped(2) has already taken its CR LF, so it has no CR to check
    // or remove.
    for (qsizetype i = 0; i + 1 < lignes.size(); ++i) {
        if (!lignes[i].endsWith('\r'))
            return std::nullopt;
        // Without this the CR would stay at the end of each name and number and no comparison with
        // a plain value would hold.
        lignes[i].chop(1);
    }
    // Seven lines, the header row and the entry rows (ten lines each), the last line.
    if (lignes.size() < 18 || (lignes.size() - 8) % 10 != 0)
        return std::nullopt;
    // The size test holds for 8 + 10 lines per row, the header being one row. Three entries give 7
    // + 10 + 30 + 1 = 48 lines, and 18 is the page with a header and no entry.
    Lecture lecture;
    lecture.ligneNombre = lignes[4];
    lecture.entete = LireLigne(lignes, 7);
    // The strict bound keeps the closing line out. With one entry there are 28 lines: 17 + 10 < 28
    // reads it, then 27 + 10 stops the loop. With 18 lines the loop does not run.
    for (qsizetype debut = 17; debut + 10 < lignes.size(); debut += 10)
        lecture.lignes << LireLigne(lignes, debut);
    return lecture;
}

// Takes one column of the rows, chosen by a pointer to member such as &Ligne::nom, so that a
// single comparison checks the values, their order and their number.
QByteArrayList Champs(const QList<Ligne> &lignes, QByteArray Ligne::*champ)
{
    QByteArrayList valeurs;
    for (const Ligne &l : lignes)
        valeurs << l.*champ;
    return valeurs;
}

} // namespace

// The tests share nothing but the fields below, which init() sets again before each test function
// and each data row. A test may therefore drop tables, delete the catalogue or change a label
// without harm to the next.
class TestRapportStatistiques : public QObject {
    Q_OBJECT
private slots:
    void init();
    void rapportOctetParOctet();
    void septRapports_data();
    void septRapports();
    void catalogueSansFilm();
    void dictionnaireVide();
    void arretDemande_data();
    void arretDemande();
    void partsAuDelaDeCent();
    void nomsHorsWindows1252();
    void ordreFrancais();
    void pourcentage_data();
    void pourcentage();
    void catalogueIllisible_data();
    void catalogueIllisible();
    void ecritureParMorceaux();
    void decoupagePourLaVue();
    void fichierDuRapport();
    void luParTranches_data();
    void luParTranches();

private:
    // The locale is fixed to English unless a test gives one, so that the expected "25.00" does
    // not depend on the machine's settings.
    RapportStatistiques calculer(int n, const QLocale &locale = QLocale(QLocale::English));
    bool executer(const QString &sql);

    // Owns the test's folders; m_catalogue is a path inside its program folder, so the two are set
    // together.
    std::unique_ptr<EnvironnementTest> m_env;
    QString m_catalogue;
    TableLibelles m_libelles;
};

// A failed check here makes Qt Test skip the test function, so the tests can count on a catalogue
// being in place.
void TestRapportStatistiques::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    // The folder is made first, as the catalogue is copied into it on the next line.
    QVERIFY(QDir().mkpath(m_env->dossierProgramme()));
    m_catalogue = CopierCatalogueVide(m_env->dossierProgramme() + QStringLiteral("/Video.ctg"));
    QVERIFY(!m_catalogue.isEmpty());
    // Starts from a new table, since septRapports() changes label 163.
    m_libelles = TableLibelles();
    m_libelles.LibellesParDefaut();
}

RapportStatistiques TestRapportStatistiques::calculer(int n, const QLocale &locale)
{
    return CalculerStatistiques(n, m_catalogue, m_libelles, locale);
}

// The Base is local, so it is gone before calculer() reads the same catalogue. Gives false when
// the script fails, which the callers check with QVERIFY so that a wrong fixture is not taken for
// a wrong report.
bool TestRapportStatistiques::executer(const QString &sql)
{
    Base base = Base::ouvrir(m_catalogue);
    return base.executerScript(sql);
}

// The whole page, byte for byte: names escaped, "é" as the byte E9, the French separator.
void TestRapportStatistiques::rapportOctetParOctet()
{
    QVERIFY(executer(QString::fromUtf8(kFixture)));
    // The French locale is asked for by name: it is what makes the shares read "50,00" and not
    // "50.00".
    const RapportStatistiques r = calculer(3, QLocale(QLocale::French, QLocale::France));
    QVERIFY2(r.ok, qPrintable(r.erreur));
    QCOMPARE(r.entrees, 3);

    // Builds the ten lines of one row, header or entry, without line ends; join() adds them at the
    // end. Both kinds of row share the markup and differ in their two colours and three texts.
    const auto ligne = [](const char *fond, const char *couleur, const QByteArray &nom, const QByteArray &nombre,
                          const QByteArray &part) {
        const QByteArray police = QByteArray("' size='2' face='Arial, Helvetica, sans-serif'>");
        return QByteArrayList{
            "<table width='100%' border='0' cellpadding='0' cellspacing='0' bgcolor='" + QByteArray(fond) + "'><tr> ",
            "<td width='2%'><div align='left'><b></b></div></td><td width='58%'><b><font color='" +
                QByteArray(couleur) + police,
            nom,
            "</font></b></td>",
            "<td width='20%'><b><font color='" + QByteArray(couleur) + police,
            nombre,
            "</font></b></td>",
            "<td width='20%'><b><font color='" + QByteArray(couleur) + police,
            part,
            "</font></b></td></tr></table>",
        };
    };
    // The seven lines before the header row. The empty string at the end is a line of its own and
    // counts for the positions that Lire() uses.
    QByteArrayList attendu{
        "<HTML><HEAD><title>Ludrane, Le gestionnaire de votre RiriVovava</title></HEAD><body bgcolor='#0'   > ",
        "<table width='100%' border='01' cellpadding='0' cellspacing='0' ><tr bgcolor='#006FCC' ><td><div "
        "align='center'><b><font color='#FFFFFF' size='3' face='Arial, Helvetica, sans-serif'>    "
        "<p>Statistiques ...</p></font></b></div></td></tr></table>",
        "<table width='100%' border='0' cellpadding='0' cellspacing='0' ><tr bgcolor='#3399CC' valign='top' "
        "align='center'><td>",
        "<table width='100%' border='0' cellpadding='0' cellspacing='0' ><tr bgcolor='#FFFFCC'><td><div "
        "align='center'><b><font color='#000000' size='2' face='Arial, Helvetica, sans-serif'>",
        "Nombre de Genres :  3",
        "</font></b></div></td></tr></table>",
        "",
    };
    // The total is 4 although Film has five rows, because row 0 is not a film. It is the base of
    // the shares below: 2 of 4 is 50,00, 1 of 4 is 25,00, and a genre without films is still
    // listed with 0.
    attendu << ligne("#66CCFF", "#330099", "Genre de film", "Nombre de Films", "% / 4 film(s)");
    // The literal is cut after \xe9 because a hex escape takes all the hex digits that follow:
    // "\xe9d" would be read as one longer number. The compiler joins the two halves again.
    attendu << ligne("#FFFFFF", "0",
                     "Com\xe9"
                     "die",
                     " 2", "50,00 %  ");
    attendu << ligne("#CCCCCC", "0", "Drame &amp; &lt;noir&gt;", " 1", "25,00 %  ");
    attendu << ligne("#FFFFFF", "0", "Western", " 0", "0,00 %  ");
    attendu << "</td></tr></table></HTML>";
    // join() puts CR LF between the lines and not after the last, so the final one is added by
    // hand.
    QCOMPARE(r.octets, attendu.join("\r\n") + "\r\n");
}

void TestRapportStatistiques::septRapports_data()
{
    // The last three columns go together by index: the first name has the first number and the
    // first share. The rows follow the page's order, which is by name and not by key.
    QTest::addColumn<int>("n");
    QTest::addColumn<QByteArray>("ligneNombre");
    QTest::addColumn<QByteArray>("enteteNom");
    QTest::addColumn<QByteArray>("entetePart");
    QTest::addColumn<QByteArrayList>("noms");
    QTest::addColumn<QByteArrayList>("nombres");
    QTest::addColumn<QByteArrayList>("parts");

    // Label 163 reads "Filme" here, to tell it from the countries' own " film(s)".
    // Keys 0, -1 and Null are listed but not counted; -1 still counts its films.
    QTest::newRow("acteurs") << 0 << QByteArray("Nombre D'Acteurs :  2") << QByteArray("Nom de l'acteur")
                             << QByteArray("% / 4 Filme")
                             << QByteArrayList{"Arletty", "Inconnu", "Jean Gabin", "N\xe9gatif", "Sans num\xe9ro"}
                             << QByteArrayList{" 1", " 0", " 3", " 1", " 0"}
                             << QByteArrayList{"25.00 %  ", "0.00 %  ", "75.00 %  ", "25.00 %  ", "0.00 %  "};
    QTest::newRow("réalisateurs") << 1
                                  << QByteArray("Nombre de R\xe9"
                                                "alisateurs :  2")
                                  << QByteArray("Nom du r\xe9"
                                                "alisateur")
                                  << QByteArray("% / 4 Filme") << QByteArrayList{"Jean Renoir", "Marcel Carn\xe9"}
                                  << QByteArrayList{" 2", " 1"} << QByteArrayList{"50.00 %  ", "25.00 %  "};
    // France is linked to the four films and reaches 100, Italie shares film 4 with it, so the
    // shares of a report need not add up to 100.
    QTest::newRow("pays") << 2 << QByteArray("Nombre de Pays :  3") << QByteArray("Pays") << QByteArray("% / 4 film(s)")
                          << QByteArrayList{"Allemagne", "France", "Italie"} << QByteArrayList{" 0", " 4", " 1"}
                          << QByteArrayList{"0.00 %  ", "100.00 %  ", "25.00 %  "};
    QTest::newRow("genres") << 3 << QByteArray("Nombre de Genres :  3") << QByteArray("Genre de film")
                            << QByteArray("% / 4 Filme")
                            << QByteArrayList{"Com\xe9"
                                              "die",
                                              "Drame &amp; &lt;noir&gt;", "Western"}
                            << QByteArrayList{" 2", " 1", " 0"} << QByteArrayList{"50.00 %  ", "25.00 %  ", "0.00 %  "};
    QTest::newRow("médias") << 4
                            << QByteArray("Nombre de M\xe9"
                                          "dias :  2")
                            << QByteArray("Nom du m\xe9"
                                          "dia")
                            << QByteArray("% / 4 Filme") << QByteArrayList{"DVD 1", "VHS 2"}
                            << QByteArrayList{" 1", " 1"} << QByteArrayList{"25.00 %  ", "25.00 %  "};
    // Audio tracks are counted: film 1 has two tracks in stereo.
    QTest::newRow("types sonores") << 5 << QByteArray("Nombre de Types sonores :  2")
                                   << QByteArray("Liste des types sonore ") << QByteArray("% / 4 Filme")
                                   << QByteArrayList{"Mono", "St\xe9r\xe9o"} << QByteArrayList{" 1", " 2"}
                                   << QByteArrayList{"25.00 %  ", "50.00 %  "};
    // DVD has the larger key, 8 against 2, and still comes first, which shows the order is by
    // name.
    QTest::newRow("types de supports") << 6 << QByteArray("Nombre de Types de supports :  2")
                                       << QByteArray("Type de Support") << QByteArray("% / 4 Filme")
                                       << QByteArrayList{"DVD", "VHS"} << QByteArrayList{" 3", " 1"}
                                       << QByteArrayList{"75.00 %  ", "25.00 %  "};
}

void TestRapportStatistiques::septRapports()
{
    QFETCH(int, n);
    QVERIFY(executer(QString::fromUtf8(kFixture)));
    // Must come before calculer(), which passes the table on as it stands at that moment.
    m_libelles.definir(163, QStringLiteral("Filme"));
    const RapportStatistiques r = calculer(n);
    QVERIFY2(r.ok, qPrintable(r.erreur));
    const std::optional<Lecture> l = Lire(r.octets);
    // Stops the test here when the page has not the expected shape; the lines below read through
    // the optional and need it filled.
    QVERIFY(l);
    // QTEST compares with the column of that name in the current data row, so no QFETCH is needed
    // for it.
    QTEST(l->ligneNombre, "ligneNombre");
    QTEST(l->entete.nom, "enteteNom");
    QCOMPARE(l->entete.nombre, QByteArray("Nombre de Films"));
    QTEST(l->entete.pourcentage, "entetePart");
    QCOMPARE(l->entete.fond, QByteArray("#66CCFF"));
    QCOMPARE(l->entete.couleur, QByteArray("#330099"));
    QTEST(Champs(l->lignes, &Ligne::nom), "noms");
    QTEST(Champs(l->lignes, &Ligne::nombre), "nombres");
    QTEST(Champs(l->lignes, &Ligne::pourcentage), "parts");
    // Backgrounds alternate from white, starting again at the first entry whatever the header's
    // colour: index 0 is white, 1 grey, 2 white.
    for (qsizetype i = 0; i < l->lignes.size(); ++i) {
        QCOMPARE(l->lignes[i].fond, QByteArray(i % 2 == 0 ? "#FFFFFF" : "#CCCCCC"));
        QCOMPARE(l->lignes[i].couleur, QByteArray("0"));
    }
}

// No film: the count line and the header row, and no entry row at all.
void TestRapportStatistiques::catalogueSansFilm()
{
    // Keys 0 and -3 are rows of Film but not films, so the total must be 0 even though a genre is
    // linked to row 0.
    QVERIFY(
        executer(QStringLiteral("INSERT INTO Film (NFilm) VALUES (0), (-3); INSERT INTO GenreFilms VALUES (1, 0)")));
    const RapportStatistiques r = calculer(3);
    QVERIFY2(r.ok, qPrintable(r.erreur));
    // The entries are still counted when none is written: 30 here, against an empty list of rows
    // below.
    QCOMPARE(r.entrees, 30); // the genres of the empty catalogue
    const std::optional<Lecture> l = Lire(r.octets);
    QVERIFY(l);
    QCOMPARE(l->ligneNombre, QByteArray("Nombre de Genres :  30"));
    QCOMPARE(l->entete.pourcentage, QByteArray("% / 0 film(s)"));
    QVERIFY(l->lignes.isEmpty());
}

// A dictionary without rows: the header only, and the progress has nothing to count.
void TestRapportStatistiques::dictionnaireVide()
{
    // The link names actor 1, who is not in the dictionary. A link alone must create neither an
    // entry nor a step of progress.
    QVERIFY(executer(QStringLiteral("INSERT INTO Film (NFilm) VALUES (1); INSERT INTO ActeurFilms VALUES (1, 1)")));
    QList<std::pair<qint64, qint64>> suivi;
    // Keeps every call in order and answers true, which lets the calculation go on.
    const auto suivre = [&](qint64 fait, qint64 total) {
        suivi.append({fait, total});
        return true;
    };
    const RapportStatistiques r = CalculerStatistiques(0, m_catalogue, m_libelles, QLocale::c(), suivre);
    QVERIFY2(r.ok, qPrintable(r.erreur));
    QCOMPARE(r.entrees, 0);
    // Checked first, because the loop below would pass on an empty list without having compared
    // anything.
    QVERIFY(!suivi.isEmpty());
    for (const auto &appel : std::as_const(suivi))
        QCOMPARE(appel, (std::pair<qint64, qint64>{0, 0}));
    const std::optional<Lecture> l = Lire(r.octets);
    QVERIFY(l);
    QCOMPARE(l->ligneNombre, QByteArray("Nombre D'Acteurs :  0"));
    QVERIFY(l->lignes.isEmpty());

    // With rows, three steps each: the progress knows them before the first read, moves
    // forward only, and ends on the last row written.
    QVERIFY(executer(QStringLiteral("INSERT INTO Acteur (NActeur, Nom) VALUES (1, 'A'), (2, 'B'), (3, 'C')")));
    // The calls of the first run would otherwise stay in front, and first() would find {0, 0}
    // instead of {0, 9}.
    suivi.clear();
    QVERIFY(CalculerStatistiques(0, m_catalogue, m_libelles, QLocale::c(), suivre).ok);
    QCOMPARE(suivi.first(), (std::pair<qint64, qint64>{0, 9}));
    // Three actors make 3 x 3 = 9 steps. Six are done when writing starts, then each of the three
    // rows written adds one: 7, 8, 9.
    QCOMPARE(suivi.mid(suivi.size() - 4), (QList<std::pair<qint64, qint64>>{{6, 9}, {7, 9}, {8, 9}, {9, 9}}));
    for (qsizetype i = 1; i < suivi.size(); ++i) {
        // The total may not change on the way, and equal neighbours are accepted for the steps
        // done.
        QCOMPARE(suivi[i].second, 9);
        QVERIFY(suivi[i].first >= suivi[i - 1].first);
    }
}

void TestRapportStatistiques::arretDemande_data()
{
    QTest::addColumn<qint64>("faitArret");
    QTest::addColumn<int>("appelsAttendus");
    // The first call reports 0, and 0 < 0 is false, so the follower stops at once after exactly
    // one call.
    QTest::newRow("avant la lecture") << qint64(0) << 1;
    // With three actors the writing moves from 6 to 9, so 7 falls after the first row. The -1
    // means that the number of calls is not checked, as it depends on how often the reading
    // reports.
    QTest::newRow("pendant l'écriture") << qint64(7) << -1;
}

// A follower that says stop ends the report there: nothing is handed to the writer.
void TestRapportStatistiques::arretDemande()
{
    QFETCH(qint64, faitArret);
    QFETCH(int, appelsAttendus);
    QVERIFY(executer(QStringLiteral("INSERT INTO Film (NFilm) VALUES (1); INSERT INTO Acteur (NActeur, Nom) VALUES "
                                    "(1, 'A'), (2, 'B'), (3, 'C'); INSERT INTO ActeurFilms VALUES (1, 1)")));
    int appels = 0, morceaux = 0;
    qint64 dernier = -1;
    // The follower and the writer are both given, to see that a stop in the first keeps the second
    // from being called.
    const RapportStatistiques r = CalculerStatistiques(
        0, m_catalogue, m_libelles, QLocale::c(),
        [&](qint64 fait, qint64) {
            ++appels;
            dernier = fait;
            // Answers true below the limit and false on reaching it; false is what asks for the
            // stop.
            return fait < faitArret;
        },
        [&](const QByteArray &) {
            ++morceaux;
            return true;
        });
    QVERIFY(!r.ok);
    QVERIFY(r.annule);
    // A stop that was asked for is told apart from a failure: annule is set and there is no
    // message to show.
    QVERIFY(r.erreur.isEmpty());
    // Had the calculation gone on after the refusal, a later call would have left a larger number
    // here.
    QCOMPARE(dernier, faitArret);
    QCOMPARE(morceaux, 0);
    if (appelsAttendus > 0)
        QCOMPARE(appels, appelsAttendus);
}

// One film with two tracks of one sound type: a share above 100.
void TestRapportStatistiques::partsAuDelaDeCent()
{
    // The genre of count differs from the other reports: two tracks of type 2 on the one film give
    // 2 / 1, hence 200 %, and the share must not be held at 100.
    QVERIFY(executer(QStringLiteral("INSERT INTO Film (NFilm) VALUES (1); INSERT INTO TSonoreFilms VALUES (2, 1, 79), "
                                    "(2, 1, 80)")));
    const std::optional<Lecture> l = Lire(calculer(5).octets);
    QVERIFY(l);
    QCOMPARE(l->lignes.size(), 12); // the sound types of the empty catalogue
    // The row is looked up by name, as its place depends on the other types the empty catalogue
    // lists. indexOf() gives -1 when it is absent, which the next check catches before it is used
    // as an index.
    const qsizetype stereo = Champs(l->lignes, &Ligne::nom).indexOf("St\xe9r\xe9o");
    QVERIFY(stereo >= 0);
    QCOMPARE(l->lignes[stereo].nombre, QByteArray(" 2"));
    QCOMPARE(l->lignes[stereo].pourcentage, QByteArray("200.00 %  "));
}

// A name that Windows-1252 cannot hold keeps its letters as character references.
void TestRapportStatistiques::nomsHorsWindows1252()
{
    // The two names mix characters of three sorts: those Windows-1252 has, such as é and the euro
    // sign, those it lacks, and a film symbol that takes two UTF-16 units in a QString.
    QVERIFY(executer(QStringLiteral("INSERT INTO Film (NFilm) VALUES (1); "
                                    "INSERT INTO Realis (NReal, Nom) VALUES (1, 'Kie\u015blowski \"K\u00e9\" \u20ac'), "
                                    "(2, 'Kurosawa \u9ed2\u6fa4 \U0001F3AC'); INSERT INTO RealisFilms VALUES (1, 1)")));
    const std::optional<Lecture> l = Lire(calculer(1).octets);
    QVERIFY(l);
    // References are decimal: U+015B is 347 and U+9ED2 is 40658. The symbol U+1F3AC must give the
    // single reference 127916, not one for each of its two units. The euro sign fits in
    // Windows-1252, as byte 80, and the quotes are escaped as &quot;.
    QCOMPARE(Champs(l->lignes, &Ligne::nom),
             (QByteArrayList{"Kie&#347;lowski &quot;K\xe9&quot; \x80", "Kurosawa &#40658;&#28580; &#127916;"}));
}

// French order: case ignored, accents after the plain letter, never the order of the bytes.
void TestRapportStatistiques::ordreFrancais()
{
    // The seven names are inserted out of order, and the Null one is expected as an empty name at
    // the top.
    QVERIFY(
        executer(QStringLiteral("DELETE FROM Genre; INSERT INTO Film (NFilm) VALUES (1); INSERT INTO Genre (NGenre, "
                                "Nom) VALUES (1, 'Zoé'), (2, 'école'), (3, 'Ecole'), (4, 'abel'), (5, 'Émile'), "
                                "(6, 'ZOO'), (7, NULL)")));
    const std::optional<Lecture> l = Lire(calculer(3).octets);
    QVERIFY(l);
    // "Ecole" comes before "école" as the accent decides only between equal letters, while "Émile"
    // follows both because m is after c. "Zoé" is before "ZOO" by e and o. By bytes, "ZOO" would
    // come before "abel" and the accented capitals after all the plain letters.
    QCOMPARE(Champs(l->lignes, &Ligne::nom), (QByteArrayList{"", "abel", "Ecole",
                                                             "\xe9"
                                                             "cole",
                                                             "\xc9"
                                                             "mile",
                                                             "Zo\xe9", "ZOO"}));
}

void TestRapportStatistiques::pourcentage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<qint64>("nombre");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("attendu");
    const QLocale fr(QLocale::French, QLocale::France), en(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("tiers fr") << fr << qint64(1) << qint64(3) << QStringLiteral("33,33");
    QTest::newRow("tiers en") << en << qint64(1) << qint64(3) << QStringLiteral("33.33");
    QTest::newRow("deux tiers") << fr << qint64(2) << qint64(3) << QStringLiteral("66,67");
    // 1 of 800 is 0.125 %, an exact half at the second decimal. It must go up to 0.13, where
    // rounding to the even digit would give 0.12.
    QTest::newRow("demi arrondi au-dessus") << en << qint64(1) << qint64(800) << QStringLiteral("0.13");
    QTest::newRow("un huitième") << en << qint64(1) << qint64(8) << QStringLiteral("12.50");
    QTest::newRow("aucun film lié") << fr << qint64(0) << qint64(7) << QStringLiteral("0,00");
    // A total of zero gives 0.00 and not a division by zero, even when the count is not zero.
    QTest::newRow("catalogue vide") << en << qint64(3) << qint64(0) << QStringLiteral("0.00");
    // The English locale groups digits by default, so this fails if the grouping is left on:
    // 12,345,600.00.
    QTest::newRow("sans séparateur de milliers") << en << qint64(123456) << qint64(1) << QStringLiteral("12345600.00");
    QTest::newRow("allemand") << QLocale(QLocale::German) << qint64(1) << qint64(4) << QStringLiteral("25,00");
}

void TestRapportStatistiques::pourcentage()
{
    QFETCH(QLocale, locale);
    QFETCH(qint64, nombre);
    QFETCH(qint64, total);
    QTEST(Pourcentage(nombre, total, locale), "attendu");
}

void TestRapportStatistiques::catalogueIllisible_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("n");
    // An empty script stands for the file itself being removed; the other rows drop one table and
    // keep the file.
    QTest::newRow("catalogue absent") << QString() << 3;
    QTest::newRow("pas de table des films") << QStringLiteral("DROP TABLE Film") << 3;
    // The dictionary and its links are dropped in turn on the same report, so that each of the two
    // reads is seen to fail by itself.
    QTest::newRow("pas de dictionnaire") << QStringLiteral("DROP TABLE TSupport") << 6;
    QTest::newRow("pas de table des liens") << QStringLiteral("DROP TABLE TSupportFilms") << 6;
}

// Nothing is given when the catalogue cannot be read: the caller keeps its report.
void TestRapportStatistiques::catalogueIllisible()
{
    QFETCH(QString, sql);
    QFETCH(int, n);
    if (sql.isEmpty())
        QVERIFY(QFile::remove(m_catalogue));
    else
        QVERIFY(executer(sql));
    const RapportStatistiques r = calculer(n);
    QVERIFY(!r.ok);
    // No partial page may come back: the bytes are empty, not a header without its rows.
    QVERIFY(r.octets.isEmpty());
    // The message must name the catalogue, with the separators the platform shows to users.
    QVERIFY2(r.erreur.contains(QDir::toNativeSeparators(m_catalogue)), qPrintable(r.erreur));
}

// A large page goes out in pieces that make exactly the page built in memory.
void TestRapportStatistiques::ecritureParMorceaux()
{
    // The recursive query makes 5000 actors, each linked to one of the three films: actor 1 to
    // film 2, actor 2 to film 3, actor 3 to film 1.
    QVERIFY(executer(QStringLiteral(
        "INSERT INTO Film (NFilm) VALUES (1), (2), (3); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
        "FROM n WHERE i < 5000) INSERT INTO Acteur (NActeur, Nom) SELECT i, 'Acteur ' || i FROM n; "
        "INSERT INTO ActeurFilms SELECT NActeur, 1 + NActeur % 3 FROM Acteur")));
    const RapportStatistiques entier = calculer(0);
    QVERIFY(entier.ok);
    // Guards the test itself: on a small page a single piece could be enough, and the cutting
    // would not be tried.
    QVERIFY(entier.octets.size() > 2 * 1024 * 1024);
    QByteArrayList morceaux;
    // Same report and same English locale as calculer() used above, otherwise the two pages would
    // differ by more than their cutting.
    const RapportStatistiques r =
        CalculerStatistiques(0, m_catalogue, m_libelles, QLocale(QLocale::English), {}, [&](const QByteArray &m) {
            morceaux << m;
            return true;
        });
    QVERIFY(r.ok);
    // With a writer the page goes to it alone; the result keeps no second copy.
    QVERIFY(r.octets.isEmpty());
    QVERIFY(morceaux.size() > 2);
    QCOMPARE(morceaux.join(), entier.octets);

    // A piece refused stops the report; an unreadable catalogue sends nothing.
    int recus = 0;
    // The first piece is accepted and the second refused. recus still at 2 afterwards shows that
    // nothing was sent after the refusal, and unlike a stop by the follower this one leaves an
    // error.
    const RapportStatistiques refuse = CalculerStatistiques(0, m_catalogue, m_libelles, QLocale::c(), {},
                                                            [&](const QByteArray &) { return ++recus < 2; });
    QVERIFY(!refuse.ok);
    QVERIFY(!refuse.erreur.isEmpty());
    QCOMPARE(recus, 2);
    QVERIFY(QFile::remove(m_catalogue));
    recus = 0;
    QVERIFY(!CalculerStatistiques(0, m_catalogue, m_libelles, QLocale::c(), {}, [&](const QByteArray &) {
                 ++recus;
                 return true;
             }).ok);
    // The failure has to come before the first piece, so that a caller writing to a file has
    // received nothing to undo.
    QCOMPARE(recus, 0);
}

// Where the page can be cut for the view: its links under the title, each part from the
// start of an entry row, its tail; the same whether the page went out in pieces or not.
void TestRapportStatistiques::decoupagePourLaVue()
{
    // No actor has been added yet: even a page without entries counts as one part.
    const RapportStatistiques petit = calculer(0);
    QCOMPARE(petit.decoupage.nombreParties(), 1);
    QCOMPARE(petit.decoupage.taille, petit.octets.size());

    QVERIFY(executer(QStringLiteral(
        "INSERT INTO Film (NFilm) VALUES (1), (2), (3); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
        "FROM n WHERE i < 5000) INSERT INTO Acteur (NActeur, Nom) SELECT i, 'Acteur ' || i FROM n; "
        "INSERT INTO ActeurFilms SELECT NActeur, 1 + NActeur % 3 FROM Acteur")));
    const RapportStatistiques r = calculer(0);
    QVERIFY(r.ok);
    const DecoupagePage &d = r.decoupage;
    const QByteArray &page = r.octets;
    QCOMPARE(d.taille, page.size());
    QCOMPARE(d.elements, 5000);
    QVERIFY(d.nombreParties() >= 3);
    // The positions are offsets in bytes from the start of the page. navigation falls just after
    // the title's table, finEntete just after the header row and debutFin on the closing tags.
    QVERIFY(page.left(d.navigation).endsWith(" ...</p></font></b></div></td></tr></table>\r\n"));
    QVERIFY(page.left(d.finEntete).endsWith("% / 3 film(s)\r\n</font></b></td></tr></table>\r\n"));
    QCOMPARE(page.mid(d.debutFin), QByteArray("</td></tr></table></HTML>\r\n"));
    const QByteArray ligne = "<table width='100%' border='0' cellpadding='0' cellspacing='0' bgcolor='#";
    const Lecture lecture = *Lire(page);
    for (int k = 0; k < d.nombreParties(); ++k) {
        QVERIFY(page.mid(d.parts[k]).startsWith(ligne));
        // A part ends where the next one starts, and the last one where the tail starts, so the
        // parts follow each other without a gap.
        const qint64 fin = k + 1 < d.nombreParties() ? d.parts[k + 1] : d.debutFin;
        // A part holds whole rows: its first one is the entry its number says.
        QCOMPARE(page.mid(d.parts[k], fin - d.parts[k]).count(ligne),
                 (k + 1 < d.nombreParties() ? d.premiers[k + 1] : d.elements) - d.premiers[k]);
        // 600 bytes reach past the opening of the part's first row to its name. The line ends
        // around the name make it match whole: "Acteur 1" does not pass for "Acteur 10".
        QVERIFY(page.mid(d.parts[k], 600).contains("\r\n" + lecture.lignes[d.premiers[k]].nom + "\r\n"));
        // kTaillePartie is the least size of a part; the last one takes what remains and may be
        // smaller.
        if (k + 1 < d.nombreParties())
            QVERIFY(fin - d.parts[k] >= kTaillePartie);
    }

    QByteArray morceaux;
    const RapportStatistiques ecrit =
        CalculerStatistiques(0, m_catalogue, m_libelles, QLocale(QLocale::English), {}, [&](const QByteArray &m) {
            morceaux += m;
            return true;
        });
    QCOMPARE(morceaux, page);
    // Cut points must count from the start of the whole page and not from that of the current
    // piece, or they would differ here from those of the page built in memory.
    QCOMPARE(ecrit.decoupage.parts, d.parts);
    QCOMPARE(ecrit.decoupage.premiers, d.premiers);
    QCOMPARE(ecrit.decoupage.debutFin, d.debutFin);
    QCOMPARE(ecrit.decoupage.navigation, d.navigation);
}

void TestRapportStatistiques::fichierDuRapport()
{
    const DossierProgramme dossier(m_env->dossierProgramme());
    const QString programme = m_env->dossierProgramme();
    // The text in brackets tells a file that is missing or cannot be opened from one that is
    // empty.
    const auto lire = [](const QString &chemin) {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(illisible)");
    };
    {
        // "Stats" is created when it is missing; nothing is in place before valider().
        FichierStatistiques fichier(dossier);
        QCOMPARE(fichier.chemin(), programme + QStringLiteral("/Stats/Statistiques.htm"));
        QVERIFY(fichier.ecrire("un "));
        QVERIFY(fichier.ecrire("deux"));
        // What was written so far must not be visible under the final name: a reader would
        // otherwise find half a report.
        QVERIFY(!QFileInfo::exists(fichier.chemin()));
        QVERIFY(fichier.valider());
        QCOMPARE(lire(fichier.chemin()), QByteArray("un deux"));
    }
    {
        // A report left unfinished leaves the previous one.
        FichierStatistiques fichier(dossier);
        // The object goes out of scope without valider(), which has to drop this text.
        QVERIFY(fichier.ecrire("abandonné"));
    }
    QCOMPARE(lire(CheminStatistiques(dossier)), QByteArray("un deux"));

    // A folder and a report named in another case are the ones replaced.
    QVERIFY(QDir(programme).rename(QStringLiteral("Stats"), QStringLiteral("STATS")));
    // The folder already has its new name here, so the file is renamed inside "STATS".
    QVERIFY(QFile::rename(programme + QStringLiteral("/STATS/Statistiques.htm"),
                          programme + QStringLiteral("/STATS/statistiques.HTM")));
    {
        // The same dossier is used after the renaming, so the spelling on the disk has to be
        // looked up again rather than remembered.
        FichierStatistiques fichier(dossier);
        QVERIFY(fichier.ecrire("trois"));
        QVERIFY(fichier.valider());
    }
    // Exactly one file, under its own spelling: on a file system that tells case apart, a second
    // report beside the first would show up here.
    QCOMPARE(QDir(programme + QStringLiteral("/STATS")).entryList(QDir::Files),
             QStringList{QStringLiteral("statistiques.HTM")});
    QCOMPARE(lire(programme + QStringLiteral("/STATS/statistiques.HTM")), QByteArray("trois"));
    QVERIFY(!QFileInfo::exists(programme + QStringLiteral("/Stats")));

    // A "Stats" that is a file: nothing written, and the reason.
    QVERIFY(QDir(programme + QStringLiteral("/STATS")).removeRecursively());
    // An empty file takes the name, so the folder can be neither found nor created.
    QFile bloque(programme + QStringLiteral("/Stats"));
    QVERIFY(bloque.open(QIODevice::WriteOnly));
    bloque.close();
    FichierStatistiques fichier(dossier);
    QVERIFY(!fichier.ecrire("quatre"));
    // valider() must refuse too after a failed write, so a caller that checks it at the end alone
    // still learns of the failure.
    QVERIFY(!fichier.valider());
    QVERIFY2(fichier.erreur().contains(QStringLiteral("Statistiques.htm")), qPrintable(fichier.erreur()));
}

void TestRapportStatistiques::luParTranches_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("lignes"); // rows of a slice
    // Each report is tried with the three slice sizes. Size 1 puts a cut after each row, while 2
    // and 3 leave a last slice that may or may not be full, depending on the table.
    for (int n = 0; n < kNombreRapports; ++n)
        for (int lignes : {1, 2, 3})
            QTest::addRow("rapport %d, tranches de %d", n, lignes) << n << lignes;
}

void TestRapportStatistiques::luParTranches()
{
    // The catalogue read in slices of a row or a few, each table cut several times, gives the
    // report it gives read whole: no row lost at a slice's end, none read twice.
    QFETCH(int, n);
    QFETCH(int, lignes);
    QVERIFY(executer(QString::fromUtf8(kFixture)));
    // Rows with gaps between their rowids, as deletes leave them.
    QVERIFY(executer(QStringLiteral("INSERT INTO Acteur (NActeur, Nom) VALUES (7, 'Effacé'), (8, 'Michel Simon'); "
                                    "DELETE FROM Acteur WHERE NActeur = 7; INSERT INTO ActeurFilms VALUES (8, 3);")));
    // Read before the limit is set, as the reference for the comparison.
    const RapportStatistiques entier = calculer(n);
    QVERIFY2(entier.ok, qPrintable(entier.erreur));
    // The call is static, so the limit is not tied to one calculation and would hold for the tests
    // that follow.
    LectureParTranches::LimiterTranchesPourEssais(lignes);
    // Puts the limit back to 0 on leaving. A guard is needed because a failed QVERIFY or QCOMPARE
    // returns from the function at once and would skip a plain call at the end.
    const auto retour = qScopeGuard([] { LectureParTranches::LimiterTranchesPourEssais(0); });
    const RapportStatistiques tranches = calculer(n);
    QVERIFY2(tranches.ok, qPrintable(tranches.erreur));
    // Equal bytes cover the names, their order, the counts and the shares together: a link read
    // twice would raise a number, a lost row would shorten the page.
    QCOMPARE(tranches.octets, entier.octets);
    QCOMPARE(tranches.entrees, entier.entrees);
}

// Runs with a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestRapportStatistiques)
#include "tst_rapportstatistiques.moc"
