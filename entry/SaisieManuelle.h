#pragma once

#include "Page.h"
// Page 10 of the main window.
class SaisieManuelle : public Page {
    Q_OBJECT
public:
    explicit SaisieManuelle(Programme &programme, QWidget *parent = nullptr) : Page(programme, parent)
    {
        setObjectName(QStringLiteral("SaisieManuelle"));
    }
    void ChargerLib() override {}
};
