// The secondary crafts screen: side menu and modes, recycling figures, saddlery prices, the kind
// filter and the basket line, driven as a person does on the sample data of Albion.
#include "calculateurs.h"

#include "crafts/secondary/frm_ArtisanatsSecondaires.h"
#include "platform/controls/imagelist.h"

#include <QApplication>

class TestSecondaires : public TestCalculateur {
protected:
    // Starts the program and opens the screen from the home screen.
    frm_ArtisanatsSecondaires& ouvrir()
    {
        EXPECT_TRUE(démarrer());
        cliquer(prog->Accueil().cmd_ArtisanatsSecondaires);
        é = &prog->ArtisanatsSecondaires();
        return *é;
    }
    void menu(const QString& clé) { TestCalculateur::menu(*é, clé); }
    // The realm chosen on the home screen, and the screen opened again from there.
    void rouvrirEn(const QString& royaume)
    {
        changerDeRoyaume(royaume);
        cliquer(prog->Accueil().cmd_ArtisanatsSecondaires);
    }
    // A change to the test's own copy of the realm database, before the program starts.
    void modifierAlbion(const QString& sql) { exécuterSql(base(QStringLiteral("Artisanat_Albion.mdb")), sql); }
    // The material rows' names, quantities and line prices, "-" for a hidden row.
    QStringList lignes(int nombre)
    {
        QStringList l;
        for (int i = 0; i < nombre; ++i)
            l << (é->txt_Matériaux[i]->Visible() ? QStringLiteral("%1 x %2 = %3").arg(é->txt_Matériaux[i]->Text(),
                                                                                        é->txt_MatériauxQté[i]->Text(),
                                                                                        é->txt_PrixMat[i]->Text())
                                                   : QStringLiteral("- = %1").arg(é->txt_PrixMat[i]->Text()));
        return l;
    }
    static QImage image(const QPixmap& p) { return p.toImage(); }
    // The last message shown, taken off the list; none gives the empty text.
    QString dernierMessage() { return dialogues->messages.isEmpty() ? QString() : dialogues->messages.takeLast(); }
    // A pause in typing: the next letters typed over a chooser look for an entry anew.
    static void pause() { QTest::qSleep(QApplication::keyboardInputInterval() + 1); }
    // What a recycling recipe shows: rows 1 to 3, cost and resale prices, gain and level.
    QStringList chiffresRecyclage()
    {
        return lignes(3) << é->txt_PrixCoûtant->Text() << é->txt_PrixRevente->Text() << é->txt_Gain->Text()
                         << é->lbl_Niveau->Caption();
    }

    // Null until ouvrir has run; menu and lignes use it without a check, so ouvrir has to come
    // first in every test.
    frm_ArtisanatsSecondaires* é = nullptr;
};

// ----- Frame: side menu, modes, panels, resets -----

TEST_F(TestSecondaires, LeMenuLatéralOffreSesTroisGroupes)
{
    ouvrir();
    struct Attendu {
        const char16_t *groupe, *clé, *caption;
        int icône;
        const char16_t* infobulle;
    };
    const Attendu attendus[] = {
        {u"Recyclage", u"Maroquinerie", u"Maroquinerie", 3, u"Travail du cuir."},
        {u"Recyclage", u"Menuiserie", u"Menuiserie", 2, u"Travail du bois."},
        {u"Recyclage", u"Métallurgie", u"Métallurgie", 1, u"Travail du métal."},
        {u"Recyclage", u"Tissage", u"Tissage", 0, u"Travail du tissu."},
        {u"Sellerie", u"Bardes", u"Bardes", 1, u"Métallurgie."},
        {u"Sellerie", u"Carapaçons", u"Carapaçons", 0, u"Tissage."},
        {u"Sellerie", u"Sacoches", u"Sacoches", 3, u"Maroquinerie."},
        {u"Panier", u"OuvrirPanier", u"Voir le panier", 10, u""},
    };
    const QPixmap logo = réglage<PictureBox>(QStringLiteral("pct_Logo"))->Picture();
    for (const Attendu& a : attendus) {
        ExplorerBarItem* e = é->Bar_Menus->élément(QString::fromUtf16(a.clé));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->group()->Title(), QString::fromUtf16(a.groupe));
        EXPECT_EQ(e->Caption(), QString::fromUtf16(a.caption));
        EXPECT_EQ(e->IconIndex(), a.icône);
        EXPECT_EQ(e->ToolTipText(), QString::fromUtf16(a.infobulle));
        EXPECT_EQ(image(e->group()->Picture()), image(e->group()->Key() == u"Panier" ? QPixmap() : logo));
    }
    EXPECT_EQ(é->Bar_Menus->élément(QStringLiteral("Bardes"))->group()->description(),
              QStringLiteral("Fabrication des objets pour équiper les chevaux."));
}

