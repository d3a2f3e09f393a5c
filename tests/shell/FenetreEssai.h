#pragma once

#include "CreationCommandes.h"
#include "DossierProgramme.h"
#include "FrmMain.h"
#include "Libelles.h"
#include "OutilsTest.h"
#include "Page.h"
#include "Pages.h"
#include "Partage.h"
#include "Programme.h"
#include "Questions.h"

#include <QList>

#include <memory>

// The main window of the tests, with pages that record what the main window hands them, for the tests of the window.
class PageEssai : public Page {
public:
    using Page::Page;
    void SousCommande(int n) override { recues << n; }
    QList<int> recues;
};

class CatalogueEssai : public PageCatalogue {
public:
    using PageCatalogue::PageCatalogue;
    void SousCommande(int n) override { recues << n; }
    void ChargerListeFrmMain() override { ++rechargements; }
    void Modifier_Click() override {}
    void Supprimer_Click() override {}
    void Modifier2_Click() override {}
    void Supprimer2_Click() override {}
    void VisuPhotoFilm_Click(int) override {}
    void VisuPhoto_Click(int) override {}
    void VisuPhotoGal_Click(int) override {}
    void VisuPhotoGalA_Click(int) override {}
    QList<int> recues;
    int rechargements = 0;
};

inline Page *FabriquePagesEssai(int n, Programme &programme, QWidget *parent)
{
    if (n == 0)
        return new CatalogueEssai(programme, parent);
    return new PageEssai(programme, parent);
}

// The program of a test: its folder seeded, an empty catalogue, the texts, fresh shared state.
inline std::unique_ptr<Programme> ProgrammeEssai(const EnvironnementTest &env)
{
    Partage::Reinitialiser();
    const DossierProgramme dossier(env.dossierProgramme());
    if (!dossier.amorcer(DossierLivreTest()) ||
        CopierCatalogueVide(dossier.fichier(QStringLiteral("Video.ctg"))).isEmpty())
        return nullptr;
    DeclarationLibelles::ChargerLibelles(dossier);
    return std::make_unique<Programme>(dossier,
                                       std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
}

// A main window on those pages (or on the pages fabrique makes), loaded; null when the load
// ends the program.
inline std::unique_ptr<FrmMain> ChargerFenetreEssai(Programme &programme,
                                                    const FrmMain::FabriquePage &fabrique = FabriquePagesEssai)
{
    auto f = std::make_unique<FrmMain>(programme, fabrique);
    mMain::InstallerQuestion(programme, f.get(), [] {});
    ListesApparence listes;
    listes.NomsFonds = {QStringLiteral("Fond")};
    listes.NomsOnglets = {QStringLiteral("Onglet")};
    listes.Langues = {QStringLiteral("English"), QStringLiteral("Français")};
    if (!f->Charger(listes))
        return nullptr;
    return f;
}
