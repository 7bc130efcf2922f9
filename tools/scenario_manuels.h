#pragma once
// The manual crafts screen on a weapon that needs an alchemy object: Forge, "Épées à une main",
// "Épée bâtarde durable" at "en dyr" with the damage type "de glace", so that every group of the
// screen shows. Used by the screenshots and the benchmark.
#include "crafts/manual/frm_ArtisanatsManuels.h"

inline void choisirEntrée(ComboBox* c, const QString& entrée) { c->setListIndex(c->findText(entrée)); }

inline void montrerArmeÀObjetNécessaire(frm_ArtisanatsManuels& f)
{
    for (const auto& e : f.Bar_Menus->Groups().front()->Items())
        if (e->Caption() == u"Forge")
            f.Bar_Menus_ItemClick(*e);
    choisirEntrée(f.cbo_Produit, QStringLiteral("Épées"));
    choisirEntrée(f.cbo_ProduitDétaillé, QStringLiteral("Épées à une main"));
    choisirEntrée(f.cbo_Objet, QStringLiteral("Épée bâtarde durable"));
    choisirEntrée(f.cbo_Degré, QStringLiteral("en dyr"));
    choisirEntrée(f.cbo_TypeDégats, QStringLiteral("de glace"));
}
