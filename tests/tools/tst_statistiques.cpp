#include "Base.h"
#include "BoutonRuban.h"
#include "DispositionStatistiques.h"
#include "DossierProgramme.h"
#include "FichierStatistiques.h"
#include "Libelles.h"
#include "OutilsTest.h"
#include "PageGardee.h"
#include "Partage.h"
#include "Pavonet.h"
#include "Programme.h"
#include "Questions.h"
#include "RapportStatistiques.h"
#include "Statistiques.h"
#include "VueWeb.h"

#include <QAccessible>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// Counts the times a widget is shown.
class CompteurAffichages : public QObject {
public:
    explicit CompteurAffichages(QWidget *w) { w->installEventFilter(this); }
    int nombre = 0;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::Show)
            ++nombre;
        return QObject::eventFilter(objet, evenement);
    }
};

QByteArray Contenu(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString TexteDe(QWebEngineView &vue)
{
    auto texte = std::make_shared<std::optional<QString>>();
    vue.page()->toPlainText([texte](const QString &t) { *texte = t; });
    return QTest::qWaitFor([&] { return texte->has_value(); }, 10000) ? texte->value() : QString();
}

} // namespace

class TestStatistiques : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void affichageEtDrapeaux();
    void memeRapportDeuxFois();
    void indexEnregistre_data();
    void indexEnregistre();
    void commandePendantLeCalcul();
    void commandeAvantLePremierAffichage();
    void echecGardeLeRapport_data();
    void echecGardeLeRapport();
    void annulation();
    void departDeLaPage();
    void rapportGardeAuDemarrage_data();
    void rapportGardeAuDemarrage();
    void panneauDeChargement();
    void uneBarreEtAnnulerJusquAuBout_data();
    void uneBarreEtAnnulerJusquAuBout();
    void rapportEnParties();
    void disposition_data();
    void disposition();

private:
    std::unique_ptr<Statistiques> nouvellePage();
    // The page shown with the genres report built; null when it could not be.
    std::unique_ptr<Statistiques> pageSurLesGenres();
    // Runs the window's events until the report being built has ended.
    static bool fini(const Statistiques &page)
    {
        return QTest::qWaitFor([&page] { return !page.Occupe(); }, 60000);
    }
    bool executer(const QString &sql);
    QString rapport() const { return CheminStatistiques(m_programme->dossier()); }
    QString index() const
    {
        return m_programme->reglages().lire(QStringLiteral("Statistiques"), QStringLiteral("Index"));
    }

    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<Programme> m_programme;
    QList<MessageAffiche> m_messages;
    QStringList m_etats; // the status line's sentences
};

