/*
 * Generates the web page from small templates and catalogues, then checks its bytes, the progress
 * calls, the stop, the test for a page still up to date and the points where the page can be cut.
 * Each test writes a template, fills the catalogue through a Base that lives in its own block, and
 * calls generer(), which writes templates/temp.htm. PageWebAJour() is then asked about that page
 * with the same folder, catalogue and labels. The slice limit is shared by the whole process, so
 * it must be put back after each test.
 */
#include "Base.h"
#include "DossierProgramme.h"
#include "LectureParTranches.h"
#include "Libelles.h"
#include "OutilsTest.h"
#include "PageGardee.h"
#include "PageWeb.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty array, just like
// an empty file, so a caller that needs the difference must check for it.
QByteArray Lire(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the file's content and succeeds only if all the bytes were accepted. No text mode is
// set, so "\r\n" is written as given; the folder must already exist.
bool Ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

// A few films that meet the generation's rules: a Null title, covers deleted or not files,
// two trailers, colours 2, 4, 5 and 7, quality 1, a film without a Film row, films without
// a medium or with a missing medium row, actors and directors out of order, audio tracks
// in capitals, subtitles, "Noir & Blanc", "<b>" and a name outside Windows-1252.
const char *const kLookups = R"(
DELETE FROM Pays; DELETE FROM Genre; DELETE FROM TSonore; DELETE FROM FormatCinema;
INSERT INTO Pays VALUES (1, 'France'), (2, 'ANGLAIS'), (3, 'FRANÇAIS'), (4, 'Grèce'), (5, 'Italie');
INSERT INTO TSonore VALUES (1, 'STÉRÉO'), (2, 'DOLBY DIGITAL 5.1');
INSERT INTO Genre VALUES (1, 'Comédie'), (2, 'Drame'), (3, 'Aventure');
INSERT INTO Acteur (NActeur, Nom) VALUES (5, 'Jean Gabin'), (12, '<b>Gras</b> & Fils'), (40, 'Gérard Blain'),
  (40, 'Second du même numéro');
INSERT INTO Realis (NReal, Nom) VALUES (2, 'Jacques Tati'), (9, 'Nagisa Ōshima');
INSERT INTO FormatCinema VALUES (2, 'Scope 2.35'), (5, '1.85');
INSERT INTO Distr VALUES (1, 'Gaumont'), (3, 'Pathé');
INSERT INTO Musicien VALUES (4, 'Michel Legrand');
INSERT INTO Scen VALUES (2, 'Audiard');
INSERT INTO Prod VALUES (6, 'Carlo Ponti');
INSERT INTO Monteur VALUES (1, 'Agnès Guillemot');
INSERT INTO Effets VALUES (2, 'Méliès');
INSERT INTO Support (NSupport, Nom, Standard, Zone) VALUES (2, 'DVD Zorro', 3, 0), (4, 'VHS Zorro', 1, 1),
  (8, 'Alien', 2, 1), (9, 'Bob', NULL, NULL);

INSERT INTO Film (NFilm, Duree, TOriginal, DSalle, QualiteFilm, Couleur, FormatVideo) VALUES
  (10, NULL, '   ', NULL, 1, 5, 1), (7, 95, 'Zorro', 1957, 5, 2, 0), (7, 10, 'Doublon', 1900, 2, 1, 1),
  (5, 117, 'Alien', 1979, 3, 7, 2), (6, 0, NULL, 2001, 4, 4, NULL);
INSERT INTO TSonoreFilms VALUES (2, 10, 3), (1, 10, 2), (1, 10, 99);
INSERT INTO SousTitreFilms VALUES (4, 10), (1, 10);
INSERT INTO ActeurFilms VALUES (5, 3), (40, 3), (12, 3), (77, 3), (5, 99);
INSERT INTO RealisFilms VALUES (2, 3), (9, 3);
INSERT INTO GenreFilms VALUES (3, 3), (1, 3), (2, 7);
INSERT INTO PaysFilms VALUES (5, 3), (1, 3);
INSERT INTO FormatCinemaFilms VALUES (5, 3), (2, 3);
INSERT INTO DistrFilms VALUES (3, 3), (1, 3);
INSERT INTO MusicienFilms VALUES (4, 3);
INSERT INTO ScenFilms VALUES (2, 3);
INSERT INTO ProdFilms VALUES (6, 3);
INSERT INTO MonteurFilms VALUES (1, 3);
INSERT INTO EffetsFilms VALUES (2, 3);
INSERT INTO SupportFilms VALUES (7, 3), (4, 7), (2, 7), (8, 5), (9, 6);
INSERT INTO TSupportFilms VALUES (8, 7), (8, 5), (1, 5), (8, 6);
)";

} // namespace

