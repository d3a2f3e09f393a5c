#include "Courrier.h"

#include "Messagerie.h"

namespace General {

void EnvoyerMail(const QString &nom, const QString &adresse, const QString &sujet, const QString &nomPieceJointe,
                 const QString &cheminPieceJointe, const QString &texte)
{
    Q_UNUSED(nom);
    Q_UNUSED(nomPieceJointe);
    EnvoyerCourrier({adresse, sujet, texte, cheminPieceJointe});
}

} // namespace General
