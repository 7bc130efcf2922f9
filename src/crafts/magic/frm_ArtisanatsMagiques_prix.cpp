// The row prices of the magic crafts screen, the alchemy and spellcraft figures, the typed counts
// and the add-to-basket button of both panels.
#include "crafts/magic/frm_ArtisanatsMagiques.h"

#include "crafts/commun/conventions.h"
#include "platform/numbers/nombres.h"
#include "etat/variables.h"

using namespace commun;

namespace {

bool vautZéro(const TextBox* b)
{
    const auto v = nombres::réel(b->Text());
    return v && *v == 0;
}

// The row price of a quantity and a unit price: "0" when both are empty, otherwise their product
// (nothing when either is not a number).
QString prixLigne(const LigneMatériau& l)
{
    if (l.quantité->Text().isEmpty() && l.prixUnitaire->Text().isEmpty())
        return TexteNeutre::Nombre;
    return texte(l.prixCalculé());
}

// A sale price box (a double) read as an amount: rounded to four decimals.
Chiffre venteArrondie(const TextBox* b) { return arrondi(nombres::réel(b->Text())); }

}  // namespace

// ----- Row prices -----

void frm_ArtisanatsMagiques::txt_PrixIngdtUnitaire_Change(int i)
{
    txt_PrixIngdt[i]->setText(prixLigne(m_ingrédients[i]));
    DéciderSaisieIngrédient(i);
}

// A row whose data gives no price (a real material at 0) is typed by the crafter.
void frm_ArtisanatsMagiques::DéciderSaisieIngrédient(int i)
{
    PrixSaisissable(txt_PrixIngdt[i], !txt_Ingdt[i]->Text().isEmpty() && vautZéro(txt_PrixIngdtUnitaire[i]));
}

void frm_ArtisanatsMagiques::DéciderSaisieObjetSup() { PrixSaisissable(txt_PrixMatSup[1], vautZéro(txt_PrixMatSuptUnitaire[1])); }

void frm_ArtisanatsMagiques::DéciderToutesSaisies()
{
    for (int i = 0; i < 6; ++i)
        DéciderSaisieIngrédient(i);
    DéciderSaisieObjetSup();
}

void frm_ArtisanatsMagiques::txt_PrixIngdt_Change(int i)
{
    if (txt_PrixIngdt[i]->Text().isEmpty())
        txt_PrixIngdt[i]->setText(TexteNeutre::Nombre);
    if (txt_PrixIngdt[i]->Locked())
        return;
    if (PanneauAlchimie())
        CalculerPrixAlchimie();
    else
        CalculerPrixArcanes();
}

void frm_ArtisanatsMagiques::txt_PrixMatSuptUnitaire_Change(int i)
{
    txt_PrixMatSup[i]->setText(prixLigne(m_objetSup.lignes[i]));
    if (i == 1)
        DéciderSaisieObjetSup();
}

// A price typed into the needed object's second row counts at once on either panel.
void frm_ArtisanatsMagiques::txt_PrixMatSup2_Change()
{
    if (txt_PrixMatSup[1]->Text().isEmpty())
        txt_PrixMatSup[1]->setText(TexteNeutre::Nombre);
    if (txt_PrixMatSup[1]->Locked())
        return;
    if (PanneauAlchimie())
        CalculerPrixAlchimie();
    else if (m_panneau == Panneau::Arcanes)
        CalculerPrixArcanes();
}

// ----- Figures -----

// The needed objects: their count × the sum of their four rows, written into its box.
Chiffre frm_ArtisanatsMagiques::CoûtObjetNécessaire()
{
    Écrire(txt_AlchimieObjetSUpPrixCoûtant, m_objetSup.coût());
    return LireMontant(txt_AlchimieObjetSUpPrixCoûtant);
}

void frm_ArtisanatsMagiques::CalculerPrixAlchimie()
{
    if (m_enRéinitialisation)
        return;
    const Chiffre objets = somme(CoûtObjetNécessaire(), SommeDesPrix(m_ingrédients));
    Écrire(txt_PrixCoûtantAlchimie, produit(objets, LireNombreObjets(txt_NbObjetAlchimie)));
    Écrire(txt_PrixVenteAlchimie, avecMarge(LireMontant(txt_PrixCoûtantAlchimie), MargeAlchimie.valeur));
}