// Qt Test runs init() and cleanup() around each data row as well as each plain test, so a row may
// spoil its catalogue, template or page without touching the next one.
class TestPageWeb : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pageDeReference_data();
    void pageDeReference();
    void catalogueVide();
    void modeleIllisible_data();
    void modeleIllisible();
    void pageNonEcrite();
    void suiviDesFilms();
    void arretDemande_data();
    void arretDemande();
    void pageGardee_data();
    void pageGardee();
    void decoupagePourLaVue();

private:
    // This and the two paths below go through pointers that exist only between init() and
    // cleanup().
    QString racine() const { return m_env->racine(); }
    QString catalogue() const { return m_dossier->fichier(QStringLiteral("Video.ctg")); }
    QString page() const { return m_dossier->fichier(QStringLiteral("templates/temp.htm")); }
    // Takes the template's name without folder or extension: "01" stands for templates/01.htm.
    // Without a second argument the generation has no follower.
    ResultatPageWeb generer(const QString &modele, const SuiviPageWeb &suivi = {})
    {
        return GenererPageWeb(*m_dossier, modele, catalogue(), m_libelles, suivi);
    }
    // Owns the root under which the program folder lies. It is declared before m_dossier, so it is
    // also destroyed after it.
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<DossierProgramme> m_dossier;
    // Lives through all the tests, unlike the two pointers, and pageGardee() changes an entry, so
    // init() loads the defaults again.
    TableLibelles m_libelles;
};

void TestPageWeb::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    // A program folder whose name must be escaped in the page.
    m_dossier = std::make_unique<DossierProgramme>(racine() + QStringLiteral("/l'atelier & co"));
    // Ecrire() makes no folder, so the tests rely on this one for their templates and old pages.
    QVERIFY(QDir().mkpath(m_dossier->chemin() + QStringLiteral("/templates")));
    QVERIFY(!CopierCatalogueVide(catalogue()).isEmpty());
    m_libelles.LibellesParDefaut();
}

void TestPageWeb::cleanup()
{
    // Zero means no limit. It is put back here because a failed check leaves a test early, and a
    // limit left behind would reach the tests that follow.
    LectureParTranches::LimiterTranchesPourEssais(0);
    // The program folder object goes before the environment that holds its files.
    m_dossier.reset();
    m_env.reset();
}

void TestPageWeb::pageDeReference_data()
{
    // The catalogue read whole, or in slices of two rows: every table cut, no row lost at a
    // slice's end, none read twice.
    QTest::addColumn<int>("lignesParTranche");
    QTest::newRow("lu d'un coup") << 0;
    // Two rows a slice is small enough to cut even the short tables; the page expected is the same
    // in both cases.
    QTest::newRow("lu par tranches de deux lignes") << 2;
}

