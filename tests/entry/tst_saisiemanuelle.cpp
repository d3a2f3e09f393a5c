/*
 * Drives the manual film entry page through its own widgets and checks what reaches the catalogue,
 * the settings, the personal base and the reload flags. For each test function, and for each data
 * row of one, init() builds a new environment, copies in empty databases and creates a Programme,
 * and cleanup() takes them down. A test then makes a page on that Programme, finds the controls by
 * object name, fills them and validates. Messages go to a responder that records them in
 * m_messages, so a test can compare their text and count. Results are read back by SQL from the
 * catalogue file, not from the page.
 */
#include "Base.h"
#include "DossierProgramme.h"
#include "Libelles.h"
#include "LignesFichiers.h"
#include "ListeDeroulante.h"
#include "OutilsReference.h"
#include "OutilsTest.h"
#include "Partage.h"
#include "Pavonet.h"
#include "Programme.h"
#include "Questions.h"
#include "SaisieManuelle.h"
#include "StyleProgramme.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>

// A slot named X_data() feeds the rows of slot X(), and Qt Test runs init() and cleanup() around
// each row, so no row sees the films, settings or messages of another.
class TestSaisieManuelle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void validation_data();
    void validation();
    void listesDeLaPage();
    void champsNommes();
    void listesDeroulantesBornees_data();
    void listesDeroulantesBornees();
    void positions_data();
    void positions();
    void listesRelues();
    void creationDepuisLaPage();
    void creationAuClavier();
    void nombreTapeSurLeFilmPrecedent_data();
    void nombreTapeSurLeFilmPrecedent();
    void ajoutPerso_data();
    void ajoutPerso();

private:
    std::unique_ptr<SaisieManuelle> nouvellePage();
    void saisir(SaisieManuelle &page, const QString &titre, const QString &support, bool couleur = true);
    QVariant catalogue(const QString &sql);
    QByteArray empreintePerso() const;
    // Looks through all descendants of the page. The result is null when the name is missing or
    // the control is of another type, and callers dereference it directly, so renaming a control
    // in the page crashes the test instead of failing it.
    template <typename T> static T *controle(const SaisieManuelle &page, const QString &nom)
    {
        return page.findChild<T *>(nom);
    }
    // Reads the label table that init() loads, so it is valid only after ChargerLibelles(). No
    // bounds check is made here on n.
    QString libelle(int n) const { return DeclarationLibelles::Libelles()[n]; }

    // An emptied personal base, made once and copied for each test.
    QTemporaryDir m_modeles;
    // Path inside m_modeles, so the file lives as long as the test object and not just one test.
    QString m_persoVide;
    // Declared before m_programme, which is therefore destroyed first if cleanup() has not already
    // released both.
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<Programme> m_programme;
    QList<MessageAffiche> m_messages;
};

void TestSaisieManuelle::initTestCase()
{
    // Runs once. The empty base is built here so that init() has only a file copy to make for each
    // row.
    m_persoVide = m_modeles.filePath(QStringLiteral("Perso.qpl"));
    QVERIFY(BaseReferenceVide(QStringLiteral("Perso.qpl"), m_persoVide));
}

void TestSaisieManuelle::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    // The reload flags checked in validation() are reached through Partage's static functions, not
    // through m_programme, so a new Programme is not relied on to clear them.
    Partage::Reinitialiser();
    const DossierProgramme dossier(m_env->dossierProgramme());
    // The folder must exist before the two databases are copied into it, and both copies must be
    // in place before Programme is built on that folder.
    QVERIFY(QDir().mkpath(dossier.chemin()));
    DeclarationLibelles::ChargerLibelles(dossier);
    QVERIFY(QFile::copy(m_persoVide, dossier.fichier(QStringLiteral("Perso.qpl"))));
    QVERIFY(!CopierCatalogueVide(dossier.fichier(QStringLiteral("Video.ctg"))).isEmpty());
    m_programme = std::make_unique<Programme>(
        dossier, std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
    m_messages.clear();
    // Answers every message with true and keeps its text and mode. The lambda holds this and is
    // installed globally, which is why cleanup() replaces it with an empty one.
    mMain::DefinirRepondeur([this](const QString &texte, const QString &mode) {
        m_messages.append({texte, mode});
        return true;
    });
}

