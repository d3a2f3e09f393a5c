#include "ActionsAccessibles.h"
#include "BureauFactice.h"
#include "FixtureListe.h"
#include "Impression.h"
#include "Libelles.h"
#include "ModeleApercu.h"
#include "OutilsClasseur.h"
#include "OutilsTest.h"
#include "Partage.h"
#include "Pavonet.h"
#include "Programme.h"
#include "Questions.h"
#include "SousPageListe.h"
#include "Texte1252.h"
#include "Vb.h"
#include "XdgEmailFactice.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

class TestSousPageListe : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void initialisation_data();
    void initialisation();
    void colonnesDansLOrdreDesBoites();
    void fichiersAttendus_data();
    void fichiersAttendus();
    void tableur();
    void triPuisExport();
    void titresRelus();
    void catalogueVide();
    void dossierOuFichierImpossible_data();
    void dossierOuFichierImpossible();
    void aucunProgrammePourOuvrir_data();
    void aucunProgrammePourOuvrir();
    void pasDeSecondTravail();
    void pageImpression();

private:
    // A sub-page on its own frame, its texts loaded and its settings restored.
    std::unique_ptr<SousPageListe> nouvelleSousPage();
    void cocher(SousPageListe &page, std::initializer_list<int> boites);
    QStringList colonnes(const SousPageListe &page) const;
    QStringList titresAffiches(const SousPageListe &page) const;
    QByteArray lire(const QString &chemin) const;
    Reglages &r() { return m_programme->reglages(); }

    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<Programme> m_programme;
    std::unique_ptr<BureauFactice> m_bureau;
    std::unique_ptr<QWidget> m_frame;
    std::unique_ptr<QAbstractItemModelTester> m_testeur;
    QStringList m_messages;
};

void TestSousPageListe::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    QDir().mkpath(m_env->dossierProgramme());
    QVERIFY(!CreerCatalogueListe(m_env->dossierProgramme() + QStringLiteral("/Video.ctg")).isEmpty());
    Partage::Reinitialiser();
    const DossierProgramme dossier(m_env->dossierProgramme());
    DeclarationLibelles::ChargerLibelles(dossier);
    m_programme = std::make_unique<Programme>(dossier, std::make_unique<Reglages>(Reglages::fichierDe("Cinelarix")));
    m_bureau = std::make_unique<BureauFactice>(QStringList{QStringLiteral("file")});
    m_messages.clear();
    mMain::DefinirRepondeur([this](const QString &message, const QString &) {
        m_messages << message;
        return true;
    });
}

void TestSousPageListe::cleanup()
{
    mMain::DefinirRepondeur({});
    mMain::DefinirEcouteEtat({});
    m_testeur.reset();
    m_frame.reset();
    m_bureau.reset();
    m_programme.reset();
    m_env.reset();
}

std::unique_ptr<SousPageListe> TestSousPageListe::nouvelleSousPage()
{
    m_testeur.reset();
    m_frame = std::make_unique<QWidget>();
    auto page = std::make_unique<SousPageListe>(*m_programme, m_frame.get());
    m_testeur = std::make_unique<QAbstractItemModelTester>(page->modele(),
                                                           QAbstractItemModelTester::FailureReportingMode::QtTest);
    page->ChargerLib(DeclarationLibelles::Libelles());
    page->Initialiser();
    return page;
}

// As a screen reader ticks them: the box's "Toggle".
void TestSousPageListe::cocher(SousPageListe &page, std::initializer_list<int> boites)
{
    for (const int i : boites)
        ActionAccessible(page.Sel(i), QAccessibleActionInterface::toggleAction());
}

QStringList TestSousPageListe::colonnes(const SousPageListe &page) const
{
    QStringList entetes;
    for (int c = 0; c < page.modele()->columnCount(); ++c)
        entetes << page.modele()->headerData(c, Qt::Horizontal).toString();
    return entetes;
}

QStringList TestSousPageListe::titresAffiches(const SousPageListe &page) const
{
    QStringList titres;
    for (int r = 0; r < page.modele()->rowCount(); ++r)
        titres << page.modele()->index(r, 0).data().toString();
    return titres;
}

