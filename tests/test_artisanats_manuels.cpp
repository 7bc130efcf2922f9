// The manual crafts screen, driven from the side menu as a player does: the chain of choosers,
// the degree recipe, the figures and their guards, the needed alchemy object and the basket line.
#include "display/habillage.h"
#include "outils.h"

#include "basket/frm_Panier.h"
#include "crafts/commun/conventions.h"
#include "crafts/manual/frm_Archerie.h"
#include "crafts/manual/frm_ArmesLégendaires.h"
#include "crafts/manual/frm_ArtisanatsManuels.h"
#include "platform/pictures/images.h"
#include "shell/frm_Accueil.h"
#include "shell/frm_Configuration.h"

#include <QApplication>
#include <QToolButton>


// Drives the manual crafts screen through its own widgets and checks what it then displays and
// what it writes to the basket. Each test starts the program, opens the screen from the home
// screen, then picks craft, product, detailed product, object and degree in that order, since each
// choice fills the next chooser. Prices come from the databases, which tests alter before making
// the choice that reads them, while margins come from the settings screen. Typing in a box
// recomputes the three figures, and the basket button either adds a line or leaves a message in
// the scripted dialogues.
class Manuels : public TestProgramme {
protected:
    // Asks the program for the screen at each call instead of keeping a reference, because the
    // program is only started inside ouvrir().
    frm_ArtisanatsManuels& m() { return prog->ArtisanatsManuels(); }
    frm_Configuration& réglages() { return prog->Configuration(); }
    // Goes through the home screen's button, so the screen's activation runs as it does in use. It
    // returns void because gtest's ASSERT_ macros require it; a failed one leaves this helper
    // only, not the calling test.
    void ouvrir()
    {
        ASSERT_TRUE(démarrer());
        cliquer(prog->Accueil().cmd_ArtisanatsManuels);
        ASSERT_TRUE(m().estActive());
    }
    // Clicks the side menu entry with this key, whether a craft or "OuvrirPanier". The null check
    // comes first because cliquer() would otherwise receive no button, and the key is printed so
    // that the failure names the missing entry.
    void menu(const QString& clé)
    {
        auto* b = m().Bar_Menus->bouton(clé);
        ASSERT_NE(b, nullptr) << clé.toStdString();
        cliquer(b);
    }
    // Fills the chain from left to right. The order matters: choosing a craft or a product empties
    // the choosers after it, so an object chosen earlier would be lost.
    void objet(const QString& artisanat, const QString& produit, const QString& détail, const QString& nom)
    {
        menu(artisanat);
        choisir(m().cbo_Produit, produit);
        choisir(m().cbo_ProduitDétaillé, détail);
        choisir(m().cbo_Objet, nom);
    }
    // Completes objet() with the degree, the step that prices the recipe. Objects that deal a
    // damage type need cbo_TypeDégats chosen as well, which the tests do themselves.
    void recette(const QString& artisanat, const QString& produit, const QString& détail, const QString& nom,
                 const QString& degré)
    {
        objet(artisanat, produit, détail, nom);
        choisir(m().cbo_Degré, degré);
    }
    // Cost price of one object, total cost, sale price.
    QStringList figures() { return {m().txt_PrixCoûtant->Text(), m().txt_PrixCoûtantTotal->Text(), m().txt_PrixVente->Text()}; }
    // Reads the basket from its database rather than from its screen, one string a line with the
    // columns joined by "|". Sorting on Num makes the order predictable; PrixCoûtant holds the
    // total cost, not the cost of one object.
    QStringList panier()
    {
        return lignesSql(base(QStringLiteral("Panier.mdb")),
                         QStringLiteral("SELECT Nom, Nb, PrixCoûtant, PrixVente, Royaume, Acheteur FROM PanierGlobal ORDER BY Num"));
    }
    // Changes the sample data of the running test. A change shows only once a later choice reads
    // the data again, so call it before choosing the object, degree or damage type concerned.
    void sql(const QString& fichier, const QString& texte) { exécuterSql(base(fichier), texte); }
    // The worked example's data: line prices 12,5 (8 × 1,5625) and 3,2 (2 × 1,6), resale 4.
    void exempleChiffré()
    {
        // Degré 0 is the degree the screen calls "en cuivre". Type 1 feeds the sword's first row
        // and Type 3 its second, the quantities 8 and 2 coming from the object's own recipe.
        sql("Artisanat_Albion.mdb", "UPDATE Matériaux_Classique SET Prix = 1.5625 WHERE Type = 1 AND Degré = 0");
        sql("Artisanat_Albion.mdb", "UPDATE Matériaux_Classique SET Prix = 1.6 WHERE Type = 3 AND Degré = 0");
        sql("Artisanat_Albion.mdb", "UPDATE Classique_ListeObjets SET PrixReventeDegré0 = 4 WHERE Nom = 'Épée longue'");
    }
    // Both margins are percentages: marge raises the price of the objects delivered, essai that of
    // the losses on tries. For costs of 31,4 and 35,1 with 20 and 10, the sale price is 31,4 × 1,2
    // + 35,1 × 1,1 = 76,29.
    void margesForge(const QString& marge, const QString& essai)
    {
        réglages().txt_MargeForge->setText(marge);
        réglages().txt_EssaiForge->setText(essai);
    }
    // The worked example's object at its degree, with the margins given.
    void exempleÀLÉcran(const QString& marge, const QString& essai)
    {
        exempleChiffré();
        ouvrir();
        // The margins go in before the recipe, so that the figures computed when the degree is
        // chosen already use them.
        margesForge(marge, essai);
        recette("Forge", "Épées", "Épées à une main", "Épée longue", "en cuivre");
    }
};

