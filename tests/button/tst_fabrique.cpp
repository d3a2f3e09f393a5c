/*
 * Checks that a Pavonet can be made from outside its own code: by identifier through
 * CreerControle, by class name through QUiLoader, and by loading whole forms. Each test builds or
 * loads, casts the result back to Pavonet, then reads its properties to see what was given and
 * what fell back on a default. The forms come either from XML held in the test or from the file
 * named by FORMULAIRE_DESIGNER, which the last test alters in memory before loading. The tests
 * share no state, so their order does not matter.
 */
#include "Pavonet.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QUiLoader>

using Tessaro::Pavonet;

class TestFabrique : public QObject {
    Q_OBJECT
private slots:
    void parIdentifiant_data();
    void parIdentifiant();
    void parQUiLoader();
    void formulaire();
    void formulaireDeDesigner();
    void valeurIllisibleDansUnFormulaire();
};

void TestFabrique::parIdentifiant_data()
{
    QTest::addColumn<QString>("identifiant");
    QTest::addColumn<bool>("cree");
    QTest::newRow("exact") << "Tessaro.Pavonet" << true;
    // The identifier is matched without regard to case, so this row must create the control just
    // as the exact one does.
    QTest::newRow("other case") << "tessaro.PAVONET" << true;
    QTest::newRow("other class") << "Tessaro.Autre" << false;
    QTest::newRow("empty") << "" << false;
}

void TestFabrique::parIdentifiant()
{
    QFETCH(QString, identifiant);
    QFETCH(bool, cree);
    QWidget fenetre;
    // The expected warning has to be announced before the call that emits it, and QtTest fails the
    // row if it never comes. An unknown identifier must therefore both warn and return null.
    if (!cree)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("classe inconnue")));
    QWidget *controle = Tessaro::CreerControle(identifiant, &fenetre, QStringLiteral("B_Ok"));
    QCOMPARE(controle != nullptr, cree);
    if (!cree)
        return;
    auto *bouton = qobject_cast<Pavonet *>(controle);
    QVERIFY(bouton);
    QCOMPARE(bouton->parentWidget(), &fenetre);
    QCOMPARE(bouton->objectName(), QStringLiteral("B_Ok"));
    QCOMPARE(bouton->Caption(), QStringLiteral("B_Ok"));
}

void TestFabrique::parQUiLoader()
{
    QUiLoader chargeur;
    // Known by its C++ class, which is what Designer writes into forms.
    QVERIFY2(chargeur.availableWidgets().contains(QStringLiteral("Tessaro::Pavonet")),
             qPrintable(chargeur.pluginPaths().join(QLatin1Char(';'))));
    QWidget fenetre;
    QWidget *controle =
        chargeur.createWidget(QStringLiteral("Tessaro::Pavonet"), &fenetre, QStringLiteral("B_Recherche"));
    auto *bouton = qobject_cast<Pavonet *>(controle);
    QVERIFY(bouton);
    QCOMPARE(bouton->parentWidget(), &fenetre);
    QCOMPARE(bouton->Caption(), QStringLiteral("B_Recherche"));
}

void TestFabrique::formulaire()
{
    // In XML the ampersand is escaped; once parsed the caption is &Oui, whose marked letter gives
    // Alt+O.
    QByteArray ui = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Question</class>
 <widget class="QWidget" name="Question">
  <widget class="Tessaro::Pavonet" name="OK">
   <property name="geometry"><rect><x>10</x><y>10</y><width>79</width><height>51</height></rect></property>
   <property name="Caption"><string>&amp;Oui</string></property>
   <property name="XPicture"><string>4</string></property>
   <property name="YPicture"><string>-5</string></property>
   <property name="ForeColor"><color><red>0</red><green>0</green><blue>128</blue></color></property>
  </widget>
  <widget class="Tessaro::Pavonet" name="Non">
   <property name="Enabled"><bool>false</bool></property>
  </widget>
 </widget>
</ui>
)";
    QBuffer tampon(&ui);
    QUiLoader chargeur;
    // The loaded root has no parent, so the test owns it and must delete it; its buttons go with
    // it.
    std::unique_ptr<QWidget> fenetre(chargeur.load(&tampon));
    QVERIFY2(fenetre, qPrintable(chargeur.errorString()));
    auto *oui = fenetre->findChild<Pavonet *>(QStringLiteral("OK"));
    QVERIFY(oui);
    QCOMPARE(oui->Caption(), QStringLiteral("&Oui"));
    QCOMPARE(oui->shortcut(), QKeySequence(Qt::ALT | Qt::Key_O));
    // The form gives the position as a string, and the property hands back that same text rather
    // than the number 4.
    QCOMPARE(oui->XPicture(), QVariant(QStringLiteral("4")));
    QCOMPARE(oui->YPicture(), QVariant(QStringLiteral("-5")));
    QCOMPARE(oui->ForeColor(), QColor(0, 0, 128));
    QCOMPARE(oui->geometry(), QRect(10, 10, 79, 51));
    auto *non = fenetre->findChild<Pavonet *>(QStringLiteral("Non"));
    QVERIFY(non);
    QVERIFY(!non->Enabled());
    QVERIFY(!non->isEnabled());
}

