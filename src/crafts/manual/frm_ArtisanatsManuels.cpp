#include "crafts/manual/frm_ArtisanatsManuels.h"

#include "basket/frm_Panier.h"
#include "crafts/commun/boites.h"
#include "crafts/commun/conventions.h"
#include "crafts/commun/lecture_recette.h"
#include "crafts/commun/menu_lateral.h"
#include "crafts/manual/frm_Archerie.h"
#include "crafts/manual/frm_ArmesLégendaires.h"
#include "display/habillage.h"
#include "etat/configuration.h"
#include "etat/variables.h"
#include "platform/controls/imagelist.h"

using namespace commun;

namespace {

// Both widths end on the same right edge: alone, the degree list runs from 5880 to 5880 + 3135 =
// 9015. With the type list beside it, it stops at 5880 + 1215 = 7095, before the type label at
// 7215, and the type list takes 7800 to 9015.
constexpr int kLargeurDegré = 3135;
constexpr int kLargeurDegréAvecType = 1215;

// Left edge of the content beside the side menu, and the columns of a material row.
constexpr int kX = 4440;
// A row must fit these columns: the material box ends at 4440 + 2520 = 6960, before the "x" column
// at 7020, and the quantity box at 7200 + 480 = 7680, before the "=" column at 7740.
constexpr int kColX = 7020, kColQté = 7200, kColÉgal = 7740, kColPrix = 7920;
// The boxes of "Informations de vente", inside its frame (9180 to 11880).
constexpr int kColVente = 10980, kLargeurVente = 855;

// The large picture of each manual craft in the settings screen's imglst_CraftGrand; -1 for a
// caption that is no manual craft.
int imageDeLArtisanat(const QString& artisanat)
{
    static const QStringList artisanats = {QStringLiteral("Forge"), QStringLiteral("Empennage"), QStringLiteral("Couture"),
                                           QStringLiteral("Armurerie")};
    const int i = int(artisanats.indexOf(artisanat));
    return i < 0 ? -1 : 5 + i;
}

// A display box: it is locked against typing, while the handlers still fill it with setText.
TextBox* boîte(Form* f, const QString& nom, int left, int top, int width, const QString& texte = {})
{
    auto* b = new TextBox(f, nom, left, top, width, HauteurBoîte, texte);
    b->setLocked(true);
    return b;
}

}  // namespace

