#pragma once
// The settings of a craft as a calculator reads them: the crafter's level, the margin on the
// objects and the margin on the extra tries, from the boxes where the settings are kept while
// the program runs (etat/configuration.h):
//
//   const commun::BoîtesRéglages boîtes = commun::BoîtesDuMétier(QStringLiteral("Forge"));
//   m_marge = commun::LireRéglage(boîtes.marge, QStringLiteral("Marge"), boîtes.métier);
//   const auto figure = commun::avecMarge(coût, m_marge.valeur);
#include "crafts/commun/chiffres.h"
#include "etat/configuration.h"

#include <QString>

class TextBox;

namespace commun {

using etat::BoîtesDuMétier;
using etat::BoîtesRéglages;
using etat::Métiers;

// A setting as a calculator read it: its value, or nothing with the text that was not a number.
struct Réglage {
    QString nom;    // "Marge de Forge"
    QString texte;  // the box's text when read
    Compte valeur;
};
Réglage LireRéglage(const TextBox* boîte, const QString& quoi, const QString& métier);

}  // namespace commun
