#pragma once

#include "DispositionPrets.h"
#include "Emprunts.h"
#include "Page.h"

#include <array>
#include <functional>

class BoutonRuban;
class Commandes;
class ModeleEmprunts;
class PanelDatePret;
class Panneau3D;
class QLabel;
class QLineEdit;
class QPushButton;
class VueColonne;
namespace Tessaro {
class Pavonet;
}

// Page 2 of the main window: who holds which medium since when. Liste(1) the borrowers,
// Liste(2) the media lent to the chosen one, Liste(0) every medium not lent; the borrower's
// details; the loan date and its calendar. Its five actions come through BoutonPret.
class Prets : public Page {
    Q_OBJECT
public:
    explicit Prets(Programme &programme, QWidget *parent = nullptr);
    ~Prets() override;

    void ChargerLib() override;
    void modifierSkins() override;
    void RechargerFond() override;
    void ModifierFonts2(const QString &genre) override;
    void SousCommande(int n) override { BoutonPret(n); }

    // Presses hidden button n (0 to 4) and runs its action: 0 new borrower, 1 modify him,
    // 2 remove him, 3 lend, 4 end a loan.
    void BoutonPret(int n);
    void OK_Click();
    void ModifDate_Click();
    void Email_Click();
    // The click of list i (0 available media, 1 borrowers, 2 lent media).
    void Liste_Click(int i);
    void Liste_DblClick(int i);
    void RetaillerListe();

    // 0 idle, 1 entering a new borrower, 2 modifying the chosen one.
    int ModeSaisie() const { return m_modeSaisie; }
    VueColonne *Liste(int i) const { return m_listes[size_t(i)]; }
    ModeleEmprunts *Modele(int i) const { return m_modeles[size_t(i)]; }
    QLineEdit *Txt_Pret(int i) const { return m_txt[size_t(i)]; }
    Tessaro::Pavonet *OK() const { return m_ok; }
    Tessaro::Pavonet *ModifDate() const { return m_modifDate; }
    QPushButton *Email() const { return m_email; }
    PanelDatePret *panelPret() const { return m_panelPret; }
    BoutonRuban *Boutons(int i) const { return m_boutons[size_t(i)]; }

    // Commands are run and their states set through the main window; tests give their own.
    using ExecutionCommande = std::function<bool(const QString &cle)>;
    void DefinirExecutionCommande(ExecutionCommande execution) { m_executer = std::move(execution); }
    void DefinirCommandes(Commandes *commandes) { m_commandes = commandes; }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    qint64 ReductionHauteur() const override { return 495; }
    void Disposer() override;
    void Afficher() override;

private:
    // The lists' first reading, at the first show or the first action that needs them.
    void chargerUneFois();
    void creerListes();
    void creerDetails();
    void creerDate();
    // The loaders of the three lists and of the details.
    void ChargerListeP();
    void ChargerPresonnePret();
    void ChargerListePrets(qint64 emprunteur);
    void ChargerInfoPret(qint64 emprunteur);
    // A reload while a borrower is being typed: the typed texts stay.
    void RechargerPendantSaisie();

    void Emprunteur_Click();
    void Disponible_Click();
    void Emprunte_Click();
    void nouvelEmprunteur();
    void modifierEmprunteur();
    void supprimerEmprunteur();
    void preter();
    void rendre();
    void choisirDate(const QDate &date);
    void fermerPanelPret();
    // The record write of OK and of the removal, and what the lists show of it; false when it failed.
    bool MajPersonnePret(ModePersonne mode);

    // The number of the chosen item of list i, if any.
    std::optional<qint64> numeroChoisi(int i) const;
    int ligneChoisie(int i) const;
    void choisirLigne(int i, int ligne);
    // Command "P:n" and hidden button n take that state.
    void etatCommande(int n, bool actif);
    void appliquerEtatsCommandes();
    Commandes *commandes() const;
    bool executer(const QString &cle);
    // Boxes 0 to 4 editable or not, and the colour of their text.
    void activerBoites(bool oui);
    void viderBoites();
    void colorerBoites(const QColor &couleur);
    void finirSaisie();
    void signaler(const IssuePret &issue);

    RegistrePrets m_registre;
    bool m_charge = false;
    int m_modeSaisie = 0;
    std::array<bool, 5> m_etats{true, false, false, false, false}; // "P:0" to "P:4"
    DispositionPrets m_disposition;

    Panneau3D *m_titreListe, *m_titreEmprunt, *m_titreMedias;
    std::array<VueColonne *, 3> m_listes{};
    std::array<ModeleEmprunts *, 3> m_modeles{};
    std::array<QWidget *, 4> m_cadres{}; // P(0) to P(3)
    Panneau3D *m_panel, *m_fondPanel;
    std::array<QLabel *, 4> m_legendes{}, m_bordures{};
    std::array<QLineEdit *, 5> m_txt{};
    QPushButton *m_email;
    Tessaro::Pavonet *m_ok;
    Panneau3D *m_panDate;
    QLabel *m_legendeDate;
    Tessaro::Pavonet *m_modifDate;
    PanelDatePret *m_panelPret;
    std::array<BoutonRuban *, 6> m_boutons{};
    ExecutionCommande m_executer;
    Commandes *m_commandes = nullptr;
};
