#pragma once

#include "DispositionReparation.h"
#include "FichierBase.h"
#include "Pages.h"

#include <array>
#include <functional>

class Panneau3D;
class QCheckBox;
class QFrame;
namespace Tessaro {
class Pavonet;
}

// Page 6 of the main window: the repair of the catalogue, table by table, and the two file
// operations of the catalogue that the commands SAVE and OPEN call.
class Reparation : public PageReparation {
    Q_OBJECT
public:
    explicit Reparation(Programme &programme, QWidget *parent = nullptr);

    void ChargerLib() override;
    bool Restaurer() override;
    void Sauvegarder() override;

    // What a backup came to: the repair goes on after a copy made or declined, not after a failure.
    enum class IssueSauvegarde { Faite, Annulee, Echouee };
    IssueSauvegarde SauvegarderCatalogue();

    // "Valider": the file's own check, the question, the backup on yes, then the repair; a
    // damaged file is offered rebuilt instead.
    void Valider();
    // The ticked tables repaired, after the file's own check; then the file rebuilt.
    void ReparerDatabase();

    // Tests choose the file in place of the user: "" for a cancel.
    using ChoixFichier =
        std::function<QString(QWidget *parent, const QString &titre, const QString &filtre, bool enregistrer)>;
    void DefinirChoixFichier(ChoixFichier choix) { m_choixFichier = std::move(choix); }

    QCheckBox *selection(int index) const { return m_selections[size_t(index)]; }
    QCheckBox *toutSelectionner() const { return m_tout; }
    Tessaro::Pavonet *bouton() const { return m_bouton; }
    Panneau3D *commentaire() const { return m_commentaire; }
    bool occupee() const { return m_occupee; }

protected:
    void Disposer() override;

private:
    class Occupation;

    QString choisirFichier(const QString &titre, bool enregistrer);
    // The progress line, redrawn at once.
    void afficherCommentaire(const QString &texte);
    bool aucuneCase() const;
    // The file's own check (integrity_check), off the window thread.
    ExamenFichierBase examinerCatalogue();
    // True for a sound file; otherwise the user is told, and a damaged file is offered rebuilt.
    bool reparable(const ExamenFichierBase &examen);
    // The ticked tables repaired, then the file written anew.
    void reparer();
    // Row repair of the ticked boxes; the captions of the tables repaired.
    QStringList reparerTables();
    void reconstruireEndommage(const QString &raison);

    ModeleReparation m_modele;
    QFrame *m_panel;
    std::array<QCheckBox *, 18> m_selections{};
    Panneau3D *m_commentaire;
    QCheckBox *m_tout;
    Tessaro::Pavonet *m_bouton;
    ChoixFichier m_choixFichier;
    bool m_occupee = false;
};
