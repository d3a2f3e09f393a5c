#include "Base.h"
#include "BureauFactice.h"
#include "Commandes.h"
#include "CommandesApparence.h"
#include "DossierProgramme.h"
#include "EditWeb.h"
#include "FrmMain.h"
#include "GestionSkins.h"
#include "Libelles.h"
#include "OutilsTest.h"
#include "PageGardee.h"
#include "Partage.h"
#include "Pavonet.h"
#include "Programme.h"
#include "Questions.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <memory>
#include <optional>

namespace {

QString TexteDe(QWebEngineView *vue)
{
    auto texte = std::make_shared<std::optional<QString>>();
    vue->page()->toPlainText([texte](const QString &t) { *texte = t; });
    return QTest::qWaitFor([&] { return texte->has_value(); }, 10000) ? texte->value() : QString();
}

QVariant Evaluer(QWebEngineView *vue, const QString &script)
{
    auto resultat = std::make_shared<std::optional<QVariant>>();
    vue->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                               [resultat](const QVariant &r) { *resultat = r; });
    return QTest::qWaitFor([&] { return resultat->has_value(); }, 10000) ? resultat->value() : QVariant();
}

// Clicks the first link of the page that reads texte.
void CliquerLien(QWebEngineView *vue, const QString &texte)
{
    const QVariantList r = Evaluer(vue, QStringLiteral("(function(){for(const a of document.links)"
                                                       "if(a.textContent==='%1'){a.scrollIntoView();"
                                                       "const r=a.getBoundingClientRect();"
                                                       "return [r.x+r.width/2,r.y+r.height/2];}return [];})()")
                                            .arg(texte))
                               .toList();
    QCOMPARE(r.size(), 2);
    QTest::mouseClick(vue->focusProxy(), Qt::LeftButton, {}, QPoint(r[0].toInt(), r[1].toInt()));
}

QString PremiereLigne(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readLine()) : QString();
}

} // namespace

class TestEditWeb : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void modeleAUtiliser_data();
    void modeleAUtiliser();
    void listeDesModeles();
    void modeleAbsent();
    void pageAfficheeEtLiens();
    void uneSeuleGeneration();
    void generationAvantLePremierAffichage();
    void annulation();
    void fermeturePendantLaGeneration();
    void departPendantLaGeneration();
    void rejeuAuDemarrage_data();
    void rejeuAuDemarrage();
    void catalogueEnParties();

private:
    // The program folder seeded with the shipped files (templates included) and a catalogue of two films.
    void preparerDossier();
    std::unique_ptr<FrmMain> fenetre();
    EditWeb *page(FrmMain &f) { return qobject_cast<EditWeb *>(f.page(9)); }
    // Runs the window's events until the generation under way has ended.
    static bool fini(const EditWeb *p)
    {
        return QTest::qWaitFor([p] { return !p->GenerationEnCours(); }, 60000);
    }

    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<Programme> m_programme;
    QStringList m_messages;
};

void TestEditWeb::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    Partage::Reinitialiser();
    const DossierProgramme dossier(m_env->dossierProgramme());
    DeclarationLibelles::ChargerLibelles(dossier);
    m_programme = std::make_unique<Programme>(dossier, std::make_unique<Reglages>(Reglages::fichierDe("Cinelarix")));
    Partage::DefinirTailleZone("15000-9000");
    m_messages.clear();
    mMain::DefinirRepondeur([this](const QString &message, const QString &) {
        m_messages << message;
        return true;
    });
}

void TestEditWeb::cleanup()
{
    mMain::DefinirRepondeur({});
    m_programme.reset();
    m_env.reset();
}

