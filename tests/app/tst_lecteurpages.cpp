#include "BarreCommandes.h"
#include "BoutonValeur.h"
#include "BureauFactice.h"
#include "BusAccessibilite.h"
#include "Commandes.h"
#include "FabriquePages.h"
#include "FenetreEssai.h"
#include "FixtureCatalogue.h"
#include "FondCentre.h"
#include "Impression.h"
#include "OutilsAccessibilite.h"
#include "PanelDatePret.h"
#include "Panneau3D.h"
#include "PanneauDate.h"
#include "Pavonet.h"
#include "Prets.h"
#include "SousPageListe.h"
#include "VueColonne.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWebEngineView>

namespace {

// Every page once, as the commands open them.
const char *const kPages[] = {"A:0",  "PM:0", "A:3",  "ED:0", "A:5",  "A:6",  "A:7",     "PM:1",
                              "ED:1", "SM:0", "SM:4", "SM:2", "SM:3", "SM:1", "Playlist"};

QString CheminDe(const QObject *o)
{
    QStringList noms;
    for (const QObject *p = o; p && p->parent(); p = p->parent())
        noms.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName());
    return noms.join(QLatin1Char('/'));
}

// Tab pressed on whatever holds the focus until cible has it; false when a whole turn of the
// window never reaches it.
bool TabulerJusqua(const QWidget *cible)
{
    for (int i = 0; i < 150; ++i) {
        QWidget *focus = QApplication::focusWidget();
        if (focus == cible)
            return true;
        if (!focus)
            return false;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return QApplication::focusWidget() == cible;
}

// What a web view hands the keyboard to: its page, read by the web engine's own tree.
bool VueDePageWeb(const QWidget *w)
{
    for (const QWidget *p = w; p; p = p->parentWidget())
        if (qobject_cast<const QWebEngineView *>(p))
            return true;
    return false;
}

// The controls a screen reader finds on the window as it stands: what takes the keyboard or
// answers an action, shown; lists are counted, not their rows.
struct Controle {
    QString chemin, nom;
    int actions = 0;
};
void Parcourir(QAccessibleInterface *i, QHash<QObject *, Controle> &vus, int profondeur = 0)
{
    if (!i || profondeur > 60 || i->state().invisible)
        return;
    QObject *o = i->object();
    const int actions = i->actionInterface() ? int(i->actionInterface()->actionNames().size()) : 0;
    if (o && o->isWidgetType() && (i->state().focusable || actions > 0) && !vus.contains(o))
        vus.insert(o, {CheminDe(o), i->text(QAccessible::Name), actions});
    const QAccessible::Role r = i->role();
    if (r == QAccessible::List || r == QAccessible::Table || r == QAccessible::Tree)
        return;
    for (int k = 0; k < i->childCount(); ++k)
        Parcourir(i->child(k), vus, profondeur + 1);
}

// Every text the window shows of its own (captions, labels, buttons, titles, headers,
// tooltips, its actions' texts) and gives screen readers, by the control that holds it.
QMap<QString, QString> TextesDeLaFenetre(const QWidget &fenetre)
{
    QMap<QString, QString> textes;
    auto ajouter = [&textes](const QObject *o, const QString &quoi, const QString &texte) {
        if (!texte.trimmed().isEmpty())
            textes.insert(CheminDe(o) + QLatin1Char('#') + quoi, texte.trimmed());
    };
    const QList<QWidget *> controles = fenetre.findChildren<QWidget *>();
    for (const QWidget *w : controles) {
        // The calendars speak French whatever the language, as the dates do; the card's
        // values and the files listed are the user's.
        if (qobject_cast<const QCalendarWidget *>(w) || w->inherits("QCalendarView") ||
            qobject_cast<const BoutonValeur *>(w) || w->objectName().startsWith(QLatin1String("Fichiers(")))
            continue;
        bool calendrier = false;
        for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
            calendrier = calendrier || qobject_cast<const QCalendarWidget *>(p);
        if (calendrier)
            continue;
        ajouter(w, QStringLiteral("infobulle"), w->toolTip());
        if (auto *p = qobject_cast<const Panneau3D *>(w))
            ajouter(w, QStringLiteral("legende"), p->Caption());
        else if (auto *b = qobject_cast<const Tessaro::Pavonet *>(w))
            ajouter(w, QStringLiteral("legende"), b->Caption());
        else if (auto *l = qobject_cast<const QLabel *>(w))
            ajouter(w, QStringLiteral("texte"), l->text());
        else if (auto *bouton = qobject_cast<const QAbstractButton *>(w))
            ajouter(w, QStringLiteral("texte"), bouton->text());
        else if (auto *g = qobject_cast<const QGroupBox *>(w))
            ajouter(w, QStringLiteral("titre"), g->title());
        else if (auto *e = qobject_cast<const QLineEdit *>(w))
            ajouter(w, QStringLiteral("indication"), e->placeholderText());
        else if (auto *h = qobject_cast<const QHeaderView *>(w); h && h->model())
            for (int i = 0; i < h->count(); ++i)
                ajouter(w, QStringLiteral("entete%1").arg(i), h->model()->headerData(i, h->orientation()).toString());
        if (QAccessibleInterface *lu = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(w))) {
            ajouter(w, QStringLiteral("nom"), lu->text(QAccessible::Name));
            ajouter(w, QStringLiteral("description"), lu->text(QAccessible::Description));
        }
    }
    for (const QAction *a : fenetre.findChildren<QAction *>()) {
        if (a->parent() && a->parent()->parent() &&
            a->parent()->parent()->objectName().startsWith(QLatin1String("qt_calendar")))
            continue;
        // Commands made from data (skins, backgrounds, tab styles, templates, languages, menu
        // styles, colours) keep the captions they were made with.
        static const QRegularExpression deDonnees(
            QStringLiteral("^(Skins|Fonds|Onglet|INTERFACEWEB|VERSION|STYLE|FORECOLOUR):"));
        if (auto *c = qobject_cast<const Commande *>(a); c && deDonnees.match(c->Key()).hasMatch())
            continue;
        ajouter(a, QStringLiteral("texte"), a->text());
        ajouter(a, QStringLiteral("infobulle"), a->toolTip());
    }
    return textes;
}

