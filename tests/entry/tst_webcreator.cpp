/*
 * Drives the WebCreator page through Qt Test the way a user would, with clicks, keys, drops and
 * menu entries, then checks widgets, settings, files on disk and catalogue rows. Web pages come
 * from a test HTTP server that lives as long as the test object, while the program folder and the
 * Programme are rebuilt before a test and dropped after it. A test gets its page from nouvellePage
 * or builds it itself, and waits for loads with attendreChargement. Texts shown to the user are
 * not displayed but collected in lists by callbacks, and m_reponse is the answer given to the
 * page's questions.
 */
#include "Base.h"
#include "DossierProgramme.h"
#include "Libelles.h"
#include "LignesFichiers.h"
#include "OutilsFiches.h"
#include "OutilsReference.h"
#include "OutilsTest.h"
#include "Partage.h"
#include "Programme.h"
#include "Questions.h"
#include "ServeurHttpTest.h"
#include "Texte1252.h"
#include "WebCreator.h"
#include "WebCreatorNavigateur.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDirIterator>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>

#include <memory>
#include <optional>

// One call of the page's message box: the text, and whether it expected an answer. It stays an
// aggregate so that the callback can append it from a braced pair.
struct MessageOuQuestion {
    QString texte;
    bool question;
};

namespace {

// The ids are what clicDroit and the selection script look up. The fixed width and height give the
// picture its box even before its bytes arrive, so the computed centre falls inside it.
const QByteArray kPageFilm = "<html><head><meta charset=\"utf-8\"><title>Alien</title></head><body style=\"margin:0\">"
                             "<h1 id=\"titre\">Alien</h1><p id=\"duree\">1h57</p>"
                             "<img id=\"affiche\" src=\"/affiche.png\" width=\"120\" height=\"160\">"
                             "<p id=\"vide\" style=\"margin-top:40px\">Rien ici</p></body></html>";

} // namespace

// Qt Test runs the private slots: initTestCase once, then init and cleanup around each test
// function and each data row. Members set in init are therefore new for each run of a test,
// whereas m_modeles and m_serveur are shared by all of them.
class TestWebCreator : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void affichageEtAide();
    void favoris();
    void menuContextuel();
    void importPhoto();
    void depots();
    void creationFiche();
    void ficheDuService();
    void exportQuatrePhotos();
    void formulaireConserve();
    void premierClicEtTabulation();
    void barreAuClavier();
    void raccourcisDuNavigateur_data();
    void raccourcisDuNavigateur();

private:
    std::unique_ptr<WebCreator> nouvellePage();
    bool attendreChargement(WebCreator &page, const std::function<void()> &action);
    QVariant evaluer(WebCreator &page, const QString &script);
    void clicDroit(WebCreator &page, const QString &id);
    void deposer(QWidget *cible, QMimeData *donnees);
    // Fields are found by object name, so an index without a QLineEdit of that name gives null.
    // The tests handle index 13, the story, through texte and definirTexte instead.
    QLineEdit *champ(WebCreator &page, int i)
    {
        return page.findChild<QLineEdit *>(QStringLiteral("Saisie(%1)").arg(i));
    }
    // Reads the table that init loads, so it has a meaning only from then on. Comparing with the
    // table keeps the tests independent of the wording of the messages.
    QString libelle(int n) const { return DeclarationLibelles::Libelles()[n]; }
    // The path belongs to the current test's folder; one kept from an earlier test would point to
    // a folder that init has since replaced.
    QString fichier(const QString &nom) const { return m_programme->dossier().fichier(nom); }

    // Holds the model of Perso.qpl for the whole run; QTemporaryDir removes the folder when the
    // test object is destroyed.
    QTemporaryDir m_modeles;
    QString m_persoVide;
    ServeurHttpTest m_serveur;
    // Declared before m_programme because members are destroyed in reverse order: the program must
    // go before the folder it works in. The cleanup method follows the same order.
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<Programme> m_programme;
    // Filled by the page's own box, which nouvellePage installs. Texts sent through mMain go to
    // m_informations instead, so a test can tell which of the two ways a message took.
    QList<MessageOuQuestion> m_messages;
    QList<QString> m_informations;
    QStringList m_etats;
    // Read when a question is asked, not when the callback is installed, so a test can switch from
    // no to yes between two actions. The mMain responder does not use it and answers true.
    bool m_reponse = true;
};

void TestWebCreator::initTestCase()
{
    m_persoVide = m_modeles.filePath(QStringLiteral("Perso.qpl"));
    // Made once and then copied by init, which spares building it again for each test.
    QVERIFY(BaseReferenceVide(QStringLiteral("Perso.qpl"), m_persoVide));
    QVERIFY(m_serveur.demarrer());
}

