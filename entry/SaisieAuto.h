#pragma once

#include "Page.h"
// Page 11 of the main window.
class SaisieAuto : public Page {
    Q_OBJECT
public:
    explicit SaisieAuto(Programme &programme, QWidget *parent = nullptr) : Page(programme, parent)
    {
        setObjectName(QStringLiteral("SaisieAuto"));
    }
    void ChargerLib() override {}
    void modifierSkins() override {}
};
