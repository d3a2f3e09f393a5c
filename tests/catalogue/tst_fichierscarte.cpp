/*
 * Checks the numbered list of files attached to a film, which ends with an empty row for adding
 * another. It goes from the bottom up: loading and saving through a Base, deleting a row in
 * memory, then clicks on the card of a test page. vue() flattens a list into one string so that
 * numbers, paths and order are compared together. In the page tests a callback set with
 * DefinirChoixFichier stands in for the file dialog, and has to be removed afterwards.
 */
#include "BoutonValeur.h"
#include "FichiersCarte.h"
#include "FichiersEtLiens.h"
#include "PageEssai.h"

#include <QLabel>
#include <QTest>

namespace {

// The rows as the list shows them: "2)a 5)b 3)".
QString vue(const LignesFichier &lignes)
{
    // Rows are joined with spaces, so the text can be split back into rows only if the paths
    // contain none, as in suppression().
    QStringList t;
    for (const LigneFichier &l : lignes)
        t << l.numero + QLatin1Char(')') + l.chemin;
    return t.join(QLatin1Char(' '));
}

} // namespace

class TestFichiersCarte : public QObject {
    Q_OBJECT
private slots:
    void chargement_data();
    void chargement();
    void suppression_data();
    void suppression();
    void choisirEtSupprimer();
    void apresUnFilmQuiCommenceA5();
    void cheminTropLong();
};

void TestFichiersCarte::chargement_data()
{
    QTest::addColumn<QString>("lignes"); // FichiersFilm rows of film 2
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<QString>("rangsEnregistres");
    // With no stored file, the list still shows its empty row, numbered 1, and saving it must not
    // write anything.
    QTest::newRow("none") << QString() << QStringLiteral("1)") << QString();
    QTest::newRow("1, 2") << QStringLiteral("(2, 1, 'a', ''), (2, 2, 'b', '')") << QStringLiteral("1)a 2)b 3)")
                          << QStringLiteral("1,2");
    // Inserted as 5 then 2 to show that loading sorts by rank. The empty row comes third and takes
    // 3, which is free even though 5 is in use.
    QTest::newRow("2, 5 kept") << QStringLiteral("(2, 5, 'b', ''), (2, 2, 'a', '')") << QStringLiteral("2)a 5)b 3)")
                               << QStringLiteral("2,5");
    // Here the third place would also give 3, but that number is taken, so the empty row gets 4.
    QTest::newRow("2, 3: next free") << QStringLiteral("(2, 2, 'a', ''), (2, 3, 'b', '')")
                                     << QStringLiteral("2)a 3)b 4)") << QStringLiteral("2,3");
    // The row without a rank comes first and shows 1; saving then writes that 1 in place of the
    // NULL.
    QTest::newRow("Null rank reads as its place") << QStringLiteral("(2, NULL, 'a', ''), (2, 2, 'b', '')")
                                                  << QStringLiteral("1)a 2)b 3)") << QStringLiteral("1,2");
}

void TestFichiersCarte::chargement()
{
    QFETCH(QString, lignes);
    QFETCH(QString, attendu);
    QFETCH(QString, rangsEnregistres);
    EnvironnementTest env;
    const QString chemin = CreerCatalogueEssai(env.dossierProgramme() + QStringLiteral("/Video.ctg"));
    QVERIFY(!chemin.isEmpty());
    Base base = Base::ouvrir(chemin);
    // An INSERT with nothing after VALUES is a syntax error, so the "none" case skips it.
    if (!lignes.isEmpty())
        QVERIFY(base.executer(QStringLiteral("INSERT INTO FichiersFilm VALUES ") + lignes));
    // Success is reported apart from the list, since a film without files is a valid result.
    bool ok = false;
    const LignesFichier lues = ChargerFicFilm(base, 2, &ok);
    QVERIFY(ok);
    QCOMPARE(vue(lues), attendu);
    // Saved without a change, the list stores what it shows.
    QVERIFY(EnregistrerFichiersFilm(base, 2, lues));
    // The inner query sorts first so that the ranks are joined in order. With no rows group_concat
    // gives NULL, read as an empty string, which matches the "none" case.
    QCOMPARE(base.valeur(QStringLiteral("SELECT group_concat(Rang) FROM (SELECT Rang FROM FichiersFilm WHERE NFilm = 2 "
                                        "ORDER BY Rang)"))
                 .toString(),
             rangsEnregistres);
    // Another film's rows are never touched.
    QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM FichiersFilm WHERE NFilm = 1")).toInt(), 1);
}

