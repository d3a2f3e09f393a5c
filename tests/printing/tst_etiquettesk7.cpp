#include "ActionsAccessibles.h"
#include "Base.h"
#include "ControlesMaquettes.h"
#include "DesignerJaquettes.h"
#include "DispositionEtiquettes.h"
#include "EtiquettesK7.h"
#include "OutilsDesigner.h"
#include "OutilsImpression.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

QStringList textesDesLignes(const EtiquettesK7 *k7)
{
    QStringList textes;
    for (int i = 0; i < k7->NombreLignes(); ++i)
        textes << k7->Ligne(i)->text();
    return textes;
}

} // namespace

class TestEtiquettesK7 : public QObject {
    Q_OBJECT
private slots:
    void init() { m_banc = std::make_unique<BancDesigner>(); }
    void cleanup() { m_banc.reset(); }
    void cinqLignesParDefaut_data();
    void cinqLignesParDefaut();
    void trancheRevientAUneLigne();
    void listeDesTitres();
    void titresAuPremierAffichage();
    void texteTapeGarde();
    void selectionSurLaPhoto();
    void modeTexteEtBasculeVidentLaSelection();

private:
    std::unique_ptr<Impression> pageImage(int emplacement);
    std::unique_ptr<BancDesigner> m_banc;
};

std::unique_ptr<Impression> TestEtiquettesK7::pageImage(int emplacement)
{
    Partage::FicheFilm film;
    film.Photo1 = m_banc->couverture("couverture.png", QSize(300, 400));
    Partage::DefinirFilmCourant(film);
    m_banc->r().ecrire("Impression", "Etiquette", "1");
    m_banc->r().ecrire("Etiquettes", "NumEtiquette", QString::number(emplacement));
    return m_banc->page("3", "A5070");
}

void TestEtiquettesK7::cinqLignesParDefaut_data()
{
    QTest::addColumn<QString>("moyen");
    QTest::newRow("mouse") << "souris";
    QTest::newRow("Space") << "espace";
    QTest::newRow("screen reader's Toggle") << "lecteur";
}

// The option lays out its lines and is kept, whatever ticked it.
void TestEtiquettesK7::cinqLignesParDefaut()
{
    QFETCH(QString, moyen);
    m_banc->r().ecrire("Etiquettes", "NumEtiquette", "6");
    const auto page = m_banc->page("3", "A5070");
    EtiquettesK7 *k7 = page->EtiquettesCassette();
    QVERIFY(page->findChild<QWidget *>("FondSaisie")->isVisible());
    auto *cinq = page->findChild<QRadioButton *>("NbLigne(4)");
    QVERIFY(cinq->isVisible());
    QCOMPARE(cinq->text(), "5 lignes");
    if (moyen == "souris") {
        QTest::mouseClick(cinq, Qt::LeftButton);
    } else if (moyen == "espace") {
        cinq->setFocus();
        QTest::keyClick(cinq, Qt::Key_Space);
    } else {
        ActionAccessible(cinq, QAccessibleActionInterface::toggleAction());
    }
    QVERIFY(cinq->isChecked());
    QCOMPARE(textesDesLignes(k7), (QStringList{"Ligne  1", "Ligne  2", "Ligne  3", "Ligne  4", "Ligne  5"}));
    QCOMPARE(m_banc->r().lire("Impression", "NbLigne"), "4");
    // Equal gaps above, between and below the lines on the face label's surface.
    const Emplacement surface = page->Place("ShSaisie");
    const qint64 h = page->Place("Saisie(0)").hauteur;
    const QList<qint64> hauts = HautsLignes(surface, h, 4);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(page->Place(QStringLiteral("Saisie(%1)").arg(i)).haut, hauts[i]);
        QVERIFY(k7->Ligne(i)->isVisible());
    }
    QCOMPARE(surface.largeur, kLargeurSurfaceFace);
}

