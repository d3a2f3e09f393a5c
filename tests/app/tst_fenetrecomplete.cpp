#include "Aiguillage.h"
#include "BarreCommandes.h"
#include "Base.h"
#include "Commandes.h"
#include "Emprunts.h"
#include "FabriquePages.h"
#include "FenetreEssai.h"
#include "FenetreOuverte.h"
#include "FixtureCatalogue.h"
#include "FondCentre.h"
#include "GenerateurCatalogue.h"
#include "ModeleEmprunts.h"
#include "ModeleListe.h"
#include "PanelDatePret.h"
#include "Panneau3D.h"
#include "Pavonet.h"
#include "Prets.h"
#include "Questions.h"
#include "Texte1252.h"
#include "VerrouExterne.h"
#include "VueColonne.h"
#include "VueListe.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCalendarWidget>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QWebEngineView>

namespace {

// Every text a window shows of itself (captions, labels, buttons, headers, list items of
// its own, tooltips, its actions' texts) or gives screen readers, with the control it is on.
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
        // What screen readers say of it, when it ever shows.
        if (QAccessibleInterface *lu =
                w->isHidden() ? nullptr : QAccessible::queryAccessibleInterface(const_cast<QWidget *>(w)))
            for (const QAccessible::Text t : {QAccessible::Name, QAccessible::Description})
                ajouter(w, lu->text(t));
    }
    for (const QAction *a : fenetre.findChildren<QAction *>()) {
        ajouter(a, a->text());
        ajouter(a, a->toolTip());
    }
    return textes;
}

// The toolbar button of a command on the main window's bar of that index.
QToolButton *BoutonDe(const FrmMain &f, int barre, const QString &cle)
{
    Commande *c = const_cast<FrmMain &>(f).commandes().commande(cle);
    const QList<QToolButton *> boutons = f.cmdBar(barre)->findChildren<QToolButton *>();
    for (QToolButton *b : boutons)
        if (b->defaultAction() == c)
            return b;
    return nullptr;
}

// Tab pressed on whatever holds the focus until cible has it; false when a whole turn
// of the window never reaches it.
bool TabulerVers(const QWidget *cible, Qt::KeyboardModifiers modificateurs = Qt::NoModifier)
{
    for (int i = 0; i < 150; ++i) {
        if (QApplication::focusWidget() == cible)
            return true;
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            return false;
        QTest::keyClick(focus, Qt::Key_Tab, modificateurs);
    }
    return QApplication::focusWidget() == cible;
}

} // namespace

// The main window with all its pages, as the program makes it.
class TestFenetreComplete : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void boutonsDePageParLeLecteur_data();
    void boutonsDePageParLeLecteur();
    void deroulantesSansMarqueRestante();
    void survolRelaisseApresUneFenetre();
    void pretAuClavier();
    void listesDeroulantesNommees();
    void textesApresChangementDeLangue();
    void readmeNommeCeQueMontreLaFenetre();
    void etatApresLaListeDuBas();
    void raccourcisDepuisLaVueWeb();
    void tabulationHorsDesBoitesMultilignes();
    void arretPendantLaLecture_data();
    void arretPendantLaLecture();
    void arretPendantLeDemarrage_data();
    void arretPendantLeDemarrage();

