// The archery calculator: quivers chosen by type and object, their prices for a number of
// quivers with the fletching margin, activations, and the basket line.
#include "outils.h"
#include "outils_calculateurs.h"

#include "basket/frm_Panier.h"
#include "crafts/manual/frm_Archerie.h"
#include "crafts/manual/frm_ArtisanatsManuels.h"
#include "shell/frm_Accueil.h"
#include "shell/frm_Configuration.h"

#include <QApplication>
#include <QToolButton>

namespace {

// The type and object that most tests choose. SetUp prices the three materials of this one quiver,
// so the figures expected below hold for this pair alone.
const QString kType = QStringLiteral("Flèches de guerre");
const QString kObjet = QStringLiteral("Flèches à pointe large");
// The refusal expected from the basket button when no quiver is properly chosen. Tests compare the
// whole text, so a change of wording in the screen must be repeated here.
const QString kAucun = QStringLiteral("Aucun carquois sélectionné.");

}  // namespace

// Fixture that leaves the archery screen open and active, with known material prices and a 15 %
// margin, before each test body. The tests then drive the real controls and read back either the
// boxes or the rows of the basket database.
class TestArcherie : public TestProgramme {
protected:
    void SetUp() override
    {
        // "Flèches à pointe large": 2 × 5, 4 × 0,3 and 20 × 0,005 make line prices 10, 1,2 and 0,1.
        const QString royaume = base(QStringLiteral("Artisanat_Albion.mdb"));
        // The three line prices add up to 11,3 for one quiver. The rows are changed before
        // démarrer(), so anything the program loads while starting already holds these prices.
        exécuterSql(royaume, QStringLiteral("UPDATE Matériaux_Classique SET Prix = 5 WHERE Num = 12"));
        exécuterSql(royaume, QStringLiteral("UPDATE Matériaux_Classique SET Prix = 0.3 WHERE Num = 82"));
        exécuterSql(royaume, QStringLiteral("UPDATE Matériaux_Classique SET Prix = 0.005 WHERE Num = 87"));
        ASSERT_TRUE(démarrer());
        // The margin has to be typed before the screen opens, because the screen takes it up on
        // activation. With 15, one quiver sells at 11,3 × 1,15 = 12,995.
        réglage(prog->Configuration().txt_MargeEmpennage, QStringLiteral("15"));
        // From home, the manual crafts screen on fletching, then "Projectiles" and "Flèches".
        prog->Accueil().cmd_ArtisanatsManuels_Click();
        frm_ArtisanatsManuels& manuel = prog->ArtisanatsManuels();
        cliquer(manuel.Bar_Menus->bouton(QStringLiteral("Empennage")));
        choisir(manuel.cbo_Produit, QStringLiteral("Projectiles"));
        choisir(manuel.cbo_ProduitDétaillé, QStringLiteral("Flèches"));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // screen that did not open.
        ASSERT_TRUE(écran().estActive());
    }
    frm_Archerie& écran() { return prog->Archerie(); }
    void réglage(TextBox* boîte, const QString& valeur) { taper(boîte, valeur); }
    // Another screen shown over this one, then hidden: this one is active again.
    void réactiver()
    {
        // Showing and hiding the basket is enough to raise a second activation without going
        // through home again. The assertion below leaves only this helper when it fails; the
        // calling test carries on.
        prog->Panier().Show();
        prog->Panier().Hide();
        ASSERT_TRUE(écran().estActive());
    }
    // The type must come first: choosing it is what fills the list of objects that the second
    // choice picks from.
    void choisirCarquois(const QString& type, const QString& objet)
    {
        choisir(écran().cbo_Type, type);
        choisir(écran().cbo_Objet, objet);
    }
    // Order of the result: the three material lines, the cost, then the sale price. The material
    // lines are for one quiver whatever the count, while the last two are multiplied by it.
    QStringList prix()
    {
        frm_Archerie& a = écran();
        return {a.txt_PrixMat[0]->Text(), a.txt_PrixMat[1]->Text(), a.txt_PrixMat[2]->Text(), a.txt_PrixCoûtant->Text(),
                a.txt_PrixVente->Text()};
    }
    // Each basket row comes back as one string: name, count, cost, sale price, realm and order,
    // joined by "|".
    QStringList panier() { return lignesDuPanier(base(QStringLiteral("Panier.mdb"))); }
};

