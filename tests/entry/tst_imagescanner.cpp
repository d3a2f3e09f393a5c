#include "ImageScanner.h"
#include "Libelles.h"
#include "TypesFichiers.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(Retournement)
Q_DECLARE_METATYPE(QImage::Format)

namespace {

TableLibelles libelles()
{
    TableLibelles t;
    t.LibellesParDefaut();
    return t;
}

// 200 x 100, every pixel its own colour, with one red pixel 40 right of the centre.
QImage imageMarquee(QImage::Format format)
{
    QImage image(200, 100, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x, y, (x * 7 + y * 3) % 256));
    image.setPixel(140, 50, qRgb(255, 0, 0));
    if (format == QImage::Format_Indexed8 || format == QImage::Format_Mono)
        return image.convertToFormat(format, Qt::ThresholdDither);
    return image.convertToFormat(format);
}

} // namespace

class TestImageScanner : public QObject {
    Q_OBJECT
private slots:
    void quartsDeTour_data();
    void quartsDeTour();
    void retoursALIdentique_data();
    void retoursALIdentique();
    void propositions_data();
    void propositions();
    void filtresToutesCasses();
    void ecritureSelonExtension_data();
    void ecritureSelonExtension();
    void extensionRefusee_data();
    void extensionRefusee();
    void ecritureEchouee_data();
    void ecritureEchouee();
};

void TestImageScanner::quartsDeTour_data()
{
    QTest::addColumn<Retournement>("retournement");
    QTest::addColumn<QPoint>("marque");
    // Centre (100, 50) becomes (50, 100): 40 right of it goes 40 above or 40 below.
    QTest::newRow("C:3, à gauche: au-dessus du centre") << Retournement::QuartGauche << QPoint(50, 59);
    QTest::newRow("C:4, à droite: au-dessous du centre") << Retournement::QuartDroite << QPoint(49, 140);
}

void TestImageScanner::quartsDeTour()
{
    QFETCH(Retournement, retournement);
    QFETCH(QPoint, marque);
    const QImage source = imageMarquee(QImage::Format_RGB32);
    const QImage tournee = Retourner(source, retournement);
    QCOMPARE(tournee.size(), QSize(100, 200));
    QCOMPARE(tournee.pixel(marque), qRgb(255, 0, 0));
    QCOMPARE(marque.y() < 100, retournement == Retournement::QuartGauche);
    // Every pixel, edges included, is the source's pixel turned a quarter.
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const QPoint cible = retournement == Retournement::QuartGauche ? QPoint(y, source.width() - 1 - x)
                                                                           : QPoint(source.height() - 1 - y, x);
            if (tournee.pixel(cible) != source.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("point %1, %2").arg(x).arg(y)));
        }
}

void TestImageScanner::retoursALIdentique_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("couleur 32 bits") << QImage::Format_RGB32;
    QTest::newRow("transparence") << QImage::Format_ARGB32;
    QTest::newRow("gris 8 bits") << QImage::Format_Grayscale8;
    QTest::newRow("24 bits") << QImage::Format_RGB888;
    QTest::newRow("palette") << QImage::Format_Indexed8;
    QTest::newRow("1 bit") << QImage::Format_Mono;
}

// Four quarter turns either way, or each mirror twice, give the picture back exactly.
void TestImageScanner::retoursALIdentique()
{
    QFETCH(QImage::Format, format);
    const QImage depart = imageMarquee(format);
    const QImage reference = depart.convertToFormat(QImage::Format_ARGB32);
    for (Retournement r : {Retournement::QuartGauche, Retournement::QuartDroite, Retournement::MiroirHorizontal,
                           Retournement::MiroirVertical}) {
        const bool miroir = r == Retournement::MiroirHorizontal || r == Retournement::MiroirVertical;
        QImage image = depart;
        for (int i = 0; i < (miroir ? 2 : 4); ++i) {
            image = Retourner(image, r);
            if (i == 0 && miroir)
                QVERIFY(image.convertToFormat(QImage::Format_ARGB32) != reference);
        }
        QCOMPARE(image.convertToFormat(QImage::Format_ARGB32), reference);
    }
    const QImage h = Retourner(depart, Retournement::MiroirHorizontal).convertToFormat(QImage::Format_ARGB32);
    const QImage v = Retourner(depart, Retournement::MiroirVertical).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(h.pixel(199 - 140, 50), reference.pixel(140, 50));
    QCOMPARE(v.pixel(140, 99 - 50), reference.pixel(140, 50));
    QVERIFY(Retourner(QImage(), Retournement::QuartGauche).isNull());
}