void TestPageWeb::pageDeReference()
{
    QFETCH(int, lignesParTranche);
    QVERIFY(
        QFile::copy(QFINDTESTDATA("pageweb/modele.htm"), m_dossier->chemin() + QStringLiteral("/templates/essai.htm")));
    // Only ete.jpg is created here. One film names effacee.jpg, which does not exist, and gives
    // the folder itself as its second picture.
    QVERIFY(QDir().mkpath(racine() + QStringLiteral("/couvertures")));
    QImage couverture(8, 8, QImage::Format_RGB32);
    couverture.fill(Qt::darkRed);
    QVERIFY(couverture.save(racine() + QStringLiteral("/couvertures/ete.jpg")));
    {
        Base base = Base::ouvrir(catalogue());
        QVERIFY(base.executerScript(QString::fromUtf8(kLookups)));
        const QString sql = QStringLiteral("INSERT INTO LFilms (NFilm, TFilm, Photo1, Photo2, BA1, BA2, Site1, Site2, "
                                           "Son1, Son2, Histoire) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        // A default QVariant is bound as SQL NULL, which the films below mix with empty and blank
        // texts, so the three cases are told apart.
        const QVariant nul;
        // The values follow the column order of the INSERT. Film 3 has no row in Film and film 7
        // has two, and the numbers are out of order on purpose for the reading to sort out.
        const QList<QVariantList> films = {
            {10, nul, racine() + "/couvertures/effacee.jpg", racine() + "/couvertures", racine() + "/ba 1.avi",
             "ba2.mpg", nul, "   ", "", nul, "  Deux blancs autour  "},
            {7, "ZORRO", "", nul, "  ", nul, "http://zorro.example", "https://b.example", "/musique/zorro.mp3", nul,
             QStringLiteral("Le renard masqué signe « Z ».")},
            {3, QStringLiteral("L'ÉTÉ MEURTRIER"), racine() + "/couvertures/ete.jpg", nul, nul, nul,
             "http://example.org/ete?a=1&b=2", nul, nul, nul, "Elle dit #Pays# puis #Titre#."},
            {5, "ALIEN", nul, nul, nul, nul, nul, nul, nul, nul, nul},
            {6, "BOB", nul, nul, nul, nul, nul, nul, nul, nul, "Bob."},
        };
        for (const QVariantList &film : films)
            QVERIFY2(base.executer(sql, film), qPrintable(base.derniereErreur()));
    }

    // Set after the catalogue is filled and before the generation, so the limit applies to the
    // reading under test.
    LectureParTranches::LimiterTranchesPourEssais(lignesParTranche);
    const ResultatPageWeb r = generer(QStringLiteral("essai"));
    QVERIFY2(r.ok, qPrintable(r.erreur));
    QCOMPARE(r.films, 5);
    QCOMPARE(r.chemin, page());
    QByteArray attendue = Lire(QFINDTESTDATA("pageweb/attendue.htm"));
    // Lire() gives an empty array for a file it cannot open; without this check a missing
    // reference would show up only as a confusing difference.
    QVERIFY(!attendue.isEmpty());
    // The root changes with each run, so the reference page holds a mark in its place, replaced
    // here by the path as the file system encodes it.
    attendue.replace("@RACINE@", QFile::encodeName(racine()));
    // Compared piece by piece, so that a difference shows where it is.
    QCOMPARE(Lire(page()).split('|'), attendue.split('|'));
}

void TestPageWeb::catalogueVide()
{
    QVERIFY(Ecrire(m_dossier->chemin() + QStringLiteral("/templates/01.htm"), "<p>#Titre#</p>\r\n"));
    const ResultatPageWeb r = generer(QStringLiteral("01"));
    QVERIFY2(r.ok, qPrintable(r.erreur));
    QCOMPARE(r.films, 0);
    // The quote becomes &#39; and the ampersand &amp;. The root is joined as it is, so this
    // expects a root without characters to escape.
    const QByteArray dossier = QFile::encodeName(racine()) + "/l&#39;atelier &amp; co";
    // With no film the template's block does not appear at all: two head lines, an empty line and
    // the tail remain. The image folder takes the template's name, images_01.
    QCOMPARE(Lire(page()), "<LINK href='" + dossier +
                               "/templates/images_01/style.css' type=text/css rel=stylesheet>\r\n"
                               "<BODY background='" +
                               dossier +
                               "/templates/images_01/fond.jpg'>\r\n"
                               "\r\n"
                               "</BODY>\r\n");
}

// A template that cannot be read stops the generation before anything is written: the
// message names the file and the last page stays.
void TestPageWeb::modeleIllisible_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("dossier");
    QTest::newRow("missing") << "absent" << false;
    QTest::newRow("a folder") << "dossier" << true;
}

