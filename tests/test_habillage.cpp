// Skins and screen sizes: the pictures of the ten screens, the layout tables, the settings
// screen's two skin tools, and the news and status screens.
#include "basket/frm_Panier.h"
#include "display/habillage.h"
#include "outils.h"
#include "platform/pictures/images.h"
#include "shell/frm_Accueil.h"
#include "shell/frm_Configuration.h"
#include "shell/frm_News.h"
#include "shell/frm_Statut.h"

#include <QFontInfo>

namespace {

// A screen of ten controls, one of each kind a layout row can speak of.
class frm_Essai : public Form {
public:
    frm_Essai() : Form(QStringLiteral("frm_Essai"))
    {
        lbl = new Label(this, QStringLiteral("lbl"), QStringLiteral("Étiquette"), 120, 120, 1200, 255);
        txt = new TextBox(this, QStringLiteral("txt"), 120, 600, 1200, 285);
        cbo = new ComboBox(this, QStringLiteral("cbo"), 120, 1080, 1800, false);
        lst = new ListBox(this, QStringLiteral("lst"), 120, 1560, 1800, 900);
        cmd = new CommandButton(this, QStringLiteral("cmd"), 2400, 120, 1500, 495, QStringLiteral("Bouton"));
        img = new Image(this, QStringLiteral("img"), 2400, 720, 600, 600);
        pct = new PictureBox(this, QStringLiteral("pct"), 3240, 720, 600, 600);
        shp = new Shape(this, QStringLiteral("shp"), 60, 60, 4000, 2600);
        lin = new Line(this, QStringLiteral("lin"), 60, 2800, 4000, 2900);
        lin->setBorderColor(0x0000FF);
        lbl2 = new Label(this, QStringLiteral("lbl2"), QStringLiteral("Autre"), 2400, 1560);
        setWidth(4500);
        setHeight(3300);
    }
    Label* lbl;
    TextBox* txt;
    ComboBox* cbo;
    ListBox* lst;
    CommandButton* cmd;
    Image* img;
    PictureBox* pct;
    Shape* shp;
    Line* lin;
    Label* lbl2;
};

QImage image(const QPixmap& p) { return p.toImage(); }

}  // namespace

