#pragma once

#include "DispositionCarte.h"
#include "ImagesCatalogue.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <array>

class BoutonRuban;
class Panneau3D;
class QWidget;
class TableLibelles;

// The artist card's regions, laid out and kept cleared: the tab strip PanelArtiste, the
// information panel InfoArtiste and the photo panel InfoPhotoArtiste. Their loading and
// editing plug onto the controls found by their names.
class CarteArtiste : public QObject {
    Q_OBJECT
public:
    explicit CarteArtiste(QWidget *fond);

    Panneau3D *PanelArtiste() const { return m_panelArtiste; }
    QWidget *InfoArtiste() const { return m_info; }
    QWidget *InfoPhotoArtiste() const { return m_photos; }

    void ChargerLib(const TableLibelles &libelles);
    void ChargerOnglets(const ImagesOnglet &images);
    QList<BoutonRuban *> Onglets() const { return {m_onglets[0], m_onglets[1]}; }
    void Disposer(const RectTw &panel, const RectTw &zone, const DispositionCarte &disposition);
    // The panel of the saved artist tab ("Settings"/"OngletA": 0 photos, else information).
    void Montrer(bool oui, int ongletA);
    // Cleared and disabled: no artist on the card.
    void DesActiverInfoArtiste();

private:
    QWidget *ajouter(QWidget *w, const QString &nom);

    Panneau3D *m_panelArtiste;
    std::array<BoutonRuban *, 2> m_onglets{};
    QWidget *m_info, *m_photos;
    QHash<QString, QWidget *> m_parNom;
};
