#include "basket/frm_Panier.h"

#include "basket/base_panier.h"
#include "basket/liste_commandes.h"
#include "basket/nom_acheteur.h"
#include "etat/variables.h"
#include "platform/dialogs/dialogues.h"
#include "platform/texte/citation.h"

#include <QCollator>

#include <algorithm>
#include <optional>
#include <vector>

using panier::BaseOuverte;
using panier::nouvelleCommande;

namespace {

// The words in rôle also become the accessible name, so that a screen reader can still announce
// the button once a picture has replaced its caption.
CommandButton* boutonImage(Form* f, const QString& nom, int left, int top, const QString& rôle)
{
    // A graphical button: the skin gives its picture; the caption shows only while it has none.
    auto* b = new CommandButton(f, nom, left, top, 2655, 495, rôle);
    b->setAccessibleName(rôle);
    return b;
}

// Locked because the figure comes from the code and is not to be typed over; only left varies, so
// both totals sit on one row, each under its price column.
TextBox* boîteTotal(Form* f, const QString& nom, int left)
{
    auto* b = new TextBox(f, nom, left, 5040, 1215, 285);
    b->setCentré(true);
    b->setLocked(true);
    return b;
}

}  // namespace

frm_Panier::frm_Panier() : Form(QStringLiteral("frm_Panier"))
{
    setCaption(QStringLiteral("Panier : Liste des objets sélectionnés (Prix coûtant et de vente de la totalité des objets)"));
    setWidth(12120);
    setHeight(7800);

    new Label(this, QStringLiteral("Label1"), QStringLiteral("Liste des commandes :"), 6960, 120);
    cbo_Commandes = new ComboBox(this, QStringLiteral("cbo_Commandes"), 9360, 120, 2415, true);
    new Label(this, QStringLiteral("Label2"), QStringLiteral("Liste des objets fabriqués"), 360, 1440);
    new Label(this, QStringLiteral("Label3"), QStringLiteral("Nb"), 6000, 1920);
    new Label(this, QStringLiteral("Label4"), QStringLiteral("Px coûtant"), 6960, 1920);
    new Label(this, QStringLiteral("Label5"), QStringLiteral("Px vente"), 8400, 1920);
    lst_Objet = new ListBox(this, QStringLiteral("lst_Objet"), 360, 2280, 5535, 2595);
    lst_Nb = new ListBox(this, QStringLiteral("lst_Nb"), 6000, 2280, 615, 2595);
    lst_PrixCoûtant = new ListBox(this, QStringLiteral("lst_PrixCoûtant"), 6960, 2280, 1215, 2595);
    lst_PrixVente = new ListBox(this, QStringLiteral("lst_PrixVente"), 8400, 2280, 1215, 2595);
    // Hidden, and given no Click handler below: it just receives the row chosen in another list,
    // so that a deletion can find the key of that line.
    lst_Num = new ListBox(this, QStringLiteral("lst_Num"), 240, 2040, 495, 2595);
    lst_Num->setVisible(false);
    // The rows of a list are all one line of text: a long basket is laid out at once.
    for (ListBox* l : {lst_Objet, lst_Nb, lst_PrixCoûtant, lst_PrixVente, lst_Num})
        l->setUniformItemSizes(true);
    new Label(this, QStringLiteral("Label6"), QStringLiteral("Total :"), 5520, 5040);
    txt_TotalPanierCoûtant = boîteTotal(this, QStringLiteral("txt_TotalPanierCoûtant"), 6960);
    txt_TotalPanierVente = boîteTotal(this, QStringLiteral("txt_TotalPanierVente"), 8400);
    cmd_SupprimerObjet = boutonImage(this, QStringLiteral("cmd_SupprimerObjet"), 240, 5640,
                                     QStringLiteral("Supprimer l'objet sélectionné"));
    cmd_SupprimerCommande = boutonImage(this, QStringLiteral("cmd_SupprimerCommande"), 240, 6240,
                                        QStringLiteral("Supprimer la commande"));
    cmd_Enregistrer = boutonImage(this, QStringLiteral("cmd_Enregistrer"), 240, 6840,
                                  QStringLiteral("Enregistrer la commande"));
    cmd_Retour = boutonImage(this, QStringLiteral("cmd_Retour"), 9240, 6840, QStringLiteral("Retour"));

    cbo_Commandes->Click = [this] { cbo_Commandes_Click(); };
    lst_Objet->Click = [this] { lst_Objet_Click(); };
    lst_Nb->Click = [this] { lst_Nb_Click(); };
    lst_PrixCoûtant->Click = [this] { lst_PrixCoûtant_Click(); };
    lst_PrixVente->Click = [this] { lst_PrixVente_Click(); };
    cmd_Enregistrer->Click = [this] { cmd_Enregistrer_Click(); };
    cmd_SupprimerObjet->Click = [this] { cmd_SupprimerObjet_Click(); };
    cmd_SupprimerCommande->Click = [this] { cmd_SupprimerCommande_Click(); };
    cmd_Retour->Click = [this] { cmd_Retour_Click(); };
}

