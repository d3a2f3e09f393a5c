#include "OutilsTest.h"
#include "Page.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Programme.h"
#include "VueWeb.h"

#include <QLabel>
#include <QTest>
#include <QWebEngineView>

namespace {

// A page whose show makes a web view, as the help, statistics, HTML catalogue and web
// capture pages do.
class PageAvecVue : public Page {
public:
    explicit PageAvecVue(Programme &programme) : Page(programme) { AfficherApresMoteurWeb(); }
    int affichages = 0;
    bool moteurALAffichage = false;

protected:
    void Afficher() override
    {
        ++affichages;
        moteurALAffichage = MoteurWebDemarre();
        NouvelleVueWeb(fondCentre())->show();
    }
};

} // namespace

// The first web page of a run: its panel says the page is coming and the window keeps
// running its events while the web engine starts; the page is made once it runs.
class TestPremierePageWeb : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void annoncePuisPage();

private:
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<Programme> m_programme;
};

void TestPremierePageWeb::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    Partage::Reinitialiser();
    Partage::DefinirTailleZone(QStringLiteral("12000-9000"));
    m_programme =
        std::make_unique<Programme>(DossierProgramme(m_env->dossierProgramme()),
                                    std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
}

void TestPremierePageWeb::cleanup()
{
    m_programme.reset();
    m_env.reset();
}

void TestPremierePageWeb::annoncePuisPage()
{
    QVERIFY(!MoteurWebDemarre());
    PageAvecVue premiere(*m_programme), seconde(*m_programme), quittee(*m_programme);
    premiere.show();
    // The show itself starts nothing: the panel is up, the page waits.
    auto *annonce = premiere.findChild<Panneau3D *>(QStringLiteral("Annonce"));
    QVERIFY(annonce && annonce->isVisible());
    QCOMPARE(annonce->findChild<QLabel *>()->text(), QStringLiteral("Ouverture de la page ..."));
    QCOMPARE(premiere.affichages, 0);
    // Nor the next turn of the event loop, which paints the panel.
    QCoreApplication::processEvents();
    QVERIFY(!MoteurWebDemarre());
    // Shown while the engine starts, a page waits with the first; one left before, not at all.
    seconde.show();
    quittee.show();
    quittee.hide();

    QTRY_COMPARE_WITH_TIMEOUT(premiere.affichages, 1, 60000);
    QVERIFY(premiere.moteurALAffichage);
    QVERIFY(annonce->isHidden());
    QCOMPARE(seconde.affichages, 1);
    QVERIFY(seconde.moteurALAffichage);
    QCOMPARE(quittee.affichages, 0);
    // Once the engine runs, a page is made at its show.
    quittee.show();
    QCOMPARE(quittee.affichages, 1);
    const auto *annonceQuittee = quittee.findChild<Panneau3D *>(QStringLiteral("Annonce"));
    QVERIFY(!annonceQuittee || annonceQuittee->isHidden());
}

QTEST_MAIN(TestPremierePageWeb)
#include "tst_premierepageweb.moc"
