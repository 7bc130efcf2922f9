#include "crafts/commun/conventions.h"

#include "crafts/commun/lecture_recette.h"
#include "platform/numbers/nombres.h"

namespace commun {

void PrixSaisissable(TextBox* prix, bool saisissable)
{
    prix->setLocked(!saisissable);
    prix->setBackColor(saisissable ? CouleurSaisie : CouleurRésultat);
}

void AjusterSaisiePrix(TextBox* prixLigne, TextBox* nomMatériau)
{
    const auto valeur = nombres::réel(prixLigne->Text());
    // The optional is tested before its value, so an empty or half-typed price locks the box,
    // while "0" beside a real material unlocks it.
    PrixSaisissable(prixLigne, valeur && *valeur == 0 && nomMatériau->Text() != MarqueurAucun);
}

void MontrerSaufMarqueur(TextBox* boîte, Contrôle* étiquette, const QString& marqueur)
{
    const bool visible = boîte->Text() != marqueur;
    boîte->setVisible(visible);
    étiquette->widget()->setVisible(visible);
}

void Montrer(std::initializer_list<Contrôle*> contrôles, bool visible)
{
    for (Contrôle* c : contrôles)
        c->widget()->setVisible(visible);
}

// The comparison is on text, so "08" is not the pattern code. CodeSansPrix has no case of its own
// and is looked up like the other codes.
CodeTypeMatériau sorteDeCode(const QString& code)
{
    if (code == CodeSansMatériau)
        return CodeTypeMatériau::SansMatériau;
    if (code == CodePatron)
        return CodeTypeMatériau::Patron;
    return CodeTypeMatériau::Recherché;
}

// Built with the current decimal separator so that the price box's text reads back as a number in
// the same locale.
QString PrixPatron() { return QStringLiteral("0") + nombres::séparateurDécimal() + QStringLiteral("0050"); }

QString NomPatron(const QString& nomObjet, RèglePatron règle)
{
    // The capitalised form counts only under Manuelle: "Couronne de fer" gives the crown pattern
    // there and the hat pattern under Secondaire.
    const bool couronne = nomObjet.contains(u"couronne", Qt::CaseSensitive)
                          || (règle == RèglePatron::Manuelle && nomObjet.contains(u"Couronne", Qt::CaseSensitive));
    return couronne ? PatronCouronne : PatronChapeau;
}

void ChercherMatériau(TextBox* type, TextBox* nom, TextBox* prix, const ObjetRecette& objet, db::Database& base)
{
    switch (sorteDeCode(type->Text())) {
    case CodeTypeMatériau::SansMatériau:
        return;
    case CodeTypeMatériau::Patron:
        nom->setText(NomPatron(objet.nom, objet.règle));
        prix->setText(PrixPatron());
        return;
    case CodeTypeMatériau::Recherché:
        break;
    }
    auto rs = base.OpenRecordset(
        QStringLiteral("SELECT \"Nom\", \"Prix\" FROM \"Matériaux_Classique\" WHERE \"Type\" = ? AND \"Degré\" = ?"),
        {type->Text(), int(objet.numDegré)}, db::Snapshot);
    if (rs->Eof())
        throw AbsentDeLaBase(QStringLiteral("Le matériau de type %1 au degré %2 est absent").arg(type->Text()).arg(objet.numDegré),
                             base);
    const QString nomMatériau = rs->Fields(QStringLiteral("Nom")).texte();
    const QString prixMatériau = rs->Fields(QStringLiteral("Prix")).montant().texte();
    nom->setText(nomMatériau);
    prix->setText(prixMatériau);
}

// A stored level of 45 at degree 9 gives 945.
int NiveauParDegré(int niveauStocké, int numDegré) { return niveauStocké + 100 * numDegré; }

QString TerminaisonRoyaume(const QString& nomStocké, const QString& royaume, db::Database& alchimie)
{
    auto rs = alchimie.OpenRecordset(QStringLiteral("SELECT \"Nom\", %1 AS \"Terminaison\" FROM \"Matériaux\" WHERE \"Nom\" = ?")
                                         .arg(db::identifiant(royaume)),
                                     {nomStocké}, db::Snapshot);
    if (rs->Eof())
        throw AbsentDeLaBase(QStringLiteral("Le matériau « %1 » est absent").arg(nomStocké), alchimie);
    const QString stocké = rs->Fields(QStringLiteral("Nom")).texte();
    return stocké.left(stocké.size() - 1) + rs->Fields(QStringLiteral("Terminaison")).texte();
}

}  // namespace commun
