/*
 * Runs Qt Test cases on the program's dialogues: frame geometry and placing, the question and
 * about boxes, tooltips, French texts, screen-reader names and scroll bar drawing. Each case
 * starts from a fresh test folder, reset shared state, reloaded texts and a new Programme. The
 * question box takes its mode from the answer held in Partage, which later also carries the reply,
 * so cases set that answer, call PreparerQuestion, then show the box. Modal boxes are driven by a
 * timer queued before they open. Settings and texts are changed before the window that reads them
 * is built or prepared.
 */
#include "AccessibiliteControles.h"
#include "BoutonRuban.h"
#include "FenetreHabillee.h"
#include "FrancaisQt.h"
#include "FrmAP.h"
#include "FrmQuestion.h"
#include "Habillage.h"
#include "Libelles.h"
#include "OutilsAccessibilite.h"
#include "OutilsTest.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Pavonet.h"
#include "PreparationInterface.h"
#include "Programme.h"
#include "Questions.h"
#include "StyleProgramme.h"
#include "Texte1252.h"
#include "Vb.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHelpEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTranslator>
#include <QTreeView>

namespace {

// Stands in for the browser: records the addresses it is asked to open.
class Navigateur : public QObject {
    Q_OBJECT
public:
    // Kept in order and with repeats, so an address opened twice shows up as two entries.
    QList<QUrl> ouvertes;
public slots:
    // QDesktopServices finds this slot by its name, given as text to setUrlHandler, so a renamed
    // slot or one with another parameter type would no longer be reached.
    void ouvrir(const QUrl &url) { ouvertes << url; }
};

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row, with init and cleanup around each row.
class TestDialogues : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void geometrieDuCadre();
    void positionDialogue_data();
    void positionDialogue();
    void bandeauSelonLeStyle();
    void titreALaCouleurDuCadre();
    void modeInformation();
    void modeQuestion_data();
    void modeQuestion();
    void quitter();
    void boiteALaTailleDuMessage_data();
    void boiteALaTailleDuMessage();
    void messageLuParLesLecteurs();
    void positionRetenue();
    void aPropos();
    void adresseDuSite_data();
    void adresseDuSite();
    void boutonFermerDuDialogue();
    void messageSystemeEnTexteBrut();
    void infobullesLitterales();
    void dialoguesDeQtEnFrancais();
    void datesEtNombresEnFrancais();
    void choixDeFichierEnFrancais();
    void calendrierNomme();
    void barresDeDefilement_data();
    void barresDeDefilement();

private:
    // Shows the box modally and runs action once it is up.
    void repondre(FrmQuestion &boite, const std::function<void(FrmQuestion &)> &action);
    // Declared before the program, so that even without cleanup the program would be destroyed
    // first, members being destroyed in reverse order.
    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<Programme> m_programme;
};

