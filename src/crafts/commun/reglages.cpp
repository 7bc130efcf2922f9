#include "crafts/commun/reglages.h"

#include "platform/controls/controles.h"
#include "shell/frm_Configuration.h"
#include "shell/programme.h"

namespace commun {

namespace {

TextBox* boîte(const QString& nom) { return dynamic_cast<TextBox*>(programme().Configuration().contrôle(nom)); }

}  // namespace

const QStringList& Métiers()
{
    static const QStringList métiers = {
        QStringLiteral("Armurerie"),    QStringLiteral("Couture"),    QStringLiteral("Empennage"),
        QStringLiteral("Forge"),        QStringLiteral("Alchimie"),   QStringLiteral("Arcanes"),
        QStringLiteral("Maroquinerie"), QStringLiteral("Menuiserie"), QStringLiteral("Métallurgie"),
        QStringLiteral("Tissage"),      QStringLiteral("Légendaires")};
    return métiers;
}

// The settings screen names its boxes txt_Niveau<craft>, txt_Marge<craft> and txt_Essai<craft>;
// a craft without one of them has no box of that name.
BoîtesRéglages BoîtesDuMétier(const QString& métier)
{
    BoîtesRéglages b;
    if (!Métiers().contains(métier))
        return b;
    b.métier = métier;
    b.niveau = boîte(QStringLiteral("txt_Niveau") + métier);
    b.marge = boîte(QStringLiteral("txt_Marge") + métier);
    b.essai = boîte(QStringLiteral("txt_Essai") + métier);
    return b;
}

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