void TestEditWeb::preparerDossier()
{
    const DossierProgramme &dossier = m_programme->dossier();
    QVERIFY(dossier.amorcer(DossierLivreTest()));
    QVERIFY(!CopierCatalogueVide(m_programme->catalogue()).isEmpty());
    QFile bande(m_env->racine() + QStringLiteral("/bande annonce.avi"));
    QVERIFY(bande.open(QIODevice::WriteOnly));
    Base base = Base::ouvrir(m_programme->catalogue());
    const QString sql =
        QStringLiteral("INSERT INTO LFilms (NFilm, TFilm, BA1, Site1, Histoire) VALUES (?, ?, ?, ?, ?)");
    QVERIFY(base.executer(sql, {1, QStringLiteral("LES VACANCES DE M. HULOT"), bande.fileName(),
                                QStringLiteral("https://example.org/hulot"), QStringLiteral("Une plage.")}));
    QVERIFY(base.executer(sql, {2, QStringLiteral("PLAYTIME"), QVariant(), QVariant(), QVariant()}));
    QVERIFY(base.executer(QStringLiteral("INSERT INTO Film (NFilm, Duree, DSalle, Couleur) VALUES (1, 114, 1953, 2)")));
}

std::unique_ptr<FrmMain> TestEditWeb::fenetre()
{
    auto fabrique = [](int n, Programme &programme, QWidget *parent) -> Page * {
        return n == 9 ? new EditWeb(programme, parent) : nullptr;
    };
    auto f = std::make_unique<FrmMain>(*m_programme, fabrique);
    mMain::InstallerQuestion(*m_programme, f.get(), [] {});
    ListesApparence listes;
    listes.ModelesWeb = GestionSkins::ListerModelesWeb(m_programme->dossier());
    if (!f->Charger(listes))
        return nullptr;
    return f;
}

// A template name from the settings is used only when it names a template of the folder.
void TestEditWeb::modeleAUtiliser_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("listed") << "02"
                            << "02";
    QTest::newRow("another case") << "ESSAI"
                                  << "essai";
    QTest::newRow("unknown") << "03"
                             << "01";
    QTest::newRow("empty") << ""
                           << "01";
    QTest::newRow("outside the folder") << "../02"
                                        << "01";
}

void TestEditWeb::modeleAUtiliser()
{
    QFETCH(QString, nom);
    QFETCH(QString, attendu);
    const DossierProgramme &dossier = m_programme->dossier();
    QVERIFY(QDir().mkpath(dossier.chemin() + QStringLiteral("/templates")));
    for (const char *fichier : {"01.htm", "02.htm", "essai.htm"})
        QVERIFY(QFile(dossier.chemin() + QStringLiteral("/templates/") + QLatin1String(fichier))
                    .open(QIODevice::WriteOnly));
    GestionSkins::ListerModelesWeb(dossier);
    Partage::DefinirNomInterfaceWeb(nom);
    QCOMPARE(EditWeb::ModeleAUtiliser(), attendu);
}

// The shipped templates, listed in name order without the generated page.
void TestEditWeb::listeDesModeles()
{
    preparerDossier();
    QVERIFY(QFile(m_programme->dossier().fichier("templates/temp.htm")).open(QIODevice::WriteOnly));
    QCOMPARE(GestionSkins::ListerModelesWeb(m_programme->dossier()), (QStringList{"01", "02"}));
}

// Without its template the page says which file it could not read and shows nothing.
void TestEditWeb::modeleAbsent()
{
    QVERIFY(!CopierCatalogueVide(m_programme->catalogue()).isEmpty());
    EditWeb page(*m_programme);
    page.resize(800, 600);
    page.show();
    QTRY_COMPARE_WITH_TIMEOUT(m_messages.size(), 1, 10000);
    const QString modele = m_programme->dossier().fichier("templates/01.htm");
    QVERIFY2(m_messages[0].contains(QStringLiteral("01.htm")) && !m_messages[0].contains(modele),
             qPrintable(m_messages[0]));
    QVERIFY(page.WB()->isHidden());
    QVERIFY(page.findChild<QWidget *>("Chargement")->isHidden());
    QVERIFY(!page.GenerationEnCours());
    QVERIFY(!QFileInfo::exists(m_programme->dossier().fichier("templates/temp.htm")));
}

