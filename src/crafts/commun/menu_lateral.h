#pragma once
// The side menu Bar_Menus of the manual, magic and secondary crafts screens, built once by the
// screen's load handler from its groups, in order:
//
//   commun::ConstruireMenu(Bar_Menus, {
//       {"Artisanats", "Liste des artisanats", "Sélection d'un artisanat manuel.", 1, true,
//        {{"Armurerie", "Armurerie", 7, "Fabrication des armures en métal."}, ...}},
//       commun::GroupePanier(),
//   });
//   Bar_Menus->ItemClick = [this](ExplorerBarItem& e) { Bar_Menus_ItemClick(e); };
//
// Icons are counted from 0 in the settings screen's imglst_CraftPetit; a craft group also gets
// the picture of its pct_Logo.
#include <QString>

#include <initializer_list>
#include <vector>

class ExplorerBar;

namespace commun {

struct ÉlémentMenu {
    QString clé, caption;
    int icône;
    QString infobulle;  // none when empty
};

struct GroupeMenu {
    QString clé, titre, description;
    int réglage;          // the group's whole-number setting, 1 or 0
    bool groupeArtisanat;  // a craft group (not the basket's)
    std::vector<ÉlémentMenu> éléments;
};

// "Panier": the item "Voir le panier" (key "OuvrirPanier"), which shows the basket screen.
GroupeMenu GroupePanier();
inline const QString VoirLePanier = QStringLiteral("Voir le panier");

void ConstruireMenu(ExplorerBar* barre, std::initializer_list<GroupeMenu> groupes);

}  // namespace commun
