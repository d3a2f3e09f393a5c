#pragma once

#include "PagesEnParties.h"

#include <QString>

#include <functional>
#include <optional>

class DossierProgramme;
class TableLibelles;

// The HTML catalogue, written in the program folder and shown by the page EditWeb.
inline constexpr const char *kPageWebGeneree = "templates/temp.htm";
inline constexpr const char *kModeleWebParDefaut = "01";

// How far a generation is: fait of total steps, two per film (the catalogue's tables read,
// counted as half of the work, then each film written). (0, 0) at the start, then again
// and again up to (total - 1, total) before the last film. False stops the generation
// there: the page in place stays as it was.
using SuiviPageWeb = std::function<bool(qint64 fait, qint64 total)>;

struct ResultatPageWeb {
    bool ok = false;
    bool annulee = false; // stopped by its follower
    QString erreur;       // for the user, naming the file
    QString chemin;       // the page
    qint64 films = 0;     // film blocks written
    // Where the page can be cut for the web view: its items are the film blocks.
    DecoupagePage decoupage;
};

// Writes the HTML catalogue of the catalogue file with the template nomModele, in
// Windows-1252 with CR LF: the template's style sheet and background lines, then the
// template once per film in title order with its placeholders filled (values written as
// text, never as markup), then "</BODY>". The page is replaced in one step: a template
// that cannot be read or a page that cannot be written leaves the last page as it was.
// A catalogue that cannot be read gives a page without films. The catalogue is read on a
// connection of its own: the page may be written on any thread.
// The page written is kept with its seal (PageGardee.h) for PageWebAJour.
ResultatPageWeb GenererPageWeb(const DossierProgramme &dossier, const QString &nomModele,
                               const QString &cheminCatalogue, const TableLibelles &libelles,
                               const SuiviPageWeb &suivi = {});

// Where the page written last can be cut, when it is still what GenererPageWeb would write
// with these: the same catalogue untouched since, the same template, texts and folders, the
// covers' folders as they were, the page itself untouched. Nothing otherwise. Looks at
// files only, and reads the template.
std::optional<DecoupagePage> PageWebAJour(const DossierProgramme &dossier, const QString &nomModele,
                                          const QString &cheminCatalogue, const TableLibelles &libelles);
