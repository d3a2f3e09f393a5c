#include "ReconstructionCatalogue.h"

#include "FichiersCatalogue.h"
#include "FrmReconstruction.h"
#include "Questions.h"

#include <QFileInfo>
#include <QStringList>

namespace General {

namespace {

// What the rows of each table are, for the user: singular, plural, and whether the words
// are feminine (for "lus" or "lues").
struct Mots {
    const char *table, *un, *plusieurs;
    bool feminin = false;
};
constexpr Mots kMots[] = {
    {"Film", "fiche de film", "fiches de films", true},
    {"LFilms", "titre de film", "titres de films"},
    {"Acteur", "acteur", "acteurs"},
    {"Realis", "réalisateur", "réalisateurs"},
    {"Support", "support", "supports"},
    {"Pret", "emprunteur", "emprunteurs"},
    {"Genre", "genre", "genres"},
    {"Pays", "pays", "pays"},
    {"Coll", "collection", "collections", true},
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
    {"CollFilms", "collection d'un film", "collections des films", true},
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
    {"TSonoreFilms", "piste audio", "pistes audio", true},
    {"LangueFilms", "langue de piste audio", "langues de pistes audio", true},
    {"Galerie", "photo de galerie d'un film", "photos de galeries de films", true},
    {"GalerieArtiste", "photo de galerie d'un artiste", "photos de galeries d'artistes", true},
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

QString pluriel(const QString &table)
{
    const Mots *m = motsDe(table);
    return m ? QString::fromUtf8(m->plusieurs) : QStringLiteral("lignes de la table %1").arg(table);
}

} // namespace

QStringList TablesNonLues(const CatalogueRecupere &recupere)
{
    QStringList phrases;
    for (const BilanTable &t : recupere.tables) {
        if (t.lecture != LectureTable::Lue) {
            const Mots *m = motsDe(t.nom);
            QString phrase = QStringLiteral("les %1 n'ont pas pu être %2")
                                 .arg(pluriel(t.nom), m && m->feminin ? QStringLiteral("lues") : QStringLiteral("lus"));
            switch (t.lecture) {
            case LectureTable::Absente: phrase += QStringLiteral(" (leur table manque dans le catalogue)"); break;
            case LectureTable::Vue:
            case LectureTable::Virtuelle:
                phrase += QStringLiteral(" (leur table a été remplacée par autre chose qu'une table)");
                break;
            case LectureTable::Inaccessible:
                // What a tool that reads the pages one by one might still find there.
                phrase +=
                    (t.perdues > 0 ? QStringLiteral(" : la page qui mène à leurs %1 lignes est abîmée").arg(t.perdues)
                                   : QStringLiteral(" : la page qui mène à leurs lignes est abîmée")) +
                    QStringLiteral(" ; un outil spécialisé de récupération pourrait encore en retrouver dans le "
                                   "catalogue endommagé, qui est gardé");
                break;
            case LectureTable::Lue: break;
            }
            if (t.livrees > 0)
                phrase += QStringLiteral(" ; les valeurs livrées avec Cinelarix ont été remises à leur place");
            phrases << phrase;
        }
        for (const QString &colonne : t.calculees)
            phrases << QStringLiteral("la colonne %1 des %2 est calculée par le catalogue endommagé au lieu d'être "
                                      "enregistrée : elle n'a pas été reprise")
                           .arg(colonne, pluriel(t.nom));
    }
    return phrases;
}

QString PertesReconstruction(const CatalogueRecupere &recupere)
{
    QStringList pertes, inconnues;
    for (const BilanTable &t : recupere.tables) {
        // A table not read at all is told on its own (TablesNonLues).
        if (t.perdues == 0 || t.lecture != LectureTable::Lue)
            continue;
        const Mots *m = motsDe(t.nom);
        const QString un = m ? QString::fromUtf8(m->un) : QStringLiteral("ligne de la table %1").arg(t.nom);
        if (t.perdues < 0)
            inconnues << QStringLiteral("des %1").arg(pluriel(t.nom));
        else
            pertes << QStringLiteral("%1 %2").arg(t.perdues).arg(t.perdues == 1 ? un : pluriel(t.nom));
    }
    // Rows lost where no index counts them are named together, once.
    if (!inconnues.isEmpty())
        pertes << inconnues.join(QStringLiteral(", ")) + QStringLiteral(" (en nombre inconnu)");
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
    const QStringList nonLues = General::TablesNonLues(recupere);
    if (pertes.isEmpty() && nonLues.isEmpty())
        bilan += QStringLiteral("\nTout ce que le catalogue contenait a pu être lu.");
    if (!pertes.isEmpty())
        bilan += QStringLiteral("\nCe qui n'a pas pu être lu est perdu : %1.").arg(pertes);
    for (const QString &phrase : nonLues)
        bilan += QLatin1Char('\n') + phrase.left(1).toUpper() + phrase.mid(1) + QLatin1Char('.');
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