private:
    // The catalogue of the stops: 500 films and 300,000 actors to read and sort behind the
    // window, made once; copied into dossier, without the mark of a check already done.
    void copierCatalogueLong(const QString &dossier);
    std::unique_ptr<QTemporaryDir> m_catalogueLong;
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

    // The French texts that the English file gives otherwise, as a control shows them: the
    // labels, and the program's own texts that the file translates.
    QList<QPair<QString, QString>> restes;
    for (int i = 0; i < kNombreLibelles; ++i) {
        const QString fr = DeclarationLibelles::TexteAffiche(francais[i]).trimmed();
        if (fr.size() >= 4 && fr != DeclarationLibelles::TexteAffiche(anglais[i]).trimmed())
            restes.append({QStringLiteral("label %1").arg(i), fr});
    }
    const LectureTexte fichier = LireLignes8Bits(DossierLivreTest() + QStringLiteral("/langues/English.lng"));
    QVERIFY(fichier.ok);
    int propres = 0;
    for (const QString &ligne : fichier.lignes) {
        const QString fr = ligne.section(QLatin1String(kSeparateurLangue), 0, 0).trimmed();
        if (!ligne.contains(QLatin1String(kSeparateurLangue)) || fr.isEmpty() || fr[0].isDigit())
            continue;
        // A word both languages share ("Navigation") cannot be told apart.
        if (DeclarationLibelles::TextePropre(fr) == fr)
            continue;
        ++propres;
        restes.append({QStringLiteral("own text"), QString(fr).replace(QLatin1String("%1"), QLatin1String("1"))});
    }
    QVERIFY(propres > 0);
    // A French text left: the whole text, or a long one inside it (a count's unit).
    auto reste = [&restes](const QString &texte) {
        for (const auto &[quoi, fr] : std::as_const(restes))
            if (texte.trimmed() == fr || (fr.size() >= 10 && texte.contains(fr)))
                return quoi;
        return QString();
    };
    QStringList laisses;
    for (const auto &[lieu, texte] : TextesMontres(*m_fenetre)) {
        // The reference page's menu item: its caption is fixed.
        if (lieu == QLatin1String("Menu/Supprimer") && texte == QLatin1String("Supprimer"))
            continue;
        if (const QString quoi = reste(texte); !quoi.isEmpty())
            laisses << QStringLiteral("%1: %2 « %3 »").arg(quoi, lieu, texte);
    }
    for (Commande *c : m_fenetre->commandes().toutes())
        for (const QString &texte : {DeclarationLibelles::TexteAffiche(c->Caption()), c->toolTip()})
            if (const QString quoi = reste(texte); !quoi.isEmpty())
                laisses << QStringLiteral("%1: command %2 « %3 »").arg(quoi, c->Key(), texte);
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

