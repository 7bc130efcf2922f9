#pragma once
// The archery calculator: quivers of arrows and bolts made with the fletching craft. The person
// picks a projectile type and an object; the screen shows its level and badge, its icon, its
// three materials and, for the number of quivers typed, the cost price and the sale price with
// the fletching margin. Opened over the manual crafts screen by "Flèches" and "Carreaux".
#include "crafts/commun/chiffres.h"
#include "crafts/commun/ligne_materiau.h"
#include "crafts/commun/recette_chargee.h"
#include "crafts/commun/reglages.h"
#include "platform/controls/form.h"

#include <array>

class frm_Archerie : public Form {
public:
    frm_Archerie();

    ComboBox* cbo_Type;
    ComboBox* cbo_Objet;
    Label* lbl_Niveau;
    Image* img_Niveau;
    TextBox* txt_Icône;  // hidden: the icon's file name
    Image* img_Icône;
    // Rows 1 to 3 of the recipe, at [0] to [2].
    std::array<TextBox*, 3> txt_Matériaux;
    std::array<TextBox*, 3> txt_MatériauxQté;
    std::array<Label*, 3> lbl_MatX;
    std::array<Label*, 3> lbl_Mat;
    std::array<TextBox*, 3> txt_PrixMatUnitaire;  // hidden
    std::array<TextBox*, 3> txt_PrixMat;
    TextBox* txt_PrixCoûtant;
    TextBox* txt_NbObjet;
    TextBox* txt_PrixVente;
    CommandButton* cmd_AjouterPanier;
    CommandButton* cmd_Retour;

    void Form_Activate() override;
    void cbo_Type_Click();
    void cbo_Objet_Click();
    void txt_NbObjet_Change();
    void txt_Icône_Change();
    void cmd_AjouterPanier_Click();
    void cmd_Retour_Click() { Hide(); }

    // Fletching level and sale margin, read from the settings screen at each activation;
    // nothing when the box does not hold a whole number.
    commun::Compte NiveauArtisanat = 0;
    commun::Compte MargeArtisanat = 0;

protected:
    void fermetureDemandée() override { cmd_Retour_Click(); }

private:
    void CalculerPrixCarquois();
    // Back to the texts of a screen with no quiver: no figure stays from another one.
    void ViderCarquois();

    // The margin as read at the last activation, for the basket's message.
    commun::Réglage m_marge;
    // Rows 1 to 3 over the arrays above.
    std::array<commun::LigneMatériau, 3> m_lignes;
    // The type and object of the quiver whose figures the screen shows.
    commun::RecetteChargée m_recette;
};