void TestDialogues::init()
{
    // The folder has to exist before the texts are loaded from it and before the program is built
    // on it.
    m_env = std::make_unique<EnvironnementTest>();
    // This state is not tied to an object of the test, so an answer left by one case would
    // otherwise set the mode of the next box.
    Partage::Reinitialiser();
    const DossierProgramme dossier(m_env->dossierProgramme());
    DeclarationLibelles::ChargerLibelles(dossier);
    m_programme = std::make_unique<Programme>(
        dossier, std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
}

// The program goes before its folder: its settings, written as it ends, would otherwise make
// the folder again in the temporary folder.
void TestDialogues::cleanup()
{
    m_programme.reset();
    m_env.reset();
}

// The action has to end the box, by a button or a key, because exec returns only then.
void TestDialogues::repondre(FrmQuestion &boite, const std::function<void(FrmQuestion &)> &action)
{
    // Queued before exec, since exec blocks: the zero timer fires inside the box's own event loop.
    // The action is captured by copy, and the box serves as context, so the call is dropped if the
    // box is gone.
    QTimer::singleShot(0, &boite, [&boite, action] {
        QVERIFY(QTest::qWaitForWindowExposed(&boite));
        action(boite);
    });
    boite.exec();
}

// Works in twips, without a window, on a frame of 5730 by 2805. The numbers check that the pieces
// meet without a gap: the inside runs from 90 to 5655 across and from 360 to 2745 down, where the
// right and bottom edges begin.
void TestDialogues::geometrieDuCadre()
{
    Apparence::PiecesCadre cadre = Apparence::CadreParDefaut();
    // A right edge of 75 gives 5730 - 75 = 5655, which is both the left of that edge and the end
    // of the inside.
    cadre.largeurDroit = 75;
    AlignementsHabillage a;
    a.haut2 = a.droite3 = a.gauche4 = a.bas8 = true;
    const GeometrieHabillage g = CalculerHabillage(5730, 2805, cadre, a, 120);
    QCOMPARE(g.fond[3].left(), 5655);
    QCOMPARE(g.fond[0].left(), 90);
    QCOMPARE(g.fond[0].left() + g.fond[0].width(), 5655);
    QCOMPARE(g.fond[0].top(), 360);
    QCOMPARE(g.fond[0].top() + g.fond[0].height(), 2805 - 60);
    QCOMPARE(g.fond[6].topLeft(), QPoint(5730 - 60, 2805 - 60));
    QCOMPARE(g.coinHaut.left(), 5730 - 1800);
    QCOMPARE(g.titre1.width(), 5730 - 1800 - 120);
    QCOMPARE(g.fond[5].height(), 360);
}

// Places are in twips on a screen of 15360 by 11520, that is 1024 by 768 pixels at 15 twips each.
// FrmAP is centred whatever its current place, while the other two names keep theirs unless it has
// to be brought back.
void TestDialogues::positionDialogue_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QPoint>("actuelle");
    QTest::addColumn<int>("largeur");
    QTest::addColumn<QPoint>("attendue");
    // Gives (4395, 3960).
    QTest::newRow("centred") << "FrmAP" << QPoint(0, 0) << 6570 << QPoint((15360 - 6570) / 2, (11520 - 3600) / 2);
    // Centring would give (15360 - 20000) / 2 = -2320, so the left is held at 0 to keep the start
    // of the window in view.
    QTest::newRow("wider than the screen") << "FrmAP" << QPoint(0, 0) << 20000 << QPoint(0, (11520 - 3600) / 2);
    // The left edge lies past the screen's width, so the window is set against the right side, at
    // 9630, and its top is kept.
    QTest::newRow("own place, off to the right")
        << "FrmQuestion" << QPoint(20000, 100) << 5730 << QPoint(15360 - 5730, 100);
    // At 15000 the left edge is still on the screen, so the place stays as it is although most of
    // the window hangs over.
    QTest::newRow("own place, partly off") << "FrmQuestion" << QPoint(15000, 100) << 5730 << QPoint(15000, 100);
    QTest::newRow("own place, negative") << "FrmStats" << QPoint(-50, -10) << 5730 << QPoint(0, 0);
}

// The height is 3600 in every row; only the name, the place and the width vary.
void TestDialogues::positionDialogue()
{
    QFETCH(QString, nom);
    QFETCH(QPoint, actuelle);
    QFETCH(int, largeur);
    QFETCH(QPoint, attendue);
    QCOMPARE(PositionDialogue(nom, actuelle, QSize(largeur, 3600), QSize(15360, 11520)), attendue);
}

void TestDialogues::bandeauSelonLeStyle()
{
    // Written before PreparerFenetre, which takes the style from the settings it is given.
    m_programme->reglages().ecrire(QStringLiteral("Style"), QStringLiteral("Style"), QStringLiteral("STYLE:Money"));
    FenetreHabillee f(QStringLiteral("FrmEssai"), 6000, 3000);
    mMain::PreparerFenetre(f, m_programme->reglages());
    // Compared as images, so two separate pictures with the same pixels count as equal.
    QCOMPARE(f.PP()->PictureBackground().toImage(), f.Ic(2)->PictureBackground().toImage());
}

// A text colour chosen for the controls never reaches the title strip of the skin.
void TestDialogues::titreALaCouleurDuCadre()
{
    // The number follows Visual Basic's order of blue, green, red, with red in the lowest byte:
    // &H0000FF is pure red, not blue.
    m_programme->reglages().ecrire(QStringLiteral("Couleur"), QStringLiteral("Couleur"),
                                   QStringLiteral("FORECOLOUR:&H0000FF"));
    FenetreHabillee f(QStringLiteral("FrmEssai"), 6000, 3000);
    // An ordinary panel, owned by the window, that shows the setting did take effect; without it
    // an ignored setting would pass as an untouched title.
    auto *etiquette = new Panneau3D(&f);
    mMain::HabillerFenetre(f);
    // Read after the skin is applied and before the settings are, so it is the skin's own colour
    // that the last line compares with.
    const QColor titre = f.Titre(1)->ForeColor();
    mMain::PreparerFenetre(f, m_programme->reglages());
    QCOMPARE(etiquette->ForeColor(), QColor(Qt::red));
    QCOMPARE(f.Titre(1)->ForeColor(), titre);
}

void TestDialogues::modeInformation()
{
    FrmQuestion boite(*m_programme, {});
    // The mode has to be in place before PreparerQuestion, which chooses the buttons, their
    // captions and their places from it.
    Partage::DefinirReponseQuestion(QStringLiteral("I"));
    boite.Message()->setCaption(QStringLiteral("Noir & Blanc"));
    boite.PreparerQuestion();
    QVERIFY(boite.Non()->isHidden());
    QCOMPARE(boite.OK()->Caption(), QStringLiteral("OK"));
    QCOMPARE(boite.OK()->x(), 2160 / 15);
    repondre(boite, [](FrmQuestion &b) { QTest::keyClick(b.OK(), Qt::Key_Space); });
    QCOMPARE(Partage::ReponseQuestion(), QStringLiteral("O"));
}

