/*
 * Runs the scanner page's commands by number through BoutonScan and checks the pictures held, the
 * file requests made, the messages shown and the enabled buttons. init gives each test a fresh
 * folder, fresh settings and a message hook, and cleanup takes them away again. nouvellePage
 * replaces the page's file dialog with a lambda that logs each request in m_demandes and answers
 * from m_reponses, so a test queues its answers before it calls a command. The scanning tests work
 * against SANE's test device, whose configuration m_sane writes. Two data-driven tests check the
 * layout arithmetic without a page.
 */
#include "Apparence.h"
#include "BoutonRuban.h"
#include "Commandes.h"
#include "ConfigurationSane.h"
#include "CreationCommandes.h"
#include "DispositionScanner.h"
#include "DossierProgramme.h"
#include "FrmMain.h"
#include "FrmNumerisation.h"
#include "Libelles.h"
#include "OutilsTest.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Pavonet.h"
#include "Programme.h"
#include "Questions.h"
#include "Scanner.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QTest>

// QTest keeps the cells of a data table as meta types, so RectTwips has to be declared as one
// before addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(RectTwips)

namespace {

// 200 x 100 pixels, one red pixel 40 right of the centre.
QImage imageMarquee()
{
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(qRgb(30, 90, 160));
    // The mark is off centre so that turns and mirrors give different results. A left turn sends
    // (x, y) to (y, 199 - x), here (50, 59); a right turn sends it to (99 - y, x), here (49, 140);
    // a left-right mirror sends it to (59, 50).
    image.setPixel(140, 50, qRgb(255, 0, 0));
    return image;
}

// The position in the list is the command number, so a comparison with kTous or
// kApresEnregistrement shows by its index which button differs.
QList<bool> etats(const Scanner &page)
{
    QList<bool> e;
    for (int n = 0; n < 7; ++n)
        e << page.Boutons(n)->isEnabled();
    return e;
}

const QList<bool> kTous{true, true, true, true, true, true, true};
// Commands 0 (scan) and 1 (open) stay on, since both bring in a new picture; save (2), the turns
// (3 left, 4 right) and the mirrors (5, 6) go off until one arrives.
const QList<bool> kApresEnregistrement{true, true, false, false, false, false, false};

} // namespace

class TestScanner : public QObject {
    Q_OBJECT
private slots:
    // One SANE configuration object serves all the tests. init writes its default content again
    // before each of them, so the slow or empty device lists that some tests write do not reach
    // the next one.
    void initTestCase() { m_sane = std::make_unique<ConfigurationSane>(); }
    void init();
    void cleanup();
    void disposition_data();
    void disposition();
    void ajustementDUneNumerisation_data();
    void ajustementDUneNumerisation();
    void ouvrirTournerEnregistrer();
    void propositionsDuDialogue_data();
    void propositionsDuDialogue();
    void enregistrementRefuse();
    void ouvertureImpossible_data();
    void ouvertureImpossible();
    void numerisation();
    void numerisationAnnulee();
    void aucunScanner();
    void commandesDeLaFenetrePrincipale();
    void fondEtCouleurDeLaPage();

private:
    std::unique_ptr<Scanner> nouvellePage();
    QString fichier(const QString &nom) const { return m_env->racine() + QLatin1Char('/') + nom; }
    // QImage::save picks the format from the suffix. A .bmp keeps the pixels exact, whereas a .jpg
    // is lossy, so the tests that start from a .jpg compare sizes and states and not the red
    // pixel.
    void ecrireImage(const QString &nom, const QImage &image = imageMarquee()) { QVERIFY(image.save(fichier(nom))); }
    FrmNumerisation *ouvrirNumerisation(Scanner &page);

    std::unique_ptr<ConfigurationSane> m_sane;
    std::unique_ptr<EnvironnementTest> m_env;
    // Built from a folder inside m_env, so it has to go first; both cleanup and the reverse order
    // of member destruction see to that.
    std::unique_ptr<Programme> m_programme;
    QStringList m_messages;
    // Every call of the file chooser set by nouvellePage is logged here, the cancelled ones too,
    // so the size also proves that a command asked for no file.
    QList<Scanner::DemandeFichier> m_demandes;
    QStringList m_reponses; // the file dialogs' answers, in order; "" = cancel
};

