#include "basket/frm_Panier.h"
#include "display/affichage.h"
#include "shell/programme.h"

namespace Affichage {

void RemplirListeCommandes()
{
    const QString nouvelle = QStringLiteral("Nouvelle commande");
    Variables& v = variables();
    ComboBox* liste = programme().Panier().cbo_Commandes;
    liste->Clear();
    v.BaseSecondaire = db::Database::OpenDatabase(v.CheminPanier);
    v.EnregSecondaire = v.BaseSecondaire->OpenRecordset(
        QStringLiteral("SELECT DISTINCT Acheteur FROM PanierGlobal ORDER BY Acheteur"), {}, db::Snapshot);
    bool trouvée = false;
    for (v.EnregSecondaire->MoveFirst(); !v.EnregSecondaire->Eof(); v.EnregSecondaire->MoveNext()) {
        const QString acheteur = v.EnregSecondaire->Fields(QStringLiteral("Acheteur")).texte();
        liste->AddItem(acheteur);
        trouvée = trouvée || acheteur == nouvelle;
    }
    if (!trouvée)
        liste->AddItem(nouvelle);
    liste->setText(nouvelle);
    v.EnregSecondaire->Close();
    v.EnregSecondaire.reset();
    v.BaseSecondaire->Close();
    v.BaseSecondaire.reset();
}

}  // namespace Affichage
