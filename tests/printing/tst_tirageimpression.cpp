/*
 * Prints mock-ups through the program's own printer into a PDF, renders that PDF back with
 * pdftoppm and measures in millimetres where the ink fell. The placement test goes from stored
 * settings and a current film to a page, a click on its print button, the message shown, then the
 * rendered sheet. The other tests make the print fail or be refused and check the message and what
 * is left behind. Printer settings are made on one shared printer, so each test sets its output
 * before it prints.
 */
#include "ActionsAccessibles.h"
#include "BoutonRuban.h"
#include "DesignerJaquettes.h"
#include "EtiquettesK7.h"
#include "Imprimante.h"
#include "OutilsDesigner.h"
#include "Questions.h"
#include "TirageImpression.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

// Lets a list of rectangles be carried in a QVariant, which the "zones" data column and its QFETCH
// rely on.
Q_DECLARE_METATYPE(QList<QRectF>)

namespace {

constexpr double kMarge = 5;       // mm on each side of the page
constexpr int kResolution = 150;   // of the pages read back
// One pixel at 150 dpi is 25.4 / 150 = 0.17 mm, so this allows about three pixels of rounding on
// each edge.
constexpr double kTolerance = 0.5; // mm
// The mock-ups' background, easy to tell from the white paper.
const QString kFondVert = QString::number(0x00FF00);

// The program's printer, writing a PDF with known margins.
QPrinter &imprimanteVers(const QString &fichier)
{
    // The settings go on the printer the program itself hands out, not on a copy, so a later click
    // on a page's print button uses them.
    QPrinter &imprimante = ImprimanteProgramme();
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(fichier);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    // With the full page mode left alone, drawing starts at the corner inside these margins, which
    // is why expected zones are moved by kMarge before they are compared with the whole sheet.
    imprimante.setPageMargins(QMarginsF(kMarge, kMarge, kMarge, kMarge), QPageLayout::Millimeter);
    return imprimante;
}

// The pages of a PDF, as pdftoppm renders them.
QList<QImage> pages(const QString &pdf, const QString &dossier)
{
    const QString prefixe = dossier + "/page";
    QProcess pdftoppm;
    pdftoppm.start("pdftoppm", {"-r", QString::number(kResolution), "-png", pdf, prefixe});
    // A program that does not start, runs past 60 seconds or ends with an error gives an empty
    // list, which the caller sees as a page count of 0.
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0)
        return {};
    QList<QImage> images;
    // pdftoppm adds the page number and ".png" to the prefix and pads the numbers to equal length,
    // so order by name is page order.
    const QStringList fichiers = QDir(dossier).entryList({"page*.png"}, QDir::Files, QDir::Name);
    for (const QString &f : fichiers)
        images << QImage(dossier + '/' + f);
    return images;
}

// What is printed inside a window of the page (mm): the bounds of its non-white pixels.
QRectF imprime(const QImage &page, const QRectF &fenetre)
{
    const double pxParMm = kResolution / 25.4;
    // Millimetres are cut down to whole pixels, 56.5 mm becoming 333 at 5.9 pixels per mm.
    // Clipping to the page keeps pixelColor within the image when the window reaches over the
    // edge.
    const QRect zone = QRect(QPoint(int(fenetre.left() * pxParMm), int(fenetre.top() * pxParMm)),
                             QPoint(int(fenetre.right() * pxParMm), int(fenetre.bottom() * pxParMm)))
                           .intersected(page.rect());
    // The bounds start inside out, so the first dark pixel sets all four; droite still at -1 means
    // nothing was printed and gives a null rectangle.
    int gauche = INT_MAX, haut = INT_MAX, droite = -1, bas = -1;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // Taking the lowest channel makes pure green count as ink, since its red and blue are
            // 0, while white and pale edge pixels at 200 or above do not.
            if (std::min({c.red(), c.green(), c.blue()}) < 200) {
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
                haut = std::min(haut, y);
                bas = std::max(bas, y);
            }
        }
    if (droite < 0)
        return {};
    // The last column and row belong to the print, hence the + 1: a single pixel measures 0.17 mm
    // and not 0.
    return QRectF(gauche / pxParMm, haut / pxParMm, (droite + 1 - gauche) / pxParMm, (bas + 1 - haut) / pxParMm);
}

// Writes a rectangle as left, top, width and height in millimetres for the failure message.
QByteArray texte(const QRectF &r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toUtf8();
}

} // namespace

