// The magic crafts screen: its frame (side menu, panels, activation), and the alchemy panel from
// the choice of a product to the basket line.
#include "magie.h"

#include "crafts/commun/conventions.h"
#include "display/habillage.h"
#include "platform/controls/imagelist.h"

#include <QApplication>

using commun::CouleurRésultat;
using commun::CouleurSaisie;

namespace {

const QString kPotions = QStringLiteral("Potions");
const QString kSoins = QStringLiteral("Soins");
const QString kEffets = QStringLiteral("Effets à déclenchement");

}  // namespace

class TestAlchimie : public TestMagie {
protected:
    // Recipes of round figures: a material at 1 and one at 2; six rows at 1; four rows at 1 with
    // a needed object taken twice whose rows are priced 1, 2, 0 and 0.
    void recettesRondes()
    {
        exécuterSql(alchimie(), QStringLiteral(
            "INSERT INTO Matériaux VALUES (100, 'Poudre ronde', 1, 'e', 'e', 'e'), (101, 'Sel rond', 2, 'l', 'l', 'l');"));
        const QString objet = QStringLiteral(
            "INSERT INTO ListeObjets VALUES (?, ?, ?, 100, NULL, ?, ?, ?, ?, ?, ?, 1, 1, ?, ?, ?, 10, 1, 'N/A', '+1', "
            "'N/A', 'N/A', ?, 2, 1)");
        exécuterSql(alchimie(), objet, {100, QStringLiteral("Six poudres"), 1, 100, 100, 100, 100, 100, 100, 1, 1, 1, QVariant()});
        exécuterSql(alchimie(), objet,
                    {101, QStringLiteral("Quatre poudres"), 1, 100, 100, 100, 100, 1, 1, 1, 0, 0, QStringLiteral("Base ronde")});
        exécuterSql(alchimie(), objet, {102, QStringLiteral("Base ronde"), 12, 100, 101, 1, 1, 1, 1, 0, 0, 0, QVariant()});
    }
    void margeAlchimie(const QString& marge)
    {
        réglages().txt_MargeAlchimie->setText(marge);
        réactiver();
    }
    QStringList chiffres()
    {
        return {m().txt_AlchimieObjetSUpPrixCoûtant->Text(), m().txt_PrixCoûtantAlchimie->Text(),
                m().txt_PrixVenteAlchimie->Text()};
    }
};

