#pragma once

#include "Base.h"
#include "OutilsTest.h"

#include <QCryptographicHash>
#include <QFile>

// A small catalogue made by hand: titles with accents, apostrophes, mixed case, a Null
// title and "%", "_", "*"; an actor with a duplicated link and a link to a missing film;
// one fully linked film (1) and one almost empty (2); film 12 has no Film row.
inline QString CreerCatalogueEssai(const QString &chemin, const QString &dossierPhotos = {})
{
    if (CopierCatalogueVide(chemin).isEmpty())
        return {};
    Base base = Base::ouvrir(chemin);
    const QString photo1 = dossierPhotos.isEmpty() ? QString() : dossierPhotos + QStringLiteral("/recto.png");
    const bool ok = base.executerScript(QStringLiteral(R"(
INSERT INTO LFilms (NFilm, TFilm) VALUES (1, 'LA MER'), (2, 'MERCURE'), (3, 'AMERICA'), (4, 'MÈRE'),
  (5, 'L''ÉTÉ'), (6, 'ÉTÉ 85'), (7, NULL), (8, '100% COTON'), (9, 'A_B'), (10, 'STAR*WARS'), (11, 'la mer'),
  (12, 'SANS FICHE');
INSERT INTO Film (NFilm, Duree, TOriginal, DSalle, QualiteFilm, Couleur, FormatVideo)
  VALUES (1, 130, 'The Sea', 1983, 5, 5, 0), (2, NULL, '   ', NULL, NULL, 0, 8);
INSERT INTO Film (NFilm) SELECT NFilm FROM LFilms WHERE NFilm BETWEEN 3 AND 11;
UPDATE LFilms SET Photo1 = '%1', Photo2 = '/nulle/part/verso.jpg', BA1 = ' /films/ba.avi ', Site1 = 'https://example.org/mer',
  Son2 = '/musique/mer.mp3', Histoire = '  Une histoire & des « guillemets ».  ', Commentaire = 'Note'
  WHERE NFilm = 1;
INSERT INTO Acteur (NActeur, Nom) VALUES (3, 'Jean Gabin'), (7, 'Michèle Morgan'), (9, 'Zoé Zèbre');
INSERT INTO ActeurFilms VALUES (3, 1), (7, 1), (3, 2), (3, 1), (3, 99), (3, 7), (42, 1);
INSERT INTO Realis (NReal, Nom) VALUES (1, 'Marcel Carné');
INSERT INTO RealisFilms VALUES (1, 1);
INSERT INTO GenreFilms VALUES (16, 1), (12, 1), (12, 2);
INSERT INTO PaysFilms VALUES (20, 1);
INSERT INTO Coll (NColl, Nom) VALUES (1, 'Classiques');
INSERT INTO CollFilms VALUES (1, 1);
INSERT INTO Distr (NDistr, Nom) VALUES (1, 'Pathé'), (2, 'Gaumont');
INSERT INTO DistrFilms VALUES (2, 1), (1, 1);
INSERT INTO Musicien (NMusicien, Nom) VALUES (1, 'Maurice Jaubert');
INSERT INTO MusicienFilms VALUES (1, 1);
INSERT INTO Support (NSupport, Nom, Standard, NTSupport, PersPret) VALUES (3, 'DVD La Mer', 2, 8, '5'),
  (7, 'VHS', 9, 2, ' '), (9, 'Coffret', 3, 8, NULL);
INSERT INTO SupportFilms VALUES (7, 1), (3, 1), (9, 2);
INSERT INTO TSupportFilms VALUES (8, 1);
INSERT INTO SousTitreFilms VALUES (80, 1), (79, 1), (999, 1);
INSERT INTO TSonoreFilms VALUES (2, 1, 79), (999, 1, 80), (1, 1, 999);
INSERT INTO LangueFilms VALUES (79, 1, 2);
INSERT INTO FormatCinemaFilms VALUES (5, 1);
INSERT INTO BonusFilms VALUES (1, 1);
INSERT INTO FichiersFilm VALUES (1, 1, '/films/la-mer.avi', '');
INSERT INTO Galerie VALUES (1, 1, '/photos/mer.jpg');
INSERT INTO Playlist VALUES (1);
INSERT INTO GalerieArtiste VALUES (3, 1, 1, '/photos/gabin.jpg'), (3, 2, 1, '/photos/autre.jpg');
INSERT INTO Pret (NPret, Nom) VALUES (5, 'Lucien');
)")
                                            .arg(photo1));
    return ok ? chemin : QString();
}

// The file's bytes, to show that reading changed nothing.
inline QByteArray EmpreinteFichier(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}