// In every page, Tab leaves every box of several lines for the next control: none keeps it
// to type a tab.
void TestFenetreComplete::tabulationHorsDesBoitesMultilignes()
{
    QStringList gardent;
    const QList<QPlainTextEdit *> boites = m_fenetre->findChildren<QPlainTextEdit *>();
    for (const QPlainTextEdit *b : boites)
        if (!b->tabChangesFocus())
            gardent << b->parentWidget()->objectName() + QLatin1Char('/') + b->objectName();
    const QList<QTextEdit *> textes = m_fenetre->findChildren<QTextEdit *>();
    for (const QTextEdit *t : textes)
        if (!t->tabChangesFocus())
            gardent << t->parentWidget()->objectName() + QLatin1Char('/') + t->objectName();
    QVERIFY(boites.size() >= 8);
    QVERIFY2(gardent.isEmpty(), qPrintable(gardent.join(QLatin1Char(' '))));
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

void TestFenetreComplete::boutonsDePageParLeLecteur_data()
{
    // What the reader (or a program) does to a page button of the main toolbar, on the
    // statistics page: the page it names opens, and its button alone carries the mark.
    QTest::addColumn<QString>("cle");
    QTest::addColumn<QString>("facon");
    QTest::addColumn<int>("page");
    QTest::newRow("catalogue, Press") << "A:0"
                                      << "Press" << 0;
    QTest::newRow("catalogue, Toggle") << "A:0"
                                       << "Toggle" << 0;
    QTest::newRow("scanner, Press") << "A:5"
                                    << "Press" << 5;
    QTest::newRow("repair, the button's own toggle()") << "A:6"
                                                       << "toggle()" << 6;
    QTest::newRow("the page shown, Toggle") << "A:3"
                                            << "Toggle" << 3;
}

void TestFenetreComplete::boutonsDePageParLeLecteur()
{
    QFETCH(QString, cle);
    QFETCH(QString, facon);
    QFETCH(int, page);
    QVERIFY(m_fenetre->ExecuterCommande(QStringLiteral("A:3")));
    QToolButton *bouton = BoutonDe(*m_fenetre, 0, cle);
    QVERIFY(bouton);
    QAccessibleInterface *lu = QAccessible::queryAccessibleInterface(bouton);
    QVERIFY(lu);
    // A button that opens its page, not a check box.
    QCOMPARE(lu->role(), QAccessible::Button);
    QCOMPARE(lu->text(QAccessible::Name), bouton->text());
    QVERIFY(lu->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    if (facon == QLatin1String("toggle()"))
        bouton->toggle();
    else
        lu->actionInterface()->doAction(facon == QLatin1String("Press") ? QAccessibleActionInterface::pressAction()
                                                                        : QAccessibleActionInterface::toggleAction());
    QTRY_COMPARE(m_fenetre->PageCourante(), page);
    QVERIFY(m_fenetre->page(page)->isVisible());
    for (int i = 0; i < 8; ++i) {
        const QString k = QStringLiteral("A:%1").arg(i);
        const bool marquee = CommandeDePage(page) == k;
        QToolButton *b = BoutonDe(*m_fenetre, 0, k);
        QVERIFY2(b->isChecked() == marquee, qPrintable(k));
        QVERIFY2(m_fenetre->commandes().commande(k)->isChecked() == marquee, qPrintable(k));
        QVERIFY2(QAccessible::queryAccessibleInterface(b)->state().checked == marquee, qPrintable(k));
    }
}

// Pages reached through the toolbar's drop-downs, each opened and chosen as a user does: once
// another page is shown, no drop-down looks current (neither marked nor left under the pointer).
void TestFenetreComplete::deroulantesSansMarqueRestante()
{
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre.get()));
    const std::pair<const char *, const char *> pages[] = {{"A:1", "SM:0"}, {"A:2", "PM:0"}, {"A:4", "ED:0"}};
    for (const auto &[deroulante, commande] : pages) {
        QToolButton *bouton = BoutonDe(*m_fenetre, 0, QLatin1String(deroulante));
        QVERIFY(bouton);
        QAction *element = m_fenetre->commandes().commande(QLatin1String(commande));
        const QuandFenetreOuverte choix([element, bouton](QWidget &fenetre) {
            auto *menu = qobject_cast<QMenu *>(&fenetre);
            QVERIFY(menu);
            const QPoint place = menu->actionGeometry(element).center();
            QCursor::setPos(menu->mapToGlobal(place));
            QTest::mouseMove(menu, place);
            // What X leaves once the menu is gone: no leave reaches the button it came from.
            bouton->setAttribute(Qt::WA_UnderMouse, true);
            QTest::mouseClick(menu, Qt::LeftButton, {}, place);
        });
        QTest::mouseMove(bouton, bouton->rect().center());
        QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
        QTRY_VERIFY(choix.faite());
        QTRY_COMPARE(m_fenetre->commandes().commande(QLatin1String(deroulante))->isChecked(), true);
        QTRY_VERIFY2(!bouton->underMouse(), deroulante);
    }
    QToolButton *statistiques = BoutonDe(*m_fenetre, 0, QStringLiteral("A:3"));
    QTest::mouseMove(statistiques, statistiques->rect().center());
    QTest::mouseClick(statistiques, Qt::LeftButton, {}, statistiques->rect().center());
    QCOMPARE(m_fenetre->PageCourante(), 3);
    for (const char *deroulante : {"A:1", "A:2", "A:4"}) {
        QToolButton *bouton = BoutonDe(*m_fenetre, 0, QLatin1String(deroulante));
        QVERIFY2(!bouton->underMouse() && !bouton->isChecked() && !bouton->isDown(), deroulante);
    }
    QVERIFY(statistiques->isChecked());
}

