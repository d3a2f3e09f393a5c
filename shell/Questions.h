#pragma once

#include <QString>
#include <functional>

class Programme;
class QWidget;

// The question box protocol: a message and a mode in ReponseQuestion ("R" yes/no,
// "I" information, "Q" quit); after the box, "O" means yes (or OK).
namespace mMain {

// What the box needs of the program; the stop sequence runs on a yes to the quit question.
void InstallerQuestion(Programme &programme, QWidget *fenetrePrincipale, std::function<void()> arret);

// Shows the box modally with that message, in the mode of ReponseQuestion.
void MontrerQuestion(const QString &message);

// Mode "R"; true when the user answered yes.
bool DemanderConfirmation(const QString &message);
// Mode "I".
void Informer(const QString &message);
// Mode "Q": "Voulez vous vraiement quitter" and the title; yes ends the program.
void DemanderQuitter();

// Tests answer in place of the user: the function gets the message and the mode and
// says whether the user answered yes (or OK). An empty function restores the box.
void DefinirRepondeur(std::function<bool(const QString &message, const QString &mode)> repondeur);

// A sentence on the main window's status line, after its six blanks: what was done and
// where, for an end that has no message of its own.
void AnnoncerEtat(const QString &texte);
// Tests read those sentences here; an empty function gives them back to the window.
void DefinirEcouteEtat(std::function<void(const QString &texte)> ecoute);

// The About box.
void AfficherAPropos(Programme &programme, QWidget *parent);

// The system's message box (information, the program's title), for what must be said
// before the question box can be shown. The text is shown as it stands, never as markup.
void MessageSysteme(const QString &message);
// The system's message box with a question icon and the buttons Yes and No; true on Yes.
// Tests answer it through DefinirRepondeur, as a question of mode "R".
bool QuestionSysteme(const QString &message);

} // namespace mMain
