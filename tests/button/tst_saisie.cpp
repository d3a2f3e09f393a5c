#include "OutilsBouton.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QSignalSpy>

using Tessaro::Pavonet;

namespace {

const QColor kEnfonce(238, 237, 230); // pressed face, row 5
const QColor kSurvol(255, 240, 207);  // hover highlight, row 1
const QColor kFocus(206, 231, 251);   // focus highlight, row 1

QPixmap Image()
{
    QPixmap image(8, 8);
    image.fill(Qt::darkGreen);
    return image;
}

void Touche(QWidget *w, QEvent::Type type, Qt::Key touche, bool repetee = false)
{
    const QString texte = touche == Qt::Key_Space    ? QStringLiteral(" ")
                          : touche == Qt::Key_Return ? QStringLiteral("\r")
                          : touche == Qt::Key_A      ? QStringLiteral("a")
                                                     : QString();
    QKeyEvent e(type, touche, Qt::NoModifier, texte, repetee);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TestSaisie : public QObject {
    Q_OBJECT
private slots:
    void clicGauche();
    void clicDroitPuisImage();
    void premierClicSurImage();
    void doubleClic();
    void relacheDehors();
    void clavier_data();
    void clavier();
    void toucheRepetee();
    void desactive();
    void toucheAcces();
    void toucheAccesPartagee();
    void fleches_data();
    void fleches();
    void survol();
    void entreeParImage();
    void glisserDehorsPuisDedans();
    void focusApresClic();
    void accessibilite();
};

void TestSaisie::clicGauche()
{
    FenetreBouton f;
    JournalEvenements journal(f.bouton);
    Presser(f.bouton, {30, 20});
    QCOMPARE(f.pixel(10, 5), kEnfonce);
    Relacher(f.bouton, {30, 20});
    QVERIFY(f.pixel(10, 5) != kEnfonce);
    QCOMPARE(journal.prendre(), QStringList({"MouseDown 1 30,20", "MouseUp 1 30,20", "Click"}));
}

void TestSaisie::clicDroitPuisImage()
{
    FenetreBouton f;
    f.bouton->setPicture(Image());
    JournalEvenements journal(f.bouton);
    Cliquer(f.bouton, {60, 20}); // a left click first
    journal.prendre();

    Presser(f.bouton, {60, 20}, Qt::RightButton);
    QVERIFY(f.pixel(10, 5) != kEnfonce);
    Relacher(f.bouton, {60, 20}, Qt::RightButton);
    QCOMPARE(journal.prendre(), QStringList({"MouseDown 2 60,20", "MouseUp 2 60,20"}));

    // The picture clicks only after a left press on the button itself.
    Cliquer(f.bouton, {20, 20});
    QCOMPARE(journal.prendre(), QStringList());
    Presser(f.bouton, {60, 20}, Qt::MiddleButton);
    QVERIFY(f.pixel(10, 5) != kEnfonce);
    Relacher(f.bouton, {60, 20}, Qt::MiddleButton);
    Cliquer(f.bouton, {60, 20});
    journal.prendre();
    Cliquer(f.bouton, {20, 20});
    QCOMPARE(journal.prendre(), QStringList({"Click"}));
}

void TestSaisie::premierClicSurImage()
{
    FenetreBouton f;
    f.bouton->setPicture(Image());
    JournalEvenements journal(f.bouton);
    Cliquer(f.bouton, {20, 20});
    QCOMPARE(journal.prendre(), QStringList());
}

void TestSaisie::doubleClic()
{
    FenetreBouton f;
    JournalEvenements journal(f.bouton);
    const QPoint p(30, 20);
    Presser(f.bouton, p);
    Relacher(f.bouton, p);
    Souris(f.bouton, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(f.pixel(10, 5), kEnfonce);
    Relacher(f.bouton, p);
    QCOMPARE(journal.prendre(),
             QStringList({"MouseDown 1 30,20", "MouseUp 1 30,20", "Click", "MouseDown 1 0,0", "MouseUp 1 30,20"}));
}

void TestSaisie::relacheDehors()
{
    FenetreBouton f;
    JournalEvenements journal(f.bouton);
    Presser(f.bouton, {30, 20});
    Relacher(f.bouton, {200, 20});
    QCOMPARE(journal.prendre(), QStringList({"MouseDown 1 30,20", "MouseUp 1 200,20"}));
    // A corner pixel is outside the button.
    Presser(f.bouton, {30, 20});
    Relacher(f.bouton, {0, 0});
    QVERIFY(!journal.prendre().contains(QStringLiteral("Click")));
}

void TestSaisie::clavier_data()
{
    QTest::addColumn<QList<int>>("suite"); // key codes: positive pressed, negative released
    QTest::addColumn<int>("clics");
    const int espace = Qt::Key_Space, entree = Qt::Key_Return, a = Qt::Key_A;
    QTest::newRow("Space") << QList<int>{espace, -espace} << 1;
    QTest::newRow("Enter") << QList<int>{entree, -entree} << 1;
    QTest::newRow("Space twice") << QList<int>{espace, -espace, espace, -espace} << 2;
    QTest::newRow("Space, another key, Space released") << QList<int>{espace, a, -espace, -a} << 0;
    QTest::newRow("Space pressed, Enter released") << QList<int>{espace, -entree} << 0;
    QTest::newRow("release only") << QList<int>{-espace} << 0;
    QTest::newRow("other key") << QList<int>{a, -a} << 0;
}

void TestSaisie::clavier()
{
    QFETCH(QList<int>, suite);
    QFETCH(int, clics);
    FenetreBouton f;
    f.bouton->setFocus();
    QSignalSpy spy(f.bouton, &Pavonet::Click);
    for (int code : std::as_const(suite))
        Touche(f.bouton, code > 0 ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key(std::abs(code)));
    QCOMPARE(spy.count(), clics);
}

void TestSaisie::toucheRepetee()
{
    FenetreBouton f;
    f.bouton->setFocus();
    JournalEvenements journal(f.bouton);
    Touche(f.bouton, QEvent::KeyPress, Qt::Key_Space);
    for (int i = 0; i < 3; ++i) {
        Touche(f.bouton, QEvent::KeyRelease, Qt::Key_Space, true);
        Touche(f.bouton, QEvent::KeyPress, Qt::Key_Space, true);
    }
    Touche(f.bouton, QEvent::KeyRelease, Qt::Key_Space);
    const QStringList lignes = journal.prendre();
    QCOMPARE(lignes.count(QStringLiteral("Click")), 1);
    QCOMPARE(lignes.count(QStringLiteral("KeyDown 32")), 4);
    QCOMPARE(lignes.count(QStringLiteral("KeyPress 32")), 4);
    QCOMPARE(lignes.mid(lignes.size() - 2), QStringList({"Click", "KeyUp 32"}));
}

void TestSaisie::desactive()
{
    FenetreBouton f;
    f.bouton->setCaption(QStringLiteral("&Valider"));
    f.bouton->setFocus();
    f.bouton->setEnabled(false);
    QVERIFY(!f.bouton->hasFocus());
    JournalEvenements journal(f.bouton);
    Cliquer(f.bouton, {30, 20});
    Touche(f.bouton, QEvent::KeyPress, Qt::Key_Space);
    Touche(f.bouton, QEvent::KeyRelease, Qt::Key_Space);
    QTest::keyClick(f.fenetre.get(), Qt::Key_V, Qt::AltModifier);
    f.bouton->click();
    QCOMPARE(journal.prendre(), QStringList());
}

void TestSaisie::toucheAcces()
{
    FenetreBouton f;
    f.bouton->setCaption(QStringLiteral("&Valider"));
    f.bouton->setPicture(Image());
    JournalEvenements journal(f.bouton);
    QTest::keyClick(f.autre, Qt::Key_V, Qt::AltModifier);
    QCOMPARE(journal.prendre(), QStringList({"Click"}));
    // The access key counts as a left press: the picture now clicks.
    Cliquer(f.bouton, {20, 20});
    QCOMPARE(journal.prendre(), QStringList({"Click"}));
    QTest::keyClick(f.autre, Qt::Key_X, Qt::AltModifier);
    QCOMPARE(journal.prendre(), QStringList());
}

void TestSaisie::toucheAccesPartagee()
{
    FenetreBouton f;
    f.bouton->setCaption(QStringLiteral("&Valider"));
    auto *voir = new Tessaro::Pavonet(f.fenetre.get());
    voir->setGeometry(200, 20, 79, 51);
    voir->setCaption(QStringLiteral("&Voir"));
    voir->show();
    JournalEvenements journal(f.bouton);
    JournalEvenements journalVoir(voir);
    // The shared key goes from one button to the other without clicking.
    QTest::keyClick(f.autre, Qt::Key_V, Qt::AltModifier);
    QWidget *premier = QApplication::focusWidget();
    QVERIFY(premier == f.bouton || premier == voir);
    QTest::keyClick(premier, Qt::Key_V, Qt::AltModifier);
    QWidget *second = QApplication::focusWidget();
    QVERIFY(second == f.bouton || second == voir);
    QVERIFY(second != premier);
    QTest::keyClick(second, Qt::Key_V, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), premier);
    // The focused button hears the keys, but neither is clicked.
    QVERIFY(!journal.prendre().contains(QStringLiteral("Click")));
    QVERIFY(!journalVoir.prendre().contains(QStringLiteral("Click")));
    // Once the key is its alone again, it clicks.
    voir->setCaption(QStringLiteral("V&oir"));
    QTest::keyClick(f.autre, Qt::Key_V, Qt::AltModifier);
    QCOMPARE(journal.prendre(), QStringList({"Click"}));
}

void TestSaisie::fleches_data()
{
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("arrivee");
    QTest::newRow("right") << int(Qt::Key_Right) << 39 << 2;
    QTest::newRow("left") << int(Qt::Key_Left) << 37 << 2;
    QTest::newRow("up") << int(Qt::Key_Up) << 38 << 0;
    QTest::newRow("down") << int(Qt::Key_Down) << 40 << 0;
}

void TestSaisie::fleches()
{
    QFETCH(int, touche);
    QFETCH(int, code);
    QFETCH(int, arrivee);
    QWidget fenetre;
    QList<Pavonet *> boutons;
    for (int i = 0; i < 3; ++i) {
        boutons << new Pavonet(&fenetre);
        boutons.last()->move(i * 90, 0);
    }
    fenetre.show();
    fenetre.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fenetre));
    boutons[1]->setFocus();
    JournalEvenements journal(boutons[1]);
    QTest::keyClick(boutons[1], Qt::Key(touche));
    QCOMPARE(journal.prendre().value(0), QStringLiteral("KeyDown %1").arg(code));
    QTRY_COMPARE(QApplication::focusWidget(), boutons[arrivee]);
}

