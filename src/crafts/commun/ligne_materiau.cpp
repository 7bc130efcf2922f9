#include "crafts/commun/ligne_materiau.h"

#include "crafts/commun/conventions.h"
#include "platform/controls/controles.h"

namespace commun {

void LigneMatériau::montrer(bool visible) const { Montrer({nom, quantité, x, égal, prix}, visible); }

void LigneMatériau::montrerSelonType() const { montrer(type->Text() != CodeSansMatériau); }

void LigneMatériau::montrerSelonNom() const { montrer(nom->Text() != MarqueurAucun); }

void LigneMatériau::écrire(const Matériau& m) const
{
    nom->setText(m.nom);
    quantité->setText(m.quantité);
    prixUnitaire->setText(m.prixUnitaire);
}

Chiffre LigneMatériau::prixCalculé() const { return produit(LireMontant(prixUnitaire), LireCompte(quantité)); }

void LigneMatériau::calculerPrix() const { Écrire(prix, prixCalculé()); }

void LigneMatériau::remplir(const QString& texte) const
{
    for (TextBox* b : {nom, quantité, prixUnitaire, prix})
        b->setText(texte);
}

void ViderLignes(std::span<const LigneMatériau> lignes)
{
    for (const LigneMatériau& l : lignes)
        l.nom->setText(TexteNeutre::Nom);
    for (const LigneMatériau& l : lignes)
        if (l.type)
            l.type->setText(TexteNeutre::Nom);
    for (const LigneMatériau& l : lignes)
        l.quantité->setText(TexteNeutre::Nombre);
    for (const LigneMatériau& l : lignes)
        l.prixUnitaire->setText(TexteNeutre::Nombre);
    for (const LigneMatériau& l : lignes)
        l.prix->setText(TexteNeutre::Nombre);
}

Chiffre SommeDesPrix(std::span<const LigneMatériau> lignes)
{
    Chiffre total = Montant();
    for (const LigneMatériau& l : lignes)
        total = somme(total, LirePrixSaisi(l.prix));
    return total;
}

}  // namespace commun
