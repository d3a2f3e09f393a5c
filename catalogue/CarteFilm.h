#pragma once

#include "ChargementFiche.h"
#include "DispositionCarte.h"
#include "EcrituresCarte.h"
#include "EditionFiche.h"
#include "FichiersCarte.h"
#include "ImagesCatalogue.h"
#include "Partage.h"
#include "PhotoCadre.h"

#include <QHash>
#include <QImage>
#include <QObject>

#include <array>
#include <functional>
#include <vector>

class BandeGalerie;
class BoutonRuban;
class BoutonValeur;
class Panneau3D;
class Programme;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class SaisieAchevee;
class TableLibelles;

// The film card of the catalogue page: the tab strip PanelFilm, the container SS with its
// four pages (InfoFilm, InfoDivers, InfoLiens, InfoGalerie) and the technical container
// SS2. Every control bears its name ("Duree", "Onglet(4)", "STitre(1)") and can be found
// with findChild. Every field is edited in place: a user's edit is written to the card's
// film (numero()) at once, the duration and the year once typed whole; filling the card is
// never an edit and writes nothing.
class CarteFilm : public QObject {
    Q_OBJECT
public:
    CarteFilm(Programme &programme, QWidget *fond);

    Panneau3D *PanelFilm() const { return m_panelFilm; }
    QScrollArea *SS() const { return m_ss; }
    QScrollArea *SS2() const { return m_ss2; }
    BoutonRuban *Onglet(int i) const { return m_onglets[size_t(i)]; }

    void ChargerLib(const TableLibelles &libelles);
    void ChargerOnglets(const ImagesOnglet &images);
    void DefinirPasPhoto(const QImage &image);
    // Places the strip, the containers and everything inside them.
    void Disposer(const RectTw &panelFilm, const RectTw &ss, const DispositionCarte &disposition);

    // Puts a film on the card (the loaders' part: no enabling, no tab).
    void Afficher(const FicheAffichee &fiche);
    void ActiverInfoFilm();
    void DesActiverInfoFilm();
    void ActiverSupportFilm();
    void DesActiverSupportFilm();
    // True while a film is on the card (shown and enabled).
    bool filmAffiche() const { return m_numero > 0; }
    qint64 numero() const { return m_numero; }

    // The tab click with its pressed state set first; records the tab in the settings.
    void ChoisirOnglet(int i);
    void AfficherPageFilm(int n);
    // The cover slot last chosen (0 front, 1 back) is the pressed one.
    void ChoisirFace(int i);
    // Shows or hides the strip and the container of the saved tab.
    void Montrer(bool oui);
    // The saved tab ("Settings"/"Onglet", default 0): its caption is white.
    void CouleursFixes();

    // What the card shows, for the shared current film.
    QString legende(const QString &nom) const;
    QString texte(const QString &nom) const;
    // The path of cover i as stored (empty when none).
    QString PhotoStockee(int i) const;
    QLabel *PhotoFilm(int i) const { return m_photos[size_t(i)]; }
    // The film's gallery strip (CadreGal).
    BandeGalerie *Galerie() const { return m_galerie; }
    // Cover k (0 front, 1 back): 0 change, 1 delete (after the question), 3 view. Nothing
    // happens while no film is on the card; writes go to the card's film.
    void VisuPhotoFilm_Click(int action, int k);

    // A link list's caption after its chooser, with its tooltip where it has one.
    void DefinirLegendeListe(const QString &nom, const QString &legende);
    // The captions of the subtitle ("STitre") or track ("Piste") buttons that hold a value.
    QStringList LegendesBoutons(const QString &nom) const;
    // The value buttons' handlers, run by a click that leaves the button pressed.
    void Qualite_Click();
    void Couleur_Click();
    void FVideo_Click();
    void Standard_Click();
    // Choose a trailer (0, 1) or music (2, 3) file; open it; open link i (5, 6).
    void B_A_Click(int i);
    void B_AFilm_Click(int i);
    void B_Actions_Click(int i);

