// Build tool: paints the covers of the zone-2 reference base, one JPEG per film.
// Usage: cinelarix-fabrique-jaquettes SOURCE.tsv DOSSIER_PROGRAMME

#include "DonneesReference.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTextStream>

namespace {

constexpr int kLargeur = 300;
constexpr int kHauteur = 420;

// The largest size (down to 12 points) at which the text fits the rectangle.
QFont Ajuster(QFont police, const QRect &cadre, const QString &texte, int taille)
{
    for (; taille > 12; taille -= 2) {
        police.setPointSize(taille);
        const QRect besoin = QFontMetrics(police).boundingRect(cadre, Qt::AlignCenter | Qt::TextWordWrap, texte);
        if (besoin.height() <= cadre.height() && besoin.width() <= cadre.width())
            break;
    }
    police.setPointSize(taille);
    return police;
}

QImage Jaquette(qint64 numero, const QStringList &film)
{
    QImage image(kLargeur, kHauteur, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Each film its own colour, spread round the colour wheel.
    const QColor teinte = QColor::fromHsv(int((numero * 47) % 360), 150, 150);
    QLinearGradient fond(0, 0, 0, kHauteur);
    fond.setColorAt(0, teinte);
    fond.setColorAt(1, teinte.darker(400));
    p.fillRect(image.rect(), fond);
    p.setPen(QPen(QColor(255, 255, 255, 160), 2));
    p.drawRect(image.rect().adjusted(10, 10, -11, -11));

    QFont police(QStringLiteral("DejaVu Serif"));
    police.setBold(true);
    const QRect cadreTitre(24, 60, kLargeur - 48, 220);
    p.setPen(Qt::white);
    p.setFont(Ajuster(police, cadreTitre, film[kZ2Titre], 30));
    p.drawText(cadreTitre, Qt::AlignCenter | Qt::TextWordWrap, film[kZ2Titre]);

    QFont petite(QStringLiteral("DejaVu Sans"));
    petite.setPointSize(11);
    p.setFont(petite);
    p.setPen(QColor(235, 235, 235));
    const QString realisateurs = NomsDuChamp(film[kZ2Realisateurs]).join(QStringLiteral(", "));
    p.drawText(QRect(24, 300, kLargeur - 48, 60), Qt::AlignCenter | Qt::TextWordWrap, realisateurs);
    p.drawText(QRect(24, 360, kLargeur - 48, 30), Qt::AlignCenter, film[kZ2Sortie]);
    p.end();
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    // Painting text needs fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "usage: " << args.value(0) << " SOURCE.tsv DOSSIER_PROGRAMME\n";
        return 2;
    }
    QList<QStringList> films;
    QString erreur;
    if (!LireTsv(args[1], kZ2Colonnes, films, erreur)) {
        err << erreur << "\n";
        return 1;
    }
    const QDir programme(args[2]);
    QDir(programme.filePath(QFileInfo(JaquetteZone2(1)).path())).removeRecursively();
    for (qint64 n = 1; n <= films.size(); ++n) {
        const QString chemin = programme.filePath(JaquetteZone2(n));
        QDir().mkpath(QFileInfo(chemin).path());
        if (!Jaquette(n, films[n - 1]).save(chemin, "JPEG", 85)) {
            err << "cannot write " << chemin << "\n";
            return 1;
        }
    }
    return 0;
}
