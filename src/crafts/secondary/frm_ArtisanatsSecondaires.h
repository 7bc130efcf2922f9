#pragma once
// The secondary crafts calculator, in two modes. Recycling (Maroquinerie, Menuiserie, Métallurgie,
// Tissage): what an object made at a degree costs, what a merchant pays for it and the gain of a
// batch. Saddlery (Bardes, Carapaçons, Sacoches): horse equipment narrowed by a kind word, priced
// with the craft's margin and put into the basket. The list fills set the mode (and write its
// caption, "Degré :" or "Tri :", into lbl_Zone2); the craft is the caption of lbl_Artisanat. The
// screen has no activation handler: it keeps its lists, choices and figures while hidden.
//
// Its definition is spread over three files: the frame, side menu, list fills, panels and reset
// (this header's .cpp), recycling (_recyclage) and saddlery with the basket line (_sellerie).
#include "crafts/commun/chiffres.h"
#include "crafts/commun/ligne_materiau.h"
#include "crafts/commun/recette_chargee.h"
#include "crafts/commun/reglages.h"
#include "platform/controls/explorerbar.h"
#include "platform/controls/form.h"
#include "platform/db/database.h"

#include <array>
#include <cstdint>

class frm_ArtisanatsSecondaires : public Form {
public:
    frm_ArtisanatsSecondaires();

    // Frame.
    Image* img_Bannière;
    ExplorerBar* Bar_Menus;
    Label* lbl_Artisanat;
    PictureBox* pct_Artisanat;
    CommandButton* cmd_AjouterPanier;
    CommandButton* cmd_Retour;

    // Choosers: objects; degrees in recycling mode, kind words in saddlery mode.
    Label* lbl_Zone1;
    ComboBox* cbo_ObjetSecondaire;
    Label* lbl_Zone2;
    ComboBox* cbo_Degré;

    // Material rows 1 to 4 (index 0 to 3).
    Label* lbl21;
    std::array<TextBox*, 4> txt_Matériaux;
    std::array<Label*, 4> lbl_MatX;
    std::array<TextBox*, 4> txt_MatériauxQté;
    std::array<Label*, 4> lbl_Mat;
    std::array<TextBox*, 4> txt_PrixMat;
    std::array<TextBox*, 4> txt_MatériauxBruts;    // hidden: type codes
    std::array<TextBox*, 4> txt_PrixMatUnitaire;   // hidden: unit prices

    // The object.
    Label* lbl23;
    TextBox* txt_PrixCoûtant;
    Label* lbl22;
    TextBox* txt_PrixRevente;
    Label* lbl14;
    Label* lbl_Niveau;
    Image* img_Niveau;
    Image* img_Icône;
    TextBox* txt_Icône;  // hidden: icon file name

    // Recycling panel.
    Shape* shp_Recyclage;
    Label* lbl_Recyclage;
    Label* lbl_RecyclageMatPremière;
    TextBox* txt_CoûtSuppl;
    Label* lbl_RecyclageNbObjets;
    TextBox* txt_NbObjet;
    Label* lbl__RecyclageGain;
    TextBox* txt_Gain;

    // Sale panel.
    Shape* shp_InfosVente;
    Label* lbl_InfosVente;
    Label* lbl_SellerieNbObjets;
    TextBox* txt_SellerieNbObjets;
    Label* lbl_SelleriePrixCoûtant;
    TextBox* txt_SelleriePrixCoûtant;
    Label* lbl_SelleriePrixVente;
    TextBox* txt_SelleriePrixVente;
    Image* img_Objet;
    TextBox* txt_Image;  // hidden: picture file name, "Vide" at load

    // Members. A setting that is not a whole number of 16 bits is nothing: what needs it is not
    // computed.
    commun::Compte NiveauArtisanat = int16_t(0);
    commun::Compte MargeArtisanat = int16_t(0);
    int16_t NumDegré = 0;
    QString ColonneDegré;
    QString ColonnePrixRevente;

    void Form_Load() override;

    // Frame.
    void Bar_Menus_ItemClick(ExplorerBarItem& élément);
    void cmd_Retour_Click();
    void txt_Icône_Change();

    // Both modes (each tests the mode).
    void cbo_ObjetSecondaire_Click();
    void cbo_Degré_Click();
    void txt_Matériaux3_Change();
    void txt_Matériaux4_Change();

    // Recycling.
    void txt_MatériauxBruts2_Change();
    void txt_MatériauxBruts3_Change();
    void txt_CoûtSuppl_Change();
    void txt_NbObjet_Change();

    // Saddlery and the basket.
    void txt_Image_Change();
    void txt_SellerieNbObjets_Change();
    void cmd_AjouterPanier_Click();

    // Whether the figures on screen belong to a loaded object (the basket checks it).
    bool recetteChargée() const { return m_recette.chargée(); }

protected:
    void fermetureDemandée() override { cmd_Retour_Click(); }

private:
    // Recycling at load, as the caption of lbl_Zone2 says; the list fills set it.
    enum class Mode { Recyclage, Sellerie };

    // Adds to the list the first column of every row of the query; returns how many.
    static int AjouterNoms(ComboBox* liste, db::Database& base, const QString& sql, const QVariantList& paramètres);
    int AjouterNomsDeLArtisanat(ComboBox* liste, db::Database& base, const QString& requête, const QString& colonne,
                                bool distincts);
    // "L'objet « nom » est absent de la base <file>.", for an object the lists offer and the
    // realm database lacks.
    static db::Erreur ObjetAbsent(const QString& nom, const db::Database& base);
    void PréparerListe(Mode mode);
    void RemplirListeRecyclage();
    void RemplirListeSellerie();
    void AfficherZoneRecyclage(bool visible);
    void AfficherZoneVente(bool visible);
    void RéinitialiserChamps();

    void ChoisirObjetRecyclage();
    void ChoisirDegréRecyclage();
    void ÉcrireTypesEtQuantités(const db::Recordset& objet);
    void CalculerPrixCoûtantRecyclage();
    void CalculerGainRecyclage();

    void ChoisirTriSellerie();
    void ChoisirObjetSellerie();
    void CalculerPrixSellerie();
    void MontrerLigneSelonNom(int ligne);

    bool modeRecyclage() const { return m_mode == Mode::Recyclage; }

    // Material rows 1 to 4 over the arrays above.
    std::array<commun::LigneMatériau, 4> m_lignes;
    Mode m_mode = Mode::Recyclage;
    // The margin as read at the last side-menu click that read one, for the basket's refusal.
    commun::Réglage m_marge;
    commun::RecetteChargée m_recette;
    // The realm database, open for the length of one action.
    std::unique_ptr<db::Database> m_royaume;
};
