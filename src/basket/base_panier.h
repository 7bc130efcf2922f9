#pragma once
// The basket database, opened for one operation into a handle of its caller and closed at its
// end, the handles then set to nothing, whether the operation succeeded or not.
#include "platform/db/database.h"

#include <QString>

#include <memory>

namespace panier {

// "Nouvelle commande": the buyer of the lines not yet saved under a name, in every realm.
QString nouvelleCommande();

class BaseOuverte : public db::BaseOuverte {
public:
    // Opens the basket database (CheminPanier) into base; enreg, when given, is the record-set
    // handle that goes with it and is closed first.
    explicit BaseOuverte(std::unique_ptr<db::Database>& base, std::unique_ptr<db::Recordset>* enreg = nullptr);
};

}  // namespace panier