QByteArray TestSousPageListe::lire(const QString &chemin) const
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestSousPageListe::initialisation_data()
{
    QTest::addColumn<QString>("impPlus");
    QTest::addColumn<QList<int>>("stockees");
    QTest::addColumn<int>("genre");
    QTest::addColumn<QStringList>("entetes");
    QTest::addColumn<bool>("exports");
    QTest::newRow("first start") << QString() << QList<int>{} << 2 << QStringList{"Titre du film"} << false;
    QTest::newRow("kind 0, boxes") << "0" << QList<int>{9, 1} << 0
                                   << QStringList{"Titre du film", "Réalisateur(s)", "Piste audio"} << true;
    QTest::newRow("kind 2, the hidden box ignored")
        << "2" << QList<int>{8, 6} << 2 << QStringList{"Titre du film", "Collection"} << false;
    QTest::newRow("unknown kind") << "1" << QList<int>{} << 2 << QStringList{"Titre du film"} << false;
    QTest::newRow("unreadable kind") << "x" << QList<int>{} << 2 << QStringList{"Titre du film"} << false;
}

void TestSousPageListe::initialisation()
{
    QFETCH(QString, impPlus);
    QFETCH(QList<int>, stockees);
    QFETCH(int, genre);
    QFETCH(QStringList, entetes);
    QFETCH(bool, exports);
    if (!impPlus.isNull())
        r().ecrire("Settings", "ImpPlus", impPlus);
    for (const int i : stockees)
        r().ecrire("ListeImp", QStringLiteral(" %1").arg(i), "O");
    r().ecrire("ListeImp", " 3", "o"); // only "O" ticks
    const auto page = nouvelleSousPage();
    QVERIFY(page->ImpSupp(genre)->isChecked());
    QCOMPARE(int(page->genre()), genre);
    QCOMPARE(r().lire("Settings", "ImpPlus"), QString::number(genre));
    QCOMPARE(colonnes(*page), entetes);
    for (const int b : {SousPageListe::ListeHtml, SousPageListe::ListeTxt, SousPageListe::ListeExcel})
        QCOMPARE(page->Editer(b)->Enabled(), exports);
    QVERIFY(page->Editer(SousPageListe::VoirListe)->Enabled());
    QVERIFY(page->Sel(kBoiteCachee)->isHidden());
    QCOMPARE(page->Sel(kBoiteCachee)->isChecked(), false);
    QCOMPARE(page->Sel(6)->text(), QStringLiteral("Collection"));
    QCOMPARE(page->Editer(SousPageListe::ListeExcel)->Caption(), QStringLiteral("Liste Excel"));
}

void TestSousPageListe::colonnesDansLOrdreDesBoites()
{
    const auto page = nouvelleSousPage();
    cocher(*page, {5, 0, 2});
    QCOMPARE(colonnes(*page), (QStringList{"Titre du film", "Acteur(s)", "Année", "Genre de film"}));
    QCOMPARE(r().lire("ListeImp", " 5"), QStringLiteral("O"));
    QCOMPARE(r().lire("ListeImp", " 0"), QStringLiteral("O"));
    const QHeaderView *h = page->Apercu()->header();
    QCOMPARE(h->sectionSize(2), PixelsDepuisTwips(1000));
    QCOMPARE(h->sectionSize(1), PixelsDepuisTwips(2295));
    QCOMPARE(page->modele()->headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));

    // A preview, then a box changed: the preview is emptied and must be made again.
    page->Editer_Click(SousPageListe::VoirListe);
    QCOMPARE(page->modele()->rowCount(), 5);
    QVERIFY(page->Editer(SousPageListe::ListeHtml)->Enabled());
    QCOMPARE(page->modele()->index(3, 1).data().toString(), QStringLiteral("Alain Souchon ; Isabelle Adjani"));
    cocher(*page, {0});
    QCOMPARE(page->modele()->rowCount(), 0);
    QCOMPARE(colonnes(*page), (QStringList{"Titre du film", "Année", "Genre de film"}));
    QCOMPARE(r().lire("ListeImp", " 0"), QString());
    QCOMPARE(r().existe("ListeImp", " 0"), true);
    for (const int b : {SousPageListe::ListeHtml, SousPageListe::ListeTxt, SousPageListe::ListeExcel})
        QVERIFY(!page->Editer(b)->Enabled());
    QVERIFY(m_messages.isEmpty());
}

