/*
 * Drives the LignesFichiers widget as a user would and checks its rows after each action. File
 * dialogs and message boxes are replaced by functions that the tests supply, so nothing blocks and
 * the messages can be counted. Rows are reached through object names that carry their index, such
 * as "Fichiers(0)", so the numbering after a removal is tested along with the contents. One test
 * covers the analysis mode, whose rows follow other rules.
 */
#include "FichiersEtLiens.h"
#include "LignesFichiers.h"
#include "OutilsTest.h"
#include "Partage.h"
#include "Questions.h"
#include "Vb.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

// The growing video-file rows of the entry pages.
class TestLignesFichiers : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void choixEtRetraits_data();
    void choixEtRetraits();
    void cheminTropLong_data();
    void cheminTropLong();
    void disposition();
    void modeAnalyse();
    void choisisseurDesVideos();

private:
    static void verifierInvariants(const LignesFichiers &lignes);
    // Texts of the message boxes raised during the current test, filled by the function installed
    // in init.
    QStringList m_messages;
};

void TestLignesFichiers::init()
{
    m_messages.clear();
    // Answers every question with true and keeps its text, so a refusal can be checked without a
    // dialog waiting for a click.
    mMain::DefinirRepondeur([this](const QString &texte, const QString &) {
        m_messages << texte;
        return true;
    });
}

// The installed function holds a pointer to this object, so it is taken away after each test.
void TestLignesFichiers::cleanup() { mMain::DefinirRepondeur({}); }

// States the rules of the editable rows. The widget must be shown first, because isVisible is
// false for a child of a hidden window. A failed QCOMPARE returns only from this helper: the test
// is marked failed, but its caller carries on.
void TestLignesFichiers::verifierInvariants(const LignesFichiers &lignes)
{
    const int n = lignes.nombreLignes();
    for (int k = 0; k < n; ++k) {
        const bool vide = lignes.chemin(k).isEmpty();
        // Exactly one empty row, the last one, without its remove button.
        QCOMPARE(vide, k == n - 1);
        // Object names count from 0 and the visible labels from 1: row 0 shows "1)".
        QCOMPARE(lignes.findChild<QLabel *>(QStringLiteral("LF(%1)").arg(k))->text(), QStringLiteral("%1)").arg(k + 1));
        const auto *bouton = lignes.findChild<QPushButton *>(QStringLiteral("Fichiers(%1)").arg(k));
        // The tooltip carries the full path, and is empty on the empty row.
        QCOMPARE(bouton->toolTip(), lignes.chemin(k));
        if (vide)
            QCOMPARE(bouton->text(), Partage::PointsVides());
        QVERIFY(bouton->accessibleName().startsWith(QStringLiteral("Fichier %1)").arg(k + 1)));
        QCOMPARE(lignes.findChild<QToolButton *>(QStringLiteral("SuppFic(%1)").arg(k))->isVisible(), !vide);
    }
    // findChild also finds hidden widgets, so a removed row has to be gone and not merely hidden.
    QVERIFY(!lignes.findChild<QLabel *>(QStringLiteral("LF(%1)").arg(n)));
}

void TestLignesFichiers::choixEtRetraits_data()
{
    // "+k:path" chooses path for row k ("+k:" is a cancelled dialog), "-k" removes row k.
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("fichiers");
    QTest::newRow("the first file adds a row") << QStringList{"+0:/f/a.avi"} << QStringList{"/f/a.avi"};
    // Removing row 0 moves the others up: b goes from row 1 to row 0 and c from row 2 to row 1.
    QTest::newRow("removing the first of three")
        << QStringList{"+0:/f/a.avi", "+1:/f/b.avi", "+2:/f/c.avi", "-0"} << QStringList{"/f/b.avi", "/f/c.avi"};
    QTest::newRow("removing the last filled row")
        << QStringList{"+0:/f/a.avi", "+1:/f/b.avi", "-1"} << QStringList{"/f/a.avi"};
    // Choosing again on a filled row replaces its file in place and adds no row.
    QTest::newRow("another file for a filled row")
        << QStringList{"+0:/f/a.avi", "+1:/f/b.avi", "+0:/f/z.mpg"} << QStringList{"/f/z.mpg", "/f/b.avi"};
    QTest::newRow("a cancelled dialog changes nothing") << QStringList{"+0:/f/a.avi", "+1:"} << QStringList{"/f/a.avi"};
    QTest::newRow("the empty row stays") << QStringList{"+0:/f/a.avi", "-1"} << QStringList{"/f/a.avi"};
    // Both removals name row 0, because the second file has moved there after the first one.
    QTest::newRow("everything removed") << QStringList{"+0:/f/a.avi", "+1:/f/b.avi", "-0", "-0"} << QStringList{};
}

