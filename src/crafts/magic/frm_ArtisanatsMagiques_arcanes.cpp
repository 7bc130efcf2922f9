// The spellcraft panel of the magic crafts screen: the gem side and the bonus side of the
// choosers, kept in step, and the gem recipe of a degree.
#include "crafts/magic/frm_ArtisanatsMagiques.h"

#include "crafts/commun/conventions.h"
#include "crafts/commun/gemme.h"
#include "crafts/commun/lecture_recette.h"
#include "crafts/commun/objet_necessaire.h"
#include "etat/variables.h"

#include <algorithm>

using namespace commun;

namespace {

const QString kTrophés = QStringLiteral("Gemmes pour trophés");

// The extra materials 1 to 3 (index 0 to 2) of a gem recipe row.
QString tableSupplément(int i) { return QStringLiteral("Matériaux_Arcanes_%1").arg(i + 2); }

// A gem that a gem recipe needs, by its sub-type: its stored level (no degree added), its icon,
// and its extras as the needed object's rows 1 to 3 (1, then QtéSup twice); row 4 has none.
ObjetNécessaire gemmeNécessaire(const QString& sousType, db::Database& royaume)
{
    auto rs = royaume.OpenRecordset(
        QStringLiteral("SELECT * FROM \"R_ArcanesObjets\" WHERE \"Arcanes_ProduitsDétaillés.Nom\" = ? ORDER BY \"Num\""),
        {sousType}, db::Snapshot);
    if (rs->Eof())
        throw AbsentDeLaBase(QStringLiteral("La gemme nécessaire « %1 » est absente").arg(sousType), royaume);
    const LectureRecette r(*rs);
    const QString qtéSup = r.quantité(QStringLiteral("QtéSup"));
    return {r.niveau(QStringLiteral("NiveauCraft")),
            r.icône(QStringLiteral("Icône")),
            {r.matériauCompté(tableSupplément(0), TexteNeutre::Compte), r.matériauCompté(tableSupplément(1), qtéSup),
             r.matériauCompté(tableSupplément(2), qtéSup),
             Matériau{MarqueurAucun, TexteNeutre::Nombre, TexteNeutre::Nombre}}};
}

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
// not describe one gem): nothing is loaded then. Everything the recipe needs is read before the
// first box is written: a row missing from the data abandons the load before its rows change.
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
    const QString type = cbo_TypeGemmes->Text();
    const QString sousType = cbo_SousTypeGemmes->Text();
    if (rs->Eof() || rs->Fields(QStringLiteral("Arcanes_Produits.Nom")).texte() != type
        || rs->Fields(QStringLiteral("Arcanes_ProduitsDétaillés.Nom")).texte() != sousType)
        return false;
    const LectureRecette r(*rs);
    auto nombre = [&rs](const char* champ) { return int(rs->Fields(QString::fromUtf8(champ)).entier16()); };

    const int numéro = degré->Fields(QStringLiteral("NuméroDegré")).entier16();
    const QString coefQté2 = r.quantité(QStringLiteral("CoefQté2"));
    const auto quantités = QuantitésGemme(numéro, nombre("CoefQté2"));
    if (!quantités)
        throw db::Erreur(QStringLiteral("Les quantités de la gemme %1 au degré %2 dépassent 32767.")
                             .arg(NomGemme())
                             .arg(numéro));
    const bool trophée = type == kTrophés;
    const std::optional<MatériauGemme> poussière =
        trophée ? std::nullopt : std::optional<MatériauGemme>(PoussièreDuDegré(numéro, *royaume));
    const QString nécessaire = r.texte(QStringLiteral("NomObjet"));
    const std::optional<ObjetNécessaire> objet =
        nécessaire.isEmpty() ? std::nullopt : std::optional<ObjetNécessaire>(gemmeNécessaire(nécessaire, *royaume));

    txt_ArcanesPrixRevente->setText(LectureRecette(*degré).prix(QStringLiteral("PrixRevente")));
    txt_Ingdt[1]->setText(r.nom(QStringLiteral("Matériaux_Arcanes.Nom")));
    txt_ArcanesCoefQté2->setText(coefQté2);
    txt_Ingdt[2]->setText(r.nom(QStringLiteral("Matériaux_Arcanes_1.Nom")));
    lbl_NiveauAlchimie->setCaption(QString::number(NiveauParDegré(nombre("NiveauCraft"), numéro)));
    for (int i = 0; i < 3; ++i)
        txt_IngdtQté[i]->setText(nombres::texteEntier((*quantités)[i]));
    txt_PrixIngdtUnitaire[1]->setText(r.prix(QStringLiteral("Matériaux_Arcanes.Prix")));
    txt_PrixIngdtUnitaire[2]->setText(r.prix(QStringLiteral("Matériaux_Arcanes_1.Prix")));

    if (trophée || sousType == u"Eclatante" || sousType == u"Eclatant" || sousType == u"Délicate" || sousType == u"Délicat") {
        const int qtéSup = nombre("QtéSup");
        const int quantité = sousType == u"Eclatant" ? numéro * 6 + qtéSup : qtéSup;
        for (int i = 0; i < 3; ++i)
            txt_Ingdt[3 + i]->setText(r.nom(tableSupplément(i) + QStringLiteral(".Nom")));
        for (int i = 0; i < 3; ++i)
            txt_IngdtQté[3 + i]->setText(nombres::texteEntier(quantité));
        // "1" first, so that the row is priced with its new name and quantity even when the price
        // equals the previous text.
        for (int i = 0; i < 3; ++i) {
            txt_PrixIngdtUnitaire[3 + i]->setText(QStringLiteral("1"));
            txt_PrixIngdtUnitaire[3 + i]->setText(r.prix(tableSupplément(i) + QStringLiteral(".Prix")));
        }
    } else {
        for (int i = 3; i < 6; ++i)
            txt_Ingdt[i]->setText(MarqueurAucun);
    }
    txt_AlchimieObjetSup->setText(nécessaire);
    txt_NbAlchimieObjetSup->setText(r.quantité(QStringLiteral("NbObjet")));

    if (trophée) {
        txt_Ingdt[0]->setText(MarqueurAucun);
        txt_PrixIngdtUnitaire[0]->setText(TexteNeutre::Nombre);
    } else {
        txt_Ingdt[0]->setText(poussière->nom);
        txt_PrixIngdtUnitaire[0]->setText(poussière->prix.texte());
    }

    if (objet) {
        m_objetSup.écrire(*objet);
        AfficherBadge(lbl_AlchimieObjetSupNiveauCraft->Caption(), NiveauArcanes.valeur, img_AlchimieObjetSupNiveau);
    }
    // The lock of each row follows the names and unit prices just loaded.
    DéciderToutesSaisies();
    return true;
}
