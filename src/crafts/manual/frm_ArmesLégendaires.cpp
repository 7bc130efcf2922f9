#include "crafts/manual/frm_ArmesLégendaires.h"

#include "crafts/commun/boites.h"
#include "crafts/commun/porte_panier.h"
#include "etat/configuration.h"
#include "etat/variables.h"

#include "basket/frm_Panier.h"
#include "crafts/commun/conventions.h"
#include "crafts/commun/gemme.h"
#include "crafts/commun/images_objets.h"
#include "crafts/commun/lecture_recette.h"
#include "crafts/commun/lot.h"
#include "crafts/commun/reglages.h"
#include "crafts/manual/frm_ArtisanatsManuels.h"
#include "platform/controls/imagelist.h"
#include "platform/dialogs/dialogues.h"
#include "platform/pictures/images.h"

using commun::LireCompte;
using commun::LireMontant;

// One weapon row, already turned into the texts of the boxes. objetNum and gemmeNum are the keys
// by which ChargerArmeEtGemme finds the two component recipes.
struct frm_ArmesLégendaires::LigneArme {
    QString niveauCraft, niveauObjet, dps, vit, arme, gemme, matériau, qtéGemme, qtéTeinture, qtéMatériau, prixRevente,
        prixMatériau, objetNum, gemmeNum;
};

// The recipe of one component as its column shows it.
struct frm_ArmesLégendaires::Composants {
    std::array<commun::Matériau, 3> matériaux;
    QString niveau, icône;
};

// What a type adds to a weapon. teintureNum is a key into the alchemy database, not into the realm
// one.
struct frm_ArmesLégendaires::TypeLégendaire {
    QString teinture, spécial, dégâts, teintureNum;
};

// Picture names belong to a weapon and type together, so they can be read only once both are
// known.
struct frm_ArmesLégendaires::Images {
    QString image, icône;
};

namespace {

const QString kAucunObjet = QStringLiteral("Aucun objet sélectionné.");
// The degree a legendary weapon's base weapon and gem are made at.
constexpr int kDegréLégendaire = 9;

// The level of a recipe made at degree 9, which must stay a 16-bit whole number.
QString niveauLégendaire(const db::Valeur& v, const QString& quoi)
{
    // The level is worked out in a wider type and then narrowed through entier16, so a result
    // beyond the 16-bit range raises an error instead of wrapping round to a wrong level. quoi is
    // the wording of the recipe in that message.
    const int stocké = v.entier16();
    const auto niveau = nombres::entier16(double(commun::NiveauParDegré(stocké, kDegréLégendaire)));
    if (!niveau)
        throw db::Erreur(QStringLiteral("Le niveau %1 de %2 dépasse 32767 au degré %3.").arg(stocké).arg(quoi).arg(kDegréLégendaire));
    return nombres::texteEntier(*niveau);
}

// A picture name written by a choice: its picture is shown again even when the name is the one
// the box already holds.
void écrireNomImage(TextBox* boîte, const QString& nom)
{
    // Writing a text the box already holds does not raise Change, so the handler is called by
    // hand. This matters after ViderChamps, which removes the component icons but keeps their
    // names.
    if (boîte->Text() == nom) {
        if (boîte->Change)
            boîte->Change();
    } else {
        boîte->setText(nom);
    }
}

}  // namespace

