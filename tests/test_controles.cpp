// The rules of the controls that the screens rely on: change handlers on a different text,
// click handlers on a changed selection, and activation decided by the program.
#include "outils.h"

#include <QApplication>

namespace {

class ÉcranEssai : public Form {
public:
    explicit ÉcranEssai(const QString& nom) : Form(nom) {}
    void Form_Load() override { ++chargements; }
    void Form_Activate() override
    {
        if (journal)
            journal->push_back(Name());
    }
    int chargements = 0;
    QStringList* journal = nullptr;
};

}  // namespace

class Contrôles : public ::testing::Test {
protected:
    Fenêtres fenêtres;
    ÉcranEssai écran{QStringLiteral("frm_Essai")};
};

TEST_F(Contrôles, ZoneDeTexteNeDéclencheQuePourUnTexteDifférent)
{
    auto* boîte = new TextBox(&écran, QStringLiteral("txt_Essai"), 0, 0, 600, 285);
    QStringList vus;
    boîte->Change = [&] { vus << boîte->Text(); };
    boîte->setText(QStringLiteral("a"));
    boîte->setText(QStringLiteral("a"));
    boîte->setText(QString());
    EXPECT_EQ(vus, (QStringList{QStringLiteral("a"), QString()}));

    // A handler may write its own box again: the nested change runs inside the first.
    vus.clear();
    boîte->Change = [&] {
        vus << boîte->Text();
        if (boîte->Text().isEmpty())
            boîte->setText(QStringLiteral("0"));
    };
    boîte->setText(QStringLiteral("5"));
    boîte->setText(QString());
    EXPECT_EQ(vus, (QStringList{QStringLiteral("5"), QString(), QStringLiteral("0")}));
    EXPECT_EQ(boîte->Text(), QStringLiteral("0"));

    // Typing runs the handler for each change of the text.
    vus.clear();
    boîte->Change = [&] { vus << boîte->Text(); };
    boîte->saisie()->setCursorPosition(1);
    QTest::keyClicks(boîte, QStringLiteral("12"));
    EXPECT_EQ(vus, (QStringList{QStringLiteral("01"), QStringLiteral("012")}));
}

TEST_F(Contrôles, ListeDéroulanteTriéeEtClicSurChangementDeSélection)
{
    auto* liste = new ComboBox(&écran, QStringLiteral("cbo_Essai"), 0, 0, 1500, true);
    int clics = 0;
    liste->Click = [&] { ++clics; };
    for (const char* e : {"Zoé", "éric", "Alain", "bernard", "Émile"})
        liste->AddItem(QString::fromUtf8(e));
    EXPECT_EQ(clics, 0);
    QStringList ordre;
    for (int i = 0; i < liste->ListCount(); ++i)
        ordre << liste->List(i);
    EXPECT_EQ(ordre, (QStringList{"Alain", "bernard", "Émile", "éric", "Zoé"}));

    liste->setText(QStringLiteral("tapé"));
    EXPECT_EQ(clics, 0);
    EXPECT_EQ(liste->Text(), QStringLiteral("tapé"));
    EXPECT_EQ(liste->ListIndex(), -1);

    liste->setListIndex(1);
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(liste->Text(), QStringLiteral("bernard"));
    liste->setListIndex(1);
    EXPECT_EQ(clics, 1);

    // The person's pick runs the handler only for another entry.
    QComboBox* déroulante = liste->saisie();
    déroulante->setCurrentIndex(1);
    emit déroulante->activated(1);
    EXPECT_EQ(clics, 1);
    déroulante->setCurrentIndex(4);
    emit déroulante->activated(4);
    EXPECT_EQ(clics, 2);
    EXPECT_EQ(liste->Text(), QStringLiteral("Zoé"));

    // Adding before the selection keeps the same entry selected.
    liste->AddItem(QStringLiteral("Aaron"));
    EXPECT_EQ(liste->ListIndex(), 5);
    EXPECT_EQ(liste->Text(), QStringLiteral("Zoé"));

    liste->Clear();
    EXPECT_EQ(clics, 2);
    EXPECT_EQ(liste->Text(), QString());
    EXPECT_EQ(liste->ListIndex(), -1);
    EXPECT_EQ(liste->ListCount(), 0);
}

// Entries added many at once stand where adding them one by one puts them: equal names (letter
// case aside) in the order of adding, after those already there; the selection stays on its entry.
TEST_F(Contrôles, ListeDéroulanteTriéeRemplieDUnCoup)
{
    const QStringList déjà = {"Marc", "Zoé", "Nouvelle commande"};
    const QStringList ajout = {"marc", "Élise", "MARC", "zoé", "anaïs", "Nouvelle commande", "eloi", "Émile"};
    auto* uneÀUne = new ComboBox(&écran, QStringLiteral("cbo_UneÀUne"), 0, 0, 1500, true);
    auto* dUnCoup = new ComboBox(&écran, QStringLiteral("cbo_DUnCoup"), 0, 0, 1500, true);
    for (ComboBox* c : {uneÀUne, dUnCoup}) {
        for (const QString& e : déjà)
            c->AddItem(e);
        c->setListIndex(2);  // Zoé
    }
    for (const QString& e : ajout)
        uneÀUne->AddItem(e);
    dUnCoup->AddItems(ajout);
    QStringList attendu, obtenu;
    for (int i = 0; i < uneÀUne->ListCount(); ++i)
        attendu << uneÀUne->List(i);
    for (int i = 0; i < dUnCoup->ListCount(); ++i)
        obtenu << dUnCoup->List(i);
    EXPECT_EQ(obtenu, attendu);
    EXPECT_EQ(attendu, (QStringList{"anaïs", "Élise", "eloi", "Émile", "Marc", "marc", "MARC", "Nouvelle commande",
                                    "Nouvelle commande", "Zoé", "zoé"}));
    EXPECT_EQ(dUnCoup->ListIndex(), 9);
    EXPECT_EQ(dUnCoup->Text(), "Zoé");
}