TEST_F(Manuels, ÉcranEtMenuLatéral)
{
    ouvrir();
    frm_ArtisanatsManuels& f = m();
    EXPECT_EQ(f.Caption(), QStringLiteral("Artisanats Manuels"));
    for (const char* nom : {"Bar_Menus", "lbl_Artisanat", "pct_Artisanat", "cbo_Produit", "cbo_ProduitDétaillé",
                            "cbo_Objet", "lbl_Degré", "cbo_Degré", "lbl_TypeDégats", "cbo_TypeDégats", "txt_Sup",
                            "txt_MatériauxBruts6", "txt_Matériaux6", "lbl_MatX6", "txt_MatériauxQté6",
                            "txt_PrixMatUnitaire6", "lbl_Mat6", "txt_PrixMat6", "txt_Image", "txt_Icône", "img_Objet",
                            "img_Icône", "lbl_Niveau", "img_Niveau", "txt_Niveau", "txt_AF", "lbl_AF", "txt_Dps",
                            "lbl_Dps", "txt_Vit", "lbl_Vit", "txt_BonusSpécial", "lbl_BonusSpécial", "txt_PrixRevente",
                            "txt_PrixCoûtant", "txt_NbObjet", "txt_NbEssais", "txt_PrixCoûtantTotal", "txt_PrixVente",
                            "shp_ObjetSup", "lbl_ObjetSup", "txt_ObjetSup", "txt_ObjetSupBis", "img_ObjetSup",
                            "txt_IconeObjetSup", "lbl_ObjetSupNiveau", "lbl_ObjetSupNiveauCraft", "img_ObjetSupNiveau",
                            "txt_MatSup4", "lbl_MatSupX4", "txt_MatSupQté4", "txt_PrixMatSuptUnitaire4", "lbl_MatSup4",
                            "txt_PrixMatSup4", "lbl_ObjetSUpPrixCoûtant", "txt_ObjetSUpPrixCoûtant", "lbl_NbObjetSup",
                            "txt_NbObjetSup", "cmd_AjouterPanier", "cmd_Retour", "img_Bannière"})
        EXPECT_NE(f.contrôle(QString::fromUtf8(nom)), nullptr) << nom;
    EXPECT_TRUE(f.cbo_Produit->Sorted() && f.cbo_ProduitDétaillé->Sorted() && f.cbo_Objet->Sorted());
    EXPECT_FALSE(f.cbo_Degré->Sorted() || f.cbo_TypeDégats->Sorted());
    EXPECT_FALSE(f.cbo_Degré->Visible() || f.lbl_Degré->Visible() || f.txt_ObjetSup->Visible() || f.txt_AF->Visible());
    EXPECT_EQ(f.cbo_Degré->Width(), Habillage::àLaTaille(3135));
    for (TextBox* b : {f.txt_NbObjet, f.txt_NbEssais, f.txt_ObjetSUpPrixCoûtant})
        EXPECT_TRUE(!b->Locked() && b->BackColor() == commun::CouleurSaisie) << b->Name().toStdString();
    for (TextBox* b : {f.txt_PrixMat[0], f.txt_PrixCoûtantTotal, f.txt_PrixVente, f.txt_PrixCoûtant})
        EXPECT_TRUE(b->Locked() && b->BackColor() == commun::CouleurRésultat) << b->Name().toStdString();

    // The menu: the four crafts with their icons and tooltips, then the basket.
    const auto& groupes = f.Bar_Menus->Groups();
    ASSERT_EQ(groupes.size(), 2u);
    QStringList éléments;
    for (const auto& g : groupes)
        for (const auto& e : g->Items())
            éléments << QStringLiteral("%1/%2/%3/%4").arg(g->Key(), e->Key(), QString::number(e->IconIndex()), e->ToolTipText());
    EXPECT_EQ(éléments, (QStringList{"Artisanats/Armurerie/7/Fabrication des armures en métal.",
                                     "Artisanats/Couture/6/Fabrication des armures en tissu et en cuir.",
                                     "Artisanats/Empennage/5/Fabrication des armes en bois.",
                                     "Artisanats/Forge/4/Fabrication des armes en métal.", "Panier/OuvrirPanier/10/"}));
    EXPECT_FALSE(groupes[0]->Picture().isNull());
    EXPECT_TRUE(groupes[1]->Picture().isNull());

    // The first activation is on Couture, with Couture's products and picture.
    EXPECT_EQ(f.lbl_Artisanat->Caption(), QStringLiteral("Couture"));
    EXPECT_EQ(entrées(f.cbo_Produit), (QStringList{"Cuir", "Cuir clouté", "Tissu"}));
    EXPECT_EQ(f.pct_Artisanat->Picture().toImage(), réglages().imglst_CraftGrand->ListImages(7).toImage());
    menu("Forge");
    EXPECT_EQ(f.lbl_Artisanat->Caption(), QStringLiteral("Forge"));
    EXPECT_EQ(f.pct_Artisanat->Picture().toImage(), réglages().imglst_CraftGrand->ListImages(5).toImage());
    EXPECT_EQ(entrées(f.cbo_Produit), (QStringList{"Armes d'hast", "Armes légendaires", "Épées", "Masses"}));
}

// With every group shown, no label runs under a box of its row: each caption reads whole.
TEST_F(Manuels, ChaqueLibelléSeLitEnEntier)
{
    ouvrir();
    frm_ArtisanatsManuels& f = m();
    // A durable weapon at this degree, once given a damage type, also brings up the needed-object
    // panel, so its labels are measured too. The ASSERT below proves the panel is there, since
    // hidden controls are skipped.
    recette("Forge", "Épées", "Épées à une main", "Épée bâtarde durable", "en dyr");
    choisir(f.cbo_TypeDégats, "de glace");
    ASSERT_TRUE(f.txt_ObjetSup->Visible());
    for (Contrôle* c : f.Controls()) {
        if (c->genre() != Genre::Label || !c->Visible())
            continue;
        // The genre test above is what makes this static cast valid.
        auto* l = static_cast<Label*>(c);
        // Where the caption's last letter ends, in twips (15 a pixel).
        const int fin = l->Left() + l->fontMetrics().horizontalAdvance(l->Caption()) * 15;
        for (Contrôle* b : f.Controls()) {
            if (b->genre() != Genre::TextBox || !b->Visible())
                continue;
            // Two controls share a row when their vertical extents overlap, even partly. Touching
            // edges do not count: a label from 100 to 300 and a box starting at 300 are on
            // different rows.
            const bool mêmeLigne = l->Top() < b->Top() + b->Height() && b->Top() < l->Top() + l->Height();
            // Only boxes that begin to the right of the label's left edge can be run into by its
            // caption; those to its left are ignored.
            if (mêmeLigne && l->Left() < b->Left())
                EXPECT_LE(fin, b->Left()) << l->Caption().toStdString() << " / " << b->Name().toStdString();
        }
    }
}

