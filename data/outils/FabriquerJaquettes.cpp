// Build tool: paints the covers of the zone-2 reference base, one JPEG per film, and a back
// cover for the films whose edition is described.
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

// The largest size (down to minimum points, by steps of two) at which the text fits the rectangle.
QFont Ajuster(QFont police, const QRect &cadre, const QString &texte, int taille, int minimum,
              int alignement = Qt::AlignCenter)
{
    for (; taille > minimum; taille -= 2) {
        police.setPointSize(taille);
        const QRect besoin = QFontMetrics(police).boundingRect(cadre, alignement | Qt::TextWordWrap, texte);
        if (besoin.height() <= cadre.height() && besoin.width() <= cadre.width())
            break;
    }
    police.setPointSize(taille);
    return police;
}

// A cover of the film's own colour, spread round the colour wheel (darker on the back),
// framed, with the title at the largest size that fits its rectangle.
QImage Toile(qint64 numero, int assombri, const QRect &cadreTitre, const QString &titre, int taille, int minimum)
{
    QImage image(kLargeur, kHauteur, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor teinte = QColor::fromHsv(int((numero * 47) % 360), 150, 150).darker(assombri);
    QLinearGradient fond(0, 0, 0, kHauteur);
    fond.setColorAt(0, teinte);
    fond.setColorAt(1, teinte.darker(400));
    p.fillRect(image.rect(), fond);
    p.setPen(QPen(QColor(255, 255, 255, 160), 2));
    p.drawRect(image.rect().adjusted(10, 10, -11, -11));

    QFont police(QStringLiteral("DejaVu Serif"));
    police.setBold(true);
    p.setPen(Qt::white);
    p.setFont(Ajuster(police, cadreTitre, titre, taille, minimum));
    p.drawText(cadreTitre, Qt::AlignCenter | Qt::TextWordWrap, titre);
    return image;
}

QImage Jaquette(qint64 numero, const QStringList &film)
{
    QImage image = Toile(numero, 100, QRect(24, 60, kLargeur - 48, 220), film[kZ2Titre], 30, 12);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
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

// The back cover: the story and the edition's details, as on a shop's DVD.
QImage Dos(qint64 numero, const QStringList &film)
{
    QImage image = Toile(numero, 250, QRect(24, 22, kLargeur - 48, 40), film[kZ2Titre], 16, 8);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.drawLine(40, 68, kLargeur - 40, 68);

    QString histoire = film[kZ2Histoire];
    if (!film[kZ2Infos].isEmpty())
        histoire += QStringLiteral("\n\n") + film[kZ2Infos];
    const int gauche = Qt::AlignLeft | Qt::AlignTop;
    const QRect cadreHistoire(24, 78, kLargeur - 48, 190);
    p.setPen(QColor(240, 240, 240));
    p.setFont(Ajuster(QFont(QStringLiteral("DejaVu Sans")), cadreHistoire, histoire, 11, 7, gauche));
    p.drawText(cadreHistoire, gauche | Qt::TextWordWrap, histoire);

    // Short items are kept whole on a line; a track reads "Italien (Mono)".
    const auto liste = [&](int colonne, bool entiers) {
        QStringList noms = NomsDuChamp(film[colonne]);
        if (entiers)
            for (QString &nom : noms) {
                const qsizetype tiret = nom.indexOf(QLatin1String(" - "));
                if (tiret > 0)
                    nom = QStringLiteral("%1 (%2)").arg(nom.left(tiret), nom.mid(tiret + 3));
                nom.replace(QLatin1Char(' '), QChar(QChar::Nbsp));
            }
        return noms.join(QStringLiteral(", "));
    };
    QStringList details;
    if (!film[kZ2Bonus].isEmpty())
        details << QStringLiteral("Bonus : ") + liste(kZ2Bonus, false);
    details << QStringLiteral("Audio : ") + liste(kZ2Audio, true);
    if (!film[kZ2SousTitres].isEmpty())
        details << QStringLiteral("Sous-titres : ") + liste(kZ2SousTitres, true);
    QString format = film[kZ2Duree];
    if (!film[kZ2Format].isEmpty())
        format = film[kZ2Format] + QStringLiteral(" · ") + format;
    details << QStringLiteral("Format : ") + format;
    const QString texteDetails = details.join(QLatin1Char('\n'));
    const int bas = Qt::AlignLeft | Qt::AlignBottom;
    const QRect cadreDetails(24, 278, kLargeur - 48, 118);
    p.setPen(QColor(220, 220, 220));
    p.setFont(Ajuster(QFont(QStringLiteral("DejaVu Sans")), cadreDetails, texteDetails, 9, 6, bas));
    p.drawText(cadreDetails, bas | Qt::TextWordWrap, texteDetails);
    p.end();
    return image;
}

bool Enregistrer(const QImage &image, const QString &chemin, QTextStream &err)
{
    QDir().mkpath(QFileInfo(chemin).path());
    if (image.save(chemin, "JPEG", 85))
        return true;
    err << "cannot write " << chemin << "\n";
    return false;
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
        const QStringList &film = films[n - 1];
        if (!Enregistrer(Jaquette(n, film), programme.filePath(JaquetteZone2(n)), err) ||
            (AUnDos(film) && !Enregistrer(Dos(n, film), programme.filePath(DosZone2(n)), err)))
            return 1;
    }
    return 0;
}
