#pragma once
// The magic crafts calculator: alchemy (potions, dyes, poisons, item effects, read from the alchemy
// database) and spellcraft (gems, read from the realm database). Two panels take the same place on
// the screen, one at a time; the crafted object's level, the six material rows and the needed
// object are shared by both. The panel in force is a member, shown as the caption of lbl_Artisanat
// ("Alchimie" or "Arcanes").
//
// The definition is spread over four files: this screen's frame (controls, side menu, activation,
// panels, resets), its alchemy choosers and recipe, its row prices and figures with the basket
// line, and its spellcraft choosers and gem recipe.
#include "crafts/commun/chiffres.h"
#include "crafts/commun/connexion.h"
#include "crafts/commun/ligne_materiau.h"
#include "crafts/commun/objet_necessaire.h"
#include "crafts/commun/porte_panier.h"
#include "crafts/commun/recette_chargee.h"
#include "crafts/commun/reglages.h"
#include "platform/controls/explorerbar.h"
#include "platform/controls/form.h"

#include <array>
#include <functional>
#include <vector>

class frm_ArtisanatsMagiques : public Form {
public:
    frm_ArtisanatsMagiques();

    // ----- Frame -----
    Image* img_Bannière;
    Label* lbl_Artisanat;
    PictureBox* pct_Artisanat;
    ExplorerBar* Bar_Menus;
    CommandButton* cmd_Retour;
    CommandButton* cmd_AjouterPanier;

    // ----- Alchemy choice -----
    Shape* Shp_AlchimieChoix;
    Label* lbl_AlchimieChoix;
    Label* lbl_Produit;
    ComboBox* cbo_Produit;
    Label* lbl_ProduitDétaillé;
    ComboBox* cbo_ProduitDétaillé;
    Label* lbl_Type;
    ComboBox* cbo_Type;  // the effect words
    Label* lbl_Objet;
    ComboBox* cbo_Objet;
    PictureBox* pct_IconeAlchimie;

    // ----- Alchemy characteristics -----
    Shape* shp_AlchimieObjet;
    Label* lbl_Caractéristiques;
    TextBox* txt_NiveauObjet;
    TextBox* txt_EffetObjet;
    TextBox* txt_DuréeObjet;
    TextBox* txt_ValeurObjet;
    TextBox* txt_RésistObjet;
    TextBox* txt_ChargesObjet;
    Label* lbl_NiveauObjet;
    Label* lbl_EffetObjet;
    Label* lbl_DuréeObjet;
    Label* lbl_valeurObjet;
    Label* lbl_RésistObjet;
    Label* lbl_ChargesObjet;

    // ----- Alchemy prices -----
    Shape* shp_AlchimiePrix;
    Label* lbl_PrixAlchimie;
    TextBox* txt_NbObjetAlchimie;
    TextBox* txt_PrixCoûtantAlchimie;
    TextBox* txt_PrixVenteAlchimie;
    TextBox* txt_PrixReventeAlchimie;
    Label* lbl_AlchimieNbObjet;
    Label* lbl_AlchimiePrixCoûtant;
    Label* lbl_AlchimiePrixvente;
    Label* lbl_AlchimiePrixrevente;

    // ----- Spellcraft choice -----
    Shape* shp_ArcanesChoix;
    Label* lbl_ArcanesGemmes;
    Label* lbl_ArcanesBonus;
    Label* lbl_ArcanesType;
    Label* lbl_ArcanesSousType;
    Label* lbl_ArcanesDegré;
    ComboBox* cbo_TypeGemmes;
    ComboBox* cbo_SousTypeGemmes;
    ComboBox* cbo_DegréGemmes;
    ComboBox* cbo_TypeBonus;
    ComboBox* cbo_SousTypeBonus;
    ComboBox* cbo_DegréBonus;
    PictureBox* pct_IconeArcanes;

