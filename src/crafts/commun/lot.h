#pragma once
// The price of a batch, on the manual and legendary weapons screens: n objects made at a cost
// each, plus the extra tries, each of which loses the cost less what a merchant gives back for
// the failed object; the sale price adds the margin on the objects and the margin on the tries.
//
//   const commun::PrixDuLot prix = commun::CalculerLot({coût, revente, nb, essais, marge, margeEssais});
//   commun::Écrire(txt_PrixCoûtantTotal, prix.coûtant);
//   commun::Écrire(txt_PrixVente, prix.vente);
//
// Every figure is nothing when one it depends on is nothing or leaves the range of amounts.
#include "crafts/commun/chiffres.h"

namespace commun {

struct Lot {
    Chiffre coût;         // cost price of one object
    Chiffre revente;      // what a merchant pays for one object
    Compte nbObjets;      // at least 1
    Compte essais;        // at least 0
    Compte marge;         // percent on the objects
    Compte margeEssais;   // percent on the tries
};

struct PrixDuLot {
    Chiffre coûtant;               // objets + essais
    std::optional<double> vente;   // objets with their margin + essais with theirs
};

PrixDuLot CalculerLot(const Lot& lot);

}  // namespace commun
