#pragma once

#include "BasesReference.h"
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

// Removes a personal film and its link rows; its names stay.
bool SupprimerFilmPerso(const DossierProgramme &dossier, const QString &id, QString *erreur = nullptr);
