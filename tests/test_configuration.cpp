// The settings screen: validation of the current realm's craft settings, skin and size.
#include "outils.h"
#include "shell/frm_Accueil.h"
#include "shell/frm_Configuration.h"

// Drives the settings screen as a user would, from the home screen to the validation button, then
// reads Config.mdb to see what was really written. In ConfigRoyaume a row stands for a craft and a
// column for one setting of one realm, so a box maps to one cell. Tests take a snapshot with tout
// before typing and compare it with one taken afterwards, which also reveals changes in cells they
// did not mean to touch. The failure cases check that the screen stays open and the file keeps its
// content.
class Réglages : public TestProgramme {
protected:
    QString cellule(const QString& colonne, int num)
    {
        return lire(base("Config.mdb"), QStringLiteral("SELECT \"%1\" FROM ConfigRoyaume WHERE Num = %2").arg(colonne).arg(num));
    }
    // Every settings cell, realm by realm, as text.
    QStringList tout()
    {
        QStringList l;
        auto b = db::Database::OpenDatabase(base("Config.mdb"));
        // The fixed order matters: snapshots are compared position by position, so the same cell
        // must come at the same index in both.
        auto rs = b->OpenRecordset("SELECT * FROM ConfigRoyaume ORDER BY Num", {}, db::Snapshot);
        for (; !rs->Eof(); rs->MoveNext())
            for (const QString& c : rs->nomsChamps())
                l << c + u'=' + rs->Fields(c).texte();
        return l;
    }
    void ouvrir()
    {
        cliquer(prog->Accueil().cmd_Configuration);
        ASSERT_TRUE(prog->Configuration().isVisible());
    }
};

TEST_F(Réglages, LaValidationNÉcritQueLesColonnesDuRoyaumeCourant)
{
    // A value in a column that no box shows stays as it is.
    exécuterSql(base("Config.mdb"), "UPDATE ConfigRoyaume SET Marges2Hibernia = 77 WHERE Num = 5");
    ASSERT_TRUE(démarrer());
    // The realm is chosen before the screen opens, because it decides which columns the boxes show
    // and the validation writes.
    cliquer(prog->Accueil().img_Hibernia);
    ouvrir();
    auto& r = prog->Configuration();
    const QStringList avant = tout();

    taper(r.txt_NiveauForge, "1050");
    taper(r.txt_MargeAlchimie, "12");
    // Negative figures are accepted, and the blanks around " 8 " are dropped before it is stored.
    taper(r.txt_EssaiLégendaires, "-3");
    taper(r.txt_NiveauTissage, " 8 ");
    cliquer(r.cmd_Validation);

    EXPECT_TRUE(dialogues->messages.isEmpty()) << dialogues->messages.join(u'|').toStdString();
    EXPECT_FALSE(r.isVisible());
    EXPECT_TRUE(prog->Accueil().estActive());
    EXPECT_EQ(cellule("CraftHibernia", 4), "1050");
    // Margins go to the Marges1 columns and the Essai boxes to the Marges2 ones. Alchemy has no
    // Essai box, which is why the 77 set in its Marges2 cell must survive.
    EXPECT_EQ(cellule("Marges1Hibernia", 5), "12");
    EXPECT_EQ(cellule("Marges2Hibernia", 11), "-3");
    EXPECT_EQ(cellule("CraftHibernia", 10), "8");
    EXPECT_EQ(cellule("Marges2Hibernia", 5), "77");

    // Only the four edited cells differ.
    const QStringList après = tout();
    // Stops here if the sizes differ, as the loop below uses one index for both lists.
    ASSERT_EQ(après.size(), avant.size());
    int différences = 0;
    for (int i = 0; i < avant.size(); ++i)
        if (avant[i] != après[i]) {
            ++différences;
            EXPECT_TRUE(après[i].contains(u"Hibernia")) << après[i].toStdString();
        }
    // The count reaches four only because the typed values differ from those stored before.
    EXPECT_EQ(différences, 4);

    // The next start reads them back.
    cliquer(prog->Accueil().cmd_Quitter);
    // A full restart proves that the value comes from the file and not from a box still in memory.
    // It was written under Hibernia, so the new start must show that realm again.
    ASSERT_TRUE(démarrer());
    EXPECT_EQ(prog->Configuration().txt_NiveauForge->Text(), "1050");
}

