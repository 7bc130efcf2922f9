#include "crafts/commun/objet_necessaire.h"

#include "crafts/commun/conventions.h"
#include "crafts/commun/lecture_recette.h"
#include "etat/variables.h"
#include "platform/controls/controles.h"
#include "platform/db/database.h"

namespace commun {

namespace {

const QString kBarresDeMétal = QStringLiteral("Barres de métal");

const std::array<QString, 4> kTables = {QStringLiteral("Matériaux"), QStringLiteral("Matériaux_1"),
                                        QStringLiteral("Matériaux_2"), QStringLiteral("Matériaux_3")};

}  // namespace

std::optional<ObjetNécessaire> LireObjetNécessaire(const QString& nom, db::Database& alchimie)
{
    auto rs = alchimie.OpenRecordset(QStringLiteral("SELECT * FROM \"R_AlchimieObjet\" WHERE \"ListeObjets.Nom\" = ?"),
                                     {nom}, db::Snapshot);
    if (rs->Eof())
        return std::nullopt;
    const LectureRecette r(*rs);
    ObjetNécessaire objet;
    objet.niveau = r.niveau(QStringLiteral("NiveauCraft"));
    objet.icône = r.icône(QStringLiteral("Icône"));
    for (int i = 0; i < 4; ++i)
        objet.matériaux[i] = i == 0 ? r.matériauCompté(kTables[i], TexteNeutre::Compte)
                                    : r.matériau(kTables[i], QStringLiteral("Qté%1").arg(i + 1));
    QString& premier = objet.matériaux[0].nom;
    if (premier.startsWith(kBarresDeMétal))
        premier = TerminaisonRoyaume(premier, variables().RoyaumeActif, alchimie);
    return objet;
}

void PanneauObjetNécessaire::montrerSelonNom() const
{
    const bool visible = !nom->Text().isEmpty();
    Montrer({cadre, titre, nom}, visible);
    for (const LigneMatériau& l : lignes)
        l.nom->setVisible(visible);
    for (const LigneMatériau& l : lignes)
        l.x->setVisible(visible);
    for (const LigneMatériau& l : lignes)
        l.quantité->setVisible(visible);
    for (const LigneMatériau& l : lignes)
        l.égal->setVisible(visible);
    for (const LigneMatériau& l : lignes)
        l.prix->setVisible(visible);
    icône->setText(TexteNeutre::Nom);
    Montrer({étiquetteNiveau, niveau, badge, image, étiquettePrix, prix, nombre, étiquetteNombre}, visible);
}

void PanneauObjetNécessaire::montrerLigne(int i) const
{
    if (nom->Text().isEmpty())
        return;
    lignes[size_t(i)].montrerSelonNom();
}

void PanneauObjetNécessaire::écrire(const ObjetNécessaire& objet) const
{
    niveau->setCaption(objet.niveau);
    icône->setText(objet.icône);
    for (size_t i = 0; i < lignes.size(); ++i)
        lignes[i].écrire(objet.matériaux[i]);
}

void PanneauObjetNécessaire::vider() const
{
    ViderLignes(lignes);
    prix->setText(TexteNeutre::Nombre);
}

void PanneauObjetNécessaire::calculerPrixLignes() const
{
    for (const LigneMatériau& l : lignes)
        l.calculerPrix();
}

Chiffre PanneauObjetNécessaire::coût() const { return produit(SommeDesPrix(lignes), LireCompte(nombre)); }

}  // namespace commun
