#include "FichiersCatalogue.h"

#include "Base.h"
#include "DossierProgramme.h"
#include "FichierBase.h"
#include "FormatCatalogue.h"
#include "General.h"
#include "Questions.h"
#include "ReparationCatalogue.h"
#include "TravailAPart.h"
#include "VerificationCatalogue.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace General {

namespace {

// A database file and the journals SQLite may have left beside it.
void SupprimerBase(const QString &chemin)
{
    for (const char *suffixe : {"", "-journal", "-wal", "-shm"})
        QFile::remove(chemin + QLatin1String(suffixe));
}

} // namespace

QString FiltreCatalogues(const QString &libelle) { return libelle + QStringLiteral(" (*.Ctg *.ctg *.CTG)"); }

QString CibleCopieCatalogue(const DossierProgramme &dossier, const QString &choisi, bool *refusee)
{
    if (refusee)
        *refusee = false;
    QString copie = choisi;
    if (QFileInfo(copie).suffix().isEmpty())
        copie += QStringLiteral(".Ctg");
    if (const QString refus = RefusCibleCopie(dossier, copie); !refus.isEmpty()) {
        mMain::Informer(refus);
        if (refusee)
            *refusee = true;
        return {};
    }
    // The dialog asked about the name typed; this is the name the copy really takes.
    if ((QFileInfo::exists(copie) || QFileInfo(copie).isSymLink()) &&
        !mMain::DemanderConfirmation(
            QStringLiteral("Le fichier %1 existe déjà.\nVoulez vous le remplacer ?").arg(copie)))
        return {};
    return copie;
}