frm_ArtisanatsManuels::frm_ArtisanatsManuels() : Form(QStringLiteral("frm_ArtisanatsManuels"))
{
    setCaption(QStringLiteral("Artisanats Manuels"));
    setWidth(12000);
    setHeight(9000);
    img_Bannière = new Image(this, QStringLiteral("img_Bannière"), 0, 0, 1800, 8100);
    Bar_Menus = new ExplorerBar(this, QStringLiteral("Bar_Menus"), 1800, 0, 2520, 8100);

    // Group frames first, beneath what they hold.
    new Shape(this, QStringLiteral("Shape1"), 9180, 1440, 2700, 2640);
    new Shape(this, QStringLiteral("Shape2"), 9180, 4560, 2700, 1560);
    shp_ObjetSup = new Shape(this, QStringLiteral("shp_ObjetSup"), kX - 60, 5400, 4695, 2880);

    // Craft and choosers.
    pct_Artisanat = new PictureBox(this, QStringLiteral("pct_Artisanat"), kX, 120, 480, 480);
    lbl_Artisanat = new Label(this, QStringLiteral("lbl_Artisanat"), QString(), kX + 600, 210);
    lbl_Artisanat->setFontSize(12);
    {
        QFont g = lbl_Artisanat->font();
        g.setBold(true);
        lbl_Artisanat->setFont(g);
    }
    new Label(this, QStringLiteral("Label1"), QStringLiteral("Produit :"), kX, 750);
    cbo_Produit = new ComboBox(this, QStringLiteral("cbo_Produit"), 5880, 720, kLargeurDegré, true);
    new Label(this, QStringLiteral("Label2"), QStringLiteral("Produit détaillé :"), kX, 1140);
    cbo_ProduitDétaillé = new ComboBox(this, QStringLiteral("cbo_ProduitDétaillé"), 5880, 1110, kLargeurDegré, true);
    new Label(this, QStringLiteral("Label3"), QStringLiteral("Objet :"), kX, 1530);
    cbo_Objet = new ComboBox(this, QStringLiteral("cbo_Objet"), 5880, 1500, kLargeurDegré, true);
    lbl_Degré = new Label(this, QStringLiteral("lbl_Degré"), QStringLiteral("Degré :"), kX, 1920);
    cbo_Degré = new ComboBox(this, QStringLiteral("cbo_Degré"), 5880, 1890, kLargeurDegré, false);
    lbl_TypeDégats = new Label(this, QStringLiteral("lbl_TypeDégats"), QStringLiteral("Type :"), 7215, 1920);
    cbo_TypeDégats = new ComboBox(this, QStringLiteral("cbo_TypeDégats"), 7800, 1890, kLargeurDegréAvecType, false);
    for (Contrôle* c : std::initializer_list<Contrôle*>{lbl_Degré, cbo_Degré, lbl_TypeDégats, cbo_TypeDégats})
        c->widget()->setVisible(false);

    img_Icône = new Image(this, QStringLiteral("img_Icône"), 9360, 600, 480, 480);
    img_Objet = new Image(this, QStringLiteral("img_Objet"), 10800, 120, 960, 960);

    // "Informations sur l'objet".
    new Label(this, QStringLiteral("Label4"), QStringLiteral("Informations sur l'objet"), 9180, 1230);
    new Label(this, QStringLiteral("Label5"), QStringLiteral("Niveau requis :"), 9300, 1590);
    lbl_Niveau = new Label(this, QStringLiteral("lbl_Niveau"), QString(), 10920, 1590, 600);
    img_Niveau = new Image(this, QStringLiteral("img_Niveau"), 11460, 1530, 360, 360);
    new Label(this, QStringLiteral("Label6"), QStringLiteral("Niveau :"), 9300, 1980);
    txt_Niveau = boîte(this, QStringLiteral("txt_Niveau"), 10920, 1950, 900);
    lbl_AF = new Label(this, QStringLiteral("lbl_AF"), QStringLiteral("AF :"), 9300, 2340);
    txt_AF = boîte(this, QStringLiteral("txt_AF"), 10920, 2310, 900);
    lbl_Dps = new Label(this, QStringLiteral("lbl_Dps"), QStringLiteral("Dps : "), 9300, 2700);
    txt_Dps = boîte(this, QStringLiteral("txt_Dps"), 10920, 2670, 900);
    lbl_Vit = new Label(this, QStringLiteral("lbl_Vit"), QStringLiteral("Vit. :"), 9300, 3060);
    txt_Vit = boîte(this, QStringLiteral("txt_Vit"), 10920, 3030, 900);
    lbl_BonusSpécial = new Label(this, QStringLiteral("lbl_BonusSpécial"), QStringLiteral("Bonus spécial : "), 9300, 3420);
    txt_BonusSpécial = boîte(this, QStringLiteral("txt_BonusSpécial"), 9300, 3690, 2460);
    for (Contrôle* c : std::initializer_list<Contrôle*>{txt_AF, lbl_AF, txt_Dps, lbl_Dps, txt_Vit, lbl_Vit,
                                                       txt_BonusSpécial, lbl_BonusSpécial})
        c->widget()->setVisible(false);

    // The six material rows.
    for (int i = 0; i < 6; ++i) {
        const int y = 2400 + i * 360;
        txt_MatériauxBruts[i] = BoîteCachée(this, NomNuméroté("txt_MatériauxBruts", i + 1));
        txt_Matériaux[i] = boîte(this, NomNuméroté("txt_Matériaux", i + 1), kX, y, 2520);
        lbl_MatX[i] = new Label(this, NomNuméroté("lbl_MatX", i + 1), QStringLiteral("x"), kColX + 30, y + 30);
        txt_MatériauxQté[i] = boîte(this, NomNuméroté("txt_MatériauxQté", i + 1), kColQté, y, 480, TexteNeutre::Nombre);
        txt_MatériauxQté[i]->setCentré(true);
        txt_PrixMatUnitaire[i] = BoîteCachée(this, NomNuméroté("txt_PrixMatUnitaire", i + 1), TexteNeutre::Nombre);
        lbl_Mat[i] = new Label(this, NomNuméroté("lbl_Mat", i + 1), QStringLiteral("="), kColÉgal + 30, y + 30);
        txt_PrixMat[i] = BoîteChiffre(this, NomNuméroté("txt_PrixMat", i + 1), kColPrix, y, TexteNeutre::Nombre, false);
    }

    new Label(this, QStringLiteral("Label7"), QStringLiteral("Prix de revente à un PNJ :"), kX, 4650);
    txt_PrixRevente = BoîteChiffre(this, QStringLiteral("txt_PrixRevente"), kColPrix, 4620, TexteNeutre::Nombre, false);
    new Label(this, QStringLiteral("Label8"), QStringLiteral("Prix coûtant :"), kX, 5010);
    txt_PrixCoûtant = BoîteChiffre(this, QStringLiteral("txt_PrixCoûtant"), kColPrix, 4980, TexteNeutre::Nombre, false);

    // "Informations de vente": the boxes stand right of the longest label, "Nb d'essais suppl. :".
    new Label(this, QStringLiteral("Label9"), QStringLiteral("Informations de vente"), 9180, 4350);
    new Label(this, QStringLiteral("Label10"), QStringLiteral("Nb d'objets :"), 9300, 4680);
    txt_NbObjet = BoîteChiffre(this, QStringLiteral("txt_NbObjet"), kColVente, 4650, TexteNeutre::Compte, true);
    new Label(this, QStringLiteral("Label11"), QStringLiteral("Nb d'essais suppl. :"), 9300, 5040);
    txt_NbEssais = BoîteChiffre(this, QStringLiteral("txt_NbEssais"), kColVente, 5010, TexteNeutre::Nombre, true);
    new Label(this, QStringLiteral("Label12"), QStringLiteral("Prix coûtant :"), 9300, 5400);
    txt_PrixCoûtantTotal = BoîteChiffre(this, QStringLiteral("txt_PrixCoûtantTotal"), kColVente, 5370, TexteNeutre::Nombre, false);
    new Label(this, QStringLiteral("Label13"), QStringLiteral("Prix de vente :"), 9300, 5760);
    txt_PrixVente = BoîteChiffre(this, QStringLiteral("txt_PrixVente"), kColVente, 5730, TexteNeutre::Nombre, false);
    for (TextBox* b : {txt_NbObjet, txt_NbEssais, txt_PrixCoûtantTotal, txt_PrixVente})
        b->setWidth(kLargeurVente);

    // Needed alchemy object: every control hidden until a name is composed.
    lbl_ObjetSup = new Label(this, QStringLiteral("lbl_ObjetSup"), QStringLiteral("Objet nécessaire"), kX + 60, 5460);
    {
        QFont g = lbl_ObjetSup->font();
        g.setBold(true);
        lbl_ObjetSup->setFont(g);
    }
    img_ObjetSup = new Image(this, QStringLiteral("img_ObjetSup"), kX + 60, 5760, 480, 480);
    txt_ObjetSup = new TextBox(this, QStringLiteral("txt_ObjetSup"), kX + 600, 5760, 3975, HauteurBoîte);
    txt_ObjetSupBis = BoîteCachée(this, QStringLiteral("txt_ObjetSupBis"));
    txt_IconeObjetSup = BoîteCachée(this, QStringLiteral("txt_IconeObjetSup"));
    lbl_ObjetSupNiveau = new Label(this, QStringLiteral("lbl_ObjetSupNiveau"), QStringLiteral("Niveau :"), kX + 600, 6150);
    lbl_ObjetSupNiveauCraft = new Label(this, QStringLiteral("lbl_ObjetSupNiveauCraft"), QString(), kX + 1320, 6150, 600);
    img_ObjetSupNiveau = new Image(this, QStringLiteral("img_ObjetSupNiveau"), kX + 1980, 6090, 360, 360);
    lbl_NbObjetSup = new Label(this, QStringLiteral("lbl_NbObjetSup"), QStringLiteral("Nb :"), kColX, 6150);
    txt_NbObjetSup = boîte(this, QStringLiteral("txt_NbObjetSup"), kColQté + 240, 6120, 480, TexteNeutre::Compte);
    txt_NbObjetSup->setCentré(true);
    for (int i = 0; i < 4; ++i) {
        const int y = 6480 + i * 360;
        txt_MatSup[i] = boîte(this, NomNuméroté("txt_MatSup", i + 1), kX + 60, y, 2460);
        lbl_MatSupX[i] = new Label(this, NomNuméroté("lbl_MatSupX", i + 1), QStringLiteral("x"), kColX + 30, y + 30);
        txt_MatSupQté[i] = boîte(this, NomNuméroté("txt_MatSupQté", i + 1), kColQté, y, 480);
        txt_MatSupQté[i]->setCentré(true);
        txt_PrixMatSuptUnitaire[i] = BoîteCachée(this, NomNuméroté("txt_PrixMatSuptUnitaire", i + 1));
        lbl_MatSup[i] = new Label(this, NomNuméroté("lbl_MatSup", i + 1), QStringLiteral("="), kColÉgal + 30, y + 30);
        txt_PrixMatSup[i] = BoîteChiffre(this, NomNuméroté("txt_PrixMatSup", i + 1), kColPrix, y, QString(), false);
    }
    lbl_ObjetSUpPrixCoûtant = new Label(this, QStringLiteral("lbl_ObjetSUpPrixCoûtant"), QStringLiteral("Prix :"), 7380, 7950);
    txt_ObjetSUpPrixCoûtant = BoîteChiffre(this, QStringLiteral("txt_ObjetSUpPrixCoûtant"), kColPrix, 7920, TexteNeutre::Nombre, true);
    {
        std::vector<Contrôle*> panneau = {shp_ObjetSup, lbl_ObjetSup, txt_ObjetSup, img_ObjetSup, lbl_ObjetSupNiveau,
                                          lbl_ObjetSupNiveauCraft, img_ObjetSupNiveau, lbl_NbObjetSup, txt_NbObjetSup,
                                          lbl_ObjetSUpPrixCoûtant, txt_ObjetSUpPrixCoûtant};
        for (int i = 0; i < 4; ++i)
            panneau.insert(panneau.end(), {txt_MatSup[i], lbl_MatSupX[i], txt_MatSupQté[i], lbl_MatSup[i], txt_PrixMatSup[i]});
        for (Contrôle* c : panneau)
            c->widget()->setVisible(false);
    }

    // The skins give these buttons their pictures; until then they carry captions.
    cmd_AjouterPanier = new CommandButton(this, QStringLiteral("cmd_AjouterPanier"), 9180, 6360, 2700, 495,
                                          QStringLiteral("Ajouter au panier"));
    cmd_Retour = new CommandButton(this, QStringLiteral("cmd_Retour"), 9180, 7800, 2700, 495, QStringLiteral("Retour"));

    // The picture name starts as "Vide", so that the first reset shows the placeholder.
    txt_Image = BoîteCachée(this, QStringLiteral("txt_Image"), QStringLiteral("Vide"));
    txt_Icône = BoîteCachée(this, QStringLiteral("txt_Icône"));
    txt_Sup = BoîteCachée(this, QStringLiteral("txt_Sup"));

    m_lignes = LignesMatériaux(txt_Matériaux, lbl_MatX, txt_MatériauxQté, lbl_Mat, txt_PrixMat, txt_PrixMatUnitaire,
                               &txt_MatériauxBruts);
    m_objetSup = {shp_ObjetSup,
                  lbl_ObjetSup,
                  txt_ObjetSup,
                  img_ObjetSup,
                  txt_IconeObjetSup,
                  lbl_ObjetSupNiveau,
                  lbl_ObjetSupNiveauCraft,
                  img_ObjetSupNiveau,
                  lbl_NbObjetSup,
                  txt_NbObjetSup,
                  lbl_ObjetSUpPrixCoûtant,
                  txt_ObjetSUpPrixCoûtant,
                  LignesMatériaux(txt_MatSup, lbl_MatSupX, txt_MatSupQté, lbl_MatSup, txt_PrixMatSup, txt_PrixMatSuptUnitaire)};

    // Handlers.
    Bar_Menus->ItemClick = [this](ExplorerBarItem& e) { Bar_Menus_ItemClick(e); };
    cbo_Produit->Click = [this] { cbo_Produit_Click(); };
    cbo_ProduitDétaillé->Click = [this] { cbo_ProduitDétaillé_Click(); };
    cbo_Objet->Click = [this] { cbo_Objet_Click(); };
    cbo_Degré->Click = [this] { cbo_Degré_Click(); };
    cbo_TypeDégats->Click = [this] { cbo_TypeDégats_Click(); };
    txt_Sup->Change = [this] { txt_Sup_Change(); };
    for (int i = 0; i < 6; ++i)
        txt_PrixMat[i]->Change = [this, i] { txt_PrixMat_Change(i + 1); };
    for (int i = 2; i < 6; ++i)
        txt_MatériauxBruts[i]->Change = [this, i] { txt_MatériauxBruts_Change(i + 1); };
    txt_ObjetSUpPrixCoûtant->Change = [this] { txt_ObjetSUpPrixCoûtant_Change(); };
    txt_NbEssais->Change = [this] { txt_NbEssais_Change(); };
    txt_NbObjet->Change = [this] { txt_NbObjet_Change(); };
    txt_AF->Change = [this] { MontrerSaufMarqueur(txt_AF, lbl_AF, MarqueurND); };
    txt_BonusSpécial->Change = [this] { MontrerSaufMarqueur(txt_BonusSpécial, lbl_BonusSpécial, MarqueurND); };
    txt_Dps->Change = [this] { MontrerSaufMarqueur(txt_Dps, lbl_Dps, MarqueurND); };
    txt_Vit->Change = [this] { MontrerSaufMarqueur(txt_Vit, lbl_Vit, MarqueurND); };
    txt_Image->Change = [this] { txt_Image_Change(); };
    txt_Icône->Change = [this] { txt_Icône_Change(); };
    txt_ObjetSup->Change = [this] { txt_ObjetSup_Change(); };
    txt_MatSup[2]->Change = [this] { txt_MatSup_Change(3); };
    txt_MatSup[3]->Change = [this] { txt_MatSup_Change(4); };
    txt_IconeObjetSup->Change = [this] { txt_IconeObjetSup_Change(); };
    for (int i = 0; i < 4; ++i)
        txt_PrixMatSuptUnitaire[i]->Change = [this, i] { txt_PrixMatSuptUnitaire_Change(i + 1); };
    cmd_AjouterPanier->Click = [this] { cmd_AjouterPanier_Click(); };
    cmd_Retour->Click = [this] { cmd_Retour_Click(); };
    ChoixSansSaisie(this);
}

