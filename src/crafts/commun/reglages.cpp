#include "crafts/commun/reglages.h"

#include "platform/controls/controles.h"

namespace commun {

Réglage LireRéglage(const TextBox* boîte, const QString& quoi, const QString& métier)
{
    Réglage r;
    r.nom = quoi + QStringLiteral(" (") + métier + u')';
    if (!boîte)
        return r;
    r.texte = boîte->Text();
    r.valeur = LireRéglage(boîte);
    return r;
}

}  // namespace commun
