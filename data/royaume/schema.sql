-- Schema shared by the three realm databases (Artisanat_Albion.mdb, Artisanat_Hibernia.mdb,
-- Artisanat_Midgard.mdb). Tables hold the game data; the R_... views are the stored queries the
-- calculators read, with the qualified column names ("Table.Colonne") they ask for.
-- Money columns are CURRENCY (four-decimal amounts); the views reference them directly so
-- that their declared type reaches the program.

-- Linked tables: a table of another database file, reached through its connection text
-- ";DATABASE=<folder>/<file>". The program attaches the file when it opens the database and
-- shows the table under NomTable; start-up points the connection at the program's folder.
CREATE TABLE "_Liaisons" (
  "NomTable" TEXT PRIMARY KEY,
  "Connect" TEXT NOT NULL,
  "TableSource" TEXT NOT NULL
);
-- Stored queries that read a linked table: made for each connection, after the link, in Ordre.
CREATE TABLE "_RequêtesLiées" (
  "Ordre" INTEGER PRIMARY KEY,
  "Nom" TEXT NOT NULL UNIQUE,
  "Texte" TEXT NOT NULL
);
INSERT INTO "_Liaisons" VALUES
  ('Alchimie_ListeObjets', ';DATABASE=C:/Tavrel/Artisanat_Alchimie.mdb', 'ListeObjets');

-- Crafts of the realm.
CREATE TABLE "Artisanat_Liste" (
  "Num" INTEGER PRIMARY KEY,
  "Nom" TEXT NOT NULL UNIQUE
);

-- Degrees of quality: one row per degree number, with the degree's name in each naming
-- family (1 metal, 2 wood, 3 leather, 4 cloth). Rows are stored in degree order.
CREATE TABLE "Degrés_ListeTypes" (
  "NuméroDegré" SMALLINT PRIMARY KEY,
  "DegréType1" TEXT NOT NULL,
  "DegréType2" TEXT NOT NULL,
  "DegréType3" TEXT NOT NULL,
  "DegréType4" TEXT NOT NULL
);

-- Raw materials. A type code is what a recipe row names; the material itself depends on the
-- degree. Code 8 is a pattern (priced by the program), code 10 no material at all, code 9 a
-- rare component that players trade among themselves (no price: the crafter types it).
-- MatériauLégendaire: the one material a legendary base weapon uses for that type.
CREATE TABLE "Matériaux_ClassiqueType" (
  "Num" INTEGER PRIMARY KEY,
  "Nom" TEXT NOT NULL UNIQUE,
  "MatériauLégendaire" INTEGER NOT NULL REFERENCES "Matériaux_Classique" ("Num")
);
CREATE TABLE "Matériaux_Classique" (
  "Num" INTEGER PRIMARY KEY,
  "Type" INTEGER NOT NULL REFERENCES "Matériaux_ClassiqueType" ("Num"),
  "Degré" SMALLINT NOT NULL,
  "Nom" TEXT NOT NULL,
  "Prix" CURRENCY NOT NULL
);
CREATE INDEX "Matériaux_Classique_TypeDegré" ON "Matériaux_Classique" ("Type", "Degré");

