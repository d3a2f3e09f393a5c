#pragma once

#include "FenetreChoix.h"

// The single-choice chooser: one entry of the table TableModif, preselected from the
// field's current entry (ClesCourantes, else its caption ValeurCourante, else the first).
// "Accepter" answers the selected entry's number with the typed text as the caption; an
// empty input answers no entry.
class FrmModif : public FenetreChoix {
    Q_OBJECT
public:
    explicit FrmModif(Programme &programme, QWidget *parent = nullptr);

    VueListe *Liste() const { return m_liste; }
    void ChargerListe(const QString &table);
    void Liste_Click();
    void Accepter() override;

protected:
    void disposer(QSize centre) override;
    VueListe *listeEcrite() const override { return m_liste; }
    QString tableEcrite() const override { return m_table; }

private:
    QString m_table;
    Panneau3D *m_titre;
    VueListe *m_liste;
};