// A window of its own opened from a menu item that lies over the toolbar (a file chooser):
// once it has gone, the toolbar button under the item loses its hover fill as soon as the
// pointer is elsewhere, though Qt told it only that the pointer came.
void TestFenetreComplete::survolRelaisseApresUneFenetre()
{
    m_fenetre->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre.get()));
    QToolButton *bouton = BoutonDe(*m_fenetre, 0, QStringLiteral("A:0"));
    QVERIFY(bouton);
    QWidget *liste = qobject_cast<FondCentre *>(m_fenetre->page(0))->Liste(0)->viewport();
    QCursor::setPos(liste->mapToGlobal(liste->rect().center()));
    QTest::mouseMove(liste, liste->rect().center());
    // What X leaves once the chooser is gone: the button thinks the pointer is on it.
    bouton->setAttribute(Qt::WA_UnderMouse, true);
    QWidget *etat = m_fenetre->SB();
    QCursor::setPos(etat->mapToGlobal(etat->rect().center()));
    QTest::mouseMove(etat, etat->rect().center());
    QTRY_VERIFY(!bouton->underMouse());
}

// A medium lent with the keyboard alone: the loans page by its shortcut, a borrower added,
// chosen, a medium chosen, the loan added through the page's bar and its question, then
// its date chosen in the calendar.
void TestFenetreComplete::pretAuClavier()
{
    mMain::DefinirRepondeur({});
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre.get()));
    m_fenetre->page(0)->setFocus();
    QTRY_VERIFY(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(m_fenetre->PageCourante(), 2);
    auto *prets = qobject_cast<Prets *>(m_fenetre->page(2));
    QVERIFY(prets);
    QTRY_VERIFY(prets->Liste(1)->isVisible());
    prets->Liste(1)->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), prets->Liste(1));

    // The page's bar is in the Tab order; Space runs the focused command.
    QToolButton *ajouterEmprunteur = BoutonDe(*m_fenetre, 6, QStringLiteral("P:0"));
    QVERIFY(TabulerVers(ajouterEmprunteur));
    QTest::keyClick(ajouterEmprunteur, Qt::Key_Space);
    QCOMPARE(prets->ModeSaisie(), 1);
    QCOMPARE(QApplication::focusWidget(), prets->Txt_Pret(0));
    QTest::keyClicks(prets->Txt_Pret(0), QStringLiteral("Zoe"));
    QVERIFY(TabulerVers(prets->OK()));
    QTest::keyClick(prets->OK(), Qt::Key_Return);
    QCOMPARE(prets->ModeSaisie(), 0);
    QCOMPARE(prets->Modele(1)->nombre(), 2);

    // Lucien, then Zoe below him.
    QVERIFY(TabulerVers(prets->Liste(1), Qt::ShiftModifier));
    QTest::keyClick(prets->Liste(1), Qt::Key_Down);
    QCOMPARE(prets->Modele(1)->element(prets->Liste(1)->ligneChoisie())->texte, QStringLiteral("Zoe"));
    const qint64 zoe = prets->Modele(1)->element(prets->Liste(1)->ligneChoisie())->numero;
    QVERIFY(TabulerVers(prets->Liste(0)));
    QTest::keyClick(prets->Liste(0), Qt::Key_Down);
    const ElementEmprunt support = *prets->Modele(0)->element(prets->Liste(0)->ligneChoisie());

    QToolButton *ajouterPret = BoutonDe(*m_fenetre, 6, QStringLiteral("P:3"));
    QVERIFY(ajouterPret->isEnabled());
    QVERIFY(TabulerVers(ajouterPret));
    const QuandFenetreOuverte oui([](QWidget &) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
    QTest::keyClick(ajouterPret, Qt::Key_Space);
    QVERIFY(oui.faite());
    // The window manager gives the window back its activation once the box is gone.
    m_fenetre->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre.get()));
    QTRY_COMPARE(QApplication::focusWidget(), ajouterPret);
    QCOMPARE(prets->Modele(2)->nombre(), 1);
    QCOMPARE(prets->Modele(2)->element(0)->numero, support.numero);

    // Its date: the medium lent (Space chooses the only row), the date button, a day.
    QVERIFY(TabulerVers(prets->Liste(2)));
    QTest::keyClick(prets->Liste(2), Qt::Key_Space);
    QVERIFY(prets->ModifDate()->isEnabled());
    QVERIFY(TabulerVers(prets->ModifDate()));
    QTest::keyClick(prets->ModifDate(), Qt::Key_Space);
    QCalendarWidget *calendrier = prets->panelPret()->Calendar1();
    QTRY_VERIFY(calendrier->isVisible());
    QTRY_VERIFY(calendrier->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == calendrier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    const QDate jour = calendrier->selectedDate();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!prets->panelPret()->isVisible());
    QCOMPARE(prets->Txt_Pret(4)->text(), jour.toString(QStringLiteral("dd/MM/yyyy")));

    Base base = Base::ouvrir(m_programme->catalogue());
    QCOMPARE(base.valeur(QStringLiteral("SELECT PersPret || '|' || DatePret FROM Support WHERE NSupport = ?"),
                         {support.numero})
                 .toString(),
             QString::number(zoe) + QLatin1Char('|') + jour.toString(QStringLiteral("dd/MM/yyyy")));
}

