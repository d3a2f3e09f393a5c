#pragma once

#include "RecuperationBase.h"

#include <QList>
#include <QString>

class DossierProgramme;

// The catalogue file as a whole: copies the user makes of it, and the replacements of the
// live file (a restore, a rebuild). The live catalogue is only ever replaced in one rename,
// by a file already checked, while nothing of this program holds it open.
namespace General {

// The filter of the file dialogs on catalogue copies: the caption, then the extension
// ".Ctg" in the spellings a copy may have.
QString FiltreCatalogues(const QString &libelle);

// The file a copy of the catalogue goes to, from the name the user chose: ".Ctg" is added to
// a name without extension; the catalogue and the empty catalogue are refused (label 203,
// told to the user); an existing file is replaced only when the user says yes. Empty when
// refused or declined; refusee then says whether it was refused.
QString CibleCopieCatalogue(const DossierProgramme &dossier, const QString &choisi, bool *refusee = nullptr);

// Where a restore keeps the catalogue it replaces (one copy, the last one).
inline constexpr const char *kNomAvantRestauration = "Video.ctg.avant-restauration";
// Where a damaged catalogue is kept when a rebuild replaces it: its name and the time.
QString NomCatalogueEndommage(const DossierProgramme &dossier);

// Puts the catalogue file choisi in place of the live one: copied beside it, checked (a sound
// SQLite file with the catalogue's tables), brought to the current format, then renamed over
// "Video.ctg", the replaced catalogue kept as kNomAvantRestauration. The long steps run off the
// window thread: the caller holds back meanwhile whatever would write into the catalogue.
// False with the reason in the user's words: the live catalogue is then untouched.
bool RestaurerCatalogue(const DossierProgramme &dossier, const QString &choisi, QString *erreur = nullptr);

// Puts the database file nouveau (beside the catalogue, already checked) in place of the
// live catalogue; garde, when given, keeps the replaced file under that name. Refused while
// a handle of this program holds the catalogue. nouveau is removed whatever happens.
bool RemplacerCatalogue(const DossierProgramme &dossier, const QString &nouveau, const QString &garde = QString(),
                        QString *erreur = nullptr);

// Rebuilds the live catalogue: every table and index written anew into a file beside it
// (on a thread of its own, the window painting meanwhile), checked, then renamed over it;
// garde, when given, keeps the replaced file. False with the reason: the live file is then
// untouched.
bool ReconstruireCatalogue(const DossierProgramme &dossier, const QString &garde = QString(),
                           QString *erreur = nullptr);

// A damaged catalogue rebuilt: the new file beside the catalogue, checked (a sound SQLite file
// with the catalogue's tables), how many films it holds and what it could not take over.
struct CatalogueRecupere {
    QString chemin; // empty when nothing could be rebuilt, or when the rebuild was cancelled
    qint64 films = 0;
    QList<BilanTable> tables; // what each table of the format gave, in the format's order
    // Films left without their title row (or with an empty one), removed with their rows as the
    // repair's film step removes them.
    qint64 filmsSansTitre = 0;
    bool annulee = false;
};
// Reads what can still be read of the live catalogue into a new file made from the catalogue's
// own format; nothing the damaged file carries runs. The live file is only read. Long: runs
// off the window thread (it touches no widget and no shared connection); suivi, when given,
// follows it and cancels it. Empty chemin with the reason, in the user's words, when nothing
// usable came out; nothing is left behind then, nor after a cancel.
CatalogueRecupere RecupererCatalogue(const DossierProgramme &dossier, SuiviRecuperation *suivi = nullptr,
                                     QString *erreur = nullptr);
// Removes a rebuilt file that the user did not put in place.
void AbandonnerCatalogueRecupere(const CatalogueRecupere &recupere);

// What the copies and the restores of a run that was stopped left in the program folder and
// in "amis" goes (never those of a running process), and the restore's intermediate file of
// earlier versions with it. Run at start, while the folder's lock is held.
void NettoyerProvisoires(const DossierProgramme &dossier);

} // namespace General
