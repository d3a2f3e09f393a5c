#pragma once

#include "ChoixPapier.h"

#include <QStringList>

// The designer's panels to show and to hide for a reference, by name.
struct Visibilite {
    QStringList montrer, cacher;
};

// The mock-up of the chosen reference, as the designer sets it up when it is opened.
Visibilite VisibiliteMaquette(GenrePapier genre, const ModesPapier &modes);
// The same choice restricted to the panels the page layout keeps in step with the stored
// reference: "DVD", "VCD", "cercle", "Etiquette", "FondSaisie", "TPapier", "Jaq", "Etiq".
Visibilite VisibiliteDisposition(GenrePapier genre, const ModesPapier &modes);
