#pragma once
// The home screen: realm choice, the buttons that open every other screen, and quitting. Its
// load handler is the program's start-up.
#include "display/habillage.h"
#include "display/mise_en_page.h"
#include "platform/controls/form.h"

#include <array>
#include <future>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class frm_Accueil : public Form {
public:
    frm_Accueil();
    ~frm_Accueil() override;

    CommandButton* cmd_ArtisanatsManuels;
    CommandButton* cmd_ArtisanatsMagiques;
    CommandButton* cmd_ArtisanatsSecondaires;
    CommandButton* cmd_Configuration;
    CommandButton* cmd_News;
    CommandButton* cmd_Quitter;
    Image* img_Albion;
    Image* img_Hibernia;
    Image* img_Midgard;
    TextBox* txt_Skin;
    TextBox* txt_Résolution;

    void Form_Load() override;

    void img_Albion_Click() { ChoisirRoyaume(QStringLiteral("Albion")); }
    void img_Hibernia_Click() { ChoisirRoyaume(QStringLiteral("Hibernia")); }
    void img_Midgard_Click() { ChoisirRoyaume(QStringLiteral("Midgard")); }
    void cmd_ArtisanatsManuels_Click();
    void cmd_ArtisanatsMagiques_Click();
    void cmd_ArtisanatsSecondaires_Click();
    void cmd_Configuration_Click();
    void cmd_News_Click();
    void cmd_Quitter_Click();

    // The skin in force is applied to the ten screens when a size is set; a new size applies the
    // skin, then lays out every loaded screen from the skin's layout tables.
    void txt_Skin_Change();
    void txt_Résolution_Change();
    int16_t IndexFeuille = 0;

    // Loads the current realm's craft settings into the settings screen's boxes.
    void ChargerConfiguration();
    QString ListeChamps;

protected:
    // The window's own close button ends the program and saves nothing.
    void fermetureDemandée() override;

private:
    void AppliquerSkin();
    void DéfinirDossierImages(const QString& écran);
    void AppliquerRésolution(int16_t indexFeuille);
    // Lays out every loaded screen for the size in force.
    void MettreEnPage();
    bool m_miseEnPageAppliquée = false;
    // Whether the skin and size in force can be applied (see Habillage::vérifier), taken from the
    // check made ahead at start-up when it checked the same.
    std::optional<QString> vérification(std::unique_ptr<db::Database>* ouverte);
    std::future<Habillage::Vérification> m_vérificationÀLire;
    // The layout tables of a change of size, read while the screens are dressed, then used by
    // that change's layout alone.
    std::future<TablesLues> m_tablesÀLire;
    TablesLues m_tablesLues;

    // A realm's settings as read from Config.mdb: level, margin and extra-try margin of each
    // craft row. Read whole before any box changes, so that a failure changes nothing.
    using RéglagesLus = std::vector<std::array<QString, 3>>;
    RéglagesLus LireConfiguration(const QString& royaume);
    void AfficherConfiguration(const QString& royaume, const RéglagesLus& réglages);
    void ChoisirRoyaume(const QString& royaume);
    void RelierTableAlchimie(const QString& royaume);
    void OuvrirCalculateur(Form& calculateur, Image* bannière, std::initializer_list<Form*> icônes);
    Image* emblème(const QString& royaume) const;
};

// The picture files of the folder Interface for a realm.
QString cheminEmblème(const QString& royaume, bool ombré);
QString cheminBannière(const QString& royaume);
QString cheminIcôneRoyaume(const QString& royaume);
