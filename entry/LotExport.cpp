#include "LotExport.h"

#include "BasePerso.h"
#include "BasesReference.h"
#include "General.h"
#include "ImportFilm.h"
#include "Libelles.h"
#include "Vb.h"

namespace {

constexpr int kLibelleFilms = 163; // "film(s)"

} // namespace

LotExport::LotExport(const DossierProgramme &dossier) : m_dossier(dossier) {}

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
                           .arg(m_catalogue.chemin(), m_catalogue.derniereErreur());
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

LotExport::Resultat LotExport::exporter(const QString &cle, const QString &titre, const FilmTrouve &film,
                                        bool copierEnPerso)
{
    Resultat r;
    const auto base = BaseDeCle(cle);
    if (copierEnPerso && base) {
        const ResultatCopie copie = AjouterBasePerso(m_dossier, *base, IdDeCle(cle));
        r.copie = copie.reussi;
        if (!copie.reussi)
            noterEchec(titre, copie.erreur);
    }
    const ResultatImport import = InsererFilmZone(m_dossier, film, ZoneImportDeCle(cle), PageImport::BasesReference);
    r.importe = import.reussi;
    if (import.reussi)
        ++m_nombre;
    else
        noterEchec(titre, import.message);
    return r;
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
