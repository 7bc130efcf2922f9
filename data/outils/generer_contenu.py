#!/usr/bin/env python3
"""Writes the game content of the databases as SQL, from the lists below.

Developer tool: run it after changing the content, then commit what it writes. The build only
runs the SQL files.

    python3 data/outils/generer_contenu.py

Writes data/royaume/commun.sql (crafts, degrees, materials, spellcraft: the same in the three
realms), data/<realm>/contenu.sql (manual crafts, archery, legendary weapons, recycling and
saddlery of each realm), data/alchimie/contenu.sql, and data/images_objets.tsv: every picture
file that the data names, with the kind of object it shows (the picture generator draws it).
"""
import os
import unicodedata
from decimal import Decimal, ROUND_HALF_UP

ICI = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(ICI)
ROYAUMES = ["Albion", "Hibernia", "Midgard"]


def sql(v):
    if v is None:
        return "NULL"
    if isinstance(v, bool):
        return "1" if v else "0"
    if isinstance(v, (int,)):
        return str(v)
    if isinstance(v, (float, Decimal)):
        return montant(v)
    return "'" + str(v).replace("'", "''") + "'"


def montant(v):
    d = Decimal(str(v)).quantize(Decimal("0.0001"), rounding=ROUND_HALF_UP).normalize()
    t = format(d, "f")
    return t


def insertion(table, colonnes, lignes):
    if not lignes:
        return ""
    tête = f'INSERT INTO "{table}" (' + ", ".join(f'"{c}"' for c in colonnes) + ") VALUES\n"
    return tête + ",\n".join("  (" + ", ".join(sql(v) for v in l) + ")" for l in lignes) + ";\n"


def fichier_image(nom):
    s = unicodedata.normalize("NFKD", nom.lower())
    s = "".join(c for c in s if not unicodedata.combining(c))
    s = "".join(c if c.isalnum() else "_" for c in s)
    while "__" in s:
        s = s.replace("__", "_")
    return s.strip("_").replace("œ", "oe") + ".gif"


IMAGES = {}  # path under Objets -> kind


def image(dossier, nom, sorte):
    IMAGES[f"{dossier}/{nom}"] = sorte
    return nom


# --- Shared by the three realms ----------------------------------------------------------

ARTISANATS = ["Armurerie", "Couture", "Empennage", "Forge", "Alchimie", "Arcanes",
              "Maroquinerie", "Menuiserie", "Métallurgie", "Tissage"]
ART = {n: i + 1 for i, n in enumerate(ARTISANATS)}

DEGRÉS = {
    1: ["en cuivre", "en bronze", "en fer", "en acier", "en alliage", "en alliage fin",
        "en mithril", "en adamantium", "en dyr", "en arcania"],
    2: ["en bois brut", "en frêne", "en if", "en chêne", "en orme", "en érable", "en noyer",
        "en ébène", "en dyr", "en arcania"],
    3: ["en cuir brut", "en cuir tanné", "en cuir bouilli", "en cuir dur", "en cuir renforcé",
        "en cuir clouté", "en cuir de wyverne", "en cuir de basilic", "en cuir de drake",
        "en cuir de dragon"],
    4: ["en lin", "en laine", "en coton", "en velours", "en soie", "en soie fine", "en brocart",
        "en samit", "en étoffe runique", "en étoffe d'arcania"],
}

# Material types: code -> (name, base price at degree 0, names by degree or None)
TYPES = {
    1: ("Métal", 0.12, ["Barre de cuivre", "Barre de bronze", "Barre de fer", "Barre d'acier",
                        "Barre d'alliage", "Barre d'alliage fin", "Barre de mithril",
                        "Barre d'adamantium", "Barre de dyr", "Barre d'arcania"]),
    2: ("Bois", 0.1, ["Planche de bois brut", "Planche de frêne", "Planche d'if",
                      "Planche de chêne", "Planche d'orme", "Planche d'érable",
                      "Planche de noyer", "Planche d'ébène", "Planche de dyr",
                      "Planche d'arcania"]),
    3: ("Cuir", 0.15, ["Peau brute", "Cuir tanné", "Cuir bouilli", "Cuir dur", "Cuir renforcé",
                       "Cuir clouté", "Cuir de wyverne", "Cuir de basilic", "Cuir de drake",
                       "Cuir de dragon"]),
    4: ("Étoffe", 0.1, ["Rouleau de lin", "Rouleau de laine", "Rouleau de coton",
                        "Rouleau de velours", "Rouleau de soie", "Rouleau de soie fine",
                        "Rouleau de brocart", "Rouleau de samit", "Rouleau d'étoffe runique",
                        "Rouleau d'étoffe d'arcania"]),
    5: ("Fil", 0.03, ["Fil de lin", "Fil de laine", "Fil de coton", "Fil de chanvre",
                      "Fil de soie", "Fil de soie fine", "Fil d'or", "Fil de mithril",
                      "Fil de dyr", "Fil d'arcania"]),
    6: ("Rivets", 0.02, ["Rivets de cuivre", "Rivets de bronze", "Rivets de fer",
                         "Rivets d'acier", "Rivets d'alliage", "Rivets d'alliage fin",
                         "Rivets de mithril", "Rivets d'adamantium", "Rivets de dyr",
                         "Rivets d'arcania"]),
    # No reinforcement below degree 4.
    7: ("Renforts", 0.05, ["(aucun)", "(aucun)", "(aucun)", "(aucun)", "Renfort d'alliage",
                           "Renfort d'alliage fin", "Renfort de mithril",
                           "Renfort d'adamantium", "Renfort de dyr", "Renfort d'arcania"]),
    8: ("Patron", None, None),
    # Traded between players: no merchant price.
    9: ("Composant rare", 0, ["Poussière d'étoile", "Éclat de lune", "Perle noire",
                              "Corne de licorne", "Écaille de drake", "Plume de griffon",
                              "Œil de basilic", "Cœur de golem", "Larme de dragon",
                              "Étincelle d'arcania"]),
    10: ("(aucun)", None, None),
    11: ("Plumes", None, None),
    12: ("Pointes", None, None),
    13: ("Matériau légendaire", None, None),
}
PLUMES = [("Plumes d'oie", 0.02), ("Plumes de corbeau", 0.05), ("Plumes de faucon", 0.12),
          ("Plumes d'aigle", 0.3), ("Plumes de griffon", 0.75)]
POINTES = [("Pointes de bronze", 0.04), ("Pointes de fer", 0.09), ("Pointes d'acier", 0.2),
           ("Pointes barbelées", 0.45), ("Pointes incendiaires", 1.1)]
LÉGENDAIRES = {  # type code -> the material a legendary base weapon uses for it
    1: ("Lingot d'orichalque", 95), 2: ("Bois de l'arbre-monde", 80),
    3: ("Cuir de dragon ancien", 85), 4: ("Soie d'araignée-reine", 70),
    5: ("Fil d'orichalque", 12), 6: ("Rivets d'orichalque", 9),
    7: ("Renfort d'orichalque", 40), 8: ("Patron du maître légendaire", 25),
    9: ("Éclat d'étoile filante", 150), 11: ("Plumes de phénix", 30),
    12: ("Pointes d'orichalque", 20)}
SPÉCIAUX = [("Cœur de dragon", 450), ("Larme de titan", 380), ("Âme de golem", 320),
            ("Sève de l'arbre-monde", 300)]

MAT = {}      # (type, degree) -> Num of Matériaux_Classique
MAT_NOM = {}  # name -> Num
MAT_PRIX = {}  # Num -> price


def prix_type(code, degré):
    base = TYPES[code][1]
    prix = Decimal(str(base * (1.85 ** degré)))
    return float(prix.quantize(Decimal("0.01") if prix >= 1 else Decimal("0.0001")))


