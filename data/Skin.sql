-- Schema of a skin database Skins/<skin>/<skin>.mdb. The build fills it from the screens
-- themselves: one RésolutionCommune row per screen, and each screen's layout tables
-- ("<screen>_Commun", or "<screen>_<size without blanks>"), made with the columns of Temp.
-- Temp receives the rows of the layout capture tool of the settings screen.
CREATE TABLE "RésolutionCommune" ("Nom" TEXT, "Commun" TEXT);
CREATE TABLE "Temp" (
  "Num" INTEGER PRIMARY KEY,
  "NomControl" TEXT,
  "ChangeLeftTop" TEXT, "Left" INTEGER, "Top" INTEGER,
  "ChangeWidth" TEXT, "Width" INTEGER,
  "ChangeHeight" TEXT, "Height" INTEGER,
  "ChangeFontSize" TEXT, "FontSize" REAL,
  "ChangeColor" TEXT, "Color" INTEGER);
