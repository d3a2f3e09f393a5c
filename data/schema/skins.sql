-- The skins database "DATA.Z": frame skins, backgrounds and tab styles.
-- Readers address columns by position; Num, Nom and TypeO are named by their queries.
-- Pictures are the bytes of Windows bitmap files. Plain types only: any SQLite tool can read it.

CREATE TABLE "skins" (
  "Num" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 50),
  "Haut" INTEGER,
  "Gauche" INTEGER,
  "Largeur" INTEGER,
  "Hauteur" INTEGER,
  "Image" BLOB
) STRICT;

CREATE TABLE "Fond" (
  "Num" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 50),
  "Image" BLOB,
  "Rouge" INTEGER,
  "Vert" INTEGER,
  "Bleu" INTEGER
) STRICT;

CREATE TABLE "Onglet" (
  "Num" INTEGER,
  "Nom" TEXT CHECK(length("Nom") <= 50),
  "TypeO" TEXT CHECK(length("TypeO") <= 10),
  "Image" BLOB
) STRICT;

CREATE INDEX "skins_Num" ON "skins" ("Num");
CREATE INDEX "Fond_Num" ON "Fond" ("Num");
CREATE INDEX "Onglet_Num" ON "Onglet" ("Num");
