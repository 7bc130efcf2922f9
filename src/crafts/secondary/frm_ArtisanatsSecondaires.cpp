// The secondary crafts screen: its controls, the side menu, the two list fills, the two panels,
// the icon and the reset of every figure.
#include "crafts/secondary/frm_ArtisanatsSecondaires.h"

#include "basket/frm_Panier.h"
#include "crafts/commun/boites.h"
#include "crafts/commun/conventions.h"
#include "crafts/commun/images_objets.h"
#include "crafts/commun/lecture_recette.h"
#include "crafts/commun/menu_lateral.h"
#include "etat/configuration.h"
#include "etat/variables.h"
#include "platform/controls/imagelist.h"

using namespace commun;

namespace {

// Left edge of the content beside the side menu, the columns of a material row, and the
// column of the panels' boxes.
constexpr int kX = 4440;
constexpr int kColX = 7020, kColQté = 7200, kColÉgal = 7740, kColPrix = 7920;
constexpr int kColPanneau = 10080;

// Builds the name and quantity boxes of the material rows, which are not open to typing.
TextBox* boîte(Form* f, const QString& nom, int left, int top, int width, const QString& texte = {})
{
    auto* b = new TextBox(f, nom, left, top, width, HauteurBoîte, texte);
    PrixSaisissable(b, false);
    return b;
}

Label* titre(Form* f, const QString& nom, const QString& caption, int left, int top)
{
    // The caption comes after the font, so that the label takes the width of the bold text.
    auto* l = new Label(f, nom, QString(), left, top);
    QFont g = l->font();
    g.setBold(true);
    l->setFont(g);
    l->setCaption(caption);
    return l;
}

// The craft behind each side-menu item: the craft named in lbl_Artisanat (its settings boxes are
// that craft's; Menuiserie has no margin box) and its picture in imglst_CraftGrand (counted from 1).
struct Artisanat {
    const char16_t* élément;
    bool recyclage;
    const char16_t* nom;
    int image;
};

const Artisanat kArtisanats[] = {
    {u"Maroquinerie", true, u"Maroquinerie", 4}, {u"Menuiserie", true, u"Menuiserie", 3},
    {u"Métallurgie", true, u"Métallurgie", 2},   {u"Tissage", true, u"Tissage", 1},
    {u"Bardes", false, u"Métallurgie", 2},       {u"Carapaçons", false, u"Tissage", 1},
    {u"Sacoches", false, u"Maroquinerie", 4},
};

// Matches the caption exactly and returns a pointer into the constant table, valid for the whole
// run. An item that is no craft, such as the one that opens the basket, gives null, which the
// caller tests.
const Artisanat* artisanatDeLÉlément(const QString& caption)
{
    for (const Artisanat& a : kArtisanats)
        if (caption == QStringView(a.élément))
            return &a;
    return nullptr;
}

}  // namespace

