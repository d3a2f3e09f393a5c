#pragma once

#include "CreationFilm.h"
#include "DispositionSaisieManuelle.h"
#include "ListesSaisieManuelle.h"
#include "Page.h"

#include <array>

class LignesFichiers;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
namespace Tessaro {
class Pavonet;
}

// Page 10 of the main window: one film typed by hand (titles, video format, colour,
// medium, duration, year, genre, audio track, subtitle, country, standard, cinema format,
// story, extra information and video files), checked and created in the catalogue by
// Valider, and copied into the personal base when AjoutPerso is ticked.
class SaisieManuelle : public Page {
    Q_OBJECT
public:
    explicit SaisieManuelle(Programme &programme, QWidget *parent = nullptr);
    ~SaisieManuelle() override;

    void ChargerLib() override;
    void ModifierFonts2(const QString &genre) override;
    void RechargerFond() override;

    // Checks the entry, creates the film, copies it into the personal base when asked,
    // says how it went and marks the catalogue, statistics and loans pages for reloading.
    void Valider_Click();
    // The film as the page's controls hold it.
    FilmSaisi filmSaisi() const;
    // Fills the lookup lists from the catalogue again, keeping each list's choice when its
    // name is still there. False when the catalogue could not be read (the lists stay).
    bool ChargerListes(QString *erreur = nullptr);

    LignesFichiers *lignesFichiers() const { return m_ss; }

protected:
    void Disposer() override;
    void Afficher() override;

private:
    void creerControles();
    void creerListes(QWidget *cadre);
    void ChargerPositions();
    void SauvegarderPosition();
    void remplir(QComboBox *liste, const QStringList &items);
    void DisposerBoutons();

    ModeleSaisieManuelle m_modele;
    bool m_occupe = false;

    std::array<QGroupBox *, 7> m_frames{};
    std::array<QLineEdit *, 2> m_saisie{};
    QLabel *m_label0, *m_label1;
    QLabel *m_label14, *m_label6;
    std::array<QRadioButton *, 2> m_fVideo{};
    std::array<QCheckBox *, 3> m_couleur{};
    std::array<QLabel *, 3> m_labelListe{};
    std::array<QComboBox *, 9> m_listes{};
    // The captions of Liste(3) to Liste(8): Label(7), (8), (2), (9), (10), (11).
    std::array<QLabel *, 6> m_legendes{};
    QListWidget *m_formatCinema;
    QPlainTextEdit *m_histoire, *m_infos;
    QLabel *m_label3;
    LignesFichiers *m_ss;
    Tessaro::Pavonet *m_valider;
    QCheckBox *m_ajoutPerso;
};