// The number picks the way out in the switch of modeQuestion; the last row falls to its default
// branch.
void TestDialogues::modeQuestion_data()
{
    QTest::addColumn<int>("sortie");
    QTest::newRow("Oui") << 0;
    QTest::newRow("Non") << 1;
    QTest::newRow("close button") << 2;
    QTest::newRow("Escape") << 3;
}

// Mode R shows two buttons, at 80 and 208 pixels. Only Oui changes the answer to O; the three
// other ways out leave R, so a caller sees a refusal as an unchanged mode letter.
void TestDialogues::modeQuestion()
{
    QFETCH(int, sortie);
    FrmQuestion boite(*m_programme, {});
    Partage::DefinirReponseQuestion(QStringLiteral("R"));
    boite.PreparerQuestion();
    QVERIFY(!boite.Non()->isHidden());
    QCOMPARE(boite.OK()->Caption(), QStringLiteral("Oui"));
    QCOMPARE(boite.Non()->Caption(), QStringLiteral("Non"));
    QCOMPARE(boite.OK()->x(), 1200 / 15);
    QCOMPARE(boite.Non()->x(), 3120 / 15);
    repondre(boite, [sortie](FrmQuestion &b) {
        switch (sortie) {
        case 0: QTest::mouseClick(b.OK(), Qt::LeftButton); break;
        case 1: QTest::mouseClick(b.Non(), Qt::LeftButton); break;
        case 2: QTest::mouseClick(b.Im_Commande(), Qt::LeftButton); break;
        default: QTest::keyClick(&b, Qt::Key_Escape); break;
        }
    });
    QCOMPARE(Partage::ReponseQuestion(), sortie == 0 ? QStringLiteral("O") : QStringLiteral("R"));
    QVERIFY(!boite.isVisible());
}

// In mode Q a yes runs the function given to the constructor instead of writing O. The counter
// shows that Non does not run it and that Oui runs it once.
void TestDialogues::quitter()
{
    int arrets = 0;
    {
        FrmQuestion boite(*m_programme, [&arrets] { ++arrets; });
        Partage::DefinirReponseQuestion(QStringLiteral("Q"));
        boite.PreparerQuestion();
        repondre(boite, [](FrmQuestion &b) { QTest::mouseClick(b.Non(), Qt::LeftButton); });
    }
    QCOMPARE(arrets, 0);
    // No mode is set for this second box: it relies on the Q that the refusal left in the shared
    // answer.
    FrmQuestion boite(*m_programme, [&arrets] { ++arrets; });
    boite.PreparerQuestion();
    repondre(boite, [](FrmQuestion &b) { QTest::mouseClick(b.OK(), Qt::LeftButton); });
    QCOMPARE(arrets, 1);
    QCOMPARE(Partage::ReponseQuestion(), QStringLiteral("Q"));
    // The quit message with the built-in texts: two blanks before the title.
    QCOMPARE(DeclarationLibelles::Libelles()[28] + QLatin1Char(' ') + Programme::titre() + QStringLiteral(" ? "),
             QStringLiteral("Voulez vous vraiement quitter  Cinelarix ? "));
}

// The last column tells whether the box must grow past its usual 2805 / 15 = 187 pixels.
void TestDialogues::boiteALaTailleDuMessage_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("agrandie");
    QTest::newRow("a question of one line") << "R" << QStringLiteral("Voulez vous continuer la création ?") << false;
    QTest::newRow("a refusal of two sentences")
        << "I"
        << QStringLiteral("Le fichier « /home/utilisateur/Documents/Films/Catalogues des amis/catalogue de "
                          "Jean-Baptiste pour les vacances de printemps.Ctg » n'a pas été ajouté : ce n'est pas une "
                          "base d'amis lisible.\nLe fichier n'a pas pu être ouvert comme base de données : il est "
                          "endommagé, ou ce n'est pas une base de données. Demandez à votre ami de vous envoyer une "
                          "nouvelle copie de son catalogue.")
        << true;
    // The repeated part makes 8 x 35 = 280 characters in a row without a blank, so a wrap that
    // broke only at blanks would run far past the width of the box.
    QTest::newRow("a path without a blank")
        << "I"
        << QStringLiteral("Le fichier /") + QString(QStringLiteral("dossier-des-films-de-la-collection/")).repeated(8) +
               QStringLiteral("Video.ctg ne peut pas être lu.")
        << true;
}