TEST_F(TestArcherie, TroisCarquoisAvecLaMargeDEmpennageEtLeurLigneDePanier)
{
    frm_Archerie& a = écran();
    EXPECT_EQ(a.Caption(), QStringLiteral("Archerie"));
    EXPECT_FALSE(a.Icon().isNull());
    EXPECT_EQ(entréesListe(a.cbo_Type), (QStringList{"Carreaux", "Flèches de chasse", "Flèches de guerre"}));
    // An index of -1 means the list is filled but nothing is chosen yet; the object list is
    // checked the same way once a type has filled it.
    EXPECT_EQ(a.cbo_Type->ListIndex(), -1);
    choisir(a.cbo_Type, kType);
    EXPECT_EQ(entréesListe(a.cbo_Objet), (QStringList{"Flèches à pointe large", "Flèches barbelées", "Flèches perforantes"}));
    EXPECT_EQ(a.cbo_Objet->ListIndex(), -1);
    choisir(a.cbo_Objet, kObjet);
    EXPECT_EQ(a.lbl_Niveau->Caption(), QStringLiteral("20"));
    EXPECT_FALSE(a.img_Niveau->Picture().isNull());
    EXPECT_FALSE(a.img_Icône->Picture().isNull());
    EXPECT_EQ(a.txt_Matériaux[0]->Text(), QStringLiteral("Planche de frêne"));
    EXPECT_EQ(a.txt_MatériauxQté[2]->Text(), QStringLiteral("20"));
    EXPECT_EQ(a.txt_PrixMatUnitaire[2]->Text(), QStringLiteral("0,005"));
    EXPECT_EQ(prix(), (QStringList{"10", "1,2", "0,1", "11,3", "12,995"}));
    taper(a.txt_NbObjet, QStringLiteral("3"));
    // The count multiplies the cost first, 3 × 11,3 = 33,9, and the margin applies to that: 33,9 ×
    // 1,15 = 38,985. The three material lines do not move.
    EXPECT_EQ(prix(), (QStringList{"10", "1,2", "0,1", "33,9", "38,985"}));
    // The sale price is closed to typing but the cost is open, which is why a later test has to
    // cover a cost typed by hand.
    EXPECT_TRUE(a.txt_PrixVente->Locked());
    EXPECT_FALSE(a.txt_PrixCoûtant->Locked());

    cliquer(a.cmd_AjouterPanier);
    EXPECT_TRUE(dialogues->messages.isEmpty()) << dialogues->messages.join(u'\n').toStdString();
    EXPECT_EQ(panier(), (QStringList{"Carquois de Flèches de guerre - Flèches à pointe large|3|33,9|38,985|Albion|"
                                     "Nouvelle commande"}));
    // The shared database pointer must be back to null once the choices and the basket line are
    // done, so no screen is left holding an open base through it.
    EXPECT_EQ(variables().BaseGlobale, nullptr);
}

TEST_F(TestArcherie, LeNombreDeCarquoisVideOuNulRevientÀUnEtUnNonNombreNeCalculeRien)
{
    frm_Archerie& a = écran();
    choisirCarquois(kType, kObjet);
    struct Cas {
        QString tapé, nb, coûtant, vente;
    };
    const Cas cas[] = {
        {"", "1", "11,3", "12,995"},   {"0", "1", "11,3", "12,995"}, {"2", "2", "22,6", "25,99"},
        {"abc", "abc", "", ""},        {"40000", "40000", "", ""},   {"-", "-", "", ""},
        // A count is a whole number of at least 1: anything else computes nothing.
        {"2,5", "2,5", "", ""},        {"-5", "-5", "", ""},         {"-0", "-0", "", ""},
    };
    for (const Cas& c : cas) {
        taper(a.txt_NbObjet, QStringLiteral("7"));
        taper(a.txt_NbObjet, c.tapé);
        EXPECT_EQ(a.txt_NbObjet->Text(), c.nb) << c.tapé.toStdString();
        EXPECT_EQ(a.txt_PrixCoûtant->Text(), c.coûtant) << c.tapé.toStdString();
        EXPECT_EQ(a.txt_PrixVente->Text(), c.vente) << c.tapé.toStdString();
    }
    // The line of a count that is not a number is refused, with a message.
    taper(a.txt_NbObjet, QStringLiteral("abc"));
    cliquer(a.cmd_AjouterPanier);
    ASSERT_EQ(dialogues->messages.size(), 1);
    EXPECT_TRUE(dialogues->messages[0].contains(u"abc"));
    EXPECT_TRUE(panier().isEmpty());
    taper(a.txt_NbObjet, QStringLiteral("2,5"));
    cliquer(a.cmd_AjouterPanier);
    ASSERT_EQ(dialogues->messages.size(), 2);
    EXPECT_EQ(dialogues->messages[1], QStringLiteral("Le nombre d'objets « 2,5 » n'est pas un nombre entier d'au moins 1 : "
                                                     "la ligne n'est pas ajoutée au panier."));
    EXPECT_TRUE(panier().isEmpty());
    taper(a.txt_NbObjet, QStringLiteral("2"));
    cliquer(a.cmd_AjouterPanier);
    EXPECT_EQ(panier(), (QStringList{"Carquois de Flèches de guerre - Flèches à pointe large|2|22,6|25,99|Albion|"
                                     "Nouvelle commande"}));
}

