#pragma once

#include "FenetreHabillee.h"
#include "FichiersCatalogue.h"

#include <QTimer>

#include <functional>

class DossierProgramme;
class QLabel;
class QProgressBar;
class QThread;
class Reglages;
namespace Tessaro {
class Pavonet;
}

// The wait of a catalogue rebuild: what it is doing, how far it is, and "Annuler". The rebuild
// runs on a thread this window owns, started when the window shows and joined before the
// window goes, so the window keeps painting and answering. It ends accepted with the rebuilt
// catalogue, or rejected after a failure (erreur) or a cancel: the damaged catalogue is then
// untouched and nothing is left of the rebuild. An accepted window leaves the rebuilt file to
// its caller.
class FrmReconstruction : public FenetreHabillee {
    Q_OBJECT
public:
    FrmReconstruction(const DossierProgramme &dossier, const Reglages &reglages, QWidget *parent = nullptr);
    ~FrmReconstruction() override;

    const General::CatalogueRecupere &resultat() const { return m_resultat; }
    QString erreur() const { return m_erreur; }
    bool annulee() const { return m_suivi.annulee.load(); }

    // "Annuler", Escape and the close button: the rebuild stops at its next row, and the
    // window closes once it has.
    void reject() override;

    QProgressBar *progression() const { return m_progression; }

    // Tests act on the window as it shows, the rebuild just started. Empty: none.
    static void DefinirObservateur(std::function<void(FrmReconstruction &)> observateur);

protected:
    void showEvent(QShowEvent *evenement) override;

private:
    void suivre();
    void terminer();

    const DossierProgramme &m_dossier;
    QLabel *m_etat;
    QProgressBar *m_progression;
    Tessaro::Pavonet *m_annuler;
    QTimer m_minuterie;
    SuiviRecuperation m_suivi;
    QThread *m_fil = nullptr;
    bool m_termine = false;
    bool m_verification = false; // the rows are in: the text says the file is being checked
    General::CatalogueRecupere m_resultat;
    QString m_erreur;
};
