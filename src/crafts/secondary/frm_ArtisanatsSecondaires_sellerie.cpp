// Saddlery: the kind filter, the object choice, the rows hidden by "(aucun)", the object's
// picture, the cost and sale prices of the count typed, and the basket line.
#include "crafts/secondary/frm_ArtisanatsSecondaires.h"

#include "crafts/commun/porte_panier.h"
#include "crafts/commun/conventions.h"
#include "crafts/commun/filtre.h"
#include "crafts/commun/images_objets.h"
#include "crafts/commun/lecture_recette.h"
#include "etat/variables.h"
#include "platform/dialogs/dialogues.h"

using namespace commun;

namespace {

// The four material rows of R_SellerieObjets: four copies of the material table.
const QString kTableMatériau[4] = {QStringLiteral("Matériaux_Classique"), QStringLiteral("Matériaux_Classique_1"),
                                   QStringLiteral("Matériaux_Classique_2"), QStringLiteral("Matériaux_Classique_3")};

// One R_SellerieObjets row, read whole before anything is written on the screen.
struct ObjetSellerie {
    QString icône, image, prixRevente, niveau;
    std::array<Matériau, 4> matériaux;
};

ObjetSellerie lireObjetSellerie(const db::Recordset& rs)
{
    const LectureRecette r(rs);
    ObjetSellerie o;
    o.icône = r.icône(QStringLiteral("Icône"));
    o.image = r.icône(QStringLiteral("Image"));
    o.prixRevente = r.prix(QStringLiteral("PrixRevente"));
    o.niveau = r.niveau(QStringLiteral("NiveauCraft"));
    for (int i = 0; i < 4; ++i)
        o.matériaux[i] = r.matériau(kTableMatériau[i], QStringLiteral("Qté%1").arg(i + 1));
    return o;
}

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
    ObjetSellerie objet;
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
        objet = lireObjetSellerie(*rs);
    }
    txt_Icône->setText(objet.icône);
    txt_Image->setText(objet.image);
    txt_PrixRevente->setText(objet.prixRevente);
    lbl_Niveau->setCaption(objet.niveau);
    // Names first (rows 3 and 4 run their handlers), then unit prices, then quantities.
    for (int i = 0; i < 4; ++i)
        m_lignes[i].nom->setText(objet.matériaux[i].nom);
    for (int i = 0; i < 4; ++i)
        m_lignes[i].prixUnitaire->setText(objet.matériaux[i].prixUnitaire);
    for (int i = 0; i < 4; ++i)
        m_lignes[i].quantité->setText(objet.matériaux[i].quantité);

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
    // An emptied count is replaced before the product below reads it.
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
