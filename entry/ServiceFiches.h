#pragma once

#include "ArchiveZip.h"
#include "FicheFilm.h"
#include "FilmTrouve.h"
#include "ListeTitres.h"
#include "Telechargement.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

class DossierProgramme;
class Reglages;

// The film-sheet service: its title list archive "DATA/movies.zip" and one sheet archive
// per title, "getzip.html/<title>.zip", below one base address.

// The base address: setting "Moviecovers"\"Adresse" (empty by default).
inline constexpr const char *kSectionService = "Moviecovers";
inline constexpr const char *kCleAdresseService = "Adresse";
// How long a sheet archive and the title list may take to arrive, in seconds: settings
// "Moviecovers"\"DureeFiche" and "DureeListe", which may raise the defaults (up to an hour).
inline constexpr const char *kCleDureeFiche = "DureeFiche";
inline constexpr const char *kCleDureeListe = "DureeListe";
inline constexpr int kDureeFicheMs = 120'000;
inline constexpr int kDureeListeMs = 600'000;
inline constexpr int kDureeMaxReglableMs = 3'600'000;

// What the service's archives may weigh: a sheet archive holds a sheet, a few pictures
// and a text; the title list one long text.
inline constexpr qint64 kMo = 1024 * 1024;
inline constexpr qint64 kTailleMaxArchiveFiche = 64 * kMo;
inline constexpr LimitesArchive kLimitesArchiveFiche{32 * kMo, 64 * kMo, 64};
// The title list's archive holds at most a list of the largest size, even stored
// uncompressed, with its headers and a short text beside it.
inline constexpr qint64 kTailleMaxArchiveListe = kTailleMaxListeTitres + kMo;
inline constexpr LimitesArchive kLimitesArchiveListe{kTailleMaxListeTitres, kTailleMaxListeTitres + kMo, 64};

// Interface texts of the service's work.
enum LibelleService : int {
    kLibDecompressionReussie = 184, // "Décompression réussie"
    kLibConnexion = 254,            // "Connection ..."
    kLibRecommencer = 255,          // "Veuillez recommencer plus tard ! "
    kLibTelechargementEchoue = 256, // "Le téléchargement du fichier %1 .ZIP a échoué !!!  "
    kLibChargementTermine = 258,    // "Chargement Terminé ..."
    kLibChargementDe = 259,         // "chargement de ... %1 terminé ..."
    kLibDecompressionEchouee = 261, // "Décompression de %1 a échoué !!!"
    kLibDebutChargement = 263,      // "Début de Chargement ..."
    kLibMiseAJourEchouee = 264,     // "La mise à jour de la liste a échoué !!!  "
    kLibDebutDecompression = 265,   // "Début de Décompression ..."
    kLibRechargement = 266,         // "Rechargement de la liste ..."
    kLibListeChargee = 267,         // "chargement du fichier Movies.txt terminé ..."
};

// An answer shorter than this is no archive (an error page of the service).
inline constexpr qint64 kTailleMinArchive = 300;

struct ParametresService {
    QString base; // ends with one "/"; empty when no address is set
    IdentifiantsProxy proxy;
    int delaiMs = 60000; // silence that ends a transfer
    int dureeFicheMs = kDureeFicheMs;
    int dureeListeMs = kDureeListeMs;
};

// The address of the settings, made to end with one "/", the proxy credentials and the
// durations.
ParametresService LireParametresService(const Reglages &reglages);
// What the user reads when no address is set.
QString MessageAdresseAbsente();

// The title as it travels in the request: "% " gives "%25 ", a blank "%20"; "#", "?",
// "/", "\" and the other characters that would change the request, every non-ASCII
// character (as UTF-8), and a "%" that no two hexadecimal digits follow are percent-encoded;
// a "%" and two hexadecimal digits (an escape the list carries), ":", "&", "+" travel as
// they are.
QByteArray EchapperTitre(const QString &titre);
QUrl AdresseFiche(const QString &base, const QString &titre);
QUrl AdresseListe(const QString &base);

// The steps the page's progress panel shows, as texts.
using AffichageEtat = std::function<void(const QString &texte)>;

enum class IssueFiche { DejaLa, Telechargee, Echec };

struct ResultatFiche {
    IssueFiche issue = IssueFiche::Echec;
    QString titre;   // the local title (file names)
    QString message; // for the question box, on failure
};

// Downloads the sheet archive of a listed title into "ZIP" and puts its sheet into
// "movies" and its cover into "covers" (ExtraireFiche). Nothing when the sheet is already
// there. Success only when the sheet is in "movies" afterwards; only then does the archive
// stay in "ZIP". The message says which step failed: the download, or the extraction.
ResultatFiche TelechargerFiche(const DossierProgramme &dossier, const QString &texteListe,
                               const ParametresService &service, const QuestionEcrasement &question,
                               const AffichageEtat &etat = {});

struct ResultatListe {
    bool reussi = false;
    QString message; // for the question box, on failure
};

// Downloads the title list archive and puts its "movies.txt" in place of the program
// folder's, in one step; on any failure the old list stays byte for byte.
ResultatListe MettreAJourListeTitres(const DossierProgramme &dossier, const ParametresService &service,
                                     const AffichageEtat &etat = {});

// Takes from a sheet archive what the pages use, once its sheet is found to be one (a
// text, LireLignesFiche): the sheet "<titreArchive>.film" into "movies" as "<local>.film",
// the cover "<titreArchive>.JPG" into "covers" as "<local>.JPG", and the pictures the
// sheet names, by file name, into "covers"; all of them together or none. The archive is
// refused whole beyond kLimitesArchiveFiche. CodeErreurDezip is left as DezipperArchive
// leaves it. A sheet missing from the archive is no error here: it is in absents.
ResultatExtraction ExtraireFiche(const DossierProgramme &dossier, const QString &archive, const QString &titreArchive,
                                 const QString &local, const QuestionEcrasement &question);

struct ResultatArchive {
    bool reussi = false;
    QString titre;   // the archive's name without ".zip"
    QString message; // what went wrong
};

// A sheet archive chosen by the user ("<title>.zip"): its sheet goes into "movies" and its
// cover into "covers"; nothing else of it is written anywhere. Success only when the sheet
// is in "movies" afterwards.
ResultatArchive ChargerArchiveFiche(const DossierProgramme &dossier, const QString &archive,
                                    const QuestionEcrasement &question);

// The film of a service sheet as the page shows it: lines 1 to 10, directors cut at "/",
// actors at ";", medium "DVD", zone "2", standard "PAL" unless the sheet gives one, and
// the cover file when there is one.
FilmTrouve FilmDeFiche(const ContenuFiche &fiche, const QString &couverture);

// True when the title holds more than blanks; otherwise the message is the request for a
// title.
bool VerifierTitre(const QString &titre, QString &message);