TEST_F(TestSecondaires, ÀLOuvertureRienNEstChoisi)
{
    ouvrir();
    EXPECT_TRUE(é->Visible());
    EXPECT_EQ(é->Caption(), QStringLiteral("Artisanats Secondaires"));
    EXPECT_EQ(é->lbl_Zone2->Caption(), QStringLiteral("Degré :"));
    EXPECT_EQ(é->lbl_Artisanat->Caption(), QString());
    EXPECT_EQ(é->cbo_ObjetSecondaire->ListCount(), 0);
    // The list type is spelled out because the controls are of different classes and have to be
    // held as pointers to their common base. Row 4 and the basket button are on screen before any
    // choice; it is a recycling item that hides them.
    for (Contrôle* c : std::initializer_list<Contrôle*>{é->txt_Matériaux[3], é->cmd_AjouterPanier})
        EXPECT_TRUE(c->Visible()) << c->Name().toStdString();
    for (Contrôle* c : std::initializer_list<Contrôle*>{é->shp_Recyclage, é->txt_Gain, é->shp_InfosVente,
                                                       é->txt_SelleriePrixVente, é->img_Objet})
        EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
    EXPECT_EQ(é->txt_Image->Text(), QStringLiteral("Vide"));
    EXPECT_FALSE(é->txt_NbObjet->Locked());
    EXPECT_TRUE(é->txt_Gain->Locked());
    // With nothing chosen, the click has to answer with a message.
    cliquer(é->cmd_AjouterPanier);
    EXPECT_EQ(dialogues->messages, QStringList{QStringLiteral("Aucun objet sélectionné.")});
}

TEST_F(TestSecondaires, UnArticleDeSellerieMontreLArtisanatQuiLeFabrique)
{
    ouvrir();
    menu(QStringLiteral("Bardes"));
    EXPECT_EQ(é->lbl_Artisanat->Caption(), QStringLiteral("Métallurgie"));
    EXPECT_EQ(image(é->pct_Artisanat->Picture()), image(réglage<ImageList>(QStringLiteral("imglst_CraftGrand"))->ListImages(2)));
    EXPECT_EQ(é->MargeArtisanat, 20);
    EXPECT_EQ(é->NiveauArtisanat, 650);
    EXPECT_EQ(é->lbl_Zone2->Caption(), QStringLiteral("Tri :"));
    EXPECT_EQ(entréesListe(é->cbo_ObjetSecondaire),
              (QStringList{"Barde de bronze", "Barde de fer lourde", "Chanfrein d'acier", "Chanfrein de mithril",
                           "Demi-barde de mailles"}));
    EXPECT_EQ(entréesListe(é->cbo_Degré), (QStringList{"barde", "chanfrein"}));
    EXPECT_TRUE(é->shp_InfosVente->Visible());
    EXPECT_FALSE(é->shp_Recyclage->Visible());
    EXPECT_TRUE(é->txt_Matériaux[3]->Visible());
    EXPECT_TRUE(é->cmd_AjouterPanier->Visible());

    // Maroquinerie has no kind words: the kind chooser goes; a recycling item brings it back.
    menu(QStringLiteral("Sacoches"));
    EXPECT_EQ(é->lbl_Artisanat->Caption(), QStringLiteral("Maroquinerie"));
    EXPECT_FALSE(é->cbo_Degré->Visible());
    EXPECT_FALSE(é->lbl_Zone2->Visible());
    menu(QStringLiteral("Tissage"));
    EXPECT_EQ(é->lbl_Zone2->Caption(), QStringLiteral("Degré :"));
    EXPECT_TRUE(é->cbo_Degré->Visible());
    EXPECT_TRUE(é->lbl_Zone2->Visible());
    EXPECT_EQ(entréesListe(é->cbo_ObjetSecondaire),
              (QStringList{"Couronne de lierre", "Petite couronne tressée", "Rouleau de tissu", "Ruban brodé"}));
    EXPECT_TRUE(é->shp_Recyclage->Visible());
    EXPECT_FALSE(é->shp_InfosVente->Visible());
    EXPECT_FALSE(é->cmd_AjouterPanier->Visible());
    EXPECT_FALSE(é->txt_Matériaux[3]->Visible());
}

TEST_F(TestSecondaires, LesRéglagesSontLusAuClicEtMenuiserieGardeLaMarge)
{
    ouvrir();
    menu(QStringLiteral("Tissage"));
    EXPECT_EQ(é->MargeArtisanat, 25);
    réglage<TextBox>(QStringLiteral("txt_MargeTissage"))->setText(QStringLiteral("40"));
    EXPECT_EQ(é->MargeArtisanat, 25);
    menu(QStringLiteral("Tissage"));
    EXPECT_EQ(é->MargeArtisanat, 40);
    menu(QStringLiteral("Menuiserie"));
    EXPECT_EQ(é->MargeArtisanat, 40);
    EXPECT_EQ(é->NiveauArtisanat, 700);
}