frm_ArmesLégendaires::frm_ArmesLégendaires() : Form(QStringLiteral("frm_ArmesLégendaires"))
{
    setCaption(QStringLiteral("Armes Légendaires"));
    setWidth(12120);
    setHeight(8880);

    int numéroLabel = 1;
    auto étiquette = [&](const QString& texte, int x, int y) {
        return new Label(this, QStringLiteral("Label%1").arg(numéroLabel++), texte, x, y);
    };
    // Computed boxes are locked in the result colour, typed ones open in the input colour.
    auto boîte = [&](const QString& nom, int x, int y, int largeur, const QString& texte, bool saisie = false) {
        auto* b = new TextBox(this, nom, x, y, largeur, 315, texte);
        commun::PrixSaisissable(b, saisie);
        return b;
    };
    auto cachée = [&](const QString& nom, const QString& texte = QString()) {
        auto* b = new TextBox(this, nom, 0, 0, 975, 315, texte);
        b->setVisible(false);
        return b;
    };
    const QString zéro = commun::TexteNeutre::Nombre, un = commun::TexteNeutre::Compte;

    // Choice
    étiquette(QStringLiteral("Choix de l'arme à fabriquer"), 240, 120);
    étiquette(QStringLiteral("Arme :"), 240, 540);
    cbo_Arme = new ComboBox(this, QStringLiteral("cbo_Arme"), 1080, 480, 3375, true);
    étiquette(QStringLiteral("Type :"), 240, 960);
    cbo_Type = new ComboBox(this, QStringLiteral("cbo_Type"), 1080, 900, 3375, true);
    étiquette(QStringLiteral("Niveau"), 4680, 420);
    lbl_Niveau = new Label(this, QStringLiteral("lbl_Niveau"), QString(), 4680, 780, 615, 285);
    img_Niveau = new Image(this, QStringLiteral("img_Niveau"), 5340, 720, 360, 360);
    pct_Craft = new PictureBox(this, QStringLiteral("pct_Craft"), 5880, 540, 480, 480);

    // Weapon facts
    étiquette(QStringLiteral("Niveau :"), 6600, 180);
    txt_Niveau = boîte(QStringLiteral("txt_Niveau"), 7440, 120, 735, QString());
    étiquette(QStringLiteral("Dps : "), 6600, 540);
    txt_Dps = boîte(QStringLiteral("txt_Dps"), 7440, 480, 735, QString());
    étiquette(QStringLiteral("Vit. :"), 6600, 900);
    txt_Vit = boîte(QStringLiteral("txt_Vit"), 7440, 840, 735, QString());
    étiquette(QStringLiteral("Dégât :"), 6600, 1260);
    txt_Dégâts = boîte(QStringLiteral("txt_Dégâts"), 7440, 1200, 1215, QString());
    img_Icône = new Image(this, QStringLiteral("img_Icône"), 8880, 240, 480, 480);
    img_Objet = new Image(this, QStringLiteral("img_Objet"), 9600, 240, 960, 960);
    étiquette(QStringLiteral("Prix de revente à un PNJ :"), 7440, 2280);
    txt_PrixRevente = boîte(QStringLiteral("txt_PrixRevente"), 10320, 2220, 1095, zéro);

    // Component lines: name, "x", quantity, "=", price
    struct Ligne {
        const char16_t* titre;
        const char16_t* suffixe;
        const QString* qté;
        bool saisie;
        TextBox **nom, **quantité, **prix;
    };
    const Ligne lignes[] = {
        {u"Objet :", u"Arme", &un, false, &txt_Arme, &txt_QtéArme, &txt_PrixArme},
        {u"Gemme :", u"Gemme", &zéro, true, &txt_Gemme, &txt_QtéGemme, &txt_PrixGemme},
        {u"Teinture :", u"Teinture", &zéro, true, &txt_Teinture, &txt_QtéTeinture, &txt_PrixTeinture},
        {u"Matériau :", u"Matériau", &zéro, false, &txt_Matériau, &txt_QtéMatériau, &txt_PrixMatériau},
        {u"Spécial :", u"Spécial", &un, true, &txt_Spécial, &txt_QtéSpécial, &txt_PrixSpécial},
    };
    int y = 1500;
    for (const Ligne& l : lignes) {
        const QString suffixe = QString::fromUtf16(l.suffixe);
        étiquette(QString::fromUtf16(l.titre), 240, y + 60);
        *l.nom = boîte(QStringLiteral("txt_") + suffixe, 1320, y, 3135, QString());
        étiquette(QStringLiteral("x"), 4560, y + 60);
        *l.quantité = boîte(QStringLiteral("txt_Qté") + suffixe, 4800, y, 615, *l.qté);
        étiquette(QStringLiteral("="), 5520, y + 60);
        *l.prix = boîte(QStringLiteral("txt_Prix") + suffixe, 5760, y, 1095, zéro, l.saisie);
        y += 390;
    }
    étiquette(QStringLiteral("Prix coûtant :"), 4440, y + 60);
    txt_PrixCoûtant = boîte(QStringLiteral("txt_PrixCoûtant"), 5760, y, 1095, zéro);

    // Details: base weapon, gem and dye
    étiquette(QStringLiteral("Détails des composants nécessaires à la confection de l'arme légendaire"), 240, 3900);
    const std::pair<Colonne*, const char16_t*> colonnes[] = {{&Arme, u"Arme"}, {&Gemme, u"Gemme"}, {&Teinture, u"Teinture"}};
    int x = 180;
    for (const auto& [c, s] : colonnes) {
        const QString suffixe = QString::fromUtf16(s);
        c->txt_Icône = cachée(QStringLiteral("txt_Icône") + suffixe);
        c->img_Icône = new Image(this, QStringLiteral("img_Icône") + suffixe, x, 4260, 480, 480);
        étiquette(QStringLiteral("Niveau :"), x + 720, 4440);
        c->lbl_Niveau = new Label(this, QStringLiteral("lbl_Niveau") + suffixe, QString(), x + 1560, 4440, 615, 285);
        c->img_Niveau = new Image(this, QStringLiteral("img_Niveau") + suffixe, x + 2220, 4380, 360, 360);
        for (int n = 0; n < 3; ++n) {
            const int yr = 4920 + 390 * n;
            const QString i = suffixe + QString::number(n + 1);
            c->txt_Mat[n] = boîte(QStringLiteral("txt_Mat") + i, x, yr, 2055, QString());
            // The "x" and "=" of the base weapon's third row are named: that row can be hidden.
            const bool nommées = c == &Arme && n == 2;
            c->lbl_X[n] = nommées ? new Label(this, QStringLiteral("lbl_ArmeX3"), QStringLiteral("x"), x + 2100, yr + 60)
                                  : étiquette(QStringLiteral("x"), x + 2100, yr + 60);
            c->txt_Qté[n] = boîte(QStringLiteral("txt_Qté") + i, x + 2280, yr, 435, zéro);
            c->lbl_Égal[n] = nommées ? new Label(this, QStringLiteral("lbl_Arme3"), QStringLiteral("="), x + 2760, yr + 60)
                                     : étiquette(QStringLiteral("="), x + 2760, yr + 60);
            c->txt_Prix[n] = boîte(QStringLiteral("txt_Prix") + i, x + 2940, yr, 915, zéro);
            c->txt_PrixMatUnitaire[n] = cachée(QStringLiteral("txt_PrixMatUnitaire") + i, zéro);
        }
        c->lignes = commun::LignesMatériaux(c->txt_Mat, c->lbl_X, c->txt_Qté, c->lbl_Égal, c->txt_Prix, c->txt_PrixMatUnitaire);
        étiquette(QStringLiteral("Px coût. :"), x + 1980, 6150);
        c->txt_PrixCoûtant = boîte(QStringLiteral("txt_PrixCoûtant") + suffixe, x + 2940, 6090, 915, zéro);
        x += 3900;
    }

    // Sale
    étiquette(QStringLiteral("Informations de vente "), 240, 6720);
    étiquette(QStringLiteral("Nb d'obj. fabriqués :"), 240, 7140);
    txt_NbObjet = boîte(QStringLiteral("txt_NbObjet"), 2280, 7080, 615, un, true);
    étiquette(QStringLiteral("Nb d'essais suppl. :"), 240, 7560);
    txt_NbEssais = boîte(QStringLiteral("txt_NbEssais"), 2280, 7500, 615, zéro, true);
    étiquette(QStringLiteral("Prix coûtant :"), 3240, 7140);
    txt_PrixCoûtantTotal = boîte(QStringLiteral("txt_PrixCoûtantTotal"), 4560, 7080, 1335, zéro);
    étiquette(QStringLiteral("Px de vente :"), 3240, 7560);
    txt_PrixVente = boîte(QStringLiteral("txt_PrixVente"), 4560, 7500, 1335, zéro);
    // Picture buttons: the skin gives the pictures of these two; until then they carry a caption.
    cmd_AjouterPanier = new CommandButton(this, QStringLiteral("cmd_AjouterPanier"), 6240, 7080, 2655, 495,
                                          QStringLiteral("Ajouter au panier"));
    cmd_Retour = new CommandButton(this, QStringLiteral("cmd_Retour"), 9240, 7680, 2655, 495, QStringLiteral("Retour"));
    // The basket button has a picture of its own, which no skin changes.
    cmd_Panier = new CommandButton(this, QStringLiteral("cmd_Panier"), 6240, 7680, 720, 720);
    cmd_Panier->setPicture(imageIntégrée(QStringLiteral("BoutonPanier")));
    cmd_Panier->setToolTip(QStringLiteral("Voir le panier"));
    lbl_Panier = new Label(this, QStringLiteral("lbl_Panier"), QStringLiteral("Voir le panier"), 7080, 7920);

    // Hidden
    txt_ObjetNum = cachée(QStringLiteral("txt_ObjetNum"));
    txt_GemmeNum = cachée(QStringLiteral("txt_GemmeNum"));
    txt_TeintureNum = cachée(QStringLiteral("txt_TeintureNum"));
    txt_Image = cachée(QStringLiteral("txt_Image"), QStringLiteral("Vide"));
    txt_Icône = cachée(QStringLiteral("txt_Icône"));
    txt_PrixUnitaireMatériau = cachée(QStringLiteral("txt_PrixUnitaireMatériau"), zéro);

    for (TextBox* b : {txt_QtéArme, txt_QtéGemme, txt_QtéTeinture, txt_QtéMatériau, txt_QtéSpécial, txt_PrixArme,
                       txt_PrixGemme, txt_PrixTeinture, txt_PrixMatériau, txt_PrixSpécial, txt_PrixCoûtant, txt_PrixRevente,
                       txt_NbObjet, txt_NbEssais, txt_PrixCoûtantTotal, txt_PrixVente})
        b->setCentré(true);

    cbo_Arme->Click = [this] { cbo_Arme_Click(); };
    cbo_Type->Click = [this] { cbo_Type_Click(); };
    cmd_Retour->Click = [this] { cmd_Retour_Click(); };
    commun::ChoixSansSaisie(this);
    cmd_AjouterPanier->Click = [this] { cmd_AjouterPanier_Click(); };
    cmd_Panier->Click = [this] { cmd_Panier_Click(); };
    txt_Image->Change = [this] { txt_Image_Change(); };
    txt_Icône->Change = [this] { txt_Icône_Change(); };
    Arme.txt_Icône->Change = [this] { txt_IcôneArme_Change(); };
    Gemme.txt_Icône->Change = [this] { txt_IcôneGemme_Change(); };
    Teinture.txt_Icône->Change = [this] { txt_IcôneTeinture_Change(); };
    Arme.txt_Mat[2]->Change = [this] { txt_MatArme3_Change(); };
    txt_PrixGemme->Change = [this] { txt_PrixGemme_Change(); };
    txt_PrixTeinture->Change = [this] { txt_PrixTeinture_Change(); };
    txt_PrixSpécial->Change = [this] { txt_PrixSpécial_Change(); };
    txt_PrixUnitaireMatériau->Change = [this] { txt_PrixUnitaireMatériau_Change(); };
    txt_NbObjet->Change = [this] { txt_NbObjet_Change(); };
    txt_NbEssais->Change = [this] { txt_NbEssais_Change(); };
}