// The folder must exist and hold its files before the program is built on it. A QVERIFY that fails
// here makes Qt Test skip the test function itself.
void TestWebCreator::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    // Partage keeps its marks outside this object, so without the reset those read at the end of
    // exportQuatrePhotos could come from an earlier test.
    Partage::Reinitialiser();
    const DossierProgramme dossier(m_env->dossierProgramme());
    // QFile::copy does not create folders, so this one has to exist before the help page is copied
    // into it.
    QVERIFY(QDir().mkpath(dossier.chemin() + QStringLiteral("/Raz Eruvuva")));
    DeclarationLibelles::ChargerLibelles(dossier);
    // QFile::copy also refuses to overwrite, which is no obstacle here because the environment has
    // just been created.
    QVERIFY(QFile::copy(m_persoVide, dossier.fichier(QStringLiteral("Perso.qpl"))));
    QVERIFY(!CopierCatalogueVide(dossier.fichier(QStringLiteral("Video.ctg"))).isEmpty());
    QVERIFY(QFile::copy(DossierLivreTest() + QStringLiteral("/Raz Eruvuva/WebCreator.htm"),
                        dossier.chemin() + QStringLiteral("/Raz Eruvuva/WebCreator.htm")));
    // The settings are handed over with their ownership; from here on they are reached through
    // m_programme->reglages().
    m_programme = std::make_unique<Programme>(
        dossier, std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
    // The server's address ends with a slash, so "film.html" is added without one and matches the
    // "/film.html" served below.
    m_programme->reglages().ecrire(QStringLiteral("webcreator"), QStringLiteral("SiteDefaut"),
                                   QString::fromLatin1(m_serveur.adresse()) + QStringLiteral("film.html"));
    ReponseHttpTest page;
    page.corps = kPageFilm;
    page.entetes = {qMakePair(QByteArray("Content-Type"), QByteArray("text/html; charset=utf-8"))};
    // Both addresses are registered again for each test because the server outlives them:
    // importPhoto replaces the picture by a 404 and then by bytes that are no picture, and the
    // next test must not inherit that.
    m_serveur.servir("/film.html", page);
    m_serveur.servir("/affiche.png", CouvertureTest());
    m_messages.clear();
    m_informations.clear();
    m_reponse = true;
    // Records the text and answers yes, so that no real dialog opens and blocks the run.
    mMain::DefinirRepondeur([this](const QString &texte, const QString &) {
        m_informations.append(texte);
        return true;
    });
    m_etats.clear();
    mMain::DefinirEcouteEtat([this](const QString &texte) { m_etats << texte; });
}

// The callbacks capture this object and are removed first. A test's page is a local variable,
// already destroyed at this point, as it must be since it was built on the program released here.
void TestWebCreator::cleanup()
{
    mMain::DefinirRepondeur({});
    mMain::DefinirEcouteEtat({});
    m_programme.reset();
    m_env.reset();
}

// Runs the action and returns true if a load ended, and ended well. A failed load and thirty
// seconds without a loadFinished both give false. A QVERIFY inside the action leaves only the
// lambda: the failure is recorded but the wait goes on.
bool TestWebCreator::attendreChargement(WebCreator &page, const std::function<void()> &action)
{
    // The spy exists before the action runs, so a load that ends inside the action is still
    // counted.
    QSignalSpy fini(page.navigateur(), &QWebEngineView::loadFinished);
    action();
    const bool ok = QTest::qWaitFor([&] { return !fini.isEmpty(); }, 30000) && fini.last().first().toBool();
    return ok;
}

// Gives a page already shown, with the film page loaded in its browser, or null when that load
// fails. Callers check the pointer before using it.
std::unique_ptr<WebCreator> TestWebCreator::nouvellePage()
{
    auto page = std::make_unique<WebCreator>(*m_programme);
    // Installed before the page is shown, so that a question asked during the first display is
    // answered too. It captures this object and must not outlive it.
    page->definirBoiteSysteme([this](const QString &texte, bool question) {
        m_messages.append({texte, question});
        return m_reponse;
    });
    page->resize(1400, 900);
    // Shown, the page goes to the last address visited, the default site at first.
    if (!attendreChargement(*page, [&] { page->show(); }))
        return nullptr;
    return page;
}

// Turns the asynchronous answer of runJavaScript into a return value by running the event loop for
// up to ten seconds. A timeout gives an invalid QVariant, just as a script without a result can.
QVariant TestWebCreator::evaluer(WebCreator &page, const QString &script)
{
    // The optional tells "not answered yet" from an answer that is itself an invalid QVariant. The
    // holder is shared with the callback because an answer arriving after the timeout would
    // otherwise write into a variable that no longer exists.
    auto resultat = std::make_shared<std::optional<QVariant>>();
    // The application world has its own script variables but shares the document, so a selection
    // made there is the one the page shows.
    page.navigateur()->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                                             [resultat](const QVariant &r) { *resultat = r; });
    return QTest::qWaitFor([&] { return resultat->has_value(); }, 10000) ? resultat->value() : QVariant();
}

// Right-clicks the centre of an element and returns once the menu is open. Its checks leave this
// helper only, so the calling test continues after a failure.
void TestWebCreator::clicDroit(WebCreator &page, const QString &id)
{
    // The script returns the centre in viewport coordinates. With no body margin, the picture that
    // is 120 wide starts at x = 0 and is clicked at x = 60.
    const QVariantList r =
        evaluer(page, QStringLiteral("(function(){var r=document.getElementById('%1')"
                                     ".getBoundingClientRect();return [r.x+r.width/2,r.y+r.height/2];})()")
                          .arg(id))
            .toList();
    // A script that failed gives an empty list; the size is checked before r[0] and r[1] are read.
    QCOMPARE(r.size(), 2);
    // A menu still open from an earlier click would satisfy the wait at the end at once, before
    // the new click had been handled.
    page.menu()->hide();
    // The web view does not take the input itself: its focus proxy is the widget that passes mouse
    // and key events to the web engine.
    QWidget *cible = page.navigateur()->focusProxy();
    const QPoint point(r[0].toInt(), r[1].toInt());
    QTest::mouseMove(cible, point);
    QTest::mousePress(cible, Qt::RightButton, {}, point);
    QTest::mouseRelease(cible, Qt::RightButton, {}, point);
    QTRY_VERIFY_WITH_TIMEOUT(page.menu()->isVisible(), 10000);
}

// Deletes the data after the drop, so callers pass an object made with new and leave it alone
// afterwards. The events are sent synchronously, so the data exists for as long as the target
// reads it.
void TestWebCreator::deposer(QWidget *cible, QMimeData *donnees)
{
    QDragEnterEvent entree(QPoint(5, 5), Qt::CopyAction, donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cible, &entree);
    // Qt delivers a drop only to a widget that accepted the drag on entry. As the events are sent
    // by hand here, that rule has to be checked by hand.
    QVERIFY(entree.isAccepted());
    QDropEvent depot(QPointF(5, 5), Qt::CopyAction, donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cible, &depot);
    delete donnees;
}