void TestSousPageListe::fichiersAttendus_data()
{
    QTest::addColumn<int>("genre");
    QTest::addColumn<QList<int>>("boites");
    QTest::addColumn<QString>("nom");
    QTest::newRow("standard, boxes ticked 5, 0, 2") << 2 << QList<int>{5, 0, 2} << "standard-5-0-2";
    QTest::newRow("standard without a column") << 2 << QList<int>{} << "standard-sans-colonne";
    // The ticked boxes do not matter to a list of titles.
    QTest::newRow("simple") << 0 << QList<int>{1} << "simple";
}

void TestSousPageListe::fichiersAttendus()
{
    QFETCH(int, genre);
    QFETCH(QList<int>, boites);
    QFETCH(QString, nom);
    const auto page = nouvelleSousPage();
    for (const int i : boites)
        page->Sel(i)->click();
    page->ImpSupp(genre)->click();
    page->Editer_Click(SousPageListe::VoirListe);
    QVERIFY(page->modele()->rowCount() > 0);
    page->Editer_Click(SousPageListe::ListeHtml);
    page->Editer_Click(SousPageListe::ListeTxt);
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('\n')));

    const QString dossier = m_env->dossierProgramme() + QStringLiteral("/print/");
    const QByteArray html = lire(dossier + QStringLiteral("Liste.htm"));
    const QByteArray texte = lire(dossier + QStringLiteral("Liste.txt"));
    QCOMPARE(html, lire(QFINDTESTDATA("listes/" + nom + ".htm")));
    QCOMPARE(texte, lire(QFINDTESTDATA("listes/" + nom + ".txt")));
    QCOMPARE(m_bureau->ouverts, (QList<QUrl>{QUrl::fromLocalFile(dossier + QStringLiteral("Liste.htm")),
                                             QUrl::fromLocalFile(dossier + QStringLiteral("Liste.txt"))}));
}

void TestSousPageListe::tableur()
{
    const auto page = nouvelleSousPage();
    for (int i = 0; i < kNombreBoites; ++i)
        if (i != kBoiteCachee)
            page->Sel(i)->click();
    page->Editer_Click(SousPageListe::VoirListe);
    page->Editer_Click(SousPageListe::ListeExcel);
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('\n')));
    const QString chemin = m_env->dossierProgramme() + QStringLiteral("/print/Liste.xlsx");
    QCOMPARE(m_bureau->ouverts, QList<QUrl>{QUrl::fromLocalFile(chemin)});
    const FeuilleLue feuille = LireFeuilleXlsx(chemin);
    QVERIFY2(feuille.ok, qPrintable(feuille.erreur));
    QVERIFY(feuille.formules.isEmpty());
    QVERIFY(feuille.autres.isEmpty());
    const QStringList lettres = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
    const QStringList entetes = colonnes(*page);
    QCOMPARE(entetes.size(), 10);
    for (int c = 0; c < entetes.size(); ++c) {
        QCOMPARE(feuille.textes.value(lettres[c] + "1"), entetes[c]);
        QVERIFY(!feuille.textes.contains(lettres[c] + "2"));
    }
    // Each preview row from row 3, in the preview's order.
    const QMap<QString, QString> attendu = {
        {"Titre du film", "L'ÉTÉ MEURTRIER"},
        {"Acteur(s)", "Alain Souchon - Isabelle Adjani"},
        {"Durée", "95 min"},
        {"Genre de film", "Drame - Policier & <b>noir</b>"},
        {"Collection", "Films d'été"},
        {"Piste audio", "Anglais - ( Dolby ) - Français"},
    };
    const int ligne = titresAffiches(*page).indexOf("L'ÉTÉ MEURTRIER") + 3;
    for (auto i = attendu.cbegin(); i != attendu.cend(); ++i)
        QCOMPARE(feuille.textes.value(lettres[entetes.indexOf(i.key())] + QString::number(ligne)), i.value());
    // The year is a number that the spreadsheet sorts and sums; no other column holds one.
    const QString annees = lettres[entetes.indexOf("Année")];
    QCOMPARE(feuille.nombres.value(annees + QString::number(ligne)), QStringLiteral("1983"));
    QVERIFY(!feuille.nombres.isEmpty());
    for (auto i = feuille.nombres.cbegin(); i != feuille.nombres.cend(); ++i)
        QVERIFY2(i.key().startsWith(annees), qPrintable(i.key()));
    const int formule = titresAffiches(*page).indexOf("=1+1") + 3;
    QCOMPARE(feuille.textes.value("A" + QString::number(formule)), QStringLiteral("=1+1"));

    // A list of titles: its header in A1, the titles from A3.
    page->ImpSupp(0)->click();
    page->Editer_Click(SousPageListe::VoirListe);
    page->Editer_Click(SousPageListe::ListeExcel);
    const FeuilleLue titres = LireFeuilleXlsx(chemin);
    QVERIFY(titres.ok);
    QCOMPARE(titres.textes.value("A1"), QStringLiteral("Titre du film"));
    QCOMPARE(titres.textes.size(), 5);
    QCOMPARE(titres.textes.value("A3"), titresAffiches(*page).value(0));
    QCOMPARE(titres.textes.value("A6"), QStringLiteral("Tom & Jerry <b>"));
}

