#pragma once

#include "Pages.h"

#include "PagesEnParties.h"

#include <memory>
#include <optional>

class Panneau3D;
class QLabel;
class QProgressBar;
class QWebEngineView;
class RapportAPart;
namespace Tessaro {
class Pavonet;
}

// Page 9 of the main window: the whole catalogue as one HTML page, in the look of the
// chosen template, shown in a web view. Made at the page's first show and by "GENERWEB".
class EditWeb : public PageEditWeb {
    Q_OBJECT
public:
    explicit EditWeb(Programme &programme, QWidget *parent = nullptr);

    void ChargerLib() override;
    void RechargerFond() override;
    // Makes the page again from the current template, away from the window, and shows it.
    // Does nothing while a generation runs: none starts inside another. "GENERWEB" and
    // "INTERFACEWEB2" stay disabled until it ends; "Annuler" on the loading panel stops it.
    void ChargerTemplate() override;

    // Null until the page was first shown or first made.
    QWebEngineView *WB() const { return m_wb; }
    bool GenerationEnCours() const;

    // The template to use: the shared name when it is one of the folder's templates, else "01".
    static QString ModeleAUtiliser();

protected:
    void Disposer() override;
    void Afficher() override;
    qint64 ReductionHauteur() const override;

private:
    struct Generation;

    void creerVue();
    // Starts writing the page away from the window; conclure() shows it or says why not.
    void GenererPageWeb();
    void conclure();
    // The page written, cut as decoupage says, handed to the view.
    void montrerPage(const DecoupagePage &decoupage);
    void activerCommandes(bool actives);

    Panneau3D *m_chargement;
    Panneau3D *m_fond3;
    QLabel *m_l2;
    QProgressBar *m_pb;
    Tessaro::Pavonet *m_annuler;
    QWebEngineView *m_wb = nullptr;
    RapportAPart *m_generation;
    std::shared_ptr<Generation> m_enCours;    // the generation running
    std::optional<DecoupagePage> m_decoupage; // of the page on view
    bool m_pageFaite = false;                 // a page was made since the start
    bool m_generationDemandee = false;
    bool m_aRefaire = false; // a page asked for was stopped when the user left: made at the next show
};