// "ED:1" shows the catalogue in the chosen look; another template takes effect at
// "GENERWEB"; a trailer and a site open outside the page.
void TestEditWeb::pageAfficheeEtLiens()
{
    preparerDossier();
    BureauFactice bureau({QStringLiteral("file"), QStringLiteral("https")});
    auto f = fenetre();
    QVERIFY(f);
    f->resize(1000, 700);
    QVERIFY(f->ExecuterCommande("ED:1"));
    EditWeb *p = page(*f);
    QTRY_VERIFY_WITH_TIMEOUT(!p->WB()->isHidden(), 30000);
    const QString generee = m_programme->dossier().fichier("templates/temp.htm");
    QVERIFY(PremiereLigne(generee).contains("/templates/images_01/style.css"));
    QTRY_VERIFY_WITH_TIMEOUT(TexteDe(p->WB()).contains("LES VACANCES DE M. HULOT"), 30000);
    QVERIFY(TexteDe(p->WB()).contains("PLAYTIME"));

    CliquerLien(p->WB(), QStringLiteral("Bande annonce"));
    CliquerLien(p->WB(), QStringLiteral("Site officiel"));
    QTRY_COMPARE_WITH_TIMEOUT(bureau.ouverts.size(), 2, 10000);
    QCOMPARE(bureau.ouverts[0], QUrl::fromLocalFile(m_env->racine() + QStringLiteral("/bande annonce.avi")));
    QCOMPARE(bureau.ouverts[1], QUrl(QStringLiteral("https://example.org/hulot")));
    QCOMPARE(p->WB()->url(), QUrl::fromLocalFile(generee));

    // The other template: a notice first, the page itself only at "GENERWEB".
    QVERIFY(f->ExecuterCommande("INTERFACEWEB: 1"));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(Partage::NomInterfaceWeb(), QStringLiteral("02"));
    QVERIFY(PremiereLigne(generee).contains("/templates/images_01/style.css"));
    QVERIFY(f->ExecuterCommande("GENERWEB"));
    QVERIFY(p->GenerationEnCours());
    QVERIFY(fini(p));
    QVERIFY(PremiereLigne(generee).contains("/templates/images_02/style.css"));
    QVERIFY(f->commandes().commande("GENERWEB")->isEnabled());
    QVERIFY(f->commandes().commande("INTERFACEWEB2")->isEnabled());
    // The new page shows once the view has it; the loading panel stays until then.
    QWidget *chargement = p->findChild<QWidget *>("Chargement");
    QVERIFY(p->WB()->isHidden());
    QVERIFY(!chargement->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(!p->WB()->isHidden(), 30000);
    QVERIFY(chargement->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(TexteDe(p->WB()).contains("Un film de"), 30000);
    QVERIFY(TexteDe(p->WB()).contains("PLAYTIME"));

    // A template gone since: the user is told which file, and the page on view stays.
    const QString modele = m_programme->dossier().fichier("templates/02.htm");
    QVERIFY(QFile::remove(modele));
    QVERIFY(f->ExecuterCommande("GENERWEB"));
    QVERIFY(fini(p));
    QCOMPARE(m_messages.size(), 2);
    QVERIFY2(m_messages[1].contains(QStringLiteral("02.htm")) && !m_messages[1].contains(modele),
             qPrintable(m_messages[1]));
    QVERIFY(!p->WB()->isHidden());
    QVERIFY(p->findChild<QWidget *>("Chargement")->isHidden());
    QVERIFY(PremiereLigne(generee).contains("/templates/images_02/style.css"));
    f->AccepterFermeture();
}

// A show during a generation starts no other one, and the page's two commands stay
// disabled until it ends.
void TestEditWeb::uneSeuleGeneration()
{
    preparerDossier();
    auto f = fenetre();
    QVERIFY(f);
    EditWeb *p = page(*f);
    {
        // Another program writing the catalogue holds the generation in its reading.
        Base autre = Base::ouvrirAPart(m_programme->catalogue());
        QVERIFY(autre.executer(QStringLiteral("BEGIN EXCLUSIVE")));
        QVERIFY(f->ExecuterCommande("ED:1"));
        QTRY_VERIFY_WITH_TIMEOUT(p->GenerationEnCours(), 10000);
        f->ExecuterCommande("A:0");
        f->ExecuterCommande("ED:1");
        QVERIFY(p->isVisible());
        p->ChargerTemplate();
        QVERIFY(f->ExecuterCommande("GENERWEB"));
        QCoreApplication::processEvents();
        QVERIFY(p->GenerationEnCours());
        QVERIFY(!f->commandes().commande("GENERWEB")->isEnabled());
        QVERIFY(!f->commandes().commande("INTERFACEWEB2")->isEnabled());
        QVERIFY(autre.executer(QStringLiteral("COMMIT")));
    }
    QVERIFY(fini(p));
    QTRY_VERIFY_WITH_TIMEOUT(!p->WB()->isHidden(), 30000);
    QVERIFY(f->commandes().commande("GENERWEB")->isEnabled());
    QVERIFY(f->commandes().commande("INTERFACEWEB2")->isEnabled());
    QVERIFY(m_messages.isEmpty());
    f->AccepterFermeture();
}

// "GENERWEB" before the page was ever shown makes the page and the view it needs; the
// page shows it once opened.
void TestEditWeb::generationAvantLePremierAffichage()
{
    preparerDossier();
    auto f = fenetre();
    QVERIFY(f);
    EditWeb *p = page(*f);
    QVERIFY(!p->WB());
    QVERIFY(f->ExecuterCommande("GENERWEB"));
    QVERIFY(p->WB());
    QVERIFY(fini(p));
    QVERIFY(PremiereLigne(m_programme->dossier().fichier("templates/temp.htm")).contains("images_01"));
    QVERIFY(f->ExecuterCommande("ED:1"));
    QTRY_VERIFY_WITH_TIMEOUT(p->WB()->isVisible(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(TexteDe(p->WB()).contains("PLAYTIME"), 30000);
    QVERIFY(m_messages.isEmpty());
    f->AccepterFermeture();
}

// "Annuler" stops the generation: the page on view and its file stay as they were, and
// nothing half-written is left beside it.
void TestEditWeb::annulation()
{
    preparerDossier();
    auto f = fenetre();
    QVERIFY(f);
    QVERIFY(f->ExecuterCommande("ED:1"));
    EditWeb *p = page(*f);
    QTRY_VERIFY_WITH_TIMEOUT(!p->WB()->isHidden(), 30000);
    const QString generee = m_programme->dossier().fichier("templates/temp.htm");
    QFile fichier(generee);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    const QByteArray avant = fichier.readAll();
    fichier.close();
    QVERIFY(avant.contains("PLAYTIME"));
    const QStringList fichiers =
        QDir(QFileInfo(generee).absolutePath()).entryList(QDir::Files | QDir::Hidden, QDir::Name);

    auto *chargement = p->findChild<QWidget *>("Chargement");
    auto *annuler = p->findChild<Tessaro::Pavonet *>("Annuler");
    QVERIFY(annuler);
    {
        Base autre = Base::ouvrirAPart(m_programme->catalogue());
        QVERIFY(autre.executer(QStringLiteral("BEGIN EXCLUSIVE")));
        QVERIFY(autre.executer(QStringLiteral("UPDATE LFilms SET TFilm = 'NOUVEAU' WHERE NFilm = 2")));
        QVERIFY(f->ExecuterCommande("GENERWEB"));
        QVERIFY(p->GenerationEnCours());
        QVERIFY(chargement->isVisible());
        QVERIFY(annuler->isVisible());
        QVERIFY(p->WB()->isHidden());
        // By the keyboard, as the button is reached.
        QTest::keyClick(annuler, Qt::Key_Space);
        QVERIFY(autre.executer(QStringLiteral("COMMIT")));
    }
    QVERIFY(fini(p));
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    QCOMPARE(fichier.readAll(), avant);
    QCOMPARE(QDir(QFileInfo(generee).absolutePath()).entryList(QDir::Files | QDir::Hidden, QDir::Name), fichiers);
    QVERIFY(!p->WB()->isHidden());
    QVERIFY(!chargement->isVisible());
    QVERIFY(f->commandes().commande("GENERWEB")->isEnabled());
    QVERIFY(f->commandes().commande("INTERFACEWEB2")->isEnabled());
    QVERIFY(m_messages.isEmpty());

    // "Raffraichir" afterwards writes the page.
    QVERIFY(f->ExecuterCommande("GENERWEB"));
    QVERIFY(fini(p));
    fichier.close();
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    QVERIFY(fichier.readAll().contains("NOUVEAU"));
    f->AccepterFermeture();
}

// The window closed while the page is written: the writing stops and its thread is joined,
// and no half-written file is left; the page in place is whole.
void TestEditWeb::fermeturePendantLaGeneration()
{
    preparerDossier();
    {
        Base base = Base::ouvrir(m_programme->catalogue());
        QVERIFY(base.executer(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 3 UNION ALL SELECT i + 1 FROM n WHERE "
                                             "i < 5000) INSERT INTO LFilms (NFilm, TFilm) SELECT i, printf('FILM "
                                             "%04d', i) FROM n")));
    }
    const QString templates = QFileInfo(m_programme->dossier().fichier("templates/temp.htm")).absolutePath();
    const QStringList fichiers = QDir(templates).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    {
        auto f = fenetre();
        QVERIFY(f);
        QVERIFY(f->ExecuterCommande("ED:1"));
        QTRY_VERIFY_WITH_TIMEOUT(page(*f)->GenerationEnCours(), 10000);
        f->AccepterFermeture();
    }
    QStringList apres = QDir(templates).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    apres.removeAll(QStringLiteral("temp.htm"));
    apres.removeAll(QStringLiteral(".temp.htm.sceau"));
    QCOMPARE(apres, fichiers);
    QFile generee(m_programme->dossier().fichier("templates/temp.htm"));
    if (generee.open(QIODevice::ReadOnly))
        QVERIFY(generee.readAll().endsWith("</BODY>\r\n"));
}

// The user leaves the page while it is written: the writing stops (the page in place stays
// as it was), and the page is written when the user is back.
void TestEditWeb::departPendantLaGeneration()
{
    preparerDossier();
    auto f = fenetre();
    QVERIFY(f);
    QVERIFY(f->ExecuterCommande("ED:1"));
    EditWeb *p = page(*f);
    QTRY_VERIFY_WITH_TIMEOUT(!p->WB()->isHidden(), 30000);
    QFile fichier(m_programme->dossier().fichier("templates/temp.htm"));
    const auto contenu = [&fichier] {
        fichier.close();
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
    };
    const QByteArray avant = contenu();
    {
        // Another program's write holds the generation in its reading meanwhile.
        Base autre = Base::ouvrirAPart(m_programme->catalogue());
        QVERIFY(autre.executer(QStringLiteral("BEGIN EXCLUSIVE")));
        QVERIFY(autre.executer(QStringLiteral("UPDATE LFilms SET TFilm = 'NOUVEAU' WHERE NFilm = 2")));
        QVERIFY(f->ExecuterCommande("GENERWEB"));
        QVERIFY(p->GenerationEnCours());
        QVERIFY(f->ExecuterCommande("A:0"));
        QVERIFY(!p->isVisible());
        QVERIFY(autre.executer(QStringLiteral("COMMIT")));
    }
    QVERIFY(fini(p));
    QCOMPARE(contenu(), avant);
    QVERIFY(m_messages.isEmpty());

    QVERIFY(f->ExecuterCommande("ED:1"));
    QTRY_VERIFY_WITH_TIMEOUT(p->GenerationEnCours(), 10000);
    QVERIFY(fini(p));
    QVERIFY(contenu().contains("NOUVEAU"));
    QTRY_VERIFY_WITH_TIMEOUT(!p->WB()->isHidden(), 30000);
    QVERIFY(m_messages.isEmpty());
    f->AccepterFermeture();
}

void TestEditWeb::rejeuAuDemarrage_data()
{
    QTest::addColumn<QString>("changement");
    QTest::addColumn<bool>("reecrite");
    QTest::newRow("rien") << "" << false;
    QTest::newRow("un film renommé") << "catalogue" << true;
    QTest::newRow("un autre modèle choisi") << "modele" << true;
}

// A start on the HTML catalogue shows the page the last session wrote, without writing it
// again, while nothing it was made from has changed; otherwise the window comes first and
// the page is written behind the loading panel.
void TestEditWeb::rejeuAuDemarrage()
{
    QFETCH(QString, changement);
    QFETCH(bool, reecrite);
    preparerDossier();
    const QString generee = m_programme->dossier().fichier("templates/temp.htm");
    // The last session ended on the page.
    m_programme->reglages().ecrire(QStringLiteral("Tris"), QStringLiteral("Tri"), QStringLiteral("ED:1"));
    {
        auto f = fenetre();
        QVERIFY(f);
        EditWeb *p = page(*f);
        QVERIFY(p->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(p->WB() && !p->WB()->isHidden() && !p->GenerationEnCours(), 30000);
        f->AccepterFermeture();
    }
    const QByteArray avant = EtatChemin(generee);
    QVERIFY(!avant.isEmpty());
    if (changement == QLatin1String("catalogue")) {
        Base base = Base::ouvrir(m_programme->catalogue());
        QVERIFY(
            base.executer(QStringLiteral("UPDATE LFilms SET TFilm = 'PLAYTIME RENOMMÉ', Histoire = ? WHERE NFilm = 2"),
                          {QString(20000, 'x')}));
    } else if (changement == QLatin1String("modele")) {
        m_programme->reglages().ecrire(QStringLiteral("SKINS"), QStringLiteral("INTERFACEWEB"), QStringLiteral("02"));
    }

    auto f = fenetre();
    QVERIFY(f);
    EditWeb *p = page(*f);
    QCOMPARE(p->GenerationEnCours(), false);
    QTRY_VERIFY_WITH_TIMEOUT(!p->WB()->isHidden() && !p->GenerationEnCours(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(TexteDe(p->WB()).contains("LES VACANCES DE M. HULOT"), 30000);
    QCOMPARE(EtatChemin(generee) != avant, reecrite);
    if (changement == QLatin1String("catalogue"))
        QVERIFY(TexteDe(p->WB()).contains(QStringLiteral("PLAYTIME RENOMMÉ")));
    if (changement == QLatin1String("modele"))
        QVERIFY(PremiereLigne(generee).contains("/templates/images_02/style.css"));
    QVERIFY(m_messages.isEmpty());
    f->AccepterFermeture();
}

// A catalogue too large for one view shows in parts: the first films at once, the others
// through the links between parts; the page's own links still work.
void TestEditWeb::catalogueEnParties()
{
    preparerDossier();
    {
        Base base = Base::ouvrir(m_programme->catalogue());
        QVERIFY(base.executer(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 3 UNION ALL SELECT i + 1 FROM n WHERE "
                                             "i < 2500) INSERT INTO LFilms (NFilm, TFilm) SELECT i, printf('FILM "
                                             "%04d', i) FROM n")));
    }
    BureauFactice bureau({QStringLiteral("file"), QStringLiteral("https")});
    auto f = fenetre();
    QVERIFY(f);
    f->resize(1000, 700);
    QVERIFY(f->ExecuterCommande("ED:1"));
    EditWeb *p = page(*f);
    QTRY_VERIFY_WITH_TIMEOUT(!p->WB()->isHidden(), 30000);
    QCOMPARE(p->WB()->url().scheme(), QStringLiteral("cinelarix"));
    // The cards out of sight are not laid out (the template says so): the page's text is read whole.
    const auto contient = [&](const QString &texte) {
        return Evaluer(p->WB(), QStringLiteral("document.body.textContent.includes('%1')").arg(texte)).toBool();
    };
    QTRY_VERIFY_WITH_TIMEOUT(contient("FILM 0003"), 30000);
    QVERIFY(contient(QStringLiteral("Partie 1 sur ")));
    QVERIFY(!contient("PLAYTIME"));
    // The whole catalogue is in the file.
    QFile generee(m_programme->dossier().fichier("templates/temp.htm"));
    QVERIFY(generee.open(QIODevice::ReadOnly));
    QVERIFY(generee.readAll().contains("PLAYTIME"));

    CliquerLien(p->WB(), QStringLiteral("Dernière »"));
    QTRY_VERIFY_WITH_TIMEOUT(contient("PLAYTIME"), 30000);
    QVERIFY(!contient("FILM 0003"));
    CliquerLien(p->WB(), QStringLiteral("Bande annonce"));
    QTRY_COMPARE_WITH_TIMEOUT(bureau.ouverts.size(), 1, 10000);
    QCOMPARE(bureau.ouverts[0], QUrl::fromLocalFile(m_env->racine() + QStringLiteral("/bande annonce.avi")));
    QVERIFY(m_messages.isEmpty());
    f->AccepterFermeture();
}

QTEST_MAIN(TestEditWeb)
#include "tst_editweb.moc"
