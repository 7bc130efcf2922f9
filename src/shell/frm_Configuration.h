#pragma once
// The settings screen: for the current realm, each craft's level and the two margins of the crafts
// that have them; the skin and the screen size. Its boxes are the run-time store of the craft
// settings that the calculators read. It also holds the picture lists used by every calculator.
#include "platform/controls/dialoguecouleur.h"
#include "platform/controls/form.h"
#include "platform/controls/imagelist.h"

#include <array>

// One settings row: the boxes of one craft, in the order of the rows of ConfigRoyaume.
struct RéglageArtisanat {
    QString artisanat;
    TextBox* niveau = nullptr;
    TextBox* marge = nullptr;
    TextBox* essai = nullptr;
};

// The columns read and written for a realm: Num and the realm's three settings columns.
QString colonnesRéglages(const QString& royaume);

class frm_Configuration : public Form {
public:
    frm_Configuration();

    Image* img_Bannière;
    TextBox* txt_NiveauArmurerie;
    TextBox* txt_MargeArmurerie;
    TextBox* txt_EssaiArmurerie;
    TextBox* txt_NiveauCouture;
    TextBox* txt_MargeCouture;
    TextBox* txt_EssaiCouture;
    TextBox* txt_NiveauEmpennage;
    TextBox* txt_MargeEmpennage;
    TextBox* txt_EssaiEmpennage;
    TextBox* txt_NiveauForge;
    TextBox* txt_MargeForge;
    TextBox* txt_EssaiForge;
    TextBox* txt_NiveauAlchimie;
    TextBox* txt_MargeAlchimie;
    TextBox* txt_NiveauArcanes;
    TextBox* txt_MargeArcanes;
    TextBox* txt_EssaiArcanes;
    TextBox* txt_NiveauMaroquinerie;
    TextBox* txt_MargeMaroquinerie;
    TextBox* txt_NiveauMenuiserie;
    TextBox* txt_NiveauMétallurgie;
    TextBox* txt_MargeMétallurgie;
    TextBox* txt_NiveauTissage;
    TextBox* txt_MargeTissage;
    TextBox* txt_MargeLégendaires;
    TextBox* txt_EssaiLégendaires;
    ComboBox* cbo_Skin;
    ComboBox* cbo_Résolution;
    CommandButton* cmd_Validation;
    CommandButton* cmd_Récup;
    CommandButton* cmd_Couleur;
    DialogueCouleur* CommonDialog;  // the colour dialog of cmd_Couleur
    PictureBox* pct_Logo;
    ImageList* imglst_CouleurCraft;
    ImageList* imglst_CraftPetit;
    ImageList* imglst_CraftGrand;

    void cmd_Validation_Click();
    QString ListeChamps;

    // The two tools of whoever prepares a skin, hidden until Ctrl+Maj+H shows them: the capture
    // of a loaded screen's layout into the skin's table Temp, and the colour number of a colour.
    void cmd_Récup_Click();
    void cmd_Couleur_Click();
    void montrerOutilsHabillage(bool montrer);

    // The eleven settings rows, in order: Armurerie, Couture, Empennage, Forge, Alchimie, Arcanes,
    // Maroquinerie, Menuiserie, Métallurgie, Tissage, Légendaires.
    const std::array<RéglageArtisanat, 11>& réglages() const { return m_réglages; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    TextBox* boîte(const QString& nom, int left, int top);
    std::array<RéglageArtisanat, 11> m_réglages;
};
