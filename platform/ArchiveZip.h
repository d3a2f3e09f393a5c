#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Zip archives through Debian's unzip program: never interactive, the entries listed and
// checked first (names, kinds, sizes, count), then only the wanted entries read out one by
// one, each bounded by the size the archive declares for it, and put in place together.

// Our own results, beside unzip's exit codes (1 to 82).
inline constexpr int kDezipEntreeRefusee = 100;   // an entry leaves its folder, is no file nor folder, or is encrypted
inline constexpr int kDezipProgrammeAbsent = 101; // unzip could not be started
inline constexpr int kDezipDelai = 102;           // unzip did not end in time
inline constexpr int kDezipListeIllisible = 103;  // the entries could not be listed reliably
inline constexpr int kDezipEcriture = 104;        // a file could not be put in place
inline constexpr int kDezipTropVolumineuse = 105; // an entry, the whole or the count exceeds the archive's use
inline constexpr int kDezipTailleFausse = 106;    // an entry does not expand to the size it declares

// What an archive may hold for its use; an archive beyond one of these is refused whole,
// before anything of it is read out.
struct LimitesArchive {
    qint64 tailleEntree; // the declared size of one entry, in bytes
    qint64 tailleTotale; // the declared sizes of all entries together
    int nombreEntrees;   // entries, folders included
};

struct EntreeZip {
    QString nom;       // as unzip lists it
    qint64 taille = 0; // expanded size, as the archive declares it
    bool dossier = false;
    bool lien = false;
    bool special = false; // a device, a named pipe or a socket: neither a file nor a folder
    bool chiffree = false;
    QString mode; // as unzip lists it: "-rw-r--r--", "prw-r--r--", "-rw-a--"
};

struct ListeZip {
    int code = 0;        // 0, unzip's exit code or ours
    QString description; // in French, naming the archive by its file name
    QList<EntreeZip> entrees;
};

// The entries of an archive with their declared sizes; the listing itself is bounded.
ListeZip ListerArchive(const QString &archive);

// Why an entry must not be extracted (absolute, "..", "\", link, neither a file nor a
// folder, encrypted); empty when it may.
QString EntreeDangereuse(const EntreeZip &entree);

// Why the archive is beyond its use (too many entries, an entry or the whole too large);
// empty when it is within.
QString ArchiveHorsLimites(const ListeZip &liste, const LimitesArchive &limites);

struct FichierAttendu {
    QString nom;         // path inside the archive, case ignored
    QString destination; // full path; an existing file whose name differs only by case is the one replaced
};

enum class ReponseEcrasement { Remplacer, Garder };
// Asked before an existing destination is replaced; without a question it is replaced.
using QuestionEcrasement = std::function<ReponseEcrasement(const QString &destination)>;

struct ResultatExtraction {
    int code = 0;         // 0 on success, unzip's exit code or ours
    QString description;  // what went wrong, one French sentence naming the archive by its file name
    QStringList extraits; // destinations written
    QStringList gardes;   // existing destinations the user kept
    QStringList absents;  // wanted names the archive does not hold as regular files
    bool reussi() const { return code == 0; }
};

// Refuses the whole archive when one entry is dangerous or the archive is beyond its
// limits; otherwise reads out the wanted entries only, each one stopped as soon as it
// goes past its declared size, and puts them in place together: on any failure none of
// them is written. Files of the archive that are not wanted go nowhere. unzip's own
// words go to the log.
ResultatExtraction ExtraireArchive(const QString &archive, const QList<FichierAttendu> &attendus,
                                   const LimitesArchive &limites, const QuestionEcrasement &question = {});
