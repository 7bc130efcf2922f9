// A program folder that cannot be written: the program starts, prices and quits, and every write
// it is asked for is refused with a French message naming the file and the cause.
#include "outils.h"
#include "outils_calculateurs.h"

#include "basket/frm_Panier.h"
#include "crafts/magic/frm_ArtisanatsMagiques.h"
#include "crafts/manual/frm_ArmesLégendaires.h"
#include "crafts/manual/frm_ArtisanatsManuels.h"
#include "platform/controls/explorerbar.h"
#include "shell/frm_Accueil.h"
#include "shell/frm_Configuration.h"

#include <QToolButton>

namespace {

const QStringList kBasesDeJeu = {"Artisanat_Alchimie.mdb", "Artisanat_Albion.mdb", "Artisanat_Hibernia.mdb",
                                 "Artisanat_Midgard.mdb"};

}  // namespace

class DossierProtégé : public TestProgramme {
protected:
    QStringList octets(const QStringList& fichiers)
    {
        QStringList o;
        for (const QString& f : fichiers)
            o << QString::fromLatin1(contenu(base(f)).toBase64());
        return o;
    }
    QString connexion(const QString& royaume)
    {
        return lire(base("Artisanat_" + royaume + ".mdb"),
                    "SELECT Connect FROM _Liaisons WHERE NomTable = 'Alchimie_ListeObjets'");
    }
    QString messages() const { return dialogues->messages.join(u'\n'); }
    // From home, the legendary weapons screen on "Lame légendaire d'Avalon" in "Feu".
    frm_ArmesLégendaires& armeLégendaire()
    {
        prog->Accueil().cmd_ArtisanatsManuels_Click();
        cliquer(prog->ArtisanatsManuels().Bar_Menus->bouton(QStringLiteral("Forge")));
        choisir(prog->ArtisanatsManuels().cbo_Produit, QStringLiteral("Armes légendaires"));
        frm_ArmesLégendaires& l = prog->ArmesLégendaires();
        choisir(l.cbo_Arme, QStringLiteral("Lame légendaire d'Avalon"));
        choisir(l.cbo_Type, QStringLiteral("Feu"));
        return l;
    }
};

// Start-up rewrites the alchemy link of the copied realm files; read-only ones keep theirs on
// disk and are read through the folder's alchemy file all the same, in every calculator.
TEST_F(DossierProtégé, DémarreCalculeEtQuitteSansRienÉcrire)
{
    const QStringList avant = octets(kBasesDeJeu);
    ASSERT_NE(connexion("Albion"), ";DATABASE=" + dossier.chemin() + "/Artisanat_Alchimie.mdb");
    {
        LectureSeule protégé({dossier.chemin()});
        ASSERT_TRUE(démarrer()) << messages().toStdString();
        EXPECT_TRUE(dialogues->messages.isEmpty()) << messages().toStdString();

        // The legendary weapons read their dyes through the link.
        frm_ArmesLégendaires& l = armeLégendaire();
        EXPECT_EQ(l.txt_Teinture->Text(), QStringLiteral("Teinture rouge vif"));
        EXPECT_EQ(l.Teinture.lbl_Niveau->Caption(), QStringLiteral("25"));
        EXPECT_FALSE(l.txt_PrixCoûtantTotal->Text().isEmpty());
        l.Hide();
        prog->ArtisanatsManuels().cmd_Retour_Click();

        // The magic crafts read the alchemy file itself.
        prog->Accueil().cmd_ArtisanatsMagiques_Click();
        frm_ArtisanatsMagiques& m = prog->ArtisanatsMagiques();
        choisir(m.cbo_Produit, QStringLiteral("Effets à déclenchement"));
        choisir(m.cbo_ProduitDétaillé, QStringLiteral("Charges"));
        choisir(m.cbo_Objet, QStringLiteral("Charge de feu"));
        EXPECT_EQ(m.txt_PrixCoûtantAlchimie->Text(), QStringLiteral("6,6"));
        m.cmd_Retour_Click();
        EXPECT_TRUE(dialogues->messages.isEmpty()) << messages().toStdString();

        cliquer(prog->Accueil().cmd_Quitter);  // the realm is the one stored: nothing to write
        EXPECT_TRUE(prog->terminé());
        EXPECT_TRUE(dialogues->messages.isEmpty()) << messages().toStdString();
    }
    EXPECT_EQ(octets(kBasesDeJeu), avant);

    // Writable again, the next start points the links at the folder, and a link that already
    // does is not written again.
    ASSERT_TRUE(démarrer());
    EXPECT_EQ(connexion("Albion"), ";DATABASE=" + dossier.chemin() + "/Artisanat_Alchimie.mdb");
    arrêter();
    const QStringList relié = octets(kBasesDeJeu);
    ASSERT_TRUE(démarrer());
    EXPECT_EQ(octets(kBasesDeJeu), relié);
}