// The message is never cut: the box grows with it, the buttons below it, all on the screen.
void TestDialogues::boiteALaTailleDuMessage()
{
    QFETCH(QString, mode);
    QFETCH(QString, message);
    QFETCH(bool, agrandie);
    FrmQuestion boite(*m_programme, {});
    Partage::DefinirReponseQuestion(mode);
    boite.Message()->setCaption(message);
    boite.PreparerQuestion();
    Panneau3D *m = boite.Message();
    // Four pixels are left out on each side, so the words are measured in a narrower space than
    // the panel's full width.
    const QRect utile = m->rect().adjusted(4, 0, -4, 0);
    // Measured here through the font, apart from the panel's own HauteurTexte, so that an error in
    // that method cannot hide itself.
    const QRect mots = m->fontMetrics().boundingRect(utile, Qt::TextWordWrap, message);
    QVERIFY2(m->height() >= mots.height(), qPrintable(QStringLiteral("%1 < %2").arg(m->height()).arg(mots.height())));
    QVERIFY(m->height() >= m->HauteurTexte(m->width()));
    QCOMPARE(boite.height() > 2805 / 15, agrandie);
    // Growth is in height only: the width stays at 382 pixels.
    QCOMPARE(boite.width(), 5730 / 15);
    // The casts give both buttons one common type for the list. Non is hidden in mode I, and a
    // hidden button's place is not checked.
    for (QWidget *b : {static_cast<QWidget *>(boite.OK()), static_cast<QWidget *>(boite.Non())}) {
        if (b->isHidden())
            continue;
        QVERIFY(b->y() >= m->geometry().bottom());
        // Buttons are placed relative to Fond(0), so its height, not that of the box, is their
        // limit.
        QVERIFY(b->geometry().bottom() <= boite.Fond(0)->height());
    }
    QVERIFY(boite.Fond(0)->geometry().bottom() < boite.height());
    QVERIFY(boite.geometry().bottom() <= boite.screen()->availableGeometry().bottom());
}

// A screen reader reads the message as the text it is, word for word.
void TestDialogues::messageLuParLesLecteurs()
{
    FrmQuestion boite(*m_programme, {});
    Partage::DefinirReponseQuestion(QStringLiteral("Q"));
    // The double blank and the one at the end are deliberate: the accessible name has to keep
    // them, not tidy them away.
    const QString message = QStringLiteral("Voulez vous vraiement quitter  Cinelarix ? ");
    boite.Message()->setCaption(message);
    boite.PreparerQuestion();
    QAccessibleInterface *texte = QAccessible::queryAccessibleInterface(boite.Message());
    QCOMPARE(texte->role(), QAccessible::StaticText);
    QCOMPARE(texte->text(QAccessible::Name), message);
    // A panel holding controls is a group under its caption; a bare one only a container.
    auto *groupe = new Panneau3D(boite.Fond(0));
    groupe->setCaption(QStringLiteral("Bases de données"));
    new QLabel(groupe);
    QCOMPARE(QAccessible::queryAccessibleInterface(groupe)->role(), QAccessible::Grouping);
    QCOMPARE(QAccessible::queryAccessibleInterface(boite.Fond(0))->role(), QAccessible::Client);
}

// Places are saved in twips and used in pixels: a box moved to (30, 40) is stored as 30 x 15 = 450
// and 40 x 15 = 600, and the next box has to come back to the same pixels.
void TestDialogues::positionRetenue()
{
    {
        FrmQuestion boite(*m_programme, {});
        Partage::DefinirReponseQuestion(QStringLiteral("I"));
        boite.PreparerQuestion();
        repondre(boite, [](FrmQuestion &b) {
            // Moved once the box is up, so that nothing done while it opens can undo the move.
            b.move(30, 40);
            QTest::mouseClick(b.OK(), Qt::LeftButton);
        });
    }
    // Read after the block above has ended, when the box has been both closed and destroyed.
    QCOMPARE(m_programme->reglages().lire(QStringLiteral("Question"), QStringLiteral("Left")), QStringLiteral("450"));
    QCOMPARE(m_programme->reglages().lire(QStringLiteral("Question"), QStringLiteral("Top")), QStringLiteral("600"));
    FrmQuestion suivante(*m_programme, {});
    // Checked without preparing or showing the box, so the constructor itself has to restore the
    // place.
    QCOMPARE(suivante.pos(), QPoint(30, 40));
    // A place saved off the screen comes back onto it.
    m_programme->reglages().ecrire(QStringLiteral("Question"), QStringLiteral("Left"), QStringLiteral("900000"));
    // A left of 900000 twips is 60000 pixels. The whole box has to lie in the usable area, not
    // just a corner of it.
    FrmQuestion perdue(*m_programme, {});
    QVERIFY(perdue.screen()->availableGeometry().contains(perdue.geometry()));
}

