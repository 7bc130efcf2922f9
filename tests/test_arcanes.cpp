// The spellcraft panel of the magic crafts screen: the gem side and the bonus side kept in step,
// the gem recipe by degree, the figures of a gem with its failed tries and quantity, and its
// basket line.
#include "magie.h"

#include "crafts/commun/conventions.h"

namespace {

const QString kJoyaux = QStringLiteral("Joyaux d'essence");
const QString kPierres = QStringLiteral("Pierres de protection");
const QString kTrophés = QStringLiteral("Gemmes pour trophés");

}  // namespace

class TestArcanes : public TestMagie {
protected:
    void SetUp() override
    {
        // Round figures: "Ardent" (Force) at degree "brut" costs 4 + 3 + 3 = 10 and sells 4 to a
        // merchant; margins 20 % on a gem and 50 % on each failed try.
        exécuterSql(royaume(), QStringLiteral("UPDATE Matériaux_Arcanes SET Prix = CASE Nom WHEN 'Poussière de quartz' "
                                              "THEN 4 WHEN 'Liquide ardent' THEN 3 WHEN 'Sel de gemme' THEN 3 "
                                              "WHEN 'Liquide spirituel' THEN 2 ELSE Prix END"));
        exécuterSql(royaume(), QStringLiteral("UPDATE Degrés_Arcanes SET PrixRevente = 4 WHERE NuméroDegré = 0"));
    }
    void ouvrirAvecMarges()
    {
        ouvrir();
        réglages().txt_MargeArcanes->setText(QStringLiteral("20"));
        réglages().txt_EssaiArcanes->setText(QStringLiteral("50"));
        réactiver();
    }
    QStringList chiffres()
    {
        frm_ArtisanatsMagiques& f = m();
        return {f.txt_ArcanesPrixCoûtant->Text(),         f.txt_ArcanesPrixRevente->Text(),
                f.txt_ArcanesPrixVente->Text(),           f.txt_ArcanesPrixCoûtantQualité->Text(),
                f.txt_ArcanesPrixVenteQualité->Text(),    f.txt_ArcanesPrixCoûtantQuantité->Text(),
                f.txt_ArcanesPrixVenteQuantité->Text(),   f.txt_ArcanesPrixCoûtantTotal->Text(),
                f.txt_ArcanesPrixVenteTotal->Text()};
    }
};

