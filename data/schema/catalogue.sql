-- The catalogue: every table with its columns in position order.
-- Readers address columns by position, so the order is part of the format.
-- Plain types only (no collation or function of the program): any SQLite tool can read and write it.

CREATE TABLE "Film" (
  "NFilm" INTEGER,
  "Original" INTEGER,
  "Vitesse" INTEGER,
  "Duree" INTEGER,
  "DPret" TEXT CHECK(length("DPret") <= 255),
  "PPret" INTEGER,
  "TOriginal" TEXT CHECK(length("TOriginal") <= 255),
  "DSalle" INTEGER,
  "commentaire1" TEXT CHECK(length("commentaire1") <= 255),
  "commentaire2" TEXT CHECK(length("commentaire2") <= 255),
  "QualiteFilm" INTEGER,
  "Synopsis1" TEXT CHECK(length("Synopsis1") <= 255),
  "Couleur" INTEGER,
  "FormatVideo" INTEGER,
  "Synopsis2" TEXT CHECK(length("Synopsis2") <= 255),
  "Synopsis3" TEXT CHECK(length("Synopsis3") <= 255),
  "Synopsis4" TEXT,
  "commentaire3" TEXT CHECK(length("commentaire3") <= 255),
  "commentaire4" TEXT
) STRICT;

CREATE TABLE "LFilms" (
  "NFilm" INTEGER,
  "TFilm" TEXT CHECK(length("TFilm") <= 255),
  "Photo1" TEXT CHECK(length("Photo1") <= 255),
  "Photo2" TEXT CHECK(length("Photo2") <= 255),
  "BA1" TEXT CHECK(length("BA1") <= 255),
  "BA2" TEXT CHECK(length("BA2") <= 255),
  "Site1" TEXT CHECK(length("Site1") <= 255),
  "Site2" TEXT CHECK(length("Site2") <= 255),
  "Son1" TEXT CHECK(length("Son1") <= 255),
  "Son2" TEXT CHECK(length("Son2") <= 255),
  "Histoire" TEXT,
  "Commentaire" TEXT
) STRICT;

CREATE TABLE "Acteur" (
  "NActeur" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255),
  "DateNaissance" TEXT CHECK(length("DateNaissance") <= 255),
  "LieuNaissance" TEXT CHECK(length("LieuNaissance") <= 255),
  "PhotoArtiste1" TEXT CHECK(length("PhotoArtiste1") <= 255),
  "PhotoArtiste2" TEXT CHECK(length("PhotoArtiste2") <= 255),
  "Bio1" TEXT CHECK(length("Bio1") <= 255),
  "Bio2" TEXT CHECK(length("Bio2") <= 255),
  "Site1" TEXT CHECK(length("Site1") <= 255),
  "Site2" TEXT CHECK(length("Site2") <= 255),
  "BA1" TEXT CHECK(length("BA1") <= 255),
  "BA2" TEXT CHECK(length("BA2") <= 255),
  "Observ1" TEXT CHECK(length("Observ1") <= 255),
  "Observ2" TEXT CHECK(length("Observ2") <= 255),
  "Bio" TEXT,
  "Observ" TEXT
) STRICT;

CREATE TABLE "Realis" (
  "NReal" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255),
  "DateNaissance" TEXT CHECK(length("DateNaissance") <= 255),
  "LieuNaissance" TEXT CHECK(length("LieuNaissance") <= 255),
  "PhotoArtiste1" TEXT CHECK(length("PhotoArtiste1") <= 255),
  "PhotoArtiste2" TEXT CHECK(length("PhotoArtiste2") <= 255),
  "Bio1" TEXT CHECK(length("Bio1") <= 255),
  "Bio2" TEXT CHECK(length("Bio2") <= 255),
  "Site1" TEXT CHECK(length("Site1") <= 255),
  "Site2" TEXT CHECK(length("Site2") <= 255),
  "BA1" TEXT CHECK(length("BA1") <= 255),
  "BA2" TEXT CHECK(length("BA2") <= 255),
  "Observ1" TEXT CHECK(length("Observ1") <= 255),
  "Observ2" TEXT CHECK(length("Observ2") <= 255),
  "Bio" TEXT,
  "Observ" TEXT
) STRICT;