frm_ArtisanatsSecondaires::frm_ArtisanatsSecondaires() : Form(QStringLiteral("frm_ArtisanatsSecondaires"))
{
    setCaption(QStringLiteral("Artisanats Secondaires"));
    setWidth(12000);
    setHeight(9000);
    img_Bannière = new Image(this, QStringLiteral("img_Bannière"), 0, 0, 1800, 8100);
    Bar_Menus = new ExplorerBar(this, QStringLiteral("Bar_Menus"), 1800, 0, 2520, 8100);

    // Panel frames first, beneath what they hold.
    shp_Recyclage = new Shape(this, QStringLiteral("shp_Recyclage"), kX - 60, 4560, 7440, 1560);
    shp_InfosVente = new Shape(this, QStringLiteral("shp_InfosVente"), kX - 60, 4560, 7440, 1560);

    // Craft and choosers.
    pct_Artisanat = new PictureBox(this, QStringLiteral("pct_Artisanat"), kX, 120, 480, 480);
    lbl_Artisanat = titre(this, QStringLiteral("lbl_Artisanat"), QString(), kX + 600, 210);
    lbl_Artisanat->setFontSize(12);
    lbl_Zone1 = new Label(this, QStringLiteral("lbl_Zone1"), QStringLiteral("Objet :"), kX, 870);
    cbo_ObjetSecondaire = new ComboBox(this, QStringLiteral("cbo_ObjetSecondaire"), 5400, 840, 3615, true);
    lbl_Zone2 = new Label(this, QStringLiteral("lbl_Zone2"), QStringLiteral("Degré :"), kX, 1260);
    cbo_Degré = new ComboBox(this, QStringLiteral("cbo_Degré"), 5400, 1230, 3615, false);

    // The object: icon, level and badge.
    img_Icône = new Image(this, QStringLiteral("img_Icône"), 9360, 120, 480, 480);
    lbl14 = new Label(this, QStringLiteral("lbl14"), QStringLiteral("Niveau"), 9360, 870);
    lbl_Niveau = new Label(this, QStringLiteral("lbl_Niveau"), QString(), 10200, 870, 600);
    img_Niveau = new Image(this, QStringLiteral("img_Niveau"), 10920, 780, 360, 360);

    // The four material rows.
    lbl21 = titre(this, QStringLiteral("lbl21"), QStringLiteral("Matériaux"), kX, 1800);
    for (int i = 0; i < 4; ++i) {
        const int y = 2160 + i * 360;
        txt_MatériauxBruts[i] = BoîteCachée(this, NomNuméroté("txt_MatériauxBruts", i + 1));
        txt_Matériaux[i] = boîte(this, NomNuméroté("txt_Matériaux", i + 1), kX, y, 2520);
        lbl_MatX[i] = new Label(this, NomNuméroté("lbl_MatX", i + 1), QStringLiteral("x"), kColX + 30, y + 30);
        txt_MatériauxQté[i] = boîte(this, NomNuméroté("txt_MatériauxQté", i + 1), kColQté, y, 480, TexteNeutre::Nombre);
        txt_MatériauxQté[i]->setCentré(true);
        lbl_Mat[i] = new Label(this, NomNuméroté("lbl_Mat", i + 1), QStringLiteral("="), kColÉgal + 30, y + 30);
        txt_PrixMat[i] = BoîteChiffre(this, NomNuméroté("txt_PrixMat", i + 1), kColPrix, y, TexteNeutre::Nombre, false);
        txt_PrixMatUnitaire[i] = BoîteCachée(this, NomNuméroté("txt_PrixMatUnitaire", i + 1), TexteNeutre::Nombre);
    }
    lbl23 = new Label(this, QStringLiteral("lbl23"), QStringLiteral("Prix coûtant :"), kX, 3660);
    txt_PrixCoûtant = BoîteChiffre(this, QStringLiteral("txt_PrixCoûtant"), kColPrix, 3630, TexteNeutre::Nombre, false);
    lbl22 = new Label(this, QStringLiteral("lbl22"), QStringLiteral("Prix de revente à un PNJ :"), kX, 4020);
    txt_PrixRevente = BoîteChiffre(this, QStringLiteral("txt_PrixRevente"), kColPrix, 3990, TexteNeutre::Nombre, false);

    // Recycling panel.
    lbl_Recyclage = titre(this, QStringLiteral("lbl_Recyclage"), QStringLiteral("Gain du recyclage"), kX + 60, 4650);
    lbl_RecyclageMatPremière = new Label(this, QStringLiteral("lbl_RecyclageMatPremière"),
                                         QStringLiteral("Coût des matières premières suppl. :"), kX + 60, 5010);
    txt_CoûtSuppl = BoîteChiffre(this, QStringLiteral("txt_CoûtSuppl"), kColPanneau, 4980, TexteNeutre::Nombre, true);
    lbl_RecyclageNbObjets = new Label(this, QStringLiteral("lbl_RecyclageNbObjets"),
                                      QStringLiteral("Nombre d'objets fabriqués : "), kX + 60, 5370);
    txt_NbObjet = BoîteChiffre(this, QStringLiteral("txt_NbObjet"), kColPanneau, 5340, TexteNeutre::Compte, true);
    lbl__RecyclageGain = new Label(this, QStringLiteral("lbl__RecyclageGain"),
                                   QStringLiteral("Gain total  (Produit revente - coût mat 1ère) :"), kX + 60, 5730);
    txt_Gain = BoîteChiffre(this, QStringLiteral("txt_Gain"), kColPanneau, 5700, TexteNeutre::Nombre, false);

    // Sale panel.
    lbl_InfosVente = titre(this, QStringLiteral("lbl_InfosVente"), QStringLiteral("Infos de Vente"), kX + 60, 4650);
    lbl_SellerieNbObjets = new Label(this, QStringLiteral("lbl_SellerieNbObjets"), QStringLiteral("Nb d'objets :"),
                                     kX + 60, 5010);
    txt_SellerieNbObjets = BoîteChiffre(this, QStringLiteral("txt_SellerieNbObjets"), 6300, 4980, TexteNeutre::Compte, true);
    lbl_SelleriePrixCoûtant = new Label(this, QStringLiteral("lbl_SelleriePrixCoûtant"), QStringLiteral("Prix coûtant :"),
                                        kX + 60, 5370);
    txt_SelleriePrixCoûtant =
        BoîteChiffre(this, QStringLiteral("txt_SelleriePrixCoûtant"), 6300, 5340, TexteNeutre::Nombre, false);
    lbl_SelleriePrixVente = new Label(this, QStringLiteral("lbl_SelleriePrixVente"), QStringLiteral("Prix de vente :"),
                                      kX + 60, 5730);
    txt_SelleriePrixVente = BoîteChiffre(this, QStringLiteral("txt_SelleriePrixVente"), 6300, 5700, TexteNeutre::Nombre, false);
    img_Objet = new Image(this, QStringLiteral("img_Objet"), 10320, 4860, 960, 960);
    // The picture name starts as "Vide", so that the first name written, the empty one too, runs
    // its handler.
    txt_Image = BoîteCachée(this, QStringLiteral("txt_Image"), QStringLiteral("Vide"));
    txt_Icône = BoîteCachée(this, QStringLiteral("txt_Icône"));

    // The skins give these buttons their pictures; until then they carry captions.
    cmd_AjouterPanier = new CommandButton(this, QStringLiteral("cmd_AjouterPanier"), 9180, 6360, 2700, 495,
                                          QStringLiteral("Ajouter au panier"));
    cmd_Retour = new CommandButton(this, QStringLiteral("cmd_Retour"), 9180, 7800, 2700, 495, QStringLiteral("Retour"));

    m_lignes = LignesMatériaux(txt_Matériaux, lbl_MatX, txt_MatériauxQté, lbl_Mat, txt_PrixMat, txt_PrixMatUnitaire,
                               &txt_MatériauxBruts);
    AfficherZoneRecyclage(false);
    AfficherZoneVente(false);

    // Handlers.
    Bar_Menus->ItemClick = [this](ExplorerBarItem& e) { Bar_Menus_ItemClick(e); };
    cbo_ObjetSecondaire->Click = [this] { cbo_ObjetSecondaire_Click(); };
    cbo_Degré->Click = [this] { cbo_Degré_Click(); };
    txt_Matériaux[2]->Change = [this] { txt_Matériaux3_Change(); };
    txt_Matériaux[3]->Change = [this] { txt_Matériaux4_Change(); };
    txt_MatériauxBruts[1]->Change = [this] { txt_MatériauxBruts2_Change(); };
    txt_MatériauxBruts[2]->Change = [this] { txt_MatériauxBruts3_Change(); };
    txt_CoûtSuppl->Change = [this] { txt_CoûtSuppl_Change(); };
    txt_NbObjet->Change = [this] { txt_NbObjet_Change(); };
    txt_SellerieNbObjets->Change = [this] { txt_SellerieNbObjets_Change(); };
    txt_Icône->Change = [this] { txt_Icône_Change(); };
    txt_Image->Change = [this] { txt_Image_Change(); };
    cmd_AjouterPanier->Click = [this] { cmd_AjouterPanier_Click(); };
    cmd_Retour->Click = [this] { cmd_Retour_Click(); };
    ChoixSansSaisie(this);
}