TEST_F(TestArcherie, UnNombreTapéAvantToutCarquoisNeCalculeRien)
{
    frm_Archerie& a = écran();
    // Typing 4 and then emptying the box runs the count handler twice with no quiver loaded. The
    // box still falls back to "1", while the materials and the cost stay blank and the sale price
    // reads "0".
    taper(a.txt_NbObjet, QStringLiteral("4"));
    taper(a.txt_NbObjet, QString());
    EXPECT_EQ(a.txt_NbObjet->Text(), QStringLiteral("1"));
    EXPECT_EQ(prix(), (QStringList{"", "", "", "", "0"}));
    EXPECT_TRUE(dialogues->messages.isEmpty());
    cliquer(a.cmd_AjouterPanier);
    EXPECT_EQ(dialogues->messages, QStringList{kAucun});
    EXPECT_TRUE(panier().isEmpty());
}

// Boxes the person may type into without a recomputation: a figure that is not a number is
// never computed from, and never reaches the basket.
TEST_F(TestArcherie, UnPrixTapéQuiNEstPasUnNombreNAtteintNiLaVenteNiLePanier)
{
    frm_Archerie& a = écran();
    choisirCarquois(kType, kObjet);
    // Typing in a material line starts no computation; the new count on the next line does. It
    // reads the line prices from their boxes, meets "beaucoup" and blanks both the cost and the
    // sale price.
    taper(a.txt_PrixMat[1], QStringLiteral("beaucoup"));
    taper(a.txt_NbObjet, QStringLiteral("2"));
    EXPECT_EQ(a.txt_PrixCoûtant->Text(), QString());
    EXPECT_EQ(a.txt_PrixVente->Text(), QString());
    cliquer(a.cmd_AjouterPanier);
    ASSERT_EQ(dialogues->messages.size(), 1);
    EXPECT_TRUE(panier().isEmpty());

    // A cost typed by hand that is not a number is refused too; the next computation writes it over.
    dialogues->messages.clear();
    // The line price must be put back by hand before the next count is typed: a new count sums
    // what the boxes hold and does not reload them from the quiver.
    taper(a.txt_PrixMat[1], QStringLiteral("1,2"));
    taper(a.txt_NbObjet, QStringLiteral("1"));
    taper(a.txt_PrixCoûtant, QStringLiteral("cher"));
    cliquer(a.cmd_AjouterPanier);
    ASSERT_EQ(dialogues->messages.size(), 1);
    EXPECT_TRUE(dialogues->messages[0].contains(u"cher"));
    EXPECT_TRUE(panier().isEmpty());
    // A new count rewrites the cost box from the materials, so "cher" gives way to 3 × 11,3 =
    // 33,9.
    taper(a.txt_NbObjet, QStringLiteral("3"));
    EXPECT_EQ(prix(), (QStringList{"10", "1,2", "0,1", "33,9", "38,985"}));
}

TEST_F(TestArcherie, UnNouveauTypeGardeLesChiffresMaisLePanierRefuseSansObjet)
{
    frm_Archerie& a = écran();
    choisirCarquois(kType, kObjet);
    // A new type refills the object list and blanks the chosen object, but leaves the figures of
    // the former quiver on screen. The basket must therefore check the choice itself and not rely
    // on the prices being there.
    choisir(a.cbo_Type, QStringLiteral("Carreaux"));
    EXPECT_EQ(entréesListe(a.cbo_Objet), (QStringList{"Carreaux incendiaires", "Carreaux lourds", "Carreaux perforants"}));
    EXPECT_EQ(a.cbo_Objet->Text(), QString());
    EXPECT_EQ(prix(), (QStringList{"10", "1,2", "0,1", "11,3", "12,995"}));
    cliquer(a.cmd_AjouterPanier);
    EXPECT_EQ(dialogues->messages, QStringList{kAucun});
    // An object name typed into the chooser is not the quiver the figures belong to.
    a.cbo_Objet->setText(QStringLiteral("Carreaux lourds"));
    cliquer(a.cmd_AjouterPanier);
    EXPECT_EQ(dialogues->messages, (QStringList{kAucun, kAucun}));
    EXPECT_TRUE(panier().isEmpty());
}

