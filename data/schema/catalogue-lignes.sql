-- Reference rows a new catalogue starts with.

-- Types of medium: 1 is given to films from files and sheets, 8 to DVDs of the reference bases.
INSERT INTO "TSupport" VALUES
  (1, 'Fichiers vidéo'), (2, 'VHS'), (3, 'S-VHS'), (4, 'Vidéo CD'), (5, 'Super Vidéo CD'),
  (6, 'Laserdisc'), (7, 'Blu-ray'), (8, 'DVD'), (9, 'DVD enregistré'), (10, 'Vidéo 8 / Hi8');

-- Countries (among them every country that a nationality word gives) and the languages
-- of audio tracks and subtitles, which share the table.
INSERT INTO "Pays" VALUES
  (1, 'Afrique du sud'), (2, 'Allemagne'), (3, 'Angleterre'), (4, 'Argentine'), (5, 'Hollande'),
  (6, 'Autriche'), (7, 'Belgique'), (8, 'Bosnie'), (9, 'Canada'), (10, 'Chine'),
  (11, 'Chypre'), (12, 'Colombie'), (13, 'Corée'), (14, 'Corée du sud'), (15, 'Cuba'),
  (16, 'Danemark'), (17, 'Egypte'), (18, 'Espagne'), (19, 'Etats Unis'), (20, 'France'),
  (21, 'Grèce'), (22, 'Haïti'), (23, 'Hong -kong'), (24, 'Hongrie'), (25, 'Inde'),
  (26, 'Iran'), (27, 'Irlande'), (28, 'Israël'), (29, 'Italie'), (30, 'Japon'),
  (31, 'Luxembourg'), (32, 'Maroc'), (33, 'Mexique'), (34, 'Norvège'), (35, 'Nouvelle -zélande'),
  (36, 'Pologne'), (37, 'Portugal'), (38, 'Québec'), (39, 'Roumanie'), (40, 'Russie'),
  (41, 'Suede'), (42, 'Suisse'), (43, 'Taiwan'), (44, 'Tchécoslovaquie'), (45, 'Tunisie'),
  (46, 'Venezuela'), (47, 'Viet Nam'), (48, 'Arabie Saoudite'), (49, 'Bulgarie'), (50, 'Canton'),
  (51, 'Finlande'), (52, 'Turquie'), (53, 'Tibet'),
  (54, 'Algérie'), (55, 'Australie'), (56, 'Brésil'), (57, 'Chili'), (58, 'Croatie'),
  (59, 'Ecosse'), (60, 'Estonie'), (61, 'Islande'), (62, 'Liban'), (63, 'Lituanie'),
  (64, 'Pays de Galles'), (65, 'Pérou'), (66, 'République tchèque'), (67, 'Royaume-Uni'), (68, 'Sénégal'),
  (69, 'Serbie'), (70, 'Slovaquie'), (71, 'Thaïlande'), (72, 'Ukraine'), (73, 'URSS'),
  (74, 'Allemagne de l''Ouest'), (75, 'Yougoslavie'), (76, 'Burkina Faso'), (77, 'Mali'), (78, 'Philippines'),
  (79, 'Français'), (80, 'Anglais'), (81, 'Allemand'), (82, 'Espagnol'), (83, 'Italien'),
  (84, 'Japonais'), (85, 'Néerlandais'), (86, 'Portugais'), (87, 'Russe'), (88, 'Suédois'),
  (89, 'Danois'), (90, 'Norvégien'), (91, 'Finlandais'), (92, 'Polonais'), (93, 'Tchèque'),
  (94, 'Hongrois'), (95, 'Grec'), (96, 'Turc'), (97, 'Arabe'), (98, 'Hébreu'),
  (99, 'Hindi'), (100, 'Mandarin'), (101, 'Cantonais'), (102, 'Coréen'), (103, 'Thaï'),
  (104, 'Roumain'), (105, 'Bulgare'), (106, 'Croate'), (107, 'Islandais'), (108, 'Catalan'),
  (109, 'Persan'), (110, 'Vietnamien'), (111, 'Tibétain'), (112, 'Latin'), (113, 'Muet');

INSERT INTO "Genre" VALUES
  (1, 'Action'), (2, 'Animation'), (3, 'Arts martiaux'), (4, 'Aventure'), (5, 'Biographie'),
  (6, 'Catastrophe'), (7, 'Comédie'), (8, 'Comédie dramatique'), (9, 'Comédie musicale'), (10, 'Dessin animé'),
  (11, 'Documentaire'), (12, 'Drame'), (13, 'Espionnage'), (14, 'Famille'), (15, 'Fantastique'),
  (16, 'Film noir'), (17, 'Guerre'), (18, 'Historique'), (19, 'Horreur'), (20, 'Musical'),
  (21, 'Péplum'), (22, 'Policier'), (23, 'Romance'), (24, 'Science-fiction'), (25, 'Sport'),
  (26, 'Thriller'), (27, 'Western'), (28, 'Concert'), (29, 'Court métrage'), (30, 'Série télévisée');

INSERT INTO "TSonore" VALUES
  (1, 'Mono'), (2, 'Stéréo'), (3, 'Dolby'), (4, 'Dolby Surround'), (5, 'Dolby Digital 2.0'),
  (6, 'Dolby Digital 5.1'), (7, 'Dolby Digital EX 6.1'), (8, 'DTS 5.1'), (9, 'DTS-ES 6.1'), (10, 'PCM'),
  (11, 'Dolby TrueHD'), (12, 'DTS-HD Master Audio');

INSERT INTO "FormatCinema" VALUES
  (1, '1.33:1'), (2, '1.37:1'), (3, '1.66:1'), (4, '1.78:1'), (5, '1.85:1'),
  (6, '2.20:1'), (7, '2.35:1'), (8, '2.39:1'), (9, '2.55:1'), (10, 'Cinémascope');