TEST_F(TestArcanes, LesDeuxCôtésNommentLaMêmeGemme)
{
    ouvrir();
    frm_ArtisanatsMagiques& f = m();
    menu(QStringLiteral("Arcanes"));

    // A bonus type writes its gem type and lists both sides' values and its own degrees.
    choisir(f.cbo_TypeBonus, QStringLiteral("Points de vie"));
    EXPECT_EQ(f.cbo_TypeGemmes->Text(), kJoyaux);
    EXPECT_EQ(entrées(f.cbo_SousTypeBonus), (QStringList{"Vie"}));
    EXPECT_TRUE(entrées(f.cbo_SousTypeGemmes).contains(QStringLiteral("Ardent")));
    EXPECT_EQ(f.txt_Degré->Text(), QStringLiteral("4"));
    EXPECT_EQ(f.cbo_DegréBonus->List(1), QStringLiteral("+12"));
    EXPECT_FALSE(f.cbo_DegréBonus->Visible());
    choisir(f.cbo_SousTypeBonus, QStringLiteral("Vie"));
    EXPECT_EQ(f.cbo_SousTypeGemmes->Text(), QStringLiteral("Eclatant"));
    EXPECT_TRUE(f.cbo_DegréBonus->Visible());
    EXPECT_TRUE(f.lbl_ArcanesDegré->Visible());
    EXPECT_FALSE(f.pct_IconeArcanes->Picture().isNull());
    choisir(f.cbo_DegréBonus, QStringLiteral("+36"));
    EXPECT_EQ(f.cbo_DegréGemmes->Text(), QStringLiteral("imparfait"));
    EXPECT_EQ(f.txt_Ingdt[1]->Text(), QStringLiteral("Liquide spirituel"));
    EXPECT_EQ(f.txt_IngdtQté[1]->Text(), QStringLiteral("13"));  // 4 × 3 + 1

    // A gem type writes its bonus type, family and values; the bonus degrees follow the family.
    choisir(f.cbo_TypeGemmes, kPierres);
    EXPECT_EQ(f.cbo_TypeBonus->Text(), QStringLiteral("Résistances"));
    EXPECT_EQ(f.txt_Degré->Text(), QStringLiteral("3"));
    EXPECT_EQ(entrées(f.cbo_SousTypeBonus), (QStringList{"Chaleur", "Énergie", "Esprit", "Froid", "Matière"}));
    EXPECT_FALSE(f.cbo_DegréGemmes->Visible());
    choisir(f.cbo_SousTypeGemmes, QStringLiteral("Glaciale"));
    EXPECT_EQ(f.cbo_SousTypeBonus->Text(), QStringLiteral("Froid"));
    EXPECT_TRUE(f.cbo_DegréBonus->Text().isEmpty());
    choisir(f.cbo_DegréBonus, QStringLiteral("2 %"));
    EXPECT_EQ(f.cbo_DegréGemmes->Text(), QStringLiteral("non taillé"));
    EXPECT_EQ(f.txt_Ingdt[1]->Text(), QStringLiteral("Liquide glacial"));
    EXPECT_EQ(f.lbl_NiveauAlchimie->Caption(), QStringLiteral("120"));

    // A gem degree writes the bonus degree; again and again, each bonus degree listed once.
    choisir(f.cbo_DegréGemmes, QStringLiteral("poli"));
    choisir(f.cbo_DegréGemmes, QStringLiteral("facetté"));
    choisir(f.cbo_DegréGemmes, QStringLiteral("poli"));
    EXPECT_EQ(f.cbo_DegréBonus->Text(), QStringLiteral("9 %"));
    EXPECT_EQ(f.cbo_DegréBonus->ListCount(), 10);

    // A sub-type of several bonus values keeps the current bonus type's.
    choisir(f.cbo_TypeGemmes, kJoyaux);
    EXPECT_EQ(f.cbo_TypeBonus->Text(), QStringLiteral("Caractéristiques"));
    choisir(f.cbo_SousTypeGemmes, QStringLiteral("Eclatant"));
    EXPECT_EQ(f.cbo_SousTypeBonus->Text(), QStringLiteral("Vivacité"));
    choisir(f.cbo_DegréGemmes, QStringLiteral("brut"));
    EXPECT_EQ(f.cbo_DegréBonus->Text(), QStringLiteral("+1"));
    EXPECT_EQ(f.txt_Ingdt[3]->Text(), QStringLiteral("Éclat de lumière"));

    // A sub-type that the current bonus type does not give: the bonus side takes the sub-type's
    // bonus type, with its values and its family's degrees, and the gem loads.
    choisir(f.cbo_TypeBonus, QStringLiteral("Points de vie"));
    choisir(f.cbo_SousTypeGemmes, QStringLiteral("Ardent"));
    EXPECT_EQ(f.cbo_TypeBonus->Text(), QStringLiteral("Caractéristiques"));
    EXPECT_EQ(f.cbo_SousTypeBonus->Text(), QStringLiteral("Force"));
    EXPECT_EQ(f.txt_Degré->Text(), QStringLiteral("2"));
    EXPECT_TRUE(entrées(f.cbo_SousTypeBonus).contains(QStringLiteral("Vivacité")));
    EXPECT_FALSE(f.pct_IconeArcanes->Picture().isNull());
    choisir(f.cbo_DegréGemmes, QStringLiteral("poli"));
    EXPECT_EQ(f.cbo_DegréBonus->Text(), QStringLiteral("+16"));
    EXPECT_EQ(f.txt_Ingdt[1]->Text(), QStringLiteral("Liquide ardent"));
    EXPECT_NE(f.txt_ArcanesPrixCoûtant->Text(), QStringLiteral("0"));
    choisir(f.cbo_DegréBonus, QStringLiteral("+7"));
    EXPECT_EQ(f.cbo_DegréGemmes->Text(), QStringLiteral("grossier"));
    EXPECT_TRUE(dialogues->messages.isEmpty()) << dialogues->messages.join(u'\n').toStdString();
}

