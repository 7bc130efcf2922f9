// Start-up, realm choice, the home screen's buttons and quitting.
#include "crafts/manual/frm_Archerie.h"
#include "crafts/manual/frm_ArmesLégendaires.h"
#include "crafts/manual/frm_ArtisanatsManuels.h"
#include "display/habillage.h"
#include "outils.h"
#include "platform/pictures/images.h"
#include "shell/frm_Accueil.h"
#include "shell/frm_Configuration.h"
#include "shell/frm_News.h"
#include "shell/frm_Statut.h"
#include "basket/frm_Panier.h"
#include "crafts/magic/frm_ArtisanatsMagiques.h"
#include "crafts/secondary/frm_ArtisanatsSecondaires.h"

class Démarrage : public TestProgramme {
protected:
    // A picture of the program folder; an emblem or a banner as drawn for the size in force.
    QImage imageFichier(const QString& relatif)
    {
        return LoadPicture(relatif.startsWith(u"Interface/") ? Habillage::cheminDuLook(variables().DossierSkin, relatif) : dossier.fichier(relatif))
            .toImage();
    }
    QString dernierRoyaume() { return lire(base("Config.mdb"), "SELECT Nom FROM DernierRoyaume"); }
};

TEST_F(Démarrage, RetrouveRoyaumeHabillageEtRésolution)
{
    exécuterSql(base("Config.mdb"), "UPDATE DernierRoyaume SET Nom = 'Hibernia'");
    exécuterSql(base("Config.mdb"), "UPDATE DernièreSkin SET Nom = 'Ardoise'");
    ASSERT_TRUE(démarrer());
    auto& accueil = prog->Accueil();
    auto& réglages = prog->Configuration();
    EXPECT_EQ(accueil.windowTitle(), QStringLiteral("Tavrel - Artisanats"));
    EXPECT_TRUE(accueil.isVisible());
    EXPECT_TRUE(accueil.estActive());
    EXPECT_TRUE(dialogues->messages.isEmpty()) << dialogues->messages.join(u'|').toStdString();

    EXPECT_EQ(variables().RoyaumeActif, QStringLiteral("Hibernia"));
    EXPECT_EQ(variables().CheminArtisanatRoyaume, dossier.fichier("Artisanat_Hibernia.mdb"));
    EXPECT_EQ(variables().CheminPanier, dossier.fichier("Panier.mdb"));
    EXPECT_EQ(accueil.img_Hibernia->Picture().toImage(), imageFichier("Interface/EcuHiberniaOmbre.gif"));
    EXPECT_EQ(accueil.img_Albion->Picture().toImage(), imageFichier("Interface/EcuAlbion.gif"));
    EXPECT_EQ(accueil.img_Albion->Picture().size(), QSize(108, 108));

    EXPECT_EQ(réglages.cbo_Skin->Text(), QStringLiteral("Ardoise"));
    EXPECT_EQ(réglages.cbo_Skin->ListCount(), 2);
    EXPECT_EQ(réglages.cbo_Skin->List(0), QStringLiteral("Ardoise"));  // the list is sorted
    EXPECT_EQ(accueil.txt_Skin->Text(), QStringLiteral("Ardoise"));
    EXPECT_EQ(réglages.cbo_Résolution->Text(), QStringLiteral("1024 x 768"));
    EXPECT_EQ(réglages.cbo_Résolution->ListCount(), 3);
    EXPECT_EQ(accueil.txt_Résolution->Text(), QStringLiteral("1024 x 768"));
    EXPECT_FALSE(accueil.txt_Skin->Visible());

    // The boxes hold the settings of the stored realm.
    EXPECT_EQ(réglages.txt_NiveauForge->Text(),
              lire(base("Config.mdb"), "SELECT CraftHibernia FROM ConfigRoyaume WHERE Num = 4"));
    EXPECT_EQ(réglages.txt_EssaiLégendaires->Text(),
              lire(base("Config.mdb"), "SELECT Marges2Hibernia FROM ConfigRoyaume WHERE Num = 11"));
    EXPECT_EQ(prog->Panier().cbo_Commandes->Text(), QStringLiteral("Nouvelle commande"));
}

