#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Zip archives through Debian's unzip program: never interactive, entries checked first,
// extraction into a temporary folder, then only the wanted regular files put in place.

// Our own results, beside unzip's exit codes (1 to 82).
inline constexpr int kDezipEntreeRefusee = 100;   // an entry could leave its folder, is a link or is encrypted
inline constexpr int kDezipProgrammeAbsent = 101; // unzip could not be started
inline constexpr int kDezipDelai = 102;           // unzip did not end in time
inline constexpr int kDezipListeIllisible = 103;  // the entries could not be listed reliably
inline constexpr int kDezipEcriture = 104;        // a file could not be put in place

struct EntreeZip {
    QString nom; // as unzip lists it
    bool lien = false;
    bool chiffree = false;
};

struct ListeZip {
    int code = 0; // 0, unzip's exit code or ours
    QString description;
    QList<EntreeZip> entrees;
};

ListeZip ListerArchive(const QString &archive);

// Why an entry must not be extracted (absolute, "..", "\", link, encrypted); empty when it may.
QString EntreeDangereuse(const EntreeZip &entree);

struct FichierAttendu {
    QString nom;         // path inside the archive, case ignored
    QString destination; // full path; an existing file whose name differs only by case is the one replaced
};

enum class ReponseEcrasement { Remplacer, Garder };
// Asked before an existing destination is replaced; without a question it is replaced.
using QuestionEcrasement = std::function<ReponseEcrasement(const QString &destination)>;

struct ResultatExtraction {
    int code = 0;         // 0 on success, unzip's exit code or ours
    QString description;  // what went wrong, in French
    QStringList extraits; // destinations written
    QStringList gardes;   // existing destinations the user kept
    QStringList absents;  // wanted names the archive does not hold as regular files
    bool reussi() const { return code == 0; }
};

// Refuses the whole archive when one entry is dangerous; otherwise extracts it into a
// temporary folder and copies the wanted files to their destinations, each in one step.
// Files of the archive that are not wanted go nowhere.
ResultatExtraction ExtraireArchive(const QString &archive, const QList<FichierAttendu> &attendus,
                                   const QuestionEcrasement &question = {});
