#include "ActionsAccessibles.h"
#include "BoutonRuban.h"
#include "BoutonValeur.h"
#include "CarteFilm.h"
#include "Commandes.h"
#include "CreationCommandes.h"
#include "EditionListes.h"
#include "FenetreChoix.h"
#include "FixtureCatalogue.h"
#include "FondCentre.h"
#include "GestionSkins.h"
#include "ImagesCatalogue.h"
#include "Libelles.h"
#include "ModeleListe.h"
#include "Partage.h"
#include "Programme.h"
#include "Questions.h"
#include "Vb.h"
#include "VerrouExterne.h"
#include "VueListe.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Enter in a label editor: the view commits the edit once back in the event loop.
void valider(QLineEdit *editeur)
{
    QTest::keyClick(editeur, Qt::Key_Return);
    QCoreApplication::processEvents();
}

QList<qint64> numeros(const ElementsListe &elements)
{
    QList<qint64> n;
    for (const ElementListe &e : elements)
        n << e.numero;
    return n;
}

QList<qint64> numeros(VueListe *vue) { return numeros(vue->modele()->elements()); }

} // namespace

class TestFondCentre : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void premierAffichage();
    void choixDUnFilm();
    void filmSansLigneFilm();
    void listeBasSousUnArtiste();
    void listeBasAcoteDUnGenre();
    void recherche();
    void resultatsAuClavier_data();
    void resultatsAuClavier();
    void clavier();
    void carteSuitLaLigne_data();
    void carteSuitLaLigne();
    void carteAuClavier();
    void preselectionEtPret();
    void renommer();
    void renommerRefuse();
    void renommerSupportHomonyme();
    void supprimerDansLaListe();
    void supprimerJusquAuDernier();
    void supprimerDansLaListeBas();
    void nombresSuiventLesListes();
    void nouveauCatalogue();
    void reglagesHorsLimites();
    void largeurDeColonne();
    void parcoursSansEcriture();
    void accessibilite();
    void imagesOnglets();
    void listesLuesApresLAffichage();
    void ajoutsEnPlace_data();
    void ajoutsEnPlace();
    void ajoutApresUneSuppression();
    void catalogueVerrouille();
    void verrouilleAvantLesListes();
    void nomsDuChoixDeLaCarte();
    void renommeALaPlace_data();
    void renommeALaPlace();

private:
    FondCentre &page();
    void choisir(int liste, qint64 numero);
    QString valeur(const QString &sql);

    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<Programme> m_programme;
    std::unique_ptr<FondCentre> m_page;
    QStringList m_commandes, m_messages;
    bool m_reponse = true;
};

void TestFondCentre::initTestCase()
{
    mMain::DefinirRepondeur([this](const QString &message, const QString &) {
        m_messages << message;
        return m_reponse;
    });
}

void TestFondCentre::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    Partage::Reinitialiser();
    Partage::DefinirTailleZone(QStringLiteral("18000-12000"));
    const DossierProgramme dossier(m_env->dossierProgramme());
    QVERIFY(!CreerCatalogueEssai(dossier.fichier(QStringLiteral("Video.ctg"))).isEmpty());
    DeclarationLibelles::ChargerLibelles(dossier);
    m_programme = std::make_unique<Programme>(
        dossier, std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
    m_commandes.clear();
    m_messages.clear();
    m_reponse = true;
}

void TestFondCentre::cleanup()
{
    m_page.reset();
    m_programme.reset();
    m_env.reset();
}

FondCentre &TestFondCentre::page()
{
    if (!m_page) {
        m_page = std::make_unique<FondCentre>(*m_programme);
        m_page->DefinirExecutionCommande([this](const QString &cle) {
            m_commandes << cle;
            return true;
        });
        m_page->resize(1200, 790);
        m_page->show();
        m_page->BoutonFC(
            int(m_programme->reglages().lireEntier(QStringLiteral("Liste"), QStringLiteral("ListeIndex"), 0, 0, 5)));
    }
    return *m_page;
}

void TestFondCentre::choisir(int liste, qint64 numero)
{
    VueListe *vue = liste < 0 ? page().ListeFilmsBas() : page().Liste(liste);
    vue->choisirLigne(vue->modele()->LigneDeNumero(numero));
    if (liste < 0)
        page().ListeFilmsBas_Click();
    else
        page().Liste_Click(liste);
}

QString TestFondCentre::valeur(const QString &sql)
{
    Base base = Base::ouvrir(m_programme->catalogue());
    return base.valeur(sql).toString();
}

void TestFondCentre::premierAffichage()
{
    FondCentre &p = page();
    QVERIFY(Partage::ListeARecharger().isEmpty());
    QCOMPARE(p.Liste(0)->modele()->nombre(), 12);
    QCOMPARE(p.Liste(1)->modele()->nombre(), 3);
    QCOMPARE(p.Liste(3)->modele()->nombre(), 30);
    QCOMPARE(p.Liste(5)->modele()->nombre(), 10);
    QVERIFY(p.Liste(0)->isVisible());
    QCOMPARE(p.findChild<QLabel *>(QStringLiteral("Nombre"))->text(), QStringLiteral(" 12 élément(s)"));
    QCOMPARE(p.Liste(0)->modele()->data(p.Liste(0)->modele()->index(0), ModeleListe::RoleCle).toString(),
             QStringLiteral("N  7"));
    QAbstractItemModelTester testeur(p.Liste(0)->modele(), QAbstractItemModelTester::FailureReportingMode::QtTest);

    // A second show with nothing to reload reads nothing: the lists stay though the
    // catalogue is gone; the flag makes the next show read again.
    QVERIFY(QFile::remove(m_programme->catalogue()));
    p.hide();
    p.show();
    QCOMPARE(p.Liste(0)->modele()->nombre(), 12);
    Partage::DefinirListeARecharger(QStringLiteral("moviecovers"));
    p.hide();
    p.show();
    QVERIFY(Partage::ListeARecharger().isEmpty());
    QCOMPARE(p.Liste(0)->modele()->nombre(), 0);
    QVERIFY(!p.carte()->filmAffiche());
}

void TestFondCentre::choixDUnFilm()
{
    FondCentre &p = page();
    choisir(0, 1);
    QCOMPARE(Partage::CleFilmCourant(), QStringLiteral("1"));
    QCOMPARE(p.NFilmCourant(), QStringLiteral("1"));
    const Partage::FicheFilm &f = Partage::FilmCourant();
    QCOMPARE(f.Titre, QStringLiteral("LA MER"));
    QCOMPARE(f.Acteurs, QStringLiteral("Michèle Morgan, Jean Gabin, Jean Gabin"));
    QCOMPARE(f.Realisateurs, QStringLiteral("Marcel Carné"));
    QCOMPARE(f.Duree, QStringLiteral("130"));
    QCOMPARE(f.Annee, QStringLiteral("1983"));
    QCOMPARE(f.Genres, QStringLiteral("Drame, Film noir"));
    QCOMPARE(f.Distributeurs, QStringLiteral("Pathé, Gaumont"));
    QCOMPARE(f.Histoire, QStringLiteral("Une histoire & des « guillemets »."));
    QCOMPARE(f.Photo2, QStringLiteral("/nulle/part/verso.jpg"));
    // The card as displayed.
    QCOMPARE(p.findChild<QLineEdit *>(QStringLiteral("Duree"))->text(), QStringLiteral("130"));
    QCOMPARE(p.findChild<QLineEdit *>(QStringLiteral("TOriginal"))->text(), QStringLiteral("The Sea"));
    QCOMPARE(p.findChild<BoutonValeur *>(QStringLiteral("Standard"))->Legende(), QStringLiteral("  SECAM"));
    QCOMPARE(p.findChild<BoutonValeur *>(QStringLiteral("STitre(2)"))->Legende(), Partage::PointsVides());
    QCOMPARE(p.findChild<BoutonValeur *>(QStringLiteral("Piste(1)"))->Legende(), QStringLiteral("ANGLAIS -  "));
    QCOMPARE(p.findChild<BoutonValeur *>(QStringLiteral("Acteurs"))->toolTip(), f.Acteurs);
    QCOMPARE(p.findChild<BoutonValeur *>(QStringLiteral("Costumier"))->Legende(), Partage::PointsVides());
    QCOMPARE(p.findChild<QWidget *>(QStringLiteral("Qualite"))->width(), 1155 / 15);
    // A missing cover file shows the placeholder; its stored path stays.
    QVERIFY(p.findChild<QLabel *>(QStringLiteral("PhotoFilm(1)"))->isVisible());
    QCOMPARE(p.findChild<QLabel *>(QStringLiteral("PhotoFilm(1)"))->toolTip(), f.Photo2);
    // With no saved tab, a film opens on the photos; the settings record it.
    QCOMPARE(m_programme->reglages().lire(QStringLiteral("Settings"), QStringLiteral("Onglet")), QStringLiteral("4"));
    QCOMPARE(m_programme->reglages().lire(QStringLiteral("Liste"), QStringLiteral("Position")), QStringLiteral("H"));
    QVERIFY(p.findChild<QWidget *>(QStringLiteral("InfoGalerie"))->isVisible());
    QVERIFY(p.findChild<QWidget *>(QStringLiteral("Acteurs"))->isEnabled());
    QVERIFY(p.carte()->filmAffiche());
}