TEST_F(TestSecondaires, VoirLePanierGardeLesChoixEtRemetLesChiffresÀNeutre)
{
    ouvrir();
    menu(QStringLiteral("Bardes"));
    choisir(é->cbo_ObjetSecondaire, QStringLiteral("Barde de fer lourde"));
    taper(é->txt_SellerieNbObjets, QStringLiteral("4"));
    ASSERT_NE(é->txt_SelleriePrixVente->Text(), QStringLiteral("0"));
    const QImage picture = image(é->img_Objet->Picture());
    ASSERT_FALSE(picture.isNull());

    menu(QStringLiteral("OuvrirPanier"));
    EXPECT_TRUE(prog->Panier().Visible());
    cliquer(prog->Panier().cmd_Retour);
    EXPECT_EQ(é->cbo_ObjetSecondaire->Text(), QStringLiteral("Barde de fer lourde"));
    EXPECT_EQ(é->cbo_ObjetSecondaire->ListCount(), 5);
    EXPECT_EQ(é->lbl_Artisanat->Caption(), QStringLiteral("Métallurgie"));
    EXPECT_EQ(lignes(4), (QStringList{" x 0 = 0", " x 0 = 0", " x 0 = 0", " x 0 = 0"}));
    for (TextBox* b : {é->txt_PrixCoûtant, é->txt_PrixRevente, é->txt_SelleriePrixCoûtant, é->txt_SelleriePrixVente})
        EXPECT_EQ(b->Text(), QStringLiteral("0")) << b->Name().toStdString();
    EXPECT_EQ(é->txt_SellerieNbObjets->Text(), QStringLiteral("1"));
    EXPECT_EQ(image(é->img_Objet->Picture()), picture);

    // The object is still chosen, but its recipe is no longer on screen: no line priced 0.
    cliquer(é->cmd_AjouterPanier);
    EXPECT_EQ(dialogues->messages, QStringList{QStringLiteral("Aucun objet sélectionné.")});
    EXPECT_TRUE(panier().isEmpty()) << panier().join(u'\n').toStdString();

    // A new click refills the list and forgets the choice; the picture stays until another object.
    menu(QStringLiteral("Bardes"));
    EXPECT_EQ(é->cbo_ObjetSecondaire->Text(), QString());
    EXPECT_EQ(é->cbo_ObjetSecondaire->ListCount(), 5);
    EXPECT_EQ(image(é->img_Objet->Picture()), picture);
}

TEST_F(TestSecondaires, DeLaSellerieAuRecyclageLaLigne4ResteCachée)
{
    ouvrir();
    menu(QStringLiteral("Bardes"));
    choisir(é->cbo_ObjetSecondaire, QStringLiteral("Chanfrein d'acier"));
    // This object uses two materials, so row 3 starts hidden. Recycling has to bring row 3 back
    // for its own recipe while row 4 stays hidden and loses its text.
    ASSERT_FALSE(é->txt_Matériaux[2]->Visible());
    menu(QStringLiteral("Métallurgie"));
    EXPECT_FALSE(é->txt_Matériaux[3]->Visible());
    EXPECT_FALSE(é->txt_PrixMat[3]->Visible());
    EXPECT_TRUE(é->txt_Matériaux[2]->Visible());
    EXPECT_EQ(é->txt_Matériaux[3]->Text(), QString());
    EXPECT_FALSE(é->cmd_AjouterPanier->Visible());
    EXPECT_FALSE(é->shp_InfosVente->Visible());
}

TEST_F(TestSecondaires, LIcôneRevientQuandOnRechoisitLeMêmeObjet)
{
    ouvrir();
    menu(QStringLiteral("Maroquinerie"));
    choisir(é->cbo_ObjetSecondaire, QStringLiteral("Lanières de cuir"));
    const QImage icône = image(é->img_Icône->Picture());
    ASSERT_FALSE(icône.isNull());
    // The second click clears the icon together with the choice. Choosing the same name again must
    // therefore load it anew; skipping the work because the name has not changed would leave the
    // icon empty.
    menu(QStringLiteral("Maroquinerie"));
    EXPECT_TRUE(é->img_Icône->Picture().isNull());
    choisir(é->cbo_ObjetSecondaire, QStringLiteral("Lanières de cuir"));
    EXPECT_EQ(image(é->img_Icône->Picture()), icône);
}

// ----- Recycling -----

TEST_F(TestSecondaires, RecyclageAuDegré2)
{
    ouvrir();
    menu(QStringLiteral("Maroquinerie"));
    choisir(é->cbo_ObjetSecondaire, QStringLiteral("Lanières de cuir"));
    EXPECT_EQ(entréesListe(é->cbo_Degré),
              (QStringList{"en cuir brut", "en cuir tanné", "en cuir bouilli", "en cuir dur", "en cuir renforcé",
                           "en cuir clouté", "en cuir de wyverne", "en cuir de basilic", "en cuir de drake",
                           "en cuir de dragon"}));
    EXPECT_EQ(é->txt_PrixCoûtant->Text(), QStringLiteral("0"));  // nothing priced before the degree
    choisir(é->cbo_Degré, QStringLiteral("en cuir bouilli"));
    // Row 3 has no material (type 10): hidden and priced 0.
    EXPECT_EQ(lignes(3), (QStringList{"Cuir bouilli x 2 = 1,0268", "Fil de coton x 1 = 0,1027", "- = 0"}));
    EXPECT_EQ(é->txt_PrixCoûtant->Text(), QStringLiteral("1,1295"));
    EXPECT_EQ(é->txt_PrixRevente->Text(), QStringLiteral("1,52"));
    EXPECT_EQ(é->lbl_Niveau->Caption(), QStringLiteral("215"));
    // 215 against a crafter of level 550: the lowest badge.
    EXPECT_EQ(image(é->img_Niveau->Picture()), image(réglage<ImageList>(QStringLiteral("imglst_CouleurCraft"))->ListImages(1)));
    EXPECT_EQ(é->txt_Gain->Text(), QStringLiteral("1,52"));
    EXPECT_FALSE(é->img_Icône->Picture().isNull());

    // Another object: the degree list is emptied, the new quantities stand beside the former prices.
    choisir(é->cbo_ObjetSecondaire, QStringLiteral("Ceinturon de cuir"));
    EXPECT_EQ(é->cbo_Degré->ListCount(), 10);
    EXPECT_EQ(é->cbo_Degré->Text(), QString());
    EXPECT_EQ(lignes(3), (QStringList{"Cuir bouilli x 3 = 1,0268", "Fil de coton x 2 = 0,1027", " x 2 = 0"}));
    EXPECT_EQ(é->lbl_Niveau->Caption(), QStringLiteral("215"));
}

