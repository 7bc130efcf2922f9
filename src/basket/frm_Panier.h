#pragma once
// The basket screen: the lines of one order of the current realm, with the totals of the whole
// basket; saves the unsaved order under a buyer's name, deletes a line or a whole order.
#include "platform/controls/form.h"
#include "platform/db/database.h"
#include "platform/numbers/nombres.h"

#include <memory>

class frm_Panier : public Form {
public:
    frm_Panier();

    // The order chooser; its text is the buyer of every line a calculator adds.
    ComboBox* cbo_Commandes;
    ListBox* lst_Objet;
    ListBox* lst_Nb;
    ListBox* lst_PrixCoûtant;
    ListBox* lst_PrixVente;
    ListBox* lst_Num;  // hidden: the key of each line
    TextBox* txt_TotalPanierCoûtant;
    TextBox* txt_TotalPanierVente;
    CommandButton* cmd_SupprimerObjet;
    CommandButton* cmd_SupprimerCommande;
    CommandButton* cmd_Enregistrer;
    CommandButton* cmd_Retour;

    void Form_Activate() override;
    void cbo_Commandes_Click();
    void lst_Objet_Click() { AlignerListes(lst_Objet); }
    void lst_Nb_Click() { AlignerListes(lst_Nb); }
    void lst_PrixCoûtant_Click() { AlignerListes(lst_PrixCoûtant); }
    void lst_PrixVente_Click() { AlignerListes(lst_PrixVente); }
    void cmd_Enregistrer_Click();
    void cmd_SupprimerObjet_Click();
    void cmd_SupprimerCommande_Click();
    void cmd_Retour_Click() { Hide(); }

private:
    void RemplirListesPanier();
    void ViderListesPanier();
    void CalculerTotalCoûtant();
    void CalculerTotalVente();
    // Sum of one money column over every line of every order and realm, into the box; prix
    // and prixPluriel name the column in messages.
    void CalculerTotal(const QString& colonne, const QString& prix, const QString& prixPluriel, TextBox* total);
    // Gives the row selected in one list to the four others.
    void AlignerListes(ListBox* source);

    std::unique_ptr<db::Database> BaseFeuille;
    std::unique_ptr<db::Recordset> EnregFeuille;
    nombres::Montant TotalPanier;
};

// The basket screen of the running program, made and loaded the first time it is used.
frm_Panier& écranPanier();