// Texts that read the same in French and in English: names of the program and of its parts,
// words both languages share, and the fixture's data.
const QSet<QString> kCommunsAuxDeuxLangues = {
    QStringLiteral("Cinelarix"),
    QStringLiteral("Ririvovava"),
    QStringLiteral("Moviecovers"),
    QStringLiteral("Playlist"),
    QStringLiteral("Acquisition"),
    QStringLiteral("Actions"),
    QStringLiteral("?"),
    QStringLiteral("Toolbars"),
    QStringLiteral("Navigation"),
    QStringLiteral("Genre"),
    QStringLiteral("Genre :"),
    QStringLiteral("Standard"),
    QStringLiteral("Audio"),
    QStringLiteral("Zone"),
    QStringLiteral("Collection"),
    QStringLiteral("Collection(s)"),
    QStringLiteral("Films"),
    QStringLiteral("Photos"),
    QStringLiteral("Photo(s)"),
    QStringLiteral("Photo(s) 1"),
    QStringLiteral("Photo(s) 2"),
    QStringLiteral("Italic"),
    QStringLiteral("min"),
    QStringLiteral("0 film(s) ..."),
    QStringLiteral("OK"),
    QStringLiteral("Menu"),
    QStringLiteral("&?"),
    QStringLiteral("&Toolbars"),
    // The bars' titles, as the program names them.
    QStringLiteral("MenuTri1"),
    QStringLiteral("MenuStat"),
    QStringLiteral("MenuScan"),
    QStringLiteral("MenuImp"),
    QStringLiteral("MenuPret"),
    QStringLiteral("MenuMoviecovers"),
    // A box the page keeps hidden.
    QStringLiteral("xxx"),
};

bool Donnee(const QString &texte)
{
    // Numbers, paths, addresses and names written in capitals are data, not the program's words.
    static const QRegularExpression donnee(QStringLiteral("^[-+0-9 ./:()%,]*$|^/|^https?:|^[A-ZÀ-Ü0-9 '&*.-]+$"));
    return donnee.match(texte).hasMatch();
}

} // namespace

