#pragma once

#include "Page.h"
// Page 4 of the main window.
class Impression : public Page {
    Q_OBJECT
public:
    explicit Impression(Programme &programme, QWidget *parent = nullptr) : Page(programme, parent)
    {
        setObjectName(QStringLiteral("Impression"));
    }
    void ChargerLib() override {}
    void modifierSkins() override {}
    void BoutonIMP(int n) { Q_UNUSED(n); }
    void SousCommande(int n) override { BoutonIMP(n); }
};
