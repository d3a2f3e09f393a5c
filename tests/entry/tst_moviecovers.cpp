/*
 * Drives the Moviecovers page as a user would, against a temporary program folder and a local HTTP
 * server. init() builds the folder, the bases, the server and the settings; preparer() then writes
 * titles, sheets and covers, and ouvrir() creates and shows the page. Opening starts the loading
 * of the list, so tests wait for the row count before they act. Results are read back from the
 * page's controls, the catalogue, the files and the flags in Partage. Messages and states of the
 * export command are recorded in m_messages and m_etatsExport instead of being shown.
 */
#include "ActionsAccessibles.h"
#include "Base.h"
#include "DossierProgramme.h"
#include "Libelles.h"
#include "LignesFichiers.h"
#include "ModeleTitres.h"
#include "Moviecovers.h"
#include "OutilsFiches.h"
#include "OutilsReference.h"
#include "OutilsTest.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Pavonet.h"
#include "Programme.h"
#include "Questions.h"
#include "ServeurHttpTest.h"
#include "ServiceFiches.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

// One message the page wanted to show, as caught by the responder that init() installs.
struct MessagePage {
    QString texte, mode;
    bool pageActive = true; // the page took input when the message came
};

// The film-sheet service page: the list, the sheet shown, the downloads, the export.
class TestMoviecovers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ficheAffichee();
    void ficheDisparue_data();
    void ficheDisparue();
    void touches_data();
    void touches();
    void recherche_data();
    void recherche();
    void nombre_data();
    void nombre();
    void doubleClic();
    void doubleClicEchoue();
    void exporter_data();
    void exporter();
    void exportSansFiche();
    void archiveDuDisque_data();
    void archiveDuDisque();
    void nouvelleListe_data();
    void nouvelleListe();
    void listeChangeeSurLeDisque();
    void listeLueAPart_data();
    void listeLueAPart();
    void hauteurDeLaPage();
    void nomsAccessibles();
    void etapes_data();
    void etapes();
    void annulation();

private:
    QString programme(const QString &nom = {}) const { return m_env->dossierProgramme() + QLatin1Char('/') + nom; }
    QString travail() const { return m_env->racine() + QStringLiteral("/travail"); }
    // A list of titles and, for some of them, a sheet and a cover in the program folder.
    void preparer(const QStringList &titres, const QStringList &fiches, const QStringList &couvertures);
    // Replaces m_page; the returned reference is valid until cleanup() or the next call.
    Moviecovers &ouvrir();
    void choisir(const QString &titre);
    QString champ(int i) const;
    QStringList elements(const char *nom) const;
    // Expects a query giving one value, such as a count.
    QVariant catalogue(const QString &sql) const;
    QString texte(int libelle) const { return DeclarationLibelles::Libelles()[libelle]; }

    // Lives as long as the test object, unlike m_env, so the empty base in it serves the tests one
    // after the other.
    QTemporaryDir m_modeles;
    QString m_persoVide;
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<Programme> m_programme;
    std::unique_ptr<ServeurHttpTest> m_serveur;
    std::unique_ptr<Moviecovers> m_page;
    QList<MessagePage> m_messages;
    // States reported for the command "M:0", oldest first; tests look at the last one.
    QList<bool> m_etatsExport;
};