void TestLignesFichiers::choixEtRetraits()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, fichiers);
    LignesFichiers lignes;
    lignes.resize(400, 200);
    lignes.show();
    verifierInvariants(lignes);
    QString prochain;
    // Captured by reference, so setting prochain before a click decides what the replaced dialog
    // returns; an empty text is a cancelled dialog.
    lignes.definirChoisisseur([&prochain](QWidget *, const QString &) { return prochain; });
    for (const QString &action : std::as_const(actions)) {
        // For "+1:/f/b.avi" the colon is at index 2, so one character is taken from index 1 and
        // the row is 1.
        const int k = action.mid(1, action.indexOf(QLatin1Char(':')) - 1).toInt();
        if (action.startsWith(QLatin1Char('+'))) {
            prochain = action.mid(action.indexOf(QLatin1Char(':')) + 1);
            lignes.findChild<QPushButton *>(QStringLiteral("Fichiers(%1)").arg(k))->click();
        } else {
            // Called directly rather than through the button, since the empty row's button is
            // hidden and "-1" must still be shown to change nothing there.
            lignes.SuppFic_Click(action.mid(1).toInt());
        }
        verifierInvariants(lignes);
    }
    // One row more than the files, for the empty row at the end, which fichiers() leaves out.
    QCOMPARE(lignes.nombreLignes(), fichiers.size() + 1);
    const QList<FichierVideo> rangees = lignes.fichiers();
    QCOMPARE(rangees.size(), fichiers.size());
    for (int i = 0; i < fichiers.size(); ++i) {
        // Ranks start at 1 and have no gaps, whatever was removed before.
        QCOMPARE(rangees[i].rang, i + 1);
        QCOMPARE(rangees[i].nom, fichiers[i]);
    }
    QVERIFY(m_messages.isEmpty());
}

void TestLignesFichiers::cheminTropLong_data()
{
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<bool>("retenu");
    const QString sourire = QString::fromUtf8("\xF0\x9F\x98\x80");
    // 1 + 250 + 4 = 255 characters, the longest path accepted; the next row has one more and is
    // refused.
    QTest::newRow("255 characters") << QStringLiteral("/") + QString(250, u'a') + QStringLiteral(".avi") << true;
    QTest::newRow("256 characters") << QStringLiteral("/") + QString(251, u'a') + QStringLiteral(".avi") << false;
    // Each of these characters takes two QChar, so the path has 1 + 500 + 4 = 505 units but 255
    // characters. Measuring it with QString::size() would refuse it.
    QTest::newRow("255 characters outside the basic plane")
        << QStringLiteral("/") + sourire.repeated(250) + QStringLiteral(".avi") << true;
}

void TestLignesFichiers::cheminTropLong()
{
    QFETCH(QString, chemin);
    QFETCH(bool, retenu);
    LignesFichiers lignes;
    lignes.definirChoisisseur([&chemin](QWidget *, const QString &) { return chemin; });
    lignes.Fichiers_Click(0);
    // Never cut: a file whose path the catalogue cannot hold is refused and the user told.
    QCOMPARE(lignes.chemin(0), retenu ? chemin : QString());
    // An accepted file adds the next empty row, so there are 2; a refused one leaves the single
    // empty row as it was.
    QCOMPARE(lignes.nombreLignes(), retenu ? 2 : 1);
    QCOMPARE(m_messages.size(), retenu ? 0 : 1);
}

