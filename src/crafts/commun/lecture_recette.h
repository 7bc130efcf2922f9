#pragma once
// The fields of a recipe row as the calculators show them: names and icon file names as text,
// prices as amounts in the locale's plain form, quantities and levels as 16-bit whole numbers.
// Every calculator reads its recipe rows through it, so that a quantity is read one way
// everywhere:
//
//   const commun::LectureRecette r(*rs);
//   lbl_Niveau->setCaption(r.niveau(QStringLiteral("NiveauCraft")));
//   const commun::Matériau m = r.matériau(QStringLiteral("Matériaux_Classique_1"), QStringLiteral("Qté2"));
//   // m.nom from "Matériaux_Classique_1.Nom", m.prixUnitaire from "Matériaux_Classique_1.Prix"
//
// A price, quantity or level that is Null or not a number throws db::Erreur naming the field.
#include "crafts/commun/ligne_materiau.h"

#include <QString>

namespace db {
class Database;
class Erreur;
class Recordset;
}

namespace commun {

class LectureRecette {
public:
    // Reads the current row of `rs`, which must outlive the reader.
    explicit LectureRecette(const db::Recordset& rs) : m_rs(rs) {}

    // A text field; Null reads as the empty text.
    QString texte(const QString& champ) const;
    QString nom(const QString& champ) const { return texte(champ); }
    QString icône(const QString& champ) const { return texte(champ); }
    // An amount, written in the locale's plain form ("0,3").
    QString prix(const QString& champ) const;
    // A 16-bit whole number (a stored fraction rounds, halves to the even one).
    QString quantité(const QString& champ) const;
    QString niveau(const QString& champ) const { return quantité(champ); }

    // The material of a recipe row: its name "<table>.Nom", its unit price "<table>.Prix" and its
    // quantity read from the field `champQuantité`.
    Matériau matériau(const QString& table, const QString& champQuantité) const;
    // The same with a fixed quantity (the first material of an alchemy recipe counts 1).
    Matériau matériauCompté(const QString& table, const QString& quantitéFixe) const;

private:
    const db::Recordset& m_rs;
};

// The error of a row the program looks for and does not find: "<phrase> de la base <file>.", as
// in « L'objet « Épée » est absent de la base Artisanat_Albion.mdb. ».
db::Erreur AbsentDeLaBase(const QString& phrase, const db::Database& base);
db::Erreur AbsentDeLaBase(const QString& phrase, const QString& chemin);

}  // namespace commun
