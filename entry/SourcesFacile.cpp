/*
 * Adapts a parsed film sheet to the easy entry page and reads the medium names from the catalogue,
 * opened read-only.
 */
#include "SourcesFacile.h"

#include "Base.h"
#include "Comparaison.h"
#include "DossierProgramme.h"
#include "FicheFilm.h"
#include "General.h"
#include "ServiceFiches.h"

FilmTrouve FilmDeFicheFacile(const ContenuFiche &fiche)
{
    // value() gives an empty text when the sheet has fewer covers.
    FilmTrouve film = FilmDeFiche(fiche, fiche.couvertures.value(0));
    // Set after FilmDeFiche, which may have taken the sheet's own standard.
    film.saisie[kChampStandard] = QStringLiteral("PAL");
    film.photo2 = fiche.couvertures.value(1);
    return film;
}

std::optional<QStringList> LireNomsSupports(const DossierProgramme &dossier, QString *erreur)
{
    Base base = Base::ouvrir(dossier.fichier(QLatin1String(General::kNomCatalogue)), ModeOuverture::LectureSeule);
    QStringList noms;
    if (base.estOuverte()) {
        Requete r = base.requete(QStringLiteral("SELECT Nom FROM Support WHERE Nom IS NOT NULL"));
        while (r.suivant())
            noms << r.valeur(0).toString();
        // Names read before an error are dropped, not returned as a full list.
        if (r.ok()) {
            TrierTextes(noms);
            return noms;
        }
    }
    if (erreur)
        *erreur = base.estOuverte() ? base.derniereErreur() : base.erreur();
    return std::nullopt;
}