// ----- Activation and resets -----

void frm_ArmesLégendaires::Form_Activate()
{
    RéinitialiserFormulaire();
    RéinitialiserTotaux();
    // The craft chosen on the manual crafts screen.
    const QString artisanat = écranNommé<frm_ArtisanatsManuels>(QStringLiteral("frm_ArtisanatsManuels")).lbl_Artisanat->Caption();
    {
        db::BaseOuverte base(BaseFeuille, variables().CheminArtisanatRoyaume, &EnregFeuille);
        RequêteFeuille = QStringLiteral("SELECT \"ArmesLégendaires_ListeObjets.Nom\" FROM R_ArmesLégendairesObjets "
                                        "WHERE \"Artisanat_Liste.Nom\" = ?");
        EnregFeuille = base->OpenRecordset(RequêteFeuille, {artisanat}, db::Snapshot);
        for (; !EnregFeuille->Eof(); EnregFeuille->MoveNext())
            cbo_Arme->AddItem(EnregFeuille->Fields(QStringLiteral("ArmesLégendaires_ListeObjets.Nom")).texte());
        EnregFeuille->Close();
        EnregFeuille.reset();
        RequêteFeuille = QStringLiteral("SELECT DISTINCT \"ArmesLégendaires_Type.Nom\" FROM R_ArmesLégendairesType");
        EnregFeuille = base->OpenRecordset(RequêteFeuille, {}, db::Snapshot);
        for (; !EnregFeuille->Eof(); EnregFeuille->MoveNext())
            cbo_Type->AddItem(EnregFeuille->Fields(QStringLiteral("ArmesLégendaires_Type.Nom")).texte());
    }
    // The large pictures of the two crafts in the settings screen's imglst_CraftGrand.
    const int image = artisanat == u"Empennage" ? 6 : artisanat == u"Forge" ? 5 : -1;
    if (image >= 0) {
        NiveauArtisanat = commun::LireRéglage(commun::BoîtesDuMétier(artisanat).niveau);
        pct_Craft->setPicture(etat::ImagesDesRéglages().imglst_CraftGrand->ListImages(image));
    }
    NiveauArcanes = commun::LireRéglage(commun::BoîtesDuMétier(QStringLiteral("Arcanes")).niveau);
    NiveauAlchimie = commun::LireRéglage(commun::BoîtesDuMétier(QStringLiteral("Alchimie")).niveau);
    const commun::BoîtesRéglages légendaires = commun::BoîtesDuMétier(QStringLiteral("Légendaires"));
    MargeArtisanat = commun::LireRéglage(légendaires.marge, QStringLiteral("Marge"), légendaires.métier);
    EssaiArtisanat = commun::LireRéglage(légendaires.essai, QStringLiteral("Essai"), légendaires.métier);
}

