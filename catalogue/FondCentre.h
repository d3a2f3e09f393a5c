#pragma once

#include "Base.h"
#include "DispositionCatalogue.h"
#include "LiensFiche.h"
#include "ListesCatalogue.h"
#include "Pages.h"

#include <QImage>

#include <array>
#include <functional>
#include <memory>

class BoutonRuban;
class CarteArtiste;
class CarteFilm;
class Commandes;
class LecteurListes;
class PanneauDate;
class ModeleListe;
class Panneau3D;
class QLabel;
class QLineEdit;
class VueListe;
namespace Tessaro {
class Pavonet;
}

// Page 0 of the main window: the six entity lists with their search, the lower film list,
// the loan button, the film card and the artist card's regions.
class FondCentre : public PageCatalogue {
    Q_OBJECT
public:
    explicit FondCentre(Programme &programme, QWidget *parent = nullptr);
    ~FondCentre() override;

    void ChargerLib() override;
    void modifierSkins() override;
    void RechargerFond() override;
    void ChargerOnglets(int num) override;
    void SousCommande(int n) override { BoutonFC(n); }

    void ChargerListeFrmMain() override;
    void Modifier_Click() override;
    void Supprimer_Click() override;
    void Modifier2_Click() override;
    void Supprimer2_Click() override;
    // The picture actions run on the picture the last menu or double-click was on.
    void VisuPhotoFilm_Click(int n) override;
    void VisuPhoto_Click(int n) override;
    void VisuPhotoGal_Click(int n) override;
    void VisuPhotoGalA_Click(int n) override;
    qint64 FilmDuMenu() const override { return m_filmMenu; }

    // Shows list n (0 to 5).
    void BoutonFC(int n);
    // The list switch, run whenever hidden list button index becomes pressed.
    void Boutons_Click(int index, bool valeur);
    // Loads list index from its table.
    void ChargerListe(int index);
    // The dispatch on the selected entry of list index.
    void Liste_Click(int index);
    void ChargerFilmsBis(int index);
    void ListeFilmsBas_Click();
    void ListeFilmsBas_DblClick();
    // k: 0 the upper search, 1 the lower one.
    void B_Recherche_Click(int k);
    void ListeRec_Click(int k);
    // The menu of result list k, about its row ligne: the menu of the list searched, about
    // the same entry.
    void MenuResultats(int k, int ligne, const QPoint &global);
    void RetaillerListe();
    void B_Pret_Click();

    // List i as read from the catalogue (waited for while it is still being read).
    VueListe *Liste(int i);
    VueListe *ListeFilmsBas() const { return m_listeBas; }
    VueListe *ListeRec(int k) const { return m_listesRec[size_t(k)]; }
    QLineEdit *saisie() const { return m_saisie; }
    QLineEdit *Saisie2() const { return m_saisie2; }
    CarteFilm *carte() const { return m_carte; }
    CarteArtiste *carteArtiste() const { return m_artiste; }
    BoutonRuban *B_Pret() const { return m_pret; }
    int BoutonCourant() const { return m_boutonCourant; }
    QString NFilmCourant() const { return m_nFilmCourant; }

    // Commands are run through the main window's dispatcher; tests give their own.
    using ExecutionCommande = std::function<bool(const QString &cle)>;
    void DefinirExecutionCommande(ExecutionCommande execution) { m_executer = std::move(execution); }

    // The link lists of the card, edited through their choosers (the exchange in Partage).
    void MisAJourListeSimple(const DefinitionLien &lien);
    void MisAJourListeMultiple(const DefinitionLien &lien);
    void MisAJourListeMultipleBis(const DefinitionLien &lien);
    void MisAJourListeMultipleSpecial(const DefinitionLien &lien);
    // The pop-up menus: the right button released over list i (-1: the lower list) on row
    // ligne, over cover or artist photo i, over gallery picture i, over the film gallery.
    void MenuListe(int i, int ligne, const QPoint &global);
    void MenuPhotoFilm(int i, const QPoint &global);
    void MenuPhoto(int i, const QPoint &global);
    void MenuPhotoGal(int i, const QPoint &global);
    void MenuPhotoGalArtiste(int i, const QPoint &global);
    void MenuFondGalerie(const QPoint &global);
    // The main window's commands; tests give their own, and see the bar shown.
    void DefinirCommandes(Commandes *commandes) { m_commandes = commandes; }
    using MontrerMenu = std::function<void(const QString &barre, const QPoint &global)>;
    void DefinirMontrerMenu(MontrerMenu montrer) { m_montrerMenu = std::move(montrer); }
    PanneauDate *PanelPret() const { return m_panelPret; }

