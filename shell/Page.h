#pragma once

#include "GestionSkins.h"

#include <QWidget>

class BoutonRuban;
class Panneau3D;
class Programme;

// One of the main window's fifteen pages. The shell reaches every page through these
// operations; what a page lacks is never asked of it (see FrmMain's page table).
class Page : public QWidget {
    Q_OBJECT
public:
    explicit Page(Programme &programme, QWidget *parent = nullptr);

    // The main panel that covers the page and carries the background.
    Panneau3D *fondCentre() const { return m_fondCentre; }

    // Sets every text of the page from the interface texts; only assigns texts.
    virtual void ChargerLib() {}
    // "FONT": the interface font; "COULEUR": the text colour. Anything else does nothing.
    virtual void ModifierFonts2(const QString &genre);
    // The page's two names for one operation: the background and the page colour.
    virtual void RechargerFond();
    void RechargerFond1() { RechargerFond(); }
    // Title strips take the main window's strip picture.
    virtual void modifierSkins() {}
    virtual void ChargerOnglets(int num) { Q_UNUSED(num); }
    // The page's sub-command entry (BoutonFC, BoutonPret, BoutonStat, BoutonIMP,
    // BoutonScan or BoutonMC): presses hidden button n.
    virtual void SousCommande(int n) { Q_UNUSED(n); }

    // The page area size in twips, from TailleZone (the screen's size when it is empty).
    struct TailleTwips {
        qint64 largeur = 0, hauteur = 0;
    };
    TailleTwips TaillePage() const;

protected:
    // Lays out the page's controls inside the main panel (resize).
    virtual void Disposer() {}
    // The reloads the shared flags ask for (show).
    virtual void Afficher() {}
    // Twips taken off the main panel's height (the catalogue and loans pages).
    virtual qint64 ReductionHauteur() const { return 0; }

    // What ChargerOnglets does on a page with tabs: style num's pictures into the
    // holders, then every tab shows "Normal" at rest, "Survol" when selected (pressed)
    // and "Down" under the pointer.
    void ChargerImagesOnglets(int num, const QList<BoutonRuban *> &onglets);

    // For a page whose show makes a web view: while the web engine does not run yet, a show
    // puts up a panel that says the page is coming and runs Afficher once the engine runs,
    // the window painting and answering meanwhile (DemarrerMoteurWebPuis).
    void AfficherApresMoteurWeb() { m_moteurWeb = true; }

    void showEvent(QShowEvent *evenement) override;
    void resizeEvent(QResizeEvent *evenement) override;

    Programme &m_programme;

private:
    void dimensionnerFond();
    void montrerAnnonce();
    void placerAnnonce();
    Panneau3D *m_fondCentre;
    bool m_moteurWeb = false, m_attendMoteur = false;
    Panneau3D *m_annonce = nullptr;          // "the page is coming", while the web engine starts
    GestionSkins::ImagesOnglet m_ongletTemp; // onglet_temp(0) to onglet_temp(2)
};