TEST_F(TestSecondaires, GainDuRecyclage)
{
    modifierAlbion(QStringLiteral("UPDATE Secondaire_Produits SET PrixReventeDegré2 = 12.5 WHERE Nom = 'Lanières de cuir'"));
    ouvrir();
    menu(QStringLiteral("Maroquinerie"));
    choisir(é->cbo_ObjetSecondaire, QStringLiteral("Lanières de cuir"));
    choisir(é->cbo_Degré, QStringLiteral("en cuir bouilli"));
    struct Cas {
        const char *nb, *coût, *gain;
    };
    const Cas cas[] = {
        {"3", "10", "27,5"},  {"2,5", "10", "21,25"}, {"3", "50", "-12,5"}, {"0,0001", "0", "0,0012"},
        {"abc", "10", ""},    {"3", "-", ""},         {"3", "1,2,3", ""},     {"3", "-10", ""},
        {"100000000000", "0", ""},
        {"9000000000", "0", ""},
    };
    for (const Cas& c : cas) {
        taper(é->txt_NbObjet, QString::fromUtf8(c.nb));
        taper(é->txt_CoûtSuppl, QString::fromUtf8(c.coût));
        EXPECT_EQ(é->txt_Gain->Text(), QString::fromUtf8(c.gain)) << c.nb << " / " << c.coût;
    }
    EXPECT_TRUE(dialogues->messages.isEmpty());
    // Emptied boxes take their neutral text back and the gain follows.
    taper(é->txt_CoûtSuppl, QStringLiteral("10"));
    taper(é->txt_NbObjet, QString());
    EXPECT_EQ(é->txt_NbObjet->Text(), QStringLiteral("1"));
    EXPECT_EQ(é->txt_Gain->Text(), QStringLiteral("2,5"));
    taper(é->txt_CoûtSuppl, QString());
    EXPECT_EQ(é->txt_CoûtSuppl->Text(), QStringLiteral("0"));
    EXPECT_EQ(é->txt_Gain->Text(), QStringLiteral("12,5"));
}

TEST_F(TestSecondaires, LePatronDeCouronneSuitLaCasseDuNom)
{
    // Copies an existing row under a new name, so both objects share recipe and prices and only
    // the spelling of the name can explain a different pattern.
    modifierAlbion(QStringLiteral("INSERT INTO Secondaire_Produits SELECT 99, 'Couronne de houx', Artisanat, Degré, Mat1, "
                                  "Mat2, Mat3, Qté1, Qté2, Qté3, Icône, NiveauCraft, PrixReventeDegré0, PrixReventeDegré1, "
                                  "PrixReventeDegré2, PrixReventeDegré3, PrixReventeDegré4, PrixReventeDegré5, "
                                  "PrixReventeDegré6, PrixReventeDegré7, PrixReventeDegré8, PrixReventeDegré9 "
                                  "FROM Secondaire_Produits WHERE Nom = 'Petite couronne tressée'"));
    ouvrir();
    menu(QStringLiteral("Tissage"));
    // The word is matched with its case: "couronne" in lower case selects the crown pattern, while
    // "Couronne" with a capital falls to the pointed hat.
    const std::pair<const char*, const char*> cas[] = {
        {"Petite couronne tressée", "Patron pour couronne tressée"},
        {"Couronne de houx", "Patron pour chapeau pointu"},
    };
    for (const auto& [objet, patron] : cas) {
        choisir(é->cbo_ObjetSecondaire, QString::fromUtf8(objet));
        choisir(é->cbo_Degré, QStringLiteral("en coton"));
        EXPECT_EQ(é->txt_Matériaux[1]->Text(), QString::fromUtf8(patron)) << objet;
        // The unit price keeps four decimals, "0,0050", whereas the line price drops its trailing
        // zeros, "0,005".
        EXPECT_EQ(é->txt_PrixMatUnitaire[1]->Text(), QStringLiteral("0,0050"));
        EXPECT_EQ(é->txt_PrixMat[1]->Text(), QStringLiteral("0,005"));
    }
}

TEST_F(TestSecondaires, UnDegréChoisiAprèsVoirLePanierRetrouveLaRecette)
{
    ouvrir();
    menu(QStringLiteral("Maroquinerie"));
    choisir(é->cbo_ObjetSecondaire, QStringLiteral("Lanières de cuir"));
    menu(QStringLiteral("OuvrirPanier"));
    prog->Panier().Hide();
    // The basket visit set the row quantities to 0, so the degree cannot rely on what is on
    // screen: the recipe has to be read again from the object still chosen, which brings back 2
    // and 1.
    choisir(é->cbo_Degré, QStringLiteral("en cuir bouilli"));
    EXPECT_TRUE(dialogues->messages.isEmpty()) << dialogues->messages.join(u'\n').toStdString();
    EXPECT_EQ(lignes(3), (QStringList{"Cuir bouilli x 2 = 1,0268", "Fil de coton x 1 = 0,1027", "- = 0"}));
    EXPECT_EQ(é->txt_PrixCoûtant->Text(), QStringLiteral("1,1295"));
}