def matériaux_classiques():
    lignes = []
    n = 0

    def ajouter(code, degré, nom, prix):
        nonlocal n
        n += 1
        lignes.append((n, code, degré, nom, prix))
        MAT_NOM.setdefault(nom, n)
        MAT_PRIX[n] = prix
        return n

    for code, (_, base, noms) in TYPES.items():
        if noms is None:
            continue
        for d, nom in enumerate(noms):
            prix = 0 if nom == "(aucun)" or base == 0 else prix_type(code, d)
            MAT[(code, d)] = ajouter(code, d, nom, prix)
    MAT[(10, 0)] = ajouter(10, 0, "(aucun)", 0)
    for d, (nom, prix) in enumerate(PLUMES):
        MAT[(11, d)] = ajouter(11, d, nom, prix)
    for d, (nom, prix) in enumerate(POINTES):
        MAT[(12, d)] = ajouter(12, d, nom, prix)
    légendaire = {}
    for code, (nom, prix) in LÉGENDAIRES.items():
        légendaire[code] = ajouter(13, 9, nom, prix)
    légendaire[10] = MAT[(10, 0)]
    légendaire[13] = légendaire[1]
    for nom, prix in SPÉCIAUX:
        ajouter(13, 9, nom, prix)
    types = [(code, TYPES[code][0], légendaire[code]) for code in TYPES]
    return (insertion("Matériaux_Classique", ["Num", "Type", "Degré", "Nom", "Prix"], lignes)
            + insertion("Matériaux_ClassiqueType", ["Num", "Nom", "MatériauLégendaire"], types))


# Spellcraft, the same in every realm.
FINITIONS = ["brut", "non taillé", "grossier", "défectueux", "imparfait", "poli", "facetté",
             "précieux", "sans défaut", "parfait"]
ARC_CARAC = ["+1", "+4", "+7", "+10", "+13", "+16", "+19", "+22", "+25", "+28"]
ARC_RÉSIST = ["1 %", "2 %", "3 %", "5 %", "7 %", "9 %", "11 %", "13 %", "15 %", "17 %"]
ARC_VIE = ["+4", "+12", "+20", "+28", "+36", "+44", "+52", "+60", "+68", "+76"]
ARC_REVENTE = [0.1, 0.3, 0.8, 1.6, 3.2, 6.5, 12, 24, 45, 90]
POUSSIÈRES = [("Poussière de quartz", 0.2), ("Poussière d'améthyste", 0.5),
              ("Poussière de grenat", 1.1), ("Poussière de jade", 2.3),
              ("Poussière de topaze", 4.6), ("Poussière d'opale", 9),
              ("Poussière de saphir", 17), ("Poussière de rubis", 32),
              ("Poussière d'émeraude", 60), ("Poussière de diamant", 110)]
ARC_MATÉRIAUX = [("Liquide ardent", 0.8), ("Liquide terreux", 0.8), ("Liquide vaporeux", 0.9),
                 ("Liquide glacial", 0.9), ("Liquide orageux", 1.0), ("Liquide spirituel", 1.2),
                 ("Sel de gemme", 0.35), ("Éclat de lumière", 3.5), ("Éclat d'ombre", 3.5),
                 ("Éclat de sang", 4), ("Fragment de croc", 6), ("Fragment d'œil", 6),
                 ("Larme d'étoile", 0), ("(aucun)", 0)]
GEMMES_TYPES = {"Joyaux d'essence": ["Ardent", "Terreux", "Vaporeux", "Eclatant", "Délicat"],
                "Pierres de protection": ["Ardente", "Glaciale", "Orageuse", "Eclatante",
                                          "Délicate"],
                "Gemmes pour trophés": ["Croc de dragon", "Œil de géant"]}
BONUS = [("Caractéristiques", 2), ("Résistances", 3), ("Points de vie", 4),
         ("Bonus de trophé", 1)]
A = "(aucun)"
# sub-type, bonus type, bonus, icon, level, row 2, coef, row 3, extras, extra qty, needs, count
GEMMES = [
    ("Ardent", "Caractéristiques", "Force", True, 10, "Liquide ardent", 2, "Sel de gemme", (A, A, A), 0, None, 1),
    ("Terreux", "Caractéristiques", "Constitution", True, 10, "Liquide terreux", 2, "Sel de gemme", (A, A, A), 0, None, 1),
    ("Vaporeux", "Caractéristiques", "Dextérité", True, 15, "Liquide vaporeux", 3, "Sel de gemme", (A, A, A), 0, None, 1),
    ("Eclatant", "Caractéristiques", "Vivacité", True, 40, "Liquide spirituel", 2, "Sel de gemme", ("Éclat de lumière", "Éclat de sang", "Larme d'étoile"), 2, "Délicat", 1),
    ("Eclatant", "Points de vie", "Vie", True, 45, "Liquide spirituel", 3, "Sel de gemme", ("Éclat de lumière", "Éclat d'ombre", "Éclat de sang"), 3, None, 1),
    ("Délicat", "Caractéristiques", "Intelligence", True, 30, "Liquide spirituel", 1, "Sel de gemme", ("Éclat d'ombre", "Éclat de lumière", A), 2, None, 1),
    ("Ardente", "Résistances", "Chaleur", True, 20, "Liquide ardent", 2, "Sel de gemme", (A, A, A), 0, None, 1),
    ("Glaciale", "Résistances", "Froid", True, 20, "Liquide glacial", 2, "Sel de gemme", (A, A, A), 0, None, 1),
    ("Orageuse", "Résistances", "Énergie", False, 25, "Liquide orageux", 2, "Sel de gemme", (A, A, A), 0, None, 1),
    ("Eclatante", "Résistances", "Matière", True, 50, "Liquide terreux", 2, "Sel de gemme", ("Éclat de sang", "Éclat d'ombre", "Éclat de lumière"), 4, "Délicate", 2),
    ("Délicate", "Résistances", "Esprit", True, 35, "Liquide spirituel", 1, "Sel de gemme", ("Éclat de lumière", "Larme d'étoile", "Éclat d'ombre"), 2, None, 1),
    ("Croc de dragon", "Bonus de trophé", "Dégâts contre les dragons", False, 60, "Liquide ardent", 1, "Sel de gemme", ("Fragment de croc", "Éclat de sang", "Liquide spirituel"), 1, None, 1),
    ("Œil de géant", "Bonus de trophé", "Dégâts contre les géants", True, 60, "Liquide terreux", 1, "Sel de gemme", ("Fragment d'œil", "Éclat d'ombre", "Liquide spirituel"), 1, None, 1),
]
GEMME_NUM = {}


def arcanes():
    out = insertion("Arcanes_Produits", ["Num", "Nom"],
                    [(i + 1, n) for i, n in enumerate(GEMMES_TYPES)])
    sous = []
    sous_num = {}
    for p, (prod, noms) in enumerate(GEMMES_TYPES.items()):
        for nom in noms:
            sous.append((len(sous) + 1, nom, p + 1))
            sous_num[nom] = len(sous)
    out += insertion("Arcanes_ProduitsDétaillés", ["Num", "Nom", "Produit"], sous)
    out += insertion("Arcanes_Bonus", ["Num", "Nom", "Degré"],
                     [(i + 1, n, k) for i, (n, k) in enumerate(BONUS)])
    bonus_num = {n: i + 1 for i, (n, _) in enumerate(BONUS)}
    out += insertion("Degrés_Arcanes", ["NuméroDegré", "PrixRevente", "DegréType1", "DegréType2",
                                        "DegréType3", "DegréType4"],
                     [(d, ARC_REVENTE[d], FINITIONS[d], ARC_CARAC[d], ARC_RÉSIST[d], ARC_VIE[d])
                      for d in range(10)])
    mats = [(d + 1, d, nom, prix) for d, (nom, prix) in enumerate(POUSSIÈRES)]
    mats += [(len(POUSSIÈRES) + i + 1, None, nom, prix) for i, (nom, prix) in enumerate(ARC_MATÉRIAUX)]
    num = {m[2]: m[0] for m in mats}
    out += insertion("Matériaux_Arcanes", ["Num", "Degré", "Nom", "Prix"], mats)
    lignes = []
    for i, (st, bt, b, icône, nc, m2, coef, m3, sup, qs, obj, nb) in enumerate(GEMMES):
        GEMME_NUM[(bt, b)] = i + 1
        ic = image("Commun", fichier_image(f"gemme {st} {b}"), "gemme") if icône else None
        lignes.append((i + 1, sous_num[st], bonus_num[bt], b, ic, nc, num[m2], coef, num[m3],
                       num[sup[0]], num[sup[1]], num[sup[2]], qs, obj, nb))
    out += insertion("Arcanes_ListeObjets",
                     ["Num", "SousType", "TypeBonus", "Bonus", "Icône", "NiveauCraft", "Mat2",
                      "CoefQté2", "Mat3", "MatSup1", "MatSup2", "MatSup3", "QtéSup", "NomObjet",
                      "NbObjet"], lignes)
    return out