void frm_Panier::Form_Activate()
{
    // Comes first because it empties the screen and writes 0 in both total boxes; totals computed
    // before it would be lost.
    cbo_Commandes_Click();
    CalculerTotalCoûtant();
    CalculerTotalVente();
}

void frm_Panier::cbo_Commandes_Click()
{
    ViderListesPanier();
    RemplirListesPanier();
    // Saving gives a name to lines that have none yet, so the button needs both a non-empty list
    // and the chooser on the unsaved order. Three lines under a saved buyer leave it hidden.
    cmd_Enregistrer->setVisible(lst_Num->ListCount() > 0 && cbo_Commandes->Text() == nouvelleCommande());
}

// Choosing row 3 in lst_Nb sets row 3 in the four others, and each visible one comes back here as
// the source. The chain ends when the row asked for is already selected, so this relies on
// setListIndex not running Click for an unchanged row.
void frm_Panier::AlignerListes(ListBox* source)
{
    // Selecting a row from code runs that list's click handler, which passes it on in turn.
    const int ligne = source->ListIndex();
    for (ListBox* l : {lst_Objet, lst_Nb, lst_PrixCoûtant, lst_PrixVente, lst_Num})
        if (l != source)
            l->setListIndex(ligne);
}

// The five lists are emptied together, since a row left over in one of them would shift it against
// the others.
void frm_Panier::ViderListesPanier()
{
    lst_Objet->Clear();
    lst_Nb->Clear();
    lst_PrixCoûtant->Clear();
    lst_PrixVente->Clear();
    lst_Num->Clear();
    txt_TotalPanierCoûtant->setText(QStringLiteral("0"));
    txt_TotalPanierVente->setText(QStringLiteral("0"));
}

