#pragma once

#include "Page.h"
// Page 8 of the main window.
class BaseAmis : public Page {
    Q_OBJECT
public:
    explicit BaseAmis(Programme &programme, QWidget *parent = nullptr) : Page(programme, parent)
    {
        setObjectName(QStringLiteral("BaseAmis"));
    }
    void ChargerLib() override {}
    void modifierSkins() override {}
};