// The environment comes first because the program folder lies in it, then the shared state is
// reset, and the labels are loaded before the program is built. The answer queue starts empty,
// which means that an unexpected dialog is cancelled.
void TestScanner::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    Partage::Reinitialiser();
    const DossierProgramme dossier(m_env->dossierProgramme());
    DeclarationLibelles::ChargerLibelles(dossier);
    m_programme = std::make_unique<Programme>(dossier, std::make_unique<Reglages>(Reglages::fichierDe("Cinelarix")));
    // Width and height in twips. At 15 twips to a pixel this is 799 x 480, the size nouvellePage
    // ends with.
    Partage::DefinirTailleZone("11985-7200");
    QVERIFY(m_sane->ecrire());
    m_messages.clear();
    m_demandes.clear();
    m_reponses.clear();
    // Takes the place of the message box: the text is kept for the test to read and the answer is
    // yes, so no modal window stops the run.
    mMain::DefinirRepondeur([this](const QString &texte, const QString &) {
        m_messages << texte;
        return true;
    });
}

// The responder captures this object and is held outside it, so it is removed before anything it
// could touch. The program goes before the folder it was built on.
void TestScanner::cleanup()
{
    mMain::DefinirRepondeur({});
    m_programme.reset();
    m_env.reset();
}

std::unique_ptr<Scanner> TestScanner::nouvellePage()
{
    auto page = std::make_unique<Scanner>(*m_programme);
    // An empty queue answers with an empty string, which the page takes as a cancelled dialog.
    // Tests use this by queuing one answer fewer than the dialogs they open.
    page->DefinirChoixFichier([this](const Scanner::DemandeFichier &demande) {
        m_demandes << demande;
        return m_reponses.isEmpty() ? QString() : m_reponses.takeFirst();
    });
    page->resize(800, 480);
    page->show();
    // One pixel less than the first size, so that a second resize happens and the page reaches its
    // lasting layout. Cadre is then 10565 twips wide, the value of the later layouts, and not the
    // 8385 of the first one.
    page->resize(799, 480);
    return page;
}

// The expected sizes take twice P2's starting offset from the page. SS starts 10 further in than L
// and is 30 smaller each way, and Pb lies at L's height plus 210 with a fixed height of 55.
void TestScanner::disposition_data()
{
    QTest::addColumn<double>("largeur");
    QTest::addColumn<double>("hauteur");
    QTest::addColumn<double>("gaucheP2");
    QTest::addColumn<double>("hautP2");
    QTest::addColumn<RectTwips>("L");
    QTest::addColumn<RectTwips>("SS");
    QTest::addColumn<RectTwips>("Pb");
    // 11985 x 7200 less the sub-toolbar's 495.
    QTest::newRow("première disposition")
        << 11985.0 << 6705.0 << kGaucheP2Conception << kHautP2Conception << RectTwips{700, 200, 8385, 5505}
        << RectTwips{710, 210, 8355, 5475} << RectTwips{710, 5715, 8385, 55};
    // 11985 - 2 x 710 = 10565 and 6705 - 2 x 210 = 6285 for L; then 10535 and 6255 for SS, and
    // 6285 + 210 = 6495 for the top of Pb.
    QTest::newRow("les suivantes") << 11985.0 << 6705.0 << 710.0 << 210.0 << RectTwips{700, 200, 10565, 6285}
                                   << RectTwips{710, 210, 10535, 6255} << RectTwips{710, 6495, 10565, 55};
    // 1000 - 1420 and 400 - 420 are both below zero, so the sizes stop at 0, while the positions
    // and the 55 of Pb stay as they are.
    QTest::newRow("page minuscule: rien de négatif") << 1000.0 << 400.0 << 710.0 << 210.0 << RectTwips{700, 200, 0, 0}
                                                     << RectTwips{710, 210, 0, 0} << RectTwips{710, 210, 0, 55};
}