void TestWebCreator::affichageEtAide()
{
    {
        // The browser waits for the page's first show: the web engine does not delay start-up.
        WebCreator cachee(*m_programme);
        QVERIFY(!cachee.findChild<NavigateurWeb *>());
    }
    // A known text is put there first, since an empty clipboard could not show whether the page
    // had changed it.
    QApplication::clipboard()->setText(QStringLiteral("à garder"));
    auto page = nouvellePage();
    QVERIFY(page);
    // Start-up leaves the user's clipboard alone.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("à garder"));
    auto *adresse = page->findChild<QComboBox *>(QStringLiteral("Listesites"));
    QCOMPARE(adresse->currentText(), QString::fromLatin1(m_serveur.adresse()) + QStringLiteral("film.html"));
    QVERIFY(page->navigateur()->page()->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled));
    QCOMPARE(page->findChild<QWidget *>(QStringLiteral("Onglet(0)"))->accessibleName(), QStringLiteral("Navigateur"));

    // The help page runs without scripts; its path is the last visit.
    const QString aide = fichier(QStringLiteral("Raz Eruvuva/WebCreator.htm"));
    QVERIFY(attendreChargement(*page, [&] { page->Go_ButtonClick(QStringLiteral("Aide")); }));
    QCOMPARE(page->navigateur()->url(), QUrl::fromLocalFile(aide));
    QVERIFY(!page->navigateur()->page()->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled));
    QCOMPARE(m_programme->reglages().lire(QStringLiteral("surf"), QStringLiteral("LastVisited")), aide);

    // No other local file is ever opened: its load ends refused, the help page still shown.
    QSignalSpy fini(page->navigateur(), &QWebEngineView::loadFinished);
    page->navigateur()->setUrl(QUrl::fromLocalFile(fichier(QStringLiteral("Video.ctg"))));
    // Waited for by hand because attendreChargement returns false both for a refused load and for
    // a timeout, and the two must be told apart here.
    QTRY_VERIFY_WITH_TIMEOUT(!fini.isEmpty(), 30000);
    QVERIFY(!fini.last().first().toBool());
    QCOMPARE(page->navigateur()->url(), QUrl::fromLocalFile(aide));

    // The tab is kept.
    page->Onglet_Click(1);
    QVERIFY(page->findChild<QWidget *>(QStringLiteral("Detail"))->isVisible());
    QVERIFY(!page->findChild<QWidget *>(QStringLiteral("Detail2"))->isVisible());
    // The setting holds the tab's index as text. premierClicEtTabulation writes the same key to
    // have its page open on the form.
    QCOMPARE(m_programme->reglages().lire(QStringLiteral("Settings"), QStringLiteral("Onglet2")), QStringLiteral("1"));
}

void TestWebCreator::favoris()
{
    auto page = nouvellePage();
    QVERIFY(page);
    auto *adresse = page->findChild<QComboBox *>(QStringLiteral("Listesites"));
    QCOMPARE(adresse->count(), 1);
    // The spaces around the address are deliberate: the stored favourite must come out without
    // them.
    adresse->setEditText(QStringLiteral(" http://b.test/ "));
    // Answered no first, the count stays at 1; answered yes, it becomes 2. Both calls ask the
    // question, hence two messages.
    m_reponse = false;
    page->AjouterFavori();
    QCOMPARE(adresse->count(), 1);
    m_reponse = true;
    page->AjouterFavori();
    QCOMPARE(m_messages.size(), 2);
    QCOMPARE(m_messages.last().texte, libelle(206));
    QVERIFY(m_messages.last().question);
    QCOMPARE(adresse->count(), 2);
    // Favourites are stored under keys counted from 1: the second entry, at index 1 in the box, is
    // under "2".
    QCOMPARE(m_programme->reglages().lire(QStringLiteral("surf"), QStringLiteral("2")),
             QStringLiteral("http://b.test/"));

    // Removing the last one shows the new last entry and goes there.
    const QString film = adresse->itemText(0);
    // The entry removed is the one just added, still current in the box. The counter stored in the
    // settings must go back to 1 along with the list.
    QVERIFY(attendreChargement(*page, [&] { page->SupprimerFavori(); }));
    QCOMPARE(m_messages.last().texte, libelle(207));
    QCOMPARE(adresse->count(), 1);
    QCOMPARE(adresse->currentText(), film);
    QCOMPARE(m_programme->reglages().lire(QStringLiteral("surf"), QStringLiteral("Compteur")), QStringLiteral("1"));
}

void TestWebCreator::menuContextuel()
{
    auto page = nouvellePage();
    QVERIFY(page);
    const QList<QAction *> entrees = page->menu()->actions();
    // Entries 0 to 12 come before the separator at 13, and the photo entries follow, so the one
    // for frame k is at 14 + k: 17 for frame 3, which the menu calls N°04.
    QCOMPARE(entrees.size(), 13 + 1 + 4);
    QCOMPARE(entrees[6]->text(), QStringLiteral("Modifier la durée"));
    QVERIFY(entrees[13]->isSeparator());
    QCOMPARE(entrees[17]->text(), QStringLiteral("Importer la photo N°04"));

    // Over a picture: the photo entries are offered.
    clicDroit(*page, QStringLiteral("affiche"));
    for (int k = 14; k < 18; ++k)
        QVERIFY(entrees[k]->isEnabled());

    // Over a plain spot: no photo, and a "Modifier" entry leaves the field as it is.
    champ(*page, 12)->setText(QStringLiteral("2h"));
    // A selection left in the page would give the entry a text to copy, and the case without one
    // would not be tested.
    evaluer(*page, QStringLiteral("window.getSelection().removeAllRanges()"));
    clicDroit(*page, QStringLiteral("vide"));
    for (int k = 14; k < 18; ++k)
        QVERIFY(!entrees[k]->isEnabled());
    entrees[6]->trigger();
    // Nothing signals that a change did not happen. The pause lets a late answer from the browser
    // arrive before the field is compared.
    QTest::qWait(200);
    QCOMPARE(champ(*page, 12)->text(), QStringLiteral("2h"));

    // Over a selection: the selected text replaces the field's, then the page reloads.
    evaluer(*page, QStringLiteral("(function(){var r=document.createRange();"
                                  "r.selectNodeContents(document.getElementById('duree'));"
                                  "var s=window.getSelection();s.removeAllRanges();s.addRange(r);})()"));
    clicDroit(*page, QStringLiteral("duree"));
    QVERIFY(attendreChargement(*page, [&] {
        entrees[6]->trigger();
        // Just after the trigger the field still has its old text, because the selection comes
        // back from the browser asynchronously. The new text is there by the time the reload has
        // ended.
        QCOMPARE(champ(*page, 12)->text(), QStringLiteral("2h"));
    }));
    QCOMPARE(champ(*page, 12)->text(), QStringLiteral("1h57"));
}