TEST_F(Démarrage, UnRoyaumeInconnuNOmbreAucunÉcu)
{
    exécuterSql(base("Config.mdb"), "UPDATE DernierRoyaume SET Nom = 'Atlantide'");
    exécuterSql(base("Config.mdb"), "ALTER TABLE ConfigRoyaume ADD COLUMN CraftAtlantide INTEGER DEFAULT 1");
    exécuterSql(base("Config.mdb"), "ALTER TABLE ConfigRoyaume ADD COLUMN Marges1Atlantide INTEGER DEFAULT 2");
    exécuterSql(base("Config.mdb"), "ALTER TABLE ConfigRoyaume ADD COLUMN Marges2Atlantide INTEGER DEFAULT 3");
    ASSERT_TRUE(démarrer());
    auto& accueil = prog->Accueil();
    for (Image* e : {accueil.img_Albion, accueil.img_Hibernia, accueil.img_Midgard})
        EXPECT_EQ(e->Picture().size(), QSize(108, 108));
    EXPECT_EQ(accueil.img_Midgard->Picture().toImage(), imageFichier("Interface/EcuMidgard.gif"));
    EXPECT_EQ(prog->Configuration().txt_NiveauArmurerie->Text(), QStringLiteral("1"));
}

TEST_F(Démarrage, ChoixDuRoyaume)
{
    ASSERT_TRUE(démarrer());  // Albion is stored
    auto& accueil = prog->Accueil();
    auto& réglages = prog->Configuration();
    const QString niveauMidgard = lire(base("Config.mdb"), "SELECT CraftMidgard FROM ConfigRoyaume WHERE Num = 2");

    cliquer(accueil.img_Midgard);
    EXPECT_EQ(variables().RoyaumeActif, QStringLiteral("Midgard"));
    EXPECT_EQ(variables().CheminArtisanatRoyaume, dossier.fichier("Artisanat_Midgard.mdb"));
    EXPECT_EQ(accueil.img_Midgard->Picture().toImage(), imageFichier("Interface/EcuMidgardOmbre.gif"));
    EXPECT_EQ(accueil.img_Albion->Picture().toImage(), imageFichier("Interface/EcuAlbion.gif"));
    EXPECT_NE(imageFichier("Interface/EcuAlbion.gif"), imageFichier("Interface/EcuAlbionOmbre.gif"));
    EXPECT_EQ(réglages.txt_NiveauCouture->Text(), niveauMidgard);

    // Clicking the current realm reloads its settings, discarding edits not validated.
    réglages.Show();
    taper(réglages.txt_NiveauCouture, "999");
    cliquer(accueil.img_Midgard);
    EXPECT_EQ(réglages.txt_NiveauCouture->Text(), niveauMidgard);
    EXPECT_EQ(accueil.img_Midgard->Picture().toImage(), imageFichier("Interface/EcuMidgardOmbre.gif"));
    EXPECT_EQ(accueil.img_Hibernia->Picture().toImage(), imageFichier("Interface/EcuHibernia.gif"));
    // Nothing is saved by a realm choice.
    EXPECT_EQ(dernierRoyaume(), QStringLiteral("Albion"));
}