void TestMoviecovers::initTestCase()
{
    // Proxy settings of the machine could send the requests for the local server elsewhere. They
    // are removed before the first request is made.
    for (const char *nom : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(nom);
    // The empty personal base is built once here; init() copies it into each new program folder.
    m_persoVide = m_modeles.filePath(QStringLiteral("Perso.qpl"));
    QVERIFY(BaseReferenceVide(QStringLiteral("Perso.qpl"), m_persoVide));
}

void TestMoviecovers::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    // Partage holds its values for the whole process. Without this, a reload flag set by one
    // export would make the next test pass or fail wrongly.
    Partage::Reinitialiser();
    const DossierProgramme dossier(m_env->dossierProgramme());
    // QFile::copy does not create folders, so the program folder must exist before the bases are
    // copied into it.
    QVERIFY(QDir().mkpath(dossier.chemin()));
    QVERIFY(QDir().mkpath(travail()));
    DeclarationLibelles::ChargerLibelles(dossier);
    QVERIFY(QFile::copy(m_persoVide, dossier.fichier(QStringLiteral("Perso.qpl"))));
    QVERIFY(!CopierCatalogueVide(dossier.fichier(QStringLiteral("Video.ctg"))).isEmpty());
    m_serveur = std::make_unique<ServeurHttpTest>();
    // The server must be running before its address is written to the settings below, and that
    // must happen before a page uses the service.
    QVERIFY(m_serveur->demarrer());
    m_programme = std::make_unique<Programme>(
        dossier, std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
    m_programme->reglages().ecrire(QStringLiteral("Moviecovers"), QStringLiteral("Adresse"),
                                   QString::fromLatin1(m_serveur->adresse()));
    m_messages.clear();
    m_etatsExport.clear();
    // Answers messages in place of a dialog, which would block the test. The state of the page is
    // taken at that very moment, because a test may need to know whether input was still closed.
    // m_page is null until ouvrir() has finished constructing the page; such a message counts as
    // sent by an active page.
    mMain::DefinirRepondeur([this](const QString &t, const QString &mode) {
        m_messages.append({t, mode, !m_page || m_page->fondCentre()->isEnabled()});
        return true;
    });
}

void TestMoviecovers::cleanup()
{
    // The responder captures this test object and looks at m_page, so it is removed before the
    // page is destroyed.
    mMain::DefinirRepondeur({});
    // The page was built on a reference to *m_programme and has to go first. The folder, where the
    // catalogue and the sheets lie, goes last.
    m_page.reset();
    m_programme.reset();
    m_serveur.reset();
    m_env.reset();
}

// A failed QVERIFY in here leaves only this helper: the test is marked as failed, but its body
// goes on. The same holds for choisir().
void TestMoviecovers::preparer(const QStringList &titres, const QStringList &fiches, const QStringList &couvertures)
{
    // The heading is added here because the first line that is not blank is not a title; callers
    // pass titles only.
    QVERIFY(EcrireLignes8Bits(programme(QStringLiteral("movies.txt")), QStringList{"Liste Moviecovers"} + titres));
    QVERIFY(QDir().mkpath(programme(QStringLiteral("movies"))));
    for (const QString &titre : fiches)
        QVERIFY(EcrireLignes8Bits(programme(QStringLiteral("movies/%1.film").arg(titre)), LignesFicheTest(titre)));
    for (const QString &titre : couvertures)
        QVERIFY(EcrireFichierTest(programme(QStringLiteral("covers/%1.JPG").arg(titre)), CouvertureTest()));
}

// The page is shown but its list may not be there yet on return. Callers wait with QTRY_COMPARE on
// the row count, or call ChargerMovieCovers() themselves.
Moviecovers &TestMoviecovers::ouvrir()
{
    m_page = std::make_unique<Moviecovers>(*m_programme);
    // Set before show(), so the state reported when the first sheet is displayed is recorded too.
    m_page->definirEtatCommande([this](const QString &cle, bool actif) {
        if (cle == QLatin1String("M:0"))
            m_etatsExport << actif;
    });
    m_page->resize(1200, 800);
    m_page->show();
    return *m_page;
}

// Selecting a row does not read its sheet; the click handler does. Both steps are needed to act as
// a mouse click would, and touches() relies on the difference.
void TestMoviecovers::choisir(const QString &titre)
{
    const int ligne = m_page->titres()->ligne(titre);
    QVERIFY(ligne >= 0);
    m_page->choisirLigne(ligne);
    m_page->Liste1_Click();
}

QString TestMoviecovers::champ(int i) const
{
    // The story is a multi-line QPlainTextEdit, which a search for a QLineEdit would not find. The
    // other numbers must belong to a line edit, as the result is used without a null check.
    if (i == kChampHistoire)
        return m_page->findChild<QPlainTextEdit *>(QStringLiteral("Saisie(13)"))->toPlainText();
    return m_page->findChild<QLineEdit *>(QStringLiteral("Saisie(%1)").arg(i))->text();
}

QStringList TestMoviecovers::elements(const char *nom) const
{
    const QListWidget *liste = m_page->findChild<QListWidget *>(QLatin1String(nom));
    QStringList textes;
    for (int i = 0; i < liste->count(); ++i)
        textes << liste->item(i)->text();
    return textes;
}

// Opens the catalogue anew for each query, so the answer comes from the base file and not from
// what the page holds in memory.
QVariant TestMoviecovers::catalogue(const QString &sql) const
{
    Base base = Base::ouvrir(m_programme->catalogue());
    return base.valeur(sql);
}

void TestMoviecovers::ficheAffichee()
{
    // Three cases in one list: BRAZIL has a sheet and a cover, ALIEN has neither, TITANIC has a
    // sheet only.
    preparer({"BRAZIL", "ALIEN", "TITANIC"}, {"BRAZIL", "TITANIC"}, {"BRAZIL"});
    Moviecovers &page = ouvrir();
    // Loaded once shown; the first title chosen and its sheet shown.
    QTRY_COMPARE(page.titres()->rowCount(), 3);
    QCOMPARE(page.ligneChoisie(), 0);
    QCOMPARE(champ(kChampTitre), QStringLiteral("BRAZIL"));
    // LignesFicheTest() puts the given title in the sheet; the other values here are its fixed
    // contents.
    QCOMPARE(champ(kChampTitreOriginal), QStringLiteral("The Lighthouse"));
    QCOMPARE(champ(kChampDuree), QStringLiteral("1h35"));
    QCOMPARE(page.findChild<QLineEdit *>(QStringLiteral("Saisie(12)"))->toolTip(), QStringLiteral("1h35"));
    QCOMPARE(champ(kChampStandard), QStringLiteral("PAL"));
    QCOMPARE(champ(kChampHistoire), QStringLiteral("Une histoire de phare."));
    // Directors cut at "/", the blanks around it dropped (no leading blank on the second); actors at ";".
    QCOMPARE(elements("Liste(1)"), (QStringList{"Jean Rival", "Ana Costa"}));
    QCOMPARE(elements("Liste(3)"), (QStringList{"Paul Morel", "Léa Vidal"}));
    QVERIFY(page.exportDisponible());
    QCOMPARE(m_etatsExport.last(), true);
    QLabel *photo = page.findChild<QLabel *>(QStringLiteral("Photo"));
    QVERIFY(photo->isVisible());
    // geometry() is relative to the parent widget, so this comparison means something only while
    // the photo and its frame share one parent.
    const QRect cadre = page.findChild<QLabel *>(QStringLiteral("Cadre"))->geometry();
    QVERIFY(cadre.contains(photo->geometry()));
    QCOMPARE(page.filmAffiche().photo1, programme(QStringLiteral("covers/BRAZIL.JPG")));

    // A title without its sheet: everything empty, no export.
    choisir(QStringLiteral("ALIEN"));
    // Fields of the previous sheet must be emptied, or BRAZIL's details would stand beside the
    // title ALIEN.
    for (const int i : {kChampTitre, kChampDuree, kChampStandard, kChampHistoire})
        QCOMPARE(champ(i), QString());
    QVERIFY(elements("Liste(1)").isEmpty());
    QVERIFY(!photo->isVisible());
    QVERIFY(!page.exportDisponible());
    QCOMPARE(m_etatsExport.last(), false);

    // A sheet without its cover: shown without one, and no cover path is kept.
    choisir(QStringLiteral("TITANIC"));
    QCOMPARE(champ(kChampTitre), QStringLiteral("TITANIC"));
    QVERIFY(!photo->isVisible());
    QVERIFY(page.filmAffiche().photo1.isEmpty());
    QVERIFY(page.exportDisponible());
    QVERIFY(m_messages.isEmpty());
}

void TestMoviecovers::ficheDisparue_data()
{
    QTest::addColumn<bool>("dossier"); // a folder of that name in its place
    QTest::newRow("removed") << false;
    QTest::newRow("a folder in its place") << true;
}

void TestMoviecovers::ficheDisparue()
{
    QFETCH(bool, dossier);
    // The sheet is deleted behind the page's back, while the row still carries its mark. Choosing
    // the row again must correct the mark, the fields and the export together.
    preparer({"BRAZIL", "ALIEN"}, {"BRAZIL"}, {"BRAZIL"});
    Moviecovers &page = ouvrir();
    QTRY_COMPARE(page.titres()->rowCount(), 2);
    QVERIFY(page.exportDisponible());
    // Going to ALIEN and back shows that BRAZIL can be read again while its file is there, so the
    // later failure comes from the deletion alone.
    choisir(QStringLiteral("ALIEN"));
    choisir(QStringLiteral("BRAZIL"));
    QCOMPARE(champ(kChampTitre), QStringLiteral("BRAZIL"));
    QVERIFY(QFile::remove(programme(QStringLiteral("movies/BRAZIL.film"))));
    // With a folder in place, a test for mere existence would still succeed; the page must find
    // that there is no file to read.
    if (dossier)
        QVERIFY(QDir().mkpath(programme(QStringLiteral("movies/BRAZIL.film"))));
    // The list still says the sheet is here: reading it fails, the sheet is emptied and
    // the export goes away, also through "M:0".
    choisir(QStringLiteral("BRAZIL"));
    QCOMPARE(champ(kChampTitre), QString());
    QVERIFY(elements("Liste(3)").isEmpty());
    QVERIFY(!page.findChild<QLabel *>(QStringLiteral("Photo"))->isVisible());
    QVERIFY(!page.exportDisponible());
    QCOMPARE(m_etatsExport.last(), false);
    // The failed read also takes the mark off the row, so the list agrees with the disk again.
    QVERIFY(!page.titres()->fiche(0));
    // The button's handler is called directly, whatever the state of the command: it must import
    // nothing and give no message.
    page.BoutonMC(0);
    QCOMPARE(catalogue(QStringLiteral("SELECT COUNT(*) FROM Film")).toInt(), 0);
    QVERIFY(m_messages.isEmpty());
}

void TestMoviecovers::touches_data()
{
    // Holds a Qt::Key value, or 0 for the row that goes through the accessibility interface and
    // not the keyboard.
    QTest::addColumn<int>("touche");
    QTest::addColumn<bool>("relue");
    QTest::newRow("Down") << int(Qt::Key_Down) << true;
    QTest::newRow("Up") << int(Qt::Key_Up) << true;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << true;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << true;
    // Releasing Home or a letter must leave the fields as they were, even though the selection has
    // moved.
    QTest::newRow("Home") << int(Qt::Key_Home) << false;
    QTest::newRow("a letter") << int(Qt::Key_B) << false;
    QTest::newRow("a screen reader's Toggle on the row") << 0 << true;
}

void TestMoviecovers::touches()
{
    QFETCH(int, touche);
    QFETCH(bool, relue);
    // Row 0 has no sheet, so the title field starts empty; it can only read "BRAZIL" once row 1's
    // sheet has been read.
    preparer({"ALIEN", "BRAZIL"}, {"BRAZIL"}, {});
    Moviecovers &page = ouvrir();
    QTRY_COMPARE(page.titres()->rowCount(), 2);
    QCOMPARE(champ(kChampTitre), QString());
    auto *liste = page.findChild<QListView *>(QStringLiteral("Liste1"));
    // This route goes through the accessible row's toggle action, and its effect is waited for
    // instead of being checked at once.
    if (touche == 0) {
        // A row selected by a screen reader reads its sheet as a click does.
        ActionAccessible(RangeeAccessible(liste, QStringLiteral("BRAZIL")), QAccessibleActionInterface::toggleAction());
        QTRY_COMPARE(champ(kChampTitre), QStringLiteral("BRAZIL"));
        return;
    }
    // The selection moves without a click; only the released key reads the sheet.
    page.choisirLigne(1);
    QTest::keyRelease(liste, Qt::Key(touche));
    QCOMPARE(champ(kChampTitre), relue ? QStringLiteral("BRAZIL") : QString());
}

void TestMoviecovers::recherche_data()
{
    QTest::addColumn<QString>("cherche");
    QTest::addColumn<QString>("trouve"); // empty: nothing found
    // STAR WARS, STAR TREK and STARDUST all begin with "star"; the first in list order wins.
    QTest::newRow("lower case") << QStringLiteral("star") << QStringLiteral("STAR WARS");
    // The longer text passes over STAR WARS and stops at STAR TREK, so the whole typed text is
    // compared.
    QTest::newRow("the first that begins so") << QStringLiteral("STAR T") << QStringLiteral("STAR TREK");
    // Only the beginning of a title is compared: "WARS" stands inside STAR WARS and is not found.
    QTest::newRow("inside a title") << QStringLiteral("WARS") << QString();
    QTest::newRow("nowhere") << QStringLiteral("zorro") << QString();
}

void TestMoviecovers::recherche()
{
    QFETCH(QString, cherche);
    QFETCH(QString, trouve);
    preparer({"ALIEN", "STAR WARS", "STAR TREK", "STARDUST"}, {"STAR WARS"}, {});
    Moviecovers &page = ouvrir();
    QTRY_COMPARE(page.titres()->rowCount(), 4);
    QLineEdit *boite = page.findChild<QLineEdit *>(QStringLiteral("TRecherche"));
    boite->setText(cherche);
    QTest::keyClick(boite, Qt::Key_Return);
    if (trouve.isEmpty()) {
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().texte, texte(185));
        QCOMPARE(m_messages.first().mode, QStringLiteral("I"));
        // A failed search leaves the selection on the first row, where the loading put it.
        QCOMPARE(page.ligneChoisie(), 0);
        return;
    }
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(page.titres()->titre(page.ligneChoisie()), trouve);
    // Only STAR WARS has a sheet here. Finding it also shows the sheet, while finding STAR TREK
    // leaves the field empty.
    QCOMPARE(champ(kChampTitre), trouve == QLatin1String("STAR WARS") ? trouve : QString());
}

