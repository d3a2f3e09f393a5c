#pragma once

#include "Pages.h"
// Page 9 of the main window.
class EditWeb : public PageEditWeb {
    Q_OBJECT
public:
    explicit EditWeb(Programme &programme, QWidget *parent = nullptr) : PageEditWeb(programme, parent)
    {
        setObjectName(QStringLiteral("EditWeb"));
    }
    void ChargerLib() override {}
    void ChargerTemplate() override {}
};