// Line prices 12,5 and 3,2, resale 4, count 2, tries 3, margins 20 and 10.
TEST_F(Manuels, ExempleChiffréEtSaLigneDePanier)
{
    exempleÀLÉcran("20", "10");
    frm_ArtisanatsManuels& f = m();
    EXPECT_EQ(f.txt_PrixMat[0]->Text(), QStringLiteral("12,5"));
    EXPECT_EQ(f.txt_PrixMat[1]->Text(), QStringLiteral("3,2"));
    EXPECT_EQ(f.txt_PrixRevente->Text(), QStringLiteral("4"));
    taper(f.txt_NbObjet, "2");
    taper(f.txt_NbEssais, "3");
    // One object costs 12,5 + 3,2 = 15,7. Two cost 31,4, and each of the three tries loses 15,7 −
    // 4 = 11,7, that is 35,1, for a total of 66,5. The sale price is 31,4 × 1,2 + 35,1 × 1,1 =
    // 37,68 + 38,61 = 76,29.
    EXPECT_EQ(figures(), (QStringList{"15,7", "66,5", "76,29"}));

    cliquer(f.cmd_AjouterPanier);
    EXPECT_TRUE(dialogues->messages.isEmpty()) << dialogues->messages.join(u'\n').toStdString();
    // The line carries the totals for both objects and the tries, not the price of one object. The
    // buyer is the default "Nouvelle commande", as none has been chosen.
    EXPECT_EQ(panier(), QStringList{"Épée longue en cuivre|2|66,5|76,29|Albion|Nouvelle commande"});
    menu("OuvrirPanier");
    EXPECT_TRUE(prog->Panier().estActive());
    EXPECT_EQ(prog->Panier().lst_Objet->List(0), QStringLiteral("Épée longue en cuivre"));
    EXPECT_EQ(prog->Panier().lst_PrixVente->List(0), QStringLiteral("76,29"));
}

// Every reset shows the totals of the reset boxes, whatever the tries: never −resale × tries.
TEST_F(Manuels, AprèsUneRemiseÀZéroLesTotauxSontNuls)
{
    exempleChiffré();
    ouvrir();
    margesForge("20", "10");
    frm_ArtisanatsManuels& f = m();
    // Each entry pairs a name for the failure trace with one way of losing the chosen object. The
    // "menu" entry clicks the craft already shown, which must reset as well, and "activation"
    // leaves for the home screen and comes back.
    const std::vector<std::pair<const char*, std::function<void()>>> remises = {
        {"autre objet", [&] { choisir(f.cbo_Objet, "Épée courte"); }},
        {"autre produit détaillé", [&] { choisir(f.cbo_ProduitDétaillé, "Épées à deux mains"); }},
        {"autre produit", [&] { choisir(f.cbo_Produit, "Masses"); }},
        {"menu", [&] { menu("Forge"); }},
        {"activation", [&] {
             prog->Accueil().Show();
             f.Show();
         }},
    };
    for (const auto& [quoi, remise] : remises) {
        SCOPED_TRACE(quoi);
        recette("Forge", "Épées", "Épées à une main", "Épée longue", "en cuivre");
        taper(f.txt_NbEssais, "3");
        // With one object and three tries: 15,7 + 35,1 = 50,8, and 18,84 + 38,61 = 57,45. It is an
        // ASSERT because zeros after the reset would prove nothing if the figures had not been
        // filled first.
        ASSERT_EQ(figures(), (QStringList{"15,7", "50,8", "57,45"}));
        remise();
        EXPECT_EQ(figures(), (QStringList{"0", "0", "0"}));
        // The number of tries survives the reset, which is what makes the zeros above worth
        // checking: a resale price of 4 left in the sum would give 0 − 4 × 3 = −12.
        EXPECT_EQ(f.txt_NbEssais->Text(), QStringLiteral("3"));
        cliquer(f.cmd_AjouterPanier);
        // takeLast() also removes the message, so the next round compares its own and not an old
        // one.
        EXPECT_EQ(dialogues->messages.takeLast(), QStringLiteral("Aucun objet sélectionné."));
    }
    EXPECT_TRUE(panier().isEmpty());
}

// Typed prices must keep their precision through the margin: 123456789,1234 × 1,17 =
// 144444443,274378, fifteen digits shown without rounding or exponent.
TEST_F(Manuels, PrixDeVenteAQuinzeChiffresEtPrixTapéDansUneLigneOuverte)
{
    // Row 1 has no price in the data: the crafter types it.
    sql("Artisanat_Albion.mdb", "UPDATE Matériaux_Classique SET Prix = 0 WHERE Type = 1 AND Degré = 0");
    // Row 2 and the resale price are set to zero too, so that the typed price alone makes up the
    // cost and a try loses the whole of it.
    sql("Artisanat_Albion.mdb", "UPDATE Matériaux_Classique SET Prix = 0 WHERE Type = 3 AND Degré = 0");
    sql("Artisanat_Albion.mdb", "UPDATE Classique_ListeObjets SET PrixReventeDegré0 = 0 WHERE Nom = 'Épée longue'");
    ouvrir();
    margesForge("17", "0");
    recette("Forge", "Épées", "Épées à une main", "Épée longue", "en cuivre");
    frm_ArtisanatsManuels& f = m();
    // A material whose price is 0 in the data gets an open box in the input colour, where a priced
    // one is locked.
    ASSERT_FALSE(f.txt_PrixMat[0]->Locked());
    EXPECT_EQ(f.txt_PrixMat[0]->BackColor(), commun::CouleurSaisie);
    taper(f.txt_PrixMat[0], "123456789,1234");
    EXPECT_EQ(figures(), (QStringList{"123456789,1234", "123456789,1234", "144444443,274378"}));
    taper(f.txt_NbEssais, "1");
    // One try with no resale loses 123456789,1234, which doubles the total cost. The margin on
    // tries is 0, so the sale price grows by exactly that amount: 144444443,274378 +
    // 123456789,1234 = 267901232,397778.
    EXPECT_EQ(figures(), (QStringList{"123456789,1234", "246913578,2468", "267901232,397778"}));
    // With both margins 0 the sale price is the total cost.
    margesForge("0", "0");
    recette("Forge", "Épées", "Épées à une main", "Épée longue", "en cuivre");
    // Choosing the recipe again put row 1 back to the data's 0, but the try typed earlier remains.
    // The cost of 2,5 is therefore counted twice, once for the object and once for the lost try.
    taper(f.txt_PrixMat[1], "2,5");
    EXPECT_EQ(figures(), (QStringList{"2,5", "5", "5"}));
}