void TestMoviecovers::nombre_data()
{
    QTest::addColumn<QStringList>("titres");
    QTest::addColumn<QString>("legende"); // null: no list file
    // The repeated "A" is counted once, so three lines give 2 films.
    QTest::newRow("titles") << QStringList{"A", "B", "A"} << QStringLiteral(" 2 film(s) ...");
    QTest::newRow("only the heading") << QStringList{} << QStringLiteral(" 0 film(s) ...");
    // A null caption, as distinct from an empty one, tells nombre() to write no movies.txt. The
    // counter must then stay blank, where a list with only its heading shows 0.
    QTest::newRow("no list") << QStringList{} << QString();
}

void TestMoviecovers::nombre()
{
    QFETCH(QStringList, titres);
    QFETCH(QString, legende);
    if (!legende.isNull())
        preparer(titres, {}, {});
    Moviecovers &page = ouvrir();
    // Called directly, the loading is over when the call returns, so the checks below need no
    // waiting.
    page.ChargerMovieCovers();
    QCOMPARE(page.titres()->rowCount(), int(titres.size() > 0 ? 2 : 0));
    QCOMPARE(page.findChild<Panneau3D *>(QStringLiteral("NbFilm"))->Caption(), legende.isNull() ? QString() : legende);
    QVERIFY(page.fondCentre()->isVisible());
    QVERIFY(!page.findChild<Panneau3D *>(QStringLiteral("Chargement"))->isVisible());
}

