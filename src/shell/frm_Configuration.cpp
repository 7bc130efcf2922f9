#include "shell/frm_Configuration.h"

#include "display/habillage.h"
#include "platform/db/database.h"

#include <QKeyEvent>
#include <QRegularExpression>

#include "platform/dialogs/dialogues.h"
#include "platform/numbers/nombres.h"
#include "platform/pictures/images.h"
#include "shell/frm_Accueil.h"
#include "shell/programme.h"

// The realm's name is glued to three fixed prefixes, so it must be one for which the table has
// columns: Albion gives Num, CraftAlbion, Marges1Albion and Marges2Albion, the last three passed
// through db::identifiant.
QString colonnesRéglages(const QString& royaume)
{
    return QStringLiteral("Num, %1, %2, %3")
        .arg(db::identifiant(QStringLiteral("Craft") + royaume), db::identifiant(QStringLiteral("Marges1") + royaume),
             db::identifiant(QStringLiteral("Marges2") + royaume));
}

// Gives every settings box the same size and centring; only the name and position vary.
TextBox* frm_Configuration::boîte(const QString& nom, int left, int top)
{
    auto* b = new TextBox(this, nom, left, top, 615, 285);
    b->setCentré(true);
    return b;
}

frm_Configuration::frm_Configuration() : Form(QStringLiteral("frm_Configuration"))
{
    setCaption(QStringLiteral("Configuration - Définition des marges et du niveau d'artisanat"));
    setWidth(12000);
    setHeight(9000);

    img_Bannière = new Image(this, QStringLiteral("img_Bannière"), 0, 0, 1800, 8100);

    // Frames of the blocks, drawn beneath their labels and boxes.
    new Shape(this, QStringLiteral("Shape1"), 1920, 1080, 2655, 2085);
    new Shape(this, QStringLiteral("Shape2"), 1920, 3360, 2655, 1245);
    new Shape(this, QStringLiteral("Shape3"), 1920, 4800, 2655, 1965);
    new Shape(this, QStringLiteral("Shape4"), 5400, 1080, 2535, 2085);
    new Shape(this, QStringLiteral("Shape5"), 5400, 3360, 2535, 1245);
    new Shape(this, QStringLiteral("Shape6"), 5400, 4800, 2535, 1965);
    new Shape(this, QStringLiteral("Shape7"), 3840, 7440, 2295, 885);
    new Shape(this, QStringLiteral("Shape8"), 8760, 1080, 2895, 1635);

    new Label(this, QStringLiteral("Label1"), QStringLiteral("Niveau des Artisans"), 1320, 600);
    new Label(this, QStringLiteral("Label2"), QStringLiteral("Marges à appliquer (en %)"), 4920, 600);
    new Label(this, QStringLiteral("Label3"), QStringLiteral("Artisanats manuels"), 2040, 1200);
    new Label(this, QStringLiteral("Label4"), QStringLiteral("Premier jet"), 5520, 1200);
    new Label(this, QStringLiteral("Label5"), QStringLiteral("Essai"), 6960, 1200);
    new Label(this, QStringLiteral("Label6"), QStringLiteral("Artisanats magiques"), 2040, 3480);
    new Label(this, QStringLiteral("Label7"), QStringLiteral("Premier jet"), 5520, 3480);
    new Label(this, QStringLiteral("Label8"), QStringLiteral("Essai"), 6960, 3480);
    new Label(this, QStringLiteral("Label9"), QStringLiteral("Artisanats secondaires"), 2040, 4920);
    new Label(this, QStringLiteral("Label10"), QStringLiteral("Premier jet"), 5520, 4920);

    struct Ligne {
        const char16_t* artisanat;
        int top;
        bool niveau, marge, essai;
    };
    static const Ligne lignes[11] = {
        {u"Armurerie", 1680, true, true, true},   {u"Couture", 2040, true, true, true},
        {u"Empennage", 2400, true, true, true},   {u"Forge", 2760, true, true, true},
        {u"Alchimie", 3840, true, true, false},   {u"Arcanes", 4200, true, true, true},
        {u"Maroquinerie", 5280, true, true, false}, {u"Menuiserie", 5640, true, false, false},
        {u"Métallurgie", 6000, true, true, false}, {u"Tissage", 6360, true, true, false},
        {u"Légendaires", 0, false, true, true},
    };
    int numéroLabel = 11;
    for (int i = 0; i < 11; ++i) {
        const Ligne& l = lignes[i];
        const QString a = QString::fromUtf16(l.artisanat);
        RéglageArtisanat& r = m_réglages[size_t(i)];
        r.artisanat = a;
        if (i == 10) {
            // The legendary weapons' margins have a block of their own and no level.
            new Label(this, QStringLiteral("Label%1").arg(numéroLabel++),
                      QStringLiteral("Marges à appliquer (en %), armes légendaires"), 2880, 6960);
            new Label(this, QStringLiteral("Label%1").arg(numéroLabel++), QStringLiteral("Premier jet"), 3960, 7560);
            new Label(this, QStringLiteral("Label%1").arg(numéroLabel++), QStringLiteral("Essai"), 5400, 7560);
            r.marge = boîte(QStringLiteral("txt_Marge") + a, 4200, 7920);
            r.essai = boîte(QStringLiteral("txt_Essai") + a, 5400, 7920);
            break;
        }
        new Label(this, QStringLiteral("Label%1").arg(numéroLabel++), a + QStringLiteral(" :"), 2400, l.top);
        if (l.niveau)
            r.niveau = boîte(QStringLiteral("txt_Niveau") + a, 3600, l.top);
        if (l.marge)
            r.marge = boîte(QStringLiteral("txt_Marge") + a, 5760, l.top);
        if (l.essai)
            r.essai = boîte(QStringLiteral("txt_Essai") + a, 6960, l.top);
    }
    const auto& R = m_réglages;
    txt_NiveauArmurerie = R[0].niveau, txt_MargeArmurerie = R[0].marge, txt_EssaiArmurerie = R[0].essai;
    txt_NiveauCouture = R[1].niveau, txt_MargeCouture = R[1].marge, txt_EssaiCouture = R[1].essai;
    txt_NiveauEmpennage = R[2].niveau, txt_MargeEmpennage = R[2].marge, txt_EssaiEmpennage = R[2].essai;
    txt_NiveauForge = R[3].niveau, txt_MargeForge = R[3].marge, txt_EssaiForge = R[3].essai;
    txt_NiveauAlchimie = R[4].niveau, txt_MargeAlchimie = R[4].marge;
    txt_NiveauArcanes = R[5].niveau, txt_MargeArcanes = R[5].marge, txt_EssaiArcanes = R[5].essai;
    txt_NiveauMaroquinerie = R[6].niveau, txt_MargeMaroquinerie = R[6].marge;
    txt_NiveauMenuiserie = R[7].niveau;
    txt_NiveauMétallurgie = R[8].niveau, txt_MargeMétallurgie = R[8].marge;
    txt_NiveauTissage = R[9].niveau, txt_MargeTissage = R[9].marge;
    txt_MargeLégendaires = R[10].marge, txt_EssaiLégendaires = R[10].essai;

    new Label(this, QStringLiteral("Label%1").arg(numéroLabel++), QStringLiteral("Changer l'habillage du logiciel"), 8280, 600);
    new Label(this, QStringLiteral("Label%1").arg(numéroLabel++), QStringLiteral("Liste des Skins"), 9000, 1200);
    cbo_Skin = new ComboBox(this, QStringLiteral("cbo_Skin"), 8880, 1560, 2655, true);
    new Label(this, QStringLiteral("Label%1").arg(numéroLabel++), QStringLiteral("Résolution"), 9000, 1920);
    cbo_Résolution = new ComboBox(this, QStringLiteral("cbo_Résolution"), 8880, 2280, 2655, true);
    cmd_Validation = new CommandButton(this, QStringLiteral("cmd_Validation"), 8520, 7800, 3255, 615,
                                       QStringLiteral("Valider"));
    cmd_Récup = new CommandButton(this, QStringLiteral("cmd_Récup"), 8520, 6960, 3255, 615,
                                  QStringLiteral("Récup données Résolution"));
    cmd_Couleur = new CommandButton(this, QStringLiteral("cmd_Couleur"), 8520, 6240, 3255, 615, QStringLiteral("Couleur"));
    cmd_Récup->setVisible(false);
    cmd_Couleur->setVisible(false);
    CommonDialog = new DialogueCouleur(this, QStringLiteral("CommonDialog"));

    pct_Logo = new PictureBox(this, QStringLiteral("pct_Logo"), 9960, 3120, 720, 720);
    pct_Logo->setVisible(false);
    pct_Logo->setPicture(imageIntégrée(QStringLiteral("Logo")));

    imglst_CouleurCraft = new ImageList(this, QStringLiteral("imglst_CouleurCraft"), 24, 24);
    for (int k = 1; k <= 7; ++k)
        imglst_CouleurCraft->ajouter(imageIntégrée(QStringLiteral("Badge%1").arg(k)));
    imglst_CraftPetit = new ImageList(this, QStringLiteral("imglst_CraftPetit"), 16, 16);
    imglst_CraftGrand = new ImageList(this, QStringLiteral("imglst_CraftGrand"), 32, 32);
    for (const char16_t* sujet : {u"Tissage", u"Métallurgie", u"Menuiserie", u"Maroquinerie", u"Forge", u"Empennage",
                                  u"Couture", u"Armurerie", u"Arcanes", u"Alchimie", u"Panier"}) {
        imglst_CraftPetit->ajouter(imageIntégrée(QStringLiteral("Petit_") + QString::fromUtf16(sujet)));
        imglst_CraftGrand->ajouter(imageIntégrée(QStringLiteral("Grand_") + QString::fromUtf16(sujet)));
    }

    cmd_Validation->Click = [this] { cmd_Validation_Click(); };
    cmd_Récup->Click = [this] { cmd_Récup_Click(); };
    cmd_Couleur->Click = [this] { cmd_Couleur_Click(); };


}