-- Manual crafts (Armurerie, Couture, Empennage, Forge): products, detailed products, objects.
-- Degré of a product: the naming family of its degrees in Degrés_ListeTypes.
CREATE TABLE "Classique_Produits" (
  "Num" INTEGER PRIMARY KEY,
  "Nom" TEXT NOT NULL,
  "Artisanat" INTEGER NOT NULL REFERENCES "Artisanat_Liste" ("Num"),
  "Degré" SMALLINT NOT NULL
);
CREATE TABLE "Classique_ProduitsDétaillés" (
  "Num" INTEGER PRIMARY KEY,
  "Nom" TEXT NOT NULL,
  "Produit" INTEGER NOT NULL REFERENCES "Classique_Produits" ("Num")
);
-- Sup: the degrees the object is made at ("N" all, "O" above 3, "A" above 7, "E" 9 only,
-- "S" 0 only; anything else: none). Mat<n>: material type code of recipe row n.
-- NomObjet, NbObjet: base name and count of the alchemy effect a weapon needs (Null: none).
-- Dps and Vit hold "ND" where they do not apply. PrixReventeDegré<n>: what a merchant pays
-- for the object made at degree n.
CREATE TABLE "Classique_ListeObjets" (
  "Num" INTEGER PRIMARY KEY,
  "Nom" TEXT NOT NULL UNIQUE,
  "ProduitDétaillé" INTEGER NOT NULL REFERENCES "Classique_ProduitsDétaillés" ("Num"),
  "Sup" TEXT NOT NULL,
  "Mat1" INTEGER NOT NULL, "Mat2" INTEGER NOT NULL, "Mat3" INTEGER NOT NULL,
  "Mat4" INTEGER NOT NULL, "Mat5" INTEGER NOT NULL, "Mat6" INTEGER NOT NULL,
  "Qté1" SMALLINT NOT NULL, "Qté2" SMALLINT NOT NULL, "Qté3" SMALLINT NOT NULL,
  "Qté4" SMALLINT NOT NULL, "Qté5" SMALLINT NOT NULL, "Qté6" SMALLINT NOT NULL,
  "Image" TEXT,
  "Icône" TEXT,
  "NiveauCraft" SMALLINT NOT NULL,
  "NiveauObjet" SMALLINT NOT NULL,
  "NomObjet" TEXT,
  "NbObjet" SMALLINT NOT NULL,
  "Dps" DOUBLE NOT NULL,
  "Vit" DOUBLE NOT NULL,
  "BonusSpécial" TEXT NOT NULL,
  "PrixReventeDegré0" CURRENCY NOT NULL, "PrixReventeDegré1" CURRENCY NOT NULL,
  "PrixReventeDegré2" CURRENCY NOT NULL, "PrixReventeDegré3" CURRENCY NOT NULL,
  "PrixReventeDegré4" CURRENCY NOT NULL, "PrixReventeDegré5" CURRENCY NOT NULL,
  "PrixReventeDegré6" CURRENCY NOT NULL, "PrixReventeDegré7" CURRENCY NOT NULL,
  "PrixReventeDegré8" CURRENCY NOT NULL, "PrixReventeDegré9" CURRENCY NOT NULL
);

-- Every product and detailed product of a manual craft, with its objects. A product or
-- detailed product that opens another calculator ("Armes légendaires", "Flèches",
-- "Carreaux") has no object here and appears once, with an empty object.
CREATE VIEW "R_Classique" AS
SELECT a."Nom" AS "Artisanat_Liste.Nom",
       p."Nom" AS "Classique_Produits.Nom",
       d."Nom" AS "Classique_ProduitsDétaillés.Nom",
       o."Nom" AS "Classique_ListeObjets.Nom",
       p."Degré" AS "Degré"
FROM "Classique_Produits" AS p
JOIN "Artisanat_Liste" AS a ON a."Num" = p."Artisanat"
LEFT JOIN "Classique_ProduitsDétaillés" AS d ON d."Produit" = p."Num"
LEFT JOIN "Classique_ListeObjets" AS o ON o."ProduitDétaillé" = d."Num";

-- An object with the names of its first three material types (the base weapon of a
-- legendary weapon).
CREATE VIEW "R_ClassiqueObjets" AS
SELECT o."Num" AS "Num",
       t1."Nom" AS "Matériaux_ClassiqueType.Nom",
       t2."Nom" AS "Matériaux_ClassiqueType_1.Nom",
       t3."Nom" AS "Matériaux_ClassiqueType_2.Nom",
       o."Qté1" AS "Qté1", o."Qté2" AS "Qté2", o."Qté3" AS "Qté3",
       o."NiveauCraft" AS "NiveauCraft",
       o."Icône" AS "Icône"
FROM "Classique_ListeObjets" AS o
JOIN "Matériaux_ClassiqueType" AS t1 ON t1."Num" = o."Mat1"
JOIN "Matériaux_ClassiqueType" AS t2 ON t2."Num" = o."Mat2"
JOIN "Matériaux_ClassiqueType" AS t3 ON t3."Num" = o."Mat3";

