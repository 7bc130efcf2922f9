#include "crafts/commun/menu_lateral.h"

#include "etat/configuration.h"
#include "platform/controls/explorerbar.h"
#include "platform/controls/imagelist.h"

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
    const etat::ImagesRéglages images = etat::ImagesDesRéglages();
    barre->setRedraw(false);
    barre->setAnimation(false);
    barre->setImageListSmall(images.imglst_CraftPetit->hIml());
    barre->setImageListLarge(images.imglst_CraftGrand->hIml());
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
            groupe->setPicture(images.pct_Logo->Picture());
        }
    }
    barre->setRedraw(true);
}

}  // namespace commun
