// The spellcraft panel of the magic crafts screen: the gem side and the bonus side of the
// choosers, kept in step, and the gem recipe of a degree.
#include "crafts/magic/frm_ArtisanatsMagiques.h"

#include "crafts/commun/conventions.h"
#include "crafts/commun/gemme.h"
#include "shell/programme.h"

#include <algorithm>

using namespace commun;

namespace {

const QString kTrophés = QStringLiteral("Gemmes pour trophés");

db::Erreur familleInvalide(const QString& famille)
{
    return db::Erreur(QStringLiteral("La famille de degrés « %1 » du type de bonus n'est pas un numéro de colonne.")
                          .arg(famille));
}

}  // namespace

bool frm_ArtisanatsMagiques::GemmeÀDegréUnique() const
{
    const QString sousType = cbo_SousTypeGemmes->Text();
    return cbo_TypeGemmes->Text() == kTrophés || sousType == u"Délicate" || sousType == u"Délicat";
}

// The degree column of the current bonus family, "DegréType<k>", quoted. The family comes from the
// data: anything but digits is refused.
QString frm_ArtisanatsMagiques::ColonneDegré() const
{
    const QString famille = txt_Degré->Text();
    if (famille.isEmpty() || !std::all_of(famille.begin(), famille.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        throw familleInvalide(famille);
    return db::identifiant(QStringLiteral("DegréType") + famille);
}

// The gem side names the gem and its degree; the bonus side's type and value find its recipe.
QStringList frm_ArtisanatsMagiques::EntréesArcanes() const
{
    return {cbo_TypeGemmes->Text(), cbo_SousTypeGemmes->Text(), cbo_DegréGemmes->Text(), cbo_TypeBonus->Text(),
            cbo_SousTypeBonus->Text()};
}

QString frm_ArtisanatsMagiques::NomGemme() const
{
    return cbo_TypeGemmes->Text() + u' ' + cbo_SousTypeGemmes->Text() + u' ' + cbo_DegréGemmes->Text();
}

// The bonus-degree list, named in the current bonus family.
void frm_ArtisanatsMagiques::RemplirDegrésBonus()
{
    const QString colonne = ColonneDegré();
    cbo_DegréBonus->Clear();
    RemplirListe(QStringLiteral("SELECT %1 AS \"Degré\" FROM \"Degrés_Arcanes\"").arg(colonne), {}, cbo_DegréBonus,
                 QStringLiteral("Degré"));
}

// ----- Gem side -----

void frm_ArtisanatsMagiques::cbo_TypeGemmes_Click()
{
    Connexion royaume(m_royaume, variables().CheminArtisanatRoyaume);
    ViderChoixArcanes(2);
    Montrer({cbo_DegréBonus, cbo_DegréGemmes, lbl_ArcanesDegré}, false);
    RéinitialiserChamps();
    const QString type = cbo_TypeGemmes->Text();
    RemplirListe(QStringLiteral("SELECT \"Arcanes_ProduitsDétaillés.Nom\" FROM \"R_Arcanes\" WHERE \"Arcanes_Produits.Nom\" = ?"),
                 {type}, cbo_SousTypeGemmes, QStringLiteral("Arcanes_ProduitsDétaillés.Nom"));
    if (!AfficherChamp(QStringLiteral("SELECT DISTINCT \"Arcanes_Produits.Nom\", \"Arcanes_Bonus.Nom\" FROM \"R_Arcanes\" "
                                      "WHERE \"Arcanes_Produits.Nom\" = ? ORDER BY 1, 2"),
                       {type}, cbo_TypeBonus, QStringLiteral("Arcanes_Bonus.Nom")))
        return;
    if (!AfficherChamp(QStringLiteral("SELECT \"Degré\" FROM \"Arcanes_Bonus\" WHERE \"Nom\" = ?"), {cbo_TypeBonus->Text()},
                       txt_Degré, QStringLiteral("Degré")))
        return;
    RemplirListe(QStringLiteral("SELECT \"Bonus\" FROM \"R_Arcanes\" WHERE \"Arcanes_Bonus.Nom\" = ?"),
                 {cbo_TypeBonus->Text()}, cbo_SousTypeBonus, QStringLiteral("Bonus"));
    // The bonus degrees follow the family of the bonus type just matched.
    RemplirDegrésBonus();
}

// The bonus value of the sub-type: among several, the one of the current bonus type first, so
// that the two bonus choosers name one recipe. A sub-type that the current bonus type does not
// give brings its own bonus type, with that type's values and degrees.
void frm_ArtisanatsMagiques::cbo_SousTypeGemmes_Click()
{
    ChoisirSousType([this] {
        Connexion royaume(m_royaume, variables().CheminArtisanatRoyaume);
        auto rs = royaume->OpenRecordset(
            QStringLiteral("SELECT \"Bonus\", \"Arcanes_Bonus.Nom\" FROM \"R_ArcanesObjets\" "
                           "WHERE \"Arcanes_Produits.Nom\" = ? AND \"Arcanes_ProduitsDétaillés.Nom\" = ? "
                           "ORDER BY \"Arcanes_Bonus.Nom\" = ? DESC, \"Num\""),
            {cbo_TypeGemmes->Text(), cbo_SousTypeGemmes->Text(), cbo_TypeBonus->Text()}, db::Snapshot);
        if (rs->Eof()) {
            cbo_SousTypeBonus->setText(QString());
            return;
        }
        const QString typeBonus = rs->Fields(QStringLiteral("Arcanes_Bonus.Nom")).texte();
        if (typeBonus != cbo_TypeBonus->Text()) {
            cbo_TypeBonus->setText(typeBonus);
            cbo_SousTypeBonus->Clear();
            RemplirCôtéBonus(typeBonus);
        }
        cbo_SousTypeBonus->setText(rs->Fields(QStringLiteral("Bonus")).texte());
    });
}

void frm_ArtisanatsMagiques::cbo_DegréGemmes_Click() { ChoisirDegré(cbo_DegréGemmes, true); }

// ----- Bonus side -----

void frm_ArtisanatsMagiques::cbo_TypeBonus_Click()
{
    Connexion royaume(m_royaume, variables().CheminArtisanatRoyaume);
    ViderChoixArcanes(2);
    Montrer({cbo_DegréBonus, cbo_DegréGemmes}, false);
    cbo_DegréBonus->Clear();
    lbl_ArcanesDegré->setVisible(false);
    RéinitialiserChamps();
    const QString bonus = cbo_TypeBonus->Text();
    if (!RemplirCôtéBonus(bonus))
        return;
    AfficherChamp(QStringLiteral("SELECT DISTINCT \"Arcanes_Produits.Nom\", \"Arcanes_Bonus.Nom\" FROM \"R_Arcanes\" "
                                 "WHERE \"Arcanes_Bonus.Nom\" = ? ORDER BY 1, 2"),
                  {bonus}, cbo_TypeGemmes, QStringLiteral("Arcanes_Produits.Nom"));
    RemplirListe(QStringLiteral("SELECT \"Arcanes_ProduitsDétaillés.Nom\" FROM \"R_Arcanes\" WHERE \"Arcanes_Produits.Nom\" = ?"),
                 {cbo_TypeGemmes->Text()}, cbo_SousTypeGemmes, QStringLiteral("Arcanes_ProduitsDétaillés.Nom"));
}

void frm_ArtisanatsMagiques::cbo_SousTypeBonus_Click()
{
    ChoisirSousType([this] {
        AfficherChamp(QStringLiteral("SELECT \"Arcanes_ProduitsDétaillés.Nom\" FROM \"R_ArcanesObjets\" "
                                     "WHERE \"Arcanes_Bonus.Nom\" = ? AND \"Bonus\" = ? ORDER BY \"Num\""),
                      {cbo_TypeBonus->Text(), cbo_SousTypeBonus->Text()}, cbo_SousTypeGemmes,
                      QStringLiteral("Arcanes_ProduitsDétaillés.Nom"));
    });
}

// The bonus side of a bonus type: its values, its naming family, and the degrees in that family.
// False when the type has no family (a type typed that names no bonus).
bool frm_ArtisanatsMagiques::RemplirCôtéBonus(const QString& typeBonus)
{
    RemplirListe(QStringLiteral("SELECT \"Bonus\" FROM \"R_Arcanes\" WHERE \"Arcanes_Bonus.Nom\" = ?"), {typeBonus},
                 cbo_SousTypeBonus, QStringLiteral("Bonus"));
    if (!AfficherChamp(QStringLiteral("SELECT \"Degré\" FROM \"Arcanes_Bonus\" WHERE \"Nom\" = ?"), {typeBonus},
                       txt_Degré, QStringLiteral("Degré")))
        return false;
    TexteTemp = ColonneDegré();
    RemplirDegrésBonus();
    return true;
}

// A sub-type or a bonus value chosen: the degree choosers shown empty, the matching texts written
// on the other side, then the gem's icon.
void frm_ArtisanatsMagiques::ChoisirSousType(const std::function<void()>& écrireAutreCôté)
{
    Connexion royaume(m_royaume, variables().CheminArtisanatRoyaume);
    Montrer({cbo_DegréBonus, cbo_DegréGemmes, lbl_ArcanesDegré}, true);
    cbo_DegréBonus->setText(QString());
    cbo_DegréGemmes->setText(QString());
    RéinitialiserChamps();
    écrireAutreCôté();
    if (!AfficherChamp(QStringLiteral("SELECT \"Icône\" FROM \"R_ArcanesObjets\" "
                                      "WHERE \"Arcanes_Bonus.Nom\" = ? AND \"Bonus\" = ? ORDER BY \"Num\""),
                       {cbo_TypeBonus->Text(), cbo_SousTypeBonus->Text()}, txt_IcôneArcanes, QStringLiteral("Icône")))
        txt_IcôneArcanes->setText(QString());
}

void frm_ArtisanatsMagiques::cbo_DegréBonus_Click() { ChoisirDegré(cbo_DegréBonus, false); }

// ----- Degree chosen, on either side -----

// A single-degree gem is made at the first degree of the list whatever the entry chosen; the
// other side shows the same degree under its own naming; then the recipe.
void frm_ArtisanatsMagiques::ChoisirDegré(ComboBox* degrés, bool côtéGemme)
{
    Connexion royaume(m_royaume, variables().CheminArtisanatRoyaume);
    RéinitialiserChamps();
    if (GemmeÀDegréUnique() && degrés->ListIndex() != 0) {
        // The first degree chosen from here loads the gem to its end; going on would write the
        // same texts again.
        degrés->setListIndex(0);
        if (degrés->ListIndex() == 0)
            return;
    }
    TexteTemp = ColonneDegré();
    if (côtéGemme) {
        RemplirDegrésBonus();
        AfficherChamp(QStringLiteral("SELECT %1 AS \"Degré\" FROM \"Degrés_Arcanes\" WHERE \"DegréType1\" = ? "
                                     "ORDER BY \"NuméroDegré\"")
                          .arg(TexteTemp),
                      {cbo_DegréGemmes->Text()}, cbo_DegréBonus, QStringLiteral("Degré"));
    } else {
        AfficherChamp(QStringLiteral("SELECT \"DegréType1\" FROM \"Degrés_Arcanes\" WHERE %1 = ? ORDER BY \"NuméroDegré\"")
                          .arg(TexteTemp),
                      {cbo_DegréBonus->Text()}, cbo_DegréGemmes, QStringLiteral("DegréType1"));
    }
    const bool chargée = ChargerGemme();
    if (chargée)
        AfficherBadge(lbl_NiveauAlchimie->Caption(), NiveauArcanes.valeur, img_NiveauAlchimie);
    else
        NiveauNeutre();
    CalculerPrixArcanes();
    if (chargée)
        m_recetteArcanes.charger(EntréesArcanes());
}

// The gem recipe of the chosen degree. False when the choosers name no recipe (two sides that do
// not describe one gem): nothing is loaded then.
bool frm_ArtisanatsMagiques::ChargerGemme()
{
    Connexion royaume(m_royaume, variables().CheminArtisanatRoyaume);
    auto degré = royaume->OpenRecordset(QStringLiteral("SELECT \"NuméroDegré\", \"PrixRevente\" FROM \"Degrés_Arcanes\" "
                                                       "WHERE \"DegréType1\" = ? ORDER BY \"NuméroDegré\""),
                                        {cbo_DegréGemmes->Text()}, db::Snapshot);
    if (degré->Eof())
        return false;
    auto rs = royaume->OpenRecordset(QStringLiteral("SELECT * FROM \"R_ArcanesObjets\" "
                                                    "WHERE \"Arcanes_Bonus.Nom\" = ? AND \"Bonus\" = ? ORDER BY \"Num\""),
                                     {cbo_TypeBonus->Text(), cbo_SousTypeBonus->Text()}, db::Snapshot);
    if (rs->Eof() || rs->Fields(QStringLiteral("Arcanes_Produits.Nom")).texte() != cbo_TypeGemmes->Text()
        || rs->Fields(QStringLiteral("Arcanes_ProduitsDétaillés.Nom")).texte() != cbo_SousTypeGemmes->Text())
        return false;
    auto champ = [&rs](const char* nom) { return rs->Fields(QString::fromUtf8(nom)); };

    const int numéro = degré->Fields(QStringLiteral("NuméroDegré")).entier16();
    txt_ArcanesPrixRevente->setText(degré->Fields(QStringLiteral("PrixRevente")).montant().texte());

    txt_Ingdt[1]->setText(champ("Matériaux_Arcanes.Nom").texte());
    txt_ArcanesCoefQté2->setText(nombres::texteEntier(champ("CoefQté2").entier16()));
    txt_Ingdt[2]->setText(champ("Matériaux_Arcanes_1.Nom").texte());
    lbl_NiveauAlchimie->setCaption(QString::number(NiveauParDegré(champ("NiveauCraft").entier16(), numéro)));
    const auto quantités = QuantitésGemme(numéro, *LireCompte(txt_ArcanesCoefQté2));
    if (!quantités)
        throw db::Erreur(QStringLiteral("Les quantités de la gemme %1 au degré %2 dépassent 32767.")
                             .arg(NomGemme())
                             .arg(numéro));
    for (int i = 0; i < 3; ++i)
        txt_IngdtQté[i]->setText(nombres::texteEntier((*quantités)[i]));
    txt_PrixIngdtUnitaire[1]->setText(champ("Matériaux_Arcanes.Prix").montant().texte());
    txt_PrixIngdtUnitaire[2]->setText(champ("Matériaux_Arcanes_1.Prix").montant().texte());

    const QString type = cbo_TypeGemmes->Text();
    const QString sousType = cbo_SousTypeGemmes->Text();
    const bool trophée = type == kTrophés;
    if (trophée || sousType == u"Eclatante" || sousType == u"Eclatant" || sousType == u"Délicate" || sousType == u"Délicat") {
        const char* noms[] = {"Matériaux_Arcanes_2.Nom", "Matériaux_Arcanes_3.Nom", "Matériaux_Arcanes_4.Nom"};
        const char* prix[] = {"Matériaux_Arcanes_2.Prix", "Matériaux_Arcanes_3.Prix", "Matériaux_Arcanes_4.Prix"};
        const int qtéSup = champ("QtéSup").entier16();
        const int quantité = sousType == u"Eclatant" ? numéro * 6 + qtéSup : qtéSup;
        for (int i = 0; i < 3; ++i)
            txt_Ingdt[3 + i]->setText(champ(noms[i]).texte());
        for (int i = 0; i < 3; ++i)
            txt_IngdtQté[3 + i]->setText(nombres::texteEntier(quantité));
        // "1" first, so that the row is priced with its new name and quantity even when the price
        // equals the previous text.
        for (int i = 0; i < 3; ++i) {
            txt_PrixIngdtUnitaire[3 + i]->setText(QStringLiteral("1"));
            txt_PrixIngdtUnitaire[3 + i]->setText(champ(prix[i]).montant().texte());
        }
    } else {
        for (int i = 3; i < 6; ++i)
            txt_Ingdt[i]->setText(MarqueurAucun);
    }
    txt_AlchimieObjetSup->setText(champ("NomObjet").texte());
    txt_NbAlchimieObjetSup->setText(nombres::texteEntier(champ("NbObjet").entier16()));

    if (trophée) {
        txt_Ingdt[0]->setText(MarqueurAucun);
        txt_PrixIngdtUnitaire[0]->setText(TexteNeutre::Nombre);
    } else {
        const MatériauGemme poussière = PoussièreDuDegré(numéro, *royaume);
        txt_Ingdt[0]->setText(poussière.nom);
        txt_PrixIngdtUnitaire[0]->setText(poussière.prix.texte());
    }

    const QString nécessaire = txt_AlchimieObjetSup->Text();
    if (!nécessaire.isEmpty()) {
        auto objet = royaume->OpenRecordset(
            QStringLiteral("SELECT * FROM \"R_ArcanesObjets\" WHERE \"Arcanes_ProduitsDétaillés.Nom\" = ? ORDER BY \"Num\""),
            {nécessaire}, db::Snapshot);
        if (objet->Eof())
            throw db::Erreur(QStringLiteral("La gemme nécessaire « %1 » est absente de la table R_ArcanesObjets.")
                                 .arg(nécessaire));
        auto sup = [&objet](const char* nom) { return objet->Fields(QString::fromUtf8(nom)); };
        lbl_AlchimieObjetSupNiveauCraft->setCaption(nombres::texteEntier(sup("NiveauCraft").entier16()));
        txt_AlchimieIconeObjetSup->setText(sup("Icône").texte());
        const QString qtéSup = nombres::texteEntier(sup("QtéSup").entier16());
        const struct {
            const char* nom;
            const char* prix;
            QString quantité;
        } rangs[] = {
            {"Matériaux_Arcanes_2.Nom", "Matériaux_Arcanes_2.Prix", QStringLiteral("1")},
            {"Matériaux_Arcanes_3.Nom", "Matériaux_Arcanes_3.Prix", qtéSup},
            {"Matériaux_Arcanes_4.Nom", "Matériaux_Arcanes_4.Prix", qtéSup},
        };
        for (int i = 0; i < 3; ++i)
            m_matSup[i].écrire({sup(rangs[i].nom).texte(), rangs[i].quantité, sup(rangs[i].prix).montant().texte()});
        m_matSup[3].écrire({MarqueurAucun, TexteNeutre::Nombre, TexteNeutre::Nombre});
        AfficherBadge(lbl_AlchimieObjetSupNiveauCraft->Caption(), NiveauArcanes.valeur, img_AlchimieObjetSupNiveau);
    }
    // The lock of each row follows the names and unit prices just loaded.
    DéciderToutesSaisies();
    return true;
}
