#pragma once
// The magic crafts calculator: alchemy and spellcraft.
#include "platform/controls/form.h"

class frm_ArtisanatsMagiques : public Form {
public:
    frm_ArtisanatsMagiques();

    Image* img_Bannière;
    CommandButton* cmd_Retour;

    void cmd_Retour_Click();

protected:
    void fermetureDemandée() override { cmd_Retour_Click(); }
};
