#pragma once

#include "FilmTrouve.h"

#include <QImage>
#include <QString>

#include <array>

class DossierProgramme;
class QMimeData;

// The web capture form: its fields, what reaches them from a web page, and the film it
// stands for.
namespace WebCreatorFormulaire {

// A field of the form that the user fills: its index in Saisie, its caption (label L(i)
// and interface text) and the number of its context-menu entry Modif1 with that entry's text.
struct Champ {
    int saisie;
    int legende;
    int libelle;
    int entree;
    const char *menu;
};
// In the order of the context-menu entries.
inline constexpr std::array<Champ, 13> kChamps{{
    {kChampTitre, 0, 121, 0, "Modifier le titre"},
    {kChampTitreOriginal, 1, 122, 1, "Modifier le titre original"},
    {kChampRealisateurs, 7, 127, 2, "Modifier le(s) réalisateur(s)"},
    {kChampActeurs, 8, 128, 3, "Modifier le(s) acteur(s)"},
    {kChampPays, 2, 123, 4, "Modifier le pays"},
    {kChampAnnee, 3, 124, 5, "Modifier l'année"},
    {kChampDuree, 5, 125, 7, "Modifier la durée"},
    {kChampGenre, 10, 130, 9, "Modifier le genre"},
    {kChampLangues, 11, 131, 11, "Modifier les langues"},
    {kChampEditeur, 13, 132, 13, "Modifier l'éditeur"},
    {kChampHistoire, 14, 133, 14, "Modifier le synopsis"},
    {kChampStandard, 6, 126, 15, "Modifier le standard"},
    {kChampFormatsCinema, 9, 129, 18, "Modifier le format cinéma"},
}};
inline constexpr int kNombrePhotos = 4;

// The fields kept in the settings ("webcreator"\"S n"): the form's fields and its hidden comment.
bool ChampConserve(int saisie);
// "S" and the index with its leading blank: "S 0", "S 18".
QString CleChamp(int saisie);

// A text taken from a web page for one field: each bullet becomes "," and line breaks go.
QString TexteColle(const QString &texte);
// The fields that hold several names (directors, actors, countries, genres, languages).
bool ChampDeNoms(int saisie);
// The same for such a field: each line is a name, the names joined by ", " (a list's
// bullets and blank lines give no name).
QString TexteColle(const QString &texte, int saisie);
// The text a drop brings: its plain text, else its rich text's source; nothing when it has
// neither.
QString TexteDepose(const QMimeData &donnees);
// What a field holds after a drop: the dropped text appended, or in its place when
// remplacer ("VuvOduvev"\"ParamModif" not 0).
QString ApresDepot(const QString &avant, const QString &depose, bool remplacer, int saisie = -1);

// The picture a drop on a photo frame brings: its picture data, else the first local file
// that reads as a picture. A null image when there is none.
QImage ImageDeposee(const QMimeData &donnees);

// The film the form exports: its fields, the frames' pictures and the video files. The
// covers and gallery pictures stored with the film are the files the export writes under
// the title as it is exported (empty for a frame without a picture).
FilmTrouve FilmDuFormulaire(const DossierProgramme &dossier,
                            const std::array<QString, FilmTrouve::kNombreChamps> &saisie,
                            const std::array<QImage, kNombrePhotos> &images, const QList<FichierVideo> &fichiers);

} // namespace WebCreatorFormulaire
