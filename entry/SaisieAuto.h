#pragma once

#include "BasesReference.h"
#include "DispositionSaisieAuto.h"
#include "FilmTrouve.h"
#include "Page.h"

#include <array>
#include <optional>

class CadreDetail;
class ModeleResultats;
class Panneau3D;
class QAction;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QRadioButton;
class VueColonne;
namespace Tessaro {
class Pavonet;
}

// Page 11 of the main window: films found by a word of their title in the reference
// bases (zone 2, zone 1, personal), one result's details, the ticked results exported
// into the catalogue in one batch (optionally copied into the personal base), and
// personal films deleted.
class SaisieAuto : public Page {
    Q_OBJECT
public:
    explicit SaisieAuto(Programme &programme, QWidget *parent = nullptr);
    ~SaisieAuto() override;

    void ChargerLib() override;
    void ModifierFonts2(const QString &genre) override;
    void RechargerFond() override;
    void modifierSkins() override;

    // The picture buttons: 0 searches, 1 exports the ticked results.
    void Boutons_Click(int index);
    // Loads the selected result's details into the frame. Nothing when the list is empty
    // or the key names no base; otherwise the read (its error when the base failed).
    std::optional<ResultatLecture> Liste1_Click();
    // Deletes the selected personal film after the user's yes.
    void Supprimer_Click();

    ModeleResultats *resultats() const { return m_resultats; }
    // The film the detail frame shows.
    const FilmTrouve &filmAffiche() const { return m_film; }
    // True while a search or an export runs.
    bool occupe() const { return m_occupe; }

protected:
    void Disposer() override;
    void Afficher() override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    class Occupation;

    void creerRecherche();
    void Rechercher();
    void ExportBastrel();
    void AfficherNombre();
    void LegenderChargement(const QString &legende);
    void RetaillerListe();
    void DisposerBoutons();
    void cliquerListe();
    // The details of result ligne read into the film in hand (the frame left as it is);
    // nothing when its key names no base.
    std::optional<ResultatLecture> lireResultat(int ligne);
    // The frame shows the film in hand, read from result ligne.
    void montrerFilm(int ligne);
    void enregistrer(const QString &cle, const QString &valeur);
    void selectionner(int ligne);
    // The personal base's menu for the chosen result, at that point of the screen.
    void menuListe(const QPoint &global);

    ModeleSaisieAuto m_modele;
    FilmTrouve m_film;
    QString m_cleAffichee; // the result whose details the frame shows
    bool m_occupe = false;
    // Bases the search at initialisation could not open: told when the page is first shown.
    QString m_erreursEnAttente;

    QLabel *m_l0;
    QLineEdit *m_saisieRecherche;
    std::array<QRadioButton *, 3> m_optRec{};
    QButtonGroup *m_groupeOptions;
    Panneau3D *m_panBases;
    std::array<QCheckBox *, 3> m_basesDonnees{};
    std::array<Tessaro::Pavonet *, 2> m_boutons{};
    QCheckBox *m_ajoutPerso;
    Panneau3D *m_titreListe;
    QLabel *m_nombre;
    QWidget *m_ombre;
    VueColonne *m_liste1;
    ModeleResultats *m_resultats;
    Panneau3D *m_chargement, *m_fond3;
    QLabel *m_l2;
    QProgressBar *m_pb;
    QMenu *m_menu;
    QAction *m_supprimer;

    CadreDetail *m_detail;
};