// Every write asked for in a read-only folder is refused, says which file and why, and changes
// neither the file nor what the screens hold.
TEST_F(DossierProtégé, ChaqueÉcritureEstRefuséeEnFrançais)
{
    exécuterSql(base("Panier.mdb"), "INSERT INTO PanierGlobal (Nom, Nb, PrixCoûtant, PrixVente, Royaume, Acheteur) "
                                    "VALUES ('Arc', 1, 1, 2, 'Albion', 'Nouvelle commande')");
    LectureSeule protégé({dossier.chemin()});
    ASSERT_TRUE(démarrer());
    const QStringList fichiers = {"Config.mdb", "Panier.mdb"};
    const QStringList avant = octets(fichiers);
    frm_Panier& p = prog->Panier();
    frm_Configuration& r = prog->Configuration();

    struct Cas {
        const char* action;
        std::function<void()> faire;
        QString message;
    };
    const std::vector<Cas> cas = {
        {"ajouter une ligne",
         [&] {
             frm_ArmesLégendaires& l = armeLégendaire();
             taper(l.txt_PrixSpécial, QStringLiteral("100"));
             cliquer(l.cmd_AjouterPanier);
             l.Hide();
             prog->ArtisanatsManuels().cmd_Retour_Click();
         },
         "Le fichier Panier.mdb est en lecture seule : la ligne n'est pas ajoutée au panier."},
        {"valider les réglages",
         [&] {
             cliquer(prog->Accueil().cmd_Configuration);
             taper(r.txt_NiveauForge, QStringLiteral("1050"));
             cliquer(r.cmd_Validation);
         },
         "Le fichier Config.mdb est en lecture seule : les réglages ne sont pas enregistrés."},
        {"enregistrer la commande",
         [&] {
             p.Show();
             dialogues->répondre(QStringLiteral("Bob"));
             cliquer(p.cmd_Enregistrer);
         },
         "Le fichier Panier.mdb est en lecture seule : la commande n'est pas enregistrée sous le nom « Bob »."},
        {"supprimer la ligne",
         [&] {
             choisir(p.lst_Objet, 0);
             cliquer(p.cmd_SupprimerObjet);
         },
         "Le fichier Panier.mdb est en lecture seule : la ligne n'est pas supprimée du panier."},
        {"supprimer la commande", [&] { cliquer(p.cmd_SupprimerCommande); },
         "Le fichier Panier.mdb est en lecture seule : la commande « Nouvelle commande » n'est pas supprimée du panier."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.action);
        dialogues->messages.clear();
        c.faire();
        EXPECT_EQ(dialogues->messages, QStringList{c.message});
        EXPECT_EQ(octets(fichiers), avant);
        EXPECT_FALSE(variables().BaseGlobale);
    }
    // The refused screens keep what they showed.
    EXPECT_TRUE(r.isVisible());
    EXPECT_EQ(r.txt_NiveauForge->Text(), QStringLiteral("1050"));
    EXPECT_EQ(p.lst_Objet->ListCount(), 1);
    EXPECT_EQ(p.cbo_Commandes->Text(), QStringLiteral("Nouvelle commande"));
    EXPECT_TRUE(p.cmd_Enregistrer->Visible());
}

// "Quitter" ends the program whatever keeps the realm from being saved, with one message naming
// the file.
TEST_F(DossierProtégé, QuitterTermineMêmeQuandLeRoyaumeNeSEnregistrePas)
{
    struct Cas {
        const char* panne;
        const char* message;
    };
    const Cas cas[] = {
        {"lecture seule", "Le fichier Config.mdb est en lecture seule : le royaume Hibernia ne sera pas repris au "
                          "prochain démarrage."},
        {"tenu par un autre programme", "Le royaume Hibernia n'a pas pu être enregistré dans Config.mdb pour le prochain "
                                        "démarrage.\nLa base de données %1 est utilisée par un autre programme"},
        {"sans table", "Le royaume Hibernia n'a pas pu être enregistré dans Config.mdb pour le prochain démarrage.\n"
                       "La table DernierRoyaume est absente de la base Config.mdb."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.panne);
        ASSERT_TRUE(démarrer());
        cliquer(prog->Accueil().img_Hibernia);
        {
            std::unique_ptr<LectureSeule> protégé;
            std::unique_ptr<Verrou> verrou;
            if (c.panne == std::string("lecture seule"))
                protégé = std::make_unique<LectureSeule>(QStringList{base("Config.mdb")});
            else if (c.panne == std::string("tenu par un autre programme"))
                verrou = std::make_unique<Verrou>(base("Config.mdb"), Verrou::Réservé);
            else
                exécuterSql(base("Config.mdb"), "ALTER TABLE DernierRoyaume RENAME TO Ailleurs");
            cliquer(prog->Accueil().cmd_Quitter);
        }
        EXPECT_TRUE(prog->terminé());
        EXPECT_FALSE(prog->Accueil().isVisible());
        ASSERT_EQ(dialogues->messages.size(), 1);
        EXPECT_TRUE(dialogues->messages[0].startsWith(QString::fromUtf8(c.message).replace("%1", base("Config.mdb"))))
            << dialogues->messages[0].toStdString();
        if (c.panne == std::string("sans table"))
            exécuterSql(base("Config.mdb"), "ALTER TABLE Ailleurs RENAME TO DernierRoyaume");
        EXPECT_EQ(lire(base("Config.mdb"), "SELECT Nom FROM DernierRoyaume"), QStringLiteral("Albion"));
    }
}