// One gem, its failed tries, the number made, and everything together. The cost of one gem is
// the needed objects and the six rows: the alchemy count does not enter it.
void frm_ArtisanatsMagiques::CalculerPrixArcanes()
{
    if (m_enRéinitialisation)
        return;
    Écrire(txt_ArcanesPrixCoûtant, somme(CoûtObjetNécessaire(), SommeDesPrix(m_ingrédients)));
    const Chiffre coût = LireMontant(txt_ArcanesPrixCoûtant);
    Écrire(txt_ArcanesPrixVente, avecMarge(coût, MargeArcanes.valeur));

    const Chiffre perte = différence(coût, LireMontant(txt_ArcanesPrixRevente));
    TexteTemp = texte(perte);
    const Compte essais = LireEssais(txt_ArcanesNbEssais);
    Écrire(txt_ArcanesPrixCoûtantQualité, somme(coût, produit(LireMontant(TexteTemp), essais)));
    std::optional<double> pertesVendues = avecMarge(LireMontant(TexteTemp), EssaiArcanes.valeur);
    if (pertesVendues && essais)
        *pertesVendues *= *essais;
    else
        pertesVendues.reset();
    Écrire(txt_ArcanesPrixVenteQualité, somme(venteArrondie(txt_ArcanesPrixVente), arrondi(pertesVendues)));

    const Compte gemmes = LireNombreObjets(txt_ArcanesNbObjet);
    Écrire(txt_ArcanesPrixCoûtantQuantité, produit(coût, gemmes));
    std::optional<double> venteQuantité = nombres::réel(txt_ArcanesPrixVente->Text());
    if (venteQuantité && gemmes)
        *venteQuantité *= *gemmes;
    else
        venteQuantité.reset();
    Écrire(txt_ArcanesPrixVenteQuantité, venteQuantité);

    Écrire(txt_ArcanesPrixCoûtantTotal,
           différence(somme(LireMontant(txt_ArcanesPrixCoûtantQualité), LireMontant(txt_ArcanesPrixCoûtantQuantité)), coût));
    Écrire(txt_ArcanesPrixVenteTotal,
           différence(somme(LireMontant(txt_ArcanesPrixVenteQualité), venteArrondie(txt_ArcanesPrixVenteQuantité)),
                      venteArrondie(txt_ArcanesPrixVente)));
}

// ----- Typed counts -----

void frm_ArtisanatsMagiques::txt_NbObjetAlchimie_Change()
{
    if (txt_NbObjetAlchimie->Text().isEmpty())
        txt_NbObjetAlchimie->setText(TexteNeutre::Compte);
    CalculerPrixAlchimie();
}

void frm_ArtisanatsMagiques::txt_ArcanesNbEssais_Change()
{
    if (txt_ArcanesNbEssais->Text().isEmpty())
        txt_ArcanesNbEssais->setText(TexteNeutre::Nombre);
    CalculerPrixArcanes();
}

void frm_ArtisanatsMagiques::txt_ArcanesNbObjet_Change()
{
    if (txt_ArcanesNbObjet->Text().isEmpty())
        txt_ArcanesNbObjet->setText(TexteNeutre::Compte);
    CalculerPrixArcanes();
}

// ----- Basket -----

std::vector<Saisie> frm_ArtisanatsMagiques::PrixSaisis() const
{
    std::vector<Saisie> saisies;
    auto ajouter = [&saisies](const LigneMatériau& l) {
        if (!l.prix->Locked())
            saisies.push_back({l.prix, QStringLiteral("Le prix de la ligne « %1 »").arg(l.nom->Text())});
    };
    for (const LigneMatériau& l : m_ingrédients)
        ajouter(l);
    ajouter(m_objetSup.lignes[1]);
    return saisies;
}

// One line for the panel in force, through the basket's gate.
void frm_ArtisanatsMagiques::cmd_AjouterPanier_Click()
{
    LigneProposée ligne;
    ligne.prixSaisis = PrixSaisis();
    if (PanneauAlchimie()) {
        ligne.nom = NomObjetAlchimie();
        ligne.entrées = EntréesAlchimie();
        ligne.nbObjet = txt_NbObjetAlchimie;
        ligne.réglages = {MargeAlchimie};
        ligne.prixCoûtant = txt_PrixCoûtantAlchimie;
        ligne.prixVente = txt_PrixVenteAlchimie;
        AjouterAuPanier(m_recetteAlchimie, ligne, QStringLiteral("Aucun objet sélectionné."));
        return;
    }
    ligne.nom = NomGemme();
    ligne.entrées = EntréesArcanes();
    ligne.nbObjet = txt_ArcanesNbObjet;
    ligne.essais = txt_ArcanesNbEssais;
    ligne.réglages = {MargeArcanes, EssaiArcanes};
    ligne.prixCoûtant = txt_ArcanesPrixCoûtantTotal;
    ligne.prixVente = txt_ArcanesPrixVenteTotal;
    AjouterAuPanier(m_recetteArcanes, ligne, QStringLiteral("Aucune gemme sélectionnée."));
}
