// The magic crafts screen: its controls, side menu, activation, panels and resets.
#include "crafts/magic/frm_ArtisanatsMagiques.h"

#include "basket/frm_Panier.h"
#include "crafts/commun/boites.h"
#include "crafts/commun/conventions.h"
#include "crafts/commun/images_objets.h"
#include "crafts/commun/ligne_materiau.h"
#include "crafts/commun/menu_lateral.h"
#include "platform/controls/imagelist.h"
#include "etat/configuration.h"
#include "etat/variables.h"

#include <QFont>

#include <vector>

using namespace commun;

namespace {

// The columns beside the side menu: the left one holds the materials and the needed object, the
// right one the characteristics and the prices; the choice blocks span both.
constexpr int kX = 4440;
// The right column starts 120 past the frames of the left one, which are all given a width of
// kDroite - 120 - kX. Moving kDroite therefore shifts one column and stretches the other, and the
// gap stays the same.
constexpr int kDroite = 8880;
constexpr int kFin = 11880;
constexpr int kHauteur = HauteurBoîte;
// The vertical step of a row, used by the materials, the needed object, the characteristics and
// the spellcraft prices. Material row n and characteristic row n both start from 2880 with this
// step, so they stay level across the two columns.
constexpr int kLigne = 345;

// Materials and needed-object rows: name, "x", quantity, "=", row price.
constexpr int kColNom = kX + 120, kLargeurNom = 2340;
// Each column starts from the end of the one before it, so a wider name pushes the rest of the row
// right. With the present values "x" is at 6945, the quantity at 7095, "=" at 7620 and the price
// at 7770. The price box ends at 8865, just short of kDroite (8880), so a row has almost no room
// left to grow.
constexpr int kColX = kColNom + kLargeurNom + 45;
constexpr int kColQté = kColX + 150, kLargeurQté = 480;
constexpr int kColÉgal = kColQté + kLargeurQté + 45;
constexpr int kColPrix = kColÉgal + 150, kLargeurPrix = 1095;

// Full width of the alchemy choice lists. The type list is cut from the right end of this width,
// so that both end at the same edge.
constexpr int kLargeurDétail = 3855;

// Creates a label and makes it bold. The font is read into a local copy, so the bold takes effect
// only once setFont gives the copy back to the label.
Label* titre(Form* f, const QString& nom, const QString& caption, int left, int top)
{
    auto* l = new Label(f, nom, caption, left, top);
    QFont g = l->font();
    g.setBold(true);
    l->setFont(g);
    return l;
}

// A figure box of the given width: locked and white, or typable in the input colour.
TextBox* chiffre(Form* f, const QString& nom, int left, int top, int width, const QString& texte, bool saisie = false)
{
    // The shared helper takes no width, so the box is resized after it is made. Figures of
    // different columns and panels can then use the same helper.
    TextBox* b = BoîteChiffre(f, nom, left, top, texte, saisie);
    b->setWidth(width);
    return b;
}

// For texts that the program writes and the user only reads: names and characteristics. It sets
// the result colour itself, where chiffre leaves the colour to BoîteChiffre.
TextBox* texteVerrouillé(Form* f, const QString& nom, int left, int top, int width)
{
    auto* b = new TextBox(f, nom, left, top, width, kHauteur);
    b->setLocked(true);
    b->setBackColor(CouleurRésultat);
    return b;
}

// One material row made in place: name, "x", quantity, "=", row price, and the hidden unit price,
// all with their neutral texts.
LigneMatériau rangée(Form* f, const std::array<const char*, 6>& préfixes, int numéro, int y)
{
    auto nom = [&](int k) { return NomNuméroté(préfixes[k], numéro); };
    return {texteVerrouillé(f, nom(0), kColNom, y, kLargeurNom),
            new Label(f, nom(1), QStringLiteral("x"), kColX, y + 30),
            chiffre(f, nom(2), kColQté, y, kLargeurQté, TexteNeutre::Nombre),
            new Label(f, nom(3), QStringLiteral("="), kColÉgal, y + 30),
            chiffre(f, nom(4), kColPrix, y, kLargeurPrix, TexteNeutre::Nombre),
            BoîteCachée(f, nom(5), TexteNeutre::Nombre)};
}

}  // namespace