class Habillages : public TestProgramme {
protected:
    // The skins of the test's own: each skin folder holds a copy of its database and links to its
    // picture folders, so that a test can change a database, a folder or a picture.
    void skinsÀSoi()
    {
        const QString skins = dossier.fichier("Skins");
        if (!QFileInfo(skins).isSymLink())
            return;
        const QString source = QFileInfo(skins).symLinkTarget();
        QFile::remove(skins);
        QDir().mkpath(skins);
        for (const QFileInfo& s : QDir(source).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            copierSkin(s.absoluteFilePath(), s.fileName(), s.fileName());
    }
    // A new skin `nom`: the database and pictures of `modèle`.
    void nouvelleSkin(const QString& nom, const QString& modèle = QStringLiteral("Parchemin"))
    {
        skinsÀSoi();
        copierSkin(dossier.fichier("Skins/" + modèle), modèle, nom);
    }
    // A picture folder of a skin becomes a folder of the test's own, holding links to its files.
    QString dossierÀSoi(const QString& relatif)
    {
        const QString chemin = dossier.fichier("Skins/" + relatif);
        if (QFileInfo(chemin).isSymLink()) {
            const QString source = QFileInfo(chemin).symLinkTarget();
            QFile::remove(chemin);
            QDir().mkpath(chemin);
            for (const QFileInfo& e : QDir(source).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
                QFile::link(e.absoluteFilePath(), chemin + u'/' + e.fileName());
        } else {
            QDir().mkpath(chemin);
        }
        return chemin;
    }
    QString baseSkin(const QString& skin) const { return dossier.fichier("Skins/" + skin + "/" + skin + ".mdb"); }
    QImage fichier(const QString& relatif) { return LoadPicture(dossier.fichier(relatif)).toImage(); }
    void choisirSkin(const QString& skin)
    {
        exécuterSql(base("Config.mdb"), "UPDATE DernièreSkin SET Nom = ?", {skin});
    }
    void choisirTaille(const QString& taille)
    {
        exécuterSql(base("Config.mdb"), "UPDATE DernièreRésolution SET Nom = ?", {taille});
    }
    // Types a skin and a size into the settings screen and validates.
    void valider(const QString& skin, const QString& taille)
    {
        auto& r = prog->Configuration();
        cliquer(prog->Accueil().cmd_Configuration);
        taper(r.cbo_Skin->lineEdit(), skin);
        taper(r.cbo_Résolution->lineEdit(), taille);
        cliquer(r.cmd_Validation);
    }
    QString messages() const { return dialogues->messages.join(u'|'); }

private:
    void copierSkin(const QString& source, const QString& ancien, const QString& nom)
    {
        const QString cible = dossier.fichier("Skins/" + nom);
        QDir().mkpath(cible);
        for (const QFileInfo& e : QDir(source).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (e.fileName() == ancien + ".mdb")
                QFile::copy(e.absoluteFilePath(), cible + u'/' + nom + ".mdb");
            else
                QFile::link(e.absoluteFilePath(), cible + u'/' + e.fileName());
        }
    }
};

TEST_F(Habillages, LeDémarrageHabilleEtMetEnPageLesDixÉcrans)
{
    ASSERT_TRUE(démarrer());  // Parchemin, "1024 x 768"
    EXPECT_TRUE(dialogues->messages.isEmpty()) << messages().toStdString();
    EXPECT_EQ(prog->fenêtres().chargées().size(), 10u);
    EXPECT_EQ(variables().DossierSkin, dossier.fichier("Skins/Parchemin/"));
    EXPECT_EQ(variables().CheminBaseSkin, baseSkin("Parchemin"));
    auto& accueil = prog->Accueil();
    EXPECT_EQ(image(accueil.Picture()), fichier("Skins/Parchemin/1024x768/Accueil/Fond.jpg"));
    EXPECT_EQ(image(accueil.cmd_Quitter->Picture()), fichier("Skins/Parchemin/1024x768/Accueil/BoutonQuitter.jpg"));
    // "800 x 600" is the design size: a larger size enlarges in proportion.
    EXPECT_EQ(accueil.Width(), 15360);
    EXPECT_EQ(accueil.Height(), 11520);
    EXPECT_EQ(accueil.cmd_Quitter->Left(), 10445);
    EXPECT_EQ(accueil.cmd_Quitter->Width(), 4166);
    EXPECT_NEAR(prog->Configuration().txt_NiveauForge->FontSize(), 8.25 * 1.28, 0.01);
    // A screen not yet shown has made none of its editing fields.
    EXPECT_FALSE(prog->Configuration().txt_NiveauForge->saisieFaite());
    // The basket keeps one layout and one picture folder for every size.
    EXPECT_EQ(prog->Panier().Width(), 12120);
    EXPECT_EQ(image(prog->Panier().cmd_Retour->Picture()), fichier("Skins/Parchemin/Commun/Panier/BoutonRetour.jpg"));
    EXPECT_EQ(variables().DossierStatut, dossier.fichier("Skins/Parchemin/Commun/Statut/"));
    // Each picture button says what it does in its picture, not in a tooltip.
    EXPECT_TRUE(accueil.cmd_ArtisanatsManuels->toolTip().isEmpty());
}

TEST_F(Habillages, CommunOContreLesAutresValeurs)
{
    // frm_News gets a shared layout and a shared picture folder of its own.
    nouvelleSkin("Essai");
    exécuterSql(baseSkin("Essai"), "CREATE TABLE frm_News_Commun AS SELECT * FROM frm_News_1024x768");
    const QString commun = dossierÀSoi("Essai/Commun") + "/News";
    QDir().mkpath(commun);
    QImage rouge(40, 30, QImage::Format_RGB32);
    rouge.fill(Qt::red);
    ASSERT_TRUE(rouge.save(commun + "/Fond.jpg"));
    choisirSkin("Essai");
    for (const char* valeur : {"O", "o", "N", ""}) {
        exécuterSql(baseSkin("Essai"), "UPDATE RésolutionCommune SET Commun = ? WHERE Nom = 'frm_News'", {valeur});
        ASSERT_TRUE(démarrer());
        EXPECT_TRUE(dialogues->messages.isEmpty()) << valeur << messages().toStdString();
        const QString attendu = QString(valeur) == "O" ? "Skins/Essai/Commun/News/Fond.jpg" : "Skins/Essai/1024x768/News/Fond.jpg";
        EXPECT_EQ(image(prog->News().Picture()), fichier(attendu)) << valeur;
        // The other screens keep their own folders.
        EXPECT_EQ(image(prog->Accueil().Picture()), fichier("Skins/Essai/1024x768/Accueil/Fond.jpg")) << valeur;
    }
}

TEST_F(Habillages, LesBlancsDuNomDeTailleSontÔtés)
{
    choisirTaille(" 1280  x 1024 ");
    ASSERT_TRUE(démarrer());
    EXPECT_TRUE(dialogues->messages.isEmpty()) << messages().toStdString();
    EXPECT_EQ(image(prog->Accueil().Picture()), fichier("Skins/Parchemin/1280x1024/Accueil/Fond.jpg"));
    EXPECT_EQ(prog->Accueil().Width(), 19200);
}

// A skin of the last session that cannot be applied is told once at start-up, with its reason,
// and the screens keep their own look; a skin mended before the next start-up is applied.
TEST_F(Habillages, UnHabillageInapplicableAuDémarrageEstDitEtLesÉcransGardentLeurPrésentation)
{
    nouvelleSkin("SansTable");
    exécuterSql(baseSkin("SansTable"), "ALTER TABLE frm_News_1024x768 RENAME TO Ancienne");
    const QString raison = QStringLiteral("L'habillage « %1 » ne peut pas être appliqué en résolution « 1024 x 768 » : %2. "
                                          "Les écrans gardent leur présentation d'origine.");
    struct Cas {
        QString skin, message;
    };
    const Cas cas[] = {
        {"Parchemn", raison.arg("Parchemn", "le dossier " + dossier.fichier("Skins/Parchemn") + " est introuvable")},
        {"SansTable", raison.arg("SansTable", "la table de mise en page frm_News_1024x768 est absente")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.skin.toStdString());
        choisirSkin(c.skin);
        ASSERT_TRUE(démarrer());
        EXPECT_EQ(dialogues->messages, QStringList{c.message});
        EXPECT_TRUE(prog->Accueil().Picture().isNull());
        EXPECT_EQ(prog->Accueil().Width(), 12000);
    }
    exécuterSql(baseSkin("SansTable"), "ALTER TABLE Ancienne RENAME TO frm_News_1024x768");
    ASSERT_TRUE(démarrer());
    EXPECT_TRUE(dialogues->messages.isEmpty()) << messages().toStdString();
    EXPECT_EQ(image(prog->Accueil().Picture()), fichier("Skins/SansTable/1024x768/Accueil/Fond.jpg"));
}

TEST_F(Habillages, UneTailleVideNHabilleRienEtLeStatutChangeQuandMême)
{
    choisirTaille("");
    exécuterSql(base("Config.mdb"), "UPDATE DernierRoyaume SET Nom = 'Midgard'");
    ASSERT_TRUE(démarrer());
    EXPECT_TRUE(dialogues->messages.isEmpty()) << messages().toStdString();
    // Nothing is applied: the screens are loaded when first used, in their built-in look.
    for (Form* f : prog->fenêtres().chargées())
        EXPECT_TRUE(f->Name() == u"frm_Accueil" || f->Name() == u"frm_Configuration" || f->Name() == u"frm_Panier")
            << f->Name().toStdString();
    EXPECT_TRUE(prog->Accueil().Picture().isNull());
    EXPECT_EQ(prog->Accueil().cmd_Quitter->Caption(), "Quitter");
    EXPECT_EQ(prog->Accueil().Width(), 12000);

    cliquer(prog->Accueil().cmd_News);
    cliquer(prog->News().cmd_Détails);
    frm_Statut& s = prog->Statut();
    EXPECT_TRUE(s.Picture().isNull());
    EXPECT_TRUE(s.cmd_Retour->Picture().isNull());
    EXPECT_TRUE(s.lbl_MidForge->Visible());
    EXPECT_FALSE(s.lbl_AlbForge->Visible());
    cliquer(s.cmd_Albion);
    EXPECT_TRUE(s.lbl_AlbForge->Visible());
    EXPECT_FALSE(s.lbl_MidForge->Visible());
    EXPECT_TRUE(s.Picture().isNull());
}

// The reason a skin cannot be applied reads as one sentence, and a name pasted in, however long,
// is quoted short.
TEST_F(Habillages, LaRaisonDUnHabillageInapplicableSeLitEnUnePhrase)
{
    nouvelleSkin("Abîmée");
    {
        QFile f(baseSkin("Abîmée"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4096, 'x'));
    }
    const QString collé(32767, u'A');
    struct Cas {
        QString skin, message;
    };
    const Cas cas[] = {
        {"Abîmée", "L'habillage « Abîmée » ne peut pas être appliqué en résolution « 1024 x 768 » : le fichier "
                       + baseSkin("Abîmée") + " n'est pas une base de données lisible. Le choix précédent est conservé."},
        {collé, "L'habillage « " + QString(40, u'A') + "… » ne peut pas être appliqué en résolution « 1024 x 768 » : "
                    "le dossier " + dossier.fichier("Skins/" + QString(40, u'A') + "…")
                    + " est introuvable. Le choix précédent est conservé."},
    };
    ASSERT_TRUE(démarrer());
    auto& r = prog->Configuration();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.skin.left(10).toStdString());
        dialogues->messages.clear();
        cliquer(prog->Accueil().cmd_Configuration);
        r.cbo_Skin->lineEdit()->selectAll();
        r.cbo_Skin->lineEdit()->insert(c.skin);  // pasted
        taper(r.cbo_Résolution->lineEdit(), "1024 x 768");
        cliquer(r.cmd_Validation);
        EXPECT_EQ(dialogues->messages, QStringList{c.message});
    }
}

