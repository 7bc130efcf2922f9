#include "basket/base_panier.h"

#include "etat/variables.h"


namespace panier {

QString nouvelleCommande() { return QStringLiteral("Nouvelle commande"); }

BaseOuverte::BaseOuverte(std::unique_ptr<db::Database>& base, std::unique_ptr<db::Recordset>* enreg)
    : db::BaseOuverte(base, variables().CheminPanier, enreg)
{
}

}  // namespace panier