// Expects lists already emptied by the caller. Nothing is added until the whole order has been
// read, so a failed read leaves them empty rather than partly filled.
void frm_Panier::RemplirListesPanier()
{
    struct Ligne {
        QString num, nom, nb, coûtant, vente;
    };
    // Whole lines are gathered before sorting so that the five texts of a line move together.
    std::vector<Ligne> lignes;
    QCollator ordre(nombres::locale());
    // Names that differ only by case compare as equal: "arc long" with Num 5 stays ahead of "Arc
    // long" with Num 8, because the query delivers them by Num and the sort is stable.
    ordre.setCaseSensitivity(Qt::CaseInsensitive);
    {
        BaseOuverte base(BaseFeuille, &EnregFeuille);
        EnregFeuille = base->OpenRecordset(
            QStringLiteral("SELECT Num, Nom, Nb, PrixCoûtant, PrixVente FROM PanierGlobal "
                           "WHERE Royaume = ? AND Acheteur = ? ORDER BY Num"),
            {variables().RoyaumeActif, cbo_Commandes->Text()}, db::Snapshot);
        lignes.reserve(size_t(EnregFeuille->RecordCount()));
        for (EnregFeuille->MoveFirst(); !EnregFeuille->Eof(); EnregFeuille->MoveNext()) {
            lignes.push_back({EnregFeuille->Fields(QStringLiteral("Num")).texte(),
                              EnregFeuille->Fields(QStringLiteral("Nom")).texte(),
                              EnregFeuille->Fields(QStringLiteral("Nb")).texte(),
                              EnregFeuille->Fields(QStringLiteral("PrixCoûtant")).texte(),
                              EnregFeuille->Fields(QStringLiteral("PrixVente")).texte()});
        }
    }
    // Names in the alphabetical order of the locale, as a person reads them; equal names in the
    // order they were added.
    std::stable_sort(lignes.begin(), lignes.end(),
                     [&ordre](const Ligne& a, const Ligne& b) { return ordre.compare(a.nom, b.nom) < 0; });
    QStringList num, nom, nb, coûtant, vente;
    for (QStringList* colonne : {&num, &nom, &nb, &coûtant, &vente})
        colonne->reserve(qsizetype(lignes.size()));
    for (const Ligne& l : lignes) {
        num << l.num;
        nom << l.nom;
        nb << l.nb;
        coûtant << l.coûtant;
        vente << l.vente;
    }
    // Each column was built in the same pass over lignes, so row n is the same line in every list;
    // AlignerListes and cmd_SupprimerObjet_Click depend on it.
    lst_Num->AddItems(num);
    lst_Objet->AddItems(nom);
    lst_Nb->AddItems(nb);
    lst_PrixCoûtant->AddItems(coûtant);
    lst_PrixVente->AddItems(vente);
}

void frm_Panier::CalculerTotal(const QString& colonne, const QString& prix, const QString& prixPluriel, TextBox* total)
{
    // A line whose price cannot be read, or a sum beyond the range, leaves the box empty with a
    // message: the screen still opens, and no figure is wrapped or made up.
    TotalPanier = nombres::Montant();
    QString problème;
    {
        BaseOuverte base(BaseFeuille, &EnregFeuille);
        EnregFeuille = base->OpenRecordset(
            QStringLiteral("SELECT Nom, %1 FROM PanierGlobal ORDER BY Num").arg(db::identifiant(colonne)), {}, db::Snapshot);
        for (EnregFeuille->MoveFirst(); !EnregFeuille->Eof(); EnregFeuille->MoveNext()) {
            const db::Valeur valeur = EnregFeuille->Fields(colonne);
            std::optional<nombres::Montant> somme;
            try {
                somme = nombres::somme(TotalPanier, valeur.montant());
            } catch (const db::Erreur&) {
                problème = QStringLiteral("Le %1 de la ligne « %2 » du panier n'est pas un montant lisible (« %3 ») : "
                                          "le total ne peut pas être calculé.")
                               .arg(prix, citation::courte(EnregFeuille->Fields(QStringLiteral("Nom")).texte()),
                                    citation::courte(valeur.texte()));
                break;
            }
            if (!somme) {
                problème = QStringLiteral("La somme des %1 du panier sort des montants acceptés (%2) : "
                                          "le total ne peut pas être affiché.")
                               .arg(prixPluriel, nombres::plageDesMontants());
                break;
            }
            TotalPanier = *somme;
        }
    }
    if (!problème.isEmpty()) {
        total->setText(QString());
        Dialogues::courants().MsgBox(problème);
        return;
    }
    total->setText(TotalPanier.texte());
}

void frm_Panier::CalculerTotalCoûtant()
{
    CalculerTotal(QStringLiteral("PrixCoûtant"), QStringLiteral("prix coûtant"), QStringLiteral("prix coûtants"),
                  txt_TotalPanierCoûtant);
}

void frm_Panier::CalculerTotalVente()
{
    CalculerTotal(QStringLiteral("PrixVente"), QStringLiteral("prix de vente"), QStringLiteral("prix de vente"),
                  txt_TotalPanierVente);
}