// Letters typed into a chooser pick the entry they begin, as a choice does; letters that begin
// none leave the choice as it was. The line is always the quiver the figures belong to.
TEST_F(TestArcherie, DesLettresTapéesDansUnChoixChoisissentLEntréeQuiCommenceAinsi)
{
    frm_Archerie& a = écran();
    choisirCarquois(kType, kObjet);
    taper(a.cbo_Type->lineEdit(), QStringLiteral("Javelots"));
    EXPECT_EQ(a.cbo_Type->Text(), kType);
    EXPECT_EQ(a.cbo_Objet->Text(), kObjet);
    cliquer(a.cmd_AjouterPanier);
    EXPECT_EQ(panier(), (QStringList{"Carquois de Flèches de guerre - Flèches à pointe large|1|11,3|12,995|Albion|"
                                     "Nouvelle commande"}));

    // The next letters, after a pause, begin a new search.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    taper(a.cbo_Type->lineEdit(), QStringLiteral("car"));
    EXPECT_EQ(a.cbo_Type->Text(), QStringLiteral("Carreaux"));
    EXPECT_EQ(entréesListe(a.cbo_Objet), (QStringList{"Carreaux incendiaires", "Carreaux lourds", "Carreaux perforants"}));
    cliquer(a.cmd_AjouterPanier);
    EXPECT_EQ(dialogues->messages, QStringList{kAucun});
    taper(a.cbo_Objet->lineEdit(), QStringLiteral("carreaux l"));
    EXPECT_EQ(a.cbo_Objet->Text(), QStringLiteral("Carreaux lourds"));
    const QStringList tapé = prix();
    const QString matériau = a.txt_Matériaux[0]->Text();
    choisirCarquois(QStringLiteral("Carreaux"), QStringLiteral("Carreaux lourds"));
    EXPECT_EQ(tapé, prix());
    EXPECT_EQ(matériau, a.txt_Matériaux[0]->Text());
    cliquer(a.cmd_AjouterPanier);
    EXPECT_TRUE(panier().value(1).startsWith(QStringLiteral("Carquois de Carreaux - Carreaux lourds|1|%1|").arg(tapé[3])))
        << panier().value(1).toStdString();
}

TEST_F(TestArcherie, UneActivationVideLesTypesEtGardeLeCarquois)
{
    frm_Archerie& a = écran();
    choisirCarquois(kType, kObjet);
    taper(a.txt_NbObjet, QStringLiteral("3"));
    // Activation rebuilds the three types with none chosen, but keeps the object, the count of 3
    // and its prices.
    réactiver();
    EXPECT_EQ(a.cbo_Type->ListCount(), 3);
    EXPECT_EQ(a.cbo_Type->Text(), QString());
    EXPECT_EQ(a.cbo_Objet->Text(), kObjet);
    EXPECT_EQ(prix(), (QStringList{"10", "1,2", "0,1", "33,9", "38,985"}));
    cliquer(a.cmd_AjouterPanier);
    EXPECT_EQ(panier(), (QStringList{"Carquois de  - Flèches à pointe large|3|33,9|38,985|Albion|Nouvelle commande"}));

    // Another object of the list kept: no type is chosen, so no quiver is found and none is shown.
    choisir(a.cbo_Objet, QStringLiteral("Flèches barbelées"));
    EXPECT_TRUE(dialogues->messages.isEmpty());
    // A lookup that finds no quiver clears everything the former one showed: names, level, badge,
    // icon and prices. The sale price goes to "0" where the others go blank.
    EXPECT_EQ(prix(), (QStringList{"", "", "", "", "0"}));
    EXPECT_EQ(a.txt_Matériaux[0]->Text(), QString());
    EXPECT_EQ(a.lbl_Niveau->Caption(), QString());
    EXPECT_TRUE(a.img_Niveau->Picture().isNull());
    EXPECT_TRUE(a.img_Icône->Picture().isNull());
    cliquer(a.cmd_AjouterPanier);
    EXPECT_EQ(dialogues->messages, QStringList{kAucun});
    EXPECT_EQ(panier().size(), 1);
}

