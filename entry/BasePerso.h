#pragma once

#include "BasesReference.h"
#include "CreationFilm.h"
#include "FilmTrouve.h"
#include "ImportFilm.h"

#include <QString>

class DossierProgramme;

struct ResultatCopie {
    bool reussi = false;
    qint64 nFilm = 0; // the film's number in the personal base
    QString erreur;
};

// Reference page: copies a film of a zone base, with all its names, into the personal base
// as a new film. Names already there are shared.
ResultatCopie AjouterBasePerso(const DossierProgramme &dossier, BaseReference source, const QString &id);

// Film-sheet service page and web capture page: copies the film the page shows.
ResultatCopie AjouterBasePerso(const DossierProgramme &dossier, const FilmTrouve &film, PageImport page);

// Manual entry page: copies the film just typed (titles as typed, the chosen duration item
// and year, the story and the extra information) with its subtitle, audio track, genre,
// cinema format and country; a list without a choice adds no name.
ResultatCopie AjouterBasePerso(const DossierProgramme &dossier, const FilmSaisi &film);

// Removes a personal film and its link rows; its names stay.
bool SupprimerFilmPerso(const DossierProgramme &dossier, const QString &id, QString *erreur = nullptr);