void TestImageScanner::propositions_data()
{
    QTest::addColumn<QString>("dernier");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("filtre");
    // What the page writes is offered, the jpg it writes included; no metafile, which it cannot write.
    const QString trois = QStringLiteral("Tous les fichiers images (*.bmp;*.jpg;*.ico)|*.bmp;*.jpg;*.jpeg;*.ico");
    const QString bitmap = QStringLiteral("Format Bitmap (*.bmp)|*.bmp|") + trois;
    QTest::newRow("x.jpg") << "/photos/x.jpg"
                           << "/photos/x.bmp" << bitmap;
    QTest::newRow("x.JPG garde son nom") << "/photos/x.JPG"
                                         << "/photos/x.JPG" << trois;
    QTest::newRow("x.jpeg") << "/photos/x.jpeg"
                            << "/photos/x.jpeg" << trois;
    QTest::newRow("x.bmp") << "/photos/x.bmp"
                           << "/photos/x.bmp" << trois;
    QTest::newRow("aucun") << ""
                           << "" << trois;
}

void TestImageScanner::propositions()
{
    QFETCH(QString, dernier);
    QFETCH(QString, nom);
    QFETCH(QString, filtre);
    const PropositionEnregistrement p = ProposerEnregistrement(dernier, libelles());
    QCOMPARE(p.nom, nom);
    QCOMPARE(p.filtre, filtre);
}

void TestImageScanner::filtresToutesCasses()
{
    // The choosers' own filter first, then every picture the program reads; no metafile,
    // which nothing here reads.
    QCOMPARE(FiltreOuverture(libelles()), "Tous les fichiers images (*.bmp;*.jpg;*.ico)|*.bmp;*.jpg;*.jpeg;*.ico|"
                                          "Toutes les images|*.bmp;*.jpg;*.ico;*.png;*.jpeg;*.gif;*.webp;*.tif;*.tiff");
    QCOMPARE(FiltreOuverture(libelles()).section(QLatin1Char('|'), 0, 1), FiltreImagesHistorique(libelles()[335]));
    const QStringList filtres = FiltreDialogue(FiltreOuverture(libelles())).split(QStringLiteral(";;"));
    QCOMPARE(filtres.size(), 2);
    QCOMPARE(filtres.first(), "Tous les fichiers images (*.bmp;*.jpg;*.ico) (*.[bB][mM][pP] *.[jJ][pP][gG] "
                              "*.[jJ][pP][eE][gG] *.[iI][cC][oO])");
    // The dialogs take the last group of patterns of a filter; each one finds any case.
    auto trouve = [](const QString &filtre, const QString &nom) {
        const QString motifs = filtre.mid(filtre.lastIndexOf(QLatin1Char('(')) + 1).chopped(1);
        for (const QString &m : motifs.split(QLatin1Char(' ')))
            if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(m)).match(nom).hasMatch())
                return true;
        return false;
    };
    for (const char *nom : {"a.jpg", "B.JPG", "c.Jpeg", "d.BMP", "e.ico"})
        QVERIFY2(trouve(filtres.first(), QLatin1String(nom)) && trouve(filtres.last(), QLatin1String(nom)), nom);
    QVERIFY(!trouve(filtres.first(), QStringLiteral("g.png")));
    QVERIFY(!trouve(filtres.first(), QStringLiteral("f.WMF")) && !trouve(filtres.last(), QStringLiteral("f.wmf")));
    for (const char *nom : {"g.png", "h.PNG", "i.gif", "j.WebP", "k.tif", "l.TIFF"})
        QVERIFY2(trouve(filtres.last(), QLatin1String(nom)), nom);
    QCOMPARE(FiltreDialogue(QStringLiteral("Format Bitmap (*.bmp)|*.bmp")), "Format Bitmap (*.bmp) (*.[bB][mM][pP])");
}

