#pragma once
// The boxes every calculator screen makes in its constructor:
//
//   txt_Image = commun::BoîteCachée(this, QStringLiteral("txt_Image"), QStringLiteral("Vide"));
//   txt_NbObjet = commun::BoîteChiffre(this, QStringLiteral("txt_NbObjet"), 10740, 4650,
//                                      commun::TexteNeutre::Compte, true);
//   txt_PrixMat[i] = commun::BoîteChiffre(this, commun::NomNuméroté("txt_PrixMat", i + 1), ...);
#include <QString>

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

}  // namespace commun
