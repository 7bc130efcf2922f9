#pragma once
// A database file for one action of a screen. The handler the person started opens the file; the
// handlers it runs in turn (box writes, list choices made from code) share that connection; the
// file closes when the outermost of them ends. An action thus opens each file once, however
// deeply its handlers nest, and no connection stays open between two actions:
//
//   // a member of the screen:  commun::ConnexionPartagée m_royaume;
//   commun::Connexion royaume(m_royaume, variables().CheminArtisanatRoyaume);
//   auto rs = royaume->OpenRecordset(QStringLiteral("SELECT ..."), {valeur}, db::Snapshot);
#include "platform/db/database.h"

#include <QString>

#include <memory>

namespace commun {

// The connection a screen shares between the nested handlers of one action.
struct ConnexionPartagée {
    std::unique_ptr<db::Database> base;
    int utilisateurs = 0;
};

class Connexion {
public:
    // Joins the open connection, or opens the file (db::Erreur when it cannot be opened).
    Connexion(ConnexionPartagée& place, const QString& chemin);
    // The last one out closes the file.
    ~Connexion();
    Connexion(const Connexion&) = delete;
    Connexion& operator=(const Connexion&) = delete;

    db::Database& operator*() const { return *m_place.base; }
    db::Database* operator->() const { return m_place.base.get(); }

private:
    ConnexionPartagée& m_place;
};

}  // namespace commun
