#include "ActionsAccessibles.h"
#include "AjustementPhoto.h"
#include "ControlesMaquettes.h"
#include "DesignerJaquettes.h"
#include "EtiquettesK7.h"
#include "OutilsDesigner.h"
#include "OutilsImpression.h"
#include "SousPageCouleurs.h"
#include "Vb.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <sys/stat.h>

namespace {

const char *const kValeursDvd[] = {"Dataa(0)", "Comb(1)", "Dataa(4)", "Dataa(3)",
                                   "Dataa(1)", "Comb(0)", "Dataa(5)", "Dataa(2)"};
const char *const kValeursCd[] = {"Dataa(8)", "Comb(3)", "Dataa(11)", "Dataa(10)",
                                  "Dataa(9)", "Comb(2)", "Dataa(6)",  "Dataa(7)"};

QString texte(const Impression &page, const char *nom) { return page.findChild<TexteMaquette *>(nom)->texte(); }

Partage::FicheFilm filmComplet()
{
    Partage::FicheFilm f;
    f.Titre = "ABC";
    f.Realisateurs = "Gérard Oury";
    f.Acteurs = "Bourvil, Louis de Funès";
    f.Duree = "132";
    f.Genres = "Comédie";
    f.Annee = "1966";
    f.Pays = "France";
    f.Histoire = "Trois parachutistes & un chef d'orchestre.";
    f.Distributeurs = "Gaumont";
    return f;
}

} // namespace

class TestDesigner : public QObject {
    Q_OBJECT
private slots:
    void init() { m_banc = std::make_unique<BancDesigner>(); }
    void cleanup()
    {
        DefinirChoixCouleur({});
        m_banc.reset();
    }
    void remplissage_data();
    void remplissage();
    void couvertureIllisible_data();
    void couvertureIllisible();
    void couvertureAjustee();
    void basculesDvdVhsEtRectoVerso();
    void photoSansSecondeImage();
    void couleursEtPolices();
    void tailleSeulementPourLesEtiquettes();

private:
    std::unique_ptr<BancDesigner> m_banc;
};

void TestDesigner::remplissage_data()
{
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("tranche");
    QTest::addColumn<bool>("editeurVide");
    QTest::newRow("trois lettres") << "ABC"
                                   << "\rA\rB\rC" << false;
    QTest::newRow("titre vide, éditeur vide") << ""
                                              << "" << true;
}

void TestDesigner::remplissage()
{
    QFETCH(QString, titre);
    QFETCH(QString, tranche);
    QFETCH(bool, editeurVide);
    Partage::FicheFilm film = filmComplet();
    film.Titre = titre;
    if (editeurVide)
        film.Distributeurs = Partage::PointsVides();
    Partage::DefinirFilmCourant(film);
    const auto page = m_banc->page("1", "A5014");
    for (const char *spine : {"TitreDVD", "TitreVCD(0)", "TitreVCD(1)"})
        QCOMPARE(texte(*page, spine), tranche);
    const QStringList valeurs = {film.Realisateurs, film.Acteurs, film.Duree,    film.Genres,
                                 film.Annee,        film.Pays,    film.Histoire, editeurVide ? QString() : "Gaumont"};
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(texte(*page, kValeursDvd[i]), valeurs[i]);
        QCOMPARE(texte(*page, kValeursCd[i]), valeurs[i]);
    }
    // Only the empty-value marker goes back into the shared film, emptied.
    QCOMPARE(Partage::FilmCourant().Distributeurs, valeurs[7]);
    QCOMPARE(Partage::FilmCourant().Histoire, film.Histoire);
    QCOMPARE(page->findChild<TexteMaquette *>("Lib(7)")->texte(), "Editeur");
    QCOMPARE(page->findChild<TexteMaquette *>("Dataa(0)")->accessibleName(), "Réalisateur(s) : Gérard Oury");
}

void TestDesigner::couvertureIllisible_data()
{
    QTest::addColumn<QString>("genre");
    QTest::newRow("absente") << "absente";
    QTest::newRow("dossier") << "dossier";
    QTest::newRow("pas une image") << "texte";
    QTest::newRow("tube nommé") << "fifo";
}

