#pragma once

#include <QString>

// Makes a synthetic catalogue of nombreFilms films at chemin (the empty catalogue,
// then films with realistic links: about ten actors, one or two directors, two genres,
// one or two countries, a medium, audio tracks). The same seed gives the same file.
bool GenererCatalogue(const QString &chemin, int nombreFilms, quint32 graine = 1);

// Where the generator takes the empty catalogue from.
QString CatalogueVideGenerateur();