// Fills the side menu with the group of the four crafts and the basket group. The work on a click
// is done in Bar_Menus_ItemClick.
void frm_ArtisanatsManuels::Form_Load()
{
    // The craft's name serves as the entry's first two texts. Bar_Menus_ItemClick compares the
    // caption with the same four names and the product queries look it up in
    // "Artisanat_Liste.Nom", so a name changed here must change in those places as well.
    const auto artisanat = [](const char* nom, int icône, const char* infobulle) {
        return ÉlémentMenu{QString::fromUtf8(nom), QString::fromUtf8(nom), icône, QString::fromUtf8(infobulle)};
    };
    ConstruireMenu(Bar_Menus,
                   {{QStringLiteral("Artisanats"), QStringLiteral("Liste des artisanats"),
                     QStringLiteral("Sélection d'un artisanat manuel."), 1, true,
                     {artisanat("Armurerie", 7, "Fabrication des armures en métal."),
                      artisanat("Couture", 6, "Fabrication des armures en tissu et en cuir."),
                      artisanat("Empennage", 5, "Fabrication des armes en bois."),
                      artisanat("Forge", 4, "Fabrication des armes en métal.")}},
                    GroupePanier()});
}

void frm_ArtisanatsManuels::AfficherArtisanat(const QString& artisanat, int image)
{
    lbl_Artisanat->setCaption(artisanat);
    pct_Artisanat->setPicture(etat::ImagesDesRéglages().imglst_CraftGrand->ListImages(image));
}