void TestWebCreator::importPhoto()
{
    auto page = nouvellePage();
    QVERIFY(page);
    // The title is set before the import because it forms the name of the cover: ALIEN and frame 1
    // give ALIEN_1.JPG.
    champ(*page, 0)->setText(QStringLiteral("ALIEN"));
    clicDroit(*page, QStringLiteral("affiche"));
    // Entry 15 is 14 + 1, so the photo goes to frame 1.
    QVERIFY(attendreChargement(*page, [&] { page->menu()->actions()[15]->trigger(); }));
    // The expected size is 60 by 84, not the 120 by 160 at which the page displays the picture.
    QCOMPARE(page->image(1).size(), QSize(60, 84));
    QCOMPARE(page->tagPhoto(1), m_env->dossierProgramme() + QStringLiteral("/covers/ALIEN_1.JPG"));
    QCOMPARE(page->dernierEtat(), 149);
    QVERIFY(page->isEnabled());
    const QByteArray temp = [&] {
        QFile f(fichier(QStringLiteral("temp.jpg")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // The scratch file must hold the very bytes that were served; a picture decoded and saved
    // again would in general differ.
    QCOMPARE(temp, CouvertureTest());

    // A failed download leaves the frame and the scratch picture as they were.
    clicDroit(*page, QStringLiteral("affiche"));
    // Changed after the menu has opened: the click still finds the picture displayed, and it is
    // the download that meets the 404.
    m_serveur.servir("/affiche.png", QByteArray("introuvable"), 404);
    // The results are read with no wait in between, so this relies on the import being over,
    // failure included, when trigger returns.
    page->menu()->actions()[15]->trigger();
    QCOMPARE(page->dernierEtat(), 148);
    QCOMPARE(page->image(1).size(), QSize(60, 84));
    QFile f(fichier(QStringLiteral("temp.jpg")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), temp);
    // Bytes that are no picture change nothing either.
    m_serveur.servir("/affiche.png", QByteArray("pas une image"));
    clicDroit(*page, QStringLiteral("affiche"));
    page->menu()->actions()[14]->trigger();
    QCOMPARE(page->dernierEtat(), 148);
    // Frame 0 has received nothing in this test, so bytes that cannot be decoded must leave it
    // null.
    QVERIFY(page->image(0).isNull());
    QVERIFY(page->isEnabled());
}

void TestWebCreator::depots()
{
    auto page = nouvellePage();
    QVERIFY(page);
    QLineEdit *acteurs = champ(*page, 15);
    // Makes the data for one drop; deposer deletes it, so a new object is needed each time.
    auto texte = [](const QString &t) {
        auto *d = new QMimeData;
        d->setText(t);
        return d;
    };
    // The line break and the bullet after it count as one separator and give a single ", ".
    deposer(acteurs, texte(QStringLiteral("Sigourney Weaver\r\n\u2022 John Hurt")));
    QCOMPARE(acteurs->text(), QStringLiteral("Sigourney Weaver, John Hurt"));
    // Without the ParamModif setting a drop is added at the end of the field as it is, with no
    // separator: "John Hurt" and "Ian Holm" become "John HurtIan Holm".
    deposer(acteurs, texte(QStringLiteral("Ian Holm")));
    QCOMPARE(acteurs->text(), QStringLiteral("Sigourney Weaver, John HurtIan Holm"));
    // With "1" a drop replaces the text. The page is already open, so the setting has to be read
    // at the time of the drop.
    m_programme->reglages().ecrire(QStringLiteral("VuvOduvev"), QStringLiteral("ParamModif"), QStringLiteral("1"));
    deposer(acteurs, texte(QStringLiteral("Tom Skerritt")));
    QCOMPARE(acteurs->text(), QStringLiteral("Tom Skerritt"));
    // A cast of one name a line gives one name a line, dropped or pasted by the user.
    deposer(acteurs, texte(QStringLiteral("Sigourney Weaver\nTom Skerritt\nJohn Hurt\n")));
    QCOMPARE(acteurs->text(), QStringLiteral("Sigourney Weaver, Tom Skerritt, John Hurt"));
    QLineEdit *pays = champ(*page, 5);
    pays->clear();
    pays->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("Royaume-Uni\r\nÉtats-Unis"));
    pays->paste();
    QCOMPARE(pays->text(), QStringLiteral("Royaume-Uni, États-Unis"));

    // A picture dropped on a frame; its tag stays.
    auto *image = new QMimeData;
    QImage bleu(40, 30, QImage::Format_RGB32);
    bleu.fill(Qt::blue);
    // The picture is given as pixels, without a file address, so there is no path to put in the
    // tag.
    image->setImageData(bleu);
    deposer(page->findChild<QWidget *>(QStringLiteral("CPhoto(2)")), image);
    QCOMPARE(page->image(2).size(), QSize(40, 30));
    QVERIFY(page->tagPhoto(2).isEmpty());
    // A file that is no picture: the user is told, the frame keeps its picture.
    const QString note = fichier(QStringLiteral("note.jpg"));
    // The name ends in .jpg but the content is text, so an extension alone must not be enough to
    // have the file accepted.
    QFile f(note);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("pas une image");
    f.close();
    auto *fichierDepose = new QMimeData;
    fichierDepose->setUrls({QUrl::fromLocalFile(note)});
    deposer(page->findChild<QWidget *>(QStringLiteral("CPhoto(2)")), fichierDepose);
    QCOMPARE(page->image(2).size(), QSize(40, 30));
    QCOMPARE(m_informations.size(), 1);
    QVERIFY2(m_informations.first().contains(note), qPrintable(m_informations.first()));
}

void TestWebCreator::creationFiche()
{
    auto page = nouvellePage();
    QVERIFY(page);
    // The title is still empty: the refusal must come before anything is written, so not even the
    // "movies" folder may exist afterwards.
    page->CreerFicheA();
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].texte, libelle(268));
    QVERIFY(!QDir(fichier(QStringLiteral("movies"))).exists());

    // The colon, the slash and the star each become an underscore, and the field itself takes the
    // corrected name, "Alien_ le 8e_passager_".
    champ(*page, 0)->setText(QStringLiteral("Alien: le 8e/passager*"));
    champ(*page, 15)->setText(QStringLiteral("A\u2022B"));
    // The sheet keeps one line per value, so the line break is removed, with no space in its
    // place: "Undeux".
    page->definirTexte(13, QStringLiteral("Un\r\ndeux"));
    // Frame 1 is left empty on purpose. The widths, 20 for frame 0 and 22 for frame 2, let the
    // last check recognise the picture read back.
    for (int k : {0, 2}) {
        auto *d = new QMimeData;
        QImage image(20 + k, 20, QImage::Format_RGB32);
        image.fill(Qt::green);
        d->setImageData(image);
        deposer(page->findChild<QWidget *>(QStringLiteral("CPhoto(%1)").arg(k)), d);
    }
    m_messages.clear();
    page->CreerFicheA();
    const QString nom = QStringLiteral("Alien_ le 8e_passager_");
    QCOMPARE(champ(*page, 0)->text(), nom);
    QCOMPARE(champ(*page, 15)->text(), QStringLiteral("A,B"));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].texte, DeclarationLibelles::RemplacerValeur(libelle(272), nom + QStringLiteral(".FILM")));
    const QString fiche = fichier(QStringLiteral("movies/") + nom + QStringLiteral(".FILM"));
    QCOMPARE(m_programme->reglages().lire(QStringLiteral("webcreator"), QStringLiteral("LastFiche")), fiche);
    const LectureTexte lecture = LireLignes8Bits(fiche);
    QVERIFY(lecture.ok);
    // Frames 1 and 3: an empty line for frame 2, so that the gallery picture keeps frame 3.
    QCOMPARE(lecture.lignes.size(), 16);
    QCOMPARE(lecture.lignes[7], QStringLiteral("Undeux"));
    QCOMPARE(lecture.lignes[10], fichier(QStringLiteral("covers/") + nom + QStringLiteral("_0.JPG")));
    QCOMPARE(lecture.lignes[11], QString());
    QCOMPARE(lecture.lignes[12], fichier(QStringLiteral("covers/") + nom + QStringLiteral("_2.JPG")));
    // Nothing was written anywhere but in "movies" and "covers".
    QStringList ecrits;
    QDirIterator it(m_env->dossierProgramme(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        ecrits << QDir(m_env->dossierProgramme()).relativeFilePath(it.next());
    // QDirIterator promises no order. After the sort capitals come before small letters, so
    // Perso.qpl precedes the covers.
    ecrits.sort();
    QCOMPARE(ecrits,
             (QStringList{QStringLiteral("Perso.qpl"), QStringLiteral("Raz Eruvuva/WebCreator.htm"),
                          QStringLiteral("Video.ctg"), QStringLiteral("covers/") + nom + QStringLiteral("_0.JPG"),
                          QStringLiteral("covers/") + nom + QStringLiteral("_2.JPG"),
                          QStringLiteral("movies/") + nom + QStringLiteral(".FILM")}));

    // Overwriting answered no leaves the sheet as it was.
    QFile f(fiche);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray avant = f.readAll();
    f.close();
    // A field is changed so that a sheet written in spite of the no would differ from the bytes
    // just read.
    champ(*page, 10)->setText(QStringLiteral("1979"));
    m_reponse = false;
    m_messages.clear();
    page->CreerFicheA();
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages[0].question);
    // Only the start and the end of the question are compared; the text between them is left free.
    QVERIFY(m_messages[0].texte.startsWith(
        DeclarationLibelles::RemplacerValeur(libelle(269), nom + QStringLiteral(".FILM"))));
    QVERIFY(m_messages[0].texte.endsWith(libelle(271)));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), avant);

    // Read back, each picture comes back to its own frame.
    QVERIFY(page->LireFichier(fiche));
    QCOMPARE(page->tagPhoto(0), fichier(QStringLiteral("covers/") + nom + QStringLiteral("_0.JPG")));
    QVERIFY(page->tagPhoto(1).isEmpty());
    QVERIFY(page->image(1).isNull());
    QCOMPARE(page->tagPhoto(2), fichier(QStringLiteral("covers/") + nom + QStringLiteral("_2.JPG")));
    QCOMPARE(page->image(2).size(), QSize(22, 20));
}