// What a screen reader finds of every page, on a real accessibility bus, driven by the
// keyboard and through Qt's accessibility interface.
class TestLecteurPages : public QObject {
    Q_OBJECT
public:
    static void initMain() { BusAccessibilite::Demarrer(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void controlesNommes();
    void arretsDeTabulation_data();
    void arretsDeTabulation();
    void calendriersLus_data();
    void calendriersLus();
    void focusSansClavier_data();
    void focusSansClavier();
    void exportsGardentLeClavier_data();
    void exportsGardentLeClavier();
    void textesEnAnglais();

private:
    void ouvrirCalendrierDesPrets(EcouteAccessible &ecoute);
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<Programme> m_programme;
    std::unique_ptr<FrmMain> m_fenetre;
    QString m_absent;
};

void TestLecteurPages::initTestCase()
{
    m_absent = BusAccessibilite::Absent();
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

void TestLecteurPages::init()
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
    m_fenetre->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre.get()));
}

void TestLecteurPages::cleanup()
{
    m_fenetre.reset();
    mMain::DefinirRepondeur({});
    m_programme.reset();
    m_env.reset();
}

// Every control of every page that takes the keyboard or answers an action reads a name.
void TestLecteurPages::controlesNommes()
{
    QHash<QObject *, Controle> vus;
    for (const char *cle : kPages) {
        QVERIFY(m_fenetre->ExecuterCommande(QLatin1String(cle)));
        Parcourir(QAccessible::queryAccessibleInterface(m_fenetre.get()), vus);
    }
    int actions = 0;
    QStringList sansNom;
    for (const Controle &c : std::as_const(vus)) {
        actions += c.actions;
        if (c.nom.trimmed().isEmpty())
            sansNom << c.chemin;
    }
    qInfo("%d controls, %d actions, %d unnamed", int(vus.size()), actions, int(sansNom.size()));
    QVERIFY(vus.size() > 150);
    QVERIFY2(sansNom.isEmpty(), qPrintable(sansNom.join(QLatin1Char('\n'))));
}

void TestLecteurPages::arretsDeTabulation_data()
{
    QTest::addColumn<QString>("cle");
    for (const char *cle : kPages)
        QTest::newRow(cle) << QString::fromLatin1(cle);
}

// Tab goes round each page through controls that show where they are and read what they are:
// no stop the user cannot see (a list's scrolling frame whose rows take the keyboard) and
// none without a name.
void TestLecteurPages::arretsDeTabulation()
{
    QFETCH(QString, cle);
    QVERIFY(m_fenetre->ExecuterCommande(cle));
    m_fenetre->cmdBar(0)->setFocus();
    QTRY_VERIFY(QApplication::focusWidget());
    QStringList fautes;
    QSet<QWidget *> vus;
    for (int i = 0; i < 250; ++i) {
        QWidget *w = QApplication::focusWidget();
        if (!w || vus.contains(w))
            break;
        vus << w;
        if (!VueDePageWeb(w)) {
            const QString nom = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).trimmed();
            if (nom.isEmpty())
                fautes << QStringLiteral("unnamed: ") + CheminDe(w);
            if (!w->isVisible() || w->visibleRegion().isEmpty())
                fautes << QStringLiteral("not seen: ") + CheminDe(w);
            if (qobject_cast<QAbstractScrollArea *>(w) && !qobject_cast<QAbstractItemView *>(w) &&
                !w->inherits("QTextEdit") && !w->inherits("QPlainTextEdit"))
                fautes << QStringLiteral("a frame, not a control: ") + CheminDe(w);
        }
        QTest::keyClick(w, Qt::Key_Tab);
    }
    QVERIFY(vus.size() > 5);
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
}

void TestLecteurPages::calendriersLus_data()
{
    QTest::addColumn<QString>("calendrier");
    QTest::newRow("the loans page's") << "prets";
    QTest::newRow("the catalogue's loan date") << "catalogue";
}

