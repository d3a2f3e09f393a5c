#include "General.h"

#include "Base.h"
#include "DossierProgramme.h"
#include "FichierBase.h"
#include "FormatCatalogue.h"
#include "Libelles.h"
#include "TravailAPart.h"
#include "VerificationCatalogue.h"

#include <QFile>
#include <QFileInfo>

namespace General {

bool PreparerDossierProgramme(const DossierProgramme &dossier, const QString &livre, QString *erreur)
{
    const QString marque = dossier.fichier(QLatin1String(kNomMarqueDossier));
    const QString catalogue = dossier.fichier(QLatin1String(kNomCatalogue));
    const bool premierDemarrage = !QFileInfo::exists(marque);
    bool ok = dossier.amorcer(livre, erreur);
    // Nothing at all under the catalogue's name, not even a broken link.
    if (premierDemarrage && !QFileInfo::exists(catalogue) && !QFileInfo(catalogue).isSymLink()) {
        QString raison;
        if (!CreerCatalogueVide(dossier, &raison)) {
            if (erreur && ok)
                *erreur = raison;
            return false;
        }
    }
    // The interface texts start as the shipped French file, which names every box of the
    // repair page (the built-in texts lack some).
    const QString langue = dossier.fichier(QLatin1String(kFichierLangue));
    if (premierDemarrage && !QFileInfo::exists(langue)) {
        const QString francais = dossier.fichier(QStringLiteral("%1/Français.lng").arg(QLatin1String(kDossierLangues)));
        const QString provisoire = langue + QStringLiteral(".partiel");
        QFile::remove(provisoire);
        if (QFileInfo(francais).isFile() && QFile::copy(francais, provisoire) && QFile::rename(provisoire, langue))
            QFile::setPermissions(langue, QFile::permissions(langue) | QFileDevice::WriteOwner);
        QFile::remove(provisoire);
    }
    if (premierDemarrage && QFileInfo::exists(catalogue)) {
        QFile f(marque);
        if (f.open(QIODevice::WriteOnly))
            f.write("Dossier de programme de Cinelarix.\n");
    }
    return ok;
}

namespace {

// The copy with the program's own refusals; the reason alone, for the callers to word.
// aPart: the copy itself runs on a thread of its own, the window thread running its events.
bool copier(const QString &source, const QString &cible, QString *raison, bool aPart = false)
{
    if (Base::transactionOuverteSur(source)) {
        *raison = QStringLiteral("une écriture est en cours");
        return false;
    }
    if (Base::estOuvertQuelquePart(cible)) {
        *raison = QStringLiteral("la destination est en cours d'utilisation");
        return false;
    }
    if (aPart)
        return ExecuterAPart([&] { return CopierFichierBase(source, cible, raison); });
    return CopierFichierBase(source, cible, raison);
}

// The message of a failed copy.
bool echecCopie(const QString &source, const QString &cible, const QString &raison, QString *erreur, QString *cause)
{
    if (cause)
        *cause = raison;
    if (erreur)
        *erreur =
            QStringLiteral("La copie de %1 vers %2 a échoué : %3.").arg(QFileInfo(source).fileName(), cible, raison);
    return false;
}

} // namespace

bool CatalogueVideUtilisable(const DossierProgramme &dossier, QString *erreur)
{
    const QString vide = dossier.fichier(QLatin1String(kNomCatalogueVide));
    const VerificationCatalogue v = VerifierCatalogueVide(vide);
    if (v.sain())
        return true;
    if (erreur)
        *erreur =
            QStringLiteral("Le catalogue vide %1 est inutilisable : %2.").arg(QFileInfo(vide).fileName(), v.raison);
    return false;
}

bool CreerCatalogueVide(const DossierProgramme &dossier, QString *erreur)
{
    if (!CatalogueVideUtilisable(dossier, erreur))
        return false;
    const QString catalogue = dossier.fichier(QLatin1String(kNomCatalogue));
    QString raison;
    if (!copier(dossier.fichier(QLatin1String(kNomCatalogueVide)), catalogue, &raison)) {
        if (erreur)
            *erreur = QStringLiteral("Le catalogue %1 ne peut pas être remplacé : %2.")
                          .arg(QFileInfo(catalogue).fileName(), raison);
        return false;
    }
    return true;
}

bool CopierBase(const QString &source, const QString &cible, QString *erreur, QString *cause)
{
    QString raison;
    return copier(source, cible, &raison) || echecCopie(source, cible, raison, erreur, cause);
}

bool CopierBaseAPart(const QString &source, const QString &cible, QString *erreur, QString *cause)
{
    QString raison;
    return copier(source, cible, &raison, true) || echecCopie(source, cible, raison, erreur, cause);
}

bool EstFichierDuDossier(const DossierProgramme &dossier, const QString &chemin, const QString &nom)
{
    const QFileInfo info(chemin);
    // Names in the program folder are found whatever their case.
    return MemeFichier(chemin, dossier.fichier(nom)) || (MemeFichier(info.absolutePath(), dossier.chemin()) &&
                                                         info.fileName().compare(nom, Qt::CaseInsensitive) == 0);
}

QString RefusCibleCopie(const DossierProgramme &dossier, const QString &cible)
{
    for (const char *nom : {kNomCatalogue, kNomCatalogueVide}) {
        const QString reserve = QLatin1String(nom);
        if (EstFichierDuDossier(dossier, cible, reserve))
            return DeclarationLibelles::Libelles()[203] + QLatin1Char('(') + reserve + QStringLiteral(") !!!");
    }
    return {};
}

bool MettreAJourBase(const QString &cheminCatalogue)
{
    Base base = Base::ouvrir(cheminCatalogue);
    if (!base.estOuverte())
        return false;
    // Held for the whole upgrade: another program's lock stops it at once rather than at
    // every step, and a stop in the middle leaves the file as it was.
    if (!base.executer(QStringLiteral("BEGIN IMMEDIATE")))
        return false;

    for (const ColonneAjoutee &etape : ColonnesAjoutees()) {
        const QString table = QLatin1String(etape.table);
        if (base.tableExiste(table) && !base.colonneExiste(table, etape.colonne.nom))
            base.ajouterColonne(table, etape.colonne);
    }
    for (const TableCreee &etape : TablesCreees()) {
        const QString table = QLatin1String(etape.table);
        if (!base.tableExiste(table))
            base.creerTable(table, etape.colonnes);
    }

    // Every number column is indexed; an index already there is kept.
    const QStringList toutesTables = base.tables();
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
    if (base.executer(QStringLiteral("COMMIT")))
        return true;
    base.executer(QStringLiteral("ROLLBACK"));
    return false;
}

} // namespace General
