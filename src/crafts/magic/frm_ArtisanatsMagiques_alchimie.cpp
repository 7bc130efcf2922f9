// The alchemy panel of the magic crafts screen: product, detail, effect word and object, the
// recipe load, and the rows, needed object and characteristics shown or hidden by their texts.
#include "crafts/magic/frm_ArtisanatsMagiques.h"

#include "crafts/commun/conventions.h"
#include "crafts/commun/filtre.h"
#include "crafts/commun/lecture_recette.h"
#include "crafts/commun/objet_necessaire.h"
#include "display/habillage.h"
#include "etat/variables.h"

using namespace commun;

namespace {

const QString kEffetsÀDéclenchement = QStringLiteral("Effets à déclenchement");

// The effect words of each detail, added in this order after the four of every detail.
QStringList motsEffet(const QString& détail)
{
    QStringList mots{QStringLiteral("énergie"), QStringLiteral("esprit"), QStringLiteral("feu"), QStringLiteral("glace")};
    // The texts are compared exactly, so a detail that matches none of the three keeps just the
    // four common words.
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

}  // namespace

// Empties the chooser of the given level and those below it, from 1 for the product to 4 for the
// object. With 2, the product stays while the detail, word and object go. The detail and object
// choosers are cleared, but the product and word choosers only lose their text.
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
    cbo_ProduitDétaillé->setWidth(Habillage::àLaTaille(effets ? 1815 : 3855));
}

void frm_ArtisanatsMagiques::cbo_ProduitDétaillé_Click()
{
    ViderChoixAlchimie(3);
    RéinitialiserChamps();
    {
        Connexion alchimie(m_alchimie, variables().CheminArtisanatAlchimie);
        // The objects of the product and detail are all listed at once, so a recipe can be chosen
        // without an effect word.
        auto rs = alchimie->OpenRecordset(QStringLiteral("SELECT \"ListeObjets.Nom\" FROM \"R_AlchimieObjet\" "
                                                         "WHERE \"Produits.Nom\" = ? AND \"ProduitsDétaillés.Nom\" = ?"),
                                          {cbo_Produit->Text(), cbo_ProduitDétaillé->Text()}, db::Snapshot);
        for (; !rs->Eof(); rs->MoveNext())
            cbo_Objet->AddItem(rs->Fields(QStringLiteral("ListeObjets.Nom")).texte());
    }
    // The reset above emptied just the word's text. Without this Clear, the words of the previous
    // detail would stay in the list and the four common ones would be added again.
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
    // This test comes before the clearing, so a word that matches no object leaves the current
    // object list as it was.
    if (rs->Eof())
        return;
    // Level 4 clears the object chooser alone and keeps the word just chosen.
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
    const LectureRecette r(*rs);

    // What the load writes last is read first: a realm ending or a needed object missing from the
    // data abandons the load before its rows are written.
    const bool effets = entrées[0] == kEffetsÀDéclenchement;
    const QString premier = r.nom(tableMatériau(0) + QStringLiteral(".Nom"));
    const QString premierDuRoyaume =
        effets ? TerminaisonRoyaume(premier, variables().RoyaumeActif, *alchimie) : premier;
    const QString nécessaire = r.texte(QStringLiteral("NomObjet"));
    std::optional<ObjetNécessaire> objet;
    if (!nécessaire.isEmpty()) {
        objet = LireObjetNécessaire(nécessaire, *alchimie);
        if (!objet)
            throw AbsentDeLaBase(QStringLiteral("L'objet nécessaire « %1 » est absent").arg(nécessaire), *alchimie);
    }

    lbl_NiveauAlchimie->setCaption(r.niveau(QStringLiteral("NiveauCraft")));
    txt_IcôneAlchimie->setText(r.icône(QStringLiteral("Icône")));
    for (int i = 0; i < 6; ++i)
        m_ingrédients[i].écrire(i == 0 ? r.matériauCompté(tableMatériau(i), TexteNeutre::Compte)
                                       : r.matériau(tableMatériau(i), QStringLiteral("Qté%1").arg(i + 1)));
    txt_NiveauObjet->setText(r.texte(QStringLiteral("Niveau")));
    txt_EffetObjet->setText(r.texte(QStringLiteral("Effets.Nom")));
    txt_DuréeObjet->setText(r.texte(QStringLiteral("Durée")));
    txt_ValeurObjet->setText(r.texte(QStringLiteral("Valeur")));
    txt_RésistObjet->setText(r.texte(QStringLiteral("Résistance")));
    txt_ChargesObjet->setText(r.texte(QStringLiteral("Charges")));
    txt_AlchimieObjetSup->setText(nécessaire);
    txt_NbAlchimieObjetSup->setText(r.quantité(QStringLiteral("NbObjet")));
    txt_PrixReventeAlchimie->setText(r.prix(QStringLiteral("Revente")));

    if (effets)
        txt_Ingdt[0]->setText(premierDuRoyaume);
    if (objet)
        m_objetSup.écrire(*objet);

    AfficherBadge(lbl_NiveauAlchimie->Caption(), NiveauAlchimie.valeur, img_NiveauAlchimie);
    if (!txt_AlchimieObjetSup->Text().isEmpty())
        AfficherBadge(lbl_AlchimieObjetSupNiveauCraft->Caption(), NiveauAlchimie.valeur, img_AlchimieObjetSupNiveau);
    // The lock of each row follows the names and unit prices just loaded.
    DéciderToutesSaisies();
    CalculerPrixAlchimie();
    m_recetteAlchimie.charger(entrées);
}

QStringList frm_ArtisanatsMagiques::EntréesAlchimie() const
{
    return {cbo_Produit->Text(), cbo_ProduitDétaillé->Text(), cbo_Objet->Text()};
}

QString frm_ArtisanatsMagiques::NomObjetAlchimie() const
{
    // For this product the object's name is preceded by its detail: detail A and object B give "A
    // : B".
    if (cbo_Produit->Text() == u"Teintures")
        return cbo_ProduitDétaillé->Text() + QStringLiteral(" : ") + cbo_Objet->Text();
    return cbo_Objet->Text();
}

// ----- Rows, needed object and characteristics shown by their texts -----

void frm_ArtisanatsMagiques::txt_Ingdt_Change(int i) { m_ingrédients[i].montrerSelonNom(); }

void frm_ArtisanatsMagiques::txt_MatSup_Change(int i) { m_objetSup.montrerLigne(i); }

void frm_ArtisanatsMagiques::txt_AlchimieObjetSup_Change() { m_objetSup.montrerSelonNom(); }

// ----- Realm-database utilities of the spellcraft choosers -----

void frm_ArtisanatsMagiques::RemplirListe(const QString& requête, const QVariantList& paramètres, ComboBox* liste,
                                          const QString& champ)
{
    Connexion royaume(m_royaume, variables().CheminArtisanatRoyaume);
    auto rs = royaume->OpenRecordset(requête, paramètres, db::Snapshot);
    // Entries are added to those already in the list; a caller that wants a fresh list clears it
    // first.
    for (; !rs->Eof(); rs->MoveNext())
        liste->AddItem(rs->Fields(champ).texte());
}

bool frm_ArtisanatsMagiques::AfficherChamp(const QString& requête, const QVariantList& paramètres, TextBox* boîte,
                                           const QString& champ)
{
    Connexion royaume(m_royaume, variables().CheminArtisanatRoyaume);
    auto rs = royaume->OpenRecordset(requête, paramètres, db::Snapshot);
    // With no row the box keeps its text and the caller learns it from the result. Otherwise only
    // the first row counts, so the query's order decides which value is shown.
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