TEST_F(Contrôles, ListeSimpleGardeLOrdreDAjout)
{
    auto* liste = new ListBox(&écran, QStringLiteral("lst_Essai"), 0, 0, 1500, 1500);
    écran.Show();
    int clics = 0;
    liste->Click = [&] { ++clics; };
    for (const char* e : {"c", "a", "b"})
        liste->AddItem(QString::fromUtf8(e));
    EXPECT_EQ(liste->List(0), QStringLiteral("c"));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->rectangleLigne(2).center());
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(liste->ListIndex(), 2);
    EXPECT_EQ(liste->Text(), QStringLiteral("b"));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->rectangleLigne(2).center());
    EXPECT_EQ(clics, 1);
    liste->setListIndex(0);
    EXPECT_EQ(clics, 2);
    liste->Clear();
    EXPECT_EQ(liste->ListIndex(), -1);
    EXPECT_EQ(clics, 2);
}

TEST_F(Contrôles, PositionsEnTwipsEtVisibilitéPropre)
{
    auto* bouton = new CommandButton(&écran, QStringLiteral("cmd_Essai"), 120, 1680, 3255, 615);
    EXPECT_EQ(bouton->geometry(), QRect(8, 112, 217, 41));
    bouton->setLeft(1234);
    EXPECT_EQ(bouton->Left(), 1234);
    // A control of a hidden screen is still Visible until it is hidden itself.
    EXPECT_FALSE(écran.isVisible());
    EXPECT_TRUE(bouton->Visible());
    bouton->setVisible(false);
    EXPECT_FALSE(bouton->Visible());
    EXPECT_EQ(écran.contrôle(QStringLiteral("cmd_Essai")), bouton);
    auto* ligne = new Line(&écran, QStringLiteral("Line1"), 100, 300, 200, 400);
    EXPECT_EQ(ligne->X1(), 100);
    EXPECT_EQ(ligne->Y2(), 400);
    ASSERT_EQ(écran.Controls().size(), 2u);
    EXPECT_EQ(écran.Controls()[1]->Name(), QStringLiteral("Line1"));
    EXPECT_EQ(couleurDepuisNuméro(255), QColor(255, 0, 0));
    EXPECT_EQ(numéroDeCouleur(QColor(192, 192, 192)), 12632256);
}

TEST_F(Contrôles, ActivationDécidéeParLeProgramme)
{
    QStringList journal;
    ÉcranEssai accueil(QStringLiteral("frm_A")), réglages(QStringLiteral("frm_B")), panier(QStringLiteral("frm_C"));
    for (ÉcranEssai* e : {&accueil, &réglages, &panier})
        e->journal = &journal;
    accueil.Show();
    réglages.Show();
    panier.Show();
    EXPECT_EQ(journal, (QStringList{"frm_A", "frm_B", "frm_C"}));
    EXPECT_EQ(accueil.chargements, 1);

    // Hiding the active screen gives activity back to the one before it.
    panier.Hide();
    EXPECT_EQ(journal.last(), QStringLiteral("frm_B"));
    EXPECT_TRUE(réglages.estActive());
    // Showing the active screen again changes nothing.
    réglages.Show();
    EXPECT_EQ(journal.size(), 4);
    // A screen hidden meanwhile is skipped.
    panier.Show();
    réglages.Hide();
    panier.Hide();
    EXPECT_EQ(journal.last(), QStringLiteral("frm_A"));

    // A click into another shown screen makes it the active one.
    réglages.Show();
    auto* bouton = new CommandButton(&accueil, QStringLiteral("cmd_X"), 0, 0, 600, 300);
    bouton->show();
    int clics = 0;
    bouton->Click = [&] { ++clics; };
    QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_TRUE(accueil.estActive());
    EXPECT_EQ(journal.last(), QStringLiteral("frm_A"));
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(fenêtres.chargées().size(), 3u);
}

TEST_F(Contrôles, UnÉchecArrêteLActionEtLeDitEnFrançais)
{
    DialoguesScriptés dialogues;
    Dialogues::définir(&dialogues);
    auto* boîte = new TextBox(&écran, QStringLiteral("txt_Essai"), 0, 0, 600, 285);
    QStringList étapes;
    boîte->Change = [&] {
        étapes << QStringLiteral("avant");
        throw db::Erreur(QStringLiteral("La table X est absente de la base Y."));
    };
    auto* bouton = new CommandButton(&écran, QStringLiteral("cmd_Essai"), 0, 0, 600, 300);
    bouton->Click = [&] {
        boîte->setText(QStringLiteral("1"));
        étapes << QStringLiteral("après");
    };
    écran.Show();
    QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_EQ(étapes, QStringList{QStringLiteral("avant")});
    EXPECT_EQ(dialogues.messages, QStringList{QStringLiteral("La table X est absente de la base Y.")});
    Dialogues::définir(nullptr);
}
