// Recycling: the object and degree choices, the material rows by type code, the cost price of one
// object, its resale price at the degree, its level and the gain of a batch. Every figure of this
// mode is an amount, the number of objects made too: a fractional count keeps its fraction.
#include "crafts/secondary/frm_ArtisanatsSecondaires.h"

#include "crafts/commun/conventions.h"
#include "crafts/commun/lecture_recette.h"
#include "etat/variables.h"

using namespace commun;

namespace {

// The name is bound as a parameter, so an apostrophe in it cannot break the SQL. An unknown name
// gives a recordset already at Eof, which both callers test before they read a field.
std::unique_ptr<db::Recordset> objetRecyclé(db::Database& base, const QString& nom)
{
    return base.OpenRecordset(QStringLiteral("SELECT * FROM \"R_SecondaireObjets\" WHERE \"Secondaire_Produits.Nom\" = ?"),
                              {nom}, db::Snapshot);
}

}  // namespace

void frm_ArtisanatsSecondaires::ChoisirObjetRecyclage()
{
    cbo_Degré->Clear();
    const db::BaseOuverte base(m_royaume, variables().CheminArtisanatRoyaume);
    const QString nom = cbo_ObjetSecondaire->Text();
    auto rs = objetRecyclé(*base, nom);
    auto famille = base->OpenRecordset(QStringLiteral("SELECT \"Degré\" FROM \"R_Secondaire\" "
                                                      "WHERE \"Artisanat_Liste.Nom\" = ? AND \"Secondaire_Produits.Nom\" = ?"),
                                       {lbl_Artisanat->Caption(), nom}, db::Snapshot);
    // An object of the former realm's list that this realm lacks: named, and nothing of it written.
    if (rs->Eof() || famille->Eof())
        throw ObjetAbsent(nom, *base);
    ÉcrireTypesEtQuantités(*rs);
    txt_Icône->setText(LectureRecette(*rs).icône(QStringLiteral("Icône")));

    NumDegré = famille->Fields(QStringLiteral("Degré")).entier16();
    ColonneDegré = QStringLiteral("DegréType") + QString::number(NumDegré);
    AjouterNoms(cbo_Degré, *base, QStringLiteral("SELECT %1 FROM \"Degrés_ListeTypes\"").arg(db::identifiant(ColonneDegré)),
                {});
}

void frm_ArtisanatsSecondaires::ChoisirDegréRecyclage()
{
    {
        const db::BaseOuverte base(m_royaume, variables().CheminArtisanatRoyaume);
        auto degré = base->OpenRecordset(QStringLiteral("SELECT \"NuméroDegré\" FROM \"Degrés_ListeTypes\" WHERE %1 = ?")
                                             .arg(db::identifiant(ColonneDegré)),
                                         {cbo_Degré->Text()}, db::Snapshot);
        auto objet = objetRecyclé(*base, cbo_ObjetSecondaire->Text());
        if (degré->Eof() || objet->Eof()) {
            // An object of the former realm's list that this realm lacks, or a degree it does not
            // have: nothing is computed, and the person is told why.
            RéinitialiserChamps();
            txt_Icône->setText(QString());
            lbl_Niveau->setCaption(QString());
            img_Niveau->setPicture(QPixmap());
            if (objet->Eof())
                throw ObjetAbsent(cbo_ObjetSecondaire->Text(), *base);
            throw db::Erreur(QStringLiteral("Le degré « %1 » n'existe pas pour cet objet.").arg(cbo_Degré->Text()));
        }
        NumDegré = degré->Fields(QStringLiteral("NuméroDegré")).entier16();
        // The rows are those of the object: read again, since a reset since the object choice
        // ("Voir le panier") has emptied them.
        ÉcrireTypesEtQuantités(*objet);
        const ObjetRecette recette{cbo_ObjetSecondaire->Text(), NumDegré, RèglePatron::Secondaire};
        for (int i = 0; i < 3; ++i)
            ChercherMatériau(m_lignes[i].type, m_lignes[i].nom, m_lignes[i].prixUnitaire, recette, *base);
        const LectureRecette r(*objet);
        txt_Icône->setText(r.icône(QStringLiteral("Icône")));
        ColonnePrixRevente = QStringLiteral("PrixReventeDegré") + QString::number(NumDegré);
        txt_PrixRevente->setText(r.prix(ColonnePrixRevente));
        lbl_Niveau->setCaption(
            QString::number(NiveauParDegré(objet->Fields(QStringLiteral("NiveauCraft")).entier16(), NumDegré)));
    }

    AfficherBadge(lbl_Niveau->Caption(), NiveauArtisanat, img_Niveau);
    CalculerPrixCoûtantRecyclage();
    CalculerGainRecyclage();
    m_recette.charger({cbo_ObjetSecondaire->Text(), cbo_Degré->Text()});
}

// The type codes of rows 1 to 3 (rows 2 and 3 run their handlers), then their quantities.
void frm_ArtisanatsSecondaires::ÉcrireTypesEtQuantités(const db::Recordset& objet)
{
    const LectureRecette r(objet);
    for (int i = 0; i < 3; ++i)
        m_lignes[i].type->setText(r.texte(QStringLiteral("Mat%1").arg(i + 1)));
    for (int i = 0; i < 3; ++i)
        m_lignes[i].quantité->setText(r.quantité(QStringLiteral("Qté%1").arg(i + 1)));
}

void frm_ArtisanatsSecondaires::txt_MatériauxBruts2_Change() { m_lignes[1].montrerSelonType(); }

void frm_ArtisanatsSecondaires::txt_MatériauxBruts3_Change() { m_lignes[2].montrerSelonType(); }

void frm_ArtisanatsSecondaires::CalculerPrixCoûtantRecyclage()
{
    const std::span<const LigneMatériau> lignes = std::span(m_lignes).first(3);
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        if (i > 0 && lignes[i].type->Text() == CodeSansMatériau)
            lignes[i].prix->setText(TexteNeutre::Nombre);
        else
            lignes[i].calculerPrix();
    }
    Écrire(txt_PrixCoûtant, SommeDesPrix(lignes));
}

void frm_ArtisanatsSecondaires::CalculerGainRecyclage()
{
    Écrire(txt_Gain,
           différence(produit(LireMontant(txt_NbObjet), LireMontant(txt_PrixRevente)), LirePrixSaisi(txt_CoûtSuppl)));
}

void frm_ArtisanatsSecondaires::txt_CoûtSuppl_Change()
{
    // An emptied box gets the neutral figure back before the gain reads it.
    if (txt_CoûtSuppl->Text().isEmpty())
        txt_CoûtSuppl->setText(TexteNeutre::Nombre);
    CalculerGainRecyclage();
}

void frm_ArtisanatsSecondaires::txt_NbObjet_Change()
{
    if (txt_NbObjet->Text().isEmpty())
        txt_NbObjet->setText(TexteNeutre::Compte);
    CalculerGainRecyclage();
}
