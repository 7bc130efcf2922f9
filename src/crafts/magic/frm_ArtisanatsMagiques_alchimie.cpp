// The alchemy panel of the magic crafts screen: product, detail, effect word and object, the
// recipe load, and the rows, needed object and characteristics shown or hidden by their texts.
#include "crafts/magic/frm_ArtisanatsMagiques.h"

#include "crafts/commun/conventions.h"
#include "crafts/commun/filtre.h"
#include "shell/programme.h"

using namespace commun;

namespace {

const QString kEffetsÀDéclenchement = QStringLiteral("Effets à déclenchement");
const QString kBarresDeMétal = QStringLiteral("Barres de métal");

// The effect words of each detail, added in this order after the four of every detail.
QStringList motsEffet(const QString& détail)
{
    QStringList mots{QStringLiteral("énergie"), QStringLiteral("esprit"), QStringLiteral("feu"), QStringLiteral("glace")};
    if (détail == u"Charges")
        mots << QStringLiteral("absorbante") << QStringLiteral("aiguisante") << QStringLiteral("changeante") << QStringLiteral("célérité") << QStringLiteral("transmission")
             << QStringLiteral("illumination") << QStringLiteral("épineuse") << QStringLiteral("estropiante") << QStringLiteral("flétrissante") << QStringLiteral("fusionnante")
             << QStringLiteral("neutralisante") << QStringLiteral("renforçante") << QStringLiteral("revigorante");
    else if (détail == u"Effets d'arme")
        mots << QStringLiteral("célérité") << QStringLiteral("diminution") << QStringLiteral("épine") << QStringLiteral("érosion") << QStringLiteral("fusionnante")
             << QStringLiteral("provocante") << QStringLiteral("renforçante");
    else if (détail == u"Effets d'armure")
        mots << QStringLiteral("célérité") << QStringLiteral("diminution") << QStringLiteral("volutes") << QStringLiteral("érosion") << QStringLiteral("drainante")
             << QStringLiteral("épineuse") << QStringLiteral("fusionnante") << QStringLiteral("renforçante");
    return mots;
}

// The columns of ingredient i (0 to 5) of an R_AlchimieObjet row: "Matériaux", then
// "Matériaux_1" to "Matériaux_5".
QString tableMatériau(int i) { return i == 0 ? QStringLiteral("Matériaux") : QStringLiteral("Matériaux_%1").arg(i); }

QString texteCompte(const db::Valeur& v) { return nombres::texteEntier(v.entier16()); }

}  // namespace

void frm_ArtisanatsMagiques::ViderChoixAlchimie(int niveau)
{
    if (niveau == 1)
        cbo_Produit->setText(QString());
    if (niveau <= 2)
        cbo_ProduitDétaillé->Clear();
    if (niveau <= 3)
        cbo_Type->setText(QString());
    if (niveau <= 4)
        cbo_Objet->Clear();
}

void frm_ArtisanatsMagiques::cbo_Produit_Click()
{
    ViderChoixAlchimie(2);
    RéinitialiserChamps();
    {
        Connexion alchimie(m_alchimie, variables().CheminArtisanatAlchimie);
        auto rs = alchimie->OpenRecordset(
            QStringLiteral("SELECT \"ProduitsDétaillés.Nom\" FROM \"R_Alchimie\" WHERE \"Produits.Nom\" = ?"),
            {cbo_Produit->Text()}, db::Snapshot);
        for (; !rs->Eof(); rs->MoveNext())
            cbo_ProduitDétaillé->AddItem(rs->Fields(QStringLiteral("ProduitsDétaillés.Nom")).texte());
    }
    const bool effets = cbo_Produit->Text() == kEffetsÀDéclenchement;
    Montrer({cbo_Type, lbl_Type}, effets);
    cbo_ProduitDétaillé->setWidth(effets ? 1815 : 3855);
}

void frm_ArtisanatsMagiques::cbo_ProduitDétaillé_Click()
{
    ViderChoixAlchimie(3);
    RéinitialiserChamps();
    {
        Connexion alchimie(m_alchimie, variables().CheminArtisanatAlchimie);
        auto rs = alchimie->OpenRecordset(QStringLiteral("SELECT \"ListeObjets.Nom\" FROM \"R_AlchimieObjet\" "
                                                         "WHERE \"Produits.Nom\" = ? AND \"ProduitsDétaillés.Nom\" = ?"),
                                          {cbo_Produit->Text(), cbo_ProduitDétaillé->Text()}, db::Snapshot);
        for (; !rs->Eof(); rs->MoveNext())
            cbo_Objet->AddItem(rs->Fields(QStringLiteral("ListeObjets.Nom")).texte());
    }
    cbo_Type->Clear();
    for (const QString& mot : motsEffet(cbo_ProduitDétaillé->Text()))
        cbo_Type->AddItem(mot);
}