void TestDialogues::aPropos()
{
    FrmAP boite(*m_programme);
    QCOMPARE(boite.Titre(1)->Caption(), QStringLiteral("  A Propos de ..."));
    QCOMPARE(boite.Titre(0)->Caption(),
             QStringLiteral("Cinelarix :  Pour gérer votre Ririvovava avec un maximum de confort !"));
    QCOMPARE(boite.Titre(0)->font().pointSize(), 14);
    QVERIFY(boite.Titre(0)->font().bold());
    // Its wrapped lines stand inside the box, the last one clear of the bottom edge.
    const Panneau3D *slogan = boite.Titre(0);
    // The text is centred in its panel, so it ends at half of the panel's height plus half of its
    // own: in a panel 100 high, 40 pixels of text end 70 below the top.
    const int basDuTexte = slogan->y() + (slogan->height() + slogan->HauteurTexte(slogan->width())) / 2;
    // Leaves at least 90 twips, 6 pixels at 15 twips each, between the last line and the bottom
    // edge of the frame.
    QVERIFY2(basDuTexte + PixelsDepuisTwips(90) <= boite.Fond(8)->y(),
             qPrintable(QStringLiteral("%1 %2").arg(basDuTexte).arg(boite.Fond(8)->y())));
    // QRect::bottom is the last row inside the rectangle, hence the - 1 for an edge flush with the
    // box.
    QCOMPARE(boite.Fond(8)->geometry().bottom(), boite.height() - 1);
    QVERIFY(boite.Fond(1)->isHidden());
    // The link area shows its underline only under the pointer.
    emit boite.Ss()->entree();
    // The signals are emitted by hand, so the result does not depend on where the real pointer is.
    QCOMPARE(boite.Ss()->text(), QString(39, QLatin1Char('_')));
    emit boite.Ss()->sortie();
    QVERIFY(boite.Ss()->text().isEmpty());
}

// Only an http or https address with a host is kept; the other rows expect the built-in site
// instead.
void TestDialogues::adresseDuSite_data()
{
    QTest::addColumn<QString>("reglage");
    QTest::addColumn<QString>("ouverte");
    const QString site = QStringLiteral("https://cinelarix.example.org/");
    QTest::newRow("https") << "https://exemple.org/films"
                           << "https://exemple.org/films";
    // Blanks at both ends are removed before the address is judged.
    QTest::newRow("http, blanks") << "  http://exemple.org "
                                  << "http://exemple.org";
    // The scheme is matched without regard to case and comes out in lower case.
    QTest::newRow("upper-case scheme") << "HTTPS://exemple.org/"
                                       << "https://exemple.org/";
    QTest::newRow("file") << "file:///etc/passwd" << site;
    QTest::newRow("bare path") << "/usr/bin/xterm" << site;
    QTest::newRow("script") << "javascript:alert(1)" << site;
    QTest::newRow("ftp") << "ftp://exemple.org/" << site;
    QTest::newRow("mail") << "mailto:a@exemple.org" << site;
    // The scheme alone is not enough: without a host the address is refused.
    QTest::newRow("no host") << "https://" << site;
    QTest::newRow("empty") << "" << site;
}

void TestDialogues::adresseDuSite()
{
    QFETCH(QString, reglage);
    QFETCH(QString, ouverte);
    QCOMPARE(FrmAP::AdresseSite(reglage), ouverte);

    // A click on the link opens that address, and nothing else.
    m_programme->reglages().ecrire(QStringLiteral("Auteur"), QStringLiteral("SiteWeb"), reglage);
    Navigateur navigateur;
    // The refused schemes are caught too, so a wrong opening would be recorded here rather than
    // passed to the desktop.
    for (const char *schema : {"http", "https", "file", "ftp", "mailto", "javascript"})
        QDesktopServices::setUrlHandler(QLatin1String(schema), &navigateur, "ouvrir");
    {
        FrmAP boite(*m_programme);
        QCOMPARE(boite.adresse(), ouverte);
        boite.Ss()->click();
    }
    // These handlers belong to the whole application, while the recorder is local to this
    // function, so they are taken off before it goes.
    for (const char *schema : {"http", "https", "file", "ftp", "mailto", "javascript"})
        QDesktopServices::unsetUrlHandler(QLatin1String(schema));
    // Comparing the whole list proves a single opening as well as the right address.
    QCOMPARE(navigateur.ouvertes, QList<QUrl>({QUrl(ouverte)}));
}