void TestScanner::disposition()
{
    QFETCH(double, largeur);
    QFETCH(double, hauteur);
    QFETCH(double, gaucheP2);
    QFETCH(double, hautP2);
    QFETCH(RectTwips, L);
    QFETCH(RectTwips, SS);
    QFETCH(RectTwips, Pb);
    const DispositionScanner d = DisposerScanner(largeur, hauteur, gaucheP2, hautP2);
    QCOMPARE(d.L, L);
    // P2 has the size of L, moved by 10 both ways. The extra parentheses keep the commas inside
    // the braces from being read as separate macro arguments.
    QCOMPARE(d.P2, (RectTwips{L.gauche + 10, L.haut + 10, L.largeur, L.hauteur}));
    QCOMPARE(d.SS, SS);
    QCOMPARE(d.Cadre, L);
    QCOMPARE(d.CadreListe2, L);
    QCOMPARE(d.Pb, Pb);
    QCOMPARE(d.PbCadre, Pb);
}

// A picture relatively taller than the frame takes its full height: 2000 x 1000 / 4000 = 500 wide,
// centred at 500 + 2500 / 2 = 1750. Otherwise the width rules, less a margin of 10.
void TestScanner::ajustementDUneNumerisation_data()
{
    QTest::addColumn<double>("largeur");
    QTest::addColumn<double>("hauteur");
    QTest::addColumn<RectTwips>("attendu");
    // The frame {500, 300, 3000, 2000}.
    QTest::newRow("haute: toute la hauteur, reste perdu") << 1000.0 << 4000.0 << RectTwips{1750, 300, 500, 2000};
    // 3000 - 10 = 2990 wide from 505. The height is about 747.3, so the top would be 926.3 and is
    // expected as the whole number 926, while the height keeps its fraction.
    QTest::newRow("large: marge 10 sur la largeur")
        << 4001.0 << 1000.0 << RectTwips{505, 926, 2990, 2990.0 * 1000 / 4001};
    // Small pictures are enlarged as well: 2990 wide and half of that high. The centred top, 300 +
    // 505 / 2 = 552.5, is expected as 552.
    QTest::newRow("plus petite que le cadre: étirée") << 200.0 << 100.0 << RectTwips{505, 552, 2990, 1495};
    // A picture without size has no ratio to keep, so the result is an empty place at the frame's
    // corner and not a division by zero.
    QTest::newRow("vide") << 0.0 << 0.0 << RectTwips{500, 300, 0, 0};
}

void TestScanner::ajustementDUneNumerisation()
{
    QFETCH(double, largeur);
    QFETCH(double, hauteur);
    QFETCH(RectTwips, attendu);
    const RectTwips obtenu = AjusterNumerisation({500, 300, 3000, 2000}, largeur, hauteur);
    // Field by field, so that a failure names the coordinate, and because QCOMPARE allows doubles
    // a tiny difference, which the fraction 2990 x 1000 / 4001 may need.
    QCOMPARE(obtenu.gauche, attendu.gauche);
    QCOMPARE(obtenu.haut, attendu.haut);
    QCOMPARE(obtenu.largeur, attendu.largeur);
    QCOMPARE(obtenu.hauteur, attendu.hauteur);
}

