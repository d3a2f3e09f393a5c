#include "ActionsAccessibles.h"
#include "Apparence.h"
#include "ControlesImpression.h"
#include "CreationCommandes.h"
#include "DossierProgramme.h"
#include "FrmMain.h"
#include "Impression.h"
#include "Libelles.h"
#include "OutilsImpression.h"
#include "OutilsTest.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Programme.h"
#include "Questions.h"
#include "SousPageMarges.h"
#include "SousPagePapier.h"

#include <QLabel>
#include <QTest>

namespace {

QString cleCourante(const ListePapier *liste)
{
    return liste->currentItem() ? liste->currentItem()->data(0, Qt::UserRole).toString() : QString();
}

QString dessinVisible(const SousPagePapier *papier)
{
    QStringList visibles;
    for (const char *nom : {"FJaquette", "FEtiquette", "FDVD", "FEtiquetVHS", "FJaquette2", "FLivret", "FPochette"})
        if (!papier->dessin(QLatin1String(nom))->isHidden())
            visibles << QLatin1String(nom);
    return visibles.join(' ');
}

} // namespace

class TestImpression : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void choixAuDemarrage_data();
    void choixAuDemarrage();
    void changerDeCategorieEtDeReference();
    void variantesDeFeuille();
    void sousPageStockee_data();
    void sousPageStockee();
    void basculeDeSousPage();
    void restaurationDesMarges_data();
    void restaurationDesMarges();
    void clicSurUneMarge();
    void dessinsEnProportion();
    void textesEtApparence();
    void commandesDeLaFenetrePrincipale();

private:
    std::unique_ptr<Impression> nouvellePage();
    Reglages &r() { return m_programme->reglages(); }
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<Programme> m_programme;
};

void TestImpression::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    Partage::Reinitialiser();
    const DossierProgramme dossier(m_env->dossierProgramme());
    DeclarationLibelles::ChargerLibelles(dossier);
    m_programme = std::make_unique<Programme>(dossier, std::make_unique<Reglages>(Reglages::fichierDe("Cinelarix")));
    // A 12000 x 7200 twips page area.
    Partage::DefinirTailleZone("12000-7200");
}

void TestImpression::cleanup()
{
    m_programme.reset();
    m_env.reset();
}

std::unique_ptr<Impression> TestImpression::nouvellePage()
{
    auto page = std::make_unique<Impression>(*m_programme);
    page->resize(800, 480);
    page->show();
    return page;
}

void TestImpression::choixAuDemarrage_data()
{
    QTest::addColumn<QString>("categorie");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<int>("rangCategorie");
    QTest::addColumn<QString>("choisie");
    QTest::addColumn<QString>("dessin");
    QTest::newRow("premier démarrage") << QString() << QString() << 0 << "A5014"
                                       << "FJaquette";
    QTest::newRow("référence hors de sa catégorie") << "3"
                                                    << "A5014" << 2 << "A5070"
                                                    << "FEtiquetVHS";
    QTest::newRow("catégorie 9") << "9"
                                 << "A5070" << 0 << "A5014"
                                 << "FJaquette";
    QTest::newRow("catégorie illisible") << "x"
                                         << "A5048" << 0 << "A5048"
                                         << "FEtiquette";
    QTest::newRow("livret") << "4"
                            << "A5062" << 3 << "A5062"
                            << "FJaquette2";
}

void TestImpression::choixAuDemarrage()
{
    QFETCH(QString, categorie);
    QFETCH(QString, reference);
    QFETCH(int, rangCategorie);
    QFETCH(QString, choisie);
    QFETCH(QString, dessin);
    if (!categorie.isNull())
        r().ecrire("Settings", "ChoixCateg", categorie);
    if (!reference.isNull())
        r().ecrire("Settings", "ChoixPaper", reference);
    const auto page = nouvellePage();
    SousPagePapier *papier = page->Papier();
    QCOMPARE(papier->LImp()->currentIndex().row(), rangCategorie);
    QCOMPARE(papier->LImp()->Tag(), rangCategorie);
    QCOMPARE(cleCourante(papier->LMicroApp()), choisie);
    QCOMPARE(papier->LMicroApp()->Tag(), papier->LMicroApp()->currentIndex().row());
    QCOMPARE(r().lire("Settings", "ChoixCateg"), QString::number(rangCategorie + 1));
    QCOMPARE(r().lire("Settings", "ChoixPaper"), choisie);
    QCOMPARE(dessinVisible(papier), dessin);
}