TEST_F(TestArcanes, LaRecetteDeLaGemmeSelonLeDegré)
{
    // CoefQté2 2 and QtéSup 3 for both kinds of gem that take the extra materials.
    exécuterSql(royaume(), QStringLiteral("UPDATE Arcanes_ListeObjets SET QtéSup = 3 WHERE Bonus IN ('Vivacité', 'Matière')"));
    ouvrir();
    frm_ArtisanatsMagiques& f = m();
    const struct {
        QString type, sousType, degré;
        QStringList quantités;
        QString niveau, prixLigne2;
    } cas[] = {
        {kJoyaux, "Eclatant", "brut", {"1", "1", "1", "3", "3", "3"}, "40", "2"},
        {kJoyaux, "Eclatant", "non taillé", {"1", "3", "2", "9", "9", "9"}, "140", "6"},
        {kJoyaux, "Eclatant", "imparfait", {"1", "9", "5", "27", "27", "27"}, "440", "18"},
        {kPierres, "Eclatante", "brut", {"1", "1", "1", "3", "3", "3"}, "50", "0,8"},
        {kPierres, "Eclatante", "non taillé", {"1", "3", "2", "3", "3", "3"}, "150", "2,4"},
        {kPierres, "Eclatante", "imparfait", {"1", "9", "5", "3", "3", "3"}, "450", "7,2"},
    };
    for (const auto& c : cas) {
        gemme(c.type, c.sousType, c.degré);
        const std::string où = (c.sousType + u' ' + c.degré).toStdString();
        EXPECT_EQ(textes(f.txt_IngdtQté), c.quantités) << où;
        EXPECT_EQ(f.lbl_NiveauAlchimie->Caption(), c.niveau) << où;
        EXPECT_EQ(f.txt_PrixIngdt[1]->Text(), c.prixLigne2) << où;
        EXPECT_EQ(visibles(f.txt_Ingdt), (QList<bool>{true, true, true, true, true, true})) << où;
        EXPECT_FALSE(f.img_NiveauAlchimie->Picture().isNull());
    }
    // Row 1 is the degree's own dust; Eclatant's row 6 has no price: typable, unmultiplied.
    gemme(kJoyaux, QStringLiteral("Eclatant"), QStringLiteral("imparfait"));
    EXPECT_EQ(f.txt_Ingdt[0]->Text(), QStringLiteral("Poussière de topaze"));
    EXPECT_EQ(f.txt_Ingdt[5]->Text(), QStringLiteral("Larme d'étoile"));
    EXPECT_EQ(f.txt_PrixIngdt[5]->Text(), QStringLiteral("0"));
    EXPECT_FALSE(f.txt_PrixIngdt[5]->Locked());
    EXPECT_EQ(f.txt_PrixIngdt[5]->BackColor(), commun::CouleurSaisie);
    const QString coût = f.txt_ArcanesPrixCoûtant->Text();
    taper(f.txt_PrixIngdt[5], QStringLiteral("1"));
    EXPECT_EQ(nombres::Montant::depuisTexte(f.txt_ArcanesPrixCoûtant->Text())->dixMillièmes()
                  - nombres::Montant::depuisTexte(coût)->dixMillièmes(),
              10000);
    EXPECT_EQ(f.txt_PrixCoûtantAlchimie->Text(), QStringLiteral("0"));  // the alchemy figures are not touched

    // Its needed object, a "Délicat": stored level, no degree added; rows from its extras.
    EXPECT_TRUE(f.txt_AlchimieObjetSup->Visible());
    EXPECT_EQ(f.txt_AlchimieObjetSup->Text(), QStringLiteral("Délicat"));
    EXPECT_EQ(f.lbl_AlchimieObjetSupNiveauCraft->Caption(), QStringLiteral("30"));
    EXPECT_FALSE(f.img_AlchimieObjetSupNiveau->Picture().isNull());
    EXPECT_EQ(textes(f.txt_MatSup), (QStringList{"Éclat d'ombre", "Éclat de lumière", "(aucun)", "(aucun)"}));
    EXPECT_EQ(textes(f.txt_MatSupQté), (QStringList{"1", "2", "2", "0"}));
    EXPECT_EQ(visibles(f.txt_MatSup), (QList<bool>{true, true, false, false}));
    EXPECT_EQ(f.txt_AlchimieObjetSUpPrixCoûtant->Text(), QStringLiteral("10,5"));

    // A gem without extras or needed object: rows 4 to 6 hidden at 0, no needed object.
    gemme(kJoyaux, QStringLiteral("Ardent"), QStringLiteral("grossier"));
    EXPECT_EQ(visibles(f.txt_Ingdt), (QList<bool>{true, true, true, false, false, false}));
    EXPECT_EQ(textes(f.txt_PrixIngdt).mid(3), (QStringList{"0", "0", "0"}));
    EXPECT_FALSE(f.txt_AlchimieObjetSup->Visible());
    EXPECT_EQ(textes(f.txt_PrixMatSup), (QStringList{"0", "0", "0", "0"}));
    EXPECT_EQ(f.txt_AlchimieObjetSUpPrixCoûtant->Text(), QStringLiteral("0"));
    EXPECT_TRUE(dialogues->messages.isEmpty()) << dialogues->messages.join(u'\n').toStdString();
}