    // The file rows of the technical tab (one row per file, then one empty row).
    const LignesFichier &LignesFichiers() const { return m_lignesFichiers; }
    // Shows these rows, laid out while the tab is out of sight.
    void ChargerFicFilm(const LignesFichier &lignes);
    // Row i's path button: choose its file; its delete button: take the row out. Each is
    // saved at once for the card's film.
    void Fichiers_Click(int i);
    void SuppFic_Click(int i);

signals:
    // The right button released over cover i; a double-click on it.
    void photoFilmClicDroit(int i, const QPoint &global);
    void photoFilmDoubleClic(int i);
    // The medium's name was stored: its item in the medium list shows it.
    void supportRenomme(qint64 numero, const QString &nom);
    // A link list was clicked ("Acteurs", "Genre"... ; "STitre" and "Piste" with the
    // button's index): its chooser runs before the handler returns.
    void listeDemandee(const QString &nom, int indice);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    template <typename T> T *creer(QWidget *parent, const QString &nom);
    template <typename T> T *trouver(const QString &nom) const { return qobject_cast<T *>(m_parNom.value(nom)); }
    QLabel *etiquette(QWidget *parent, const QString &nom);
    QLineEdit *champ(QWidget *parent, const QString &nom);
    BoutonValeur *bouton(QWidget *parent, const QString &nom);
    QPlainTextEdit *texteLong(QWidget *parent, const QString &nom);
    void activerChampsFilm(bool oui);
    void construireInfoFilm();
    void construireInfoDivers();
    void construireInfoLiens();
    void construireInfoGalerie();
    void construireTechnique();
    void definirBoutonsListe(std::vector<BoutonValeur *> &boutons, const char *nom, const QStringList &legendes);
    void disposerPistes();
    // The rows' controls follow m_lignesFichiers; then everything below them is placed.
    void DisposerFichiers();
    void ajouterLigneFichier();
    void connecterLigneFichier(int i);
    void enregistrerFichiers();
    void afficherSupport(const FicheAffichee &fiche);
    void afficherJaquette(int i, const QString &chemin);
    void ajusterJaquette(int i);
    void peindreOnglets();
    void connecterEdition();
    void connecterListe(BoutonValeur *bouton, const QString &nom, int indice);
    void retirerBouton(std::vector<BoutonValeur *> &boutons);
    // A text field's edit: checks, writes, and what follows on the card.
    void editer(const QString &nom);
    // A box typed whole: the duration or the year checked and written, the medium's name
    // that another medium bears asked about.
    void acheverChamp(const QString &nom);
    void acheverNombre(ChampFiche champ, QLineEdit *e);
    void acheverNomSupport(QLineEdit *e);
    // Before the card changes film: a whole number typed and not yet taken goes to the film
    // it was typed for, if that film is still there; anything else typed is dropped.
    void finirSaisies();
    // Writes the field of the card's film now or not at all (a click); a refusal is told.
    bool ecrire(ChampFiche champ, const QString &valeur);
    // Writes the value the user left in the box nom for the card's film: kept and written
    // later when another program holds the catalogue (see EcrituresCarte); ensuite runs once
    // it is written.
    EcrituresCarte::Issue ecrireSaisie(const QString &nom, ChampFiche champ, const QString &valeur,
                                       std::function<void()> ensuite = {});
    // The shared current film follows the card's edits of film while it is that film.
    void majFilmCourant(qint64 film, const std::function<void(Partage::FicheFilm &)> &maj);
    int ongletSauve() const;
    void definirHauteurSS(qint64 twips);
    // Gallery cell 0: half a front cover cell, at its place.
    RectTw cellule0Galerie() const;

    Programme &m_programme;
    qint64 m_numero = 0;
    EcrituresCarte *m_ecritures;
    std::vector<SaisieAchevee *> m_saisies;
    bool m_nomRetenu = false; // the medium's name typed is another medium's: not written yet
    Panneau3D *m_panelFilm;
    std::array<BoutonRuban *, 5> m_onglets{};
    ImagesOnglet m_imagesOnglet;
    int m_ongletSurvole = -1;
    QScrollArea *m_ss, *m_ss2;
    QWidget *m_contenuSS, *m_contenuSS2;
    std::array<QWidget *, 4> m_pages{};
    // Controls laid out from the disposition by their name.
    std::vector<QWidget *> m_places;
    QHash<QString, QWidget *> m_parNom;
    std::vector<BoutonValeur *> m_pistes, m_sousTitres;
    LignesFichier m_lignesFichiers{{QStringLiteral("1"), QString()}};
    std::vector<QLabel *> m_lf;
    std::vector<BoutonValeur *> m_fichiers, m_suppFic;
    QLabel *m_lPiste = nullptr, *m_lSTitre = nullptr;
    QGroupBox *m_panneauPhotoFilm = nullptr;
    BandeGalerie *m_galerie = nullptr;
    std::array<QLabel *, 2> m_photos{};
    std::array<ImageCadre, 2> m_jaquettes;
    QImage m_pasPhoto;
    DispositionCarte m_disposition;
    qint64 m_largeur = 0;
};