// Open, a cancelled open, turns and mirrors, then a save: the states of the seven
// commands and what the picture boxes hold after each.
void TestScanner::ouvrirTournerEnregistrer()
{
    ecrireImage(QStringLiteral("x.bmp"));
    const auto page = nouvellePage();
    QCOMPARE(etats(*page), kTous);
    // The page's layouts leave Cadre where every later layout puts it.
    QCOMPARE(page->PlaceCadre(), (RectTwips{700, 200, 10565, 6285}));
    // Nothing to turn or save yet.
    page->BoutonScan(3);
    page->BoutonScan(2);
    // With no picture loaded, command 2 must not even open the save dialog.
    QVERIFY(page->PhotoScan1().isNull());
    QVERIFY(m_demandes.isEmpty());

    m_reponses << fichier(QStringLiteral("x.bmp"));
    page->BoutonScan(1);
    QCOMPARE(m_demandes.size(), 1);
    QVERIFY(!m_demandes[0].enregistrer);
    QCOMPARE(m_demandes[0].filtre, FiltreOuverture(DeclarationLibelles::Libelles()));
    QCOMPARE(page->Tag(), fichier(QStringLiteral("x.bmp")));
    QCOMPARE(page->PhotoScan1().size(), QSize(200, 100));
    QCOMPARE(page->ImagePhotoScan(), page->PhotoScan1());
    // An opened picture fills both PhotoScan1 and PhotoScan2; a scanned one leaves PhotoScan2
    // null, as numerisation checks.
    QCOMPARE(page->PhotoScan2(), page->PhotoScan1());
    QCOMPARE(etats(*page), kTous);
    QVERIFY(!page->Boutons(1)->Value());
    // Fitted with the margin of 10 and the exact half: 3000 x 1500 twips in the frame.
    QCOMPARE(page->PlacePhoto(), (RectTwips{705, 704, 10555, 5277.5}));
    QVERIFY(!page->PhotoScan()->pixmap().isNull());

    // A cancelled open keeps the picture and its place; the next one starts in its folder.
    page->BoutonScan(1);
    QCOMPARE(m_demandes.size(), 2);
    QCOMPARE(m_demandes[1].dossier, m_env->racine());
    QCOMPARE(page->PhotoScan1().size(), QSize(200, 100));
    QCOMPARE(page->Tag(), fichier(QStringLiteral("x.bmp")));

    const QRgb rouge = qRgb(255, 0, 0);
    page->BoutonScan(3); // to the left: the red pixel goes above the centre
    QCOMPARE(page->PhotoScan1().size(), QSize(100, 200));
    QCOMPARE(page->PhotoScan1().pixel(50, 59), rouge);
    QCOMPARE(page->PhotoScan2(), page->PhotoScan1());
    QCOMPARE(page->ImagePhotoScan(), page->PhotoScan1());
    page->BoutonScan(4);
    page->BoutonScan(4); // to the right twice: below the centre
    // One turn left and two right make one right turn of the original, so (140, 50) is now at (99
    // - 50, 140) = (49, 140).
    QCOMPARE(page->PhotoScan1().pixel(49, 140), rouge);
    page->BoutonScan(3);
    page->BoutonScan(5);
    // Command 3 brought the picture upright again, then command 5 mirrored it left to right: 199 -
    // 140 = 59, on the same row.
    QCOMPARE(page->PhotoScan1().pixel(59, 50), rouge);
    page->BoutonScan(6);
    page->BoutonScan(6);
    page->BoutonScan(5);
    // Command 6 run twice cancels itself and the second 5 undoes the first. QImage's comparison
    // also looks at the pixel format, which the loaded file may have changed, hence the
    // conversion.
    QCOMPARE(page->PhotoScan1(), imageMarquee().convertToFormat(page->PhotoScan1().format()));
    QVERIFY(!page->findChild<QWidget *>("Pb")->isVisible());

    m_reponses << fichier(QStringLiteral("copie.bmp"));
    page->BoutonScan(2);
    QCOMPARE(m_demandes.size(), 3);
    QVERIFY(m_demandes[2].enregistrer);
    QCOMPARE(m_demandes[2].nom, fichier(QStringLiteral("x.bmp")));
    QCOMPARE(QImageReader(fichier(QStringLiteral("copie.bmp"))).format(), "bmp");
    QCOMPARE(QImage(fichier(QStringLiteral("copie.bmp"))).pixel(140, 50), rouge);
    // After a save the picture area is empty and only "C:0" and "C:1" remain.
    QVERIFY(page->ImagePhotoScan().isNull());
    QVERIFY(page->PhotoScan()->pixmap().isNull());
    // Saving clears what is shown, not what is held: both pictures keep their size although the
    // commands that would use them are off.
    QCOMPARE(page->PhotoScan1().size(), QSize(200, 100));
    QCOMPARE(page->PhotoScan2().size(), QSize(200, 100));
    QCOMPARE(etats(*page), kApresEnregistrement);
    // A command for a disabled button does nothing.
    page->BoutonScan(3);
    page->BoutonScan(2);
    QCOMPARE(m_demandes.size(), 3);
    QCOMPARE(page->PhotoScan1().size(), QSize(200, 100));
    QVERIFY(!page->Boutons(3)->Value());
    // The saved file opens again, and everything is on again.
    m_reponses << fichier(QStringLiteral("copie.bmp"));
    page->BoutonScan(1);
    QCOMPARE(page->ImagePhotoScan().pixel(140, 50), rouge);
    QCOMPARE(etats(*page), kTous);
    QVERIFY(m_messages.isEmpty());
}