// Every drop-down list of every page reads what it is for and what it holds.
void TestFenetreComplete::listesDeroulantesNommees()
{
    for (const char *cle : {"SM:1", "SM:3", "Playlist", "PM:1", "SM:0"})
        QVERIFY(m_fenetre->ExecuterCommande(QLatin1String(cle)));
    QStringList sansNom;
    const QList<QComboBox *> listes = m_fenetre->findChildren<QComboBox *>();
    QVERIFY(listes.size() >= 4);
    for (QComboBox *liste : listes) {
        if (liste->count() == 0 && !liste->isEditable())
            liste->addItem(QStringLiteral("valeur"));
        if (liste->isEditable())
            liste->setEditText(QStringLiteral("valeur"));
        QAccessibleInterface *lu = QAccessible::queryAccessibleInterface(liste);
        QCOMPARE(lu->role(), QAccessible::ComboBox);
        QCOMPARE(lu->text(QAccessible::Value), liste->isEditable() ? QStringLiteral("valeur") : liste->currentText());
        const QString nom = lu->text(QAccessible::Name);
        if (nom.trimmed().isEmpty() || nom == lu->text(QAccessible::Value))
            sansNom << liste->parentWidget()->objectName() + QLatin1Char('/') + liste->objectName();
    }
    QVERIFY2(sansNom.isEmpty(), qPrintable(sansNom.join(QStringLiteral(", "))));
}

void TestFenetreComplete::arretPendantLaLecture_data()
{
    QTest::addColumn<QString>("arret");    // how the program is stopped once its window shows
    QTest::addColumn<bool>("verrouillee"); // the reads held by another program's lock meanwhile
    QTest::newRow("signal, reads going on") << "signal" << false;
    QTest::newRow("signal, reads held by another program") << "signal" << true;
    QTest::newRow("quit, reads going on") << "quitter" << false;
}

void TestFenetreComplete::copierCatalogueLong(const QString &dossier)
{
    if (!m_catalogueLong) {
        m_catalogueLong = std::make_unique<QTemporaryDir>();
        const QString catalogue = m_catalogueLong->filePath(QStringLiteral("Video.ctg"));
        QVERIFY(GenererCatalogue(catalogue, 500));
        QVERIFY(Base::ouvrir(catalogue).executer(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 100000 UNION ALL SELECT i + 1 FROM n WHERE i < 399999) "
                           "INSERT INTO Acteur (NActeur, Nom) SELECT i, 'Acteur ' || (i * 7919 % 300007) FROM n")));
        Base::fermerAuRepos();
    }
    QVERIFY(QDir().mkpath(dossier));
    const QString copie = dossier + QStringLiteral("/Video.ctg");
    QFile::remove(copie);
    QFile::remove(dossier + QStringLiteral("/.Video.ctg.verifie"));
    QVERIFY(QFile::copy(m_catalogueLong->filePath(QStringLiteral("Video.ctg")), copie));
    QVERIFY(QFile::setPermissions(copie, QFile::permissions(copie) | QFileDevice::WriteOwner));
}