void frm_ArtisanatsManuels::LireRéglages(const QString& artisanat)
{
    const BoîtesRéglages boîtes = BoîtesDuMétier(artisanat);
    NiveauArtisanat = LireRéglage(boîtes.niveau);
    m_marge = LireRéglage(boîtes.marge, QStringLiteral("Marge"), boîtes.métier);
    m_essai = LireRéglage(boîtes.essai, QStringLiteral("Essai"), boîtes.métier);
}

void frm_ArtisanatsManuels::Bar_Menus_ItemClick(ExplorerBarItem& élément)
{
    const QString caption = élément.Caption();
    if (const int image = imageDeLArtisanat(caption); image >= 0) {
        AfficherArtisanat(caption, image);
        LireRéglages(caption);
    } else if (caption == VoirLePanier) {
        écranPanier().Show();
    }
    NiveauAlchimie = LireRéglage(BoîtesDuMétier(QStringLiteral("Alchimie")).niveau);
    ViderChoix(1);
    RemplirProduits();
}

void frm_ArtisanatsManuels::Form_Activate()
{
    const QString couture = QStringLiteral("Couture");
    ViderChoix(1);
    AfficherArtisanat(couture, imageDeLArtisanat(couture));
    LireRéglages(couture);
    NiveauAlchimie = LireRéglage(BoîtesDuMétier(QStringLiteral("Alchimie")).niveau);
    RemplirProduits();
}