void frm_ArtisanatsSecondaires::Form_Load()
{
    // The captions serve as keys: Bar_Menus_ItemClick looks them up in kArtisanats. Renaming an
    // item here needs the same change in that table.
    ConstruireMenu(Bar_Menus,
                   {{QStringLiteral("Recyclage"), QStringLiteral("Recyclage"),
                     QStringLiteral("Sélection d'un artisanat secondaire pour recycler des matériaux."), 0, true,
                     {{QStringLiteral("Maroquinerie"), QStringLiteral("Maroquinerie"), 3, QStringLiteral("Travail du cuir.")},
                      {QStringLiteral("Menuiserie"), QStringLiteral("Menuiserie"), 2, QStringLiteral("Travail du bois.")},
                      {QStringLiteral("Métallurgie"), QStringLiteral("Métallurgie"), 1, QStringLiteral("Travail du métal.")},
                      {QStringLiteral("Tissage"), QStringLiteral("Tissage"), 0, QStringLiteral("Travail du tissu.")}}},
                    {QStringLiteral("Sellerie"), QStringLiteral("Sellerie"),
                     QStringLiteral("Fabrication des objets pour équiper les chevaux."), 0, true,
                     {{QStringLiteral("Bardes"), QStringLiteral("Bardes"), 1, QStringLiteral("Métallurgie.")},
                      {QStringLiteral("Carapaçons"), QStringLiteral("Carapaçons"), 0, QStringLiteral("Tissage.")},
                      {QStringLiteral("Sacoches"), QStringLiteral("Sacoches"), 3, QStringLiteral("Maroquinerie.")}}},
                    GroupePanier()});
}

