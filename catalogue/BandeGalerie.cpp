/*
 * Runs a horizontal strip of picture frames, keeping the labels on screen in step with the picture
 * rows of a catalogue. Each frame pairs a label with a path, a number and a loaded image; the
 * labels sit on a carrier that the scroll bar slides behind the clipping window. Changes in the
 * number of frames or in cell 0 go through Disposer, which recomputes the layout, places every
 * frame and then sets the bar and the carrier. Right clicks leave as signals, and
 * VisuPhotoGal_Click carries out an action, writing to the catalogue before it touches the strip.
 */
#include "BandeGalerie.h"

#include "AjustementPhoto.h"
#include "Base.h"
#include "DispositionCarte.h"
#include "FichiersEtLiens.h"
#include "Questions.h"
#include "Vb.h"

#include <QFileInfo>

#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>

BandeGalerie::BandeGalerie(QWidget *cadre, QWidget *fenetre, const QString &nomPhotos, const QString &nomBarre)
    : QObject(cadre), m_cadre(cadre), m_fenetre(fenetre), m_support(new QWidget(fenetre)),
      m_barre(new QScrollBar(Qt::Horizontal, cadre)), m_nomPhotos(nomPhotos)
{
    m_support->setObjectName(fenetre->objectName() + QStringLiteral("_support"));
    m_barre->setObjectName(nomBarre);
    m_barre->setRange(0, 0);
    m_barre->setPageStep(1);
    m_barre->hide();
    // The lambda reads m_cellule0 at each move, so scrolling follows the current cell 0 and not
    // the one known at construction.
    connect(m_barre, &QScrollBar::valueChanged, this,
            [this](int valeur) { m_support->move(PixelsDepuisTwips(DecalageGalerie(m_cellule0, valeur)), 0); });
    // The labels are not in this list: each gets the filter in nouveauCadre, when it is made.
    for (QWidget *w : {m_cadre, m_fenetre, m_support})
        w->installEventFilter(this);
}

void BandeGalerie::DefinirNomAccessible(const QString &nom)
{
    m_nomAccessible = nom;
    m_barre->setAccessibleName(nom);
    for (int k = 0; k < nombre(); ++k)
        nommer(k);
}

// The object name counts from 0 and the spoken name from 1: frame 2 of "PhotoGalerie" is
// "PhotoGalerie(2)" but is announced with a 3. The description is the path, so this runs again
// whenever a frame's path changes.
void BandeGalerie::nommer(int k)
{
    QLabel *p = m_cadres[size_t(k)].photo;
    p->setObjectName(QStringLiteral("%1(%2)").arg(m_nomPhotos).arg(k));
    p->setAccessibleName(QStringLiteral("%1 %2").arg(m_nomAccessible).arg(k + 1));
    p->setAccessibleDescription(m_cadres[size_t(k)].chemin);
}

// The reference returned holds only until the next frame is added or removed, since the vector may
// then move its elements.
BandeGalerie::Cadre &BandeGalerie::nouveauCadre()
{
    Cadre c;
    c.photo = new QLabel(m_support);
    c.photo->setScaledContents(true);
    c.photo->installEventFilter(this);
    m_cadres.push_back(c);
    // Naming reads the frame back from m_cadres, so it must come after the push.
    nommer(nombre() - 1);
    return m_cadres.back();
}

QString BandeGalerie::chemin(int k) const { return k >= 0 && k < nombre() ? m_cadres[size_t(k)].chemin : QString(); }

std::optional<qint64> BandeGalerie::numero(int k) const
{
    return k >= 0 && k < nombre() ? m_cadres[size_t(k)].numero : std::nullopt;
}

QLabel *BandeGalerie::photo(int k) const { return k >= 0 && k < nombre() ? m_cadres[size_t(k)].photo : nullptr; }

int BandeGalerie::decalage() const { return m_support->x(); }

