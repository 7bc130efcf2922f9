#include "crafts/manual/frm_Archerie.h"

#include "crafts/commun/boites.h"
#include "crafts/commun/conventions.h"
#include "crafts/commun/images_objets.h"
#include "crafts/commun/lecture_recette.h"
#include "crafts/commun/porte_panier.h"
#include "etat/variables.h"
#include "platform/dialogs/dialogues.h"
#include "platform/pictures/images.h"
#include "crafts/commun/reglages.h"

using commun::LireMontant;

namespace {

const QString kAucunCarquois = QStringLiteral("Aucun carquois sélectionné.");

// One R_Archerie row, read whole before anything is written on the screen.
struct Carquois {
    QString niveau;
    std::array<commun::Matériau, 3> matériaux;
    QString icône;
};

Carquois lireCarquois(const db::Recordset& rs)
{
    static const std::array<QString, 3> kMatériaux = {QStringLiteral("Matériaux_Classique"),
                                                      QStringLiteral("Matériaux_Classique_1"),
                                                      QStringLiteral("Matériaux_Classique_2")};
    const commun::LectureRecette r(rs);
    Carquois c;
    c.niveau = r.niveau(QStringLiteral("NiveauCraft"));
    for (int n = 0; n < 3; ++n)
        c.matériaux[n] = r.matériau(kMatériaux[n], QStringLiteral("Qté%1").arg(n + 1));
    c.icône = r.icône(QStringLiteral("Icône"));
    return c;
}

}  // namespace

frm_Archerie::frm_Archerie() : Form(QStringLiteral("frm_Archerie"))
{
    setCaption(QStringLiteral("Archerie"));
    setWidth(9840);
    setHeight(7440);

    new Label(this, QStringLiteral("Label1"), QStringLiteral("Type de projectiles"), 360, 360);
    cbo_Type = new ComboBox(this, QStringLiteral("cbo_Type"), 360, 660, 3615, true);
    cbo_Objet = new ComboBox(this, QStringLiteral("cbo_Objet"), 360, 1140, 3615, true);
    new Label(this, QStringLiteral("Label2"), QStringLiteral("Niveau"), 4320, 360);
    lbl_Niveau = new Label(this, QStringLiteral("lbl_Niveau"), QString(), 4320, 720, 615, 285);
    img_Niveau = new Image(this, QStringLiteral("img_Niveau"), 5040, 660, 360, 360);
    txt_Icône = new TextBox(this, QStringLiteral("txt_Icône"), 5760, 1320, 1215, 285);
    txt_Icône->setVisible(false);
    img_Icône = new Image(this, QStringLiteral("img_Icône"), 5760, 480, 720, 720);
    auto* décor = new Image(this, QStringLiteral("Image1"), 8160, 360, 960, 960);
    décor->setStretch(true);
    décor->setPicture(imageIntégrée(QStringLiteral("Grand_Empennage")));

    new Label(this, QStringLiteral("Label3"), QStringLiteral("Matériaux"), 360, 1920);
    for (int n = 0; n < 3; ++n) {
        const int y = 2280 + 420 * n;
        const QString i = QString::number(n + 1);
        txt_Matériaux[n] = new TextBox(this, QStringLiteral("txt_Matériaux") + i, 360, y, 3615, 315);
        lbl_MatX[n] = new Label(this, QStringLiteral("lbl_MatX") + i, QStringLiteral("x"), 4080, y + 30);
        txt_MatériauxQté[n] = new TextBox(this, QStringLiteral("txt_MatériauxQté") + i, 4320, y, 615, 315);
        lbl_Mat[n] = new Label(this, QStringLiteral("lbl_Mat") + i, QStringLiteral("="), 5040, y + 30);
        txt_PrixMat[n] = new TextBox(this, QStringLiteral("txt_PrixMat") + i, 5280, y, 1335, 315);
        txt_PrixMatUnitaire[n] = new TextBox(this, QStringLiteral("txt_PrixMatUnitaire") + i, 6720, y, 1095, 315);
        txt_PrixMatUnitaire[n]->setVisible(false);
        txt_MatériauxQté[n]->setCentré(true);
        txt_PrixMat[n]->setCentré(true);
    }

    new Label(this, QStringLiteral("Label4"), QStringLiteral("Prix coûtant :"), 3840, 3660);
    txt_PrixCoûtant = new TextBox(this, QStringLiteral("txt_PrixCoûtant"), 5280, 3600, 1335, 315);
    new Label(this, QStringLiteral("Label5"), QStringLiteral("Nb de carquois :"), 360, 4500);
    txt_NbObjet = new TextBox(this, QStringLiteral("txt_NbObjet"), 1920, 4440, 735, 315, QStringLiteral("1"));
    new Label(this, QStringLiteral("Label6"), QStringLiteral("20 unités par carquois"), 360, 4860);
    new Label(this, QStringLiteral("Label7"), QStringLiteral("Prix de vente : "), 3840, 4500);
    txt_PrixVente = new TextBox(this, QStringLiteral("txt_PrixVente"), 5280, 4440, 1335, 315, QStringLiteral("0"));
    txt_PrixVente->setLocked(true);
    new Label(this, QStringLiteral("Label8"), QStringLiteral("Application globale de la marge"), 3840, 4860);
    for (TextBox* b : {txt_PrixCoûtant, txt_NbObjet, txt_PrixVente})
        b->setCentré(true);

    // Picture buttons: the skin gives their pictures; until then they carry a caption.
    cmd_AjouterPanier = new CommandButton(this, QStringLiteral("cmd_AjouterPanier"), 360, 6240, 2655, 495,
                                          QStringLiteral("Ajouter au panier"));
    cmd_Retour = new CommandButton(this, QStringLiteral("cmd_Retour"), 6720, 6240, 2655, 495, QStringLiteral("Retour"));

    m_lignes = commun::LignesMatériaux(txt_Matériaux, lbl_MatX, txt_MatériauxQté, lbl_Mat, txt_PrixMat, txt_PrixMatUnitaire);

    cbo_Type->Click = [this] { cbo_Type_Click(); };
    cbo_Objet->Click = [this] { cbo_Objet_Click(); };
    txt_NbObjet->Change = [this] { txt_NbObjet_Change(); };
    txt_Icône->Change = [this] { txt_Icône_Change(); };
    cmd_AjouterPanier->Click = [this] { cmd_AjouterPanier_Click(); };
    cmd_Retour->Click = [this] { cmd_Retour_Click(); };
    commun::ChoixSansSaisie(this);
}