QString NomCatalogueEndommage(const DossierProgramme &dossier)
{
    const QString base = dossier.chemin() + QStringLiteral("/Video.ctg.endommage-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString nom = base;
    for (int n = 2; QFileInfo::exists(nom) || QFileInfo(nom).isSymLink(); ++n)
        nom = base + QStringLiteral("-%1").arg(n);
    return nom;
}

bool RestaurerCatalogue(const DossierProgramme &dossier, const QString &choisi, QString *erreur)
{
    auto echec = [erreur](const QString &message) {
        if (erreur)
            *erreur = message;
        return false;
    };
    if (EstFichierDuDossier(dossier, choisi, QLatin1String(kNomCatalogue)))
        return echec(QStringLiteral("Le fichier choisi est le catalogue en service (%1) : il ne peut pas être "
                                    "restauré sur lui-même.")
                         .arg(QLatin1String(kNomCatalogue)));
    const QString nom = QFileInfo(choisi).fileName();
    auto refus = [&echec, &nom](const QString &raison) {
        return echec(QStringLiteral("La base %1 ne peut pas être restaurée : %2.\nLe catalogue actuel est conservé.")
                         .arg(nom, raison));
    };

    // The copy is checked and upgraded beside the catalogue, never in place of it, under a name
    // that the next start sweeps when this one is stopped on the way.
    QString raison;
    const QString provisoire = CreerFichierProvisoire(dossier.chemin(), QLatin1String(kNomCatalogue), &raison);
    if (provisoire.isEmpty())
        return refus(raison);
    struct Nettoyage {
        QString chemin;
        ~Nettoyage() { SupprimerBase(chemin); }
    } nettoyage{provisoire};
    if (!CopierBaseAPart(choisi, provisoire, nullptr, &raison))
        return refus(raison);
    // The copy is the program's alone until it takes the catalogue's place: checked and
    // upgraded off the window thread.
    raison = ExecuterAPart([&provisoire] {
        const VerificationCatalogue v = VerifierCatalogue(provisoire);
        if (!v.sain())
            return v.raison;
        if (!MettreAJourBase(provisoire))
            return QStringLiteral("elle ne peut pas être mise au format actuel");
        return QString();
    });
    if (!raison.isEmpty())
        return refus(raison);
    if (!RemplacerCatalogue(dossier, provisoire, dossier.fichier(QLatin1String(kNomAvantRestauration)), &raison))
        return echec(raison + QStringLiteral("\nLe catalogue actuel est conservé."));
    return true;
}

bool RemplacerCatalogue(const DossierProgramme &dossier, const QString &nouveau, const QString &garde, QString *erreur)
{
    struct Nettoyage {
        QString chemin;
        ~Nettoyage() { SupprimerBase(chemin); }
    } nettoyage{nouveau};
    const QString catalogue = dossier.fichier(QLatin1String(kNomCatalogue));
    QString raison;
    if (Base::estOuvertQuelquePart(catalogue)) {
        raison = QStringLiteral("il est en cours d'utilisation");
    } else if (RemplacerFichierBase(nouveau, catalogue, garde, &raison)) {
        // Connections left open on the replaced file would keep it on the disk.
        Base::fermerAuRepos();
        return true;
    }
    if (erreur)
        *erreur =
            QStringLiteral("Le catalogue %1 ne peut pas être remplacé : %2.").arg(QLatin1String(kNomCatalogue), raison);
    return false;
}

bool ReconstruireCatalogue(const DossierProgramme &dossier, const QString &garde, QString *erreur)
{
    const QString catalogue = dossier.fichier(QLatin1String(kNomCatalogue));
    // Reading the catalogue from another thread needs a quiet file: no write of ours running.
    if (Base::transactionOuverteSur(catalogue)) {
        if (erreur)
            *erreur = QStringLiteral("Le catalogue ne peut pas être reconstruit : une écriture est en cours.");
        return false;
    }
    QString raison;
    const QString copie = ExecuterAPart([&catalogue, &raison] { return CompacterFichierBase(catalogue, &raison); });
    if (copie.isEmpty()) {
        if (erreur)
            *erreur = QStringLiteral("Le catalogue ne peut pas être reconstruit : %1.").arg(raison);
        return false;
    }
    return RemplacerCatalogue(dossier, copie, garde, erreur);
}

CatalogueRecupere RecupererCatalogue(const DossierProgramme &dossier, SuiviRecuperation *suivi, QString *erreur)
{
    CatalogueRecupere r;
    QString raison;
    auto echec = [&r, &raison, erreur]() {
        if (!r.chemin.isEmpty())
            SupprimerBase(r.chemin);
        r.chemin.clear();
        if (erreur && !r.annulee)
            *erreur = QStringLiteral("Le catalogue ne peut pas être reconstruit : %1.").arg(raison);
        return r;
    };
    // The new file is made from the program's own format; only rows come from the damaged one.
    QFile schema(QStringLiteral(":/format/catalogue.sql"));
    if (!schema.open(QIODevice::ReadOnly)) {
        raison = QStringLiteral("le format du catalogue est introuvable");
        return echec();
    }
    QList<TableARecuperer> tables;
    for (const TableFormat &t : FormatCatalogue())
        tables.append({t.nom, t.colonnes});
    // A table that could not be read at all takes back the values the empty catalogue ships with.
    const Recuperation recuperation =
        RecupererFichierBase(dossier.fichier(QLatin1String(kNomCatalogue)), QString::fromUtf8(schema.readAll()), tables,
                             suivi, &raison, dossier.fichier(QLatin1String(kNomCatalogueVide)));
    r.chemin = recuperation.chemin;
    r.tables = recuperation.tables;
    r.annulee = recuperation.annulee;
    if (r.chemin.isEmpty())
        return echec();
    // Without its films and their titles, the damaged file was not a catalogue of the program.
    for (const BilanTable &t : std::as_const(r.tables))
        if (!t.presente && (t.nom == QLatin1String("Film") || t.nom == QLatin1String("LFilms"))) {
            raison = QStringLiteral("ce n'est pas un catalogue de Cinelarix (la table %1 manque)").arg(t.nom);
            return echec();
        }
    {
        // Films that lost their title are in no list: removed with their rows, as the repair's
        // film step removes them.
        Base base = Base::ouvrirAPart(r.chemin);
        if (suivi)
            base.interrompreSi([suivi] { return suivi->annulee.load(std::memory_order_relaxed); });
        const QVariant sansTitre = base.valeur(
            QStringLiteral("SELECT count(*) FROM (SELECT NFilm FROM LFilms WHERE TFilm IS NULL UNION SELECT NFilm "
                           "FROM Film WHERE NFilm IS NULL OR NFilm NOT IN (SELECT NFilm FROM LFilms WHERE TFilm IS "
                           "NOT NULL AND NFilm IS NOT NULL))"));
        r.filmsSansTitre = sansTitre.toLongLong();
        const bool retires = sansTitre.isValid() && (r.filmsSansTitre == 0 || RetirerFilmsSansTitre(base));
        const QVariant films = retires ? base.valeur(QStringLiteral("SELECT count(*) FROM LFilms")) : QVariant();
        // A cancel stops the statement under way, which then fails: it is a cancel all the same.
        if (suivi && suivi->annulee) {
            r.annulee = true;
            return echec();
        }
        if (!films.isValid()) {
            raison = QStringLiteral("ses films ne peuvent pas être comptés");
            return echec();
        }
        r.films = films.toLongLong();
    }
    if (suivi && suivi->annulee) {
        r.annulee = true;
        return echec();
    }
    // What came out must be a catalogue the program can use, not only a sound file (the file's
    // own check was made as it was written; its columns are the format's, typed).
    const VerificationCatalogue v = VerifierCatalogue(r.chemin, true);
    if (!v.sain()) {
        raison = v.raison;
        return echec();
    }
    return r;
}

void AbandonnerCatalogueRecupere(const CatalogueRecupere &recupere)
{
    if (!recupere.chemin.isEmpty())
        SupprimerBase(recupere.chemin);
}

void NettoyerProvisoires(const DossierProgramme &dossier)
{
    for (const QString &lieu : {dossier.chemin(), dossier.fichier(QStringLiteral("amis"))})
        NettoyerProvisoiresAbandonnes(lieu);
    // Earlier versions checked a restored copy under one fixed name.
    SupprimerBase(dossier.fichier(QStringLiteral(".Video.ctg.restauration")));
}

} // namespace General
