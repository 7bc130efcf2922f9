#include "crafts/commun/ligne_calculee.h"

#include "basket/ligne_panier.h"
#include "crafts/commun/chiffres.h"
#include "platform/controls/controles.h"

namespace commun {

void AjouterLigneCalculée(std::unique_ptr<db::Database>& base, const QString& nom, const TextBox* nbObjet,
                          const TextBox* prixCoûtant, const TextBox* prixVente)
{
    LignePanier ligne;
    ligne.Nom = nom;
    const Compte nb = LireCompte(nbObjet);
    // A count that is not a number goes as typed, so that the refusal names it.
    ligne.Nb = nb ? nombres::texteEntier(*nb) : nbObjet->Text();
    ligne.PrixCoûtant = prixCoûtant->Text();
    ligne.PrixVente = prixVente->Text();
    AjouterLignePanier(base, ligne);
}

}  // namespace commun