void TestFenetreComplete::arretPendantLaLecture()
{
    // The real program, stopped while the lists are read behind its window (a catalogue with
    // 300,000 actors to read and sort), ends within ten seconds, every time.
    QFETCH(QString, arret);
    QFETCH(bool, verrouillee);
    const QString dossier = m_env->racine() + QStringLiteral("/arret");
    copierCatalogueLong(dossier);
    const QString catalogue = dossier + QStringLiteral("/Video.ctg");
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
        // The stop follows the paint at once: the lists read behind the window take longer.
        while (!programme.canReadLine() && programme.waitForReadyRead(120000)) {
        }
        QVERIFY2(programme.readLine().startsWith("affiche"), "the window was not painted");
        std::unique_ptr<VerrouExterne> verrou;
        if (verrouillee) {
            verrou = std::make_unique<VerrouExterne>(catalogue, true);
            QVERIFY(verrou->tenu());
        }
        if (arret == QLatin1String("signal"))
            programme.terminate();
        // A program that stops by itself may be over already, and waitForFinished() is then false.
        QVERIFY2(programme.state() == QProcess::NotRunning || programme.waitForFinished(10000),
                 qPrintable(QStringLiteral("run %1 did not end").arg(essai)));
        QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programme.exitCode(), 0);
        // The stop found the lists still being read: it stopped a read, not a program done.
        const QByteArray suite = programme.readAllStandardOutput();
        QVERIFY2(suite.startsWith("arret 1\n"), suite.constData());
    }
}

void TestFenetreComplete::arretPendantLeDemarrage_data()
{
    QTest::addColumn<QByteArray>("etape"); // the step of start-up that the stop comes in
    QTest::addColumn<QString>("vue");      // the page the program starts on
    QTest::newRow("catalogue check") << QByteArray("verification") << QStringLiteral("A:0");
    QTest::newRow("upgrade") << QByteArray("mise-a-jour") << QStringLiteral("A:0");
    QTest::newRow("window made") << QByteArray("fenetre") << QStringLiteral("A:0");
    QTest::newRow("pages loaded") << QByteArray("chargement") << QStringLiteral("A:0");
    QTest::newRow("window shown") << QByteArray("affichage") << QStringLiteral("A:0");
    QTest::newRow("HTML catalogue shown") << QByteArray("affichage") << QStringLiteral("ED:1");
    QTest::newRow("web engine starting") << QByteArray("moteur-web") << QStringLiteral("A:7");
}

void TestFenetreComplete::arretPendantLeDemarrage()
{
    // The real program, stopped by SIGTERM at a step of its start, ends within ten seconds
    // with its catalogue as it was and its running marker gone.
    QFETCH(QByteArray, etape);
    QFETCH(QString, vue);
    const QString dossier = m_env->racine() + QStringLiteral("/arret");
    copierCatalogueLong(dossier);
    const QString catalogue = dossier + QStringLiteral("/Video.ctg");
    const QByteArray avant = EmpreinteFichier(catalogue);
    Reglages reglages(Reglages::fichierDe(QStringLiteral("Cinelarix")));
    reglages.ecrire(QStringLiteral("Tris"), QStringLiteral("Tri"), vue);
    QVERIFY(reglages.enregistrer());

    QProcess programme;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("CINELARIX_SUIVI_DEMARRAGE"), QStringLiteral("1"));
    programme.setProcessEnvironment(environnement);
    programme.setReadChannel(QProcess::StandardError);
    programme.start(QStringLiteral(CINELARIX_PROGRAMME), {QStringLiteral("--dossier"), dossier});
    QVERIFY(programme.waitForStarted(30000));
    bool atteinte = false;
    while (!atteinte && (programme.canReadLine() || programme.waitForReadyRead(120000)))
        while (!atteinte && programme.canReadLine())
            atteinte = programme.readLine().trimmed() == "etape " + etape;
    QVERIFY2(atteinte, "the step was never reached");
    programme.terminate();
    QVERIFY2(programme.waitForFinished(10000), "the program did not end within ten seconds");
    QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
    QCOMPARE(programme.exitCode(), 0);
    QCOMPARE(EmpreinteFichier(catalogue), avant);
    QVERIFY(!QFileInfo::exists(catalogue + QStringLiteral("-journal")));
    QVERIFY(!QFileInfo::exists(Reglages::fichierDe(QStringLiteral("Quarn"))));
}

QTEST_MAIN(TestFenetreComplete)
#include "tst_fenetrecomplete.moc"
