#include "basket/ligne_panier.h"

#include "basket/base_panier.h"
#include "basket/frm_Panier.h"
#include "etat/variables.h"
#include "platform/numbers/nombres.h"
#include "platform/texte/citation.h"

namespace {

const QString kRefus = QStringLiteral(" : la ligne n'est pas ajoutée au panier.");

// An amount beyond the range could not be stored and read back exactly.
void vérifierPrix(nombres::Montant m, const QString& quoi)
{
    if (!m.valide())
        throw db::Erreur(QStringLiteral("%1 « %2 » est hors des montants acceptés (%3)")
                             .arg(quoi, m.texte(), nombres::plageDesMontants())
                         + kRefus);
}

}  // namespace

QString AcheteurCourant() { return écranPanier().cbo_Commandes->Text(); }

void AjouterLignePanier(const LignePanier& ligne)
{
    // The figures are checked before anything is opened: a line is whole or not written.
    vérifierPrix(ligne.PrixCoûtant, QStringLiteral("Le prix coûtant"));
    vérifierPrix(ligne.PrixVente, QStringLiteral("Le prix de vente"));
    const QString acheteur = AcheteurCourant();

    try {
        std::unique_ptr<db::Database> base;
        std::unique_ptr<db::Recordset> enreg;
        panier::BaseOuverte ouverte(base, &enreg);
        // An empty updatable set is enough to add a row: the basket is not read for it.
        enreg = ouverte->OpenRecordset(QStringLiteral("SELECT * FROM PanierGlobal WHERE 0"), {}, db::Dynaset);
        enreg->AddNew();
        enreg->setField(QStringLiteral("Nom"), ligne.Nom);
        enreg->setField(QStringLiteral("Nb"), nombres::texteEntier(ligne.Nb));
        enreg->setField(QStringLiteral("PrixCoûtant"), ligne.PrixCoûtant.texte());
        enreg->setField(QStringLiteral("PrixVente"), ligne.PrixVente.texte());
        enreg->setField(QStringLiteral("Royaume"), variables().RoyaumeActif);
        enreg->setField(QStringLiteral("Acheteur"), acheteur);
        enreg->Update();
    } catch (const db::Erreur& e) {
        throw e.refus(QStringLiteral("la ligne n'est pas ajoutée au panier"),
                      QStringLiteral("La ligne « %1 » n'a pas pu être ajoutée au panier.").arg(citation::courte(ligne.Nom)));
    }
}