TEST_F(TestArcherie, UnTypeTapéQuiNeNommeRienEstSignaléEtRienNEstChargé)
{
    frm_Archerie& a = écran();
    choisirCarquois(kType, kObjet);
    choisir(a.cbo_Type, kType);
    // setText puts a name in the box that matches no list entry, while the object list still holds
    // the war arrows. The object chosen next is then looked up under "Javelots", which is
    // reported, unlike the empty type of the previous test.
    a.cbo_Type->setText(QStringLiteral("Javelots"));
    choisir(a.cbo_Objet, QStringLiteral("Flèches barbelées"));
    ASSERT_EQ(dialogues->messages.size(), 1);
    EXPECT_TRUE(dialogues->messages[0].contains(u"Javelots")) << dialogues->messages[0].toStdString();
    EXPECT_EQ(prix(), (QStringList{"", "", "", "", "0"}));
    cliquer(a.cmd_AjouterPanier);
    EXPECT_EQ(dialogues->messages.last(), kAucun);
}

TEST_F(TestArcherie, LaMargeEtLeNiveauSontLusÀLActivationSuivante)
{
    frm_Archerie& a = écran();
    choisirCarquois(kType, kObjet);
    // The badge is kept to compare with the one drawn after the level changes. The comparison goes
    // through toImage() because QPixmap has no equality by content.
    const QPixmap badge550 = a.img_Niveau->Picture();
    réglage(prog->Configuration().txt_MargeEmpennage, QStringLiteral("50"));
    réglage(prog->Configuration().txt_NiveauEmpennage, QStringLiteral("5"));
    // Still 2 × 11,3 × 1,15 = 25,99: the 50 typed in the settings is not seen before the next
    // activation. At 50 % it would read 33,9.
    taper(a.txt_NbObjet, QStringLiteral("2"));
    EXPECT_EQ(a.txt_PrixVente->Text(), QStringLiteral("25,99"));
    // Activation reads the new margin but recomputes nothing, so 25,99 stays until a count is
    // typed; then 11,3 × 1,5 = 16,95.
    réactiver();
    EXPECT_EQ(a.txt_PrixVente->Text(), QStringLiteral("25,99"));
    taper(a.txt_NbObjet, QStringLiteral("1"));
    EXPECT_EQ(a.txt_PrixVente->Text(), QStringLiteral("16,95"));
    // The badge is redrawn when a quiver is loaded, so the quiver is chosen again before the two
    // badges are compared.
    choisirCarquois(kType, kObjet);
    EXPECT_NE(a.img_Niveau->Picture().toImage(), badge550.toImage());

    // A settings box that is not a number: no sale price and no badge, the rest is computed.
    réglage(prog->Configuration().txt_MargeEmpennage, QStringLiteral("x"));
    réglage(prog->Configuration().txt_NiveauEmpennage, QStringLiteral("y"));
    réactiver();
    choisirCarquois(kType, QStringLiteral("Flèches perforantes"));
    EXPECT_TRUE(dialogues->messages.isEmpty());
    EXPECT_FALSE(a.txt_PrixCoûtant->Text().isEmpty());
    EXPECT_EQ(a.txt_PrixVente->Text(), QString());
    EXPECT_TRUE(a.img_Niveau->Picture().isNull());
    // The cost is filled but the sale price is blank, and that alone is enough for the basket to
    // refuse the line with one message.
    cliquer(a.cmd_AjouterPanier);
    EXPECT_EQ(dialogues->messages.size(), 1);
    EXPECT_TRUE(panier().isEmpty());
}

TEST_F(TestArcherie, UnCarquoisSansIcôneNEnMontreAucune)
{
    frm_Archerie& a = écran();
    // A quiver with an icon goes first, so the empty picture afterwards proves that the old icon
    // was removed.
    choisirCarquois(QStringLiteral("Flèches de chasse"), QStringLiteral("Flèches légères"));
    EXPECT_FALSE(a.img_Icône->Picture().isNull());
    choisir(a.cbo_Objet, QStringLiteral("Flèches sifflantes"));
    EXPECT_EQ(a.txt_Icône->Text(), QString());
    EXPECT_TRUE(a.img_Icône->Picture().isNull());
}

TEST_F(TestArcherie, LeRetourCacheLÉcranEtLaLigneVaÀLaCommandeChoisie)
{
    frm_Archerie& a = écran();
    choisirCarquois(kType, kObjet);
    prog->Panier().cbo_Commandes->setText(QStringLiteral("Bran"));
    cliquer(a.cmd_AjouterPanier);
    // value(0) gives an empty string when the basket has no row, so a missing line fails this
    // check instead of stopping the run.
    EXPECT_TRUE(panier().value(0).endsWith(u"|Albion|Bran"));
    cliquer(a.cmd_Retour);
    EXPECT_FALSE(a.Visible());
    EXPECT_TRUE(prog->ArtisanatsManuels().estActive());
}