void frm_ArtisanatsManuels::RemplirProduits()
{
    Connexion base(m_royaume, variables().CheminArtisanatRoyaume);
    auto rs = base->OpenRecordset(QStringLiteral("SELECT DISTINCT \"Classique_Produits.Nom\", \"Artisanat_Liste.Nom\" "
                                                 "FROM \"R_Classique\" WHERE \"Artisanat_Liste.Nom\" = ?"),
                                  {lbl_Artisanat->Caption()}, db::Snapshot);
    for (; !rs->Eof(); rs->MoveNext())
        cbo_Produit->AddItem(rs->Fields(QStringLiteral("Classique_Produits.Nom")).texte());
}

void frm_ArtisanatsManuels::cbo_Produit_Click()
{
    ViderChoix(2);
    if (cbo_Produit->Text() == u"Armes légendaires") {
        écranNommé(QStringLiteral("frm_ArmesLégendaires")).Show();
        return;
    }
    Connexion base(m_royaume, variables().CheminArtisanatRoyaume);
    auto rs = base->OpenRecordset(
        QStringLiteral("SELECT DISTINCT \"Classique_ProduitsDétaillés.Nom\", \"Classique_Produits.Nom\" FROM \"R_Classique\" "
                       "WHERE \"Artisanat_Liste.Nom\" = ? AND \"Classique_Produits.Nom\" = ?"),
        {lbl_Artisanat->Caption(), cbo_Produit->Text()}, db::Snapshot);
    for (; !rs->Eof(); rs->MoveNext()) {
        const db::Valeur v = rs->Fields(QStringLiteral("Classique_ProduitsDétaillés.Nom"));
        if (!v.estNull())
            cbo_ProduitDétaillé->AddItem(v.texte());
    }
}