void TestSaisieManuelle::cleanup()
{
    mMain::DefinirRepondeur({});
    // The Programme works on files of the environment, so it goes before the environment does.
    m_programme.reset();
    m_env.reset();
}

std::unique_ptr<SaisieManuelle> TestSaisieManuelle::nouvellePage()
{
    // The page is built on *m_programme, so it must not outlive it. Each test holds it in a local
    // unique_ptr, which is released before cleanup() runs, even when a check returns early.
    auto page = std::make_unique<SaisieManuelle>(*m_programme);
    page->resize(1200, 800);
    page->show();
    return page;
}

// Fills the three things a creation cannot do without: title, medium and a colour box. The medium
// goes in as edited text, so it need not be an item of the list. Passing false for couleur unticks
// Couleur(0).
void TestSaisieManuelle::saisir(SaisieManuelle &page, const QString &titre, const QString &support, bool couleur)
{
    controle<QLineEdit>(page, QStringLiteral("Saisie(0)"))->setText(titre);
    controle<QComboBox>(page, QStringLiteral("Liste(0)"))->setEditText(support);
    controle<QCheckBox>(page, QStringLiteral("Couleur(0)"))->setChecked(couleur);
}

QVariant TestSaisieManuelle::catalogue(const QString &sql)
{
    // Opens the catalogue anew for each query, so the answer comes from what was stored and not
    // from state held by the page.
    Base base = Base::ouvrir(m_programme->catalogue());
    return base.valeur(sql);
}

QByteArray TestSaisieManuelle::empreintePerso() const
{
    // A file that cannot be opened gives an empty array instead of a hash.
    QFile f(m_programme->dossier().fichier(QStringLiteral("Perso.qpl")));
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

// The three booleans are the states of Couleur(0) to Couleur(2), and message is an index into the
// label table. An empty focus marks the rows where the film is created; otherwise it names the
// control that must receive the focus.
void TestSaisieManuelle::validation_data()
{
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("support");
    QTest::addColumn<QList<bool>>("couleurs");
    QTest::addColumn<int>("message");
    QTest::addColumn<QString>("focus");
    const QString t = QStringLiteral("Le Mépris"), s = QStringLiteral("Étagère 1");
    QTest::newRow("blank title") << "   " << s << QList<bool>{true, false, false} << 181 << "Saisie(0)";
    // Everything is missing here, yet only message 181 is expected: the title is checked before
    // the medium and the colour, and the first failure stops the validation.
    QTest::newRow("title checked first") << ""
                                         << "" << QList<bool>{false, false, false} << 181 << "Saisie(0)";
    QTest::newRow("blank medium") << t << "  " << QList<bool>{true, false, false} << 182 << "Liste(0)";
    QTest::newRow("medium before colour") << t << "" << QList<bool>{false, false, true} << 182 << "Liste(0)";
    QTest::newRow("no colour") << t << s << QList<bool>{false, false, false} << 183 << "Couleur(0)";
    // Couleur(2) does not count as a choice on its own. It is accepted in the next row, where
    // Couleur(0) is ticked with it.
    QTest::newRow("colourised alone") << t << s << QList<bool>{false, false, true} << 183 << "Couleur(0)";
    QTest::newRow("colour and colourised") << t << s << QList<bool>{true, false, true} << 159 << "";
    QTest::newRow("black and white alone") << t << s << QList<bool>{false, true, false} << 159 << "";
}

void TestSaisieManuelle::validation()
{
    QFETCH(QString, titre);
    QFETCH(QString, support);
    QFETCH(QList<bool>, couleurs);
    QFETCH(int, message);
    QFETCH(QString, focus);
    auto page = nouvellePage();
    // The colour passed here is overwritten at once by the loop, which sets all three boxes from
    // the row.
    saisir(*page, titre, support, false);
    for (int i = 0; i < 3; ++i)
        controle<QCheckBox>(*page, QStringLiteral("Couleur(%1)").arg(i))->setChecked(couleurs[i]);

    controle<Tessaro::Pavonet>(*page, QStringLiteral("Valider"))->click();

    // Exactly one message either way: a refusal reports one fault, and a creation one
    // confirmation.
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].texte, libelle(message));
    QCOMPARE(m_messages[0].mode, QStringLiteral("I"));
    const bool cree = focus.isEmpty();
    // A refusal must leave no trace: no film in the catalogue and no reload asked of the other
    // pages. A creation adds one film and raises all three flags.
    QCOMPARE(catalogue(QStringLiteral("SELECT count(*) FROM Film")).toInt(), cree ? 1 : 0);
    QCOMPARE(Partage::ListeARecharger(), cree ? QStringLiteral("1") : QString());
    QCOMPARE(Partage::StatsARecharger(), cree);
    QCOMPARE(Partage::PretsARecharger(), cree);
    if (!cree)
        QCOMPARE(page->focusWidget()->objectName(), focus);
    // The form keeps what was typed.
    QCOMPARE(controle<QLineEdit>(*page, QStringLiteral("Saisie(0)"))->text(), titre);
}