    // Shows the chooser modally; tests answer in its place through the exchange.
    using MontrerChoix = std::function<void(GenreChoix genre)>;
    void DefinirMontrerChoix(MontrerChoix montrer) { m_montrerChoix = std::move(montrer); }

protected:
    qint64 ReductionHauteur() const override { return 495; }
    void Disposer() override;
    void Afficher() override;

private:
    void construireListes();
    void remplirListe(int index, ElementsListe elements);
    // A list read whole: its items and the rowid it was read up to. A table that could not
    // be read empties every list: none keeps entries of a catalogue it can no longer read.
    void appliquerListe(int index, ListeLue lue);
    // The reader thread has read list index.
    void listeLivree(int index);
    // Takes in place the rows added to the lists' tables since they were read; false when
    // the lists must be read whole (another program wrote the catalogue, a table cannot be
    // followed or read).
    bool prendreAjouts();
    void insererALaPlace(ModeleListe *modele, ElementListe element);
    // Entry numero of list index (none for -1) as the catalogue holds it now, at its place in
    // the list: added, renamed, or gone.
    void prendreEntree(int index, qint64 numero);
    // The item of that number moves to its place in the list after a rename.
    void replacer(VueListe *vue, qint64 numero);
    void construireRecherches();
    int listeIndex() const;
    QString titreListe(int index) const;
    void majNombre(QLabel *etiquette, int nombre);
    // The counts of what is shown: the results' while they lie over their list.
    void compterNombre();
    void compterNombreBas();
    // Nombre counts list index from now on; every change of a list's rows updates its count.
    void compterListe(int index);
    void suivreNombres();
    void effacerNombre(QLabel *etiquette);
    void montrerListeBas(bool oui);
    void placerListeBas(int position);
    // Shows the film on the card; false, the card cleared, when the catalogue could not be
    // read (another's lock).
    bool afficherFilm(qint64 numero);
    // What the user is told, at the end of the action, of the catalogue's reads: a read that
    // failed, the lists held by another's lock, and the catalogue readable again after either.
    void lectureEchouee(const QString &texte);
    void lectureReussie();
    void annoncer(const QString &texte);
    // What a choice shows (the lower list, a card) could not be read: told, and read again
    // once another's lock is gone.
    void choixIllisible(const Base &base);
    void catalogueLibre();
    void listesRetenues();
    QString texteIllisible(const Base &base) const;
    void viderCarte();
    void oublierFilmCourant(qint64 numero);
    bool renommer(VueListe *vue, int index, int ligne, const QString &texte);
    // The user is asked before a medium takes another medium's name; a yes renames it.
    void renommerSupportHomonyme(qint64 numero, const QString &texte);
    // The new name of entry numero of list index, there and in the results over it.
    void renommerDansListe(int index, qint64 numero, const QString &texte);
    void commencerRenommage(VueListe *vue);
    void supprimerDeListe(VueListe *vue, int ligne);
    // Deletes the entry in the catalogue, says what failed; true when the entry is gone.
    bool effacer(int index, qint64 numero);
    // Fills result list k with the items of source that match texte; false when none does.
    bool remplirResultats(int k, const ModeleListe &source, const QString &texte);
    // Shows result list k over the list it was searched in, or hides it. The list under the
    // results is hidden meanwhile: out of the Tab order, out of a screen reader's sight, it
    // never has the keys.
    void montrerResultats(int k, bool oui);
    bool resultatsMontres(int k) const;
    // The list result list k was searched in.
    VueListe *listeCherchee(int k);
    // A rename made in result list k, written as in the list searched.
    bool renommerResultat(int k, int ligne, const QString &texte);
    // Entry numero is gone: out of result list k too, the next one chosen; the results go
    // when none is left.
    void retirerDesResultats(int k, qint64 numero);
    void informerPlusTard(const QString &message);
    bool executer(const QString &cle);
    void MisAJourListe(const QString &nom, int indice);
    void montrerChoix(GenreChoix genre);
    // The chooser's answer for the card's film; false when it was cancelled.
    bool reponseChoix(const DefinitionLien &lien, const QList<qint64> &courants);
    void ecrireLiens(ReecritureLiens resultat, const QString &erreur);
    void legendeApresChoix(const DefinitionLien &lien);
    // The card shows its own film again (after the subtitles or the tracks).
    void reafficherCarte();
    void connecterPhotos();
    Commandes *commandes() const;
    void montrerMenu(const QString &barre, const QPoint &global);

    // The lists other than the one shown first are read on the reader thread. Each list's
    // table was read up to a rowid; the catalogue's mark tells whether anything but this
    // program's connection wrote it since.
    std::unique_ptr<LecteurListes> m_lecteur;
    std::array<qint64, kNombreListes> m_dernieresLignes{};
    std::array<bool, kNombreListes> m_suivies{};
    Base::Marque m_marque;
    bool m_listesLues = false;
    bool m_lectureEchouee = false; // the user was told of a failed read, not yet of one that read again
    QString m_annonce;             // said at the end of the action
    bool m_choixIllisible = false; // the choice shown is to be read again once the catalogue reads
    bool m_basIllisible = false;   // the lower list could not be read: it counts nothing, not none

    int m_boutonCourant = 99;
    int m_listeComptee = -1; // the list that Nombre counts
    QString m_nFilmCourant;
    bool m_photosVisibles = true;
    std::array<QString, 6> m_titresListes;
    QImage m_pasPhoto;

    Panneau3D *m_titreListe, *m_titreListeBas, *m_panneauRec, *m_panneauRec2;
    QLabel *m_nombre, *m_nombreBas;
    QLineEdit *m_saisie, *m_saisie2;
    Tessaro::Pavonet *m_recherche0, *m_recherche1;
    std::array<VueListe *, 6> m_listes{};
    std::array<BoutonRuban *, 6> m_boutons{};
    std::array<VueListe *, 2> m_listesRec{};
    std::array<VueListe *, 2> m_cherchees{}; // the list under each result list while it shows
    VueListe *m_listeBas;
    QWidget *m_ombre;
    BoutonRuban *m_pret;
    CarteFilm *m_carte;
    CarteArtiste *m_artiste;
    DispositionPage m_disposition;
    ExecutionCommande m_executer;
    MontrerChoix m_montrerChoix;
    // The menu tags: the picture each menu was last opened on.
    int m_tagPhotoFilm = 0, m_tagPhoto = 0, m_tagPhotoGal = 0, m_tagPhotoGalA = 0;
    qint64 m_filmMenu = 0;
    PanneauDate *m_panelPret = nullptr;
    Commandes *m_commandes = nullptr;
    MontrerMenu m_montrerMenu;
};