void TestFabrique::formulaireDeDesigner()
{
    // Two buttons dropped in Qt Designer, one of them edited, saved as Designer saves.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QFile fichier(QStringLiteral(FORMULAIRE_DESIGNER));
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    QUiLoader chargeur;
    std::unique_ptr<QWidget> fenetre(chargeur.load(&fichier));
    QVERIFY2(fenetre, qPrintable(chargeur.errorString()));
    QCOMPARE(fenetre->findChildren<Pavonet *>().size(), 2);

    auto *oui = fenetre->findChild<Pavonet *>(QStringLiteral("OK"));
    QVERIFY(oui);
    QCOMPARE(oui->Caption(), QStringLiteral("&Oui"));
    QCOMPARE(oui->shortcut(), QKeySequence(Qt::ALT | Qt::Key_O));
    QCOMPARE(oui->ForeColor(), QColor(0, 0, 128));
    QCOMPARE(oui->ForeHover(), QColor(0, 0, 128));
    QCOMPARE(oui->XPicture(), QVariant(4));
    QCOMPARE(oui->geometry(), QRect(40, 30, 97, 33));

    // What the form does not give takes the defaults of a load.
    auto *non = fenetre->findChild<Pavonet *>(QStringLiteral("Non"));
    QVERIFY(non);
    QCOMPARE(non->Caption(), QStringLiteral("Non"));
    QCOMPARE(non->Font(), fenetre->font());
    QCOMPARE(non->ForeColor(), fenetre->palette().color(QPalette::WindowText));
    QCOMPARE(non->ForeHover(), non->ForeColor());
    QCOMPARE(non->XTexte(), QVariant(16));
    QVERIFY(non->Enabled());
}

void TestFabrique::valeurIllisibleDansUnFormulaire()
{
    // The Designer form, edited by hand with values that are not numbers.
    QFile fichier(QStringLiteral(FORMULAIRE_DESIGNER));
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    QByteArray ui = fichier.readAll();
    const QByteArray non = R"(<widget class="Tessaro::Pavonet" name="Non">)";
    // Without this check a changed tag would leave replace() with nothing to do, and the failure
    // would show up only later as missing warnings.
    QVERIFY(ui.contains(non));
    ui.replace(non, non + R"(<property name="XPicture"><string>abc</string></property>)"
                          R"(<property name="XTexte"><string>seize</string></property>)");
    // A modal box in the middle of the load would be answered here, and counted.
    int boites = 0;
    QTimer guetteur;
    // A message box would hold up the load in its own event loop, but timers still run there:
    // every 10 ms this one looks for a box, counts it and accepts it so that the load can go on.
    QObject::connect(&guetteur, &QTimer::timeout, &guetteur, [&boites] {
        if (auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++boites;
            boite->accept();
        }
    });
    guetteur.start(10);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("valeur non numérique.*abc")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("valeur non numérique.*seize")));
    QBuffer tampon(&ui);
    QUiLoader chargeur;
    std::unique_ptr<QWidget> fenetre(chargeur.load(&tampon));
    QVERIFY2(fenetre, qPrintable(chargeur.errorString()));
    // Lets the timer fire about three times after the load, in case a box was opened late.
    QTest::qWait(30);
    QCOMPARE(boites, 0);
    auto *bouton = fenetre->findChild<Pavonet *>(QStringLiteral("Non"));
    QVERIFY(bouton);
    // Both refused texts leave the defaults, 8 and 16.
    QCOMPARE(bouton->XPicture(), QVariant(8));
    QCOMPARE(bouton->XTexte(), QVariant(16));
}

// Makes main() with the application object that widgets need. The .moc file is included below
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestFabrique)
#include "tst_fabrique.moc"
