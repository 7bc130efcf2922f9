#pragma once
// The figures of the calculators: settings read from the settings screen, figures typed in the
// screens' boxes, and the arithmetic of amounts. Every reading gives a value or nothing, and
// every operation on nothing gives nothing, so that a figure that depends on a missing or
// non-numeric input is simply not computed:
//
//   const auto coût = commun::somme(commun::LireMontant(txt_PrixMat1), commun::LireMontant(txt_PrixMat2));
//   const auto total = commun::produit(coût, commun::LireCompte(txt_NbObjet));
//   commun::Écrire(txt_PrixCoûtantTotal, total);   // empties the box when there is nothing
//
// A lone "-" or "," on the way to a number reads as nothing: it is normal typing, never a
// message; the box keeps the person's text.
#include "platform/numbers/nombres.h"

#include <QString>

#include <cstdint>
#include <optional>

class TextBox;
class Image;

namespace commun {

using nombres::Montant;
using Chiffre = std::optional<Montant>;
using Compte = std::optional<int16_t>;

// A settings box of frm_Configuration (txt_Niveau<craft>, txt_Marge<craft>, txt_Essai<craft>)
// as a 16-bit whole number, halves to the even one; nothing when its text is not a number of
// that range (an unvalidated edit may hold anything).
Compte LireRéglage(const TextBox* boîte);

// A typed or computed box as an amount of the locale (rounded to four decimals), or nothing.
Chiffre LireMontant(const QString& texte);
Chiffre LireMontant(const TextBox* boîte);
// A box as a count: the 16-bit conversion (a fractional text rounds to the nearest whole
// number, halves to the even one), or nothing outside -32768..32767 or for a non-number.
Compte LireCompte(const QString& texte);
Compte LireCompte(const TextBox* boîte);

// What the person types as a batch: a count of objects is a whole number of at least 1, extra
// tries a whole number of at least 0, a typed price an amount of at least 0. Anything else
// ("-5", "-0", "0,00001", "2,5", "abc") is nothing, as a text that is not a number.
Compte LireNombreObjets(const TextBox* boîte);
Compte LireEssais(const TextBox* boîte);
Chiffre LirePrixSaisi(const TextBox* boîte);
// A whole number of the locale from `minimum` to 32767, or nothing.
Compte LireEntierAuMoins(const QString& texte, int minimum);

// The range of amounts: |x| below 10^11. A result outside it is nothing.
bool dansLaPlage(Montant m);
Chiffre somme(Chiffre a, Chiffre b);
Chiffre différence(Chiffre a, Chiffre b);
Chiffre produit(Chiffre a, Compte n);            // amount × count, exact
Chiffre produit(Chiffre a, std::optional<int64_t> n);
Chiffre produit(Chiffre a, Chiffre b);           // amount × amount, rounded to four decimals

// An amount with a margin in whole percent, as a double: a × (1 + pourcent / 100).
std::optional<double> avecMarge(Chiffre a, Compte pourcent);
std::optional<double> somme(std::optional<double> a, std::optional<double> b);
// A double rounded to an amount (four decimals, halves to the even ten-thousandth); nothing when
// there is nothing or the amount leaves the range.
Chiffre arrondi(std::optional<double> v);

// Writes the figure in the locale's plain form, or the empty text when there is nothing.
void Écrire(TextBox* boîte, Chiffre m);
void Écrire(TextBox* boîte, std::optional<double> v);  // up to 15 significant digits
QString texte(Chiffre m);
QString texte(std::optional<double> v);

// The level badge of a recipe against a crafter's level; no badge when the crafter's level is
// missing (a settings box that is not a number).
void AfficherBadge(const QString& niveau, Compte niveauArtisan, Image* badge);

}  // namespace commun