void TestSaisieManuelle::listesDeLaPage()
{
    auto page = nouvellePage();
    auto *duree = controle<QComboBox>(*page, QStringLiteral("Liste(1)"));
    // 0 to 1200 inclusive makes 1201 items, so an item's index is also its number of minutes.
    // creationDepuisLaPage() relies on this when it selects index 110 to get 110 minutes.
    QCOMPARE(duree->count(), 1201);
    QCOMPARE(duree->itemText(0), QStringLiteral(" 0 min"));
    QCOMPARE(duree->itemText(1200), QStringLiteral(" 1200 min"));
    QCOMPARE(duree->currentIndex(), 0);

    const int annee = QDate::currentDate().year();
    auto *sortie = controle<QComboBox>(*page, QStringLiteral("Liste(2)"));
    QCOMPARE(sortie->itemText(0), QStringLiteral(" 1900"));
    // The upper bound moves with the clock, ten years past the current one, so it is computed and
    // not written out.
    QCOMPARE(sortie->itemText(sortie->count() - 1), QStringLiteral(" %1").arg(annee + 10));
    QCOMPARE(sortie->currentText(), QStringLiteral(" %1").arg(annee));

    // Upper case, in French order: accented letters sort with their base letter.
    auto *genres = controle<QComboBox>(*page, QStringLiteral("Liste(3)"));
    QStringList items;
    for (int i = 0; i < genres->count(); ++i)
        items << genres->itemText(i);
    QCOMPARE(items.size(), 30);
    QVERIFY(items.indexOf(QStringLiteral("COMÉDIE")) < items.indexOf(QStringLiteral("CONCERT")));
    // This is the pair where the accent decides. É has a higher character code than O, so a plain
    // comparison would put PÉPLUM after POLICIER.
    QVERIFY(items.indexOf(QStringLiteral("PÉPLUM")) < items.indexOf(QStringLiteral("POLICIER")));

    auto *sousTitres = controle<QComboBox>(*page, QStringLiteral("Liste(5)"));
    QCOMPARE(sousTitres->itemText(0), QStringLiteral(" "));
    QCOMPARE(sousTitres->currentIndex(), 0);
    // The subtitle list has one item more than Liste(6), the blank one at index 0 that stands for
    // no choice.
    QCOMPARE(sousTitres->count(), controle<QComboBox>(*page, QStringLiteral("Liste(6)"))->count() + 1);

    auto *standards = controle<QComboBox>(*page, QStringLiteral("Liste(8)"));
    QCOMPARE(standards->itemText(0), QStringLiteral("NTSC"));
    QCOMPARE(standards->itemText(2), QStringLiteral("SECAM"));
    auto *formats = controle<QListWidget>(*page, QStringLiteral("FormatCinema"));
    QCOMPARE(formats->currentRow(), 0);
    // filmSaisi() must already return the selected format although nobody has touched the list.
    QCOMPARE(page->filmSaisi().formatCinema, formats->item(0)->text());
}