void frm_Configuration::cmd_Validation_Click()
{
    // Every box must hold a whole number before anything is written.
    struct Case {
        TextBox* boîte;
        QString quoi;
    };
    for (const RéglageArtisanat& r : m_réglages) {
        for (const Case& c : {Case{r.niveau, QStringLiteral("Le niveau")}, Case{r.marge, QStringLiteral("La marge du premier jet")},
                              Case{r.essai, QStringLiteral("La marge d'essai")}}) {
            if (!c.boîte)
                continue;
            static const QRegularExpression chiffres(QStringLiteral("^[+-]?[0-9]+$"));
            const QString t = c.boîte->Text().trimmed();
            if (!chiffres.match(t).hasMatch() || !nombres::entier16(t)) {
                Dialogues::courants().MsgBox(QStringLiteral("%1 de l'artisanat %2 doit être un nombre entier (entre -32768 et 32767).")
                                                 .arg(c.quoi, r.artisanat));
                c.boîte->setFocus();
                return;
            }
        }
    }

    // A new skin or size is saved only when it can be applied.
    frm_Accueil& accueil = programme().Accueil();
    const bool autreSkin = cbo_Skin->Text() != accueil.txt_Skin->Text();
    const bool autreTaille = cbo_Résolution->Text() != accueil.txt_Résolution->Text();
    if (autreTaille || (autreSkin && !cbo_Résolution->Text().isEmpty()))
        if (const auto manque = Habillage::vérifier(cbo_Skin->Text(), cbo_Résolution->Text())) {
            Dialogues::courants().MsgBox(*manque + QStringLiteral(" Le choix précédent est conservé."));
            return;
        }

    Variables& v = variables();
    try {
        // Every row, the skin and the size, or nothing; the database is closed whatever happens.
        db::BaseOuverte base(v.BaseGlobale, v.CheminConfig, &v.EnregGlobal);
        ListeChamps = colonnesRéglages(v.RoyaumeActif);
        db::Transaction transaction(*base);
        v.EnregGlobal = base->OpenRecordset(QStringLiteral("SELECT %1 FROM ConfigRoyaume ORDER BY Num").arg(ListeChamps));
        v.EnregGlobal->MoveFirst();
        for (size_t i = 0; i < m_réglages.size(); ++i) {
            const RéglageArtisanat& r = m_réglages[i];
            v.EnregGlobal->Edit();
            if (r.niveau)
                v.EnregGlobal->setField(QStringLiteral("Craft") + v.RoyaumeActif, r.niveau->Text().trimmed());
            if (r.marge)
                v.EnregGlobal->setField(QStringLiteral("Marges1") + v.RoyaumeActif, r.marge->Text().trimmed());
            if (r.essai)
                v.EnregGlobal->setField(QStringLiteral("Marges2") + v.RoyaumeActif, r.essai->Text().trimmed());
            v.EnregGlobal->Update();
            if (i + 1 < m_réglages.size())
                v.EnregGlobal->MoveNext();
        }
        v.EnregGlobal->Close();

        v.EnregGlobal = base->OpenRecordset(QStringLiteral("SELECT Nom FROM DernièreSkin"));
        v.EnregGlobal->Edit();
        v.EnregGlobal->setField(QStringLiteral("Nom"), cbo_Skin->Text());
        v.EnregGlobal->Update();
        v.EnregGlobal->Close();

        v.EnregGlobal = base->OpenRecordset(QStringLiteral("SELECT Nom FROM DernièreRésolution"));
        v.EnregGlobal->Edit();
        v.EnregGlobal->setField(QStringLiteral("Nom"), cbo_Résolution->Text());
        v.EnregGlobal->Update();
        v.EnregGlobal->Close();
        transaction.valider();
    } catch (const db::Erreur& e) {
        throw e.refus(QStringLiteral("les réglages ne sont pas enregistrés"),
                      QStringLiteral("Les réglages n'ont pas été enregistrés."));
    }

    // The settings are written; a changed skin, then a changed size, is applied.
    if (cbo_Skin->Text() != accueil.txt_Skin->Text())
        accueil.txt_Skin->setText(cbo_Skin->Text());
    if (cbo_Résolution->Text() != accueil.txt_Résolution->Text())
        accueil.txt_Résolution->setText(cbo_Résolution->Text());
    Hide();
}

void frm_Configuration::montrerOutilsHabillage(bool montrer)
{
    // Both buttons change together, which lets the key handler read the state of one and act on
    // both.
    cmd_Récup->setVisible(montrer);
    cmd_Couleur->setVisible(montrer);
}

// Whoever prepares a skin shows or hides the two tool buttons with Ctrl+Maj+H.
void frm_Configuration::keyPressEvent(QKeyEvent* e)
{
    // The modifiers must be exactly Ctrl and Shift; with Alt held too, the key goes on to Form
    // like any other.
    if (e->key() == Qt::Key_H && e->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
        montrerOutilsHabillage(!cmd_Récup->Visible());
        return;
    }
    Form::keyPressEvent(e);
}