frm_ArtisanatsMagiques::frm_ArtisanatsMagiques() : Form(QStringLiteral("frm_ArtisanatsMagiques"))
{
    setCaption(QStringLiteral("Artisanats magiques"));
    setWidth(12000);
    setHeight(9000);
    ConstruireContrôles();

    cmd_Retour->Click = [this] { cmd_Retour_Click(); };
    ChoixSansSaisie(this);
    cmd_AjouterPanier->Click = [this] { cmd_AjouterPanier_Click(); };
    Bar_Menus->ItemClick = [this](ExplorerBarItem& e) { Bar_Menus_ItemClick(e); };

    cbo_Produit->Click = [this] { cbo_Produit_Click(); };
    cbo_ProduitDétaillé->Click = [this] { cbo_ProduitDétaillé_Click(); };
    cbo_Type->Click = [this] { cbo_Type_Click(); };
    cbo_Objet->Click = [this] { cbo_Objet_Click(); };
    cbo_TypeGemmes->Click = [this] { cbo_TypeGemmes_Click(); };
    cbo_SousTypeGemmes->Click = [this] { cbo_SousTypeGemmes_Click(); };
    cbo_DegréGemmes->Click = [this] { cbo_DegréGemmes_Click(); };
    cbo_TypeBonus->Click = [this] { cbo_TypeBonus_Click(); };
    cbo_SousTypeBonus->Click = [this] { cbo_SousTypeBonus_Click(); };
    cbo_DegréBonus->Click = [this] { cbo_DegréBonus_Click(); };

    for (int i = 0; i < 6; ++i) {
        txt_Ingdt[i]->Change = [this, i] { txt_Ingdt_Change(i); };
        txt_PrixIngdtUnitaire[i]->Change = [this, i] { txt_PrixIngdtUnitaire_Change(i); };
        txt_PrixIngdt[i]->Change = [this, i] { txt_PrixIngdt_Change(i); };
    }
    for (int i = 0; i < 4; ++i)
        txt_PrixMatSuptUnitaire[i]->Change = [this, i] { txt_PrixMatSuptUnitaire_Change(i); };
    txt_MatSup[2]->Change = [this] { txt_MatSup_Change(2); };
    txt_MatSup[3]->Change = [this] { txt_MatSup_Change(3); };
    txt_PrixMatSup[1]->Change = [this] { txt_PrixMatSup2_Change(); };
    txt_AlchimieObjetSup->Change = [this] { txt_AlchimieObjetSup_Change(); };
    txt_NbObjetAlchimie->Change = [this] { txt_NbObjetAlchimie_Change(); };
    txt_ArcanesNbEssais->Change = [this] { txt_ArcanesNbEssais_Change(); };
    txt_ArcanesNbObjet->Change = [this] { txt_ArcanesNbObjet_Change(); };

    txt_IcôneAlchimie->Change = [this] { AfficherIcôneCommune(pct_IconeAlchimie, txt_IcôneAlchimie->Text()); };
    txt_IcôneArcanes->Change = [this] { AfficherIcôneCommune(pct_IconeArcanes, txt_IcôneArcanes->Text()); };
    txt_AlchimieIconeObjetSup->Change = [this] {
        AfficherIcôneCommune(img_AlchimieObjetSup, txt_AlchimieIconeObjetSup->Text());
    };
    txt_DuréeObjet->Change = [this] { MontrerSaufMarqueur(txt_DuréeObjet, lbl_DuréeObjet, MarqueurNA); };
    txt_ValeurObjet->Change = [this] { MontrerSaufMarqueur(txt_ValeurObjet, lbl_valeurObjet, MarqueurNA); };
    txt_RésistObjet->Change = [this] { MontrerSaufMarqueur(txt_RésistObjet, lbl_RésistObjet, MarqueurNA); };
    txt_ChargesObjet->Change = [this] { MontrerSaufMarqueur(txt_ChargesObjet, lbl_ChargesObjet, MarqueurNA); };

    // The screen starts as a reset leaves it: rows with their neutral texts, the lock of each row
    // price decided, the alchemy panel laid out and the needed object hidden.
    DéciderToutesSaisies();
    AfficherAlchimie(true);
    AfficherArcanes(false);
    txt_AlchimieObjetSup_Change();
}