void TestDialogues::boutonFermerDuDialogue()
{
    // The close button's tooltip and name come from the texts, as the main window's.
    QVERIFY(EcrireLignes8Bits(m_env->dossierProgramme() + QStringLiteral("/defaut.lng"),
                              {QStringLiteral("76:#:&Close"), QStringLiteral("78:#:Yes"), QStringLiteral("79:#:No")}));
    // The texts were already loaded by init, so the new file counts only once they are loaded
    // again, before any window is built. The next init replaces them in turn.
    QVERIFY(DeclarationLibelles::ChargerLibelles(DossierProgramme(m_env->dossierProgramme())));
    FenetreHabillee f(QStringLiteral("FrmEssai"), 6000, 3000);
    mMain::HabillerFenetre(f);
    // The ampersand of &Close marks a shortcut letter and must not reach the tooltip or the spoken
    // name.
    QCOMPARE(f.Im_Commande()->toolTip(), QStringLiteral("Close"));
    QCOMPARE(f.Im_Commande()->accessibleName(), QStringLiteral("Close"));

    FrmQuestion question(*m_programme, {});
    Partage::DefinirReponseQuestion(QStringLiteral("R"));
    question.PreparerQuestion();
    QCOMPARE(question.Im_Commande()->toolTip(), QStringLiteral("Close"));
    // An empty list means that every button found in the window has a name a screen reader can
    // say.
    QCOMPARE(BoutonsSansNom(question), QStringList());
    FrmAP aPropos(*m_programme);
    QCOMPARE(BoutonsSansNom(aPropos), QStringList());
}

void TestDialogues::messageSystemeEnTexteBrut()
{
    // A language file may give the single-instance message markup: it shows as typed.
    const QString message = QStringLiteral("<b>Cinelarix</b> est en cours d'exécution & <i>attend</i>");
    QString lu;
    Qt::TextFormat format = Qt::AutoText;
    // MessageSysteme blocks until its box is closed, so the timer reads and accepts it from
    // inside. Capturing by reference holds because the locals outlive that call. If no message box
    // is found, both comparisons at the end fail.
    QTimer::singleShot(0, [&] {
        if (auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            lu = boite->text();
            format = boite->textFormat();
            const QList<QLabel *> etiquettes = boite->findChildren<QLabel *>();
            // The box's own format is not enough: the label that really shows the message is
            // looked at too, and any format but plain text there turns the result into rich text,
            // which fails the last check.
            for (QLabel *l : etiquettes)
                if (l->text() == message)
                    format = l->textFormat() == Qt::PlainText ? format : Qt::RichText;
            boite->accept();
        }
    });
    mMain::MessageSysteme(message);
    QCOMPARE(lu, message);
    QCOMPARE(format, Qt::PlainText);
}