void TestStatistiques::init()
{
    // The page then makes its view at its show, as once the program has shown a web page.
    DemarrerMoteurWeb();
    m_env = std::make_unique<EnvironnementTest>();
    Partage::Reinitialiser();
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QVERIFY(QDir().mkpath(m_env->dossierProgramme()));
    const DossierProgramme dossier(m_env->dossierProgramme());
    QVERIFY(!CopierCatalogueVide(dossier.fichier(QStringLiteral("Video.ctg"))).isEmpty());
    DeclarationLibelles::ChargerLibelles(dossier);
    m_programme = std::make_unique<Programme>(
        dossier, std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
    QVERIFY(executer(QStringLiteral(R"(
DELETE FROM Genre;
INSERT INTO Film (NFilm) VALUES (1), (2);
INSERT INTO Acteur (NActeur, Nom) VALUES (1, 'Jean Gabin'), (2, 'Arletty');
INSERT INTO ActeurFilms VALUES (1, 1), (2, 1), (2, 2);
INSERT INTO Genre (NGenre, Nom) VALUES (1, 'Comédie'), (2, 'Drame');
INSERT INTO GenreFilms VALUES (1, 1), (2, 2);
)")));
    m_messages.clear();
    mMain::DefinirRepondeur([this](const QString &texte, const QString &mode) {
        m_messages.append({texte, mode});
        return true;
    });
    m_etats.clear();
    mMain::DefinirEcouteEtat([this](const QString &texte) { m_etats << texte; });
}

void TestStatistiques::cleanup()
{
    mMain::DefinirRepondeur({});
    mMain::DefinirEcouteEtat({});
    m_programme.reset();
    m_env.reset();
}

std::unique_ptr<Statistiques> TestStatistiques::nouvellePage()
{
    auto page = std::make_unique<Statistiques>(*m_programme);
    page->resize(900, 600);
    return page;
}

std::unique_ptr<Statistiques> TestStatistiques::pageSurLesGenres()
{
    auto page = nouvellePage();
    page->show();
    if (!fini(*page))
        return nullptr;
    page->BoutonStat(3);
    if (!fini(*page) || page->ChoixCourant() != 3)
        return nullptr;
    return page;
}

bool TestStatistiques::executer(const QString &sql)
{
    Base base = Base::ouvrir(m_programme->catalogue());
    return base.executerScript(sql);
}

// The saved report is built at the first show and after films were added, once even when
// both flags ask for it, and shown in the view.
void TestStatistiques::affichageEtDrapeaux()
{
    m_programme->reglages().ecrire(QStringLiteral("Statistiques"), QStringLiteral("Index"), QStringLiteral("3"));
    Partage::DefinirStatsARecharger(true);
    auto page = nouvellePage();
    QSignalSpy ecrits(page.get(), &Statistiques::rapportEcrit);
    // Nothing is built and no web engine starts before the page is shown.
    QVERIFY(!page->findChild<QWebEngineView *>());
    QVERIFY(!QFile::exists(rapport()));
    page->show();
    auto *vue = page->findChild<QWebEngineView *>(QStringLiteral("WebBrowser1"));
    QVERIFY(vue);
    // The report is built away from the window, then handed to the view, which loads it.
    QVERIFY(page->Occupe());
    QSignalSpy charges(vue, &QWebEngineView::loadFinished);
    QVERIFY(fini(*page));
    QCOMPARE(ecrits.size(), 1);
    QCOMPARE(ecrits.first().first().toInt(), 3);
    QCOMPARE(page->ChoixCourant(), 3);
    QVERIFY(Partage::StatsCalculees());
    QVERIFY(!Partage::StatsARecharger());
    QVERIFY(Contenu(rapport()).contains("Nombre de Genres :  2"));
    QVERIFY(charges.wait(30000));
    QVERIFY(charges.first().first().toBool());
    const QString texte = TexteDe(*vue);
    QVERIFY2(texte.contains(QStringLiteral("Comédie")), qPrintable(texte));
    QCOMPARE(vue->title(), QStringLiteral("Ludrane, Le gestionnaire de votre RiriVovava"));

    // Nothing to do: no build.
    page->hide();
    page->show();
    QVERIFY(!page->Occupe());
    QCOMPARE(ecrits.size(), 1);

    // A film was added by an entry page: the next show has the new counts.
    page->hide();
    QVERIFY(executer(QStringLiteral("INSERT INTO Film (NFilm) VALUES (3); INSERT INTO GenreFilms VALUES (1, 3)")));
    Partage::DefinirStatsARecharger(true);
    page->show();
    QVERIFY(fini(*page));
    QCOMPARE(ecrits.size(), 2);
    QVERIFY(!Partage::StatsARecharger());
    QVERIFY(Contenu(rapport()).contains("% / 3 film(s)"));
    // Two films of three, with the decimal separator of the user's locale.
    QVERIFY(Contenu(rapport()).contains("\r\n 2\r\n</font></b></td>\r\n<td width='20%'><b><font color='0' size='2' "
                                        "face='Arial, Helvetica, sans-serif'>\r\n66,67 %  \r\n"));
    QTRY_VERIFY_WITH_TIMEOUT(TexteDe(*vue).contains(QStringLiteral("3 film(s)")), 30000);
    QVERIFY(m_messages.isEmpty());
}

// The report already shown is not built again; another one is, and is remembered.
void TestStatistiques::memeRapportDeuxFois()
{
    auto page = nouvellePage();
    page->show();
    QCOMPARE(page->ChoixCourant(), 0);
    QVERIFY(fini(*page));
    page->BoutonStat(3);
    QVERIFY(fini(*page));
    QCOMPARE(index(), QStringLiteral("3"));
    QFile fichier(rapport());
    const QDateTime ancienne = QDateTime::currentDateTime().addDays(-1);
    QVERIFY(fichier.open(QIODevice::ReadWrite));
    QVERIFY(fichier.setFileTime(ancienne, QFileDevice::FileModificationTime));
    fichier.close();

    QSignalSpy ecrits(page.get(), &Statistiques::rapportEcrit);
    page->BoutonStat(3);
    QCOMPARE(ecrits.size(), 0);
    QCOMPARE(QFileInfo(rapport()).lastModified(), ancienne);
    QVERIFY(page->findChild<BoutonRuban *>(QStringLiteral("Boutons(3)"))->Value());

    page->BoutonStat(1);
    QVERIFY(fini(*page));
    QCOMPARE(ecrits.size(), 1);
    QCOMPARE(page->ChoixCourant(), 1);
    QCOMPARE(index(), QStringLiteral("1"));
    QVERIFY(Contenu(rapport()).contains("Nombre de R\xe9"
                                        "alisateurs :  0"));
    QVERIFY(!page->findChild<BoutonRuban *>(QStringLiteral("Boutons(3)"))->Value());
    QVERIFY(page->findChild<BoutonRuban *>(QStringLiteral("Boutons(1)"))->Value());

    // Report 6 has no command of its own but the entry takes it; 7 is no report.
    page->BoutonStat(6);
    QCOMPARE(page->ChoixCourant(), 6);
    QVERIFY(fini(*page));
    page->BoutonStat(7);
    page->BoutonStat(-1);
    QCOMPARE(page->ChoixCourant(), 6);
    QCOMPARE(ecrits.size(), 2);
}

void TestStatistiques::indexEnregistre_data()
{
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<int>("choix");
    QTest::newRow("absent") << QString() << 0;
    QTest::newRow("six") << QStringLiteral("6") << 6;
    QTest::newRow("trop grand") << QStringLiteral("7") << 0;
    QTest::newRow("négatif") << QStringLiteral("-1") << 0;
    QTest::newRow("aucun rapport") << QStringLiteral("99") << 0;
    QTest::newRow("illisible") << QStringLiteral("acteurs") << 0;
}

void TestStatistiques::indexEnregistre()
{
    QFETCH(QString, valeur);
    if (!valeur.isNull())
        m_programme->reglages().ecrire(QStringLiteral("Statistiques"), QStringLiteral("Index"), valeur);
    auto page = nouvellePage();
    page->show();
    QTEST(page->ChoixCourant(), "choix");
    QVERIFY(fini(*page));
    QCOMPARE(index(), QString::number(page->ChoixCourant()));
}

// A report command that comes while a report is being built is ignored.
void TestStatistiques::commandePendantLeCalcul()
{
    auto page = pageSurLesGenres();
    QVERIFY(page);
    QSignalSpy ecrits(page.get(), &Statistiques::rapportEcrit);
    page->BoutonStat(0);
    QVERIFY(page->Occupe());
    page->BoutonStat(2);
    QVERIFY(fini(*page));
    QCOMPARE(ecrits.size(), 1);
    QCOMPARE(ecrits.first().first().toInt(), 0);
    QCOMPARE(page->ChoixCourant(), 0);
    QCOMPARE(index(), QStringLiteral("0"));
    QVERIFY(Contenu(rapport()).contains("Nombre D'Acteurs :  2"));
    QVERIFY(!page->findChild<BoutonRuban *>(QStringLiteral("Boutons(2)"))->Value());
}

// A report command before the first show makes the view it needs.
void TestStatistiques::commandeAvantLePremierAffichage()
{
    auto page = nouvellePage();
    QSignalSpy ecrits(page.get(), &Statistiques::rapportEcrit);
    page->BoutonStat(3);
    QVERIFY(fini(*page));
    QCOMPARE(ecrits.size(), 1);
    QVERIFY(Contenu(rapport()).contains("Nombre de Genres :  2"));
    auto *vue = page->findChild<QWebEngineView *>(QStringLiteral("WebBrowser1"));
    QVERIFY(vue);
    page->show();
    QCOMPARE(page->ChoixCourant(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(vue->isVisible(), 30000);
    QVERIFY2(TexteDe(*vue).contains(QStringLiteral("Comédie")), qPrintable(TexteDe(*vue)));
    QVERIFY(m_messages.isEmpty());
}

void TestStatistiques::echecGardeLeRapport_data()
{
    QTest::addColumn<bool>("catalogueAbsent");
    QTest::addColumn<QString>("cause");
    QTest::newRow("catalogue absent") << true << QStringLiteral("Video.ctg");
    QTest::newRow("rapport non inscriptible") << false << QStringLiteral("Statistiques.htm");
}

// A report that cannot be built leaves the one shown, its choice and its setting, and says why.
void TestStatistiques::echecGardeLeRapport()
{
    QFETCH(bool, catalogueAbsent);
    auto page = pageSurLesGenres();
    QVERIFY(page);
    const QByteArray precedent = Contenu(rapport());
    const QString catalogue = m_programme->catalogue();
    if (catalogueAbsent) {
        QVERIFY(QFile::rename(catalogue, catalogue + QStringLiteral(".ailleurs")));
    } else {
        QVERIFY(QFile::remove(rapport()));
        QVERIFY(QDir().mkpath(rapport()));
    }
    QSignalSpy ecrits(page.get(), &Statistiques::rapportEcrit);
    page->BoutonStat(1);
    QVERIFY(fini(*page));
    QCOMPARE(ecrits.size(), 0);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().mode, QStringLiteral("I"));
    QFETCH(QString, cause);
    QVERIFY2(m_messages.first().texte.contains(cause, Qt::CaseInsensitive), qPrintable(m_messages.first().texte));
    QCOMPARE(page->ChoixCourant(), 3);
    QCOMPARE(index(), QStringLiteral("3"));
    // The status line named the report asked for: it names the one on view again.
    QCOMPARE(m_etats, QStringList{QStringLiteral("Liste des genres de films ")});
    QVERIFY(page->findChild<BoutonRuban *>(QStringLiteral("Boutons(3)"))->Value());
    QVERIFY(!page->findChild<BoutonRuban *>(QStringLiteral("Boutons(1)"))->Value());
    QVERIFY(page->findChild<QWebEngineView *>(QStringLiteral("WebBrowser1"))->isVisible());
    QVERIFY(!page->findChild<QWidget *>(QStringLiteral("Chargement"))->isVisible());
    if (catalogueAbsent) {
        QCOMPARE(Contenu(rapport()), precedent);
        // Once the catalogue is back, the same command builds the report.
        QVERIFY(QFile::rename(catalogue + QStringLiteral(".ailleurs"), catalogue));
        page->BoutonStat(1);
        QVERIFY(fini(*page));
        QCOMPARE(ecrits.size(), 1);
        QCOMPARE(page->ChoixCourant(), 1);
    }
}

// "Annuler" stops the report being built: the report shown, its file, the choice and its
// setting stay as they were, and nothing half-written is left.
void TestStatistiques::annulation()
{
    auto page = pageSurLesGenres();
    QVERIFY(page);
    const QByteArray precedent = Contenu(rapport());
    const QDir stats(QFileInfo(rapport()).absolutePath());
    const QStringList fichiers = stats.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    QSignalSpy ecrits(page.get(), &Statistiques::rapportEcrit);
    {
        // Another program writing the catalogue holds the report before its first read.
        Base autre = Base::ouvrirAPart(m_programme->catalogue());
        QVERIFY(autre.executer(QStringLiteral("BEGIN EXCLUSIVE")));
        page->BoutonStat(0);
        QVERIFY(page->Occupe());
        QCOMPARE(page->ChoixCourant(), 0);
        auto *annuler = page->findChild<Tessaro::Pavonet *>(QStringLiteral("Annuler"));
        QVERIFY(annuler);
        emit annuler->Click();
        QVERIFY(autre.executer(QStringLiteral("COMMIT")));
    }
    QVERIFY(fini(*page));
    QCOMPARE(ecrits.size(), 0);
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(m_etats, QStringList{QStringLiteral("Liste des genres de films ")});
    QCOMPARE(Contenu(rapport()), precedent);
    QCOMPARE(stats.entryList(QDir::Files | QDir::Hidden, QDir::Name), fichiers);
    QCOMPARE(page->ChoixCourant(), 3);
    QCOMPARE(index(), QStringLiteral("3"));
    QVERIFY(page->findChild<BoutonRuban *>(QStringLiteral("Boutons(3)"))->Value());
    QVERIFY(!page->findChild<BoutonRuban *>(QStringLiteral("Boutons(0)"))->Value());
    QVERIFY(page->findChild<QWebEngineView *>(QStringLiteral("WebBrowser1"))->isVisible());
    QVERIFY(!page->findChild<QWidget *>(QStringLiteral("Chargement"))->isVisible());

    // The same command afterwards builds the report.
    page->BoutonStat(0);
    QVERIFY(fini(*page));
    QCOMPARE(ecrits.size(), 1);
    QVERIFY(Contenu(rapport()).contains("Nombre D'Acteurs :  2"));
}

// The user leaves the page while a report is built: it stops as "Annuler" stops it, and the
// report in place stays as it was.
void TestStatistiques::departDeLaPage()
{
    auto page = pageSurLesGenres();
    QVERIFY(page);
    const QByteArray precedent = Contenu(rapport());
    QSignalSpy ecrits(page.get(), &Statistiques::rapportEcrit);
    {
        Base autre = Base::ouvrirAPart(m_programme->catalogue());
        QVERIFY(autre.executer(QStringLiteral("BEGIN EXCLUSIVE")));
        page->BoutonStat(0);
        QVERIFY(page->Occupe());
        page->hide();
        QVERIFY(autre.executer(QStringLiteral("COMMIT")));
    }
    QVERIFY(fini(*page));
    QCOMPARE(ecrits.size(), 0);
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(Contenu(rapport()), precedent);
    QCOMPARE(page->ChoixCourant(), 3);
}

void TestStatistiques::rapportGardeAuDemarrage_data()
{
    QTest::addColumn<QString>("changement");
    QTest::addColumn<bool>("reecrit");
    QTest::newRow("rien") << "" << false;
    QTest::newRow("un genre ajouté") << "catalogue" << true;
    QTest::newRow("un autre rapport enregistré") << "index" << true;
}

// The first show of a session shows the report the last one wrote, without building it
// again, while nothing it was made from has changed.
void TestStatistiques::rapportGardeAuDemarrage()
{
    QFETCH(QString, changement);
    QFETCH(bool, reecrit);
    m_programme->reglages().ecrire(QStringLiteral("Statistiques"), QStringLiteral("Index"), QStringLiteral("3"));
    {
        auto page = nouvellePage();
        page->show();
        QVERIFY(fini(*page));
        QTRY_VERIFY_WITH_TIMEOUT(page->findChild<QWebEngineView *>(QStringLiteral("WebBrowser1"))->isVisible(), 30000);
    }
    const QByteArray avant = EtatChemin(rapport());
    QVERIFY(!avant.isEmpty());
    if (changement == QLatin1String("catalogue")) {
        // Long names: the file grows, whatever the clock's grain.
        QVERIFY(executer(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 3 UNION ALL SELECT i + 1 FROM n WHERE i < 100) "
                                        "INSERT INTO Genre (NGenre, Nom) SELECT i, printf('%03d', i) || '%1' FROM n")
                             .arg(QString(200, 'g'))));
    } else if (changement == QLatin1String("index")) {
        m_programme->reglages().ecrire(QStringLiteral("Statistiques"), QStringLiteral("Index"), QStringLiteral("0"));
    }

    // The next session.
    Partage::Reinitialiser();
    auto page = nouvellePage();
    QSignalSpy ecrits(page.get(), &Statistiques::rapportEcrit);
    page->show();
    QCOMPARE(page->Occupe(), reecrit);
    QVERIFY(fini(*page));
    QCOMPARE(ecrits.size(), reecrit ? 1 : 0);
    QCOMPARE(page->ChoixCourant(), changement == QLatin1String("index") ? 0 : 3);
    QVERIFY(Partage::StatsCalculees());
    auto *vue = page->findChild<QWebEngineView *>(QStringLiteral("WebBrowser1"));
    QTRY_VERIFY_WITH_TIMEOUT(vue->isVisible(), 30000);
    QCOMPARE(EtatChemin(rapport()) != avant, reecrit);
    const QString texte = TexteDe(*vue);
    QVERIFY2(
        texte.contains(changement == QLatin1String("index") ? QStringLiteral("Arletty") : QStringLiteral("Comédie")),
        qPrintable(texte));
    QVERIFY(m_messages.isEmpty());
}

// The loading panel comes only for a dictionary with rows, and goes once the view has the page.
void TestStatistiques::panneauDeChargement()
{
    QVERIFY(executer(QStringLiteral("DELETE FROM Acteur")));
    auto page = nouvellePage();
    auto *chargement = page->findChild<QWidget *>(QStringLiteral("Chargement"));
    QVERIFY(chargement);
    const CompteurAffichages affichages(chargement);
    QSignalSpy ecrits(page.get(), &Statistiques::rapportEcrit);
    page->show();
    QCOMPARE(page->ChoixCourant(), 0);
    QVERIFY(ecrits.wait(60000));
    QCOMPARE(affichages.nombre, 0);

    // The view comes back with the whole report, the panel goes.
    auto *vue = page->findChild<QWebEngineView *>(QStringLiteral("WebBrowser1"));
    QTRY_VERIFY_WITH_TIMEOUT(vue->isVisible(), 30000);
    page->BoutonStat(3);
    QVERIFY(!vue->isVisible());
    QVERIFY(ecrits.wait(60000));
    QCOMPARE(affichages.nombre, 1);
    QVERIFY(chargement->isVisible());
    QVERIFY(!vue->isVisible());
    // "Annuler" stays while the view loads the report.
    QVERIFY(page->findChild<Tessaro::Pavonet *>(QStringLiteral("Annuler"))->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(vue->isVisible(), 30000);
    QVERIFY(!chargement->isVisible());
    auto *pb = page->findChild<QProgressBar *>(QStringLiteral("PB"));

    // A display process that stops (a report too large for its memory) leaves the view
    // usable and says where the whole report is.
    page->BoutonStat(2);
    QVERIFY(ecrits.wait(60000));
    QVERIFY(chargement->isVisible());
    emit vue->page()->renderProcessTerminated(QWebEnginePage::CrashedTerminationStatus, 9);
    QVERIFY(!chargement->isVisible());
    QVERIFY(vue->isVisible());
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages.first().texte.contains(QDir::toNativeSeparators(rapport())),
             qPrintable(m_messages.first().texte));

    // Every control tells accessibility tools what it is.
    QCOMPARE(pb->accessibleName(), QStringLiteral("Chargement en cours ..."));
    QAccessibleInterface *annuler =
        QAccessible::queryAccessibleInterface(page->findChild<Tessaro::Pavonet *>(QStringLiteral("Annuler")));
    QVERIFY(annuler);
    QCOMPARE(annuler->text(QAccessible::Name), QStringLiteral("Annuler"));
    QVERIFY(annuler->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QCOMPARE(vue->accessibleName(), QStringLiteral("Statistiques"));
    const QStringList infobulles{QStringLiteral("Liste des acteurs"),
                                 QStringLiteral("Liste des réalisateurs "),
                                 QStringLiteral("Liste des pays "),
                                 QStringLiteral("Liste des genres de films "),
                                 QStringLiteral("Liste des médias "),
                                 QStringLiteral("Liste des types sonore "),
                                 QStringLiteral("Liste des types de supports ")};
    for (int n = 0; n < kNombreRapports; ++n) {
        auto *bouton = page->findChild<BoutonRuban *>(QStringLiteral("Boutons(%1)").arg(n));
        QVERIFY(bouton);
        QVERIFY(bouton->isHidden());
        QCOMPARE(bouton->toolTip(), infobulles[n]);
        QCOMPARE(bouton->accessibleName(), infobulles[n].trimmed());
        QVERIFY(!bouton->Picture().isNull());
    }
}

void TestStatistiques::uneBarreEtAnnulerJusquAuBout_data()
{
    QTest::addColumn<QString>("pendantLaLecture"); // what the user does while the view reads the report
    QTest::newRow("waits") << "";
    QTest::newRow("presses Annuler") << "annuler";
    QTest::newRow("asks for another report") << "rapport";
}

// From the first step of a report to the view showing it, the loading panel has one bar that
// never goes back, and "Annuler" under the keys; pressed while the view reads the report, it
// gives the view what it has.
void TestStatistiques::uneBarreEtAnnulerJusquAuBout()
{
    QFETCH(QString, pendantLaLecture);
    auto page = pageSurLesGenres();
    QVERIFY(page);
    auto *chargement = page->findChild<QWidget *>(QStringLiteral("Chargement"));
    auto *annuler = page->findChild<Tessaro::Pavonet *>(QStringLiteral("Annuler"));
    auto *pb = page->findChild<QProgressBar *>(QStringLiteral("PB"));
    auto *vue = page->findChild<QWebEngineView *>(QStringLiteral("WebBrowser1"));
    QTRY_VERIFY_WITH_TIMEOUT(vue->isVisible(), 30000);
    // At every step shown: where the bar stands on its whole, and whether "Annuler" is there.
    QList<double> parts;
    bool sansAnnuler = false;
    connect(pb, &QProgressBar::valueChanged, this, [&](int valeur) {
        if (!chargement->isVisible())
            return;
        parts << double(valeur) / pb->maximum();
        sansAnnuler = sansAnnuler || !annuler->isVisible();
    });
    QSignalSpy ecrits(page.get(), &Statistiques::rapportEcrit);
    page->BoutonStat(0);
    QVERIFY(ecrits.wait(60000));
    QVERIFY(chargement->isVisible());
    QVERIFY(annuler->isVisible());
    if (pendantLaLecture == QLatin1String("annuler")) {
        annuler->setFocus();
        QTest::keyClick(annuler, Qt::Key_Space);
        QVERIFY(!chargement->isVisible());
        QVERIFY(vue->isVisible());
        QCOMPARE(index(), QStringLiteral("0"));
    } else if (pendantLaLecture == QLatin1String("rapport")) {
        parts.clear();
        page->BoutonStat(2);
        QVERIFY(page->Occupe());
        QVERIFY(ecrits.wait(60000));
        QCOMPARE(page->ChoixCourant(), 2);
    }
    QTRY_VERIFY_WITH_TIMEOUT(vue->isVisible(), 30000);
    QVERIFY(!chargement->isVisible());
    QVERIFY(!sansAnnuler);
    QVERIFY(!parts.isEmpty());
    QVERIFY2(std::is_sorted(parts.begin(), parts.end()), qPrintable(QDebug::toString(parts)));
    QVERIFY(m_messages.isEmpty());
    QVERIFY(m_etats.isEmpty());
}

// A report too large for one view shows its first entries at once, the others through
// the links between parts; the file holds the whole report.
void TestStatistiques::rapportEnParties()
{
    QVERIFY(executer(QStringLiteral(
        "DELETE FROM Acteur; DELETE FROM ActeurFilms; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
        "WHERE i < 5000) INSERT INTO Acteur (NActeur, Nom) SELECT i, 'Acteur ' || i FROM n; "
        "INSERT INTO ActeurFilms SELECT NActeur, 1 + NActeur % 2 FROM Acteur")));
    auto page = nouvellePage();
    page->show();
    QCOMPARE(page->ChoixCourant(), 0);
    auto *vue = page->findChild<QWebEngineView *>(QStringLiteral("WebBrowser1"));
    QTRY_VERIFY_WITH_TIMEOUT(vue->isVisible(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(TexteDe(*vue).contains(QStringLiteral("Acteur 1000")), 30000);
    const QString texte = TexteDe(*vue);
    QVERIFY(texte.contains(QStringLiteral("Partie 1 sur 3 : entrées 1 à ")));
    QVERIFY(!texte.contains(QStringLiteral("Acteur 999")));
    QCOMPARE(vue->url(), QUrl(QStringLiteral("cinelarix:/statistiques/1")));
    QCOMPARE(vue->title(), QStringLiteral("Ludrane, Le gestionnaire de votre RiriVovava"));
    QVERIFY(Contenu(rapport()).contains("\r\nActeur 999\r\n"));
    QVERIFY(m_messages.isEmpty());

    // The last part, by its address as the links give it.
    vue->setUrl(QUrl(QStringLiteral("cinelarix:/statistiques/3")));
    QTRY_VERIFY_WITH_TIMEOUT(TexteDe(*vue).contains(QStringLiteral("Acteur 999")), 30000);
    QVERIFY(TexteDe(*vue).contains(QStringLiteral("Partie 3 sur 3")));

    // Another report stopped before its end: the parts of the one on view are still served.
    {
        Base autre = Base::ouvrirAPart(m_programme->catalogue());
        QVERIFY(autre.executer(QStringLiteral("BEGIN EXCLUSIVE")));
        page->BoutonStat(3);
        QVERIFY(page->Occupe());
        emit page->findChild<Tessaro::Pavonet *>(QStringLiteral("Annuler"))->Click();
        QVERIFY(autre.executer(QStringLiteral("COMMIT")));
    }
    QVERIFY(fini(*page));
    QCOMPARE(page->ChoixCourant(), 0);
    vue->setUrl(QUrl(QStringLiteral("cinelarix:/statistiques/2")));
    QTRY_VERIFY_WITH_TIMEOUT(TexteDe(*vue).contains(QStringLiteral("Partie 2 sur 3")), 30000);
    QVERIFY(m_messages.isEmpty());
}

void TestStatistiques::disposition_data()
{
    QTest::addColumn<QSize>("fond");
    QTest::addColumn<QRect>("navigateur");
    QTest::addColumn<QRect>("chargement");
    QTest::addColumn<QRect>("chargementInitial");
    const QSize panneau(4815, 1215);
    QTest::newRow("page") << QSize(12000, 8000) << QRect(200, 200, 11600, 7600) << QRect(QPoint(3592, 3392), panneau)
                          << QRect(QPoint(3592, 2892), panneau);
    QTest::newRow("écran") << QSize(28800, 15705) << QRect(200, 200, 28400, 15305)
                           << QRect(QPoint(11992, 7245), panneau) << QRect(QPoint(11992, 6745), panneau);
    QTest::newRow("minuscule") << QSize(300, 300) << QRect(200, 200, 0, 0) << QRect(QPoint(-2257, -457), panneau)
                               << QRect(QPoint(-2257, -957), panneau);
}

void TestStatistiques::disposition()
{
    QFETCH(QSize, fond);
    const DispositionStatistiques d = DisposerStatistiques(fond, QSize(4815, 1215));
    QTEST(d.navigateur, "navigateur");
    QTEST(d.chargement, "chargement");
    QTEST(ChargementInitial(fond, QSize(4815, 1215)), "chargementInitial");
}

QTEST_MAIN(TestStatistiques)
#include "tst_statistiques.moc"