void frm_ArtisanatsMagiques::ConstruireContrôles()
{
    img_Bannière = new Image(this, QStringLiteral("img_Bannière"), 0, 0, 1800, 8100);
    Bar_Menus = new ExplorerBar(this, QStringLiteral("Bar_Menus"), 1800, 0, 2520, 8100);

    // Frames first, beneath what they hold.
    shp_AlchimieArtisanat = new Shape(this, QStringLiteral("shp_AlchimieArtisanat"), kDroite, 60, kFin - kDroite, 660);
    Shp_AlchimieChoix = new Shape(this, QStringLiteral("Shp_AlchimieChoix"), kX, 780, kFin - kX, 1620);
    shp_ArcanesChoix = new Shape(this, QStringLiteral("shp_ArcanesChoix"), kX, 780, kFin - kX, 1620);
    shp_AlchimieMatériaux = new Shape(this, QStringLiteral("shp_AlchimieMatériaux"), kX, 2520, kDroite - 120 - kX, 2400);
    shp_AlchimieObjetSup = new Shape(this, QStringLiteral("shp_AlchimieObjetSup"), kX, 5040, kDroite - 120 - kX, 2940);
    shp_AlchimieObjet = new Shape(this, QStringLiteral("shp_AlchimieObjet"), kDroite, 2520, kFin - kDroite, 2400);
    shp_AlchimiePrix = new Shape(this, QStringLiteral("shp_AlchimiePrix"), kDroite, 5040, kFin - kDroite, 1740);
    shp_ArcanesPrix = new Shape(this, QStringLiteral("shp_ArcanesPrix"), kDroite, 2520, kFin - kDroite, 5460);

    // Craft in force.
    pct_Artisanat = new PictureBox(this, QStringLiteral("pct_Artisanat"), kX, 120, 480, 480);
    lbl_Artisanat = titre(this, QStringLiteral("lbl_Artisanat"), QString(), kX + 600, 240);
    lbl_Artisanat->setFontSize(12);

    // Crafted object.
    lbl_ArtisanatObjet = titre(this, QStringLiteral("lbl_ArtisanatObjet"), QStringLiteral("Artisanat"), kDroite + 120, 120);
    lbl_NiveauCraftAlchimie = new Label(this, QStringLiteral("lbl_NiveauCraftAlchimie"), QStringLiteral("Niveau :"),
                                        kDroite + 120, 420);
    lbl_NiveauAlchimie = new Label(this, QStringLiteral("lbl_NiveauAlchimie"), QString(), kDroite + 960, 420, 720);
    img_NiveauAlchimie = new Image(this, QStringLiteral("img_NiveauAlchimie"), kDroite + 1800, 330, 360, 360);

    // Alchemy choice.
    lbl_AlchimieChoix = titre(this, QStringLiteral("lbl_AlchimieChoix"), QStringLiteral("Sélectionner un objet"),
                              kX + 120, 840);
    lbl_Produit = new Label(this, QStringLiteral("lbl_Produit"), QStringLiteral("Produit :"), kX + 120, 1230);
    cbo_Produit = new ComboBox(this, QStringLiteral("cbo_Produit"), kX + 1080, 1200, kLargeurDétail, true);
    lbl_ProduitDétaillé = new Label(this, QStringLiteral("lbl_ProduitDétaillé"), QStringLiteral("Détail :"), kX + 120, 1590);
    cbo_ProduitDétaillé = new ComboBox(this, QStringLiteral("cbo_ProduitDétaillé"), kX + 1080, 1560, kLargeurDétail, true);
    lbl_Type = new Label(this, QStringLiteral("lbl_Type"), QStringLiteral("Type :"), kX + 1080 + 1875, 1590);
    cbo_Type = new ComboBox(this, QStringLiteral("cbo_Type"), kX + 1080 + 2475, 1560, kLargeurDétail - 2475, true);
    lbl_Objet = new Label(this, QStringLiteral("lbl_Objet"), QStringLiteral("Objet :"), kX + 120, 1950);
    cbo_Objet = new ComboBox(this, QStringLiteral("cbo_Objet"), kX + 1080, 1920, kLargeurDétail, true);
    pct_IconeAlchimie = new PictureBox(this, QStringLiteral("pct_IconeAlchimie"), kX + 5400, 1200, 480, 480);

    // Spellcraft choice: the gem side and the bonus side, row by row.
    constexpr int kGemmes = kX + 1800, kBonus = kX + 4620, kLargeurChoix = 2700;
    lbl_ArcanesGemmes = titre(this, QStringLiteral("lbl_ArcanesGemmes"), QStringLiteral("Gemmes"), kGemmes, 840);
    lbl_ArcanesBonus = titre(this, QStringLiteral("lbl_ArcanesBonus"), QStringLiteral("Bonus"), kBonus, 840);
    lbl_ArcanesType = new Label(this, QStringLiteral("lbl_ArcanesType"), QStringLiteral("Type :"), kX + 120, 1230);
    lbl_ArcanesSousType = new Label(this, QStringLiteral("lbl_ArcanesSousType"), QStringLiteral("Sous-Type :"), kX + 120, 1590);
    lbl_ArcanesDegré = new Label(this, QStringLiteral("lbl_ArcanesDegré"), QStringLiteral("Degré de finition :"), kX + 120, 1950);
    cbo_TypeGemmes = new ComboBox(this, QStringLiteral("cbo_TypeGemmes"), kGemmes, 1200, kLargeurChoix, true);
    cbo_SousTypeGemmes = new ComboBox(this, QStringLiteral("cbo_SousTypeGemmes"), kGemmes, 1560, kLargeurChoix, true);
    cbo_DegréGemmes = new ComboBox(this, QStringLiteral("cbo_DegréGemmes"), kGemmes, 1920, kLargeurChoix, false);
    cbo_TypeBonus = new ComboBox(this, QStringLiteral("cbo_TypeBonus"), kBonus, 1200, kLargeurChoix, true);
    cbo_SousTypeBonus = new ComboBox(this, QStringLiteral("cbo_SousTypeBonus"), kBonus, 1560, kLargeurChoix, true);
    cbo_DegréBonus = new ComboBox(this, QStringLiteral("cbo_DegréBonus"), kBonus, 1920, kLargeurChoix, false);
    pct_IconeArcanes = new PictureBox(this, QStringLiteral("pct_IconeArcanes"), kFin - 600, 840, 480, 480);

    // Materials.
    lbl_AlchimieMatériaux = titre(this, QStringLiteral("lbl_AlchimieMatériaux"), QStringLiteral("Matériaux"), kX + 120, 2580);
    for (int i = 0; i < 6; ++i) {
        const LigneMatériau& r = m_ingrédients[i] = rangée(
            this, {"txt_Ingdt", "lbl_IngdtX", "txt_IngdtQté", "lbl_Ingdt", "txt_PrixIngdt", "txt_PrixIngdtUnitaire"}, i + 1,
            2880 + i * kLigne);
        txt_Ingdt[i] = r.nom, lbl_IngdtX[i] = r.x, txt_IngdtQté[i] = r.quantité, lbl_Ingdt[i] = r.égal;
        txt_PrixIngdt[i] = r.prix, txt_PrixIngdtUnitaire[i] = r.prixUnitaire;
    }

    // Needed object.
    lbl_AlchimieObjetSup = titre(this, QStringLiteral("lbl_AlchimieObjetSup"), QStringLiteral("Objet nécessaire"), kX + 120, 5100);
    txt_AlchimieObjetSup = new TextBox(this, QStringLiteral("txt_AlchimieObjetSup"), kColNom, 5400, 3240, kHauteur);
    img_AlchimieObjetSup = new Image(this, QStringLiteral("img_AlchimieObjetSup"), kColPrix + 480, 5100, 480, 480);
    lbl_AlchimieObjetSupNiveau = new Label(this, QStringLiteral("lbl_AlchimieObjetSupNiveau"), QStringLiteral("Niveau :"),
                                           kColNom, 5790);
    lbl_AlchimieObjetSupNiveauCraft =
        new Label(this, QStringLiteral("lbl_AlchimieObjetSupNiveauCraft"), QString(), kColNom + 780, 5790, 720);
    img_AlchimieObjetSupNiveau = new Image(this, QStringLiteral("img_AlchimieObjetSupNiveau"), kColNom + 1560, 5700, 360, 360);
    for (int i = 0; i < 4; ++i) {
        const LigneMatériau& r = m_objetSup.lignes[i] = rangée(
            this, {"txt_MatSup", "lbl_MatSupX", "txt_MatSupQté", "lbl_MatSup", "txt_PrixMatSup", "txt_PrixMatSuptUnitaire"},
            i + 1, 6120 + i * kLigne);
        txt_MatSup[i] = r.nom, lbl_MatSupX[i] = r.x, txt_MatSupQté[i] = r.quantité, lbl_MatSup[i] = r.égal;
        txt_PrixMatSup[i] = r.prix, txt_PrixMatSuptUnitaire[i] = r.prixUnitaire;
    }
    lbl_NbAlchimieObjetSup = new Label(this, QStringLiteral("lbl_NbAlchimieObjetSup"), QStringLiteral("Nb :"), kColNom, 7590);
    txt_NbAlchimieObjetSup = chiffre(this, QStringLiteral("txt_NbAlchimieObjetSup"), kColNom + 480, 7560, kLargeurQté,
                                     TexteNeutre::Compte);
    lbl_AlchimieObjetSUpPrixCoûtant = new Label(this, QStringLiteral("lbl_AlchimieObjetSUpPrixCoûtant"),
                                                QStringLiteral("Prix coûtant :"), kColX - 600, 7590);
    txt_AlchimieObjetSUpPrixCoûtant =
        chiffre(this, QStringLiteral("txt_AlchimieObjetSUpPrixCoûtant"), kColPrix, 7560, kLargeurPrix, TexteNeutre::Nombre);
    m_objetSup.cadre = shp_AlchimieObjetSup;
    m_objetSup.titre = lbl_AlchimieObjetSup;
    m_objetSup.nom = txt_AlchimieObjetSup;
    m_objetSup.image = img_AlchimieObjetSup;
    m_objetSup.étiquetteNiveau = lbl_AlchimieObjetSupNiveau;
    m_objetSup.niveau = lbl_AlchimieObjetSupNiveauCraft;
    m_objetSup.badge = img_AlchimieObjetSupNiveau;
    m_objetSup.étiquetteNombre = lbl_NbAlchimieObjetSup;
    m_objetSup.nombre = txt_NbAlchimieObjetSup;
    m_objetSup.étiquettePrix = lbl_AlchimieObjetSUpPrixCoûtant;
    m_objetSup.prix = txt_AlchimieObjetSUpPrixCoûtant;

    // Alchemy characteristics.
    constexpr int kÉtiquette = kDroite + 120, kBoîte = kDroite + 1320, kLargeurBoîte = kFin - 120 - kBoîte;
    lbl_Caractéristiques = titre(this, QStringLiteral("lbl_Caractéristiques"), QStringLiteral("Caractéristiques de l'objet"),
                                 kÉtiquette, 2580);
    struct Caractéristique {
        Label** étiquette;
        const char* nomÉtiquette;
        const char* caption;
        TextBox** boîte;
        const char* nomBoîte;
    };
    const Caractéristique caractéristiques[] = {
        {&lbl_NiveauObjet, "lbl_NiveauObjet", "Niveau :", &txt_NiveauObjet, "txt_NiveauObjet"},
        {&lbl_EffetObjet, "lbl_EffetObjet", "Effet : ", &txt_EffetObjet, "txt_EffetObjet"},
        {&lbl_DuréeObjet, "lbl_DuréeObjet", "Durée : ", &txt_DuréeObjet, "txt_DuréeObjet"},
        {&lbl_valeurObjet, "lbl_valeurObjet", "Valeur : ", &txt_ValeurObjet, "txt_ValeurObjet"},
        {&lbl_RésistObjet, "lbl_RésistObjet", "Résistance : ", &txt_RésistObjet, "txt_RésistObjet"},
        {&lbl_ChargesObjet, "lbl_ChargesObjet", "Charges :", &txt_ChargesObjet, "txt_ChargesObjet"},
    };
    int y = 2880;
    for (const Caractéristique& c : caractéristiques) {
        *c.étiquette = new Label(this, QString::fromUtf8(c.nomÉtiquette), QString::fromUtf8(c.caption), kÉtiquette, y + 30);
        *c.boîte = texteVerrouillé(this, QString::fromUtf8(c.nomBoîte), kBoîte, y, kLargeurBoîte);
        y += kLigne;
    }

    // Alchemy prices.
    constexpr int kChiffre = kDroite + 1800, kLargeurChiffre = kFin - 120 - kChiffre;
    lbl_PrixAlchimie = titre(this, QStringLiteral("lbl_PrixAlchimie"), QStringLiteral("Calcul des prix"), kÉtiquette, 5100);
    lbl_AlchimieNbObjet = new Label(this, QStringLiteral("lbl_AlchimieNbObjet"), QStringLiteral("Nb d'obj. fabriqués :"),
                                    kÉtiquette, 5430);
    txt_NbObjetAlchimie = chiffre(this, QStringLiteral("txt_NbObjetAlchimie"), kChiffre, 5400, kLargeurChiffre,
                                  TexteNeutre::Compte, true);
    lbl_AlchimiePrixCoûtant = new Label(this, QStringLiteral("lbl_AlchimiePrixCoûtant"), QStringLiteral("Prix coûtant :"),
                                        kÉtiquette, 5775);
    txt_PrixCoûtantAlchimie = chiffre(this, QStringLiteral("txt_PrixCoûtantAlchimie"), kChiffre, 5745, kLargeurChiffre,
                                      TexteNeutre::Nombre);
    lbl_AlchimiePrixvente = new Label(this, QStringLiteral("lbl_AlchimiePrixvente"), QStringLiteral("Px de vente :"),
                                      kÉtiquette, 6120);
    txt_PrixVenteAlchimie = chiffre(this, QStringLiteral("txt_PrixVenteAlchimie"), kChiffre, 6090, kLargeurChiffre,
                                    TexteNeutre::Nombre);
    lbl_AlchimiePrixrevente = new Label(this, QStringLiteral("lbl_AlchimiePrixrevente"),
                                        QStringLiteral("Revente à un PNJ :"), kÉtiquette, 6465);
    txt_PrixReventeAlchimie = chiffre(this, QStringLiteral("txt_PrixReventeAlchimie"), kChiffre, 6435, kLargeurChiffre,
                                      TexteNeutre::Nombre);

    // Spellcraft prices: four groups under their headings.
    struct LigneChiffre {
        Label** étiquette;
        const char* nomÉtiquette;
        const char* caption;
        TextBox** boîte;
        const char* nomBoîte;
        const char* neutre;
        bool saisie;
    };
    struct Groupe {
        Label** titre;
        const char* nom;
        const char* caption;
        std::vector<LigneChiffre> lignes;
    };
    const Groupe groupes[] = {
        {&lbl_ArcanesInfos, "lbl_ArcanesInfos", "Infos de vente",
         {{&lbl_ArcanesPrixCoûtant, "lbl_ArcanesPrixCoûtant", "Prix coûtant :", &txt_ArcanesPrixCoûtant,
           "txt_ArcanesPrixCoûtant", "0", false},
          {&lbl_ArcanesPrixRevente, "lbl_ArcanesPrixRevente", "Px revente PNJ :", &txt_ArcanesPrixRevente,
           "txt_ArcanesPrixRevente", "0", false},
          {&lbl_ArcanesPrixVente, "lbl_ArcanesPrixVente", "Px vente :", &txt_ArcanesPrixVente, "txt_ArcanesPrixVente",
           "0", false}}},
        {&lbl_ArcanesQualité, "lbl_ArcanesQualité", "Qualité",
         {{&lbl_ArcanesNbEssais, "lbl_ArcanesNbEssais", "Nb essais :", &txt_ArcanesNbEssais, "txt_ArcanesNbEssais", "0",
           true},
          {&lbl_ArcanesPrixCoûtantQualité, "lbl_ArcanesPrixCoûtantQualité", "Px coûtant :",
           &txt_ArcanesPrixCoûtantQualité, "txt_ArcanesPrixCoûtantQualité", "0", false},
          {&lbl_ArcanesPrixVenteQualité, "lbl_ArcanesPrixVenteQualité", "Px vente :", &txt_ArcanesPrixVenteQualité,
           "txt_ArcanesPrixVenteQualité", "0", false}}},
        {&lbl_ArcanesQuantité, "lbl_ArcanesQuantité", "Quantité",
         {{&lbl_ArcanesNbObjet, "lbl_ArcanesNbObjet", "Nb d'obj. :", &txt_ArcanesNbObjet, "txt_ArcanesNbObjet", "1", true},
          {&lbl_ArcanesPrixCoûtantQuantité, "lbl_ArcanesPrixCoûtantQuantité", "Px coûtant :",
           &txt_ArcanesPrixCoûtantQuantité, "txt_ArcanesPrixCoûtantQuantité", "0", false},
          {&lbl_ArcanesPrixVenteQuantité, "lbl_ArcanesPrixVenteQuantité", "Px vente :", &txt_ArcanesPrixVenteQuantité,
           "txt_ArcanesPrixVenteQuantité", "0", false}}},
        {&lbl_ArcanesToutInclus, "lbl_ArcanesToutInclus", "Tout inclus",
         {{&lbl_ArcanesPrixCoûtantTotal, "lbl_ArcanesPrixCoûtantTotal", "Prix coûtant :", &txt_ArcanesPrixCoûtantTotal,
           "txt_ArcanesPrixCoûtantTotal", "0", false},
          {&lbl_ArcanesPrixVenteTotal, "lbl_ArcanesPrixVenteTotal", "Prix de vente : ", &txt_ArcanesPrixVenteTotal,
           "txt_ArcanesPrixVenteTotal", "0", false}}},
    };
    y = 2580;
    for (const Groupe& g : groupes) {
        *g.titre = titre(this, QString::fromUtf8(g.nom), QString::fromUtf8(g.caption), kÉtiquette, y);
        y += 300;
        for (const LigneChiffre& l : g.lignes) {
            *l.étiquette = new Label(this, QString::fromUtf8(l.nomÉtiquette), QString::fromUtf8(l.caption), kÉtiquette + 120,
                                     y + 30);
            *l.boîte = chiffre(this, QString::fromUtf8(l.nomBoîte), kChiffre, y, kLargeurChiffre, QString::fromUtf8(l.neutre),
                               l.saisie);
            y += kLigne;
        }
        y += 90;
    }

    // Hidden value boxes.
    txt_IcôneAlchimie = BoîteCachée(this, QStringLiteral("txt_IcôneAlchimie"));
    txt_AlchimieIconeObjetSup = BoîteCachée(this, QStringLiteral("txt_AlchimieIconeObjetSup"));
    m_objetSup.icône = txt_AlchimieIconeObjetSup;
    txt_IcôneArcanes = BoîteCachée(this, QStringLiteral("txt_IcôneArcanes"));
    txt_Degré = BoîteCachée(this, QStringLiteral("txt_Degré"));
    txt_ArcanesCoefQté2 = BoîteCachée(this, QStringLiteral("txt_ArcanesCoefQté2"));

    // Buttons: captions until the skin gives their pictures.
    cmd_AjouterPanier = new CommandButton(this, QStringLiteral("cmd_AjouterPanier"), kX, 8220, 2655, 495,
                                          QStringLiteral("Ajouter au panier"));
    cmd_Retour = new CommandButton(this, QStringLiteral("cmd_Retour"), kFin - 2655, 8220, 2655, 495, QStringLiteral("Retour"));
}

