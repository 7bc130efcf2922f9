#include "crafts/commun/recette_chargee.h"

#include "etat/variables.h"


namespace commun {

void RecetteChargée::oublier()
{
    m_chargée = false;
    m_royaume.clear();
    m_entrées.clear();
}

void RecetteChargée::charger(const QStringList& entrées)
{
    m_chargée = true;
    m_royaume = variables().RoyaumeActif;
    m_entrées = entrées;
}

bool RecetteChargée::duRoyaumeActif() const { return m_chargée && m_royaume == variables().RoyaumeActif; }

}  // namespace commun
