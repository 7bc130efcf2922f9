// The manual crafts screen: line prices, totals, the typed boxes' guards, rows 3 to 6 by type
// code, the object's pictures and the basket line.
#include "crafts/commun/conventions.h"
#include "crafts/commun/images_objets.h"
#include "crafts/commun/lot.h"
#include "crafts/commun/porte_panier.h"
#include "crafts/manual/frm_ArtisanatsManuels.h"
#include "etat/variables.h"

using namespace commun;

void frm_ArtisanatsManuels::CalculerPrixMatériaux()
{
    for (int i = 0; i < 6; ++i) {
        if (i >= 2 && txt_MatériauxBruts[i]->Text() == CodeSansMatériau)
            txt_PrixMat[i]->setText(TexteNeutre::Nombre);
        else
            m_lignes[i].calculerPrix();
    }
}

// A figure that depends on a box holding no usable number is not computed: its box is emptied.
// Line prices and the needed object's cost may be typed: each is an amount of at least 0.
void frm_ArtisanatsManuels::CalculerPrixTotaux()
{
    const Chiffre coût = somme(LirePrixSaisi(txt_ObjetSUpPrixCoûtant), SommeDesPrix(m_lignes));
    Écrire(txt_PrixCoûtant, coût);
    const PrixDuLot lot = CalculerLot({coût, LireMontant(txt_PrixRevente), LireNombreObjets(txt_NbObjet),
                                       LireEssais(txt_NbEssais), m_marge.valeur, m_essai.valeur});
    Écrire(txt_PrixCoûtantTotal, lot.coûtant);
    Écrire(txt_PrixVente, lot.vente);
}

// Every line price, rows 1 and 2 included, takes "0" back when it is emptied.
void frm_ArtisanatsManuels::txt_PrixMat_Change(int n)
{
    TextBox* prix = txt_PrixMat[size_t(n - 1)];
    if (prix->Text().isEmpty())
        prix->setText(TexteNeutre::Nombre);
    CalculerPrixTotaux();
}

void frm_ArtisanatsManuels::txt_ObjetSUpPrixCoûtant_Change()
{
    if (txt_ObjetSUpPrixCoûtant->Text().isEmpty())
        txt_ObjetSUpPrixCoûtant->setText(TexteNeutre::Nombre);
    CalculerPrixTotaux();
}

void frm_ArtisanatsManuels::txt_NbEssais_Change()
{
    if (txt_NbEssais->Text().isEmpty())
        txt_NbEssais->setText(TexteNeutre::Nombre);
    CalculerPrixTotaux();
}

void frm_ArtisanatsManuels::txt_NbObjet_Change()
{
    if (txt_NbObjet->Text().isEmpty() || txt_NbObjet->Text() == u"0")
        txt_NbObjet->setText(TexteNeutre::Compte);
    CalculerPrixTotaux();
}

void frm_ArtisanatsManuels::txt_MatériauxBruts_Change(int n)
{
    const LigneMatériau& ligne = m_lignes[size_t(n - 1)];
    ligne.montrerSelonType();
    PrixSaisissable(ligne.prix, ligne.type->Text() == CodeSansPrix);
}

void frm_ArtisanatsManuels::txt_Image_Change() { AfficherImageObjet(img_Objet, txt_Image->Text()); }

void frm_ArtisanatsManuels::txt_Icône_Change() { AfficherIcôneObjet(img_Icône, txt_Icône->Text()); }

void frm_ArtisanatsManuels::cmd_AjouterPanier_Click()
{
    const QString type = cbo_TypeDégats->Visible() ? cbo_TypeDégats->Text() : QString();
    QString nom = cbo_Objet->Text() + u' ';
    if (cbo_TypeDégats->Visible())
        nom += type + u' ';
    nom += cbo_Degré->Text();
    LigneProposée ligne;
    ligne.nom = nom;
    ligne.entrées = {cbo_Objet->Text(), cbo_Degré->Text(), type};
    ligne.nbObjet = txt_NbObjet;
    ligne.essais = txt_NbEssais;
    // The line prices open for typing, and the needed object's cost.
    for (const LigneMatériau& l : m_lignes)
        if (!l.prix->Locked())
            ligne.prixSaisis.push_back({l.prix, QStringLiteral("Le prix de la ligne « %1 »").arg(l.nom->Text())});
    ligne.prixSaisis.push_back({txt_ObjetSUpPrixCoûtant, QStringLiteral("Le prix de l'objet nécessaire")});
    ligne.réglages = {m_marge, m_essai};
    ligne.prixCoûtant = txt_PrixCoûtantTotal;
    ligne.prixVente = txt_PrixVente;
    AjouterAuPanier(m_recette, ligne, QStringLiteral("Aucun objet sélectionné."));
}
