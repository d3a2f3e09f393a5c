#pragma once

#include "DispositionImpression.h"
#include "Emplacement.h"
#include "Page.h"

#include <QHash>

#include <array>

class BoutonRuban;
class CataloguePapier;
class DesignerJaquettes;
class EtiquettesK7;
class Panneau3D;
class SousPageCouleurs;
class SousPageListe;
class SousPageMarges;
class SousPagePapier;
struct ZonePlacee;

// Page 4 of the main window: five sub-pages, one shown at a time (paper catalogue, cover
// designer, film list, printer offsets, colours and fonts), chosen by the commands "I:0"
// to "I:4". The last one shown comes back at the next start ("Settings"/"Impression").
class Impression : public Page {
    Q_OBJECT
public:
    static constexpr int kAucuneSousPage = 99;

    explicit Impression(Programme &programme, QWidget *parent = nullptr);

    void ChargerLib() override;
    void RechargerFond() override;
    void modifierSkins() override;
    // Lays the page out, opens sub-page n, lays it out again.
    void BoutonIMP(int n);
    void SousCommande(int n) override { BoutonIMP(n); }

    // The shown sub-page, kAucuneSousPage before the first.
    int SousPageCourante() const { return m_courante; }
    // A named control's place in its container after the last layout (twips).
    Emplacement Place(const QString &nom) const { return m_places.value(nom); }
    QWidget *Frames(int n) const;
    SousPagePapier *Papier() const { return m_papier; }
    SousPageMarges *Marges() const { return m_marges; }
    DesignerJaquettes *Jaquettes() const { return m_jaquettes; }
    EtiquettesK7 *EtiquettesCassette() const { return m_k7; }
    SousPageCouleurs *Couleurs() const { return m_couleurs; }
    SousPageListe *Liste() const { return m_liste; }

    // The DVD/VHS choice of the designer: 0 DVD, 1 VHS.
    void DvdVhs_Click(int index);
    bool Vhs() const { return m_vhs; }
    // Fills the designer's film-title list with every title of the catalogue.
    void ChargerListeF();
    // Applies the covers' colours and fonts ("ConfigImp") to every mock-up.
    void ParametrerCouleurJaquette();

protected:
    void Disposer() override;
    void Afficher() override;
    qint64 ReductionHauteur() const override;

private:
    void creerDesigner();
    void creerListeFilms();
    void creerCouleurs();

    // The sub-page switch (the click of hidden button n of Impr).
    void Impr_Click(int n);
    // The designer's mock-up for the stored reference.
    void PreparerMaquette();
    void appliquer();
    void appliquerVisibilite(const QStringList &montrer, const QStringList &cacher);
    qint64 largeurEcran() const;
    EntreesDisposition entrees() const;

    // Set-up the other sub-pages add to: the film title list, the film list's columns, the
    // designer's toggles, the colour and font lists, the cassette label lines, the covers'
    // colours and fonts, the designer's part of the show, the print.
    void RemplirListeFilms();
    void InitialiserListeImpression();
    void InitialiserDesigner();
    void InitialiserCouleurs();
    void InitialiserLignesEtiquette();
    void PreparerDesigner();
    void PreparerEtiquettesK7();
    void AfficherMaquettes();
    void Imprimer();
    // One area of a print, rendered from its mock-up at that resolution.
    QImage RendreZone(const ZonePlacee &zone, int ppp);

    const CataloguePapier &m_catalogue;
    Emplacements m_places;
    QHash<QString, QWidget *> m_controles;
    std::array<QWidget *, 5> m_frames{};
    std::array<BoutonRuban *, 5> m_impr{};
    BoutonRuban *m_impr2 = nullptr;
    SousPagePapier *m_papier;
    SousPageMarges *m_marges = nullptr;
    DesignerJaquettes *m_jaquettes = nullptr;
    EtiquettesK7 *m_k7 = nullptr;
    SousPageCouleurs *m_couleurs = nullptr;
    SousPageListe *m_liste = nullptr;
    int m_courante = kAucuneSousPage;
    bool m_vhs = false;
    bool m_montree = false; // shown at least once: the film titles may be read
};