// A realm click that cannot read the new realm's settings changes nothing: neither the realm,
// nor the emblems, nor the boxes; a validation then writes the current realm's columns only.
TEST_F(Démarrage, UnRoyaumeDontLesRéglagesNeSeLisentPasNeChangeRien)
{
    const QString config = base("Config.mdb");
    // Kept in memory to put the file back after each failure, since two of the three cases destroy
    // it.
    const QByteArray original = contenu(config);
    struct Cas {
        const char* panne;
        const char* message;
    };
    const Cas cas[] = {
        {"verrouillé", "est utilisée par un autre programme"},
        {"absent", "est introuvable"},
        {"illisible", "n'est pas une base de données lisible"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.panne);
        // Each turn starts the program again on the restored file, and the count of one message
        // below needs the list to be empty at that point.
        ASSERT_TRUE(démarrer());  // Albion
        auto& accueil = prog->Accueil();
        auto& réglages = prog->Configuration();
        const QString niveau = réglages.txt_NiveauCouture->Text();
        const QImage albion = accueil.img_Albion->Picture().toImage();
        const QImage midgard = accueil.img_Midgard->Picture().toImage();
        {
            // The lock lives until the end of this block, so it covers the click and is gone
            // before the file is rewritten.
            std::unique_ptr<Verrou> verrou;
            // Compared as std::string, because two char pointers would compare addresses and not
            // the text.
            if (c.panne == std::string("verrouillé")) {
                verrou = std::make_unique<Verrou>(config);
            } else {
                // Both other cases begin by removing the file; the unreadable one then puts 4096
                // bytes of 'x' in its place.
                QFile::remove(config);
                if (c.panne == std::string("illisible")) {
                    QFile f(config);
                    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                    f.write(QByteArray(4096, 'x'));
                }
            }
            cliquer(accueil.img_Midgard);
        }
        // The good file must be back before the validation below, which writes to it and must
        // succeed.
        QFile::remove(config);
        QFile f(config);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(original);
        f.close();

        ASSERT_EQ(dialogues->messages.size(), 1);
        EXPECT_TRUE(dialogues->messages[0].contains(u"Config.mdb")) << dialogues->messages[0].toStdString();
        EXPECT_TRUE(dialogues->messages[0].contains(QString::fromUtf8(c.message))) << dialogues->messages[0].toStdString();
        EXPECT_EQ(variables().RoyaumeActif, "Albion");
        EXPECT_EQ(variables().CheminArtisanatRoyaume, dossier.fichier("Artisanat_Albion.mdb"));
        EXPECT_EQ(accueil.img_Albion->Picture().toImage(), albion);
        EXPECT_EQ(accueil.img_Midgard->Picture().toImage(), midgard);
        EXPECT_EQ(réglages.txt_NiveauCouture->Text(), niveau);
        // The failed click must leave nothing held in BaseGlobale.
        EXPECT_FALSE(variables().BaseGlobale);

        cliquer(accueil.cmd_Configuration);
        cliquer(réglages.cmd_Validation);
        EXPECT_EQ(dialogues->messages.size(), 1);
        // Row 2 is the txt_NiveauCouture box: 400 for Midgard, 600 for Albion. Had the click
        // changed the realm but not the boxes, the validation would have written Albion's 600 into
        // CraftMidgard.
        EXPECT_EQ(lire(config, "SELECT CraftMidgard FROM ConfigRoyaume WHERE Num = 2"), "400");
        EXPECT_EQ(lire(config, "SELECT CraftAlbion FROM ConfigRoyaume WHERE Num = 2"), "600");
    }
}

TEST_F(Démarrage, QuitterEnregistreLeRoyaume)
{
    ASSERT_TRUE(démarrer());
    cliquer(prog->Accueil().cmd_Quitter);
    EXPECT_TRUE(prog->terminé());
    EXPECT_EQ(dernierRoyaume(), QStringLiteral("Albion"));

    // The first round ends with the realm that was stored already; this second one changes it, so
    // only a real write by cmd_Quitter can give Hibernia.
    ASSERT_TRUE(démarrer());
    cliquer(prog->Accueil().img_Hibernia);
    cliquer(prog->Accueil().cmd_Quitter);
    EXPECT_EQ(dernierRoyaume(), QStringLiteral("Hibernia"));
    EXPECT_FALSE(prog->Accueil().isVisible());
}

