#include "crafts/commun/lecture_recette.h"

#include "platform/db/database.h"
#include "platform/numbers/nombres.h"

namespace commun {

QString LectureRecette::texte(const QString& champ) const { return m_rs.Fields(champ).texte(); }

QString LectureRecette::prix(const QString& champ) const { return m_rs.Fields(champ).montant().texte(); }

QString LectureRecette::quantité(const QString& champ) const
{
    return nombres::texteEntier(m_rs.Fields(champ).entier16());
}

Matériau LectureRecette::matériau(const QString& table, const QString& champQuantité) const
{
    return matériauCompté(table, quantité(champQuantité));
}

Matériau LectureRecette::matériauCompté(const QString& table, const QString& quantitéFixe) const
{
    return {nom(table + QStringLiteral(".Nom")), quantitéFixe, prix(table + QStringLiteral(".Prix"))};
}

db::Erreur AbsentDeLaBase(const QString& phrase, const QString& chemin)
{
    return db::Erreur(phrase + QStringLiteral(" de la base ") + chemin.section(u'/', -1) + u'.');
}

db::Erreur AbsentDeLaBase(const QString& phrase, const db::Database& base) { return AbsentDeLaBase(phrase, base.chemin()); }

}  // namespace commun