TEST_F(TestAlchimie, LeMenuLesPanneauxEtLesListesDeLActivation)
{
    ouvrir();
    frm_ArtisanatsMagiques& f = m();
    EXPECT_EQ(f.lbl_Artisanat->Caption(), QStringLiteral("Alchimie"));
    EXPECT_EQ(f.pct_Artisanat->Picture().toImage(), réglages().imglst_CraftGrand->ListImages(10).toImage());
    EXPECT_EQ(entrées(f.cbo_Produit), (QStringList{kEffets, "Poisons", kPotions, "Teintures"}));
    EXPECT_EQ(entrées(f.cbo_TypeGemmes), (QStringList{"Gemmes pour trophés", "Joyaux d'essence", "Pierres de protection"}));
    EXPECT_EQ(entrées(f.cbo_TypeBonus), (QStringList{"Bonus de trophé", "Caractéristiques", "Points de vie", "Résistances"}));
    const QStringList degrés{"brut",     "non taillé", "grossier", "défectueux",  "imparfait",
                             "poli",     "facetté",    "précieux", "sans défaut", "parfait"};
    EXPECT_EQ(entrées(f.cbo_DegréGemmes), degrés);

    // The side menu: two groups, their items with icons and tooltips.
    ASSERT_EQ(f.Bar_Menus->Groups().size(), 2u);
    const auto& artisanats = *f.Bar_Menus->Groups()[0];
    EXPECT_EQ(artisanats.Title(), QStringLiteral("Liste des artisanats"));
    EXPECT_EQ(artisanats.description(), QStringLiteral("Sélection d'un artisanat magique."));
    EXPECT_FALSE(artisanats.Picture().isNull());
    ASSERT_EQ(artisanats.Items().size(), 2u);
    EXPECT_EQ(artisanats.Items()[0]->Caption(), QStringLiteral("Arcanes"));
    EXPECT_EQ(artisanats.Items()[0]->IconIndex(), 8);
    EXPECT_EQ(artisanats.Items()[0]->ToolTipText(), QStringLiteral("Fabrication des gemmes."));
    EXPECT_EQ(artisanats.Items()[1]->IconIndex(), 9);
    EXPECT_EQ(artisanats.Items()[1]->ToolTipText(), QStringLiteral("Fabrication de teintures, potions et poisons."));
    const auto& panier = *f.Bar_Menus->Groups()[1];
    EXPECT_EQ(panier.Title(), QStringLiteral("Panier"));
    EXPECT_TRUE(panier.Picture().isNull());
    EXPECT_EQ(panier.Items()[0]->Key(), QStringLiteral("OuvrirPanier"));
    EXPECT_EQ(panier.Items()[0]->IconIndex(), 10);

    // Switching panels shows one panel's blocks at a time; the degree choosers wait for a sub-type.
    menu(QStringLiteral("Arcanes"));
    EXPECT_EQ(f.lbl_Artisanat->Caption(), QStringLiteral("Arcanes"));
    EXPECT_EQ(f.pct_Artisanat->Picture().toImage(), réglages().imglst_CraftGrand->ListImages(9).toImage());
    for (Contrôle* c : std::initializer_list<Contrôle*>{f.cbo_Produit, f.txt_NbObjetAlchimie, f.Shp_AlchimieChoix,
                                                       f.txt_NiveauObjet, f.lbl_AlchimiePrixvente, f.cbo_DegréGemmes,
                                                       f.lbl_ArcanesDegré})
        EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
    for (Contrôle* c : std::initializer_list<Contrôle*>{f.cbo_TypeGemmes, f.cbo_SousTypeBonus, f.txt_ArcanesNbEssais,
                                                       f.lbl_ArcanesPrixVenteTotal, f.shp_ArcanesPrix, f.txt_Ingdt[0]})
        EXPECT_TRUE(c->Visible()) << c->Name().toStdString();
    menu(QStringLiteral("Alchimie"));
    EXPECT_TRUE(f.cbo_Produit->Visible());
    EXPECT_FALSE(f.cbo_Type->Visible());
    EXPECT_FALSE(f.cbo_TypeGemmes->Visible());

    // Each activation fills the lists again, each degree once; the basket item shows the basket.
    menu(QStringLiteral("Arcanes"));
    réactiver();
    réactiver();
    EXPECT_EQ(entrées(f.cbo_DegréGemmes), degrés);
    EXPECT_EQ(f.lbl_Artisanat->Caption(), QStringLiteral("Alchimie"));
    EXPECT_TRUE(f.cbo_Produit->Visible());
    EXPECT_TRUE(dialogues->messages.isEmpty()) << dialogues->messages.join(u'\n').toStdString();
}

TEST_F(TestAlchimie, LActivationVideLesChoixEtGardeLesChiffres)
{
    ouvrir();
    objet(kPotions, kSoins, QStringLiteral("Potion de soins mineure"));
    menu(QStringLiteral("Arcanes"));
    choisir(m().cbo_TypeGemmes, QStringLiteral("Joyaux d'essence"));
    const QString coût = m().txt_PrixCoûtantAlchimie->Text();
    EXPECT_EQ(coût, QStringLiteral("0"));  // the gem-type choice reset both panels

    menu(QStringLiteral("Alchimie"));
    choisir(m().cbo_Objet, QStringLiteral("Potion de soins"));
    EXPECT_EQ(chiffres(), (QStringList{"0", "4,9", "6,37"}));  // margin 30
    réglages().txt_MargeAlchimie->setText(QStringLiteral("10"));
    menu(QStringLiteral("OuvrirPanier"));
    EXPECT_TRUE(prog->Panier().estActive());
    prog->Panier().cmd_Retour_Click();
    for (ComboBox* c : {m().cbo_Produit, m().cbo_ProduitDétaillé, m().cbo_Type, m().cbo_Objet, m().cbo_TypeGemmes,
                        m().cbo_TypeBonus, m().cbo_SousTypeGemmes, m().cbo_SousTypeBonus})
        EXPECT_TRUE(c->Text().isEmpty()) << c->Name().toStdString();
    EXPECT_EQ(m().cbo_SousTypeGemmes->ListCount(), 0);
    EXPECT_EQ(m().cbo_ProduitDétaillé->ListCount(), 0);
    EXPECT_EQ(chiffres(), (QStringList{"0", "4,9", "6,37"}));
    // The new margin counts from the next computation.
    taper(m().txt_NbObjetAlchimie, QStringLiteral("2"));
    EXPECT_EQ(chiffres(), (QStringList{"0", "9,8", "10,78"}));
}

