#include "crafts/commun/lot.h"

namespace commun {

PrixDuLot CalculerLot(const Lot& lot)
{
    const Chiffre perte = différence(lot.coût, lot.revente);
    const Chiffre objets = produit(lot.coût, lot.nbObjets);
    const Chiffre essais = produit(perte, lot.essais);
    return {somme(essais, objets), somme(avecMarge(objets, lot.marge), avecMarge(essais, lot.margeEssais))};
}

}  // namespace commun
