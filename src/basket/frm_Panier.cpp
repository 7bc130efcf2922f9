#include "basket/frm_Panier.h"

frm_Panier::frm_Panier() : Form(QStringLiteral("frm_Panier"))
{
    setCaption(QStringLiteral("Panier : Liste des objets sélectionnés (Prix coûtant et de vente de la totalité des objets)"));
    setWidth(12120);
    setHeight(7800);
    cbo_Commandes = new ComboBox(this, QStringLiteral("cbo_Commandes"), 9360, 120, 2415, true);
}