void TestEtiquettesK7::trancheRevientAUneLigne()
{
    m_banc->r().ecrire("Etiquettes", "NumEtiquette", "9");
    m_banc->r().ecrire("Impression", "NbLigne", "3");
    m_banc->r().ecrire("Impression", "Etiquette", "1");
    const auto page = m_banc->page("3", "A5070");
    EtiquettesK7 *k7 = page->EtiquettesCassette();
    QCOMPARE(k7->NombreLignes(), 4);
    auto *cible = page->findChild<QAbstractButton *>("Cadre(2)");
    QCOMPARE(cible->toolTip(), "Sélectionner l'étiquette");
    QTest::mouseClick(cible, Qt::LeftButton);
    QCOMPARE(m_banc->r().lire("Etiquettes", "NumEtiquette"), "2");
    QCOMPARE(k7->NombreLignes(), 1);
    QCOMPARE(m_banc->r().lire("Impression", "NbLigne"), "0");
    QVERIFY(page->findChild<QRadioButton *>("NbLigne(0)")->isChecked());
    QVERIFY(!page->findChild<QRadioButton *>("NbLigne(3)")->isChecked());
    QCOMPARE(page->findChild<FormeMaquette *>("Etiqq(2)")->bordure(), QColor(Qt::red));
    QCOMPARE(page->findChild<FormeMaquette *>("Etiqq(9)")->bordure(), QColor(0x80, 0x80, 0x80));
    QCOMPARE(page->Place("ImSelection"), page->Place("Etiqq(2)"));
    // Back to text: a spine label's surface and only two line counts.
    QTest::mouseClick(page->findChild<QAbstractButton *>("STexte(0)"), Qt::LeftButton);
    QCOMPARE(m_banc->r().lire("Impression", "Etiquette"), "0");
    QCOMPARE(page->Place("ShSaisie").hauteur, kHauteurSurfaceTranche);
    QVERIFY(page->findChild<QRadioButton *>("NbLigne(1)")->isVisible());
    QVERIFY(page->findChild<QRadioButton *>("NbLigne(2)")->isHidden());
}

void TestEtiquettesK7::listeDesTitres()
{
    const QString catalogue = CopierCatalogueVide(m_banc->programme().catalogue());
    QVERIFY(!catalogue.isEmpty());
    {
        Base base = Base::ouvrir(catalogue);
        QVERIFY(base.estOuverte());
        const QStringList titres = {"ZORRO", "Été meurtrier", "alien"};
        for (int i = 0; i < titres.size(); ++i)
            QVERIFY(base.executer("INSERT INTO LFilms (NFilm, TFilm) VALUES (?, ?)", {i + 1, titres[i]}));
        QVERIFY(base.executer("INSERT INTO LFilms (NFilm) VALUES (9)"));
    }
    m_banc->r().ecrire("Etiquettes", "NumEtiquette", "6");
    m_banc->r().ecrire("Impression", "NbLigne", "2");
    const auto page = m_banc->page("3", "A5070");
    EtiquettesK7 *k7 = page->EtiquettesCassette();
    auto *liste = page->findChild<QComboBox *>("ListeF");
    QCOMPARE(liste->count(), 3);
    QCOMPARE(liste->itemText(0), "alien");
    QCOMPARE(liste->itemText(1), "Été meurtrier");
    QCOMPARE(liste->itemText(2), "ZORRO");
    // Filling the list changes no line and stores nothing.
    QCOMPARE(liste->currentIndex(), -1);
    QVERIFY(!m_banc->r().existe("Impression", "Saisie 0"));
    QCOMPARE(textesDesLignes(k7), (QStringList{"Ligne  1", "Ligne  2", "Ligne  3"}));

    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(k7->Ligne(2), &focus);
    QCOMPARE(k7->LigneCourante(), 2);
    emit liste->activated(1);
    QCOMPARE(k7->Ligne(2)->text(), "Été meurtrier");
    QCOMPARE(m_banc->r().lire("Impression", "Saisie 2"), "Été meurtrier");
    QCOMPARE(k7->Ligne(0)->text(), "Ligne  1");
}

// The titles are read when the page is first shown, not when it is made nor when a
// sub-page is chosen before.
void TestEtiquettesK7::titresAuPremierAffichage()
{
    {
        Base base = Base::ouvrir(m_banc->programme().catalogue());
        QVERIFY(base.executer("INSERT INTO LFilms (NFilm, TFilm) VALUES (1, 'Playtime'), (2, 'Alien')"));
    }
    const auto page = m_banc->page("3", "A5070", false);
    auto *liste = page->findChild<QComboBox *>("ListeF");
    page->BoutonIMP(0);
    page->BoutonIMP(1);
    QCOMPARE(liste->count(), 0);
    page->show();
    QCOMPARE(liste->count(), 2);
    QCOMPARE(liste->itemText(0), "Alien");
    QCOMPARE(liste->currentIndex(), -1);
}

void TestEtiquettesK7::texteTapeGarde()
{
    m_banc->r().ecrire("Etiquettes", "NumEtiquette", "6");
    m_banc->r().ecrire("Impression", "NbLigne", "1");
    {
        const auto page = m_banc->page("3", "A5070");
        EtiquettesK7 *k7 = page->EtiquettesCassette();
        k7->Ligne(1)->selectAll();
        QTest::keyClicks(k7->Ligne(1), "Bonjour");
        QCOMPARE(m_banc->r().lire("Impression", "Saisie 1"), "Bonjour");
        // A colour, a slot or a line count lays the lines out again: the typed text stays.
        page->ParametrerCouleurJaquette();
        QCOMPARE(k7->Ligne(1)->text(), "Bonjour");
        QTest::mouseClick(page->findChild<QRadioButton *>("NbLigne(2)"), Qt::LeftButton);
        QCOMPARE(textesDesLignes(k7), (QStringList{"Ligne  1", "Bonjour", "Ligne  3"}));
        QTest::keyClicks(k7->Ligne(0), "X");
        QCOMPARE(m_banc->r().lire("Impression", "Saisie 0"), "Ligne  1X");
    }
    // After a restart too.
    const auto page = m_banc->page("3", "A5070");
    QCOMPARE(textesDesLignes(page->EtiquettesCassette()), (QStringList{"Ligne  1X", "Bonjour", "Ligne  3"}));
}

