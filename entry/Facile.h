#pragma once

#include "Page.h"
// Page 14 of the main window.
class Facile : public Page {
    Q_OBJECT
public:
    explicit Facile(Programme &programme, QWidget *parent = nullptr) : Page(programme, parent)
    {
        setObjectName(QStringLiteral("Facile"));
    }
    void ChargerLib() override {}
};
