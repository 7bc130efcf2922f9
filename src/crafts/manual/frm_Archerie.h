#pragma once
// The archery calculator: quivers of arrows and bolts.
#include "platform/controls/form.h"

class frm_Archerie : public Form {
public:
    frm_Archerie();
};
