#pragma once
// Adding a line to the basket: the last step of every calculator's add-to-basket button. The
// calculator checks its own guard and builds the four texts from its boxes; the line gets the
// current realm and the buyer chosen on the basket screen.
#include "platform/db/database.h"

#include <QString>

#include <memory>

// One line of an order, as the calculator's boxes show it (plain numbers of the locale).
struct LignePanier {
    QString Nom;
    QString Nb;           // number of objects, a 16-bit whole number
    QString PrixCoûtant;  // cost price of the whole line
    QString PrixVente;    // sale price of the whole line
};

// The buyer of a line added now: the text of the basket screen's order chooser (loads that
// screen when it is not loaded yet).
QString AcheteurCourant();

// Writes the line into PanierGlobal through the calculator's own handle (BaseGlobale,
// BaseSecondaire or a member of its screen), which is opened on the basket database and is
// nothing again at the end. A count or a price that is not a number gives a French message
// (db::Erreur) and writes nothing.
void AjouterLignePanier(std::unique_ptr<db::Database>& base, const LignePanier& ligne);