void TestScanner::propositionsDuDialogue_data()
{
    QTest::addColumn<QString>("ouvert");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("filtre");
    // The formats the page writes, jpg included.
    const QString ecrits = QStringLiteral("Tous les fichiers images (*.bmp;*.jpg;*.ico)|*.bmp;*.jpg;*.jpeg;*.ico");
    // A name ending in a lower-case .jpg is proposed as .bmp, with the bitmap filter put in front.
    // The filters are pairs of a description and its patterns, separated by bars.
    QTest::newRow("x.jpg") << "x.jpg"
                           << "x.bmp" << QStringLiteral("Format Bitmap (*.bmp)|*.bmp|") + ecrits;
    // The suffix is compared with its case, so .JPG keeps its name and gets the general filter
    // alone.
    QTest::newRow("x.JPG") << "x.JPG"
                           << "x.JPG" << ecrits;
}

void TestScanner::propositionsDuDialogue()
{
    QFETCH(QString, ouvert);
    QFETCH(QString, nom);
    QFETCH(QString, filtre);
    QDir().mkpath(fichier(QStringLiteral("photos")));
    ecrireImage(QStringLiteral("photos/") + ouvert);
    const auto page = nouvellePage();
    // One answer for two dialogs: the open gets the file, and the save finds the queue empty and
    // is cancelled.
    m_reponses << fichier(QStringLiteral("photos/") + ouvert);
    page->BoutonScan(1);
    page->BoutonScan(2); // cancelled: nothing written, nothing changes
    QCOMPARE(m_demandes.size(), 2);
    const Scanner::DemandeFichier &d = m_demandes[1];
    QVERIFY(d.enregistrer);
    QCOMPARE(d.dossier, fichier(QStringLiteral("photos")));
    QCOMPARE(d.nom, fichier(QStringLiteral("photos/") + nom));
    QCOMPARE(d.filtre, filtre);
    QCOMPARE(QDir(fichier(QStringLiteral("photos"))).entryList(QDir::Files), QStringList{ouvert});
    QCOMPARE(etats(*page), kTous);
    QVERIFY(!page->ImagePhotoScan().isNull());
}

// A name whose format cannot be written gets a message; the picture and the commands stay.
void TestScanner::enregistrementRefuse()
{
    ecrireImage(QStringLiteral("x.jpg"));
    const auto page = nouvellePage();
    // The first answer is the file to open, the second the name to save under, whose suffix leads
    // to the message.
    m_reponses << fichier(QStringLiteral("x.jpg")) << fichier(QStringLiteral("x.wmf"));
    page->BoutonScan(1);
    page->BoutonScan(2);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages[0].contains(QStringLiteral("« .wmf »")));
    QVERIFY(!QFile::exists(fichier(QStringLiteral("x.wmf"))));
    QVERIFY(!page->ImagePhotoScan().isNull());
    QCOMPARE(etats(*page), kTous);
    // The dialog keeps the refused name for the next try.
    page->BoutonScan(2);
    QCOMPARE(m_demandes.last().nom, fichier(QStringLiteral("x.wmf")));
}

