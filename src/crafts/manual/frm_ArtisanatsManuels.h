#pragma once
// The manual crafts calculator: armoursmithing, tailoring, fletching and weaponsmithing.
#include "platform/controls/form.h"

class frm_ArtisanatsManuels : public Form {
public:
    frm_ArtisanatsManuels();

    Image* img_Bannière;
    CommandButton* cmd_Retour;

    void cmd_Retour_Click();

protected:
    void fermetureDemandée() override { cmd_Retour_Click(); }
};
