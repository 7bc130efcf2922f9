-- Schema shared by the three realm databases.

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