TEST_F(Habillages, UnHabillageInapplicableNEstNiEnregistréNiAppliqué)
{
    skinsÀSoi();
    nouvelleSkin("SansLigne");
    exécuterSql(baseSkin("SansLigne"), "DELETE FROM RésolutionCommune WHERE Nom = 'frm_Archerie'");
    nouvelleSkin("SansTable");
    exécuterSql(baseSkin("SansTable"), "DROP TABLE frm_News_1280x1024");
    nouvelleSkin("SansLignePropre");
    exécuterSql(baseSkin("SansLignePropre"), "DELETE FROM frm_Panier_Commun WHERE NomControl = 'frm_Panier'");
    nouvelleSkin("SansBase");
    QFile::remove(baseSkin("SansBase"));
    struct Cas {
        const char* skin;
        const char* taille;
        const char* manque;
    };
    const Cas cas[] = {
        {"Parchemn", "1024 x 768", "Skins/Parchemn est introuvable"},
        {"SansBase", "1024 x 768", "SansBase.mdb est introuvable"},
        {"Parchemin", "1600 x 1200", "frm_Accueil_1600x1200 est absente"},
        {"Parchemin", "", "frm_Accueil_ est absente"},
        {"SansLigne", "1024 x 768", "pas de ligne pour l'écran frm_Archerie"},
        {"SansTable", "1280 x 1024", "frm_News_1280x1024 est absente"},
        {"SansLignePropre", "800 x 600", "frm_Panier_Commun n'a pas de ligne pour l'écran frm_Panier lui-même"},
        // A size name goes into a table name quoted: it names a missing table, nothing more.
        {"Parchemin", "1024 x 768\"; DROP TABLE \"RésolutionCommune", "est absente"},
    };
    ASSERT_TRUE(démarrer());
    auto& accueil = prog->Accueil();
    auto& r = prog->Configuration();
    const QImage fond = image(accueil.Picture());
    for (const Cas& c : cas) {
        dialogues->messages.clear();
        taper(r.txt_NiveauForge, "123");
        valider(c.skin, QString::fromUtf8(c.taille));
        ASSERT_EQ(dialogues->messages.size(), 1) << c.skin;
        EXPECT_TRUE(messages().contains(QString::fromUtf8(c.manque))) << messages().toStdString();
        EXPECT_TRUE(messages().endsWith("Le choix précédent est conservé.")) << messages().toStdString();
        // Nothing is saved, the screens stay as they were, the settings screen stays open.
        EXPECT_EQ(lire(base("Config.mdb"), "SELECT Nom FROM DernièreSkin"), "Parchemin");
        EXPECT_EQ(lire(base("Config.mdb"), "SELECT Nom FROM DernièreRésolution"), "1024 x 768");
        EXPECT_NE(lire(base("Config.mdb"), "SELECT CraftAlbion FROM ConfigRoyaume WHERE Num = 4"), "123");
        EXPECT_EQ(accueil.txt_Skin->Text(), "Parchemin");
        EXPECT_EQ(accueil.txt_Résolution->Text(), "1024 x 768");
        EXPECT_EQ(image(accueil.Picture()), fond);
        EXPECT_TRUE(r.isVisible());
    }
    EXPECT_EQ(lire(baseSkin("Parchemin"), "SELECT count(*) FROM RésolutionCommune"), "10");

    // At start-up a saved choice that cannot be applied leaves the built-in look, with one message.
    choisirSkin("SansTable");
    choisirTaille("1280 x 1024");
    ASSERT_TRUE(démarrer());
    ASSERT_EQ(dialogues->messages.size(), 1) << messages().toStdString();
    EXPECT_TRUE(messages().contains("frm_News_1280x1024 est absente")) << messages().toStdString();
    EXPECT_TRUE(prog->Accueil().Picture().isNull());
    EXPECT_EQ(prog->Accueil().Width(), 12000);
    EXPECT_TRUE(prog->Accueil().isVisible());
    // Choosing a sound skin alone then dresses and lays out every screen.
    valider("Parchemin", "1280 x 1024");
    EXPECT_EQ(dialogues->messages.size(), 1) << messages().toStdString();
    EXPECT_EQ(image(prog->Accueil().Picture()), fichier("Skins/Parchemin/1280x1024/Accueil/Fond.jpg"));
    EXPECT_EQ(prog->Accueil().Width(), 19200);
}

