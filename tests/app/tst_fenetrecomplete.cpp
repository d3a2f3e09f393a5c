#include "Commandes.h"
#include "FabriquePages.h"
#include "FenetreEssai.h"
#include "FixtureCatalogue.h"
#include "FondCentre.h"
#include "GenerateurCatalogue.h"
#include "ModeleListe.h"
#include "Panneau3D.h"
#include "Pavonet.h"
#include "VerrouExterne.h"
#include "VueListe.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWebEngineView>

namespace {

// Every text a window shows of itself (captions, labels, buttons, headers, list items of
// its own, tooltips), with the control that shows it.
QList<QPair<QString, QString>> TextesMontres(const QWidget &fenetre)
{
    QList<QPair<QString, QString>> textes;
    auto ajouter = [&textes](const QObject *o, const QString &texte) {
        if (!texte.trimmed().isEmpty())
            textes.append(
                {(o->parent() ? o->parent()->objectName() : QString()) + QLatin1Char('/') + o->objectName(), texte});
    };
    const QList<QWidget *> controles = fenetre.findChildren<QWidget *>();
    for (const QWidget *w : controles) {
        ajouter(w, w->toolTip());
        if (auto *p = qobject_cast<const Panneau3D *>(w))
            ajouter(w, p->Caption());
        else if (auto *b = qobject_cast<const Tessaro::Pavonet *>(w))
            ajouter(w, b->Caption());
        else if (auto *l = qobject_cast<const QLabel *>(w))
            ajouter(w, l->text());
        else if (auto *bouton = qobject_cast<const QAbstractButton *>(w))
            ajouter(w, bouton->text());
        else if (auto *g = qobject_cast<const QGroupBox *>(w))
            ajouter(w, g->title());
        else if (auto *e = qobject_cast<const QLineEdit *>(w))
            ajouter(w, e->placeholderText());
        else if (auto *c = qobject_cast<const QComboBox *>(w))
            for (int i = 0; i < c->count(); ++i)
                ajouter(w, c->itemText(i));
        else if (auto *h = qobject_cast<const QHeaderView *>(w); h && h->model())
            for (int i = 0; i < h->count(); ++i)
                ajouter(w, h->model()->headerData(i, h->orientation()).toString());
    }
    return textes;
}

} // namespace

// The main window with all its pages, as the program makes it.
class TestFenetreComplete : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void textesApresChangementDeLangue();
    void readmeNommeCeQueMontreLaFenetre();
    void etatApresLaListeDuBas();
    void raccourcisDepuisLaVueWeb();
    void arretPendantLaLecture_data();
    void arretPendantLaLecture();

private:
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<Programme> m_programme;
    std::unique_ptr<FrmMain> m_fenetre;
};

void TestFenetreComplete::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    m_programme = ProgrammeEssai(*m_env);
    QVERIFY(m_programme);
    QVERIFY(!CreerCatalogueEssai(m_programme->catalogue()).isEmpty());
    mMain::DefinirRepondeur([](const QString &, const QString &) { return false; });
    m_fenetre = ChargerFenetreEssai(*m_programme, FabriquerPage);
    QVERIFY(m_fenetre);
    m_fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fenetre.get()));
}

void TestFenetreComplete::cleanup()
{
    m_fenetre.reset();
    mMain::DefinirRepondeur({});
    m_programme.reset();
    m_env.reset();
}

