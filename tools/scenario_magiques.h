#pragma once
// The magic crafts screen with a recipe loaded on each panel, so that every group shows. On the
// alchemy panel, an item effect chosen by an effect word, with its characteristics and a needed
// object; on the spellcraft panel, a gem with its extra materials and a needed gem, failed tries
// and a quantity. Used by the screenshots and the benchmark.
#include "crafts/magic/frm_ArtisanatsMagiques.h"
#include "scenario_manuels.h"

inline void montrerPanneau(frm_ArtisanatsMagiques& f, const QString& artisanat)
{
    f.Bar_Menus_ItemClick(*f.Bar_Menus->élément(artisanat));
}

inline void montrerEffetÀObjetNécessaire(frm_ArtisanatsMagiques& f)
{
    montrerPanneau(f, QStringLiteral("Alchimie"));
    choisirEntrée(f.cbo_Produit, QStringLiteral("Effets à déclenchement"));
    choisirEntrée(f.cbo_ProduitDétaillé, QStringLiteral("Effets d'arme"));
    choisirEntrée(f.cbo_Type, QStringLiteral("feu"));
    choisirEntrée(f.cbo_Objet, QStringLiteral("Réactif de feu d'arme d'arcanium"));
}

inline void montrerGemmeÀGemmeNécessaire(frm_ArtisanatsMagiques& f)
{
    montrerPanneau(f, QStringLiteral("Arcanes"));
    choisirEntrée(f.cbo_TypeGemmes, QStringLiteral("Joyaux d'essence"));
    choisirEntrée(f.cbo_SousTypeGemmes, QStringLiteral("Eclatant"));
    choisirEntrée(f.cbo_DegréGemmes, QStringLiteral("poli"));
}
