#include "SourcesFacile.h"

#include "Base.h"
#include "Comparaison.h"
#include "DossierProgramme.h"
#include "FicheFilm.h"
#include "General.h"
#include "Vb.h"

namespace {

QStringList Parties(const QString &ligne, QChar separateur)
{
    QStringList parties;
    for (const QString &partie : ligne.split(separateur))
        if (!TrimVb(partie).isEmpty())
            parties << partie;
    return parties;
}

} // namespace

FilmTrouve FilmDeFiche(const ContenuFiche &fiche)
{
    FilmTrouve film;
    film.saisie[kChampZone] = QStringLiteral("2");
    film.saisie[kChampTypeSupport] = QStringLiteral("DVD");
    film.saisie[kChampStandard] = QStringLiteral("PAL");
    film.saisie[kChampTitre] = fiche.titre;
    film.liste[kListeRealisateurs] = Parties(fiche.realisateurs, QLatin1Char('/'));
    film.saisie[kChampAnnee] = fiche.annee;
    film.saisie[kChampPays] = fiche.pays;
    film.saisie[kChampGenre] = fiche.genre;
    film.saisie[kChampDuree] = fiche.duree;
    film.liste[kListeActeurs] = Parties(fiche.acteurs, QLatin1Char(';'));
    film.saisie[kChampHistoire] = fiche.histoire;
    film.saisie[kChampEditeur] = fiche.editeur;
    film.saisie[kChampTitreOriginal] = fiche.titreOriginal;
    film.photo1 = fiche.couvertures.value(0);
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
        if (r.ok()) {
            TrierTextes(noms);
            return noms;
        }
    }
    if (erreur)
        *erreur = base.estOuverte() ? base.derniereErreur() : base.erreur();
    return std::nullopt;
}
