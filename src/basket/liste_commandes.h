#pragma once
// The buyer list of the basket screen, shared by start-up and the basket screen itself.

namespace Affichage {

// Refills the basket screen's order chooser with the buyers of the whole basket and sets its text
// to "Nouvelle commande".
void RemplirListeCommandes();

}  // namespace Affichage