CREATE TABLE "Support" (
  "NSupport" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255),
  "dtotale" INTEGER,
  "drestante" INTEGER,
  "Standard" INTEGER,
  "Photo1" TEXT CHECK(length("Photo1") <= 255),
  "Photo2" TEXT CHECK(length("Photo2") <= 255),
  "NTSupport" INTEGER,
  "NbDisks" INTEGER,
  "NbFaces" INTEGER,
  "NbCouche" INTEGER,
  "Zone" INTEGER,
  "ccaption" INTEGER,
  "DateAchat" TEXT CHECK(length("DateAchat") <= 255),
  "PrixAchat" REAL,
  "NbChapitre" INTEGER,
  "cavclv" INTEGER,
  "PersPret" TEXT CHECK(length("PersPret") <= 5),
  "DatePret" TEXT CHECK(length("DatePret") <= 10)
) STRICT;

CREATE TABLE "Pret" (
  "NPret" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255),
  "Email" TEXT CHECK(length("Email") <= 255),
  "Telephone" TEXT CHECK(length("Telephone") <= 255),
  "Adresse" TEXT CHECK(length("Adresse") <= 255)
) STRICT;

CREATE TABLE "Genre" (
  "NGenre" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "Pays" (
  "NPays" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "Coll" (
  "NColl" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "Distr" (
  "NDistr" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "Musicien" (
  "NMusicien" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "Scen" (
  "NScen" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "Prod" (
  "NProd" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "Monteur" (
  "NMonteur" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "Decor" (
  "NDecor" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "Costume" (
  "NCostume" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "Effets" (
  "NEffets" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "FormatCinema" (
  "NFormatCinema" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "TSonore" (
  "NTSonore" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "TSupport" (
  "NTSupport" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "Bonus" (
  "NBonus" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "ActeurFilms" (
  "NActeur" INTEGER,
  "NFilm" INTEGER
) STRICT;

CREATE TABLE "RealisFilms" (
  "NReal" INTEGER,
  "NFilm" INTEGER
) STRICT;

CREATE TABLE "GenreFilms" (
  "NGenre" INTEGER,
  "NFilm" INTEGER
) STRICT;

CREATE TABLE "PaysFilms" (
  "NPays" INTEGER,
  "NFilm" INTEGER
) STRICT;

CREATE TABLE "CollFilms" (
  "NColl" INTEGER,
  "NFilm" INTEGER
) STRICT;

CREATE TABLE "DistrFilms" (
  "NDistr" INTEGER,
  "NFilm" INTEGER
) STRICT;

CREATE TABLE "MusicienFilms" (
  "NMusicien" INTEGER,
  "NFilm" INTEGER
) STRICT;

CREATE TABLE "ScenFilms" (
  "NScen" INTEGER,
  "NFilm" INTEGER
) STRICT;

CREATE TABLE "ProdFilms" (
  "NProd" INTEGER,
  "NFilm" INTEGER
) STRICT;

CREATE TABLE "MonteurFilms" (
  "NMonteur" INTEGER,
  "NFilm" INTEGER
) STRICT;

CREATE TABLE "DecorFilms" (
  "NDecor" INTEGER,
  "NFilm" INTEGER
) STRICT;

CREATE TABLE "CostumeFilms" (
  "NCostume" INTEGER,
  "NFilm" INTEGER
) STRICT;

CREATE TABLE "EffetsFilms" (
  "NEffets" INTEGER,
  "NFilm" INTEGER
) STRICT;

CREATE TABLE "FormatCinemaFilms" (
  "NFormatCinema" INTEGER,
  "NFilm" INTEGER
) STRICT;

CREATE TABLE "BonusFilms" (
  "NBonus" INTEGER,
  "NFilm" INTEGER
) STRICT;

CREATE TABLE "SupportFilms" (
  "NSupport" INTEGER,
  "NFilm" INTEGER
) STRICT;

CREATE TABLE "TSupportFilms" (
  "NTSupport" INTEGER,
  "NFilm" INTEGER
) STRICT;

CREATE TABLE "SousTitreFilms" (
  "NSousTitre" INTEGER,
  "NFilm" INTEGER
) STRICT;

CREATE TABLE "TSonoreFilms" (
  "NtSonore" INTEGER,
  "NFilm" INTEGER,
  "NLangue" INTEGER
) STRICT;

CREATE TABLE "LangueFilms" (
  "NLangue" INTEGER,
  "NFilm" INTEGER,
  "NtSonore" INTEGER
) STRICT;

CREATE TABLE "Galerie" (
  "NumFilm" INTEGER,
  "NumPhoto" INTEGER,
  "NomPhoto" TEXT CHECK(length("NomPhoto") <= 255)
) STRICT;

CREATE TABLE "GalerieArtiste" (
  "NumArtiste" INTEGER,
  "CodeArtiste" INTEGER,
  "NumPhoto" INTEGER,
  "NomPhoto" TEXT CHECK(length("NomPhoto") <= 255)
) STRICT;

CREATE TABLE "FichiersFilm" (
  "NFilm" INTEGER,
  "Rang" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255),
  "Chemin" TEXT CHECK(length("Chemin") <= 255)
) STRICT;

CREATE TABLE "Playlist" (
  "Cle" INTEGER
) STRICT;

-- Every number column and every link's film number is indexed.
CREATE INDEX "Film_NFilm" ON "Film" ("NFilm");
CREATE INDEX "LFilms_NFilm" ON "LFilms" ("NFilm");
CREATE INDEX "Acteur_NActeur" ON "Acteur" ("NActeur");
CREATE INDEX "Realis_NReal" ON "Realis" ("NReal");
CREATE INDEX "Support_NSupport" ON "Support" ("NSupport");
CREATE INDEX "Support_NTSupport" ON "Support" ("NTSupport");
CREATE INDEX "Pret_NPret" ON "Pret" ("NPret");
CREATE INDEX "Genre_NGenre" ON "Genre" ("NGenre");
CREATE INDEX "Pays_NPays" ON "Pays" ("NPays");
CREATE INDEX "Coll_NColl" ON "Coll" ("NColl");
CREATE INDEX "Distr_NDistr" ON "Distr" ("NDistr");
CREATE INDEX "Musicien_NMusicien" ON "Musicien" ("NMusicien");
CREATE INDEX "Scen_NScen" ON "Scen" ("NScen");
CREATE INDEX "Prod_NProd" ON "Prod" ("NProd");
CREATE INDEX "Monteur_NMonteur" ON "Monteur" ("NMonteur");
CREATE INDEX "Decor_NDecor" ON "Decor" ("NDecor");
CREATE INDEX "Costume_NCostume" ON "Costume" ("NCostume");
CREATE INDEX "Effets_NEffets" ON "Effets" ("NEffets");
CREATE INDEX "FormatCinema_NFormatCinema" ON "FormatCinema" ("NFormatCinema");
CREATE INDEX "TSonore_NTSonore" ON "TSonore" ("NTSonore");
CREATE INDEX "TSupport_NTSupport" ON "TSupport" ("NTSupport");
CREATE INDEX "Bonus_NBonus" ON "Bonus" ("NBonus");
CREATE INDEX "ActeurFilms_NActeur" ON "ActeurFilms" ("NActeur");
CREATE INDEX "ActeurFilms_NFilm" ON "ActeurFilms" ("NFilm");
CREATE INDEX "RealisFilms_NReal" ON "RealisFilms" ("NReal");
CREATE INDEX "RealisFilms_NFilm" ON "RealisFilms" ("NFilm");
CREATE INDEX "GenreFilms_NGenre" ON "GenreFilms" ("NGenre");
CREATE INDEX "GenreFilms_NFilm" ON "GenreFilms" ("NFilm");
CREATE INDEX "PaysFilms_NPays" ON "PaysFilms" ("NPays");
CREATE INDEX "PaysFilms_NFilm" ON "PaysFilms" ("NFilm");
CREATE INDEX "CollFilms_NColl" ON "CollFilms" ("NColl");
CREATE INDEX "CollFilms_NFilm" ON "CollFilms" ("NFilm");
CREATE INDEX "DistrFilms_NDistr" ON "DistrFilms" ("NDistr");
CREATE INDEX "DistrFilms_NFilm" ON "DistrFilms" ("NFilm");
CREATE INDEX "MusicienFilms_NMusicien" ON "MusicienFilms" ("NMusicien");
CREATE INDEX "MusicienFilms_NFilm" ON "MusicienFilms" ("NFilm");
CREATE INDEX "ScenFilms_NScen" ON "ScenFilms" ("NScen");
CREATE INDEX "ScenFilms_NFilm" ON "ScenFilms" ("NFilm");
CREATE INDEX "ProdFilms_NProd" ON "ProdFilms" ("NProd");
CREATE INDEX "ProdFilms_NFilm" ON "ProdFilms" ("NFilm");
CREATE INDEX "MonteurFilms_NMonteur" ON "MonteurFilms" ("NMonteur");
CREATE INDEX "MonteurFilms_NFilm" ON "MonteurFilms" ("NFilm");
CREATE INDEX "DecorFilms_NDecor" ON "DecorFilms" ("NDecor");
CREATE INDEX "DecorFilms_NFilm" ON "DecorFilms" ("NFilm");
CREATE INDEX "CostumeFilms_NCostume" ON "CostumeFilms" ("NCostume");
CREATE INDEX "CostumeFilms_NFilm" ON "CostumeFilms" ("NFilm");
CREATE INDEX "EffetsFilms_NEffets" ON "EffetsFilms" ("NEffets");
CREATE INDEX "EffetsFilms_NFilm" ON "EffetsFilms" ("NFilm");
CREATE INDEX "FormatCinemaFilms_NFormatCinema" ON "FormatCinemaFilms" ("NFormatCinema");
CREATE INDEX "FormatCinemaFilms_NFilm" ON "FormatCinemaFilms" ("NFilm");
CREATE INDEX "BonusFilms_NBonus" ON "BonusFilms" ("NBonus");
CREATE INDEX "BonusFilms_NFilm" ON "BonusFilms" ("NFilm");
CREATE INDEX "SupportFilms_NSupport" ON "SupportFilms" ("NSupport");
CREATE INDEX "SupportFilms_NFilm" ON "SupportFilms" ("NFilm");
CREATE INDEX "TSupportFilms_NTSupport" ON "TSupportFilms" ("NTSupport");
CREATE INDEX "TSupportFilms_NFilm" ON "TSupportFilms" ("NFilm");
CREATE INDEX "SousTitreFilms_NSousTitre" ON "SousTitreFilms" ("NSousTitre");
CREATE INDEX "SousTitreFilms_NFilm" ON "SousTitreFilms" ("NFilm");
CREATE INDEX "TSonoreFilms_NtSonore" ON "TSonoreFilms" ("NtSonore");
CREATE INDEX "TSonoreFilms_NFilm" ON "TSonoreFilms" ("NFilm");
CREATE INDEX "TSonoreFilms_NLangue" ON "TSonoreFilms" ("NLangue");
CREATE INDEX "LangueFilms_NLangue" ON "LangueFilms" ("NLangue");
CREATE INDEX "LangueFilms_NFilm" ON "LangueFilms" ("NFilm");
CREATE INDEX "LangueFilms_NtSonore" ON "LangueFilms" ("NtSonore");
CREATE INDEX "Galerie_NumFilm" ON "Galerie" ("NumFilm");
CREATE INDEX "Galerie_NumPhoto" ON "Galerie" ("NumPhoto");
CREATE INDEX "GalerieArtiste_NumArtiste" ON "GalerieArtiste" ("NumArtiste");
CREATE INDEX "GalerieArtiste_NumPhoto" ON "GalerieArtiste" ("NumPhoto");
CREATE INDEX "FichiersFilm_NFilm" ON "FichiersFilm" ("NFilm");
CREATE INDEX "Playlist_Cle" ON "Playlist" ("Cle");
