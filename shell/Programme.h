#pragma once

#include "DossierProgramme.h"
#include "Reglages.h"

#include <QString>

#include <memory>

// What every window needs of the running program: its folder and its settings.
// Made once at start and passed to the windows that need it.
class Programme {
public:
    Programme(const DossierProgramme &dossier, std::unique_ptr<Reglages> reglages);

    static QString titre() { return QStringLiteral("Cinelarix"); }

    const DossierProgramme &dossier() const { return m_dossier; }
    Reglages &reglages() { return *m_reglages; }
    const Reglages &reglages() const { return *m_reglages; }
    // The catalogue file "Video.ctg" of the program folder.
    QString catalogue() const;

private:
    DossierProgramme m_dossier;
    std::unique_ptr<Reglages> m_reglages;
};