// Letters typed over a chooser pick the entry they begin, as a click on it does; they never make a
// name of their own.
TEST_F(TestSecondaires, LesLettresTapéesChoisissentUneEntréeDeLaListe)
{
    ouvrir();
    menu(QStringLiteral("Maroquinerie"));
    choisir(é->cbo_ObjetSecondaire, QStringLiteral("Lanières de cuir"));
    choisir(é->cbo_Degré, QStringLiteral("en cuir dur"));
    taper(é->cbo_ObjetSecondaire->lineEdit(), QStringLiteral("Lanières de cuir neuves"));
    // The letters begin the object already chosen: it stays, with its degree.
    EXPECT_EQ(é->cbo_ObjetSecondaire->Text(), QStringLiteral("Lanières de cuir"));
    EXPECT_EQ(é->cbo_Degré->Text(), QStringLiteral("en cuir dur"));
    choisir(é->cbo_Degré, QStringLiteral("en cuir bouilli"));
    EXPECT_TRUE(dialogues->messages.isEmpty()) << dialogues->messages.join(u'\n').toStdString();
    EXPECT_EQ(chiffresRecyclage(), (QStringList{"Cuir bouilli x 2 = 1,0268", "Fil de coton x 1 = 0,1027", "- = 0",
                                                "1,1295", "1,52", "1,52", "215"}));

    // Letters that begin another degree choose it and its figures.
    taper(é->cbo_Degré->lineEdit(), QStringLiteral("en cuir r"));
    EXPECT_EQ(é->cbo_Degré->Text(), QStringLiteral("en cuir renforcé"));
    const QStringList tapé = chiffresRecyclage();
    choisir(é->cbo_Degré, QStringLiteral("en cuir dur"));
    choisir(é->cbo_Degré, QStringLiteral("en cuir renforcé"));
    EXPECT_EQ(tapé, chiffresRecyclage());

    // Another object: its degree list, as when it is clicked.
    pause();
    taper(é->cbo_ObjetSecondaire->lineEdit(), QStringLiteral("Cei"));
    EXPECT_EQ(é->cbo_ObjetSecondaire->Text(), QStringLiteral("Ceinturon de cuir"));
    EXPECT_EQ(é->cbo_Degré->ListCount(), 10);
    EXPECT_EQ(é->cbo_Degré->Text(), QString());
    EXPECT_TRUE(dialogues->messages.isEmpty()) << dialogues->messages.join(u'\n').toStdString();
}

// After a change of realm the lists still offer the former realm's objects: one that the new
// realm lacks is named, and nothing of it is written.
TEST_F(TestSecondaires, UnObjetAbsentDuNouveauRoyaumeEstNommé)
{
    exécuterSql(base(QStringLiteral("Artisanat_Hibernia.mdb")),
                QStringLiteral("UPDATE Secondaire_Produits SET Nom = 'Lanières de peau' WHERE Nom = 'Lanières de cuir'"));
    exécuterSql(base(QStringLiteral("Artisanat_Hibernia.mdb")),
                QStringLiteral("UPDATE Sellerie_ListeObjets SET Nom = 'Barde d''airain' WHERE Nom = 'Barde de bronze'"));
    ouvrir();
    const QString absent = QStringLiteral("est absent de la base Artisanat_Hibernia.mdb");

    menu(QStringLiteral("Maroquinerie"));
    choisir(é->cbo_ObjetSecondaire, QStringLiteral("Ceinturon de cuir"));
    rouvrirEn(QStringLiteral("Hibernia"));
    choisir(é->cbo_ObjetSecondaire, QStringLiteral("Lanières de cuir"));
    ASSERT_EQ(dialogues->messages.size(), 1);
    EXPECT_TRUE(dernierMessage().contains(QStringLiteral("« Lanières de cuir » ") + absent));
    EXPECT_EQ(é->cbo_Degré->ListCount(), 0);
    // The rows keep the former object's recipe: none of the absent object's is written.
    EXPECT_EQ(lignes(3), (QStringList{" x 3 = 0", " x 2 = 0", " x 2 = 0"}));

    rouvrirEn(QStringLiteral("Albion"));
    menu(QStringLiteral("Bardes"));
    rouvrirEn(QStringLiteral("Hibernia"));
    choisir(é->cbo_ObjetSecondaire, QStringLiteral("Barde de bronze"));
    ASSERT_EQ(dialogues->messages.size(), 1);
    EXPECT_TRUE(dernierMessage().contains(QStringLiteral("« Barde de bronze » ") + absent));
    EXPECT_EQ(é->txt_SelleriePrixVente->Text(), QStringLiteral("0"));
    EXPECT_EQ(é->lbl_Niveau->Caption(), QString());
    cliquer(é->cmd_AjouterPanier);
    EXPECT_EQ(dernierMessage(), QStringLiteral("Aucun objet sélectionné."));
    EXPECT_TRUE(panier().isEmpty()) << panier().join(u'\n').toStdString();
}

// ----- Saddlery -----

