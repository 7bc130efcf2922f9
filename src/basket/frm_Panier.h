#pragma once
// The basket screen: the lines of one order of the current realm, with the totals of the whole
// basket.
#include "platform/controls/form.h"

class frm_Panier : public Form {
public:
    frm_Panier();

    ComboBox* cbo_Commandes;
};