TEST_F(Réglages, UneCaseQuiNEstPasUnNombreEntierNÉcritRien)
{
    ASSERT_TRUE(démarrer());
    ouvrir();
    auto& r = prog->Configuration();
    const QStringList avant = tout();
    const QString skin = lire(base("Config.mdb"), "SELECT Nom FROM DernièreSkin");
    struct Cas {
        TextBox* boîte;
        const char* texte;
        const char* artisanat;
    };
    // A fraction, an empty box, a word, and 40000, which is beyond the 16-bit limit of 32767. The
    // last field is the craft the message must name, so the user knows which box to correct.
    const Cas cas[] = {
        {r.txt_NiveauForge, "12,5", "Forge"},
        {r.txt_MargeMaroquinerie, "", "Maroquinerie"},
        {r.txt_EssaiArcanes, "dix", "Arcanes"},
        {r.txt_MargeLégendaires, "40000", "Légendaires"},
    };
    for (const Cas& c : cas) {
        // Kept so the box can be put back at the end of the pass; otherwise the next case would
        // have two bad boxes and its message might name the wrong craft.
        const QString ancien = c.boîte->Text();
        dialogues->messages.clear();
        taper(c.boîte, QString::fromUtf8(c.texte));
        // The skin is a valid change made alongside the bad figure: it must reach neither the file
        // nor the home screen.
        taper(r.cbo_Skin->lineEdit(), "Autre");
        cliquer(r.cmd_Validation);
        ASSERT_EQ(dialogues->messages.size(), 1) << c.texte;
        EXPECT_TRUE(dialogues->messages[0].contains(QString::fromUtf8(c.artisanat))) << dialogues->messages[0].toStdString();
        EXPECT_TRUE(r.isVisible());
        EXPECT_EQ(tout(), avant);
        EXPECT_EQ(lire(base("Config.mdb"), "SELECT Nom FROM DernièreSkin"), skin);
        EXPECT_NE(prog->Accueil().txt_Skin->Text(), "Autre");
        taper(c.boîte, ancien);
    }
    // With the boxes and the skin put back, the same screen must validate. The list still holds
    // the last pass's message, so a size of 1 means no new one was shown.
    taper(r.cbo_Skin->lineEdit(), skin);
    cliquer(r.cmd_Validation);
    EXPECT_TRUE(dialogues->messages.size() == 1);
    EXPECT_FALSE(r.isVisible());
}

