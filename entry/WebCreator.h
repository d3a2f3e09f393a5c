#pragma once

#include "Page.h"
// Page 13 of the main window.
class WebCreator : public Page {
    Q_OBJECT
public:
    explicit WebCreator(Programme &programme, QWidget *parent = nullptr) : Page(programme, parent)
    {
        setObjectName(QStringLiteral("WebCreator"));
    }
    void ChargerLib() override {}
    void ChargerOnglets(int num) override { Q_UNUSED(num); }
};