void BandeGalerie::Charger(const RectTw &cellule0, const std::vector<PhotoGalerie> &photos)
{
    m_cellule0 = cellule0;
    // Built unseen: the pictures appear together once placed.
    m_fenetre->setUpdatesEnabled(false);
    // Frame 0 keeps its label from one load to the next. The others are hidden at once because
    // deleteLater only frees them when control is back in the event loop, which also spares a
    // label whose own click led here.
    while (m_cadres.size() > 1) {
        m_cadres.back().photo->deleteLater();
        m_cadres.back().photo->hide();
        m_cadres.pop_back();
    }
    if (m_cadres.empty())
        nouveauCadre();
    m_barre->setRange(0, 0);
    m_barre->setValue(0);
    Cadre &premier = m_cadres.front();
    premier.chemin.clear();
    // These values stand only when there are no rows; otherwise the first row overwrites them in
    // the loop.
    premier.numero = 1;
    premier.image = ImageCadre();
    for (size_t i = 0; i < photos.size(); ++i) {
        Cadre &c = i == 0 ? m_cadres.front() : nouveauCadre();
        c.chemin = photos[i].chemin;
        c.numero = photos[i].numero;
        c.image = LireImageCadre(c.chemin, cellule0);
    }
    Disposer();
    m_fenetre->setUpdatesEnabled(true);
}

void BandeGalerie::DefinirCellule0(const RectTw &cellule0)
{
    m_cellule0 = cellule0;
    Disposer();
}

// Needs m_disposition to hold a cell for k. Changer and the emptying of frame 0 can call it alone
// because the number of frames, and so the cells, stay the same.
void BandeGalerie::placer(int k)
{
    Cadre &c = m_cadres[size_t(k)];
    c.photo->setToolTip(c.chemin);
    nommer(k);
    PlacerPhoto(c.photo, c.image, m_pasPhoto, m_disposition.cellules[size_t(k)]);
}

void BandeGalerie::Ajouter(const QString &chemin, qint64 numero)
{
    Cadre &c = nouveauCadre();
    c.chemin = chemin;
    c.numero = numero;
    c.image = LireImageCadre(chemin, m_cellule0);
    Disposer();
}

void BandeGalerie::Changer(int k, const QString &chemin, qint64 numero)
{
    if (k < 0 || k >= nombre())
        return;
    Cadre &c = m_cadres[size_t(k)];
    c.chemin = chemin;
    c.numero = numero;
    const ImageCadre lue = LireImageCadre(chemin, m_cellule0);
    // An unreadable file leaves the old image showing under the new path and number.
    if (!lue.pasPhoto)
        c.image = lue;
    placer(k);
}

void BandeGalerie::Retirer(int k)
{
    if (k < 0 || k >= nombre())
        return;
    // Later frames do not close up here: emptying frame 0 of three leaves three frames, the first
    // one blank.
    if (k == 0) {
        Cadre &c = m_cadres.front();
        c.chemin.clear();
        c.numero.reset();
        c.image = ImageCadre();
        placer(0);
        return;
    }
    // The contents shift while the labels stay put, so only the last label is destroyed. Removing
    // frame 1 of four copies 2 into 1 and 3 into 2, then drops label 3.
    for (size_t i = size_t(k); i + 1 < m_cadres.size(); ++i) {
        m_cadres[i].chemin = m_cadres[i + 1].chemin;
        m_cadres[i].numero = m_cadres[i + 1].numero;
        m_cadres[i].image = m_cadres[i + 1].image;
    }
    m_cadres.back().photo->hide();
    m_cadres.back().photo->deleteLater();
    m_cadres.pop_back();
    Disposer();
}

void BandeGalerie::Disposer()
{
    const qint64 visible = TwipsDepuisPixels(m_fenetre->width());
    // The layout comes first, as placer reads its cells.
    m_disposition = DisposerGalerie(m_cellule0, nombre(), visible);
    for (int k = 0; k < nombre(); ++k)
        placer(k);
    const int hauteurBarre = m_barre->sizeHint().height();
    m_barre->setGeometry(0, m_cadre->height() - hauteurBarre, m_cadre->width(), hauteurBarre);
    // Lowering the maximum also pulls the bar's value back into range, so the carrier must be
    // placed after this line; otherwise it could stay scrolled past the last frame.
    m_barre->setMaximum(m_disposition.maximum);
    m_barre->setVisible(m_disposition.barre);
    m_support->setGeometry(PixelsDepuisTwips(DecalageGalerie(m_cellule0, m_barre->value())), 0,
                           PixelsDepuisTwips(m_disposition.largeurSupport), m_fenetre->height());
    m_barre->raise();
}