void TestImpression::changerDeCategorieEtDeReference()
{
    const auto page = nouvellePage();
    SousPagePapier *papier = page->Papier();
    papier->LImp()->setCurrentItem(papier->LImp()->topLevelItem(1));
    QCOMPARE(cleCourante(papier->LMicroApp()), "A5085");
    QCOMPARE(r().lire("Settings", "ChoixPaper"), "A5085");
    QCOMPARE(r().lire("Settings", "ChoixCateg"), "2");
    QCOMPARE(papier->LImp()->Tag(), 1);
    QCOMPARE(papier->LMicroApp()->Tag(), 0);
    QCOMPARE(dessinVisible(papier), "FDVD");
    QVERIFY(!papier->dessin("FDVD")->numero("NumDVD(1)")->isHidden());
    // The already marked item chosen again stays marked.
    papier->LMicroApp()->setCurrentItem(papier->LMicroApp()->topLevelItem(0));
    QCOMPARE(papier->LMicroApp()->Tag(), 0);
    // A5059 is a single product: no page-number panel.
    papier->LMicroApp()->setCurrentItem(papier->LMicroApp()->topLevelItem(1));
    QCOMPARE(dessinVisible(papier), "FDVD");
    QVERIFY(papier->dessin("FDVD")->numero("NumDVD(1)")->isHidden());
    QCOMPARE(papier->LMicroApp()->Tag(), 1);

    // Small hub holes for the large labels, standard ones otherwise.
    papier->LImp()->setCurrentItem(papier->LImp()->topLevelItem(0));
    CadreDessin *cd = papier->dessin("FEtiquette");
    const struct {
        int rang;
        bool petits;
    } etiquettes[] = {{5, true}, {2, false}, {6, true}};
    for (const auto &e : etiquettes) {
        papier->LMicroApp()->setCurrentItem(papier->LMicroApp()->topLevelItem(e.rang));
        QCOMPARE(dessinVisible(papier), "FEtiquette");
        QCOMPARE(cd->formeVisible("XXL(0)"), e.petits);
        QCOMPARE(cd->formeVisible("CD(1)"), !e.petits);
        QVERIFY(!cd->formeVisible("Label1(1)"));
        QVERIFY(cd->numero("NumDVD(0)")->isHidden());
    }
}

