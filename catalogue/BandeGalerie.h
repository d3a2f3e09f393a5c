#pragma once

#include "Galeries.h"
#include "PhotoCadre.h"

#include <QObject>

#include <optional>
#include <vector>

class QLabel;
class QScrollBar;

// A gallery strip of the catalogue page (the film's CadreGal, the artist's GalerieArtiste):
// a row of equal picture frames on a carrier panel, clipped by the strip's window and
// moved by a scroll bar along the frame's bottom when there are more than four. Each
// frame keeps its picture's path (its tooltip) and number; frame 0 always exists.
class BandeGalerie : public QObject {
    Q_OBJECT
public:
    // cadre: the captioned frame; fenetre: the clipping window inside it (SS3, SS4);
    // nomPhotos names the pictures ("PhotoGalerie(2)"), nomBarre the scroll bar.
    BandeGalerie(QWidget *cadre, QWidget *fenetre, const QString &nomPhotos, const QString &nomBarre);

    void DefinirPasPhoto(const QImage &image) { m_pasPhoto = image; }
    void DefinirNomAccessible(const QString &nom);

    // The catalogue and the film or artist whose gallery the strip shows; the actions
    // write there. A number of 0 (nothing on the card) makes every action do nothing.
    void DefinirProprietaire(const QString &catalogue, const CleGalerie &cle);
    const CleGalerie &proprietaire() const { return m_proprietaire; }

    // Action on frame k: 0 add, 1 change, 2 delete (after the question), 3 view.
    void VisuPhotoGal_Click(int action, int k);

    // Builds the strip of these rows (a frame for each, frame 0 empty with number 1 when
    // there is none), cell 0 at that place of the carrier.
    void Charger(const RectTw &cellule0, const std::vector<PhotoGalerie> &photos);
    // Cell 0 moves (the page was resized): every frame follows.
    void DefinirCellule0(const RectTw &cellule0);

    int nombre() const { return int(m_cadres.size()); }
    QString chemin(int k) const;
    std::optional<qint64> numero(int k) const;
    // The strip shows only the empty frame 0.
    bool vide() const { return m_cadres.size() == 1 && m_cadres.front().chemin.isEmpty(); }
    QLabel *photo(int k) const;
    QScrollBar *barre() const { return m_barre; }
    int decalage() const;

    // A frame at the end for the picture (the placeholder when it cannot be read).
    void Ajouter(const QString &chemin, qint64 numero);
    // Frame k takes the path and number; its picture changes only when the file is one.
    void Changer(int k, const QString &chemin, qint64 numero);
    // Frame 0 is emptied (placeholder, no path, no number); a later frame goes and the
    // ones after it move one place left.
    void Retirer(int k);
    // Sizes the carrier and the scroll bar to the number of frames.
    void Disposer();

signals:
    // The right button released over picture k, or over the strip outside its pictures.
    void clicDroit(int k, const QPoint &global);
    void clicDroitFond(const QPoint &global);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    struct Cadre {
        QLabel *photo = nullptr;
        QString chemin;
        std::optional<qint64> numero;
        ImageCadre image;
    };
    Cadre &nouveauCadre();
    void placer(int k);
    void nommer(int k);

    QWidget *m_cadre, *m_fenetre, *m_support;
    QScrollBar *m_barre;
    QString m_nomPhotos, m_nomAccessible;
    RectTw m_cellule0;
    DispositionGalerie m_disposition;
    std::vector<Cadre> m_cadres;
    QImage m_pasPhoto;
    QString m_catalogue;
    CleGalerie m_proprietaire;
};