TEST_F(TestSecondaires, PrixDeSellerieAvecLaMargeDeLArtisanat)
{
    // Chanfrein d'acier: rows 1 and 2 at 1 and 0,5 a unit; rows 3 and 4 "(aucun)".
    modifierAlbion(QStringLiteral("UPDATE Matériaux_Classique SET Prix = 1 WHERE Num = 4"));
    modifierAlbion(QStringLiteral("UPDATE Matériaux_Classique SET Prix = 0.5 WHERE Num = 54"));
    struct Cas {
        int qté1;
        const char *nb, *marge, *coûtant, *total, *vente;
    };
    const Cas cas[] = {
        {8, "3", "20", "10", "30", "36"},
        {16, "1", "20", "18", "18", "21,6"},
        {8, "3", "0", "10", "30", "30"},
        // A count is a whole number of at least 1: anything else prices nothing.
        {8, "2,5", "20", "10", "", ""},
        {8, "-5", "20", "10", "", ""},
        {8, "0", "20", "10", "", ""},
        {8, "-0", "20", "10", "", ""},
        {8, "0,00001", "20", "10", "", ""},
        {8, "abc", "20", "10", "", ""},
        {8, "40000", "20", "10", "", ""},
        {8, "3", "vingt", "10", "30", ""},
    };
    ouvrir();
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.nb) + " / " + c.marge);
        modifierAlbion(QStringLiteral("UPDATE Sellerie_ListeObjets SET Qté1 = %1 WHERE Nom = 'Chanfrein d''acier'").arg(c.qté1));
        réglage<TextBox>(QStringLiteral("txt_MargeMétallurgie"))->setText(QString::fromUtf8(c.marge));
        menu(QStringLiteral("Bardes"));
        choisir(é->cbo_ObjetSecondaire, QStringLiteral("Chanfrein d'acier"));
        EXPECT_EQ(lignes(4), (QStringList{QStringLiteral("Barre d'acier x %1 = %1").arg(c.qté1), "Rivets d'acier x 4 = 2",
                                          "- = 0", "- = 0"}));
        taper(é->txt_SellerieNbObjets, QString::fromUtf8(c.nb));
        EXPECT_EQ(é->txt_PrixCoûtant->Text(), QString::fromUtf8(c.coûtant));
        EXPECT_EQ(é->txt_SelleriePrixCoûtant->Text(), QString::fromUtf8(c.total));
        EXPECT_EQ(é->txt_SelleriePrixVente->Text(), QString::fromUtf8(c.vente));
        EXPECT_EQ(é->txt_PrixRevente->Text(), QStringLiteral("7"));
        EXPECT_EQ(é->lbl_Niveau->Caption(), QStringLiteral("320"));
        EXPECT_TRUE(dialogues->messages.isEmpty());
    }
}

// Goes from four materials to three and back, to show that the rows are shown and hidden anew for
// each object and that a row coming back has its price again.
TEST_F(TestSecondaires, LesLignes3Et4SuiventLeursNoms)
{
    ouvrir();
    menu(QStringLiteral("Bardes"));
    choisir(é->cbo_ObjetSecondaire, QStringLiteral("Barde de fer lourde"));
    EXPECT_EQ(lignes(4), (QStringList{"Barre de fer x 30 = 12,321", "Rivets de fer x 12 = 0,822",
                                      "Cuir bouilli x 6 = 3,0804", "Fil de coton x 4 = 0,4108"}));
    // 12,321 + 0,822 + 3,0804 + 0,4108 = 16,6342, the four lines above.
    EXPECT_EQ(é->txt_PrixCoûtant->Text(), QStringLiteral("16,6342"));
    choisir(é->cbo_ObjetSecondaire, QStringLiteral("Chanfrein de mithril"));
    EXPECT_EQ(lignes(4), (QStringList{"Barre de mithril x 8 = 38,48", "Rivets de mithril x 4 = 3,2072",
                                      "Cuir de wyverne x 2 = 12,02", "- = 0"}));
    choisir(é->cbo_ObjetSecondaire, QStringLiteral("Barde de fer lourde"));
    EXPECT_TRUE(é->txt_Matériaux[3]->Visible());
    EXPECT_EQ(é->txt_PrixMat[3]->Text(), QStringLiteral("0,4108"));
    // A picture missing from the data shows the placeholder.
    choisir(é->cbo_ObjetSecondaire, QStringLiteral("Chanfrein de mithril"));
    EXPECT_EQ(é->txt_Image->Text(), QString());
    EXPECT_FALSE(é->img_Objet->Picture().isNull());
}

TEST_F(TestSecondaires, LeCompteRevientÀ1)
{
    ouvrir();
    menu(QStringLiteral("Sacoches"));
    choisir(é->cbo_ObjetSecondaire, QStringLiteral("Fontes de cuir"));
    const QString un = é->txt_SelleriePrixCoûtant->Text();
    taper(é->txt_SellerieNbObjets, QStringLiteral("5"));
    // Makes sure the count of 5 changed the total; without this the return to the price for one
    // would prove nothing.
    ASSERT_NE(é->txt_SelleriePrixCoûtant->Text(), un);
    taper(é->txt_SellerieNbObjets, QString());
    EXPECT_EQ(é->txt_SellerieNbObjets->Text(), QStringLiteral("1"));
    EXPECT_EQ(é->txt_SelleriePrixCoûtant->Text(), un);
    taper(é->txt_SellerieNbObjets, QStringLiteral("5"));
    choisir(é->cbo_ObjetSecondaire, QStringLiteral("Sacoche de selle"));
    EXPECT_EQ(é->txt_SellerieNbObjets->Text(), QStringLiteral("1"));
}