void TestDialogues::infobullesLitterales()
{
    mMain::InstallerInfobullesLitterales(*qApp);
    QWidget fenetre;
    fenetre.resize(200, 100);
    auto *bouton = new QPushButton(QStringLiteral("x"), &fenetre);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    // Sends the tooltip event directly instead of waiting for the pointer to rest, then returns
    // the text that is on show.
    const auto montrer = [bouton] {
        QHelpEvent e(QEvent::ToolTip, QPoint(2, 2), bouton->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(bouton, &e);
        return QToolTip::text();
    };
    bouton->setToolTip(QStringLiteral("<b>Nouvelle</b> base"));
    QCOMPARE(montrer(), mMain::TexteInfobulle(QStringLiteral("<b>Nouvelle</b> base")));
    // The < must arrive as &lt;, so the tooltip shows the tag's characters instead of bold text.
    QVERIFY(montrer().contains(QLatin1String("&lt;b&gt;")));
    // A text without markup has to pass through unchanged.
    bouton->setToolTip(QStringLiteral("Fermer"));
    QCOMPARE(montrer(), QStringLiteral("Fermer"));
    // The tooltip is shared by the whole application, so it is not left up for the next case.
    QToolTip::hideText();
}

void TestDialogues::dialoguesDeQtEnFrancais()
{
    // Installed before the message box is made, because its standard buttons take their words when
    // they are created.
    QVERIFY(mMain::InstallerTraductionsQt(*qApp));
    QMessageBox boite;
    boite.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(boite.button(QMessageBox::Yes)->text(), QStringLiteral("&Oui"));
    QCOMPARE(boite.button(QMessageBox::Cancel)->text(), QStringLiteral("Annuler"));
    // The file chooser's "replace?" question.
    QCOMPARE(QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(QStringLiteral("a.Ctg")),
             QStringLiteral("Le fichier a.Ctg existe déjà\nVoulez-vous l'écraser ?"));
}

// On a desktop in English, what the program shows of dates and numbers is French.
void TestDialogues::datesEtNombresEnFrancais()
{
    // Sets the English default that InstallerTraductionsQt has to replace; the French comma and
    // names below show that it did.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    mMain::InstallerTraductionsQt(*qApp);
    QCOMPARE(QLocale().toString(100.0 / 3, 'f', 2), QStringLiteral("33,33"));
    QCOMPARE(QLocale().toString(QDate(2004, 12, 25), QStringLiteral("dddd d MMMM yyyy")),
             QStringLiteral("samedi 25 décembre 2004"));

    QCalendarWidget calendrier;
    calendrier.setSelectedDate(QDate(2004, 12, 25));
    calendrier.show();
    // The calendar's inner widgets are reachable only by the object names Qt gives them.
    QCOMPARE(calendrier.findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"))->text(),
             QStringLiteral("décembre"));
    QCOMPARE(calendrier.firstDayOfWeek(), Qt::Monday);
    const QAbstractItemModel *jours = calendrier.findChild<QTableView *>()->model();
    // With the calendar's default headers, row 0 holds the day names and column 0 the week
    // numbers, so column 1 is the first day of the week.
    QCOMPARE(jours->data(jours->index(0, 1)).toString(), QStringLiteral("lun."));
}

namespace {

// Records the words of Qt that neither Qt's French translation nor the program's gives.
class TraductionsEspionnes : public QTranslator {
public:
    TraductionsEspionnes()
    {
        // Loaded for lookups only and not installed, so the spy can question Qt's French file by
        // itself.
        QVERIFY(m_qt.load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    }
    QString translate(const char *contexte, const char *source, const char *precision, int n) const override
    {
        const QString texte = QString::fromUtf8(source);
        // Key names and lone symbols are the same in French.
        static const QRegularExpression mot(QStringLiteral("[a-z]{2}"));
        // A text is noted only when both translations lack it and it has two lower-case letters in
        // a row: Open would count, OK or F5 would not.
        if (m_qt.translate(contexte, source, precision, n).isEmpty() &&
            m_programme.translate(contexte, source, precision, n).isEmpty() && texte.contains(mot))
            manquants << QLatin1String(contexte) + QStringLiteral(" | ") + texte;
        // A null string tells Qt that nothing was found here, so it goes on to the other
        // translators and the words on show do not change.
        return {};
    }
    // No file is loaded into the spy itself, so the base class would report it as empty.
    bool isEmpty() const override { return false; }
    // Mutable because translate, which fills it, is const in QTranslator.
    mutable QStringList manquants;

private:
    QTranslator m_qt;
    TraductionsManquantes m_programme;
};

} // namespace

// On a desktop in English, Qt's file chooser and printer dialog speak French like the rest:
// every word, the folders' type, the sizes and the dates of the list.
void TestDialogues::choixDeFichierEnFrancais()
{
    // A condition of the test, not a result: on a French system the dialogues could be French
    // without the program's help.
    QCOMPARE(QLocale::system().language(), QLocale::English);
    QVERIFY(mMain::InstallerTraductionsQt(*qApp));
    TraductionsEspionnes espion;
    // The translator installed last is asked first, so the spy sees each lookup before the French
    // ones answer it.
    QCoreApplication::installTranslator(&espion);

    const QString dossier = m_env->racine() + QStringLiteral("/choix");
    QVERIFY(QDir().mkpath(dossier + QStringLiteral("/films")));
    QFile fichier(dossier + QStringLiteral("/liste.txt"));
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write(QByteArray(2000, 'a'));
    // The bytes are written out before the date is set; left in the buffer, they would be written
    // on closing and change the date again.
    QVERIFY(fichier.flush());
    const QDateTime modifie(QDate(2004, 12, 25), QTime(10, 30));
    QVERIFY(fichier.setFileTime(modifie, QFileDevice::FileModificationTime));
    fichier.close();

    QFileDialog dialogue(nullptr, QStringLiteral("Ouvrir"), dossier);
    // Qt's own widgets are needed: a native chooser would have neither the tree view nor Qt's
    // words to check.
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setViewMode(QFileDialog::Detail);
    dialogue.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogue));
    auto *vue = dialogue.findChild<QTreeView *>(QStringLiteral("treeView"));
    QVERIFY(vue);
    const QAbstractItemModel *liste = vue->model();
    // The file model reads the folder in the background, so the two entries may come some time
    // after the window does.
    QTRY_COMPARE(liste->rowCount(vue->rootIndex()), 2);
    QMap<QString, QStringList> lignes;
    for (int r = 0; r < 2; ++r) {
        QStringList colonnes;
        for (int c = 0; c < 4; ++c)
            colonnes << liste->index(r, c, vue->rootIndex()).data().toString();
        // Taking the name off as the key shifts the rest: size is then 0, type 1 and date 2.
        // Finding rows by name also avoids relying on the order of the list.
        lignes.insert(colonnes.takeFirst(), colonnes);
    }
    const QLocale francais(QLocale::French, QLocale::France);
    QCOMPARE(lignes.value(QStringLiteral("films")).value(1), QStringLiteral("Dossier"));
    QCOMPARE(lignes.value(QStringLiteral("liste.txt")).value(0), francais.formattedDataSize(2000));
    QCOMPARE(lignes.value(QStringLiteral("liste.txt")).value(2), francais.toString(modifie, QLocale::ShortFormat));
    dialogue.close();

    // Nothing is printed: showing the dialog is enough to make Qt look up its words, which the spy
    // then checks.
    QPrinter imprimante;
    QPrintDialog impression(&imprimante);
    impression.show();
    QVERIFY(QTest::qWaitForWindowExposed(&impression));
    impression.close();
    QCoreApplication::removeTranslator(&espion);
    // The same text may be looked up many times; one mention of each is enough in the failure
    // message.
    espion.manquants.removeDuplicates();
    QVERIFY2(espion.manquants.isEmpty(), qPrintable(espion.manquants.join(QLatin1Char('\n'))));
}