// Reads a sheet and a cover that the page did not write itself: both are put on disk before it is
// created. The cover's name is the bare title, without the frame number that the page's own covers
// carry.
void TestWebCreator::ficheDuService()
{
    QVERIFY(QDir().mkpath(fichier(QStringLiteral("movies"))));
    QVERIFY(QDir().mkpath(fichier(QStringLiteral("covers"))));
    QString erreur;
    QVERIFY(EcrireLignes8Bits(fichier(QStringLiteral("movies")) + QStringLiteral("/Le Service.FILM"),
                              LignesFicheTest(QStringLiteral("Le Service")), &erreur));
    QImage couverture(50, 70, QImage::Format_RGB32);
    couverture.fill(Qt::yellow);
    QVERIFY(couverture.save(fichier(QStringLiteral("covers")) + QStringLiteral("/Le Service.jpg")));

    auto page = nouvellePage();
    QVERIFY(page);
    page->ChargerListeFiches();
    auto *liste = page->findChild<QComboBox *>(QStringLiteral("ListeFILM"));
    QCOMPARE(liste->count(), 1);
    // The list shows the name without its .FILM extension, and that same short name is what the
    // click handler receives.
    QCOMPARE(liste->itemText(0), QStringLiteral("Le Service"));
    page->ListeFILM_Click(liste->itemText(0));
    QCOMPARE(champ(*page, 0)->text(), QStringLiteral("Le Service"));
    QCOMPARE(champ(*page, 14)->text(), QStringLiteral("Jean Rival / Ana Costa"));
    // The running time is checked through the tooltip of field 12 and not through its text.
    QCOMPARE(champ(*page, 12)->toolTip(), QStringLiteral("1h35"));
    QCOMPARE(champ(*page, 8)->text(), QStringLiteral("The Lighthouse"));
    QCOMPARE(page->texte(13), QStringLiteral("Une histoire de phare."));
    QCOMPARE(page->image(0).size(), QSize(50, 70));
    QCOMPARE(page->tagPhoto(0), fichier(QStringLiteral("covers")) + QStringLiteral("/Le Service.jpg"));
    QVERIFY(page->image(1).isNull());
}

