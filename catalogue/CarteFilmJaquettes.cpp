// The two covers of the film card: read safely, fitted into their cells, changed, deleted
// and viewed from their menu or by a double-click.

#include "BandeGalerie.h"
#include "Base.h"
#include "BoutonValeur.h"
#include "CarteFilm.h"
#include "FichiersEtLiens.h"
#include "Libelles.h"
#include "Partage.h"
#include "PhotoCadre.h"
#include "Questions.h"
#include "Vb.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>

// The gallery gets the same image, so covers and gallery share one picture for a missing photo.
void CarteFilm::DefinirPasPhoto(const QImage &image)
{
    m_pasPhoto = image;
    m_galerie->DefinirPasPhoto(image);
}

// Keeps the image read for the cell in m_jaquettes, so that ajusterJaquette can place it again
// without reading the file.
void CarteFilm::afficherJaquette(int i, const QString &chemin)
{
    m_jaquettes[size_t(i)] = LireImageCadre(chemin, m_disposition.zone(NomIndice("Cadre2", i)));
    ajusterJaquette(i);
}

void CarteFilm::ajusterJaquette(int i)
{
    PlacerPhoto(m_photos[size_t(i)], m_jaquettes[size_t(i)], m_pasPhoto, m_disposition.zone(NomIndice("Cadre2", i)));
}

// The tooltip of the photo label doubles as the store for the cover's path, so changing that
// tooltip changes what is reported here. Any index but 0 and 1 gives an empty path.
QString CarteFilm::PhotoStockee(int i) const { return i == 0 || i == 1 ? m_photos[size_t(i)]->toolTip() : QString(); }

bool CarteFilm::eventFilter(QObject *objet, QEvent *evenement)
{
    for (int i = 0; i < 2; ++i) {
        if (objet != m_photos[size_t(i)])
            continue;
        // The cast comes before the type is known; souris is read only once the type test on its
        // left has passed.
        auto *souris = static_cast<QMouseEvent *>(evenement);
        if (evenement->type() == QEvent::MouseButtonRelease && souris->button() == Qt::RightButton)
            emit photoFilmClicDroit(i, souris->globalPosition().toPoint());
        else if (evenement->type() == QEvent::MouseButtonDblClick && souris->button() == Qt::LeftButton)
            emit photoFilmDoubleClic(i);
    }
    // The event is never consumed: the base filter returns false, and the label still receives it.
    return QObject::eventFilter(objet, evenement);
}

void CarteFilm::VisuPhotoFilm_Click(int action, int k)
{
    // A cleared card has no film to write to: a cover row would be made for nothing.
    if (!filmAffiche() || k < 0 || k > 1)
        return;
    const ChampFiche champ = k == 0 ? ChampFiche::Photo1 : ChampFiche::Photo2;
    // ActionPhoto gets the write as a callback for the chosen cover's field. When it returns
    // false, the button's tag and the film's record in memory stay untouched.
    if (!ActionPhoto(action, m_photos[size_t(k)], m_jaquettes[size_t(k)], m_pasPhoto,
                     m_disposition.zone(NomIndice("Cadre2", k)),
                     [&](const QString &chemin) { return ecrire(champ, chemin); }))
        return;
    trouver<BoutonRuban>(NomIndice("RectoVersoFilm", k))->setTag(TrimVb(PhotoStockee(k)));
    const QString chemins[2] = {PhotoStockee(0), PhotoStockee(1)};
    majFilmCourant(m_numero, [&](Partage::FicheFilm &f) {
        f.Photo1 = chemins[0];
        f.Photo2 = chemins[1];
    });
}
