#include "PhotoCadre.h"

#include "AjustementPhoto.h"
#include "FichiersEtLiens.h"
#include "Libelles.h"
#include "Questions.h"
#include "TypesFichiers.h"
#include "Vb.h"

#include <QFileInfo>
#include <QLabel>

QStringList FiltresImages()
{
    return {FiltreImagesHistorique(DeclarationLibelles::Libelles()[335]), FiltreToutesImages()};
}

ImageCadre LireImageCadre(const QString &chemin, const RectTw &cellule)
{
    ImageCadre c;
    const QString fichier = TrimVb(chemin).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (fichier.isEmpty())
        return c;
    const QSize affichage(std::max(1, PixelsDepuisTwips(cellule.largeur)),
                          std::max(1, PixelsDepuisTwips(cellule.hauteur)));
    const ImageLue lue = LireImage(fichier, affichage * 2);
    if (lue.ok()) {
        c.image = lue.image;
        c.naturelle = lue.tailleNaturelle;
        c.pasPhoto = false;
    }
    return c;
}

void PlacerPhoto(QLabel *photo, const ImageCadre &c, const QImage &pasPhoto, const RectTw &cellule, bool visible)
{
    const QImage &image = c.pasPhoto ? pasPhoto : c.image;
    if (image.isNull()) {
        photo->clear();
        photo->hide();
        return;
    }
    const QSize tw = TailleNaturelleTwips(c.pasPhoto ? pasPhoto.size() : c.naturelle);
    const RectTwips place = ReafficherPhoto(
        {double(cellule.gauche), double(cellule.haut), double(cellule.largeur), double(cellule.hauteur)}, tw.width(),
        tw.height(), kAjustementCatalogue);
    const QRect px(PixelsDepuisTwips(qint64(place.gauche)), PixelsDepuisTwips(qint64(place.haut)),
                   PixelsDepuisTwips(qint64(place.largeur)), PixelsDepuisTwips(qint64(place.hauteur)));
    photo->setGeometry(px);
    if (px.isEmpty()) {
        photo->hide();
        return;
    }
    // Scaled once per size: the same picture shown again costs nothing.
    const QPixmap actuelle = photo->pixmap();
    if (actuelle.size() != px.size() || photo->property("cleImage").toLongLong() != image.cacheKey()) {
        photo->setPixmap(QPixmap::fromImage(image.scaled(px.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        photo->setProperty("cleImage", image.cacheKey());
    }
    photo->setVisible(visible);
}

bool ActionPhoto(int action, QLabel *photo, ImageCadre &image, const QImage &pasPhoto, const RectTw &cellule,
                 const std::function<bool(const QString &chemin)> &ecrire)
{
    switch (action) {
    case 0: {
        const QString chemin = ChoisirFichier(photo->window(), FiltresImages(), TrimVb(photo->toolTip()));
        if (TrimVb(chemin).isEmpty() || !QFileInfo(chemin).isFile())
            return false;
        if (CheminTropLong(chemin)) {
            mMain::Informer(kMessageCheminTropLong);
            return false;
        }
        // Stored, it would show the placeholder from then on: nothing is kept.
        const ImageCadre lue = LireImageCadre(chemin, cellule);
        if (lue.pasPhoto) {
            mMain::Informer(MessagePasUneImage(chemin));
            return false;
        }
        if (!ecrire(chemin))
            return false;
        photo->setToolTip(chemin);
        image = lue;
        break;
    }
    case 1:
        if (!mMain::DemanderConfirmation(QStringLiteral("Voulez-vous vraiment supprimer cette photo ?")) ||
            !ecrire(QString()))
            return false;
        photo->setToolTip(QString());
        image = ImageCadre();
        break;
    case 3:
        if (!TrimVb(photo->toolTip()).isEmpty())
            OuvrirFichierOuLien(photo->toolTip());
        return false;
    default: return false;
    }
    PlacerPhoto(photo, image, pasPhoto, cellule);
    return true;
}
