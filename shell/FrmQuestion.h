#pragma once

#include "FenetreHabillee.h"

#include <functional>

class Panneau3D;
class Programme;
class QLabel;
namespace Tessaro {
class Pavonet;
}

// The program's own message box: a yes/no question, an information, or the quit
// question, whose yes ends the program. The answer is left in ReponseQuestion.
class FrmQuestion : public FenetreHabillee {
    Q_OBJECT
public:
    FrmQuestion(Programme &programme, std::function<void()> arret, QWidget *parent = nullptr);

    Panneau3D *Message() const { return m_message; }
    Tessaro::Pavonet *OK() const { return m_ok; }
    Tessaro::Pavonet *Non() const { return m_non; }
    QLabel *Icone() const { return m_icone; }

    // Icon and buttons for the mode in ReponseQuestion.
    void PreparerQuestion();

protected:
    void done(int resultat) override;

private:
    void OK_Click();
    // Sizes the box to its message; returns how many twips taller than designed it is.
    qint64 ajusterAuMessage();
    void enregistrerPosition();
    Programme &m_programme;
    std::function<void()> m_arret;
    Panneau3D *m_message;
    Panneau3D *m_bande;
    QLabel *m_icone;
    Tessaro::Pavonet *m_ok;
    Tessaro::Pavonet *m_non;
    bool m_arretEnCours = false;
};
