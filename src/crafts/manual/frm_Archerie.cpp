#include "crafts/manual/frm_Archerie.h"

frm_Archerie::frm_Archerie() : Form(QStringLiteral("frm_Archerie"))
{
    setCaption(QStringLiteral("Archerie"));
    setWidth(12000);
    setHeight(9000);
}
