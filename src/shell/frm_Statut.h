#pragma once
// The status screen: realm by realm, how far each craft calculator follows the game's versions.
#include "platform/controls/form.h"

class frm_Statut : public Form {
public:
    frm_Statut();

    CommandButton* cmd_Albion;
    CommandButton* cmd_Hibernia;
    CommandButton* cmd_Midgard;
    CommandButton* cmd_Retour;
    Shape* shp;
    Label* lbl_Alchimie;
    Label* lbl_AlbArmurerie;
    Label* lbl_AlbCouture;
    Label* lbl_AlbArcanes;
    Label* lbl_AlbEmpennage;
    Label* lbl_AlbForge;
    Label* lbl_HibArmurerie;
    Label* lbl_HibCouture;
    Label* lbl_HibArcanes;
    Label* lbl_HibEmpennage;
    Label* lbl_HibForge;
    Label* lbl_MidArmurerie;
    Label* lbl_MidCouture;
    Label* lbl_MidArcanes;
    Label* lbl_MidEmpennage;
    Label* lbl_MidForge;

    void Form_Activate() override;
    void cmd_Albion_Click() { MontrerRoyaume(QStringLiteral("Albion")); }
    void cmd_Hibernia_Click() { MontrerRoyaume(QStringLiteral("Hibernia")); }
    void cmd_Midgard_Click() { MontrerRoyaume(QStringLiteral("Midgard")); }
    void cmd_Retour_Click() { Hide(); }

private:
    // The realm's background and return picture from the skin's status folder, its five labels
    // shown and the other realms' hidden.
    void MontrerRoyaume(const QString& royaume);
};