// Every box the user types into reads under its caption, the one inside the medium's list too.
void TestSaisieManuelle::champsNommes()
{
    auto page = nouvellePage();
    QStringList sansNom;
    // The search is recursive, so it also returns the line edits that editable combo boxes create
    // inside themselves. The parent's name is added to the report below to tell those apart.
    const QList<QLineEdit *> saisies = page->findChildren<QLineEdit *>();
    for (QLineEdit *saisie : saisies)
        if (QAccessible::queryAccessibleInterface(saisie)->text(QAccessible::Name).trimmed().isEmpty())
            sansNom << saisie->objectName() + QLatin1Char('/') + saisie->parentWidget()->objectName();
    // Comparing with an empty list, instead of checking inside the loop, goes through all the
    // boxes and lets the failure show a name.
    QCOMPARE(sansNom, QStringList());
    QLineEdit *support = controle<QComboBox>(*page, QStringLiteral("Liste(0)"))->lineEdit();
    QCOMPARE(QAccessible::queryAccessibleInterface(support)->text(QAccessible::Name), QStringLiteral("Nom du média"));
}

void TestSaisieManuelle::listesDeroulantesBornees_data()
{
    QTest::addColumn<bool>("programme");
    QTest::newRow("the program's style") << true;
    QTest::newRow("Fusion") << false;
}

