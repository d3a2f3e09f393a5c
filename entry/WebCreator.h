#pragma once

#include "Page.h"
#include "WebCreatorDisposition.h"
#include "WebCreatorFormulaire.h"

#include <QImage>
#include <QTimer>
#include <QUrl>

#include <array>
#include <functional>
#include <map>

class BoutonRuban;
class LignesFichiers;
class NavigateurWeb;
class Panneau3D;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMimeData;
class QPlainTextEdit;
class QToolBar;
namespace Tessaro {
class Pavonet;
}

// Page 13 of the main window: a film captured from web pages. Tab 0 is a browser with an
// address box holding the favourite sites; tab 1 the capture form, filled from the shown
// page by drops and by the browser's context menu (texts and up to four pictures), written
// as a film sheet, read back from one, and exported into the catalogue.
class WebCreator : public Page {
    Q_OBJECT
public:
    explicit WebCreator(Programme &programme, QWidget *parent = nullptr);
    ~WebCreator() override;

    void ChargerLib() override;
    void ModifierFonts2(const QString &genre) override;
    void RechargerFond() override;
    void ChargerOnglets(int num) override;

    // The system message box with the program's title: a question with Yes and No (true on
    // Yes), or an information. Tests answer in its place.
    using BoiteSysteme = std::function<bool(const QString &texte, bool question)>;
    void definirBoiteSysteme(BoiteSysteme boite);

    // Tabs, toolbars and address box.
    void Onglet_Click(int index);
    void tbToolBar_ButtonClick(const QString &cle);
    void Go_ButtonClick(const QString &cle);
    // Goes to the address box's text (nothing when it is blank) and keeps it as the last visit.
    void Listesites_Click();
    void ChargerSites();
    void AjouterFavori();
    void SupprimerFavori();

    // The capture form.
    QString texte(int saisie) const;
    void definirTexte(int saisie, const QString &texte);
    void InitAll();
    void ChargerListeFiches();
    void ListeFILM_Click(const QString &nom);
    // False, with the reason naming the file, when it is no sheet: the form is then empty.
    bool LireFichier(const QString &chemin, QString *erreur = nullptr);
    void CreerFicheA();
    void Valider_Click();
    // The context menu's entries: a "Modifier" entry of the form's field table, a photo import.
    void Modif1_Click(int entree);
    void Photo1_Click(int k);
    // Drops on a field and on photo frame k.
    void DeposerTexte(int saisie, const QMimeData &donnees);
    void DeposerPhoto(int k, const QMimeData &donnees);
    // Every field's text into "webcreator"\"S n".
    void SauverChamps();

    // The browser, made at the first show or first use.
    NavigateurWeb *navigateur();
    QMenu *menu() const { return m_menu; }
    QImage image(int k) const { return m_images[size_t(k)]; }
    QString tagPhoto(int k) const { return m_tags[size_t(k)]; }
    LignesFichiers *lignesFichiers() const { return m_ss; }
    // The last transfer text shown in the status bar (its interface text number), -1 for none.
    int dernierEtat() const { return m_dernierEtat; }

protected:
    void Disposer() override;
    void Afficher() override;
    void hideEvent(QHideEvent *evenement) override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void creerNavigateur();
    void creerFormulaire();
    void creerMenu();
    // The names screen readers give the form's list and pictures, in the language in force.
    void nommerFormulaire();
    void MontrerMenu(const QPoint &global, const QString &selection, const QUrl &image);
    void Timer1_Timer();
    void Naviguer(const QString &adresse);
    void peindreOnglets();
    void peindreLegendes();
    void afficherPhoto(int k);
    void viderPhoto(int k);
    void etat(int libelle);
    bool boite(const QString &texte, bool question);
    void restaurerChamps();
    void DisposerBoutons();
    void ordonnerTabulation();
    bool dansLaListe() const;

    ModeleWebCreator m_modele;
    BoiteSysteme m_boite;
    QString m_pageAide;
    int m_onglet = 0;
    int m_ongletSurvole = -1;
    bool m_occupe = false;
    int m_dernierEtat = -1;

    Panneau3D *m_panelFilm;
    std::array<BoutonRuban *, 2> m_onglets{};
    Panneau3D *m_detail2;
    QFrame *m_detail;
    QToolBar *m_tbToolBar;
    QToolBar *m_go;
    QComboBox *m_listeSites;
    NavigateurWeb *m_web = nullptr;

    std::map<int, QLineEdit *> m_lignes;
    QPlainTextEdit *m_histoire;
    std::map<int, QLabel *> m_legendes;
    QComboBox *m_listeFilm;
    QFrame *m_f15;
    std::array<QFrame *, WebCreatorFormulaire::kNombrePhotos> m_cPhoto{};
    std::array<QLabel *, WebCreatorFormulaire::kNombrePhotos> m_photo{};
    std::array<QImage, WebCreatorFormulaire::kNombrePhotos> m_images;
    std::array<QString, WebCreatorFormulaire::kNombrePhotos> m_tags;
    QFrame *m_pan;
    Tessaro::Pavonet *m_valider;
    Tessaro::Pavonet *m_creerFiche;
    QCheckBox *m_ajoutPerso;
    QLabel *m_label3;
    LignesFichiers *m_ss;

    QMetaObject::Connection m_focus;
    QMenu *m_menu;
    std::array<QAction *, WebCreatorFormulaire::kChamps.size()> m_modif1{};
    std::array<QAction *, WebCreatorFormulaire::kNombrePhotos> m_photo1{};
    QUrl m_adressePhoto;
    QTimer m_timer1;
    int m_champCible = -1;
    QString m_texteCible;
};