TEST_F(TestAlchimie, LeProduitMontreOuCacheLesMotsDEffet)
{
    ouvrir();
    const struct {
        QString produit;
        bool mots;
        int largeur;
    } cas[] = {{kEffets, true, 1815}, {kPotions, false, 3855}, {QStringLiteral("Teintures"), false, 3855}};
    for (const auto& c : cas) {
        choisir(m().cbo_Produit, c.produit);
        EXPECT_EQ(m().cbo_Type->Visible(), c.mots) << c.produit.toStdString();
        EXPECT_EQ(m().lbl_Type->Visible(), c.mots);
        EXPECT_EQ(m().cbo_ProduitDétaillé->Width(), Habillage::àLaTaille(c.largeur));
    }
}

TEST_F(TestAlchimie, LesMotsDEffetEnOrdreFrançaisFiltrentLesObjets)
{
    exécuterSql(alchimie(), QStringLiteral("INSERT INTO ListeObjets SELECT 200, 'Fiole d''ÉNERGIE pure', ProduitDétaillé, "
                                           "1, Icône, Mat1, Mat2, Mat3, Mat4, Mat5, Mat6, Qté2, Qté3, Qté4, Qté5, Qté6, "
                                           "Niveau, Effet, Durée, Valeur, Résistance, Charges, NULL, 1, Revente "
                                           "FROM ListeObjets WHERE Num = 34"));
    ouvrir();
    choisir(m().cbo_Produit, kEffets);
    choisir(m().cbo_ProduitDétaillé, QStringLiteral("Effets d'arme"));
    EXPECT_EQ(entrées(m().cbo_Type),
              (QStringList{"célérité", "diminution", "énergie", "épine", "érosion", "esprit", "feu", "fusionnante",
                           "glace", "provocante", "renforçante"}));
    const QStringList tous = entrées(m().cbo_Objet);

    // Any case, accented capitals folded; the list sorted although the query orders by level.
    choisir(m().cbo_Type, QStringLiteral("énergie"));
    EXPECT_EQ(entrées(m().cbo_Objet), (QStringList{"Essence d'énergie d'arme d'arcanium", "Essence d'énergie d'arme de néthérium",
                                                   "Fiole d'ÉNERGIE pure", "Réactif d'énergie d'arme d'arcanium",
                                                   "Réactif d'énergie d'arme de néthérium"}));
    choisir(m().cbo_Objet, QStringLiteral("Fiole d'ÉNERGIE pure"));
    EXPECT_EQ(m().txt_Ingdt[0]->Text(), QStringLiteral("Réceptacle albionnais"));

    // A word no name holds leaves the list as it was, the figures reset.
    choisir(m().cbo_Type, QStringLiteral("diminution"));
    EXPECT_EQ(entrées(m().cbo_Objet).size(), 5);
    EXPECT_EQ(m().txt_PrixCoûtantAlchimie->Text(), QStringLiteral("0"));

    // Another detail refills the words, whatever the product.
    choisir(m().cbo_ProduitDétaillé, QStringLiteral("Charges"));
    EXPECT_EQ(m().cbo_Type->ListCount(), 17);
    EXPECT_GT(tous.size(), 5);
}