void TestImageScanner::ecritureSelonExtension_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("bmp") << "image.bmp" << QByteArray("bmp");
    QTest::newRow("JPG majuscules") << "image.JPG" << QByteArray("jpeg");
    QTest::newRow("jpeg") << "image.jpeg" << QByteArray("jpeg");
    QTest::newRow("ico") << "image.ico" << QByteArray("ico");
}

void TestImageScanner::ecritureSelonExtension()
{
    QFETCH(QString, nom);
    QFETCH(QByteArray, format);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(nom);
    QString raison;
    QVERIFY2(EnregistrerImage(imageMarquee(QImage::Format_RGB32), chemin, &raison), qPrintable(raison));
    QImageReader lecteur(chemin);
    QCOMPARE(lecteur.format(), format);
    QVERIFY(!lecteur.read().isNull());
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files), QStringList{nom});
}

void TestImageScanner::extensionRefusee_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("dit");
    QTest::newRow("wmf") << "image.wmf"
                         << "« .wmf »";
    QTest::newRow("png") << "image.png"
                         << "« .png »";
    QTest::newRow("sans extension") << "image"
                                    << "« sans extension »";
}

void TestImageScanner::extensionRefusee()
{
    QFETCH(QString, nom);
    QFETCH(QString, dit);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(nom);
    QFile ancien(chemin);
    QVERIFY(ancien.open(QIODevice::WriteOnly));
    ancien.write("ancien");
    ancien.close();
    QString raison;
    QVERIFY(!EnregistrerImage(imageMarquee(QImage::Format_RGB32), chemin, &raison));
    QVERIFY2(raison.contains(dit), qPrintable(raison));
    QVERIFY(ancien.open(QIODevice::ReadOnly));
    QCOMPARE(ancien.readAll(), "ancien");
}

// A write that fails, in a folder that cannot be written or on a full disk, leaves
// the original whole and says why.
void TestImageScanner::ecritureEchouee_data()
{
    QTest::addColumn<bool>("disquePlein");
    QTest::newRow("dossier en lecture seule") << false;
    QTest::newRow("disque plein") << true;
}

void TestImageScanner::ecritureEchouee()
{
    QFETCH(bool, disquePlein);
    if (!disquePlein && geteuid() == 0)
        QSKIP("root writes in any folder");
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("image.bmp"));
    QVERIFY(EnregistrerImage(imageMarquee(QImage::Format_RGB32), chemin));
    const QByteArray avant = [&] {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const QByteArray dossierLocal = QFile::encodeName(dossier.path());
    rlimit limite{};
    getrlimit(RLIMIT_FSIZE, &limite);
    const rlimit ancienneLimite = limite;
    if (disquePlein) {
        signal(SIGXFSZ, SIG_IGN);
        limite.rlim_cur = 4096;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &limite) == 0);
    } else {
        QVERIFY(chmod(dossierLocal.constData(), 0500) == 0);
    }
    QString raison;
    const bool ecrit =
        EnregistrerImage(Retourner(imageMarquee(QImage::Format_RGB32), Retournement::QuartGauche), chemin, &raison);
    setrlimit(RLIMIT_FSIZE, &ancienneLimite);
    chmod(dossierLocal.constData(), 0700);
    QVERIFY(!ecrit);
    QVERIFY2(raison.startsWith(QStringLiteral("Le fichier %1 n'a pas pu être enregistré").arg(chemin)),
             qPrintable(raison));
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), avant);
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files), QStringList{"image.bmp"});
}

QTEST_GUILESS_MAIN(TestImageScanner)
#include "tst_imagescanner.moc"