TEST_F(Habillages, UneSkinSaisieHorsDeLaListeEstAppliquéeTelleQuelle)
{
    nouvelleSkin("Maison", "Ardoise");
    ASSERT_TRUE(démarrer());
    auto& accueil = prog->Accueil();
    valider("Maison", "1280 x 1024");
    EXPECT_TRUE(dialogues->messages.isEmpty()) << messages().toStdString();
    EXPECT_FALSE(prog->Configuration().isVisible());
    EXPECT_EQ(lire(base("Config.mdb"), "SELECT Nom FROM DernièreSkin"), "Maison");
    EXPECT_EQ(lire(base("Config.mdb"), "SELECT Nom FROM DernièreRésolution"), "1280 x 1024");
    EXPECT_EQ(accueil.txt_Skin->Text(), "Maison");
    EXPECT_EQ(accueil.txt_Résolution->Text(), "1280 x 1024");
    EXPECT_EQ(image(accueil.Picture()), fichier("Skins/Maison/1280x1024/Accueil/Fond.jpg"));
    EXPECT_EQ(image(prog->News().cmd_Détails->Picture()), fichier("Skins/Maison/1280x1024/News/BoutonDétails.jpg"));
    EXPECT_EQ(accueil.Width(), 19200);
}

TEST_F(Habillages, UnChangementDeSkinSeulGardeLaMiseEnPage)
{
    // In Ardoise the quit button stands elsewhere, and one of its pictures is missing.
    skinsÀSoi();
    exécuterSql(baseSkin("Ardoise"), "UPDATE frm_Accueil_1024x768 SET Left = 0 WHERE NomControl = 'cmd_Quitter'");
    exécuterSql(baseSkin("Ardoise"), "UPDATE frm_Accueil_800x600 SET Left = 15 WHERE NomControl = 'cmd_Quitter'");
    dossierÀSoi("Ardoise/1024x768");
    dossierÀSoi("Ardoise/1024x768/Accueil");
    QFile::remove(dossier.fichier("Skins/Ardoise/1024x768/Accueil/BoutonNews.jpg"));
    ASSERT_TRUE(démarrer());
    auto& accueil = prog->Accueil();
    const int gauche = accueil.cmd_Quitter->Left();
    const QImage news = image(accueil.cmd_News->Picture());

    valider("Ardoise", "1024 x 768");
    EXPECT_TRUE(dialogues->messages.isEmpty()) << messages().toStdString();
    EXPECT_EQ(image(accueil.cmd_Quitter->Picture()), fichier("Skins/Ardoise/1024x768/Accueil/BoutonQuitter.jpg"));
    EXPECT_EQ(accueil.cmd_Quitter->Left(), gauche);
    // A missing picture leaves the button's picture as it was.
    EXPECT_EQ(image(accueil.cmd_News->Picture()), news);

    // The next size change lays the screens out from the new skin's tables.
    valider("Ardoise", "800 x 600");
    EXPECT_EQ(accueil.cmd_Quitter->Left(), 15);
    EXPECT_EQ(accueil.Width(), 12000);
}

