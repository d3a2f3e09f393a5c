#pragma once

#include "FenetreChoix.h"
#include "ListesCatalogue.h"

// What the two choosers with a list of chosen items share: ListeSel under its title
// Titre(2), the buttons B_Ajouter(0) "<<" and B_Ajouter(1) ">>" between the lists, their
// states on each click, and "Accepter", which answers the chosen items in list order.
class FenetreChoixMultiple : public FenetreChoix {
    Q_OBJECT
public:
    VueListe *ListeSel() const { return m_listeSel; }
    // 0 "<<", 1 ">>".
    Tessaro::Pavonet *B_Ajouter(int i) const { return m_deplacer[size_t(i)]; }
    void ListeSel_Click();
    virtual void B_Ajouter_Click(int i) = 0;
    void Accepter() override;

protected:
    FenetreChoixMultiple(Programme &programme, const QString &nom, qint64 largeurTw, qint64 hauteurTw, QWidget *parent);

    // A click on an entry of a table's list: ">>" may take it, its name goes to the input.
    void choisirDansTable(const ElementListe &element);
    // From the first ">>" on, the chosen list is in French order.
    void trierChoisis();
    // The two buttons, one above the other, around the middle of the lists.
    void placerDeplacements(int x, int milieuY, int largeur);
    // What "Accepter" answers for a chosen item.
    virtual QString numeroRendu(const ElementListe &element) const = 0;

    Panneau3D *m_titreSel;
    VueListe *m_listeSel;
    std::array<Tessaro::Pavonet *, 2> m_deplacer{};
};
