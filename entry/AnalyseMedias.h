#pragma once

#include <QString>

#include <functional>

// The easy entry page's media analysis: a walk over a folder that finds video files.

// A video file: the last three characters of its name are "AVI" or "MPG", or the last four
// "MPEG" or "DIVX", in any case; no dot is needed ("XMPG" is one, "movie.mp2" is not). Or
// its extension, after a dot, is one of the other video formats ("film.MKV", "clip.ts";
// not "posts").
bool EstFichierVideo(const QString &nom);

// A file the analysis lists: a video by its name, and, for an extension that source files
// share (".ts", ".m2ts"), one whose content starts as a transport stream.
bool EstVideoTrouvee(const QString &chemin);

// A folder the analysis neither lists nor enters, given its path below the root of its
// volume ("/" between folders, no leading "/"; empty for the root itself) and its full
// path: a path below the root that begins with "RECYCLER" or "RECYCLED" in any case, or
// with "System Volume Information" as written, or a full path holding
// "Temporary Internet Files".
bool DossierIgnore(const QString &relatif, const QString &complet);

// A path the list of found files can keep: no line break, every character writable in
// Windows-1252 (the list file's code).
bool CheminListable(const QString &chemin);

// The walk. Depth first: a folder's entries in the order the file system gives them, its
// video files (EstVideoTrouvee) reported as found, then each of its subfolders in turn. Symbolic links are
// neither followed nor listed, another mounted file system is not entered, a folder that
// cannot be read adds nothing.
class AnalyseMedias {
public:
    struct Suivi {
        std::function<void(const QString &chemin)> fichierTrouve; // full path of a video file
        std::function<void(const QString &dossier)> dossierCourant;
        // Called about every intervalle() ms with the entries seen so far: the window
        // paints and the user's clicks come in (and may stop the walk).
        std::function<void(qint64 entrees)> respirer;
    };
    enum class Fin { Terminee, Arretee };

    // Walks dossier; racineVolume is the root of the volume that holds it, from which the
    // skipped folders are measured.
    Fin parcourir(const QString &dossier, const QString &racineVolume, const Suivi &suivi);

    // The walk ends at its next test (before each entry, each folder, after each breath).
    void arreter() { m_arret = true; }
    bool arretee() const { return m_arret; }

    int intervalle() const { return m_intervalle; }
    void definirIntervalle(int ms) { m_intervalle = ms; }

private:
    bool m_arret = false;
    int m_intervalle = 50;
};
