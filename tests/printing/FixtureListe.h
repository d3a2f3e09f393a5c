#pragma once

#include "Base.h"
#include "OutilsTest.h"

// A small catalogue for the film list: accents, an apostrophe, "&" and "<b>" in names and
// titles, a title outside Windows-1252, a Null title and a title that reads as a formula;
// film 1 has two actors and a link to a missing one, duration 95, and audio tracks without
// language and without sound type; film 3 has no Film row.
inline QString CreerCatalogueListe(const QString &chemin)
{
    if (CopierCatalogueVide(chemin).isEmpty())
        return {};
    Base base = Base::ouvrir(chemin);
    const bool ok = base.executerScript(QStringLiteral(R"(
INSERT INTO LFilms (NFilm, TFilm) VALUES (1, 'L''ÉTÉ MEURTRIER'), (2, 'Tom & Jerry <b>'), (3, 'Amélie 東京'),
  (4, NULL), (5, '=1+1');
INSERT INTO Film (NFilm, DSalle, Duree) VALUES (1, 1983, 95), (2, NULL, 0), (4, 2001, 120), (5, 1999, NULL);
INSERT INTO Acteur (NActeur, Nom) VALUES (1, 'Alain Souchon'), (2, 'Isabelle Adjani'), (3, 'Audrey Tautou');
INSERT INTO ActeurFilms VALUES (2, 1), (1, 1), (99, 1), (3, 3);
INSERT INTO Realis (NReal, Nom) VALUES (1, 'Jean Becker');
INSERT INTO RealisFilms VALUES (1, 1);
INSERT INTO Pays (NPays, Nom) VALUES (1001, 'France'), (1002, 'Français'), (1003, 'Anglais');
INSERT INTO PaysFilms VALUES (1001, 1);
INSERT INTO Genre (NGenre, Nom) VALUES (1001, 'Drame'), (1002, 'Policier & <b>noir</b>');
INSERT INTO GenreFilms VALUES (1002, 1), (1001, 1);
INSERT INTO Coll (NColl, Nom) VALUES (1, 'Films d''été');
INSERT INTO CollFilms VALUES (1, 1);
INSERT INTO Support (NSupport, Nom) VALUES (1, 'Boîte 12');
INSERT INTO SupportFilms VALUES (1, 1), (1, 2);
INSERT INTO TSupportFilms VALUES (8, 1);
INSERT INTO TSonoreFilms VALUES (3, 1, 1003), (9999, 1, 1002), (1, 1, 9999);
)"));
    return ok ? chemin : QString();
}