def commun():
    out = "-- Content shared by the three realm databases: crafts, degrees, raw materials and\n"
    out += "-- spellcraft. Written by data/outils/generer_contenu.py.\n"
    out += insertion("Artisanat_Liste", ["Num", "Nom"], [(i, n) for n, i in ART.items()])
    out += insertion("Degrés_ListeTypes", ["NuméroDegré", "DegréType1", "DegréType2", "DegréType3",
                                           "DegréType4"],
                     [(d, DEGRÉS[1][d], DEGRÉS[2][d], DEGRÉS[3][d], DEGRÉS[4][d])
                      for d in range(10)])
    out += matériaux_classiques()
    out += arcanes()
    return out


# --- Alchemy ---------------------------------------------------------------------------------

PLACEHOLDER = "#"
ALC_MATÉRIAUX = [
    ("(aucun)", 0, None),
    ("Barres de métal " + PLACEHOLDER, 2.5, ("albionnais", "hibernien", "midgardien")),
    ("Réceptacle " + PLACEHOLDER, 1.2, ("albionnais", "hibernien", "midgardien")),
    ("Eau de source", 0.05, None), ("Mordant d'alun", 0.4, None), ("Fiole de verre", 0.1, None),
    ("Racine de mandragore", 0.6, None), ("Pétales de rose", 0.15, None),
    ("Champignon des cavernes", 0.3, None), ("Poudre d'os", 0.2, None),
    ("Sang de troll", 1.8, None), ("Écaille de salamandre", 2.2, None),
    ("Givre éternel", 2.4, None), ("Éclat de foudre", 2.6, None),
    ("Poussière de néthérium", 4.5, None), ("Poussière d'arcanium", 9, None),
    ("Essence spirituelle", 3, None), ("Huile de lin", 0.4, None),
    ("Pigment rouge", 0.5, None), ("Pigment bleu", 0.5, None), ("Pigment vert", 0.45, None),
    ("Pigment noir", 0.6, None), ("Pigment doré", 3, None), ("Pigment argenté", 2, None),
    ("Pigment pourpre", 1.5, None), ("Tanin", 0.3, None), ("Cire d'abeille", 0.25, None),
    ("Feuille de ciguë", 0.35, None), ("Glande à venin", 1.1, None),
    ("Sel de soufre", 0.45, None), ("Quartz", 1.0, None), ("Larme de fée", 0, None),
    ("Plume de phénix", 6.5, None), ("Sève d'épine", 0.7, None),
    ("Poudre de rouille", 0.25, None), ("Ambre gris", 1.6, None),
]
EFFETS = ["Soin", "Régénération", "Renforcement de la force", "Renforcement de la dextérité",
          "Renforcement de la constitution", "Résistance", "Dégâts de poison",
          "Ralentissement", "Affaiblissement", "Coloration", "Dégâts de feu", "Dégâts de froid",
          "Dégâts d'énergie", "Dégâts d'esprit", "Absorption", "Célérité", "Estropiement",
          "Érosion", "Provocation", "Épines", "Volutes", "Drain de vie", "Catalyse"]
