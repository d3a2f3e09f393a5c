#pragma once

#include "Page.h"
// Page 5 of the main window.
class Scanner : public Page {
    Q_OBJECT
public:
    explicit Scanner(Programme &programme, QWidget *parent = nullptr) : Page(programme, parent)
    {
        setObjectName(QStringLiteral("Scanner"));
    }
    void BoutonScan(int n) { Q_UNUSED(n); }
    void SousCommande(int n) override { BoutonScan(n); }
};