void TestSaisie::survol()
{
    FenetreBouton f;
    JournalEvenements journal(f.bouton);
    Deplacer(f.bouton, {30, 20});
    QCOMPARE(f.pixel(10, 1), kSurvol);
    QCOMPARE(journal.prendre(), QStringList({"MouseOver", "MouseMove 0 30,20"}));
    Deplacer(f.bouton, {31, 20});
    QCOMPARE(journal.prendre(), QStringList({"MouseMove 0 31,20"}));
    Deplacer(f.bouton, {32, 20});
    Deplacer(f.bouton, {33, 20});
    QCOMPARE(journal.prendre(), QStringList());
    Sortir(f.bouton);
    QCOMPARE(journal.prendre(), QStringList({"MouseOut"}));
    QCOMPARE(f.pixel(10, 1), QColor(Qt::white));
    // Entering again hovers again.
    Deplacer(f.bouton, {30, 20});
    QCOMPARE(journal.prendre(), QStringList({"MouseOver", "MouseMove 0 30,20"}));
}

void TestSaisie::entreeParImage()
{
    FenetreBouton f;
    f.bouton->setPicture(Image());
    JournalEvenements journal(f.bouton);
    Deplacer(f.bouton, {20, 20});
    QCOMPARE(journal.prendre(), QStringList());
    QVERIFY(f.pixel(10, 1) != kSurvol);
    Deplacer(f.bouton, {60, 20});
    QCOMPARE(journal.prendre(), QStringList({"MouseOver", "MouseMove 0 60,20"}));
    // Over the picture the button stays hovered.
    Deplacer(f.bouton, {20, 20});
    QCOMPARE(f.pixel(10, 1), kSurvol);
    QCOMPARE(journal.prendre(), QStringList());
}

