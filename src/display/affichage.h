#pragma once
// The level badge that every calculator shows. (The module's other procedure, the basket's buyer
// list, is in basket/liste_commandes.h.)
#include <QString>

#include <cstdint>

class Image;
class PictureBox;

namespace Affichage {

// Shows on the picture the level badge of a recipe: the gap between the level it needs (a whole
// number as text) and the crafter's level picks one of the seven badges of the settings screen.
// A level text that is not a whole number shows no badge.
void AfficherCouleurNiveau(const QString& niveau, int16_t niveauArtisan, Image* image);
void AfficherCouleurNiveau(const QString& niveau, int16_t niveauArtisan, PictureBox* image);
// The badge number, 1 to 7, for a gap d = level needed − crafter level.
int numéroBadge(int écart);

}  // namespace Affichage