// Every activation offers the types again with none chosen and rereads the fletching level and
// margin; the object, its figures and its pictures stay.
void frm_Archerie::Form_Activate()
{
    Variables& v = variables();
    cbo_Type->Clear();
    {
        db::BaseOuverte base(v.BaseGlobale, v.CheminArtisanatRoyaume, &v.EnregGlobal);
        v.RequêteGlobale = QStringLiteral("SELECT Nom FROM ArcherieType");
        v.EnregGlobal = base->OpenRecordset(v.RequêteGlobale, {}, db::Snapshot);
        for (; !v.EnregGlobal->Eof(); v.EnregGlobal->MoveNext())
            cbo_Type->AddItem(v.EnregGlobal->Fields(QStringLiteral("Nom")).texte());
    }
    const commun::BoîtesRéglages réglages = commun::BoîtesDuMétier(QStringLiteral("Empennage"));
    NiveauArtisanat = commun::LireRéglage(réglages.niveau);
    m_marge = commun::LireRéglage(réglages.marge, QStringLiteral("Marge"), réglages.métier);
    MargeArtisanat = m_marge.valeur;
}

// A new type lists its objects with none chosen; the figures of the last object stay.
void frm_Archerie::cbo_Type_Click()
{
    Variables& v = variables();
    cbo_Objet->Clear();
    db::BaseOuverte base(v.BaseGlobale, v.CheminArtisanatRoyaume, &v.EnregGlobal);
    v.RequêteGlobale = QStringLiteral("SELECT Nom FROM R_Archerie WHERE \"ArcherieType.Nom\" = ?");
    v.EnregGlobal = base->OpenRecordset(v.RequêteGlobale, {cbo_Type->Text()}, db::Snapshot);
    for (; !v.EnregGlobal->Eof(); v.EnregGlobal->MoveNext())
        cbo_Objet->AddItem(v.EnregGlobal->Fields(QStringLiteral("Nom")).texte());
}

