// The legendary weapons calculator: activation and resets, the weapon and type choices with
// their component recipes, the typed prices, the costs with extra tries, the basket line, and
// what the screen does with rows missing from the data.
#include "outils.h"
#include "outils_calculateurs.h"

#include "basket/frm_Panier.h"
#include "crafts/manual/frm_ArmesLégendaires.h"
#include "crafts/manual/frm_ArtisanatsManuels.h"
#include "platform/controls/imagelist.h"
#include "shell/frm_Accueil.h"
#include "shell/frm_Configuration.h"

#include <QToolButton>

namespace {

// kLame is the weapon of the worked example. kEspadon is the second weapon, used to show that
// another choice still loads after a refused price or a missing row.
const QString kLame = QStringLiteral("Lame légendaire d'Avalon");
const QString kEspadon = QStringLiteral("Espadon légendaire");
const QString kAucun = QStringLiteral("Aucun objet sélectionné.");

// A null first picture counts as different, so two empty pictures never pass as the same badge.
// Contents are compared as images, since QPixmap has no equality by content.
bool mêmeImage(const QPixmap& a, const QPixmap& b) { return !a.isNull() && a.toImage() == b.toImage(); }

}  // namespace

// Fixture that starts nothing by itself. Tests change the data first, then call démarrerEn() for
// the realm and ouvrir() for the screen, in that order, because the rows and the settings have to
// be in place before the screen reads them.
class TestArmesLégendaires : public TestProgramme {
protected:
    // The worked example, reached through the real recipes of "Lame légendaire d'Avalon" in "Feu":
    // base weapon 8 × 100 + 2 × 100 + 0 × "(aucun)" = 1000; gem 1 × 110 + 19 × 5 + 10 × 4,55 = 250,5;
    // 2 dyes of 1 × 10 + 2 × 4 + 1 × 2 = 20; 3 × 20 of special material; resale 500.
    void préparerExemple()
    {
        const QString royaume = base(QStringLiteral("Artisanat_Albion.mdb"));
        // These rows make the unit prices of the worked example, the number of dyes and the resale
        // price. The 110 of the gem's first material is not set here: it comes from the data as
        // supplied.
        for (const char16_t* sql : {u"UPDATE ArmesLégendaires_ListeObjets SET QtéTeintures = 2, PrixRevente = 500 WHERE Num = 1",
                                    u"UPDATE Matériaux_Classique SET Prix = 20 WHERE Num = 103",
                                    u"UPDATE Matériaux_Classique SET Prix = 100 WHERE Num IN (92, 94)",
                                    u"UPDATE Matériaux_Arcanes SET Prix = 5 WHERE Num = 11",
                                    u"UPDATE Matériaux_Arcanes SET Prix = 4.55 WHERE Num = 17"})
            exécuterSql(royaume, QString::fromUtf16(sql));
        const QString alchimie = base(QStringLiteral("Artisanat_Alchimie.mdb"));
        // The dye's materials live in the alchemy base, apart from the realm's, so they need their
        // own path. They give 10 + 8 + 2 = 20 for one dye.
        exécuterSql(alchimie, QStringLiteral("UPDATE Matériaux SET Prix = 10 WHERE Num = 4"));
        exécuterSql(alchimie, QStringLiteral("UPDATE Matériaux SET Prix = 4 WHERE Num = 19"));
        exécuterSql(alchimie, QStringLiteral("UPDATE Matériaux SET Prix = 2 WHERE Num = 5"));
    }
    // The example's weapon and type chosen.
    void ouvrirExemple()
    {
        // Data, start, screen, then choices. With the special price at 0, the example costs 1000 +
        // 250,5 + 2 × 20 + 60 = 1350,5, the figure the tests below start from.
        préparerExemple();
        démarrerEn(QStringLiteral("Albion"));
        ouvrir();
        choisir(écran().cbo_Arme, kLame);
        choisir(écran().cbo_Type, QStringLiteral("Feu"));
    }
    void démarrerEn(const QString& royaume)
    {
        // The realm is written as the last one used before the program starts, which is how it
        // opens on that realm with no click.
        exécuterSql(base(QStringLiteral("Config.mdb")), QStringLiteral("UPDATE DernierRoyaume SET Nom = ?"), {royaume});
        ASSERT_TRUE(démarrer());
        // The boxes exist only once the program has started, and the screen reads them when it is
        // activated, so they are typed between the two. 10 is the margin on the weapons made, 5
        // the margin on the extra tries.
        réglage(u"txt_MargeLégendaires", QStringLiteral("10"));
        réglage(u"txt_EssaiLégendaires", QStringLiteral("5"));
    }
    // The settings box is found by its name, so a renamed control fails here when the test runs
    // and not when it is compiled.
    void réglage(const char16_t* boîte, const QString& valeur)
    {
        taper(contrôle<TextBox>(prog->Configuration(), QString::fromUtf16(boîte)), valeur);
    }
    // The manual crafts screen opened from home on a craft of its side menu, then "Armes légendaires".
    void ouvrir(const QString& artisanat = QStringLiteral("Forge"))
    {
        // Same path as a person takes. The side menu decides which craft the legendary screen
        // works for, and with it the weapons listed, the large picture and the level compared.
        prog->Accueil().cmd_ArtisanatsManuels_Click();
        frm_ArtisanatsManuels& manuel = prog->ArtisanatsManuels();
        cliquer(manuel.Bar_Menus->bouton(artisanat));
        choisir(manuel.cbo_Produit, QStringLiteral("Armes légendaires"));
        ASSERT_TRUE(écran().estActive());
    }
    frm_ArmesLégendaires& écran() { return prog->ArmesLégendaires(); }
    // Goes to the basket by this screen's own button and hides it, which activates this screen
    // again. Unlike the archery screen, this one forgets its choices then, so tests must choose
    // again afterwards.
    void réactiver()
    {
        cliquer(écran().cmd_Panier);
        ASSERT_TRUE(prog->Panier().estActive());
        prog->Panier().Hide();
        ASSERT_TRUE(écran().estActive());
    }
    // The five parts of the unit cost, in this order: base weapon, gem, dyes, ordinary material,
    // special material. Their sum is the first value of résultats().
    QStringList lignes()
    {
        frm_ArmesLégendaires& e = écran();
        return {e.txt_PrixArme->Text(), e.txt_PrixGemme->Text(), e.txt_PrixTeinture->Text(), e.txt_PrixMatériau->Text(),
                e.txt_PrixSpécial->Text()};
    }
    // Cost of one weapon, total cost for the count and the tries, then the sale price.
    QStringList résultats()
    {
        frm_ArmesLégendaires& e = écran();
        return {e.txt_PrixCoûtant->Text(), e.txt_PrixCoûtantTotal->Text(), e.txt_PrixVente->Text()};
    }
    // The pointer to member picks which row of three boxes to read, names, quantities or prices,
    // so one helper serves the weapon, gem and dye columns alike.
    static QStringList colonne(const frm_ArmesLégendaires::Colonne& c, std::array<TextBox*, 3> frm_ArmesLégendaires::Colonne::*champ)
    {
        QStringList v;
        for (TextBox* b : c.*champ)
            v << b->Text();
        return v;
    }
    QStringList panier() { return lignesDuPanier(base(QStringLiteral("Panier.mdb"))); }
    QPixmap badge(int k) { return prog->Configuration().imglst_CouleurCraft->ListImages(k); }
};

