#pragma once

#include "Disposition.h"
#include "LigneEtat.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class BarreCommandes;
class BoutonRuban;
class Commande;
class Commandes;
class Page;
class Panneau3D;
class Programme;
struct ListesApparence;

// The program's main window: its own frame, the menu bar, the main toolbar, the page
// area with one visible page and its sub-toolbar, the status panel. Every command ends
// in its dispatcher, cmdBar_ButtonClick.
class FrmMain : public QWidget {
    Q_OBJECT
public:
    using FabriquePage = std::function<Page *(int numero, Programme &programme, QWidget *parent)>;
    // Windows of other folders that commands open.
    struct Fenetres {
        std::function<void(QWidget *parent)> envoiMail;
    };

    FrmMain(Programme &programme, const FabriquePage &fabrique, const Fenetres &fenetres = {},
            QWidget *parent = nullptr);
    ~FrmMain() override;

    // The load: checks the screen, builds the commands and bars, restores the placement
    // and replays the saved view and look. False when the program must end.
    bool Charger(const ListesApparence &listes);

    // The dispatcher of every command (index is the bar's, unused).
    void cmdBar_ButtonClick(int index, Commande *commande);
    // Runs the command of that key as a click would; false when no command has that key.
    bool ExecuterCommande(const QString &cle);

    void Form_Resize();
    void CacherFenetre(int page);
    void CacherCmdBar();
    void Traduire();

    // While the catalogue is being repaired: the pages and the commands that would write
    // into it or replace it are disabled, and the dispatcher refuses those commands.
    void DefinirOccupation(bool occupe);
    bool Occupee() const { return m_occupe; }

    // Adds the film to the play list, or takes it off; 0: the current film (CleFilmCourant).
    void AjouterAPlaylist(qint64 film = 0);
    void SupprimerDePlaylist(qint64 film = 0);
    void ConfigurerImprimante();

    // Where the copy of the catalogue goes before NEW; an empty text when cancelled.
    using ChoixFichier = std::function<QString(QWidget *parent, const QString &titre, const QString &filtre)>;
    void DefinirChoixFichier(ChoixFichier choix) { m_choixFichier = std::move(choix); }

    Commandes &commandes() { return *m_commandes; }
    Page *page(int numero) const;
    BarreCommandes *cmdBar(int index) const;
    LigneEtat *SB() const { return m_sb; }
    Panneau3D *Trait() const { return m_trait; }
    Panneau3D *Tube() const { return m_tube; }
    // The status text: six blanks, then the text exactly as typed (a title's "&" stays).
    // Screen readers are told of it (a result, a refusal).
    void texteEtat(const QString &texte);
    // The same from the texts in force, made again at each language change; their
    // access-key markers read as a menu shows them ("A &Propos" -> "A Propos"). The caption
    // of a command that switches the page or the view is not told: the reader has told
    // the command already.
    void texteEtat(std::function<QString()> texte, bool annoncer = true);
    int PageCourante() const { return m_pageCourante; }
    Programme &programme() { return m_programme; }

    // The window's state as stored: 0 normal, 1 minimised, 2 maximised.
    int EtatFenetre() const;
    void Maximiser();
    bool EstMaximisee() const { return m_maximise; }
    void Restaurer();
    // Place and size of the window when it is neither maximised nor minimised.
    QRect GeometrieNormale() const;

signals:
    // The user asked to quit (close button, EXIT, window manager close).
    void quitterDemande();

protected:
    void resizeEvent(QResizeEvent *evenement) override;
    void changeEvent(QEvent *evenement) override;
    void closeEvent(QCloseEvent *evenement) override;

private:
    void creerCadre();
    void placerFenetre();
    void actionShell(const QString &cle);
    void nouvelleBase();
    // After NEW or a restore: every page reloads from the new file.
    void catalogueRemplace();
    void terminerCommande(const QString &cle, bool policeChangee);
    // The main toolbar's command of the page shown carries the mark, and only it.
    void marquerPageCourante();
    void suivreMarquesDesPages();
    MesuresFenetre mesures() const;

    Programme &m_programme;
    Fenetres m_fenetres;
    Commandes *m_commandes;
    std::array<Page *, kNombrePages> m_pages{};
    std::array<BarreCommandes *, 8> m_cmdBar{};
    Panneau3D *m_haut, *m_meHaut, *m_hautGauche, *m_hautDroit, *m_coinHaut;
    Panneau3D *m_trait, *m_tube, *m_gauche, *m_droit, *m_bas, *m_basGauche, *m_basDroit;
    LigneEtat *m_sb;
    BoutonRuban *m_closed, *m_mini, *m_maxi;
    int m_pageCourante = 0;
    int m_pagePrecedente = -1;
    bool m_fermetureAcceptee = false;
    QRect m_geometrieNormale;
    bool m_maximise = false;
    ChoixFichier m_choixFichier;
    std::function<QString()> m_texteEtat;
    bool m_occupe = false;
    QList<QPointer<Commande>> m_commandesSuspendues;

    friend class Arret;

public:
    // The stop sequence has run: the window may close for good.
    void AccepterFermeture() { m_fermetureAcceptee = true; }
};