-- Archery: quivers of arrows and bolts (20 projectiles a quiver), three given materials each.
CREATE TABLE "ArcherieType" (
  "Num" INTEGER PRIMARY KEY,
  "Nom" TEXT NOT NULL UNIQUE
);
CREATE TABLE "Archerie" (
  "Num" INTEGER PRIMARY KEY,
  "Nom" TEXT NOT NULL,
  "Type" INTEGER NOT NULL REFERENCES "ArcherieType" ("Num"),
  "NiveauCraft" SMALLINT NOT NULL,
  "Mat1" INTEGER NOT NULL REFERENCES "Matériaux_Classique" ("Num"),
  "Mat2" INTEGER NOT NULL REFERENCES "Matériaux_Classique" ("Num"),
  "Mat3" INTEGER NOT NULL REFERENCES "Matériaux_Classique" ("Num"),
  "Qté1" SMALLINT NOT NULL, "Qté2" SMALLINT NOT NULL, "Qté3" SMALLINT NOT NULL,
  "Icône" TEXT NOT NULL DEFAULT ''
);
-- The object's name also as a bare "Nom", for the lists that read it alone.
CREATE VIEW "R_Archerie" AS
SELECT t."Nom" AS "ArcherieType.Nom",
       o."Nom" AS "Archerie.Nom",
       o."Nom" AS "Nom",
       o."NiveauCraft" AS "NiveauCraft",
       o."Qté1" AS "Qté1", o."Qté2" AS "Qté2", o."Qté3" AS "Qté3",
       o."Icône" AS "Icône",
       m1."Nom" AS "Matériaux_Classique.Nom", m1."Prix" AS "Matériaux_Classique.Prix",
       m2."Nom" AS "Matériaux_Classique_1.Nom", m2."Prix" AS "Matériaux_Classique_1.Prix",
       m3."Nom" AS "Matériaux_Classique_2.Nom", m3."Prix" AS "Matériaux_Classique_2.Prix"
FROM "Archerie" AS o
JOIN "ArcherieType" AS t ON t."Num" = o."Type"
JOIN "Matériaux_Classique" AS m1 ON m1."Num" = o."Mat1"
JOIN "Matériaux_Classique" AS m2 ON m2."Num" = o."Mat2"
JOIN "Matériaux_Classique" AS m3 ON m3."Num" = o."Mat3";

