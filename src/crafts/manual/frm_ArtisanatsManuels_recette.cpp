// The manual crafts screen: the recipe of the chosen object at the chosen degree.
#include "crafts/commun/conventions.h"
#include "crafts/commun/lecture_recette.h"
#include "crafts/manual/frm_ArtisanatsManuels.h"
#include "etat/variables.h"
#include "platform/dialogs/dialogues.h"

using namespace commun;

namespace {

// The item level at a degree: at degree 0 a stored 0, 1 or 3 is raised by 2.
int niveauObjetParDegré(int stocké, int degré)
{
    // A stored 3 at degree 0 gives 5, while a stored 2 at the same degree stays 2.
    if (degré == 0 && (stocké == 0 || stocké == 1 || stocké == 3))
        return stocké + 2;
    // The raise is not carried to higher degrees: a stored 3 at degree 1 gives 3 + 5 = 8, counted
    // from the stored value and not from the 5 shown at degree 0.
    return stocké + 5 * degré;
}

}  // namespace

void frm_ArtisanatsManuels::cbo_Degré_Click()
{
    const QString degré = cbo_Degré->Text();
    const QString nomObjet = cbo_Objet->Text();
    {
        Connexion base(m_royaume, variables().CheminArtisanatRoyaume);
        auto numéro = base->OpenRecordset(QStringLiteral("SELECT \"NuméroDegré\" FROM \"Degrés_ListeTypes\" WHERE %1 = ?")
                                              .arg(db::identifiant(ColonneDegré)),
                                          {degré}, db::Snapshot);
        if (numéro->Eof()) {
            Dialogues::courants().MsgBox(QStringLiteral("Le degré « %1 » n'existe pas pour cet objet.").arg(degré));
            return;
        }
        auto objet = base->OpenRecordset(QStringLiteral("SELECT * FROM \"Classique_ListeObjets\" WHERE \"Nom\" = ?"),
                                         {nomObjet}, db::Snapshot);
        if (objet->Eof())
            throw AbsentDeLaBase(QStringLiteral("L'objet « %1 » est absent").arg(nomObjet), *base);
        const LectureRecette r(*objet);
        NumDegré = numéro->Fields(QStringLiteral("NuméroDegré")).entier16();
        m_recette.oublier();

        const ObjetRecette recette{nomObjet, NumDegré, RèglePatron::Manuelle};
        for (const LigneMatériau& l : m_lignes)
            ChercherMatériau(l.type, l.nom, l.prixUnitaire, recette, *base);

        lbl_Niveau->setCaption(
            QString::number(NiveauParDegré(objet->Fields(QStringLiteral("NiveauCraft")).entier16(), NumDegré)));
        txt_Niveau->setText(
            QString::number(niveauObjetParDegré(objet->Fields(QStringLiteral("NiveauObjet")).entier16(), NumDegré)));
        txt_ObjetSupBis->setText(r.nom(QStringLiteral("NomObjet")));
        txt_NbObjetSup->setText(r.quantité(QStringLiteral("NbObjet")));

        const QString artisanat = lbl_Artisanat->Caption();
        if (artisanat == u"Empennage" || artisanat == u"Forge") {
            const db::Valeur dps = objet->Fields(QStringLiteral("Dps"));
            if (dps.texte() == MarqueurND) {
                txt_Dps->setText(MarqueurND);
            } else {
                const auto v = dps.nombre();
                if (!v)
                    throw db::Erreur(QStringLiteral("Le Dps « %1 » de l'objet « %2 » n'est pas un nombre.")
                                         .arg(dps.texte(), nomObjet));
                txt_Dps->setText(nombres::texteRéel(*v + 1.5 * NumDegré));
            }
            txt_Vit->setText(r.texte(QStringLiteral("Vit")));
            txt_AF->setText(MarqueurND);
            txt_BonusSpécial->setText(r.texte(QStringLiteral("BonusSpécial")));
        } else if (artisanat == u"Armurerie" || artisanat == u"Couture") {
            const int k = cbo_Produit->Text() == u"Tissu" ? 1 : 2;
            const Compte niveau = LireCompte(txt_Niveau);
            txt_AF->setText(niveau ? QString::number(k * int(*niveau)) : QString());
            txt_BonusSpécial->setText(r.texte(QStringLiteral("BonusSpécial")));
            txt_Dps->setText(MarqueurND);
            txt_Vit->setText(MarqueurND);
        }
        txt_PrixRevente->setText(r.prix(QStringLiteral("PrixReventeDegré") + QString::number(NumDegré)));
    }

    AfficherBadge(lbl_Niveau->Caption(), NiveauArtisanat, img_Niveau);
    CalculerPrixMatériaux();
    CalculerPrixTotaux();
    for (const LigneMatériau& l : m_lignes)
        AjusterSaisiePrix(l.prix, l.nom);

    m_recette.charger({nomObjet, degré, QString()});
    // The needed object follows the degree: with a damage type chosen, its step runs again.
    if (cbo_TypeDégats->Visible() && cbo_TypeDégats->ListIndex() >= 0)
        ChoisirTypeDégats(true);
}

QString frm_ArtisanatsManuels::objetChargé() const { return m_recette.chargée() ? m_recette.entrées().value(0) : QString(); }
QString frm_ArtisanatsManuels::degréChargé() const { return m_recette.chargée() ? m_recette.entrées().value(1) : QString(); }
QString frm_ArtisanatsManuels::typeChargé() const { return m_recette.chargée() ? m_recette.entrées().value(2) : QString(); }

void frm_ArtisanatsManuels::ChargerType(const QString& type)
{
    if (m_recette.chargée())
        m_recette.charger({objetChargé(), degréChargé(), type});
}