// A title list changed on the disk by another program is read again at the next show; an
// unchanged one is not read again.
void TestMoviecovers::listeChangeeSurLeDisque()
{
    // The page stays the same object throughout; only hide() and show() separate the two readings.
    preparer({QStringLiteral("ALIEN"), QStringLiteral("BRAZIL")}, {}, {});
    Moviecovers &page = ouvrir();
    QTRY_COMPARE(page.titres()->rowCount(), 2);
    page.hide();
    page.show();
    QCOMPARE(page.titres()->rowCount(), 2);
    page.hide();
    // One more title changes the contents and the size of the file while the page is hidden.
    QVERIFY(EcrireLignes8Bits(programme(QStringLiteral("movies.txt")),
                              {QStringLiteral("Liste Moviecovers"), QStringLiteral("ALIEN"), QStringLiteral("BRAZIL"),
                               QStringLiteral("DUNE")}));
    page.show();
    QTRY_COMPARE(page.titres()->rowCount(), 3);
    QCOMPARE(page.findChild<Panneau3D *>(QStringLiteral("NbFilm"))->Caption(), QStringLiteral(" 3 film(s) ..."));
}

void TestMoviecovers::listeLueAPart_data()
{
    QTest::addColumn<qsizetype>("lignes");
    QTest::addColumn<int>("titres"); // -1: refused
    // Qt Test requires the exact type of the column, hence the explicit qsizetype.
    QTest::newRow("a list") << qsizetype(100) << 100;
    QTest::newRow("more lines than a list has") << kLignesMaxListeTitres + 1 << -1;
}