    // ----- Spellcraft prices -----
    Shape* shp_ArcanesPrix;
    Label* lbl_ArcanesInfos;
    Label* lbl_ArcanesQualité;
    Label* lbl_ArcanesQuantité;
    Label* lbl_ArcanesToutInclus;
    TextBox* txt_ArcanesPrixCoûtant;
    TextBox* txt_ArcanesPrixRevente;
    TextBox* txt_ArcanesPrixVente;
    TextBox* txt_ArcanesNbEssais;
    TextBox* txt_ArcanesPrixCoûtantQualité;
    TextBox* txt_ArcanesPrixVenteQualité;
    TextBox* txt_ArcanesNbObjet;
    TextBox* txt_ArcanesPrixCoûtantQuantité;
    TextBox* txt_ArcanesPrixVenteQuantité;
    TextBox* txt_ArcanesPrixCoûtantTotal;
    TextBox* txt_ArcanesPrixVenteTotal;
    Label* lbl_ArcanesPrixCoûtant;
    Label* lbl_ArcanesPrixRevente;
    Label* lbl_ArcanesPrixVente;
    Label* lbl_ArcanesNbEssais;
    Label* lbl_ArcanesPrixCoûtantQualité;
    Label* lbl_ArcanesPrixVenteQualité;
    Label* lbl_ArcanesNbObjet;
    Label* lbl_ArcanesPrixCoûtantQuantité;
    Label* lbl_ArcanesPrixVenteQuantité;
    Label* lbl_ArcanesPrixCoûtantTotal;
    Label* lbl_ArcanesPrixVenteTotal;

    // ----- Crafted object (shared) -----
    Shape* shp_AlchimieArtisanat;
    Label* lbl_ArtisanatObjet;
    Label* lbl_NiveauCraftAlchimie;
    Label* lbl_NiveauAlchimie;
    Image* img_NiveauAlchimie;

    // ----- Materials (shared): rows 1 to 6 at index 0 to 5 -----
    Shape* shp_AlchimieMatériaux;
    Label* lbl_AlchimieMatériaux;
    std::array<TextBox*, 6> txt_Ingdt;
    std::array<Label*, 6> lbl_IngdtX;
    std::array<TextBox*, 6> txt_IngdtQté;
    std::array<Label*, 6> lbl_Ingdt;
    std::array<TextBox*, 6> txt_PrixIngdt;
    std::array<TextBox*, 6> txt_PrixIngdtUnitaire;  // hidden

    // ----- Needed object (shared): rows 1 to 4 at index 0 to 3 -----
    Shape* shp_AlchimieObjetSup;
    Label* lbl_AlchimieObjetSup;
    TextBox* txt_AlchimieObjetSup;
    Image* img_AlchimieObjetSup;
    Label* lbl_AlchimieObjetSupNiveau;
    Label* lbl_AlchimieObjetSupNiveauCraft;
    Image* img_AlchimieObjetSupNiveau;
    Label* lbl_NbAlchimieObjetSup;
    TextBox* txt_NbAlchimieObjetSup;
    Label* lbl_AlchimieObjetSUpPrixCoûtant;
    TextBox* txt_AlchimieObjetSUpPrixCoûtant;
    std::array<TextBox*, 4> txt_MatSup;
    std::array<Label*, 4> lbl_MatSupX;
    std::array<TextBox*, 4> txt_MatSupQté;
    std::array<Label*, 4> lbl_MatSup;
    std::array<TextBox*, 4> txt_PrixMatSup;
    std::array<TextBox*, 4> txt_PrixMatSuptUnitaire;  // hidden

    // ----- Hidden value boxes -----
    TextBox* txt_IcôneAlchimie;
    TextBox* txt_AlchimieIconeObjetSup;
    TextBox* txt_IcôneArcanes;
    TextBox* txt_Degré;  // naming family of the current bonus type
    TextBox* txt_ArcanesCoefQté2;

    // ----- Frame handlers -----
    void Form_Load() override;
    void Form_Activate() override;
    void Bar_Menus_ItemClick(ExplorerBarItem& élément);
    void cmd_Retour_Click();
    void cmd_AjouterPanier_Click();

    // ----- Alchemy handlers -----
    void cbo_Produit_Click();
    void cbo_ProduitDétaillé_Click();
    void cbo_Type_Click();
    void cbo_Objet_Click();

