#pragma once

#include <QString>

#include <functional>

// One mail handed to the user's mail program, which shows it to be checked and sent.
struct MessageCourrier {
    QString adresse; // the recipient; may be empty
    QString sujet;
    QString texte;             // may hold line breaks
    QString cheminPieceJointe; // empty for none
};

// How a mail ended, once known: taken by the mail program, or opened as a "mailto:" link
// without its attachment, or neither; raison then says, for the user, what could not be
// started. Whether the user sent or dropped the mail in the mail program cannot be known.
struct IssueCourrier {
    enum class Voie { ProgrammeCourrier, Lien, Aucune };
    Voie voie = Voie::Aucune;
    QString raison; // why the mail program did not take it (Lien, Aucune)
};

// Starts xdg-email with the message as arguments (never through a shell), without
// waiting for it. When it cannot start or reports a failure, the "mailto:" link of the
// message is opened instead, without the attachment. fin, when given, is called at the
// end with the outcome.
void EnvoyerCourrier(const MessageCourrier &message, std::function<void(const IssueCourrier &)> fin = {});
