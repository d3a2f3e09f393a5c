/*
 * Drives the main window's command bars with key and mouse events and reads their names through
 * the accessibility interface. Before each test, init builds a new environment, a filled program
 * folder, the labels and a Programme. Each test then opens its own window with nouvelleFenetre and
 * looks commands up by key. The window is a local of the test, so it is gone before cleanup
 * destroys the Programme it was built on.
 */
#include "BarreCommandes.h"
#include "Commandes.h"
#include "CreationCommandes.h"
#include "DossierProgramme.h"
#include "FrmMain.h"
#include "Libelles.h"
#include "OutilsTest.h"
#include "Page.h"
#include "Partage.h"
#include "Programme.h"
#include "Questions.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// The command bars as a user meets them: shortcuts, drop-downs, names read out.
class TestCommandes : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void raccourciEditionWeb();
    void deroulantesOuvertesParUnClic_data();
    void deroulantesOuvertesParUnClic();
    void boutonsNommes();

private:
    std::unique_ptr<FrmMain> nouvelleFenetre();
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<Programme> m_programme;
};

namespace {

Page *fabrique(int, Programme &programme, QWidget *parent) { return new Page(programme, parent); }

QToolButton *boutonDe(FrmMain &f, const QString &cle)
{
    // The button is recognised by its default action, not by its caption; null means that no
    // button carries the command.
    const QList<QToolButton *> boutons = f.findChildren<QToolButton *>();
    for (QToolButton *b : boutons)
        if (b->defaultAction() == f.commandes().commande(cle))
            return b;
    return nullptr;
}

} // namespace

void TestCommandes::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    Partage::Reinitialiser();
    const DossierProgramme dossier(m_env->dossierProgramme());
    // The folder is filled before the labels are loaded from it.
    QVERIFY(dossier.amorcer(DossierLivreTest()));
    QVERIFY(!CopierCatalogueVide(dossier.fichier(QStringLiteral("Video.ctg"))).isEmpty());
    DeclarationLibelles::ChargerLibelles(dossier);
    m_programme = std::make_unique<Programme>(
        dossier, std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
}

void TestCommandes::cleanup()
{
    // The responder is emptied while the Programme still exists; the environment goes last because
    // the Programme was built on its folder.
    mMain::DefinirRepondeur({});
    m_programme.reset();
    m_env.reset();
}

std::unique_ptr<FrmMain> TestCommandes::nouvelleFenetre()
{
    auto f = std::make_unique<FrmMain>(*m_programme, fabrique);
    mMain::InstallerQuestion(*m_programme, f.get(), [] {});
    ListesApparence listes;
    listes.NomsFonds = {QStringLiteral("Fond")};
    listes.NomsOnglets = {QStringLiteral("Onglet")};
    if (!f->Charger(listes))
        return nullptr;
    f->show();
    // Window shortcuts work in an active window, so the tests wait for activation. Null reports a
    // failed load or activation, which each caller checks.
    if (!QTest::qWaitForWindowActive(f.get()))
        return nullptr;
    return f;
}

void TestCommandes::raccourciEditionWeb()
{
    auto f = nouvelleFenetre();
    QVERIFY(f);
    // Checked before the key is sent, so that a wrong binding fails apart from a command that
    // leads to the wrong page.
    QCOMPARE(f->commandes().commande(QStringLiteral("ED:1"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QTest::keyClick(f.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f->PageCourante(), 9);
}

void TestCommandes::deroulantesOuvertesParUnClic_data()
{
    QTest::addColumn<QString>("cle");
    QTest::addColumn<QString>("premiere");
    QTest::newRow("Créations") << "A:1"
                               << "SM:0";
    QTest::newRow("Echanges") << "A:2"
                              << "PM:0";
    QTest::newRow("Editions") << "A:4"
                              << "ED:0";
}

void TestCommandes::deroulantesOuvertesParUnClic()
{
    QFETCH(QString, cle);
    QFETCH(QString, premiere);
    auto f = nouvelleFenetre();
    QVERIFY(f);
    QToolButton *bouton = boutonDe(*f, cle);
    QVERIFY(bouton);
    // A click on the caption, away from the arrow, opens the drop-down.
    QAction *vue = nullptr;
    // An open menu can hold mouseClick in its own event loop. The timer is therefore set
    // beforehand, and looks at the menu and closes it from inside that loop.
    QTimer::singleShot(50, f.get(), [&vue] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            vue = menu->actions().value(0);
            menu->close();
        }
    });
    // For a button 24 pixels high this is the point (12, 12), whatever its width.
    QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(bouton->height() / 2, bouton->height() / 2));
    QTRY_VERIFY(vue);
    QCOMPARE(vue, f->commandes().commande(premiere));
}

void TestCommandes::boutonsNommes()
{
    auto f = nouvelleFenetre();
    QVERIFY(f);
    // Nameless buttons are gathered first, so that one failure lists them all with class and
    // object name.
    QStringList sansNom;
    const QList<QAbstractButton *> boutons = f->findChildren<QAbstractButton *>();
    for (QAbstractButton *b : boutons) {
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(b);
        // A name made of spaces counts as no name.
        if (!interface || interface->text(QAccessible::Name).trimmed().isEmpty())
            sansNom << QStringLiteral("%1 %2").arg(QLatin1String(b->metaObject()->className()), b->objectName());
    }
    QVERIFY2(sansNom.isEmpty(), qPrintable(sansNom.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestCommandes)
#include "tst_commandes.moc"