void TestDesigner::couvertureIllisible()
{
    QFETCH(QString, genre);
    const QString chemin = m_banc->env().racine() + "/couverture.jpg";
    if (genre == "dossier")
        QDir().mkpath(chemin);
    if (genre == "texte") {
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("pas une image");
    }
    if (genre == "fifo")
        QCOMPARE(mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
    Partage::FicheFilm film = filmComplet();
    film.Photo1 = chemin;
    film.Photo2 = "autre.jpg";
    Partage::DefinirFilmCourant(film);
    const auto page = m_banc->page("1", "A5014");
    QVERIFY(page->Jaquettes()->Photo().vide());
    QCOMPARE(Partage::FilmCourant().Photo1, QString());
    QCOMPARE(Partage::FilmCourant().Photo2, "autre.jpg");
    for (const char *image : {"Photo", "PhotoVcd", "Photo1(0)"}) {
        QCOMPARE(page->Place(image).largeur, 0);
        QCOMPARE(page->Place(image).hauteur, 0);
    }
}

void TestDesigner::couvertureAjustee()
{
    Partage::FicheFilm film = filmComplet();
    film.Photo1 = m_banc->couverture("large.png", QSize(600, 200));
    Partage::DefinirFilmCourant(film);
    const auto page = m_banc->page("2", "A5085");
    const QSize naturelle = TailleNaturelleTwips(QSize(600, 200));
    for (const auto &[cadre, image] :
         {std::pair{"droit", "Photo"}, std::pair{"CacheDroit", "PhotoVcd"}, std::pair{"Shape(0)", "Photo1(0)"}}) {
        const Emplacement f = page->Place(cadre);
        const RectTwips r = ReafficherPhoto({double(f.gauche), double(f.haut), double(f.largeur), double(f.hauteur)},
                                            naturelle.width(), naturelle.height(), kAjustementImpression);
        QCOMPARE(page->Place(image), (Emplacement{ArrondiBancaire(r.gauche), ArrondiBancaire(r.haut),
                                                  ArrondiBancaire(r.largeur), ArrondiBancaire(r.hauteur)}));
        QVERIFY(page->Place(image).largeur > 0);
    }
    QCOMPARE(Partage::FilmCourant().Photo1, film.Photo1);
}

void TestDesigner::basculesDvdVhsEtRectoVerso()
{
    const auto page = m_banc->page("2", "A5085");
    auto *dividi = page->findChild<QAbstractButton *>("Dividi");
    auto *rectoverso = page->findChild<QAbstractButton *>("Rectoverso");
    QVERIFY(dividi->isVisible() && rectoverso->isVisible());
    QCOMPARE(dividi->accessibleName(), "Boîtier DVD");
    auto rapport = [&page](const char *nom) { return double(page->Place(nom).largeur) / page->Place("DVD").hauteur; };
    QVERIFY(qAbs(rapport("DVD") - 9855.0 / 6735) < 0.002);

    QTest::mouseClick(dividi, Qt::LeftButton);
    QCOMPARE(m_banc->r().lire("DVD", "DvdVhs"), "1");
    QVERIFY(page->Vhs());
    QCOMPARE(dividi->accessibleName(), "Boîtier VHS");
    QVERIFY(qAbs(rapport("DVD") - 10335.0 / 6735) < 0.002);
    QVERIFY(qAbs(double(page->Place("Centre").largeur) / page->Place("Centre").hauteur - 975.0 / 6735) < 0.002);
    const Emplacement dvd = page->Place("DVD"), centre = page->Place("Centre");
    QCOMPARE(page->Place("droit").gauche, centre.droite());
    QCOMPARE(page->Place("droit").largeur, (dvd.largeur - centre.largeur) / 2);
    QTest::mouseClick(dividi, Qt::LeftButton);
    QCOMPARE(m_banc->r().lire("DVD", "DvdVhs"), "0");
    QVERIFY(!page->Vhs());

    // Front only: no caption, value, spine title or outline; the front covers the panel.
    QTest::mouseClick(rectoverso, Qt::LeftButton);
    QCOMPARE(m_banc->r().lire("DVD", "RectoVerso"), "-1");
    QCOMPARE(rectoverso->accessibleName(), "Face seule");
    for (const char *nom : {"Lib(0)", "Lib(7)", "Dataa(0)", "Comb(1)", "TitreDVD", "Centre"})
        QVERIFY2(page->findChild<QWidget *>(nom)->isHidden(), nom);
    QCOMPARE(page->Place("droit").gauche, 0);
    QCOMPARE(page->Place("droit").largeur, page->Place("DVD").largeur);
    QTest::mouseClick(rectoverso, Qt::LeftButton);
    QCOMPARE(m_banc->r().lire("DVD", "RectoVerso"), "0");
    for (const char *nom : {"Lib(0)", "Dataa(0)", "TitreDVD", "Centre"})
        QVERIFY2(page->findChild<QWidget *>(nom)->isVisible(), nom);
}

void TestDesigner::photoSansSecondeImage()
{
    Partage::FicheFilm film = filmComplet();
    film.Photo1 = m_banc->couverture("recto.png", QSize(300, 420));
    Partage::DefinirFilmCourant(film);
    const auto page = m_banc->page("3", "A5070");
    DesignerJaquettes *j = page->Jaquettes();
    QCOMPARE(j->TagImgRecto(), "Photo N° 01");
    QVERIFY(!j->Photo().vide());
    auto *bascule = page->findChild<QAbstractButton *>("ImgRecto");
    QTest::mouseClick(bascule, Qt::LeftButton);
    QCOMPARE(j->TagImgRecto(), "Photo N° 02");
    QVERIFY(j->Photo().vide());
    QCOMPARE(page->Place("Photo1(0)").largeur, 0);
    QCOMPARE(page->Place("Photo1(0)").hauteur, 0);
    QVERIFY(page->findChild<ImageMaquette *>("Photo")->image().isNull());
    QTest::mouseClick(bascule, Qt::LeftButton);
    QCOMPARE(j->TagImgRecto(), "Photo N° 01");
    QVERIFY(!page->findChild<ImageMaquette *>("PhotoVcd")->image().isNull());
    QVERIFY(page->Place("Photo1(0)").largeur > 0);
}

void TestDesigner::couleursEtPolices()
{
    QStringList titres;
    QList<QColor> reponses;
    DefinirChoixCouleur([&](const QColor &initiale, const QString &titre, QWidget *) {
        titres << titre;
        return reponses.isEmpty() ? initiale : reponses.takeFirst();
    });
    const auto page = m_banc->page("2", "A5085");
    SousPageCouleurs *c = page->Couleurs();
    QCOMPARE(c->Marque(), 0);
    auto *titreDvd = page->findChild<TexteMaquette *>("TitreDVD");
    auto *valeur = page->findChild<TexteMaquette *>("Dataa(0)");
    auto exemple = [&page](int i) { return page->findChild<QAbstractButton *>(QStringLiteral("Texemple(%1)").arg(i)); };

    reponses = {QColor(Qt::red)};
    QTest::mouseClick(exemple(0), Qt::LeftButton);
    QCOMPARE(titres.takeLast(), "Selectionner la couleur des titres");
    QCOMPARE(m_banc->r().lire("ConfigImp", "Titre"), "255");
    QCOMPARE(titreDvd->couleur(), QColor(Qt::red));

    QTest::mouseClick(page->findChild<QAbstractButton *>("BColor(2)"), Qt::LeftButton);
    QCOMPARE(c->Marque(), 2);
    QCOMPARE(m_banc->r().lire("ConfigImp", "Index"), "2");
    reponses = {QColor(Qt::blue)};
    QTest::mouseClick(exemple(2), Qt::LeftButton);
    QCOMPARE(titres.takeLast(), "Selectionner la couleur des textes");
    QCOMPARE(m_banc->r().lire("ConfigImp", "Texte"), "16711680");
    QCOMPARE(valeur->couleur(), QColor(Qt::blue));
    // A cancelled dialog gives back the colour it started from.
    QTest::mouseClick(exemple(2), Qt::LeftButton);
    QCOMPARE(m_banc->r().lire("ConfigImp", "Texte"), "16711680");
    QCOMPARE(valeur->couleur(), QColor(Qt::blue));

    // A strip other than the chosen one opens the background's dialog.
    reponses = {QColor(0, 255, 0)};
    QTest::mouseClick(exemple(3), Qt::LeftButton);
    QCOMPARE(titres.takeLast(), "Selectionner la couleur de fond");
    QCOMPARE(m_banc->r().lire("ConfigImp", "Fond"), "65280");
    QCOMPARE(m_banc->r().lire("ConfigImp", "Label"), QString());
    QCOMPARE(static_cast<PanneauMaquette *>(page->Jaquettes()->Jaquette())->couleur(), QColor(0, 255, 0));

    auto *gras = page->findChild<QCheckBox *>("GGras");
    QCOMPARE(gras->text(), "Gras");
    QTest::mouseClick(gras, Qt::LeftButton);
    QCOMPARE(m_banc->r().lire("ConfigImp", "GDataa"), "-1");
    QVERIFY(valeur->police().bold());
    QVERIFY(!titreDvd->police().bold());
    // Ticked by a screen reader, a box applies as well.
    auto *italique = page->findChild<QCheckBox *>("IItalic");
    ActionAccessible(italique, QAccessibleActionInterface::toggleAction());
    QVERIFY(italique->isChecked());
    QVERIFY(valeur->police().italic());
    // Choosing the title sample shows its own flags.
    QTest::mouseClick(page->findChild<QAbstractButton *>("BColor(0)"), Qt::LeftButton);
    QVERIFY(!gras->isChecked());

    QComboBox *polices = c->ListeColor(0);
    const int serif = polices->findText("DejaVu Serif");
    QVERIFY(serif >= 0);
    polices->setCurrentIndex(serif);
    emit polices->activated(serif);
    QCOMPARE(m_banc->r().lire("ConfigImp", "Police"), "DejaVu Serif");
    QCOMPARE(valeur->police().family(), "DejaVu Serif");
    QCOMPARE(page->findChild<TexteMaquette *>("Lib(8)")->police().family(), "DejaVu Serif");
    QCOMPARE(page->EtiquettesCassette()->Ligne(0)->font().family(), "DejaVu Serif");
    QVERIFY(valeur->isVisible());
}

void TestDesigner::tailleSeulementPourLesEtiquettes()
{
    m_banc->r().ecrire("Etiquettes", "NumEtiquette", "7");
    const auto page = m_banc->page("3", "A5070");
    QComboBox *tailles = page->Couleurs()->ListeColor(1);
    QCOMPARE(tailles->currentText(), "08");
    const int i = tailles->findText("24");
    tailles->setCurrentIndex(i);
    emit tailles->activated(i);
    QCOMPARE(m_banc->r().lire("ConfigImp", "Taille"), "24");
    QCOMPARE(page->EtiquettesCassette()->Ligne(0)->font().pointSize(), 24);
    QCOMPARE(page->findChild<QWidget *>("Texemple(1)")->font().pointSize(), 24);
    QCOMPARE(page->findChild<TexteMaquette *>("Dataa(0)")->police().pointSizeF(), 8.25);
    QCOMPARE(page->findChild<TexteMaquette *>("Lib(0)")->police().pointSizeF(), 9.75);
    QVERIFY(page->findChild<QWidget *>("Texemple(0)")->font().pointSize() != 24);
    // A spine label takes at most 20 points.
    page->EtiquettesCassette()->Cadre_Click(1);
    QCOMPARE(page->EtiquettesCassette()->Ligne(0)->font().pointSize(), 20);
}

QTEST_MAIN(TestDesigner)
#include "tst_designer.moc"