void TestSaisie::glisserDehorsPuisDedans()
{
    FenetreBouton f;
    JournalEvenements journal(f.bouton);
    Deplacer(f.bouton, {30, 20});
    Deplacer(f.bouton, {31, 20});
    Presser(f.bouton, {31, 20});
    journal.prendre();

    // Out with the button held: the hover ends.
    Deplacer(f.bouton, {200, 20}, Qt::LeftButton);
    QCOMPARE(journal.prendre(), QStringList({"MouseMove 1 200,20", "MouseOut"}));
    QVERIFY(f.pixel(10, 1) != kSurvol);
    QVERIFY(f.pixel(10, 5) != kEnfonce);
    // Back in with the button held: the pressed face.
    Deplacer(f.bouton, {30, 20}, Qt::LeftButton);
    QCOMPARE(f.pixel(10, 5), kEnfonce);
    Relacher(f.bouton, {30, 20});
    QCOMPARE(journal.prendre(), QStringList({"MouseMove 1 30,20", "MouseUp 1 30,20", "Click"}));

    // Once the pointer has left, the next entry hovers again.
    Sortir(f.bouton);
    Deplacer(f.bouton, {30, 20});
    QCOMPARE(f.pixel(10, 1), kSurvol);
    QCOMPARE(journal.prendre(), QStringList({"MouseOver", "MouseMove 0 30,20"}));
}

void TestSaisie::focusApresClic()
{
    FenetreBouton f;
    QCOMPARE(f.pixel(10, 1), QColor(Qt::white));
    f.bouton->setFocus();
    QCOMPARE(f.pixel(10, 1), kFocus);
    f.autre->setFocus();
    QCOMPARE(f.pixel(10, 1), QColor(Qt::white));
    // A button clicked before shows its pressed face when the focus comes back.
    Cliquer(f.bouton, {30, 20});
    f.autre->setFocus();
    f.bouton->setFocus();
    QCOMPARE(f.pixel(10, 5), kEnfonce);
}

void TestSaisie::accessibilite()
{
    FenetreBouton f;
    f.bouton->setCaption(QStringLiteral("&Oui"));
    QSignalSpy spy(f.bouton, &Pavonet::Click);
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(f.bouton);
    QVERIFY(interface && interface->actionInterface());
    interface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(spy.count(), 1);
    f.bouton->click();
    QCOMPARE(spy.count(), 2);
}

QTEST_MAIN(TestSaisie)
#include "tst_saisie.moc"
