#pragma once

#include "FenetreChoixMultiple.h"
#include "LiensFiche.h"

#include <vector>

// The audio-track chooser: a language of Pays (Liste) and a sound type of TSonore (Liste2)
// make a track of the chosen list (ListeSel); neither list loses an entry by a choice and
// a pair is never chosen twice. The chosen list starts from the film's tracks
// (ClesCourantes "language-type" pairs, else the captions of ListeCourante joined by
// "#"). "Ajouter" and "Modifier" write to the table of the list clicked last
// (ListeActive: 0 languages, 1 types). "Accepter" answers "language- type" pairs.
class FrmModifMultipleBis : public FenetreChoixMultiple {
    Q_OBJECT
public:
    explicit FrmModifMultipleBis(Programme &programme, QWidget *parent = nullptr);

    VueListe *Liste() const { return m_listes[0]; }
    VueListe *Liste2() const { return m_listes[1]; }
    int ListeActive() const { return m_listeActive; }
    // The key of a chosen item: "A- 3- 2".
    QString CleChoisie(int ligne) const;

    // k: 0 languages, 1 types.
    void Liste_Click(int k);
    void B_Ajouter_Click(int i) override;

protected:
    void disposer(QSize centre) override;
    VueListe *listeEcrite() const override { return m_listes[size_t(m_listeActive)]; }
    QString tableEcrite() const override;
    // The key from its third character: "3- 2".
    QString numeroRendu(const ElementListe &element) const override;

private:
    void ChargerListeResultat();
    // Adds the pair unless it is chosen already; the list is sorted after.
    void choisir(const PisteAudio &piste, const QString &texte);

    std::array<Panneau3D *, 2> m_titres{};
    std::array<VueListe *, 2> m_listes{};
    int m_listeActive = 0;
    // The pairs the chosen items stand for; an item's number is its place here.
    std::vector<PisteAudio> m_paires;
};