TEST_F(TestAlchimie, LaRecetteSesCaractéristiquesEtLObjetNécessaire)
{
    ouvrir();
    objet(kEffets, QStringLiteral("Charges"), QStringLiteral("Charge de feu"));
    frm_ArtisanatsMagiques& f = m();
    EXPECT_EQ(f.lbl_NiveauAlchimie->Caption(), QStringLiteral("415"));
    EXPECT_FALSE(f.img_NiveauAlchimie->Picture().isNull());
    EXPECT_FALSE(f.pct_IconeAlchimie->Picture().isNull());
    EXPECT_EQ(textes(f.txt_Ingdt), (QStringList{"Réceptacle albionnais", "Écaille de salamandre", "Quartz", "(aucun)",
                                                "(aucun)", "(aucun)"}));
    EXPECT_EQ(textes(f.txt_IngdtQté), (QStringList{"1", "2", "1", "0", "0", "0"}));
    EXPECT_EQ(visibles(f.txt_PrixIngdt), (QList<bool>{true, true, true, false, false, false}));
    EXPECT_FALSE(f.lbl_IngdtX[3]->Visible());
    // "N/A" hides a characteristic and its label; charges show on this object.
    EXPECT_FALSE(f.txt_DuréeObjet->Visible());
    EXPECT_FALSE(f.lbl_DuréeObjet->Visible());
    EXPECT_TRUE(f.txt_ValeurObjet->Visible());
    EXPECT_TRUE(f.txt_ChargesObjet->Visible());
    EXPECT_EQ(f.txt_ChargesObjet->Text(), QStringLiteral("10"));
    EXPECT_FALSE(f.txt_AlchimieObjetSup->Visible());
    EXPECT_EQ(f.txt_PrixCoûtantAlchimie->Text(), QStringLiteral("6,6"));  // 1,2 + 2 × 2,2 + 1
    EXPECT_EQ(f.txt_PrixReventeAlchimie->Text(), QStringLiteral("4"));

    // A panel switch keeps the shared rows; coming back shows duration, value and resistance
    // again and hides the charges.
    menu(QStringLiteral("Arcanes"));
    EXPECT_EQ(f.txt_Ingdt[0]->Text(), QStringLiteral("Réceptacle albionnais"));
    EXPECT_TRUE(f.txt_Ingdt[0]->Visible());
    menu(QStringLiteral("Alchimie"));
    EXPECT_TRUE(f.txt_DuréeObjet->Visible());
    EXPECT_FALSE(f.txt_ChargesObjet->Visible());

    // An object with a needed object; rows 3 and 4 of "(aucun)" hidden; no icon shows none.
    objet(kEffets, QStringLiteral("Effets d'arme"), QStringLiteral("Réactif de feu d'arme d'arcanium"));
    EXPECT_TRUE(f.txt_AlchimieObjetSup->Visible());
    EXPECT_EQ(f.txt_AlchimieObjetSup->Text(), QStringLiteral("Catalyseur d'arcanium"));
    EXPECT_EQ(f.lbl_AlchimieObjetSupNiveauCraft->Caption(), QStringLiteral("750"));
    EXPECT_FALSE(f.img_AlchimieObjetSup->Picture().isNull());
    EXPECT_EQ(textes(f.txt_MatSup), (QStringList{"Barres de métal albionnais", "Poussière d'arcanium", "Larme de fée", "(aucun)"}));
    EXPECT_EQ(visibles(f.txt_MatSup), (QList<bool>{true, true, true, false}));
    EXPECT_EQ(f.txt_NbAlchimieObjetSup->Text(), QStringLiteral("2"));
    // Needed objects 2 × (2,5 + 2 × 9 + 0), then the rows 2,5 + 3 × 2,2 + 9.
    EXPECT_EQ(f.txt_AlchimieObjetSUpPrixCoûtant->Text(), QStringLiteral("41"));
    EXPECT_EQ(f.txt_PrixCoûtantAlchimie->Text(), QStringLiteral("59,1"));

    objet(kPotions, kSoins, QStringLiteral("Élixir de régénération"));
    EXPECT_FALSE(f.txt_AlchimieObjetSup->Visible());
    EXPECT_FALSE(f.lbl_AlchimieObjetSupNiveau->Visible());
    EXPECT_TRUE(f.img_AlchimieObjetSup->Picture().isNull());
    EXPECT_TRUE(f.pct_IconeAlchimie->Picture().isNull());
    EXPECT_EQ(f.txt_AlchimieObjetSUpPrixCoûtant->Text(), QStringLiteral("0"));
}

