#include "Courrier.h"

namespace General {

void EnvoyerMail(const QString &nom, const QString &adresse, const QString &sujet, const QString &nomPieceJointe,
                 const QString &cheminPieceJointe, const QString &texte, std::function<void(const IssueCourrier &)> fin)
{
    Q_UNUSED(nom);
    Q_UNUSED(nomPieceJointe);
    EnvoyerCourrier({adresse, sujet, texte, cheminPieceJointe}, std::move(fin));
}

} // namespace General
