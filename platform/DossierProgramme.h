#pragma once

#include <QByteArrayList>
#include <QString>
#include <QStringList>

// The program folder: the catalogue, language files, templates, pictures and the
// files the program writes. Names inside it are found whatever their case, and a
// stored "\" reads as "/".
class DossierProgramme {
public:
    explicit DossierProgramme(const QString &chemin);

    // $XDG_DATA_HOME/cinelarix, or what "--dossier DIR" or CINELARIX_DOSSIER names.
    static QString cheminParDefaut();
    // From the arguments as the system gave them: a name that is not valid UTF-8 cannot be
    // told apart from another one once read, so it gives an empty text and the reason.
    static QString choisir(const QByteArrayList &arguments, QString *erreur = nullptr);
    // Where the shipped files are: $CINELARIX_PARTAGE, else ../share/cinelarix beside the program.
    static QString dossierLivre();

    QString chemin() const { return m_chemin; }

    // The path of a name below the folder: the existing file or folder whose name
    // matches each part without regard to case, else the name as written.
    QString fichier(const QString &nomRelatif) const;
    bool existe(const QString &nomRelatif) const;

    // Copies every shipped file that is missing (whatever its case here).
    // Existing files are never replaced. Returns false with the reason on failure.
    bool amorcer(const QString &livre, QString *erreur = nullptr) const;

    // Entries of a sub-folder with the extension (no dot, any case), sorted by name ignoring case.
    QStringList lister(const QString &sousDossier, const QString &extension) const;

private:
    QString m_chemin;
};

// Resolves a path part by part without regard to case; "\" counts as "/".
// Parts that do not exist are kept as written.
QString ResoudreSansCasse(const QString &racine, const QString &nomRelatif);

// Sorts file names the way the folder listings are shown: by name, case ignored.
void TrierNoms(QStringList &noms);
