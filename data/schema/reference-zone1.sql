-- The zone-1 reference DVD base "DvdZone1.dvd": every table with its columns in position order.
-- DVD is read by position for its first two columns (NFilm, Titre), the rest by name.
-- Link tables hold the film id as a number. Plain types only: any SQLite tool can read it.

CREATE TABLE "DVD" (
  "NFilm" INTEGER,
  "Titre" TEXT CHECK(length("Titre") <= 255),
  "Duree" TEXT CHECK(length("Duree") <= 50),
  "TitreOriginal" TEXT CHECK(length("TitreOriginal") <= 255),
  "sortie" TEXT CHECK(length("sortie") <= 50)
) STRICT;

CREATE TABLE "realis" (
  "NReal" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "realisdvd" (
  "Num" INTEGER,
  "NFilm" INTEGER
) STRICT;

CREATE TABLE "acteur" (
  "NActeur" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "acteurdvd" (
  "Num" INTEGER,
  "NFilm" INTEGER
) STRICT;

CREATE TABLE "soustitre" (
  "NSousTitre" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "soustitredvd" (
  "Num" INTEGER,
  "NFilm" INTEGER
) STRICT;

CREATE TABLE "audio" (
  "Naudio" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "audiodvd" (
  "Num" INTEGER,
  "NFilm" INTEGER
) STRICT;

CREATE TABLE "inter" (
  "NInter" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "interdvd" (
  "Num" INTEGER,
  "NFilm" INTEGER
) STRICT;

CREATE TABLE "studio" (
  "Nstudio" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "studiodvd" (
  "Num" INTEGER,
  "NFilm" INTEGER
) STRICT;

CREATE TABLE "video" (
  "NVideo" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "videodvd" (
  "Num" INTEGER,
  "NFilm" INTEGER
) STRICT;

-- Every number column and every link's film id is indexed.
CREATE INDEX "DVD_NFilm" ON "DVD" ("NFilm");
CREATE INDEX "realis_NReal" ON "realis" ("NReal");
CREATE INDEX "realisdvd_Num" ON "realisdvd" ("Num");
CREATE INDEX "realisdvd_NFilm" ON "realisdvd" ("NFilm");
CREATE INDEX "acteur_NActeur" ON "acteur" ("NActeur");
CREATE INDEX "acteurdvd_Num" ON "acteurdvd" ("Num");
CREATE INDEX "acteurdvd_NFilm" ON "acteurdvd" ("NFilm");
CREATE INDEX "soustitre_NSousTitre" ON "soustitre" ("NSousTitre");
CREATE INDEX "soustitredvd_Num" ON "soustitredvd" ("Num");
CREATE INDEX "soustitredvd_NFilm" ON "soustitredvd" ("NFilm");
CREATE INDEX "audio_Naudio" ON "audio" ("Naudio");
CREATE INDEX "audiodvd_Num" ON "audiodvd" ("Num");
CREATE INDEX "audiodvd_NFilm" ON "audiodvd" ("NFilm");
CREATE INDEX "inter_NInter" ON "inter" ("NInter");
CREATE INDEX "interdvd_Num" ON "interdvd" ("Num");
CREATE INDEX "interdvd_NFilm" ON "interdvd" ("NFilm");
CREATE INDEX "studio_Nstudio" ON "studio" ("Nstudio");
CREATE INDEX "studiodvd_Num" ON "studiodvd" ("Num");
CREATE INDEX "studiodvd_NFilm" ON "studiodvd" ("NFilm");
CREATE INDEX "video_NVideo" ON "video" ("NVideo");
CREATE INDEX "videodvd_Num" ON "videodvd" ("Num");
CREATE INDEX "videodvd_NFilm" ON "videodvd" ("NFilm");