// Both calendars read their arrows and their year by name, and their days under the days'
// names as they show (never "1" ... "8").
void TestLecteurPages::calendriersLus()
{
    QFETCH(QString, calendrier);
    QCalendarWidget *c = nullptr;
    if (calendrier == QLatin1String("prets")) {
        QVERIFY(m_fenetre->ExecuterCommande(QStringLiteral("PM:0")));
        c = qobject_cast<Prets *>(m_fenetre->page(2))->panelPret()->Calendar1();
    } else {
        c = qobject_cast<FondCentre *>(m_fenetre->page(0))->PanelPret()->Calendar1();
    }
    auto nom = [c](const char *objet) {
        return QAccessible::queryAccessibleInterface(c->findChild<QWidget *>(QLatin1String(objet)))
            ->text(QAccessible::Name);
    };
    QCOMPARE(nom("qt_calendar_prevmonth"), QStringLiteral("Mois précédent"));
    QCOMPARE(nom("qt_calendar_nextmonth"), QStringLiteral("Mois suivant"));
    QCOMPARE(nom("qt_calendar_yearedit"), DeclarationLibelles::Libelles()[124].trimmed());

    QAbstractItemView *grille = c->findChild<QAbstractItemView *>();
    QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(grille)->tableInterface();
    QVERIFY(table);
    const QLocale francais(QLocale::French, QLocale::France);
    const int premiere = table->columnCount() - 7;
    for (int j = 0; j < 7; ++j) {
        const QString jour = francais.dayName(1 + j, QLocale::ShortFormat);
        QCOMPARE(table->columnDescription(premiere + j), jour);
        // A day of the grid, read with the head of its column.
        QAccessibleInterface *caseJour = table->cellAt(3, premiere + j);
        QVERIFY(caseJour);
        const QList<QAccessibleInterface *> tete = caseJour->tableCellInterface()->columnHeaderCells();
        QCOMPARE(tete.size(), 1);
        QCOMPARE(tete[0]->text(QAccessible::Name), jour);
        QVERIFY(!caseJour->text(QAccessible::Name).isEmpty());
    }
}

void TestLecteurPages::ouvrirCalendrierDesPrets(EcouteAccessible &ecoute)
{
    auto *prets = qobject_cast<Prets *>(m_fenetre->page(2));
    // The medium lent to the borrower shown, then its date's button, by the keyboard.
    QVERIFY(TabulerJusqua(prets->Liste(2)));
    QTest::keyClick(prets->Liste(2), Qt::Key_Home);
    QTest::keyClick(prets->Liste(2), Qt::Key_Space);
    QTRY_VERIFY(prets->ModifDate()->isEnabled());
    QVERIFY(TabulerJusqua(prets->ModifDate()));
    ecoute.vider();
    QTest::keyClick(prets->ModifDate(), Qt::Key_Space);
    QTRY_VERIFY(prets->panelPret()->isVisible());
}

void TestLecteurPages::focusSansClavier_data()
{
    QTest::addColumn<QString>("cle");
    QTest::addColumn<QString>("geste");
    QTest::newRow("manual entry opened") << "SM:0"
                                         << "";
    QTest::newRow("loans page opened") << "PM:0"
                                       << "";
    QTest::newRow("play list opened") << "Playlist"
                                      << "";
    QTest::newRow("loans calendar opened") << "PM:0"
                                           << "ouvrir";
    QTest::newRow("loans calendar closed by Escape") << "PM:0"
                                                     << "Echap";
    QTest::newRow("loans calendar closed by a day") << "PM:0"
                                                    << "jour";
}

// A screen reader is told the keyboard moved only when it did: what the program chooses in a
// list the keyboard is not in, or a control the keyboard passes over on its way, is not
// announced as the place of the keyboard.
void TestLecteurPages::focusSansClavier()
{
    if (!m_absent.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no screen reader can listen here: ") + m_absent));
    QFETCH(QString, cle);
    QFETCH(QString, geste);
    EcouteAccessible ecoute;
    QVERIFY(m_fenetre->ExecuterCommande(cle));
    if (!geste.isEmpty()) {
        auto *prets = qobject_cast<Prets *>(m_fenetre->page(2));
        ouvrirCalendrierDesPrets(ecoute);
        QCalendarWidget *calendrier = prets->panelPret()->Calendar1();
        QTRY_VERIFY(calendrier->isAncestorOf(QApplication::focusWidget()));
        if (geste != QLatin1String("ouvrir")) {
            ecoute.vider();
            QTest::keyClick(QApplication::focusWidget(),
                            geste == QLatin1String("jour") ? Qt::Key_Return : Qt::Key_Escape);
            QTRY_VERIFY(!prets->panelPret()->isVisible());
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(prets->ModifDate()));
        }
    }
    QTest::qWait(50);
    QStringList fautes;
    for (const EcouteAccessible::Evenement &e : std::as_const(EcouteAccessible::evenements())) {
        if (e.type != QAccessible::Focus)
            continue;
        auto *w = qobject_cast<QWidget *>(e.objet);
        QWidget *focus = QApplication::focusWidget();
        // Told of a control, or of a row of a list, that has not got the keyboard now.
        if (!w || (w != focus && !w->isAncestorOf(focus) && w->focusProxy() != focus))
            fautes << QStringLiteral("%1 « %2 »").arg(w ? CheminDe(w) : QStringLiteral("?"), e.nom);
    }
    fautes.removeDuplicates();
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
}

