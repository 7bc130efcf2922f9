#include "crafts/commun/images_objets.h"

#include "etat/variables.h"
#include "platform/controls/controles.h"
#include "platform/dossier/dossier_programme.h"
#include "platform/pictures/images.h"

namespace commun {

namespace {
// A template so that Image and PictureBox share the same rule.
template <class Cible>
void charger(Cible* image, const QString& chemin)
{
    // The empty picture is set explicitly, which removes the one shown before.
    image->setPicture(chemin.isEmpty() ? QPixmap() : LoadPicture(chemin));
}
}  // namespace

QString CheminImageAbsente() { return cheminProgramme(QStringLiteral("Objets/Commun/") + ImageAbsente); }

QString CheminImageObjet(const QString& nom)
{
    if (nom.isEmpty())
        return CheminImageAbsente();
    // Both values go through a single arg call, so a "%1" inside the realm's name would not be
    // replaced by the object's name.
    return cheminProgramme(QStringLiteral("Objets/%1/%2").arg(variables().RoyaumeActif, nom));
}

QString CheminIcôneObjet(const QString& nom)
{
    if (nom.isEmpty())
        return QString();
    return cheminProgramme(QStringLiteral("Objets/%1/Icônes/%2").arg(variables().RoyaumeActif, nom));
}

QString CheminIcôneCommune(const QString& nom)
{
    if (nom.isEmpty())
        return QString();
    return cheminProgramme(QStringLiteral("Objets/Commun/") + nom);
}

void AfficherImageObjet(Image* image, const QString& nom) { charger(image, CheminImageObjet(nom)); }

void AfficherIcôneObjet(Image* image, const QString& nom) { charger(image, CheminIcôneObjet(nom)); }

void AfficherIcôneCommune(Image* image, const QString& nom, bool placeholderSiVide)
{
    charger(image, nom.isEmpty() && placeholderSiVide ? CheminImageAbsente() : CheminIcôneCommune(nom));
}

void AfficherIcôneCommune(PictureBox* image, const QString& nom, bool placeholderSiVide)
{
    charger(image, nom.isEmpty() && placeholderSiVide ? CheminImageAbsente() : CheminIcôneCommune(nom));
}

}  // namespace commun
