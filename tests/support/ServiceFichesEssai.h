#pragma once

#include <QString>
#include <QStringList>

class ServeurHttpTest;

// The stand-in film-sheet service of the tests and of cinelarix-serveur-fiches: a title list
// archive ("DATA/movies.zip") and one sheet archive per invented title ("getzip.html/<title>.zip",
// its sheet, its cover and "(c).txt"), made in a folder and served on a server of the tests,
// which it sets to compare paths once decoded. One listed title has no archive (the service
// answers 404). Titles hold what requests must carry: "%", "&", "+", "#", "?", ":", accents.

// False with the reason when an archive could not be made (the zip program missing ...).
bool PreparerServiceFiches(ServeurHttpTest &serveur, const QString &dossier, QString *erreur = nullptr);

// The titles as the page lists them, and the one without an archive.
QStringList TitresServiceFiches();
QString TitreSansFicheServiceFiches();