void TestSaisieManuelle::listesDeroulantesBornees()
{
    QFETCH(bool, programme);
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    // QApplication takes ownership of the style it is given. It is set before the page is created
    // so that the lists are built and measured under it.
    QApplication::setStyle(programme ? new StyleProgramme(fusion) : fusion);
    auto page = nouvellePage();
    // Every long list opens as a scrolling list of about twenty rows, never as tall as the screen.
    int longues = 0;
    const QList<QComboBox *> listes = page->findChildren<QComboBox *>();
    for (QComboBox *liste : listes) {
        // Short lists need no scrolling, so the checks below would not apply to them.
        if (liste->count() <= kLignesListeDeroulante)
            continue;
        ++longues;
        liste->showPopup();
        QAbstractItemView *vue = liste->view();
        QVERIFY2(vue->isVisible(), qPrintable(liste->objectName()));
        // Integer division drops a partly visible row: a viewport of 359 pixels with rows of 18
        // gives 19. This is why one row under the limit is accepted below, while one row over is
        // not.
        const int lignes = vue->viewport()->height() / vue->visualRect(vue->model()->index(0, 0)).height();
        QVERIFY2(lignes >= kLignesListeDeroulante - 1 && lignes <= kLignesListeDeroulante,
                 qPrintable(QStringLiteral("%1: %2 rows").arg(liste->objectName()).arg(lignes)));
        QVERIFY2(vue->verticalScrollBar()->isVisible(), qPrintable(liste->objectName()));
        liste->hidePopup();
    }
    // The durations and the years at least.
    QVERIFY(longues >= 2);
    // The page goes before the style it was drawn with. The style belongs to the whole
    // application, so plain Fusion is put back for the tests that follow.
    page.reset();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

// The settings hold text, so a saved position can be anything. Whatever is not a valid index falls
// back to 0; "999" does not become the last item.
void TestSaisieManuelle::positions_data()
{
    QTest::addColumn<QString>("sauvee");
    QTest::addColumn<int>("position");
    QTest::newRow("a position") << "3" << 3;
    QTest::newRow("not a number") << "drame" << 0;
    QTest::newRow("negative") << "-2" << 0;
    QTest::newRow("past the end") << "999" << 0;
}

void TestSaisieManuelle::positions()
{
    QFETCH(QString, sauvee);
    QFETCH(int, position);
    Reglages &r = m_programme->reglages();
    // Written before the page exists, so that it opens with the saved values.
    for (const char *cle : {"Genre", "Langue", "Pays", "Version", "SVideo", "STitre"})
        r.ecrire(QStringLiteral("Settings"), QLatin1String(cle), sauvee);
    auto page = nouvellePage();
    // Liste(5) and Liste(8) are left out because they follow rules of their own, checked just
    // below.
    for (int i : {3, 4, 6, 7})
        QCOMPARE(controle<QComboBox>(*page, QStringLiteral("Liste(%1)").arg(i))->currentIndex(), position);
    // The standard list has three items; the subtitle list opens on its blank item.
    QCOMPARE(controle<QComboBox>(*page, QStringLiteral("Liste(8)"))->currentIndex(), position < 3 ? position : 0);
    QCOMPARE(controle<QComboBox>(*page, QStringLiteral("Liste(5)"))->currentIndex(), 0);

    // A creation saves where each list stands.
    controle<QComboBox>(*page, QStringLiteral("Liste(3)"))->setCurrentIndex(5);
    controle<QComboBox>(*page, QStringLiteral("Liste(5)"))->setCurrentIndex(2);
    // Without a title, a medium and a colour the validation would refuse the film.
    saisir(*page, QStringLiteral("Film"), QStringLiteral("Salon"));
    page->Valider_Click();
    QCOMPARE(r.lire(QStringLiteral("Settings"), QStringLiteral("Genre")), QStringLiteral("5"));
    QCOMPARE(r.lire(QStringLiteral("Settings"), QStringLiteral("STitre")), QStringLiteral("2"));
}

void TestSaisieManuelle::listesRelues()
{
    auto page = nouvellePage();
    auto *genres = controle<QComboBox>(*page, QStringLiteral("Liste(3)"));
    // Chosen by text, since the index of a genre depends on the sorted contents of the table.
    genres->setCurrentIndex(genres->findText(QStringLiteral("WESTERN")));
    page->hide();
    // Another page adds a genre, and the film-sheet service one more cinema format.
    QVERIFY(Executer(m_programme->catalogue(), QStringLiteral("INSERT INTO Genre VALUES (31, 'Kaiju eiga');"
                                                              "INSERT INTO FormatCinema VALUES (11, ' 1.43:1 ');")));
    page->show();
    QVERIFY(genres->findText(QStringLiteral("KAIJU EIGA")) >= 0);
    // The choice is kept by text and not by index. KAIJU EIGA sorts before WESTERN and moves it
    // down one place, so restoring the old index would select the genre before it.
    QCOMPARE(genres->currentText(), QStringLiteral("WESTERN"));
    QVERIFY(!controle<QListWidget>(*page, QStringLiteral("FormatCinema"))
                 ->findItems(QStringLiteral("1.43:1"), Qt::MatchExactly)
                 .isEmpty());
    QVERIFY(m_messages.isEmpty());
}

void TestSaisieManuelle::creationDepuisLaPage()
{
    auto page = nouvellePage();
    saisir(*page, QStringLiteral("Pierrot le fou"), QStringLiteral("Boîte 3"));
    controle<QLineEdit>(*page, QStringLiteral("Saisie(1)"))->setText(QStringLiteral("Pierrot le fou"));
    controle<QComboBox>(*page, QStringLiteral("Liste(1)"))->setCurrentIndex(110);
    auto *genres = controle<QComboBox>(*page, QStringLiteral("Liste(3)"));
    genres->setCurrentIndex(genres->findText(QStringLiteral("DRAME")));
    controle<QPlainTextEdit>(*page, QStringLiteral("Histoire"))->setPlainText(QStringLiteral("Ferdinand & Marianne."));
    controle<QPlainTextEdit>(*page, QStringLiteral("Infos"))->setPlainText(QStringLiteral("Tourné en 1965."));
    LignesFichiers *lignes = page->lignesFichiers();
    lignes->definirChoisisseur([](QWidget *, const QString &) { return QStringLiteral("/films/pierrot.avi"); });
    lignes->Fichiers_Click(0);

    controle<Tessaro::Pavonet>(*page, QStringLiteral("Valider"))->click();
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].texte, libelle(159));
    // Joining the columns checks three of them in one query. In SQL a NULL in any of them makes
    // the whole result NULL, so a missing value fails the comparison too. The title is stored in
    // upper case, the other two texts as typed.
    QCOMPARE(catalogue(QStringLiteral("SELECT TFilm || '|' || Histoire || '|' || Commentaire FROM LFilms")).toString(),
             QStringLiteral("PIERROT LE FOU|Ferdinand & Marianne.|Tourné en 1965."));
    QCOMPARE(catalogue(QStringLiteral("SELECT Duree FROM Film")).toInt(), 110);
    // "16/9", the format the page starts on.
    QCOMPARE(catalogue(QStringLiteral("SELECT FormatVideo FROM Film")).toInt(), 0);
    QCOMPARE(catalogue(QStringLiteral("SELECT Nom FROM FichiersFilm WHERE Rang = 1")).toString(),
             QStringLiteral("/films/pierrot.avi"));
    // The page keeps its values for the next film.
    QCOMPARE(controle<QLineEdit>(*page, QStringLiteral("Saisie(0)"))->text(), QStringLiteral("Pierrot le fou"));
    // The file lines are kept like the rest of the form: there are still two, though only one file
    // was chosen.
    QCOMPARE(lignes->nombreLignes(), 2);
}

