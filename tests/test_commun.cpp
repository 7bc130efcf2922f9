// What the calculators share: the name filter's match, material rows by type code, the realm
// ending, the reading of settings and typed figures, typable prices and the basket line.
#include "outils.h"

#include "crafts/commun/chiffres.h"
#include "crafts/commun/conventions.h"
#include "crafts/commun/filtre.h"
#include "crafts/commun/ligne_calculee.h"
#include "platform/controls/evenements.h"

using namespace commun;

// Checks the helpers the calculators share, first as plain functions on literal values, then on a
// bare form with three text boxes inside a started program. Most tests walk a table of cases that
// pairs an input with the expected result. Typed text is read into optional figures, and an empty
// one passes through the arithmetic as empty, so bad input never turns into a number. The last
// test follows figures from the boxes to a row of the basket file, or to a message when they are
// refused.
TEST(Commun, LeFiltreIgnoreLaCasseMêmeAccentuéeEtPrendLesJokersÀLaLettre)
{
    struct Cas {
        const char16_t* texte;
        const char16_t* mot;
        bool attendu;
    };
    // Case is folded for accented letters too, but accents are not dropped: "Epee" does not
    // contain "é". The signs % and _ stand for themselves, whereas SQL's LIKE would let % match
    // "Remise". An empty word matches, so an empty filter hides nothing.
    const Cas cas[] = {
        {u"Épée longue", u"épée", true},   {u"épée longue", u"ÉPÉE", true},  {u"Epee", u"é", false},
        {u"Arc DURABLE", u"durable", true}, {u"Remise de 10%", u"%", true},  {u"Remise", u"%", false},
        {u"a_b", u"_", true},               {u"ab", u"_", false},            {u"Cape", u"", true},
        {u"Œil", u"œ", true},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TexteContient(QString::fromUtf16(c.texte), QString::fromUtf16(c.mot)), c.attendu)
            << QString::fromUtf16(c.texte).toStdString() << " / " << QString::fromUtf16(c.mot).toStdString();
}

TEST(Commun, LeFiltreEstUneFonctionSqlDeChaqueConnexion)
{
    const DossierProgramme dossier;
    auto base = db::Database::OpenDatabase(dossier.fichier(QStringLiteral("Artisanat_Albion.mdb")));
    // The test registers no function itself: a connection from OpenDatabase must already know it.
    // The searched word is bound as a parameter, while the function's name is put into the text.
    auto rs = base->OpenRecordset(
        QStringLiteral("SELECT \"Nom\" FROM \"Classique_ListeObjets\" WHERE %1(\"Nom\", ?) ORDER BY \"Num\"")
            .arg(FonctionContient),
        {QStringLiteral("ÉPÉE")}, db::Snapshot);
    QStringList noms;
    for (; !rs->Eof(); rs->MoveNext())
        noms << rs->Fields(QStringLiteral("Nom")).texte();
    EXPECT_EQ(noms, (QStringList{"Épée courte", "Épée longue", "Épée bâtarde durable"}));
    // The name is written out here, so renaming the SQL function breaks this query even if the
    // constant follows. NULL gives NULL, and the other answers come back as 0 or 1.
    rs = base->OpenRecordset(QStringLiteral("SELECT contient(NULL, 'a') AS n, contient('abc', '%') AS p, "
                                            "contient('abc', 'B') AS b"),
                             {}, db::Snapshot);
    EXPECT_TRUE(rs->Fields(QStringLiteral("n")).estNull());
    EXPECT_EQ(rs->Fields(QStringLiteral("p")).texte(), QStringLiteral("0"));
    EXPECT_EQ(rs->Fields(QStringLiteral("b")).texte(), QStringLiteral("1"));
}

class CommunÀLÉcran : public TestProgramme {
protected:
    void SetUp() override
    {
        // If the start fails, the rest of SetUp is skipped and écran stays null; TearDown still
        // runs, and resetting a null pointer does nothing.
        ASSERT_TRUE(démarrer());
        écran = std::make_unique<Form>(QStringLiteral("frm_Essai"));
        type = new TextBox(écran.get(), QStringLiteral("txt_Type"), 0, 0, 600, 285);
        nom = new TextBox(écran.get(), QStringLiteral("txt_Nom"), 0, 300, 600, 285);
        prix = new TextBox(écran.get(), QStringLiteral("txt_Prix"), 0, 600, 600, 285, QStringLiteral("0"));
    }
    void TearDown() override
    {
        // The form goes before the program is taken down, the reverse of the order in SetUp. The
        // three raw box pointers must not be used after this.
        écran.reset();
        TestProgramme::TearDown();
    }
    std::unique_ptr<Form> écran;
    TextBox *type, *nom, *prix;
};