void TestLecteurPages::exportsGardentLeClavier_data()
{
    QTest::addColumn<int>("bouton");
    QTest::newRow("Voir Liste") << int(SousPageListe::VoirListe);
    QTest::newRow("Liste Html") << int(SousPageListe::ListeHtml);
    QTest::newRow("Liste Txt") << int(SousPageListe::ListeTxt);
    QTest::newRow("Liste Excel") << int(SousPageListe::ListeExcel);
}

// The list's commands, pressed from the keyboard, keep it: the next command is one Tab away,
// not the main toolbar's.
void TestLecteurPages::exportsGardentLeClavier()
{
    QFETCH(int, bouton);
    BureauFactice bureau({QStringLiteral("file")});
    QVERIFY(m_fenetre->ExecuterCommande(QStringLiteral("ED:0")));
    QVERIFY(m_fenetre->ExecuterCommande(QStringLiteral("I:2")));
    SousPageListe *liste = qobject_cast<Impression *>(m_fenetre->page(4))->Liste();
    Tessaro::Pavonet *voir = liste->Editer(SousPageListe::VoirListe);
    m_fenetre->cmdBar(0)->setFocus();
    QVERIFY(TabulerJusqua(voir));
    QTest::keyClick(voir, Qt::Key_Space);
    QTRY_VERIFY(!liste->occupe());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(voir));
    Tessaro::Pavonet *commande = liste->Editer(bouton);
    QTRY_VERIFY(commande->Enabled());
    QVERIFY(TabulerJusqua(commande));
    QTest::keyClick(commande, Qt::Key_Space);
    QTRY_VERIFY(!liste->occupe());
    QTest::qWait(50);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(commande));
}

// After the switch to English, no text the window shows or gives a screen reader is still the
// French one, but for the words both languages share and the user's data.
void TestLecteurPages::textesEnAnglais()
{
    for (const char *cle : kPages)
        QVERIFY(m_fenetre->ExecuterCommande(QLatin1String(cle)));
    const QMap<QString, QString> francais = TextesDeLaFenetre(*m_fenetre);
    QString langue;
    for (Commande *c : m_fenetre->commandes().toutes())
        if (c->Key().startsWith(QLatin1String("VERSION:")) && c->Caption() == QLatin1String("English"))
            langue = c->Key();
    QVERIFY(m_fenetre->ExecuterCommande(langue));
    for (const char *cle : kPages)
        QVERIFY(m_fenetre->ExecuterCommande(QLatin1String(cle)));
    const QMap<QString, QString> anglais = TextesDeLaFenetre(*m_fenetre);
    QStringList restes;
    int memes = 0;
    for (auto it = anglais.cbegin(); it != anglais.cend(); ++it) {
        if (francais.value(it.key()) != it.value())
            continue;
        ++memes;
        if (!kCommunsAuxDeuxLangues.contains(it.value()) && !Donnee(it.value()))
            restes << QStringLiteral("%1 « %2 »").arg(it.key(), it.value());
    }
    qInfo("%d texts compared, %d the same in both languages, %d French left", int(anglais.size()), memes,
          int(restes.size()));
    QVERIFY(anglais.size() > 500);
    QVERIFY2(restes.isEmpty(), qPrintable(restes.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestLecteurPages)
#include "tst_lecteurpages.moc"