// Only the release of the right button is consumed; everything else goes on to its widget.
bool BandeGalerie::eventFilter(QObject *objet, QEvent *evenement)
{
    if (evenement->type() != QEvent::MouseButtonRelease ||
        static_cast<QMouseEvent *>(evenement)->button() != Qt::RightButton)
        return QObject::eventFilter(objet, evenement);
    const QPoint global = static_cast<QMouseEvent *>(evenement)->globalPosition().toPoint();
    for (int k = 0; k < nombre(); ++k)
        if (objet == m_cadres[size_t(k)].photo) {
            // Returning straight after the signal matters: a receiver may remove frames, and the
            // loop must not go on over a changed list.
            emit clicDroit(k, global);
            return true;
        }
    if (objet == m_cadre || objet == m_fenetre || objet == m_support) {
        emit clicDroitFond(global);
        return true;
    }
    return QObject::eventFilter(objet, evenement);
}

void BandeGalerie::DefinirProprietaire(const QString &catalogue, const CleGalerie &cle)
{
    m_catalogue = catalogue;
    m_proprietaire = cle;
}

void BandeGalerie::VisuPhotoGal_Click(int action, int k)
{
    if (m_proprietaire.numero <= 0 || k < 0 || k >= nombre())
        return;
    if (action == 3) {
        if (!TrimVb(chemin(k)).isEmpty())
            OuvrirFichierOuLien(chemin(k));
        return;
    }
    if (action == 2) {
        if (!mMain::DemanderConfirmation(QStringLiteral("Voulez-vous vraiment supprimer cette photo ?")))
            return;
        // A frame without a number has no row.
        if (const std::optional<qint64> n = numero(k)) {
            Base base = Base::ouvrir(m_catalogue);
            // A failed delete returns before Retirer, so the frame stays as long as its row does.
            if (!SupprimerPhoto(base, m_proprietaire, *n)) {
                mMain::Informer(QStringLiteral("La photo n'a pas pu être supprimée du catalogue.\n") +
                                base.derniereErreur());
                return;
            }
        }
        Retirer(k);
        return;
    }
    if (action != 0 && action != 1)
        return;
    const QString choisi = ChoisirFichier(m_cadre->window(), FiltresImages(), TrimVb(chemin(k)));
    // An empty choice, or a path that is not an existing file, ends the action with nothing
    // changed.
    if (TrimVb(choisi).isEmpty() || !QFileInfo(choisi).isFile())
        return;
    if (CheminTropLong(choisi)) {
        mMain::Informer(kMessageCheminTropLong);
        return;
    }
    if (!ImageLisible(choisi)) {
        mMain::Informer(MessagePasUneImage(choisi));
        return;
    }
    Base base = Base::ouvrir(m_catalogue);
    qint64 n = 0;
    if (action == 0) {
        n = ProchainNumero(base, m_proprietaire);
    } else {
        // An emptied frame takes its index, unless a picture already bears it.
        n = numero(k).value_or(k);
        // For example, frame 0 once emptied tries number 0; if a row already has it, the next
        // number is used. A frame that still has its number keeps it, so its own picture is
        // replaced.
        if (!numero(k) && NumeroPris(base, m_proprietaire, n))
            n = ProchainNumero(base, m_proprietaire);
    }
    QString erreur;
    // The strip is updated only after this write succeeds.
    if (!EcrirePhoto(base, m_proprietaire, n, choisi, &erreur)) {
        mMain::Informer(QStringLiteral("La photo n'a pas pu être enregistrée dans le catalogue.\n") + erreur);
        return;
    }
    base.fermer();
    // An add into a strip that shows only its empty frame fills that frame.
    if (action == 1 || vide())
        Changer(action == 1 ? k : 0, choisi, n);
    else
        Ajouter(choisi, n);
}
