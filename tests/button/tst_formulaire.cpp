/*
 * Sets up the uic form on a window with its own font and text colour, then checks that each button
 * takes either what the form gives or what the window has, and that a click on OK emits Click
 * once.
 */
#include "ui_deuxboutons.h"

#include <QSignalSpy>
#include <QTest>

using Tessaro::Pavonet;

// The form Qt Designer saved, turned into code by uic.
class TestFormulaire : public QObject {
    Q_OBJECT
private slots:
    void boutonsDuCodeGenere();
};

void TestFormulaire::boutonsDuCodeGenere()
{
    QWidget fenetre;
    QFont police(QStringLiteral("DejaVu Serif"));
    police.setPointSize(11);
    fenetre.setFont(police);
    QPalette palette = fenetre.palette();
    palette.setColor(QPalette::WindowText, QColor(10, 20, 30));
    fenetre.setPalette(palette);
    Ui::Form ui;
    ui.setupUi(&fenetre);

    QCOMPARE(fenetre.findChildren<Pavonet *>().size(), 2);
    QCOMPARE(ui.OK->Caption(), QStringLiteral("&Oui"));
    QCOMPARE(ui.OK->ForeColor(), QColor(0, 0, 128));
    QCOMPARE(ui.OK->ForeHover(), QColor(0, 0, 128));
    QCOMPARE(ui.OK->XPicture(), QVariant(4));
    QCOMPARE(ui.Non->Caption(), QStringLiteral("Non"));
    // Non takes its font and colours from the window, so changing those set above changes what is
    // expected here.
    QCOMPARE(ui.Non->Font(), police);
    QCOMPARE(ui.Non->ForeColor(), QColor(10, 20, 30));
    QCOMPARE(ui.Non->ForeHover(), QColor(10, 20, 30));

    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    QSignalSpy clics(ui.OK, &Pavonet::Click);
    QTest::mouseClick(ui.OK, Qt::LeftButton, {}, QPoint(70, 16));
    QCOMPARE(clics.count(), 1);
}

QTEST_MAIN(TestFormulaire)
#include "tst_formulaire.moc"
