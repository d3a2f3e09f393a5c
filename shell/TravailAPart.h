#pragma once

#include "FilsProgramme.h"

#include <optional>
#include <utility>

// Runs travail (which touches no widget and no shared database connection: it opens its own)
// on a thread of the program's owner (FilsProgramme.h) and returns its result; the window
// thread meanwhile runs its events, so the window keeps painting and answering. The caller has
// disabled beforehand whatever must not run meanwhile.
template <typename Travail> auto ExecuterAPart(Travail travail)
{
    using Resultat = decltype(travail());
    std::optional<Resultat> resultat;
    FilsProgramme::ExecuterEnFond([&resultat, &travail] { resultat.emplace(travail()); });
    return std::move(*resultat);
}