void TestSousPageListe::triPuisExport()
{
    const auto page = nouvelleSousPage();
    cocher(*page, {2});
    page->Editer_Click(SousPageListe::VoirListe);
    const QStringList montants = titresAffiches(*page);
    // Each click flips the order: the first one turns the title order round.
    page->Apercu_ColumnClick(0);
    QCOMPARE(page->ordreTri(), Qt::DescendingOrder);
    QStringList descendants = montants;
    std::reverse(descendants.begin(), descendants.end());
    QCOMPARE(titresAffiches(*page), descendants);
    page->Apercu_ColumnClick(1);
    QCOMPARE(page->ordreTri(), Qt::AscendingOrder);
    QCOMPARE(titresAffiches(*page).mid(2),
             (QStringList{"L'ÉTÉ MEURTRIER", "=1+1", ""})); // 1983, 1999, 2001 after the two without a year
    page->Editer_Click(SousPageListe::ListeTxt);
    // The text file lists the films in the order shown: each title follows its rule.
    const QStringList lignes = DecouperLignes(DepuisWindows1252(lire(m_env->dossierProgramme() + "/print/Liste.txt")));
    QStringList titresEcrits;
    for (qsizetype i = 1; i + 1 < lignes.size(); ++i)
        if (lignes[i] == "Titre du film")
            titresEcrits << lignes[i + 2];
    QStringList attendus;
    for (const QString &titre : titresAffiches(*page))
        attendus << DepuisWindows1252(VersWindows1252(titre));
    QCOMPARE(titresEcrits, attendus);
}

void TestSousPageListe::titresRelus()
{
    const auto page = nouvelleSousPage();
    page->ImpSupp(0)->click();
    QVERIFY(page->Editer(SousPageListe::ListeHtml)->Enabled());
    page->Editer_Click(SousPageListe::VoirListe);
    QCOMPARE(page->modele()->rowCount(), 4);
    QCOMPARE(page->Editer(SousPageListe::VoirListe)->ForeColor(), QColor(0, 0, 0x80));
    {
        Base base = Base::ouvrir(m_programme->catalogue());
        QVERIFY(base.executer("INSERT INTO LFilms (NFilm, TFilm) VALUES (6, 'ZORRO')"));
    }
    page->Editer_Click(SousPageListe::VoirListe);
    QCOMPARE(titresAffiches(*page).last(), QStringLiteral("ZORRO"));
    QCOMPARE(page->modele()->columnCount(), 1);
}

