#include "BoutonRuban.h"
#include "FenetreHabillee.h"
#include "FrmAP.h"
#include "FrmQuestion.h"
#include "Habillage.h"
#include "Libelles.h"
#include "OutilsTest.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Pavonet.h"
#include "Programme.h"
#include "Questions.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

class TestDialogues : public QObject {
    Q_OBJECT
private slots:
    void init();
    void geometrieDuCadre();
    void positionDialogue_data();
    void positionDialogue();
    void bandeauSelonLeStyle();
    void modeInformation();
    void modeQuestion_data();
    void modeQuestion();
    void quitter();
    void positionRetenue();
    void aPropos();

private:
    // Shows the box modally and runs action once it is up.
    void repondre(FrmQuestion &boite, const std::function<void(FrmQuestion &)> &action);
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<Programme> m_programme;
};

void TestDialogues::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    Partage::Reinitialiser();
    const DossierProgramme dossier(m_env->dossierProgramme());
    DeclarationLibelles::ChargerLibelles(dossier);
    m_programme = std::make_unique<Programme>(
        dossier, std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
}

void TestDialogues::repondre(FrmQuestion &boite, const std::function<void(FrmQuestion &)> &action)
{
    QTimer::singleShot(0, &boite, [&boite, action] {
        QVERIFY(QTest::qWaitForWindowExposed(&boite));
        action(boite);
    });
    boite.exec();
}

void TestDialogues::geometrieDuCadre()
{
    Apparence::PiecesCadre cadre = Apparence::CadreParDefaut();
    cadre.largeurDroit = 75;
    AlignementsHabillage a;
    a.haut2 = a.droite3 = a.gauche4 = a.bas8 = true;
    const GeometrieHabillage g = CalculerHabillage(5730, 2805, cadre, a, 120);
    QCOMPARE(g.fond[3].left(), 5655);
    QCOMPARE(g.fond[0].left(), 90);
    QCOMPARE(g.fond[0].left() + g.fond[0].width(), 5655);
    QCOMPARE(g.fond[0].top(), 360);
    QCOMPARE(g.fond[0].top() + g.fond[0].height(), 2805 - 60);
    QCOMPARE(g.fond[6].topLeft(), QPoint(5730 - 60, 2805 - 60));
    QCOMPARE(g.coinHaut.left(), 5730 - 1800);
    QCOMPARE(g.titre1.width(), 5730 - 1800 - 120);
    QCOMPARE(g.fond[5].height(), 360);
}

void TestDialogues::positionDialogue_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QPoint>("actuelle");
    QTest::addColumn<int>("largeur");
    QTest::addColumn<QPoint>("attendue");
    QTest::newRow("centred") << "FrmAP" << QPoint(0, 0) << 6570 << QPoint((15360 - 6570) / 2, (11520 - 3600) / 2);
    QTest::newRow("wider than the screen") << "FrmAP" << QPoint(0, 0) << 20000 << QPoint(0, (11520 - 3600) / 2);
    QTest::newRow("own place, off to the right")
        << "FrmQuestion" << QPoint(20000, 100) << 5730 << QPoint(15360 - 5730, 100);
    QTest::newRow("own place, partly off") << "FrmQuestion" << QPoint(15000, 100) << 5730 << QPoint(15000, 100);
    QTest::newRow("own place, negative") << "FrmStats" << QPoint(-50, -10) << 5730 << QPoint(0, 0);
}

void TestDialogues::positionDialogue()
{
    QFETCH(QString, nom);
    QFETCH(QPoint, actuelle);
    QFETCH(int, largeur);
    QFETCH(QPoint, attendue);
    QCOMPARE(PositionDialogue(nom, actuelle, QSize(largeur, 3600), QSize(15360, 11520)), attendue);
}

void TestDialogues::bandeauSelonLeStyle()
{
    m_programme->reglages().ecrire(QStringLiteral("Style"), QStringLiteral("Style"), QStringLiteral("STYLE:Money"));
    FenetreHabillee f(QStringLiteral("FrmEssai"), 6000, 3000);
    mMain::PreparerFenetre(f, m_programme->reglages());
    QCOMPARE(f.PP()->PictureBackground().toImage(), f.Ic(2)->PictureBackground().toImage());
}

void TestDialogues::modeInformation()
{
    FrmQuestion boite(*m_programme, {});
    Partage::DefinirReponseQuestion(QStringLiteral("I"));
    boite.Message()->setCaption(QStringLiteral("Noir & Blanc"));
    boite.PreparerQuestion();
    QVERIFY(boite.Non()->isHidden());
    QCOMPARE(boite.OK()->Caption(), QStringLiteral("OK"));
    QCOMPARE(boite.OK()->x(), 2160 / 15);
    repondre(boite, [](FrmQuestion &b) { QTest::keyClick(b.OK(), Qt::Key_Space); });
    QCOMPARE(Partage::ReponseQuestion(), QStringLiteral("O"));
}