void TestPageWeb::modeleIllisible()
{
    QFETCH(QString, nom);
    QFETCH(bool, dossier);
    const QString modele = m_dossier->chemin() + QStringLiteral("/templates/") + nom + QStringLiteral(".htm");
    // A folder bearing the template's file name exists on disk but cannot be read as a file, which
    // a mere test of existence would miss.
    if (dossier)
        QVERIFY(QDir().mkpath(modele));
    // An older page is put in place so that the end of the test can show it was not touched.
    QVERIFY(Ecrire(page(), "ancienne page"));
    const ResultatPageWeb r = generer(nom);
    QVERIFY(!r.ok);
    // The template is named by its file name; the full path stays in the log.
    QVERIFY2(r.erreur.contains(nom + QStringLiteral(".htm")) && !r.erreur.contains(m_dossier->chemin()),
             qPrintable(r.erreur));
    QCOMPARE(Lire(page()), "ancienne page");
}

void TestPageWeb::pageNonEcrite()
{
    QVERIFY(Ecrire(m_dossier->chemin() + QStringLiteral("/templates/01.htm"), "<p>#Titre#</p>"));
    // A folder that is not empty stands where the page should go, so the page can neither be
    // opened for writing nor take its place.
    QVERIFY(QDir().mkpath(page() + QStringLiteral("/occupe")));
    const ResultatPageWeb r = generer(QStringLiteral("01"));
    QVERIFY(!r.ok);
    // Here the message gives the full path of the page, whereas an unreadable template is named by
    // its file name alone.
    QVERIFY2(r.erreur.contains(page()), qPrintable(r.erreur));
    QVERIFY(QFileInfo(page() + QStringLiteral("/occupe")).isDir());
}

// The caller hears of the start, then of every film, in order.
void TestPageWeb::suiviDesFilms()
{
    QVERIFY(Ecrire(m_dossier->chemin() + QStringLiteral("/templates/01.htm"), "<p>#Titre#</p>"));
    {
        Base base = Base::ouvrir(catalogue());
        // Titles run against the numbers: film 1 is "FILM 3" and film 3 is "FILM 1". The page must
        // therefore follow the titles to pass.
        for (int n = 1; n <= 3; ++n)
            QVERIFY(base.executer(QStringLiteral("INSERT INTO LFilms (NFilm, TFilm) VALUES (?, ?)"),
                                  {n, QStringLiteral("FILM %1").arg(4 - n)}));
    }
    QList<std::pair<qint64, qint64>> appels;
    const ResultatPageWeb r = generer(QStringLiteral("01"), [&appels](qint64 fait, qint64 total) {
        appels.append({fait, total});
        return true;
    });
    QVERIFY(r.ok);
    // Two steps a film: the tables read count for the first half, then each film.
    QCOMPARE(appels.first(), (std::pair<qint64, qint64>{0, 0}));
    // Three films make six steps. The reading takes the first three, then each film is announced
    // with 3, 4 and 5 done; no call reports 6 of 6.
    QCOMPARE(appels.mid(appels.size() - 3), (QList<std::pair<qint64, qint64>>{{3, 6}, {4, 6}, {5, 6}}));
    // Starts at the second call, since the first has a total of 0, before the number of films is
    // known.
    for (qsizetype i = 1; i < appels.size(); ++i) {
        QCOMPARE(appels[i].second, 6);
        QVERIFY(appels[i].first >= appels[i - 1].first);
    }
    // The template has no line end, so the blocks follow each other directly; the line break
    // before the tail comes from the generation.
    QVERIFY(Lire(page()).contains("<p>FILM 1</p><p>FILM 2</p><p>FILM 3</p>\r\n</BODY>"));
}

