#pragma once

#include "FenetreHabillee.h"

class Panneau3D;
class Programme;
class QLineEdit;
namespace Tessaro {
class Pavonet;
}

// Sends the catalogue file to an address by e-mail: a checked copy, replaced at each send,
// in the folder "envoi" of the program folder. The address is kept when the dialog closes,
// even empty, and offered again next time.
inline constexpr const char *kDossierEnvoi = "envoi";

class FrmEnvoiMail : public FenetreHabillee {
    Q_OBJECT
public:
    explicit FrmEnvoiMail(Programme &programme, QWidget *parent = nullptr);

    // The text that tells the user to attach the catalogue when the mail program
    // could not take the attachment.
    static QString TexteEnvoi(const QString &cheminCatalogue);

    void Valider_Click();
    void done(int resultat) override;

    Panneau3D *LEmail() const { return m_lEmail; }
    QLineEdit *Email() const { return m_email; }
    Tessaro::Pavonet *Valider() const { return m_valider; }

private:
    void elargirPourLeTitre();
    Programme &m_programme;
    Panneau3D *m_lEmail;
    QLineEdit *m_email;
    Tessaro::Pavonet *m_valider;
};
