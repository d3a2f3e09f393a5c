#pragma once

#include "Page.h"
// Page 3 of the main window.
class Statistiques : public Page {
    Q_OBJECT
public:
    explicit Statistiques(Programme &programme, QWidget *parent = nullptr) : Page(programme, parent)
    {
        setObjectName(QStringLiteral("Statistiques"));
    }
    void ChargerLib() override {}
    void BoutonStat(int n) { Q_UNUSED(n); }
    void SousCommande(int n) override { BoutonStat(n); }
};