TEST_F(TestArmesLégendaires, LExempleParLesVraiesRecettesEtSaLigneDePanier)
{
    préparerExemple();
    démarrerEn(QStringLiteral("Albion"));
    ouvrir();
    frm_ArmesLégendaires& e = écran();
    EXPECT_EQ(e.Caption(), QStringLiteral("Armes Légendaires"));
    EXPECT_FALSE(e.Icon().isNull());
    EXPECT_EQ(entréesListe(e.cbo_Arme), (QStringList{"Espadon légendaire", "Lame légendaire d'Avalon", "Masse légendaire de Camelot"}));
    EXPECT_EQ(entréesListe(e.cbo_Type), (QStringList{"Feu", "Foudre", "Glace", "Lumière", "Ombre"}));
    EXPECT_EQ(e.cbo_Arme->ListIndex(), -1);
    EXPECT_EQ(e.cbo_Type->ListIndex(), -1);
    EXPECT_TRUE(mêmeImage(e.pct_Craft->Picture(), prog->Configuration().imglst_CraftGrand->ListImages(5)));
    EXPECT_FALSE(e.img_Objet->Picture().isNull()) << "the placeholder";
    EXPECT_TRUE(e.img_Icône->Picture().isNull());
    EXPECT_FALSE(e.cmd_Panier->Picture().isNull());
    // Only the three typed prices, the count and the tries are open to typing, in the input colour.
    for (Contrôle* c : e.Controls())
        if (auto* b = dynamic_cast<TextBox*>(c); b && b->Visible()) {
            const bool saisie = QStringList{"txt_PrixGemme", "txt_PrixTeinture", "txt_PrixSpécial", "txt_NbObjet", "txt_NbEssais"}
                                    .contains(b->Name());
            EXPECT_EQ(b->Locked(), !saisie) << b->Name().toStdString();
            EXPECT_EQ(b->BackColor(), saisie ? 192 + 256 * 192 + 65536 * 192 : 0xFFFFFF) << b->Name().toStdString();
        }

    choisir(e.cbo_Arme, kLame);
    choisir(e.cbo_Type, QStringLiteral("Feu"));
    EXPECT_EQ(colonne(e.Arme, &frm_ArmesLégendaires::Colonne::txt_Mat),
              (QStringList{"Lingot d'orichalque", "Cuir de dragon ancien", "(aucun)"}));
    EXPECT_EQ(colonne(e.Arme, &frm_ArmesLégendaires::Colonne::txt_Qté), (QStringList{"8", "2", "0"}));
    EXPECT_FALSE(e.Arme.txt_Mat[2]->Visible());
    EXPECT_FALSE(e.contrôle(QStringLiteral("lbl_ArmeX3"))->widget()->isVisibleTo(&e));
    EXPECT_EQ(e.Arme.lbl_Niveau->Caption(), QStringLiteral("950"));
    EXPECT_EQ(colonne(e.Gemme, &frm_ArmesLégendaires::Colonne::txt_Mat),
              (QStringList{"Poussière de diamant", "Liquide ardent", "Sel de gemme"}));
    EXPECT_EQ(colonne(e.Gemme, &frm_ArmesLégendaires::Colonne::txt_Qté), (QStringList{"1", "19", "10"}));
    EXPECT_EQ(colonne(e.Gemme, &frm_ArmesLégendaires::Colonne::txt_Prix), (QStringList{"110", "95", "45,5"}));
    EXPECT_EQ(e.Gemme.lbl_Niveau->Caption(), QStringLiteral("910"));
    EXPECT_EQ(colonne(e.Teinture, &frm_ArmesLégendaires::Colonne::txt_Qté), (QStringList{"1", "2", "1"}));
    EXPECT_EQ(e.Teinture.lbl_Niveau->Caption(), QStringLiteral("25"));
    EXPECT_EQ(e.Teinture.txt_PrixCoûtant->Text(), QStringLiteral("20"));
    EXPECT_EQ(e.txt_Arme->Text(), QStringLiteral("Épée longue"));
    EXPECT_EQ(e.txt_Teinture->Text(), QStringLiteral("Teinture rouge vif"));
    EXPECT_EQ(e.txt_Spécial->Text(), QStringLiteral("Cœur de salamandre"));
    EXPECT_EQ(e.txt_Dégâts->Text(), QStringLiteral("Chaleur"));
    EXPECT_EQ(e.txt_Dps->Text(), QStringLiteral("16,5"));
    EXPECT_EQ(e.txt_PrixRevente->Text(), QStringLiteral("500"));
    for (Image* i : {e.img_Objet, e.img_Icône, e.Arme.img_Icône, e.Gemme.img_Icône, e.Teinture.img_Icône})
        EXPECT_FALSE(i->Picture().isNull()) << i->Name().toStdString();

    taper(e.txt_PrixSpécial, QStringLiteral("100"));
    taper(e.txt_NbEssais, QStringLiteral("2"));
    EXPECT_EQ(lignes(), (QStringList{"1000", "250,5", "40", "60", "100"}));
    EXPECT_EQ(résultats(), (QStringList{"1450,5", "3351,5", "3591,6"}));
    cliquer(e.cmd_AjouterPanier);
    EXPECT_TRUE(dialogues->messages.isEmpty()) << dialogues->messages.join(u'\n').toStdString();
    EXPECT_EQ(panier(), (QStringList{"Lame légendaire d'Avalon Feu|1|3351,5|3591,6|Albion|Nouvelle commande"}));

    // No tries: the cost of the weapons made and its margin alone.
    taper(e.txt_NbEssais, QString());
    EXPECT_EQ(e.txt_NbEssais->Text(), QStringLiteral("0"));
    taper(e.txt_NbObjet, QStringLiteral("2"));
    EXPECT_EQ(résultats(), (QStringList{"1450,5", "2901", "3191,1"}));
    // A typed price below 0 is no price: nothing is computed from it, and the basket names it.
    taper(e.txt_PrixSpécial, QStringLiteral("-1000"));
    taper(e.txt_NbEssais, QStringLiteral("1"));
    EXPECT_EQ(résultats(), (QStringList{"", "", ""}));
    cliquer(e.cmd_AjouterPanier);
    EXPECT_EQ(dialogues->messages, QStringList{"Le prix de la ligne « Spécial » « -1000 » n'est pas un montant d'au moins 0 : "
                                               "la ligne n'est pas ajoutée au panier."});
    EXPECT_EQ(panier().size(), 1);
}

