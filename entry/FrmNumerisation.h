#pragma once

#include "FenetreHabillee.h"
#include "Numeriseur.h"

#include <QImage>
#include <QPointer>

class QComboBox;
class QLabel;
class QProgressBar;
class Reglages;
namespace Tessaro {
class Pavonet;
}

// The scanner chooser and the wait of a scan: the devices by maker and model, the mode
// and the resolution they offer, then the scan with its progress and a cancel button.
// Nothing is kept between two uses. It ends accepted with the picture, or rejected.
class FrmNumerisation : public FenetreHabillee {
    Q_OBJECT
public:
    FrmNumerisation(Numeriseur &numeriseur, const Reglages &reglages, QWidget *parent = nullptr);
    ~FrmNumerisation() override;

    QImage image() const { return m_image; }
    bool numerisationEnCours() const { return m_enCours; }

    // A scan under way is cancelled first; the window closes once it has stopped.
    void reject() override;

signals:
    void imageAcquise(const QImage &image);

private:
    void peripheriquesListes(const ResultatSane &resultat, const QList<PeripheriqueSane> &peripheriques);
    void peripheriqueChoisi();
    void optionsLues(const QString &peripherique, const ResultatSane &resultat, const OptionsNumerisation &options);
    void Numeriser_Click();
    void Annuler_Click();
    void numerisationTerminee(const ResultatSane &resultat, const QImage &image);
    void pendantNumerisation(bool oui);
    void direEtat(const QString &texte);

    Numeriseur &m_numeriseur;
    QComboBox *m_peripheriques, *m_modes, *m_resolutions;
    QLabel *m_etat;
    QProgressBar *m_progression;
    Tessaro::Pavonet *m_numeriser, *m_annuler;
    QPointer<QWidget> m_fenetreAttente; // shows the wait pointer during the scan
    QImage m_image;
    int m_resolutionParDefaut = 0; // the device's, when it offers no choice
    int m_resolution = 0;          // of the scan under way, in dots per inch
    bool m_enCours = false;
    bool m_annulationDemandee = false;
};
