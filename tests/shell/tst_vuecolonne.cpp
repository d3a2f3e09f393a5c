#include "ActionsAccessibles.h"
#include "ListeACocher.h"
#include "VueColonne.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTest>

class TestVueColonne : public QObject {
    Q_OBJECT
private slots:
    void largeur_data();
    void largeur();
    void choixEtClavier();
    void cochesParTousLesMoyens_data();
    void cochesParTousLesMoyens();
};

void TestVueColonne::largeur_data()
{
    QTest::addColumn<int>("nombre");
    QTest::addColumn<qint64>("attendu");
    // A list 3000 x 1500 twips with items 240 high: six fit, seven overflow.
    QTest::newRow("empty") << 0 << qint64(3000);
    QTest::newRow("fits") << 6 << qint64(3000);
    QTest::newRow("overflows") << 7 << qint64(2700);
}

void TestVueColonne::largeur()
{
    QFETCH(int, nombre);
    QFETCH(qint64, attendu);
    QCOMPARE(VueColonne::LargeurColonne(3000, 1500, 240, nombre), attendu);
    QCOMPARE(VueColonne::LargeurColonne(200, 1500, 240, nombre), nombre > 6 ? 0 : 200);
}

void TestVueColonne::choixEtClavier()
{
    QStringListModel modele({QStringLiteral("un"), QStringLiteral("deux"), QStringLiteral("trois")});
    VueColonne vue;
    vue.setModel(&modele);
    vue.resize(200, 100);
    vue.show();
    QCOMPARE(vue.ligneChoisie(), -1);
    vue.choisirLigne(1);
    QCOMPARE(vue.ligneChoisie(), 1);
    vue.choisirLigne(3);
    QCOMPARE(vue.ligneChoisie(), -1);

    vue.choisirLigne(0);
    vue.setFocus();
    QSignalSpy relachee(&vue, &VueColonne::ligneDeplacee);
    QTest::keyClick(&vue, Qt::Key_Down);
    QCOMPARE(relachee.count(), 1);
    QCOMPARE(vue.ligneChoisie(), 1);
    // Held down: one report when the key comes up.
    QTest::keyPress(&vue, Qt::Key_Down);
    QTest::keyRelease(&vue, Qt::Key_Down, {}, -1);
    QKeyEvent repetition(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(&vue, &repetition);
    QCOMPARE(relachee.count(), 2);
    // Any key that moves the highlight reports it; one that moves nothing does not.
    QTest::keyClick(&vue, Qt::Key_Home);
    QCOMPARE(relachee.count(), 3);
    QCOMPARE(vue.ligneChoisie(), 0);
    QTest::keyClick(&vue, Qt::Key_Home);
    QCOMPARE(relachee.count(), 3);
    QTest::keyClick(&vue, Qt::Key_T);
    QCOMPARE(relachee.count(), 4);
    QCOMPARE(vue.ligneChoisie(), 2);
    // A row a screen reader selects becomes the highlighted one, and is reported.
    ActionAccessible(RangeeAccessible(&vue, QStringLiteral("deux")), QAccessibleActionInterface::toggleAction());
    QTRY_COMPARE(relachee.count(), 5);
    QCOMPARE(vue.ligneChoisie(), 1);
    QCOMPARE(vue.currentIndex().row(), 1);
    // Dragged from one row to another, the mouse clicks nothing: the move is reported.
    QSignalSpy clics(&vue, &QAbstractItemView::clicked);
    QTest::mousePress(vue.viewport(), Qt::LeftButton, {}, vue.visualRect(modele.index(0)).center());
    QTest::mouseMove(vue.viewport(), vue.visualRect(modele.index(2)).center());
    QTest::mouseRelease(vue.viewport(), Qt::LeftButton, {}, vue.visualRect(modele.index(2)).center());
    QCOMPARE(vue.ligneChoisie(), 2);
    QCOMPARE(clics.count(), 0);
    QCOMPARE(relachee.count(), 6);
    // A click is the click's own.
    QTest::mouseClick(vue.viewport(), Qt::LeftButton, {}, vue.visualRect(modele.index(0)).center());
    QCOMPARE(clics.count(), 1);
    QCOMPARE(relachee.count(), 6);
}

void TestVueColonne::cochesParTousLesMoyens_data()
{
    QTest::addColumn<QString>("moyen");
    QTest::newRow("screen reader's Toggle") << "lecteur";
    QTest::newRow("Space") << "espace";
    QTest::newRow("tick set by the program") << "programme";
}

// However a row gets ticked, it is ticked and selected together; the keys that move do
// not tick.
void TestVueColonne::cochesParTousLesMoyens()
{
    QFETCH(QString, moyen);
    QStandardItemModel modele;
    for (const char *titre : {"ALIEN", "BRAZIL", "CASINO"}) {
        auto *item = new QStandardItem(QLatin1String(titre));
        item->setCheckable(true);
        item->setEditable(false);
        modele.appendRow(item);
    }
    ListeACocher vue;
    vue.setModel(&modele);
    vue.resize(200, 100);
    vue.show();
    vue.setFocus();
    vue.setCurrentIndex(modele.index(0, 0));
    QTest::keyClick(&vue, Qt::Key_Down);
    QCOMPARE(vue.currentIndex().row(), 1);
    QVERIFY(vue.selectionModel()->selectedRows().isEmpty());

    const auto basculer = [&] {
        if (moyen == QLatin1String("lecteur")) {
            ActionAccessible(RangeeAccessible(&vue, QStringLiteral("BRAZIL")),
                             QAccessibleActionInterface::toggleAction());
        } else if (moyen == QLatin1String("espace")) {
            QTest::keyClick(&vue, Qt::Key_Space);
        } else {
            QStandardItem *item = modele.item(1);
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        }
    };
    basculer();
    QCOMPARE(modele.item(1)->checkState(), Qt::Checked);
    QCOMPARE(vue.selectionModel()->selectedRows(), (QModelIndexList{modele.index(1, 0)}));
    QVERIFY(RangeeAccessible(&vue, QStringLiteral("BRAZIL"))->state().checked);
    basculer();
    QCOMPARE(modele.item(1)->checkState(), Qt::Unchecked);
    QVERIFY(vue.selectionModel()->selectedRows().isEmpty());
    QCOMPARE(modele.item(0)->checkState(), Qt::Unchecked);
    QCOMPARE(modele.item(2)->checkState(), Qt::Unchecked);
}

QTEST_MAIN(TestVueColonne)
#include "tst_vuecolonne.moc"
