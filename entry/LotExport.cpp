#include "LotExport.h"

#include "BasePerso.h"
#include "BasesReference.h"
#include "General.h"
#include "ImportFilm.h"
#include "Libelles.h"
#include "Vb.h"

#include <QFileInfo>

namespace {

constexpr int kLibelleFilms = 163; // "film(s)"

// Opens a group on the base unless one is open; a group the base refused (another program
// holds it) refuses each film of the group in turn, with who holds the file.
void OuvrirGroupe(std::optional<Transaction> &groupe, Base &base)
{
    if (!groupe && base.estOuverte())
        groupe.emplace(base);
}

// Commits the group; true when its writes are permanent (also when there was no group or
// it was refused: no film of it was written). A refused commit rolls the group back.
bool FermerGroupe(std::optional<Transaction> &groupe, QString &erreur, const Base &base)
{
    bool ok = true;
    if (groupe && groupe->active() && !groupe->valider()) {
        ok = false;
        erreur = base.derniereErreur();
    }
    groupe.reset();
    return ok;
}

} // namespace

LotExport::LotExport(const DossierProgramme &dossier) : m_dossier(dossier) {}

LotExport::~LotExport()
{
    // Anything not made permanent is rolled back before the bases close.
    m_groupePerso.reset();
    m_groupeCatalogue.reset();
}

bool LotExport::ouvrir()
{
    m_catalogue = Base::ouvrir(m_dossier.fichier(QLatin1String(General::kNomCatalogue)));
    if (!m_catalogue.estOuverte()) {
        m_erreur = m_catalogue.erreur();
        return false;
    }
    // A catalogue that refuses writes (a read-only file) could take no film: the batch
    // stops before any personal copy. The probe rewrites a header value, then rolls back.
    {
        Transaction essai(m_catalogue);
        const qint64 version = m_catalogue.valeur(QStringLiteral("PRAGMA user_version")).toLongLong();
        if (!essai.active() || !m_catalogue.executer(QStringLiteral("PRAGMA user_version = %1").arg(version))) {
            m_erreur = QStringLiteral("Le catalogue %1 ne peut pas être modifié (%2).")
                           .arg(QFileInfo(m_catalogue.chemin()).fileName(), m_catalogue.derniereErreur());
            m_catalogue.fermer();
            return false;
        }
    }
    // A base that cannot be opened here is reported by the step that needs it.
    m_zone1 = OuvrirBase(m_dossier, BaseReference::Zone1);
    m_zone2 = OuvrirBase(m_dossier, BaseReference::Zone2);
    m_perso = OuvrirBase(m_dossier, BaseReference::Personnelle);
    return true;
}

void LotExport::exporter(int ligne, const QString &cle, const QString &titre, const FilmTrouve &film,
                         bool copierEnPerso)
{
    EnCours e{ligne, titre, false, false};
    const auto base = BaseDeCle(cle);
    if (copierEnPerso && base) {
        OuvrirGroupe(m_groupePerso, m_perso);
        const ResultatCopie copie = AjouterBasePerso(m_dossier, *base, IdDeCle(cle));
        e.copie = copie.reussi;
        if (!copie.reussi)
            noterEchec(titre, copie.erreur);
    }
    OuvrirGroupe(m_groupeCatalogue, m_catalogue);
    const ResultatImport import = InsererFilmZone(m_dossier, film, ZoneImportDeCle(cle), PageImport::BasesReference);
    e.importe = import.reussi;
    if (!import.reussi)
        noterEchec(titre, import.message);
    if (e.importe || e.copie)
        m_enCours.append(e);
}

LotExport::Ecrits LotExport::valider()
{
    Ecrits ecrits;
    // The group's films whose step is now permanent; each of them is failed when its group
    // could not be written.
    const auto confirmer = [this](bool EnCours::*etape, bool garde, const QString &erreur, const QString &raison,
                                  QList<int> &lignes) {
        for (const EnCours &e : std::as_const(m_enCours)) {
            if (!(e.*etape))
                continue;
            if (garde)
                lignes << e.ligne;
            else
                noterEchec(e.titre, raison.arg(erreur));
        }
    };
    // The copies first: they come before the imports, and stay even if an import is lost.
    QString erreur;
    const bool copiesGardees = FermerGroupe(m_groupePerso, erreur, m_perso);
    confirmer(&EnCours::copie, copiesGardees, erreur,
              QStringLiteral("Le film n'a pas été ajouté à la base personnelle : %1"), ecrits.copies);
    const bool importsGardes = FermerGroupe(m_groupeCatalogue, erreur, m_catalogue);
    confirmer(&EnCours::importe, importsGardes, erreur, QStringLiteral("Le film n'a pas été ajouté au catalogue : %1"),
              ecrits.importes);
    m_nombre += int(ecrits.importes.size());
    m_enCours.clear();
    return ecrits;
}

void LotExport::noterEchec(const QString &titre, const QString &raison) { m_echecs.append({titre, raison}); }

QString LotExport::resume() const { return m_nombre > 0 ? ResumeExport(m_nombre) : QString(); }

QString LotExport::messageEchecs() const
{
    // Titles gathered under their reason, reasons in the order they first came.
    QStringList raisons;
    QList<QStringList> titres;
    for (const Echec &e : m_echecs) {
        qsizetype i = raisons.indexOf(e.raison);
        if (i < 0) {
            raisons << e.raison;
            titres.append(QStringList());
            i = raisons.size() - 1;
        }
        titres[i] << QStringLiteral("« %1 »").arg(TrimVb(e.titre));
    }
    QStringList lignes;
    for (qsizetype i = 0; i < raisons.size(); ++i)
        lignes << titres[i].join(QStringLiteral(", ")) + QStringLiteral(" : ") + raisons[i];
    return lignes.join(QLatin1Char('\n'));
}

QString ResumeExport(int nombre)
{
    const TableLibelles &lib = DeclarationLibelles::Libelles();
    return lib[kLibelleExtractionDe] + Str(nombre) + QLatin1Char(' ') + lib[kLibelleFilms] + QLatin1Char(' ') +
           lib[kLibelleTerminee];
}
