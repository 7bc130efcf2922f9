// The side menu and the picture lists.
#include "outils.h"
#include "platform/controls/explorerbar.h"
#include "platform/controls/imagelist.h"
#include "platform/pictures/images.h"

#include <QToolButton>

// Builds a small form with a three-picture list and a two-group menu bar, then drives real mouse
// clicks to check that each reaches ItemClick with its own item. The bar gets its pictures through
// the list's handle alone, so the handle must lead back to the same list.
TEST(Menu, UnClicLivreLÉlémentCliqué)
{
    Fenêtres fenêtres;
    Form écran(QStringLiteral("frm_Essai"));
    auto* petites = new ImageList(&écran, QStringLiteral("imglst_Petit"), 16, 16);
    for (const char* sujet : {"Petit_Tissage", "Petit_Forge", "Petit_Panier"})
        petites->ajouter(imageIntégrée(QString::fromUtf8(sujet)));
    EXPECT_EQ(ImageList::depuisHandle(petites->hIml()), petites);
    // Pictures count from 1: with three added, 0 and 4 both fall outside and give a null picture.
    EXPECT_TRUE(petites->ListImages(0).isNull());
    EXPECT_TRUE(petites->ListImages(4).isNull());

    auto* barre = new ExplorerBar(&écran, QStringLiteral("Bar_Menus"), 0, 0, 3000, 6000);
    barre->setRedraw(false);
    barre->setImageListSmall(petites->hIml());
    ExplorerBarGroup* artisanats = barre->ajouterGroupe(QStringLiteral("Artisanats"), QStringLiteral("Artisanats"));
    artisanats->setCouleurs(0, 0xFFFFFF, 0xFFFFFF, 0x646464);
    ExplorerBarItem* forge = artisanats->ajouterÉlément(QStringLiteral("Forge"), QStringLiteral("Forge"), 1);
    forge->setToolTipText(QStringLiteral("Fabrication d'armes"));
    ExplorerBarGroup* panier = barre->ajouterGroupe(QStringLiteral("Panier"), QStringLiteral("Panier"));
    panier->ajouterÉlément(QStringLiteral("OuvrirPanier"), QStringLiteral("Voir le panier"), 2);
    barre->setRedraw(true);
    écran.Show();

    QStringList cliqués;
    // The captions are recorded, not the keys, so the second click must give "Voir le panier"
    // although its button is found under "OuvrirPanier".
    barre->ItemClick = [&](ExplorerBarItem& e) { cliqués << e.Caption(); };
    auto* bouton = barre->bouton(QStringLiteral("Forge"));
    ASSERT_NE(bouton, nullptr);
    EXPECT_EQ(bouton->toolTip(), QStringLiteral("Fabrication d'armes"));
    // The item's picture number counts from 0 and the list's from 1, so the 1 given to "Forge" is
    // ListImages(2).
    EXPECT_EQ(bouton->icon().pixmap(16, 16).toImage(), petites->ListImages(2).toImage());
    QTest::mouseClick(bouton, Qt::LeftButton);
    QTest::mouseClick(barre->bouton(QStringLiteral("OuvrirPanier")), Qt::LeftButton);
    EXPECT_EQ(cliqués, (QStringList{QStringLiteral("Forge"), QStringLiteral("Voir le panier")}));
    EXPECT_EQ(barre->élément(QStringLiteral("OuvrirPanier"))->group(), panier);
}
