// The rules of the controls that the screens rely on: change handlers on a different text,
// click handlers on a changed selection, and activation decided by the program.
#include "outils.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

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

// A chooser without free text: letters typed pick the next entry they begin, the same letter
// again steps on, a letter that begins nothing starts the search over, and the text part never
// holds anything but an entry; a free chooser keeps what is typed.
TEST_F(Contrôles, ListeDéroulanteSansSaisieLibre)
{
    écran.Show();
    auto* choix = new ComboBox(&écran, QStringLiteral("cbo_Choix"), 0, 0, 1500, false);
    for (const char* e : {"Épée longue", "Épée courte", "Hallebarde", "Hache"})
        choix->AddItem(QString::fromUtf8(e));
    choix->setSaisieLibre(false);
    QStringList clics;
    choix->Click = [&] { clics << choix->Text(); };
    QLineEdit* champ = choix->lineEdit();
    const auto frappe = [&](const QString& t) {
        for (const QChar c : t)
            QTest::sendKeyEvent(QTest::Click, champ, Qt::Key_unknown, QString(c), Qt::NoModifier);
    };
    frappe(QStringLiteral("hal"));
    EXPECT_EQ(choix->Text(), QStringLiteral("Hallebarde"));
    EXPECT_EQ(champ->text(), QStringLiteral("Hallebarde"));
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    frappe(QStringLiteral("é"));
    frappe(QStringLiteral("é"));
    EXPECT_EQ(choix->Text(), QStringLiteral("Épée courte"));
    frappe(QStringLiteral("xh"));
    EXPECT_EQ(choix->Text(), QStringLiteral("Hallebarde"));
    EXPECT_EQ(clics, (QStringList{"Hallebarde", "Épée longue", "Épée courte", "Hallebarde"}));
    QTest::keyClick(champ, Qt::Key_Backspace);
    QTest::keyClick(champ, Qt::Key_Delete);
    EXPECT_EQ(champ->text(), QStringLiteral("Hallebarde"));
    EXPECT_EQ(choix->ListIndex(), 2);

    auto* libre = new ComboBox(&écran, QStringLiteral("cbo_Libre"), 0, 400, 1500, false);
    libre->AddItem(QStringLiteral("Nouvelle commande"));
    QTest::keyClicks(libre->lineEdit(), QStringLiteral("Zo"));
    EXPECT_EQ(libre->Text(), QStringLiteral("Zo"));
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

// Pictures read ahead on another thread, for the screen about to be shown, are the pictures of
// their files; a picture given after the reading ahead replaces the one read.
TEST_F(Contrôles, UneImageLueDAvanceEstCelleDeSonFichier)
{
    QTemporaryDir dir;
    const auto écrire = [&](const char* nom, QColor couleur, const char* format) {
        QImage i(64, 48, QImage::Format_RGB32);
        i.fill(couleur);
        const QString chemin = dir.filePath(QString::fromUtf8(nom));
        EXPECT_TRUE(i.save(chemin, format));
        return chemin;
    };
    const QString rouge = écrire("Fond.jpg", Qt::red, "JPEG"), bleu = écrire("Bouton.gif", Qt::blue, "PNG");
    const QString illisible = dir.filePath(QStringLiteral("Vide.jpg"));
    QFile(illisible).open(QIODevice::WriteOnly);
    auto* bouton = new CommandButton(&écran, QStringLiteral("cmd_Essai"), 0, 0, 600, 300);
    const auto lu = [](const QString& chemin) { return LoadPicture(chemin).toImage(); };

    ASSERT_TRUE(écran.setPictureFichier(rouge));
    ASSERT_TRUE(bouton->setPictureFichier(bleu));
    écran.lireImagesDAvance();
    EXPECT_EQ(écran.Picture().toImage(), lu(rouge));
    EXPECT_EQ(bouton->Picture().toImage(), lu(bleu));

    // Another file, or a picture, given after the reading ahead is what shows.
    ASSERT_TRUE(écran.setPictureFichier(rouge));
    ASSERT_TRUE(bouton->setPictureFichier(bleu));
    écran.lireImagesDAvance();
    ASSERT_TRUE(écran.setPictureFichier(bleu));
    const QPixmap donnée = LoadPicture(rouge);
    bouton->setPicture(donnée);
    EXPECT_EQ(écran.Picture().toImage(), lu(bleu));
    EXPECT_EQ(bouton->Picture().toImage(), donnée.toImage());

    // A file that holds no picture gives an empty one, read ahead or not.
    ASSERT_TRUE(écran.setPictureFichier(illisible));
    écran.lireImagesDAvance();
    EXPECT_TRUE(écran.Picture().isNull());
}

// A screen not yet shown makes its controls' Qt fields and measures its captions only when they
// are needed. Whatever is done to it before, it then reads and shows as a screen shown all along.
class ContrôlesDifférés : public ::testing::Test {
protected:
    ContrôlesDifférés() { montré.Show(); }
    Fenêtres fenêtres;
    ÉcranEssai caché{QStringLiteral("frm_Caché")};
    ÉcranEssai montré{QStringLiteral("frm_Montré")};
};

TEST_F(ContrôlesDifférés, UneÉtiquetteMesuréePlusTardAMêmeTaille)
{
    // Each step is done to a label of each screen; the sizes read must agree after every one.
    const std::vector<std::function<void(Label*)>> étapes = {
        [](Label* l) { l->setFontSize(14); },
        [](Label* l) { l->setFontSize(8.25); },  // the height stays the tallest font's
        [](Label* l) { l->setCaption(QStringLiteral("Prix de revente à un PNJ :")); },
        [](Label* l) { l->setFontSize(12); },
        [](Label* l) { l->setHeight(150); },  // a height set replaces what the fonts before made
        [](Label* l) { l->setFontSize(9); },
        [](Label* l) { l->setWidth(30); },  // a label sized by its caption keeps its caption's width
    };
    auto* différée = new Label(&caché, QStringLiteral("lbl_Essai"), QStringLiteral("Niveau :"), 120, 120);
    auto* directe = new Label(&montré, QStringLiteral("lbl_Essai"), QStringLiteral("Niveau :"), 120, 120);
    for (size_t k = 0; k < étapes.size(); ++k) {
        étapes[k](différée);
        étapes[k](directe);
        if (k % 2 == 1)  // read only now and then: unread steps add up as if each had been measured
            continue;
        EXPECT_EQ(différée->Width(), directe->Width()) << "étape " << k;
        EXPECT_EQ(différée->Height(), directe->Height()) << "étape " << k;
    }
    EXPECT_GT(différée->Height(), 150);  // the 9 points' line
    caché.Show();
    EXPECT_EQ(différée->geometry(), directe->geometry());
}

TEST_F(ContrôlesDifférés, UneZoneDeTexteGardeTexteVerrouEtCouleurJusquÀSonChamp)
{
    auto* boîte = new TextBox(&caché, QStringLiteral("txt_Essai"), 150, 150, 1200, 285, QStringLiteral("12"));
    QStringList vus;
    boîte->Change = [&] { vus << boîte->Text(); };
    boîte->setText(QStringLiteral("15"));
    boîte->setCentré(true);
    boîte->setBackColor(0xC0FFFF);
    boîte->setLocked(true);
    EXPECT_FALSE(boîte->saisieFaite());
    EXPECT_EQ(vus, QStringList{QStringLiteral("15")});

    // Typed into while its screen is hidden: the field is made and takes the keys.
    boîte->setLocked(false);
    QTest::keyClicks(boîte, QStringLiteral("3"));
    ASSERT_TRUE(boîte->saisieFaite());
    EXPECT_EQ(vus, (QStringList{QStringLiteral("15"), QStringLiteral("153")}));
    QLineEdit* champ = boîte->saisie();
    EXPECT_EQ(champ->text(), QStringLiteral("153"));
    EXPECT_EQ(champ->alignment(), Qt::AlignCenter);
    EXPECT_EQ(numéroDeCouleur(champ->palette().color(QPalette::Base)), 0xC0FFFF);
    boîte->setLocked(true);
    EXPECT_TRUE(champ->isReadOnly());

    // Shown, a box makes its field at once, over the whole box.
    auto* autre = new TextBox(&caché, QStringLiteral("txt_Autre"), 150, 600, 1200, 285);
    caché.Show();
    ASSERT_TRUE(autre->saisieFaite());
    EXPECT_EQ(autre->saisie()->geometry(), autre->rect());
    // The Tab key goes from field to field in the order the boxes were made.
    EXPECT_EQ(champ->nextInFocusChain(), autre);
    EXPECT_EQ(autre->nextInFocusChain(), autre->saisie());
}

TEST_F(ContrôlesDifférés, UneListeDéroulanteGardeEntréesChoixEtHauteurJusquÀSonChamp)
{
    auto* différée = new ComboBox(&caché, QStringLiteral("cbo_Essai"), 0, 0, 1500, true);
    auto* directe = new ComboBox(&montré, QStringLiteral("cbo_Essai"), 0, 0, 1500, true);
    int clics = 0;
    différée->Click = [&] { ++clics; };
    for (ComboBox* c : {différée, directe}) {
        c->AddItems({QStringLiteral("Zoé"), QStringLiteral("éric"), QStringLiteral("Alain")});
        c->setFontSize(12);
    }
    EXPECT_EQ(différée->Height(), directe->Height());
    EXPECT_GT(différée->Height(), 315);
    différée->setListIndex(1);
    EXPECT_EQ(clics, 1);
    EXPECT_FALSE(différée->saisieFaite());

    caché.Show();
    ASSERT_TRUE(différée->saisieFaite());
    QComboBox* déroulante = différée->saisie();
    EXPECT_EQ(déroulante->count(), 3);
    EXPECT_EQ(déroulante->itemText(0), QStringLiteral("Alain"));
    EXPECT_EQ(déroulante->currentIndex(), 1);
    EXPECT_EQ(déroulante->lineEdit()->text(), QStringLiteral("éric"));
    EXPECT_EQ(différée->geometry(), directe->geometry());
    // Its drop-down list shows the entries in the box's font.
    EXPECT_EQ(déroulante->view()->font().pointSizeF(), 12);
    EXPECT_EQ(directe->saisie()->view()->font().pointSizeF(), 12);
    // The person's pick in the drop-down runs the handler; an entry added later is in it too.
    différée->AddItem(QStringLiteral("Bruno"));
    EXPECT_EQ(déroulante->itemText(1), QStringLiteral("Bruno"));
    déroulante->setCurrentIndex(3);
    emit déroulante->activated(3);
    EXPECT_EQ(clics, 2);
    EXPECT_EQ(différée->Text(), QStringLiteral("Zoé"));
}