// A count is a whole number of at least 1, tries a whole number of at least 0: anything else
// computes no total, and the basket refuses the line naming the box and quoting its text.
TEST_F(Manuels, CompteEtEssaisQuiNeSontPasDesEntiersUtilisables)
{
    exempleÀLÉcran("0", "0");
    frm_ArtisanatsManuels& f = m();
    struct Cas {
        TextBox* boîte;
        const char* tapé;
        const char* message;
    };
    const Cas cas[] = {
        {f.txt_NbObjet, "2,5", "Le nombre d'objets « 2,5 » n'est pas un nombre entier d'au moins 1"},
        {f.txt_NbObjet, "-5", "Le nombre d'objets « -5 » n'est pas un nombre entier d'au moins 1"},
        {f.txt_NbObjet, "-0", "Le nombre d'objets « -0 » n'est pas un nombre entier d'au moins 1"},
        {f.txt_NbEssais, "-2", "Le nombre d'essais « -2 » n'est pas un nombre entier d'au moins 0"},
        {f.txt_NbEssais, "1,5", "Le nombre d'essais « 1,5 » n'est pas un nombre entier d'au moins 0"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tapé);
        dialogues->messages.clear();
        taper(c.boîte, QString::fromUtf8(c.tapé));
        EXPECT_EQ(c.boîte->Text(), QString::fromUtf8(c.tapé));
        EXPECT_EQ(figures(), (QStringList{"15,7", "", ""}));
        cliquer(f.cmd_AjouterPanier);
        EXPECT_EQ(dialogues->messages,
                  QStringList{QString::fromUtf8(c.message) + QStringLiteral(" : la ligne n'est pas ajoutée au panier.")});
        taper(c.boîte, QStringLiteral("1"));
    }
    taper(f.txt_NbEssais, "0");
    taper(f.txt_NbObjet, "3");
    EXPECT_EQ(figures(), (QStringList{"15,7", "47,1", "47,1"}));
    cliquer(f.cmd_AjouterPanier);
    EXPECT_EQ(panier(), QStringList{"Épée longue en cuivre|3|47,1|47,1|Albion|Nouvelle commande"});
}

