#pragma once

#include "Pages.h"
// Page 6 of the main window.
class Reparation : public PageReparation {
    Q_OBJECT
public:
    explicit Reparation(Programme &programme, QWidget *parent = nullptr) : PageReparation(programme, parent)
    {
        setObjectName(QStringLiteral("Reparation"));
    }
    void ChargerLib() override {}
    bool Restaurer() override { return false; }
    void Sauvegarder() override {}
};