void frm_ArmesLégendaires::RéinitialiserFormulaire()
{
    cbo_Arme->Clear();
    cbo_Type->Clear();
    ViderChamps();
}

void frm_ArmesLégendaires::ViderChamps()
{
    m_arme.oublier();
    m_type.oublier();
    m_recette.oublier();
    const QString vide = commun::TexteNeutre::Nom, zéro = commun::TexteNeutre::Nombre, un = commun::TexteNeutre::Compte;
    for (TextBox* b : {txt_ObjetNum, txt_GemmeNum, txt_TeintureNum, txt_Arme, txt_Gemme, txt_Teinture, txt_Matériau,
                       txt_Spécial})
        b->setText(vide);
    txt_QtéArme->setText(un);
    for (TextBox* b : {txt_QtéGemme, txt_QtéTeinture, txt_QtéMatériau})
        b->setText(zéro);
    txt_QtéSpécial->setText(un);
    for (TextBox* b : {txt_PrixArme, txt_PrixGemme, txt_PrixTeinture, txt_PrixMatériau, txt_PrixSpécial, txt_PrixCoûtant,
                       txt_PrixRevente, txt_PrixVente})
        b->setText(zéro);
    for (TextBox* b : {txt_Dégâts, txt_Niveau, txt_Dps, txt_Vit})
        b->setText(vide);
    img_Icône->setPicture(QPixmap());
    img_Niveau->setPicture(QPixmap());
    lbl_Niveau->setCaption(QString());
    // The component icons go; their hidden names stay, and the next load shows its icon again
    // even when the name is the same.
    for (Colonne* c : {&Arme, &Gemme, &Teinture}) {
        c->img_Icône->setPicture(QPixmap());
        c->img_Niveau->setPicture(QPixmap());
    }
    for (Colonne* c : {&Arme, &Gemme, &Teinture})
        c->lbl_Niveau->setCaption(QString());
    for (Colonne* c : {&Arme, &Gemme, &Teinture})
        for (TextBox* b : c->txt_Mat)
            b->setText(vide);
    for (Colonne* c : {&Arme, &Gemme, &Teinture}) {
        for (TextBox* b : c->txt_Qté)
            b->setText(zéro);
        for (TextBox* b : c->txt_PrixMatUnitaire)
            b->setText(zéro);
    }
    for (Colonne* c : {&Arme, &Gemme, &Teinture}) {
        for (TextBox* b : c->txt_Prix)
            b->setText(zéro);
        // No cost of an earlier component stays to price a later weapon.
        c->txt_PrixCoûtant->setText(zéro);
    }
    txt_PrixUnitaireMatériau->setText(zéro);
    écrireNomImage(txt_Image, vide);
    écrireNomImage(txt_Icône, vide);
}

void frm_ArmesLégendaires::RéinitialiserTotaux()
{
    // The two counts are written first because their handlers calculate the totals. The zeros
    // written after them are then what remains on the screen.
    txt_NbEssais->setText(commun::TexteNeutre::Nombre);
    txt_NbObjet->setText(commun::TexteNeutre::Compte);
    txt_PrixCoûtantTotal->setText(commun::TexteNeutre::Nombre);
    txt_PrixVente->setText(commun::TexteNeutre::Nombre);
}