// Qt Test runs init and cleanup around each test and each data row, so every row gets a new bench
// and an empty message list.
class TestTirageImpression : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A failure here stops the whole run at once, instead of leaving the placement rows to
        // fail later on an empty page list.
        QVERIFY2(!QStandardPaths::findExecutable("pdftoppm").isEmpty(), "pdftoppm (poppler-utils) is needed");
    }
    void init()
    {
        m_banc = std::make_unique<BancDesigner>();
        m_messages.clear();
        // Messages are recorded and answered yes at once; no dialog waits for a user, and a test
        // can compare the exact list of what was said.
        mMain::DefinirRepondeur([this](const QString &message, const QString &) {
            m_messages << message;
            return true;
        });
    }
    void cleanup()
    {
        // The responder captures this test object, so it is taken away before the bench goes.
        mMain::DefinirRepondeur({});
        m_banc.reset();
    }
    void chaqueZoneASaPlace_data();
    void chaqueZoneASaPlace();
    void imprimanteQuiNeDemarrePas();
    void sansImprimante();
    void etiquetteImageSansImage();
    void tirageAbandonneEnCours();
    void configurationApresUnRefus_data();
    void configurationApresUnRefus();

private:
    std::unique_ptr<BancDesigner> m_banc;
    QStringList m_messages;
};

void TestTirageImpression::chaqueZoneASaPlace_data()
{
    QTest::addColumn<QString>("categorie");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<int>("emplacement");
    QTest::addColumn<bool>("image");
    QTest::addColumn<bool>("bas");
    QTest::addColumn<QString>("margeGauche");
    QTest::addColumn<QString>("margeHaut");
    QTest::addColumn<bool>("paysage");
    // Rectangles are left, top, width and height in mm from the printable corner. They already
    // include the row's margin shift, as the test adds nothing but kMarge.
    QTest::addColumn<QList<QRectF>>("zones");
    // Two zones on one sheet: the first ends at 17 + 121 = 138 mm and the second starts at 148, a
    // gap of 10 mm.
    QTest::newRow("jaquette CD: face et dos")
        << "1"
        << "A5014" << 0 << false << false << "+0"
        << "+0" << false << QList<QRectF>{{54.5, 17, 122, 121}, {25, 148, 150, 118}};
    QTest::newRow("étiquette CD basse, décalée") << "1"
                                                 << "A5015" << 0 << false << true << "+2"
                                                 << "-3" << false << QList<QRectF>{{42, 156, 119.5, 119.5}};
    // The top margin "abc" is no number, and the print must still succeed. The zone is 273 mm
    // wide, more than the 210 mm of an upright A4, so the sheet has to be turned.
    QTest::newRow("jaquette DVD, paysage") << "2"
                                           << "A5085" << 0 << false << false << "+0"
                                           << "abc" << true << QList<QRectF>{{10, 17, 273, 182}};
    // This row and the next share a reference and differ by place number, 5 or 10, and by text or
    // image.
    QTest::newRow("tranche de cassette, texte") << "3"
                                                << "A5070" << 5 << false << false << "-2"
                                                << "+4" << false << QList<QRectF>{{26, 117.5, 145, 21}};
    QTest::newRow("face de cassette, image") << "3"
                                             << "A5070" << 10 << true << false << "+0"
                                             << "+0" << false << QList<QRectF>{{105, 182.5, 81, 49}};
}

