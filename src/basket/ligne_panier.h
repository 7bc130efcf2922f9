#pragma once
// Adding a line to the basket: the last step of every calculator's add-to-basket button, after
// the calculators' gate has checked the line. The line gets the current realm and the buyer
// chosen on the basket screen.
#include "platform/db/database.h"
#include "platform/numbers/nombres.h"

#include <QString>

#include <cstdint>

// One line of an order.
struct LignePanier {
    QString Nom;
    int16_t Nb = 1;                // number of objects
    nombres::Montant PrixCoûtant;  // cost price of the whole line
    nombres::Montant PrixVente;    // sale price of the whole line
};

// The buyer of a line added now: the text of the basket screen's order chooser (loads that
// screen when it is not loaded yet).
QString AcheteurCourant();

// Writes the line into PanierGlobal, the basket database opened for it alone. An amount outside
// the range of amounts gives a French message (db::Erreur) and writes nothing.
void AjouterLignePanier(const LignePanier& ligne);