// Called when a choice fails to load. It drops both choices, even the one that had loaded well, so
// that the screen does not mix a weapon and a type of different moments.
void frm_ArmesLégendaires::AbandonnerChoix()
{
    // No entry stays chosen, so that choosing the same one again reloads it.
    cbo_Arme->setText(QString());
    cbo_Type->setText(QString());
    ViderChamps();
    RéinitialiserTotaux();
}

// ----- The two choices -----

void frm_ArmesLégendaires::cbo_Arme_Click()
{
    RéinitialiserTotaux();
    const QString nom = cbo_Arme->Text();
    // Every row the weapon needs is read, in one opening of the realm database, before anything
    // is shown: a weapon is loaded whole.
    LigneArme arme;
    std::pair<Composants, Composants> composants;
    std::optional<Images> images;
    try {
        db::BaseOuverte base(BaseFeuille, variables().CheminArtisanatRoyaume, &EnregFeuille);
        arme = LireArme(nom);
        composants = ChargerArmeEtGemme(arme.objetNum, arme.gemmeNum);
        if (m_type.chargée())
            images = ChercherImagesArme(nom, m_type.entrées().front());
    } catch (const db::Erreur&) {
        AbandonnerChoix();
        throw;
    }
    lbl_Niveau->setCaption(arme.niveauCraft);
    txt_Niveau->setText(arme.niveauObjet);
    txt_Dps->setText(arme.dps);
    txt_Vit->setText(arme.vit);
    txt_Arme->setText(arme.arme);
    txt_Gemme->setText(arme.gemme);
    txt_Matériau->setText(arme.matériau);
    txt_QtéGemme->setText(arme.qtéGemme);
    txt_QtéTeinture->setText(arme.qtéTeinture);
    txt_QtéMatériau->setText(arme.qtéMatériau);
    txt_PrixRevente->setText(arme.prixRevente);
    txt_PrixUnitaireMatériau->setText(arme.prixMatériau);
    txt_ObjetNum->setText(arme.objetNum);
    txt_GemmeNum->setText(arme.gemmeNum);
    ÉcrireComposants(Arme, composants.first, NiveauArtisanat);
    ÉcrireComposants(Gemme, composants.second, NiveauArcanes);
    if (images)
        ÉcrireImages(*images);
    commun::AfficherBadge(lbl_Niveau->Caption(), NiveauArtisanat, img_Niveau);
    m_arme.charger({nom});
    ChargerRecette();
    CalculerPrixComposants();
    CalculerPrixTotaux();
}

void frm_ArmesLégendaires::cbo_Type_Click()
{
    RéinitialiserTotaux();
    const QString nom = cbo_Type->Text();
    TypeLégendaire type;
    Composants teinture;
    std::optional<Images> images;
    try {
        {
            db::BaseOuverte base(BaseFeuille, variables().CheminArtisanatRoyaume, &EnregFeuille);
            type = LireType(nom);
            if (m_arme.chargée())
                images = ChercherImagesArme(m_arme.entrées().front(), nom);
        }
        teinture = ChargerTeinture(type.teintureNum);
    } catch (const db::Erreur&) {
        AbandonnerChoix();
        throw;
    }
    txt_Teinture->setText(type.teinture);
    txt_Spécial->setText(type.spécial);
    txt_Dégâts->setText(type.dégâts);
    txt_TeintureNum->setText(type.teintureNum);
    ÉcrireComposants(Teinture, teinture, NiveauAlchimie);
    if (images)
        ÉcrireImages(*images);
    m_type.charger({nom});
    ChargerRecette();
    CalculerPrixComposants();
    CalculerPrixTotaux();
}

frm_ArmesLégendaires::LigneArme frm_ArmesLégendaires::LireArme(const QString& nom)
{
    RequêteFeuille = QStringLiteral("SELECT * FROM R_ArmesLégendairesObjets WHERE \"ArmesLégendaires_ListeObjets.Nom\" = ?");
    EnregFeuille = BaseFeuille->OpenRecordset(RequêteFeuille, {nom}, db::Snapshot);
    if (EnregFeuille->Eof())
        throw commun::AbsentDeLaBase(QStringLiteral("L'arme légendaire « %1 » est absente").arg(nom), *BaseFeuille);
    const commun::LectureRecette r(*EnregFeuille);
    auto champ = [](const char16_t* nom) { return QString::fromUtf16(nom); };
    LigneArme a;
    a.niveauCraft = r.niveau(champ(u"NiveauCraft"));
    a.niveauObjet = r.niveau(champ(u"NiveauObjet"));
    a.dps = r.texte(champ(u"Dps"));
    a.vit = r.texte(champ(u"Vit"));
    a.arme = r.nom(champ(u"Classique_ListeObjets.Nom"));
    a.gemme = r.nom(champ(u"NomGemme"));
    a.matériau = r.nom(champ(u"Matériaux_Classique.Nom"));
    a.qtéGemme = r.quantité(champ(u"QtéArcanes"));
    a.qtéTeinture = r.quantité(champ(u"QtéTeintures"));
    a.qtéMatériau = r.quantité(champ(u"QtéMat"));
    a.prixRevente = r.prix(champ(u"PrixRevente"));
    a.prixMatériau = r.prix(champ(u"Prix"));
    a.objetNum = r.quantité(champ(u"Classique_ListeObjets.Num"));
    a.gemmeNum = r.quantité(champ(u"Arcanes_ListeObjets.Num"));
    return a;
}

