#pragma once

#include "Page.h"
// Page 2 of the main window.
class Prets : public Page {
    Q_OBJECT
public:
    explicit Prets(Programme &programme, QWidget *parent = nullptr) : Page(programme, parent)
    {
        setObjectName(QStringLiteral("Prets"));
    }
    void ChargerLib() override {}
    void modifierSkins() override {}
    void BoutonPret(int n) { Q_UNUSED(n); }
    void SousCommande(int n) override { BoutonPret(n); }

protected:
    qint64 ReductionHauteur() const override { return 495; }
};
