#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

class DossierProgramme;

// "Stats/Statistiques.htm" of the program folder, names found in any case.
QString CheminStatistiques(const DossierProgramme &dossier);

// The report file, written in pieces and put in place in one step by valider(): until
// then, and whenever something fails, the previous report stays as it was. "Stats" is
// created at the first piece when it is missing.
class FichierStatistiques {
public:
    explicit FichierStatistiques(const DossierProgramme &dossier);

    QString chemin() const { return m_chemin; }
    bool ecrire(const QByteArray &morceau);
    bool valider();
    // What failed, for the user; empty while nothing did.
    QString erreur() const { return m_erreur; }

private:
    bool echec(const QString &raison);
    QString m_chemin;
    QSaveFile m_fichier;
    QString m_erreur;
};
