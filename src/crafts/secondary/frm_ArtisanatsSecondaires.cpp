#include "crafts/secondary/frm_ArtisanatsSecondaires.h"

#include "shell/frm_Accueil.h"
#include "shell/programme.h"

frm_ArtisanatsSecondaires::frm_ArtisanatsSecondaires() : Form(QStringLiteral("frm_ArtisanatsSecondaires"))
{
    setCaption(QStringLiteral("Artisanats Secondaires"));
    setWidth(12000);
    setHeight(9000);
    img_Bannière = new Image(this, QStringLiteral("img_Bannière"), 0, 0, 1800, 8100);
    cmd_Retour = new CommandButton(this, QStringLiteral("cmd_Retour"), 8520, 7800, 3255, 615, QStringLiteral("Retour"));
    cmd_Retour->Click = [this] { cmd_Retour_Click(); };
}

// Back to the home screen.
void frm_ArtisanatsSecondaires::cmd_Retour_Click()
{
    programme().Accueil().Show();
    Hide();
}