frm_ArmesLégendaires::TypeLégendaire frm_ArmesLégendaires::LireType(const QString& nom)
{
    RequêteFeuille = QStringLiteral("SELECT * FROM R_ArmesLégendairesType WHERE \"ArmesLégendaires_Type.Nom\" = ?");
    EnregFeuille = BaseFeuille->OpenRecordset(RequêteFeuille, {nom}, db::Snapshot);
    if (EnregFeuille->Eof())
        throw commun::AbsentDeLaBase(QStringLiteral("Le type légendaire « %1 » ou sa teinture est absent").arg(nom),
                                     *BaseFeuille);
    const commun::LectureRecette r(*EnregFeuille);
    TypeLégendaire t;
    t.teinture = r.nom(QStringLiteral("Alchimie_ListeObjets.Nom"));
    t.spécial = r.nom(QStringLiteral("ObjetSpécial"));
    t.dégâts = r.texte(QStringLiteral("TypeDégât"));
    t.teintureNum = r.quantité(QStringLiteral("Num"));
    return t;
}

// ----- Component recipes -----

std::pair<frm_ArmesLégendaires::Composants, frm_ArmesLégendaires::Composants>
frm_ArmesLégendaires::ChargerArmeEtGemme(const QString& objetNum, const QString& gemmeNum)
{
    db::Database& base = *BaseFeuille;

    // Base weapon: its three material types, each replaced by the material reserved for
    // legendary weapons, at that material's price.
    Composants arme;
    RequêteFeuille = QStringLiteral("SELECT * FROM R_ClassiqueObjets WHERE Num = ?");
    EnregFeuille = base.OpenRecordset(RequêteFeuille, {objetNum.toLongLong()}, db::Snapshot);
    if (EnregFeuille->Eof())
        throw commun::AbsentDeLaBase(QStringLiteral("L'arme de base n° %1 est absente").arg(objetNum), base);
    static const std::array<QString, 3> kTypes = {QStringLiteral("Matériaux_ClassiqueType.Nom"),
                                                  QStringLiteral("Matériaux_ClassiqueType_1.Nom"),
                                                  QStringLiteral("Matériaux_ClassiqueType_2.Nom")};
    std::array<QString, 3> types;
    {
        const commun::LectureRecette r(*EnregFeuille);
        for (int n = 0; n < 3; ++n) {
            types[n] = r.texte(kTypes[n]);
            arme.matériaux[n].quantité = r.quantité(QStringLiteral("Qté%1").arg(n + 1));
        }
        arme.niveau = niveauLégendaire(EnregFeuille->Fields(QStringLiteral("NiveauCraft")), QStringLiteral("l'arme de base"));
        arme.icône = r.icône(QStringLiteral("Icône"));
    }

    // Gem: its recipe at degree 9.
    Composants gemme;
    RequêteFeuille = QStringLiteral("SELECT * FROM R_ArcanesObjets WHERE Num = ?");
    EnregFeuille = base.OpenRecordset(RequêteFeuille, {gemmeNum.toLongLong()}, db::Snapshot);
    if (EnregFeuille->Eof())
        throw commun::AbsentDeLaBase(QStringLiteral("La gemme n° %1 est absente").arg(gemmeNum), base);
    const int coef = EnregFeuille->Fields(QStringLiteral("CoefQté2")).entier16();
    const auto quantités = commun::QuantitésGemme(kDegréLégendaire, coef);
    if (!quantités)
        throw db::Erreur(QStringLiteral("La quantité %1 × %2 + 1 de la gemme n° %3 dépasse 32767.")
                             .arg(kDegréLégendaire)
                             .arg(coef)
                             .arg(gemmeNum));
    {
        const commun::LectureRecette r(*EnregFeuille);
        gemme.matériaux[1] = r.matériauCompté(QStringLiteral("Matériaux_Arcanes"), nombres::texteEntier((*quantités)[1]));
        gemme.matériaux[2] = r.matériauCompté(QStringLiteral("Matériaux_Arcanes_1"), nombres::texteEntier((*quantités)[2]));
        gemme.niveau = niveauLégendaire(EnregFeuille->Fields(QStringLiteral("NiveauCraft")), QStringLiteral("la gemme"));
        gemme.icône = r.icône(QStringLiteral("Icône"));
    }
    const commun::MatériauGemme poussière = commun::PoussièreDuDegré(kDegréLégendaire, base);
    gemme.matériaux[0] = {poussière.nom, nombres::texteEntier((*quantités)[0]), poussière.prix.texte()};

    for (int n = 0; n < 3; ++n) {
        const auto [nom, prixUnitaire] = ChercherMatériauLégendaire(types[n]);
        arme.matériaux[n].nom = nom;
        arme.matériaux[n].prixUnitaire = prixUnitaire.texte();
    }
    return {arme, gemme};
}

std::pair<QString, nombres::Montant> frm_ArmesLégendaires::ChercherMatériauLégendaire(const QString& type)
{
    RequêteFeuille = QStringLiteral("SELECT * FROM R_ArmesLégendairesMatériaux WHERE \"Matériaux_ClassiqueType.Nom\" = ?");
    EnregFeuille = BaseFeuille->OpenRecordset(RequêteFeuille, {type}, db::Snapshot);
    if (EnregFeuille->Eof())
        throw commun::AbsentDeLaBase(QStringLiteral("Le matériau légendaire du type « %1 » est absent").arg(type),
                                     *BaseFeuille);
    std::pair<QString, nombres::Montant> matériau{EnregFeuille->Fields(QStringLiteral("Matériaux_Classique.Nom")).texte(),
                                                 EnregFeuille->Fields(QStringLiteral("Prix")).montant()};
    EnregFeuille->Close();
    EnregFeuille.reset();
    return matériau;
}