// "Délicate", "Délicat" and trophy gems are made at the first degree only, whichever is chosen,
// on either side.
TEST_F(TestArcanes, UneGemmeÀDegréUnique)
{
    ouvrir();
    frm_ArtisanatsMagiques& f = m();
    gemme(kPierres, QStringLiteral("Délicate"), QStringLiteral("parfait"));
    EXPECT_EQ(f.cbo_DegréGemmes->ListIndex(), 0);
    EXPECT_EQ(f.cbo_DegréGemmes->Text(), QStringLiteral("brut"));
    EXPECT_EQ(f.cbo_DegréBonus->Text(), QStringLiteral("1 %"));
    EXPECT_EQ(f.lbl_NiveauAlchimie->Caption(), QStringLiteral("35"));
    EXPECT_EQ(f.txt_Ingdt[0]->Text(), QStringLiteral("Poussière de quartz"));
    EXPECT_EQ(textes(f.txt_IngdtQté), (QStringList{"1", "1", "1", "2", "2", "2"}));

    choisir(f.cbo_TypeGemmes, kTrophés);
    choisir(f.cbo_SousTypeGemmes, QStringLiteral("Croc de dragon"));
    choisir(f.cbo_DegréBonus, f.cbo_DegréBonus->List(6));
    EXPECT_EQ(f.cbo_DegréBonus->ListIndex(), 0);
    EXPECT_EQ(f.cbo_DegréGemmes->Text(), QStringLiteral("brut"));
    EXPECT_EQ(f.txt_Ingdt[0]->Text(), QStringLiteral("(aucun)"));
    EXPECT_FALSE(f.txt_PrixIngdt[0]->Visible());
    EXPECT_EQ(f.txt_PrixIngdt[0]->Text(), QStringLiteral("0"));
    EXPECT_EQ(textes(f.txt_Ingdt).mid(3), (QStringList{"Fragment de croc", "Éclat de sang", "Liquide spirituel"}));
    EXPECT_EQ(textes(f.txt_IngdtQté), (QStringList{"1", "1", "1", "1", "1", "1"}));
    // 0 + 3 + 3 + 6 + 4 + 2
    EXPECT_EQ(f.txt_ArcanesPrixCoûtant->Text(), QStringLiteral("18"));
    EXPECT_TRUE(dialogues->messages.isEmpty()) << dialogues->messages.join(u'\n').toStdString();
}

