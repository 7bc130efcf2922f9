#include "shell/frm_Statut.h"

frm_Statut::frm_Statut() : Form(QStringLiteral("frm_Statut"))
{
    setCaption(QStringLiteral("Mise à Jour"));
    setWidth(12000);
    setHeight(9000);
}