frm_ArmesLégendaires::Composants frm_ArmesLégendaires::ChargerTeinture(const QString& teintureNum)
{
    db::BaseOuverte base(BaseFeuille, variables().CheminArtisanatAlchimie, &EnregFeuille);
    Composants teinture;
    RequêteFeuille = QStringLiteral("SELECT * FROM R_AlchimieObjet WHERE Num = ?");
    EnregFeuille = base->OpenRecordset(RequêteFeuille, {teintureNum.toLongLong()}, db::Snapshot);
    if (EnregFeuille->Eof())
        throw commun::AbsentDeLaBase(QStringLiteral("La teinture n° %1 est absente").arg(teintureNum), *base);
    {
        const commun::LectureRecette r(*EnregFeuille);
        teinture.matériaux[0] = r.matériauCompté(QStringLiteral("Matériaux"), commun::TexteNeutre::Compte);
        teinture.matériaux[1] = r.matériau(QStringLiteral("Matériaux_1"), QStringLiteral("Qté2"));
        teinture.matériaux[2] = r.matériau(QStringLiteral("Matériaux_2"), QStringLiteral("Qté3"));
        teinture.niveau = r.niveau(QStringLiteral("NiveauCraft"));
        teinture.icône = r.icône(QStringLiteral("Icône"));
    }
    EnregFeuille->Close();
    EnregFeuille.reset();
    // The first material's name ends as the current realm says, whatever that name.
    teinture.matériaux[0].nom = commun::TerminaisonRoyaume(teinture.matériaux[0].nom, variables().RoyaumeActif, *base);
    return teinture;
}

frm_ArmesLégendaires::Images frm_ArmesLégendaires::ChercherImagesArme(const QString& arme, const QString& type)
{
    RequêteFeuille = QStringLiteral("SELECT * FROM R_ArmesLégendairesImages WHERE \"ArmesLégendaires_ListeObjets.Nom\" = ? "
                                    "AND \"ArmesLégendaires_Type.Nom\" = ?");
    EnregFeuille = BaseFeuille->OpenRecordset(RequêteFeuille, {arme, type}, db::Snapshot);
    if (EnregFeuille->Eof())
        throw commun::AbsentDeLaBase(
            QStringLiteral("Les images de l'arme « %1 » du type « %2 » sont absentes").arg(arme, type), *BaseFeuille);
    const commun::LectureRecette r(*EnregFeuille);
    return {r.nom(QStringLiteral("Image")), r.icône(QStringLiteral("Icône"))};
}

// Names, quantities and unit prices of a column, its row prices and cost, its level and badge.
void frm_ArmesLégendaires::ÉcrireComposants(Colonne& colonne, const Composants& c, commun::Compte niveauArtisan)
{
    for (int n = 0; n < 3; ++n)
        colonne.lignes[n].écrire(c.matériaux[n]);
    colonne.lbl_Niveau->setCaption(c.niveau);
    écrireNomImage(colonne.txt_Icône, c.icône);
    commun::Chiffre coût = nombres::Montant();
    for (const commun::LigneMatériau& l : colonne.lignes) {
        const commun::Chiffre ligne = l.prixCalculé();
        commun::Écrire(l.prix, ligne);
        coût = commun::somme(coût, ligne);
    }
    commun::Écrire(colonne.txt_PrixCoûtant, coût);
    commun::AfficherBadge(colonne.lbl_Niveau->Caption(), niveauArtisan, colonne.img_Niveau);
}

void frm_ArmesLégendaires::ÉcrireImages(const Images& images)
{
    écrireNomImage(txt_Image, images.image);
    écrireNomImage(txt_Icône, images.icône);
}

// ----- Pictures -----

void frm_ArmesLégendaires::txt_Image_Change() { commun::AfficherImageObjet(img_Objet, txt_Image->Text()); }
void frm_ArmesLégendaires::txt_Icône_Change() { commun::AfficherIcôneObjet(img_Icône, txt_Icône->Text()); }
void frm_ArmesLégendaires::txt_IcôneArme_Change() { commun::AfficherIcôneObjet(Arme.img_Icône, Arme.txt_Icône->Text()); }
void frm_ArmesLégendaires::txt_IcôneGemme_Change() { commun::AfficherIcôneCommune(Gemme.img_Icône, Gemme.txt_Icône->Text()); }
void frm_ArmesLégendaires::txt_IcôneTeinture_Change()
{
    commun::AfficherIcôneCommune(Teinture.img_Icône, Teinture.txt_Icône->Text(), true);
}

// The base weapon's third row is hidden when it has no material.
void frm_ArmesLégendaires::txt_MatArme3_Change()
{
    Arme.lignes[2].montrerSelonNom();
}

// ----- Costs -----