// ----- Side menu -----

void frm_ArtisanatsMagiques::Form_Load()
{
    // A copy of the common basket group, so the setting changed on the next line applies to this
    // screen's menu only.
    GroupeMenu panier = GroupePanier();
    panier.réglage = 1;
    // The words Arcanes and Alchimie are also what Bar_Menus_ItemClick compares with. Renaming an
    // item here without changing the test there would leave it without effect.
    ConstruireMenu(Bar_Menus, {{QStringLiteral("Artisanats"),
                                QStringLiteral("Liste des artisanats"),
                                QStringLiteral("Sélection d'un artisanat magique."),
                                1,
                                true,
                                {{QStringLiteral("Arcanes"), QStringLiteral("Arcanes"), 8, QStringLiteral("Fabrication des gemmes.")},
                                 {QStringLiteral("Alchimie"), QStringLiteral("Alchimie"), 9,
                                  QStringLiteral("Fabrication de teintures, potions et poisons.")}}},
                               panier});
}

void frm_ArtisanatsMagiques::Bar_Menus_ItemClick(ExplorerBarItem& élément)
{
    const QString caption = élément.Caption();
    if (caption == u"Arcanes")
        MontrerPanneau(false);
    else if (caption == u"Alchimie")
        MontrerPanneau(true);
    else if (caption == VoirLePanier)
        écranPanier().Show();
}