void TestWebCreator::exportQuatrePhotos()
{
    auto page = nouvellePage();
    QVERIFY(page);
    // An empty title is refused.
    page->Valider_Click();
    // This refusal arrives through mMain, unlike the one of CreerFicheA, which goes through the
    // page's box and is found in m_messages.
    QCOMPARE(m_informations, QStringList{libelle(268)});
    m_informations.clear();

    champ(*page, 0)->setText(QStringLiteral("ALIEN"));
    clicDroit(*page, QStringLiteral("affiche"));
    QVERIFY(attendreChargement(*page, [&] { page->menu()->actions()[14]->trigger(); }));
    // Frame 0 was filled from the browser; the other three are filled by drops, so both ways in
    // are covered by one export.
    for (int k : {1, 2, 3}) {
        auto *d = new QMimeData;
        QImage image(30 + k, 30, QImage::Format_RGB32);
        image.fill(Qt::gray);
        d->setImageData(image);
        deposer(page->findChild<QWidget *>(QStringLiteral("CPhoto(%1)").arg(k)), d);
    }
    // The title changes after the photo came in: the covers follow the exported title.
    champ(*page, 0)->setText(QStringLiteral(" Blade/Runner "));
    // The slash separates two names here, and the export must create one Prod row for each.
    champ(*page, 6)->setText(QStringLiteral("Warner/Ladd"));
    champ(*page, 12)->setText(QStringLiteral("1H57"));
    QVERIFY(page->lignesFichiers()->definirFichier(0, QStringLiteral("/films/br.mkv")));
    page->Valider_Click();
    QVERIFY2(m_informations.isEmpty(), qPrintable(m_informations.join(QLatin1Char('\n'))));
    // No message of its own: the status line says the film is in.
    QCOMPARE(m_etats, QStringList{QStringLiteral("Le film « Blade/Runner » est ajouté au catalogue (n° 1).")});

    const QString base = m_env->dossierProgramme() + QStringLiteral("/covers/Blade_Runner_");
    // Opened separately from the page, so that the checks see what was really written to the
    // catalogue.
    Base catalogue = Base::ouvrir(m_programme->catalogue());
    // The first two photos are columns of the film's own row; the other two are rows of Galerie,
    // read by the next query.
    QCOMPARE(catalogue.valeur(QStringLiteral("SELECT TFilm || '|' || Photo1 || '|' || Photo2 FROM LFilms")).toString(),
             QStringLiteral("BLADE/RUNNER|") + base + QStringLiteral("0.JPG|") + base + QStringLiteral("1.JPG"));
    // The inner query sorts the rows before group_concat joins them, which gives the joined text
    // an order that can be compared.
    QCOMPARE(catalogue
                 .valeur(QStringLiteral("SELECT group_concat(NomPhoto, '|') FROM "
                                        "(SELECT NomPhoto FROM Galerie ORDER BY NumPhoto)"))
                 .toString(),
             base + QStringLiteral("2.JPG|") + base + QStringLiteral("3.JPG"));
    QCOMPARE(catalogue
                 .valeur(QStringLiteral("SELECT group_concat(Nom, '|') FROM "
                                        "(SELECT Prod.Nom FROM Prod JOIN ProdFilms USING (NProd) ORDER BY Prod.Nom)"))
                 .toString(),
             QStringLiteral("Ladd|Warner"));
    QCOMPARE(catalogue.valeur(QStringLiteral("SELECT Nom FROM FichiersFilm")).toString(),
             QStringLiteral("/films/br.mkv"));
    catalogue.fermer();
    for (int k = 0; k < 4; ++k)
        QVERIFY(!QImage(base + QString::number(k) + QStringLiteral(".JPG")).isNull());
    // This picture came in while the title was ALIEN, and it must be found whole under the new
    // title's name.
    QCOMPARE(QImage(base + QStringLiteral("0.JPG")).size(), QSize(60, 84));
    QCOMPARE(Partage::ListeARecharger(), QStringLiteral("webcreator"));
    QVERIFY(Partage::StatsARecharger());
    QVERIFY(Partage::PretsARecharger());
    QVERIFY(!Partage::StatsCalculees());
}

