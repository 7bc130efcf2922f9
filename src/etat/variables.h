#pragma once
// The program-wide variables: the realm in force, the paths of the databases and picture folders,
// and the connections and record sets that the screens share. The running program holds them and
// names them here when it starts; every layer above reads them through variables().
#include "platform/db/database.h"

#include <QString>

#include <memory>

// Program-wide state shared by the screens.
struct Variables {
    QString RoyaumeActif;
    QString DossierSkin;
    QString DossierImages;
    QString DossierStatut;
    QString CheminArtisanatRoyaume;
    QString CheminConfig;
    QString CheminBaseSkin;
    QString CheminPanier;
    QString CheminArtisanatAlchimie;
    std::unique_ptr<db::Database> BaseGlobale;
    std::unique_ptr<db::Recordset> EnregGlobal;
    QString RequêteGlobale;
    std::unique_ptr<db::Database> BaseSecondaire;
    std::unique_ptr<db::Recordset> EnregSecondaire;
};

// The variables of the running program; throws std::logic_error when no program runs.
Variables& variables();

namespace etat {
// The running program's variables, or none when it ends.
void définirVariables(Variables* v);
}  // namespace etat
