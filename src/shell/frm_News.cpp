#include "shell/frm_News.h"

#include "shell/frm_Accueil.h"
#include "shell/frm_Statut.h"
#include "shell/programme.h"

QStringList policeChancellerie()
{
    // URW's Z003 stands in where Monotype Corsiva is not installed.
    return {QStringLiteral("Monotype Corsiva"), QStringLiteral("Z003")};
}

frm_News::frm_News() : Form(QStringLiteral("frm_News"))
{
    setCaption(QStringLiteral("Tavrel Artisanats - News"));
    setWidth(12000);
    setHeight(9000);
    // The version line is rewritten at each activation: it has room for the version.
    lbl_Version = new Label(this, QStringLiteral("lbl_Version"), QStringLiteral("Version du logiciel :"), 1440, 1800,
                            6000, 495);
    Lbl_DernierPatch = new Label(this, QStringLiteral("Lbl_DernierPatch"), QStringLiteral("Dernier patch complet  :"), 1440, 2760);
    lbl_PatchEnCours = new Label(this, QStringLiteral("lbl_PatchEnCours"), QStringLiteral("En cours : v1.85"), 1440, 3480);
    for (Label* l : {lbl_Version, Lbl_DernierPatch, lbl_PatchEnCours}) {
        l->setFontSize(16);
        l->setFontFamilies(policeChancellerie());
    }
    // Picture buttons: the caption shows only while the skin has given no picture.
    cmd_Détails = new CommandButton(this, QStringLiteral("cmd_Détails"), 1200, 7800, 3255, 615, QStringLiteral("Détails"));
    cmd_Retour = new CommandButton(this, QStringLiteral("cmd_Retour"), 8520, 7800, 3255, 615, QStringLiteral("Retour"));
    cmd_Détails->Click = [this] { cmd_Détails_Click(); };
    cmd_Retour->Click = [this] { cmd_Retour_Click(); };
}

void frm_News::Form_Activate()
{
    lbl_Version->setCaption(QStringLiteral("Version du logiciel : %1.%2")
                                .arg(Programme::versionMajeure())
                                .arg(Programme::versionMineure()));
}

// The status screen over this one, which stays shown.
void frm_News::cmd_Détails_Click() { programme().Statut().Show(); }

// Back to the home screen.
void frm_News::cmd_Retour_Click()
{
    programme().Accueil().Show();
    Hide();
}
