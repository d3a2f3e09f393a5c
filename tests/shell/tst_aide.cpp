#include "Aide.h"
#include "DossierProgramme.h"
#include "Libelles.h"
#include "OutilsTest.h"
#include "Partage.h"
#include "Programme.h"
#include "Questions.h"
#include "Vb.h"

#include <QDir>
#include <QTest>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>
#include <optional>

namespace {

// Waits for the view's next load to end; its success.
std::optional<bool> FinDeChargement(QWebEngineView *vue)
{
    auto etat = std::make_shared<std::optional<bool>>();
    const QMetaObject::Connection c =
        QObject::connect(vue->page(), &QWebEnginePage::loadingChanged, [etat](const QWebEngineLoadingInfo &info) {
            if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus)
                *etat = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
        });
    const bool fini = QTest::qWaitFor([&] { return etat->has_value(); }, 30000);
    QObject::disconnect(c);
    return fini ? *etat : std::nullopt;
}

} // namespace

class TestAide : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_env = std::make_unique<EnvironnementTest>();
        Partage::Reinitialiser();
        const DossierProgramme dossier(m_env->dossierProgramme());
        QVERIFY(dossier.amorcer(DossierLivreTest()));
        DeclarationLibelles::ChargerLibelles(dossier);
        m_programme = std::make_unique<Programme>(
            dossier, std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
        m_messages = 0;
        mMain::DefinirRepondeur([this](const QString &, const QString &) {
            ++m_messages;
            return true;
        });
    }
    void cleanup()
    {
        mMain::DefinirRepondeur({});
        m_programme.reset();
        m_env.reset();
    }

    // The view is made at the first show, on the start page, 50 twips short of the page's
    // edges; the page the user reached stays when the page comes back.
    void premierAffichage()
    {
        Partage::DefinirTailleZone(QStringLiteral("12000-9000"));
        Aide page(*m_programme);
        QVERIFY(!page.WB());
        page.show();
        // Made once the web engine runs: at once when it does, else after a few turns.
        QTRY_VERIFY_WITH_TIMEOUT(page.WB(), 60000);
        QWebEngineView *vue = page.WB();
        QCOMPARE(FinDeChargement(vue), std::optional<bool>(true));
        QCOMPARE(vue->url(), QUrl::fromLocalFile(m_programme->dossier().fichier(QStringLiteral("aide/index.htm"))));
        QCOMPARE(vue->geometry(), QRect(0, 0, PixelsDepuisTwips(11950), PixelsDepuisTwips(8950)));
        QCOMPARE(vue->title(), QStringLiteral("Aide de Cinelarix"));
        QVERIFY(!vue->accessibleName().isEmpty());

        const QUrl prets = QUrl::fromLocalFile(m_programme->dossier().fichier(QStringLiteral("aide/prets.htm")));
        vue->setUrl(prets);
        QCOMPARE(FinDeChargement(vue), std::optional<bool>(true));
        const QString titre = vue->title();
        page.hide();
        page.show();
        QTest::qWait(200);
        QCOMPARE(page.WB(), vue);
        QCOMPARE(vue->url(), prets);
        // Left for a while, the page lets its display go and reads the page reached again.
        page.hide();
        QTRY_COMPARE_WITH_TIMEOUT(vue->page()->lifecycleState(), QWebEnginePage::LifecycleState::Discarded, 10000);
        page.show();
        QCOMPARE(FinDeChargement(vue), std::optional<bool>(true));
        QCOMPARE(vue->url(), prets);
        QCOMPARE(vue->title(), titre);
        QCOMPARE(m_messages, 0);
    }

    // Without the help folder the view shows its own error page; the program says nothing.
    void sansDossier()
    {
        QVERIFY(QDir(m_programme->dossier().fichier(QStringLiteral("aide"))).removeRecursively());
        Aide page(*m_programme);
        page.show();
        QTRY_VERIFY_WITH_TIMEOUT(page.WB(), 60000);
        QCOMPARE(FinDeChargement(page.WB()), std::optional<bool>(false));
        QCOMPARE(m_messages, 0);
    }

private:
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<Programme> m_programme;
    int m_messages = 0;
};

QTEST_MAIN(TestAide)
#include "tst_aide.moc"