void TestTirageImpression::chaqueZoneASaPlace()
{
    QFETCH(QString, categorie);
    QFETCH(QString, reference);
    QFETCH(int, emplacement);
    QFETCH(bool, image);
    QFETCH(bool, bas);
    QFETCH(QString, margeGauche);
    QFETCH(QString, margeHaut);
    QFETCH(bool, paysage);
    QFETCH(QList<QRectF>, zones);
    Reglages &r = m_banc->r();
    // The zone is filled with a colour that counts as ink, so the bounds found are the edges of
    // the zone rather than those of its text. Settings and film are in place before the page is
    // made, whether it reads them on opening or on printing.
    r.ecrire("ConfigImp", "Fond", kFondVert);
    r.ecrire("PrintMarge", "MargeLeft", margeGauche);
    r.ecrire("PrintMarge", "MargeTop", margeHaut);
    r.ecrire("Etiquettes", "NumEtiquette", QString::number(emplacement));
    r.ecrire("Impression", "Etiquette", image ? "1" : "0");
    Partage::FicheFilm film;
    film.Titre = "ALIEN";
    film.Realisateurs = "Ridley Scott";
    if (image)
        film.Photo1 = m_banc->couverture("bleue.png", QSize(300, 400));
    Partage::DefinirFilmCourant(film);
    const auto page = m_banc->page(categorie, reference);
    if (bas)
        page->findChild<QRadioButton *>("Etiqu(1)")->setChecked(true);
    if (image)
        TracerCadre(page->findChild<QWidget *>("Photo1(0)"), QPoint(10, 10), QPoint(120, 80));

    const QString pdf = m_banc->env().racine() + "/tirage.pdf";
    // The output is set just before the click, because the printer is shared and keeps whatever it
    // was last given.
    imprimanteVers(pdf);
    QTest::mouseClick(page->findChild<QAbstractButton *>("Impr2"), Qt::LeftButton);
    // Comparing the full list also fails on an extra message, not just on a missing one.
    QCOMPARE(m_messages, QStringList{"Impression terminée !"});
    QVERIFY(QFileInfo::exists(m_banc->env().dossierProgramme() + "/sel.bmp"));

    const QString dossier = m_banc->env().racine() + "/pages";
    QDir().mkpath(dossier);
    const QList<QImage> rendues = pages(pdf, dossier);
    // Both zones of a CD cover must share one sheet; the check also guards the call to first()
    // below against an empty list.
    QCOMPARE(rendues.size(), 1);
    const QImage &feuille = rendues.first();
    QCOMPARE(feuille.width() > feuille.height(), paysage);
    for (const QRectF &z : zones) {
        // From the printable area to the paper: (54.5, 17) becomes (59.5, 22).
        const QRectF attendu = z.translated(kMarge, kMarge);
        // Looking 3 mm beyond each edge shows a zone that is shifted or too large, yet stays clear
        // of its neighbour, as the CD zones lie 10 mm apart.
        const QRectF trouve = imprime(feuille, attendu.adjusted(-3, -3, 3, 3));
        // Checking the right and bottom edges as well catches a zone that starts in the right
        // place with the wrong size.
        const bool proche = qAbs(trouve.left() - attendu.left()) <= kTolerance &&
                            qAbs(trouve.top() - attendu.top()) <= kTolerance &&
                            qAbs(trouve.right() - attendu.right()) <= kTolerance &&
                            qAbs(trouve.bottom() - attendu.bottom()) <= kTolerance;
        QVERIFY2(proche, texte(trouve) + " au lieu de " + texte(attendu));
    }
}

void TestTirageImpression::imprimanteQuiNeDemarrePas()
{
    const auto page = m_banc->page("1", "A5014");
    // The folder "absent" is not created, so the PDF cannot be opened and the print fails at its
    // start.
    imprimanteVers(m_banc->env().racine() + "/absent/tirage.pdf");
    QTest::mouseClick(page->findChild<QAbstractButton *>("Impr2"), Qt::LeftButton);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages.first().startsWith("L'impression n'a pas pu commencer"), qPrintable(m_messages.first()));
    QVERIFY(m_messages.first().contains("absent/tirage.pdf"));
    // The print button must have come back up after the failure, ready for another try.
    QVERIFY(!page->findChild<BoutonRuban *>("Impr2")->Value());
}

// Without a printer chosen, one sentence says so and where to choose one.
void TestTirageImpression::sansImprimante()
{
    // A printer of its own leaves the shared one untouched; with neither file nor printer name it
    // has nowhere to print.
    QPrinter imprimante;
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(QString());
    imprimante.setPrinterName(QString());
    PlacementImpression placement;
    placement.zones = {{"disque", QRectF(10, 10, 50, 50)}};
    // The callback delivers a valid one-inch square, so the refusal can come from the printer
    // alone.
    const ResultatTirage r = Tirer(imprimante, placement, [](const ZonePlacee &, int ppp) {
        QImage image(ppp, ppp, QImage::Format_RGB32);
        image.fill(Qt::red);
        return image;
    });
    QVERIFY(!r.ok);
    QCOMPARE(r.erreur, QStringLiteral("L'impression n'a pas pu commencer : aucune imprimante n'est configurée (menu "
                                      "Fichier, « Configurer l'imprimante »)."));
}

// The setting asks for an image label while this test gives the page no image. One message must
// say so, and the missing PDF shows that no sheet was produced.
void TestTirageImpression::etiquetteImageSansImage()
{
    m_banc->r().ecrire("Impression", "Etiquette", "1");
    const auto page = m_banc->page("3", "A5070");
    const QString pdf = m_banc->env().racine() + "/vide.pdf";
    imprimanteVers(pdf);
    QTest::mouseClick(page->findChild<QAbstractButton *>("Impr2"), Qt::LeftButton);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages.first().startsWith("Aucune image n'est choisie"), qPrintable(m_messages.first()));
    QVERIFY(!QFileInfo::exists(pdf));
}

