#pragma once
// The boxes every calculator screen makes in its constructor, and the reset of its material rows:
//
//   txt_Image = commun::BoîteCachée(this, QStringLiteral("txt_Image"), QStringLiteral("Vide"));
//   txt_NbObjet = commun::BoîteChiffre(this, QStringLiteral("txt_NbObjet"), 10740, 4650,
//                                      commun::TexteNeutre::Compte, true);
//   txt_PrixMat[i] = commun::BoîteChiffre(this, commun::NomNuméroté("txt_PrixMat", i + 1), ...);
//   commun::ViderLignesMatériaux(txt_Matériaux, txt_MatériauxBruts, txt_MatériauxQté,
//                                txt_PrixMatUnitaire, txt_PrixMat);
#include <QString>

#include <span>

class Form;
class TextBox;

namespace commun {

// The height of a one-line box, in twips.
inline constexpr int HauteurBoîte = 285;

// A box that is never shown: it carries a value (a type code, a unit price, a file name) for its
// change handler.
TextBox* BoîteCachée(Form* f, const QString& nom, const QString& texte = {});
// A figure box, 1095 twips wide and centred: typable in CouleurSaisie, or locked in CouleurRésultat.
TextBox* BoîteChiffre(Form* f, const QString& nom, int left, int top, const QString& texte, bool saisie);
// Every chooser of a calculator screen takes no free text: its lookups read only the entry chosen
// (the last step of each calculator's constructor).
void ChoixSansSaisie(Form* f);
// "txt_PrixMat" and 3 give "txt_PrixMat3".
QString NomNuméroté(const char* préfixe, int numéro);

// Writes the neutral texts into a recipe's material rows, box after box (rows in rising order
// within each line): names and type codes empty, then quantities, unit prices and line prices "0".
// Each write that changes a text runs that box's handler.
void ViderLignesMatériaux(std::span<TextBox* const> noms, std::span<TextBox* const> types,
                          std::span<TextBox* const> quantités, std::span<TextBox* const> prixUnitaires,
                          std::span<TextBox* const> prixLignes);

}  // namespace commun
