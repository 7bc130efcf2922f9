#pragma once
// The one way a calculator's line reaches the basket. The add-to-basket button hands the gate
// the screen's loaded recipe, the entries its choosers show now, the boxes the figures came
// from and the settings they used:
//
//   commun::LigneProposée ligne;
//   ligne.nom = cbo_Objet->Text() + u' ' + cbo_Degré->Text();
//   ligne.entrées = {cbo_Objet->Text(), cbo_Degré->Text()};
//   ligne.nbObjet = txt_NbObjet;
//   ligne.essais = txt_NbEssais;
//   ligne.prixSaisis = {{txt_PrixMat[2], QStringLiteral("Le prix de la ligne « Bois »")}};
//   ligne.réglages = {m_réglages.marge, m_réglages.essai};
//   ligne.prixCoûtant = txt_PrixCoûtantTotal;
//   ligne.prixVente = txt_PrixVente;
//   commun::AjouterAuPanier(m_recette, ligne, QStringLiteral("Aucun objet sélectionné."));
//
// The gate says, in this order: the screen's own "nothing selected" message when the choosers
// do not show the loaded recipe; that the recipe was loaded in another realm; which typed box
// holds what is not a count of at least 1, tries of at least 0 or a price of at least 0 (its
// text quoted); which setting is not a number when a figure needs it; that a figure left the
// range of amounts. Each refusal is one message and writes nothing.
#include "crafts/commun/recette_chargee.h"
#include "crafts/commun/reglages.h"

#include <QString>
#include <QStringList>

#include <vector>

class TextBox;

namespace commun {

// A box the person types a price into, and how a message names it ("Le prix de la ligne « Cuir »").
struct Saisie {
    const TextBox* boîte;
    QString nom;
};

struct LigneProposée {
    QString nom;
    QStringList entrées;
    const TextBox* nbObjet = nullptr;
    const TextBox* essais = nullptr;  // none on screens without extra tries
    std::vector<Saisie> prixSaisis;
    std::vector<Réglage> réglages;
    const TextBox* prixCoûtant = nullptr;
    const TextBox* prixVente = nullptr;
};

// Checks the line against the recipe and writes it, or tells the person why not. True when the
// line was written.
bool AjouterAuPanier(const RecetteChargée& recette, const LigneProposée& ligne, const QString& aucun);

}  // namespace commun