void frm_ArtisanatsMagiques::cbo_Type_Click()
{
    RéinitialiserChamps();
    Connexion alchimie(m_alchimie, variables().CheminArtisanatAlchimie);
    // The word is matched as it stands: any case, accented capitals folded, "%" and "_" literal.
    auto rs = alchimie->OpenRecordset(QStringLiteral("SELECT \"ListeObjets.Nom\" FROM \"R_AlchimieObjet\" "
                                                     "WHERE \"Produits.Nom\" = ? AND \"ProduitsDétaillés.Nom\" = ? "
                                                     "AND %1(\"ListeObjets.Nom\", ?) ORDER BY \"NiveauCraft\"")
                                          .arg(FonctionContient),
                                      {cbo_Produit->Text(), cbo_ProduitDétaillé->Text(), cbo_Type->Text()}, db::Snapshot);
    if (rs->Eof())
        return;
    ViderChoixAlchimie(4);
    for (; !rs->Eof(); rs->MoveNext())
        cbo_Objet->AddItem(rs->Fields(QStringLiteral("ListeObjets.Nom")).texte());
}

// The recipe load. Choosers that name no recipe load nothing: the figures stay at the reset's
// texts, with no level, and the panel has no recipe to put in the basket.
void frm_ArtisanatsMagiques::cbo_Objet_Click()
{
    RéinitialiserChamps();
    Connexion alchimie(m_alchimie, variables().CheminArtisanatAlchimie);
    const QStringList entrées = EntréesAlchimie();
    auto rs = alchimie->OpenRecordset(
        QStringLiteral("SELECT * FROM \"R_AlchimieObjet\" WHERE \"Produits.Nom\" = ? AND \"ProduitsDétaillés.Nom\" = ? "
                       "AND \"ListeObjets.Nom\" = ?"),
        {entrées[0], entrées[1], entrées[2]}, db::Snapshot);
    if (rs->Eof()) {
        NiveauNeutre();
        return;
    }
    auto champ = [&rs](const QString& nom) { return rs->Fields(nom); };

    lbl_NiveauAlchimie->setCaption(texteCompte(champ(QStringLiteral("NiveauCraft"))));
    txt_IcôneAlchimie->setText(champ(QStringLiteral("Icône")).texte());
    for (int i = 0; i < 6; ++i) {
        const QString table = tableMatériau(i);
        m_ingrédients[i].écrire({champ(table + QStringLiteral(".Nom")).texte(),
                                 i == 0 ? QStringLiteral("1") : texteCompte(champ(QStringLiteral("Qté%1").arg(i + 1))),
                                 champ(table + QStringLiteral(".Prix")).montant().texte()});
    }
    txt_NiveauObjet->setText(champ(QStringLiteral("Niveau")).texte());
    txt_EffetObjet->setText(champ(QStringLiteral("Effets.Nom")).texte());
    txt_DuréeObjet->setText(champ(QStringLiteral("Durée")).texte());
    txt_ValeurObjet->setText(champ(QStringLiteral("Valeur")).texte());
    txt_RésistObjet->setText(champ(QStringLiteral("Résistance")).texte());
    txt_ChargesObjet->setText(champ(QStringLiteral("Charges")).texte());
    txt_AlchimieObjetSup->setText(champ(QStringLiteral("NomObjet")).texte());
    txt_NbAlchimieObjetSup->setText(texteCompte(champ(QStringLiteral("NbObjet"))));
    txt_PrixReventeAlchimie->setText(champ(QStringLiteral("Revente")).montant().texte());

    if (cbo_Produit->Text() == kEffetsÀDéclenchement)
        txt_Ingdt[0]->setText(TerminaisonRoyaume(txt_Ingdt[0]->Text(), variables().RoyaumeActif, *alchimie));
    if (!txt_AlchimieObjetSup->Text().isEmpty())
        ChargerObjetNécessaire(*alchimie);

    AfficherBadge(lbl_NiveauAlchimie->Caption(), NiveauAlchimie.valeur, img_NiveauAlchimie);
    if (!txt_AlchimieObjetSup->Text().isEmpty())
        AfficherBadge(lbl_AlchimieObjetSupNiveauCraft->Caption(), NiveauAlchimie.valeur, img_AlchimieObjetSupNiveau);
    // The lock of each row follows the names and unit prices just loaded.
    DéciderToutesSaisies();
    CalculerPrixAlchimie();
    m_recetteAlchimie.charger(entrées);
}

