#pragma once

// Fixture reference bases for the entry tests: a shipped base copied into the test's
// program folder and emptied, ready for a few rows.

#include "Base.h"
#include "DossierProgramme.h"
#include "Libelles.h"
#include "OutilsTest.h"

#include <QDir>
#include <QFile>

inline bool BaseReferenceVide(const QString &livre, const QString &cible)
{
    QFile::remove(cible);
    if (!QFile::copy(DossierLivreTest() + QLatin1Char('/') + livre, cible))
        return false;
    QFile::setPermissions(cible, QFile::permissions(cible) | QFileDevice::WriteOwner);
    Base base = Base::ouvrir(cible);
    Requete tables = base.requete(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table'"));
    QStringList noms;
    while (tables.suivant())
        noms << tables.valeur(0).toString();
    for (const QString &t : std::as_const(noms))
        if (!base.executer(QStringLiteral("DELETE FROM %1").arg(Identifiant(t))))
            return false;
    return true;
}

// An empty program folder with the three reference bases emptied, and the built-in texts.
inline bool PreparerBasesVides(const QString &dossier)
{
    DeclarationLibelles::ChargerLibelles(DossierProgramme(dossier));
    QDir(dossier).removeRecursively();
    QDir().mkpath(dossier);
    const QString racine = dossier + QLatin1Char('/');
    // The zone-2 base has the personal base's layout.
    return BaseReferenceVide(QStringLiteral("DvdZone1.dvd"), racine + QStringLiteral("DvdZone1.dvd")) &&
           BaseReferenceVide(QStringLiteral("Perso.qpl"), racine + QStringLiteral("DvdZone2.dvd")) &&
           BaseReferenceVide(QStringLiteral("Perso.qpl"), racine + QStringLiteral("Perso.qpl"));
}

// The three shipped bases copied into a program folder as the program seeds them.
inline bool CopierBasesLivrees(const DossierProgramme &dossier)
{
    for (const QString &base :
         {QStringLiteral("DvdZone1.dvd"), QStringLiteral("DvdZone2.dvd"), QStringLiteral("Perso.qpl")}) {
        const QString cible = dossier.fichier(base);
        if (!QFile::copy(DossierLivreTest() + QLatin1Char('/') + base, cible) ||
            !QFile::setPermissions(cible, QFile::permissions(cible) | QFileDevice::WriteOwner))
            return false;
    }
    return true;
}

// The first column of a query's rows, as texts.
inline QStringList Textes(Requete r)
{
    QStringList t;
    while (r.suivant())
        t << r.valeur(0).toString();
    return t;
}

inline bool Executer(const QString &chemin, const QString &script)
{
    Base base = Base::ouvrir(chemin);
    return base.executerScript(script);
}