// Each change of size reads the layout tables again: a table changed since its size was last
// applied lays the screens out as it now stands.
TEST_F(Habillages, ChaqueChangementDeTailleRelitSesTables)
{
    skinsÀSoi();
    ASSERT_TRUE(démarrer());
    auto& accueil = prog->Accueil();
    valider("Parchemin", "1024 x 768");
    const int gauche = accueil.cmd_Quitter->Left();
    exécuterSql(baseSkin("Parchemin"), "UPDATE frm_Accueil_1024x768 SET Left = ? WHERE NomControl = 'cmd_Quitter'",
                {gauche + 150});
    exécuterSql(baseSkin("Parchemin"), "UPDATE frm_Accueil_800x600 SET Left = 45 WHERE NomControl = 'cmd_Quitter'");
    valider("Parchemin", "800 x 600");
    EXPECT_EQ(accueil.cmd_Quitter->Left(), 45);
    valider("Parchemin", "1024 x 768");
    EXPECT_EQ(accueil.cmd_Quitter->Left(), gauche + 150);
    EXPECT_TRUE(dialogues->messages.isEmpty()) << messages().toStdString();
}

TEST_F(Habillages, LesLignesDeMiseEnPageSAppliquentSelonLeurGenre)
{
    skinsÀSoi();
    const QString b = baseSkin("Parchemin");
    exécuterSql(b, "INSERT INTO RésolutionCommune VALUES ('frm_Essai', 'O')");
    exécuterSql(b, "CREATE TABLE frm_Essai_Commun AS SELECT * FROM Temp WHERE 0");
    const char* lignes[] = {
        // Num, NomControl, LeftTop, Left, Top, Width flag, Width, Height flag, Height, Font flag, Font, Colour flag, Colour
        "(1, 'frm_Essai', 'O', 900, 900, 'O', 6000, 'O', 4500, 'O', 20, 'O', 255)",
        "(5, 'lbl', 'O', 100, 100, 'O', 100, NULL, NULL, NULL, NULL, 'O', 65280)",
        "(3, 'lbl', 'O', 300, 330, 'O', 2000, 'N', 9, 'O', 11, 'O', 255)",
        "(4, 'shp', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'O', 14, 'O', 65280)",
        "(6, 'lin', 'O', 100, 200, 'O', 300, 'O', 400, 'O', 12, 'O', 255)",
        "(7, 'txt', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'O', 12, 'O', 255)",
        "(8, 'cbo', 'O', 50, 60, 'O', 3000, 'O', 2000, NULL, NULL, 'O', 255)",
        "(9, 'cmd', 'o', 0, 0, 'N', 10, '', 10, 'o', 30, 'O', 255)",
        "(10, 'img', 'O', 2500, 800, NULL, NULL, NULL, NULL, 'O', 20, NULL, NULL)",
        "(11, 'inconnu', 'O', 1, 1, 'O', 1, 'O', 1, 'O', 1, 'O', 1)",
    };
    for (const char* l : lignes)
        exécuterSql(b, QStringLiteral("INSERT INTO frm_Essai_Commun VALUES %1").arg(QString::fromUtf8(l)));
    ASSERT_TRUE(démarrer());
    frm_Essai e;
    e.charger();
    const int hauteurCombo = e.cbo->Height();
    const double policeImage = e.img->FontSize();
    const QPoint position = e.pos();
    valider("Parchemin", "800 x 600");
    EXPECT_TRUE(dialogues->messages.isEmpty()) << messages().toStdString();

    // The screen's own row: its width and height only.
    EXPECT_EQ(e.Width(), 6000);
    EXPECT_EQ(e.Height(), 4500);
    EXPECT_EQ(e.pos(), position);
    // The row of the lowest Num wins; a flag other than "O" changes nothing.
    EXPECT_EQ(e.lbl->Left(), 300);
    EXPECT_EQ(e.lbl->Top(), 330);
    EXPECT_EQ(e.lbl->Width(), 2000);
    EXPECT_EQ(e.lbl->Height(), 255);
    EXPECT_DOUBLE_EQ(e.lbl->FontSize(), 11);
    // Colour goes to labels and shapes only.
    EXPECT_EQ(e.lbl->ForeColor(), 255);
    EXPECT_EQ(e.shp->BorderColor(), 65280);
    EXPECT_EQ(e.txt->ForeColor(), 0);
    EXPECT_EQ(e.cbo->ForeColor(), 0);
    EXPECT_EQ(e.lin->BorderColor(), 0x0000FF);
    // A line's four numbers are X1, X2, Y1, Y2; a line has no width, height or font.
    EXPECT_EQ(e.lin->X1(), 100);
    EXPECT_EQ(e.lin->Y1(), 300);
    EXPECT_EQ(e.lin->X2(), 200);
    EXPECT_EQ(e.lin->Y2(), 400);
    // A combo box has no height of its own, a picture no font.
    EXPECT_EQ(e.cbo->Width(), 3000);
    EXPECT_EQ(e.cbo->Left(), 50);
    EXPECT_EQ(e.cbo->Height(), hauteurCombo);
    EXPECT_EQ(e.img->Left(), 2500);
    EXPECT_DOUBLE_EQ(e.img->FontSize(), policeImage);
    EXPECT_DOUBLE_EQ(e.txt->FontSize(), 12);
    // A control without a row, or with no flag "O", keeps its layout.
    EXPECT_EQ(e.cmd->Left(), 2400);
    EXPECT_EQ(e.cmd->Width(), 1500);
    EXPECT_EQ(e.lst->Left(), 120);
    EXPECT_EQ(e.lbl2->Left(), 2400);

    // Without its own row the screen is skipped.
    exécuterSql(b, "DELETE FROM frm_Essai_Commun WHERE NomControl = 'frm_Essai'");
    exécuterSql(b, "UPDATE frm_Essai_Commun SET Left = 700 WHERE NomControl = 'lbl'");
    valider("Parchemin", "1024 x 768");
    EXPECT_EQ(e.lbl->Left(), 300);
    EXPECT_EQ(e.Width(), 6000);
}