TEST_F(TestSecondaires, LeTriTrouveLeMotPartoutQuelleQueSoitLaCasse)
{
    modifierAlbion(QStringLiteral("INSERT INTO Sellerie_ProduitsDétaillés (Nom, Artisanat) VALUES ('étrier', 9), ('%', 9)"));
    modifierAlbion(QStringLiteral("INSERT INTO Sellerie_ListeObjets (Nom, Artisanat, PrixRevente, NiveauCraft, Mat1, Mat2, "
                                  "Mat3, Mat4, Qté1, Qté2, Qté3, Qté4) VALUES ('ÉTRIERS d''acier', 9, 3, 300, 4, 54, 61, "
                                  "61, 2, 2, 0, 0), ('Étrivières de cuir', 9, 1, 100, 4, 54, 61, 61, 1, 1, 0, 0)"));
    ouvrir();
    menu(QStringLiteral("Bardes"));
    const std::pair<const char*, QStringList> cas[] = {
        {"barde", {"Barde de bronze", "Barde de fer lourde", "Demi-barde de mailles"}},
        {"étrier", {"ÉTRIERS d'acier"}},
        {"%", {}},
        {"chanfrein", {"Chanfrein d'acier", "Chanfrein de mithril"}},
    };
    for (const auto& [mot, objets] : cas) {
        choisir(é->cbo_ObjetSecondaire, QStringLiteral("Barde de bronze"));
        choisir(é->cbo_Degré, QString::fromUtf8(mot));
        EXPECT_EQ(entréesListe(é->cbo_ObjetSecondaire), objets) << mot;
        // The figures stay; the chooser's text is empty until an object is chosen.
        EXPECT_EQ(é->cbo_ObjetSecondaire->Text(), QString());
        EXPECT_EQ(é->lbl_Niveau->Caption(), QStringLiteral("120"));
        cliquer(é->cmd_AjouterPanier);
        EXPECT_EQ(dernierMessage(), QStringLiteral("Aucun objet sélectionné."));
        menu(QStringLiteral("Bardes"));
    }
    EXPECT_TRUE(panier().isEmpty()) << panier().join(u'\n').toStdString();
}

// ----- The basket line -----

TEST_F(TestSecondaires, LaLignePorteLeCompteUtiliséLeRoyaumeEtLAcheteur)
{
    // Hibernia's barde takes more iron than Albion's.
    exécuterSql(base(QStringLiteral("Artisanat_Hibernia.mdb")),
                QStringLiteral("UPDATE Sellerie_ListeObjets SET Qté1 = 40 WHERE Nom = 'Barde de fer lourde'"));
    ouvrir();
    menu(QStringLiteral("Bardes"));
    choisir(é->cbo_ObjetSecondaire, QStringLiteral("Barde de fer lourde"));
    // A count that is not a whole number prices nothing, and the basket names the box.
    taper(é->txt_SellerieNbObjets, QStringLiteral("2,5"));
    EXPECT_EQ(é->txt_SelleriePrixCoûtant->Text(), QString());
    cliquer(é->cmd_AjouterPanier);
    EXPECT_EQ(dialogues->messages,
              QStringList{QStringLiteral("Le nombre d'objets « 2,5 » n'est pas un nombre entier d'au moins 1 : "
                                         "la ligne n'est pas ajoutée au panier.")});
    dialogues->messages.clear();
    taper(é->txt_SellerieNbObjets, QStringLiteral("2"));
    EXPECT_EQ(é->txt_SelleriePrixCoûtant->Text(), QStringLiteral("33,2684"));

    // The realm changes on the home screen while the object stays chosen: Albion's recipe is not
    // added under Hibernia.
    cliquer(é->cmd_Retour);
    cliquer(prog->Accueil().img_Hibernia);
    cliquer(prog->Accueil().cmd_ArtisanatsSecondaires);
    EXPECT_EQ(é->cbo_ObjetSecondaire->Text(), QStringLiteral("Barde de fer lourde"));
    cliquer(é->cmd_AjouterPanier);
    EXPECT_EQ(dialogues->messages,
              QStringList{QStringLiteral("La recette affichée a été choisie pour Albion et le royaume choisi est "
                                         "Hibernia : la ligne n'est pas ajoutée au panier.")});
    dialogues->messages.clear();
    EXPECT_TRUE(panier().isEmpty()) << panier().join(u'\n').toStdString();

    // Chosen again in Hibernia, the object goes with Hibernia's figures and margin (15).
    menu(QStringLiteral("Bardes"));
    choisir(é->cbo_ObjetSecondaire, QStringLiteral("Barde de fer lourde"));
    taper(é->txt_SellerieNbObjets, QStringLiteral("2"));
    EXPECT_EQ(é->txt_SelleriePrixCoûtant->Text(), QStringLiteral("41,4824"));
    cliquer(é->cmd_AjouterPanier);
    EXPECT_TRUE(dialogues->messages.isEmpty()) << dialogues->messages.join(u'\n').toStdString();
    EXPECT_EQ(panier(),
              QStringList{QStringLiteral("Barde de fer lourde|2|41,4824|47,7048|Hibernia|Nouvelle commande")});
    // The basket screen is neither shown nor refreshed.
    EXPECT_FALSE(prog->Panier().Visible());
}

