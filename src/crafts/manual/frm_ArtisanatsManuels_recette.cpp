// The manual crafts screen: the recipe of the chosen object at the chosen degree.
#include "crafts/commun/conventions.h"
#include "crafts/manual/frm_ArtisanatsManuels.h"
#include "platform/dialogs/dialogues.h"
#include "shell/programme.h"

using namespace commun;

namespace {

// The item level at a degree: at degree 0 a stored 0, 1 or 3 is raised by 2.
int niveauObjetParDegré(int stocké, int degré)
{
    if (degré == 0 && (stocké == 0 || stocké == 1 || stocké == 3))
        return stocké + 2;
    return stocké + 5 * degré;
}

}  // namespace

void frm_ArtisanatsManuels::cbo_Degré_Click()
{
    auto base = db::Database::OpenDatabase(variables().CheminArtisanatRoyaume);
    const QString degré = cbo_Degré->Text();
    auto numéro = base->OpenRecordset(QStringLiteral("SELECT \"NuméroDegré\" FROM \"Degrés_ListeTypes\" WHERE %1 = ?")
                                          .arg(db::identifiant(ColonneDegré)),
                                      {degré}, db::Snapshot);
    if (numéro->Eof()) {
        Dialogues::courants().MsgBox(QStringLiteral("Le degré « %1 » n'existe pas pour cet objet.").arg(degré));
        return;
    }
    auto objet = base->OpenRecordset(QStringLiteral("SELECT * FROM \"Classique_ListeObjets\" WHERE \"Nom\" = ?"),
                                     {cbo_Objet->Text()}, db::Snapshot);
    if (objet->Eof())
        throw db::Erreur(QStringLiteral("L'objet « %1 » est absent de la base %2.")
                             .arg(cbo_Objet->Text(), base->chemin().section(u'/', -1)));
    NumDegré = numéro->Fields(QStringLiteral("NuméroDegré")).entier16();
    m_recette.oublier();

    const ObjetRecette recette{cbo_Objet->Text(), NumDegré, RèglePatron::Manuelle};
    for (int i = 0; i < 6; ++i)
        ChercherMatériau(txt_MatériauxBruts[i], txt_Matériaux[i], txt_PrixMatUnitaire[i], recette, *base);

    lbl_Niveau->setCaption(
        QString::number(NiveauParDegré(objet->Fields(QStringLiteral("NiveauCraft")).entier16(), NumDegré)));
    txt_Niveau->setText(
        QString::number(niveauObjetParDegré(objet->Fields(QStringLiteral("NiveauObjet")).entier16(), NumDegré)));
    txt_ObjetSupBis->setText(objet->Fields(QStringLiteral("NomObjet")).texte());
    txt_NbObjetSup->setText(objet->Fields(QStringLiteral("NbObjet")).texte());

    const QString artisanat = lbl_Artisanat->Caption();
    if (artisanat == u"Empennage" || artisanat == u"Forge") {
        const db::Valeur dps = objet->Fields(QStringLiteral("Dps"));
        if (dps.texte() == MarqueurND) {
            txt_Dps->setText(MarqueurND);
        } else {
            const auto v = dps.nombre();
            if (!v)
                throw db::Erreur(QStringLiteral("Le Dps « %1 » de l'objet « %2 » n'est pas un nombre.")
                                     .arg(dps.texte(), cbo_Objet->Text()));
            txt_Dps->setText(nombres::texteRéel(*v + 1.5 * NumDegré));
        }
        txt_Vit->setText(objet->Fields(QStringLiteral("Vit")).texte());
        txt_AF->setText(MarqueurND);
        txt_BonusSpécial->setText(objet->Fields(QStringLiteral("BonusSpécial")).texte());
    } else if (artisanat == u"Armurerie" || artisanat == u"Couture") {
        const int k = cbo_Produit->Text() == u"Tissu" ? 1 : 2;
        const Compte niveau = LireCompte(txt_Niveau);
        txt_AF->setText(niveau ? QString::number(k * int(*niveau)) : QString());
        txt_BonusSpécial->setText(objet->Fields(QStringLiteral("BonusSpécial")).texte());
        txt_Dps->setText(MarqueurND);
        txt_Vit->setText(MarqueurND);
    }
    txt_PrixRevente->setText(
        objet->Fields(QStringLiteral("PrixReventeDegré") + QString::number(NumDegré)).montant().texte());
    objet.reset();
    numéro.reset();
    base.reset();

    AfficherBadge(lbl_Niveau->Caption(), NiveauArtisanat, img_Niveau);
    CalculerPrixMatériaux();
    CalculerPrixTotaux();
    for (int i = 0; i < 6; ++i)
        AjusterSaisiePrix(txt_PrixMat[i], txt_Matériaux[i]);

    m_objetChargé = cbo_Objet->Text();
    m_degréChargé = degré;
    m_recette.charger({cbo_Objet->Text(), degré});
    // The needed object follows the degree: with a damage type chosen, its step runs again.
    if (cbo_TypeDégats->Visible() && cbo_TypeDégats->ListIndex() >= 0)
        ChoisirTypeDégats(true);
}