TEST_F(Habillages, LaCaptureÉcritUneLigneParContrôlePuisCelleDeLÉcran)
{
    skinsÀSoi();
    ASSERT_TRUE(démarrer());
    frm_Essai e;
    e.charger();
    const auto& chargées = prog->fenêtres().chargées();
    const int numéro = int(chargées.size()) - 1;
    auto& r = prog->Configuration();
    const auto lignesTemp = [&] { return lire(baseSkin("Parchemin"), "SELECT count(*) FROM Temp"); };

    // Cancel, an empty answer, a non-number or a number outside the list captures nothing.
    for (const std::optional<QString>& réponse :
         {std::optional<QString>(), std::optional<QString>(""), std::optional<QString>("deux"),
          std::optional<QString>("-1"), std::optional<QString>(QString::number(chargées.size()))}) {
        dialogues->messages.clear();
        if (réponse)
            dialogues->répondre(*réponse);
        else
            dialogues->annuler();
        r.cmd_Récup_Click();
        EXPECT_EQ(dialogues->messages.size(), qsizetype(chargées.size())) << réponse.value_or("<annuler>").toStdString();
        EXPECT_EQ(lignesTemp(), "0");
    }
    EXPECT_EQ(dialogues->questions.back().question, "Quelle feuille ?");
    EXPECT_TRUE(dialogues->questions.back().titre.isEmpty());

    dialogues->messages.clear();
    dialogues->répondre(QString::number(numéro));
    r.cmd_Récup_Click();
    EXPECT_EQ(dialogues->messages.first(), "N°0 - frm_Accueil");
    EXPECT_EQ(dialogues->messages[1], "N°1 - frm_Configuration");
    EXPECT_EQ(dialogues->messages.last(), "Récupération de frm_Essai effectuée.");
    // Ten controls: eleven rows, the screen's own row last.
    EXPECT_EQ(lignesTemp(), "11");
    const auto ligne = [&](const char* nom) {
        auto b = db::Database::OpenDatabase(baseSkin("Parchemin"));
        auto rs = b->OpenRecordset("SELECT * FROM Temp WHERE NomControl = ? ORDER BY Num", {nom}, db::Snapshot);
        QStringList l;
        for (const QString& c : rs->nomsChamps())
            if (c != u"Num")
                l << (rs->Fields(c).estNull() ? QStringLiteral("-") : rs->Fields(c).texte());
        return l.join(u' ');
    };
    EXPECT_EQ(ligne("lin"), "lin O 60 4000 N 2800 N 2900 - - O 255");
    EXPECT_EQ(ligne("shp"), "shp O 60 60 O 4000 O 2600 - - O 0");
    EXPECT_EQ(ligne("lbl"), "lbl O 120 120 O 1200 O 255 O 8,25 O 0");
    EXPECT_EQ(ligne("cbo").section(u' ', 0, 6), "cbo O 120 1080 O 1800 -");
    EXPECT_EQ(ligne("lst"), "lst - - - - - - - - - - -");
    EXPECT_EQ(ligne("img"), "img O 2400 720 - - - - - - - -");
    EXPECT_EQ(ligne("cmd"), "cmd O 2400 120 O 1500 O 495 - - - -");
    EXPECT_EQ(ligne("frm_Essai"), "frm_Essai - - - O 4500 O 3300 - - - -");
    EXPECT_EQ(lire(baseSkin("Parchemin"), "SELECT NomControl FROM Temp ORDER BY Num DESC"), "frm_Essai");

    // A second capture adds its rows after the first.
    dialogues->répondre(QString::number(numéro));
    r.cmd_Récup_Click();
    EXPECT_EQ(lignesTemp(), "22");
}

