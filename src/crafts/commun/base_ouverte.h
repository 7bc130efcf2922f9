#pragma once
// A game database opened for one procedure of a screen, into the handle the procedure names (a
// member of the screen, or the program-wide BaseGlobale), and closed at the end of the scope
// with its record set, both handles set to nothing again, whether the procedure succeeded or
// not:
//
//   {
//       commun::BaseOuverte base(variables().BaseGlobale, variables().CheminArtisanatRoyaume,
//                                &variables().EnregGlobal);
//       variables().EnregGlobal = base->OpenRecordset(sql, {nom}, db::Snapshot);
//       ...
//   }
// Opening a file that is missing throws db::Erreur naming it.
#include "platform/db/database.h"

#include <QString>

#include <memory>

namespace commun {

class BaseOuverte {
public:
    BaseOuverte(std::unique_ptr<db::Database>& base, const QString& chemin,
                std::unique_ptr<db::Recordset>* enreg = nullptr);
    ~BaseOuverte();
    BaseOuverte(const BaseOuverte&) = delete;
    BaseOuverte& operator=(const BaseOuverte&) = delete;

    db::Database* operator->() const { return m_base.get(); }
    db::Database& operator*() const { return *m_base; }

    // Closes the record set now (the database stays open).
    void fermerEnreg();

private:
    std::unique_ptr<db::Database>& m_base;
    std::unique_ptr<db::Recordset>* m_enreg;
};

}  // namespace commun
