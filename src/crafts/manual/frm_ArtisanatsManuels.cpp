#include "crafts/manual/frm_ArtisanatsManuels.h"

#include "shell/frm_Accueil.h"
#include "shell/programme.h"

frm_ArtisanatsManuels::frm_ArtisanatsManuels() : Form(QStringLiteral("frm_ArtisanatsManuels"))
{
    setCaption(QStringLiteral("Artisanats Manuels"));
    setWidth(12000);
    setHeight(9000);
    img_Bannière = new Image(this, QStringLiteral("img_Bannière"), 0, 0, 1800, 8100);
    cmd_Retour = new CommandButton(this, QStringLiteral("cmd_Retour"), 8520, 7800, 3255, 615, QStringLiteral("Retour"));
    cmd_Retour->Click = [this] { cmd_Retour_Click(); };
}

// Back to the home screen.
void frm_ArtisanatsManuels::cmd_Retour_Click()
{
    programme().Accueil().Show();
    Hide();
}
