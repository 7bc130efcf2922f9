-- The basket of orders: one row per line, grouped into orders by buyer.
-- Built only when Panier.mdb is absent, so that a rebuild never loses a basket.
CREATE TABLE "PanierGlobal" (
  "Num" INTEGER PRIMARY KEY AUTOINCREMENT,
  "Nom" TEXT NOT NULL,
  "Nb" SMALLINT NOT NULL,
  "PrixCoûtant" CURRENCY NOT NULL,
  "PrixVente" CURRENCY NOT NULL,
  "Royaume" TEXT NOT NULL,
  "Acheteur" TEXT NOT NULL
);
CREATE INDEX "PanierGlobal_Acheteur" ON "PanierGlobal" ("Acheteur", "Royaume");