TEST_F(TestAlchimie, LaTerminaisonDuRoyaumeDansChaqueRoyaume)
{
    const struct {
        QString royaume, fin;
    } cas[] = {{"Albion", "albionnais"}, {"Hibernia", "hibernien"}, {"Midgard", "midgardien"}};
    for (const auto& c : cas) {
        ouvrir(c.royaume);
        objet(kEffets, QStringLiteral("Effets d'arme"), QStringLiteral("Réactif de glace d'arme de néthérium"));
        EXPECT_EQ(m().txt_Ingdt[0]->Text(), QStringLiteral("Barres de métal ") + c.fin);
        EXPECT_EQ(m().txt_MatSup[0]->Text(), QStringLiteral("Barres de métal ") + c.fin);
        EXPECT_TRUE(dialogues->messages.isEmpty()) << dialogues->messages.join(u'\n').toStdString();
    }
}

TEST_F(TestAlchimie, LePrixCoûtantEtLePrixDeVente)
{
    recettesRondes();
    ouvrir();
    margeAlchimie(QStringLiteral("25"));
    // Four rows at 1 and a needed object taken twice, rows 1, 2, 0, 0: 4 + 2 × 3 = 10.
    objet(kPotions, kSoins, QStringLiteral("Quatre poudres"));
    EXPECT_EQ(chiffres(), (QStringList{"6", "10", "12,5"}));
    EXPECT_EQ(visibles(m().txt_MatSup), (QList<bool>{true, true, false, false}));
    taper(m().txt_NbObjetAlchimie, QStringLiteral("3"));  // the count multiplies the whole
    EXPECT_EQ(chiffres(), (QStringList{"6", "30", "37,5"}));
    taper(m().txt_NbObjetAlchimie, QStringLiteral("0"));  // no count: the figures it multiplies are emptied
    EXPECT_EQ(chiffres(), (QStringList{"6", "", ""}));
    taper(m().txt_NbObjetAlchimie, QString());  // emptied: back to 1
    EXPECT_EQ(m().txt_NbObjetAlchimie->Text(), QStringLiteral("1"));
    EXPECT_EQ(chiffres(), (QStringList{"6", "10", "12,5"}));

    // Three objects of six rows at 1: 18; with 20 % the sale price needs 15 significant digits.
    margeAlchimie(QStringLiteral("20"));
    objet(kPotions, kSoins, QStringLiteral("Six poudres"));
    taper(m().txt_NbObjetAlchimie, QStringLiteral("3"));
    EXPECT_EQ(chiffres(), (QStringList{"0", "18", "21,6"}));
    margeAlchimie(QStringLiteral("0"));
    objet(kPotions, kSoins, QStringLiteral("Six poudres"));
    EXPECT_EQ(chiffres(), (QStringList{"0", "6", "6"}));
}

// The needed object's second row without a price is typed by the crafter, and counts at once.
TEST_F(TestAlchimie, UnPrixTapéDansLObjetNécessaireCompteAussitôt)
{
    recettesRondes();
    exécuterSql(alchimie(), QStringLiteral("UPDATE ListeObjets SET Mat2 = 32 WHERE Nom = 'Base ronde'"));  // Larme de fée, 0
    ouvrir();
    margeAlchimie(QStringLiteral("25"));
    objet(kPotions, kSoins, QStringLiteral("Quatre poudres"));
    frm_ArtisanatsMagiques& f = m();
    EXPECT_FALSE(f.txt_PrixMatSup[1]->Locked());
    EXPECT_TRUE(f.txt_PrixMatSup[0]->Locked());
    EXPECT_EQ(chiffres(), (QStringList{"2", "6", "7,5"}));
    taper(f.txt_PrixMatSup[1], QStringLiteral("3"));
    EXPECT_EQ(chiffres(), (QStringList{"8", "12", "15"}));
}

