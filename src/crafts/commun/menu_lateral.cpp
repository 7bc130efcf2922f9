/*
 * Fills a screen's side bar from a list of group descriptions. The icon lists and the logo come
 * from the settings screen, so ConstruireMenu fetches it first. Groups are added to what the bar
 * already holds, so a second call on the same bar would add them again.
 */
#include "crafts/commun/menu_lateral.h"

#include "platform/controls/explorerbar.h"
#include "platform/controls/imagelist.h"
#include "shell/frm_Configuration.h"
#include "shell/programme.h"

namespace commun {

GroupeMenu GroupePanier()
{
    // The values follow the field order of GroupeMenu: setting 0, not a craft group, then one item
    // with icon 10 and an empty tooltip.
    return {QStringLiteral("Panier"), QStringLiteral("Panier"), QStringLiteral("Gestion du panier."), 0, false,
            {{QStringLiteral("OuvrirPanier"), VoirLePanier, 10, QString()}}};
}

void ConstruireMenu(ExplorerBar* barre, std::initializer_list<GroupeMenu> groupes)
{
    frm_Configuration& configuration = programme().Configuration();
    // Redrawing stays off until every group and item is in place.
    barre->setRedraw(false);
    barre->setAnimation(false);
    barre->setImageListSmall(configuration.imglst_CraftPetit->hIml());
    barre->setImageListLarge(configuration.imglst_CraftGrand->hIml());
    // Red sits in the lowest byte, then green, then blue; the three are equal here, which gives a
    // grey.
    const int gris = 100 + 256 * 100 + 65536 * 100;
    for (const GroupeMenu& g : groupes) {
        ExplorerBarGroup* groupe = barre->ajouterGroupe(g.clé, g.titre);
        groupe->setPliable(true);
        groupe->setCouleurs(0, 0xFFFFFF, 0xFFFFFF, gris);
        groupe->setDescription(g.description);
        groupe->setSpécial(g.réglage);
        for (const ÉlémentMenu& e : g.éléments) {
            ExplorerBarItem* élément = groupe->ajouterÉlément(e.clé, e.caption, e.icône);
            if (!e.infobulle.isEmpty())
                élément->setToolTipText(e.infobulle);
        }
        if (g.groupeArtisanat) {
            groupe->setFiligrane(1, 2);
            groupe->setPicture(configuration.pct_Logo->Picture());
        }
    }
    barre->setRedraw(true);
}

}  // namespace commun
