#pragma once
// A calculator's figures and its basket line.
//
// Recipe loaded: each screen (each panel of the magic screen) keeps a RecetteChargée. Every
// reset calls oublier(), every complete load charger() at its end; the add-to-basket button
// checks it along with the screen's own guard, so that no line is priced from a reset screen:
//
//   void frm_X::cmd_AjouterPanier_Click()
//   {
//       if (cbo_Degré->Text().isEmpty() || !m_recette.chargée()) {
//           Dialogues::courants().MsgBox(QStringLiteral("Aucun objet sélectionné."));
//           return;
//       }
//       commun::AjouterLigneCalculée(variables().BaseSecondaire, nom, txt_NbObjet, txt_PrixCoûtantTotal,
//                                    txt_PrixVente);
//   }
#include "platform/db/database.h"

#include <QString>

#include <memory>

class TextBox;

namespace commun {

class RecetteChargée {
public:
    void oublier() { m_chargée = false; }
    void charger() { m_chargée = true; }
    bool chargée() const { return m_chargée; }

private:
    bool m_chargée = false;
};

// Appends the line through the basket's one writer (AjouterLignePanier): its name, the count the
// figures used (the 16-bit conversion of the count box, "2,5" goes as 2), and the cost and sale
// prices as the boxes show them. A count, cost or sale price that is not a number is refused
// with a French message (db::Erreur) and nothing is written. The basket table is not read.
void AjouterLigneCalculée(std::unique_ptr<db::Database>& base, const QString& nom, const TextBox* nbObjet,
                          const TextBox* prixCoûtant, const TextBox* prixVente);

}  // namespace commun
