// The two jumps between the loans page and the catalogue page, through the main window's
// dispatcher with both real pages.
#include "Base.h"
#include "BoutonRuban.h"
#include "CreationCommandes.h"
#include "DossierProgramme.h"
#include "FondCentre.h"
#include "FrmMain.h"
#include "Libelles.h"
#include "ModeleEmprunts.h"
#include "ModeleListe.h"
#include "OutilsTest.h"
#include "Partage.h"
#include "Prets.h"
#include "Programme.h"
#include "Questions.h"
#include "VueColonne.h"
#include "VueListe.h"

#include <QLineEdit>
#include <QTest>

#include <memory>

// Each test gets a fresh program folder, catalogue and settings from init, and the one test drives
// a real main window over them. Three media and two borrowers are enough to tell every expected
// row apart. The jump to the catalogue starts from a medium nobody has borrowed, and the jump back
// from one that is on loan. Both hand over their target through the shared preselection key, which
// must be empty again after each arrival.
class TestSautsPrets : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void allerEtRetour();

private:
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<Programme> m_programme;
};

void TestSautsPrets::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    Partage::Reinitialiser();
    const DossierProgramme dossier(m_env->dossierProgramme());
    QVERIFY(dossier.amorcer(DossierLivreTest()));
    QVERIFY(!CopierCatalogueVide(dossier.fichier(QStringLiteral("Video.ctg"))).isEmpty());
    DeclarationLibelles::ChargerLibelles(dossier);
    m_programme = std::make_unique<Programme>(
        dossier, std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
    Base base = Base::ouvrir(m_programme->catalogue());
    // PersPret holds a borrower's NPret as text: '5' on Brazil leads to Eve. Casino has NULL
    // there, so it is the one medium not on loan.
    QVERIFY(base.executerScript(QStringLiteral(R"(
INSERT INTO Pret (NPret, Nom) VALUES (1, 'Anne'), (5, 'Eve');
INSERT INTO Support (NSupport, Nom, PersPret, DatePret) VALUES
  (1, 'Alien', '1', ''), (2, 'Brazil', '5', '01/02/2024'), (3, 'Casino', NULL, NULL);
)")));
}

void TestSautsPrets::cleanup()
{
    mMain::DefinirRepondeur({});
    // The program was built on the environment's folder, so it is released first.
    m_programme.reset();
    m_env.reset();
}

void TestSautsPrets::allerEtRetour()
{
    // Pages 0 and 2 must be the real classes, because the unchecked static_casts below rely on it;
    // the other numbers get a plain Page.
    const auto fabrique = [](int n, Programme &programme, QWidget *parent) -> Page * {
        if (n == 0)
            return new FondCentre(programme, parent);
        if (n == 2)
            return new Prets(programme, parent);
        return new Page(programme, parent);
    };
    // The window holds a reference to the program; being local, it is destroyed before cleanup
    // resets the program.
    auto f = std::make_unique<FrmMain>(*m_programme, fabrique);
    mMain::InstallerQuestion(*m_programme, f.get(), [] {});
    ListesApparence listes;
    listes.NomsFonds = {QStringLiteral("Fond")};
    listes.NomsOnglets = {QStringLiteral("Onglet")};
    listes.Langues = {QStringLiteral("Français")};
    QVERIFY(f->Charger(listes));
    f->show();
    auto *prets = static_cast<Prets *>(f->page(2));
    auto *catalogue = static_cast<FondCentre *>(f->page(0));

    // Loans page, medium Casino double-clicked: the catalogue's media list opens on it.
    QVERIFY(f->ExecuterCommande(QStringLiteral("PM:0")));
    QCOMPARE(f->PageCourante(), 2);
    QCOMPARE(prets->Modele(0)->element(0)->texte, QStringLiteral("Casino"));
    prets->Liste(0)->choisirLigne(0);
    prets->Liste_DblClick(0);
    QCOMPARE(f->PageCourante(), 0);
    VueListe *medias = catalogue->Liste(4);
    QVERIFY(medias->isVisibleTo(catalogue));
    QCOMPARE(medias->modele()->element(medias->ligneChoisie())->numero, qint64(3));
    // A key left behind could steer a later opening of the page.
    QVERIFY(Partage::ClePreselection().isEmpty());
    Reglages &r = m_programme->reglages();
    QCOMPARE(r.lire(QStringLiteral("Tris"), QStringLiteral("Tri")), QStringLiteral("A:0"));
    QCOMPARE(r.lire(QStringLiteral("Liste"), QStringLiteral("ListeIndex")), QStringLiteral("4"));

    // Brazil in the catalogue, its loan button: the loans page opens on Eve.
    medias->choisirLigne(medias->modele()->LigneDeNumero(2));
    catalogue->Liste_Click(4);
    QVERIFY(catalogue->B_Pret()->isEnabled());
    catalogue->B_Pret_Click();
    QCOMPARE(f->PageCourante(), 2);
    QVERIFY(Partage::ClePreselection().isEmpty());
    // Eve rather than Anne shows that Brazil's borrower, number 5, came across.
    QCOMPARE(prets->Modele(1)->element(prets->Liste(1)->ligneChoisie())->texte, QStringLiteral("Eve"));
    QCOMPARE(prets->Txt_Pret(0)->text(), QStringLiteral("Eve"));
    QCOMPARE(prets->Modele(2)->element(0)->texte, QStringLiteral("Brazil"));
    QCOMPARE(prets->Txt_Pret(4)->text(), QStringLiteral("01/02/2024"));
}

QTEST_MAIN(TestSautsPrets)
#include "tst_sautsprets.moc"
