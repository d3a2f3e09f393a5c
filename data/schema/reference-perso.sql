-- The personal base "Perso.qpl" has the zone-2 layout (reference-zone2.sql) and one more link table,
-- emptied with the other links when a personal film is deleted.

CREATE TABLE "CinemaDvd" (
  "Num" INTEGER,
  "NFilm" TEXT CHECK(length("NFilm") <= 10)
) STRICT;

CREATE INDEX "CinemaDvd_Num" ON "CinemaDvd" ("Num");
CREATE INDEX "CinemaDvd_NFilm" ON "CinemaDvd" ("NFilm");