void TestFichiersCarte::suppression_data()
{
    QTest::addColumn<QString>("avant");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("apres");
    // Three files and the closing empty row, the form in which the list is always passed to the
    // deletion here.
    const LignesFichier trois{{"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", ""}};
    QTest::newRow("first of three") << vue(trois) << 0 << QStringLiteral("1)b 2)c 3)");
    QTest::newRow("last of three") << vue(trois) << 2 << QStringLiteral("1)a 2)b 3)");
    QTest::newRow("the only one") << QStringLiteral("1)a 2)") << 0 << QStringLiteral("1)");
    // Paths move up while the numbers stay where they are: b takes 2, the empty path takes 5, and
    // the last number, 3, disappears.
    QTest::newRow("numbers stay in place") << QStringLiteral("2)a 5)b 3)") << 0 << QStringLiteral("2)b 5)");
    // The index is a position from 0, not a shown number; 5 is past the two rows, and the list
    // must come back unchanged.
    QTest::newRow("out of range") << QStringLiteral("1)a 2)") << 5 << QStringLiteral("1)a 2)");
}

void TestFichiersCarte::suppression()
{
    QFETCH(QString, avant);
    QFETCH(int, index);
    QFETCH(QString, apres);
    LignesFichier lignes;
    // Undoes vue(): the text before the first parenthesis is the number, the rest is the path.
    // "3)" gives number 3 and an empty path.
    for (const QString &l : avant.split(QLatin1Char(' '))) {
        const qsizetype p = l.indexOf(QLatin1Char(')'));
        lignes.push_back({l.left(p), l.mid(p + 1)});
    }
    SupprimerLigneFichier(lignes, index);
    QCOMPARE(vue(lignes), apres);
}