void frm_ArtisanatsManuels::cbo_ProduitDétaillé_Click()
{
    ViderChoix(3);
    const QString détail = cbo_ProduitDétaillé->Text();
    if (détail == u"Carreaux" || détail == u"Flèches") {
        écranNommé(QStringLiteral("frm_Archerie")).Show();
        return;
    }
    Connexion base(m_royaume, variables().CheminArtisanatRoyaume);
    auto rs = base->OpenRecordset(
        QStringLiteral("SELECT \"Classique_ListeObjets.Nom\" FROM \"R_Classique\" WHERE \"Artisanat_Liste.Nom\" = ? "
                       "AND \"Classique_Produits.Nom\" = ? AND \"Classique_ProduitsDétaillés.Nom\" = ?"),
        {lbl_Artisanat->Caption(), cbo_Produit->Text(), détail}, db::Snapshot);
    for (; !rs->Eof(); rs->MoveNext()) {
        const db::Valeur v = rs->Fields(QStringLiteral("Classique_ListeObjets.Nom"));
        if (!v.estNull())
            cbo_Objet->AddItem(v.texte());
    }
}

void frm_ArtisanatsManuels::cbo_Objet_Click()
{
    ViderChoix(4);
    // The degree chooser is filled through this connection (txt_Sup's handler), before anything
    // else is written.
    Connexion base(m_royaume, variables().CheminArtisanatRoyaume);
    auto rs = base->OpenRecordset(QStringLiteral("SELECT * FROM \"Classique_ListeObjets\" WHERE \"Nom\" = ?"),
                                  {cbo_Objet->Text()}, db::Snapshot);
    if (rs->Eof())
        throw AbsentDeLaBase(QStringLiteral("L'objet « %1 » est absent").arg(cbo_Objet->Text()), *base);
    const LectureRecette r(*rs);
    txt_Sup->setText(r.texte(QStringLiteral("Sup")));
    for (int i = 0; i < 6; ++i)
        txt_MatériauxBruts[i]->setText(r.texte(NomNuméroté("Mat", i + 1)));
    for (int i = 0; i < 6; ++i)
        txt_MatériauxQté[i]->setText(r.quantité(NomNuméroté("Qté", i + 1)));
    txt_Image->setText(r.texte(QStringLiteral("Image")));
    txt_Icône->setText(r.icône(QStringLiteral("Icône")));

    const QString nom = cbo_Objet->Text();
    const bool aType = nom.contains(u"durable", Qt::CaseInsensitive) || nom.contains(u"supérieur", Qt::CaseInsensitive);
    lbl_TypeDégats->setVisible(aType);
    cbo_TypeDégats->setVisible(aType);
    if (!aType) {
        cbo_Degré->setWidth(Habillage::àLaTaille(kLargeurDegré));
        return;
    }
    cbo_Degré->setWidth(Habillage::àLaTaille(kLargeurDegréAvecType));
    cbo_TypeDégats->Clear();
    cbo_TypeDégats->AddItem(QStringLiteral("de feu"));
    cbo_TypeDégats->AddItem(QStringLiteral("de glace"));
    cbo_TypeDégats->AddItem(nom.startsWith(u"Arc", Qt::CaseSensitive) ? QStringLiteral("conducteur")
                                                                      : QStringLiteral("conductrice"));
}

