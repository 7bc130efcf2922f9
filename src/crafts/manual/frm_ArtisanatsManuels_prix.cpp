// The manual crafts screen: line prices, totals, the typed boxes' guards, rows 3 to 6 by type
// code, the object's pictures and the basket line.
#include "crafts/commun/conventions.h"
#include "crafts/commun/images_objets.h"
#include "crafts/commun/porte_panier.h"
#include "crafts/manual/frm_ArtisanatsManuels.h"
#include "platform/dialogs/dialogues.h"
#include "shell/programme.h"

using namespace commun;

void frm_ArtisanatsManuels::CalculerPrixMatériaux()
{
    for (int i = 0; i < 6; ++i) {
        if (i >= 2 && txt_MatériauxBruts[i]->Text() == CodeSansMatériau)
            txt_PrixMat[i]->setText(TexteNeutre::Nombre);
        else
            Écrire(txt_PrixMat[i], produit(LireMontant(txt_PrixMatUnitaire[i]), LireMontant(txt_MatériauxQté[i])));
    }
}

// A figure that depends on a box holding no number is not computed: its box is emptied.
void frm_ArtisanatsManuels::CalculerPrixTotaux()
{
    Chiffre coût = LireMontant(txt_ObjetSUpPrixCoûtant);
    for (TextBox* prix : txt_PrixMat)
        coût = somme(coût, LireMontant(prix));
    Écrire(txt_PrixCoûtant, coût);
    const Chiffre perte = différence(coût, LireMontant(txt_PrixRevente));
    const Chiffre objets = produit(coût, LireCompte(txt_NbObjet));
    const Chiffre essais = produit(perte, LireCompte(txt_NbEssais));
    Écrire(txt_PrixCoûtantTotal, somme(essais, objets));
    Écrire(txt_PrixVente, somme(avecMarge(objets, MargeArtisanat), avecMarge(essais, EssaiArtisanat)));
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
    const size_t i = size_t(n - 1);
    const QString code = txt_MatériauxBruts[i]->Text();
    Montrer({txt_Matériaux[i], txt_MatériauxQté[i], lbl_MatX[i], lbl_Mat[i], txt_PrixMat[i]}, code != CodeSansMatériau);
    PrixSaisissable(txt_PrixMat[i], code == CodeSansPrix);
}

void frm_ArtisanatsManuels::txt_Image_Change() { AfficherImageObjet(img_Objet, txt_Image->Text()); }

void frm_ArtisanatsManuels::txt_Icône_Change() { AfficherIcôneObjet(img_Icône, txt_Icône->Text()); }

void frm_ArtisanatsManuels::cmd_AjouterPanier_Click()
{
    if (cbo_Degré->Text().isEmpty() || !m_recette.chargée()) {
        Dialogues::courants().MsgBox(QStringLiteral("Aucun objet sélectionné."));
        return;
    }
    // The line is named from the choosers: they must still show the recipe the figures belong to
    // (their text parts can be typed into).
    const QString typeChargé = m_typeChargé >= 0 ? cbo_TypeDégats->List(m_typeChargé) : QString();
    if (cbo_Degré->Text() != m_degréChargé || cbo_Objet->Text() != m_objetChargé
        || (cbo_TypeDégats->Visible() && cbo_TypeDégats->Text() != typeChargé)) {
        Dialogues::courants().MsgBox(QStringLiteral("L'objet, le degré ou le type affiché n'est pas celui des prix "
                                                    "calculés : choisissez-le dans la liste."));
        return;
    }
    QString nom = cbo_Objet->Text() + u' ';
    if (cbo_TypeDégats->Visible())
        nom += cbo_TypeDégats->Text() + u' ';
    nom += cbo_Degré->Text();
    LigneProposée ligne;
    ligne.nom = nom;
    ligne.entrées = m_recette.entrées();
    ligne.nbObjet = txt_NbObjet;
    ligne.essais = txt_NbEssais;
    ligne.prixCoûtant = txt_PrixCoûtantTotal;
    ligne.prixVente = txt_PrixVente;
    AjouterAuPanier(m_recette, ligne, QStringLiteral("Aucun objet sélectionné."));
}
