#include "TypesSane.h"

QString RaisonSane(int statut)
{
    switch (statut) {
    case StatutSane::Bon: return {};
    case StatutSane::NonPrisEnCharge: return QStringLiteral("Le scanner ne permet pas cette opération.");
    case StatutSane::Annule: return QStringLiteral("La numérisation a été annulée.");
    case StatutSane::Occupe: return QStringLiteral("Le scanner est occupé ; réessayez dans un instant.");
    case StatutSane::Invalide: return QStringLiteral("Le scanner a refusé ce réglage ou n'est plus disponible.");
    case StatutSane::FinDonnees: return QStringLiteral("Le scanner n'a plus de données à envoyer.");
    case StatutSane::Bloque: return QStringLiteral("Le chargeur de documents est bloqué.");
    case StatutSane::SansDocument: return QStringLiteral("Le chargeur de documents est vide.");
    case StatutSane::CapotOuvert: return QStringLiteral("Le capot du scanner est ouvert.");
    case StatutSane::ErreurES: return QStringLiteral("Le scanner ne répond pas correctement (erreur d'entrée-sortie).");
    case StatutSane::MemoireInsuffisante: return QStringLiteral("La mémoire manque pour cette numérisation.");
    case StatutSane::AccesRefuse: return QStringLiteral("L'accès au scanner est refusé.");
    default: return QStringLiteral("Le scanner a signalé une erreur (code %1).").arg(statut);
    }
}