TEST_F(Démarrage, FermerLaFenêtreDAccueilTermineSansRienEnregistrer)
{
    ASSERT_TRUE(démarrer());
    cliquer(prog->Accueil().img_Midgard);
    // Closing the window ends the program as cmd_Quitter does, but without the write: Midgard was
    // chosen and Albion stays stored.
    prog->Accueil().close();
    EXPECT_TRUE(prog->terminé());
    EXPECT_EQ(dernierRoyaume(), QStringLiteral("Albion"));
}

TEST_F(Démarrage, BoutonsDeLAccueil)
{
    ASSERT_TRUE(démarrer());
    auto& accueil = prog->Accueil();
    cliquer(accueil.img_Hibernia);

    cliquer(accueil.cmd_Configuration);
    auto& réglages = prog->Configuration();
    EXPECT_TRUE(réglages.isVisible());
    EXPECT_TRUE(réglages.estActive());
    // The settings screen opens beside the home screen, while the crafts and news screens below
    // take its place.
    EXPECT_TRUE(accueil.isVisible());
    EXPECT_EQ(réglages.img_Bannière->Picture().toImage(), imageFichier("Interface/BannièreHibernia.gif"));
    // A later realm choice leaves the banner of an open screen as it was.
    cliquer(accueil.img_Midgard);
    EXPECT_EQ(réglages.img_Bannière->Picture().toImage(), imageFichier("Interface/BannièreHibernia.gif"));

    cliquer(accueil.cmd_ArtisanatsManuels);
    auto& manuels = prog->ArtisanatsManuels();
    EXPECT_TRUE(manuels.isVisible());
    EXPECT_TRUE(manuels.estActive());
    EXPECT_FALSE(accueil.isVisible());
    // This screen is opened after the Midgard click, so its banner is Midgard's, while the
    // settings screen opened earlier still shows Hibernia's.
    EXPECT_EQ(manuels.img_Bannière->Picture().toImage(), imageFichier("Interface/BannièreMidgard.gif"));
    EXPECT_FALSE(manuels.Icon().isNull());
    EXPECT_FALSE(prog->Archerie().Icon().isNull());
    EXPECT_FALSE(prog->ArmesLégendaires().Icon().isNull());
    // cmd_Retour undoes the exchange: the home screen is shown again and this one hidden.
    cliquer(manuels.cmd_Retour);
    EXPECT_TRUE(accueil.isVisible());
    EXPECT_FALSE(manuels.isVisible());

    cliquer(accueil.cmd_News);
    EXPECT_TRUE(prog->News().isVisible());
    EXPECT_FALSE(accueil.isVisible());
}

TEST_F(Démarrage, TousLesÉcransOntLeurNomEtLeurTitre)
{
    ASSERT_TRUE(démarrer());
    const std::pair<Form*, const char*> écrans[] = {
        {&prog->Accueil(), "Tavrel - Artisanats"},
        {&prog->Configuration(), "Configuration - Définition des marges et du niveau d'artisanat"},
        {&prog->ArtisanatsManuels(), "Artisanats Manuels"},
        {&prog->Archerie(), "Archerie"},
        {&prog->ArtisanatsMagiques(), "Artisanats magiques"},
        {&prog->ArtisanatsSecondaires(), "Artisanats Secondaires"},
        {&prog->Panier(), "Panier : Liste des objets sélectionnés (Prix coûtant et de vente de la totalité des objets)"},
        {&prog->Statut(), "Mise à Jour"},
        {&prog->ArmesLégendaires(), "Armes Légendaires"},
        {&prog->News(), "Tavrel Artisanats - News"},
    };
    for (const auto& [écran, titre] : écrans) {
        EXPECT_EQ(écran->Caption(), QString::fromUtf8(titre));
        EXPECT_TRUE(écran->Name().startsWith(u"frm_"));
    }
    // Ten loaded screens for the ten rows above, shown or not. One more screen loaded by the
    // program fails here until it has its row and the count is raised.
    EXPECT_EQ(prog->fenêtres().chargées().size(), 10u);
}

