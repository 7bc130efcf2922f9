#include "crafts/commun/porte_panier.h"

#include "basket/ligne_panier.h"
#include "crafts/commun/chiffres.h"
#include "etat/variables.h"
#include "platform/controls/controles.h"
#include "platform/dialogs/dialogues.h"
#include "platform/texte/citation.h"

namespace commun {

namespace {

const QString kRefus = QStringLiteral(" : la ligne n'est pas ajoutée au panier.");

void refuser(const QString& pourquoi) { Dialogues::courants().MsgBox(pourquoi + kRefus); }

// A result box as an amount; a sale price may be written in exponent form ("5E-05").
Chiffre montantAffiché(const TextBox* b)
{
    if (const Chiffre m = LireMontant(b))
        return m;
    const std::optional<double> v = nombres::réel(b->Text());
    return v ? arrondi(v) : std::nullopt;
}

QString cité(const TextBox* b) { return QStringLiteral("« ") + citation::courte(b->Text()) + QStringLiteral(" »"); }

// Why a result box holds no usable amount, once every box and setting it came from is usable:
// its figure left the range of amounts, or went below 0.
QString pourquoiRésultat(const TextBox* b, const QString& quoi)
{
    const Chiffre m = montantAffiché(b);
    if (m && *m < Montant())
        return QStringLiteral("%1 %2 est inférieur à 0").arg(quoi, cité(b));
    if (b->Text().isEmpty() || nombres::réel(b->Text()))
        return QStringLiteral("%1 sort des montants acceptés (%2)").arg(quoi, nombres::plageDesMontants());
    return QStringLiteral("%1 %2 n'est pas un prix").arg(quoi, cité(b));
}

}  // namespace

bool AjouterAuPanier(const RecetteChargée& recette, const LigneProposée& ligne, const QString& aucun)
{
    if (!recette.montrée(ligne.entrées)) {
        Dialogues::courants().MsgBox(aucun);
        return false;
    }
    if (!recette.duRoyaumeActif()) {
        refuser(QStringLiteral("La recette affichée a été choisie pour %1 et le royaume choisi est %2")
                    .arg(recette.royaume(), variables().RoyaumeActif));
        return false;
    }
    const Compte nb = LireNombreObjets(ligne.nbObjet);
    if (!nb) {
        refuser(QStringLiteral("Le nombre d'objets %1 n'est pas un nombre entier d'au moins 1").arg(cité(ligne.nbObjet)));
        return false;
    }
    if (ligne.essais && !LireEssais(ligne.essais)) {
        refuser(QStringLiteral("Le nombre d'essais %1 n'est pas un nombre entier d'au moins 0").arg(cité(ligne.essais)));
        return false;
    }
    for (const Saisie& s : ligne.prixSaisis)
        if (s.boîte->Visible() && !LirePrixSaisi(s.boîte)) {
            refuser(QStringLiteral("%1 %2 n'est pas un montant d'au moins 0").arg(s.nom, cité(s.boîte)));
            return false;
        }
    const Chiffre coût = montantAffiché(ligne.prixCoûtant);
    const Chiffre vente = montantAffiché(ligne.prixVente);
    const bool coûtUtilisable = coût && *coût >= Montant();
    const bool venteUtilisable = vente && *vente >= Montant();
    if (!coûtUtilisable || !venteUtilisable) {
        for (const Réglage& r : ligne.réglages)
            if (!r.valeur) {
                refuser(QStringLiteral("Le réglage « %1 » de l'écran des réglages « %2 » n'est pas un nombre entier")
                            .arg(r.nom, citation::courte(r.texte)));
                return false;
            }
        refuser(!coûtUtilisable ? pourquoiRésultat(ligne.prixCoûtant, QStringLiteral("Le prix coûtant"))
                                : pourquoiRésultat(ligne.prixVente, QStringLiteral("Le prix de vente")));
        return false;
    }
    LignePanier l;
    l.Nom = ligne.nom;
    l.Nb = *nb;
    l.PrixCoûtant = *coût;
    l.PrixVente = *vente;
    AjouterLignePanier(l);
    return true;
}

}  // namespace commun
