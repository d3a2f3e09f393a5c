#pragma once

#include "FilmTrouve.h"

#include <QString>
#include <QStringList>

#include <optional>

class DossierProgramme;
struct ContenuFiche;

// Where the easy entry page takes a film's data and its medium names from.

// The detail frame of a film sheet as this page reads it: lines 1 to 10 (directors split
// at "/", actors at ";"), the defaults zone "2", medium kind "DVD" and standard "PAL" (the
// sheet's own standard is not read), and the sheet's first two covers.
FilmTrouve FilmDeFicheFacile(const ContenuFiche &fiche);

// The catalogue's medium names, in French order, Null names left out. Nothing when the
// catalogue cannot be read; erreur then says why.
std::optional<QStringList> LireNomsSupports(const DossierProgramme &dossier, QString *erreur = nullptr);
