#pragma once

#include "Page.h"
// Page 7 of the main window.
class Aide : public Page {
    Q_OBJECT
public:
    explicit Aide(Programme &programme, QWidget *parent = nullptr) : Page(programme, parent)
    {
        setObjectName(QStringLiteral("Aide"));
    }
};