ALC_PRODUITS = {
    "Potions": ["Soins", "Renforcement", "Résistances"],
    "Poisons": ["Poisons de dégâts", "Poisons affaiblissants"],
    "Teintures": ["Teintures pour tissu", "Teintures pour cuir", "Émaux"],
    "Effets à déclenchement": ["Charges", "Effets d'arme", "Effets d'armure", "Catalyseurs"],
}
NA = "N/A"
R = "Réceptacle " + PLACEHOLDER
B = "Barres de métal " + PLACEHOLDER
# name, product, detail, level, icon kind (None: no icon), ingredients [(name, qty)],
# object level, effect, duration, value, resistance, charges, needed object, count, resale
ALCHIMIE = [
    ("Potion de soins mineure", "Potions", "Soins", 15, "potion", [("Fiole de verre", 1), ("Racine de mandragore", 2), ("Pétales de rose", 3)], 5, "Soin", NA, "+40", NA, NA, None, 1, 0.3),
    ("Potion de soins", "Potions", "Soins", 115, "potion", [("Fiole de verre", 1), ("Racine de mandragore", 4), ("Sang de troll", 1), ("Pétales de rose", 4)], 20, "Soin", NA, "+120", NA, NA, None, 1, 1.5),
    ("Potion de soins majeure", "Potions", "Soins", 315, "potion", [("Fiole de verre", 1), ("Racine de mandragore", 6), ("Sang de troll", 3), ("Essence spirituelle", 1), ("Pétales de rose", 6)], 40, "Soin", NA, "+300", NA, NA, None, 1, 6),
    ("Élixir de régénération", "Potions", "Soins", 515, None, [("Fiole de verre", 1), ("Sang de troll", 4), ("Larme de fée", 1), ("Essence spirituelle", 2), ("Ambre gris", 1), ("Pétales de rose", 5)], 45, "Régénération", "30 s", "+25", NA, NA, None, 1, 9),
    ("Potion de force", "Potions", "Renforcement", 215, "potion", [("Fiole de verre", 1), ("Sang de troll", 2), ("Poudre d'os", 3)], 30, "Renforcement de la force", "10 min", "+15", NA, NA, None, 1, 2.5),
    ("Potion de dextérité", "Potions", "Renforcement", 215, "potion", [("Fiole de verre", 1), ("Champignon des cavernes", 3), ("Pétales de rose", 2)], 30, "Renforcement de la dextérité", "10 min", "+15", NA, NA, None, 1, 2.5),
    ("Potion de constitution", "Potions", "Renforcement", 245, "potion", [("Fiole de verre", 1), ("Racine de mandragore", 3), ("Poudre d'os", 2)], 32, "Renforcement de la constitution", "10 min", "+15", NA, NA, None, 1, 2.8),
    ("Potion de résistance au feu", "Potions", "Résistances", 365, "potion", [("Fiole de verre", 1), ("Écaille de salamandre", 2), ("Cire d'abeille", 2)], 35, "Résistance", "10 min", NA, "Chaleur +10 %", NA, None, 1, 4),
    ("Potion de résistance au froid", "Potions", "Résistances", 365, "potion", [("Fiole de verre", 1), ("Givre éternel", 2), ("Cire d'abeille", 2)], 35, "Résistance", "10 min", NA, "Froid +10 %", NA, None, 1, 4),
    ("Venin de vipère", "Poisons", "Poisons de dégâts", 95, "poison", [("Fiole de verre", 1), ("Glande à venin", 2), ("Feuille de ciguë", 1)], 15, "Dégâts de poison", "20 s", "45", "Corps", "8", None, 1, 1.2),
    ("Extrait de ciguë", "Poisons", "Poisons de dégâts", 265, "poison", [("Fiole de verre", 1), ("Feuille de ciguë", 5), ("Sel de soufre", 2)], 30, "Dégâts de poison", "20 s", "110", "Corps", "10", None, 1, 3.5),
    ("Poison mortel", "Poisons", "Poisons de dégâts", 565, "poison", [("Fiole de verre", 1), ("Glande à venin", 5), ("Feuille de ciguë", 4), ("Sang de troll", 2)], 48, "Dégâts de poison", "20 s", "210", "Corps", "12", None, 1, 8),
    ("Poison estropiant", "Poisons", "Poisons affaiblissants", 185, "poison", [("Fiole de verre", 1), ("Champignon des cavernes", 4), ("Sel de soufre", 1)], 25, "Ralentissement", "15 s", "-25 %", "Corps", "8", None, 1, 2),
    ("Poison de faiblesse", "Poisons", "Poisons affaiblissants", 335, "poison", [("Fiole de verre", 1), ("Poudre d'os", 4), ("Glande à venin", 2)], 35, "Affaiblissement", "30 s", "-15", "Corps", "10", None, 1, 3.2),
    ("Teinture rouge vif", "Teintures", "Teintures pour tissu", 25, "teinture", [("Eau de source", 1), ("Pigment rouge", 2), ("Mordant d'alun", 1)], 1, "Coloration", NA, NA, NA, NA, None, 1, 0.4),
    ("Teinture bleu nuit", "Teintures", "Teintures pour tissu", 45, "teinture", [("Eau de source", 1), ("Pigment bleu", 2), ("Pigment noir", 1)], 1, "Coloration", NA, NA, NA, NA, None, 1, 0.5),
    ("Teinture verte", "Teintures", "Teintures pour tissu", 35, None, [("Eau de source", 1), ("Pigment vert", 2), ("Mordant d'alun", 1)], 1, "Coloration", NA, NA, NA, NA, None, 1, 0.4),
    ("Teinture noire", "Teintures", "Teintures pour tissu", 65, "teinture", [("Mordant d'alun", 1), ("Pigment noir", 3), ("Eau de source", 1)], 1, "Coloration", NA, NA, NA, NA, None, 1, 0.6),
    ("Teinture de cuir brun", "Teintures", "Teintures pour cuir", 55, "teinture", [("Eau de source", 1), ("Tanin", 2), ("Huile de lin", 1)], 1, "Coloration", NA, NA, NA, NA, None, 1, 0.5),
    ("Teinture de cuir noir", "Teintures", "Teintures pour cuir", 85, "teinture", [("Mordant d'alun", 1), ("Tanin", 2), ("Pigment noir", 2)], 1, "Coloration", NA, NA, NA, NA, None, 1, 0.7),
    ("Émail doré", "Teintures", "Émaux", 405, "teinture", [("Mordant d'alun", 1), ("Pigment doré", 2), ("Poudre de rouille", 1)], 1, "Coloration", NA, NA, NA, NA, None, 1, 3),
    ("Émail argenté", "Teintures", "Émaux", 305, "teinture", [("Eau de source", 1), ("Pigment argenté", 2), ("Quartz", 1)], 1, "Coloration", NA, NA, NA, NA, None, 1, 2.2),
    ("Émail pourpre", "Teintures", "Émaux", 355, "teinture", [("Mordant d'alun", 1), ("Pigment pourpre", 2), ("Quartz", 1)], 1, "Coloration", NA, NA, NA, NA, None, 1, 2.5),
    ("Charge de feu", "Effets à déclenchement", "Charges", 415, "effet", [(R, 1), ("Écaille de salamandre", 2), ("Quartz", 1)], 35, "Dégâts de feu", NA, "85", "Chaleur", "10", None, 1, 4),
    ("Charge de glace", "Effets à déclenchement", "Charges", 415, "effet", [(R, 1), ("Givre éternel", 2), ("Quartz", 1)], 35, "Dégâts de froid", NA, "85", "Froid", "10", None, 1, 4),
    ("Charge d'énergie", "Effets à déclenchement", "Charges", 435, "effet", [(R, 1), ("Éclat de foudre", 2), ("Quartz", 1)], 36, "Dégâts d'énergie", NA, "85", "Énergie", "10", None, 1, 4.2),
    ("Charge d'esprit", "Effets à déclenchement", "Charges", 455, "effet", [(R, 1), ("Essence spirituelle", 2), ("Quartz", 1)], 37, "Dégâts d'esprit", NA, "85", "Esprit", "10", None, 1, 4.4),
    ("Charge absorbante", "Effets à déclenchement", "Charges", 505, "effet", [(R, 1), ("Ambre gris", 2), ("Cire d'abeille", 2)], 40, "Absorption", "1 min", "+10 %", NA, "8", None, 1, 5),
    ("Charge revigorante", "Effets à déclenchement", "Charges", 485, None, [(R, 1), ("Sang de troll", 2), ("Pétales de rose", 4)], 38, "Soin", NA, "+90", NA, "8", None, 1, 4.8),
    ("Charge de célérité", "Effets à déclenchement", "Charges", 525, "effet", [(R, 1), ("Plume de phénix", 1), ("Champignon des cavernes", 2)], 42, "Célérité", "1 min", "+10 %", NA, "6", None, 1, 6),
    ("Charge estropiante", "Effets à déclenchement", "Charges", 465, "effet", [(R, 1), ("Sel de soufre", 3), ("Glande à venin", 1)], 38, "Estropiement", "15 s", "-20 %", "Corps", "8", None, 1, 4.6),
    ("Catalyseur de néthérium", "Effets à déclenchement", "Catalyseurs", 650, "catalyseur", [(B, 1), ("Poussière de néthérium", 2), (A, 0), (A, 0)], 45, "Catalyse", NA, NA, NA, NA, None, 1, 6),
    ("Catalyseur d'arcanium", "Effets à déclenchement", "Catalyseurs", 750, "catalyseur", [(B, 1), ("Poussière d'arcanium", 2), ("Larme de fée", 1), (A, 0)], 50, "Catalyse", NA, NA, NA, NA, None, 1, 11),
    ("Réactif de célérité d'arme", "Effets à déclenchement", "Effets d'arme", 545, "effet", [(R, 1), ("Plume de phénix", 1), ("Huile de lin", 2)], 42, "Célérité", "30 s", "+8 %", NA, NA, None, 1, 5.5),
    ("Réactif d'érosion d'arme", "Effets à déclenchement", "Effets d'arme", 565, "effet", [(R, 1), ("Poudre de rouille", 4), ("Sel de soufre", 2)], 43, "Érosion", "20 s", "-10 AF", NA, NA, None, 1, 5.2),
    ("Essence provocante d'arme", "Effets à déclenchement", "Effets d'arme", 585, None, [(R, 1), ("Sang de troll", 2), ("Sève d'épine", 2)], 44, "Provocation", NA, NA, "Esprit", NA, None, 1, 5),
    ("Réactif de glace d'armure", "Effets à déclenchement", "Effets d'armure", 515, "effet", [(R, 1), ("Givre éternel", 3), ("Cire d'abeille", 1)], 40, "Dégâts de froid", NA, "60", "Froid", NA, None, 1, 5),
    ("Essence de volutes d'armure", "Effets à déclenchement", "Effets d'armure", 555, "effet", [(R, 1), ("Essence spirituelle", 2), ("Ambre gris", 1)], 42, "Volutes", "1 min", "+5 %", NA, NA, None, 1, 5.6),
    ("Essence drainante d'armure", "Effets à déclenchement", "Effets d'armure", 575, "effet", [(R, 1), ("Sang de troll", 3), ("Glande à venin", 1)], 44, "Drain de vie", NA, "40", "Corps", NA, None, 1, 5.8),
    ("Essence épineuse d'armure", "Effets à déclenchement", "Effets d'armure", 535, "effet", [(R, 1), ("Sève d'épine", 3), ("Poudre d'os", 1)], 41, "Épines", NA, "30", "Matière", NA, None, 1, 5.1),
]
# The weapon effects that the manual crafts' weapons need: base name + damage + metal.
ÉLÉMENTS = [(" de feu d'arme", "Écaille de salamandre", "Dégâts de feu", "Chaleur"),
            (" de glace d'arme", "Givre éternel", "Dégâts de froid", "Froid"),
            (" d'énergie d'arme", "Éclat de foudre", "Dégâts d'énergie", "Énergie")]
MÉTAUX = [(" de néthérium", "Poussière de néthérium", "Catalyseur de néthérium", 1, 700),
          (" d'arcanium", "Poussière d'arcanium", "Catalyseur d'arcanium", 2, 800)]
BASES_EFFET = ["Réactif", "Essence"]
for base in BASES_EFFET:
    for i, (suffixe, matière, effet, résist) in enumerate(ÉLÉMENTS):
        for j, (métal, poussière, catalyseur, nb, niveau) in enumerate(MÉTAUX):
            ingr = [(B, 1), (matière, 2 + j), (poussière, 1)]
            # Essences of arcanium take a fairy tear; the others have a free fourth row.
            ingr.append(("Larme de fée", 1) if base == "Essence" and j == 1 else (A, 0))
            ALCHIMIE.append((base + suffixe + métal, "Effets à déclenchement", "Effets d'arme",
                             niveau + 10 * i + (20 if base == "Essence" else 0), "effet", ingr,
                             46 + 2 * j, effet, NA, str(60 + 20 * j + 5 * i), résist, NA,
                             catalyseur, nb, 7 + 3 * j))

ALC_NUM = {}