void TestSousPageListe::catalogueVide()
{
    QFile::remove(m_programme->catalogue());
    QVERIFY(!CopierCatalogueVide(m_programme->catalogue()).isEmpty());
    const auto page = nouvelleSousPage();
    cocher(*page, {0, 9});
    page->Editer_Click(SousPageListe::VoirListe);
    QCOMPARE(page->modele()->rowCount(), 0);
    for (const int b : {SousPageListe::ListeHtml, SousPageListe::ListeTxt, SousPageListe::ListeExcel})
        QVERIFY(!page->Editer(b)->Enabled());
    ActionAccessible(page->ImpSupp(2), QAccessibleActionInterface::toggleAction());
    QVERIFY(page->ImpSupp(2)->isChecked());
    QVERIFY(!page->Editer(SousPageListe::ListeHtml)->Enabled());
    page->Editer_Click(SousPageListe::ListeHtml); // a disabled button does nothing
    QVERIFY(m_bureau->ouverts.isEmpty());
    page->ImpSupp(0)->click();
    QVERIFY(page->Editer(SousPageListe::ListeHtml)->Enabled());
    QVERIFY(m_messages.isEmpty());
}

void TestSousPageListe::dossierOuFichierImpossible_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<int>("bouton");
    QTest::addColumn<QString>("nomMessage");
    // A file named "print" stops the folder; a folder in place of the list stops the file.
    QTest::newRow("folder, HTML") << "print" << int(SousPageListe::ListeHtml) << "print";
    QTest::newRow("folder, spreadsheet") << "print" << int(SousPageListe::ListeExcel) << "print";
    QTest::newRow("file, HTML") << "print/Liste.htm/" << int(SousPageListe::ListeHtml) << "Liste.htm";
    QTest::newRow("file, text") << "print/Liste.txt/" << int(SousPageListe::ListeTxt) << "Liste.txt";
    QTest::newRow("file, spreadsheet") << "print/Liste.xlsx/" << int(SousPageListe::ListeExcel) << "Liste.xlsx";
}

void TestSousPageListe::dossierOuFichierImpossible()
{
    QFETCH(QString, obstacle);
    QFETCH(int, bouton);
    QFETCH(QString, nomMessage);
    const QString chemin = m_env->dossierProgramme() + QLatin1Char('/') + obstacle;
    if (obstacle.endsWith('/')) {
        QVERIFY(QDir().mkpath(chemin));
    } else {
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const auto page = nouvelleSousPage();
    page->Editer_Click(SousPageListe::VoirListe);
    page->Editer_Click(bouton);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].contains(nomMessage), qPrintable(m_messages[0]));
    QVERIFY(m_bureau->ouverts.isEmpty());
    QVERIFY(!page->occupe());
    QVERIFY(page->Chargement()->isHidden());
    QVERIFY(page->Editer(bouton)->Enabled());
}

void TestSousPageListe::aucunProgrammePourOuvrir_data()
{
    QTest::addColumn<int>("bouton");
    QTest::addColumn<QString>("xdgOpen");
    QTest::addColumn<QString>("raison");
    // "%F" stands for the file written; an empty script: no xdg-open at all.
    QTest::newRow("text, no xdg-open")
        << int(SousPageListe::ListeTxt) << ""
        << "Le programme xdg-open (paquet xdg-utils), qui ouvre %F avec le programme du bureau, est introuvable.";
    QTest::newRow("HTML, no program for it") << int(SousPageListe::ListeHtml) << "exit 3"
                                             << "Aucun programme du bureau n'est associé à %F.";
    QTest::newRow("spreadsheet, opened") << int(SousPageListe::ListeExcel) << "exit 0"
                                         << "";
}

// Each export ends with the file named on the status line; when the desktop cannot open it,
// a message says so and why.
void TestSousPageListe::aucunProgrammePourOuvrir()
{
    QFETCH(int, bouton);
    QFETCH(QString, xdgOpen);
    QFETCH(QString, raison);
    m_bureau.reset();
    // Nothing else on PATH could open a document.
    const QString bin = m_env->racine() + QStringLiteral("/chemin");
    XdgEmailFactice seul(bin);
    if (!xdgOpen.isEmpty())
        QVERIFY(seul.ajouterProgramme(QStringLiteral("xdg-open"), xdgOpen.toUtf8()));
    QStringList etats;
    mMain::DefinirEcouteEtat([&etats](const QString &texte) { etats << texte; });
    const auto page = nouvelleSousPage();
    page->Editer_Click(SousPageListe::VoirListe);
    page->Editer_Click(bouton);
    const QString chemin =
        m_env->dossierProgramme() + (bouton == SousPageListe::ListeTxt    ? QStringLiteral("/print/Liste.txt")
                                     : bouton == SousPageListe::ListeHtml ? QStringLiteral("/print/Liste.htm")
                                                                          : QStringLiteral("/print/Liste.xlsx"));
    QVERIFY(QFile::exists(chemin));
    QCOMPARE(etats, QStringList{QStringLiteral("La liste est écrite dans le fichier %1.").arg(chemin)});
    if (raison.isEmpty()) {
        // Handed to the desktop: nothing more to tell (what it answers is the opener's test).
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('\n')));
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_messages.size(), 1, 30000);
    QCOMPARE(
        m_messages[0],
        QStringLiteral("La liste a été écrite dans le fichier %1, mais elle n'a pas pu être ouverte. ").arg(chemin) +
            raison.replace(QLatin1String("%F"), chemin));
}