// The first zone gets its image and the second a null one, which ends a print already under way.
// The count of 2 proves the failure came at the second zone, and the file begun must be gone.
void TestTirageImpression::tirageAbandonneEnCours()
{
    const QString pdf = m_banc->env().racine() + "/abandon.pdf";
    QPrinter &imprimante = imprimanteVers(pdf);
    PlacementImpression placement;
    placement.zones = {{"disque", QRectF(10, 10, 50, 50)}, {"dos", QRectF(10, 70, 50, 50)}};
    int rendues = 0;
    const ResultatTirage r = Tirer(imprimante, placement, [&rendues](const ZonePlacee &, int ppp) {
        if (++rendues > 1)
            return QImage();
        QImage image(ppp, ppp, QImage::Format_RGB32);
        image.fill(Qt::red);
        return image;
    });
    QVERIFY(!r.ok);
    QCOMPARE(rendues, 2);
    QVERIFY(r.erreur.startsWith("L'impression est abandonnée"));
    QVERIFY(!QFileInfo::exists(pdf));
}

void TestTirageImpression::configurationApresUnRefus_data()
{
    QTest::addColumn<QString>("fichier"); // where the refused print was to go, under the test's folder
    QTest::addColumn<QString>("refus");
    QTest::newRow("no printer set up") << QString() << "aucune imprimante n'est configurée";
    QTest::newRow("a file in a missing folder") << "absent/tirage.pdf"
                                                << "absent/tirage.pdf » ne peut pas imprimer";
}

// A print refused leaves the printer free: the set-up the message asks for is taken and kept,
// and the next print is made.
void TestTirageImpression::configurationApresUnRefus()
{
    QFETCH(QString, fichier);
    QFETCH(QString, refus);
    const auto page = m_banc->page("1", "A5014");
    QPrinter &imprimante = ImprimanteProgramme();
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setPrinterName(QString());
    // An empty row value clears the file name, leaving no destination at all; otherwise the path
    // lies in a folder that does not exist.
    imprimante.setOutputFileName(fichier.isEmpty() ? QString() : m_banc->env().racine() + '/' + fichier);
    auto *impr2 = page->findChild<QAbstractButton *>("Impr2");
    // The button is pressed through its accessibility action, and the message may come after the
    // call returns, hence the waiting comparison.
    ActionAccessible(impr2, QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages.first().contains(refus), qPrintable(m_messages.first()));
    // QPrinter refuses changes to its settings while it is active, so a print left open here would
    // block the set-up that follows.
    QVERIFY(imprimante.printerState() != QPrinter::Active);

    // "Configurer l'imprimante": a PDF file.
    const QString pdf = m_banc->env().racine() + "/apres-refus.pdf";
    // exec() below blocks until the dialog closes, so the answers come from a timer running in the
    // dialog's own event loop. It tries every 20 ms until the dialog is visible, then stops itself
    // before accepting.
    QTimer reponse;
    connect(&reponse, &QTimer::timeout, this, [&] {
        auto *dialogue = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialogue || !dialogue->isVisible())
            return;
        reponse.stop();
        auto *imprimantes = dialogue->findChild<QComboBox *>("printers");
        imprimantes->setCurrentIndex(imprimantes->count() - 1); // the PDF file
        dialogue->findChild<QLineEdit *>("filename")->setText(pdf);
        dialogue->accept();
    });
    reponse.start(20);
    QPrintDialog dialogue(&imprimante);
    // The dialog offers the file entry chosen by the timer when this option is on.
    dialogue.setOption(QAbstractPrintDialog::PrintToFile, true);
    QCOMPARE(dialogue.exec(), int(QDialog::Accepted));
    EnregistrerImprimante(m_banc->r(), imprimante);
    QCOMPARE(m_banc->r().lire("Imprimante", "Fichier"), pdf);

    // Dropping the refusal leaves the second print's message alone in the list.
    m_messages.clear();
    ActionAccessible(impr2, QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(m_messages, QStringList{"Impression terminée !"});
    QVERIFY(QFileInfo(pdf).size() > 0);
}

QTEST_MAIN(TestTirageImpression)
#include "tst_tirageimpression.moc"