def alchimie():
    out = "-- Alchemy content shared by the three realms. Written by data/outils/generer_contenu.py.\n"
    out += insertion("Produits", ["Num", "Nom"], [(i + 1, n) for i, n in enumerate(ALC_PRODUITS)])
    dets = []
    det_num = {}
    for p, (prod, noms) in enumerate(ALC_PRODUITS.items()):
        for nom in noms:
            dets.append((len(dets) + 1, nom, p + 1))
            det_num[(prod, nom)] = len(dets)
    out += insertion("ProduitsDétaillés", ["Num", "Nom", "Produit"], dets)
    mats = []
    num = {}
    for i, (nom, prix, fins) in enumerate(ALC_MATÉRIAUX):
        fins = fins or (nom[-1],) * 3
        mats.append((i + 1, nom, prix) + tuple(fins))
        num[nom] = i + 1
    out += insertion("Matériaux", ["Num", "Nom", "Prix", "Albion", "Hibernia", "Midgard"], mats)
    out += insertion("Effets", ["Num", "Nom"], [(i + 1, n) for i, n in enumerate(EFFETS)])
    eff = {n: i + 1 for i, n in enumerate(EFFETS)}
    lignes = []
    for i, (nom, prod, det, nc, icône, ingr, niv, effet, durée, valeur, résist, charges,
            besoin, nb, revente) in enumerate(ALCHIMIE):
        ALC_NUM[nom] = i + 1
        ingr = list(ingr) + [(A, 0)] * (6 - len(ingr))
        ic = image("Commun", fichier_image(nom), icône) if icône else None
        lignes.append((i + 1, nom, det_num[(prod, det)], nc, ic)
                      + tuple(num[m] for m, _ in ingr) + tuple(q for _, q in ingr[1:])
                      + (niv, eff[effet], durée, valeur, résist, charges, besoin, nb, revente))
    out += insertion("ListeObjets",
                     ["Num", "Nom", "ProduitDétaillé", "NiveauCraft", "Icône", "Mat1", "Mat2",
                      "Mat3", "Mat4", "Mat5", "Mat6", "Qté2", "Qté3", "Qté4", "Qté5", "Qté6",
                      "Niveau", "Effet", "Durée", "Valeur", "Résistance", "Charges", "NomObjet",
                      "NbObjet", "Revente"], lignes)
    return out


# --- Realms ------------------------------------------------------------------------------------

# Recipe templates: (material type codes of rows 1 to 6, quantities)
GABARITS = {
    "plates": ([1, 6, 7, 10, 10, 10], [14, 6, 2, 0, 0, 0]),
    "mailles": ([1, 6, 7, 10, 10, 10], [12, 10, 1, 0, 0, 0]),
    "écailles": ([1, 3, 6, 7, 10, 10], [10, 4, 6, 1, 0, 0]),
    "renforcé": ([3, 1, 5, 10, 10, 10], [8, 2, 4, 0, 0, 0]),
    "bouclier": ([1, 2, 6, 10, 10, 10], [6, 4, 4, 0, 0, 0]),
    "robe": ([4, 5, 10, 10, 10, 10], [12, 6, 0, 0, 0, 0]),
    "robe rare": ([4, 5, 9, 10, 10, 10], [12, 6, 1, 0, 0, 0]),
    "chapeau": ([4, 5, 8, 10, 10, 10], [3, 2, 1, 0, 0, 0]),
    "gants": ([4, 5, 10, 10, 10, 10], [2, 2, 0, 0, 0, 0]),
    "cuir": ([3, 5, 6, 10, 10, 10], [8, 4, 2, 0, 0, 0]),
    "clouté": ([3, 5, 6, 1, 10, 10], [8, 4, 6, 1, 0, 0]),
    "bottes": ([3, 5, 10, 10, 10, 10], [4, 2, 0, 0, 0, 0]),
    "arc": ([2, 5, 10, 10, 10, 10], [6, 2, 0, 0, 0, 0]),
    "arbalète": ([2, 1, 5, 10, 10, 10], [6, 3, 2, 0, 0, 0]),
    "bâton": ([2, 1, 10, 10, 10, 10], [8, 1, 0, 0, 0, 0]),
    "épée": ([1, 3, 10, 10, 10, 10], [8, 2, 0, 0, 0, 0]),
    "grande épée": ([1, 3, 6, 10, 10, 10], [14, 3, 4, 0, 0, 0]),
    "hache": ([1, 2, 6, 10, 10, 10], [7, 3, 2, 0, 0, 0]),
    "masse": ([1, 2, 6, 10, 10, 10], [9, 2, 3, 0, 0, 0]),
    "hast": ([1, 2, 9, 10, 10, 10], [6, 6, 1, 0, 0, 0]),
    "maître": ([1, 6, 7, 9, 10, 10], [16, 8, 3, 1, 0, 0]),
}
ARMES = {"Empennage", "Forge"}
BONUS_ARME = ["ND", "+2 % de coups critiques", "Parade +1", "Saignement", "+3 % de vitesse",
              "ND", "Perce-armure"]
BONUS_ARMURE = ["ND", "Absorption +1 %", "Résistance au froid +2 %", "ND", "Esquive +1",
                "Résistance à la chaleur +2 %"]