// Checks the geometry in twips after rows were added both before and after the widget was resized
// and shown. Each expected value converts a whole sum at once, so rounding does not build up from
// row to row.
void TestLignesFichiers::disposition()
{
    LignesFichiers lignes;
    lignes.definirChoisisseur([](QWidget *, const QString &) { return QStringLiteral("/f/a.avi"); });
    lignes.Fichiers_Click(0);
    lignes.resize(PixelsDepuisTwips(6000), PixelsDepuisTwips(3000));
    lignes.show();
    lignes.verticalScrollBar()->setValue(20);
    lignes.Fichiers_Click(1);

    for (int k = 0; k < 3; ++k) {
        const QRect label = lignes.findChild<QLabel *>(QStringLiteral("LF(%1)").arg(k))->geometry();
        const QRect bouton = lignes.findChild<QPushButton *>(QStringLiteral("Fichiers(%1)").arg(k))->geometry();
        // Each label 100 twips below the one above, the file button 20 above its label.
        QCOMPARE(label.y(), PixelsDepuisTwips(100 + k * 355));
        // Rows are 355 twips apart, so the buttons start at 80, 435 and 790.
        QCOMPARE(bouton.y(), PixelsDepuisTwips(80 + k * 355));
        // The rows reach the box's right edge, less room for its scroll bar.
        QCOMPARE(bouton.width(), PixelsDepuisTwips(6000 - 500 - 300 - 315 - 30));
    }
    const QRect supp = lignes.findChild<QToolButton *>(QStringLiteral("SuppFic(0)"))->geometry();
    // The button's width is 6000 - 500 - 300 - 315 - 30 = 4855, so the remove button starts 30
    // twips after it, at 5385.
    QCOMPARE(supp.x(), PixelsDepuisTwips(500 + 4855 + 30));
    QCOMPARE(lignes.widget()->height(), PixelsDepuisTwips(80 + 2 * 355 + 300 + 100));
    // The contents need 80 + 710 + 300 + 100 = 1190 of the box's 3000 twips, so there is nothing
    // to scroll.
    QCOMPARE(lignes.verticalScrollBar()->value(), 0);
}

// The rows' own chooser offers the historic list first and opens on every video format.
void TestLignesFichiers::choisisseurDesVideos()
{
    LignesFichiers lignes(LignesFichiers::Mode::Choix);
    QString filtre, depart;
    // Replaces the file dialog for the whole program and writes to local variables, so it must be
    // removed before this function ends.
    DefinirChoixFichier([&](const QString &f, const QString &d) {
        filtre = f;
        depart = d;
        return QStringLiteral("/films/Alien.MKV");
    });
    lignes.findChild<QPushButton *>(QStringLiteral("Fichiers(0)"))->click();
    // The second click is the one that counts for depart: the row now holds a file, and the dialog
    // is expected to open in that file's folder.
    lignes.findChild<QPushButton *>(QStringLiteral("Fichiers(0)"))->click();
    DefinirChoixFichier({});
    // Qt separates the filters with ";;", so the order of the two lists in this text is the order
    // in which they are offered.
    QCOMPARE(filtre, QStringLiteral("*.avi *.mpg *.mpeg *.divx *.mp2;;Toutes les vidéos (*.avi *.mpg *.mpeg *.divx "
                                    "*.mp2 *.mkv *.mp4 *.m4v *.webm *.ogv *.mov *.wmv *.ts *.m2ts *.vob *.flv)"));
    QCOMPARE(depart, QStringLiteral("/films"));
    QCOMPARE(lignes.chemin(0), QStringLiteral("/films/Alien.MKV"));
}

// In this mode files come from calls and not from clicks: there are no remove buttons, and no
// empty row is kept after the filled ones.
void TestLignesFichiers::modeAnalyse()
{
    LignesFichiers lignes(LignesFichiers::Mode::Analyse);
    lignes.resize(400, 200);
    lignes.show();
    // The pointer is kept to the end, so the first row's button has to survive every removal and
    // only be hidden.
    auto *premier = lignes.findChild<QPushButton *>(QStringLiteral("Fichiers(0)"));
    QVERIFY(!premier->isVisible());
    for (const char *f : {"/f/a.avi", "/f/b.avi", "/f/c.avi"})
        lignes.ajouterFichier(QLatin1String(f));
    QVERIFY(premier->isVisible());
    // The button shows the file name alone and leaves the full path to the tooltip.
    QCOMPARE(premier->text(), QStringLiteral("a.avi"));
    QCOMPARE(premier->toolTip(), QStringLiteral("/f/a.avi"));
    QVERIFY(!lignes.findChild<QToolButton *>());

    // Removal goes by path here, not by row; the middle file goes and the third takes rank 2.
    lignes.retirerFichier(QStringLiteral("/f/b.avi"));
    QCOMPARE(lignes.nombreLignes(), 2);
    QCOMPARE(lignes.fichiers().last().rang, 2);
    QCOMPARE(lignes.fichiers().last().nom, QStringLiteral("/f/c.avi"));
    lignes.retirerFichier(QStringLiteral("/f/a.avi"));
    lignes.retirerFichier(QStringLiteral("/f/c.avi"));
    // With no file left one row still counts, but its button is hidden, as at the start.
    QCOMPARE(lignes.nombreLignes(), 1);
    QVERIFY(lignes.fichiers().isEmpty());
    QVERIFY(!premier->isVisible());
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestLignesFichiers)
#include "tst_lignesfichiers.moc"
