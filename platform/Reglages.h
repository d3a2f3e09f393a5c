#pragma once

#include <QString>

#include <memory>

class QSettings;

// Per-user settings of one application name, in an INI file. Section and key names
// compare without regard to case; every read has its default; values are texts
// stored as written ("True", "-1", "Fonds: 2").
class Reglages {
public:
    explicit Reglages(const QString &fichier);
    ~Reglages();
    Reglages(const Reglages &) = delete;
    Reglages &operator=(const Reglages &) = delete;

    // The INI file of an application: <dossier>/<application>.ini, where dossier is
    // $CINELARIX_REGLAGES or the user's configuration folder followed by "Cinelarix".
    static QString fichierDe(const QString &application);

    QString fichier() const;
    QString lire(const QString &section, const QString &cle, const QString &defaut = {}) const;
    // A number in [minimum, maximum]; anything else gives the default.
    qint64 lireEntier(const QString &section, const QString &cle, qint64 defaut, qint64 minimum, qint64 maximum) const;
    // On when the value is "True" or a non-zero number, off for "False" or 0; the
    // default when the key is missing or its value cannot be read.
    bool lireDeuxEtats(const QString &section, const QString &cle, bool defaut) const;
    bool existe(const QString &section, const QString &cle) const;

    void ecrire(const QString &section, const QString &cle, const QString &valeur);
    void supprimer(const QString &section, const QString &cle);
    void supprimerSection(const QString &section);
    // Removes every setting of this application, and its file.
    void supprimerTout();
    // Writes to disk; false when the file could not be written.
    bool enregistrer();

private:
    QString cheminReel(const QString &section, const QString &cle) const;
    QString sectionReelle(const QString &section) const;
    std::unique_ptr<QSettings> m_settings;
};