void TestWebCreator::formulaireConserve()
{
    {
        auto page = nouvellePage();
        QVERIFY(page);
        champ(*page, 0)->setText(QStringLiteral("Alien"));
        champ(*page, 18)->setText(QStringLiteral("2.39:1"));
        page->definirTexte(13, QStringLiteral("Dans l'espace\npersonne"));
        page->Onglet_Click(1);
        // What the stop does: the main window and its pages are hidden.
        page->hide();
    }
    auto page = nouvellePage();
    QVERIFY(page);
    QCOMPARE(champ(*page, 0)->text(), QStringLiteral("Alien"));
    QCOMPARE(champ(*page, 18)->text(), QStringLiteral("2.39:1"));
    QCOMPARE(page->texte(13), QStringLiteral("Dans l'espace\npersonne"));
    QVERIFY(page->findChild<QWidget *>(QStringLiteral("Detail"))->isVisible());

    // The last sheet written is read over the kept fields.
    m_reponse = true;
    // Writes the sheet and records its path as the last one. The title then becomes "Autre" just
    // before the page is hidden, so finding "Alien" again proves that the sheet wins over the kept
    // fields.
    page->CreerFicheA();
    champ(*page, 0)->setText(QStringLiteral("Autre"));
    page->hide();
    // Without this line the assignment below would build the new page while the old one still
    // existed, since the right-hand side is evaluated first.
    page.reset();
    page = nouvellePage();
    QVERIFY(page);
    QCOMPARE(champ(*page, 0)->text(), QStringLiteral("Alien"));
    QCOMPARE(champ(*page, 18)->text(), QStringLiteral("2.39:1"));
}

// Shown on its form, the page takes the first click on the title (the browser loading its
// page meanwhile keeps away from the focus), what is typed next goes into the title whether
// the sheets' list was offered or not, and Tab goes through the form as it reads.
void TestWebCreator::premierClicEtTabulation()
{
    // Written before the page is created, so that it opens directly on its form.
    m_programme->reglages().ecrire(QStringLiteral("Settings"), QStringLiteral("Onglet2"), QStringLiteral("1"));
    QVERIFY(QDir().mkpath(fichier(QStringLiteral("movies"))));
    QVERIFY(EcrireLignes8Bits(fichier(QStringLiteral("movies/ALIEN.FILM")), LignesFicheTest(QStringLiteral("ALIEN"))));
    // Not made by nouvellePage, which returns after the load has ended: here the click has to fall
    // while the browser is still loading.
    auto page = std::make_unique<WebCreator>(*m_programme);
    page->definirBoiteSysteme([](const QString &, bool) { return true; });
    page->resize(1400, 900);
    auto *liste = page->findChild<QComboBox *>(QStringLiteral("ListeFILM"));
    QVERIFY(attendreChargement(*page, [&] {
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QTest::mouseClick(champ(*page, 0), Qt::LeftButton);
        QVERIFY(liste->isVisible());
    }));
    // Leaves time after the load for a late change of focus, which would close the list.
    QTest::qWait(100);
    QVERIFY(liste->isVisible());
    QCOMPARE(liste->count(), 1);
    // Closed without a choice, the list gives the keys back to the title.
    liste->hidePopup();
    QTRY_VERIFY(liste->isHidden());
    // The page's own focusWidget is used and not the application's, which is null as long as no
    // window is active.
    QCOMPARE(page->focusWidget(), champ(*page, 0));
    champ(*page, 0)->clear();
    QTest::keyClicks(page->focusWidget(), QStringLiteral("Quai"));
    QCOMPARE(champ(*page, 0)->text(), QStringLiteral("Quai"));
    // Without a sheet to offer, no list: the click and the keys are the field's.
    QVERIFY(QFile::remove(fichier(QStringLiteral("movies/ALIEN.FILM"))));
    // Moves the focus away first, so that having it on the title afterwards is due to the click.
    champ(*page, 5)->setFocus();
    QTest::mouseClick(champ(*page, 0), Qt::LeftButton);
    QVERIFY(liste->isHidden());
    QCOMPARE(page->focusWidget(), champ(*page, 0));
    QTest::keyClicks(page->focusWidget(), QStringLiteral(" des brumes"));
    QCOMPARE(champ(*page, 0)->text(), QStringLiteral("Quai des brumes"));

    // The fields, the story, the files and the buttons in their tab order, from the title on.
    QList<QWidget *> formulaire;
    for (int i : {0, 5, 6, 7, 8, 9, 10, 12, 14, 15, 16, 18})
        formulaire << champ(*page, i);
    formulaire << page->findChild<QWidget *>(QStringLiteral("Saisie(13)"));
    // The focus chain is a ring, so the walk ends when it is back at the title. Other widgets are
    // passed over, and the size check below reveals a field that the chain misses.
    QList<QWidget *> ordre{champ(*page, 0)};
    for (QWidget *w = champ(*page, 0)->nextInFocusChain(); w != champ(*page, 0); w = w->nextInFocusChain())
        if (formulaire.contains(w))
            ordre << w;
    QCOMPARE(ordre.size(), formulaire.size());
    // The pair compares the height first and the left edge next: fields at the same height are
    // ordered from left to right, and a lower one comes after them.
    const auto place = [&page](QWidget *w) {
        const QPoint p = w->mapTo(page.get(), QPoint(0, 0));
        return std::pair(p.y(), p.x());
    };
    for (qsizetype i = 1; i < ordre.size(); ++i)
        QVERIFY2(place(ordre[i - 1]) <= place(ordre[i]),
                 qPrintable(ordre[i - 1]->objectName() + QStringLiteral(" before ") + ordre[i]->objectName()));
    // Shift+Tab from the original title goes back to the title.
    page->activateWindow();
    // The checks on QApplication::focusWidget need an active window; it is null otherwise.
    QVERIFY(QTest::qWaitForWindowActive(page.get()));
    champ(*page, 8)->setFocus();
    QTest::keyClick(champ(*page, 8), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), champ(*page, 0));
}