// The list is read away from the window, which runs its events meanwhile behind the loading
// panel; a file that is no list is refused with its size, and the page stays usable.
void TestMoviecovers::listeLueAPart()
{
    QFETCH(qsizetype, lignes);
    QFETCH(int, titres);
    QByteArray octets = "Liste Moviecovers\r\n";
    // The heading comes on top of these lines. The numbers make the titles distinct, so 100 lines
    // give 100 rows and none is dropped as a repeat.
    for (qsizetype i = 0; i < lignes; ++i)
        octets += "TITRE " + QByteArray::number(i) + "\r\n";
    QVERIFY(EcrireFichierTest(programme(QStringLiteral("movies.txt")), octets));
    Moviecovers &page = ouvrir();
    QTRY_VERIFY(!page.findChild<Panneau3D *>(QStringLiteral("Chargement"))->isVisible());
    page.hide();

    // Stays false unless the timer below fires while the list is being loaded.
    bool pendantLaLecture = false;
    // A zero timer fires only when events are processed. The test does not return to an event loop
    // before checking the flag, so the loading itself must have run events. It must then have
    // shown its panel, emptied the list and hidden the page's contents.
    QTimer::singleShot(0, &page, [&] {
        pendantLaLecture = page.findChild<Panneau3D *>(QStringLiteral("Chargement"))->isVisible() &&
                           page.titres()->rowCount() == 0 && !page.fondCentre()->isVisible();
    });
    page.show();
    page.ChargerMovieCovers();
    QVERIFY(pendantLaLecture);
    // A refused list is given as -1, which becomes the 0 rows expected.
    QCOMPARE(page.titres()->rowCount(), std::max(titres, 0));
    QVERIFY(page.fondCentre()->isVisible());
    if (titres >= 0) {
        QVERIFY(m_messages.isEmpty());
        return;
    }
    // The number of messages is left open, as the loading at the first show may already have
    // reported the same refusal.
    QVERIFY(!m_messages.isEmpty());
    QVERIFY2(m_messages.last().texte.startsWith(
                 QStringLiteral("La liste des titres movies.txt a été refusée : elle a plus de %1 lignes")
                     .arg(QLocale().toString(kLignesMaxListeTitres))),
             qPrintable(m_messages.last().texte));
}

void TestMoviecovers::doubleClic()
{
    preparer({"BRAZIL", "ALIEN : LE RETOUR"}, {"BRAZIL"}, {});
    // The name used on the disk, where ":" becomes "-". The request keeps the colon and writes the
    // blanks as %20.
    const QString local = QStringLiteral("ALIEN - LE RETOUR");
    m_serveur->servir("/getzip.html/ALIEN%20:%20LE%20RETOUR.zip",
                      ArchiveFicheTest(travail(), local, LignesFicheTest(QStringLiteral("ALIEN : LE RETOUR"))));
    Moviecovers &page = ouvrir();
    QTRY_COMPARE(page.titres()->rowCount(), 2);
    page.choisirLigne(1);
    // Returns once the download and the extraction are over, so the results are checked directly.
    page.Liste1_DblClick();
    QCOMPARE(m_serveur->requetes().size(), 1);
    QVERIFY(m_messages.isEmpty());
    QVERIFY(page.titres()->fiche(1));
    QCOMPARE(champ(kChampTitre), QStringLiteral("ALIEN : LE RETOUR"));
    QVERIFY(page.exportDisponible());
    QCOMPARE(page.filmAffiche().photo1, programme(QStringLiteral("covers/") + local + QStringLiteral(".JPG")));
    QVERIFY(page.fondCentre()->isEnabled());
    // Fetched once: the next double-click only shows it.
    page.Liste1_DblClick();
    QCOMPARE(m_serveur->requetes().size(), 1);
    // BRAZIL had its sheet from the start: the double-click reads it, and the number of requests
    // stays at 1.
    page.choisirLigne(0);
    page.Liste1_DblClick();
    QCOMPARE(m_serveur->requetes().size(), 1);
    QCOMPARE(champ(kChampTitre), QStringLiteral("BRAZIL"));
}

void TestMoviecovers::doubleClicEchoue()
{
    // Nothing is served for BRAZIL, so the request reaches the server and fails there.
    preparer({"BRAZIL"}, {}, {});
    Moviecovers &page = ouvrir();
    QTRY_COMPARE(page.titres()->rowCount(), 1);
    page.Liste1_DblClick();
    QCOMPARE(m_serveur->requetes().size(), 1);
    QCOMPARE(m_messages.size(), 1);
    // Only the beginning is compared; the message may go on with the reason for the failure.
    QVERIFY(m_messages.first().texte.startsWith(
        DeclarationLibelles::RemplacerValeur(texte(kLibTelechargementEchoue), QStringLiteral("BRAZIL"))));
    // The page took no input while it worked, and takes it again afterwards.
    QVERIFY(!m_messages.first().pageActive);
    QVERIFY(page.fondCentre()->isEnabled());
    QVERIFY(!page.findChild<Panneau3D *>(QStringLiteral("Chargement"))->isVisible());
    QVERIFY(!page.titres()->fiche(0));
    QVERIFY(!page.exportDisponible());
}

void TestMoviecovers::exporter_data()
{
    QTest::addColumn<bool>("perso");
    QTest::newRow("catalogue only") << false;
    QTest::newRow("also the personal base") << true;
}

