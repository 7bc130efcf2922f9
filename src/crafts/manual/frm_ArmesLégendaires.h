#pragma once
// The legendary weapons calculator.
#include "platform/controls/form.h"

class frm_ArmesLégendaires : public Form {
public:
    frm_ArmesLégendaires();
};
