// The two covers of the film card: read safely, fitted into their cells.

#include "AjustementPhoto.h"
#include "BoutonValeur.h"
#include "CarteFilm.h"
#include "Partage.h"
#include "Vb.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

void CarteFilm::afficherJaquette(int i, const QString &chemin)
{
    // The placeholder first; a readable picture file replaces it.
    m_images[size_t(i)] = QImage();
    m_pasPhotoAffiche[size_t(i)] = true;
    const QString fichier = TrimVb(chemin).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!fichier.isEmpty() && QFileInfo(fichier).isFile()) {
        const RectTw cellule = m_disposition.zone(NomIndice("Cadre2", i));
        const QSize affichage(std::max(1, PixelsDepuisTwips(cellule.largeur)),
                              std::max(1, PixelsDepuisTwips(cellule.hauteur)));
        const ImageLue lue = LireImage(fichier, affichage * 2);
        if (lue.ok()) {
            m_images[size_t(i)] = lue.image;
            m_images[size_t(i)].setText(QStringLiteral("largeurNaturelle"),
                                        QString::number(lue.tailleNaturelle.width()));
            m_images[size_t(i)].setText(QStringLiteral("hauteurNaturelle"),
                                        QString::number(lue.tailleNaturelle.height()));
            m_pasPhotoAffiche[size_t(i)] = false;
        }
    }
    ajusterJaquette(i);
}

void CarteFilm::ajusterJaquette(int i)
{
    QLabel *photo = m_photos[size_t(i)];
    const bool pasPhoto = m_pasPhotoAffiche[size_t(i)];
    const QImage &image = pasPhoto ? m_pasPhoto : m_images[size_t(i)];
    if (image.isNull()) {
        photo->clear();
        photo->hide();
        return;
    }
    QSize naturelle = image.size();
    if (!pasPhoto)
        naturelle = QSize(image.text(QStringLiteral("largeurNaturelle")).toInt(),
                          image.text(QStringLiteral("hauteurNaturelle")).toInt());
    const QSize tw = TailleNaturelleTwips(naturelle);
    const RectTw c = m_disposition.zone(NomIndice("Cadre2", i));
    const RectTwips place = ReafficherPhoto({double(c.gauche), double(c.haut), double(c.largeur), double(c.hauteur)},
                                            tw.width(), tw.height(), kAjustementCatalogue);
    const QRect px(PixelsDepuisTwips(qint64(place.gauche)), PixelsDepuisTwips(qint64(place.haut)),
                   PixelsDepuisTwips(qint64(place.largeur)), PixelsDepuisTwips(qint64(place.hauteur)));
    photo->setGeometry(px);
    if (px.isEmpty()) {
        photo->hide();
        return;
    }
    // The placeholder is scaled once per size: browsing films without covers costs nothing.
    if (pasPhoto) {
        if (m_pasPhotoAjuste.size() != px.size())
            m_pasPhotoAjuste =
                QPixmap::fromImage(image.scaled(px.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        photo->setPixmap(m_pasPhotoAjuste);
    } else {
        photo->setPixmap(QPixmap::fromImage(image.scaled(px.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
    photo->show();
}

QString CarteFilm::PhotoStockee(int i) const { return i == 0 || i == 1 ? m_photos[size_t(i)]->toolTip() : QString(); }
