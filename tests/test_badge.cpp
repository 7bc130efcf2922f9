// The level badge: the gap between the level a recipe needs and the crafter's level.
#include "display/affichage.h"
#include "outils.h"
#include "platform/controls/imagelist.h"

TEST(Badge, Seuils)
{
    struct Cas {
        int écart, badge;
    };
    const Cas cas[] = {{-31, 1}, {-1000, 1}, {-30, 2}, {-10, 2}, {-9, 3}, {0, 3},  {1, 4},
                       {10, 4},  {11, 5},    {30, 5},  {31, 6},  {50, 6},  {51, 7}, {900, 7}};
    for (const Cas& c : cas)
        EXPECT_EQ(Affichage::numéroBadge(c.écart), c.badge) << c.écart;
}

class BadgeÀLÉcran : public TestProgramme {};

TEST_F(BadgeÀLÉcran, MontreLImageDeLaListeDesBadges)
{
    ASSERT_TRUE(démarrer());
    // The badges are the picture list of the settings screen, reached by its name.
    const ImageList* badges =
        contrôle<ImageList>(écranNommé(QStringLiteral("frm_Configuration")), QStringLiteral("imglst_CouleurCraft"));
    ASSERT_NE(badges, nullptr);
    Image image(nullptr, QStringLiteral("img_Essai"), 0, 0, 360, 360);
    Affichage::AfficherCouleurNiveau(QStringLiteral("350"), 380, &image);
    EXPECT_EQ(image.Picture().toImage(), badges->ListImages(2).toImage());
    Affichage::AfficherCouleurNiveau(QStringLiteral("350"), 381, &image);
    EXPECT_EQ(image.Picture().toImage(), badges->ListImages(1).toImage());
    // Seven distinct 24 × 24 badges.
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(badges->ListImages(k).size(), QSize(24, 24));
        for (int j = 1; j < k; ++j)
            EXPECT_NE(badges->ListImages(k).toImage(), badges->ListImages(j).toImage());
    }
    // A level that is not a whole number shows no badge rather than a wrong one.
    Affichage::AfficherCouleurNiveau(QStringLiteral("ND"), 381, &image);
    EXPECT_TRUE(image.Picture().isNull());
}