// A film made with the keys alone: Tab from control to control, the focus staying where the
// keys go; a number typed in a list finds its item whatever blank it begins with.
void TestSaisieManuelle::creationAuClavier()
{
    // The interval is global to the application. The guard restores it on every way out, including
    // the early return of a failed check.
    const int intervalle = QApplication::keyboardInputInterval();
    const auto remettre = qScopeGuard([intervalle] { QApplication::setKeyboardInputInterval(intervalle); });
    // Typed fast or slow on a loaded machine, "91" is one search.
    QApplication::setKeyboardInputInterval(600000);
    auto page = nouvellePage();
    // Sends each Tab to whichever widget has the focus, as a keyboard would. Returns null if the
    // control does not exist or is not reached in 80 presses, so a broken tab order or a focus
    // trap fails the test instead of looping for ever.
    const auto tabulerJusqua = [&page](const QString &nom) {
        QWidget *cible = page->findChild<QWidget *>(nom);
        for (int i = 0; i < 80 && cible && page->focusWidget() != cible; ++i)
            QTest::keyClick(page->focusWidget(), Qt::Key_Tab);
        return page->focusWidget() == cible ? cible : nullptr;
    };
    auto *titre = controle<QLineEdit>(*page, QStringLiteral("Saisie(0)"));
    // Gives tabulerJusqua() a known starting point; it needs a focused widget to send keys to.
    titre->setFocus();
    QTest::keyClicks(titre, QStringLiteral("Quai des brumes"));
    QWidget *support = tabulerJusqua(QStringLiteral("Liste(0)"));
    QVERIFY(support);
    QTest::keyClicks(support, QStringLiteral("Etagere 1"));
    QWidget *couleur = tabulerJusqua(QStringLiteral("Couleur(0)"));
    QVERIFY(couleur);
    QTest::keyClick(couleur, Qt::Key_Space);
    const std::pair<const char *, const char *> listes[] = {{"Liste(1)", "91"}, {"Liste(2)", "1999"}};
    for (const auto &[nom, tape] : listes) {
        auto *liste = qobject_cast<QComboBox *>(tabulerJusqua(QLatin1String(nom)));
        QVERIFY(liste);
        QTest::keyClicks(liste, QLatin1String(tape));
        // Keeps only the number of the item: " 91 min" is trimmed to "91 min" and cut at the first
        // blank to "91".
        QCOMPARE(liste->currentText().trimmed().section(QLatin1Char(' '), 0, 0), QLatin1String(tape));
        // Down then Up must end on the same item without moving the focus. The stored duration and
        // year, checked at the end, would show a list left one step away.
        QTest::keyClick(liste, Qt::Key_Down);
        QTest::keyClick(liste, Qt::Key_Up);
        QCOMPARE(page->focusWidget(), liste);
    }
    QWidget *histoire = tabulerJusqua(QStringLiteral("Histoire"));
    QVERIFY(histoire);
    QTest::keyClicks(histoire, QStringLiteral("Brume."));
    // Tab has to leave the text box and not be typed into it. The stored text "Brume.", compared
    // below, confirms that no tab character went in.
    QTest::keyClick(histoire, Qt::Key_Tab);
    QCOMPARE(page->focusWidget(), controle<QWidget>(*page, QStringLiteral("Infos")));
    QWidget *valider = tabulerJusqua(QStringLiteral("Valider"));
    QVERIFY(valider);
    QTest::keyClick(valider, Qt::Key_Space);

    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].texte, libelle(159));
    QCOMPARE(titre->text(), QStringLiteral("Quai des brumes"));
    QCOMPARE(catalogue(QStringLiteral("SELECT TFilm || '|' || Histoire FROM LFilms")).toString(),
             QStringLiteral("QUAI DES BRUMES|Brume."));
    QCOMPARE(catalogue(QStringLiteral("SELECT Duree || '|' || DSalle FROM Film")).toString(),
             QStringLiteral("91|1999"));
    // The medium typed in the list did not come from the catalogue, so the creation has to add it
    // to Support, with its case unchanged.
    QCOMPARE(catalogue(QStringLiteral("SELECT Nom FROM Support")).toString(), QStringLiteral("Etagere 1"));
}