void frm_Panier::cmd_Enregistrer_Click()
{
    const std::optional<QString> saisi = panier::nomAcheteur(Dialogues::courants().InputBox(
        QStringLiteral("Nom de l'acheteur ?") + QChar(10) + QStringLiteral("30 caractères max."), QStringLiteral("Panier")));
    if (!saisi) {
        Dialogues::courants().MsgBox(QStringLiteral("Le nom saisi ne répond pas aux critères"));
        return;
    }
    const QString& nom = *saisi;
    {
        // Every unsaved line of every realm changes buyer, or none does.
        try {
            BaseOuverte base(BaseFeuille, &EnregFeuille);
            db::Transaction transaction(*base);
            EnregFeuille = base->OpenRecordset(QStringLiteral("SELECT * FROM PanierGlobal WHERE Acheteur = ?"),
                                               {nouvelleCommande()}, db::Dynaset);
            for (EnregFeuille->MoveFirst(); !EnregFeuille->Eof(); EnregFeuille->MoveNext()) {
                EnregFeuille->Edit();
                EnregFeuille->setField(QStringLiteral("Acheteur"), nom);
                EnregFeuille->Update();
            }
            transaction.valider();
        } catch (const db::Erreur& e) {
            throw e.refus(QStringLiteral("la commande n'est pas enregistrée sous le nom « %1 »").arg(nom),
                          QStringLiteral("La commande n'a pas pu être enregistrée sous le nom « %1 » : "
                                         "le panier n'a pas été modifié.")
                              .arg(nom));
        }
    }
    ViderListesPanier();
    Affichage::RemplirListeCommandes();
    cbo_Commandes->setText(nom);
    RemplirListesPanier();
    cmd_Enregistrer->setVisible(false);
}

void frm_Panier::cmd_SupprimerObjet_Click()
{
    // Only the line the person sees selected; the lists are in step, so its key is on the same
    // row of lst_Num.
    const int ligne = lst_Objet->ListIndex();
    if (ligne < 0 || lst_Num->ListIndex() != ligne)
        return;
    bool nombre = false;
    const qlonglong num = lst_Num->List(ligne).toLongLong(&nombre);
    if (!nombre)
        throw db::Erreur(QStringLiteral("La ligne sélectionnée n'a pas de numéro : elle n'est pas supprimée."));
    try {
        BaseOuverte base(BaseFeuille);
        base->Execute(QStringLiteral("DELETE FROM PanierGlobal WHERE Num = ?"), {num});
    } catch (const db::Erreur& e) {
        throw e.refus(QStringLiteral("la ligne n'est pas supprimée du panier"),
                      QStringLiteral("La ligne n'a pas pu être supprimée du panier."));
    }
    ViderListesPanier();
    RemplirListesPanier();
    CalculerTotalCoûtant();
    CalculerTotalVente();
}

void frm_Panier::cmd_SupprimerCommande_Click()
{
    // One statement: all the lines of that buyer, in every realm, or none.
    try {
        BaseOuverte base(BaseFeuille);
        base->Execute(QStringLiteral("DELETE FROM PanierGlobal WHERE Acheteur = ?"), {cbo_Commandes->Text()});
    } catch (const db::Erreur& e) {
        const QString commande = citation::courte(cbo_Commandes->Text());
        throw e.refus(QStringLiteral("la commande « %1 » n'est pas supprimée du panier").arg(commande),
                      QStringLiteral("La commande « %1 » n'a pas pu être supprimée du panier.").arg(commande));
    }
    ViderListesPanier();
    Affichage::RemplirListeCommandes();
    txt_TotalPanierCoûtant->setText(QStringLiteral("0"));
    txt_TotalPanierVente->setText(QStringLiteral("0"));
}

frm_Panier& écranPanier() { return écranNommé<frm_Panier>(QStringLiteral("frm_Panier")); }
