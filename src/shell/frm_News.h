#pragma once
// The news screen.
#include "platform/controls/form.h"

class frm_News : public Form {
public:
    frm_News();
    CommandButton* cmd_Retour;

    void cmd_Retour_Click();

protected:
    void fermetureDemandée() override { cmd_Retour_Click(); }
};