// A real material whose data gives no price is typed by the crafter, whatever recipe came before:
// after a load the lock follows the loaded name and unit price.
TEST_F(TestAlchimie, UnIngrédientSansPrixSeSaisitQuelleQueSoitLaRecettePrécédente)
{
    ouvrir();
    frm_ArtisanatsMagiques& f = m();
    objet(kPotions, kSoins, QStringLiteral("Potion de soins"));  // row 3 at 1,8
    EXPECT_TRUE(f.txt_PrixIngdt[2]->Locked());
    objet(kPotions, kSoins, QStringLiteral("Élixir de régénération"));  // row 3 "Larme de fée" at 0
    EXPECT_EQ(f.txt_Ingdt[2]->Text(), QStringLiteral("Larme de fée"));
    EXPECT_FALSE(f.txt_PrixIngdt[2]->Locked());
    EXPECT_EQ(f.txt_PrixIngdt[2]->BackColor(), CouleurSaisie);
    const QString coût = f.txt_PrixCoûtantAlchimie->Text();
    EXPECT_EQ(coût, QStringLiteral("15,65"));
    // The typed price is the whole row's, not multiplied by its quantity (2).
    taper(f.txt_PrixIngdt[2], QStringLiteral("4"));
    EXPECT_EQ(f.txt_PrixCoûtantAlchimie->Text(), QStringLiteral("19,65"));
    taper(f.txt_PrixIngdt[2], QString());  // emptied: back to 0, figures recomputed
    EXPECT_EQ(f.txt_PrixIngdt[2]->Text(), QStringLiteral("0"));
    EXPECT_EQ(f.txt_PrixCoûtantAlchimie->Text(), coût);
    // Locked again by the next recipe, and by a reset.
    objet(kPotions, kSoins, QStringLiteral("Potion de soins"));
    EXPECT_TRUE(f.txt_PrixIngdt[2]->Locked());
    EXPECT_EQ(f.txt_PrixIngdt[2]->BackColor(), CouleurRésultat);
    objet(kPotions, kSoins, QStringLiteral("Élixir de régénération"));
    choisir(f.cbo_Produit, QStringLiteral("Poisons"));
    EXPECT_TRUE(f.txt_PrixIngdt[2]->Locked());
}

// Every result reads 0 after a reset, the needed object's cost included, and the screen starts
// with the reset's texts: the first keystroke finds numbers in every row.
TEST_F(TestAlchimie, UneRéinitialisationEtUnPremierÉcranNeMontrentQueDesZéros)
{
    ouvrir();
    frm_ArtisanatsMagiques& f = m();
    const std::vector<TextBox*> résultats{f.txt_AlchimieObjetSUpPrixCoûtant, f.txt_PrixCoûtantAlchimie,
                                          f.txt_PrixVenteAlchimie, f.txt_ArcanesPrixCoûtant, f.txt_ArcanesPrixVente,
                                          f.txt_ArcanesPrixCoûtantQualité, f.txt_ArcanesPrixVenteQualité,
                                          f.txt_ArcanesPrixCoûtantQuantité, f.txt_ArcanesPrixVenteQuantité,
                                          f.txt_ArcanesPrixCoûtantTotal, f.txt_ArcanesPrixVenteTotal};
    auto tousÀZéro = [&] {
        for (TextBox* b : résultats)
            EXPECT_EQ(b->Text(), QStringLiteral("0")) << b->Name().toStdString();
    };
    taper(f.txt_NbObjetAlchimie, QStringLiteral("3"));
    menu(QStringLiteral("Arcanes"));
    taper(f.txt_ArcanesNbEssais, QStringLiteral("2"));
    taper(f.txt_ArcanesNbObjet, QStringLiteral("4"));
    tousÀZéro();
    EXPECT_EQ(textes(f.txt_PrixIngdt), (QStringList{"0", "0", "0", "0", "0", "0"}));
    EXPECT_TRUE(dialogues->messages.isEmpty()) << dialogues->messages.join(u'\n').toStdString();

    menu(QStringLiteral("Alchimie"));
    objet(kEffets, QStringLiteral("Effets d'arme"), QStringLiteral("Réactif de feu d'arme d'arcanium"));
    EXPECT_EQ(f.txt_AlchimieObjetSUpPrixCoûtant->Text(), QStringLiteral("41"));
    taper(f.txt_NbObjetAlchimie, QStringLiteral("2"));  // the reset rewrites it before the needed object's rows
    choisir(f.cbo_Produit, kPotions);
    tousÀZéro();
    EXPECT_EQ(f.txt_NbObjetAlchimie->Text(), QStringLiteral("1"));
    EXPECT_EQ(f.txt_ArcanesNbObjet->Text(), QStringLiteral("1"));
    EXPECT_EQ(f.txt_ArcanesNbEssais->Text(), QStringLiteral("0"));
    EXPECT_FALSE(f.txt_AlchimieObjetSup->Visible());
    EXPECT_EQ(textes(f.txt_Ingdt), (QStringList{"", "", "", "", "", ""}));
    EXPECT_EQ(visibles(f.txt_Ingdt), (QList<bool>{true, true, true, true, true, true}));
}

