#pragma once

#include "FenetreChoix.h"

// The multiple-choice chooser: the entries of TableModif not chosen (Liste) and the chosen
// ones (ListeSel), moved between them by ">>" and "<<". The chosen list starts from the
// field's current entries (ClesCourantes in caption order, else the names of
// ListeCourante), keeps their order until the first ">>" and is sorted from then on.
// "Accepter" answers the chosen numbers and names in list order.
class FrmModifMultiple : public FenetreChoix {
    Q_OBJECT
public:
    explicit FrmModifMultiple(Programme &programme, QWidget *parent = nullptr);

    VueListe *Liste() const { return m_liste; }
    VueListe *ListeSel() const { return m_listeSel; }
    // 0 "<<", 1 ">>".
    Tessaro::Pavonet *B_Ajouter(int i) const { return m_deplacer[size_t(i)]; }
    void Liste_Click();
    void ListeSel_Click();
    void B_Ajouter_Click(int i);
    void Accepter() override;

protected:
    void disposer(QSize centre) override;
    VueListe *listeEcrite() const override { return m_liste; }
    QString tableEcrite() const override { return m_table; }

private:
    void ChargerListe(const QString &table);

    QString m_table;
    Panneau3D *m_titre, *m_titreSel;
    VueListe *m_liste, *m_listeSel;
    std::array<Tessaro::Pavonet *, 2> m_deplacer{};
};
