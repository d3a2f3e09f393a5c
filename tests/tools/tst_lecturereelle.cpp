#include "FrmFullPlayer.h"
#include "LecteurQt.h"
#include "Libelles.h"
#include "ListePlaylist.h"
#include "OutilsPlaylist.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Playlist.h"
#include "Programme.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QVideoWidget>

// The real player, noting each file it is given.
class LecteurTemoin : public LecteurQt {
public:
    QStringList journal;
    void Charger(const QString &chemin) override
    {
        journal << QFileInfo(chemin).completeBaseName();
        LecteurQt::Charger(chemin);
    }
};

// Clips played through Qt Multimedia to their end: two files of one second for film 1,
// half a second for film 2.
class TestLectureReelle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void lectureJusquALaFin();
    void pleinEcranEtRetour();
    void cleanupTestCase();

private:
    EnvironnementTest m_env;
    std::unique_ptr<Programme> m_programme;
    std::unique_ptr<Playlist> m_page;
    LecteurTemoin *m_lecteur = nullptr;
};

void TestLectureReelle::initTestCase()
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        QSKIP("ffmpeg is needed to make the clips");
    const QString films = m_env.racine() + QStringLiteral("/films");
    QVERIFY(QDir().mkpath(films));
    for (const auto &[nom, duree] : {std::pair{"a1", "1"}, std::pair{"a2", "1"}, std::pair{"b1", "0.5"}}) {
        // Named .avi in the catalogue as the fixture writes it; the player reads what is inside.
        const int code = QProcess::execute(
            ffmpeg, {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                     QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("testsrc=duration=%1:size=160x120:rate=10").arg(QLatin1String(duree)),
                     QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-f"), QStringLiteral("mp4"),
                     films + QLatin1Char('/') + QLatin1String(nom) + QStringLiteral(".avi")});
        QCOMPARE(code, 0);
    }
    Partage::Reinitialiser();
    Partage::DefinirTailleZone(QStringLiteral("15000-10000"));
    const DossierProgramme dossier(m_env.dossierProgramme());
    DeclarationLibelles::ChargerLibelles(dossier);
    m_programme = std::make_unique<Programme>(
        dossier, std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
    QVERIFY(CreerCataloguePlaylist(m_programme->catalogue(), QStringLiteral("1:a1,a2;2:b1"), films));
    auto lecteur = std::make_unique<LecteurTemoin>();
    m_lecteur = lecteur.get();
    m_page = std::make_unique<Playlist>(*m_programme, std::move(lecteur));
    m_page->DefinirRaccords({{}, {}, [](const QString &texte) { QFAIL(qPrintable(texte)); }});
    Partage::DefinirPlaylistAMettreAJour(true);
    m_page->resize(1000, 667);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void TestLectureReelle::lectureJusquALaFin()
{
    Playlist &p = *m_page;
    QCOMPARE(p.ListeA()->filmChoisi(), 1);
    p.Fichiers_Click(0);
    QVERIFY(p.VideoMedia()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!p.lecture().Timer1().isActive(), 30000);
    QCOMPARE(m_lecteur->journal, QStringList({QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("b1")}));
    QVERIFY(!p.VideoMedia()->isVisible());
    QVERIFY(!p.Maxim()->isVisible());
    QCOMPARE(p.VideoTop()->Caption(), QStringLiteral(" "));
    QCOMPARE(p.ListeA()->filmChoisi(), 2);
}

void TestLectureReelle::pleinEcranEtRetour()
{
    Playlist &p = *m_page;
    m_lecteur->journal.clear();
    p.ListeA()->choisirLigne(0);
    p.ListeA_Click();
    p.Fichiers_Click(0);
    QTRY_VERIFY_WITH_TIMEOUT(m_lecteur->Position() > 0.2, 10000);
    p.Maxim_Click();
    FrmFullPlayer *fenetre = p.fenetrePleinEcran();
    QVERIFY(fenetre && fenetre->isVisible());
    QVERIFY(!p.isVisible());
    // Full screen moves on to the film's second file; the user leaves during it.
    QTRY_VERIFY_WITH_TIMEOUT(m_lecteur->Fichier().endsWith(QLatin1String("a2.avi")) && m_lecteur->Position() > 0.3,
                             10000);
    fenetre->Cadre_DblClick();
    QVERIFY(p.isVisible());
    QVERIFY(Partage::FichierPleinEcran().endsWith(QLatin1String("a2.avi")));
    QVERIFY(Partage::PositionPleinEcran() > 0.3);
    QCOMPARE(m_lecteur->Fichier(), Partage::FichierPleinEcran());
    QVERIFY(qAbs(m_lecteur->Position() - Partage::PositionPleinEcran()) < 0.5);
    QVERIFY(p.VideoMedia()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!p.lecture().Timer1().isActive(), 30000);
    QCOMPARE(m_lecteur->journal, QStringList({QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("b1")}));
    QVERIFY(!p.VideoMedia()->isVisible());
}

void TestLectureReelle::cleanupTestCase()
{
    m_page.reset();
    m_programme.reset();
}

QTEST_MAIN(TestLectureReelle)
#include "tst_lecturereelle.moc"