void TestMoviecovers::exporter()
{
    QFETCH(bool, perso);
    // BRAZIL is exported with its cover first, then TITANIC without one, into the same catalogue.
    preparer({"BRAZIL", "TITANIC"}, {"BRAZIL", "TITANIC"}, {"BRAZIL"});
    Moviecovers &page = ouvrir();
    QTRY_COMPARE(page.titres()->rowCount(), 2);
    page.findChild<QCheckBox *>(QStringLiteral("AjoutPerso"))->setChecked(perso);
    // Rows count from 0 here but the stored Rang counts from 1: row 0 is found below as
    // "1:/films/brazil-1.avi".
    QVERIFY(page.lignesFichiers()->definirFichier(0, QStringLiteral("/films/brazil-1.avi")));
    QVERIFY(page.lignesFichiers()->definirFichier(1, QStringLiteral("/films/brazil-2.avi")));

    page.BoutonMC(0);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().texte, texte(159));
    QCOMPARE(catalogue(QStringLiteral("SELECT count(*) FROM Film")).toInt(), 1);
    QCOMPARE(catalogue(QStringLiteral("SELECT TFilm FROM LFilms")).toString(), QStringLiteral("BRAZIL"));
    // The stored cover names the file that is there.
    const QString couverture = catalogue(QStringLiteral("SELECT Photo1 FROM LFilms")).toString();
    QCOMPARE(couverture, programme(QStringLiteral("covers/BRAZIL.JPG")));
    QVERIFY(QFileInfo(couverture).isFile());
    QCOMPARE(catalogue(QStringLiteral("SELECT group_concat(Rang || ':' || Nom, ',') FROM FichiersFilm")).toString(),
             QStringLiteral("1:/films/brazil-1.avi,2:/films/brazil-2.avi"));
    // The test sheet names two directors, Jean Rival and Ana Costa, hence two links for the one
    // film.
    QCOMPARE(catalogue(QStringLiteral("SELECT count(*) FROM RealisFilms")).toInt(), 2);
    // The export leaves word in Partage that the film list, the statistics and the loans are to be
    // loaded again.
    QCOMPARE(Partage::ListeARecharger(), QStringLiteral("moviecovers"));
    QVERIFY(Partage::StatsARecharger());
    QVERIFY(Partage::PretsARecharger());
    QVERIFY(!Partage::StatsCalculees());
    {
        // The block ends the use of the personal base before the next export, which may write to
        // it.
        Base base = Base::ouvrir(programme(QStringLiteral("Perso.qpl")));
        QCOMPARE(base.valeur(QStringLiteral("SELECT count(*) FROM DVD")).toInt(), perso ? 1 : 0);
    }

    // The file rows stay for the next export; another export is another film.
    Partage::DefinirListeARecharger(QString());
    choisir(QStringLiteral("TITANIC"));
    page.BoutonMC(0);
    QCOMPARE(catalogue(QStringLiteral("SELECT count(*) FROM Film")).toInt(), 2);
    QCOMPARE(catalogue(QStringLiteral("SELECT Photo1 FROM LFilms WHERE TFilm = 'TITANIC'")).toString(), QString());
    // Both films receive the two file rows, which the first export did not clear: 2 films with 2
    // files make 4.
    QCOMPARE(catalogue(QStringLiteral("SELECT count(*) FROM FichiersFilm")).toInt(), 4);
    QCOMPARE(Partage::ListeARecharger(), QStringLiteral("moviecovers"));
}

void TestMoviecovers::exportSansFiche()
{
    // Unlike in ficheDisparue(), the row is not chosen again after the deletion, so the export is
    // still on offer and its own reading of the sheet has to fail.
    preparer({"BRAZIL", "ALIEN"}, {"BRAZIL"}, {});
    Moviecovers &page = ouvrir();
    QTRY_COMPARE(page.titres()->rowCount(), 2);
    // The sheet goes away after it was shown: nothing is imported, the user is told.
    QVERIFY(QFile::remove(programme(QStringLiteral("movies/BRAZIL.film"))));
    page.BoutonMC(0);
    QCOMPARE(catalogue(QStringLiteral("SELECT count(*) FROM Film")).toInt(), 0);
    // A failed export is told, whereas an export with no sheet shown, tested further down, stays
    // silent.
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(!page.exportDisponible());
    QCOMPARE(champ(kChampTitre), QString());
    // Without a sheet shown, the export does nothing.
    m_messages.clear();
    choisir(QStringLiteral("ALIEN"));
    page.BoutonMC(0);
    QCOMPARE(catalogue(QStringLiteral("SELECT count(*) FROM Film")).toInt(), 0);
    QVERIFY(m_messages.isEmpty());
}

void TestMoviecovers::archiveDuDisque_data()
{
    QTest::addColumn<QStringList>("noms"); // files of "NOUVEAU FILM.zip"; empty: the chooser is cancelled
    QTest::addColumn<bool>("importe");
    QTest::newRow("sheet and cover") << QStringList{"NOUVEAU FILM.film", "NOUVEAU FILM.JPG", "(c).txt"} << true;
    QTest::newRow("without the sheet") << QStringList{"NOUVEAU FILM.JPG", "(c).txt"} << false;
    QTest::newRow("cancelled") << QStringList{} << false;
}

