#pragma once
// Pictures of the objects of the game databases (see objets.cpp).
#include "ecriture.h"

#include <QImage>
#include <QString>

namespace tavrel::images {

// The drawing of one kind of object ("épée", "potion", "sacoche"...; anything else gives the
// placeholder of a missing picture) at `taille` × `taille`.
QImage imageObjet(const QString& sorte, int taille);

// Writes every picture of `liste` (lines "<path under Objets/>\t<kind>"); an error text, or
// empty when the list was read.
QString imagesObjets(Production& production, const QString& liste);

}  // namespace tavrel::images
