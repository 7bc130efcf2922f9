#pragma once
// One material row of a calculator: the material's name, "x", its quantity, "=", the line price,
// and the hidden boxes the line price comes from (the unit price, and on the screens whose recipes
// give type codes, the type code). A screen keeps its arrays of controls (tools and skins reach
// them by name) and lays rows over them:
//
//   m_lignes = commun::LignesMatériaux(txt_Matériaux, lbl_MatX, txt_MatériauxQté, lbl_Mat, txt_PrixMat,
//                                      txt_PrixMatUnitaire, &txt_MatériauxBruts);
//   m_lignes[i].écrire({nom, quantité, prixUnitaire});   // from a recipe row
//   m_lignes[i].calculerPrix();                           // unit price × quantity
//   m_lignes[i].montrerSelonType();                       // hidden for the "no material" code
//   commun::ViderLignes(m_lignes);                        // the neutral texts, box after box
//
// Every write that changes a text runs that box's handler: the operations write in the order
// their comments give, which is the order the screens rely on.
#include "crafts/commun/chiffres.h"

#include <QString>

#include <array>
#include <cstddef>
#include <span>

class Label;
class TextBox;

namespace commun {

// A material as a recipe row gives it, in the texts the row's boxes show.
struct Matériau {
    QString nom;
    QString quantité;
    QString prixUnitaire;
};

struct LigneMatériau {
    TextBox* nom = nullptr;
    Label* x = nullptr;
    TextBox* quantité = nullptr;
    Label* égal = nullptr;
    TextBox* prix = nullptr;          // the line price
    TextBox* prixUnitaire = nullptr;  // hidden
    TextBox* type = nullptr;          // hidden type code; none on rows without one

    // Shows or hides what the person sees of the row: name, quantity, "x", "=", line price.
    void montrer(bool visible) const;
    // Hidden when the type code is the "no material" one (CodeSansMatériau), shown otherwise.
    void montrerSelonType() const;
    // Hidden when the name is the "no material" marker (MarqueurAucun), shown otherwise.
    void montrerSelonNom() const;

    // Writes the name, then the quantity, then the unit price.
    void écrire(const Matériau& m) const;
    // The unit price times the quantity (a whole number); nothing when either is not a number.
    Chiffre prixCalculé() const;
    // Writes prixCalculé() into the line price box (emptied when there is nothing).
    void calculerPrix() const;
    // Writes `texte` into the name, quantity, unit price and line price, in that order.
    void remplir(const QString& texte) const;
};

// Rows laid over a screen's arrays of controls, row i over the i-th control of each array.
template <std::size_t N>
std::array<LigneMatériau, N> LignesMatériaux(const std::array<TextBox*, N>& noms, const std::array<Label*, N>& x,
                                            const std::array<TextBox*, N>& quantités, const std::array<Label*, N>& égal,
                                            const std::array<TextBox*, N>& prix,
                                            const std::array<TextBox*, N>& prixUnitaires,
                                            const std::array<TextBox*, N>* types = nullptr)
{
    std::array<LigneMatériau, N> lignes;
    for (std::size_t i = 0; i < N; ++i)
        lignes[i] = {noms[i], x[i], quantités[i], égal[i], prix[i], prixUnitaires[i], types ? (*types)[i] : nullptr};
    return lignes;
}

// Writes the neutral texts into the rows, box after box, rows in rising order within each kind:
// every name and type code empty, then every quantity, unit price and line price "0".
void ViderLignes(std::span<const LigneMatériau> lignes);
// The line prices added in rising row order; nothing when one is not an amount of at least 0
// (a line price may be typed).
Chiffre SommeDesPrix(std::span<const LigneMatériau> lignes);

}  // namespace commun