// The settings screen's colour dialog is one of its controls, named CommonDialog: the capture of
// that screen gives it a row with its name only, among the rows of every other control.
TEST_F(Habillages, LaCaptureDeLÉcranDesRéglagesNommeSonDialogueDeCouleur)
{
    skinsÀSoi();
    ASSERT_TRUE(démarrer());
    auto& r = prog->Configuration();
    EXPECT_EQ(r.contrôle("CommonDialog"), r.CommonDialog);
    EXPECT_FALSE(r.CommonDialog->Visible());
    r.Show();
    QTest::keyClick(r.txt_NiveauForge, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    dialogues->répondre("1");
    cliquer(r.cmd_Récup);
    ASSERT_EQ(dialogues->messages[1], "N°1 - frm_Configuration");
    EXPECT_EQ(dialogues->messages.last(), "Récupération de frm_Configuration effectuée.");

    const QStringList noms = lignesSql(baseSkin("Parchemin"), "SELECT NomControl FROM Temp ORDER BY Num");
    EXPECT_EQ(noms.size(), qsizetype(r.Controls().size()) + 1);
    EXPECT_EQ(noms.count("CommonDialog"), 1);
    EXPECT_EQ(noms.last(), "frm_Configuration");
    EXPECT_EQ(lignesSql(baseSkin("Parchemin"),
                        "SELECT NomControl, ChangeLeftTop, Left, Top, ChangeWidth, Width, ChangeHeight, Height, "
                        "ChangeFontSize, FontSize, ChangeColor, Color FROM Temp WHERE NomControl = 'CommonDialog'"),
              QStringList{"CommonDialog|||||||||||"});
}

TEST_F(Habillages, LOutilCouleurMontreLeNuméroDeLaCouleur)
{
    ASSERT_TRUE(démarrer());
    auto& r = prog->Configuration();
    // The tool buttons appear and go with Ctrl+Maj+H.
    r.Show();
    QTest::keyClick(r.txt_NiveauForge, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(r.cmd_Récup->Visible());
    EXPECT_TRUE(r.cmd_Couleur->Visible());
    EXPECT_EQ(image(r.cmd_Couleur->Picture()), fichier("Skins/Parchemin/1024x768/Configuration/BoutonCouleur.jpg"));

    dialogues->choisirCouleur(0);
    dialogues->choisirCouleur(255);
    dialogues->choisirCouleur(std::nullopt);
    cliquer(r.cmd_Couleur);
    cliquer(r.cmd_Couleur);
    cliquer(r.cmd_Couleur);
    EXPECT_EQ(dialogues->messages, (QStringList{"0", "255"}));
    // The colour dialog opens on the colour last chosen; a cancel keeps it.
    cliquer(r.cmd_Couleur);
    EXPECT_EQ(dialogues->couleursInitiales, (std::vector<int>{0, 0, 255, 255}));
    EXPECT_EQ(r.CommonDialog->Color(), 255);

    QTest::keyClick(r.txt_NiveauForge, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(r.cmd_Récup->Visible());
}

TEST_F(Habillages, LeStatutMontreLeRoyaumeCourantÀChaqueActivation)
{
    exécuterSql(base("Config.mdb"), "UPDATE DernierRoyaume SET Nom = 'Hibernia'");
    ASSERT_TRUE(démarrer());
    cliquer(prog->Accueil().cmd_News);
    frm_News& n = prog->News();
    EXPECT_EQ(n.lbl_Version->Caption(), "Version du logiciel : 2.0");
    cliquer(n.cmd_Détails);
    frm_Statut& s = prog->Statut();
    ASSERT_TRUE(s.estActive());
    const QString dossierStatut = "Skins/Parchemin/Commun/Statut/";
    const auto montre = [&](const QString& royaume) {
        const QString préfixe = "lbl_" + royaume.left(3);
        for (Contrôle* c : s.Controls())
            if (c->Name().startsWith(u"lbl_Alb") || c->Name().startsWith(u"lbl_Hib") || c->Name().startsWith(u"lbl_Mid"))
                EXPECT_EQ(c->Visible(), c->Name().startsWith(préfixe)) << c->Name().toStdString();
        EXPECT_TRUE(s.lbl_Alchimie->Visible());
        EXPECT_TRUE(s.shp->Visible());
        EXPECT_EQ(image(s.Picture()), fichier(dossierStatut + royaume + ".jpg")) << royaume.toStdString();
        EXPECT_EQ(image(s.cmd_Retour->Picture()), fichier(dossierStatut + "BoutonRetour" + royaume + ".jpg"));
    };
    montre("Hibernia");
    cliquer(s.cmd_Midgard);
    montre("Midgard");
    EXPECT_EQ(variables().RoyaumeActif, "Hibernia");
    // Closing and opening it again shows the current realm.
    cliquer(s.cmd_Retour);
    EXPECT_TRUE(n.estActive());
    cliquer(n.cmd_Détails);
    montre("Hibernia");

    // The status labels are written in a chancery script.
    const QString famille = QFontInfo(s.lbl_HibForge->font()).family();
    EXPECT_TRUE(famille.startsWith(u"Monotype Corsiva") || famille.startsWith(u"Z003")) << famille.toStdString();

    // Back home from the news screen: the status screen stays shown.
    cliquer(n.cmd_Retour);
    EXPECT_TRUE(s.isVisible());
    EXPECT_TRUE(prog->Accueil().isVisible());
    EXPECT_FALSE(n.isVisible());
}
