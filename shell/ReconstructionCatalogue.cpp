#include "ReconstructionCatalogue.h"

#include "FichiersCatalogue.h"
#include "FrmReconstruction.h"
#include "Questions.h"

#include <QFileInfo>
#include <QStringList>

namespace General {

namespace {

// What the rows of each table are, for the user: singular, plural.
struct Mots {
    const char *table, *un, *plusieurs;
};
constexpr Mots kMots[] = {
    {"Film", "fiche de film", "fiches de films"},
    {"LFilms", "titre de film", "titres de films"},
    {"Acteur", "acteur", "acteurs"},
    {"Realis", "réalisateur", "réalisateurs"},
    {"Support", "support", "supports"},
    {"Pret", "emprunteur", "emprunteurs"},
    {"Genre", "genre", "genres"},
    {"Pays", "pays", "pays"},
    {"Coll", "collection", "collections"},
    {"Distr", "distributeur", "distributeurs"},
    {"Musicien", "musicien", "musiciens"},
    {"Scen", "scénariste", "scénaristes"},
    {"Prod", "producteur", "producteurs"},
    {"Monteur", "monteur", "monteurs"},
    {"Decor", "décorateur", "décorateurs"},
    {"Costume", "costumier", "costumiers"},
    {"Effets", "responsable des effets spéciaux", "responsables des effets spéciaux"},
    {"FormatCinema", "format cinéma", "formats cinéma"},
    {"TSonore", "format sonore", "formats sonores"},
    {"TSupport", "type de support", "types de support"},
    {"Bonus", "bonus", "bonus"},
    {"ActeurFilms", "acteur d'un film", "acteurs des films"},
    {"RealisFilms", "réalisateur d'un film", "réalisateurs des films"},
    {"GenreFilms", "genre d'un film", "genres des films"},
    {"PaysFilms", "pays d'un film", "pays des films"},
    {"CollFilms", "collection d'un film", "collections des films"},
    {"DistrFilms", "distributeur d'un film", "distributeurs des films"},
    {"MusicienFilms", "musicien d'un film", "musiciens des films"},
    {"ScenFilms", "scénariste d'un film", "scénaristes des films"},
    {"ProdFilms", "producteur d'un film", "producteurs des films"},
    {"MonteurFilms", "monteur d'un film", "monteurs des films"},
    {"DecorFilms", "décorateur d'un film", "décorateurs des films"},
    {"CostumeFilms", "costumier d'un film", "costumiers des films"},
    {"EffetsFilms", "responsable des effets d'un film", "responsables des effets des films"},
    {"FormatCinemaFilms", "format cinéma d'un film", "formats cinéma des films"},
    {"BonusFilms", "bonus d'un film", "bonus des films"},
    {"SupportFilms", "support d'un film", "supports des films"},
    {"TSupportFilms", "type de support d'un film", "types de support des films"},
    {"SousTitreFilms", "sous-titre", "sous-titres"},
    {"TSonoreFilms", "piste audio", "pistes audio"},
    {"LangueFilms", "langue de piste audio", "langues de pistes audio"},
    {"Galerie", "photo de galerie d'un film", "photos de galeries de films"},
    {"GalerieArtiste", "photo de galerie d'un artiste", "photos de galeries d'artistes"},
    {"FichiersFilm", "fichier vidéo d'un film", "fichiers vidéo de films"},
    {"Playlist", "film de la liste de lecture", "films de la liste de lecture"},
};

const Mots *motsDe(const QString &table)
{
    for (const Mots &m : kMots)
        if (table.compare(QLatin1String(m.table), Qt::CaseInsensitive) == 0)
            return &m;
    return nullptr;
}

} // namespace

QString PertesReconstruction(const CatalogueRecupere &recupere)
{
    QStringList pertes;
    for (const BilanTable &t : recupere.tables) {
        if (t.perdues == 0)
            continue;
        const Mots *m = motsDe(t.nom);
        const QString un = m ? QString::fromUtf8(m->un) : QStringLiteral("ligne de la table %1").arg(t.nom);
        const QString plusieurs =
            m ? QString::fromUtf8(m->plusieurs) : QStringLiteral("lignes de la table %1").arg(t.nom);
        if (t.perdues < 0)
            pertes << QStringLiteral("des %1 (nombre inconnu)").arg(plusieurs);
        else
            pertes << QStringLiteral("%1 %2").arg(t.perdues).arg(t.perdues == 1 ? un : plusieurs);
    }
    return pertes.join(QStringLiteral(", "));
}

} // namespace General

namespace mMain {

IssueReconstruction ProposerReconstruction(const DossierProgramme &dossier, const Reglages &reglages, QWidget *parent,
                                           const QString &constat, const QString &suite)
{
    IssueReconstruction issue;
    const QString fin = suite.isEmpty() ? QString() : QLatin1Char('\n') + suite;
    if (!DemanderConfirmation(constat +
                              QStringLiteral("\nVoulez vous essayer de le reconstruire ? Ce qui peut encore y être "
                                             "lu sera repris dans un nouveau catalogue ; le catalogue endommagé "
                                             "n'est pas modifié.") +
                              fin))
        return issue;

    General::CatalogueRecupere recupere;
    {
        FrmReconstruction attente(dossier, reglages, parent);
        const bool fait = attente.exec() == QDialog::Accepted;
        if (!fait) {
            if (!attente.annulee() && !attente.erreur().isEmpty()) {
                issue.genre = IssueReconstruction::Genre::Echec;
                issue.erreur = attente.erreur();
            }
            return issue;
        }
        recupere = attente.resultat();
    }

    const QString garde = General::NomCatalogueEndommage(dossier);
    QString bilan = QStringLiteral("La reconstruction retrouve %1 film(s).").arg(recupere.films);
    const QString pertes = General::PertesReconstruction(recupere);
    bilan += pertes.isEmpty() ? QStringLiteral("\nTout ce que le catalogue contenait a pu être lu.")
                              : QStringLiteral("\nCe qui n'a pas pu être lu est perdu : %1.").arg(pertes);
    if (recupere.filmsSansTitre == 1)
        bilan += QStringLiteral("\nLe film resté sans titre a été retiré, comme le fait la réparation.");
    else if (recupere.filmsSansTitre > 1)
        bilan += QStringLiteral("\nLes %1 films restés sans titre ont été retirés, comme le fait la réparation.")
                     .arg(recupere.filmsSansTitre);
    bilan += QStringLiteral("\nMettre le catalogue reconstruit à la place de l'ancien ? L'ancien est gardé à côté "
                            "sous le nom %1.")
                 .arg(QFileInfo(garde).fileName());
    if (!DemanderConfirmation(bilan + fin)) {
        General::AbandonnerCatalogueRecupere(recupere);
        return issue;
    }
    if (!General::RemplacerCatalogue(dossier, recupere.chemin, garde, &issue.erreur)) {
        issue.genre = IssueReconstruction::Genre::Echec;
        return issue;
    }
    issue.genre = IssueReconstruction::Genre::Remplace;
    issue.garde = garde;
    issue.films = recupere.films;
    return issue;
}

} // namespace mMain
