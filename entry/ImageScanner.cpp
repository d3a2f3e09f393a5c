/*
 * Turns or mirrors a picture, builds the filter texts of the file dialogs and writes a picture to
 * disk. Filters are first put together as "text|patterns" pairs by FiltreOuverture and
 * ProposerEnregistrement; FiltreDialogue turns such a text into the form Qt's dialogs read.
 * EnregistrerImage stands apart and reports a refusal or a failure through its return value and an
 * optional reason. No function keeps state between calls.
 */
#include "ImageScanner.h"

#include "Libelles.h"
#include "TypesFichiers.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QStringList>
#include <QTransform>

namespace {

void dire(QString *raison, const QString &texte)
{
    if (raison)
        *raison = texte;
}

// "*.jpg" -> "*.[jJ][pP][gG]": the dialogs compare names with the letters' case.
QString motifToutesCasses(const QString &motif)
{
    QString sortie;
    for (const QChar c : motif) {
        if (c.isLetter() && c.toLower() != c.toUpper())
            sortie += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        else
            sortie += c;
    }
    return sortie;
}

} // namespace

QImage Retourner(const QImage &image, Retournement retournement)
{
    if (image.isNull())
        return {};
    switch (retournement) {
    case Retournement::MiroirHorizontal: return image.mirrored(true, false);
    case Retournement::MiroirVertical: return image.mirrored(false, true);
    case Retournement::QuartGauche:
    case Retournement::QuartDroite: break;
    }
    // Quarter turns move whole pixels; one-bit and palette pictures are turned in full colour.
    QImage source = image;
    // Format_Indexed8 is eight bits deep, so the depth test alone would let palette pictures
    // through. The target format follows the source's alpha channel, which keeps transparent parts
    // transparent.
    if (source.depth() < 8 || source.format() == QImage::Format_Indexed8)
        source = source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // Qt's y axis points down, so a positive angle turns clockwise on the screen: 90 is the turn
    // to the right and 270 the one to the left.
    QImage tournee = source.transformed(QTransform().rotate(retournement == Retournement::QuartGauche ? 270 : 90));
    // The picture keeps its resolution, its two directions exchanged.
    tournee.setDotsPerMeterX(image.dotsPerMeterY());
    tournee.setDotsPerMeterY(image.dotsPerMeterX());
    return tournee;
}

QString FiltreOuverture(const TableLibelles &libelles)
{
    return FiltreImagesHistorique(libelles[335]) + QLatin1Char('|') + FiltreToutesImages();
}

PropositionEnregistrement ProposerEnregistrement(const QString &dernierNom, const TableLibelles &libelles)
{
    // What EnregistrerImage writes.
    const QString ecrits = FiltreImagesHistorique(libelles[335]);
    // "cover.jpg" loses its last three letters and becomes "cover.bmp". The comparison is
    // case-sensitive, so "COVER.JPG" goes through the last return unchanged.
    if (dernierNom.endsWith(QLatin1String("jpg")))
        return {dernierNom.chopped(3) + QStringLiteral("bmp"),
                libelles[334] + QStringLiteral(" (*.bmp)|*.bmp|") + ecrits};
    return {dernierNom, ecrits};
}

QString FiltreDialogue(const QString &filtre)
{
    const QStringList parties = filtre.split(QLatin1Char('|'));
    QStringList filtres;
    // Texts and patterns go in pairs, and a last text with no patterns is dropped.
    // "Images|*.bmp;*.ico" becomes "Images (*.[bB][mM][pP] *.[iI][cC][oO])".
    for (qsizetype i = 0; i + 1 < parties.size(); i += 2) {
        QStringList motifs;
        for (const QString &motif : parties.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            motifs << motifToutesCasses(motif.trimmed());
        filtres << parties.at(i) + QStringLiteral(" (") + motifs.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filtres.join(QStringLiteral(";;"));
}

bool EnregistrerImage(const QImage &image, const QString &chemin, QString *raison)
{
    const QString extension = QFileInfo(chemin).suffix().toLower();
    QByteArray format;
    if (extension == QLatin1String("bmp"))
        format = "BMP";
    else if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg"))
        format = "JPEG";
    else if (extension == QLatin1String("ico"))
        format = "ICO";
    if (format.isEmpty()) {
        const QString nom = extension.isEmpty() ? QStringLiteral("sans extension") : QLatin1Char('.') + extension;
        dire(raison, QStringLiteral("Cinelarix ne sait pas enregistrer une image au format « %1 ».\n"
                                    "Choisissez un nom qui finit par .bmp, .jpg ou .ico.")
                         .arg(nom));
        return false;
    }
    if (image.isNull()) {
        dire(raison, QStringLiteral("Il n'y a pas d'image à enregistrer."));
        return false;
    }
    // QSaveFile writes to a temporary file that takes the target's name only at commit(), so the
    // returns before that leave an existing file untouched.
    QSaveFile fichier(chemin);
    const auto echec = [&](const QString &pourquoi) {
        dire(raison, QStringLiteral("Le fichier %1 n'a pas pu être enregistré :\n%2").arg(chemin, pourquoi));
        return false;
    };
    if (!fichier.open(QIODevice::WriteOnly))
        return echec(fichier.errorString());
    QImageWriter ecrivain(&fichier, format);
    if (!ecrivain.write(image)) {
        fichier.cancelWriting();
        return echec(ecrivain.errorString());
    }
    if (!fichier.commit())
        return echec(fichier.errorString());
    return true;
}