TEST_F(CommunÀLÉcran, LigneDeRecetteSelonLeCodeDeType)
{
    struct Cas {
        QString code, objet;
        RèglePatron règle;
        QString nom, prix;
    };
    // Code 8 depends on the object's name and on the rule. "Couronne de gui" gives the crown
    // pattern under Manuelle but the hat pattern under Secondaire; "Demi-couronne de fleurs" gives
    // the crown under both; "COURONNE DU SOLSTICE" in capitals gives the hat under Manuelle. Code
    // 10 yields an empty name and a price of 0.
    const Cas cas[] = {
        {"1", "Épée longue", RèglePatron::Manuelle, "Barre de fer", "0,4107"},
        {"9", "Hallebarde", RèglePatron::Manuelle, "Perle noire", "0"},
        {"8", "Couronne de gui", RèglePatron::Manuelle, PatronCouronne, "0,0050"},
        {"8", "Demi-couronne de fleurs", RèglePatron::Manuelle, PatronCouronne, "0,0050"},
        {"8", "COURONNE DU SOLSTICE", RèglePatron::Manuelle, PatronChapeau, "0,0050"},
        {"8", "Couronne de gui", RèglePatron::Secondaire, PatronChapeau, "0,0050"},
        {"8", "Demi-couronne de fleurs", RèglePatron::Secondaire, PatronCouronne, "0,0050"},
        {"10", "Épée longue", RèglePatron::Manuelle, "", "0"},
    };
    auto base = db::Database::OpenDatabase(variables().CheminArtisanatRoyaume);
    for (const Cas& c : cas) {
        // The row is blanked before each lookup so that a result left by the previous case cannot
        // pass for the new one.
        nom->setText(QString());
        prix->setText(QStringLiteral("0"));
        type->setText(c.code);
        ChercherMatériau(type, nom, prix, {c.objet, 2, c.règle}, *base);
        EXPECT_EQ(nom->Text(), c.nom) << c.code.toStdString() << " " << c.objet.toStdString();
        EXPECT_EQ(prix->Text(), c.prix) << c.code.toStdString() << " " << c.objet.toStdString();
    }
    // A type the data lacks at that degree: a message naming it, the row as it was.
    type->setText(QStringLiteral("1"));
    EXPECT_THROW(ChercherMatériau(type, nom, prix, {QStringLiteral("Épée"), 42, RèglePatron::Manuelle}, *base),
                 db::Erreur);
    // The name is still the empty one left by the table's last case, code 10, so the failed lookup
    // wrote nothing into it.
    EXPECT_EQ(nom->Text(), QStringLiteral(""));
}

TEST_F(CommunÀLÉcran, TerminaisonDuRoyaume)
{
    auto alchimie = db::Database::OpenDatabase(variables().CheminArtisanatAlchimie);
    EXPECT_EQ(TerminaisonRoyaume(QStringLiteral("Barres de métal #"), QStringLiteral("Hibernia"), *alchimie),
              QStringLiteral("Barres de métal hibernien"));
    EXPECT_EQ(TerminaisonRoyaume(QStringLiteral("Eau de source"), QStringLiteral("Midgard"), *alchimie),
              QStringLiteral("Eau de source"));
    // This name has no # at its end, and neither has "Eau de source", yet one is refused and the
    // other returned unchanged: the mark alone does not decide the outcome.
    EXPECT_THROW(TerminaisonRoyaume(QStringLiteral("Barres de métal"), QStringLiteral("Albion"), *alchimie),
                 db::Erreur);
}

TEST_F(CommunÀLÉcran, PrixSaisissableSeulementPourUnVraiMatériauÀZéro)
{
    struct Cas {
        QString prix, matériau;
        bool saisissable;
    };
    // The price is compared as a number, so "0,0000" counts as zero, while an empty or unreadable
    // price does not and stays locked. The marker for no material keeps the box locked even at
    // zero.
    const Cas cas[] = {
        {"0", "Barre de fer", true}, {"0,0000", "Perle noire", true}, {"0", MarqueurAucun, false},
        {"1,5", "Barre de fer", false}, {"abc", "Barre de fer", false}, {"", "Barre de fer", false},
    };
    for (const Cas& c : cas) {
        prix->setText(c.prix);
        nom->setText(c.matériau);
        AjusterSaisiePrix(prix, nom);
        EXPECT_EQ(!prix->Locked(), c.saisissable) << c.prix.toStdString() << " " << c.matériau.toStdString();
        // Lock and colour must change together, since the colour shows whether the box can be
        // typed in.
        EXPECT_EQ(prix->BackColor(), c.saisissable ? CouleurSaisie : CouleurRésultat);
    }
    EXPECT_EQ(CouleurSaisie, numéroDeCouleur(QColor(192, 192, 192)));
}

