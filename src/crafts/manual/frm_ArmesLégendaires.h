#pragma once
// The legendary weapons calculator. A legendary weapon of the manual screen's current craft
// (Forge or Empennage) and a legendary type give five components: the base weapon, made at
// degree 9 from the materials reserved for legendary weapons, a gem made at degree 9, a dye, a
// special material and a special object whose price the person types. The screen shows the
// recipes of the first three, every line price, the cost of one weapon, the total cost of a
// batch with its extra tries and the sale price with the two legendary margins. Every
// activation forgets every choice and figure.
#include "crafts/commun/chiffres.h"
#include "crafts/commun/ligne_materiau.h"
#include "crafts/commun/recette_chargee.h"
#include "crafts/commun/reglages.h"
#include "platform/controls/form.h"
#include "platform/db/database.h"

#include <array>
#include <memory>
#include <optional>
#include <utility>

class frm_ArmesLégendaires : public Form {
public:
    frm_ArmesLégendaires();

    // One column of the details: the recipe of the base weapon, the gem or the dye, rows 1 to 3
    // at [0] to [2].
    struct Colonne {
        std::array<TextBox*, 3> txt_Mat;
        std::array<Label*, 3> lbl_X;
        std::array<TextBox*, 3> txt_Qté;
        std::array<Label*, 3> lbl_Égal;
        std::array<TextBox*, 3> txt_PrixMatUnitaire;  // hidden
        std::array<TextBox*, 3> txt_Prix;
        TextBox* txt_PrixCoûtant;
        Label* lbl_Niveau;
        Image* img_Niveau;
        TextBox* txt_Icône;  // hidden
        Image* img_Icône;
        // Rows 1 to 3 over the arrays above.
        std::array<commun::LigneMatériau, 3> lignes;
    };

    // Choice
    ComboBox* cbo_Arme;
    ComboBox* cbo_Type;
    Label* lbl_Niveau;
    Image* img_Niveau;
    PictureBox* pct_Craft;
    // Weapon facts
    TextBox* txt_Niveau;
    TextBox* txt_Dps;
    TextBox* txt_Vit;
    TextBox* txt_Dégâts;
    Image* img_Icône;
    Image* img_Objet;
    TextBox* txt_PrixRevente;
    TextBox* txt_PrixCoûtant;
    // Component lines
    TextBox *txt_Arme, *txt_QtéArme, *txt_PrixArme;
    TextBox *txt_Gemme, *txt_QtéGemme, *txt_PrixGemme;
    TextBox *txt_Teinture, *txt_QtéTeinture, *txt_PrixTeinture;
    TextBox *txt_Matériau, *txt_QtéMatériau, *txt_PrixMatériau;
    TextBox *txt_Spécial, *txt_QtéSpécial, *txt_PrixSpécial;
    // Details
    Colonne Arme, Gemme, Teinture;
    // Sale
    TextBox* txt_NbObjet;
    TextBox* txt_NbEssais;
    TextBox* txt_PrixCoûtantTotal;
    TextBox* txt_PrixVente;
    CommandButton* cmd_AjouterPanier;
    CommandButton* cmd_Panier;
    Label* lbl_Panier;
    CommandButton* cmd_Retour;
    // Hidden
    TextBox *txt_ObjetNum, *txt_GemmeNum, *txt_TeintureNum;
    TextBox *txt_Image, *txt_Icône;
    TextBox* txt_PrixUnitaireMatériau;

    void Form_Activate() override;
    void cbo_Arme_Click();
    void cbo_Type_Click();
    void cmd_Retour_Click() { Hide(); }
    void cmd_AjouterPanier_Click();
    void cmd_Panier_Click();
    void txt_Image_Change();
    void txt_Icône_Change();
    void txt_IcôneArme_Change();
    void txt_IcôneGemme_Change();
    void txt_IcôneTeinture_Change();
    void txt_MatArme3_Change();
    void txt_PrixGemme_Change() { PrixTapé(txt_PrixGemme); }
    void txt_PrixTeinture_Change() { PrixTapé(txt_PrixTeinture); }
    void txt_PrixSpécial_Change() { PrixTapé(txt_PrixSpécial); }
    void txt_PrixUnitaireMatériau_Change();
    void txt_NbObjet_Change();
    void txt_NbEssais_Change();

    // Crafter's levels and the legendary margins, read at each activation; nothing when the
    // settings box does not hold a whole number.
    commun::Compte NiveauArtisanat = 0;
    commun::Compte NiveauArcanes = 0;
    commun::Compte NiveauAlchimie = 0;
    commun::Réglage MargeArtisanat{QString(), QString(), int16_t(0)};
    commun::Réglage EssaiArtisanat{QString(), QString(), int16_t(0)};

protected:
    void fermetureDemandée() override { cmd_Retour_Click(); }

private:
    struct LigneArme;
    struct Composants;
    struct TypeLégendaire;
    struct Images;

    void RéinitialiserFormulaire();
    void RéinitialiserTotaux();
    // Steps 2 to 13 of the reset: every box back to its neutral text, the lists kept.
    void ViderChamps();
    void CalculerPrixComposants();
    void CalculerPrixTotaux();
    // A typed gem, dye or special price: "0" when emptied, then the unit cost and the totals.
    void PrixTapé(TextBox* prix);
    void RecalculerPrixCoûtant();

    // The readers of the realm database read on the one open in BaseFeuille.
    LigneArme LireArme(const QString& nom);
    // The base weapon, with its legendary materials, and the gem.
    std::pair<Composants, Composants> ChargerArmeEtGemme(const QString& objetNum, const QString& gemmeNum);
    // The material reserved for legendary weapons for a material type, and its price, read on
    // the realm database open in BaseFeuille.
    std::pair<QString, nombres::Montant> ChercherMatériauLégendaire(const QString& type);
    TypeLégendaire LireType(const QString& nom);
    Composants ChargerTeinture(const QString& teintureNum);
    Images ChercherImagesArme(const QString& arme, const QString& type);
    void ÉcrireComposants(Colonne& colonne, const Composants& c, commun::Compte niveauArtisan);
    void ÉcrireImages(const Images& images);
    // A choice whose rows are not all in the data: the screen shows no weapon and no type.
    void AbandonnerChoix();

    std::unique_ptr<db::Database> BaseFeuille;
    std::unique_ptr<db::Recordset> EnregFeuille;
    QString RequêteFeuille;

    // The weapon and the type whose figures the screen shows, each loaded on its own, and the
    // whole recipe once both are.
    commun::RecetteChargée m_arme, m_type, m_recette;
    void ChargerRecette();
    // Set while the component prices are written from code: an empty result is not a typed
    // emptying, and gets no "0".
    bool m_prixÉcritsParLeCode = false;
};
