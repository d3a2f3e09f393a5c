#include "AjustementPhoto.h"

#include "DossierProgramme.h"
#include "Vb.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

RectTwips ReafficherPhoto(const RectTwips &cadre, double largeur, double hauteur, const VarianteAjustement &variante)
{
    RectTwips image;
    if (variante.aCoteDuCadre) {
        image.gauche = cadre.gauche;
        image.haut = cadre.haut;
    }
    const double largeurComparee = cadre.largeur - double(variante.retraitComparaison);
    if (largeur <= 0 || hauteur <= 0 || largeurComparee <= 0 || cadre.hauteur <= 0)
        return image;

    if (variante.petiteNaturelle && largeur < cadre.largeur && hauteur < cadre.hauteur) {
        image.largeur = largeur;
        image.hauteur = hauteur;
    } else if (cadre.hauteur * largeur < hauteur * largeurComparee) {
        // Proportionally taller than the frame: the margin comes off the height only.
        image.hauteur = cadre.hauteur - double(variante.marge);
        image.largeur = (cadre.hauteur - double(variante.retraitProportion)) * largeur / hauteur;
    } else {
        image.largeur = cadre.largeur - double(variante.marge);
        image.hauteur = image.largeur * hauteur / largeur;
    }
    if (image.largeur <= 0 || image.hauteur <= 0) {
        image.largeur = image.hauteur = 0;
        return image;
    }

    const double ecartX = cadre.largeur - image.largeur;
    const double ecartY = cadre.hauteur - image.hauteur;
    if (variante.moitieExacte) {
        image.gauche += double(ArrondiBancaire(ecartX)) / 2;
        image.haut += double(ArrondiBancaire(ecartY)) / 2;
    } else {
        image.gauche += double(DivEntiere(ecartX, 2));
        image.haut += double(DivEntiere(ecartY, 2));
    }
    return image;
}

QSize TailleNaturelleTwips(const QSize &pixels)
{
    return QSize(int(TwipsDepuisPixels(pixels.width())), int(TwipsDepuisPixels(pixels.height())));
}

ImageLue LireImage(const QString &chemin, const QSize &tailleAffichage)
{
    ImageLue lue;
    if (chemin.trimmed().isEmpty())
        return lue;
    const QFileInfo info(chemin);
    // A FIFO or a device would block the window; a folder is no picture.
    if (!info.isFile())
        return lue;
    QImageReader lecteur(chemin);
    lecteur.setAutoTransform(true);
    const QSize taille = lecteur.size();
    if (tailleAffichage.isValid() && taille.isValid() && lecteur.supportsOption(QImageIOHandler::ScaledSize) &&
        (taille.width() > tailleAffichage.width() || taille.height() > tailleAffichage.height()))
        lecteur.setScaledSize(taille.scaled(tailleAffichage, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    lue.image = lecteur.read();
    if (!lue.image.isNull())
        lue.tailleNaturelle = taille.isValid() ? taille : lue.image.size();
    return lue;
}

bool ImageLisible(const QString &chemin) { return LireImage(chemin, QSize(64, 64)).ok(); }

QString MessagePasUneImage(const QString &chemin)
{
    return QStringLiteral("Le fichier %1 n'est pas une image que Cinelarix sait lire : rien n'a été enregistré.\n"
                          "Choisissez une image BMP, JPEG, PNG, GIF, WebP, TIFF ou ICO.")
        .arg(chemin);
}

QImage DessinerPasPhoto()
{
    constexpr int kLargeur = 300;
    constexpr int kHauteur = 420;
    QImage image(kLargeur, kHauteur, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient fond(0, 0, 0, kHauteur);
    fond.setColorAt(0, QColor(236, 238, 241));
    fond.setColorAt(1, QColor(203, 207, 213));
    p.fillRect(image.rect(), fond);
    p.setPen(QPen(QColor(160, 166, 175), 3, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(18, 18, kLargeur - 36, kHauteur - 36), 14, 14);

    // A framed landscape: the usual sign for "no picture here".
    const QRectF cadre(70, 140, 160, 120);
    p.setPen(QPen(QColor(130, 137, 148), 6));
    p.setBrush(QColor(246, 247, 249));
    p.drawRoundedRect(cadre, 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 157, 168));
    QPainterPath montagnes;
    montagnes.moveTo(cadre.left() + 12, cadre.bottom() - 12);
    montagnes.lineTo(cadre.left() + 62, cadre.top() + 48);
    montagnes.lineTo(cadre.left() + 92, cadre.top() + 80);
    montagnes.lineTo(cadre.left() + 112, cadre.top() + 62);
    montagnes.lineTo(cadre.right() - 12, cadre.bottom() - 12);
    montagnes.closeSubpath();
    p.drawPath(montagnes);
    p.setBrush(QColor(190, 160, 90));
    p.drawEllipse(QPointF(cadre.right() - 36, cadre.top() + 30), 13, 13);
    p.end();
    return image;
}

QImage ImagePasPhoto(const DossierProgramme &dossier)
{
    const ImageLue lue = LireImage(dossier.fichier(QString::fromLatin1(kNomPasPhoto)));
    return lue.ok() ? lue.image : DessinerPasPhoto();
}