void frm_ArtisanatsManuels::txt_Sup_Change()
{
    cbo_Degré->Clear();
    const QString code = txt_Sup->Text();
    QString condition;
    if (code == u"O")
        condition = QStringLiteral(" WHERE \"NuméroDegré\" > 3");
    else if (code == u"S")
        condition = QStringLiteral(" WHERE \"NuméroDegré\" = 0");
    else if (code == u"E")
        condition = QStringLiteral(" WHERE \"NuméroDegré\" = 9");
    else if (code == u"A")
        condition = QStringLiteral(" WHERE \"NuméroDegré\" > 7");
    else if (code != u"N") {
        lbl_Degré->setVisible(false);
        cbo_Degré->setVisible(false);
        return;
    }
    lbl_Degré->setVisible(true);
    cbo_Degré->setVisible(true);

    Connexion base(m_royaume, variables().CheminArtisanatRoyaume);
    auto famille = base->OpenRecordset(
        QStringLiteral("SELECT DISTINCT \"Classique_ProduitsDétaillés.Nom\", \"Classique_Produits.Nom\", \"Degré\" "
                       "FROM \"R_Classique\" WHERE \"Artisanat_Liste.Nom\" = ? AND \"Classique_Produits.Nom\" = ?"),
        {lbl_Artisanat->Caption(), cbo_Produit->Text()}, db::Snapshot);
    if (famille->Eof())
        throw AbsentDeLaBase(QStringLiteral("Le produit « %1 » est absent").arg(cbo_Produit->Text()), *base);
    ColonneDegré = QStringLiteral("DegréType") + famille->Fields(QStringLiteral("Degré")).texte();
    auto degrés = base->OpenRecordset(QStringLiteral("SELECT * FROM \"Degrés_ListeTypes\"") + condition, {}, db::Snapshot);
    for (; !degrés->Eof(); degrés->MoveNext())
        cbo_Degré->AddItem(degrés->Fields(ColonneDegré).texte());
}