# craft -> [(product, degree family, [(detail, template, picture kind,
#            [(object, Sup, options)])])]
# Options: base = base name of the alchemy effect the weapon needs, nb = how many,
# dps = "ND", sans_image / sans_icône, revente = resale factor, gabarit = own template.
ALBION = {
    "Armurerie": [
        ("Armures de plates", 1, [
            ("Casques", "plates", "casque", [("Heaume de plates", "N", {}), ("Grand heaume de croisé", "O", {})]),
            ("Plastrons", "plates", "plastron", [("Plastron de plates", "N", {}), ("Cuirasse de templier", "A", {"gabarit": "maître"})]),
            ("Gantelets", "plates", "gants", [("Gantelets de plates", "N", {})]),
            ("Jambières", "plates", "jambières", [("Jambières de plates", "S", {})])]),
        ("Cottes de mailles", 1, [
            ("Hauberts", "mailles", "plastron", [("Haubert de mailles", "N", {}), ("Haubert de chevalier", "E", {})]),
            ("Camails", "mailles", "casque", [("Camail de mailles", "N", {})])]),
        ("Boucliers", 1, [
            ("Rondaches", "bouclier", "bouclier", [("Rondache", "N", {"revente": 2.5}), ("Targe à pointe", "O", {})]),
            ("Pavois", "bouclier", "bouclier", [("Pavois", "N", {}), ("Écu du Roi", "", {})])])],
    "Couture": [
        ("Tissu", 4, [
            ("Robes", "robe", "robe", [("Robe de lin", "N", {}), ("Robe d'archimage", "O", {"gabarit": "robe rare"})]),
            ("Chapeaux", "chapeau", "chapeau", [("Chapeau pointu de mage", "N", {}), ("Couronne de gui", "N", {}),
                                                ("Demi-couronne de fleurs", "S", {}), ("COURONNE DU SOLSTICE", "N", {})]),
            ("Gants", "gants", "gants", [("Gants de soie", "S", {"sans_icône": True})])]),
        ("Cuir", 3, [
            ("Vestes", "cuir", "veste", [("Veste de cuir", "N", {}), ("Jaque de cuir bouilli", "O", {})]),
            ("Bottes", "bottes", "bottes", [("Bottes de cuir", "N", {}), ("Bottes de coureur", "A", {})])]),
        ("Cuir clouté", 3, [
            ("Brigandines", "clouté", "veste", [("Brigandine cloutée", "N", {})]),
            ("Jambières", "clouté", "jambières", [("Jambières cloutées", "N", {})])])],
    "Empennage": [
        ("Arcs", 2, [
            ("Arcs longs", "arc", "arc", [("Arc long", "N", {}), ("Arc long durable", "A", {"base": "Essence"})]),
            ("Arbalètes", "arbalète", "arbalète", [("Arbalète légère", "N", {}), ("Arbalète supérieure", "A", {"base": "Essence", "nb": 2})])]),
        ("Bâtons", 2, [
            ("Bâtons de combat", "bâton", "bâton", [("Bâton ferré", "N", {}), ("Bâton de rituel", "S", {"dps": "ND"})])]),
        ("Projectiles", 2, [("Flèches", None, None, []), ("Carreaux", None, None, [])]),
        ("Armes légendaires", 2, [])],
    "Forge": [
        ("Épées", 1, [
            ("Épées à une main", "épée", "épée", [("Épée courte", "N", {}), ("Épée longue", "N", {}),
                                                 ("Épée bâtarde durable", "A", {"base": "Réactif"}),
                                                 ("Glaive supérieur", "N", {"base": "Réactif"})]),
            ("Épées à deux mains", "grande épée", "épée", [("Espadon", "O", {}), ("Claymore du champion", "E", {})])]),
        ("Masses", 1, [
            ("Masses d'armes", "masse", "masse", [("Masse d'armes", "N", {}), ("Fléau supérieur", "A", {"base": "Réactif"})]),
            ("Marteaux", "masse", "marteau", [("Marteau de guerre", "O", {})])]),
        ("Armes d'hast", 1, [
            ("Hallebardes", "hast", "hast", [("Hallebarde", "N", {}), ("Vouge", "N", {"sans_image": True, "sans_icône": True})])]),
        ("Armes légendaires", 1, [])],
}
HIBERNIA = {
    "Armurerie": [
        ("Armures d'écailles", 1, [
            ("Casques", "écailles", "casque", [("Casque d'écailles", "N", {}), ("Heaume de sylve", "O", {})]),
            ("Plastrons", "écailles", "plastron", [("Plastron d'écailles", "N", {}), ("Cuirasse de la garde", "A", {"gabarit": "maître"})]),
            ("Brassards", "écailles", "gants", [("Brassards d'écailles", "S", {})])]),
        ("Armures renforcées", 3, [
            ("Vestes", "renforcé", "veste", [("Veste renforcée", "N", {}), ("Tunique de champion", "E", {})]),
            ("Gants", "renforcé", "gants", [("Gants renforcés", "N", {})])]),
        ("Boucliers", 1, [
            ("Boucliers ronds", "bouclier", "bouclier", [("Bouclier rond", "N", {"revente": 2.5}), ("Targe celtique", "O", {})]),
            ("Grands boucliers", "bouclier", "bouclier", [("Grand bouclier", "N", {}), ("Bouclier des Tuatha", "", {})])])],
    "Couture": [
        ("Tissu", 4, [
            ("Robes", "robe", "robe", [("Robe de druide", "N", {}), ("Robe de l'enchanteur", "O", {"gabarit": "robe rare"})]),
            ("Chapeaux", "chapeau", "chapeau", [("Chapeau pointu de barde", "N", {}), ("Couronne de chêne", "N", {}),
                                                ("Petite couronne de houx", "S", {}), ("COURONNE DE BELTANE", "N", {})]),
            ("Gants", "gants", "gants", [("Gants de laine", "S", {"sans_icône": True})])]),
        ("Cuir", 3, [
            ("Vestes", "cuir", "veste", [("Veste de cuir souple", "N", {}), ("Pourpoint de ranger", "O", {})]),
            ("Bottes", "bottes", "bottes", [("Bottes de cuir souple", "N", {}), ("Bottes de pisteur", "A", {})])]),
        ("Cuir renforcé", 3, [
            ("Tuniques", "clouté", "veste", [("Tunique de cuir renforcé", "N", {})]),
            ("Jambières", "clouté", "jambières", [("Jambières de cuir renforcé", "N", {})])])],
    "Empennage": [
        ("Arcs", 2, [
            ("Arcs recourbés", "arc", "arc", [("Arc recourbé", "N", {}), ("Arc recourbé durable", "A", {"base": "Essence"})]),
            ("Arcs courts", "arc", "arc", [("Arc court", "N", {}), ("Arc court supérieur", "A", {"base": "Essence", "nb": 2})])]),
        ("Bâtons", 2, [
            ("Bâtons de druide", "bâton", "bâton", [("Bâton de chêne", "N", {}), ("Bâton de rituel", "S", {"dps": "ND"})])]),
        ("Projectiles", 2, [("Flèches", None, None, []), ("Carreaux", None, None, [])]),
        ("Armes légendaires", 2, [])],
    "Forge": [
        ("Lames", 1, [
            ("Épées", "épée", "épée", [("Épée de sylve", "N", {}), ("Lame celtique", "N", {}),
                                      ("Lame durable", "A", {"base": "Réactif"}),
                                      ("Épée supérieure", "N", {"base": "Réactif"})]),
            ("Grandes lames", "grande épée", "épée", [("Grande épée", "O", {}), ("Claymore de Lugh", "E", {})])]),
        ("Masses", 1, [
            ("Masses", "masse", "masse", [("Masse de bronze", "N", {}), ("Marteau supérieur", "A", {"base": "Réactif"})]),
            ("Marteaux", "masse", "marteau", [("Marteau de forgeron", "O", {})])]),
        ("Lances", 1, [
            ("Lances", "hast", "hast", [("Lance de chasse", "N", {}), ("Javeline", "N", {"sans_image": True, "sans_icône": True})])]),
        ("Armes légendaires", 1, [])],
}
MIDGARD = {
    "Armurerie": [
        ("Armures de mailles", 1, [
            ("Casques", "mailles", "casque", [("Casque à nasal", "N", {}), ("Heaume de jarl", "O", {})]),
            ("Hauberts", "mailles", "plastron", [("Haubert de mailles", "N", {}), ("Broigne de berserker", "A", {"gabarit": "maître"})]),
            ("Gants", "mailles", "gants", [("Gants de mailles", "S", {})])]),
        ("Armures cloutées", 3, [
            ("Vestes", "clouté", "veste", [("Veste cloutée", "N", {}), ("Cotte de chasseur", "E", {})]),
            ("Bottes", "clouté", "bottes", [("Bottes cloutées", "N", {})])]),
        ("Boucliers", 1, [
            ("Boucliers ronds", "bouclier", "bouclier", [("Bouclier rond", "N", {"revente": 2.5}), ("Bouclier de skjaldmö", "O", {})]),
            ("Grands boucliers", "bouclier", "bouclier", [("Grand bouclier", "N", {}), ("Bouclier d'Odin", "", {})])])],
    "Couture": [
        ("Tissu", 4, [
            ("Robes", "robe", "robe", [("Robe de runemestre", "N", {}), ("Robe de la völva", "O", {"gabarit": "robe rare"})]),
            ("Chapeaux", "chapeau", "chapeau", [("Chapeau pointu de chaman", "N", {}), ("Couronne de bouleau", "N", {}),
                                                ("Petite couronne de gui", "S", {}), ("COURONNE DE YULE", "N", {})]),
            ("Gants", "gants", "gants", [("Gants de laine", "S", {"sans_icône": True})])]),
        ("Cuir", 3, [
            ("Vestes", "cuir", "veste", [("Veste de cuir", "N", {}), ("Pourpoint de chasseur", "O", {})]),
            ("Bottes", "bottes", "bottes", [("Bottes fourrées", "N", {}), ("Bottes de traqueur", "A", {})])]),
        ("Cuir clouté", 3, [
            ("Brigandines", "clouté", "veste", [("Brigandine cloutée", "N", {})]),
            ("Jambières", "clouté", "jambières", [("Jambières cloutées", "N", {})])])],
    "Empennage": [
        ("Arcs", 2, [
            ("Arcs composites", "arc", "arc", [("Arc composite", "N", {}), ("Arc composite durable", "A", {"base": "Essence"})]),
            ("Arbalètes", "arbalète", "arbalète", [("Arbalète de chasse", "N", {}), ("Arbalète supérieure", "A", {"base": "Essence", "nb": 2})])]),
        ("Bâtons", 2, [
            ("Bâtons", "bâton", "bâton", [("Bâton de frêne", "N", {}), ("Bâton de rituel", "S", {"dps": "ND"})])]),
        ("Projectiles", 2, [("Flèches", None, None, []), ("Carreaux", None, None, [])]),
        ("Armes légendaires", 2, [])],
    "Forge": [
        ("Haches", 1, [
            ("Haches à une main", "hache", "hache", [("Hache de bataille", "N", {}), ("Hache barbue", "N", {}),
                                                   ("Hache durable", "A", {"base": "Réactif"}),
                                                   ("Hache de lancer supérieure", "N", {"base": "Réactif"})]),
            ("Haches à deux mains", "hache", "hache", [("Grande hache", "O", {}), ("Hache du jarl", "E", {})])]),
        ("Marteaux", 1, [
            ("Marteaux de guerre", "masse", "marteau", [("Marteau de guerre", "N", {}), ("Marteau supérieur", "A", {"base": "Réactif"})]),
            ("Masses", "masse", "masse", [("Masse nordique", "O", {})])]),
        ("Épées", 1, [
            ("Épées", "épée", "épée", [("Épée courte", "N", {}), ("Épée longue", "N", {"sans_image": True, "sans_icône": True})])]),
        ("Armes légendaires", 1, [])],
}