TEST_F(TestArcanes, LesChiffresDUneGemmeAvecSesEssaisEtSaQuantité)
{
    ouvrirAvecMarges();
    frm_ArtisanatsMagiques& f = m();
    gemme(kJoyaux, QStringLiteral("Ardent"), QStringLiteral("brut"));
    EXPECT_EQ(chiffres(), (QStringList{"10", "4", "12", "10", "12", "10", "12", "10", "12"}));
    taper(f.txt_ArcanesNbEssais, QStringLiteral("2"));
    taper(f.txt_ArcanesNbObjet, QStringLiteral("3"));
    EXPECT_EQ(chiffres(), (QStringList{"10", "4", "12", "22", "30", "30", "36", "42", "54"}));
    // No failed try: quality is the single gem, totals the quantity; one gem: totals are quality.
    taper(f.txt_ArcanesNbEssais, QStringLiteral("0"));
    EXPECT_EQ(chiffres().mid(3), (QStringList{"10", "12", "30", "36", "30", "36"}));
    taper(f.txt_ArcanesNbEssais, QStringLiteral("2"));
    taper(f.txt_ArcanesNbObjet, QStringLiteral("1"));
    EXPECT_EQ(chiffres().mid(3), (QStringList{"22", "30", "10", "12", "22", "30"}));
    // Emptied boxes take back their neutral texts and recompute.
    taper(f.txt_ArcanesNbEssais, QString());
    taper(f.txt_ArcanesNbObjet, QString());
    EXPECT_EQ(f.txt_ArcanesNbEssais->Text(), QStringLiteral("0"));
    EXPECT_EQ(f.txt_ArcanesNbObjet->Text(), QStringLiteral("1"));
    EXPECT_EQ(chiffres().mid(3), (QStringList{"10", "12", "10", "12", "10", "12"}));

    // A merchant paying more than the cost: each failed try lowers the figures.
    exécuterSql(royaume(), QStringLiteral("UPDATE Degrés_Arcanes SET PrixRevente = 11 WHERE NuméroDegré = 0"));
    choisir(f.cbo_DegréGemmes, QStringLiteral("non taillé"));
    choisir(f.cbo_DegréGemmes, QStringLiteral("brut"));
    taper(f.txt_ArcanesNbEssais, QStringLiteral("2"));
    EXPECT_EQ(chiffres(), (QStringList{"10", "11", "12", "8", "9", "10", "12", "8", "9"}));
}

TEST_F(TestArcanes, UneVenteDePlusDeQuatreDécimalesEntreArrondieDansLaQualitéEtLeTotal)
{
    exécuterSql(royaume(), QStringLiteral("UPDATE Matériaux_Arcanes SET Prix = CASE Nom WHEN 'Poussière de quartz' "
                                          "THEN 0.0001 ELSE 0 END"));
    exécuterSql(royaume(), QStringLiteral("UPDATE Degrés_Arcanes SET PrixRevente = 0"));
    ouvrir();
    réglages().txt_MargeArcanes->setText(QStringLiteral("33"));
    réglages().txt_EssaiArcanes->setText(QStringLiteral("0"));
    réactiver();
    gemme(kJoyaux, QStringLiteral("Ardent"), QStringLiteral("brut"));
    // Rows 2 and 3 at 0 are typed by the crafter; left at 0 here.
    taper(m().txt_ArcanesNbEssais, QStringLiteral("1"));
    taper(m().txt_ArcanesNbObjet, QStringLiteral("2"));
    EXPECT_EQ(chiffres(),
              (QStringList{"0,0001", "0", "0,000133", "0,0002", "0,0002", "0,0002", "0,000266", "0,0003", "0,0004"}));
}

// The cost of a gem is the needed objects and the rows: the alchemy count typed on the other
// panel does not multiply it.
TEST_F(TestArcanes, LeNombreDObjetsDAlchimieNeMultipliePasLaGemme)
{
    ouvrirAvecMarges();
    frm_ArtisanatsMagiques& f = m();
    gemme(kJoyaux, QStringLiteral("Ardent"), QStringLiteral("brut"));
    menu(QStringLiteral("Alchimie"));
    taper(f.txt_NbObjetAlchimie, QStringLiteral("5"));
    menu(QStringLiteral("Arcanes"));
    taper(f.txt_ArcanesNbEssais, QStringLiteral("2"));
    taper(f.txt_ArcanesNbObjet, QStringLiteral("3"));
    EXPECT_EQ(chiffres(), (QStringList{"10", "4", "12", "22", "30", "30", "36", "42", "54"}));
}