// Typed text that is no number, a count outside 16 bits, a settings box left unvalidated: no
// crash, the figures that depend on it are not computed, and no basket line carries them.
TEST_F(TestAlchimie, CeQuiNEstPasUnNombreNeDonneAucunChiffre)
{
    ouvrir();
    frm_ArtisanatsMagiques& f = m();
    objet(kPotions, kSoins, QStringLiteral("Potion de soins"));
    for (const QString& tapé : {QStringLiteral("abc"), QStringLiteral("40000"), QStringLiteral("-"), QStringLiteral(","),
                                QStringLiteral("2,5"), QStringLiteral("-5"), QStringLiteral("-0"), QStringLiteral("0,00001")}) {
        taper(f.txt_NbObjetAlchimie, tapé);
        EXPECT_EQ(f.txt_NbObjetAlchimie->Text(), tapé);
        EXPECT_TRUE(f.txt_PrixCoûtantAlchimie->Text().isEmpty()) << tapé.toStdString();
        EXPECT_TRUE(f.txt_PrixVenteAlchimie->Text().isEmpty());
    }
    EXPECT_TRUE(dialogues->messages.isEmpty());
    taper(f.txt_NbObjetAlchimie, QStringLiteral("abc"));
    cliquer(f.cmd_AjouterPanier);
    ASSERT_EQ(dialogues->messages.size(), 1);
    EXPECT_TRUE(dialogues->messages[0].contains(QStringLiteral("abc")));
    EXPECT_TRUE(panier().isEmpty());

    // A count with decimals is no count: the refusal names the box and quotes it.
    taper(f.txt_NbObjetAlchimie, QStringLiteral("2,5"));
    cliquer(f.cmd_AjouterPanier);
    ASSERT_EQ(dialogues->messages.size(), 2);
    EXPECT_EQ(dialogues->messages[1], QStringLiteral("Le nombre d'objets « 2,5 » n'est pas un nombre entier d'au moins 1 : "
                                                     "la ligne n'est pas ajoutée au panier."));
    EXPECT_TRUE(panier().isEmpty());
    taper(f.txt_NbObjetAlchimie, QStringLiteral("2"));
    EXPECT_EQ(f.txt_PrixCoûtantAlchimie->Text(), QStringLiteral("9,8"));
    cliquer(f.cmd_AjouterPanier);
    EXPECT_EQ(panier(), (QStringList{"Potion de soins|2|9,8|12,74|Albion|Nouvelle commande"}));

    // A margin and a level that are not numbers: no sale price and no badge, no line.
    réglages().txt_MargeAlchimie->setText(QStringLiteral("x"));
    réglages().txt_NiveauAlchimie->setText(QStringLiteral("99999"));
    réactiver();
    objet(kPotions, kSoins, QStringLiteral("Potion de soins"));
    EXPECT_EQ(f.txt_PrixCoûtantAlchimie->Text(), QStringLiteral("4,9"));
    EXPECT_TRUE(f.txt_PrixVenteAlchimie->Text().isEmpty());
    EXPECT_TRUE(f.img_NiveauAlchimie->Picture().isNull());
    cliquer(f.cmd_AjouterPanier);
    ASSERT_EQ(dialogues->messages.size(), 3);
    EXPECT_EQ(dialogues->messages[2], QStringLiteral("Le réglage « Marge (Alchimie) » de l'écran des réglages « x » n'est "
                                                     "pas un nombre entier : la ligne n'est pas ajoutée au panier."));
    EXPECT_EQ(panier().size(), 1);
}