// After the language command, no French text of the table is left on any page.
void TestFenetreComplete::textesApresChangementDeLangue()
{
    const TableLibelles francais = DeclarationLibelles::Libelles();
    // Each page once, so that every page has shown its lists and texts.
    for (const char *cle : {"A:0", "PM:0", "A:3", "ED:0", "A:5", "A:6", "A:7", "PM:1", "ED:1", "SM:0", "SM:4", "SM:2",
                            "SM:3", "SM:1", "Playlist", "A:0"})
        QVERIFY(m_fenetre->ExecuterCommande(QLatin1String(cle)));
    QString langue;
    for (Commande *c : m_fenetre->commandes().toutes())
        if (c->Key().startsWith(QLatin1String("VERSION:")) && c->Caption() == QLatin1String("English"))
            langue = c->Key();
    QVERIFY(!langue.isEmpty());
    QVERIFY(m_fenetre->ExecuterCommande(langue));
    const TableLibelles &anglais = DeclarationLibelles::Libelles();
    QCOMPARE(anglais[6], QStringLiteral("&Quit"));

    // The French texts that the English file gives otherwise, as a control shows them.
    QList<QPair<int, QString>> restes;
    for (int i = 0; i < kNombreLibelles; ++i) {
        const QString fr = DeclarationLibelles::TexteAffiche(francais[i]).trimmed();
        if (fr.size() >= 4 && fr != DeclarationLibelles::TexteAffiche(anglais[i]).trimmed())
            restes.append({i, fr});
    }
    // A French text left: the whole text, or a long one inside it (a count's unit).
    auto reste = [&restes](const QString &texte) {
        for (const auto &[index, fr] : std::as_const(restes))
            if (texte.trimmed() == fr || (fr.size() >= 10 && texte.contains(fr)))
                return index;
        return -1;
    };
    QStringList laisses;
    for (const auto &[lieu, texte] : TextesMontres(*m_fenetre)) {
        // The web capture page's help button: its key and caption are fixed.
        if (lieu == QLatin1String("Go/") && texte == QLatin1String("Aide"))
            continue;
        if (const int index = reste(texte); index >= 0)
            laisses << QStringLiteral("label %1: %2 « %3 »").arg(index).arg(lieu, texte);
    }
    for (Commande *c : m_fenetre->commandes().toutes())
        for (const QString &texte : {DeclarationLibelles::TexteAffiche(c->Caption()), c->toolTip()})
            if (const int index = reste(texte); index >= 0)
                laisses << QStringLiteral("label %1: command %2 « %3 »").arg(index).arg(c->Key(), texte);
    laisses.removeDuplicates();
    QVERIFY2(laisses.isEmpty(), qPrintable(laisses.join(QLatin1Char('\n'))));
}

