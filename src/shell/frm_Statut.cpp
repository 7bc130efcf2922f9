/*
 * Shows how far each realm's crafts are up to date, one realm at a time. The constructor creates
 * the labels of all three realms, with those of the same rank on the same spot, and MontrerRoyaume
 * makes one realm's set visible and hides the others. Activation calls it with the realm in force.
 * The texts are constants, so a change of status is made in the constructor.
 */
#include "shell/frm_Statut.h"

#include "platform/pictures/images.h"
#include "shell/frm_News.h"
#include "shell/programme.h"

#include <array>

frm_Statut::frm_Statut() : Form(QStringLiteral("frm_Statut"))
{
    setCaption(QStringLiteral("Mise à Jour"));
    setWidth(12000);
    setHeight(9000);

    shp = new Shape(this, QStringLiteral("shp"), 720, 960, 9120, 4920);
    // The rank sets the height, 720 apart: rank 0 is at 1320 and rank 5 at 4920, still inside the
    // frame, which ends at 5880.
    const auto étiquette = [this](const char16_t* nom, const char16_t* texte, int rang) {
        auto* l = new Label(this, QString::fromUtf16(nom), QString::fromUtf16(texte), 1080, 1320 + rang * 720);
        l->setFontSize(14);
        l->setFontFamilies(policeChancellerie());
        return l;
    };
    lbl_AlbArmurerie = étiquette(u"lbl_AlbArmurerie", u"Armurerie : Non implémentée.", 0);
    lbl_AlbCouture = étiquette(u"lbl_AlbCouture", u"Couture : A jour (v1.85).", 1);
    lbl_AlbArcanes = étiquette(u"lbl_AlbArcanes", u"Arcanes : A jour (v1.85)", 2);
    lbl_AlbEmpennage = étiquette(u"lbl_AlbEmpennage", u"Empennage : A jour (v1.85)", 3);
    lbl_AlbForge = étiquette(u"lbl_AlbForge", u"Forge : En cours (Déjà fait : Bouclier, Armes flexibles).", 4);
    lbl_HibArmurerie = étiquette(u"lbl_HibArmurerie", u"Armurerie : A jour (v1.84) pour le Renforcé. Ecailles non implémentés", 0);
    lbl_HibCouture = étiquette(u"lbl_HibCouture", u"Couture : A jour (v1.85).", 1);
    lbl_HibArcanes = étiquette(u"lbl_HibArcanes", u"Arcanes : A jour (v1.85)", 2);
    lbl_HibEmpennage = étiquette(u"lbl_HibEmpennage", u"Empennage : A jour (v1.85)", 3);
    lbl_HibForge = étiquette(u"lbl_HibForge", u"Forge : A jour (v1.85)", 4);
    lbl_MidArmurerie = étiquette(u"lbl_MidArmurerie", u"Armurerie : A jour (v1.84).", 0);
    lbl_MidCouture = étiquette(u"lbl_MidCouture", u"Couture : A jour (v1.84).", 1);
    lbl_MidArcanes = étiquette(u"lbl_MidArcanes", u"Arcanes : A jour (v1.85)", 2);
    lbl_MidEmpennage = étiquette(u"lbl_MidEmpennage", u"Empennage : Non implémenté.", 3);
    lbl_MidForge = étiquette(u"lbl_MidForge", u"Forge : Non implémentée.", 4);
    // Rank 5 is used once: this line is common to the three realms and stays out of the groups
    // that are switched.
    lbl_Alchimie = étiquette(u"lbl_Alchimie", u"Alchimie : A jour (v1.85)", 5);

    // The realm buttons carry their own pictures.
    const auto royaume = [this](const char16_t* nom, const char16_t* image, int rang) {
        auto* b = new CommandButton(this, QString::fromUtf16(nom), 10440, 1320 + rang * 1320, 960, 960);
        b->setPicture(imageIntégrée(QString::fromUtf16(image)));
        // Dropping the four characters of cmd_ leaves the realm, so cmd_Albion is announced as
        // Albion; the button has a picture and no caption to read out.
        b->setAccessibleName(QString::fromUtf16(nom).mid(4));
        return b;
    };
    cmd_Albion = royaume(u"cmd_Albion", u"StatutAlbion", 0);
    cmd_Hibernia = royaume(u"cmd_Hibernia", u"StatutHibernia", 1);
    cmd_Midgard = royaume(u"cmd_Midgard", u"StatutMidgard", 2);
    cmd_Retour = new CommandButton(this, QStringLiteral("cmd_Retour"), 8520, 7800, 3255, 615, QStringLiteral("Retour"));

    cmd_Albion->Click = [this] { cmd_Albion_Click(); };
    cmd_Hibernia->Click = [this] { cmd_Hibernia_Click(); };
    cmd_Midgard->Click = [this] { cmd_Midgard_Click(); };
    cmd_Retour->Click = [this] { cmd_Retour_Click(); };
}

// Brings the screen back to the realm in force at each activation. With any other value, such as
// an empty one, the screen is left as it was.
void frm_Statut::Form_Activate()
{
    const QString r = variables().RoyaumeActif;
    if (r == u"Albion" || r == u"Hibernia" || r == u"Midgard")
        MontrerRoyaume(r);
}

// Changes only what this screen displays; RoyaumeActif is not touched, so looking at a realm does
// not select it.
void frm_Statut::MontrerRoyaume(const QString& royaume)
{
    // Without a skin there is no status folder: the screen keeps its pictures.
    const QString dossier = variables().DossierStatut;
    if (!dossier.isEmpty()) {
        // The names are joined without a separator, so DossierStatut must end with one. For Albion
        // the files are Albion.jpg and BoutonRetourAlbion.jpg.
        setPictureFichier(dossier + royaume + QStringLiteral(".jpg"));
        cmd_Retour->setPictureFichier(dossier + QStringLiteral("BoutonRetour") + royaume + QStringLiteral(".jpg"));
    }
    shp->setVisible(true);
    lbl_Alchimie->setVisible(true);
    const struct {
        const char16_t* royaume;
        std::array<Label*, 5> étiquettes;
    } groupes[] = {
        {u"Albion", {lbl_AlbArmurerie, lbl_AlbCouture, lbl_AlbArcanes, lbl_AlbEmpennage, lbl_AlbForge}},
        {u"Hibernia", {lbl_HibArmurerie, lbl_HibCouture, lbl_HibArcanes, lbl_HibEmpennage, lbl_HibForge}},
        {u"Midgard", {lbl_MidArmurerie, lbl_MidCouture, lbl_MidArcanes, lbl_MidEmpennage, lbl_MidForge}},
    };
    // Sets all fifteen labels on every call, so no earlier state matters: Hibernia shows its five
    // and hides the other ten. A name outside the table would hide them all.
    for (const auto& g : groupes)
        for (Label* l : g.étiquettes)
            l->setVisible(royaume == QString::fromUtf16(g.royaume));
}