TEST_F(TestArcanes, LesLignesDeGemmes)
{
    ouvrirAvecMarges();
    frm_ArtisanatsMagiques& f = m();
    menu(QStringLiteral("Arcanes"));
    cliquer(f.cmd_AjouterPanier);
    EXPECT_EQ(dialogues->messages, (QStringList{"Aucune gemme sélectionnée."}));

    gemme(kJoyaux, QStringLiteral("Ardent"), QStringLiteral("brut"));
    taper(f.txt_ArcanesNbEssais, QStringLiteral("2"));
    taper(f.txt_ArcanesNbObjet, QStringLiteral("3"));
    cliquer(f.cmd_AjouterPanier);
    EXPECT_EQ(panier(), (QStringList{"Joyaux d'essence Ardent brut|3|42|54|Albion|Nouvelle commande"}));

    // A count outside 16 bits computes nothing, and no line carries it.
    taper(f.txt_ArcanesNbObjet, QStringLiteral("40000"));
    EXPECT_EQ(chiffres().mid(5), (QStringList{"", "", "", ""}));
    cliquer(f.cmd_AjouterPanier);
    EXPECT_EQ(dialogues->messages.size(), 2);

    // An alchemy chooser click zeroes this panel too: its gem texts stay, nothing to add.
    menu(QStringLiteral("Alchimie"));
    choisir(f.cbo_Produit, QStringLiteral("Potions"));
    menu(QStringLiteral("Arcanes"));
    EXPECT_EQ(f.cbo_DegréGemmes->Text(), QStringLiteral("brut"));
    cliquer(f.cmd_AjouterPanier);
    EXPECT_EQ(dialogues->messages.last(), QStringLiteral("Aucune gemme sélectionnée."));

    // Letters that begin no bonus value leave the value matched to the sub-type: the degree loads
    // that gem, and the line is the gem on screen.
    choisir(f.cbo_SousTypeGemmes, QStringLiteral("Terreux"));
    taper(f.cbo_SousTypeBonus->lineEdit(), QStringLiteral("Sagesse"));
    EXPECT_EQ(f.cbo_SousTypeBonus->Text(), QStringLiteral("Constitution"));
    choisir(f.cbo_DegréGemmes, QStringLiteral("poli"));
    EXPECT_NE(f.txt_ArcanesPrixCoûtant->Text(), QStringLiteral("0"));
    cliquer(f.cmd_AjouterPanier);
    EXPECT_EQ(dialogues->messages.size(), 3);
    ASSERT_EQ(panier().size(), 2);
    EXPECT_TRUE(panier()[1].startsWith(QStringLiteral("Joyaux d'essence Terreux poli|1|"))) << panier()[1].toStdString();
}

// A degree chosen while the two sides name no gem loads nothing: the level and badge of the last
// object shown go with its figures.
TEST_F(TestArcanes, UnDegréSansGemmeNeLaisseNiNiveauNiBadge)
{
    // "Ardent" names no recipe: one of its materials is missing.
    exécuterSql(royaume(), QStringLiteral("UPDATE Arcanes_ListeObjets SET MatSup3 = 99999 WHERE Bonus = 'Force'"));
    ouvrir();
    frm_ArtisanatsMagiques& f = m();
    objet(QStringLiteral("Effets à déclenchement"), QStringLiteral("Charges"), QStringLiteral("Charge de feu"));
    ASSERT_EQ(f.lbl_NiveauAlchimie->Caption(), QStringLiteral("415"));
    ASSERT_FALSE(f.img_NiveauAlchimie->Picture().isNull());
    gemme(kJoyaux, QStringLiteral("Ardent"), QStringLiteral("poli"));
    EXPECT_EQ(f.txt_ArcanesPrixCoûtant->Text(), QStringLiteral("0"));
    EXPECT_TRUE(f.lbl_NiveauAlchimie->Caption().isEmpty());
    EXPECT_TRUE(f.img_NiveauAlchimie->Picture().isNull());
    cliquer(f.cmd_AjouterPanier);
    EXPECT_EQ(dialogues->messages, QStringList{QStringLiteral("Aucune gemme sélectionnée.")});
    EXPECT_TRUE(panier().isEmpty());

    // The next gem that loads shows its own level and badge.
    gemme(kJoyaux, QStringLiteral("Eclatant"), QStringLiteral("brut"));
    EXPECT_EQ(f.lbl_NiveauAlchimie->Caption(), QStringLiteral("40"));
    EXPECT_FALSE(f.img_NiveauAlchimie->Picture().isNull());
}