ARCHERIE = {
    "Albion": [("Flèches de guerre", ["Flèches à pointe large", "Flèches perforantes", "Flèches barbelées"]),
               ("Flèches de chasse", ["Flèches légères", "Flèches sifflantes"]),
               ("Carreaux", ["Carreaux lourds", "Carreaux perforants", "Carreaux incendiaires"])],
    "Hibernia": [("Flèches de guerre", ["Flèches de sylve", "Flèches perforantes", "Flèches barbelées"]),
                 ("Flèches de chasse", ["Flèches légères", "Flèches d'elfe"]),
                 ("Carreaux", ["Carreaux légers", "Carreaux perforants"])],
    "Midgard": [("Flèches de guerre", ["Flèches nordiques", "Flèches perforantes", "Flèches barbelées"]),
                ("Flèches de chasse", ["Flèches légères", "Flèches de trappeur"]),
                ("Carreaux", ["Carreaux lourds", "Carreaux de glace"])],
}
# craft -> [(legendary weapon, base weapon, gem (bonus type, bonus), special material)]
LÉGENDES = {
    "Albion": {"Forge": [("Lame légendaire d'Avalon", "Épée longue", ("Caractéristiques", "Force"), "Cœur de dragon"),
                         ("Espadon légendaire", "Espadon", ("Caractéristiques", "Constitution"), "Larme de titan"),
                         ("Masse légendaire de Camelot", "Masse d'armes", ("Caractéristiques", "Force"), "Âme de golem")],
               "Empennage": [("Arc long légendaire", "Arc long", ("Caractéristiques", "Dextérité"), "Sève de l'arbre-monde"),
                             ("Bâton légendaire des druides", "Bâton ferré", ("Points de vie", "Vie"), "Âme de golem")]},
    "Hibernia": {"Forge": [("Lame légendaire de Lugh", "Lame celtique", ("Caractéristiques", "Force"), "Cœur de dragon"),
                           ("Grande épée légendaire", "Grande épée", ("Caractéristiques", "Constitution"), "Larme de titan"),
                           ("Masse légendaire de Tír na nÓg", "Masse de bronze", ("Caractéristiques", "Force"), "Âme de golem")],
                 "Empennage": [("Arc recourbé légendaire", "Arc recourbé", ("Caractéristiques", "Dextérité"), "Sève de l'arbre-monde"),
                               ("Bâton légendaire des bardes", "Bâton de chêne", ("Points de vie", "Vie"), "Âme de golem")]},
    "Midgard": {"Forge": [("Hache légendaire de Thor", "Hache de bataille", ("Caractéristiques", "Force"), "Cœur de dragon"),
                          ("Grande hache légendaire", "Grande hache", ("Caractéristiques", "Constitution"), "Larme de titan"),
                          ("Marteau légendaire de Jordheim", "Marteau de guerre", ("Caractéristiques", "Force"), "Âme de golem")],
                "Empennage": [("Arc composite légendaire", "Arc composite", ("Caractéristiques", "Dextérité"), "Sève de l'arbre-monde"),
                              ("Bâton légendaire des völvas", "Bâton de frêne", ("Points de vie", "Vie"), "Âme de golem")]},
}
# legendary type: dyes (the first one is priced), special object, damage type
TYPES_LÉGENDAIRES = [("Feu", ["Teinture rouge vif"], "Cœur de salamandre", "Chaleur"),
                     ("Glace", ["Teinture bleu nuit"], "Larme de givre", "Froid"),
                     ("Foudre", ["Émail argenté"], "Éclat d'orage", "Énergie"),
                     ("Ombre", ["Teinture noire", "Émail pourpre"], "Âme errante", "Corps"),
                     ("Lumière", ["Émail doré", "Teinture verte"], "Plume de séraphin", "Esprit")]

# Recycling: craft -> [(object, type codes, quantities)]
RECYCLAGE = {
    "Maroquinerie": (3, [("Lanières de cuir", [3, 5, 10], [2, 1, 0]), ("Ceinturon de cuir", [3, 5, 6], [3, 2, 2]),
                         ("Bourse de cuir", [3, 5, 10], [2, 2, 0]), ("Carquois de cuir", [3, 6, 5], [4, 4, 2])]),
    "Menuiserie": (2, [("Manche de hache", [2, 10, 10], [3, 0, 0]), ("Hampe de lance", [2, 1, 10], [4, 1, 0]),
                       ("Coffret en bois", [2, 6, 5], [5, 4, 2])]),
    "Métallurgie": (1, [("Clous de forge", [1, 10, 10], [1, 0, 0]), ("Chaîne de métal", [1, 6, 10], [4, 6, 0]),
                        ("Boucle de ceinture", [1, 6, 3], [1, 2, 1])]),
    "Tissage": (4, [("Petite couronne tressée", [4, 8, 5], [2, 1, 2]), ("Couronne de lierre", [4, 8, 10], [2, 1, 0]),
                    ("Rouleau de tissu", [4, 5, 10], [3, 1, 0]), ("Ruban brodé", [4, 5, 9], [1, 2, 1])]),
}
# Saddlery: craft -> ([kind words], [(object, level, [(material, qty)], resale, options)])
SELLERIE = {
    "Métallurgie": (["barde", "chanfrein"], [
        ("Barde de bronze", 120, [("Barre de bronze", 20), ("Rivets de bronze", 8), ("Cuir tanné", 4)], 9, {}),
        ("Barde de fer lourde", 220, [("Barre de fer", 30), ("Rivets de fer", 12), ("Cuir bouilli", 6), ("Fil de coton", 4)], 18, {}),
        ("Chanfrein d'acier", 320, [("Barre d'acier", 8), ("Rivets d'acier", 4)], 7, {}),
        ("Chanfrein de mithril", 620, [("Barre de mithril", 8), ("Rivets de mithril", 4), ("Cuir de wyverne", 2)], 40, {"sans_image": True}),
        ("Demi-barde de mailles", 420, [("Barre d'alliage", 12), ("Rivets d'alliage", 10)], 22, {})]),
    "Tissage": (["Caparaçon", "housse"], [
        ("Caparaçon de lin", 60, [("Rouleau de lin", 12), ("Fil de lin", 6)], 1.5, {}),
        ("Caparaçon brodé aux armes", 360, [("Rouleau de velours", 14), ("Fil d'or", 8), ("Rouleau de soie", 2)], 14, {}),
        ("Housse de selle en laine", 160, [("Rouleau de laine", 6), ("Fil de laine", 4), ("Cuir tanné", 2)], 2.5, {"sans_icône": True}),
        ("Housse de parade", 560, [("Rouleau de brocart", 8), ("Fil de soie", 6), ("Fil d'or", 2), ("Rouleau de soie fine", 2)], 30, {})]),
    "Maroquinerie": ([], [
        ("Sacoche de selle", 80, [("Cuir tanné", 6), ("Fil de lin", 3), ("Rivets de cuivre", 4)], 1.8, {}),
        ("Grande sacoche de voyage", 280, [("Cuir bouilli", 10), ("Fil de chanvre", 5), ("Rivets de fer", 6), ("Cuir tanné", 2)], 6, {}),
        ("Fontes de cuir", 180, [("Cuir dur", 8), ("Fil de coton", 4)], 4, {}),
        ("Selle de cavalier", 480, [("Cuir renforcé", 14), ("Fil de soie", 6), ("Barre d'acier", 2), ("Planche de chêne", 1)], 20, {})]),
}
RECETTES = {"Albion": ALBION, "Hibernia": HIBERNIA, "Midgard": MIDGARD}


def coût(mats, qtés, degré):
    total = Decimal(0)
    for code, q in zip(mats, qtés):
        if code == 10 or q == 0:
            continue
        if code == 8:
            total += Decimal("0.005") * q
        else:
            total += Decimal(str(MAT_PRIX[MAT[(code, degré)]])) * q
    return total


def revente(mats, qtés, facteur):
    return [max(Decimal("0.01"), (coût(mats, qtés, n) * Decimal(str(facteur))).quantize(Decimal("0.01")))
            for n in range(10)]


