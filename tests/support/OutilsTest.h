#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A test's own world: settings and program folder in a temporary folder that
// disappears with it. Create one in initTestCase() (or per test when needed).
class EnvironnementTest {
public:
    EnvironnementTest();

    QString racine() const { return m_dossier.path(); }
    // Program folder of the test (created empty).
    QString dossierProgramme() const { return m_dossier.path() + QStringLiteral("/programme"); }
    // Folder of the settings files ($CINELARIX_REGLAGES).
    QString dossierReglages() const { return m_dossier.path() + QStringLiteral("/reglages"); }

private:
    QTemporaryDir m_dossier;
};

// Folder of the shipped files built with the tests (NEW.Z, language files, bases ...).
QString DossierLivreTest();

// Copies the empty catalogue of the build to chemin; returns chemin, or an empty text on failure.
QString CopierCatalogueVide(const QString &chemin);

// A message the question box was asked to show (its text and its mode), as a test records it.
struct MessageAffiche {
    QString texte, mode;
};

// The SHA-256 of a file's bytes, "absent" when it cannot be read.
QByteArray EmpreinteFichier(const QString &chemin);

// Writes the bytes as the file's whole content, its folder made when missing; a failure
// fails the test.
void EcrireFichier(const QString &chemin, const QByteArray &contenu);