// The browser's bar is reached with Tab, button after button, each named and framed while it
// has the keys, then the address box and the page; Space runs the button.
void TestWebCreator::barreAuClavier()
{
    auto page = nouvellePage();
    QVERIFY(page);
    page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page.get()));
    QWidget *onglet = page->findChild<QWidget *>(QStringLiteral("Onglet(1)"));
    onglet->setFocus();
    QWidget *adresse = page->findChild<QComboBox *>(QStringLiteral("Listesites"));
    QStringList arrets;
    // The limit of 30 keys ends the loop if the address box is never reached; the comparisons
    // after it then fail instead of the test hanging.
    for (int i = 0; i < 30 && QApplication::focusWidget() != adresse; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto *bouton = qobject_cast<QToolButton *>(QApplication::focusWidget());
        // A stop that is not a tool button is passed over; only buttons are recorded and compared.
        if (!bouton)
            continue;
        // The keys' place shows on the button.
        const QImage avecCadre = bouton->grab().toImage();
        bouton->clearFocus();
        const QImage sansCadre = bouton->grab().toImage();
        // The focus is given back before the next turn, because the next Tab starts from the
        // widget that has it.
        bouton->setFocus();
        QVERIFY2(avecCadre != sansCadre, qPrintable(bouton->text()));
        // The accessible name is recorded, as it is what a screen reader announces for the button.
        arrets << QAccessible::queryAccessibleInterface(bouton)->text(QAccessible::Name);
    }
    const QStringList boutons{QStringLiteral("Page précédente"),
                              QStringLiteral("Page suivante"),
                              QStringLiteral("Arrêter"),
                              QStringLiteral("Actualiser"),
                              QStringLiteral("Page d'accueil"),
                              QStringLiteral("Recherche"),
                              QStringLiteral("Ajouter aux favoris"),
                              QStringLiteral("Supprimer des favoris"),
                              QStringLiteral("Aller à l'adresse"),
                              QStringLiteral("Aide")};
    // The whole list is compared, so a button that is missing, out of order or visited twice makes
    // the test fail.
    QCOMPARE(arrets, boutons);
    QCOMPARE(QApplication::focusWidget(), adresse);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), page->navigateur()->focusProxy());

    // Space on "Aide" shows the help page.
    auto *aide = qobject_cast<QToolButton *>(page->findChild<QToolBar *>(QStringLiteral("Go"))
                                                 ->widgetForAction(page->findChild<QAction *>(QStringLiteral("Aide"))));
    QVERIFY(aide);
    aide->setFocus();
    QVERIFY(attendreChargement(*page, [&] { QTest::keyClick(aide, Qt::Key_Space); }));
    QCOMPARE(page->navigateur()->url(), QUrl::fromLocalFile(fichier(QStringLiteral("Raz Eruvuva/WebCreator.htm"))));
}

// Keys and modifiers travel as int, and the test casts them back to their Qt types. Each row names
// the QAction expected to run and the widget that has the focus at that time.
void TestWebCreator::raccourcisDuNavigateur_data()
{
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("modificateurs");
    QTest::addColumn<QString>("commande");
    QTest::addColumn<bool>("depuisLaPage"); // else from the address box
    QTest::newRow("Alt+Left, the page") << int(Qt::Key_Left) << int(Qt::AltModifier) << "Back" << true;
    QTest::newRow("Alt+Right, the address") << int(Qt::Key_Right) << int(Qt::AltModifier) << "Forward" << false;
    QTest::newRow("F5, the page") << int(Qt::Key_F5) << int(Qt::NoModifier) << "Refresh" << true;
    QTest::newRow("Escape, the address") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "Stop" << false;
}

// The browser's usual keys run its commands wherever the keys are in the browser tab.
void TestWebCreator::raccourcisDuNavigateur()
{
    QFETCH(int, touche);
    QFETCH(int, modificateurs);
    QFETCH(QString, commande);
    QFETCH(bool, depuisLaPage);
    auto page = nouvellePage();
    QVERIFY(page);
    page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page.get()));
    // Two pages in the history, for the way back or forward.
    if (commande == QLatin1String("Back") || commande == QLatin1String("Forward")) {
        // Going from the film page to the help page gives Back a target. Forward also needs a step
        // back, or there would be no page ahead.
        QVERIFY(attendreChargement(*page, [&] { page->Go_ButtonClick(QStringLiteral("Aide")); }));
        if (commande == QLatin1String("Forward"))
            QVERIFY(attendreChargement(*page, [&] { page->navigateur()->back(); }));
    }

    QWidget *cible =
        depuisLaPage ? page->navigateur()->focusProxy() : page->findChild<QComboBox *>(QStringLiteral("Listesites"));
    cible->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), cible);
    // Watching the action shows that the key runs the page's command, and not merely that the
    // browser moved by some handling of its own.
    QSignalSpy lancee(page->findChild<QAction *>(commande), &QAction::triggered);
    const QUrl avant = page->navigateur()->url();
    const auto appui = [&] { QTest::keyClick(cible, Qt::Key(touche), Qt::KeyboardModifiers(modificateurs)); };
    // Nothing is loading at this point, so stopping brings no loadFinished to wait for; the count
    // of triggers is the only check.
    if (commande == QLatin1String("Stop")) {
        appui();
    } else {
        QVERIFY(attendreChargement(*page, appui));
        if (commande == QLatin1String("Refresh"))
            QCOMPARE(page->navigateur()->url(), avant);
        else
            QVERIFY(page->navigateur()->url() != avant);
    }
    // Exactly one: a key handled both by a shortcut and by the focused widget would count twice.
    QCOMPARE(lancee.size(), 1);
}

// Provides main with a QApplication and runs the slots. The moc file is included after it because
// a class with Q_OBJECT defined in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(TestWebCreator)
#include "tst_webcreator.moc"