void TestFichiersCarte::choisirEtSupprimer()
{
    PageEssai e;
    e.choisir(0, 1);
    CarteFilm *carte = e.page->carte();
    QString reponse;
    // reponse is captured by reference, so each assignment below sets what the next click
    // receives. QCOMPARE leaves its function with a plain return, which a lambda returning QString
    // does not allow, hence the inner void lambda.
    DefinirChoixFichier([&](const QString &filtre, const QString &) {
        // The video files' filters, in the dialog's form: the historic one, then every video.
        [&] { QCOMPARE(filtre, kFiltresVideosDialogue); }();
        return reponse;
    });
    // Reads the stored rows rather than the list on screen, as "1=path 2=path" in rank order.
    auto stockes = [&] {
        return e.valeur(QStringLiteral("SELECT group_concat(Rang || '=' || Nom, ' ') FROM (SELECT * FROM FichiersFilm "
                                       "WHERE NFilm = 1 ORDER BY Rang)"));
    };
    QCOMPARE(vue(carte->LignesFichiers()), QStringLiteral("1)/films/la-mer.avi 2)"));

    // Chosen on the empty row: stored, a new empty row, the play list marked.
    Partage::DefinirPlaylistAMettreAJour(false);
    // Clicks take the row's index from 0, so 1 is the empty row that shows "2)".
    reponse = QStringLiteral("/films/b.avi");
    carte->Fichiers_Click(1);
    QCOMPARE(stockes(), QStringLiteral("1=/films/la-mer.avi 2=/films/b.avi"));
    // Control names use the index and labels the number: LF(2) is the third row and reads "3)".
    // Being empty, that row has no visible delete button.
    QCOMPARE(e.controle<QLabel>(QStringLiteral("LF(2)"))->text(), QStringLiteral("3)"));
    QCOMPARE(e.bouton(QStringLiteral("Fichiers(2)"))->Legende(), Partage::PointsVides());
    QVERIFY(e.bouton(QStringLiteral("SuppFic(2)"))->isHidden());
    QVERIFY(!e.bouton(QStringLiteral("SuppFic(1)"))->isHidden());
    QVERIFY(Partage::PlaylistAMettreAJour());
    reponse = QStringLiteral("/films/c.avi");
    carte->Fichiers_Click(2);

    // Replaced: the row keeps its number. Cancelled: nothing changes.
    reponse = QStringLiteral("/films/a.avi");
    carte->Fichiers_Click(0);
    QCOMPARE(stockes(), QStringLiteral("1=/films/a.avi 2=/films/b.avi 3=/films/c.avi"));
    // An empty answer from the callback stands for a cancelled dialog.
    reponse.clear();
    carte->Fichiers_Click(0);
    QCOMPARE(stockes(), QStringLiteral("1=/films/a.avi 2=/films/b.avi 3=/films/c.avi"));

    // The first of three goes: the others move up under the same numbers.
    Partage::DefinirPlaylistAMettreAJour(false);
    carte->SuppFic_Click(0);
    QCOMPARE(stockes(), QStringLiteral("1=/films/b.avi 2=/films/c.avi"));
    QCOMPARE(vue(carte->LignesFichiers()), QStringLiteral("1)/films/b.avi 2)/films/c.avi 3)"));
    QVERIFY(Partage::PlaylistAMettreAJour());
    // Three files and the empty row used indexes 0 to 3; with one file fewer, the controls of
    // index 3 must be gone.
    QVERIFY(!e.controle(QStringLiteral("Fichiers(3)")));
    // The tracks stand below the last row.
    QVERIFY(e.controle(QStringLiteral("LPiste"))->y() > e.controle(QStringLiteral("Fichiers(2)"))->geometry().bottom());
    // The callback refers to local variables, so it must not outlive this function.
    DefinirChoixFichier({});
}

void TestFichiersCarte::apresUnFilmQuiCommenceA5()
{
    // Film 1's only file gets number 5, so its first label differs from the "1)" that a film
    // without files shows.
    PageEssai e(QStringLiteral("UPDATE FichiersFilm SET Rang = 5 WHERE NFilm = 1;"));
    e.choisir(0, 1);
    QCOMPARE(e.controle<QLabel>(QStringLiteral("LF(0)"))->text(), QStringLiteral("5)"));
    e.choisir(0, 2);
    // The same label is read for both films: moving to film 2 must renumber it, empty the caption
    // and remove the second row that film 1 needed.
    QCOMPARE(e.controle<QLabel>(QStringLiteral("LF(0)"))->text(), QStringLiteral("1)"));
    QCOMPARE(e.bouton(QStringLiteral("Fichiers(0)"))->Legende(), Partage::PointsVides());
    QVERIFY(!e.controle(QStringLiteral("Fichiers(1)")));
}

void TestFichiersCarte::cheminTropLong()
{
    PageEssai e;
    e.choisir(0, 2);
    // One slash and 300 accented letters make a path of 301 characters.
    DefinirChoixFichier([](const QString &, const QString &) { return QStringLiteral("/") + QString(300, u'é'); });
    e.page->carte()->Fichiers_Click(0);
    // Removed before the checks, because a failing QCOMPARE returns at once and would leave the
    // callback in place for later tests.
    DefinirChoixFichier({});
    // Comparing the whole list requires exactly one message; the path must then be neither stored
    // nor shown on the button.
    QCOMPARE(e.messages, QStringList{kMessageCheminTropLong});
    QCOMPARE(e.valeur(QStringLiteral("SELECT count(*) FROM FichiersFilm WHERE NFilm = 2")), QStringLiteral("0"));
    QCOMPARE(e.bouton(QStringLiteral("Fichiers(0)"))->Legende(), Partage::PointsVides());
}

// These tests create labels and buttons, so they need the full application object that QTEST_MAIN
// sets up.
QTEST_MAIN(TestFichiersCarte)
#include "tst_fichierscarte.moc"
