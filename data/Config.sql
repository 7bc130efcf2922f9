-- Settings of the player: last realm, skins and screen sizes offered and chosen,
-- and one row of craft settings per craft (level, margin, extra-try margin) for each realm.
-- Built only when Config.mdb is absent; the program then keeps it up to date.
CREATE TABLE "DernierRoyaume" ("Nom" TEXT);
INSERT INTO "DernierRoyaume" VALUES ('Albion');
CREATE TABLE "SkinsListe" ("Num" INTEGER PRIMARY KEY, "Nom" TEXT);
INSERT INTO "SkinsListe" VALUES (1, 'Parchemin'), (2, 'Ardoise');
CREATE TABLE "DernièreSkin" ("Nom" TEXT);
INSERT INTO "DernièreSkin" VALUES ('Parchemin');
CREATE TABLE "RésolutionsListe" ("Num" INTEGER PRIMARY KEY, "Nom" TEXT);
INSERT INTO "RésolutionsListe" VALUES (1, '800 x 600'), (2, '1024 x 768'), (3, '1280 x 1024');
CREATE TABLE "DernièreRésolution" ("Nom" TEXT);
INSERT INTO "DernièreRésolution" VALUES ('1024 x 768');
CREATE TABLE "ConfigRoyaume" ("Num" INTEGER PRIMARY KEY, "CraftAlbion" INTEGER, "Marges1Albion" INTEGER, "Marges2Albion" INTEGER, "CraftHibernia" INTEGER, "Marges1Hibernia" INTEGER, "Marges2Hibernia" INTEGER, "CraftMidgard" INTEGER, "Marges1Midgard" INTEGER, "Marges2Midgard" INTEGER);
INSERT INTO "ConfigRoyaume" VALUES (1, 650, 25, 15, 600, 20, 10, 450, 30, 15); -- Armurerie
INSERT INTO "ConfigRoyaume" VALUES (2, 600, 30, 10, 550, 25, 5, 400, 35, 10); -- Couture
INSERT INTO "ConfigRoyaume" VALUES (3, 550, 20, 15, 500, 15, 10, 350, 25, 15); -- Empennage
INSERT INTO "ConfigRoyaume" VALUES (4, 700, 25, 10, 650, 20, 5, 500, 30, 10); -- Forge
INSERT INTO "ConfigRoyaume" VALUES (5, 650, 30, 15, 600, 25, 10, 450, 35, 15); -- Alchimie
INSERT INTO "ConfigRoyaume" VALUES (6, 600, 20, 10, 550, 15, 5, 400, 25, 10); -- Arcanes
INSERT INTO "ConfigRoyaume" VALUES (7, 550, 25, 15, 500, 20, 10, 350, 30, 15); -- Maroquinerie
INSERT INTO "ConfigRoyaume" VALUES (8, 700, 30, 10, 650, 25, 5, 500, 35, 10); -- Menuiserie
INSERT INTO "ConfigRoyaume" VALUES (9, 650, 20, 15, 600, 15, 10, 450, 25, 15); -- Métallurgie
INSERT INTO "ConfigRoyaume" VALUES (10, 600, 25, 10, 550, 20, 5, 400, 30, 10); -- Tissage
INSERT INTO "ConfigRoyaume" VALUES (11, 550, 30, 15, 500, 25, 10, 350, 35, 15); -- Légendaires
