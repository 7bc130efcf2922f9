#pragma once
// The status screen, realm by realm.
#include "platform/controls/form.h"

class frm_Statut : public Form {
public:
    frm_Statut();
};