void TestMoviecovers::archiveDuDisque()
{
    QFETCH(QStringList, noms);
    QFETCH(bool, importe);
    preparer({"BRAZIL"}, {}, {});
    // Lies outside the downloads' folder, so the remembered folder can be told from the default
    // one.
    const QString archive = travail() + QStringLiteral("/Archives/NOUVEAU FILM.zip");
    if (!noms.isEmpty())
        QVERIFY(EcrireFichierTest(archive, ArchiveFicheTest(travail(), QStringLiteral("NOUVEAU FILM"),
                                                            LignesFicheTest(QStringLiteral("NOUVEAU FILM")), noms)));
    Moviecovers &page = ouvrir();
    QTRY_COMPARE(page.titres()->rowCount(), 1);
    QString dossierOffert, filtre;
    // Stands in for the file dialog and notes what it was offered. An empty path means that the
    // user cancelled.
    page.definirChoixArchive([&](QWidget *, const QString &dossier, const QString &f) {
        dossierOffert = dossier;
        filtre = f;
        return noms.isEmpty() ? QString() : archive;
    });
    page.BoutonMC(2);
    // The dialog starts in the downloads' folder and offers the service's archives.
    QCOMPARE(dossierOffert, programme(QStringLiteral("ZIP")));
    QCOMPARE(filtre, texte(333) + QStringLiteral(" (*.zip)"));
    // The folder is stored with its closing slash as soon as an archive is chosen, even one
    // without a sheet; cancelling stores nothing.
    QCOMPARE(m_programme->reglages().lire(QStringLiteral("Settings"), QStringLiteral("ZipDefaut")),
             noms.isEmpty() ? QString() : travail() + QStringLiteral("/Archives/"));
    QCOMPARE(catalogue(QStringLiteral("SELECT count(*) FROM Film")).toInt(), importe ? 1 : 0);
    // An imported title that the list does not have is added to it: BRAZIL alone becomes 2 rows.
    QCOMPARE(page.titres()->rowCount(), importe ? 2 : 1);
    // Never anything in the program folder itself.
    QVERIFY(!QFile::exists(programme(QStringLiteral("NOUVEAU FILM.film"))));
    QVERIFY(!QFile::exists(programme(QStringLiteral("(c).txt"))));
    if (importe) {
        QCOMPARE(page.titres()->titre(page.ligneChoisie()), QStringLiteral("NOUVEAU FILM"));
        QVERIFY(page.titres()->fiche(1));
        QCOMPARE(catalogue(QStringLiteral("SELECT TFilm FROM LFilms")).toString(), QStringLiteral("NOUVEAU FILM"));
        QCOMPARE(m_messages.last().texte, texte(159));
        QCOMPARE(Partage::ListeARecharger(), QStringLiteral("moviecovers"));
        // The next dialog opens where this archive was.
        page.definirChoixArchive([&](QWidget *, const QString &dossier, const QString &) {
            dossierOffert = dossier;
            return QString();
        });
        page.BoutonMC(2);
        QCOMPARE(dossierOffert, travail() + QStringLiteral("/Archives/"));
    } else if (!noms.isEmpty()) {
        // The one message names the sheet that the archive should have held.
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(m_messages.first().texte.contains(QLatin1String("NOUVEAU FILM.film")));
    }
}

void TestMoviecovers::nouvelleListe_data()
{
    QTest::addColumn<int>("statut");
    QTest::newRow("installed") << 200;
    QTest::newRow("not found") << 404;
}

void TestMoviecovers::nouvelleListe()
{
    QFETCH(int, statut);
    preparer({"BRAZIL"}, {"BRAZIL"}, {});
    // Kept byte for byte, to prove that a failed update leaves the old list untouched.
    const QByteArray ancienne = LireFichierTest(programme(QStringLiteral("movies.txt")));
    QStringList titres{QStringLiteral("Liste du jour")};
    // Two digits with a leading zero, from "TITRE 01" to "TITRE 30". BRAZIL follows them as the
    // 31st title, so its row is 30.
    for (int i = 1; i <= 30; ++i)
        titres << QStringLiteral("TITRE %1").arg(i, 2, 10, QLatin1Char('0'));
    titres << QStringLiteral("BRAZIL");
    // The archive is served with the 404 as well: the status alone must make the update fail,
    // whatever the body holds.
    m_serveur->servir("/DATA/movies.zip", ArchiveListeTest(travail(), titres), statut);
    Moviecovers &page = ouvrir();
    QTRY_COMPARE(page.titres()->rowCount(), 1);
    page.BoutonMC(1);
    if (statut != 200) {
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(m_messages.first().texte.startsWith(texte(kLibMiseAJourEchouee)));
        // The list on show also survives the failure, as does the file checked next.
        QCOMPARE(page.titres()->rowCount(), 1);
        QCOMPARE(LireFichierTest(programme(QStringLiteral("movies.txt"))), ancienne);
        return;
    }
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(page.titres()->rowCount(), 31);
    QCOMPARE(page.findChild<Panneau3D *>(QStringLiteral("NbFilm"))->Caption(), QStringLiteral(" 31 film(s) ..."));
    // The sheets already here keep their mark; the first title is shown.
    QVERIFY(page.titres()->fiche(30));
    QCOMPARE(page.ligneChoisie(), 0);
    QVERIFY(page.fondCentre()->isEnabled());
}

void TestMoviecovers::hauteurDeLaPage()
{
    // The second number is the height in twips, at 15 to a pixel. Less the 495 of the sub-toolbar,
    // 9000 leaves 8505, which makes 567 pixels.
    Partage::DefinirTailleZone(QStringLiteral("12000-9000"));
    Moviecovers &page = ouvrir();
    page.resize(800, 600);
    // Below the page's own sub-toolbar: 495 twips less.
    QCOMPARE(page.fondCentre()->height(), (9000 - 495) / 15);
    QCOMPARE(page.findChild<QListView *>(QStringLiteral("Liste1"))->geometry(), QRect(16, 28, 250, 346));
    Partage::DefinirTailleZone(QString());
    // One pixel wider than before, because a resize to the same size would send no event and the
    // height would not be computed again.
    page.resize(801, 600);
    QCOMPARE(page.fondCentre()->height(), page.screen()->size().height());
}

