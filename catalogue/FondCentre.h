#pragma once

#include "Pages.h"
// Page 0 of the main window.
class FondCentre : public PageCatalogue {
    Q_OBJECT
public:
    explicit FondCentre(Programme &programme, QWidget *parent = nullptr) : PageCatalogue(programme, parent)
    {
        setObjectName(QStringLiteral("video"));
    }
    void ChargerLib() override {}
    void modifierSkins() override {}
    void ChargerOnglets(int num) override { Q_UNUSED(num); }
    void BoutonFC(int n) { Q_UNUSED(n); }
    void SousCommande(int n) override { BoutonFC(n); }
    void ChargerListeFrmMain() override {}
    void Modifier_Click() override {}
    void Supprimer_Click() override {}
    void Modifier2_Click() override {}
    void Supprimer2_Click() override {}
    void VisuPhotoFilm_Click(int) override {}
    void VisuPhoto_Click(int) override {}
    void VisuPhotoGal_Click(int) override {}
    void VisuPhotoGalA_Click(int) override {}

protected:
    qint64 ReductionHauteur() const override { return 495; }
};