    // ----- Spellcraft handlers -----
    void cbo_TypeGemmes_Click();
    void cbo_SousTypeGemmes_Click();
    void cbo_DegréGemmes_Click();
    void cbo_TypeBonus_Click();
    void cbo_SousTypeBonus_Click();
    void cbo_DegréBonus_Click();

    // ----- Typed figures -----
    void txt_NbObjetAlchimie_Change();
    void txt_ArcanesNbEssais_Change();
    void txt_ArcanesNbObjet_Change();

    // The settings read at the last activation, with the texts they were read from; no value where
    // the settings box held no 16-bit whole number.
    commun::Réglage NiveauAlchimie, MargeAlchimie, NiveauArcanes, MargeArcanes, EssaiArcanes;

protected:
    void fermetureDemandée() override { cmd_Retour_Click(); }

private:
    // Frame.
    void ConstruireContrôles();
    void AfficherAlchimie(bool visible);
    void AfficherArcanes(bool visible);
    void RéinitialiserChamps();
    void ViderChoixArcanes(int niveau);
    void MontrerPanneau(bool alchimie);
    bool PanneauAlchimie() const { return m_panneau == Panneau::Alchimie; }
    // The crafted object's level text and badge of no recipe.
    void NiveauNeutre();

    // Alchemy.
    void ViderChoixAlchimie(int niveau);
    void txt_Ingdt_Change(int i);
    void txt_MatSup_Change(int i);
    void txt_AlchimieObjetSup_Change();
    void RemplirListe(const QString& requête, const QVariantList& paramètres, ComboBox* liste, const QString& champ);
    bool AfficherChamp(const QString& requête, const QVariantList& paramètres, TextBox* boîte, const QString& champ);
    bool AfficherChamp(const QString& requête, const QVariantList& paramètres, ComboBox* liste, const QString& champ);

    // Row prices and figures.
    void txt_PrixIngdtUnitaire_Change(int i);
    void txt_PrixIngdt_Change(int i);
    void txt_PrixMatSuptUnitaire_Change(int i);
    void txt_PrixMatSup2_Change();
    void DéciderSaisieIngrédient(int i);
    void DéciderSaisieObjetSup();
    void DéciderToutesSaisies();
    commun::Chiffre CoûtObjetNécessaire();
    void CalculerPrixAlchimie();
    void CalculerPrixArcanes();

    // Spellcraft.
    bool GemmeÀDegréUnique() const;
    QString ColonneDegré() const;
    void RemplirDegrésBonus();
    bool RemplirCôtéBonus(const QString& typeBonus);
    void ChoisirSousType(const std::function<void()>& écrireAutreCôté);
    void ChoisirDegré(ComboBox* degrés, bool côtéGemme);
    bool ChargerGemme();
    QString NomGemme() const;
    QString NomObjetAlchimie() const;
    // The chooser entries a load of each panel reads its recipe by.
    QStringList EntréesAlchimie() const;
    QStringList EntréesArcanes() const;
    // The row prices the person can type into now, as a refusal names them.
    std::vector<commun::Saisie> PrixSaisis() const;

    // The databases of one action: the outermost handler opens them, the handlers it runs share
    // them.
    commun::ConnexionPartagée m_alchimie;
    commun::ConnexionPartagée m_royaume;

    // The rows laid over the materials' controls, and the panel over the needed object's.
    std::array<commun::LigneMatériau, 6> m_ingrédients;
    commun::PanneauObjetNécessaire m_objetSup;
    // The panel in force: none until the first activation.
    enum class Panneau { Aucun, Alchimie, Arcanes };
    Panneau m_panneau = Panneau::Aucun;
    // The recipe whose figures each panel shows.
    commun::RecetteChargée m_recetteAlchimie, m_recetteArcanes;
    // While the full reset writes its neutral texts, no figure is computed: the reset writes them.
    bool m_enRéinitialisation = false;
    // The loss of one failed try, between the steps of CalculerPrixArcanes.
    QString TexteTemp;
};
