#include "basket/base_panier.h"

#include "shell/programme.h"

namespace panier {

QString nouvelleCommande() { return QStringLiteral("Nouvelle commande"); }

BaseOuverte::BaseOuverte(std::unique_ptr<db::Database>& base, std::unique_ptr<db::Recordset>* enreg)
    : m_base(base), m_enreg(enreg)
{
    m_base = db::Database::OpenDatabase(variables().CheminPanier);
}

BaseOuverte::~BaseOuverte()
{
    // Closing a connection with a transaction still open rolls it back.
    if (m_enreg && *m_enreg) {
        (*m_enreg)->Close();
        m_enreg->reset();
    }
    if (m_base) {
        m_base->Close();
        m_base.reset();
    }
}

}  // namespace panier