void TestPageWeb::arretDemande_data()
{
    // Two ways to choose the moment of the stop: after a number of calls answered with true, or,
    // when faitArret is not 0, at the first call that reaches that many steps.
    QTest::addColumn<int>("appelsAvantArret");
    QTest::addColumn<qint64>("faitArret");
    QTest::newRow("au départ") << 0 << qint64(0);
    QTest::newRow("pendant la lecture") << 3 << qint64(0);
    // With three films the reading ends at step 3 of 6, so step 4 falls among the films being
    // written.
    QTest::newRow("pendant l'écriture") << 0 << qint64(4);
}

// A follower that says stop ends the generation there: the last page stays, and nothing
// half-written is left beside it.
void TestPageWeb::arretDemande()
{
    QFETCH(int, appelsAvantArret);
    QFETCH(qint64, faitArret);
    QVERIFY(Ecrire(m_dossier->chemin() + QStringLiteral("/templates/01.htm"), "<p>#Titre#</p>"));
    {
        Base base = Base::ouvrir(catalogue());
        QVERIFY(base.executer(QStringLiteral("INSERT INTO LFilms (NFilm, TFilm) VALUES (1, 'A'), (2, 'B'), (3, 'C')")));
    }
    QVERIFY(Ecrire(page(), "ancienne page"));
    int appels = 0;
    const ResultatPageWeb r = generer(QStringLiteral("01"), [&](qint64 fait, qint64) {
        // With faitArret at 0 the first test is false and the counter decides: for 3, calls one to
        // three go on and the fourth stops. With 4, steps 0 to 3 go on and step 4 stops, the
        // counter playing no part.
        return fait < faitArret || (faitArret == 0 && appels++ < appelsAvantArret);
    });
    QVERIFY(!r.ok);
    QVERIFY(r.annulee);
    QVERIFY(r.erreur.isEmpty());
    // The count stays 0 even when the stop comes while films are being written.
    QCOMPARE(r.films, 0);
    QCOMPARE(Lire(page()), "ancienne page");
    // Hidden files are listed too, because the seal kept beside the page has a name starting with
    // a dot, and a working file could have one as well.
    QCOMPARE(QDir(m_dossier->chemin() + QStringLiteral("/templates")).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("01.htm"), QStringLiteral("temp.htm")}));
}

void TestPageWeb::pageGardee_data()
{
    // Names the branch of pageGardee() that makes the change. The empty text matches none, so the
    // page stays as it was generated.
    QTest::addColumn<QString>("changement");
    QTest::addColumn<bool>("aJour");
    QTest::newRow("rien") << "" << true;
    QTest::newRow("catalogue écrit") << "catalogue" << false;
    QTest::newRow("modèle modifié") << "modele" << false;
    QTest::newRow("autre modèle") << "autre" << false;
    QTest::newRow("autre texte de couleur") << "libelle" << false;
    QTest::newRow("dossier de couvertures apparu") << "couvertures" << false;
    QTest::newRow("page modifiée") << "page" << false;
    QTest::newRow("sceau effacé") << "sceau" << false;
    QTest::newRow("sceau abîmé") << "abime" << false;
    QTest::newRow("découpage dans le désordre") << "coupes" << false;
    QTest::newRow("une table illisible") << "table" << false;
}

