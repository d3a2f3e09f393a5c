#include "Base.h"
#include "BoutonRuban.h"
#include "Commandes.h"
#include "DispositionPrets.h"
#include "DossierProgramme.h"
#include "Emprunts.h"
#include "Libelles.h"
#include "LignesSql.h"
#include "ModeleEmprunts.h"
#include "OutilsTest.h"
#include "PanelDatePret.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Pavonet.h"
#include "Prets.h"
#include "Programme.h"
#include "Questions.h"
#include "Vb.h"
#include "VueColonne.h"
#include "XdgEmailFactice.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

const QString &lib(int i) { return DeclarationLibelles::Libelles()[i]; }

// The texts of a list, joined by ";".
QString Textes(const ModeleEmprunts *m)
{
    QStringList l;
    for (int i = 0; i < m->nombre(); ++i)
        l << m->element(i)->texte;
    return l.join(QLatin1Char(';'));
}

// The available media as a reload reads them.
QString Disponibles(const QString &catalogue)
{
    QStringList l;
    for (const ElementEmprunt &e : RegistrePrets(catalogue).LireMediasDisponibles().value_or(ElementsEmprunt{}))
        l << e.texte;
    return l.join(QLatin1Char(';'));
}

} // namespace

class TestPrets : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ouverture();
    void avantLePremierAffichage();
    void boitesInactivesLisibles();
    void parcours();
    void ecritureRefusee_data();
    void ecritureRefusee();
    void dates();
    void courriel();
    void sautVersCatalogue_data();
    void sautVersCatalogue();
    void preselection_data();
    void preselection();
    void rechargement();
    void modeles();
    void disposition_data();
    void disposition();

private:
    std::unique_ptr<Prets> nouvellePage(bool montrer = true);
    bool executer(const QString &sql);
    QString lire(const QString &sql);
    // "P:1" to "P:4" as "1010" (enabled or not); the hidden buttons must agree.
    QString etats(const Prets &page) const;
    // The next answer of the question box.
    void repondre(bool oui) { m_reponse = oui; }

    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<Programme> m_programme;
    std::unique_ptr<Commandes> m_commandes;
    QList<MessageAffiche> m_messages;
    QStringList m_executees;
    bool m_reponse = true;
};