void TestEtiquettesK7::selectionSurLaPhoto()
{
    const auto page = pageImage(8);
    EtiquettesK7 *k7 = page->EtiquettesCassette();
    auto *photo = page->findChild<QWidget *>("Photo1(0)");
    QVERIFY(photo->isVisible() && photo->width() > 100);
    const QString sel = m_banc->env().dossierProgramme() + "/sel.bmp";
    QVERIFY(!QFileInfo::exists(sel));

    TracerCadre(photo, QPoint(60, 50), QPoint(10, 20));
    const QImage choisie = k7->Selection();
    QVERIFY(!choisie.isNull());
    // The cover's colour, cut from the rendered sheet and stretched back to the selection's size.
    QCOMPARE(choisie.pixelColor(choisie.width() / 2, choisie.height() / 2), QColor(20, 40, 200));
    const Emplacement selection = page->Place("Selection");
    QCOMPARE(selection, (Emplacement{page->Place("Photo1(0)").gauche + 150 + 10,
                                     page->Place("Photo1(0)").haut + 300 + 20, 750 - 30, 450 - 30}));
    QCOMPARE(choisie.size(), EnPixels(selection).size() * 4);
    QVERIFY(QFileInfo::exists(sel));
    QCOMPARE(QImage(sel).size(), choisie.size());
    auto *marque = page->findChild<QWidget *>("SSelection");
    QVERIFY(marque->isVisible());
    QCOMPARE(page->findChild<ImageMaquette *>("ImSelection")->image().cacheKey(), choisie.cacheKey());
    const QDateTime ecrite = QFileInfo(sel).lastModified();

    // A band under 30 twips is ignored: the selection, its file and its marker stay.
    TracerCadre(photo, QPoint(30, 30), QPoint(31, 80));
    QCOMPARE(k7->Selection().cacheKey(), choisie.cacheKey());
    QCOMPARE(QFileInfo(sel).lastModified(), ecrite);
    QVERIFY(marque->isVisible());
    QCOMPARE(page->Place("SSelection"),
             (Emplacement{page->Place("Photo1(0)").gauche + 150, page->Place("Photo1(0)").haut + 300, 750, 450}));
    // Another slot takes the picture along.
    QTest::mouseClick(page->findChild<QAbstractButton *>("Cadre(10)"), Qt::LeftButton);
    QCOMPARE(page->Place("ImSelection"), page->Place("Etiqq(10)"));
    QCOMPARE(k7->Selection().cacheKey(), choisie.cacheKey());
}

void TestEtiquettesK7::modeTexteEtBasculeVidentLaSelection()
{
    const auto page = pageImage(3);
    EtiquettesK7 *k7 = page->EtiquettesCassette();
    auto *photo = page->findChild<QWidget *>("Photo1(0)");
    auto *vignette = page->findChild<ImageMaquette *>("ImSelection");
    TracerCadre(photo, QPoint(10, 10), QPoint(80, 40));
    QVERIFY(!k7->Selection().isNull());
    // A new cover: the slot and the print lose the picture cut from the old one.
    QTest::mouseClick(page->findChild<QAbstractButton *>("ImgRecto"), Qt::LeftButton);
    QVERIFY(k7->Selection().isNull());
    QVERIFY(vignette->image().isNull());
    QVERIFY(page->findChild<QWidget *>("SSelection")->isHidden());

    QTest::mouseClick(page->findChild<QAbstractButton *>("ImgRecto"), Qt::LeftButton);
    TracerCadre(photo, QPoint(10, 10), QPoint(80, 40));
    QVERIFY(!k7->Selection().isNull());
    QTest::mouseClick(page->findChild<QAbstractButton *>("STexte(0)"), Qt::LeftButton);
    QVERIFY(k7->Selection().isNull());
    QVERIFY(vignette->image().isNull());
    QVERIFY(page->findChild<QWidget *>("Etiquette")->isHidden());
    QVERIFY(page->findChild<QWidget *>("FondSaisie")->isVisible());
    QTest::mouseClick(page->findChild<QAbstractButton *>("STexte(1)"), Qt::LeftButton);
    QCOMPARE(m_banc->r().lire("Impression", "Etiquette"), "1");
    QVERIFY(page->findChild<QWidget *>("Etiquette")->isVisible());
    QVERIFY(page->findChild<QWidget *>("FondSaisie")->isHidden());
}

QTEST_MAIN(TestEtiquettesK7)
#include "tst_etiquettesk7.moc"