// The degree column is made from the data: a family that is not a number is refused with a
// message, and no query is made of it.
TEST_F(TestArcanes, UneFamilleDeDegrésQuiNEstPasUnNombre)
{
    exécuterSql(royaume(), QStringLiteral("UPDATE Arcanes_Bonus SET Degré = '1\" FROM Degrés_Arcanes; --' "
                                          "WHERE Nom = 'Résistances'"));
    ouvrir();
    menu(QStringLiteral("Arcanes"));
    choisir(m().cbo_TypeBonus, QStringLiteral("Résistances"));
    ASSERT_EQ(dialogues->messages.size(), 1);
    EXPECT_TRUE(dialogues->messages[0].contains(QStringLiteral("famille de degrés"))) << dialogues->messages[0].toStdString();
    EXPECT_EQ(m().cbo_DegréBonus->ListCount(), 0);
    choisir(m().cbo_TypeBonus, QStringLiteral("Caractéristiques"));
    EXPECT_EQ(m().cbo_DegréBonus->ListCount(), 10);
    EXPECT_EQ(dialogues->messages.size(), 1);
}

// Every alchemy object and every gem at every degree of the game data, in each realm: loaded
// without a message, priced, and put in the basket.
TEST_F(TestMagie, ChaqueObjetEtChaqueGemmeDeChaqueRoyaumeVaAuPanier)
{
    for (const QString royaume : {QStringLiteral("Albion"), QStringLiteral("Hibernia"), QStringLiteral("Midgard")}) {
        ouvrir(royaume);
        frm_ArtisanatsMagiques& f = m();
        int lignes = 0;
        auto ajouter = [&](TextBox* coût, const std::string& quoi) {
            EXPECT_FALSE(coût->Text().isEmpty()) << quoi;
            EXPECT_NE(coût->Text(), QStringLiteral("0")) << quoi;
            cliquer(f.cmd_AjouterPanier);
            ++lignes;
            EXPECT_TRUE(dialogues->messages.isEmpty()) << quoi << " : " << dialogues->messages.join(u'\n').toStdString();
            dialogues->messages.clear();
        };
        for (const QString& produit : entrées(f.cbo_Produit)) {
            choisir(f.cbo_Produit, produit);
            for (const QString& détail : entrées(f.cbo_ProduitDétaillé)) {
                choisir(f.cbo_ProduitDétaillé, détail);
                for (const QString& objet : entrées(f.cbo_Objet)) {
                    choisir(f.cbo_Objet, objet);
                    ajouter(f.txt_PrixCoûtantAlchimie, objet.toStdString());
                }
            }
        }
        menu(QStringLiteral("Arcanes"));
        for (const QString& type : entrées(f.cbo_TypeGemmes)) {
            choisir(f.cbo_TypeGemmes, type);
            for (int s = 0; s < f.cbo_SousTypeGemmes->ListCount(); ++s) {
                f.cbo_SousTypeGemmes->setListIndex(s);
                for (int d = 0; d < f.cbo_DegréGemmes->ListCount(); ++d) {
                    f.cbo_DegréGemmes->setListIndex(d);
                    ajouter(f.txt_ArcanesPrixCoûtantTotal, (type + u' ' + f.cbo_SousTypeGemmes->Text()).toStdString());
                }
            }
        }
        const QStringList panier = this->panier();
        ASSERT_EQ(panier.size(), lignes);
        EXPECT_TRUE(panier.last().contains(u'|' + royaume + u'|'));
        exécuterSql(base(QStringLiteral("Panier.mdb")), QStringLiteral("DELETE FROM PanierGlobal"));
    }
}
