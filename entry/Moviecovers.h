#pragma once

#include "Page.h"
// Page 12 of the main window.
class Moviecovers : public Page {
    Q_OBJECT
public:
    explicit Moviecovers(Programme &programme, QWidget *parent = nullptr) : Page(programme, parent)
    {
        setObjectName(QStringLiteral("Moviecovers"));
    }
    void ChargerLib() override {}
    void modifierSkins() override {}
    void BoutonMC(int n) { Q_UNUSED(n); }
    void SousCommande(int n) override { BoutonMC(n); }
};
