#pragma once

#include "AnalyseMedias.h"
#include "BasesReference.h"
#include "DispositionFacile.h"
#include "FichiersTrouves.h"
#include "FilmTrouve.h"
#include "Page.h"

#include <array>
#include <optional>

class CadreChoix;
class LignesFichiers;
class ListeACocher;
class ModeleResultats;
class Panneau3D;
class QAbstractProxyModel;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class VueColonne;
namespace Tessaro {
class Pavonet;
}

// Page 14 of the main window, the easy entry: the video files of a volume or a folder are
// found, those of one film ticked, its medium named, its data taken from a reference base
// or a film sheet, and the film exported into the catalogue with its files.
class Facile : public Page {
    Q_OBJECT
public:
    explicit Facile(Programme &programme, QWidget *parent = nullptr);
    ~Facile() override;

    void ChargerLib() override;
    void ModifierFonts2(const QString &genre) override;
    void RechargerFond() override;
    void modifierSkins() override;

    // The picture buttons: 0 searches the bases, 1 exports, 2 reads a sheet, 3 analyses a
    // chosen folder.
    void Boutons_Click(int index);
    // Analyses the volume of the drive box; during an analysis, asks whether to abort it.
    void Editer_Click();
    // The data mode: 0 reference bases, 1 film sheets.
    void Choixx_Click(int mode);
    // Loads the selected result into the detail frame. Nothing when the list is empty or
    // no result is selected; otherwise the read (its error when the base failed).
    std::optional<ResultatLecture> Liste1_Click();
    // Reads a sheet into the detail frame; an unreadable one is told and empties the frame.
    bool LireFichier(const QString &chemin);

    ModeleFichiersTrouves *fichiersTrouves() const { return m_trouves; }
    LignesFichiers *lignesFichiers() const { return m_ss; }
    ModeleResultats *resultats() const { return m_resultats; }
    const FilmTrouve &filmTrouve() const { return m_film; }
    bool analyseEnCours() const { return m_enCours; }
    // How often a walk lets the window paint and the user click (tests make it every entry).
    void definirIntervalleAnalyse(int ms) { m_analyse.definirIntervalle(ms); }

protected:
    void Disposer() override;
    void Afficher() override;

private:
    void creerColonneGauche();
    void creerPanelDroit();
    void creerChargement();
    void creerBouton(int index, QWidget *parent);
    void ChargerListeDrive();
    void ChargerListeA();
    void ChargerListeMedias();
    void EcrireChargerListeA();
    void RechercherContenu(const QString &dossier);
    void Respirer(qint64 entrees);
    void TerminerAnalyse();
    void Rechercher();
    void ExportBastrel();
    void Parcourir();
    void AnalyserDossier();
    void AfficherNombre();
    void RetaillerListe();
    void DisposerBoutons();
    void LegenderEditer(const QString &legende);
    void ActiverBoutonsModes();
    // "Exporter" is enabled exactly while files are ticked and the mode in use has a film.
    void ActiverExporter();
    // True when dossier is not the root of a file system, or the user accepts to walk it all.
    bool AccepterRacine(const QString &dossier);
    void selectionnerResultat(const QModelIndex &index);
    QString texte(int libelle) const;

    ModeleFacile m_modele;
    AnalyseMedias m_analyse;
    bool m_enCours = false;       // an analysis runs (the button offers to abort it)
    bool m_parcoursActif = false; // a walk is on the stack, maybe unwinding after an abort
    bool m_dejaAnalyse = false;
    bool m_occupe = false;
    QList<FichierTrouve> m_enAttente; // found since the last breath
    QString m_dossierCourant;
    QString m_dossierChoisi; // the folder last chosen with "...", kept in the drive box
    FilmTrouve m_film;
    bool m_ficheLue = false;
    QString m_legendeAnalyse, m_legendeAbandon, m_legendeAnalyser, m_questionAbandon;

    // Left column.
    QComboBox *m_listeDrive;
    ListeACocher *m_listeA;
    ModeleFichiersTrouves *m_trouves;
    Panneau3D *m_titreFichiers;
    LignesFichiers *m_ss;
    Tessaro::Pavonet *m_editer;
    Panneau3D *m_ficTrouve;
    Panneau3D *m_chargement, *m_fond3;
    QLabel *m_l12;
    QProgressBar *m_pb;
    // Right panel.
    QWidget *m_panelDroit;
    QLabel *m_support;
    QComboBox *m_listeMedias;
    std::array<QRadioButton *, 2> m_choixx{};
    QButtonGroup *m_groupeChoix;
    CadreChoix *m_sousPanel, *m_sousPanel2;
    QLabel *m_l0, *m_legendeBases;
    QLineEdit *m_saisieRecherche;
    std::array<QRadioButton *, 3> m_optRec{};
    QButtonGroup *m_groupeOptions;
    std::array<QCheckBox *, 3> m_basesDonnees{};
    Panneau3D *m_titreListe;
    QLabel *m_nombre;
    QWidget *m_ombre;
    VueColonne *m_liste1;
    ModeleResultats *m_resultats;
    QAbstractProxyModel *m_sansCoches;
    QLineEdit *m_nomFic;
    std::array<Tessaro::Pavonet *, 4> m_boutons{};
};