void frm_Archerie::cbo_Objet_Click()
{
    Variables& v = variables();
    const QString type = cbo_Type->Text();
    const QString objet = cbo_Objet->Text();
    std::optional<Carquois> carquois;
    try {
        db::BaseOuverte base(v.BaseGlobale, v.CheminArtisanatRoyaume, &v.EnregGlobal);
        v.RequêteGlobale =
            QStringLiteral("SELECT * FROM R_Archerie WHERE \"ArcherieType.Nom\" = ? AND \"Archerie.Nom\" = ?");
        v.EnregGlobal = base->OpenRecordset(v.RequêteGlobale, {type, objet}, db::Snapshot);
        if (!v.EnregGlobal->Eof())
            carquois = lireCarquois(*v.EnregGlobal);
    } catch (const db::Erreur&) {
        ViderCarquois();
        throw;
    }
    if (!carquois) {
        // No quiver of that type and name (after an activation the type list has no choice):
        // the screen shows none, and the basket refuses a line.
        ViderCarquois();
        if (!type.isEmpty())
            throw commun::AbsentDeLaBase(QStringLiteral("Le carquois « %1 » du type « %2 » est absent").arg(objet, type),
                                         v.CheminArtisanatRoyaume);
        return;
    }

    lbl_Niveau->setCaption(carquois->niveau);
    for (int n = 0; n < 3; ++n)
        m_lignes[n].écrire(carquois->matériaux[n]);
    txt_Icône->setText(carquois->icône);
    for (const commun::LigneMatériau& l : m_lignes)
        l.calculerPrix();
    m_recette.charger({type, objet});
    CalculerPrixCarquois();
    commun::AfficherBadge(lbl_Niveau->Caption(), NiveauArtisanat, img_Niveau);
}

// Cost of all the quivers and their sale price with the fletching margin; nothing before a
// quiver is loaded, and no figure from a line price, count or margin that is not a number.
void frm_Archerie::CalculerPrixCarquois()
{
    if (!m_recette.chargée())
        return;
    const commun::Chiffre lignes = commun::somme(
        commun::somme(commun::LirePrixSaisi(txt_PrixMat[2]), commun::LirePrixSaisi(txt_PrixMat[1])),
        commun::LirePrixSaisi(txt_PrixMat[0]));
    commun::Écrire(txt_PrixCoûtant, commun::produit(lignes, commun::LireNombreObjets(txt_NbObjet)));
    commun::Écrire(txt_PrixVente, commun::avecMarge(LireMontant(txt_PrixCoûtant), MargeArtisanat));
}

void frm_Archerie::txt_NbObjet_Change()
{
    const QString t = txt_NbObjet->Text();
    // An empty or zero count is replaced by the neutral count. That write changes the box and so
    // calls this handler again; the calculation then runs twice with the same result.
    if (t.isEmpty() || t == u"0")
        txt_NbObjet->setText(commun::TexteNeutre::Compte);
    CalculerPrixCarquois();
}

void frm_Archerie::txt_Icône_Change() { commun::AfficherIcôneObjet(img_Icône, txt_Icône->Text()); }

void frm_Archerie::cmd_AjouterPanier_Click()
{
    // The line is named after the quiver whose figures the screen shows, or not written. After an
    // activation the type list has no choice, and the line goes with an empty type.
    const QString type = cbo_Type->Text();
    const QString typeDeLaRecette = type.isEmpty() && m_recette.chargée() ? m_recette.entrées().front() : type;
    variables().RequêteGlobale = QStringLiteral("SELECT * FROM PanierGlobal");
    commun::LigneProposée ligne;
    ligne.nom = QStringLiteral("Carquois de ") + type + QStringLiteral(" - ") + cbo_Objet->Text();
    ligne.entrées = {typeDeLaRecette, cbo_Objet->Text()};
    ligne.nbObjet = txt_NbObjet;
    for (const commun::LigneMatériau& l : m_lignes)
        ligne.prixSaisis.push_back({l.prix, QStringLiteral("Le prix de la ligne « %1 »").arg(l.nom->Text())});
    ligne.prixSaisis.push_back({txt_PrixCoûtant, QStringLiteral("Le prix coûtant")});
    ligne.réglages = {m_marge};
    ligne.prixCoûtant = txt_PrixCoûtant;
    ligne.prixVente = txt_PrixVente;
    commun::AjouterAuPanier(m_recette, ligne, kAucunCarquois);
}

void frm_Archerie::ViderCarquois()
{
    m_recette.oublier();
    lbl_Niveau->setCaption(QString());
    img_Niveau->setPicture(QPixmap());
    for (const commun::LigneMatériau& l : m_lignes)
        l.remplir(QString());
    txt_PrixCoûtant->setText(QString());
    txt_PrixVente->setText(commun::TexteNeutre::Nombre);
    txt_Icône->setText(commun::TexteNeutre::Nom);
}