void TestSousPageListe::pasDeSecondTravail()
{
    const auto page = nouvelleSousPage();
    cocher(*page, {0});
    page->definirRespiration(0);
    int remplissages = 0;
    connect(page->modele(), &QAbstractItemModel::modelReset, this, [&] {
        if (page->modele()->rowCount() > 0)
            ++remplissages;
    });
    bool vu = false;
    QTimer::singleShot(0, this, [&] {
        vu = true;
        QVERIFY(page->occupe());
        QVERIFY(!page->Chargement()->isHidden());
        QVERIFY(!page->Editer(SousPageListe::VoirListe)->Enabled());
        QVERIFY(!page->Sel(1)->isEnabled());
        QVERIFY(!page->ImpSupp(0)->isEnabled());
        QVERIFY(!page->Apercu()->header()->sectionsClickable());
        // Nothing starts or changes while the preview fills.
        page->Editer_Click(SousPageListe::VoirListe);
        page->Sel(1)->setChecked(true);
        page->Sel_Click(1);
        page->ImpSupp_Click(0);
        page->Apercu_ColumnClick(0);
    });
    page->Editer_Click(SousPageListe::VoirListe);
    QVERIFY(vu);
    QCOMPARE(page->modele()->rowCount(), 5);
    QCOMPARE(colonnes(*page), (QStringList{"Titre du film", "Acteur(s)"}));
    QCOMPARE(remplissages, 1);
    QCOMPARE(page->ordreTri(), Qt::AscendingOrder);
    QCOMPARE(r().lire("Settings", "ImpPlus"), QStringLiteral("2"));
    QVERIFY(!page->occupe());
    QVERIFY(page->Chargement()->isHidden());
    QVERIFY(page->Editer(SousPageListe::VoirListe)->Enabled());
    QVERIFY(page->Editer(SousPageListe::ListeHtml)->Enabled());
    QVERIFY(page->Sel(1)->isEnabled());
    QVERIFY(page->Apercu()->header()->sectionsClickable());
}

void TestSousPageListe::pageImpression()
{
    r().ecrire("Settings", "Impression", "2");
    r().ecrire("Settings", "ImpPlus", "0");
    r().ecrire("ListeImp", " 4", "O");
    Partage::DefinirTailleZone("12000-7200");
    Impression page(*m_programme);
    page.resize(800, 480);
    page.show();
    SousPageListe *liste = page.Liste();
    QVERIFY(liste->Sel(4)->isChecked());
    QVERIFY(liste->ImpSupp(0)->isChecked());
    QVERIFY(liste->Editer(SousPageListe::ListeTxt)->Enabled());
    // The page lays the controls out in frame 2.
    for (const char *nom : {"Apercu", "FrEdit", "ImpSupp(0)", "Editer(3)", "Chargement"}) {
        QWidget *w = page.Frames(2)->findChild<QWidget *>(QLatin1String(nom));
        QVERIFY2(w, nom);
        QCOMPARE(w->geometry(), EnPixels(page.Place(QLatin1String(nom))));
    }
    QVERIFY(page.Frames(2)->isVisible());
    QVERIFY(!liste->Apercu()->accessibleName().isEmpty());
}

QTEST_MAIN(TestSousPageListe)
#include "tst_souspageliste.moc"