void frm_ArtisanatsSecondaires::Bar_Menus_ItemClick(ExplorerBarItem& élément)
{
    const QString caption = élément.Caption();
    const Artisanat* a = artisanatDeLÉlément(caption);
    if (a) {
        const QString métier = QString::fromUtf16(a->nom);
        lbl_Artisanat->setCaption(métier);
        pct_Artisanat->setPicture(etat::ImagesDesRéglages().imglst_CraftGrand->ListImages(a->image));
        if (const BoîtesRéglages boîtes = BoîtesDuMétier(métier); boîtes.marge) {
            m_marge = LireRéglage(boîtes.marge, QStringLiteral("Marge"), boîtes.métier);
            MargeArtisanat = m_marge.valeur;
        }
    } else if (caption == VoirLePanier) {
        écranPanier().Show();
    }
    if (a && a->recyclage) {
        RemplirListeRecyclage();
        AfficherZoneRecyclage(true);
        AfficherZoneVente(false);
    } else if (a) {
        RemplirListeSellerie();
        AfficherZoneRecyclage(false);
        AfficherZoneVente(true);
    }
    RéinitialiserChamps();
}

// What both list fills do first: empty the choosers, the icon and the level, name the mode,
// show the second chooser, row 4 and the basket button in saddlery only, and read the crafter's
// level in the craft of lbl_Artisanat.
void frm_ArtisanatsSecondaires::PréparerListe(Mode mode)
{
    cbo_ObjetSecondaire->Clear();
    cbo_Degré->Clear();
    txt_Icône->setText(QString());
    lbl_Niveau->setCaption(QString());
    img_Niveau->setPicture(QPixmap());
    lbl_Zone1->setCaption(QStringLiteral("Objet :"));
    m_mode = mode;
    lbl_Zone2->setCaption(modeRecyclage() ? QStringLiteral("Degré :") : QStringLiteral("Tri :"));
    lbl_Zone2->setVisible(true);
    cbo_Degré->setVisible(true);
    const bool sellerie = !modeRecyclage();
    m_lignes[3].montrer(sellerie);
    cmd_AjouterPanier->setVisible(sellerie);
    if (TextBox* niveau = BoîtesDuMétier(lbl_Artisanat->Caption()).niveau)
        NiveauArtisanat = LireRéglage(niveau);
}

db::Erreur frm_ArtisanatsSecondaires::ObjetAbsent(const QString& nom, const db::Database& base)
{
    return AbsentDeLaBase(QStringLiteral("L'objet « %1 » est absent").arg(nom), base);
}

// The column is found by its position, so the caller need not repeat its name; the query must
// return at least one. Names are added to what the list already holds, so the caller empties it
// first. The count is read once the walk has reached the end, and a query without rows adds
// nothing.
int frm_ArtisanatsSecondaires::AjouterNoms(ComboBox* liste, db::Database& base, const QString& sql,
                                           const QVariantList& paramètres)
{
    auto rs = base.OpenRecordset(sql, paramètres, db::Snapshot);
    const QString champ = rs->nomsChamps().front();
    for (; !rs->Eof(); rs->MoveNext())
        liste->AddItem(rs->Fields(champ).texte());
    return rs->RecordCount();
}

// The names of one column of a stored query, for the craft of lbl_Artisanat.
int frm_ArtisanatsSecondaires::AjouterNomsDeLArtisanat(ComboBox* liste, db::Database& base, const QString& requête,
                                                       const QString& colonne, bool distincts)
{
    // The dot is part of the name: "Artisanat_Liste.Nom" is quoted as one column of the stored
    // query, not as a table and its column. Column and query names cannot be bound and go through
    // db::identifiant; the craft name is bound.
    return AjouterNoms(liste, base,
                       QStringLiteral("SELECT %1 %2 FROM %3 WHERE \"Artisanat_Liste.Nom\" = ?")
                           .arg(distincts ? QStringLiteral("DISTINCT") : QString(), db::identifiant(colonne),
                                db::identifiant(requête)),
                       {lbl_Artisanat->Caption()});
}

