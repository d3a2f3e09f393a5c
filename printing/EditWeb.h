#pragma once

#include "Pages.h"

struct DecoupagePage;
class Panneau3D;
class QLabel;
class QProgressBar;
class QWebEngineView;

// Page 9 of the main window: the whole catalogue as one HTML page, in the look of the
// chosen template, shown in a web view. Made at the page's first show and by "GENERWEB".
class EditWeb : public PageEditWeb {
    Q_OBJECT
public:
    explicit EditWeb(Programme &programme, QWidget *parent = nullptr);

    void ChargerLib() override;
    void RechargerFond() override;
    // Makes the page again from the current template and shows it. Does nothing while a
    // generation runs: none starts inside another.
    void ChargerTemplate() override;

    // Null until the page was first shown or first made.
    QWebEngineView *WB() const { return m_wb; }
    bool GenerationEnCours() const { return m_enCours; }

    // The template to use: the shared name when it is one of the folder's templates, else "01".
    static QString ModeleAUtiliser();

protected:
    void Disposer() override;
    void Afficher() override;
    qint64 ReductionHauteur() const override;

private:
    void creerVue();
    // Writes the page and says where it can be cut for the view; false (the user told
    // why) when it could not be made.
    bool GenererPageWeb(DecoupagePage &decoupage);
    void activerCommandes(bool actives);

    Panneau3D *m_chargement;
    Panneau3D *m_fond3;
    QLabel *m_l2;
    QProgressBar *m_pb;
    QWebEngineView *m_wb = nullptr;
    bool m_enCours = false;
    bool m_pageFaite = false; // a page was made since the start
    bool m_generationDemandee = false;
};
