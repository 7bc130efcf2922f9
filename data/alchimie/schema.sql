-- Schema of the alchemy database Artisanat_Alchimie.mdb, shared by the three realms.
-- R_Alchimie and R_AlchimieObjet are the stored queries the calculators read; the realm
-- databases reach ListeObjets as their linked table Alchimie_ListeObjets.

CREATE TABLE "Produits" (
  "Num" INTEGER PRIMARY KEY,
  "Nom" TEXT NOT NULL UNIQUE
);
CREATE TABLE "ProduitsDétaillés" (
  "Num" INTEGER PRIMARY KEY,
  "Nom" TEXT NOT NULL,
  "Produit" INTEGER NOT NULL REFERENCES "Produits" ("Num")
);
-- Ingredients. Some names end with one placeholder character that each realm replaces by
-- its own ending (columns Albion, Hibernia, Midgard); the others hold their own last
-- character there, so that the replacement leaves them as they are.
CREATE TABLE "Matériaux" (
  "Num" INTEGER PRIMARY KEY,
  "Nom" TEXT NOT NULL UNIQUE,
  "Prix" CURRENCY NOT NULL,
  "Albion" TEXT NOT NULL,
  "Hibernia" TEXT NOT NULL,
  "Midgard" TEXT NOT NULL
);
CREATE TABLE "Effets" (
  "Num" INTEGER PRIMARY KEY,
  "Nom" TEXT NOT NULL UNIQUE
);
-- One recipe per object: ingredient 1 (quantity 1) and ingredients 2 to 6 with their
-- quantities ("(aucun)" where a recipe needs fewer), the characteristics of the object made
-- ("N/A" where one does not apply), the alchemy object it needs (NomObjet, Null: none) and
-- what a merchant pays for it (Revente).
CREATE TABLE "ListeObjets" (
  "Num" INTEGER PRIMARY KEY,
  "Nom" TEXT NOT NULL UNIQUE,
  "ProduitDétaillé" INTEGER NOT NULL REFERENCES "ProduitsDétaillés" ("Num"),
  "NiveauCraft" SMALLINT NOT NULL,
  "Icône" TEXT,
  "Mat1" INTEGER NOT NULL, "Mat2" INTEGER NOT NULL, "Mat3" INTEGER NOT NULL,
  "Mat4" INTEGER NOT NULL, "Mat5" INTEGER NOT NULL, "Mat6" INTEGER NOT NULL,
  "Qté2" SMALLINT NOT NULL, "Qté3" SMALLINT NOT NULL, "Qté4" SMALLINT NOT NULL,
  "Qté5" SMALLINT NOT NULL, "Qté6" SMALLINT NOT NULL,
  "Niveau" SMALLINT NOT NULL,
  "Effet" INTEGER NOT NULL REFERENCES "Effets" ("Num"),
  "Durée" TEXT NOT NULL,
  "Valeur" TEXT NOT NULL,
  "Résistance" TEXT NOT NULL,
  "Charges" TEXT NOT NULL,
  "NomObjet" TEXT,
  "NbObjet" SMALLINT NOT NULL,
  "Revente" CURRENCY NOT NULL
);
CREATE VIEW "R_Alchimie" AS
SELECT p."Nom" AS "Produits.Nom",
       d."Nom" AS "ProduitsDétaillés.Nom"
FROM "ProduitsDétaillés" AS d
JOIN "Produits" AS p ON p."Num" = d."Produit";
CREATE VIEW "R_AlchimieObjet" AS
SELECT o."Num" AS "Num",
       p."Nom" AS "Produits.Nom",
       d."Nom" AS "ProduitsDétaillés.Nom",
       o."Nom" AS "ListeObjets.Nom",
       o."NiveauCraft" AS "NiveauCraft",
       o."Icône" AS "Icône",
       m0."Nom" AS "Matériaux.Nom", m0."Prix" AS "Matériaux.Prix",
       m1."Nom" AS "Matériaux_1.Nom", m1."Prix" AS "Matériaux_1.Prix",
       m2."Nom" AS "Matériaux_2.Nom", m2."Prix" AS "Matériaux_2.Prix",
       m3."Nom" AS "Matériaux_3.Nom", m3."Prix" AS "Matériaux_3.Prix",
       m4."Nom" AS "Matériaux_4.Nom", m4."Prix" AS "Matériaux_4.Prix",
       m5."Nom" AS "Matériaux_5.Nom", m5."Prix" AS "Matériaux_5.Prix",
       o."Qté2" AS "Qté2", o."Qté3" AS "Qté3", o."Qté4" AS "Qté4",
       o."Qté5" AS "Qté5", o."Qté6" AS "Qté6",
       o."Niveau" AS "Niveau",
       e."Nom" AS "Effets.Nom",
       o."Durée" AS "Durée",
       o."Valeur" AS "Valeur",
       o."Résistance" AS "Résistance",
       o."Charges" AS "Charges",
       o."NomObjet" AS "NomObjet",
       o."NbObjet" AS "NbObjet",
       o."Revente" AS "Revente"
FROM "ListeObjets" AS o
JOIN "ProduitsDétaillés" AS d ON d."Num" = o."ProduitDétaillé"
JOIN "Produits" AS p ON p."Num" = d."Produit"
JOIN "Effets" AS e ON e."Num" = o."Effet"
JOIN "Matériaux" AS m0 ON m0."Num" = o."Mat1"
JOIN "Matériaux" AS m1 ON m1."Num" = o."Mat2"
JOIN "Matériaux" AS m2 ON m2."Num" = o."Mat3"
JOIN "Matériaux" AS m3 ON m3."Num" = o."Mat4"
JOIN "Matériaux" AS m4 ON m4."Num" = o."Mat5"
JOIN "Matériaux" AS m5 ON m5."Num" = o."Mat6";