TEST_F(Démarrage, UneBaseAbsenteArrêteLeProgrammeEnLaNommant)
{
    QFile::remove(base("Config.mdb"));
    EXPECT_FALSE(démarrer());
    // A start that fails returns false and also marks the program as ended, with a single message
    // shown.
    EXPECT_TRUE(prog->terminé());
    ASSERT_EQ(dialogues->messages.size(), 1);
    EXPECT_TRUE(dialogues->messages[0].contains(u"Config.mdb")) << dialogues->messages[0].toStdString();
}

TEST_F(Démarrage, UneTableAbsenteArrêteLeProgrammeEnLaNommant)
{
    struct Cas {
        const char* base;
        const char* sql;
        const char* nommé;
    };
    // A dropped table is named itself. The lost row 11 is reported by its file, and an emptied
    // _Liaisons by the linked table it no longer describes.
    const Cas cas[] = {
        {"Config.mdb", "DROP TABLE \"DernièreRésolution\"", "DernièreRésolution"},
        {"Config.mdb", "DELETE FROM ConfigRoyaume WHERE Num = 11", "Config.mdb"},
        {"Artisanat_Midgard.mdb", "DELETE FROM _Liaisons", "Alchimie_ListeObjets"},
        {"Artisanat_Alchimie.mdb", "DROP TABLE ListeObjets", "ListeObjets"},
    };
    for (const Cas& c : cas) {
        // A new folder for each case, so that the damage of one does not add to the next.
        DossierProgramme propre;
        exécuterSql(propre.fichier(c.base), c.sql);
        dialogues = std::make_unique<DialoguesScriptés>();
        prog.reset();
        prog = std::make_unique<Programme>(propre.chemin(), dialogues.get());
        EXPECT_FALSE(prog->démarrer()) << c.sql;
        ASSERT_EQ(dialogues->messages.size(), 1) << c.sql;
        EXPECT_TRUE(dialogues->messages[0].contains(QString::fromUtf8(c.nommé))) << dialogues->messages[0].toStdString();
        // The program was given this folder's path and is a member that outlives the turn, so it
        // is released before propre goes out of scope.
        prog.reset();
    }
}

// A damaged file stops the start with a message naming that file and what is wrong in it.
TEST_F(Démarrage, LeMessageNommeLeFichierEtLaValeur)
{
    // Returns nothing because ASSERT_TRUE needs a void function; a failure there leaves the lambda
    // only, not the test.
    const auto écrireDéchets = [](const QString& chemin) {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4096, 'x'));
    };
    struct Cas {
        const char* base;
        const char* sql;  // statements split by "|"; none: the file is overwritten with bytes that are no database
        // All of these texts must appear in the one message.
        QStringList nommés;
        // A text the message must not contain; an empty one means no such check.
        const char* jamais;
    };
    // The stored realm is taken as it stands: 'Albion ' with a space at the end is unknown, and
    // the message quotes it with that space. A _Liaisons table rebuilt without one of its columns
    // is reported by column and file. For the damaged alchemy file, the message must name that
    // file and not the Albion database that links to it.
    const Cas cas[] = {
        {"Config.mdb", "UPDATE DernierRoyaume SET Nom = 'Atlantide'",
         {"Le royaume « Atlantide » enregistré dans Config.mdb est inconnu", "CraftAtlantide"}, ""},
        {"Config.mdb", "UPDATE DernierRoyaume SET Nom = ''", {"Le royaume «  » enregistré dans Config.mdb est inconnu"}, ""},
        {"Config.mdb", "UPDATE DernierRoyaume SET Nom = 'Albion '",
         {"Le royaume « Albion  » enregistré dans Config.mdb est inconnu"}, ""},
        {"Artisanat_Hibernia.mdb",
         "DROP TABLE _Liaisons|CREATE TABLE _Liaisons AS SELECT 'Alchimie_ListeObjets' AS NomTable, "
         "';DATABASE=/ailleurs/Artisanat_Alchimie.mdb' AS Connect",
         {"TableSource", "Artisanat_Hibernia.mdb"}, ""},
        {"Artisanat_Midgard.mdb",
         "DROP TABLE _Liaisons|"
         "CREATE TABLE _Liaisons AS SELECT 'Alchimie_ListeObjets' AS NomTable, 'ListeObjets' AS TableSource",
         {"Connect", "Artisanat_Midgard.mdb"}, ""},
        {"Artisanat_Alchimie.mdb", nullptr, {"Artisanat_Alchimie.mdb n'est pas une base de données lisible"}, "Artisanat_Albion"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.sql ? c.sql : c.base);
        DossierProgramme propre;
        // The statements run in the order written, DROP before CREATE, and none of them may
        // contain "|" itself.
        if (c.sql)
            for (const QString& sql : QString::fromUtf8(c.sql).split(u'|'))
                exécuterSql(propre.fichier(c.base), sql);
        else
            écrireDéchets(propre.fichier(c.base));
        dialogues = std::make_unique<DialoguesScriptés>();
        prog.reset();
        prog = std::make_unique<Programme>(propre.chemin(), dialogues.get());
        EXPECT_FALSE(prog->démarrer());
        ASSERT_EQ(dialogues->messages.size(), 1);
        for (const QString& n : c.nommés)
            EXPECT_TRUE(dialogues->messages[0].contains(n)) << dialogues->messages[0].toStdString();
        // Tests the first character: every string contains the empty one, so the check below would
        // fail on an empty jamais.
        if (*c.jamais)
            EXPECT_FALSE(dialogues->messages[0].contains(QString::fromUtf8(c.jamais))) << dialogues->messages[0].toStdString();
        prog.reset();
    }
}