void TestPrets::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    Partage::Reinitialiser();
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const DossierProgramme dossier(m_env->dossierProgramme());
    QVERIFY(!CopierCatalogueVide(dossier.fichier(QStringLiteral("Video.ctg"))).isEmpty());
    DeclarationLibelles::ChargerLibelles(dossier);
    m_programme = std::make_unique<Programme>(
        dossier, std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
    QVERIFY(executer(QStringLiteral(R"(
INSERT INTO Pret (NPret, Nom, Email, Adresse, Telephone) VALUES
  (1, 'Anne', 'anne@exemple.fr', '1 rue Haute', '01 02 03 04 05'), (2, 'Bruno', '', '', ''), (3, NULL, '', '', '');
INSERT INTO Support (NSupport, Nom, PersPret, DatePret) VALUES
  (1, 'Alien', '1', '05/03/2024'), (2, 'Brazil', NULL, NULL), (3, 'Casino', '   ', ''), (4, 'Dune', ' 2', '7/1/2023'),
  (5, 'Eraserhead', '', ''), (6, 'Fargo', '1', '');
)")));
    m_commandes = std::make_unique<Commandes>();
    for (int n = 0; n <= 4; ++n)
        m_commandes->ajouter(QStringLiteral("P:%1").arg(n))->setEnabled(n == 0);
    m_messages.clear();
    m_executees.clear();
    m_reponse = true;
    mMain::DefinirRepondeur([this](const QString &texte, const QString &mode) {
        m_messages.append({texte, mode});
        return m_reponse;
    });
}

void TestPrets::cleanup()
{
    mMain::DefinirRepondeur({});
    m_commandes.reset();
    m_programme.reset();
    m_env.reset();
}

std::unique_ptr<Prets> TestPrets::nouvellePage(bool montrer)
{
    Partage::DefinirTailleZone(QStringLiteral("15000-10000"));
    auto page = std::make_unique<Prets>(*m_programme);
    page->DefinirCommandes(m_commandes.get());
    page->DefinirExecutionCommande([this](const QString &cle) {
        m_executees << cle;
        return true;
    });
    page->resize(1000, 667);
    if (montrer)
        page->show();
    return page;
}

bool TestPrets::executer(const QString &sql)
{
    Base base = Base::ouvrir(m_programme->catalogue());
    return base.executerScript(sql);
}

QString TestPrets::lire(const QString &sql) { return LignesSql(m_programme->catalogue(), sql); }

QString TestPrets::etats(const Prets &page) const
{
    QString s;
    for (int n = 1; n <= 4; ++n) {
        const bool actif = m_commandes->commande(QStringLiteral("P:%1").arg(n))->isEnabled();
        if (page.Boutons(n)->isEnabled() != actif)
            return QStringLiteral("désaccord sur P:%1").arg(n);
        s += actif ? QLatin1Char('1') : QLatin1Char('0');
    }
    return s;
}

// The page opens on its first borrower, his media and the first one's date; the columns
// and the captions are there, and every control has a name for accessibility tools.
void TestPrets::ouverture()
{
    auto page = nouvellePage();
    QCOMPARE(Textes(page->Modele(1)), QStringLiteral("Anne;Bruno"));
    QCOMPARE(Textes(page->Modele(0)), QStringLiteral("Brazil;Casino;Eraserhead"));
    QCOMPARE(Textes(page->Modele(2)), QStringLiteral("Alien;Fargo"));
    QCOMPARE(page->Liste(1)->ligneChoisie(), 0);
    QCOMPARE(page->Liste(2)->ligneChoisie(), 0);
    QCOMPARE(page->Txt_Pret(0)->text(), QStringLiteral("Anne"));
    QCOMPARE(page->Txt_Pret(1)->text(), QStringLiteral("1 rue Haute"));
    QCOMPARE(page->Txt_Pret(2)->text(), QStringLiteral("anne@exemple.fr"));
    QCOMPARE(page->Txt_Pret(3)->text(), QStringLiteral("01 02 03 04 05"));
    QCOMPARE(page->Txt_Pret(4)->text(), QStringLiteral("05/03/2024"));
    QVERIFY(page->ModifDate()->isEnabled());
    QVERIFY(!page->OK()->isEnabled());
    for (int i = 0; i < 4; ++i)
        QVERIFY(!page->Txt_Pret(i)->isEnabled());
    QCOMPARE(etats(*page), QStringLiteral("1101"));
    QCOMPARE(page->ModeSaisie(), 0);
    QCOMPARE(page->Modele(2)->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nom Support"));
    QCOMPARE(page->Modele(1)->data(page->Modele(1)->index(1), ModeleEmprunts::RoleCle).toString(),
             QStringLiteral("A- 2"));
    QCOMPARE(page->OK()->Caption(), lib(116));
    QCOMPARE(page->panelPret()->Titre()->Caption(), lib(115));
    for (const QWidget *w : page->findChildren<QWidget *>()) {
        const bool controle = qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w) ||
                              qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QCalendarWidget *>(w);
        if (!controle || !w->isVisibleTo(page.get()) || w->objectName().isEmpty())
            continue;
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(w));
        QVERIFY2(i && !i->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(w->objectName()));
    }
}

// A disabled detail box is drawn on the style's disabled background, not as a dark bar, its
// text in the style's text colour so that the borrower's details read; a box being typed in
// is the page's dark grey.
void TestPrets::boitesInactivesLisibles()
{
    auto page = nouvellePage();
    const auto fond = [](QLineEdit *boite) {
        // The box's right end: no text there.
        const QImage image = boite->grab().toImage();
        return image.pixelColor(image.width() - 8, image.height() / 2);
    };
    const QColor sombre(0x40, 0x40, 0x40);
    for (int i = 0; i < 4; ++i) {
        QLineEdit *boite = page->Txt_Pret(i);
        QVERIFY(!boite->isEnabled());
        const QColor style = QApplication::palette(boite).color(QPalette::Disabled, QPalette::Base);
        QCOMPARE(boite->palette().color(QPalette::Disabled, QPalette::Base), style);
        QCOMPARE(fond(boite), style);
        QVERIFY2(fond(boite) != sombre, qPrintable(boite->objectName()));
        const QColor texte = boite->palette().color(QPalette::Disabled, QPalette::Text);
        QCOMPARE(texte, QApplication::palette(boite).color(QPalette::Active, QPalette::Text));
        QVERIFY2(qAbs(texte.lightnessF() - style.lightnessF()) > 0.5, qPrintable(boite->objectName()));
    }
    page->BoutonPret(0);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(fond(page->Txt_Pret(i)), sombre);
}

// Until its first show the page reads and writes nothing; an action that comes before
// it works on the lists read then.
void TestPrets::avantLePremierAffichage()
{
    QVERIFY(executer(QStringLiteral("DROP TABLE Playlist")));
    auto page = nouvellePage(false);
    QCOMPARE(page->Modele(0)->nombre(), 0);
    QCOMPARE(page->Modele(1)->nombre(), 0);
    QVERIFY(lire(QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'Playlist'")).isEmpty());

    // A reload asked before the first reading is served by it.
    Partage::DefinirPretsARecharger(true);
    page->BoutonPret(1);
    QVERIFY(!Partage::PretsARecharger());
    QCOMPARE(page->ModeSaisie(), 2);
    QCOMPARE(page->Txt_Pret(0)->text(), QStringLiteral("Anne"));
    QCOMPARE(Textes(page->Modele(0)), QStringLiteral("Brazil;Casino;Eraserhead"));
    QCOMPARE(Textes(page->Modele(2)), QStringLiteral("Alien;Fargo"));
    QCOMPARE(lire(QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'Playlist'")),
             QStringLiteral("Playlist"));

    // The first show then keeps the entry and reads nothing again.
    QVERIFY(executer(QStringLiteral("INSERT INTO Pret (NPret, Nom) VALUES (5, 'Aaron')")));
    page->show();
    QCOMPARE(page->ModeSaisie(), 2);
    QCOMPARE(Textes(page->Modele(1)), QStringLiteral("Anne;Bruno"));
    QCOMPARE(etats(*page), QStringLiteral("1101"));
}

// What a user does in turn: OK with a blank name, add, modify, remove (no, then yes),
// lend, end the last loan; the commands, the boxes and the date button after each.
void TestPrets::parcours()
{
    auto page = nouvellePage();

    // A blank name is refused and the entry stays open.
    page->BoutonPret(0);
    QCOMPARE(page->ModeSaisie(), 1);
    QVERIFY(page->Txt_Pret(0)->isEnabled());
    QVERIFY(page->Txt_Pret(0)->text().isEmpty());
    QVERIFY(!page->Liste(1)->isEnabled());
    QVERIFY(page->OK()->isEnabled());
    QVERIFY(!page->Boutons(0)->Value());
    page->Txt_Pret(0)->setText(QStringLiteral("   "));
    page->OK_Click();
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().texte, lib(198));
    QCOMPARE(m_messages.first().mode, QStringLiteral("I"));
    QCOMPARE(page->ModeSaisie(), 1);
    QCOMPARE(lire(QStringLiteral("SELECT count(*) FROM Pret")), QStringLiteral("3"));

    // Added as typed, listed trimmed at the end, the boxes emptied.
    page->Txt_Pret(0)->setText(QStringLiteral("  Zoé d'Arc "));
    page->Txt_Pret(1)->setText(QStringLiteral("Orléans"));
    page->Txt_Pret(2)->setText(QStringLiteral("zoe@exemple.fr"));
    page->OK_Click();
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(page->ModeSaisie(), 0);
    QCOMPARE(lire(QStringLiteral("SELECT NPret, Nom, Adresse, Email FROM Pret WHERE NPret > 3")),
             QStringLiteral("4|  Zoé d'Arc |Orléans|zoe@exemple.fr"));
    QCOMPARE(Textes(page->Modele(1)), QStringLiteral("Anne;Bruno;Zoé d'Arc"));
    QCOMPARE(page->Liste(1)->ligneChoisie(), 0);
    QVERIFY(page->Liste(1)->isEnabled());
    for (int i = 0; i < 5; ++i)
        QVERIFY(page->Txt_Pret(i)->text().isEmpty());
    QVERIFY(!page->Txt_Pret(0)->isEnabled());
    QVERIFY(!page->Email()->isEnabled());
    QVERIFY(page->OK()->isEnabled());

    // Modified: the item takes the name; "P:1" waits for the next borrower click.
    page->Liste(1)->choisirLigne(1);
    page->Liste_Click(1);
    page->BoutonPret(1);
    QCOMPARE(page->ModeSaisie(), 2);
    QCOMPARE(page->Txt_Pret(0)->text(), QStringLiteral("Bruno"));
    QCOMPARE(page->Txt_Pret(0)->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::cyan));
    page->Txt_Pret(0)->setText(QStringLiteral("Bruno Marin"));
    page->OK_Click();
    QCOMPARE(lire(QStringLiteral("SELECT Nom FROM Pret WHERE NPret = 2")), QStringLiteral("Bruno Marin"));
    QCOMPARE(Textes(page->Modele(1)), QStringLiteral("Anne;Bruno Marin;Zoé d'Arc"));
    QCOMPARE(etats(*page), QStringLiteral("0100"));

    // Removed: no keeps him; yes returns his medium, which is available again.
    repondre(false);
    page->BoutonPret(2);
    QCOMPARE(m_messages.last().texte, lib(195));
    QCOMPARE(m_messages.last().mode, QStringLiteral("R"));
    QCOMPARE(lire(QStringLiteral("SELECT count(*) FROM Pret WHERE NPret = 2")), QStringLiteral("1"));
    QVERIFY(!page->Boutons(2)->Value());
    repondre(true);
    page->BoutonPret(2);
    QCOMPARE(lire(QStringLiteral("SELECT count(*) FROM Pret WHERE NPret = 2")), QStringLiteral("0"));
    QCOMPARE(lire(QStringLiteral("SELECT quote(PersPret), quote(DatePret) FROM Support WHERE NSupport = 4")),
             QStringLiteral("''|''"));
    QCOMPARE(Textes(page->Modele(1)), QStringLiteral("Anne;Zoé d'Arc"));
    QCOMPARE(Textes(page->Modele(0)), QStringLiteral("Brazil;Casino;Dune;Eraserhead"));
    QCOMPARE(etats(*page), QStringLiteral("0000"));
    QVERIFY(!page->OK()->isEnabled());

    // Nothing chosen: lending and ending a loan do nothing, and ask nothing.
    const int questions = m_messages.size();
    page->BoutonPret(3);
    page->BoutonPret(4);
    QCOMPARE(m_messages.size(), questions);

    // Lent: the medium moves to the end of the lent list, the available list reads as a reload.
    page->Liste(1)->choisirLigne(0);
    page->Liste_Click(1);
    QCOMPARE(etats(*page), QStringLiteral("1101"));
    page->Liste(0)->choisirLigne(2); // Dune
    page->Liste_Click(0);
    QCOMPARE(etats(*page), QStringLiteral("1111"));
    page->BoutonPret(3);
    QCOMPARE(m_messages.last().texte, lib(196));
    QCOMPARE(lire(QStringLiteral("SELECT quote(PersPret), quote(DatePret) FROM Support WHERE NSupport = 4")),
             QStringLiteral("'1'|''"));
    QCOMPARE(Textes(page->Modele(2)), QStringLiteral("Alien;Fargo;Dune"));
    QCOMPARE(page->Liste(2)->ligneChoisie(), 0);
    QCOMPARE(page->Txt_Pret(4)->text(), QStringLiteral("05/03/2024"));
    QCOMPARE(Textes(page->Modele(0)), QStringLiteral("Brazil;Casino;Eraserhead"));
    QCOMPARE(page->Liste(0)->ligneChoisie(), -1);
    QCOMPARE(etats(*page), QStringLiteral("1111"));

    // The new loan has no date until one is chosen, and its box says so.
    page->Liste(2)->choisirLigne(2);
    page->Liste_Click(2);
    QCOMPARE(page->Txt_Pret(4)->text(), QString());
    QCOMPARE(page->Txt_Pret(4)->placeholderText(), QStringLiteral("à choisir"));
    QVERIFY(page->ModifDate()->isEnabled());

    // Every loan ended: back in the available list in its place; the last one takes the
    // date button and "P:4" with it.
    for (const char *attendu : {"Fargo;Dune", "Dune", ""}) {
        page->Liste(2)->choisirLigne(0);
        page->Liste_Click(2);
        page->BoutonPret(4);
        QCOMPARE(m_messages.last().texte, lib(197));
        QCOMPARE(Textes(page->Modele(2)), QLatin1String(attendu));
        QCOMPARE(etats(*page).right(1), QStringLiteral("0"));
        QVERIFY(!page->ModifDate()->isEnabled());
        QVERIFY(page->Txt_Pret(4)->text().isEmpty());
        QVERIFY(page->Txt_Pret(4)->placeholderText().isEmpty());
        QCOMPARE(Textes(page->Modele(0)), Disponibles(m_programme->catalogue()));
    }
    QCOMPARE(Textes(page->Modele(0)), QStringLiteral("Alien;Brazil;Casino;Dune;Eraserhead;Fargo"));
    QCOMPARE(lire(QStringLiteral("SELECT count(*) FROM Support WHERE PersPret IS NULL OR PersPret = ''")),
             QStringLiteral("5"));
    QCOMPARE(lire(QStringLiteral("SELECT count(*) FROM Support WHERE PersPret = ''")), QStringLiteral("4"));
}

// A write that fails says so, and the lists show what the catalogue holds.
void TestPrets::ecritureRefusee_data()
{
    QTest::addColumn<QString>("cas");
    QTest::newRow("catalogue verrouillé") << "verrou";
    QTest::newRow("numéro trop long pour un prêt") << "numero";
}

void TestPrets::ecritureRefusee()
{
    QFETCH(QString, cas);
    if (cas == QLatin1String("numero"))
        QVERIFY(executer(QStringLiteral("UPDATE Pret SET NPret = 123456 WHERE NPret = 2")));
    auto page = nouvellePage();
    page->Liste(1)->choisirLigne(1);
    page->Liste_Click(1);
    page->Liste(0)->choisirLigne(0);
    page->Liste_Click(0);

    QProcess sqlite;
    const QString signal = m_env->racine() + QStringLiteral("/verrou");
    if (cas == QLatin1String("verrou")) {
        sqlite.start(QStringLiteral("sqlite3"), {m_programme->catalogue()});
        QVERIFY(sqlite.waitForStarted());
        sqlite.write("BEGIN EXCLUSIVE;\n.shell touch '" + signal.toUtf8() + "'\n");
        QTRY_VERIFY(QFile::exists(signal));
    }
    page->BoutonPret(3);
    if (cas == QLatin1String("verrou")) {
        sqlite.write("ROLLBACK;\n.quit\n");
        sqlite.closeWriteChannel();
        QVERIFY(sqlite.waitForFinished());
    }
    QCOMPARE(m_messages.size(), 2);
    QCOMPARE(m_messages.last().mode, QStringLiteral("I"));
    QVERIFY2(m_messages.last().texte.startsWith(QStringLiteral("Le prêt n'a pas pu être enregistré")),
             qPrintable(m_messages.last().texte));
    QCOMPARE(lire(QStringLiteral("SELECT quote(PersPret) FROM Support WHERE NSupport = 2")), QStringLiteral("NULL"));
    QCOMPARE(Textes(page->Modele(0)), QStringLiteral("Brazil;Casino;Eraserhead"));
    // Bruno's medium names him as 2: under his new number he holds none.
    QCOMPARE(Textes(page->Modele(2)), cas == QLatin1String("numero") ? QString() : QStringLiteral("Dune"));
}

// The calendar opens on the box's date (today for an empty box), a chosen day is written
// "dd/MM/yyyy" to the box and the medium, the close picture writes nothing.
void TestPrets::dates()
{
    auto page = nouvellePage();
    PanelDatePret *panel = page->panelPret();
    QCalendarWidget *calendrier = panel->Calendar1();

    page->ModifDate_Click();
    QVERIFY(panel->isVisible());
    QVERIFY(!page->fondCentre()->isEnabled());
    QCOMPARE(calendrier->selectedDate(), QDate(2024, 3, 5));
    // Centred on the page panel.
    QCOMPARE(panel->geometry(), EnPixels(CentrerPanelPret(TwipsDepuisPixels(page->fondCentre()->width()),
                                                          TwipsDepuisPixels(page->fondCentre()->height()))));
    QTest::mouseClick(panel->Im_Commande(), Qt::LeftButton);
    QVERIFY(!panel->isVisible());
    QVERIFY(page->fondCentre()->isEnabled());
    QCOMPARE(lire(QStringLiteral("SELECT DatePret FROM Support WHERE NSupport = 1")), QStringLiteral("05/03/2024"));

    // Fargo has no date yet: its box says so and opens the calendar, on today, by a click or
    // the keyboard as well as by its button.
    page->Liste(2)->choisirLigne(1);
    page->Liste_Click(2);
    QCOMPARE(page->Txt_Pret(4)->text(), QString());
    QCOMPARE(page->Txt_Pret(4)->placeholderText(), QStringLiteral("à choisir"));
    QTest::mouseClick(page->Txt_Pret(4), Qt::LeftButton);
    QVERIFY(panel->isVisible());
    QTest::mouseClick(panel->Im_Commande(), Qt::LeftButton);
    QVERIFY(!panel->isVisible());
    QTest::keyClick(page->Txt_Pret(4), Qt::Key_Return);
    QVERIFY(panel->isVisible());
    QCOMPARE(calendrier->selectedDate(), QDate::currentDate());
    emit calendrier->clicked(QDate(2025, 12, 24));
    QVERIFY(!panel->isVisible());
    QCOMPARE(page->Txt_Pret(4)->text(), QStringLiteral("24/12/2025"));
    QCOMPARE(lire(QStringLiteral("SELECT PersPret, DatePret FROM Support WHERE NSupport = 6")),
             QStringLiteral("1|24/12/2025"));

    // Older data: "d/M/yyyy" is read; a text nobody reads is shown as stored.
    QVERIFY(executer(QStringLiteral("UPDATE Support SET DatePret = '7/1/2023' WHERE NSupport = 6;"
                                    "UPDATE Support SET DatePret = 'bientôt' WHERE NSupport = 1")));
    page->Liste_Click(2);
    page->ModifDate_Click();
    QCOMPARE(calendrier->selectedDate(), QDate(2023, 1, 7));
    QTest::mouseClick(panel->Im_Commande(), Qt::LeftButton);
    page->Liste(2)->choisirLigne(0);
    page->Liste_Click(2);
    QCOMPARE(page->Txt_Pret(4)->text(), QStringLiteral("bientôt"));
    page->ModifDate_Click();
    QCOMPARE(calendrier->selectedDate(), QDate::currentDate());
    // The page's commands wait while the panel is open.
    page->BoutonPret(0);
    QCOMPARE(page->ModeSaisie(), 0);
    QTest::mouseClick(panel->Im_Commande(), Qt::LeftButton);
    QCOMPARE(lire(QStringLiteral("SELECT DatePret FROM Support WHERE NSupport = 1")), QStringLiteral("bientôt"));
}

// The mail link hands the trimmed address to the mail program, encoded so that it stays
// one address. The link works while a borrower is typed.
void TestPrets::courriel()
{
    XdgEmailFactice xdgEmail(m_env->racine() + QStringLiteral("/bin"));
    auto page = nouvellePage();
    page->BoutonPret(1);
    QVERIFY(page->Email()->isEnabled());
    page->Txt_Pret(2)->setText(QStringLiteral(" a&b?cc=x@exemple.fr "));
    QTest::mouseClick(page->Email(), Qt::LeftButton);
    QTRY_VERIFY(xdgEmail.appele());
    QCOMPARE(xdgEmail.arguments().last(), QStringLiteral("mailto:a%26b%3Fcc%3Dx@exemple.fr"));
    // After OK the link is off.
    page->OK_Click();
    QVERIFY(!page->Email()->isEnabled());
}

// A double-click on a medium opens the catalogue's media list on it; on a borrower, nothing.
void TestPrets::sautVersCatalogue_data()
{
    QTest::addColumn<int>("liste");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QString>("cle");
    QTest::newRow("média disponible") << 0 << 1 << "N  3";
    QTest::newRow("média prêté") << 2 << 1 << "N  6";
    QTest::newRow("emprunteur") << 1 << 1 << "";
}

void TestPrets::sautVersCatalogue()
{
    QFETCH(int, liste);
    QFETCH(int, ligne);
    QFETCH(QString, cle);
    auto page = nouvellePage();
    VueColonne *vue = page->Liste(liste);
    const QPoint point = vue->visualRect(vue->model()->index(ligne, 0)).center();
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(vue->viewport(), Qt::LeftButton, {}, point);
    Reglages &r = m_programme->reglages();
    QCOMPARE(Partage::ClePreselection(), cle);
    if (cle.isEmpty()) {
        QVERIFY(m_executees.isEmpty());
        QVERIFY(r.lire(QStringLiteral("Tris"), QStringLiteral("Tri")).isEmpty());
        return;
    }
    QCOMPARE(Partage::IndexPreselection(), 4);
    QCOMPARE(m_executees, QStringList{QStringLiteral("T:4")});
    QCOMPARE(r.lire(QStringLiteral("Tris"), QStringLiteral("Tri")), QStringLiteral("A:0"));
    QCOMPARE(r.lire(QStringLiteral("Liste"), QStringLiteral("ListeIndex")), QStringLiteral("4"));
}

// The catalogue's loan button leaves "A- " and the borrower's number: the page opens on him.
void TestPrets::preselection_data()
{
    QTest::addColumn<QString>("cle");
    QTest::addColumn<int>("choisi");
    QTest::addColumn<QString>("pretes");
    QTest::addColumn<bool>("premierAffichage");
    QTest::newRow("emprunteur 2") << "A- 2" << 1 << "Dune" << false;
    QTest::newRow("clé inconnue") << "A- 9" << 0 << "Alien;Fargo" << false;
    QTest::newRow("emprunteur au nom Null") << "A- 3" << 0 << "Alien;Fargo" << false;
    QTest::newRow("emprunteur 2, page jamais montrée") << "A- 2" << 1 << "Dune" << true;
    QTest::newRow("clé inconnue, page jamais montrée") << "A- 9" << 0 << "Alien;Fargo" << true;
}

void TestPrets::preselection()
{
    QFETCH(QString, cle);
    QFETCH(int, choisi);
    QFETCH(QString, pretes);
    QFETCH(bool, premierAffichage);
    auto page = nouvellePage(!premierAffichage);
    page->hide();
    Partage::DefinirClePreselection(cle);
    page->show();
    QVERIFY(Partage::ClePreselection().isEmpty());
    QCOMPARE(page->Liste(1)->ligneChoisie(), choisi);
    QCOMPARE(Textes(page->Modele(2)), pretes);
    QCOMPARE(page->Txt_Pret(0)->text(), page->Modele(1)->element(choisi)->texte);
}

// New media from an entry page, or a new catalogue, are listed at the next show; an entry
// in progress keeps what was typed.
void TestPrets::rechargement()
{
    auto page = nouvellePage();
    page->BoutonPret(0);
    page->Txt_Pret(0)->setText(QStringLiteral("Claire"));
    page->hide();
    QVERIFY(executer(QStringLiteral("INSERT INTO Support (NSupport, Nom) VALUES (7, 'Amélie');"
                                    "INSERT INTO Pret (NPret, Nom) VALUES (5, 'Aaron');")));
    Partage::DefinirPretsARecharger(true);
    page->show();
    QVERIFY(!Partage::PretsARecharger());
    QCOMPARE(Textes(page->Modele(0)), QStringLiteral("Amélie;Brazil;Casino;Eraserhead"));
    QCOMPARE(Textes(page->Modele(1)), QStringLiteral("Aaron;Anne;Bruno"));
    QCOMPARE(page->Txt_Pret(0)->text(), QStringLiteral("Claire"));
    QCOMPARE(page->ModeSaisie(), 1);
    page->OK_Click();
    QCOMPARE(lire(QStringLiteral("SELECT NPret FROM Pret WHERE Nom = 'Claire'")), QStringLiteral("6"));

    // Idle: every list read again, the first borrower chosen.
    page->hide();
    QVERIFY(executer(QStringLiteral("DELETE FROM Pret WHERE NPret IN (1, 5)")));
    Partage::DefinirPretsARecharger(true);
    page->show();
    QCOMPARE(Textes(page->Modele(1)), QStringLiteral("Bruno;Claire"));
    QCOMPARE(page->Liste(1)->ligneChoisie(), 0);
    QCOMPARE(Textes(page->Modele(2)), QStringLiteral("Dune"));
}

void TestPrets::modeles()
{
    ModeleEmprunts modele;
    QAbstractItemModelTester testeur(&modele, QAbstractItemModelTester::FailureReportingMode::QtTest);
    modele.Remplir({{1, QStringLiteral("B"), QStringLiteral("B")}, {2, QStringLiteral("D"), QStringLiteral("D")}});
    QCOMPARE(modele.Inserer({3, QStringLiteral("c"), QStringLiteral("c")}), 1);
    QCOMPARE(modele.Inserer({4, QStringLiteral("a"), QStringLiteral("a")}), 0);
    modele.Ajouter({5, QStringLiteral("A"), QStringLiteral("A")});
    modele.DefinirTexte(4, QStringLiteral("Z"));
    modele.Retirer(0);
    modele.Retirer(9);
    QCOMPARE(modele.LigneDeCle(QStringLiteral("A- 2")), 2);
    QCOMPARE(modele.LigneDeCle(QStringLiteral("A-2")), -1);
    QCOMPARE(modele.LigneDeCle(QStringLiteral("A- 9")), -1);
    QCOMPARE(Textes(&modele), QStringLiteral("B;c;D;Z"));
    modele.Vider();
    QCOMPARE(modele.rowCount(), 0);
}

void TestPrets::disposition_data()
{
    QTest::addColumn<qint64>("largeur");
    QTest::addColumn<qint64>("hauteur");
    QTest::newRow("page ordinaire") << qint64(15000) << qint64(9505);
    QTest::newRow("grand écran") << qint64(28800) << qint64(15705);
    QTest::newRow("trop petite: gardée au minimum") << qint64(3000) << qint64(2000);
}

// The rules of the layout, on the numbers of the page panel.
void TestPrets::disposition()
{
    QFETCH(qint64, largeur);
    QFETCH(qint64, hauteur);
    const DispositionPrets d = DisposerPrets(largeur, hauteur);
    const qint64 W = std::max(largeur, kLargeurMinimalePrets), H = std::max(hauteur, kHauteurMinimalePrets);
    const qint64 L = d.liste1.gauche;
    QCOMPARE(L, d.titreListe.gauche);
    QCOMPARE(d.liste1.haut, d.titreListe.bas());
    for (const CadrePret &c : {d.titreListe, d.liste1, d.liste2, d.titreEmprunt, d.titreMedias, d.liste0, d.panel})
        QCOMPARE(c.largeur, DivEntiere(double(W - 3 * L), 2));
    QCOMPARE(d.liste1.hauteur, DivEntiere(double(H - 2 * d.titreListe.haut), 2) - d.panDate.hauteur - 50);
    QCOMPARE(d.titreEmprunt.haut, d.liste1.bas() + 250);
    QCOMPARE(d.liste2.haut, d.titreEmprunt.bas());
    QCOMPARE(d.liste2.hauteur, d.liste1.hauteur + 100);
    QCOMPARE(d.panDate.gauche, L);
    QCOMPARE(d.panDate.bas(), H - 150);
    QVERIFY(d.liste2.bas() <= d.panDate.haut);
    QCOMPARE(d.panel.gauche, 2 * L + d.liste1.largeur);
    QCOMPARE(d.fondPanel.largeur, d.panel.largeur);
    QCOMPARE(d.ok.gauche, DivEntiere(double(d.panel.largeur - d.ok.largeur), 2));
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(d.boites[i].droite(), d.panel.largeur - 200);
        QCOMPARE(d.bordures[i].gauche, qint64(1300));
        QCOMPARE(d.bordures[i].largeur, d.boites[i].largeur + 70);
    }
    QCOMPARE(d.titreMedias.gauche, d.panel.gauche);
    QCOMPARE(d.liste0.haut, d.titreMedias.bas());
    QCOMPARE(d.liste0.hauteur, H - d.titreMedias.haut - 510);
    QCOMPARE(d.p0, (CadrePret{d.liste1.gauche, d.liste1.haut, d.liste1.largeur + 10, d.liste1.hauteur + 10}));
    QCOMPARE(d.p2, (CadrePret{d.liste2.gauche, d.liste2.haut, d.liste2.largeur + 10, d.liste2.hauteur + 20}));
    QCOMPARE(d.p1, (CadrePret{d.liste0.gauche, d.liste0.haut, d.liste0.largeur + 10, d.liste0.hauteur + 10}));
    QCOMPARE(d.p3, (CadrePret{d.panel.gauche + 10, d.panel.haut + 10, d.panel.largeur + 10, d.panel.hauteur + 10}));

    const CadrePret centre = CentrerPanelPret(W, H);
    QCOMPARE(centre.gauche, DivEntiere(double(W - 3900), 2));
    QCOMPARE(centre.haut, DivEntiere(double(H - 3375), 2));
    QCOMPARE(centre.largeur, qint64(3900));
}

QTEST_MAIN(TestPrets)
#include "tst_prets.moc"