def royaume(nom):
    out = f"-- Game content of {nom}. Written by data/outils/generer_contenu.py.\n"
    produits, détails, objets = [], [], []
    num_objet = {}
    for craft, prods in RECETTES[nom].items():
        k = 0
        for prod, famille, dets in prods:
            produits.append((len(produits) + 1, prod, ART[craft], famille))
            for det, gabarit, sorte, objs in dets:
                détails.append((len(détails) + 1, det, len(produits)))
                for obj, sup, opt in objs:
                    mats, qtés = GABARITS[opt.get("gabarit", gabarit)]
                    arme = craft in ARMES
                    nc = 15 + 35 * k
                    n = len(objets) + 1
                    num_objet[obj] = n
                    img = None if opt.get("sans_image") else image(nom, fichier_image(obj), sorte)
                    ic = None if opt.get("sans_icône") else image(f"{nom}/Icônes", fichier_image(obj), sorte)
                    if arme:
                        dps = opt.get("dps", round(9.5 + 0.7 * k, 1))
                        vit = round(2.8 + 0.3 * (k % 7), 1)
                        bonus = BONUS_ARME[k % len(BONUS_ARME)]
                    else:
                        dps, vit = "ND", "ND"
                        bonus = BONUS_ARMURE[k % len(BONUS_ARMURE)]
                    objets.append((n, obj, len(détails), sup) + tuple(mats) + tuple(qtés)
                                  + (img, ic, nc, [0, 1, 2, 3, 4, 5][k % 6], opt.get("base"),
                                     opt.get("nb", 1), dps, vit, bonus)
                                  + tuple(revente(mats, qtés, opt.get("revente", 0.4))))
                    k += 1
    out += insertion("Classique_Produits", ["Num", "Nom", "Artisanat", "Degré"], produits)
    out += insertion("Classique_ProduitsDétaillés", ["Num", "Nom", "Produit"], détails)
    out += insertion("Classique_ListeObjets",
                     ["Num", "Nom", "ProduitDétaillé", "Sup"] + [f"Mat{i}" for i in range(1, 7)]
                     + [f"Qté{i}" for i in range(1, 7)]
                     + ["Image", "Icône", "NiveauCraft", "NiveauObjet", "NomObjet", "NbObjet",
                        "Dps", "Vit", "BonusSpécial"] + [f"PrixReventeDegré{i}" for i in range(10)],
                     objets)

    # Archery: a shaft of wood, feathers and points, 20 projectiles a quiver.
    types, arch = [], []
    for t, (tnom, objs) in enumerate(ARCHERIE[nom]):
        types.append((t + 1, tnom))
        for i, obj in enumerate(objs):
            d = min(i + t, 4)
            ic = "" if (t, i) == (1, 1) else image(f"{nom}/Icônes", fichier_image("carquois " + obj), "carquois")
            arch.append((len(arch) + 1, obj, t + 1, 20 + 60 * (i + t), MAT[(2, d + 1)],
                         MAT[(11, d)], MAT[(12, d)], 2, 4, 20, ic))
    out += insertion("ArcherieType", ["Num", "Nom"], types)
    out += insertion("Archerie", ["Num", "Nom", "Type", "NiveauCraft", "Mat1", "Mat2", "Mat3",
                                  "Qté1", "Qté2", "Qté3", "Icône"], arch)

    # Legendary weapons.
    armes, images = [], []
    for craft, liste in LÉGENDES[nom].items():
        for i, (arme, base, gemme, spécial) in enumerate(liste):
            n = len(armes) + 1
            armes.append((n, arme, ART[craft], 1000 + 25 * i, 50, round(16.5 + 0.4 * i, 1),
                          round(3.7 + 0.2 * i, 1), num_objet[base],
                          f"Gemme de {gemme[1].lower()} parfaite", GEMME_NUM[gemme],
                          MAT_NOM[spécial], 1 + i % 2, 1 + i, 3 + i, 750 + 250 * i))
            for t, (tnom, *_rest) in enumerate(TYPES_LÉGENDAIRES):
                if (craft, i, t) == ("Forge", 2, 4):
                    images.append((n, t + 1, None, None))
                else:
                    f = fichier_image(f"{arme} {tnom}")
                    images.append((n, t + 1, image(nom, f, "légendaire"),
                                   image(f"{nom}/Icônes", f, "légendaire")))
    out += insertion("ArmesLégendaires_ListeObjets",
                     ["Num", "Nom", "Artisanat", "NiveauCraft", "NiveauObjet", "Dps", "Vit",
                      "ObjetBase", "NomGemme", "Gemme", "Matériau", "QtéArcanes", "QtéTeintures",
                      "QtéMat", "PrixRevente"], armes)
    out += insertion("ArmesLégendaires_Type", ["Num", "Nom", "ObjetSpécial", "TypeDégât"],
                     [(t + 1, tnom, spécial, dégât)
                      for t, (tnom, _, spécial, dégât) in enumerate(TYPES_LÉGENDAIRES)])
    teintures = []
    for t, (_, dyes, _, _) in enumerate(TYPES_LÉGENDAIRES):
        for d in dyes:
            teintures.append((len(teintures) + 1, t + 1, ALC_NUM[d]))
    out += insertion("ArmesLégendaires_TypeTeintures", ["Num", "Type", "Teinture"], teintures)
    out += insertion("ArmesLégendaires_Images", ["Arme", "Type", "Image", "Icône"], images)

    # Recycling.
    sec = []
    for craft, (famille, objs) in RECYCLAGE.items():
        for i, (obj, mats, qtés) in enumerate(objs):
            ic = None if obj == "Bourse de cuir" else image(f"{nom}/Icônes", fichier_image(obj), "recyclage " + craft)
            sec.append((len(sec) + 1, obj, ART[craft], famille) + tuple(mats) + tuple(qtés)
                       + (ic, 15 + 20 * i) + tuple(revente(mats, qtés, 1.35)))
    out += insertion("Secondaire_Produits",
                     ["Num", "Nom", "Artisanat", "Degré", "Mat1", "Mat2", "Mat3", "Qté1", "Qté2",
                      "Qté3", "Icône", "NiveauCraft"] + [f"PrixReventeDegré{i}" for i in range(10)],
                     sec)

    # Saddlery.
    sel, mots = [], []
    sorte = {"Métallurgie": "barde", "Tissage": "caparaçon", "Maroquinerie": "sacoche"}
    for craft, (kinds, objs) in SELLERIE.items():
        for m in kinds:
            mots.append((len(mots) + 1, m, ART[craft]))
        for obj, niveau, mats, prix, opt in objs:
            mats = list(mats) + [("(aucun)", 0)] * (4 - len(mats))
            f = fichier_image(obj)
            img = None if opt.get("sans_image") else image(nom, f, sorte[craft])
            ic = None if opt.get("sans_icône") else image(f"{nom}/Icônes", f, sorte[craft])
            sel.append((len(sel) + 1, obj, ART[craft], ic, img, prix, niveau)
                       + tuple(MAT_NOM[m] for m, _ in mats) + tuple(q for _, q in mats))
    out += insertion("Sellerie_ListeObjets",
                     ["Num", "Nom", "Artisanat", "Icône", "Image", "PrixRevente", "NiveauCraft",
                      "Mat1", "Mat2", "Mat3", "Mat4", "Qté1", "Qté2", "Qté3", "Qté4"], sel)
    out += insertion("Sellerie_ProduitsDétaillés", ["Num", "Nom", "Artisanat"], mots)
    return out


def écrire(chemin, texte):
    chemin = os.path.join(DATA, chemin)
    os.makedirs(os.path.dirname(chemin), exist_ok=True)
    with open(chemin, "w", encoding="utf-8") as f:
        f.write(texte)


def main():
    écrire("royaume/commun.sql", commun())
    écrire("alchimie/contenu.sql", alchimie())
    for nom in ROYAUMES:
        écrire(f"{nom}/contenu.sql", royaume(nom))
    image("Commun", "PasImage.gif", "absente")
    lignes = ["# Every picture file the databases name, under Objets/, with the kind of object it",
              "# shows. Written by data/outils/generer_contenu.py; the picture generator draws them."]
    lignes += [f"{chemin}\t{sorte}" for chemin, sorte in sorted(IMAGES.items())]
    écrire("images_objets.tsv", "\n".join(lignes) + "\n")


if __name__ == "__main__":
    main()
