#pragma once

#include "DispositionCarte.h"
#include "EcrituresCarte.h"
#include "FicheArtiste.h"
#include "ImagesCatalogue.h"
#include "PhotoCadre.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QObject>

#include <array>

class BandeGalerie;
class BoutonRuban;
class Panneau3D;
class Programme;
class QLabel;
class QWidget;
class TableLibelles;

// The artist card: the tab strip PanelArtiste, the information panel InfoArtiste (birth
// date, birthplace, links, trailers, biography, observations) and the photo panel
// InfoPhotoArtiste (two photos and the gallery). Every control bears its name. A user's
// edit is written at once to the artist on the card, and only while the current list
// ("Liste"/"ListeIndex") is that artist's; filling the card writes nothing.
class CarteArtiste : public QObject {
    Q_OBJECT
public:
    CarteArtiste(Programme &programme, QWidget *fond);

    Panneau3D *PanelArtiste() const { return m_panelArtiste; }
    QWidget *InfoArtiste() const { return m_info; }
    QWidget *InfoPhotoArtiste() const { return m_photos; }
    BandeGalerie *Galerie() const { return m_galerie; }
    QLabel *Photo(int i) const { return m_photo[size_t(i)]; }
    // The artist on the card: code 1 actor, 2 director; 0 when none.
    int code() const { return m_code; }
    qint64 numero() const { return m_numero; }

    void ChargerLib(const TableLibelles &libelles);
    void ChargerOnglets(const ImagesOnglet &images);
    void DefinirPasPhoto(const QImage &image);
    QList<BoutonRuban *> Onglets() const { return {m_onglets[0], m_onglets[1]}; }
    void Disposer(const RectTw &panel, const RectTw &zone, const DispositionCarte &disposition);
    // The panel of the saved artist tab ("Settings"/"OngletA": 0 photos, else information).
    void Montrer(bool oui, int ongletA);

    // Fills the card from the artist's row; false (the card unchanged) when there is none.
    bool ChargerInfosActeurReal(int code, qint64 numero);
    // Builds the artist's gallery strip; rows whose drive is not ready are left out.
    void ChargerGalerieArtiste(qint64 numero, int code);
    void ActiverInfoArtiste();
    // Cleared and disabled: no artist on the card.
    void DesActiverInfoArtiste();

    // The tab click with its pressed state set first; records the tab in the settings.
    void OngletA_Click(int i);
    // Open link i; open trailer i; choose trailer i.
    void B_Actions_Click(int i);
    void B_AArtiste_Click(int i);
    void B_B_Click(int i);
    // The date picked in the calendar: shown and written.
    void DefinirDateNaissance(const QDate &date);
    // Artist photo k: 0 change, 1 delete (after the question), 3 view.
    void VisuPhoto_Click(int action, int k);

signals:
    // DNaiss was clicked: the calendar opens on that date (invalid: none).
    void dateDemandee(const QDate &date);
    void photoClicDroit(int i, const QPoint &global);
    void photoDoubleClic(int i);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    QWidget *ajouter(QWidget *w, const QString &nom);
    template <typename T> T *trouver(const QString &nom) const { return qobject_cast<T *>(m_parNom.value(nom)); }
    void connecterEdition();
    using Ecriture = EcrituresCarte::Ecriture;
    // A user's edit of a box: written (kept and written later when another program holds
    // the catalogue, see EcrituresCarte), then the buttons that follow it.
    void editer(QWidget *boite, ChampArtiste champ, const QString &texte);
    // Writes one field of the artist on the card now or not at all (a click); told when refused.
    bool ecrire(ChampArtiste champ, const QString &valeur);
    Ecriture ecriture(ChampArtiste champ, const QString &valeur) const;
    // The artist on the card, as the kept writes name it ("1-42"); empty when none.
    QString cible() const;
    // True while the current list is the one of the artist on the card.
    bool ecritureAutorisee() const;
    void afficherPhoto(int i, const QString &chemin);
    void ajusterPhoto(int i);
    RectTw cellule0Galerie(int lignes) const;
    void peindreOnglets();
    int ongletSauve() const;

    Programme &m_programme;
    int m_code = 0;
    qint64 m_numero = 0;
    EcrituresCarte *m_ecritures;
    Panneau3D *m_panelArtiste;
    std::array<BoutonRuban *, 2> m_onglets{};
    ImagesOnglet m_imagesOnglet;
    int m_ongletSurvole = -1;
    QWidget *m_info, *m_photos;
    std::array<QLabel *, 2> m_photo{};
    std::array<ImageCadre, 2> m_images;
    QImage m_pasPhoto;
    BandeGalerie *m_galerie = nullptr;
    DispositionCarte m_disposition;
    QHash<QString, QWidget *> m_parNom;
};