TEST_F(TestSecondaires, AucuneLigneSansChiffresNiSousUnNomInconnu)
{
    ouvrir();
    // Settings boxes that hold no number: no sale price, no badge, no line; the refusal names the
    // margin.
    réglage<TextBox>(QStringLiteral("txt_MargeMétallurgie"))->setText(QStringLiteral("x"));
    réglage<TextBox>(QStringLiteral("txt_NiveauMétallurgie"))->setText(QStringLiteral("y"));
    menu(QStringLiteral("Bardes"));
    choisir(é->cbo_ObjetSecondaire, QStringLiteral("Barde de bronze"));
    ASSERT_EQ(é->txt_SelleriePrixVente->Text(), QString());
    EXPECT_EQ(é->txt_SelleriePrixCoûtant->Text(), QStringLiteral("5,846"));
    EXPECT_EQ(é->lbl_Niveau->Caption(), QStringLiteral("120"));
    EXPECT_TRUE(é->img_Niveau->Picture().isNull());
    cliquer(é->cmd_AjouterPanier);
    ASSERT_EQ(dialogues->messages.size(), 1);
    EXPECT_EQ(dernierMessage(),
              QStringLiteral("Le réglage « Marge (Métallurgie) » de l'écran des réglages « x » n'est pas un nombre "
                             "entier : la ligne n'est pas ajoutée au panier."));

    réglage<TextBox>(QStringLiteral("txt_MargeMétallurgie"))->setText(QStringLiteral("20"));
    menu(QStringLiteral("Bardes"));
    choisir(é->cbo_ObjetSecondaire, QStringLiteral("Barde de bronze"));
    taper(é->txt_SellerieNbObjets, QStringLiteral("99999"));
    ASSERT_EQ(é->txt_SelleriePrixCoûtant->Text(), QString());
    cliquer(é->cmd_AjouterPanier);
    ASSERT_EQ(dialogues->messages.size(), 1);
    const QString refus = dernierMessage();
    EXPECT_TRUE(refus.contains(QStringLiteral("« 99999 »"))) << refus.toStdString();
    EXPECT_TRUE(refus.contains(QStringLiteral("n'est pas ajoutée"))) << refus.toStdString();

    // Letters typed over the object chooser pick the entry they begin, never a name of their own:
    // "Barde d'or" keeps the chosen "Barde de bronze", "Barde de f" loads "Barde de fer lourde".
    taper(é->txt_SellerieNbObjets, QStringLiteral("1"));
    taper(é->cbo_ObjetSecondaire->lineEdit(), QStringLiteral("Barde d'or"));
    EXPECT_EQ(é->cbo_ObjetSecondaire->Text(), QStringLiteral("Barde de bronze"));
    cliquer(é->cmd_AjouterPanier);
    pause();
    taper(é->cbo_ObjetSecondaire->lineEdit(), QStringLiteral("Barde de f"));
    EXPECT_EQ(é->cbo_ObjetSecondaire->Text(), QStringLiteral("Barde de fer lourde"));
    EXPECT_EQ(é->txt_PrixCoûtant->Text(), QStringLiteral("16,6342"));
    cliquer(é->cmd_AjouterPanier);
    EXPECT_TRUE(dialogues->messages.isEmpty()) << dialogues->messages.join(u'\n').toStdString();
    EXPECT_EQ(panier(),
              (QStringList{QStringLiteral("Barde de bronze|1|5,846|7,0152|Albion|Nouvelle commande"),
                           QStringLiteral("Barde de fer lourde|1|16,6342|19,961|Albion|Nouvelle commande")}));
}

// Every object of the sample data, in each realm: every recycled object at every degree has its
// figures, every saddlery object its prices and its basket line.
TEST_F(TestSecondaires, ChaqueObjetDeChaqueRoyaumeSeCalcule)
{
    ouvrir();
    int lignesAttendues = 0;
    for (Image* royaume : {prog->Accueil().img_Albion, prog->Accueil().img_Hibernia, prog->Accueil().img_Midgard}) {
        cliquer(é->cmd_Retour);
        cliquer(royaume);
        cliquer(prog->Accueil().cmd_ArtisanatsSecondaires);
        const QString nomRoyaume = variables().RoyaumeActif;
        for (const char* article : {"Maroquinerie", "Menuiserie", "Métallurgie", "Tissage"}) {
            menu(QString::fromUtf8(article));
            ASSERT_GT(é->cbo_ObjetSecondaire->ListCount(), 0) << article;
            for (const QString& objet : entréesListe(é->cbo_ObjetSecondaire)) {
                choisir(é->cbo_ObjetSecondaire, objet);
                ASSERT_EQ(é->cbo_Degré->ListCount(), 10) << objet.toStdString();
                for (const QString& degré : entréesListe(é->cbo_Degré)) {
                    choisir(é->cbo_Degré, degré);
                    const std::string où = (nomRoyaume + u' ' + objet + u' ' + degré).toStdString();
                    EXPECT_NE(é->txt_PrixCoûtant->Text(), QStringLiteral("0")) << où;
                    EXPECT_FALSE(é->txt_Gain->Text().isEmpty()) << où;
                    EXPECT_FALSE(é->img_Niveau->Picture().isNull()) << où;
                }
            }
        }
        for (const char* article : {"Bardes", "Carapaçons", "Sacoches"}) {
            menu(QString::fromUtf8(article));
            ASSERT_GT(é->cbo_ObjetSecondaire->ListCount(), 0) << article;
            for (const QString& objet : entréesListe(é->cbo_ObjetSecondaire)) {
                choisir(é->cbo_ObjetSecondaire, objet);
                EXPECT_NE(é->txt_SelleriePrixVente->Text(), QStringLiteral("0")) << objet.toStdString();
                cliquer(é->cmd_AjouterPanier);
                ++lignesAttendues;
            }
        }
        EXPECT_TRUE(dialogues->messages.isEmpty()) << dialogues->messages.join(u'\n').toStdString();
    }
    EXPECT_EQ(panier().size(), lignesAttendues);
}