void TestSaisieManuelle::nombreTapeSurLeFilmPrecedent_data()
{
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("avant"); // what the last film left in the list
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<QString>("stocke"); // Film's column = value
    QTest::newRow("duration 95, 91") << "Liste(1)"
                                     << " 95 min"
                                     << "91"
                                     << " 91 min"
                                     << "Duree = 91";
    // The 95 on show also begins with 9, so a search by prefix could stay where it is. The item
    // wanted is the one whose whole number is 9.
    QTest::newRow("duration 95, 9") << "Liste(1)"
                                    << " 95 min"
                                    << "9"
                                    << " 9 min"
                                    << "Duree = 9";
    // The same trap with a longer number: 910 begins with 91 and must give way to the exact 91.
    QTest::newRow("duration 910, 91") << "Liste(1)"
                                      << " 910 min"
                                      << "91"
                                      << " 91 min"
                                      << "Duree = 91";
    QTest::newRow("duration 91, 120") << "Liste(1)"
                                      << " 91 min"
                                      << "120"
                                      << " 120 min"
                                      << "Duree = 120";
    QTest::newRow("year 1999, 1985") << "Liste(2)"
                                     << " 1999"
                                     << "1985"
                                     << " 1985"
                                     << "DSalle = 1985";
    // No year is exactly 2, so the prefix counts here: 2000 is the first item from 1900 upwards
    // that begins with 2.
    QTest::newRow("year 2000, 2") << "Liste(2)"
                                  << " 2000"
                                  << "2"
                                  << " 2000"
                                  << "DSalle = 2000";
}

