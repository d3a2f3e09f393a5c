#include "TitresFilms.h"

#include "Base.h"
#include "Comparaison.h"

bool LireTitresFilms(const QString &cheminCatalogue, QStringList &titres, QString *erreur)
{
    titres.clear();
    Base base = Base::ouvrir(cheminCatalogue);
    if (!base.estOuverte()) {
        if (erreur)
            *erreur = base.erreur();
        return false;
    }
    Requete requete = base.requete(QStringLiteral("SELECT TFilm FROM LFilms WHERE TFilm IS NOT NULL ORDER BY NFilm"));
    if (!requete.ok()) {
        if (erreur)
            *erreur = requete.erreur();
        return false;
    }
    while (requete.suivant())
        titres.append(requete.valeur(0).toString());
    TrierTextes(titres);
    return true;
}
