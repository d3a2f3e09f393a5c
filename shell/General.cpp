#include "General.h"

#include "Base.h"
#include "DossierProgramme.h"
#include "Journal.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace General {

bool PreparerDossierProgramme(const DossierProgramme &dossier, const QString &livre, QString *erreur)
{
    bool ok = dossier.amorcer(livre, erreur);
    if (!dossier.existe(QLatin1String(kNomCatalogue))) {
        const QString vide = dossier.fichier(QLatin1String(kNomCatalogueVide));
        const QString cible = dossier.fichier(QLatin1String(kNomCatalogue));
        const QString provisoire = cible + QStringLiteral(".partiel");
        QFile::remove(provisoire);
        if (!QFile::copy(vide, provisoire) || !QFile::rename(provisoire, cible)) {
            QFile::remove(provisoire);
            if (erreur)
                *erreur = QStringLiteral("Le catalogue %1 ne peut pas être créé à partir de %2.").arg(cible, vide);
            return false;
        }
        QFile::setPermissions(cible, QFile::permissions(cible) | QFileDevice::WriteOwner);
    }
    return ok;
}

bool CopierBase(const QString &source, const QString &cible, QString *erreur)
{
    auto echec = [erreur, &source, &cible](const QString &raison) {
        if (erreur)
            *erreur = QStringLiteral("La copie de %1 vers %2 a échoué : %3").arg(source, cible, raison);
        return false;
    };
    if (!QFileInfo(source).isFile())
        return echec(QStringLiteral("le fichier est introuvable."));
    if (Base::transactionOuverteSur(source))
        return echec(QStringLiteral("une écriture est en cours."));
    if (Base::estOuvertQuelquePart(cible))
        return echec(QStringLiteral("le fichier de destination est en cours d'utilisation."));
    const QString provisoire = cible + QStringLiteral(".partiel");
    QFile::remove(provisoire);
    QFile f(source);
    if (!f.copy(provisoire))
        return echec(f.errorString());
    QFile::setPermissions(provisoire, QFile::permissions(provisoire) | QFileDevice::WriteOwner);
    // rename() replaces the target in one step.
    if (std::rename(QFile::encodeName(provisoire).constData(), QFile::encodeName(cible).constData()) != 0) {
        const QString raison = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(provisoire);
        return echec(raison);
    }
    return true;
}

namespace {

struct ColonneAjoutee {
    const char *table;
    Colonne colonne;
};

struct TableCreee {
    const char *table;
    std::vector<Colonne> colonnes;
};

} // namespace

void MettreAJourBase(const QString &cheminCatalogue)
{
    Base base = Base::ouvrir(cheminCatalogue);
    if (!base.estOuverte())
        return;

    const Colonne memo{QString(), TypeColonne::Memo, 0};
    auto texte = [](const char *nom, int largeur) { return Colonne{QLatin1String(nom), TypeColonne::Texte, largeur}; };
    auto entier = [](const char *nom) { return Colonne{QLatin1String(nom), TypeColonne::Entier, 0}; };
    auto memoNomme = [&memo](const char *nom) {
        Colonne c = memo;
        c.nom = QLatin1String(nom);
        return c;
    };

    // The order of the steps fixes the positions of the appended columns.
    const ColonneAjoutee colonnes[] = {
        {"LFilms", memoNomme("Histoire")}, {"LFilms", memoNomme("Commentaire")}, {"Acteur", memoNomme("Bio")},
        {"Acteur", memoNomme("Observ")},   {"Realis", memoNomme("Bio")},         {"Realis", memoNomme("Observ")},
        {"Pret", texte("Email", 255)},     {"Pret", texte("Telephone", 255)},    {"Pret", texte("Adresse", 255)},
        {"Support", texte("PersPret", 5)}, {"Support", texte("DatePret", 10)},
    };
    const TableCreee tables[] = {
        {"Galerie", {entier("NumFilm"), entier("NumPhoto"), texte("NomPhoto", 255)}},
        {"GalerieArtiste", {entier("NumArtiste"), entier("CodeArtiste"), entier("NumPhoto"), texte("NomPhoto", 255)}},
        {"FichiersFilm", {entier("NFilm"), entier("Rang"), texte("Nom", 255), texte("Chemin", 255)}},
        {"Playlist", {entier("Cle")}},
    };

    for (const ColonneAjoutee &etape : colonnes) {
        const QString table = QLatin1String(etape.table);
        if (base.tableExiste(table) && !base.colonneExiste(table, etape.colonne.nom))
            base.ajouterColonne(table, etape.colonne);
    }
    for (const TableCreee &etape : tables) {
        const QString table = QLatin1String(etape.table);
        if (!base.tableExiste(table))
            base.creerTable(table, etape.colonnes);
    }

    // Every number column is indexed; an index already there is kept.
    QStringList toutesTables;
    {
        Requete r = base.requete(
            QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite[_]*'"));
        while (r.suivant())
            toutesTables << r.valeur(0).toString();
    }
    for (const QString &table : std::as_const(toutesTables)) {
        Requete r = base.requete(QStringLiteral("PRAGMA table_info(%1)").arg(Identifiant(table)));
        QStringList aIndexer;
        while (r.suivant()) {
            const QString nom = r.valeur(1).toString();
            const bool numero = (nom.startsWith(QLatin1Char('N')) && !nom.startsWith(QLatin1String("Nb"))) ||
                                nom == QLatin1String("Cle");
            if (numero && r.valeur(2).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                aIndexer << nom;
        }
        for (const QString &nom : std::as_const(aIndexer))
            base.executer(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                              .arg(Identifiant(table + QLatin1Char('_') + nom), Identifiant(table), Identifiant(nom)));
    }
}

} // namespace General
