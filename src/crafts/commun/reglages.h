#pragma once
// The settings of a craft, as the settings screen holds them in its boxes: the crafter's level,
// the margin on the objects and the margin on the extra tries. One table names the boxes of
// every craft, for every screen that reads them:
//
//   const commun::BoîtesRéglages boîtes = commun::BoîtesDuMétier(QStringLiteral("Forge"));
//   m_marge = commun::LireRéglage(boîtes.marge, QStringLiteral("Marge"), boîtes.métier);
//   const auto figure = commun::avecMarge(coût, m_marge.valeur);
#include "crafts/commun/chiffres.h"

#include <QString>

class TextBox;

namespace commun {

struct BoîtesRéglages {
    QString métier;             // the craft as the side menus name it ("Forge", "Alchimie")
    TextBox* niveau = nullptr;  // txt_Niveau<craft>
    TextBox* marge = nullptr;   // txt_Marge<craft>
    TextBox* essai = nullptr;   // txt_Essai<craft>
};

// The boxes of a craft on the settings screen; all null for a name that is no craft.
BoîtesRéglages BoîtesDuMétier(const QString& métier);
// The crafts of the settings screen, in the order of its rows.
const QStringList& Métiers();

// A setting as a calculator read it: its value, or nothing with the text that was not a number.
struct Réglage {
    QString nom;    // "Marge de Forge"
    QString texte;  // the box's text when read
    Compte valeur;
};
Réglage LireRéglage(const TextBox* boîte, const QString& quoi, const QString& métier);

}  // namespace commun
