-- Alchemy content shared by the three realms.
CREATE TABLE "ListeObjets" ("Num" INTEGER PRIMARY KEY, "Nom" TEXT NOT NULL);