void TestDialogues::modeQuestion_data()
{
    QTest::addColumn<int>("sortie");
    QTest::newRow("Oui") << 0;
    QTest::newRow("Non") << 1;
    QTest::newRow("close button") << 2;
    QTest::newRow("Escape") << 3;
}

void TestDialogues::modeQuestion()
{
    QFETCH(int, sortie);
    FrmQuestion boite(*m_programme, {});
    Partage::DefinirReponseQuestion(QStringLiteral("R"));
    boite.PreparerQuestion();
    QVERIFY(!boite.Non()->isHidden());
    QCOMPARE(boite.OK()->Caption(), QStringLiteral("Oui"));
    QCOMPARE(boite.Non()->Caption(), QStringLiteral("Non"));
    QCOMPARE(boite.OK()->x(), 1200 / 15);
    QCOMPARE(boite.Non()->x(), 3120 / 15);
    repondre(boite, [sortie](FrmQuestion &b) {
        switch (sortie) {
        case 0: QTest::mouseClick(b.OK(), Qt::LeftButton); break;
        case 1: QTest::mouseClick(b.Non(), Qt::LeftButton); break;
        case 2: QTest::mouseClick(b.Im_Commande(), Qt::LeftButton); break;
        default: QTest::keyClick(&b, Qt::Key_Escape); break;
        }
    });
    QCOMPARE(Partage::ReponseQuestion(), sortie == 0 ? QStringLiteral("O") : QStringLiteral("R"));
    QVERIFY(!boite.isVisible());
}

void TestDialogues::quitter()
{
    int arrets = 0;
    {
        FrmQuestion boite(*m_programme, [&arrets] { ++arrets; });
        Partage::DefinirReponseQuestion(QStringLiteral("Q"));
        boite.PreparerQuestion();
        repondre(boite, [](FrmQuestion &b) { QTest::mouseClick(b.Non(), Qt::LeftButton); });
    }
    QCOMPARE(arrets, 0);
    FrmQuestion boite(*m_programme, [&arrets] { ++arrets; });
    boite.PreparerQuestion();
    repondre(boite, [](FrmQuestion &b) { QTest::mouseClick(b.OK(), Qt::LeftButton); });
    QCOMPARE(arrets, 1);
    QCOMPARE(Partage::ReponseQuestion(), QStringLiteral("Q"));
    // The quit message with the built-in texts: two blanks before the title.
    QCOMPARE(DeclarationLibelles::Libelles()[28] + QLatin1Char(' ') + Programme::titre() + QStringLiteral(" ? "),
             QStringLiteral("Voulez vous vraiement quitter  Cinelarix ? "));
}

void TestDialogues::positionRetenue()
{
    {
        FrmQuestion boite(*m_programme, {});
        Partage::DefinirReponseQuestion(QStringLiteral("I"));
        boite.PreparerQuestion();
        repondre(boite, [](FrmQuestion &b) {
            b.move(30, 40);
            QTest::mouseClick(b.OK(), Qt::LeftButton);
        });
    }
    QCOMPARE(m_programme->reglages().lire(QStringLiteral("Question"), QStringLiteral("Left")), QStringLiteral("450"));
    QCOMPARE(m_programme->reglages().lire(QStringLiteral("Question"), QStringLiteral("Top")), QStringLiteral("600"));
    FrmQuestion suivante(*m_programme, {});
    QCOMPARE(suivante.pos(), QPoint(30, 40));
    // A place saved off the screen comes back onto it.
    m_programme->reglages().ecrire(QStringLiteral("Question"), QStringLiteral("Left"), QStringLiteral("900000"));
    FrmQuestion perdue(*m_programme, {});
    QVERIFY(perdue.screen()->availableGeometry().contains(perdue.geometry()));
}

void TestDialogues::aPropos()
{
    FrmAP boite(*m_programme);
    QCOMPARE(boite.Titre(1)->Caption(), QStringLiteral("  A Propos de ..."));
    QCOMPARE(boite.Titre(0)->Caption(),
             QStringLiteral("Cinelarix :  Pour gérer votre Ririvovava avec un maximum de confort !"));
    QCOMPARE(boite.Titre(0)->font().pointSize(), 14);
    QVERIFY(boite.Titre(0)->font().bold());
    QVERIFY(boite.Fond(1)->isHidden());
    // The link area shows its underline only under the pointer.
    emit boite.Ss()->entree();
    QCOMPARE(boite.Ss()->text(), QString(39, QLatin1Char('_')));
    emit boite.Ss()->sortie();
    QVERIFY(boite.Ss()->text().isEmpty());
}

QTEST_MAIN(TestDialogues)
#include "tst_dialogues.moc"