void frm_ArmesLégendaires::CalculerPrixComposants()
{
    // While this flag is set, PrixTapé leaves an empty price empty. Without it, a price the code
    // could not work out would turn into zero and pass for a real figure.
    m_prixÉcritsParLeCode = true;
    // The destructor lowers the flag on every way out, an exception included; left raised, it
    // would stop PrixTapé from filling a box the crafter empties.
    struct Fin {
        bool& drapeau;
        ~Fin() { drapeau = false; }
    } fin{m_prixÉcritsParLeCode};
    // Column cost × number needed: a base weapon at 37 taken once gives 37.
    commun::Écrire(txt_PrixArme, commun::produit(LireMontant(Arme.txt_PrixCoûtant), LireCompte(txt_QtéArme)));
    // A gem at 50 taken twice gives 100. This and the dye line below replace any price the crafter
    // had typed, so such a price lasts until the next choice of weapon or type.
    commun::Écrire(txt_PrixGemme, commun::produit(LireMontant(Gemme.txt_PrixCoûtant), LireCompte(txt_QtéGemme)));
    commun::Écrire(txt_PrixTeinture, commun::produit(LireMontant(Teinture.txt_PrixCoûtant), LireCompte(txt_QtéTeinture)));
    commun::Écrire(txt_PrixMatériau, commun::produit(LireMontant(txt_PrixUnitaireMatériau), LireCompte(txt_QtéMatériau)));
    // The typed special price stays, in the plain form of an amount; a text that is not a
    // number stays as typed.
    if (const commun::Chiffre spécial = LireMontant(txt_PrixSpécial))
        commun::Écrire(txt_PrixSpécial, commun::produit(spécial, LireCompte(txt_QtéSpécial)));
    // The handlers set off above may have added up lines of which only some were new, and the
    // weapon line has no handler at all, so the sum is made once more at the end.
    RecalculerPrixCoûtant();
}

void frm_ArmesLégendaires::RecalculerPrixCoûtant()
{
    // The gem, dye and special prices may be typed: each is an amount of at least 0.
    commun::Chiffre coût = nombres::Montant();
    for (TextBox* ligne : {txt_PrixArme, txt_PrixGemme, txt_PrixTeinture, txt_PrixMatériau, txt_PrixSpécial})
        coût = commun::somme(coût, commun::LirePrixSaisi(ligne));
    commun::Écrire(txt_PrixCoûtant, coût);
}

void frm_ArmesLégendaires::PrixTapé(TextBox* prix)
{
    // A price emptied by hand becomes zero. That write raises Change again, so the sums are made
    // twice with the same result.
    if (prix->Text().isEmpty() && !m_prixÉcritsParLeCode)
        prix->setText(commun::TexteNeutre::Nombre);
    // The unit cost must be refreshed first, because the totals read it from its box.
    RecalculerPrixCoûtant();
    CalculerPrixTotaux();
}

void frm_ArmesLégendaires::txt_PrixUnitaireMatériau_Change()
{
    // Touches the material line only; the unit cost is left to CalculerPrixComposants, which
    // follows in both choices.
    commun::Écrire(txt_PrixMatériau, commun::produit(LireMontant(txt_PrixUnitaireMatériau), LireCompte(txt_QtéMatériau)));
}

// Total cost of the batch and its sale price. Each extra try loses the unit cost less what a
// merchant pays for the weapon; that loss takes the tries margin, the weapons made the other.
void frm_ArmesLégendaires::CalculerPrixTotaux()
{
    const commun::PrixDuLot lot =
        commun::CalculerLot({LireMontant(txt_PrixCoûtant), LireMontant(txt_PrixRevente), commun::LireNombreObjets(txt_NbObjet),
                             commun::LireEssais(txt_NbEssais), MargeArtisanat.valeur, EssaiArtisanat.valeur});
    commun::Écrire(txt_PrixCoûtantTotal, lot.coûtant);
    commun::Écrire(txt_PrixVente, lot.vente);
}

void frm_ArmesLégendaires::txt_NbObjet_Change()
{
    const QString t = txt_NbObjet->Text();
    // A batch holds at least one weapon, so zero is refused as well as an empty box.
    if (t.isEmpty() || t == u"0")
        txt_NbObjet->setText(commun::TexteNeutre::Compte);
    CalculerPrixTotaux();
}

void frm_ArmesLégendaires::txt_NbEssais_Change()
{
    // Zero is a valid number of extra tries, unlike the number made, so only an empty box is
    // replaced.
    if (txt_NbEssais->Text().isEmpty())
        txt_NbEssais->setText(commun::TexteNeutre::Nombre);
    CalculerPrixTotaux();
}

// ----- Buttons -----

void frm_ArmesLégendaires::ChargerRecette()
{
    if (m_arme.chargée() && m_type.chargée())
        m_recette.charger({m_arme.entrées().front(), m_type.entrées().front()});
    else
        m_recette.oublier();
}

void frm_ArmesLégendaires::cmd_AjouterPanier_Click()
{
    // The line is named after the weapon and type whose figures the screen shows, or not written.
    const QString arme = cbo_Arme->Text(), type = cbo_Type->Text();
    RequêteFeuille = QStringLiteral("SELECT * FROM PanierGlobal");
    commun::LigneProposée ligne;
    ligne.nom = arme + u' ' + type;
    ligne.entrées = {arme, type};
    ligne.nbObjet = txt_NbObjet;
    ligne.essais = txt_NbEssais;
    ligne.prixSaisis = {{txt_PrixGemme, QStringLiteral("Le prix de la ligne « Gemme »")},
                        {txt_PrixTeinture, QStringLiteral("Le prix de la ligne « Teinture »")},
                        {txt_PrixSpécial, QStringLiteral("Le prix de la ligne « Spécial »")}};
    ligne.réglages = {MargeArtisanat, EssaiArtisanat};
    ligne.prixCoûtant = txt_PrixCoûtantTotal;
    ligne.prixVente = txt_PrixVente;
    commun::AjouterAuPanier(m_recette, ligne, kAucunObjet);
}

void frm_ArmesLégendaires::cmd_Panier_Click() { écranPanier().Show(); }
