#include "OutilsTest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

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

QByteArray EmpreinteFichier(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : "absent";
}

void EcrireFichier(const QString &chemin, const QByteArray &contenu)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(chemin));
    QCOMPARE(f.write(contenu), contenu.size());
}
