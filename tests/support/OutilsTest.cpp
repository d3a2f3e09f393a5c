#include "OutilsTest.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

EnvironnementTest::EnvironnementTest()
{
    QStandardPaths::setTestModeEnabled(true);
    QDir().mkpath(dossierProgramme());
    QDir().mkpath(dossierReglages());
    qputenv("CINELARIX_REGLAGES", QFile::encodeName(dossierReglages()));
    qputenv("CINELARIX_DOSSIER", QFile::encodeName(dossierProgramme()));
    qputenv("CINELARIX_PARTAGE", QFile::encodeName(DossierLivreTest()));
}

QString DossierLivreTest() { return QStringLiteral(CINELARIX_PARTAGE_BUILD); }

QString CopierCatalogueVide(const QString &chemin)
{
    QFile::remove(chemin);
    if (!QFile::copy(DossierLivreTest() + QStringLiteral("/NEW.Z"), chemin))
        return {};
    QFile::setPermissions(chemin, QFile::permissions(chemin) | QFileDevice::WriteOwner);
    return chemin;
}