// The calendar's own controls read what they are, in the texts in force.
void TestDialogues::calendrierNomme()
{
    QCalendarWidget calendrier;
    NommerCalendrier(calendrier);
    calendrier.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendrier));
    // Finds an inner widget by its Qt object name and returns what a screen reader is given for
    // it.
    auto lu = [&calendrier](const char *nom) {
        return QAccessible::queryAccessibleInterface(calendrier.findChild<QWidget *>(QLatin1String(nom)));
    };
    QCOMPARE(lu("qt_calendar_prevmonth")->text(QAccessible::Name), QStringLiteral("Mois précédent"));
    QCOMPARE(lu("qt_calendar_nextmonth")->text(QAccessible::Name), QStringLiteral("Mois suivant"));
    QCOMPARE(lu("qt_calendar_yearedit")->text(QAccessible::Name), DeclarationLibelles::Libelles()[124]);
    // The month and the year read as they show.
    calendrier.setCurrentPage(2004, 12);
    // The page was changed after the calendar was named, so the month has to be read afresh; a
    // name fixed earlier would now be wrong.
    QCOMPARE(lu("qt_calendar_monthbutton")->text(QAccessible::Name), QStringLiteral("décembre"));
    QCOMPARE(lu("qt_calendar_monthbutton")->text(QAccessible::Description), QStringLiteral("Mois"));
    QCOMPARE(lu("qt_calendar_yearbutton")->text(QAccessible::Name), QStringLiteral("2004"));
}

// Positions lie within the range of 0 to 10000 that the drawing sets, so they stand for the start,
// the middle and the end.
void TestDialogues::barresDeDefilement_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("active");
    QTest::newRow("vertical, top") << int(Qt::Vertical) << 0 << true;
    QTest::newRow("vertical, middle") << int(Qt::Vertical) << 5000 << true;
    QTest::newRow("vertical, disabled") << int(Qt::Vertical) << 5000 << false;
    QTest::newRow("horizontal, end") << int(Qt::Horizontal) << 10000 << true;
}

void TestDialogues::barresDeDefilement()
{
    // A scroll bar drawn through the program's style, from its copy or afresh, looks
    // exactly as Qt's own style draws it, wherever it lies in its window.
    QFETCH(int, orientation);
    QFETCH(int, position);
    QFETCH(bool, active);
    // Draws one bar in a new window and returns the picture of that window, without showing it.
    // The style stays owned by the caller, as setStyle does not take it over.
    const auto dessiner = [&](QStyle *style) {
        QWidget fenetre;
        fenetre.resize(300, 400);
        QScrollBar barre(Qt::Orientation(orientation), &fenetre);
        barre.setStyle(style);
        // The bar stands away from the window's corner, so a picture painted at the wrong offset
        // would differ.
        barre.setGeometry(orientation == Qt::Vertical ? QRect(37, 11, 17, 360) : QRect(9, 23, 260, 17));
        // The range comes before the value: with the default maximum of 99, a value of 5000 would
        // be cut down to 99.
        barre.setRange(0, 10000);
        barre.setValue(position);
        barre.setEnabled(active);
        return fenetre.grab().toImage();
    };
    // Both styles start from the application's current one, by name, so any difference in the
    // pictures comes from StyleProgramme.
    std::unique_ptr<QStyle> qt(QStyleFactory::create(QApplication::style()->name()));
    StyleProgramme programme(QStyleFactory::create(QApplication::style()->name()));
    const QImage attendue = dessiner(qt.get());
    QCOMPARE(dessiner(&programme), attendue);
    QCOMPARE(dessiner(&programme), attendue); // from the copy
}

// Makes the QApplication and runs the class. The moc file is included below because the classes
// with Q_OBJECT are defined in this source file, not in a header.
QTEST_MAIN(TestDialogues)
#include "tst_dialogues.moc"