// The panel in force, its title and picture, then its blocks.
void frm_ArtisanatsMagiques::MontrerPanneau(bool alchimie)
{
    m_panneau = alchimie ? Panneau::Alchimie : Panneau::Arcanes;
    lbl_Artisanat->setCaption(alchimie ? QStringLiteral("Alchimie") : QStringLiteral("Arcanes"));
    pct_Artisanat->setPicture(etat::ImagesDesRéglages().imglst_CraftGrand->ListImages(alchimie ? 10 : 9));
    AfficherAlchimie(alchimie);
    AfficherArcanes(!alchimie);
}

// ----- Activation -----

void frm_ArtisanatsMagiques::Form_Activate()
{
    Variables& v = variables();
    MontrerPanneau(true);

    const BoîtesRéglages alchimie = BoîtesDuMétier(QStringLiteral("Alchimie"));
    const BoîtesRéglages arcanes = BoîtesDuMétier(QStringLiteral("Arcanes"));
    NiveauAlchimie = LireRéglage(alchimie.niveau, QStringLiteral("Niveau"), alchimie.métier);
    MargeAlchimie = LireRéglage(alchimie.marge, QStringLiteral("Marge"), alchimie.métier);
    NiveauArcanes = LireRéglage(arcanes.niveau, QStringLiteral("Niveau"), arcanes.métier);
    MargeArcanes = LireRéglage(arcanes.marge, QStringLiteral("Marge"), arcanes.métier);
    EssaiArcanes = LireRéglage(arcanes.essai, QStringLiteral("Essai"), arcanes.métier);

    // Each list is read whole before it is emptied: a file that cannot be read leaves it as it was.
    auto lire = [&v](db::Database& base, const QString& requête, const QString& champ) {
        v.RequêteGlobale = requête;
        QStringList entrées;
        auto rs = base.OpenRecordset(v.RequêteGlobale, {}, db::Snapshot);
        for (; !rs->Eof(); rs->MoveNext())
            entrées << rs->Fields(champ).texte();
        return entrées;
    };
    auto remplir = [](ComboBox* liste, const QStringList& entrées) {
        liste->Clear();
        liste->AddItems(entrées);
    };

    ViderChoixAlchimie(1);
    QStringList produits;
    {
        Connexion base(m_alchimie, v.CheminArtisanatAlchimie);
        produits = lire(*base, QStringLiteral("SELECT Nom FROM Produits"), QStringLiteral("Nom"));
    }
    remplir(cbo_Produit, produits);

    ViderChoixArcanes(1);
    QStringList types, bonus, degrés;
    {
        Connexion royaume(m_royaume, v.CheminArtisanatRoyaume);
        types = lire(*royaume, QStringLiteral("SELECT Nom FROM Arcanes_Produits"), QStringLiteral("Nom"));
        bonus = lire(*royaume, QStringLiteral("SELECT Nom FROM Arcanes_Bonus"), QStringLiteral("Nom"));
        degrés = lire(*royaume, QStringLiteral("SELECT DegréType1 FROM Degrés_Arcanes"), QStringLiteral("DegréType1"));
    }
    remplir(cbo_TypeGemmes, types);
    remplir(cbo_TypeBonus, bonus);
    remplir(cbo_DegréGemmes, degrés);
}