TEST_F(TestArmesLégendaires, LesPrixTapésDeLaGemmeDeLaTeintureEtDuSpécial)
{
    ouvrirExemple();
    frm_ArmesLégendaires& e = écran();
    // Typing in a price box here recomputes at once, with no count to type: 1000 + 300 + 40 + 60 =
    // 1400, and 1540 with the margin.
    taper(e.txt_PrixGemme, QStringLiteral("300"));
    EXPECT_EQ(résultats(), (QStringList{"1400", "1400", "1540"}));
    taper(e.txt_PrixSpécial, QStringLiteral("12,50"));
    EXPECT_EQ(e.txt_PrixCoûtant->Text(), QStringLiteral("1412,5"));
    taper(e.txt_NbObjet, QStringLiteral("3"));
    // The next choice puts the gem's computed price back, keeps the special price in its plain
    // form, and starts again from one weapon and no extra try.
    choisir(e.cbo_Type, QStringLiteral("Glace"));
    choisir(e.cbo_Type, QStringLiteral("Feu"));
    // The gem is back at 250,5 because a choice recomputes it from its recipe. The special price
    // has no recipe, so it is kept, rewritten from "12,50" to "12,5", and the unit cost is 1350,5
    // + 12,5 = 1363.
    EXPECT_EQ(lignes(), (QStringList{"1000", "250,5", "40", "60", "12,5"}));
    EXPECT_EQ(e.txt_PrixCoûtant->Text(), QStringLiteral("1363"));
    EXPECT_EQ(e.txt_NbObjet->Text(), QStringLiteral("1"));
    EXPECT_EQ(e.txt_NbEssais->Text(), QStringLiteral("0"));

    // An emptied typed price is "0"; a non-number computes nothing and breaks nothing after it.
    taper(e.txt_PrixTeinture, QString());
    EXPECT_EQ(e.txt_PrixTeinture->Text(), QStringLiteral("0"));
    // The two dyes no longer count: 1363 − 40 = 1323.
    EXPECT_EQ(e.txt_PrixCoûtant->Text(), QStringLiteral("1323"));
    taper(e.txt_PrixSpécial, QStringLiteral("douze"));
    EXPECT_EQ(résultats(), (QStringList{"", "", ""}));
    // Typing a non-number blanks the three results in silence. The message comes only when the
    // basket button is pressed.
    EXPECT_TRUE(dialogues->messages.isEmpty());
    cliquer(e.cmd_AjouterPanier);
    EXPECT_EQ(dialogues->messages.size(), 1);
    EXPECT_TRUE(panier().isEmpty());
    // A new weapon must load fully even though the special price is unusable: the names change,
    // "douze" stays in its box and the results stay blank until a number replaces it.
    choisir(e.cbo_Arme, kEspadon);
    EXPECT_EQ(e.txt_PrixSpécial->Text(), QStringLiteral("douze"));
    EXPECT_EQ(e.txt_Arme->Text(), QStringLiteral("Espadon"));
    EXPECT_EQ(résultats(), (QStringList{"", "", ""}));
    taper(e.txt_PrixSpécial, QStringLiteral("12"));
    EXPECT_FALSE(résultats().contains(QString()));
    taper(e.txt_PrixSpécial, QStringLiteral("douze"));
    // Activation puts the unusable price back to "0" and the results to "0" rather than blank,
    // without adding a message to the one already shown.
    réactiver();
    EXPECT_EQ(e.txt_PrixSpécial->Text(), QStringLiteral("0"));
    EXPECT_EQ(résultats(), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(dialogues->messages.size(), 1);
}

TEST_F(TestArmesLégendaires, LesNombresTapésHorsDesEntiersNeCalculentRienEtNAtteignentPasLePanier)
{
    ouvrirExemple();
    frm_ArmesLégendaires& e = écran();
    // The row holds the box itself, so one table covers both the count and the tries, which fall
    // back to different values when emptied: 1 and 0.
    struct Cas {
        TextBox* boîte;
        QString tapé, affiché;
    };
    const Cas cas[] = {
        {e.txt_NbObjet, "", "1"},     {e.txt_NbObjet, "0", "1"},       {e.txt_NbEssais, "", "0"},
        {e.txt_NbObjet, "deux", "deux"}, {e.txt_NbObjet, "40000", "40000"}, {e.txt_NbEssais, "-", "-"},
        {e.txt_NbEssais, "99999", "99999"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.boîte->Name().toStdString() + " " + c.tapé.toStdString());
        // Both boxes get valid numbers before each case, so the results are filled and the
        // previous case leaves nothing behind. A blank total then comes from the case under test.
        taper(e.txt_NbObjet, QStringLiteral("2"));
        taper(e.txt_NbEssais, QStringLiteral("1"));
        taper(c.boîte, c.tapé);
        EXPECT_EQ(c.boîte->Text(), c.affiché);
        // Here "1" and "0" appear only where an empty or zero entry was put right, so these texts
        // mark the cases that compute. The others must blank both the total and the sale price.
        const bool nombre = c.affiché == u"1" || c.affiché == u"0";
        EXPECT_EQ(e.txt_PrixCoûtantTotal->Text().isEmpty(), !nombre);
        EXPECT_EQ(e.txt_PrixVente->Text().isEmpty(), !nombre);
        if (!nombre) {
            // Each refused entry must bring exactly one message. The list is emptied for the next
            // case, and the basket is checked once after the loop.
            cliquer(e.cmd_AjouterPanier);
            EXPECT_EQ(dialogues->messages.size(), 1);
            dialogues->messages.clear();
        }
    }
    EXPECT_TRUE(panier().isEmpty());

    // A legendary margin that is not a whole number: no sale price, and no line.
    réglage(u"txt_MargeLégendaires", QStringLiteral("dix"));
    // The margin is read on activation, which also clears the weapon and the type, so both are
    // chosen again before the prices are checked.
    réactiver();
    choisir(e.cbo_Arme, kLame);
    choisir(e.cbo_Type, QStringLiteral("Feu"));
    // The costs need no margin, so the total is still 1350,5; only the sale price stays blank,
    // which is enough to refuse the line.
    EXPECT_EQ(e.txt_PrixCoûtantTotal->Text(), QStringLiteral("1350,5"));
    EXPECT_EQ(e.txt_PrixVente->Text(), QString());
    cliquer(e.cmd_AjouterPanier);
    EXPECT_EQ(dialogues->messages.size(), 1);
    EXPECT_TRUE(panier().isEmpty());
}

TEST_F(TestArmesLégendaires, LesChoixDansLUnOuLAutreOrdreEtLePanierSansLesDeux)
{
    démarrerEn(QStringLiteral("Albion"));
    ouvrir();
    frm_ArmesLégendaires& e = écran();
    // Kept as an image, so the later checks can tell whether the screen shows this same picture
    // again after other choices.
    const QImage placeholder = e.img_Objet->Picture().toImage();
    // With the type alone, the dye and the damage are already known and shown, but the picture
    // depends on the pair and stays the placeholder. The basket refuses the line until both are
    // chosen.
    choisir(e.cbo_Type, QStringLiteral("Foudre"));
    EXPECT_EQ(e.txt_Teinture->Text(), QStringLiteral("Émail argenté"));
    EXPECT_EQ(e.txt_Dégâts->Text(), QStringLiteral("Énergie"));
    EXPECT_EQ(e.img_Objet->Picture().toImage(), placeholder);
    EXPECT_TRUE(e.img_Icône->Picture().isNull());
    cliquer(e.cmd_AjouterPanier);
    EXPECT_EQ(dialogues->messages, QStringList{kAucun});

    // Values other than the defaults, so that finding 1 and 0 after the next choice proves a
    // choice resets both boxes.
    taper(e.txt_NbObjet, QStringLiteral("4"));
    taper(e.txt_NbEssais, QStringLiteral("3"));
    choisir(e.cbo_Arme, QStringLiteral("Masse légendaire de Camelot"));
    EXPECT_EQ(e.txt_NbObjet->Text(), QStringLiteral("1"));
    EXPECT_EQ(e.txt_NbEssais->Text(), QStringLiteral("0"));
    EXPECT_NE(e.img_Objet->Picture().toImage(), placeholder);
    EXPECT_FALSE(e.img_Icône->Picture().isNull());
    // Its third material is a real one: the row shows.
    EXPECT_TRUE(e.Arme.txt_Mat[2]->Visible());
    EXPECT_TRUE(e.contrôle(QStringLiteral("lbl_Arme3"))->Visible());
    // A pair without pictures: the placeholder and no icon.
    choisir(e.cbo_Type, QStringLiteral("Lumière"));
    EXPECT_EQ(e.img_Objet->Picture().toImage(), placeholder);
    EXPECT_TRUE(e.img_Icône->Picture().isNull());

    // A weapon name typed into the chooser is not the weapon the figures belong to.
    e.cbo_Arme->setText(QStringLiteral("Hache de Mordred"));
    cliquer(e.cmd_AjouterPanier);
    EXPECT_EQ(dialogues->messages, (QStringList{kAucun, kAucun}));
    prog->Panier().cbo_Commandes->setText(QStringLiteral("Bran"));
    // Choosing a listed weapon replaces the typed name while the type stays on "Lumière". A pair
    // without pictures can still be added to the basket.
    choisir(e.cbo_Arme, kLame);
    cliquer(e.cmd_AjouterPanier);
    ASSERT_EQ(panier().size(), 1);
    // This test does not set the prices, so just the two ends of the line are checked: name and
    // count, then realm and order.
    EXPECT_TRUE(panier()[0].startsWith(u"Lame légendaire d'Avalon Lumière|1|"));
    EXPECT_TRUE(panier()[0].endsWith(u"|Albion|Bran"));
    // After the weapon with three materials, the one with two hides its third row again.
    EXPECT_FALSE(e.Arme.txt_Mat[2]->Visible());
}

TEST_F(TestArmesLégendaires, ChaqueActivationOublieToutEtRelitLArtisanatEtLesNiveaux)
{
    démarrerEn(QStringLiteral("Albion"));
    // The three held levels belong to different crafts: the forge for the weapon and its base
    // weapon, arcana for the gem, alchemy for the dye. They are typed before the screen opens
    // because it reads them on activation.
    réglage(u"txt_NiveauForge", QStringLiteral("940"));
    réglage(u"txt_NiveauArcanes", QStringLiteral("900"));
    réglage(u"txt_NiveauAlchimie", QStringLiteral("30"));
    ouvrir();
    frm_ArmesLégendaires& e = écran();
    choisir(e.cbo_Arme, kLame);
    choisir(e.cbo_Type, QStringLiteral("Feu"));
    // 1000 − 940 = 60, 950 − 940 = 10, 910 − 900 = 10, 25 − 30 = −5.
    EXPECT_TRUE(mêmeImage(e.img_Niveau->Picture(), badge(7)));
    // The badge goes by the level required less the level held: gaps of 10 give badge 4 for both
    // base weapon and gem, the gap of 60 gives 7 for the weapon, and −5 gives 3 for the dye.
    EXPECT_TRUE(mêmeImage(e.Arme.img_Niveau->Picture(), badge(4)));
    EXPECT_TRUE(mêmeImage(e.Gemme.img_Niveau->Picture(), badge(4)));
    EXPECT_TRUE(mêmeImage(e.Teinture.img_Niveau->Picture(), badge(3)));

    réactiver();
    EXPECT_EQ(e.cbo_Arme->Text(), QString());
    EXPECT_EQ(e.cbo_Arme->ListCount(), 3);
    for (TextBox* b : {e.txt_Arme, e.txt_Teinture, e.Arme.txt_Mat[0], e.Teinture.txt_Mat[0], e.txt_Niveau, e.txt_Dégâts})
        EXPECT_EQ(b->Text(), QString()) << b->Name().toStdString();
    // After an activation the computed prices read "0", whereas the names and details just above
    // are empty. Both forms are checked, since a blank price elsewhere means that an entry could
    // not be used.
    for (TextBox* b : {e.Arme.txt_PrixCoûtant, e.Gemme.txt_PrixCoûtant, e.Teinture.txt_PrixCoûtant, e.txt_PrixCoûtant,
                       e.txt_PrixCoûtantTotal, e.txt_PrixVente, e.txt_PrixUnitaireMatériau})
        EXPECT_EQ(b->Text(), QStringLiteral("0")) << b->Name().toStdString();
    for (Image* i : {e.img_Niveau, e.img_Icône, e.Arme.img_Icône, e.Arme.img_Niveau, e.Teinture.img_Icône})
        EXPECT_TRUE(i->Picture().isNull()) << i->Name().toStdString();
    // The third row, hidden for a weapon with two materials, is shown again by the reset, so the
    // next weapon starts from the full layout.
    EXPECT_TRUE(e.Arme.txt_Mat[2]->Visible());
    cliquer(e.cmd_AjouterPanier);
    EXPECT_EQ(dialogues->messages, QStringList{kAucun});

    // A weapon chosen before any type is priced without the earlier dye.
    choisir(e.cbo_Arme, kLame);
    // The dye price of the previous choice must not survive the activation, or it would be added
    // to a weapon that has no type yet.
    EXPECT_EQ(e.txt_PrixTeinture->Text(), QStringLiteral("0"));
    // The same component again after the reset shows its icon again.
    choisir(e.cbo_Type, QStringLiteral("Feu"));
    // The same dye and base weapon are loaded a second time. Their icons must be drawn again even
    // though the component has not changed since before the reset.
    EXPECT_FALSE(e.Teinture.img_Icône->Picture().isNull());
    EXPECT_FALSE(e.Arme.img_Icône->Picture().isNull());

    // On Empennage: its weapons, its picture and its level.
    cliquer(e.cmd_Retour);
    // Typed while the screen is hidden, so the next opening reads it. The craft is now Empennage,
    // whose level of 1000 is the one the bow is compared with.
    réglage(u"txt_NiveauEmpennage", QStringLiteral("1000"));
    ouvrir(QStringLiteral("Empennage"));
    EXPECT_EQ(entréesListe(e.cbo_Arme), (QStringList{"Arc long légendaire", "Bâton légendaire des druides"}));
    EXPECT_TRUE(mêmeImage(e.pct_Craft->Picture(), prog->Configuration().imglst_CraftGrand->ListImages(6)));
    choisir(e.cbo_Arme, QStringLiteral("Arc long légendaire"));
    EXPECT_TRUE(mêmeImage(e.img_Niveau->Picture(), badge(3)));
    // A click into the manual crafts screen puts it back on Couture; a click back here then
    // reads that craft, which has no legendary weapon: none is listed, the last picture stays.
    cliquer(&prog->ArtisanatsManuels());
    EXPECT_EQ(prog->ArtisanatsManuels().lbl_Artisanat->Caption(), QStringLiteral("Couture"));
    cliquer(&e);
    ASSERT_TRUE(e.estActive());
    EXPECT_EQ(e.cbo_Arme->ListCount(), 0);
    // The five types do not depend on the craft, so they stay listed even where no weapon is.
    EXPECT_EQ(e.cbo_Type->ListCount(), 5);
    EXPECT_FALSE(e.pct_Craft->Picture().isNull());
    EXPECT_EQ(dialogues->messages, QStringList{kAucun});
}

TEST_F(TestArmesLégendaires, UnIcôneNulLaisseLIcôneVideSaufPourLaTeinture)
{
    const QString alchimie = base(QStringLiteral("Artisanat_Alchimie.mdb"));
    // The icon is removed from the three components of the example pair: dye 15, base weapon 34
    // and gem 1. The base weapon and the gem must then show nothing, while the dye still has a
    // picture.
    exécuterSql(alchimie, QStringLiteral("UPDATE ListeObjets SET Icône = NULL WHERE Num = 15"));
    exécuterSql(base(QStringLiteral("Artisanat_Albion.mdb")), QStringLiteral("UPDATE Classique_ListeObjets SET Icône = NULL WHERE Num = 34"));
    exécuterSql(base(QStringLiteral("Artisanat_Albion.mdb")), QStringLiteral("UPDATE Arcanes_ListeObjets SET Icône = NULL WHERE Num = 1"));
    démarrerEn(QStringLiteral("Albion"));
    ouvrir();
    frm_ArmesLégendaires& e = écran();
    choisir(e.cbo_Arme, kLame);
    choisir(e.cbo_Type, QStringLiteral("Feu"));
    EXPECT_TRUE(e.Arme.img_Icône->Picture().isNull());
    EXPECT_TRUE(e.Gemme.img_Icône->Picture().isNull());
    EXPECT_FALSE(e.Teinture.img_Icône->Picture().isNull());
}

// Adds a realm name as parameter to the fixture, so the same test runs once per realm with its own
// data and its own start.
class TerminaisonDeLaTeinture : public TestArmesLégendaires, public ::testing::WithParamInterface<const char*> {};

TEST_P(TerminaisonDeLaTeinture, LePremierMatériauFinitCommeLeRoyaume)
{
    // "Eau de source": its last letter, an ordinary one, is replaced by each realm's ending.
    exécuterSql(base(QStringLiteral("Artisanat_Alchimie.mdb")),
                QStringLiteral("UPDATE Matériaux SET Albion = 'e d''Avalon', Hibernia = 'e de Tír na nÓg', "
                               "Midgard = 'e du Nord' WHERE Num = 4"));
    // The parameter is a narrow string and is decoded as UTF-8. It selects both the realm the
    // program opens on and the ending expected.
    const QString royaume = QString::fromUtf8(GetParam());
    démarrerEn(royaume);
    ouvrir();
    // The type alone loads the dye, so no weapon is needed to see its first material.
    choisir(écran().cbo_Type, QStringLiteral("Feu"));
    // The endings in the data begin with "e" because the last letter of the name is dropped first:
    // "Eau de sourc" + "e du Nord" gives "Eau de source du Nord".
    const QMap<QString, QString> attendu{{"Albion", "Eau de source d'Avalon"},
                                         {"Hibernia", "Eau de source de Tír na nÓg"},
                                         {"Midgard", "Eau de source du Nord"}};
    EXPECT_EQ(écran().Teinture.txt_Mat[0]->Text(), attendu[royaume]);
}

INSTANTIATE_TEST_SUITE_P(Royaumes, TerminaisonDeLaTeinture, ::testing::Values("Albion", "Hibernia", "Midgard"));

// A row the choice needs that is missing from the data: the person is told which one, the
// screen shows no weapon and no type, and the basket takes no line.
struct Manque {
    // Becomes the last part of the test's name, where GoogleTest allows only ASCII letters, digits
    // and underscores; hence "poussiere" without its accent.
    const char* nom;
    const char16_t* base;
    const char16_t* sql;
    bool choixDuType;  // the type is chosen last (else the weapon)
    // A fragment the message must contain, naming the row or the limit at fault, not the whole
    // text.
    const char16_t* message;
    // False for a row that the other weapon needs as well; the test then stops before trying that
    // weapon.
    bool autreArmeChargée = true;  // another weapon does not need the missing row
};

// GoogleTest finds this by its argument type and prints the case's name; without it a failure
// would show the raw bytes of the structure.
void PrintTo(const Manque& m, std::ostream* os) { *os << m.nom; }

class DonnéeManquante : public TestArmesLégendaires, public ::testing::WithParamInterface<Manque> {};

TEST_P(DonnéeManquante, UnMessageLaNommeEtRienNEstÀMoitiéChargé)
{
    const Manque& m = GetParam();
    // The data is broken before the program starts, so the screen meets the gap in an ordinary
    // choice and nothing loaded earlier can hide it.
    exécuterSql(base(QString::fromUtf16(m.base)), QString::fromUtf16(m.sql));
    démarrerEn(QStringLiteral("Albion"));
    ouvrir();
    frm_ArmesLégendaires& e = écran();
    // The order of the two choices decides which one completes the pair, and so which handler
    // meets the missing row. The first choice must pass in silence, since one message is expected
    // in all.
    if (m.choixDuType) {
        choisir(e.cbo_Arme, kLame);
        choisir(e.cbo_Type, QStringLiteral("Feu"));
    } else {
        choisir(e.cbo_Type, QStringLiteral("Feu"));
        choisir(e.cbo_Arme, kLame);
    }
    ASSERT_EQ(dialogues->messages.size(), 1);
    EXPECT_TRUE(dialogues->messages[0].contains(QString::fromUtf16(m.message))) << dialogues->messages[0].toStdString();
    // A failed load empties both choosers, including the one chosen first without trouble, so the
    // screen never shows half a weapon.
    EXPECT_EQ(e.cbo_Arme->Text(), QString());
    EXPECT_EQ(e.cbo_Type->Text(), QString());
    for (TextBox* b : {e.txt_Arme, e.txt_Teinture, e.Arme.txt_Mat[0], e.Gemme.txt_Mat[0], e.Teinture.txt_Mat[0]})
        EXPECT_EQ(b->Text(), QString()) << b->Name().toStdString();
    // The results read "0", as after an activation, and not blank as after an unusable entry.
    EXPECT_EQ(résultats(), (QStringList{"0", "0", "0"}));
    cliquer(e.cmd_AjouterPanier);
    EXPECT_EQ(dialogues->messages.last(), kAucun);
    EXPECT_TRUE(panier().isEmpty());
    if (!m.autreArmeChargée)
        return;
    // The lists stay: another weapon and type load as usual.
    choisir(e.cbo_Arme, kEspadon);
    choisir(e.cbo_Type, QStringLiteral("Glace"));
    // The two messages are the missing row and the refused basket line. Loading the other weapon
    // and type must not add a third.
    EXPECT_EQ(dialogues->messages.size(), 2);
    EXPECT_EQ(e.txt_Arme->Text(), QStringLiteral("Espadon"));
}

// Each case breaks one row in its own way: a recipe pointing at material 999, the last dust of
// degree 9 moved to degree 8, the pictures of the pair deleted, or a level pushed too high. For
// the level, 32000 itself is under the 32767 that the message must quote.
INSTANTIATE_TEST_SUITE_P(
    Lignes, DonnéeManquante,
    ::testing::Values(
        Manque{"gemme", u"Artisanat_Albion.mdb", u"UPDATE Arcanes_ListeObjets SET Mat2 = 999 WHERE Num = 1", false, u"gemme n° 1"},
        Manque{"arme_de_base", u"Artisanat_Albion.mdb",
               u"UPDATE Classique_ListeObjets SET Mat3 = 999 WHERE Num = 34", false, u"arme de base n° 34"},
        Manque{"poussiere", u"Artisanat_Albion.mdb", u"UPDATE Matériaux_Arcanes SET Degré = 8 WHERE Degré = 9", false,
               u"degré 9", false},
        Manque{"materiau_legendaire", u"Artisanat_Albion.mdb",
               u"UPDATE Matériaux_ClassiqueType SET MatériauLégendaire = 999 WHERE Num = 10", false, u"« (aucun) »"},
        Manque{"niveau_hors_16_bits", u"Artisanat_Albion.mdb",
               u"UPDATE Classique_ListeObjets SET NiveauCraft = 32000 WHERE Num = 34", false, u"32767"},
        Manque{"images", u"Artisanat_Albion.mdb", u"DELETE FROM ArmesLégendaires_Images WHERE Arme = 1 AND Type = 1", true,
               u"images"},
        Manque{"teinture", u"Artisanat_Alchimie.mdb", u"UPDATE ListeObjets SET Mat1 = 999 WHERE Num = 15", true,
               u"teinture n° 15"}),
    [](const ::testing::TestParamInfo<Manque>& i) { return std::string(i.param.nom); });
