// Build tool: paints the background pictures of the shipped web templates.
// Usage: cinelarix-fabrique-fonds-web DOSSIER_TEMPLATES
// Writes images_01/fond.jpg (a dark cinema hall under a projector's beam) and
// images_02/fond.jpg (warm card paper) below the folder.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTextStream>

#include <random>

namespace {

constexpr int kLargeur = 1600, kHauteur = 1000;

// Fine grain over the whole picture, the same at every build.
void Grain(QImage &image, int force, quint32 graine)
{
    std::mt19937 hasard(graine);
    std::uniform_int_distribution<int> ecart(-force, force);
    for (int y = 0; y < image.height(); ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int d = ecart(hasard);
            const QRgb p = ligne[x];
            ligne[x] = qRgb(std::clamp(qRed(p) + d, 0, 255), std::clamp(qGreen(p) + d, 0, 255),
                            std::clamp(qBlue(p) + d, 0, 255));
        }
    }
}

QImage SalleObscure()
{
    QImage image(kLargeur, kHauteur, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fond(0, 0, 0, kHauteur);
    fond.setColorAt(0, QColor(0x15, 0x13, 0x24));
    fond.setColorAt(0.55, QColor(0x0A, 0x0B, 0x13));
    fond.setColorAt(1, QColor(0x04, 0x04, 0x07));
    p.fillRect(image.rect(), fond);

    // The projector's beam, widening from the top centre.
    QLinearGradient faisceau(0, 0, 0, kHauteur);
    faisceau.setColorAt(0, QColor(255, 226, 160, 70));
    faisceau.setColorAt(1, QColor(255, 226, 160, 0));
    QPolygonF cone;
    cone << QPointF(kLargeur / 2.0 - 40, 0) << QPointF(kLargeur / 2.0 + 40, 0) << QPointF(kLargeur * 0.86, kHauteur)
         << QPointF(kLargeur * 0.14, kHauteur);
    p.setPen(Qt::NoPen);
    p.setBrush(faisceau);
    p.drawPolygon(cone);
    QRadialGradient halo(kLargeur / 2.0, 0, kLargeur * 0.45);
    halo.setColorAt(0, QColor(232, 200, 114, 60));
    halo.setColorAt(1, QColor(232, 200, 114, 0));
    p.setBrush(halo);
    p.drawRect(image.rect());

    // Rows of seats at the bottom, in silhouette.
    p.setBrush(QColor(0, 0, 0, 170));
    for (int rang = 0; rang < 3; ++rang) {
        const int y = kHauteur - 60 + rang * 28;
        for (int x = -20 + rang * 23; x < kLargeur; x += 46)
            p.drawRoundedRect(QRectF(x, y, 40, 60), 12, 12);
    }
    p.end();
    Grain(image, 5, 1);
    return image;
}

QImage PapierBristol()
{
    QImage image(kLargeur, kHauteur, QImage::Format_RGB32);
    image.fill(QColor(0xEF, 0xE6, 0xD2));
    Grain(image, 6, 2);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Fibres of the paper.
    std::mt19937 hasard(3);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < 2500; ++i) {
        const QPointF debut(u(hasard) * kLargeur, u(hasard) * kHauteur);
        const QPointF fin = debut + QPointF(u(hasard) * 24 - 12, u(hasard) * 24 - 12);
        p.setPen(QPen(QColor(150, 120, 80, 18 + int(u(hasard) * 22)), 1));
        p.drawLine(debut, fin);
    }
    // Edges a little darker, as an old sheet.
    QRadialGradient bords(kLargeur / 2.0, kHauteur / 2.0, kLargeur * 0.7);
    bords.setColorAt(0.55, QColor(120, 90, 40, 0));
    bords.setColorAt(1, QColor(120, 90, 40, 55));
    p.fillRect(image.rect(), bords);
    p.end();
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: " << args.value(0) << " DOSSIER_TEMPLATES\n";
        return 2;
    }
    const QDir dossier(args[1]);
    const std::pair<const char *, QImage> fonds[] = {{"images_01", SalleObscure()}, {"images_02", PapierBristol()}};
    for (const auto &[sousDossier, image] : fonds) {
        const QString chemin = dossier.filePath(QLatin1String(sousDossier) + QStringLiteral("/fond.jpg"));
        if (!dossier.mkpath(QLatin1String(sousDossier)) || !image.save(chemin, "JPEG", 88)) {
            err << "cannot write " << chemin << "\n";
            return 1;
        }
    }
    return 0;
}
