#include "basket/ligne_panier.h"

#include "basket/base_panier.h"
#include "basket/frm_Panier.h"
#include "platform/numbers/nombres.h"
#include "platform/texte/citation.h"
#include "shell/programme.h"

namespace {

const QString kRefus = QStringLiteral(" : la ligne n'est pas ajoutée au panier.");

void vérifierPrix(const QString& texte, const QString& quoi)
{
    if (nombres::Montant::depuisTexte(texte))
        return;
    // A number beyond the range could not be stored and read back exactly.
    if (nombres::réel(texte))
        throw db::Erreur(QStringLiteral("%1 « %2 » est hors des montants acceptés (%3)").arg(quoi, texte, nombres::plageDesMontants())
                         + kRefus);
    throw db::Erreur(QStringLiteral("%1 « %2 » n'est pas un prix").arg(quoi, texte) + kRefus);
}

}  // namespace

QString AcheteurCourant() { return programme().Panier().cbo_Commandes->Text(); }

void AjouterLignePanier(std::unique_ptr<db::Database>& base, const LignePanier& ligne)
{
    // The figures are checked before anything is opened: a line is whole or not written.
    if (!nombres::entier16(ligne.Nb))
        throw db::Erreur(QStringLiteral("Le nombre d'objets « %1 » n'est pas un nombre entier de -32768 à 32767")
                             .arg(ligne.Nb)
                         + kRefus);
    vérifierPrix(ligne.PrixCoûtant, QStringLiteral("Le prix coûtant"));
    vérifierPrix(ligne.PrixVente, QStringLiteral("Le prix de vente"));
    const QString acheteur = AcheteurCourant();

    try {
        std::unique_ptr<db::Recordset> enreg;
        panier::BaseOuverte ouverte(base, &enreg);
        // An empty updatable set is enough to add a row: the basket is not read for it.
        enreg = ouverte->OpenRecordset(QStringLiteral("SELECT * FROM PanierGlobal WHERE 0"), {}, db::Dynaset);
        enreg->AddNew();
        enreg->setField(QStringLiteral("Nom"), ligne.Nom);
        enreg->setField(QStringLiteral("Nb"), ligne.Nb);
        enreg->setField(QStringLiteral("PrixCoûtant"), ligne.PrixCoûtant);
        enreg->setField(QStringLiteral("PrixVente"), ligne.PrixVente);
        enreg->setField(QStringLiteral("Royaume"), variables().RoyaumeActif);
        enreg->setField(QStringLiteral("Acheteur"), acheteur);
        enreg->Update();
    } catch (const db::Erreur& e) {
        throw e.refus(QStringLiteral("la ligne n'est pas ajoutée au panier"),
                      QStringLiteral("La ligne « %1 » n'a pas pu être ajoutée au panier.").arg(citation::courte(ligne.Nom)));
    }
}
