#pragma once

#include "Messagerie.h"

#include <QString>

#include <functional>

namespace General {

// Hands one mail, with at most one attached file, to the user's mail program, which shows
// it to be checked and sent; when that program cannot take it, the "mailto:" link with
// the subject, the address and the text is opened instead, without the attachment.
// Returns at once and tells the user nothing; fin, when given, learns how the mail ended.
// The recipient's name and the attachment's name have no place in either form: the
// address and the file's own name are used.
void EnvoyerMail(const QString &nom, const QString &adresse, const QString &sujet, const QString &nomPieceJointe,
                 const QString &cheminPieceJointe, const QString &texte,
                 std::function<void(const IssueCourrier &)> fin = {});

} // namespace General
