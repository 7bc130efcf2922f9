// Saddlery: the kind filter, the object choice, the rows hidden by "(aucun)", the object's
// picture, the cost and sale prices of the count typed, and the basket line.
#include "crafts/secondary/frm_ArtisanatsSecondaires.h"

#include "crafts/commun/porte_panier.h"
#include "crafts/commun/conventions.h"
#include "crafts/commun/filtre.h"
#include "crafts/commun/images_objets.h"
#include "platform/dialogs/dialogues.h"
#include "shell/programme.h"

using namespace commun;

namespace {

// The four material rows of R_SellerieObjets: four copies of the material table.
const QString kTableMatériau[4] = {QStringLiteral("Matériaux_Classique"), QStringLiteral("Matériaux_Classique_1"),
                                   QStringLiteral("Matériaux_Classique_2"), QStringLiteral("Matériaux_Classique_3")};

}  // namespace

void frm_ArtisanatsSecondaires::ChoisirTriSellerie()
{
    const db::BaseOuverte base(m_royaume, variables().CheminArtisanatRoyaume);
    const QString sql = QStringLiteral("SELECT DISTINCT \"Sellerie_ListeObjets.Nom\" FROM \"R_SellerieObjets\" "
                                       "WHERE \"Artisanat_Liste.Nom\" = ? AND %1(\"Sellerie_ListeObjets.Nom\", ?)")
                            .arg(FonctionContient);
    const QVariantList paramètres{lbl_Artisanat->Caption(), cbo_Degré->Text()};
    cbo_ObjetSecondaire->Clear();
    AjouterNoms(cbo_ObjetSecondaire, *base, sql, paramètres);
}

void frm_ArtisanatsSecondaires::ChoisirObjetSellerie()
{
    RéinitialiserChamps();
    {
        const db::BaseOuverte base(m_royaume, variables().CheminArtisanatRoyaume);
        auto rs = base->OpenRecordset(
            QStringLiteral("SELECT * FROM \"R_SellerieObjets\" WHERE \"Sellerie_ListeObjets.Nom\" = ?"),
            {cbo_ObjetSecondaire->Text()}, db::Snapshot);
        if (rs->Eof()) {
            // An object of the former realm's list that this realm lacks: the figures stay neutral.
            lbl_Niveau->setCaption(QString());
            img_Niveau->setPicture(QPixmap());
            throw ObjetAbsent(cbo_ObjetSecondaire->Text(), *base);
        }
        txt_Icône->setText(rs->Fields(QStringLiteral("Icône")).texte());
        txt_Image->setText(rs->Fields(QStringLiteral("Image")).texte());
        txt_PrixRevente->setText(rs->Fields(QStringLiteral("PrixRevente")).montant().texte());
        lbl_Niveau->setCaption(rs->Fields(QStringLiteral("NiveauCraft")).texte());
        // Names first (rows 3 and 4 run their handlers), then unit prices, then quantities.
        for (int i = 0; i < 4; ++i)
            m_lignes[i].nom->setText(rs->Fields(kTableMatériau[i] + QStringLiteral(".Nom")).texte());
        for (int i = 0; i < 4; ++i)
            m_lignes[i].prixUnitaire->setText(rs->Fields(kTableMatériau[i] + QStringLiteral(".Prix")).montant().texte());
        for (int i = 0; i < 4; ++i)
            m_lignes[i].quantité->setText(rs->Fields(QStringLiteral("Qté%1").arg(i + 1)).texte());
    }

    AfficherBadge(lbl_Niveau->Caption(), NiveauArtisanat, img_Niveau);
    CalculerPrixSellerie();
    m_recette.charger({cbo_ObjetSecondaire->Text()});
}

void frm_ArtisanatsSecondaires::MontrerLigneSelonNom(int ligne)
{
    if (modeRecyclage())
        m_lignes[ligne].montrer(true);
    else
        m_lignes[ligne].montrerSelonNom();
}

void frm_ArtisanatsSecondaires::txt_Image_Change() { AfficherImageObjet(img_Objet, txt_Image->Text()); }

void frm_ArtisanatsSecondaires::CalculerPrixSellerie()
{
    // Rows 3 and 4 count when shown: their own flag, whatever the screen's state.
    for (std::size_t i = 0; i < m_lignes.size(); ++i) {
        if (i >= 2 && !m_lignes[i].nom->Visible())
            m_lignes[i].prix->setText(TexteNeutre::Nombre);
        else
            m_lignes[i].calculerPrix();
    }
    Écrire(txt_PrixCoûtant, SommeDesPrix(m_lignes));
    Écrire(txt_SelleriePrixCoûtant, produit(LireMontant(txt_PrixCoûtant), LireNombreObjets(txt_SellerieNbObjets)));
    Écrire(txt_SelleriePrixVente, avecMarge(LireMontant(txt_SelleriePrixCoûtant), MargeArtisanat));
}

void frm_ArtisanatsSecondaires::txt_SellerieNbObjets_Change()
{
    if (txt_SellerieNbObjets->Text().isEmpty())
        txt_SellerieNbObjets->setText(TexteNeutre::Compte);
    CalculerPrixSellerie();
}

void frm_ArtisanatsSecondaires::cmd_AjouterPanier_Click()
{
    LigneProposée ligne;
    ligne.nom = cbo_ObjetSecondaire->Text();
    ligne.entrées = {ligne.nom};
    ligne.nbObjet = txt_SellerieNbObjets;
    ligne.réglages = {m_marge};
    ligne.prixCoûtant = txt_SelleriePrixCoûtant;
    ligne.prixVente = txt_SelleriePrixVente;
    AjouterAuPanier(m_recette, ligne, QStringLiteral("Aucun objet sélectionné."));
}
