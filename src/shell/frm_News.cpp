#include "shell/frm_News.h"

#include "shell/frm_Accueil.h"
#include "shell/programme.h"

frm_News::frm_News() : Form(QStringLiteral("frm_News"))
{
    setCaption(QStringLiteral("Tavrel Artisanats - News"));
    setWidth(12000);
    setHeight(9000);
    cmd_Retour = new CommandButton(this, QStringLiteral("cmd_Retour"), 8520, 7800, 3255, 615, QStringLiteral("Retour"));
    cmd_Retour->Click = [this] { cmd_Retour_Click(); };
}

// Back to the home screen.
void frm_News::cmd_Retour_Click()
{
    programme().Accueil().Show();
    Hide();
}
