#pragma once

#include "CataloguePapier.h"
#include "Emplacement.h"

#include <QList>
#include <QString>

// The scaled drawings of the sheets on the paper sub-page. Each drawing fills the inner
// frame (W x H twips); its outlines are the design outlines of the 4290 x 5715 twips sheet
// scaled to it, each direction on its own.

enum class GenreForme {
    Cadre,     // a plain outline
    Pointille, // a dashed inner outline
    Disque,    // a disc label
    Trou,      // a hub hole
    Legende,   // a caption, centred in its place
    Numero,    // a page-number panel that switches between the two products of a sheet
};

struct Forme {
    Forme(const QString &n, const Emplacement &p, GenreForme g = GenreForme::Cadre, const QString &t = {})
        : nom(n), place(p), genre(g), texte(t)
    {
    }
    QString nom;
    Emplacement place;
    GenreForme genre = GenreForme::Cadre;
    QString texte;
};

struct DessinFeuille {
    QString nom; // "FJaquette" ...
    QList<Forme> formes;
    const Forme *forme(const QString &nomForme) const;
};

DessinFeuille Papier1(qint64 largeur, qint64 hauteur, const CataloguePapier &catalogue);        // FJaquette
QList<DessinFeuille> Papier2(qint64 largeur, qint64 hauteur, const CataloguePapier &catalogue); // FDVD, FEtiquette
DessinFeuille Papier3(qint64 largeur, qint64 hauteur, const CataloguePapier &catalogue);        // FEtiquetVHS
DessinFeuille Papier4(qint64 largeur, qint64 hauteur, const CataloguePapier &catalogue);        // FJaquette2
DessinFeuille Papier5(qint64 largeur, qint64 hauteur, const CataloguePapier &catalogue);        // FLivret
DessinFeuille Papier6(qint64 largeur, qint64 hauteur, const CataloguePapier &catalogue);        // FPochette

// The seven drawings, in the order of the six routines.
QList<DessinFeuille> DessinsFeuilles(qint64 largeur, qint64 hauteur, const CataloguePapier &catalogue);
