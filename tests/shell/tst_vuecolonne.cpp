#include "VueColonne.h"

#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

class TestVueColonne : public QObject {
    Q_OBJECT
private slots:
    void largeur_data();
    void largeur();
    void choixEtClavier();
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
    QSignalSpy relachee(&vue, &VueColonne::toucheRelachee);
    QTest::keyClick(&vue, Qt::Key_Down);
    QCOMPARE(relachee.count(), 1);
    QCOMPARE(vue.ligneChoisie(), 1);
    // Held down: one report when the key comes up.
    QTest::keyPress(&vue, Qt::Key_Down);
    QTest::keyRelease(&vue, Qt::Key_Down, {}, -1);
    QKeyEvent repetition(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(&vue, &repetition);
    QCOMPARE(relachee.count(), 2);
    QTest::keyClick(&vue, Qt::Key_Home);
    QCOMPARE(relachee.count(), 2);
}

QTEST_MAIN(TestVueColonne)
#include "tst_vuecolonne.moc"
