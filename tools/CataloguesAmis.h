#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class DossierProgramme;

// Friends' catalogues: the copies kept in the folder "amis" of the program folder, the
// films of one, and the loan request sent to its owner. No window here.

inline constexpr const char *kDossierAmis = "amis";
inline constexpr const char *kExtensionAmis = "Ctg";
// Settings section of the friends' addresses (key: the name, trimmed) and of the
// address the catalogue goes to (key "EmailDivx").
inline constexpr const char *kSectionEmail = "Email";
inline constexpr const char *kCleEmailCatalogue = "EmailDivx";

struct BaseAmi {
    QString nom;    // the file name less its last four characters, blanks kept
    QString chemin; // the file itself, which opening and removing use
};

// The folder "amis", found whatever its case; made when missing. Empty with the reason
// when it cannot be made.
QString DossierAmis(const DossierProgramme &dossier, QString *erreur = nullptr);

// The ".Ctg" files of "amis" (any case), sorted by name ignoring case.
QList<BaseAmi> ListerBasesAmis(const DossierProgramme &dossier);

struct FilmAmi {
    QString cle; // "N " and the number with its leading blank
    QString titre;
};

// The films of a friend's copy that have a title, in French title order. The copy is
// untrusted: opened read-only in the layer's defensive mode, LFilms checked first.
// False with the reason when the file is not a readable catalogue.
bool LireFilmsAmi(const QString &chemin, QList<FilmAmi> &films, QString *raison = nullptr);

// Reads a copy through, as LireFilmsAmi does; false with the reason.
bool BaseAmiLisible(const QString &chemin, QString *raison = nullptr);

// The request template: label 331, " #ami#, ", label 332.
QString ModeleDemande(const QString &salut, const QString &demande);
// The request: the template with the friend's name for "#ami#", CR LF twice, then CR LF
// and each title. Only the template is searched for "#ami#".
QString TexteDemande(const QString &modele, const QString &nomAmi, const QStringList &titres);
// What is sent: the request, CR LF four times, "Merci d'avance".
QString CorpsDemande(const QString &texteDemande);

enum class ResultatAjout {
    Ajoutee,
    DejaEnPlace, // the chosen file is the copy already in "amis"
    Refusee,     // not a readable catalogue, or a name that cannot be one of "amis"
    Echec,       // the copy failed
};

// Copies a friend's catalogue chosen by the user into "amis" under its own file name,
// once it reads as LireFilmsAmi reads it. A copy of that name (in any case) is replaced
// in one step; the copy already in "amis" is left alone. The reason says why otherwise.
ResultatAjout AjouterBaseAmi(const DossierProgramme &dossier, const QString &choisi, QString *raison = nullptr);

// Deletes that copy; false with the reason.
bool RetirerBaseAmi(const BaseAmi &base, QString *raison = nullptr);