void TestImpression::variantesDeFeuille()
{
    r().ecrire("Settings", "ChoixCateg", "2");
    r().ecrire("Settings", "ChoixPaper", "A5085");
    r().ecrire("DVD", "EtiquetteDVD", "False");
    const auto page = nouvellePage();
    SousPagePapier *papier = page->Papier();
    CadreDessin *cd = papier->dessin("FEtiquette");
    QCOMPARE(dessinVisible(papier), "FEtiquette");
    // From the photo jacket back to the combined sheet: only its label drawing stays.
    papier->LMicroApp()->setCurrentItem(papier->LMicroApp()->topLevelItem(1));
    QCOMPARE(dessinVisible(papier), "FDVD");
    papier->LMicroApp()->setCurrentItem(papier->LMicroApp()->topLevelItem(0));
    QCOMPARE(dessinVisible(papier), "FEtiquette");
    QVERIFY(cd->formeVisible("Label1(1)"));
    QVERIFY(cd->formeVisible("XXL(1)"));
    BoutonVariante *un = cd->numero("NumDVD(0)");
    QVERIFY(!un->isHidden());
    QCOMPARE(un->text(), "1/2");

    QEnterEvent entree(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(un, &entree);
    QVERIFY(un->survole());
    QEvent sortie(QEvent::Leave);
    QApplication::sendEvent(un, &sortie);
    QVERIFY(!un->survole());

    QTest::mouseClick(un, Qt::LeftButton);
    QCOMPARE(r().lire("DVD", "EtiquetteDVD"), "True");
    QCOMPARE(dessinVisible(papier), "FDVD");
    QTest::mouseClick(papier->dessin("FDVD")->numero("NumDVD(1)"), Qt::LeftButton);
    QCOMPARE(r().lire("DVD", "EtiquetteDVD"), "False");
    QCOMPARE(dessinVisible(papier), "FEtiquette");

    papier->LImp()->setCurrentItem(papier->LImp()->topLevelItem(3));
    QCOMPARE(dessinVisible(papier), "FJaquette2");
    QTest::mouseClick(papier->dessin("FJaquette2")->numero("NumLivret(1)"), Qt::LeftButton);
    QCOMPARE(r().lire("DVD", "EtiquetteDVDLivret"), "False");
    QCOMPARE(dessinVisible(papier), "FLivret");
    QTest::mouseClick(papier->dessin("FLivret")->numero("NumLivret(0)"), Qt::LeftButton);
    QCOMPARE(r().lire("DVD", "EtiquetteDVDLivret"), "True");
    QCOMPARE(dessinVisible(papier), "FJaquette2");
}

void TestImpression::sousPageStockee_data()
{
    QTest::addColumn<QString>("stockee");
    QTest::addColumn<int>("montree");
    QTest::newRow("aucune") << QString() << 0;
    QTest::newRow("3") << "3" << 3;
    QTest::newRow("4") << "4" << 4;
    QTest::newRow("hors limites") << "7" << 0;
    QTest::newRow("négative") << "-1" << 0;
    QTest::newRow("illisible") << "abc" << 0;
}

void TestImpression::sousPageStockee()
{
    QFETCH(QString, stockee);
    QFETCH(int, montree);
    if (!stockee.isNull())
        r().ecrire("Settings", "Impression", stockee);
    const auto page = nouvellePage();
    QCOMPARE(page->SousPageCourante(), montree);
    for (int n = 0; n < 5; ++n)
        QCOMPARE(page->Frames(n)->isVisible(), n == montree);
    QCOMPARE(page->Place(QStringLiteral("Frames(%1)").arg(montree)).gauche, 200);
    QCOMPARE(r().lire("Settings", "Impression"), QString::number(montree));
}

void TestImpression::basculeDeSousPage()
{
    auto page = nouvellePage();
    QWidget *imprimer = page->findChild<QWidget *>("Impr2");
    Panneau3D *legende = page->findChild<Panneau3D *>("TPapier");
    QVERIFY(imprimer && legende);
    QVERIFY(!imprimer->isEnabled());
    page->BoutonIMP(1);
    QCOMPARE(page->SousPageCourante(), 1);
    QVERIFY(imprimer->isEnabled());
    QCOMPARE(legende->Caption(), "Jaquettes pour Boitiers CD");
    QVERIFY(page->findChild<QWidget *>("VCD")->isVisible());
    QVERIFY(!page->findChild<QWidget *>("DVD")->isVisible());
    // The same sub-page again does not set the designer up again.
    r().ecrire("Settings", "ChoixPaper", "A5088");
    page->BoutonIMP(1);
    QCOMPARE(legende->Caption(), "Jaquettes pour Boitiers CD");
    page->BoutonIMP(0);
    QVERIFY(!imprimer->isEnabled());
    QVERIFY(page->Frames(0)->isVisible() && !page->Frames(1)->isVisible());
    QCOMPARE(page->Place("Frames(1)").gauche, page->screen()->size().width() * 15);
    r().ecrire("Settings", "ChoixPaper", "A5059");
    r().ecrire("DVD", "DvdVhs", "1");
    page->BoutonIMP(1);
    QVERIFY(imprimer->isEnabled());
    QCOMPARE(legende->Caption(), "Jaquettes pour boitiers DVD Photo");
    // The jacket of a VHS box, placed and centred by the layout.
    QVERIFY(page->findChild<QWidget *>("DVD")->isVisible());
    QVERIFY(!page->findChild<QWidget *>("VCD")->isVisible());
    QCOMPARE(page->Place("DVD"), (Emplacement{240, 120, 9306, 6065}));
    page->DvdVhs_Click(0);
    QCOMPARE(r().lire("DVD", "DvdVhs"), "0");
    QCOMPARE(page->Place("DVD").largeur, 8874);
    page->BoutonIMP(9);
    QCOMPARE(page->SousPageCourante(), 1);

    // A restart shows the sub-page last shown.
    page.reset();
    page = nouvellePage();
    QCOMPARE(page->SousPageCourante(), 1);
    QVERIFY(page->Frames(1)->isVisible());
}

void TestImpression::restaurationDesMarges_data()
{
    QTest::addColumn<QString>("stockee");
    QTest::addColumn<QString>("choisi");
    QTest::addColumn<QString>("ecrite");
    QTest::addColumn<qint64>("valeur");
    QTest::newRow("absente") << QString() << "+0"
                             << "+0" << qint64(0);
    QTest::newRow("-0") << "-0"
                        << "+0"
                        << "+0" << qint64(0);
    QTest::newRow("+5") << "+5"
                        << "+5"
                        << "+5" << qint64(5);
    QTest::newRow("+12 hors limites") << "+12"
                                      << ""
                                      << "+12" << qint64(0);
    QTest::newRow("abc") << "abc"
                         << "+0"
                         << "+0" << qint64(0);
    QTest::newRow("-7") << "-7"
                        << "-7"
                        << "-7" << qint64(-7);
    QTest::newRow("3 sans signe") << "3"
                                  << "+3"
                                  << "+3" << qint64(3);
}

void TestImpression::restaurationDesMarges()
{
    QFETCH(QString, stockee);
    QFETCH(QString, choisi);
    QFETCH(QString, ecrite);
    QFETCH(qint64, valeur);
    if (!stockee.isNull())
        r().ecrire("PrintMarge", "MargeLeft", stockee);
    r().ecrire("PrintMarge", "MargeTop", "-2");
    r().ecrire("Settings", "Impression", "3");
    const auto page = nouvellePage();
    SousPageMarges *marges = page->Marges();
    QCOMPARE(marges->choix(SousPageMarges::Horizontal), choisi);
    QCOMPARE(r().lire("PrintMarge", "MargeLeft"), ecrite);
    QCOMPARE(marges->choix(SousPageMarges::Vertical), "-2");
    int coches = 0;
    for (QAbstractButton *b : marges->findChildren<QAbstractButton *>())
        if (b->isChecked()) {
            ++coches;
            QVERIFY(b->objectName().startsWith("MVert") || b->text() == choisi);
        }
    QCOMPARE(coches, choisi.isEmpty() ? 1 : 2);
    // The preview sheet moves by one seventh of the bar's thickness per millimetre.
    const qint64 pas = page->Place("SG(2)").largeur / 7;
    QCOMPARE(marges->feuille().gauche, page->Place("SG(3)").droite() + 5 + valeur * pas);
    QCOMPARE(marges->feuille().haut, page->Place("ST(3)").bas() - 2 * (page->Place("ST(2)").hauteur / 7));
}

void TestImpression::clicSurUneMarge()
{
    r().ecrire("PrintMarge", "MargeLeft", "+4");
    r().ecrire("Settings", "Impression", "3");
    const auto page = nouvellePage();
    SousPageMarges *marges = page->Marges();
    const Emplacement avant = marges->feuille();
    QCOMPARE(avant, (Emplacement{6434 + 4 * 27, 346, 4235, 5693}));
    QAbstractButton *moinsTrois = page->findChild<QAbstractButton *>("MVertN(3)");
    QCOMPARE(moinsTrois->accessibleName(), "Marges Verticales -3");
    QTest::mouseClick(moinsTrois, Qt::LeftButton);
    QCOMPARE(r().lire("PrintMarge", "MargeTop"), "-3");
    QCOMPARE(r().lire("PrintMarge", "MargeLeft"), "+4");
    QVERIFY(moinsTrois->isChecked());
    QVERIFY(!page->findChild<QAbstractButton *>("MVertP(0)")->isChecked());
    QVERIFY(page->findChild<QAbstractButton *>("MHorP(4)")->isChecked());
    QCOMPARE(marges->feuille(), (Emplacement{avant.gauche, 346 - 3 * 26, 4235, 5693}));
    // A screen reader's "Toggle" chooses as a click does; the chosen one stays chosen.
    QAbstractButton *plusDeux = page->findChild<QAbstractButton *>("MVertP(2)");
    const auto basculer = [](QAbstractButton *b) { ActionAccessible(b, QAccessibleActionInterface::toggleAction()); };
    basculer(plusDeux);
    QCOMPARE(r().lire("PrintMarge", "MargeTop"), "+2");
    QVERIFY(plusDeux->isChecked());
    QVERIFY(!moinsTrois->isChecked());
    basculer(plusDeux);
    QVERIFY(plusDeux->isChecked());
    QCOMPARE(marges->choix(SousPageMarges::Vertical), "+2");
    basculer(moinsTrois);
    QCOMPARE(r().lire("PrintMarge", "MargeTop"), "-3");
    // A larger page: the sheet keeps its offset inside the larger bars.
    Partage::DefinirTailleZone("16000-9000");
    page->resize(1000, 560);
    QCOMPARE(marges->feuille().haut, page->Place("ST(3)").bas() - 3 * (page->Place("ST(2)").hauteur / 7));
    QCOMPARE(marges->feuille().gauche, page->Place("SG(3)").droite() + 5 + 4 * (page->Place("SG(2)").largeur / 7));
    // Each show brings back what the settings hold.
    page->hide();
    r().ecrire("PrintMarge", "MargeTop", "+6");
    page->show();
    QCOMPARE(marges->choix(SousPageMarges::Vertical), "+6");
    QVERIFY(!moinsTrois->isChecked());
}

void TestImpression::dessinsEnProportion()
{
    const auto page = nouvellePage();
    SousPagePapier *papier = page->Papier();
    for (const char *zone : {"12000-7200", "28000-9000", "9000-14000"}) {
        Partage::DefinirTailleZone(zone);
        page->resize(page->width() + 1, page->height());
        const Emplacement cadre = page->Place("SSFrame2");
        QVERIFY2(qAbs(double(cadre.largeur) / cadre.hauteur - 4575.0 / 6015) < 0.01, zone);
        for (int i = 0; i < papier->LImp()->topLevelItemCount(); ++i) {
            papier->LImp()->setCurrentItem(papier->LImp()->topLevelItem(i));
            for (int j = 0; j < papier->LMicroApp()->topLevelItemCount(); ++j) {
                papier->LMicroApp()->setCurrentItem(papier->LMicroApp()->topLevelItem(j));
                const QString nom = dessinVisible(papier);
                QVERIFY2(!nom.contains(' ') && !nom.isEmpty(), qPrintable(nom));
                const CadreDessin *d = papier->dessin(nom);
                QCOMPARE(d->size(), papier->findChild<QWidget *>("CadreMarges")->size());
            }
        }
    }
}

void TestImpression::textesEtApparence()
{
    QPixmap bande(4, 4);
    bande.fill(Qt::red);
    Apparence::DefinirImageTube(bande);
    QPixmap fond(4, 4);
    fond.fill(Qt::green);
    Apparence::DefinirFondCourant(fond);
    const auto page = nouvellePage();
    auto caption = [&page](const char *nom) { return page->findChild<Panneau3D *>(nom)->Caption(); };
    QCOMPARE(caption("TitreListePapier"), " Liste des types de papier");
    QCOMPARE(caption("TitrePapier"), "Référence   Description du produit");
    QCOMPARE(caption("TitreMarges1"), "Marges Horizontales");
    QCOMPARE(caption("TitreMarges2"), "Marges Verticales");
    QCOMPARE(caption("Titre"), "  Sélection des colonnes");
    QVERIFY(page->findChild<QLabel *>("Label13")->text().startsWith("Le paramétrage des marges (en mm) décale  l'"));
    QCOMPARE(page->findChild<QLabel *>("L(2)")->text(), "Analyse en cours ..");
    QCOMPARE(page->Papier()->LImp()->accessibleName(), "Liste des types de papier");
    QCOMPARE(page->Papier()->LMicroApp()->headerItem()->text(0), "Référence   Description du produit");
    for (const char *nom : {"TitreListePapier", "TitrePapier", "TitreMarges1", "TitreMarges2", "Titre"})
        QCOMPARE(page->findChild<Panneau3D *>(nom)->PictureBackground().cacheKey(), bande.cacheKey());
    QCOMPARE(page->findChild<Panneau3D *>("FondCh")->PictureBackground().cacheKey(), fond.cacheKey());
    QCOMPARE(page->fondCentre()->PictureBackground().cacheKey(), fond.cacheKey());
    // A new strip picture reaches the strips through the page protocol.
    QPixmap autre(4, 4);
    autre.fill(Qt::blue);
    Apparence::DefinirImageTube(autre);
    page->modifierSkins();
    QCOMPARE(page->findChild<Panneau3D *>("TitrePapier")->PictureBackground().cacheKey(), autre.cacheKey());
}

void TestImpression::commandesDeLaFenetrePrincipale()
{
    r().ecrire("Tris", "Tri", "ED:0");
    auto fabrique = [](int n, Programme &programme, QWidget *parent) -> Page * {
        return n == 4 ? new Impression(programme, parent) : nullptr;
    };
    for (int demarrage = 0; demarrage < 2; ++demarrage) {
        FrmMain fenetre(*m_programme, fabrique);
        mMain::InstallerQuestion(*m_programme, &fenetre, [] {});
        QVERIFY(fenetre.Charger(ListesApparence{}));
        auto *page = qobject_cast<Impression *>(fenetre.page(4));
        if (demarrage == 1) {
            // The view "A:4" replayed at start shows no page of its own; "ED:0" opens the
            // printing page on the sub-page last used.
            QVERIFY(fenetre.ExecuterCommande("ED:0"));
            QVERIFY(page->isVisible());
            QCOMPARE(page->SousPageCourante(), 3);
            QVERIFY(page->Frames(3)->isVisible());
            break;
        }
        QVERIFY(page->isVisible());
        QCOMPARE(page->SousPageCourante(), 0);
        QVERIFY(fenetre.ExecuterCommande("I:3"));
        QCOMPARE(page->SousPageCourante(), 3);
        QCOMPARE(r().lire("Tris", "Tri"), "A:4");
        // The page stands above the printing sub-toolbar.
        QCOMPARE(page->fondCentre()->height() * 15, Partage::LireTailleZone({}).hauteur - 495);
        fenetre.AccepterFermeture();
    }
}

QTEST_MAIN(TestImpression)
#include "tst_impression.moc"