// The needed object named by txt_AlchimieObjetSup: its level, icon and first four materials.
void frm_ArtisanatsMagiques::ChargerObjetNécessaire(db::Database& alchimie)
{
    const QString nom = txt_AlchimieObjetSup->Text();
    auto rs = alchimie.OpenRecordset(QStringLiteral("SELECT * FROM \"R_AlchimieObjet\" WHERE \"ListeObjets.Nom\" = ?"),
                                     {nom}, db::Snapshot);
    if (rs->Eof())
        throw db::Erreur(QStringLiteral("L'objet nécessaire « %1 » est absent de la base d'alchimie.").arg(nom));
    lbl_AlchimieObjetSupNiveauCraft->setCaption(texteCompte(rs->Fields(QStringLiteral("NiveauCraft"))));
    txt_AlchimieIconeObjetSup->setText(rs->Fields(QStringLiteral("Icône")).texte());
    for (int i = 0; i < 4; ++i) {
        const QString table = tableMatériau(i);
        m_matSup[i].écrire({rs->Fields(table + QStringLiteral(".Nom")).texte(),
                            i == 0 ? QStringLiteral("1") : texteCompte(rs->Fields(QStringLiteral("Qté%1").arg(i + 1))),
                            rs->Fields(table + QStringLiteral(".Prix")).montant().texte()});
    }
    if (txt_MatSup[0]->Text().left(15) == kBarresDeMétal)
        txt_MatSup[0]->setText(TerminaisonRoyaume(txt_MatSup[0]->Text(), variables().RoyaumeActif, alchimie));
}

QStringList frm_ArtisanatsMagiques::EntréesAlchimie() const
{
    return {cbo_Produit->Text(), cbo_ProduitDétaillé->Text(), cbo_Objet->Text()};
}

QString frm_ArtisanatsMagiques::NomObjetAlchimie() const
{
    if (cbo_Produit->Text() == u"Teintures")
        return cbo_ProduitDétaillé->Text() + QStringLiteral(" : ") + cbo_Objet->Text();
    return cbo_Objet->Text();
}

// ----- Rows, needed object and characteristics shown by their texts -----

void frm_ArtisanatsMagiques::txt_Ingdt_Change(int i) { m_ingrédients[i].montrerSelonNom(); }

void frm_ArtisanatsMagiques::txt_MatSup_Change(int i)
{
    if (!txt_AlchimieObjetSup->Text().isEmpty())
        m_matSup[i].montrerSelonNom();
}

void frm_ArtisanatsMagiques::txt_AlchimieObjetSup_Change()
{
    const bool visible = !txt_AlchimieObjetSup->Text().isEmpty();
    Montrer({shp_AlchimieObjetSup, lbl_AlchimieObjetSup, txt_AlchimieObjetSup}, visible);
    for (const auto* rangée : {&txt_MatSup, &txt_MatSupQté, &txt_PrixMatSup})
        for (TextBox* b : *rangée)
            b->setVisible(visible);
    for (const auto* rangée : {&lbl_MatSupX, &lbl_MatSup})
        for (Label* l : *rangée)
            l->setVisible(visible);
    txt_AlchimieIconeObjetSup->setText(QString());
    Montrer({lbl_AlchimieObjetSupNiveau, lbl_AlchimieObjetSupNiveauCraft, img_AlchimieObjetSupNiveau,
             img_AlchimieObjetSup, lbl_AlchimieObjetSUpPrixCoûtant, txt_AlchimieObjetSUpPrixCoûtant,
             txt_NbAlchimieObjetSup, lbl_NbAlchimieObjetSup},
            visible);
}

// ----- Realm-database utilities of the spellcraft choosers -----

void frm_ArtisanatsMagiques::RemplirListe(const QString& requête, const QVariantList& paramètres, ComboBox* liste,
                                          const QString& champ)
{
    Connexion royaume(m_royaume, variables().CheminArtisanatRoyaume);
    auto rs = royaume->OpenRecordset(requête, paramètres, db::Snapshot);
    for (; !rs->Eof(); rs->MoveNext())
        liste->AddItem(rs->Fields(champ).texte());
}

bool frm_ArtisanatsMagiques::AfficherChamp(const QString& requête, const QVariantList& paramètres, TextBox* boîte,
                                           const QString& champ)
{
    Connexion royaume(m_royaume, variables().CheminArtisanatRoyaume);
    auto rs = royaume->OpenRecordset(requête, paramètres, db::Snapshot);
    if (rs->Eof())
        return false;
    boîte->setText(rs->Fields(champ).texte());
    return true;
}

// A chooser's text: the matching entry of the other side, or the empty text when none matches,
// so that no text of an earlier choice stays beside the new one.
bool frm_ArtisanatsMagiques::AfficherChamp(const QString& requête, const QVariantList& paramètres, ComboBox* liste,
                                           const QString& champ)
{
    Connexion royaume(m_royaume, variables().CheminArtisanatRoyaume);
    auto rs = royaume->OpenRecordset(requête, paramètres, db::Snapshot);
    liste->setText(rs->Eof() ? QString() : rs->Fields(champ).texte());
    return !rs->Eof();
}
