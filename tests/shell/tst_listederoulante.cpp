/*
 * Checks that digits typed into a combo box select the item bearing that number, whether the list
 * is closed or its popup is open. Each data row gives the items, the starting item, the popup
 * state, the numbers to type and the expected text. The test prepares a fresh combo box through
 * three helpers of ListeDeroulante.h, sends real key events, then compares both the current text
 * and the index reported by the activated signal. Timing matters: digits sent in quick succession
 * form one number, and a pause beyond the keyboard input interval starts another.
 */
#include "ListeDeroulante.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

namespace {

// Each item's index equals its number, from " 0 min" to " 1200 min". The leading blank matters: a
// plain prefix search for "91" would match nothing here.
QStringList Durees()
{
    QStringList items;
    for (int n = 0; n <= 1200; ++n)
        items << QStringLiteral(" %1 min").arg(n);
    return items;
}

QStringList Annees()
{
    QStringList items;
    for (int a = 1900; a <= 2035; ++a)
        items << QStringLiteral(" %1").arg(a);
    return items;
}

// The padded "08" and "09" let a row check that a typed 8 finds an item written with a leading
// zero.
const QStringList kTailles = {QStringLiteral("08"), QStringLiteral("09"), QStringLiteral("10"), QStringLiteral("12"),
                              QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"), QStringLiteral("20"),
                              QStringLiteral("22"), QStringLiteral("24")};
const QStringList kResolutions = {QStringLiteral("75 ppp"), QStringLiteral("150 ppp"), QStringLiteral("300 ppp"),
                                  QStringLiteral("600 ppp")};

// Longer than any pause between two keys of one number, on a loaded machine too.
constexpr int kIntervalle = 1000;

} // namespace

class TestListeDeroulante : public QObject {
    Q_OBJECT
private slots:
    void nombreTape_data();
    void nombreTape();
};

void TestListeDeroulante::nombreTape_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("depart");
    QTest::addColumn<bool>("ouverte");
    QTest::addColumn<QStringList>("nombres"); // typed one after the other, with a pause between
    QTest::addColumn<QString>("attendu");
    // Starting at 95 tells a search from the top apart from one that goes forward: going down from
    // " 95 min", the first item beginning with 91 is " 910 min", not " 91 min".
    QTest::newRow("durations, from 95: 91") << Durees() << " 95 min" << false << QStringList{"91"} << " 91 min";
    QTest::newRow("durations: 91 twice") << Durees() << " 95 min" << false << QStringList{"91", "91"} << " 91 min";
    QTest::newRow("durations: 91, then 9") << Durees() << " 95 min" << false << QStringList{"91", "9"} << " 9 min";
    // The first three digits reach " 500 min"; no item begins with 5000, as the list ends at 1200,
    // so the last 0 must leave the selection alone.
    QTest::newRow("durations: no 5000, 500 stays")
        << Durees() << " 95 min" << false << QStringList{"5000"} << " 500 min";
    QTest::newRow("durations, open, from 95: 91") << Durees() << " 95 min" << true << QStringList{"91"} << " 91 min";
    QTest::newRow("years: 19 is the first of them") << Annees() << " 2024" << false << QStringList{"19"} << " 1900";
    QTest::newRow("years: 1985") << Annees() << " 2024" << false << QStringList{"1985"} << " 1985";
    QTest::newRow("years, open: 1985, then 2") << Annees() << " 2024" << true << QStringList{"1985", "2"} << " 2000";
    QTest::newRow("sizes: 8 is 08") << kTailles << "24" << false << QStringList{"8"} << "08";
    QTest::newRow("sizes: 1 is 10") << kTailles << "24" << false << QStringList{"1"} << "10";
    QTest::newRow("resolutions: 15") << kResolutions << "300 ppp" << false << QStringList{"15"} << "150 ppp";
    QTest::newRow("resolutions, open: 6") << kResolutions << "300 ppp" << true << QStringList{"6"} << "600 ppp";
}

// Digits typed in a list of numbers, closed or open, choose the item of that number, from
// wherever the list stood; the list's handlers hear the change.
void TestListeDeroulante::nombreTape()
{
    QFETCH(QStringList, items);
    QFETCH(QString, depart);
    QFETCH(bool, ouverte);
    QFETCH(QStringList, nombres);
    QFETCH(QString, attendu);
    // The interval belongs to the whole application, so the guard puts it back even when a failed
    // check returns early from the test.
    const int intervalle = QApplication::keyboardInputInterval();
    const auto remettre = qScopeGuard([intervalle] { QApplication::setKeyboardInputInterval(intervalle); });
    QApplication::setKeyboardInputInterval(kIntervalle);

    QComboBox liste;
    BornerListeDeroulante(&liste);
    ChercherSansBlancs(&liste);
    ChoisirParNombre(&liste);
    liste.addItems(items);
    liste.setCurrentIndex(int(items.indexOf(depart)));
    liste.show();
    QVERIFY(QTest::qWaitForWindowExposed(&liste));
    // The signal activated answers user choices, not setCurrentIndex, so the starting position is
    // not recorded.
    QSignalSpy choisi(&liste, &QComboBox::activated);
    if (ouverte) {
        liste.showPopup();
        QTRY_VERIFY(liste.view()->isVisible());
    }
    // An open popup takes the keys in its view, a closed list in the combo box itself. The cast
    // gives both branches of the conditional a common type.
    QWidget *cible = ouverte ? static_cast<QWidget *>(liste.view()) : &liste;
    for (qsizetype i = 0; i < nombres.size(); ++i) {
        // Waiting 1500 ms against an interval of 1000 ms makes the next digits a new number: "91"
        // then "9" must give 9, not 919.
        if (i > 0)
            QTest::qWait(kIntervalle + 500);
        QTest::keyClicks(cible, nombres[i]);
    }
    if (ouverte) {
        // In an open popup, Return confirms the highlighted item and closes the view; the current
        // text is read only after that.
        QTest::keyClick(cible, Qt::Key_Return);
        QTRY_VERIFY(!liste.view()->isVisible());
    }
    QCOMPARE(liste.currentText(), attendu);
    // This check also protects last() below, which needs a non-empty list. Several signals may
    // arrive, one per digit for instance; only the final one must carry the expected index.
    QVERIFY(!choisi.isEmpty());
    QCOMPARE(choisi.last().first().toInt(), int(items.indexOf(attendu)));
}

QTEST_MAIN(TestListeDeroulante)
#include "tst_listederoulante.moc"
