/*
 * Shares one connection by counting its users.
 */
#include "crafts/commun/connexion.h"

namespace commun {

Connexion::Connexion(ConnexionPartagée& place, const QString& chemin) : m_place(place)
{
    if (!m_place.base)
        m_place.base = db::Database::OpenDatabase(chemin);
    // Counted only after a successful open: a constructor that throws runs no destructor to count
    // back down.
    ++m_place.utilisateurs;
}

Connexion::~Connexion()
{
    if (--m_place.utilisateurs == 0)
        m_place.base.reset();
}

}  // namespace commun
