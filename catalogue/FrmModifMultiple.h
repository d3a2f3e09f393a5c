#pragma once

#include "FenetreChoixMultiple.h"

// The multiple-choice chooser: the entries of TableModif not chosen (Liste) and the chosen
// ones (ListeSel), moved between them by ">>" and "<<". The chosen list starts from the
// field's current entries (ClesCourantes in caption order, else the names of
// ListeCourante), keeps their order until the first ">>" and is sorted from then on.
// "Accepter" answers the chosen numbers and names in list order.
class FrmModifMultiple : public FenetreChoixMultiple {
    Q_OBJECT
public:
    explicit FrmModifMultiple(Programme &programme, QWidget *parent = nullptr);

    VueListe *Liste() const { return m_liste; }
    void Liste_Click();
    void B_Ajouter_Click(int i) override;

protected:
    void disposer(QSize centre) override;
    VueListe *listeEcrite() const override { return m_liste; }
    QString tableEcrite() const override { return m_table; }
    QString numeroRendu(const ElementListe &element) const override { return QString::number(element.numero); }

private:
    void ChargerListe(const QString &table);

    QString m_table;
    Panneau3D *m_titre;
    VueListe *m_liste;
};