TEST_F(Réglages, LaisseEnPlaceLÉcranDesRéglages)
{
    // At the design size the layout keeps the screen's own positions.
    exécuterSql(base("Config.mdb"), "UPDATE DernièreRésolution SET Nom = '800 x 600'");
    ASSERT_TRUE(démarrer());
    auto& r = prog->Configuration();
    // Positions of the design, in twips.
    EXPECT_EQ(r.txt_NiveauArmurerie->Left(), 3600);
    EXPECT_EQ(r.txt_NiveauArmurerie->Top(), 1680);
    EXPECT_EQ(r.txt_EssaiForge->Left(), 6960);
    EXPECT_EQ(r.txt_MargeTissage->Top(), 6360);
    EXPECT_EQ(r.txt_MargeLégendaires->Left(), 4200);
    EXPECT_EQ(r.txt_EssaiLégendaires->Top(), 7920);
    EXPECT_EQ(r.cbo_Résolution->Top(), 2280);
    EXPECT_EQ(r.cmd_Validation->Width(), 3255);
    EXPECT_EQ(r.txt_NiveauForge->Width(), 615);
    EXPECT_EQ(r.txt_NiveauForge->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_FALSE(r.cmd_Récup->Visible());
    EXPECT_FALSE(r.cmd_Couleur->Visible());
    EXPECT_EQ(r.cmd_Récup->Caption(), "Récup données Résolution");
    // contrôle returns null for a name the form does not have: these crafts have no such box.
    EXPECT_EQ(r.contrôle("txt_EssaiAlchimie"), nullptr);
    EXPECT_EQ(r.contrôle("txt_MargeMenuiserie"), nullptr);
    EXPECT_EQ(r.contrôle("txt_NiveauLégendaires"), nullptr);
    // ListImages counts from 1, so 11 is the last index and not one past the end.
    EXPECT_EQ(r.imglst_CraftPetit->ListCount(), 11);
    EXPECT_EQ(r.imglst_CraftGrand->ListImages(1).size(), QSize(32, 32));
    EXPECT_EQ(r.imglst_CraftPetit->ListImages(11).size(), QSize(16, 16));
}

// A validation that fails writes nothing and leaves Config.mdb closed, whether the file is held
// by another program from the start or a table is missing half-way.
TEST_F(Réglages, UneValidationQuiÉchoueNÉcritRienEtNeLaisseRienOuvert)
{
    struct Cas {
        const char* panne;
        const char* message;
    };
    const Cas cas[] = {
        {"verrouillé", "Config.mdb est utilisée par un autre programme"},
        {"réservé", "Config.mdb est utilisée par un autre programme"},
        {"sans DernièreRésolution", "DernièreRésolution"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.panne);
        // A new start in each pass drops what was typed in the previous one, and the check for
        // exactly one message relies on the list being empty again.
        ASSERT_TRUE(démarrer());
        ouvrir();
        auto& r = prog->Configuration();
        const QStringList avant = tout();
        taper(r.txt_NiveauForge, "1050");
        taper(r.cbo_Skin->lineEdit(), "Ardoise");
        // panne is a char pointer; building a std::string makes this compare the text and not the
        // addresses.
        const bool sansTable = c.panne == std::string("sans DernièreRésolution");
        // The table is renamed only once the screen is open, so the start and the opening read it
        // normally and the failure falls on the validation.
        if (sansTable)
            exécuterSql(base("Config.mdb"), "ALTER TABLE \"DernièreRésolution\" RENAME TO Ailleurs");
        QByteArray octets;
        {
            // Stays null in the missing-table case. In the other two the lock ends with this
            // block, before the SQL and the checks below need the file.
            std::unique_ptr<Verrou> verrou;
            if (!sansTable)
                verrou = std::make_unique<Verrou>(base("Config.mdb"), c.panne == std::string("verrouillé")
                                                                         ? Verrou::Exclusif
                                                                         : Verrou::Réservé);
            // Read after the lock or the rename is in place, so that the bytes compared later show
            // the effect of the validation alone.
            octets = contenu(base("Config.mdb"));
            cliquer(r.cmd_Validation);
            // These shared variables must be empty after a failure too, or the file would stay
            // open behind the screen.
            EXPECT_FALSE(variables().BaseGlobale);
            EXPECT_FALSE(variables().EnregGlobal);
        }
        ASSERT_EQ(dialogues->messages.size(), 1);
        EXPECT_TRUE(dialogues->messages[0].startsWith(u"Les réglages n'ont pas été enregistrés."))
            << dialogues->messages[0].toStdString();
        EXPECT_TRUE(dialogues->messages[0].contains(QString::fromUtf8(c.message))) << dialogues->messages[0].toStdString();
        EXPECT_TRUE(r.isVisible());
        EXPECT_EQ(contenu(base("Config.mdb")), octets);
        // The table's name comes back before the next pass, whose start needs it.
        if (sansTable)
            exécuterSql(base("Config.mdb"), "ALTER TABLE Ailleurs RENAME TO \"DernièreRésolution\"");
        EXPECT_EQ(tout(), avant);
        EXPECT_EQ(lire(base("Config.mdb"), "SELECT Nom FROM DernièreSkin"), "Parchemin");
        EXPECT_NE(prog->Accueil().txt_Skin->Text(), "Ardoise");
        // Nothing of the program holds the file: another writer gets it at once.
        Verrou autre(base("Config.mdb"));
    }
}
