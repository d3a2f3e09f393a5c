#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class DossierProgramme;

// What the manual entry page's lists offer.

// " 0 min" to " 1200 min", in that order.
QStringList ItemsDuree();
// " 1900" to ten years after the current year; the current year is the 11th from the end.
QStringList ItemsAnnees(int anneeCourante);
// The video standards as the list shows them, in order: "NTSC", "PAL", "SECAM".
QStringList ItemsStandards();

// The names of the catalogue's lookup tables the page chooses from, as its lists show
// them: genres, countries (also the audio and subtitle languages) and sound types in upper
// case, cinema formats trimmed with their case; each list in French order, without Null names.
struct ListesCatalogue {
    QStringList genres, pays, typesSon, formatsCinema;
};
// Nothing when the catalogue cannot be read; erreur then says why.
std::optional<ListesCatalogue> LireListesCatalogue(const DossierProgramme &dossier, QString *erreur = nullptr);