void TestFondCentre::filmSansLigneFilm()
{
    FondCentre &p = page();
    choisir(0, 1);
    choisir(0, 12);
    QCOMPARE(p.findChild<QLineEdit *>(QStringLiteral("Duree"))->text(), QStringLiteral("0"));
    QCOMPARE(p.findChild<QLineEdit *>(QStringLiteral("Annee"))->text(), QStringLiteral("0"));
    QCOMPARE(p.findChild<QLineEdit *>(QStringLiteral("TOriginal"))->text(), QString());
    QCOMPARE(p.findChild<QLineEdit *>(QStringLiteral("LiensFilm(0)"))->text(), QString());
    QCOMPARE(p.findChild<BoutonValeur *>(QStringLiteral("Acteurs"))->Legende(), Partage::PointsVides());
    QCOMPARE(p.findChild<BoutonValeur *>(QStringLiteral("Standard"))->Legende(), QStringLiteral("  PAL"));
    QCOMPARE(p.findChild<QLineEdit *>(QStringLiteral("Nom"))->text(), QString());
    QCOMPARE(Partage::FilmCourant().Duree, QStringLiteral("0"));
}

void TestFondCentre::listeBasSousUnArtiste()
{
    FondCentre &p = page();
    choisir(0, 2);
    p.BoutonFC(1);
    choisir(1, 3);
    // A duplicated link, a link to a film without its title row and one to a Null title.
    QCOMPARE(numeros(p.ListeFilmsBas()), (QList<qint64>{1, 2}));
    QCOMPARE(p.findChild<QLabel *>(QStringLiteral("NombreBas"))->text(), QStringLiteral(" 2 élément(s)"));
    QCOMPARE(p.ListeFilmsBas()->x(), p.Liste(0)->x());
    QCOMPARE(m_programme->reglages().lire(QStringLiteral("Liste"), QStringLiteral("Position")), QStringLiteral("B"));
    QVERIFY(!p.carte()->SS()->isVisible());
    // A film of the lower list goes on the card, on its first tab; the shared film stays.
    choisir(-1, 1);
    QCOMPARE(p.carte()->numero(), qint64(1));
    QCOMPARE(p.NFilmCourant(), QStringLiteral("1"));
    QVERIFY(p.carte()->SS()->isVisible());
    QVERIFY(p.findChild<QWidget *>(QStringLiteral("InfoFilm"))->isVisible());
    QCOMPARE(Partage::CleFilmCourant(), QStringLiteral("2"));
    QCOMPARE(Partage::FilmCourant().Titre, QStringLiteral("MERCURE"));
    QCOMPARE(Partage::FilmCourant().Photo1, QString());
}

void TestFondCentre::listeBasAcoteDUnGenre()
{
    FondCentre &p = page();
    p.BoutonFC(3);
    choisir(3, 12);
    QCOMPARE(numeros(p.ListeFilmsBas()), (QList<qint64>{1, 2}));
    QVERIFY(p.ListeFilmsBas()->x() > p.Liste(0)->x());
    // Beside the list a click loads nothing; a double click shows the film in the film list.
    const qint64 avant = p.carte()->numero();
    choisir(-1, 2);
    QCOMPARE(p.carte()->numero(), avant);
    p.ListeFilmsBas_DblClick();
    QCOMPARE(p.BoutonCourant(), 0);
    QVERIFY(p.Liste(0)->isVisible());
    QCOMPARE(p.Liste(0)->modele()->element(p.Liste(0)->ligneChoisie())->numero, qint64(2));
    QCOMPARE(p.carte()->numero(), qint64(2));
    QCOMPARE(Partage::CleFilmCourant(), QStringLiteral("2"));
    // A medium without film: an empty lower list counted 0.
    p.BoutonFC(4);
    Base base = Base::ouvrir(m_programme->catalogue());
    QVERIFY(base.executer(QStringLiteral("INSERT INTO Support (NSupport, Nom) VALUES (20, 'AAA vide')")));
    base.fermer();
    p.ChargerListeFrmMain();
    choisir(4, 20);
    QCOMPARE(p.ListeFilmsBas()->modele()->nombre(), 0);
    QCOMPARE(p.findChild<QLabel *>(QStringLiteral("NombreBas"))->text(), QStringLiteral(" 0 élément(s)"));
}

void TestFondCentre::recherche()
{
    // 120 films, 40 of them with "mer" in their title.
    {
        Base base = Base::ouvrir(m_programme->catalogue());
        QVERIFY(base.executer(QStringLiteral("DELETE FROM LFilms")));
        for (int i = 1; i <= 120; ++i)
            QVERIFY(base.executer(
                QStringLiteral("INSERT INTO LFilms (NFilm, TFilm) VALUES (?, ?)"),
                {i, i % 3 == 0 ? QStringLiteral("OUTRE-MER %1").arg(i) : QStringLiteral("TERRE %1").arg(i)}));
    }
    FondCentre &p = page();
    p.saisie()->setText(QStringLiteral(" mer "));
    QTest::keyClick(p.saisie(), Qt::Key_Return);
    VueListe *rec = p.ListeRec(0);
    QVERIFY(rec->isVisible());
    QCOMPARE(rec->modele()->nombre(), 40);
    QCOMPARE(rec->ligneChoisie(), 0);
    const qint64 premier = rec->modele()->element(0)->numero;
    QCOMPARE(p.carte()->numero(), premier);
    QCOMPARE(Partage::CleFilmCourant(), QString::number(premier));
    QCOMPARE(p.BoutonCourant(), 99);
    // A result chosen selects its film in the list.
    rec->choisirLigne(5);
    p.ListeRec_Click(0);
    QCOMPARE(p.carte()->numero(), rec->modele()->element(5)->numero);
    // The next switch, even to the same list, hides the results.
    p.BoutonFC(0);
    QVERIFY(!rec->isVisible());
    // No match: no results, the list as it was.
    p.saisie()->setText(QStringLiteral("zzz"));
    p.B_Recherche_Click(0);
    QVERIFY(!rec->isVisible());
}

void TestFondCentre::resultatsAuClavier_data()
{
    QTest::addColumn<int>("liste"); // the list searched; its lower list for genres
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("nombre");
    QTest::newRow("film list, empty search") << 0 << QString() << 12;
    QTest::newRow("film list, « mer »") << 0 << QStringLiteral("mer") << 4;
    QTest::newRow("actors, « e »") << 1 << QStringLiteral("e") << 3;
    QTest::newRow("films of a genre, « mer »") << 3 << QStringLiteral("mer") << 2;
}