void TestScanner::ouvertureImpossible_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("message");
    QTest::newRow("wmf") << "dessin.WMF"
                         << "Cinelarix ne sait pas lire les images WMF";
    QTest::newRow("pas une image") << "faux.jpg"
                                   << "n'a pas pu être lu comme une image";
    // A folder with a picture's name exists, yet cannot be read as a file; it gets the same
    // message as a file with unusable content.
    QTest::newRow("dossier") << "dossier.jpg"
                             << "n'a pas pu être lu comme une image";
}

// A file that cannot be read leaves the picture, its path and the commands as they were.
void TestScanner::ouvertureImpossible()
{
    QFETCH(QString, nom);
    QFETCH(QString, message);
    ecrireImage(QStringLiteral("x.jpg"));
    if (nom.startsWith(QLatin1String("dossier"))) {
        QVERIFY(QDir().mkpath(fichier(nom)));
    } else {
        QFile f(fichier(nom));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\xd7\xcd\xc6\x9a pas une image lisible");
    }
    const auto page = nouvellePage();
    // Saving between the two opens puts the page in its barest state, with an empty display and
    // two commands on. A failed open that switched commands back on or brought the old picture
    // back would show here.
    m_reponses << fichier(QStringLiteral("x.jpg")) << fichier(QStringLiteral("x2.bmp")) << fichier(nom);
    page->BoutonScan(1);
    page->BoutonScan(2);
    QCOMPARE(etats(*page), kApresEnregistrement);
    page->BoutonScan(1);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].contains(message), qPrintable(m_messages[0]));
    // Still the file first opened: neither saving as x2.bmp nor the failed open changes it.
    QCOMPARE(page->Tag(), fichier(QStringLiteral("x.jpg")));
    QVERIFY(page->ImagePhotoScan().isNull());
    QCOMPARE(page->PhotoScan1().size(), QSize(200, 100));
    QCOMPARE(etats(*page), kApresEnregistrement);
}

// Starts command 0 and waits up to a minute, with the event loop running, until the status label
// has left its searching and reading texts. Gives null when there is no window or the time runs
// out, so callers check the result before they use it.
FrmNumerisation *TestScanner::ouvrirNumerisation(Scanner &page)
{
    page.BoutonScan(0);
    FrmNumerisation *f = page.FenetreNumerisation();
    // Until the devices and their settings have come.
    const auto pret = [f] {
        const QString etat = f->findChild<QLabel *>("Etat")->text();
        return !etat.startsWith(QLatin1String("Recherche")) && !etat.startsWith(QLatin1String("Lecture"));
    };
    // The window is tested first: pret follows the pointer and must not run on null.
    return f && QTest::qWaitFor(pret, 60000) ? f : nullptr;
}

