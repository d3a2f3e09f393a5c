#pragma once

#include "Page.h"

class QWebEngineView;

// Page 7 of the main window: the program's help, the pages of the folder "aide" in a web
// view. The view is made the first time the page shows and opens the start page then; the
// page the user reached stays when the user comes back.
class Aide : public Page {
    Q_OBJECT
public:
    explicit Aide(Programme &programme, QWidget *parent = nullptr);

    void ChargerLib() override;
    // Null until the page was first shown.
    QWebEngineView *WB() const { return m_wb; }
    // The start page: "aide/index.htm" of the program folder.
    QString PageDAccueil() const;

protected:
    void Disposer() override;
    void Afficher() override;

private:
    QWebEngineView *m_wb = nullptr;
};