TEST(Commun, ChiffresTapésQuiNeSontPasDesNombres)
{
    struct Cas {
        QString texte;
        std::optional<int16_t> compte;
        QString montant;  // empty: no amount
    };
    // Counts round halves to the even number, so "2,5" gives 2 and "3,5" gives 4. They must also
    // fit 16 bits: "40000" is no count but remains a valid amount. Amounts keep four decimals,
    // which brings "0,00005" down to 0. Surrounding blanks are accepted, a decimal point is not.
    const Cas cas[] = {
        {"2,5", 2, "2,5"},     {"3,5", 4, "3,5"},     {"-", {}, ""},         {",", {}, ""},
        {"1,2x", {}, ""},      {"12.5", {}, ""},      {"", {}, ""},          {"40000", {}, "40000"},
        {"-32768", -32768, "-32768"}, {" 7 ", 7, "7"}, {"0,00005", 0, "0"},
        {"100000000000", {}, ""},  // an amount of 10^11 is out of range
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(LireCompte(c.texte), c.compte) << c.texte.toStdString();
        EXPECT_EQ(texte(LireMontant(c.texte)), c.montant) << c.texte.toStdString();
    }
    // Arithmetic on nothing, or out of range, gives nothing.
    const Chiffre grand = LireMontant(QStringLiteral("99999999999"));
    // The largest whole amount still in range plus 1 reaches 10^11, which is refused.
    EXPECT_FALSE(somme(grand, LireMontant(QStringLiteral("1"))));
    EXPECT_FALSE(produit(grand, Compte(2)));
    EXPECT_FALSE(produit(grand, grand));
    EXPECT_FALSE(somme(LireMontant(QStringLiteral("1")), std::nullopt));
    EXPECT_FALSE(avecMarge(LireMontant(QStringLiteral("1")), std::nullopt));
    // 0,25 × 0,0003 = 0,000075, rounded to four decimals as 0,0001.
    EXPECT_EQ(texte(produit(LireMontant(QStringLiteral("0,25")), LireMontant(QStringLiteral("0,0003")))),
              QStringLiteral("0,0001"));
    // 31,4 plus 20 % is 37,68 and 35,1 plus 10 % is 38,61; together they make 76,29.
    EXPECT_EQ(texte(somme(avecMarge(LireMontant(QStringLiteral("31,4")), Compte(20)),
                          avecMarge(LireMontant(QStringLiteral("35,1")), Compte(10)))),
              QStringLiteral("76,29"));
}

TEST_F(CommunÀLÉcran, LaLigneDuPanierPorteLeCompteUtiliséParLesChiffres)
{
    // The type box serves as the count box here; the basket line needs three boxes and the fixture
    // has no others.
    TextBox* nb = type;
    nb->setText(QStringLiteral("2,5"));
    nom->setText(QStringLiteral("12,3"));
    prix->setText(QStringLiteral("14,76"));
    // The call goes through exécuter, which reports success as true and turns a thrown error into
    // false plus a message.
    ASSERT_TRUE(evenements::exécuter(
        [&] { AjouterLigneCalculée(variables().BaseSecondaire, QStringLiteral("Épée longue en fer"), nb, nom, prix); }));
    EXPECT_FALSE(variables().BaseSecondaire);
    // "2,5" is stored as 2, the same rounding as LireCompte. Prices show a point because SQLite
    // itself turns the stored numbers into text here.
    EXPECT_EQ(lire(base(QStringLiteral("Panier.mdb")),
                   QStringLiteral("SELECT Nom || '|' || Nb || '|' || PrixCoûtant || '|' || PrixVente FROM PanierGlobal")),
              QStringLiteral("Épée longue en fer|2|12.3|14.76"));

    // A count or price that is not a number: refused in French, nothing written.
    for (const auto& [compte, vente] : {std::pair<QString, QString>{"-", "1"}, {"1", ""}}) {
        // The first pass has a bad count with a good price, the second a good count with an empty
        // price, so each check is tested alone.
        nb->setText(compte);
        prix->setText(vente);
        EXPECT_FALSE(evenements::exécuter(
            [&] { AjouterLigneCalculée(variables().BaseSecondaire, QStringLiteral("X"), nb, nom, prix); }));
    }
    EXPECT_EQ(dialogues->messages.size(), 2);
    // The single row is the one written by the successful call above.
    EXPECT_EQ(lire(base(QStringLiteral("Panier.mdb")), QStringLiteral("SELECT count(*) FROM PanierGlobal")),
              QStringLiteral("1"));
}