void TestMoviecovers::nomsAccessibles()
{
    Moviecovers &page = ouvrir();
    // Names the controls that need a spoken name; a control missing from the page fails here as
    // well, with its name.
    for (const char *nom :
         {"Liste1", "TRecherche", "OK", "AjoutPerso", "Saisie(0)", "Saisie(8)", "Saisie(5)", "Saisie(10)", "Saisie(12)",
          "Saisie(9)", "Saisie(7)", "Saisie(6)", "Saisie(13)", "Liste(1)", "Liste(3)", "SS", "PB", "Photo"}) {
        const QWidget *w = page.findChild<QWidget *>(QLatin1String(nom));
        QVERIFY2(w, nom);
        // A button without an accessible name is announced by its text, so that text is accepted
        // in its place.
        const QString accessible = w->accessibleName().isEmpty() && qobject_cast<const QAbstractButton *>(w)
                                       ? static_cast<const QAbstractButton *>(w)->text()
                                       : w->accessibleName();
        QVERIFY2(!accessible.trimmed().isEmpty(), nom);
    }
    QCOMPARE(page.findChild<QWidget *>(QStringLiteral("Saisie(12)"))->accessibleName(), QStringLiteral("Durée"));
}

void TestMoviecovers::etapes_data()
{
    QTest::addColumn<bool>("bombe");
    QTest::newRow("extracted") << false;
    QTest::newRow("a bomb") << true;
}

// The status line keeps the last step once the panel is gone; a failed extraction is told
// as such, not as a failed download.
void TestMoviecovers::etapes()
{
    QFETCH(bool, bombe);
    preparer({"BRAZIL"}, {}, {});
    // The fabricated archive downloads normally and is refused only on extraction, so the two
    // kinds of failure can be told apart.
    const QByteArray archive =
        bombe ? ArchiveFabriquee({{"BRAZIL.film", "BRAZIL\r\n", 100 * 1024 * 1024 / 8}})
              : ArchiveFicheTest(travail(), QStringLiteral("BRAZIL"), LignesFicheTest(QStringLiteral("BRAZIL")));
    m_serveur->servir("/getzip.html/BRAZIL.zip", archive);
    Moviecovers &page = ouvrir();
    QStringList etapes;
    // Collects the steps in the order they are announced; set before the double-click so that none
    // of that work is missed.
    page.definirLigneEtat([&etapes](const QString &texte) { etapes << texte; });
    QTRY_COMPARE(page.titres()->rowCount(), 1);
    page.Liste1_DblClick();
    QVERIFY(!page.findChild<Panneau3D *>(QStringLiteral("Chargement"))->isVisible());
    QVERIFY(etapes.contains(texte(kLibDebutDecompression)));
    const QString decompression = DeclarationLibelles::RemplacerValeur(texte(kLibDecompressionEchouee), "BRAZIL");
    // Checked after the panel has gone, so the last step is the text that stays on the status
    // line.
    QCOMPARE(etapes.last(), bombe ? decompression : texte(kLibDecompressionReussie));
    QCOMPARE(m_messages.size(), bombe ? 1 : 0);
    if (bombe) {
        // The message repeats the last step, then gives the reason on a new line.
        QVERIFY2(m_messages.first().texte.startsWith(decompression + QLatin1Char('\n')),
                 qPrintable(m_messages.first().texte));
        // A refused extraction must leave nothing behind, not even a partial sheet that would
        // later pass for a good one.
        QVERIFY(QDir(programme(QStringLiteral("movies"))).isEmpty());
    }
    QCOMPARE(page.titres()->fiche(0), !bombe);
}

// A server that trickles: the page's cancel button, the only input taken meanwhile, ends
// the download as failed, and the page is usable again.
void TestMoviecovers::annulation()
{
    preparer({"BRAZIL"}, {}, {});
    ReponseHttpTest goutte;
    goutte.corps = ArchiveFicheTest(travail(), QStringLiteral("BRAZIL"), LignesFicheTest(QStringLiteral("BRAZIL")));
    // A hundred pieces 300 ms apart take about 30 seconds, so the click after 400 ms comes well
    // before the end.
    goutte.morceaux = 100;
    goutte.intervalleMs = 300;
    m_serveur->servir("/getzip.html/BRAZIL.zip", goutte);
    Moviecovers &page = ouvrir();
    // The simulated clicks need a window that is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTRY_COMPARE(page.titres()->rowCount(), 1);
    Tessaro::Pavonet *annuler = page.findChild<Tessaro::Pavonet *>(QStringLiteral("Annuler"));
    QVERIFY(annuler);
    QVERIFY(!annuler->isVisible());
    bool visible = false;
    // The double-click below does not return while the download runs, so the cancel click has to
    // come from a timer served by the events processed meanwhile.
    QTimer::singleShot(400, this, [&] {
        visible = annuler->isVisible();
        // In this lambda a failed comparison returns before the clicks, and the download would
        // then run to its end.
        QCOMPARE(annuler->Caption(), QStringLiteral("Annuler"));
        // A click elsewhere goes nowhere; the button's click is taken.
        QTest::mouseClick(page.findChild<QListView *>(QStringLiteral("Liste1"))->viewport(), Qt::LeftButton);
        QTest::mouseClick(annuler, Qt::LeftButton);
    });
    page.Liste1_DblClick();
    // Also proves that the timer fired during the download: the flag starts as false.
    QVERIFY(visible);
    QVERIFY(!annuler->isVisible());
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages.first().texte.contains(QStringLiteral("annulé")), qPrintable(m_messages.first().texte));
    // The part already received must not stay, or it could be taken for a complete archive.
    QVERIFY(!QFile::exists(programme(QStringLiteral("ZIP/BRAZIL.zip"))));
    QVERIFY(page.fondCentre()->isEnabled());
    QVERIFY(!page.titres()->fiche(0));
}

// As in the other test program, the generated moc code is included because the class is declared
// in this source file.
QTEST_MAIN(TestMoviecovers)
#include "tst_moviecovers.moc"
