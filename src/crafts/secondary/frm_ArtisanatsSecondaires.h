#pragma once
// The secondary crafts calculator: recycling and saddlery.
#include "platform/controls/form.h"

class frm_ArtisanatsSecondaires : public Form {
public:
    frm_ArtisanatsSecondaires();

    Image* img_Bannière;
    CommandButton* cmd_Retour;

    void cmd_Retour_Click();

protected:
    void fermetureDemandée() override { cmd_Retour_Click(); }
};
