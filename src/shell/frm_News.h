#pragma once
// The news screen: the program's version and the game's patches; opens the status screen.
#include "platform/controls/form.h"

class frm_News : public Form {
public:
    frm_News();
    Label* lbl_Version;
    Label* Lbl_DernierPatch;
    Label* lbl_PatchEnCours;
    CommandButton* cmd_Détails;
    CommandButton* cmd_Retour;

    void Form_Activate() override;
    void cmd_Détails_Click();
    void cmd_Retour_Click();

protected:
    void fermetureDemandée() override { cmd_Retour_Click(); }
};

// The font of the labels of the news and status screens: a chancery script.
QStringList policeChancellerie();
