#include "basket/liste_commandes.h"

#include "basket/base_panier.h"
#include "basket/frm_Panier.h"
#include "etat/variables.h"

#include <QStringList>

namespace Affichage {

void RemplirListeCommandes()
{
    Variables& v = variables();
    ComboBox* liste = écranPanier().cbo_Commandes;
    const QString nouvelle = panier::nouvelleCommande();
    // The buyers are read before the chooser is emptied: when the basket cannot be read, the
    // chooser keeps its entries and its text, the buyer of the next lines added.
    QStringList acheteurs;
    bool trouvée = false;
    {
        panier::BaseOuverte base(v.BaseSecondaire, &v.EnregSecondaire);
        v.EnregSecondaire = base->OpenRecordset(QStringLiteral("SELECT DISTINCT Acheteur FROM PanierGlobal ORDER BY Acheteur"),
                                                {}, db::Snapshot);
        for (v.EnregSecondaire->MoveFirst(); !v.EnregSecondaire->Eof(); v.EnregSecondaire->MoveNext()) {
            acheteurs << v.EnregSecondaire->Fields(QStringLiteral("Acheteur")).texte();
            trouvée = trouvée || acheteurs.back() == nouvelle;
        }
    }
    if (!trouvée)
        acheteurs << nouvelle;
    liste->Clear();
    liste->AddItems(acheteurs);
    liste->setText(nouvelle);
}

}  // namespace Affichage
