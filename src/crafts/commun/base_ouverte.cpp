/*
 * Lets go of the caller's record set, when one was given, before the database it was read from is
 * replaced or closed.
 */
#include "crafts/commun/base_ouverte.h"

namespace commun {

BaseOuverte::BaseOuverte(std::unique_ptr<db::Database>& base, const QString& chemin,
                         std::unique_ptr<db::Recordset>* enreg)
    : m_base(base), m_enreg(enreg)
{
    fermerEnreg();
    m_base = db::Database::OpenDatabase(chemin);
}

BaseOuverte::~BaseOuverte()
{
    fermerEnreg();
    if (m_base) {
        m_base->Close();
        m_base.reset();
    }
}

void BaseOuverte::fermerEnreg()
{
    if (m_enreg && *m_enreg) {
        (*m_enreg)->Close();
        m_enreg->reset();
    }
}

}  // namespace commun