// The typed boxes: emptied they take their neutral text back; a text that is not a number stays,
// the figures that depend on it are not computed, and the basket refuses the line.
TEST_F(Manuels, GardesDesCasesTapées)
{
    exempleÀLÉcran("20", "10");
    frm_ArtisanatsManuels& f = m();
    // One entry typed into a box, the text that must remain there, and the three figures that must
    // follow. An empty figure means it was not computed, which is different from "0".
    struct Cas {
        TextBox* boîte;
        QString tapé, reste;
        QStringList figures;
    };
    // The cases run in this order on one screen, and each starts from what the last one left. Both
    // line prices are emptied early, so the unit cost stays 0 until 4,5 is typed as the needed
    // object's cost. A count of 40000 is refused although it is a number, and so is 12.5 with a
    // point. A bad count or number of tries blanks the totals only, while a bad price or
    // needed-object cost blanks the unit cost too.
    const std::vector<Cas> cas = {
        {f.txt_NbObjet, "", "1", {"15,7", "15,7", "18,84"}},
        {f.txt_NbObjet, "0", "1", {"15,7", "15,7", "18,84"}},
        {f.txt_NbEssais, "", "0", {"15,7", "15,7", "18,84"}},
        {f.txt_ObjetSUpPrixCoûtant, "", "0", {"15,7", "15,7", "18,84"}},
        {f.txt_PrixMat[0], "", "0", {"3,2", "3,2", "3,84"}},
        {f.txt_PrixMat[1], "", "0", {"0", "0", "0"}},
        {f.txt_NbObjet, "-", "-", {"0", "", ""}},
        {f.txt_NbObjet, "1,2x", "1,2x", {"0", "", ""}},
        {f.txt_NbObjet, "40000", "40000", {"0", "", ""}},
        {f.txt_NbObjet, "1", "1", {"0", "0", "0"}},
        {f.txt_NbEssais, "12.5", "12.5", {"0", "", ""}},
        {f.txt_NbEssais, "0", "0", {"0", "0", "0"}},
        {f.txt_ObjetSUpPrixCoûtant, ",", ",", {"", "", ""}},
        {f.txt_ObjetSUpPrixCoûtant, "4,5", "4,5", {"4,5", "4,5", "5,4"}},
        {f.txt_PrixMat[0], "-", "-", {"", "", ""}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE((c.boîte->Name() + QStringLiteral(" ← «") + c.tapé + QStringLiteral("»")).toStdString());
        // Rows 1 and 2 open for typing once a line price is zero; the test opens them as the data would.
        c.boîte->setLocked(false);
        taper(c.boîte, c.tapé);
        EXPECT_EQ(c.boîte->Text(), c.reste);
        EXPECT_EQ(figures(), c.figures);
    }
    // Typing bad text must stay silent; the refusal comes only when the basket button is pressed,
    // here because of the "-" left in the first price box.
    EXPECT_TRUE(dialogues->messages.isEmpty());
    cliquer(f.cmd_AjouterPanier);
    ASSERT_EQ(dialogues->messages.size(), 1);
    EXPECT_TRUE(dialogues->messages[0].endsWith(QStringLiteral("la ligne n'est pas ajoutée au panier.")));
    EXPECT_TRUE(panier().isEmpty());
}

// Checks the required level, the object's level and its statistics for several kinds of object,
// then that a reset shows the boxes hidden by the last one.
TEST_F(Manuels, NiveauxEtCaractéristiquesParDegré)
{
    ouvrir();
    frm_ArtisanatsManuels& f = m();
    // requis is the crafting level shown in lbl_Niveau and niveau the level of the object itself.
    // The other four are the statistics boxes in screen order.
    struct Cas {
        QString artisanat, produit, détail, objet, degré;
        QString requis, niveau, af, dps, vit, bonus;  // "ND": hidden
    };
    // In these rows the AF is twice the object's level, as with 5 and 10 for the bronze helm,
    // except for cloth, where the two are equal. The last row must stay an Empennage one that
    // hides txt_Dps: the reset after the loop needs both.
    const Cas cas[] = {
        {"Armurerie", "Armures de plates", "Casques", "Heaume de plates", "en cuivre", "15", "2", "4", "ND", "ND", "ND"},
        {"Armurerie", "Armures de plates", "Casques", "Heaume de plates", "en bronze", "115", "5", "10", "ND", "ND", "ND"},
        {"Couture", "Cuir", "Vestes", "Veste de cuir", "en cuir brut", "260", "3", "6", "ND", "ND", "Absorption +1 %"},
        {"Couture", "Tissu", "Robes", "Robe de lin", "en laine", "115", "5", "5", "ND", "ND", "ND"},
        {"Couture", "Tissu", "Robes", "Robe d'archimage", "en soie", "450", "21", "21", "ND", "ND", "Absorption +1 %"},
        {"Armurerie", "Boucliers", "Rondaches", "Rondache", "en cuivre", "330", "5", "10", "ND", "ND", "ND"},
        {"Forge", "Épées", "Épées à une main", "Épée courte", "en acier", "315", "15", "ND", "14", "2,8", "ND"},
        {"Empennage", "Bâtons", "Bâtons de combat", "Bâton de rituel", "en bois brut", "190", "5", "ND", "ND", "4,3", "ND"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE((c.objet + u' ' + c.degré).toStdString());
        recette(c.artisanat, c.produit, c.détail, c.objet, c.degré);
        EXPECT_EQ(f.lbl_Niveau->Caption(), c.requis);
        EXPECT_EQ(f.txt_Niveau->Text(), c.niveau);
        const std::pair<TextBox*, QString> stats[] = {
            {f.txt_AF, c.af}, {f.txt_Dps, c.dps}, {f.txt_Vit, c.vit}, {f.txt_BonusSpécial, c.bonus}};
        for (const auto& [boîte, attendu] : stats) {
            // A statistic that does not apply still holds "ND" in its box; only its visibility
            // keeps it off the screen, so text and visibility are checked separately.
            EXPECT_EQ(boîte->Text(), attendu) << boîte->Name().toStdString();
            EXPECT_EQ(boîte->Visible(), attendu != u"ND") << boîte->Name().toStdString();
        }
        EXPECT_EQ(f.lbl_AF->Visible(), c.af != u"ND");
        EXPECT_FALSE(f.img_Niveau->Picture().isNull());
    }
    // A reset empties the statistics, which show again.
    choisir(f.cbo_Produit, "Arcs");
    EXPECT_TRUE(f.txt_Dps->Visible() && f.lbl_Dps->Visible());
    EXPECT_TRUE(f.txt_Dps->Text().isEmpty());
}

// Checks the rows whose content depends on the object rather than on a plain material: patterns in
// row 3, and rows 4 and 5, which may be typable, hidden or locked.
TEST_F(Manuels, LignesParCodeDeTypeEtPatrons)
{
    ouvrir();
    frm_ArtisanatsManuels& f = m();
    // Row 3 a pattern, by the object's name (each spelling with its exact case).
    const std::pair<const char*, const char*> patrons[] = {
        {"Couronne de gui", "Patron pour couronne tressée"},
        {"Demi-couronne de fleurs", "Patron pour couronne tressée"},
        {"COURONNE DU SOLSTICE", "Patron pour chapeau pointu"},
        {"Chapeau pointu de mage", "Patron pour chapeau pointu"},
    };
    for (const auto& [nom, patron] : patrons) {
        objet("Couture", "Tissu", "Chapeaux", nom);
        // The first degree is taken by position because its name is of no interest here; a degree
        // has to be chosen for the rows to be filled.
        choisir(f.cbo_Degré, f.cbo_Degré->List(0));
        EXPECT_EQ(f.txt_Matériaux[2]->Text(), QString::fromUtf8(patron)) << nom;
        // The unit price keeps four decimals, while the line price drops trailing zeros: 0,0050
        // and 0,005 are the same amount.
        EXPECT_EQ(f.txt_PrixMatUnitaire[2]->Text(), QStringLiteral("0,0050"));
        EXPECT_EQ(f.txt_PrixMat[2]->Text(), QStringLiteral("0,005"));
        EXPECT_FALSE(f.txt_Matériaux[3]->Visible());
    }

    // Row 4: "9" shows it typable at once, "10" hides it and prices it 0, another code locks it.
    objet("Armurerie", "Armures de plates", "Plastrons", "Cuirasse de templier");
    EXPECT_TRUE(f.txt_Matériaux[3]->Visible());
    EXPECT_FALSE(f.txt_PrixMat[3]->Locked());
    EXPECT_EQ(f.txt_PrixMat[3]->BackColor(), commun::CouleurSaisie);
    EXPECT_FALSE(f.txt_Matériaux[4]->Visible() || f.lbl_MatX[4]->Visible() || f.txt_PrixMat[4]->Visible());
    choisir(f.cbo_Degré, "en dyr");
    EXPECT_EQ(f.txt_Matériaux[3]->Text(), QStringLiteral("Larme de dragon"));
    EXPECT_FALSE(f.txt_PrixMat[3]->Locked());  // a real material at price 0
    EXPECT_TRUE(f.txt_PrixMat[0]->Locked());
    // The hidden row 5 must hold "0" and not an empty text, because its price still enters the
    // sum.
    EXPECT_EQ(f.txt_PrixMat[4]->Text(), QStringLiteral("0"));
    const QString avant = f.txt_PrixCoûtant->Text();
    taper(f.txt_PrixMat[3], "10");
    // Compares the change in cost, not the cost itself, so the check does not depend on the sample
    // prices of the other rows.
    EXPECT_EQ(commun::texte(commun::différence(commun::LireMontant(f.txt_PrixCoûtant), commun::LireMontant(avant))),
              QStringLiteral("10"));
    objet("Couture", "Cuir clouté", "Brigandines", "Brigandine cloutée");
    EXPECT_TRUE(f.txt_Matériaux[3]->Visible());
    EXPECT_TRUE(f.txt_PrixMat[3]->Locked());
    EXPECT_EQ(f.txt_PrixMat[3]->BackColor(), commun::CouleurRésultat);
}

// When the resale price exceeds the cost, a try earns money and lowers both totals; the loss is
// not cut off at zero.
TEST_F(Manuels, PertesNégativesQuandLeMarchandPaieDavantage)
{
    exempleChiffré();
    sql("Artisanat_Albion.mdb", "UPDATE Classique_ListeObjets SET PrixReventeDegré0 = 20 WHERE Nom = 'Épée longue'");
    ouvrir();
    margesForge("20", "10");
    recette("Forge", "Épées", "Épées à une main", "Épée longue", "en cuivre");
    taper(m().txt_NbEssais, "2");
    // Loss 15,7 − 20 = −4,3 a try.
    EXPECT_EQ(figures(), (QStringList{"15,7", "7,1", "9,38"}));
}

// An object without a picture of its own shows the common placeholder, whereas a missing icon
// leaves its box empty.
TEST_F(Manuels, ImagesEtIcônesDeLObjet)
{
    ouvrir();
    frm_ArtisanatsManuels& f = m();
    const QImage absente = LoadPicture(dossier.fichier("Objets/Commun/PasImage.gif")).toImage();
    // Two images that failed to load would compare equal, so the reference must be a real one
    // before it is compared. The icon's null check further down has the same purpose.
    ASSERT_FALSE(absente.isNull());
    // The first reset showed the placeholder.
    EXPECT_EQ(f.img_Objet->Picture().toImage(), absente);
    objet("Forge", "Armes d'hast", "Hallebardes", "Hallebarde");
    EXPECT_EQ(f.img_Objet->Picture().toImage(), LoadPicture(dossier.fichier("Objets/Albion/hallebarde.gif")).toImage());
    EXPECT_EQ(f.img_Icône->Picture().toImage(),
              LoadPicture(dossier.fichier("Objets/Albion/Icônes/hallebarde.gif")).toImage());
    EXPECT_FALSE(f.img_Icône->Picture().isNull());
    choisir(f.cbo_Objet, "Vouge");
    EXPECT_EQ(f.img_Objet->Picture().toImage(), absente);
    EXPECT_TRUE(f.img_Icône->Picture().isNull());
}

// Some choices open another screen instead of continuing the chain. Coming back activates this
// screen afresh, which puts it on Couture whatever craft was shown before; opening the basket from
// the menu keeps the craft.
TEST_F(Manuels, NavigationVersLesAutresÉcrans)
{
    ouvrir();
    frm_ArtisanatsManuels& f = m();
    menu("Forge");
    choisir(f.cbo_Produit, "Armes légendaires");
    EXPECT_TRUE(prog->ArmesLégendaires().estActive());
    prog->ArmesLégendaires().Hide();
    EXPECT_TRUE(f.estActive());
    // The craft was Forge when the other screen opened, so Couture here proves that the return ran
    // the activation.
    EXPECT_EQ(f.lbl_Artisanat->Caption(), QStringLiteral("Couture"));
    EXPECT_TRUE(f.cbo_ProduitDétaillé->ListCount() == 0 && f.cbo_Objet->ListCount() == 0);

    menu("Empennage");
    choisir(f.cbo_Produit, "Projectiles");
    choisir(f.cbo_ProduitDétaillé, "Flèches");
    EXPECT_TRUE(prog->Archerie().estActive());
    prog->Archerie().Hide();
    EXPECT_EQ(f.lbl_Artisanat->Caption(), QStringLiteral("Couture"));
    EXPECT_EQ(entrées(f.cbo_Produit), (QStringList{"Cuir", "Cuir clouté", "Tissu"}));

    // "Voir le panier" shows the basket and empties the chain of the craft shown.
    menu("Forge");
    choisir(f.cbo_Produit, "Épées");
    menu("OuvrirPanier");
    EXPECT_TRUE(prog->Panier().estActive());
    EXPECT_EQ(f.lbl_Artisanat->Caption(), QStringLiteral("Forge"));
    EXPECT_EQ(f.cbo_ProduitDétaillé->ListCount(), 0);
    EXPECT_EQ(f.cbo_Produit->ListCount(), 4);
}

TEST_F(Manuels, TypesDeDégâtsNiveauxEtObjetNécessaire)
{
    // The needed object: 1,5 × 1, 0,25 × 3, rows 3 and 4 "(aucun)", two a weapon: 4,5.
    sql("Artisanat_Alchimie.mdb", "UPDATE Matériaux SET Prix = 1.5 WHERE Num = 2");
    sql("Artisanat_Alchimie.mdb", "UPDATE Matériaux SET Prix = 0.25 WHERE Num = 26");
    sql("Artisanat_Alchimie.mdb",
        "UPDATE ListeObjets SET Mat1 = 2, Mat2 = 26, Qté2 = 3, Mat3 = 1, Mat4 = 1 "
        "WHERE Nom = 'Essence de feu d''arme de néthérium'");
    ouvrir();
    frm_ArtisanatsManuels& f = m();
    objet("Empennage", "Arcs", "Arbalètes", "Arbalète supérieure");
    EXPECT_TRUE(f.cbo_TypeDégats->Visible() && f.lbl_TypeDégats->Visible());
    EXPECT_EQ(f.cbo_Degré->Width(), Habillage::àLaTaille(1215));
    EXPECT_EQ(entrées(f.cbo_TypeDégats), (QStringList{"de feu", "de glace", "conductrice"}));
    choisir(f.cbo_Degré, "en dyr");
    EXPECT_EQ(f.txt_ObjetSupBis->Text(), QStringLiteral("Essence"));
    EXPECT_EQ(f.txt_NbObjetSup->Text(), QStringLiteral("2"));
    const QString coûtArme = f.txt_PrixCoûtant->Text();
    choisir(f.cbo_TypeDégats, "de feu");
    EXPECT_EQ(f.txt_ObjetSup->Text(), QStringLiteral("Essence de feu d'arme de néthérium"));
    EXPECT_TRUE(f.txt_ObjetSup->Visible() && f.shp_ObjetSup->Visible() && f.txt_MatSup[1]->Visible());
    EXPECT_FALSE(f.txt_MatSup[2]->Visible() || f.txt_PrixMatSup[3]->Visible());
    EXPECT_EQ(f.txt_MatSup[0]->Text(), QStringLiteral("Barres de métal albionnais"));
    EXPECT_EQ(f.txt_PrixMatSup[0]->Text(), QStringLiteral("1,5"));
    EXPECT_EQ(f.txt_PrixMatSup[1]->Text(), QStringLiteral("0,75"));
    EXPECT_EQ(f.txt_ObjetSUpPrixCoûtant->Text(), QStringLiteral("4,5"));
    EXPECT_EQ(commun::texte(commun::différence(commun::LireMontant(f.txt_PrixCoûtant), commun::LireMontant(coûtArme))),
              QStringLiteral("4,5"));
    EXPECT_FALSE(f.img_ObjetSup->Picture().isNull());
    EXPECT_FALSE(f.img_ObjetSupNiveau->Picture().isNull());
    EXPECT_EQ(f.lbl_Niveau->Caption(), QStringLiteral("930"));
    cliquer(f.cmd_AjouterPanier);
    EXPECT_EQ(panier().value(0).section(u'|', 0, 0), QStringLiteral("Arbalète supérieure de feu en dyr"));

    // The required level's last two digits by damage type, with and without "durable".
    struct Cas {
        const char *artisanat, *produit, *détail, *objet, *type, *niveau;
    };
    const Cas cas[] = {
        {"Empennage", "Arcs", "Arbalètes", "Arbalète supérieure", "de glace", "940"},
        {"Empennage", "Arcs", "Arbalètes", "Arbalète supérieure", "conductrice", "950"},
        {"Empennage", "Arcs", "Arcs longs", "Arc long durable", "de feu", "840"},
        {"Empennage", "Arcs", "Arcs longs", "Arc long durable", "de glace", "850"},
        {"Empennage", "Arcs", "Arcs longs", "Arc long durable", "conducteur", "860"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.objet) + " " + c.type);
        recette(c.artisanat, c.produit, c.détail, c.objet, "en dyr");
        choisir(f.cbo_TypeDégats, c.type);
        EXPECT_EQ(f.lbl_Niveau->Caption(), QString::fromUtf8(c.niveau));
        // Choosing it again replaces the digits.
        choisir(f.cbo_TypeDégats, f.cbo_TypeDégats->List(0) == QString::fromUtf8(c.type) ? f.cbo_TypeDégats->List(1)
                                                                                        : f.cbo_TypeDégats->List(0));
        choisir(f.cbo_TypeDégats, c.type);
        EXPECT_EQ(f.lbl_Niveau->Caption(), QString::fromUtf8(c.niveau));
    }
    EXPECT_EQ(entrées(f.cbo_TypeDégats), (QStringList{"de feu", "de glace", "conducteur"}));
    EXPECT_TRUE(dialogues->messages.isEmpty()) << dialogues->messages.join(u'\n').toStdString();

    // Another object keeps the needed object's name; its rows and cost go back to neutral.
    choisir(f.cbo_Objet, "Arc long");
    EXPECT_FALSE(f.txt_ObjetSup->Text().isEmpty());
    EXPECT_EQ(f.txt_ObjetSUpPrixCoûtant->Text(), QStringLiteral("0"));
    EXPECT_EQ(f.txt_NbObjetSup->Text(), QStringLiteral("1"));
    EXPECT_FALSE(f.cbo_TypeDégats->Visible());
}

// Choosing another degree redoes the damage-type step: the needed object, its cost and the
// level follow the degree, and the basket line's name and price agree.
TEST_F(Manuels, LObjetNécessaireSuitLeDegré)
{
    ouvrir();
    frm_ArtisanatsManuels& f = m();
    recette("Empennage", "Arcs", "Arbalètes", "Arbalète supérieure", "en dyr");
    choisir(f.cbo_TypeDégats, "de feu");
    const QString coûtDyr = f.txt_ObjetSUpPrixCoûtant->Text();
    choisir(f.cbo_Degré, "en arcania");
    EXPECT_EQ(f.txt_ObjetSup->Text(), QStringLiteral("Essence de feu d'arme d'arcanium"));
    EXPECT_NE(f.txt_ObjetSUpPrixCoûtant->Text(), coûtDyr);
    EXPECT_EQ(f.lbl_Niveau->Caption(), QStringLiteral("1030"));
    EXPECT_EQ(f.cbo_TypeDégats->Text(), QStringLiteral("de feu"));
    // The same needed object chosen afresh gives the same figures.
    const QStringList après = figures() << f.txt_ObjetSUpPrixCoûtant->Text();
    // The detour through "de glace" makes the second choice a real change, so the needed object is
    // priced again from nothing.
    choisir(f.cbo_TypeDégats, "de glace");
    choisir(f.cbo_TypeDégats, "de feu");
    EXPECT_EQ(figures() << f.txt_ObjetSUpPrixCoûtant->Text(), après);

    // A degree that takes no needed object: no message, no damage type, no needed cost.
    recette("Forge", "Épées", "Épées à une main", "Glaive supérieur", "en dyr");
    choisir(f.cbo_TypeDégats, "de glace");
    // Without a cost above zero at this point, the "0" expected after the degree changes would
    // prove nothing.
    ASSERT_NE(f.txt_ObjetSUpPrixCoûtant->Text(), QStringLiteral("0"));
    choisir(f.cbo_Degré, "en fer");
    EXPECT_TRUE(dialogues->messages.isEmpty());
    EXPECT_EQ(f.txt_ObjetSup->Text(), QStringLiteral("Réactif"));
    EXPECT_EQ(f.cbo_TypeDégats->Text(), QString());
    EXPECT_EQ(f.txt_ObjetSUpPrixCoûtant->Text(), QStringLiteral("0"));
    EXPECT_EQ(f.lbl_Niveau->Caption(), QStringLiteral("320"));
    cliquer(f.cmd_AjouterPanier);
    // The two spaces are expected: the empty damage type still has its place between the object
    // and the degree.
    EXPECT_EQ(panier().value(0).section(u'|', 0, 0), QStringLiteral("Glaive supérieur  en fer"));
}

TEST_F(Manuels, TypeDeDégâtsSansDegréOuObjetNécessaireAbsent)
{
    ouvrir();
    frm_ArtisanatsManuels& f = m();
    objet("Forge", "Épées", "Épées à une main", "Épée bâtarde durable");
    // The composed name shows while the message is up, then the panel hides.
    QString pendant;
    struct Espion : DialoguesScriptés {
        std::function<void()> avant;
        void MsgBox(const QString& t) override
        {
            avant();
            DialoguesScriptés::MsgBox(t);
        }
    };
    Espion espion;
    espion.avant = [&] { pendant = f.txt_ObjetSup->Text(); };
    Dialogues::définir(&espion);
    choisir(f.cbo_TypeDégats, "de feu");
    Dialogues::définir(dialogues.get());
    EXPECT_EQ(espion.messages, QStringList{"Il faut d'abord sélectionner un degré."});
    EXPECT_EQ(pendant, QStringLiteral(" de feu d'arme"));
    EXPECT_TRUE(f.txt_ObjetSup->Text().isEmpty());
    EXPECT_FALSE(f.shp_ObjetSup->Visible());
    EXPECT_EQ(f.cbo_TypeDégats->Text(), QString());
    EXPECT_EQ(f.cbo_TypeDégats->ListIndex(), -1);

    // A needed object missing from the data: a message, and the previous one stays.
    choisir(f.cbo_Degré, "en dyr");
    choisir(f.cbo_TypeDégats, "de feu");
    const QStringList avant = figures() << f.txt_ObjetSup->Text() << f.lbl_Niveau->Caption();
    sql("Artisanat_Alchimie.mdb", "DELETE FROM ListeObjets WHERE Nom = 'Réactif de glace d''arme de néthérium'");
    choisir(f.cbo_TypeDégats, "de glace");
    EXPECT_EQ(dialogues->messages,
              QStringList{"L'objet nécessaire « Réactif de glace d'arme de néthérium » est absent de la base Artisanat_Alchimie.mdb."});
    EXPECT_EQ(figures() << f.txt_ObjetSup->Text() << f.lbl_Niveau->Caption(), avant);
    EXPECT_EQ(f.cbo_TypeDégats->Text(), QStringLiteral("de feu"));

    // Another degree whose needed object is missing: the message, and the previous degree's
    // needed object leaves the figures, so that the line's name and price still agree.
    dialogues->messages.clear();
    sql("Artisanat_Alchimie.mdb", "DELETE FROM ListeObjets WHERE Nom = 'Réactif de feu d''arme d''arcanium'");
    choisir(f.cbo_Degré, "en arcania");
    EXPECT_EQ(dialogues->messages,
              QStringList{"L'objet nécessaire « Réactif de feu d'arme d'arcanium » est absent de la base Artisanat_Alchimie.mdb."});
    EXPECT_EQ(f.txt_ObjetSup->Text(), QStringLiteral("Réactif"));
    EXPECT_EQ(f.cbo_TypeDégats->Text(), QString());
    EXPECT_EQ(f.txt_ObjetSUpPrixCoûtant->Text(), QStringLiteral("0"));
    EXPECT_EQ(f.lbl_Niveau->Caption(), QStringLiteral("985"));
    const QString coûtArme = f.txt_PrixCoûtant->Text();
    cliquer(f.cmd_AjouterPanier);
    EXPECT_EQ(panier(), QStringList{"Épée bâtarde durable  en arcania|1|" + coûtArme + u'|'
                                    + f.txt_PrixVente->Text() + "|Albion|Nouvelle commande"});
}

// Letters typed into the degree chooser pick the degree they begin, and that degree's whole
// recipe loads with its needed object, as a choice does; letters that begin no degree change
// nothing. The line is the recipe on screen.
TEST_F(Manuels, DegréTapéChoisitLeDegréQuiCommenceAinsi)
{
    ouvrir();
    frm_ArtisanatsManuels& f = m();
    recette("Forge", "Épées", "Épées à une main", "Épée bâtarde durable", "en dyr");
    choisir(f.cbo_TypeDégats, "de feu");
    const QStringList dyr = figures() << f.txt_ObjetSup->Text() << f.lbl_Niveau->Caption();
    taper(f.cbo_Degré->lineEdit(), "en bois");
    EXPECT_EQ(f.cbo_Degré->Text(), QStringLiteral("en dyr"));
    EXPECT_EQ(figures() << f.txt_ObjetSup->Text() << f.lbl_Niveau->Caption(), dyr);

    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    taper(f.cbo_Degré->lineEdit(), "en ar");
    EXPECT_EQ(f.cbo_Degré->Text(), QStringLiteral("en arcania"));
    const QStringList tapé = figures() << f.txt_ObjetSup->Text() << f.lbl_Niveau->Caption() << f.txt_Niveau->Text();
    EXPECT_EQ(f.txt_ObjetSup->Text(), QStringLiteral("Réactif de feu d'arme d'arcanium"));
    EXPECT_TRUE(dialogues->messages.isEmpty());
    choisir(f.cbo_Degré, "en dyr");
    choisir(f.cbo_Degré, "en arcania");
    EXPECT_EQ(figures() << f.txt_ObjetSup->Text() << f.lbl_Niveau->Caption() << f.txt_Niveau->Text(), tapé);
    cliquer(f.cmd_AjouterPanier);
    EXPECT_EQ(panier(), QStringList{"Épée bâtarde durable de feu en arcania|1|" + tapé[1] + u'|' + tapé[2]
                                    + "|Albion|Nouvelle commande"});
}

// The settings screen's boxes may hold anything until they are validated.
TEST_F(Manuels, RéglagesQuiNeSontPasDesNombres)
{
    exempleChiffré();
    ouvrir();
    // The crafter's level is used to choose the level picture. With a word in its place there is
    // no picture, but the costs are not affected.
    réglages().txt_NiveauForge->setText(QStringLiteral("sept"));
    margesForge("20", "dix");
    recette("Forge", "Épées", "Épées à une main", "Épée longue", "en cuivre");
    frm_ArtisanatsManuels& f = m();
    EXPECT_TRUE(f.img_Niveau->Picture().isNull());
    // The costs do not use the margins and are still computed. Only the sale price needs "dix", so
    // it alone is blank.
    EXPECT_EQ(figures(), (QStringList{"15,7", "15,7", ""}));
    // Typing the tries again forces a new computation. The sale price stays blank even though zero
    // tries would make that margin count for nothing.
    taper(f.txt_NbEssais, "0");
    EXPECT_EQ(figures(), (QStringList{"15,7", "15,7", ""}));
    cliquer(f.cmd_AjouterPanier);
    EXPECT_EQ(dialogues->messages.size(), 1);
    EXPECT_TRUE(panier().isEmpty());
}

// Every object of the sample data can be priced in each realm and put into the basket.
TEST_F(Manuels, ChaqueObjetDeChaqueRoyaumeVaAuPanier)
{
    ouvrir();
    frm_ArtisanatsManuels& f = m();
    int lignes = 0;
    for (Image* royaume : {prog->Accueil().img_Albion, prog->Accueil().img_Hibernia, prog->Accueil().img_Midgard}) {
        // The manual crafts screen is open at the start of each round, so the way to the realm
        // pictures is back through the home screen.
        cliquer(f.cmd_Retour);
        cliquer(royaume);
        cliquer(prog->Accueil().cmd_ArtisanatsManuels);
        for (const char* artisanat : {"Armurerie", "Couture", "Empennage", "Forge"}) {
            menu(artisanat);
            // The entries are copied before the loop, because the choices made inside it refill
            // the choosers being read.
            const QStringList produits = entrées(f.cbo_Produit);
            for (const QString& produit : produits) {
                // This product opens another screen instead of filling the chain, so it has
                // nothing to price here. "Flèches" and "Carreaux" are left out further down.
                if (produit == u"Armes légendaires")
                    continue;
                menu(artisanat);
                choisir(f.cbo_Produit, produit);
                const QStringList détails = entrées(f.cbo_ProduitDétaillé);
                for (const QString& détail : détails) {
                    if (détail == u"Flèches" || détail == u"Carreaux")
                        continue;
                    choisir(f.cbo_ProduitDétaillé, détail);
                    const QStringList objets = entrées(f.cbo_Objet);
                    for (const QString& nom : objets) {
                        choisir(f.cbo_Objet, nom);
                        // An object that offers no degree cannot be priced and is not counted in
                        // lignes.
                        if (!f.cbo_Degré->Visible())
                            continue;
                        SCOPED_TRACE((variables().RoyaumeActif + u' ' + nom).toStdString());
                        // The last degree is taken because the damage type needs one that accepts
                        // a needed object; "en fer", for example, takes none.
                        choisir(f.cbo_Degré, f.cbo_Degré->List(f.cbo_Degré->ListCount() - 1));
                        if (f.cbo_TypeDégats->Visible())
                            choisir(f.cbo_TypeDégats, "de glace");
                        cliquer(f.cmd_AjouterPanier);
                        ++lignes;
                        // Stops at the first refusal, with the realm and the object named in the
                        // trace, instead of repeating it for the objects that follow.
                        ASSERT_TRUE(dialogues->messages.isEmpty()) << dialogues->messages.join(u'\n').toStdString();
                    }
                }
            }
        }
    }
    // The basket is not emptied between realms, so it must hold one line for each click. The
    // minimum below keeps the test from passing when the choosers come up empty.
    EXPECT_EQ(panier().size(), lignes);
    EXPECT_GT(lignes, 90);
}
