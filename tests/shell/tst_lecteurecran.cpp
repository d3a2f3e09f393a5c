#include "BusAccessibilite.h"
#include "FenetreEssai.h"
#include "FrmMain.h"
#include "OutilsAccessibilite.h"
#include "Questions.h"

#include <QAccessible>
#include <QTest>

// What a screen reader hears of the main window, on a real accessibility bus.
class TestLecteurEcran : public QObject {
    Q_OBJECT
public:
    static void initMain() { BusAccessibilite::Demarrer(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ligneEtatLue_data();
    void ligneEtatLue();
    void ligneEtatSurLeBus();

private:
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<Programme> m_programme;
    std::unique_ptr<FrmMain> m_fenetre;
    EcouteAtSpi m_lecteur;
};

void TestLecteurEcran::initTestCase()
{
    // A reader listens to what shows.
    QString erreur;
    const bool ecoute = m_lecteur.ecouter({QStringLiteral("object:state-changed:showing")}, &erreur);
    if (const QString absent = BusAccessibilite::Absent(); !absent.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no screen reader can listen here: ") + absent));
    QVERIFY2(ecoute, qPrintable(erreur));
}

void TestLecteurEcran::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    m_programme = ProgrammeEssai(*m_env);
    QVERIFY(m_programme);
    m_fenetre = ChargerFenetreEssai(*m_programme);
    QVERIFY(m_fenetre);
    m_fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fenetre.get()));
}

void TestLecteurEcran::cleanup()
{
    m_fenetre.reset();
    mMain::DefinirRepondeur({});
    m_programme.reset();
    m_env.reset();
}

void TestLecteurEcran::ligneEtatLue_data()
{
    // What a screen reader is told of the status line: a message that reports something (a
    // result, a refusal) as it comes, even when it comes again; the caption of a command that
    // opens a page or a view only when the reader reads the line.
    QTest::addColumn<QString>("commande");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("dit");
    QTest::newRow("a result") << "" << QStringLiteral("Création terminée !") << true;
    QTest::newRow("a refusal") << "" << QStringLiteral("Le film n'a pas été ajouté au catalogue : disque plein")
                               << true;
    QTest::newRow("the same result again") << "again" << QStringLiteral("Création terminée !") << true;
    QTest::newRow("a view") << "T:1" << QStringLiteral("Tri par Acteur") << false;
    QTest::newRow("a page") << "A:3" << QStringLiteral("Statistiques") << false;
}

void TestLecteurEcran::ligneEtatLue()
{
    QFETCH(QString, commande);
    QFETCH(QString, message);
    QFETCH(bool, dit);
    EcouteAccessible ecoute;
    if (commande == QLatin1String("again"))
        mMain::AnnoncerEtat(message);
    ecoute.vider();
    if (commande.isEmpty() || commande == QLatin1String("again"))
        mMain::AnnoncerEtat(message);
    else
        QVERIFY(m_fenetre->ExecuterCommande(commande));
    QAccessibleInterface *ligne = QAccessible::queryAccessibleInterface(m_fenetre->SB());
    QCOMPARE(ligne->role(), QAccessible::StatusBar);
    QCOMPARE(ligne->text(QAccessible::Name), message);
    QCOMPARE(ligne->text(QAccessible::Description), QStringLiteral("Barre d'état"));
    // Told as a notification of the status bar, which screen readers speak as it shows.
    QCOMPARE(ecoute.noms(QAccessible::ObjectShow, QAccessible::Notification),
             dit ? QStringList{message} : QStringList{});
    QCOMPARE(QAccessible::queryAccessibleInterface(m_fenetre->SB()->Annonce())->parent()->object(), m_fenetre->SB());
    if (commande != QLatin1String("again"))
        QVERIFY(ecoute.noms(QAccessible::NameChanged, QAccessible::StatusBar).contains(message));
}

// The same, as the reader gets it from the accessibility bus: the notification shows, named
// with the message.
void TestLecteurEcran::ligneEtatSurLeBus()
{
    const QString message = QStringLiteral("Catalogue sauvegardé dans /tmp/copie.ctg.");
    mMain::AnnoncerEtat(message);
    // Notification, in AT-SPI's numbering of roles.
    constexpr quint32 kNotification = 101;
    const auto entendu = [this, &message] {
        for (const EcouteAtSpi::Evenement &e : std::as_const(m_lecteur.recus))
            if (e.detail == QLatin1String("showing") && e.valeur == 1 && e.nom == message && e.role == kNotification)
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(m_lecteur.enAttente() == 0 && entendu(), 20000);
}

QTEST_MAIN(TestLecteurEcran)
#include "tst_lecteurecran.moc"