// The page written last is found again, with its cut, while nothing it was made from has
// changed; anything it was made from that changes makes it old.
void TestPageWeb::pageGardee()
{
    QFETCH(QString, changement);
    QFETCH(bool, aJour);
    const QString templates = m_dossier->chemin() + QStringLiteral("/templates/");
    // The template uses a title, a colour text and a cover, so the page depends on the catalogue,
    // the labels and the files on disk.
    QVERIFY(Ecrire(templates + QStringLiteral("01.htm"), "<p>#Titre# #Couleur# <img src=\"#jaquette1#\"></p>"));
    // Same content as 01.htm, so the row that asks for this template shows that the name counts
    // and not just the text.
    QVERIFY(Ecrire(templates + QStringLiteral("02.htm"), "<p>#Titre# #Couleur# <img src=\"#jaquette1#\"></p>"));
    // The folder is not created yet, although film 1 names a picture in it; one of the rows makes
    // it appear later.
    const QString couvertures = racine() + QStringLiteral("/couvertures");
    {
        Base base = Base::ouvrir(catalogue());
        QVERIFY(base.executer(QStringLiteral("INSERT INTO LFilms (NFilm, TFilm, Photo1) VALUES (1, 'A', ?), (2, 'B', "
                                             "NULL)"),
                              {couvertures + QStringLiteral("/a.jpg")}));
        QVERIFY(base.executer(QStringLiteral("INSERT INTO Film (NFilm, Couleur) VALUES (1, 1)")));
    }
    // Before any page, nothing is kept.
    QVERIFY(!PageWebAJour(*m_dossier, QStringLiteral("01"), catalogue(), m_libelles));
    // A page written without a part of the catalogue is never kept: the next show tries again.
    if (changement == QLatin1String("table")) {
        // This change comes before the generation, unlike the others. The generation still
        // succeeds without the table, but its page must not be taken as up to date.
        Base base = Base::ouvrir(catalogue());
        QVERIFY(base.executer(QStringLiteral("DROP TABLE ActeurFilms")));
    }
    const ResultatPageWeb r = generer(QStringLiteral("01"));
    QVERIFY2(r.ok, qPrintable(r.erreur));

    QString modele = QStringLiteral("01");
    // The seal is a text file beside the page. The branches below spoil its "parties" and
    // "decoupage" lines to check that a damaged seal is refused.
    const QString sceau = templates + QStringLiteral(".temp.htm.sceau");
    if (changement == QLatin1String("catalogue")) {
        // A long story: the file grows, whatever the clock's grain.
        Base base = Base::ouvrir(catalogue());
        QVERIFY(base.executer(QStringLiteral("UPDATE LFilms SET Histoire = ? WHERE NFilm = 2"), {QString(20000, 'x')}));
    } else if (changement == QLatin1String("modele")) {
        QVERIFY(Ecrire(templates + QStringLiteral("01.htm"), "<p>#Titre# : #Couleur#</p>"));
    } else if (changement == QLatin1String("autre")) {
        // The page on disk was made from 01; only the question changes.
        modele = QStringLiteral("02");
    } else if (changement == QLatin1String("libelle")) {
        m_libelles.definir(161, QStringLiteral("Colour"));
    } else if (changement == QLatin1String("couvertures")) {
        // The folder alone is enough to make the page old, even though a.jpg is still not in it.
        QVERIFY(QDir().mkpath(couvertures));
    } else if (changement == QLatin1String("page")) {
        // This local file hides the method of the same name, hence r.chemin for the path.
        QFile page(r.chemin);
        QVERIFY(page.open(QIODevice::Append));
        page.write("<!-- retouchée -->");
    } else if (changement == QLatin1String("sceau")) {
        QVERIFY(QFile::remove(sceau));
    } else if (changement == QLatin1String("abime")) {
        QByteArray octets = Lire(sceau);
        // Checked first, because a replacement that finds nothing would leave the seal whole and
        // the row would test no damage.
        QVERIFY(octets.contains("\nparties "));
        QVERIFY(Ecrire(sceau, octets.replace("\nparties ", "\nparties x")));
    } else if (changement == QLatin1String("coupes")) {
        // The head's first cut placed past the end of the page.
        QString texte = QString::fromUtf8(Lire(sceau));
        // The pattern covers the line's name and the first number after it, so anything further on
        // that line is kept.
        const QRegularExpression premiere(QStringLiteral("\ndecoupage \\d+"));
        QVERIFY(texte.contains(premiere));
        QVERIFY(Ecrire(sceau, texte.replace(premiere, QStringLiteral("\ndecoupage 999999999")).toUtf8()));
    }
    const std::optional<DecoupagePage> d = PageWebAJour(*m_dossier, modele, catalogue(), m_libelles);
    QCOMPARE(d.has_value(), aJour);
    // A page found up to date must give back the very cut the generation returned, with the two
    // films inserted above.
    if (d) {
        QCOMPARE(d->parts, r.decoupage.parts);
        QCOMPARE(d->premiers, r.decoupage.premiers);
        QCOMPARE(d->taille, r.decoupage.taille);
        QCOMPARE(d->elements, 2);
    }
}