TEST_F(TestAlchimie, LesLignesDuPanier)
{
    ouvrir();
    frm_ArtisanatsMagiques& f = m();
    cliquer(f.cmd_AjouterPanier);
    EXPECT_EQ(dialogues->messages, (QStringList{"Aucun objet sélectionné."}));

    // A dye goes as detail, " : ", object; anything else by its name; to the order chosen on the
    // basket screen at the time of the click.
    objet(QStringLiteral("Teintures"), QStringLiteral("Teintures pour tissu"), QStringLiteral("Teinture rouge vif"));
    cliquer(f.cmd_AjouterPanier);
    objet(kPotions, kSoins, QStringLiteral("Potion de soins mineure"));
    taper(f.txt_NbObjetAlchimie, QStringLiteral("4"));
    prog->Panier().cbo_Commandes->setText(QStringLiteral("Brennus"));
    cliquer(f.cmd_AjouterPanier);
    EXPECT_EQ(panier(), (QStringList{"Teintures pour tissu : Teinture rouge vif|1|1,45|1,885|Albion|Nouvelle commande",
                                     "Potion de soins mineure|4|7|9,1|Albion|Brennus"}));

    // A chooser click on the spellcraft panel resets this panel's figures: its object text stays,
    // yet there is nothing to add.
    menu(QStringLiteral("Arcanes"));
    choisir(f.cbo_TypeGemmes, QStringLiteral("Joyaux d'essence"));
    menu(QStringLiteral("Alchimie"));
    EXPECT_FALSE(f.cbo_Objet->Text().isEmpty());
    cliquer(f.cmd_AjouterPanier);
    EXPECT_EQ(dialogues->messages.size(), 2);
    EXPECT_EQ(dialogues->messages.last(), QStringLiteral("Aucun objet sélectionné."));

    // Letters typed into a chooser pick the entry they begin, as a choice does; letters that
    // begin none leave the choice as it was. The line is always the object on screen.
    objet(kPotions, kSoins, QStringLiteral("Potion de soins"));
    taper(f.cbo_Objet->lineEdit(), QStringLiteral("xyz"));
    EXPECT_EQ(f.cbo_Objet->Text(), QStringLiteral("Potion de soins"));
    cliquer(f.cmd_AjouterPanier);
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    taper(f.cbo_Objet->lineEdit(), QStringLiteral("potion de soins mi"));
    EXPECT_EQ(f.cbo_Objet->Text(), QStringLiteral("Potion de soins mineure"));
    EXPECT_EQ(f.txt_PrixCoûtantAlchimie->Text(), QStringLiteral("1,75"));
    cliquer(f.cmd_AjouterPanier);
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    taper(f.cbo_Produit->lineEdit(), QStringLiteral("tei"));
    EXPECT_EQ(f.cbo_Produit->Text(), QStringLiteral("Teintures"));
    EXPECT_EQ(f.cbo_Objet->ListCount(), 0);
    cliquer(f.cmd_AjouterPanier);
    EXPECT_EQ(dialogues->messages.size(), 3);
    EXPECT_EQ(dialogues->messages.last(), QStringLiteral("Aucun objet sélectionné."));
    EXPECT_EQ(panier().mid(2), (QStringList{"Potion de soins|1|4,9|6,37|Albion|Brennus",
                                            "Potion de soins mineure|1|1,75|2,275|Albion|Brennus"}));
}

// A database file held by another program at an activation: the message says so, and every list
// keeps the entries of the last activation that read it, until the next one reads it again.
TEST_F(TestAlchimie, UnFichierOccupéÀLActivationLaisseLesListesCommeEllesÉtaient)
{
    ouvrir();
    frm_ArtisanatsMagiques& f = m();
    const std::vector<ComboBox*> listes{f.cbo_Produit, f.cbo_TypeGemmes, f.cbo_TypeBonus, f.cbo_DegréGemmes};
    auto toutes = [&] {
        QList<QStringList> e;
        for (ComboBox* c : listes)
            e << entrées(c);
        return e;
    };
    const QList<QStringList> avant = toutes();
    for (const QString& fichier : {royaume(), alchimie()}) {
        {
            Verrou autre(fichier);
            réactiver();
        }
        ASSERT_EQ(dialogues->messages.size(), 1) << fichier.toStdString();
        EXPECT_TRUE(dialogues->messages[0].contains(QStringLiteral("utilisée par un autre programme")))
            << dialogues->messages[0].toStdString();
        EXPECT_EQ(toutes(), avant) << fichier.toStdString();
        dialogues->messages.clear();
    }
    réactiver();
    EXPECT_EQ(toutes(), avant);
    EXPECT_TRUE(dialogues->messages.isEmpty()) << dialogues->messages.join(u'\n').toStdString();
    choisir(f.cbo_Produit, kPotions);
    EXPECT_FALSE(entrées(f.cbo_ProduitDétaillé).isEmpty());
}
