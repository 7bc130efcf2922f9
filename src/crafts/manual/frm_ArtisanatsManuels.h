#pragma once
// The manual crafts calculator: armoursmithing, tailoring, fletching and weaponsmithing. From the
// side menu through product, detailed product, object and degree to the recipe, the statistics,
// the needed alchemy object, the line prices, the cost price, the total with extra tries, the
// sale price and the basket line. Its definition is spread over four files: the screen and the
// selection chain (this header's .cpp), the degree recipe (_recette), the figures, pictures and
// basket line (_prix), the needed alchemy object (_objet_sup).
#include "crafts/commun/chiffres.h"
#include "crafts/commun/connexion.h"
#include "crafts/commun/ligne_materiau.h"
#include "crafts/commun/objet_necessaire.h"
#include "crafts/commun/recette_chargee.h"
#include "crafts/commun/reglages.h"
#include "platform/controls/explorerbar.h"
#include "platform/controls/form.h"
#include "platform/db/database.h"

#include <array>
#include <memory>

class frm_ArtisanatsManuels : public Form {
public:
    frm_ArtisanatsManuels();

    Image* img_Bannière;
    ExplorerBar* Bar_Menus;

    // Craft and selection chain.
    Label* lbl_Artisanat;
    PictureBox* pct_Artisanat;
    ComboBox* cbo_Produit;
    ComboBox* cbo_ProduitDétaillé;
    ComboBox* cbo_Objet;
    Label* lbl_Degré;
    ComboBox* cbo_Degré;
    Label* lbl_TypeDégats;
    ComboBox* cbo_TypeDégats;
    TextBox* txt_Sup;
    TextBox* txt_Image;
    TextBox* txt_Icône;
    Image* img_Objet;
    Image* img_Icône;

    // Statistics and levels ("Informations sur l'objet").
    Label* lbl_Niveau;
    Image* img_Niveau;
    TextBox* txt_Niveau;
    TextBox* txt_AF;
    Label* lbl_AF;
    TextBox* txt_Dps;
    Label* lbl_Dps;
    TextBox* txt_Vit;
    Label* lbl_Vit;
    TextBox* txt_BonusSpécial;
    Label* lbl_BonusSpécial;

    // The six material rows, index 0 for row 1.
    std::array<TextBox*, 6> txt_MatériauxBruts;
    std::array<TextBox*, 6> txt_Matériaux;
    std::array<Label*, 6> lbl_MatX;
    std::array<TextBox*, 6> txt_MatériauxQté;
    std::array<TextBox*, 6> txt_PrixMatUnitaire;
    std::array<Label*, 6> lbl_Mat;
    std::array<TextBox*, 6> txt_PrixMat;

    // Figures of the recipe and of the batch ("Informations de vente").
    TextBox* txt_PrixRevente;
    TextBox* txt_PrixCoûtant;
    TextBox* txt_NbObjet;
    TextBox* txt_NbEssais;
    TextBox* txt_PrixCoûtantTotal;
    TextBox* txt_PrixVente;

    // Needed alchemy object panel; rows index 0 for row 1.
    Shape* shp_ObjetSup;
    Label* lbl_ObjetSup;
    TextBox* txt_ObjetSup;
    TextBox* txt_ObjetSupBis;
    Image* img_ObjetSup;
    TextBox* txt_IconeObjetSup;
    Label* lbl_ObjetSupNiveau;
    Label* lbl_ObjetSupNiveauCraft;
    Image* img_ObjetSupNiveau;
    std::array<TextBox*, 4> txt_MatSup;
    std::array<Label*, 4> lbl_MatSupX;
    std::array<TextBox*, 4> txt_MatSupQté;
    std::array<TextBox*, 4> txt_PrixMatSuptUnitaire;
    std::array<Label*, 4> lbl_MatSup;
    std::array<TextBox*, 4> txt_PrixMatSup;
    Label* lbl_ObjetSUpPrixCoûtant;
    TextBox* txt_ObjetSUpPrixCoûtant;
    Label* lbl_NbObjetSup;
    TextBox* txt_NbObjetSup;

    CommandButton* cmd_AjouterPanier;
    CommandButton* cmd_Retour;

    // The crafter's levels as last read from the settings screen; nothing when a box there
    // does not hold a 16-bit whole number.
    commun::Compte NiveauArtisanat = int16_t(0);
    commun::Compte NiveauAlchimie = int16_t(0);
    QString ColonneDegré;
    int16_t NumDegré = 0;

    void Form_Load() override;
    void Form_Activate() override;
    void Bar_Menus_ItemClick(ExplorerBarItem& élément);
    void cbo_Produit_Click();
    void cbo_ProduitDétaillé_Click();
    void cbo_Objet_Click();
    void txt_Sup_Change();
    void cmd_Retour_Click();

    void cbo_Degré_Click();

    void txt_PrixMat_Change(int n);  // n = 1 to 6
    void txt_ObjetSUpPrixCoûtant_Change();
    void txt_NbEssais_Change();
    void txt_NbObjet_Change();
    void txt_MatériauxBruts_Change(int n);  // n = 3 to 6
    void txt_Image_Change();
    void txt_Icône_Change();
    void cmd_AjouterPanier_Click();

    void cbo_TypeDégats_Click();
    void txt_ObjetSup_Change();
    void txt_MatSup_Change(int n);  // n = 3 or 4
    void txt_IconeObjetSup_Change();
    void txt_PrixMatSuptUnitaire_Change(int n);  // n = 1 to 4

    // Whether the figures shown belong to a complete degree load.
    bool recetteChargée() const { return m_recette.chargée(); }

protected:
    void fermetureDemandée() override { cmd_Retour_Click(); }

private:
    void ViderChoix(int Niveau);
    void ViderMatériaux();
    void ViderCaractéristiques();
    void RemplirProduits();
    void LireRéglages(const QString& artisanat);
    void AfficherArtisanat(const QString& artisanat, int image);

    void CalculerPrixMatériaux();
    void CalculerPrixTotaux();

    void ChoisirTypeDégats(bool reprise);
    void ViderObjetSup();
    void SansObjetSup();
    void RevenirAuTypeChargé();

    // The entries of the loaded recipe.
    QString objetChargé() const;
    QString degréChargé() const;
    QString typeChargé() const;
    // The loaded recipe with the damage type whose needed object the figures hold (none: empty).
    void ChargerType(const QString& type);

    // The databases of one action: the outermost handler opens them, the handlers it runs share
    // them (the object's handler and the degrees that txt_Sup fills).
    commun::ConnexionPartagée m_royaume, m_alchimie;
    // The object, degree and damage type (empty when none) whose figures the screen shows.
    commun::RecetteChargée m_recette;
    // The margins as last read, for the figures and the basket's message.
    commun::Réglage m_marge{QString(), QString(), int16_t(0)};
    commun::Réglage m_essai{QString(), QString(), int16_t(0)};
    // The six material rows and the needed-object panel, over the controls above.
    std::array<commun::LigneMatériau, 6> m_lignes;
    commun::PanneauObjetNécessaire m_objetSup;
};
