-- The zone-2 reference DVD base "DvdZone2.dvd", and the layout of the personal base "Perso.qpl".
-- DVD is read by position for its first two columns (NFilm, Titre), the rest by name.
-- Link tables hold the film id as decimal text. Plain types only: any SQLite tool can read it.

CREATE TABLE "DVD" (
  "NFilm" INTEGER,
  "Titre" TEXT CHECK(length("Titre") <= 255),
  "Duree" TEXT CHECK(length("Duree") <= 50),
  "TitreOriginal" TEXT CHECK(length("TitreOriginal") <= 255),
  "sortie" TEXT CHECK(length("sortie") <= 50),
  "Photo1" TEXT CHECK(length("Photo1") <= 255),
  "Photo2" TEXT CHECK(length("Photo2") <= 255),
  "histoire1" TEXT,
  "histoire2" TEXT
) STRICT;

CREATE TABLE "realis" (
  "Num" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "realisdvd" (
  "Num" INTEGER,
  "NFilm" TEXT CHECK(length("NFilm") <= 10)
) STRICT;

CREATE TABLE "acteur" (
  "Num" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "acteurdvd" (
  "Num" INTEGER,
  "NFilm" TEXT CHECK(length("NFilm") <= 10)
) STRICT;

CREATE TABLE "soustitre" (
  "Num" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "soustitredvd" (
  "Num" INTEGER,
  "NFilm" TEXT CHECK(length("NFilm") <= 10)
) STRICT;

CREATE TABLE "audio" (
  "Naudio" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "audiodvd" (
  "Num" INTEGER,
  "NFilm" TEXT CHECK(length("NFilm") <= 10)
) STRICT;

CREATE TABLE "inter" (
  "Num" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "interdvd" (
  "Num" INTEGER,
  "NFilm" TEXT CHECK(length("NFilm") <= 10)
) STRICT;

CREATE TABLE "distr" (
  "Num" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "distrdvd" (
  "Num" INTEGER,
  "NFilm" TEXT CHECK(length("NFilm") <= 10)
) STRICT;

CREATE TABLE "Genre" (
  "Num" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "Genredvd" (
  "Num" INTEGER,
  "NFilm" TEXT CHECK(length("NFilm") <= 10)
) STRICT;

CREATE TABLE "video" (
  "NVideo" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "videodvd" (
  "Num" INTEGER,
  "NFilm" TEXT CHECK(length("NFilm") <= 10)
) STRICT;

CREATE TABLE "pays" (
  "Num" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 255)
) STRICT;

CREATE TABLE "paysdvd" (
  "Num" INTEGER,
  "NFilm" TEXT CHECK(length("NFilm") <= 10)
) STRICT;

-- Every number column and every link's film id is indexed.
CREATE INDEX "DVD_NFilm" ON "DVD" ("NFilm");
CREATE INDEX "realis_Num" ON "realis" ("Num");
CREATE INDEX "realisdvd_Num" ON "realisdvd" ("Num");
CREATE INDEX "realisdvd_NFilm" ON "realisdvd" ("NFilm");
CREATE INDEX "acteur_Num" ON "acteur" ("Num");
CREATE INDEX "acteurdvd_Num" ON "acteurdvd" ("Num");
CREATE INDEX "acteurdvd_NFilm" ON "acteurdvd" ("NFilm");
CREATE INDEX "soustitre_Num" ON "soustitre" ("Num");
CREATE INDEX "soustitredvd_Num" ON "soustitredvd" ("Num");
CREATE INDEX "soustitredvd_NFilm" ON "soustitredvd" ("NFilm");
CREATE INDEX "audio_Naudio" ON "audio" ("Naudio");
CREATE INDEX "audiodvd_Num" ON "audiodvd" ("Num");
CREATE INDEX "audiodvd_NFilm" ON "audiodvd" ("NFilm");
CREATE INDEX "inter_Num" ON "inter" ("Num");
CREATE INDEX "interdvd_Num" ON "interdvd" ("Num");
CREATE INDEX "interdvd_NFilm" ON "interdvd" ("NFilm");
CREATE INDEX "distr_Num" ON "distr" ("Num");
CREATE INDEX "distrdvd_Num" ON "distrdvd" ("Num");
CREATE INDEX "distrdvd_NFilm" ON "distrdvd" ("NFilm");
CREATE INDEX "Genre_Num" ON "Genre" ("Num");
CREATE INDEX "Genredvd_Num" ON "Genredvd" ("Num");
CREATE INDEX "Genredvd_NFilm" ON "Genredvd" ("NFilm");
CREATE INDEX "video_NVideo" ON "video" ("NVideo");
CREATE INDEX "videodvd_Num" ON "videodvd" ("Num");
CREATE INDEX "videodvd_NFilm" ON "videodvd" ("NFilm");
CREATE INDEX "pays_Num" ON "pays" ("Num");
CREATE INDEX "paysdvd_Num" ON "paysdvd" ("Num");
CREATE INDEX "paysdvd_NFilm" ON "paysdvd" ("NFilm");