-- Spellcraft: gem types and sub-types, bonus types (Degré: their naming family in
-- Degrés_Arcanes), finish degrees, materials, and one recipe per bonus type and value.
CREATE TABLE "Arcanes_Produits" (
  "Num" INTEGER PRIMARY KEY,
  "Nom" TEXT NOT NULL UNIQUE
);
CREATE TABLE "Arcanes_ProduitsDétaillés" (
  "Num" INTEGER PRIMARY KEY,
  "Nom" TEXT NOT NULL,
  "Produit" INTEGER NOT NULL REFERENCES "Arcanes_Produits" ("Num")
);
CREATE TABLE "Arcanes_Bonus" (
  "Num" INTEGER PRIMARY KEY,
  "Nom" TEXT NOT NULL UNIQUE,
  "Degré" SMALLINT NOT NULL
);
-- DegréType1: the finish of the gem; DegréType2 to 4: the bonus it gives in each bonus
-- family (characteristics, resistances, hit points).
CREATE TABLE "Degrés_Arcanes" (
  "NuméroDegré" SMALLINT PRIMARY KEY,
  "PrixRevente" CURRENCY NOT NULL,
  "DegréType1" TEXT NOT NULL,
  "DegréType2" TEXT NOT NULL,
  "DegréType3" TEXT NOT NULL,
  "DegréType4" TEXT NOT NULL
);
-- Degré: the finish degree whose own dust the material is; Null for the other materials.
CREATE TABLE "Matériaux_Arcanes" (
  "Num" INTEGER PRIMARY KEY,
  "Degré" SMALLINT,
  "Nom" TEXT NOT NULL,
  "Prix" CURRENCY NOT NULL
);
-- Mat2 and Mat3: materials of recipe rows 2 and 3; MatSup1 to 3: the extra materials (rows
-- 4 to 6 of the gems that take them, rows 1 to 3 when the gem is another's needed object).
-- NomObjet: sub-type of the gem it needs (Null: none), NbObjet how many.
CREATE TABLE "Arcanes_ListeObjets" (
  "Num" INTEGER PRIMARY KEY,
  "SousType" INTEGER NOT NULL REFERENCES "Arcanes_ProduitsDétaillés" ("Num"),
  "TypeBonus" INTEGER NOT NULL REFERENCES "Arcanes_Bonus" ("Num"),
  "Bonus" TEXT NOT NULL,
  "Icône" TEXT,
  "NiveauCraft" SMALLINT NOT NULL,
  "Mat2" INTEGER NOT NULL REFERENCES "Matériaux_Arcanes" ("Num"),
  "CoefQté2" SMALLINT NOT NULL,
  "Mat3" INTEGER NOT NULL REFERENCES "Matériaux_Arcanes" ("Num"),
  "MatSup1" INTEGER NOT NULL REFERENCES "Matériaux_Arcanes" ("Num"),
  "MatSup2" INTEGER NOT NULL REFERENCES "Matériaux_Arcanes" ("Num"),
  "MatSup3" INTEGER NOT NULL REFERENCES "Matériaux_Arcanes" ("Num"),
  "QtéSup" SMALLINT NOT NULL,
  "NomObjet" TEXT,
  "NbObjet" SMALLINT NOT NULL,
  UNIQUE ("TypeBonus", "Bonus")
);
CREATE VIEW "R_Arcanes" AS
SELECT p."Nom" AS "Arcanes_Produits.Nom",
       d."Nom" AS "Arcanes_ProduitsDétaillés.Nom",
       b."Nom" AS "Arcanes_Bonus.Nom",
       g."Bonus" AS "Bonus"
FROM "Arcanes_ListeObjets" AS g
JOIN "Arcanes_ProduitsDétaillés" AS d ON d."Num" = g."SousType"
JOIN "Arcanes_Produits" AS p ON p."Num" = d."Produit"
JOIN "Arcanes_Bonus" AS b ON b."Num" = g."TypeBonus";
CREATE VIEW "R_ArcanesObjets" AS
SELECT g."Num" AS "Num",
       p."Nom" AS "Arcanes_Produits.Nom",
       d."Nom" AS "Arcanes_ProduitsDétaillés.Nom",
       b."Nom" AS "Arcanes_Bonus.Nom",
       g."Bonus" AS "Bonus",
       g."Icône" AS "Icône",
       g."NiveauCraft" AS "NiveauCraft",
       m2."Nom" AS "Matériaux_Arcanes.Nom", m2."Prix" AS "Matériaux_Arcanes.Prix",
       g."CoefQté2" AS "CoefQté2",
       m3."Nom" AS "Matériaux_Arcanes_1.Nom", m3."Prix" AS "Matériaux_Arcanes_1.Prix",
       s1."Nom" AS "Matériaux_Arcanes_2.Nom", s1."Prix" AS "Matériaux_Arcanes_2.Prix",
       s2."Nom" AS "Matériaux_Arcanes_3.Nom", s2."Prix" AS "Matériaux_Arcanes_3.Prix",
       s3."Nom" AS "Matériaux_Arcanes_4.Nom", s3."Prix" AS "Matériaux_Arcanes_4.Prix",
       g."QtéSup" AS "QtéSup",
       g."NomObjet" AS "NomObjet",
       g."NbObjet" AS "NbObjet"
FROM "Arcanes_ListeObjets" AS g
JOIN "Arcanes_ProduitsDétaillés" AS d ON d."Num" = g."SousType"
JOIN "Arcanes_Produits" AS p ON p."Num" = d."Produit"
JOIN "Arcanes_Bonus" AS b ON b."Num" = g."TypeBonus"
JOIN "Matériaux_Arcanes" AS m2 ON m2."Num" = g."Mat2"
JOIN "Matériaux_Arcanes" AS m3 ON m3."Num" = g."Mat3"
JOIN "Matériaux_Arcanes" AS s1 ON s1."Num" = g."MatSup1"
JOIN "Matériaux_Arcanes" AS s2 ON s2."Num" = g."MatSup2"
JOIN "Matériaux_Arcanes" AS s3 ON s3."Num" = g."MatSup3";

-- Legendary weapons: a base weapon (a manual-craft object made at degree 9 with the legendary
-- materials), a gem (a spellcraft recipe) and a special material; and for each legendary
-- type a dye (an alchemy object), a special object and a damage type.
CREATE TABLE "ArmesLégendaires_ListeObjets" (
  "Num" INTEGER PRIMARY KEY,
  "Nom" TEXT NOT NULL UNIQUE,
  "Artisanat" INTEGER NOT NULL REFERENCES "Artisanat_Liste" ("Num"),
  "NiveauCraft" SMALLINT NOT NULL,
  "NiveauObjet" SMALLINT NOT NULL,
  "Dps" DOUBLE NOT NULL,
  "Vit" DOUBLE NOT NULL,
  "ObjetBase" INTEGER NOT NULL REFERENCES "Classique_ListeObjets" ("Num"),
  "NomGemme" TEXT NOT NULL,
  "Gemme" INTEGER NOT NULL REFERENCES "Arcanes_ListeObjets" ("Num"),
  "Matériau" INTEGER NOT NULL REFERENCES "Matériaux_Classique" ("Num"),
  "QtéArcanes" SMALLINT NOT NULL,
  "QtéTeintures" SMALLINT NOT NULL,
  "QtéMat" SMALLINT NOT NULL,
  "PrixRevente" CURRENCY NOT NULL
);
CREATE TABLE "ArmesLégendaires_Type" (
  "Num" INTEGER PRIMARY KEY,
  "Nom" TEXT NOT NULL UNIQUE,
  "ObjetSpécial" TEXT NOT NULL,
  "TypeDégât" TEXT NOT NULL
);
-- The dyes that suit a type (alchemy ListeObjets.Num); the first one (lowest Num) is the
-- one the calculator prices.
CREATE TABLE "ArmesLégendaires_TypeTeintures" (
  "Num" INTEGER PRIMARY KEY,
  "Type" INTEGER NOT NULL REFERENCES "ArmesLégendaires_Type" ("Num"),
  "Teinture" INTEGER NOT NULL
);
-- Picture and icon of each weapon in each type (Null: none).
CREATE TABLE "ArmesLégendaires_Images" (
  "Arme" INTEGER NOT NULL REFERENCES "ArmesLégendaires_ListeObjets" ("Num"),
  "Type" INTEGER NOT NULL REFERENCES "ArmesLégendaires_Type" ("Num"),
  "Image" TEXT,
  "Icône" TEXT,
  PRIMARY KEY ("Arme", "Type")
);
CREATE VIEW "R_ArmesLégendairesObjets" AS
SELECT l."Nom" AS "ArmesLégendaires_ListeObjets.Nom",
       a."Nom" AS "Artisanat_Liste.Nom",
       l."NiveauCraft" AS "NiveauCraft",
       l."NiveauObjet" AS "NiveauObjet",
       l."Dps" AS "Dps",
       l."Vit" AS "Vit",
       o."Nom" AS "Classique_ListeObjets.Nom",
       o."Num" AS "Classique_ListeObjets.Num",
       l."NomGemme" AS "NomGemme",
       g."Num" AS "Arcanes_ListeObjets.Num",
       m."Nom" AS "Matériaux_Classique.Nom",
       m."Prix" AS "Prix",
       l."QtéArcanes" AS "QtéArcanes",
       l."QtéTeintures" AS "QtéTeintures",
       l."QtéMat" AS "QtéMat",
       l."PrixRevente" AS "PrixRevente"
FROM "ArmesLégendaires_ListeObjets" AS l
JOIN "Artisanat_Liste" AS a ON a."Num" = l."Artisanat"
JOIN "Classique_ListeObjets" AS o ON o."Num" = l."ObjetBase"
JOIN "Arcanes_ListeObjets" AS g ON g."Num" = l."Gemme"
JOIN "Matériaux_Classique" AS m ON m."Num" = l."Matériau";
CREATE VIEW "R_ArmesLégendairesImages" AS
SELECT l."Nom" AS "ArmesLégendaires_ListeObjets.Nom",
       t."Nom" AS "ArmesLégendaires_Type.Nom",
       i."Image" AS "Image",
       i."Icône" AS "Icône"
FROM "ArmesLégendaires_Images" AS i
JOIN "ArmesLégendaires_ListeObjets" AS l ON l."Num" = i."Arme"
JOIN "ArmesLégendaires_Type" AS t ON t."Num" = i."Type";
CREATE VIEW "R_ArmesLégendairesMatériaux" AS
SELECT t."Nom" AS "Matériaux_ClassiqueType.Nom",
       m."Nom" AS "Matériaux_Classique.Nom",
       m."Prix" AS "Prix"
FROM "Matériaux_ClassiqueType" AS t
JOIN "Matériaux_Classique" AS m ON m."Num" = t."MatériauLégendaire";
-- The types with their dye's name and key, read through the linked alchemy table: made on
-- each connection once the alchemy file is attached.
INSERT INTO "_RequêtesLiées" VALUES (1, 'R_ArmesLégendairesType',
'SELECT t."Nom" AS "ArmesLégendaires_Type.Nom",
       a."Nom" AS "Alchimie_ListeObjets.Nom",
       a."Num" AS "Num",
       t."ObjetSpécial" AS "ObjetSpécial",
       t."TypeDégât" AS "TypeDégât"
FROM main."ArmesLégendaires_Type" AS t
JOIN main."ArmesLégendaires_TypeTeintures" AS tt ON tt."Type" = t."Num"
JOIN "Alchimie_ListeObjets" AS a ON a."Num" = tt."Teinture"
ORDER BY t."Num", tt."Num"');

-- Recycling (Maroquinerie, Menuiserie, Métallurgie, Tissage): objects made to be sold to a
-- merchant. Degré: the naming family of the object's degrees; Mat<n>: material type codes.
CREATE TABLE "Secondaire_Produits" (
  "Num" INTEGER PRIMARY KEY,
  "Nom" TEXT NOT NULL UNIQUE,
  "Artisanat" INTEGER NOT NULL REFERENCES "Artisanat_Liste" ("Num"),
  "Degré" SMALLINT NOT NULL,
  "Mat1" INTEGER NOT NULL, "Mat2" INTEGER NOT NULL, "Mat3" INTEGER NOT NULL,
  "Qté1" SMALLINT NOT NULL, "Qté2" SMALLINT NOT NULL, "Qté3" SMALLINT NOT NULL,
  "Icône" TEXT,
  "NiveauCraft" SMALLINT NOT NULL,
  "PrixReventeDegré0" CURRENCY NOT NULL, "PrixReventeDegré1" CURRENCY NOT NULL,
  "PrixReventeDegré2" CURRENCY NOT NULL, "PrixReventeDegré3" CURRENCY NOT NULL,
  "PrixReventeDegré4" CURRENCY NOT NULL, "PrixReventeDegré5" CURRENCY NOT NULL,
  "PrixReventeDegré6" CURRENCY NOT NULL, "PrixReventeDegré7" CURRENCY NOT NULL,
  "PrixReventeDegré8" CURRENCY NOT NULL, "PrixReventeDegré9" CURRENCY NOT NULL
);
CREATE VIEW "R_Secondaire" AS
SELECT a."Nom" AS "Artisanat_Liste.Nom",
       s."Nom" AS "Secondaire_Produits.Nom",
       s."Degré" AS "Degré"
FROM "Secondaire_Produits" AS s
JOIN "Artisanat_Liste" AS a ON a."Num" = s."Artisanat";
CREATE VIEW "R_SecondaireObjets" AS
SELECT s."Nom" AS "Secondaire_Produits.Nom",
       s."Mat1" AS "Mat1", s."Mat2" AS "Mat2", s."Mat3" AS "Mat3",
       s."Qté1" AS "Qté1", s."Qté2" AS "Qté2", s."Qté3" AS "Qté3",
       s."Icône" AS "Icône",
       s."NiveauCraft" AS "NiveauCraft",
       s."PrixReventeDegré0" AS "PrixReventeDegré0", s."PrixReventeDegré1" AS "PrixReventeDegré1",
       s."PrixReventeDegré2" AS "PrixReventeDegré2", s."PrixReventeDegré3" AS "PrixReventeDegré3",
       s."PrixReventeDegré4" AS "PrixReventeDegré4", s."PrixReventeDegré5" AS "PrixReventeDegré5",
       s."PrixReventeDegré6" AS "PrixReventeDegré6", s."PrixReventeDegré7" AS "PrixReventeDegré7",
       s."PrixReventeDegré8" AS "PrixReventeDegré8", s."PrixReventeDegré9" AS "PrixReventeDegré9"
FROM "Secondaire_Produits" AS s;

-- Saddlery: horse equipment of Métallurgie (Bardes), Tissage (Carapaçons) and Maroquinerie
-- (Sacoches), four given materials each ("(aucun)" for an unused row), and the kind words
-- that a craft's objects can be sorted by.
CREATE TABLE "Sellerie_ListeObjets" (
  "Num" INTEGER PRIMARY KEY,
  "Nom" TEXT NOT NULL UNIQUE,
  "Artisanat" INTEGER NOT NULL REFERENCES "Artisanat_Liste" ("Num"),
  "Icône" TEXT,
  "Image" TEXT,
  "PrixRevente" CURRENCY NOT NULL,
  "NiveauCraft" SMALLINT NOT NULL,
  "Mat1" INTEGER NOT NULL REFERENCES "Matériaux_Classique" ("Num"),
  "Mat2" INTEGER NOT NULL REFERENCES "Matériaux_Classique" ("Num"),
  "Mat3" INTEGER NOT NULL REFERENCES "Matériaux_Classique" ("Num"),
  "Mat4" INTEGER NOT NULL REFERENCES "Matériaux_Classique" ("Num"),
  "Qté1" SMALLINT NOT NULL, "Qté2" SMALLINT NOT NULL,
  "Qté3" SMALLINT NOT NULL, "Qté4" SMALLINT NOT NULL
);
CREATE TABLE "Sellerie_ProduitsDétaillés" (
  "Num" INTEGER PRIMARY KEY,
  "Nom" TEXT NOT NULL,
  "Artisanat" INTEGER NOT NULL REFERENCES "Artisanat_Liste" ("Num")
);
CREATE VIEW "R_SellerieObjets" AS
SELECT a."Nom" AS "Artisanat_Liste.Nom",
       s."Nom" AS "Sellerie_ListeObjets.Nom",
       s."Icône" AS "Icône",
       s."Image" AS "Image",
       s."PrixRevente" AS "PrixRevente",
       s."NiveauCraft" AS "NiveauCraft",
       m1."Nom" AS "Matériaux_Classique.Nom", m1."Prix" AS "Matériaux_Classique.Prix",
       m2."Nom" AS "Matériaux_Classique_1.Nom", m2."Prix" AS "Matériaux_Classique_1.Prix",
       m3."Nom" AS "Matériaux_Classique_2.Nom", m3."Prix" AS "Matériaux_Classique_2.Prix",
       m4."Nom" AS "Matériaux_Classique_3.Nom", m4."Prix" AS "Matériaux_Classique_3.Prix",
       s."Qté1" AS "Qté1", s."Qté2" AS "Qté2", s."Qté3" AS "Qté3", s."Qté4" AS "Qté4"
FROM "Sellerie_ListeObjets" AS s
JOIN "Artisanat_Liste" AS a ON a."Num" = s."Artisanat"
JOIN "Matériaux_Classique" AS m1 ON m1."Num" = s."Mat1"
JOIN "Matériaux_Classique" AS m2 ON m2."Num" = s."Mat2"
JOIN "Matériaux_Classique" AS m3 ON m3."Num" = s."Mat3"
JOIN "Matériaux_Classique" AS m4 ON m4."Num" = s."Mat4";
CREATE VIEW "R_SellerieProduits" AS
SELECT a."Nom" AS "Artisanat_Liste.Nom",
       k."Nom" AS "Sellerie_ProduitsDétaillés.Nom"
FROM "Sellerie_ProduitsDétaillés" AS k
JOIN "Artisanat_Liste" AS a ON a."Num" = k."Artisanat";