// The README's walk-through names each command as the window shows it.
void TestFenetreComplete::readmeNommeCeQueMontreLaFenetre()
{
    QFile readme(QStringLiteral(CINELARIX_SOURCE "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    // The walk-through of the film-sheet service page, up to the next section.
    const QString tout = QString::fromUtf8(readme.readAll());
    const qsizetype debut = tout.indexOf(QStringLiteral("## Trying the film-sheet service page"));
    QVERIFY(debut >= 0);
    const QString texte = tout.mid(debut, tout.indexOf(QStringLiteral("\n## "), debut + 1) - debut);
    QSet<QString> montres;
    for (Commande *c : m_fenetre->commandes().toutes())
        montres << DeclarationLibelles::TexteAffiche(c->Caption()).trimmed();
    const QList<QWidget *> controles = m_fenetre->findChildren<QWidget *>();
    for (const QWidget *w : controles)
        if (w != m_fenetre->SB())
            montres << w->toolTip().trimmed();
    QStringList absents;
    const QRegularExpression guillemets(QStringLiteral("\"([^\"\n]+)\""));
    for (const QRegularExpressionMatch &m : guillemets.globalMatch(texte)) {
        const QString nom = m.captured(1);
        if (!montres.contains(nom))
            absents << nom;
    }
    QVERIFY2(absents.isEmpty(), qPrintable(absents.join(QStringLiteral(", "))));
}

// A film double-clicked in the lower list shows the film list as its view does: the status
// text, the toolbar's mark and the view kept say so, and the actors' view comes back by its key.
void TestFenetreComplete::etatApresLaListeDuBas()
{
    QVERIFY(m_fenetre->ExecuterCommande(QStringLiteral("T:1")));
    auto *video = qobject_cast<FondCentre *>(m_fenetre->page(0));
    QVERIFY(video);
    VueListe *acteurs = video->Liste(1);
    acteurs->choisirLigne(acteurs->modele()->LigneDeNumero(3));
    video->Liste_Click(1);
    VueListe *bas = video->ListeFilmsBas();
    QVERIFY(bas->modele()->nombre() > 0);
    bas->choisirLigne(bas->modele()->LigneDeNumero(2));
    video->ListeFilmsBas_DblClick();
    QVERIFY(video->Liste(0)->isVisible());
    QCOMPARE(video->Liste(0)->modele()->element(video->Liste(0)->ligneChoisie())->numero, 2);
    QCOMPARE(m_fenetre->SB()->Caption().trimmed(), QStringLiteral("Tri par Titre de film"));
    QCOMPARE(m_programme->reglages().lire(QStringLiteral("Tris"), QStringLiteral("Tri")), QStringLiteral("T:0"));
    QVERIFY(m_fenetre->commandes().commande(QStringLiteral("A:0"))->isChecked());
    QVERIFY(m_fenetre->ExecuterCommande(QStringLiteral("T:1")));
    QVERIFY(acteurs->isVisible());
    QCOMPARE(m_fenetre->SB()->Caption().trimmed(), QStringLiteral("Tri par Acteur"));
}

// With the keyboard in the web capture page's view, the program's shortcuts still work.
void TestFenetreComplete::raccourcisDepuisLaVueWeb()
{
    QVERIFY(m_fenetre->ExecuterCommande(QStringLiteral("SM:3")));
    auto *vue = m_fenetre->page(13)->findChild<QWebEngineView *>();
    QVERIFY(vue);
    QTRY_VERIFY(vue->focusProxy());
    vue->focusProxy()->setFocus();
    QTRY_VERIFY(vue->focusProxy()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(m_fenetre->PageCourante(), 2);
    QVERIFY(m_fenetre->commandes().commande(QStringLiteral("A:2"))->isChecked());
}

void TestFenetreComplete::arretPendantLaLecture_data()
{
    QTest::addColumn<QString>("arret");    // how the program is stopped once its window shows
    QTest::addColumn<bool>("verrouillee"); // the reads held by another program's lock meanwhile
    QTest::newRow("signal, reads going on") << "signal" << false;
    QTest::newRow("signal, reads held by another program") << "signal" << true;
    QTest::newRow("quit, reads going on") << "quitter" << false;
}

void TestFenetreComplete::arretPendantLaLecture()
{
    // The real program, stopped while the lists are read behind its window (a catalogue with
    // 300,000 actors to read and sort), ends within ten seconds, every time.
    QFETCH(QString, arret);
    QFETCH(bool, verrouillee);
    const QString dossier = m_env->racine() + QStringLiteral("/arret");
    QVERIFY(QDir().mkpath(dossier));
    const QString catalogue = dossier + QStringLiteral("/Video.ctg");
    QVERIFY(GenererCatalogue(catalogue, 500));
    QVERIFY(Base::ouvrir(catalogue).executer(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 100000 UNION ALL SELECT i + 1 FROM n WHERE i < 399999) "
                       "INSERT INTO Acteur (NActeur, Nom) SELECT i, 'Acteur ' || (i * 7919 % 300007) FROM n")));
    Base::fermerAuRepos();
    for (int essai = 0; essai < 3; ++essai) {
        QProcess programme;
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        // "listes": the program waits for its lists after the paint; any other value: it stops
        // at once, as its own quit does.
        environnement.insert(QStringLiteral("CINELARIX_MESURE_DEMARRAGE"),
                             arret == QLatin1String("signal") ? QStringLiteral("listes") : QStringLiteral("1"));
        programme.setProcessEnvironment(environnement);
        programme.start(QStringLiteral(CINELARIX_PROGRAMME), {QStringLiteral("--dossier"), dossier});
        QVERIFY(programme.waitForStarted(30000));
        QTRY_VERIFY_WITH_TIMEOUT(programme.canReadLine() || programme.state() == QProcess::NotRunning, 120000);
        QVERIFY2(programme.readLine().startsWith("affiche"), "the window was not painted");
        std::unique_ptr<VerrouExterne> verrou;
        if (verrouillee) {
            verrou = std::make_unique<VerrouExterne>(catalogue, true);
            QVERIFY(verrou->tenu());
        }
        if (arret == QLatin1String("signal"))
            programme.terminate();
        QVERIFY2(programme.waitForFinished(10000), qPrintable(QStringLiteral("run %1 did not end").arg(essai)));
        QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programme.exitCode(), 0);
    }
}

QTEST_MAIN(TestFenetreComplete)
#include "tst_fenetrecomplete.moc"