void frm_ArtisanatsMagiques::cmd_Retour_Click()
{
    Hide();
    écranNommé(QStringLiteral("frm_Accueil")).Show();
}

// ----- Panels -----

void frm_ArtisanatsMagiques::AfficherAlchimie(bool visible)
{
    // The material rows, the needed object and the crafted object's level are left out on purpose:
    // both panels use them, so hiding alchemy must not hide them.
    Montrer({cbo_Objet, cbo_Produit, cbo_ProduitDétaillé, lbl_AlchimiePrixrevente, lbl_AlchimiePrixCoûtant,
             lbl_AlchimieNbObjet, lbl_AlchimiePrixvente, lbl_AlchimieChoix, lbl_Caractéristiques, lbl_DuréeObjet,
             lbl_EffetObjet, lbl_NiveauObjet, lbl_Objet, lbl_PrixAlchimie, lbl_Produit, lbl_ProduitDétaillé,
             lbl_RésistObjet, lbl_valeurObjet, pct_IconeAlchimie, Shp_AlchimieChoix, shp_AlchimieObjet,
             shp_AlchimiePrix, txt_DuréeObjet, txt_EffetObjet, txt_NbObjetAlchimie, txt_NiveauObjet,
             txt_PrixCoûtantAlchimie, txt_PrixReventeAlchimie, txt_PrixVenteAlchimie, txt_RésistObjet,
             txt_ValeurObjet},
            visible);
    // Hidden whether the panel is being shown or hidden, because they depend on the product chosen
    // and not on the panel alone. Showing the panel again therefore does not bring them back.
    Montrer({cbo_Type, lbl_Type, txt_ChargesObjet, lbl_ChargesObjet}, false);
}

