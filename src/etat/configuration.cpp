#include "etat/configuration.h"

#include "platform/controls/controles.h"
#include "platform/controls/form.h"
#include "platform/controls/imagelist.h"

namespace etat {

namespace {

template <class C>
C* contrôle(const QString& nom)
{
    return dynamic_cast<C*>(écranNommé(QStringLiteral("frm_Configuration")).contrôle(nom));
}

TextBox* boîte(const QString& nom) { return contrôle<TextBox>(nom); }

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

ImagesRéglages ImagesDesRéglages()
{
    return {contrôle<ImageList>(QStringLiteral("imglst_CraftPetit")), contrôle<ImageList>(QStringLiteral("imglst_CraftGrand")),
            contrôle<PictureBox>(QStringLiteral("pct_Logo"))};
}

}  // namespace etat