void frm_ArtisanatsManuels::cmd_Retour_Click()
{
    Hide();
    écranNommé(QStringLiteral("frm_Accueil")).Show();
}

void frm_ArtisanatsManuels::ViderChoix(int Niveau)
{
    if (Niveau <= 1)
        cbo_Produit->Clear();
    if (Niveau <= 2) {
        cbo_ProduitDétaillé->Clear();
        cbo_Degré->Clear();
    }
    if (Niveau <= 3) {
        cbo_Objet->Clear();
        txt_Image->setText(TexteNeutre::Nom);
        txt_Icône->setText(TexteNeutre::Nom);
        lbl_TypeDégats->setVisible(false);
        cbo_TypeDégats->setVisible(false);
        cbo_Degré->setWidth(Habillage::àLaTaille(kLargeurDegré));
        txt_ObjetSup->setText(TexteNeutre::Nom);
        txt_ObjetSupBis->setText(TexteNeutre::Nom);
    }
    if (Niveau <= 4) {
        txt_Sup->setText(TexteNeutre::Nom);
        ViderMatériaux();
        ViderCaractéristiques();
    }
}

void frm_ArtisanatsManuels::ViderMatériaux()
{
    m_recette.oublier();
    ViderLignes(m_lignes);
    txt_PrixRevente->setText(TexteNeutre::Nombre);
    txt_PrixCoûtant->setText(TexteNeutre::Nombre);
    ViderObjetSup();
    txt_NbObjetSup->setText(TexteNeutre::Compte);
    // The line prices recomputed the totals before the resale price was reset: the totals are
    // computed once more from the reset boxes.
    CalculerPrixTotaux();
}

// The needed object's rows and cost back to their neutral texts (the count is the degree's).
void frm_ArtisanatsManuels::ViderObjetSup() { m_objetSup.vider(); }

void frm_ArtisanatsManuels::ViderCaractéristiques()
{
    // For four of these boxes a change of text also runs MontrerSaufMarqueur, which settles
    // whether box and label show. txt_Niveau has no such handler and stays in view.
    for (TextBox* b : {txt_Dps, txt_Vit, txt_AF, txt_Niveau, txt_BonusSpécial})
        b->setText(TexteNeutre::Nom);
}