// The counterpart of AfficherAlchimie. Neither calls the other, so a change of panel takes both
// calls with opposite values. A new spellcraft control must be added to this list, or it would
// stay visible over the alchemy panel.
void frm_ArtisanatsMagiques::AfficherArcanes(bool visible)
{
    Montrer({lbl_ArcanesGemmes, lbl_ArcanesBonus, lbl_ArcanesType, lbl_ArcanesSousType, cbo_TypeGemmes,
             cbo_SousTypeGemmes, cbo_TypeBonus, cbo_SousTypeBonus, shp_ArcanesChoix, pct_IconeArcanes,
             shp_ArcanesPrix, lbl_ArcanesInfos, txt_ArcanesPrixCoûtant, txt_ArcanesPrixRevente, txt_ArcanesPrixVente,
             lbl_ArcanesQualité, txt_ArcanesNbEssais, txt_ArcanesPrixCoûtantQualité, txt_ArcanesPrixVenteQualité,
             lbl_ArcanesQuantité, txt_ArcanesNbObjet, txt_ArcanesPrixCoûtantQuantité, txt_ArcanesPrixVenteQuantité,
             lbl_ArcanesToutInclus, txt_ArcanesPrixCoûtantTotal, txt_ArcanesPrixVenteTotal, lbl_ArcanesPrixCoûtant,
             lbl_ArcanesPrixRevente, lbl_ArcanesPrixVente, lbl_ArcanesNbEssais, lbl_ArcanesPrixCoûtantQualité,
             lbl_ArcanesPrixVenteQualité, lbl_ArcanesNbObjet, lbl_ArcanesPrixCoûtantQuantité,
             lbl_ArcanesPrixVenteQuantité, lbl_ArcanesPrixCoûtantTotal, lbl_ArcanesPrixVenteTotal},
            visible);
    // The degree row stays hidden even when the panel is shown; it has to be shown separately once
    // a choice calls for it.
    Montrer({lbl_ArcanesDegré, cbo_DegréGemmes, cbo_DegréBonus}, false);
}

