#pragma once
// The conventions every calculator screen shares: marker texts, neutral texts, the two box
// colours, material type codes and patterns, the level of a recipe by degree, typable prices,
// the material lookup and the realm ending of alchemy material names.
//
// A screen uses them in its own handlers, for example:
//   txt_Dps->Change = [this] { commun::MontrerSaufMarqueur(txt_Dps, lbl_Dps, commun::MarqueurND); };
//   commun::ChercherMatériau(txt_MatériauxBruts1, txt_Matériaux1, txt_PrixMatUnitaire1,
//                            {cbo_Objet->Text(), NumDegré, commun::RèglePatron::Manuelle}, *base);
//   commun::AjusterSaisiePrix(txt_PrixMat1, txt_Matériaux1);
#include "platform/controls/controles.h"
#include "platform/db/database.h"

#include <QString>

#include <cstdint>
#include <initializer_list>

namespace commun {

// ----- Marker texts -----
// "(aucun)" as a material name: no material; the rows that a screen names are hidden.
inline const QString MarqueurAucun = QStringLiteral("(aucun)");
// "ND" in an item statistic, "N/A" in an alchemy characteristic: does not apply; box and label
// are hidden (MontrerSaufMarqueur).
inline const QString MarqueurND = QStringLiteral("ND");
inline const QString MarqueurNA = QStringLiteral("N/A");

// ----- Neutral texts, written by the resets and by the guards of the typed boxes -----
namespace TexteNeutre {
inline const QString Nom = QString();                  // names, type codes, picture names
inline const QString Nombre = QStringLiteral("0");     // quantities, prices, results, extra tries
inline const QString Compte = QStringLiteral("1");     // a count of objects
}  // namespace TexteNeutre

// ----- Box colours (colour numbers) -----
// Background of every box the person types into: grey 192, 192, 192.
inline constexpr int CouleurSaisie = 192 + 256 * 192 + 65536 * 192;
// Background of every computed, locked box: white.
inline constexpr int CouleurRésultat = 255 + 256 * 255 + 65536 * 255;

// A price box is typable (unlocked, CouleurSaisie) or computed (locked, CouleurRésultat).
void PrixSaisissable(TextBox* prix, bool saisissable);
// After a degree choice: the line price is typable when its value is zero and its material is a
// real one (not MarqueurAucun); otherwise it is locked. A text that is not a number is not zero.
void AjusterSaisiePrix(TextBox* prixLigne, TextBox* nomMatériau);

// A statistic or characteristic box and its label: both hidden when the box holds the marker
// (MarqueurND, MarqueurNA), both shown otherwise, the empty text included; box first.
void MontrerSaufMarqueur(TextBox* boîte, Contrôle* étiquette, const QString& marqueur);
// Shows or hides the controls in the order given.
void Montrer(std::initializer_list<Contrôle*> contrôles, bool visible);

// ----- Material type codes of a recipe row (the hidden type box's text, compared exactly) -----
inline const QString CodeSansMatériau = QStringLiteral("10");  // row hidden, price "0"
inline const QString CodePatron = QStringLiteral("8");         // a pattern at PrixPatron
inline const QString CodeSansPrix = QStringLiteral("9");       // looked up; the crafter types its price

enum class CodeTypeMatériau { SansMatériau, Patron, Recherché };
CodeTypeMatériau sorteDeCode(const QString& code);

// The unit price of a pattern: 0.005, written in the locale ("0,0050" in French).
QString PrixPatron();
inline const QString PatronCouronne = QStringLiteral("Patron pour couronne tressée");
inline const QString PatronChapeau = QStringLiteral("Patron pour chapeau pointu");

// Which object names take the crown pattern: on the manual screen a name holding "couronne" or
// "Couronne" (each with that exact case), on the secondary screen "couronne" only.
enum class RèglePatron { Manuelle, Secondaire };
QString NomPatron(const QString& nomObjet, RèglePatron règle);

// The object a material row belongs to, as ChercherMatériau needs it.
struct ObjetRecette {
    QString nom;       // the object's name, for the pattern rule
    int16_t numDegré;  // the degree number chosen
    RèglePatron règle;
};

// Fills one recipe row by its type code: "10" writes nothing; "8" writes the pattern's name and
// PrixPatron (no read); any other code writes Nom then Prix of the first Matériaux_Classique row
// of that type at the degree, read on the realm database the caller has open. A missing row
// throws db::Erreur naming the type and degree (the row is left as it was).
void ChercherMatériau(TextBox* type, TextBox* nom, TextBox* prix, const ObjetRecette& objet, db::Database& base);

// The level shown for a recipe made at a degree: stored craft level + 100 × degree number.
int NiveauParDegré(int niveauStocké, int numDegré);

// An alchemy material name stored with one placeholder last character: that character is
// replaced by the value of the column named after the realm in the alchemy table Matériaux,
// read on the alchemy database the caller has open (row found by its stored name). A missing
// row throws db::Erreur naming the material.
QString TerminaisonRoyaume(const QString& nomStocké, const QString& royaume, db::Database& alchimie);

}  // namespace commun