// Where the page can be cut for the view: each part from the start of a film's block,
// the links after the two head lines, the tail "</BODY>"; the page itself as always.
void TestPageWeb::decoupagePourLaVue()
{
    // The 700 dashes make each film's block long: 3000 films give over 2,100,000 bytes, enough for
    // the page to have more than one part.
    QVERIFY(Ecrire(m_dossier->chemin() + QStringLiteral("/templates/01.htm"),
                   "<div class=\"f\">#Titre#</div>\r\n<!--" + QByteArray(700, '-') + "-->"));
    // A page without films still counts as one part, holding no element.
    const ResultatPageWeb vide = generer(QStringLiteral("01"));
    QCOMPARE(vide.decoupage.nombreParties(), 1);
    QCOMPARE(vide.decoupage.elements, 0);
    {
        Base base = Base::ouvrir(catalogue());
        // One statement makes 3000 films. Film 1 is "FILM 3000" and film 3000 is "FILM 0001"; the
        // zeros in front make the order of the texts the order of the numbers.
        QVERIFY(base.executer(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                                             "i < 3000) INSERT INTO LFilms (NFilm, TFilm) SELECT i, printf('FILM "
                                             "%04d', 3001 - i) FROM n")));
    }
    const ResultatPageWeb r = generer(QStringLiteral("01"));
    QVERIFY2(r.ok, qPrintable(r.erreur));
    const QByteArray octets = Lire(page());
    const DecoupagePage &d = r.decoupage;
    // Size and positions are counted in bytes of the file, which is why they are checked against
    // the raw content.
    QCOMPARE(d.taille, octets.size());
    QCOMPARE(d.elements, 3000);
    QVERIFY(d.nombreParties() >= 2);
    // The links are to go right after the head, so both positions are the same.
    QCOMPARE(d.navigation, d.finEntete);
    QCOMPARE(octets.left(d.finEntete).count("\r\n"), 2);
    QVERIFY(octets.left(d.finEntete).endsWith("/fond.jpg'>\r\n"));
    // The tail begins with the line break before </BODY>, so that break does not belong to the
    // last film's part.
    QCOMPARE(octets.mid(d.debutFin), QByteArray("\r\n</BODY>\r\n"));
    for (int k = 0; k < d.nombreParties(); ++k) {
        // premiers[k] counts films from 0 and the titles count from 1: a part whose first film is
        // 0 must start with "FILM 0001".
        const QByteArray film = "<div class=\"f\">FILM " + QByteArray::number(d.premiers[k] + 1).rightJustified(4, '0');
        QVERIFY2(octets.mid(d.parts[k]).startsWith(film), octets.mid(d.parts[k], 40).constData());
        // The last part is left out, since it holds what remains and may be shorter than
        // kTaillePartie.
        if (k + 1 < d.nombreParties())
            QVERIFY(d.parts[k + 1] - d.parts[k] >= kTaillePartie);
    }
}

QTEST_MAIN(TestPageWeb)
#include "tst_pageweb.moc"