// ----- Resets -----

// The neutral texts of both panels, in this order; each write runs the written box's handler.
// No figure is computed meanwhile: the reset writes every result itself, so that none shows a
// figure computed from a row not yet reset (the needed object's rows come after the alchemy
// count).
void frm_ArtisanatsMagiques::RéinitialiserChamps()
{
    m_recetteAlchimie.oublier();
    m_recetteArcanes.oublier();
    const bool déjà = m_enRéinitialisation;
    m_enRéinitialisation = true;
    struct Fin {
        bool& drapeau;
        bool avant;
        ~Fin() { drapeau = avant; }
    } fin{m_enRéinitialisation, déjà};

    ViderLignes(m_ingrédients);
    txt_AlchimieObjetSup->setText(TexteNeutre::Nom);
    for (TextBox* b : {txt_PrixReventeAlchimie, txt_PrixCoûtantAlchimie, txt_PrixVenteAlchimie})
        b->setText(TexteNeutre::Nombre);
    txt_NbObjetAlchimie->setText(TexteNeutre::Compte);
    m_objetSup.vider();
    txt_NbAlchimieObjetSup->setText(TexteNeutre::Compte);
    for (TextBox* b : {txt_ArcanesPrixRevente, txt_ArcanesPrixCoûtant, txt_ArcanesPrixVente, txt_ArcanesPrixCoûtantTotal,
                       txt_ArcanesPrixVenteTotal})
        b->setText(TexteNeutre::Nombre);
    txt_ArcanesNbEssais->setText(TexteNeutre::Nombre);
    for (TextBox* b : {txt_ArcanesPrixCoûtantQualité, txt_ArcanesPrixVenteQualité})
        b->setText(TexteNeutre::Nombre);
    txt_ArcanesNbObjet->setText(TexteNeutre::Compte);
    for (TextBox* b : {txt_ArcanesPrixCoûtantQuantité, txt_ArcanesPrixVenteQuantité})
        b->setText(TexteNeutre::Nombre);
    // A row whose unit price was "0" already kept the lock of the previous recipe.
    DéciderToutesSaisies();
}

// What a load that finds no recipe leaves beside the reset's figures: no level and no badge.
void frm_ArtisanatsMagiques::NiveauNeutre()
{
    lbl_NiveauAlchimie->setCaption(QString());
    img_NiveauAlchimie->setPicture(QPixmap());
}

// Clears the spellcraft choices from the given level down. Level 1 empties the types and the
// subtypes, level 2 only the subtypes, and level 3 or more nothing. The degree lists are not
// touched at any level.
void frm_ArtisanatsMagiques::ViderChoixArcanes(int niveau)
{
    if (niveau > 2)
        return;
    // Only the text of the type lists is emptied. Their entries come from the database and stay
    // available for another choice.
    if (niveau == 1) {
        cbo_TypeGemmes->setText(QString());
        cbo_TypeBonus->setText(QString());
    }
    // The subtypes depend on the type, so their entries go as well as their text; the lists must
    // be filled again after a new type is chosen.
    cbo_SousTypeGemmes->Clear();
    cbo_SousTypeBonus->Clear();
}
