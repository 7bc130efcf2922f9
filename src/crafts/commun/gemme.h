#pragma once
// The first three rows of a spellcraft gem made at a finish degree, the same on the magic crafts
// screen and on the legendary weapons screen (whose gem is made at degree 9):
//   row 1: the dust of that degree (the first Matériaux_Arcanes row of that Degré), quantity 1;
//   row 2: the recipe's second material, quantity degree × CoefQté2 + 1;
//   row 3: the recipe's third material, quantity degree + 1.
//
//   const auto q = commun::QuantitésGemme(9, coefQté2);          // 1, 9 × coef + 1, 10
//   const commun::MatériauGemme poussière = commun::PoussièreDuDegré(9, *base);
#include "platform/db/database.h"
#include "platform/numbers/nombres.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace commun {

// The quantities of rows 1 to 3; nothing when one leaves the 16-bit range.
std::optional<std::array<int16_t, 3>> QuantitésGemme(int numDegré, int coefQté2);

struct MatériauGemme {
    QString nom;
    nombres::Montant prix;
};

// The dust of a degree, read on the realm database the caller has open; throws db::Erreur
// naming the degree when there is none.
MatériauGemme PoussièreDuDegré(int numDegré, db::Database& royaume);

}  // namespace commun
