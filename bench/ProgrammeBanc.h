#pragma once

// The program of a benchmark on a page: its folder and settings (kept in the folder), the
// page area of a full-HD screen, and the messages it would show kept for the end.

#include "DossierProgramme.h"
#include "Partage.h"
#include "Programme.h"
#include "Questions.h"
#include "Reglages.h"

#include <QFile>
#include <QStringList>

#include <memory>

inline std::unique_ptr<Reglages> ReglagesBanc(const DossierProgramme &dossier)
{
    qputenv("CINELARIX_REGLAGES", QFile::encodeName(dossier.fichier(QStringLiteral("reglages"))));
    return std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix")));
}

struct ProgrammeBanc {
    explicit ProgrammeBanc(const QString &chemin) : dossier(chemin), programme(dossier, ReglagesBanc(dossier))
    {
        Partage::Reinitialiser();
        Partage::DefinirTailleZone(QStringLiteral("28800-15000"));
        mMain::DefinirRepondeur([this](const QString &texte, const QString &) {
            messages << texte;
            return true;
        });
    }
    ~ProgrammeBanc() { mMain::DefinirRepondeur({}); }
    ProgrammeBanc(const ProgrammeBanc &) = delete;
    ProgrammeBanc &operator=(const ProgrammeBanc &) = delete;

    DossierProgramme dossier;
    Programme programme;
    QStringList messages;
};