// The results of a search lie over the list searched and take its place for the keys and
// for screen readers: the list under them has no Tab stop and never the keys, the count is
// theirs, the keys and the menu key act on their row, a rename is typed in them, a delete
// leaves their next row chosen.
void TestFondCentre::resultatsAuClavier()
{
    QFETCH(int, liste);
    QFETCH(QString, texte);
    QFETCH(int, nombre);
    Commandes commandes;
    mMain::CreerBarreOutils(commandes, DeclarationLibelles::Libelles());
    mMain::CreerMenus(commandes, DeclarationLibelles::Libelles(), {}, QStringLiteral("System"));
    QStringList barres;
    FondCentre &p = page();
    p.DefinirCommandes(&commandes);
    p.DefinirMontrerMenu([&barres](const QString &barre, const QPoint &) { barres << barre; });
    p.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p));
    p.BoutonFC(liste);
    const bool bas = liste == 3;
    if (bas)
        choisir(3, 12);
    QLineEdit *saisie = bas ? p.Saisie2() : p.saisie();
    VueListe *cherchee = bas ? p.ListeFilmsBas() : p.Liste(liste);
    VueListe *rec = p.ListeRec(bas ? 1 : 0);
    auto *compte = p.findChild<QLabel *>(bas ? QStringLiteral("NombreBas") : QStringLiteral("Nombre"));
    const int total = cherchee->modele()->nombre();

    saisie->setFocus();
    QTest::keyClicks(saisie, texte);
    QTest::keyClick(saisie, Qt::Key_Return);
    QVERIFY(rec->isVisible());
    QCOMPARE(rec->modele()->nombre(), nombre);
    QCOMPARE(compte->text(), Str(nombre) + QStringLiteral(" élément(s)"));
    QVERIFY(QAccessible::queryAccessibleInterface(cherchee)->state().invisible);

    // Tab goes round the page through the results, never into the list under them.
    QWidgetList arrets;
    for (int i = 0; i < 300 && !(i > 0 && QApplication::focusWidget() == saisie); ++i) {
        arrets << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QVERIFY(arrets.contains(rec));
    QVERIFY(!arrets.contains(cherchee));

    // The keys move the results' row; the list searched follows it, the card too.
    rec->setFocus();
    QTest::keyClick(rec, Qt::Key_End);
    const qint64 dernier = rec->modele()->element(nombre - 1)->numero;
    QTRY_COMPARE(rec->ligneChoisie(), nombre - 1);
    QTRY_COMPARE(cherchee->modele()->element(cherchee->ligneChoisie())->numero, dernier);
    QVERIFY(!cherchee->hasFocus());
    if (liste == 0)
        QCOMPARE(p.carte()->numero(), dernier);

    // The menu key: the list's own menu, about the results' row.
    QContextMenuEvent touche(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
    QApplication::sendEvent(rec, &touche);
    QCOMPARE(barres, QStringList{bas ? QStringLiteral("ACTIONSPOPUP2") : QStringLiteral("ACTIONSPOPUP1")});
    if (liste == 0)
        QCOMPARE(p.FilmDuMenu(), dernier);

    // Renamed where it is seen: in the results, and in the list searched.
    const QString nom = QStringLiteral("ZZ NOUVEAU NOM");
    if (bas)
        p.Modifier2_Click();
    else
        p.Modifier_Click();
    auto *editeur = rec->findChild<QLineEdit *>();
    QVERIFY(editeur && editeur->isVisible());
    editeur->setText(nom);
    valider(editeur);
    QCOMPARE(rec->modele()->element(nombre - 1)->texte, nom);
    QCOMPARE(cherchee->modele()->element(cherchee->modele()->LigneDeNumero(dernier))->texte, nom);
    const QString table = liste == 1 ? QStringLiteral("Acteur WHERE NActeur") : QStringLiteral("LFilms WHERE NFilm");
    const QString colonne = liste == 1 ? QStringLiteral("Nom") : QStringLiteral("TFilm");
    QCOMPARE(valeur(QStringLiteral("SELECT %1 FROM %2 = %3").arg(colonne, table).arg(dernier)), nom);

    // Deleted: gone from the results and their count, the next result chosen in both lists.
    QVERIFY(m_messages.isEmpty());
    rec->choisirLigne(0);
    p.ListeRec_Click(bas ? 1 : 0);
    const qint64 premier = rec->modele()->element(0)->numero;
    if (bas)
        p.Supprimer2_Click();
    else
        p.Supprimer_Click();
    QCOMPARE(m_messages, QStringList{DeclarationLibelles::Libelles()[205]});
    QCOMPARE(rec->modele()->LigneDeNumero(premier), -1);
    QCOMPARE(compte->text(), Str(nombre - 1) + QStringLiteral(" élément(s)"));
    QCOMPARE(rec->ligneChoisie(), 0);
    QCOMPARE(cherchee->modele()->element(cherchee->ligneChoisie())->numero, rec->modele()->element(0)->numero);

    // The next list switch (for the lower list, the next choice in the list) gives the list
    // back, with its own count.
    if (bas)
        choisir(3, 12);
    else
        p.BoutonFC(liste);
    QVERIFY(!rec->isVisible());
    QVERIFY(cherchee->isVisible());
    QCOMPARE(cherchee->modele()->nombre(), total - 1);
    QCOMPARE(compte->text(), Str(total - 1) + QStringLiteral(" élément(s)"));
}

void TestFondCentre::clavier()
{
    FondCentre &p = page();
    p.Liste(0)->setFocus();
    choisir(0, 7);
    const QString avant = Partage::CleFilmCourant();
    // Held down: the selection moves at every repeat, the card waits for the release.
    for (int i = 0; i < 3; ++i) {
        QKeyEvent presse(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), i > 0);
        QApplication::sendEvent(p.Liste(0), &presse);
        QKeyEvent repetition(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(p.Liste(0), &repetition);
    }
    QCOMPARE(Partage::CleFilmCourant(), avant);
    QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(p.Liste(0), &relache);
    const qint64 attendu = p.Liste(0)->modele()->element(3)->numero;
    QCOMPARE(p.Liste(0)->ligneChoisie(), 3);
    QCOMPARE(Partage::CleFilmCourant(), QString::number(attendu));
}

void TestFondCentre::carteSuitLaLigne_data()
{
    QTest::addColumn<int>("liste"); // -1: the results of an empty search
    QTest::addColumn<int>("touche");
    QTest::addColumn<QString>("texte");
    QTest::newRow("results of an empty search, Down") << -1 << int(Qt::Key_Down) << QString();
    QTest::newRow("film list, End") << 0 << int(Qt::Key_End) << QString();
    QTest::newRow("film list, type-ahead") << 0 << 0 << QStringLiteral("s");
    QTest::newRow("media, type-ahead") << 4 << 0 << QStringLiteral("v");
    QTest::newRow("film list, a screen reader's Toggle on a row") << 0 << -1 << QStringLiteral("L'ÉTÉ");
}

// Whatever moves the highlighted row (a key, a screen reader), the card and the lower list
// show its entry.
void TestFondCentre::carteSuitLaLigne()
{
    QFETCH(int, liste);
    QFETCH(int, touche);
    QFETCH(QString, texte);
    FondCentre &p = page();
    VueListe *vue = nullptr;
    if (liste < 0) {
        p.saisie()->clear();
        QTest::keyClick(p.saisie(), Qt::Key_Return);
        vue = p.ListeRec(0);
        QVERIFY(vue->isVisible());
        QCOMPARE(vue->modele()->nombre(), p.Liste(0)->modele()->nombre());
    } else {
        p.BoutonFC(liste);
        vue = p.Liste(liste);
    }
    const int avant = vue->ligneChoisie();
    vue->setFocus();
    if (touche > 0)
        QTest::keyClick(vue, Qt::Key(touche));
    else if (touche < 0)
        ActionAccessible(RangeeAccessible(vue, texte), QAccessibleActionInterface::toggleAction());
    else
        QTest::keyClicks(vue, texte);
    QTRY_VERIFY(vue->ligneChoisie() >= 0 && vue->ligneChoisie() != avant);
    const qint64 numero = vue->modele()->element(vue->ligneChoisie())->numero;
    if (liste == 4) {
        QCOMPARE(numero, qint64(7)); // VHS
        QTRY_COMPARE(numeros(p.ListeFilmsBas()), (QList<qint64>{1}));
    } else {
        QTRY_COMPARE(p.carte()->numero(), numero);
        QCOMPARE(Partage::CleFilmCourant(), QString::number(numero));
    }
}

// A card edited without the mouse: Tab leaves the story for the comment, and no tab is stored.
void TestFondCentre::carteAuClavier()
{
    FondCentre &p = page();
    choisir(0, 1);
    p.carte()->ChoisirOnglet(0);
    auto *hist = p.findChild<QPlainTextEdit *>(QStringLiteral("Hist"));
    auto *infos = p.findChild<QPlainTextEdit *>(QStringLiteral("Infos"));
    QVERIFY(hist && infos);
    hist->setFocus();
    QTest::keyClick(hist, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(hist, QStringLiteral(" Fin."));
    QTest::keyClick(hist, Qt::Key_Tab);
    QCOMPARE(p.focusWidget(), infos);
    QTest::keyClick(infos, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(infos, QStringLiteral(" bis"));
    QTest::keyClick(infos, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(p.focusWidget(), hist);
    QCOMPARE(valeur(QStringLiteral("SELECT Histoire FROM LFilms WHERE NFilm = 1")),
             QStringLiteral("Une histoire & des « guillemets ». Fin."));
    QCOMPARE(valeur(QStringLiteral("SELECT Commentaire FROM LFilms WHERE NFilm = 1")), QStringLiteral("Note bis"));
}

void TestFondCentre::preselectionEtPret()
{
    // From the loans page: medium 3 of the media list.
    Partage::DefinirClePreselection(QStringLiteral("N  3"));
    Partage::DefinirIndexPreselection(4);
    m_programme->reglages().ecrire(QStringLiteral("Liste"), QStringLiteral("ListeIndex"), QStringLiteral("4"));
    FondCentre &p = page();
    QVERIFY(Partage::ClePreselection().isEmpty());
    QCOMPARE(p.Liste(4)->modele()->element(p.Liste(4)->ligneChoisie())->numero, qint64(3));
    QVERIFY(p.B_Pret()->isVisible());
    QVERIFY(p.B_Pret()->isEnabled());
    p.B_Pret()->setValue(true);
    p.B_Pret_Click();
    QCOMPARE(Partage::ClePreselection(), QStringLiteral("A- 5"));
    QCOMPARE(m_commandes, QStringList{QStringLiteral("PM:0")});
    QCOMPARE(m_programme->reglages().lire(QStringLiteral("Tris"), QStringLiteral("Tri")), QStringLiteral("A:2"));
    QCOMPARE(m_programme->reglages().lire(QStringLiteral("Liste"), QStringLiteral("ListeIndex")), QStringLiteral("4"));
    QVERIFY(!p.B_Pret()->Value());
    // A blank borrower: the button is shown disabled.
    choisir(4, 7);
    QVERIFY(p.B_Pret()->isVisible());
    QVERIFY(!p.B_Pret()->isEnabled());
    // A key the list does not hold selects nothing and is cleared.
    Partage::DefinirClePreselection(QStringLiteral("N  404"));
    p.hide();
    p.show();
    QVERIFY(Partage::ClePreselection().isEmpty());
    QCOMPARE(p.Liste(4)->modele()->element(p.Liste(4)->ligneChoisie())->numero, qint64(7));
}

void TestFondCentre::renommer()
{
    FondCentre &p = page();
    choisir(0, 2);
    // Only the rename command starts an edit.
    QVERIFY(!p.Liste(0)->modele()->setData(p.Liste(0)->currentIndex(), QStringLiteral("X")));
    p.Modifier_Click();
    auto *editeur = p.Liste(0)->findChild<QLineEdit *>();
    QVERIFY(editeur);
    const QString nom = QStringLiteral("L'\"ÉTÉ\" d'O'Brien");
    editeur->setText(nom);
    valider(editeur);
    QCOMPARE(valeur(QStringLiteral("SELECT TFilm FROM LFilms WHERE NFilm = 2")), nom);
    QCOMPARE(p.Liste(0)->modele()->element(p.Liste(0)->ligneChoisie())->texte, nom);
    QCOMPARE(Partage::FilmCourant().Titre, nom);
    QVERIFY(!p.Liste(0)->modele()->editionPermise());
    // From the lower list: the film list shows the new name at once.
    p.BoutonFC(1);
    choisir(1, 3);
    choisir(-1, 1);
    p.Modifier2_Click();
    editeur = p.ListeFilmsBas()->findChild<QLineEdit *>();
    QVERIFY(editeur);
    editeur->setText(QStringLiteral("LA GRANDE MER"));
    valider(editeur);
    QCOMPARE(valeur(QStringLiteral("SELECT TFilm FROM LFilms WHERE NFilm = 1")), QStringLiteral("LA GRANDE MER"));
    QCOMPARE(p.Liste(0)->modele()->element(p.Liste(0)->modele()->LigneDeNumero(1))->texte,
             QStringLiteral("LA GRANDE MER"));
    QVERIFY(m_messages.isEmpty());
}

void TestFondCentre::renommerRefuse()
{
    FondCentre &p = page();
    p.BoutonFC(4);
    choisir(4, 3);
    // A blank name is refused and the old one stays.
    p.Modifier_Click();
    auto *editeur = p.Liste(4)->findChild<QLineEdit *>();
    QVERIFY(editeur);
    editeur->setText(QStringLiteral("   "));
    valider(editeur);
    QTRY_COMPARE(m_messages, QStringList{QStringLiteral("Veuillez saisir une information valide !")});
    QCOMPARE(valeur(QStringLiteral("SELECT Nom FROM Support WHERE NSupport = 3")), QStringLiteral("DVD La Mer"));
    QCOMPARE(p.Liste(4)->modele()->element(p.Liste(4)->ligneChoisie())->texte, QStringLiteral("DVD La Mer"));
    // A write that fails puts the old name back and says so.
    m_messages.clear();
    {
        Base base = Base::ouvrir(m_programme->catalogue());
        QVERIFY(base.executer(QStringLiteral("DELETE FROM Support WHERE NSupport = 3")));
    }
    p.Modifier_Click();
    editeur = p.Liste(4)->findChild<QLineEdit *>();
    editeur->setText(QStringLiteral("Nouveau nom"));
    valider(editeur);
    QTRY_COMPARE(m_messages.size(), 1);
    QVERIFY(m_messages.front().startsWith(QStringLiteral("Le nouveau nom n'a pas pu être enregistré.")));
    QCOMPARE(p.Liste(4)->modele()->element(p.Liste(4)->ligneChoisie())->texte, QStringLiteral("DVD La Mer"));
    QCOMPARE(valeur(QStringLiteral("SELECT count(*) FROM Support WHERE NSupport = 3")), QStringLiteral("0"));
    // The types of medium are not renamed.
    p.BoutonFC(5);
    p.Modifier_Click();
    QVERIFY(!p.Liste(5)->findChild<QLineEdit *>());
}

void TestFondCentre::renommerSupportHomonyme()
{
    FondCentre &p = page();
    p.BoutonFC(4);
    choisir(4, 9);
    const QString sql = QStringLiteral("SELECT Nom FROM Support WHERE NSupport = 9");
    auto renommer = [&p](const QString &nom) {
        // The last label editor is gone first: the next one is the only editor in the list.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        p.Modifier_Click();
        auto *editeur = p.Liste(4)->findChild<QLineEdit *>();
        QVERIFY(editeur);
        editeur->setText(nom);
        valider(editeur);
    };
    // Another medium's name: asked first; "Non" keeps the old name.
    m_reponse = false;
    renommer(QStringLiteral("vhs"));
    QTRY_COMPARE(m_messages, QStringList{QuestionSupportHomonyme(QStringLiteral("vhs"))});
    QCOMPARE(valeur(sql), QStringLiteral("Coffret"));
    QCOMPARE(p.Liste(4)->modele()->element(p.Liste(4)->modele()->LigneDeNumero(9))->texte, QStringLiteral("Coffret"));
    // "Oui" gives the name all the same.
    m_messages.clear();
    m_reponse = true;
    renommer(QStringLiteral("vhs"));
    QTRY_COMPARE(valeur(sql), QStringLiteral("vhs"));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(p.Liste(4)->modele()->element(p.Liste(4)->modele()->LigneDeNumero(9))->texte, QStringLiteral("vhs"));
    // A new name, or its own name in capitals: no question.
    m_messages.clear();
    renommer(QStringLiteral("Coffret Carné"));
    QCOMPARE(valeur(sql), QStringLiteral("Coffret Carné"));
    renommer(QStringLiteral("COFFRET CARNÉ"));
    QCOMPARE(valeur(sql), QStringLiteral("COFFRET CARNÉ"));
    QCoreApplication::processEvents();
    QVERIFY(m_messages.isEmpty());
}

void TestFondCentre::supprimerDansLaListe()
{
    FondCentre &p = page();
    choisir(0, 1);
    const int ligne = p.Liste(0)->ligneChoisie();
    const qint64 suivant = p.Liste(0)->modele()->element(ligne + 1)->numero;
    // "No" leaves everything.
    m_reponse = false;
    p.Supprimer_Click();
    QCOMPARE(m_messages, QStringList{DeclarationLibelles::Libelles()[205]});
    QCOMPARE(valeur(QStringLiteral("SELECT count(*) FROM LFilms WHERE NFilm = 1")), QStringLiteral("1"));
    QCOMPARE(p.Liste(0)->modele()->nombre(), 12);
    // "Yes": gone from the catalogue and the list, the next film on the card.
    m_reponse = true;
    p.Supprimer_Click();
    QCOMPARE(valeur(QStringLiteral("SELECT count(*) FROM LFilms WHERE NFilm = 1")), QStringLiteral("0"));
    QCOMPARE(p.Liste(0)->modele()->nombre(), 11);
    QCOMPARE(p.Liste(0)->ligneChoisie(), ligne);
    QCOMPARE(p.carte()->numero(), suivant);
    QCOMPARE(Partage::CleFilmCourant(), QString::number(suivant));
}

void TestFondCentre::supprimerJusquAuDernier()
{
    FondCentre &p = page();
    choisir(0, 1);
    while (p.Liste(0)->modele()->nombre() > 0)
        p.Supprimer_Click();
    // The card is cleared and disabled; nothing typed on it can create rows.
    QVERIFY(!p.carte()->filmAffiche());
    QVERIFY(Partage::CleFilmCourant().isEmpty());
    QVERIFY(Partage::FilmCourant().Titre.isEmpty());
    auto *duree = p.findChild<QLineEdit *>(QStringLiteral("Duree"));
    QVERIFY(!duree->isEnabled());
    QCOMPARE(duree->text(), QString());
    QCOMPARE(p.findChild<BoutonValeur *>(QStringLiteral("Acteurs"))->Legende(), QString());
    QVERIFY(!p.findChild<QWidget *>(QStringLiteral("Standard"))->isEnabled());
    QTest::keyClicks(duree, QStringLiteral("95"));
    QTest::keyClick(duree, Qt::Key_Return);
    QCOMPARE(valeur(QStringLiteral("SELECT count(*) FROM Film")), QStringLiteral("0"));
    QCOMPARE(valeur(QStringLiteral("SELECT count(*) FROM LFilms")), QStringLiteral("0"));
    // Deleting from an empty list asks nothing.
    m_messages.clear();
    p.Supprimer_Click();
    QVERIFY(m_messages.isEmpty());
}

void TestFondCentre::supprimerDansLaListeBas()
{
    FondCentre &p = page();
    choisir(0, 1);
    p.BoutonFC(1);
    choisir(1, 3);
    choisir(-1, 1);
    p.Supprimer2_Click();
    QCOMPARE(valeur(QStringLiteral("SELECT count(*) FROM Film WHERE NFilm = 1")), QStringLiteral("0"));
    QCOMPARE(p.Liste(0)->modele()->LigneDeNumero(1), -1);
    QCOMPARE(numeros(p.ListeFilmsBas()), QList<qint64>{2});
    // The deleted film was the shared one and the card's: neither names it any longer.
    QVERIFY(Partage::CleFilmCourant().isEmpty());
    QCOMPARE(p.carte()->numero(), qint64(2));
    p.Supprimer2_Click();
    QCOMPARE(p.ListeFilmsBas()->modele()->nombre(), 0);
    QVERIFY(!p.carte()->filmAffiche());
}

void TestFondCentre::nombresSuiventLesListes()
{
    FondCentre &p = page();
    auto *nombre = p.findChild<QLabel *>(QStringLiteral("Nombre"));
    auto *nombreBas = p.findChild<QLabel *>(QStringLiteral("NombreBas"));
    // Each delete shows in the count at once, down to the emptied list.
    p.BoutonFC(4);
    choisir(4, 3);
    QCOMPARE(nombre->text(), QStringLiteral(" 3 élément(s)"));
    for (const char *reste : {" 2 élément(s)", " 1 élément(s)", " 0 élément(s)"}) {
        p.Supprimer_Click();
        QCOMPARE(nombre->text(), QString::fromUtf8(reste));
    }
    // Below an actor: the lower list's count follows its deletes; the film list loses the
    // film too, which the actors' count shown above does not include.
    p.BoutonFC(1);
    choisir(1, 3);
    QCOMPARE(nombreBas->text(), QStringLiteral(" 2 élément(s)"));
    choisir(-1, 1);
    p.Supprimer2_Click();
    QCOMPARE(nombreBas->text(), QStringLiteral(" 1 élément(s)"));
    QCOMPARE(nombre->text(), QStringLiteral(" 3 élément(s)"));
    p.BoutonFC(0);
    QCOMPARE(nombre->text(), QStringLiteral(" 11 élément(s)"));
    // A list filled again is counted again.
    Base base = Base::ouvrir(m_programme->catalogue());
    QVERIFY(base.executer(QStringLiteral("DELETE FROM LFilms WHERE NFilm > 3")));
    base.fermer();
    p.ChargerListe(0);
    QCOMPARE(nombre->text(), QStringLiteral(" 2 élément(s)"));
}

void TestFondCentre::nouveauCatalogue()
{
    FondCentre &p = page();
    choisir(0, 1);
    QVERIFY(!CopierCatalogueVide(m_programme->catalogue()).isEmpty());
    p.ChargerListeFrmMain();
    QCOMPARE(p.Liste(0)->modele()->nombre(), 0);
    QVERIFY(!p.carte()->filmAffiche());
    QVERIFY(!p.findChild<QWidget *>(QStringLiteral("Acteurs"))->isEnabled());
    QVERIFY(Partage::CleFilmCourant().isEmpty());
}

void TestFondCentre::reglagesHorsLimites()
{
    Reglages &r = m_programme->reglages();
    r.ecrire(QStringLiteral("Liste"), QStringLiteral("ListeIndex"), QStringLiteral("9"));
    r.ecrire(QStringLiteral("Settings"), QStringLiteral("Onglet"), QStringLiteral("-3"));
    r.ecrire(QStringLiteral("Photo"), QStringLiteral("RectoVersoFilm"), QStringLiteral("abc"));
    FondCentre &p = page();
    QVERIFY(p.Liste(0)->isVisible());
    // An unreadable saved tab counts as unset: a film opens on the photos.
    QCOMPARE(r.lire(QStringLiteral("Settings"), QStringLiteral("Onglet")), QStringLiteral("4"));
    QVERIFY(p.findChild<QWidget *>(QStringLiteral("InfoGalerie"))->isVisible());
    QVERIFY(p.findChild<BoutonRuban *>(QStringLiteral("RectoVersoFilm(0)"))->Value());
    QVERIFY(!p.findChild<BoutonRuban *>(QStringLiteral("RectoVersoFilm(1)"))->Value());
}

void TestFondCentre::largeurDeColonne()
{
    // Items that fit: the column is as wide as the list; one more than fits: 300 twips less.
    FondCentre &p = page();
    p.BoutonFC(3);
    VueListe *v = p.Liste(3);
    const int ligne = v->sizeHintForRow(0);
    v->resize(300, ligne * 30 + 2 * v->frameWidth());
    v->RetaillerListe();
    QCOMPARE(v->columnWidth(0), 300 - 2 * v->frameWidth());
    v->resize(300, ligne * 30 - 1);
    v->RetaillerListe();
    QCOMPARE(v->columnWidth(0), 300 - 20);
}

void TestFondCentre::parcoursSansEcriture()
{
    // Browsing every list, every entry, every tab writes nothing to the catalogue.
    const QByteArray avant = EmpreinteFichier(m_programme->catalogue());
    FondCentre &p = page();
    for (int liste = 0; liste < 6; ++liste) {
        p.BoutonFC(liste);
        for (int i = 0; i < p.Liste(liste)->modele()->nombre(); ++i) {
            p.Liste(liste)->choisirLigne(i);
            p.Liste_Click(liste);
            for (int k = 0; k < p.ListeFilmsBas()->modele()->nombre(); ++k) {
                p.ListeFilmsBas()->choisirLigne(k);
                p.ListeFilmsBas_Click();
            }
        }
    }
    for (int onglet = 0; onglet < 5; ++onglet)
        p.carte()->ChoisirOnglet(onglet);
    p.saisie()->setText(QStringLiteral("a"));
    p.B_Recherche_Click(0);
    QCOMPARE(EmpreinteFichier(m_programme->catalogue()), avant);
}

void TestFondCentre::accessibilite()
{
    FondCentre &p = page();
    choisir(0, 1);
    auto nom = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    const QStringList titres = {QStringLiteral("Films"),        QStringLiteral("Acteurs"),
                                QStringLiteral("Réalisateurs"), QStringLiteral("Genres de films"),
                                QStringLiteral("Médias"),       QStringLiteral("Types de support")};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(nom(p.Liste(i)), titres[i]);
    QAccessibleInterface *liste = QAccessible::queryAccessibleInterface(p.Liste(0));
    QVERIFY(liste->childCount() > 0);
    QCOMPARE(nom(p.ListeFilmsBas()), QStringLiteral("Liste des films"));
    // The search results, laid over a list, are named for what they hold.
    for (const char *rec : {"ListeRec(0)", "ListeRec(1)"})
        QCOMPARE(nom(p.findChild<QWidget *>(QLatin1String(rec))), QStringLiteral("Résultat de la recherche"));
    QCOMPARE(nom(p.findChild<QWidget *>(QStringLiteral("Acteurs"))), QStringLiteral("Acteur(s)"));
    QCOMPARE(QAccessible::queryAccessibleInterface(p.findChild<QWidget *>(QStringLiteral("Acteurs")))
                 ->text(QAccessible::Description),
             QStringLiteral("Michèle Morgan, Jean Gabin, Jean Gabin"));
    QAccessibleInterface *duree =
        QAccessible::queryAccessibleInterface(p.findChild<QWidget *>(QStringLiteral("Duree")));
    QCOMPARE(duree->text(QAccessible::Name), QStringLiteral("Durée du film"));
    QCOMPARE(duree->text(QAccessible::Value), QStringLiteral("130"));
    QCOMPARE(nom(p.findChild<QWidget *>(QStringLiteral("Onglet(4)"))), QStringLiteral("Photos"));
    QCOMPARE(nom(p.saisie()), QStringLiteral("Recherche"));
}

void TestFondCentre::imagesOnglets()
{
    // Without the skins database the tabs take the drawn pictures.
    FondCentre &p = page();
    QCOMPARE(p.carte()->Onglet(0)->Picture().toImage(),
             DessinerImagesOnglet(Partage::NumSkinOnglet()).normal.toImage());
    // With it, the tab style's pictures, on the film card and on the artist card; its
    // "Down" is shown under the pointer.
    QVERIFY(DossierProgramme(m_env->dossierProgramme()).amorcer(DossierLivreTest()));
    GestionSkins::ImagesOnglet attendu;
    QVERIFY(GestionSkins::ChargerImagesOnglet(m_programme->dossier(), 2, attendu));
    p.ChargerOnglets(2);
    for (const char *nom : {"Onglet(3)", "OngletA(1)"}) {
        auto *onglet = p.findChild<BoutonRuban *>(QLatin1String(nom));
        QCOMPARE(onglet->PictureDisabled().toImage(), attendu.normal.toImage());
        QCOMPARE(onglet->PictureDn().toImage(), attendu.survol.toImage());
        QCOMPARE(onglet->PictureDnDisabled().toImage(), attendu.down.toImage());
    }
    emit p.carte()->Onglet(2)->entree();
    QCOMPARE(p.carte()->Onglet(2)->Picture().toImage(), attendu.down.toImage());
}

void TestFondCentre::listesLuesApresLAffichage()
{
    // The list shown is read before the page shows; the others come from the reader thread
    // once the window's events run, or at once when a command needs one.
    FondCentre &p = page();
    const auto vue = [&p](int i) { return p.findChild<VueListe *>(QStringLiteral("Liste(%1)").arg(i)); };
    QCOMPARE(vue(0)->modele()->nombre(), 12);
    for (int i = 1; i < kNombreListes; ++i)
        QCOMPARE(vue(i)->modele()->nombre(), 0);
    QCOMPARE(p.Liste(5)->modele()->nombre(), 10);
    QTRY_COMPARE(vue(3)->modele()->nombre(), 30);
    QTRY_COMPARE(vue(1)->modele()->nombre(), 3);
    p.BoutonFC(4);
    QCOMPARE(p.findChild<QLabel *>(QStringLiteral("Nombre"))->text(), QStringLiteral(" 3 élément(s)"));
}

void TestFondCentre::ajoutsEnPlace_data()
{
    QTest::addColumn<int>("liste");      // the list shown
    QTest::addColumn<qint64>("entree");  // its entry chosen
    QTest::addColumn<QString>("raison"); // the reload flag the writer raised
    QTest::addColumn<bool>("ailleurs");  // written by another connection
    QTest::addColumn<bool>("enPlace");   // taken where the lists stand, without a reload
    QTest::newRow("films, manual creation") << 0 << qint64(1) << QStringLiteral("1") << false << true;
    QTest::newRow("actors, film-sheet service") << 1 << qint64(3) << QStringLiteral("moviecovers") << false << true;
    QTest::newRow("genres, web capture") << 3 << qint64(12) << QStringLiteral("webcreator") << false << true;
    QTest::newRow("catalogue replaced") << 1 << qint64(3) << Partage::kCatalogueRemplace << false << false;
    QTest::newRow("written by another program") << 1 << qint64(3) << QStringLiteral("1") << true << false;
}

void TestFondCentre::ajoutsEnPlace()
{
    QFETCH(int, liste);
    QFETCH(qint64, entree);
    QFETCH(QString, raison);
    QFETCH(bool, ailleurs);
    QFETCH(bool, enPlace);
    m_programme->reglages().ecrire(QStringLiteral("Liste"), QStringLiteral("ListeIndex"), QString::number(liste));
    FondCentre &p = page();
    choisir(liste, entree);
    std::vector<std::unique_ptr<QSignalSpy>> remises;
    for (int i = 0; i < kNombreListes; ++i)
        remises.push_back(std::make_unique<QSignalSpy>(p.Liste(i)->modele(), &QAbstractItemModel::modelReset));
    p.hide();

    // What an import writes: a film with new and known entries; a director's number listed
    // twice keeps the name first in French order.
    {
        Base base = ailleurs ? Base::ouvrirAPart(m_programme->catalogue()) : Base::ouvrir(m_programme->catalogue());
        Transaction t(base);
        QVERIFY(base.executerScript(QStringLiteral(R"(
INSERT INTO LFilms (NFilm, TFilm) VALUES (13, 'Le Bal'), (14, 'Zazie');
INSERT INTO Acteur (NActeur, Nom) VALUES (10, 'Arletty'), (11, 'Ève Francis');
INSERT INTO ActeurFilms VALUES (10, 13), (3, 13), (11, 14);
INSERT INTO Realis (NReal, Nom) VALUES (1, 'Abel Gance'), (2, 'Jean Renoir');
INSERT INTO RealisFilms VALUES (2, 13);
INSERT INTO Genre (NGenre, Nom) VALUES (40, 'Zarzuela');
INSERT INTO GenreFilms VALUES (40, 13), (12, 13);
INSERT INTO Support (NSupport, Nom) VALUES (10, 'Bobine du Bal');
INSERT INTO SupportFilms VALUES (10, 13);
INSERT INTO TSupport (NTSupport, Nom) VALUES (11, 'Bobine');
)")));
        QVERIFY(t.valider());
    }
    Partage::DefinirListeARecharger(raison);
    p.show();
    QVERIFY(Partage::ListeARecharger().isEmpty());

    // Every list as a whole read gives it, the entry chosen still chosen.
    Base base = Base::ouvrir(m_programme->catalogue());
    for (int i = 0; i < kNombreListes; ++i) {
        QCOMPARE(numeros(p.Liste(i)), numeros(LireListeSuivie(base, i).elements));
        QCOMPARE(remises[size_t(i)]->isEmpty(), enPlace);
    }
    VueListe *vue = p.Liste(liste);
    QCOMPARE(vue->modele()->element(vue->ligneChoisie())->numero, entree);
    QCOMPARE(p.findChild<QLabel *>(QStringLiteral("Nombre"))->text(),
             Str(vue->modele()->nombre()) + QStringLiteral(" élément(s)"));
    if (liste != kEntiteFilms) {
        QCOMPARE(numeros(p.ListeFilmsBas()), numeros(LireFilmsLies(base, liste, entree)));
        QVERIFY(numeros(p.ListeFilmsBas()).contains(13));
        QCOMPARE(p.findChild<QLabel *>(QStringLiteral("NombreBas"))->text(),
                 Str(p.ListeFilmsBas()->modele()->nombre()) + QStringLiteral(" élément(s)"));
    }
    QAbstractItemModelTester testeur(p.Liste(liste)->modele(), QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void TestFondCentre::ajoutApresUneSuppression()
{
    // The last film's row gone, the next film added takes its rowid: it is listed all the same.
    FondCentre &p = page();
    choisir(0, 12);
    p.Supprimer_Click();
    QVERIFY(!numeros(p.Liste(0)).contains(12));
    p.hide();
    {
        Base base = Base::ouvrir(m_programme->catalogue());
        QVERIFY(base.executer(QStringLiteral("INSERT INTO LFilms (NFilm, TFilm) VALUES (13, 'NOUVEAU')")));
    }
    Partage::DefinirListeARecharger(QStringLiteral("1"));
    p.show();
    QVERIFY(numeros(p.Liste(0)).contains(13));
    QCOMPARE(p.Liste(0)->modele()->nombre(), 12);
}

void TestFondCentre::catalogueVerrouille()
{
    // Another program holds the catalogue in a write of its own, which holds every read off.
    QStringList etats;
    mMain::DefinirEcouteEtat([&etats](const QString &texte) { etats << texte; });
    FondCentre &p = page();
    const auto vue = [&p](int i) { return p.findChild<VueListe *>(QStringLiteral("Liste(%1)").arg(i)); };
    const auto nombres = [&vue] {
        QList<int> n;
        for (int i = 0; i < kNombreListes; ++i)
            n << vue(i)->modele()->nombre();
        return n;
    };
    for (int i = 0; i < kNombreListes; ++i)
        p.Liste(i);
    choisir(0, 1);
    const QList<int> avant = nombres();
    {
        // A name another program added: a whole reload lists it.
        Base base = Base::ouvrirAPart(m_programme->catalogue());
        QVERIFY(base.executer(QStringLiteral("INSERT INTO Acteur (NActeur, Nom) VALUES (10, 'Arletty')")));
    }
    auto verrou = std::make_unique<VerrouExterne>(m_programme->catalogue(), true);
    QVERIFY(verrou->tenu());
    const QString tenu = QStringLiteral("le fichier est verrouillé par un autre programme (sqlite3)");

    // The reload, a list switch and a choice: the window waits for the lock once, never for
    // the reader's own long wait; the lists keep what they show, and the status line says why.
    QElapsedTimer chrono;
    chrono.start();
    p.ChargerListeFrmMain();
    p.BoutonFC(1);
    choisir(1, 3);
    QVERIFY2(chrono.elapsed() < 10000, qPrintable(QString::number(chrono.elapsed())));
    QCOMPARE(nombres(), avant);
    // Said once the action is over.
    QTRY_VERIFY2(!etats.isEmpty() && etats.last().contains(tenu), qPrintable(etats.join(QLatin1Char('\n'))));
    // The actor's films could not be read: none listed, none counted as none.
    auto *nombreBas = p.findChild<QLabel *>(QStringLiteral("NombreBas"));
    QCOMPARE(p.ListeFilmsBas()->modele()->nombre(), 0);
    QCOMPARE(nombreBas->text(), QString());
    // A film that cannot be read leaves the card empty and closed to edits, and the shared
    // film as it was.
    p.BoutonFC(0);
    choisir(0, 2);
    QVERIFY(!p.carte()->filmAffiche());
    QCOMPARE(Partage::CleFilmCourant(), QStringLiteral("1"));

    // Still locked at the next click, once the window is back in its events: one wait again.
    QCoreApplication::processEvents();
    chrono.restart();
    p.BoutonFC(1);
    choisir(1, 7);
    QVERIFY2(chrono.elapsed() < 10000, qPrintable(QString::number(chrono.elapsed())));
    QCOMPARE(nombres(), avant);

    // The lock gone, the lists are read by themselves, and so are the films of the actor
    // chosen, and the user is told; the next choice reads what it shows.
    verrou.reset();
    QTRY_COMPARE_WITH_TIMEOUT(vue(1)->modele()->nombre(), avant[1] + 1, 20000);
    QTRY_COMPARE(etats.last(), QStringLiteral("Le catalogue est de nouveau lisible."));
    Base base = Base::ouvrir(m_programme->catalogue());
    for (int i = 0; i < kNombreListes; ++i)
        QTRY_COMPARE(numeros(vue(i)), numeros(LireListeSuivie(base, i).elements));
    QTRY_COMPARE(numeros(p.ListeFilmsBas()), numeros(LireFilmsLies(base, kEntiteActeurs, 7)));
    QCOMPARE(nombreBas->text(), Str(p.ListeFilmsBas()->modele()->nombre()) + QStringLiteral(" élément(s)"));
    choisir(1, 3);
    QCOMPARE(numeros(p.ListeFilmsBas()), numeros(LireFilmsLies(base, kEntiteActeurs, 3)));
    QCOMPARE(nombreBas->text(), Str(p.ListeFilmsBas()->modele()->nombre()) + QStringLiteral(" élément(s)"));

    // Locked again, every list read: an actor's films that could not be read are read by
    // themselves once the lock goes.
    verrou = std::make_unique<VerrouExterne>(m_programme->catalogue(), true);
    QVERIFY(verrou->tenu());
    QCoreApplication::processEvents();
    choisir(1, 7);
    QCOMPARE(p.ListeFilmsBas()->modele()->nombre(), 0);
    verrou.reset();
    QTRY_COMPARE_WITH_TIMEOUT(numeros(p.ListeFilmsBas()), numeros(LireFilmsLies(base, kEntiteActeurs, 7)), 20000);
    QTRY_COMPARE(etats.last(), QStringLiteral("Le catalogue est de nouveau lisible."));
    mMain::DefinirEcouteEtat({});
}

void TestFondCentre::verrouilleAvantLesListes()
{
    // Another program holds the catalogue before the page has read anything: the page shows
    // no list yet, and counts none as empty; once the lock goes, the lists and the choice of
    // the list shown come by themselves.
    QStringList etats;
    mMain::DefinirEcouteEtat([&etats](const QString &texte) { etats << texte; });
    auto verrou = std::make_unique<VerrouExterne>(m_programme->catalogue(), true);
    QVERIFY(verrou->tenu());
    QElapsedTimer chrono;
    chrono.start();
    FondCentre &p = page();
    p.BoutonFC(kEntiteGenres);
    QVERIFY2(chrono.elapsed() < 10000, qPrintable(QString::number(chrono.elapsed())));
    auto *nombre = p.findChild<QLabel *>(QStringLiteral("Nombre"));
    auto *nombreBas = p.findChild<QLabel *>(QStringLiteral("NombreBas"));
    QCOMPARE(p.findChild<VueListe *>(QStringLiteral("Liste(3)"))->modele()->nombre(), 0);
    QCOMPARE(nombre->text(), QString());
    QCOMPARE(nombreBas->text(), QString());
    QTRY_VERIFY2(!etats.isEmpty() && etats.last().contains(QStringLiteral("verrouillé par un autre programme")),
                 qPrintable(etats.join(QLatin1Char('\n'))));

    verrou.reset();
    Base base = Base::ouvrir(m_programme->catalogue());
    const ElementsListe genres = LireListeSuivie(base, kEntiteGenres).elements;
    QTRY_COMPARE_WITH_TIMEOUT(numeros(p.findChild<VueListe *>(QStringLiteral("Liste(3)"))), numeros(genres), 20000);
    QCOMPARE(nombre->text(), Str(qint64(genres.size())) + QStringLiteral(" élément(s)"));
    QTRY_COMPARE(numeros(p.ListeFilmsBas()), numeros(LireFilmsLies(base, kEntiteGenres, genres.front().numero)));
    QCOMPARE(nombreBas->text(), Str(p.ListeFilmsBas()->modele()->nombre()) + QStringLiteral(" élément(s)"));
    QTRY_COMPARE(etats.last(), QStringLiteral("Le catalogue est de nouveau lisible."));
    mMain::DefinirEcouteEtat({});
}

void TestFondCentre::nomsDuChoixDeLaCarte()
{
    // The card's actors chooser, as the user works it: a new name typed and added, another
    // entry renamed, the chooser accepted. Both names are in the actors' list at once, in
    // French order and counted, and the new actor's card opens.
    FondCentre &p = page();
    choisir(0, 2);
    bool vu = false;
    QTimer::singleShot(0, this, [&vu] {
        auto *choix = qobject_cast<FenetreChoix *>(QApplication::activeModalWidget());
        if (!choix)
            return;
        vu = true;
        choix->Txt_Saisie()->setText(QStringLiteral("Arletty"));
        QTest::keyClick(choix->Boutons(0), Qt::Key_Space);
        auto *liste = choix->findChild<VueListe *>(QStringLiteral("Liste"));
        liste->choisirLigne(liste->modele()->LigneDeNumero(9));
        emit liste->clicked(liste->currentIndex());
        choix->Txt_Saisie()->setText(QStringLiteral("Étienne Zèbre"));
        QTest::keyClick(choix->Boutons(1), Qt::Key_Space);
        QTest::keyClick(choix->Boutons(2), Qt::Key_Space);
    });
    p.findChild<BoutonValeur *>(QStringLiteral("Acteurs"))->click();
    QVERIFY(vu);
    QCOMPARE(valeur(QStringLiteral("SELECT group_concat(Nom, '|') FROM Acteur WHERE NActeur IN (9, 10)")),
             QStringLiteral("Étienne Zèbre|Arletty"));

    QStringList noms;
    for (const ElementListe &e : p.Liste(kEntiteActeurs)->modele()->elements())
        noms << e.texte;
    QCOMPARE(noms, (QStringList{"Arletty", "Étienne Zèbre", "Jean Gabin", "Michèle Morgan"}));
    Base base = Base::ouvrir(m_programme->catalogue());
    QCOMPARE(numeros(p.Liste(kEntiteActeurs)), numeros(LireListeSuivie(base, kEntiteActeurs).elements));
    p.BoutonFC(kEntiteActeurs);
    QCOMPARE(p.findChild<QLabel *>(QStringLiteral("Nombre"))->text(), QStringLiteral(" 4 élément(s)"));
    choisir(kEntiteActeurs, 10);
    QCOMPARE(p.carteArtiste()->numero(), 10);
    QVERIFY(m_messages.isEmpty());
}

void TestFondCentre::renommeALaPlace_data()
{
    QTest::addColumn<int>("liste");      // the list shown
    QTest::addColumn<qint64>("entree");  // its entry chosen, renamed unless a film of the lower list is
    QTest::addColumn<qint64>("filmBas"); // the film of the lower list renamed; 0: none
    QTest::addColumn<QString>("nom");
    QTest::newRow("a film of the film list") << 0 << qint64(2) << qint64(0) << QStringLiteral("ZAZIE");
    QTest::newRow("a film of an actor's lower list") << 1 << qint64(3) << qint64(1) << QStringLiteral("ZAZIE");
    QTest::newRow("an actor") << 1 << qint64(9) << qint64(0) << QStringLiteral("Albert Préjean");
    QTest::newRow("a medium, to an accented name") << 4 << qint64(9) << qint64(0) << QStringLiteral("Édition VHS");
}

void TestFondCentre::renommeALaPlace()
{
    // A name changed in a list takes its place in French order there, where a whole read
    // would list it, and stays the one chosen; a film renamed below an actor does so in the
    // film list too.
    QFETCH(int, liste);
    QFETCH(qint64, entree);
    QFETCH(qint64, filmBas);
    QFETCH(QString, nom);
    FondCentre &p = page();
    p.BoutonFC(liste);
    choisir(liste, entree);
    VueListe *vue = p.Liste(liste);
    if (filmBas > 0) {
        choisir(-1, filmBas);
        vue = p.ListeFilmsBas();
        p.Modifier2_Click();
    } else {
        p.Modifier_Click();
    }
    auto *editeur = vue->findChild<QLineEdit *>();
    QVERIFY(editeur);
    QAbstractItemModelTester testeur(vue->modele(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    editeur->setText(nom);
    valider(editeur);
    const qint64 renomme = filmBas > 0 ? filmBas : entree;
    Base base = Base::ouvrir(m_programme->catalogue());
    if (filmBas > 0) {
        QTRY_COMPARE(numeros(vue), numeros(LireFilmsLies(base, liste, entree)));
        QCOMPARE(numeros(p.Liste(kEntiteFilms)), numeros(LireListeSuivie(base, kEntiteFilms).elements));
    } else {
        QTRY_COMPARE(numeros(vue), numeros(LireListeSuivie(base, liste).elements));
    }
    QCOMPARE(vue->modele()->element(vue->ligneChoisie())->numero, renomme);
    QCOMPARE(vue->modele()->element(vue->ligneChoisie())->texte, nom);
    QVERIFY(m_messages.isEmpty());
}

QTEST_MAIN(TestFondCentre)
#include "tst_fondcentre.moc"
