#include "Programme.h"

#include "General.h"

Programme::Programme(const DossierProgramme &dossier, std::unique_ptr<Reglages> reglages)
    : m_dossier(dossier), m_reglages(std::move(reglages))
{
}

QString Programme::catalogue() const { return m_dossier.fichier(QLatin1String(General::kNomCatalogue)); }
