#include "crafts/manual/frm_ArmesLégendaires.h"

frm_ArmesLégendaires::frm_ArmesLégendaires() : Form(QStringLiteral("frm_ArmesLégendaires"))
{
    setCaption(QStringLiteral("Armes Légendaires"));
    setWidth(12000);
    setHeight(9000);
}