// The form keeps the last film's values: a number typed over them is the number chosen and
// stored, whatever the list showed, and a screen reader reads it.
void TestSaisieManuelle::nombreTapeSurLeFilmPrecedent()
{
    QFETCH(QString, liste);
    QFETCH(QString, avant);
    QFETCH(QString, tape);
    QFETCH(QString, attendu);
    QFETCH(QString, stocke);
    const int intervalle = QApplication::keyboardInputInterval();
    const auto remettre = qScopeGuard([intervalle] { QApplication::setKeyboardInputInterval(intervalle); });
    // Typed fast or slow on a loaded machine, the digits are one number.
    QApplication::setKeyboardInputInterval(600000);
    auto page = nouvellePage();
    saisir(*page, QStringLiteral("Alphaville"), QStringLiteral("Boîte 3"));
    auto *combo = controle<QComboBox>(*page, liste);
    // The text must match with its leading blank. If it were not found, the index would be -1 and
    // the next check would stop the test before any typing.
    combo->setCurrentIndex(combo->findText(avant));
    QCOMPARE(combo->currentText(), avant);
    combo->setFocus();
    QTest::keyClicks(combo, tape);
    QCOMPARE(combo->currentText(), attendu);
    QCOMPARE(QAccessible::queryAccessibleInterface(combo)->text(QAccessible::Value), attendu);
    page->Valider_Click();
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].texte, libelle(159));
    // stocke is a whole condition such as "Duree = 91", so the same query serves both the duration
    // and the year columns.
    QCOMPARE(catalogue(QStringLiteral("SELECT count(*) FROM Film WHERE ") + stocke).toInt(), 1);
}

void TestSaisieManuelle::ajoutPerso_data()
{
    QTest::addColumn<bool>("coche");
    QTest::newRow("unticked") << false;
    QTest::newRow("ticked") << true;
}

void TestSaisieManuelle::ajoutPerso()
{
    QFETCH(bool, coche);
    auto page = nouvellePage();
    auto *ajout = controle<QCheckBox>(*page, QStringLiteral("AjoutPerso"));
    QVERIFY(!ajout->isChecked());
    if (coche) {
        // click() acts as the user would, and the setting must change at once, before any film is
        // created. A ticked box is stored as "-1", an unticked one as "0".
        ajout->click();
        QCOMPARE(m_programme->reglages().lire(QStringLiteral("Bases"), QStringLiteral("BasePerso")),
                 QStringLiteral("-1"));
    }
    // Taken just before the creation, so that any difference found afterwards comes from the
    // creation itself.
    const QByteArray avant = empreintePerso();
    saisir(*page, QStringLiteral("Alphaville"), QStringLiteral("Boîte 3"));
    page->Valider_Click();
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].texte, libelle(159));
    if (coche) {
        Base perso = Base::ouvrir(m_programme->dossier().fichier(QStringLiteral("Perso.qpl")));
        QCOMPARE(perso.valeur(QStringLiteral("SELECT Titre FROM DVD")).toString(), QStringLiteral("Alphaville"));
    } else {
        // The personal base is not even opened: its file is the same, byte for byte.
        QCOMPARE(empreintePerso(), avant);
    }

    // The box shows the stored state each time the page is shown.
    m_programme->reglages().ecrire(QStringLiteral("Bases"), QStringLiteral("BasePerso"),
                                   coche ? QStringLiteral("0") : QStringLiteral("-1"));
    page->hide();
    page->show();
    QCOMPARE(ajout->isChecked(), !coche);
}

// Supplies main() with its application object. The class carries Q_OBJECT inside a .cpp file, so
// the moc code has to be included after it for the slots to be found and run.
QTEST_MAIN(TestSaisieManuelle)
#include "tst_saisiemanuelle.moc"
