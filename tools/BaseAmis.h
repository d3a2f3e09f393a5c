#pragma once

#include "CataloguesAmis.h"
#include "Page.h"

#include <functional>

class ModeleFilmsAmi;
class Panneau3D;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class VueColonne;
namespace Tessaro {
class Pavonet;
}

// Page 8 of the main window: the copies of friends' catalogues kept in "amis", the films
// of the chosen one to tick, and the loan request mailed to that friend.
class BaseAmis : public Page {
    Q_OBJECT
public:
    explicit BaseAmis(Programme &programme, QWidget *parent = nullptr);

    void ChargerLib() override;
    void modifierSkins() override;

    // Refills the friends' list from "amis" and chooses the first friend.
    void ChargerBasesAmis();
    // The films of the chosen friend; an unreadable copy says so and lists nothing.
    void BasesAmis_Click();
    // The request from the ticks; Valider follows them.
    void Liste_Click();
    void Email_LostFocus();
    void AjouterAmis_Click();
    void RetirerAmis_Click();
    void Valider_Click();
    void RetaillerListe();

    // The friends as listed, each with its real file.
    const QList<BaseAmi> &bases() const { return m_bases; }
    QString modeleDemande() const { return m_modele; }

    QComboBox *BasesAmis() const { return m_basesAmis; }
    VueColonne *Liste() const { return m_liste; }
    ModeleFilmsAmi *modeleFilms() const { return m_films; }
    QPlainTextEdit *Body() const { return m_body; }
    QLineEdit *Email() const { return m_email; }
    Tessaro::Pavonet *AjouterAmis() const { return m_ajouterAmis; }
    Tessaro::Pavonet *RetirerAmis() const { return m_retirerAmis; }
    Tessaro::Pavonet *Valider() const { return m_valider; }

    // The file dialog of AjouterAmis; tests give their own. Empty text: cancelled.
    using ChoixFichier = std::function<QString(QWidget *parent, const QString &titre, const QString &filtre)>;
    void DefinirChoixFichier(ChoixFichier choix) { m_choixFichier = std::move(choix); }

protected:
    void Disposer() override;
    void Afficher() override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    QString nomChoisi() const;
    void disposerBoutons();

    Panneau3D *m_bandeauBases, *m_titreListe, *m_messageBody, *m_lEmail;
    QComboBox *m_basesAmis;
    VueColonne *m_liste;
    ModeleFilmsAmi *m_films;
    QPlainTextEdit *m_body;
    QLineEdit *m_email;
    Tessaro::Pavonet *m_ajouterAmis, *m_retirerAmis, *m_valider;
    QList<BaseAmi> m_bases;
    QString m_modele;
    // The request as sent: the text box would turn its CR LF pairs into bare line feeds.
    QString m_demande;
    ChoixFichier m_choixFichier;
};