// Checks the Connect text of _Liaisons, which tells a realm database in which file its linked
// alchemy table is found.
class Liaison : public TestProgramme {
protected:
    QString connexion(const QString& royaume)
    {
        return lire(base("Artisanat_" + royaume + ".mdb"), "SELECT Connect FROM _Liaisons WHERE NomTable = 'Alchimie_ListeObjets'");
    }
    // Without a WHERE, every link of that realm database gets the text. It is passed as a
    // parameter, so a quote in the path needs no escaping.
    void pointer(const QString& royaume, const QString& texte)
    {
        exécuterSql(base("Artisanat_" + royaume + ".mdb"), "UPDATE _Liaisons SET Connect = ?", {texte});
    }
};

TEST_F(Liaison, LaTableAlchimiqueSuitLeDossierDuProgramme)
{
    const QString juste = ";DATABASE=" + dossier.chemin() + "/Artisanat_Alchimie.mdb";
    QString casse = dossier.chemin();
    // Same path in another letter case, to see that a link which differs by case only is rewritten
    // as well.
    casse.replace(QStringLiteral("/tmp"), QStringLiteral("/TMP"));
    // Holds only if the folder's path contains /tmp; elsewhere the replacement does nothing and
    // the Midgard case would prove nothing.
    ASSERT_NE(casse, dossier.chemin());
    // One link already right, one into another folder and one in the wrong case: after the start
    // all three must read exactly as juste.
    pointer("Albion", juste);
    pointer("Hibernia", ";DATABASE=/ailleurs/Tavrel/Artisanat_Alchimie.mdb");
    pointer("Midgard", ";DATABASE=" + casse + "/Artisanat_Alchimie.mdb");
    ASSERT_TRUE(démarrer());
    // The links are rewritten without a word to the person.
    EXPECT_TRUE(dialogues->messages.isEmpty()) << dialogues->messages.join(u'|').toStdString();
    for (const char* r : {"Albion", "Hibernia", "Midgard"}) {
        EXPECT_EQ(connexion(r), juste) << r;
        // The linked table is read through the realm database.
        auto realm = db::Database::OpenDatabase(base(QStringLiteral("Artisanat_%1.mdb").arg(r)));
        // The right text is not enough: the query must also reach the table through the link.
        EXPECT_NO_THROW(realm->OpenRecordset("SELECT * FROM Alchimie_ListeObjets", {}, db::Snapshot)) << r;
    }
}
