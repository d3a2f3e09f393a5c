#pragma once

#include "DispositionMoviecovers.h"
#include "FilmTrouve.h"
#include "Page.h"

#include <QImage>

#include <array>
#include <functional>

class LignesFichiers;
class ModeleTitres;
class Panneau3D;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
namespace Tessaro {
class Pavonet;
}

// Page 12 of the main window: the film-sheet service. The service's titles from the local
// list "movies.txt"; a double-click fetches a title's sheet archive, a click shows the
// sheet with its cover; the shown film is exported into the catalogue ("M:0") with the
// video files attached, and copied into the personal base when AjoutPerso is ticked.
// "M:1" installs a new title list, "M:2" a sheet archive chosen on disk.
class Moviecovers : public Page {
    Q_OBJECT
public:
    explicit Moviecovers(Programme &programme, QWidget *parent = nullptr);
    ~Moviecovers() override;

    void ChargerLib() override;
    void ModifierFonts2(const QString &genre) override;
    void RechargerFond() override;
    void modifierSkins() override;
    void SousCommande(int n) override { BoutonMC(n); }

    // 0 exports the shown film, 1 installs a new title list, 2 loads a sheet archive.
    void BoutonMC(int n);

    // Fills the title list from "movies.txt" (the window keeps painting meanwhile).
    void ChargerMovieCovers();
    // What tells the title list file's state apart (size and times; empty when missing): a
    // show reads the list again when it differs from the one read.
    QString EmpreinteListe() const;
    // The selected title's sheet and cover, and the export made available; a title whose
    // sheet is not here (or cannot be read) empties the sheet and the export goes away.
    void Liste1_Click();
    // Fetches the selected title's sheet when it is not here, then shows it.
    void Liste1_DblClick();
    // The first title that begins with the search text (case ignored), or label 185.
    void OK_Click();
    // Reads a sheet into the fields; false (fields emptied) when it cannot be read.
    bool LireFichier(const QString &chemin);

    ModeleTitres *titres() const { return m_titres; }
    Tessaro::Pavonet *boutonAnnuler() const { return m_annuler; }
    const FilmTrouve &filmAffiche() const { return m_film; }
    bool exportDisponible() const { return m_exportDisponible; }
    LignesFichiers *lignesFichiers() const { return m_ss; }
    // The row of the selected title, -1 when none.
    int ligneChoisie() const;
    void choisirLigne(int ligne);

    // The archive chooser of "M:2": a file or an empty text (replaceable in tests).
    using ChoixArchive = std::function<QString(QWidget *parent, const QString &dossier, const QString &filtre)>;
    void definirChoixArchive(ChoixArchive choix) { m_choixArchive = std::move(choix); }
    // Where the state of the export command goes (the main window's "M:0" by default).
    using EtatCommande = std::function<void(const QString &cle, bool actif)>;
    void definirEtatCommande(EtatCommande etat) { m_etatCommande = std::move(etat); }
    // Where the steps of the work go to stay in sight (the main window's status line by
    // default).
    using LigneEtat = std::function<void(const QString &texte)>;
    void definirLigneEtat(LigneEtat ligne) { m_ligneEtat = std::move(ligne); }

protected:
    void Disposer() override;
    void Afficher() override;
    qint64 ReductionHauteur() const override;

private:
    class Occupation;

    void creerListe();
    void creerDetail();
    void creerChargement();
    void activerExport(bool actif);
    void viderFiche();
    void montrerFilm();
    void montrerCouverture(const QString &chemin);
    void ajusterCouverture();
    void selectionnerEtMontrer(int ligne);
    void AfficherNombre();
    // A step of the work: in the progress panel, and in the status line where it stays
    // until the next action.
    void etat(const QString &texte);
    void montrerChargement(bool barre);
    // The download work under way, with its cancel button the only input taken meanwhile.
    template <typename Travail> auto avecAnnulation(Travail travail);
    void chargerListe();

    void Export_Click();
    void ExportBastrel();
    void TelechargerMovie(int ligne);
    void TelechargerMovieTxt();
    void Dezipper_Click();

    ModeleMoviecovers m_modele;
    FilmTrouve m_film;
    bool m_exportDisponible = false;
    bool m_occupe = false;
    QString m_empreinteListe; // the title list file as it was when read
    QString m_erreurLecture;  // why the last sheet could not be read
    ChoixArchive m_choixArchive;
    EtatCommande m_etatCommande;
    LigneEtat m_ligneEtat;
    // The cover at its natural size; fitted into Cadre at every layout.
    QImage m_couverture;
    QSize m_tailleCouverture;

    Panneau3D *m_titreListe, *m_nbFilm;
    QListView *m_liste1;
    ModeleTitres *m_titres;
    QCheckBox *m_ajoutPerso;
    QLineEdit *m_tRecherche;
    Tessaro::Pavonet *m_ok;
    QLabel *m_label3;
    LignesFichiers *m_ss;

    QGroupBox *m_detail;
    std::array<QLabel *, 12> m_l{};          // L(0)..L(11); L(4) unused
    std::array<QLineEdit *, 13> m_saisie{};  // the shown one-line fields among Saisie(0)..(12)
    QPlainTextEdit *m_histoire;              // Saisie(13)
    QListWidget *m_realisateurs, *m_acteurs; // Liste(1), Liste(3)
    QLabel *m_cadre, *m_photo;

    Panneau3D *m_chargement, *m_fond2;
    QLabel *m_l12;
    QProgressBar *m_pb;
    Tessaro::Pavonet *m_annuler; // stops the download under way
};