void frm_ArtisanatsSecondaires::RemplirListeRecyclage()
{
    PréparerListe(Mode::Recyclage);
    const db::BaseOuverte base(m_royaume, variables().CheminArtisanatRoyaume);
    AjouterNomsDeLArtisanat(cbo_ObjetSecondaire, *base, QStringLiteral("R_Secondaire"),
                            QStringLiteral("Secondaire_Produits.Nom"), true);
}

void frm_ArtisanatsSecondaires::RemplirListeSellerie()
{
    PréparerListe(Mode::Sellerie);
    const db::BaseOuverte base(m_royaume, variables().CheminArtisanatRoyaume);
    AjouterNomsDeLArtisanat(cbo_ObjetSecondaire, *base, QStringLiteral("R_SellerieObjets"),
                            QStringLiteral("Sellerie_ListeObjets.Nom"), true);
    const int mots = AjouterNomsDeLArtisanat(cbo_Degré, *base, QStringLiteral("R_SellerieProduits"),
                                             QStringLiteral("Sellerie_ProduitsDétaillés.Nom"), false);
    if (mots == 0) {
        cbo_Degré->Clear();
        cbo_Degré->setVisible(false);
        lbl_Zone2->setVisible(false);
    }
}

// Handles the panel alone; row 4 and the basket button follow the mode in PréparerListe.
void frm_ArtisanatsSecondaires::AfficherZoneRecyclage(bool visible)
{
    Montrer({shp_Recyclage, lbl_Recyclage, lbl_RecyclageMatPremière, lbl_RecyclageNbObjets, lbl__RecyclageGain,
             txt_CoûtSuppl, txt_NbObjet, txt_Gain},
            visible);
}

// Includes the object's picture, which has no place in recycling mode.
void frm_ArtisanatsSecondaires::AfficherZoneVente(bool visible)
{
    Montrer({shp_InfosVente, lbl_InfosVente, lbl_SellerieNbObjets, txt_SellerieNbObjets, lbl_SelleriePrixVente,
             txt_SelleriePrixVente, lbl_SelleriePrixCoûtant, txt_SelleriePrixCoûtant, img_Objet},
            visible);
}

void frm_ArtisanatsSecondaires::txt_Icône_Change() { AfficherIcôneObjet(img_Icône, txt_Icône->Text()); }

void frm_ArtisanatsSecondaires::cmd_Retour_Click()
{
    Hide();
    écranNommé(QStringLiteral("frm_Accueil")).Show();
}

void frm_ArtisanatsSecondaires::RéinitialiserChamps()
{
    m_recette.oublier();
    ViderLignes(m_lignes);
    txt_PrixRevente->setText(TexteNeutre::Nombre);
    txt_SellerieNbObjets->setText(TexteNeutre::Compte);
    txt_PrixCoûtant->setText(TexteNeutre::Nombre);
    txt_SelleriePrixCoûtant->setText(TexteNeutre::Nombre);
    txt_SelleriePrixVente->setText(TexteNeutre::Nombre);
    txt_CoûtSuppl->setText(TexteNeutre::Nombre);
    txt_NbObjet->setText(TexteNeutre::Compte);
    txt_Gain->setText(TexteNeutre::Nombre);
}

void frm_ArtisanatsSecondaires::cbo_ObjetSecondaire_Click()
{
    if (modeRecyclage())
        ChoisirObjetRecyclage();
    else
        ChoisirObjetSellerie();
}

// The same chooser holds degrees or kind words, so the mode has to be tested before its text is
// given a meaning.
void frm_ArtisanatsSecondaires::cbo_Degré_Click()
{
    if (modeRecyclage())
        ChoisirDegréRecyclage();
    else
        ChoisirTriSellerie();
}

// Row 3 follows its material name in both modes, so no mode test is needed.
void frm_ArtisanatsSecondaires::txt_Matériaux3_Change() { MontrerLigneSelonNom(2); }

void frm_ArtisanatsSecondaires::txt_Matériaux4_Change()
{
    // In recycling PréparerListe has hidden row 4; the test keeps a write to its name, such as the
    // reset, from changing that.
    if (!modeRecyclage())
        MontrerLigneSelonNom(3);
}
