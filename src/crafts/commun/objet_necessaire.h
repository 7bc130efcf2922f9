#pragma once
// The needed-object panel of the manual and magic crafts screens: an alchemy object a recipe
// needs, its level and badge, its icon, four material rows, how many are needed and what they
// cost. The panel shows while its name box holds a name. A screen keeps its controls (tools and
// skins reach them by name) and lays the panel over them:
//
//   m_objetSup = {shp_ObjetSup, lbl_ObjetSup, txt_ObjetSup, img_ObjetSup, txt_IconeObjetSup, ...,
//                 commun::LignesMatériaux(txt_MatSup, lbl_MatSupX, txt_MatSupQté, lbl_MatSup,
//                                         txt_PrixMatSup, txt_PrixMatSuptUnitaire)};
//   txt_ObjetSup->Change = [this] { m_objetSup.montrerSelonNom(); };
//   txt_MatSup[2]->Change = [this] { m_objetSup.montrerLigne(2); };
//
//   const auto objet = commun::LireObjetNécessaire(nom, *alchimie);   // read first
//   if (objet) m_objetSup.écrire(*objet);                              // then written
#include "crafts/commun/chiffres.h"
#include "crafts/commun/ligne_materiau.h"

#include <QString>

#include <array>
#include <optional>

class Image;
class Label;
class Shape;
class TextBox;

namespace db {
class Database;
}

namespace commun {

// A needed object as the alchemy database gives it.
struct ObjetNécessaire {
    QString niveau;
    QString icône;
    std::array<Matériau, 4> matériaux;
};

// The first R_AlchimieObjet row of that name, on the alchemy database the caller has open: its
// level, icon and four materials (the first counts 1; a first material named "Barres de métal…"
// takes the ending of the realm in force). Nothing when there is no such row.
std::optional<ObjetNécessaire> LireObjetNécessaire(const QString& nom, db::Database& alchimie);

struct PanneauObjetNécessaire {
    Shape* cadre = nullptr;
    Label* titre = nullptr;
    TextBox* nom = nullptr;
    Image* image = nullptr;
    TextBox* icône = nullptr;  // hidden: the icon's file name
    Label* étiquetteNiveau = nullptr;
    Label* niveau = nullptr;
    Image* badge = nullptr;
    Label* étiquetteNombre = nullptr;
    TextBox* nombre = nullptr;
    Label* étiquettePrix = nullptr;
    TextBox* prix = nullptr;  // the cost of the objects needed
    std::array<LigneMatériau, 4> lignes;

    // On a change of the name: the panel is shown when it holds a name, hidden otherwise (frame,
    // title and name; every row's names, "x", quantities, "=" and line prices; the icon name
    // emptied; level, badge, picture, cost and count).
    void montrerSelonNom() const;
    // On a change of row i's material name: nothing while the panel is hidden; otherwise the row
    // is hidden for the "no material" marker and shown for any other name.
    void montrerLigne(int i) const;
    // Level caption, icon name, then the rows (name, quantity, unit price of each in turn).
    void écrire(const ObjetNécessaire& objet) const;
    // The rows' neutral texts (ViderLignes), then the cost "0".
    void vider() const;
    // Every line price from its unit price and quantity, in rising order.
    void calculerPrixLignes() const;
    // The line prices added, times the count; nothing when one is not usable.
    Chiffre coût() const;
};

}  // namespace commun