// A scan in colour at 300 dpi (the chooser's choice) reaches the page and turns like an
// opened picture; the page gives it the frame's whole height.
void TestScanner::numerisation()
{
    const auto page = nouvellePage();
    // The cancelled open leaves exactly one logged request and no picture. The later count of 1
    // then shows that command 1 did nothing while the scan window was open.
    m_reponses << QString();
    page->BoutonScan(1);
    FrmNumerisation *f = ouvrirNumerisation(*page);
    QVERIFY(f);
    QVERIFY(f->isVisible());
    QCOMPARE(f->findChild<QComboBox *>("Peripheriques")->currentText(), "Noname frontend-tester (test:0)");
    QCOMPARE(f->findChild<QComboBox *>("Modes")->currentText(), "Couleur");
    QCOMPARE(f->findChild<QComboBox *>("Resolutions")->currentText(), "300 ppp");
    // While the scan window is open, no other command runs.
    page->BoutonScan(1);
    QCOMPARE(m_demandes.size(), 1);
    QTest::mouseClick(f->findChild<Tessaro::Pavonet *>("Numeriser"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!page->FenetreNumerisation(), 60000);

    // 80 x 100 mm at 300 dpi.
    QCOMPARE(page->PhotoScan1().size(), QSize(944, 1181));
    QCOMPARE(page->ImagePhotoScan(), page->PhotoScan1());
    // A scan comes from no file, so the path stays empty as well.
    QVERIFY(page->PhotoScan2().isNull());
    QVERIFY(page->Tag().isEmpty());
    QCOMPARE(etats(*page), kTous);
    // 200 and 6285 are Cadre's own top and height: a portrait scan is fitted by height, without
    // the margin of 10.
    QCOMPARE(page->PlacePhoto().haut, 200.0);
    QCOMPARE(page->PlacePhoto().hauteur, 6285.0);
    QVERIFY(!page->PhotoScan()->pixmap().isNull());

    page->BoutonScan(4);
    QCOMPARE(page->PhotoScan1().size(), QSize(1181, 944));
    m_reponses << fichier(QStringLiteral("scan.jpg"));
    page->BoutonScan(2);
    QCOMPARE(QImageReader(fichier(QStringLiteral("scan.jpg"))).size(), QSize(1181, 944));
    // The file says the resolution it was scanned at: it prints 80 x 100 mm, not three times that.
    const QImage relue(fichier(QStringLiteral("scan.jpg")));
    // Files store dots per metre as a whole number, so 300 dpi comes back as 11811 x 0.0254, just
    // under 300, and has to be rounded.
    QCOMPARE(qRound(relue.dotsPerMeterX() * 0.0254), 300);
    QCOMPARE(qRound(relue.dotsPerMeterY() * 0.0254), 300);
    QCOMPARE(etats(*page), kApresEnregistrement);
}

void TestScanner::numerisationAnnulee()
{
    // Small reads with a delay after each make the test device slow enough for the scan to be
    // still under way when Annuler is clicked.
    QVERIFY(m_sane->ecrire(QStringLiteral("test\n"), {"read-limit true", "read-limit-size 256", "read-delay true",
                                                      "read-delay-duration 100000"}));
    ecrireImage(QStringLiteral("x.jpg"));
    const auto page = nouvellePage();
    m_reponses << fichier(QStringLiteral("x.jpg"));
    page->BoutonScan(1);
    FrmNumerisation *f = ouvrirNumerisation(*page);
    QVERIFY(f);
    QTest::mouseClick(f->findChild<Tessaro::Pavonet *>("Numeriser"), Qt::LeftButton);
    QVERIFY(f->numerisationEnCours());
    QTRY_VERIFY_WITH_TIMEOUT(f->findChild<QWidget *>("Progression")->isVisible(), 10000);
    // The window thread is free: the page keeps answering while the device works.
    QVERIFY(page->isVisible());
    // Told at once, whatever the device is still doing.
    const QPointer<FrmNumerisation> fenetre(f);
    QTest::mouseClick(f->findChild<Tessaro::Pavonet *>("Annuler"), Qt::LeftButton);
    // A single pass over the pending events has to be enough for the window to vanish. It may be
    // deleted or merely hidden by then, which is why a QPointer watches it.
    QCoreApplication::processEvents();
    QVERIFY(!fenetre || !fenetre->isVisible());
    QTRY_VERIFY(!page->FenetreNumerisation());
    QCOMPARE(page->PhotoScan1().size(), QSize(200, 100));
    QCOMPARE(page->Tag(), fichier(QStringLiteral("x.jpg")));
    QCOMPARE(etats(*page), kTous);
    QVERIFY(m_messages.isEmpty());
}

void TestScanner::aucunScanner()
{
    // An empty configuration names no driver, so the search ends without a device. The window
    // still opens, says so and can be cancelled.
    QVERIFY(m_sane->ecrire(QString()));
    const auto page = nouvellePage();
    FrmNumerisation *f = ouvrirNumerisation(*page);
    QVERIFY(f);
    QVERIFY(f->findChild<QLabel *>("Etat")->text().startsWith(QStringLiteral("Aucun scanner n'a été trouvé.")));
    QVERIFY(!f->findChild<Tessaro::Pavonet *>("Numeriser")->isEnabled());
    QTest::mouseClick(f->findChild<Tessaro::Pavonet *>("Annuler"), Qt::LeftButton);
    QTRY_VERIFY(!page->FenetreNumerisation());
    QVERIFY(page->PhotoScan1().isNull());
    QCOMPARE(etats(*page), kTous);
}

// The sub-toolbar's commands follow the hidden buttons, and the dispatcher reaches the page.
void TestScanner::commandesDeLaFenetrePrincipale()
{
    ecrireImage(QStringLiteral("x.jpg"));
    // The main window reads this setting to choose its first page, here page 5, the one number the
    // factory below answers with a page.
    m_programme->reglages().ecrire("Tris", "Tri", "A:5");
    auto fabrique = [](int n, Programme &programme, QWidget *parent) -> Page * {
        return n == 5 ? new Scanner(programme, parent) : nullptr;
    };
    FrmMain fenetre(*m_programme, fabrique);
    mMain::InstallerQuestion(*m_programme, &fenetre, [] {});
    QVERIFY(fenetre.Charger(ListesApparence{}));
    auto *page = qobject_cast<Scanner *>(fenetre.page(5));
    QVERIFY(page->isVisible());
    page->DefinirChoixFichier(
        [this](const Scanner::DemandeFichier &) { return m_reponses.isEmpty() ? QString() : m_reponses.takeFirst(); });
    Commandes &c = fenetre.commandes();
    m_reponses << fichier(QStringLiteral("x.jpg")) << fichier(QStringLiteral("y.bmp"));
    QVERIFY(fenetre.ExecuterCommande("C:1"));
    QVERIFY(fenetre.ExecuterCommande("C:4"));
    QCOMPARE(page->PhotoScan1().size(), QSize(100, 200));
    QVERIFY(fenetre.ExecuterCommande("C:2"));
    // The "C:" commands pass through the same dispatcher as page changes but must not replace the
    // remembered page.
    QCOMPARE(m_programme->reglages().lire("Tris", "Tri"), "A:5");
    for (int n = 0; n < 7; ++n)
        QCOMPARE(c.commande(QStringLiteral("C:%1").arg(n))->isEnabled(), n < 2);
    const QImage avant = page->PhotoScan1();
    // A command that is switched off still counts as handled, so the dispatcher returns true while
    // the picture stays the same.
    QVERIFY(fenetre.ExecuterCommande("C:5"));
    QCOMPARE(page->PhotoScan1(), avant);
    // y.bmp was saved after the turn, so its 100 x 200 size on reopening shows that the turned
    // picture was written.
    m_reponses << fichier(QStringLiteral("y.bmp"));
    QVERIFY(fenetre.ExecuterCommande("C:1"));
    QCOMPARE(page->PhotoScan1().size(), QSize(100, 200));
    for (int n = 0; n < 7; ++n)
        QVERIFY(c.commande(QStringLiteral("C:%1").arg(n))->isEnabled());
    // The page stands above the scanner sub-toolbar.
    QCOMPARE(page->fondCentre()->height() * 15, Partage::LireTailleZone({}).hauteur - 495);
    fenetre.AccepterFermeture();
}

void TestScanner::fondEtCouleurDeLaPage()
{
    const auto page = nouvellePage();
    QPixmap fond(8, 8);
    fond.fill(Qt::darkGreen);
    Apparence::DefinirFondCourant(fond);
    Partage::DefinirCouleurFondPages(0xFF0000); // blue: red in the low byte
    page->RechargerFond();
    // Equal cache keys mean that the page shares the very pixmap that was set, not a copy that
    // looks the same.
    QCOMPARE(page->fondCentre()->PictureBackground().cacheKey(), fond.cacheKey());
    QCOMPARE(page->findChild<Panneau3D *>("P(2)")->BackColor(), QColor(0, 0, 255));
    QCOMPARE(page->palette().color(QPalette::Window), QColor(0, 0, 255));
}

QTEST_MAIN(TestScanner)
#include "tst_scanner.moc"
